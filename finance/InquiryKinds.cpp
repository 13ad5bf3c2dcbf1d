// The finance inquiries, one definition each.
#include "DataSet.h"
#include "Globals.h"
#include "Inquiry.h"
#include "FinanceNamespace.h"

namespace finance {

namespace Inquiry {

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// Reads a field of a row by name as Money, for the calculated balance columns.
Money num(const DataSet &ds, int row, const char *field)
{
    return Money::fromVariant(ds.valueAt(row, S(field)));
}

Column text(const char *field, const char *caption, int width = 90, Lookup lookup = Lookup::None)
{
    return {GridColumn::text(S(field), S(caption), width), lookup};
}
Column money(const char *field, const char *caption = "")
{
    // An empty caption falls back to the field name, e.g. money("应付金额") is captioned 应付金额 and is
    // 95 wide.
    GridColumn c = GridColumn::number(S(field), GridColumn::Money, S(*caption ? caption : field), 95);
    c.blankZero = true;   // an amount of nothing shows as an empty cell
    return {c};
}
Column date(const char *field, const char *caption = "", GridColumn::Kind kind = GridColumn::Date)
{
    // Plain dates are 90 wide, and date-times are 140 wide.
    return {GridColumn::number(S(field), kind, S(*caption ? caption : field), kind == GridColumn::Date ? 90 : 140)};
}
// Every balance column is named 结余金额, and the footer sums and the boxes refer to it by that name.
Column balance(std::function<QVariant(const DataSet &, int)> f)
{
    Column c = money("结余金额");
    c.grid.calc = std::move(f);
    return c;
}
// Same as text; only the lookup sets it apart.
Column id(const char *field, const char *caption, Lookup lookup, int width = 80)
{
    Column c = text(field, caption, width, lookup);
    return c;
}

GridSummary sum(const char *field) { return {S(field), GridSummary::Sum, QString()}; }
// count keeps its format text as given, e.g. 往来业务=#项 below; sum has none.
GridSummary count(const char *field, const char *format) { return {S(field), GridSummary::Count, S(format)}; }

// Names and numbers are matched whatever their letter case (ilike, lower), as they always were.
Mode like(const char *caption, const char *condition)
{
    Mode m;
    m.caption = S(caption);
    m.condition = S(condition);
    // contains makes Query bind the text through Sql::likeContains, so the text can match anywhere
    // in the field.
    m.contains = true;
    return m;
}
Mode exact(const char *caption, const char *condition, List list)
{
    Mode m;
    m.caption = S(caption);
    m.condition = S(condition);
    // An exact mode binds the text unchanged, and its list gives the value box its choices.
    m.list = list;
    return m;
}
// A radio without a condition adds nothing, which is how each 全部 radio lets every state through.
Radio radio(const char *caption, const char *condition = "") { return {S(caption), S(condition), QString()}; }

// The server's day (read before every save and at login), the workstation's without one.
QDate serverDay() { return G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate(); }

// 来往借贷（应收应付）: the settlement ledger, open rows first.
Kind receivables()
{
    Kind k;
    k.className = S("Tlwjd");
    k.caption = S("来往借贷（应收应付）");
    k.from = S("借贷结算VIEW");
    // The opening lists only unsettled rows; 查询 follows the settlement radios instead.
    k.openCondition = S("结算=0");
    k.openOrder = S("业务日期 desc, 项目, autoid");
    Mode partner = like("按往来单位查询", "名称 ilike ?");
    // A click on a row puts the partner's name back into the value box, ready for the next search.
    partner.takesRowClick = true;
    Mode number = like("按业务单号查询", "单号 ilike ?");
    // Choosing the number search resets every radio to 全部, so no amount kind or state hides the
    // document.
    number.clearsRadios = true;
    k.modes = {partner, number};
    k.valueRequired = S("请输入查询内容~!");
    k.enterQueries = true;
    // the kind of amount, on the rows already loaded; then the settlement state for 查询
    k.groups = {{{radio("全部"), {S("应付款项"), {}, S("应付金额")}, {S("应收款项"), {}, S("应收金额")}}, true},
                // 结算 is -1 once everything due is paid
                {{radio("全部"), radio("未结算", "结算=0"), radio("已结算", "结算<>0")}, false}};
    // 查询 sorts as the opening does, newest business date first.
    k.order = k.openOrder;
    // a payable is a negative balance: what is still to pay, below zero
    Column left = balance([](const DataSet &ds, int row) {
        const Money due = num(ds, row, "应收金额"), pay = num(ds, row, "应付金额");
        Money v;
        // A receivable of 100 with 30 received gives 70, and a payable of 80 with 50 paid gives
        // -30. A row with neither amount runs both branches and ends with the amount paid.
        if (pay.isZero())
            v = due - num(ds, row, "已收金额");
        if (due.isZero())
            v = num(ds, row, "已付金额") - pay;
        return v.toVariant();
    });
    k.columns = {text("单号", "单号", 150),      date("业务日期"),          text("名称", "往来单位", 160),
                 text("联系类别", "联系类别"),    text("业务项目", "业务说明", 120), text("类别", "类别", 50),
                 money("应付金额"),              money("已付金额"),          money("应收金额"),
                 money("已收金额"),              left,                      date("期限日期"),
                 {GridColumn::number(S("结算"), GridColumn::Bool, S("结算"), 45)}};
    k.footer = {count("单号", "往来业务=#项"), sum("应付金额"), sum("应收金额"), sum("结余金额"), sum("已付金额"), sum("已收金额")};
    k.boxes = {{S("应付："), S("应付金额")}, {S("应收："), S("应收金额")}, {S("结算："), S("结余金额")},
               {S("已付："), S("已付金额")}, {S("已收："), S("已收金额")}};
    // overdue: due before today, as days; a row without a due date never is
    k.alert = [](const GridModel &m, int row) {
        const QDate due = m.value(row, S("期限日期")).toDate();
        // Compared with serverDay, so the workstation's clock counts only when no server day is
        // known.
        return due.isValid() && due < serverDay();
    };
    k.rowField = S("名称");
    k.autoWidthWhenWide = true;
    k.exportTitle = S("往来欠款结算");
    return k;
}

// 往来对账: a partner's documents and settlements, debit against credit.
Kind reconciliation()
{
    Kind k;
    k.className = S("Twldz");
    k.caption = S("往来对账");
    k.from = S("往来对账VIEW");
    k.openOrder = S("autoid desc");
    // Without a partner, the opening shows the newest 500 rows.
    k.openLimit = 500;
    Mode partner = like("往来单位", "往来单位名称 ilike ?");
    partner.pickCode = 19;
    partner.takesRowClick = true;
    k.modes = {partner};
    k.valueRequired = S("请输入往来单位~!");
    k.dateColumn = S("业务日期");
    k.order = S("业务日期, autoid");
    k.allShopsBox = true;
    // Each row's balance is its own debit minus its credit, e.g. 200 and 50 give 150. It is not a
    // running total.
    k.columns = {text("单号", "单号", 150),          date("业务日期"),
                 text("业务说明", "业务说明", 120),   text("往来单位名称", "往来单位", 160),
                 text("联系类别", "联系类别"),        money("借方金额"),
                 money("贷方金额"),
                 balance([](const DataSet &ds, int row) { return (num(ds, row, "借方金额") - num(ds, row, "贷方金额")).toVariant(); })};
    k.footer = {count("单号", "往来业务=# 单"), sum("借方金额"), sum("贷方金额"), sum("结余金额")};
    k.boxes = {{S("借方总额："), S("借方金额")}, {S("贷方总额："), S("贷方金额")}, {S("结余总额："), S("结余金额")}};
    k.rowField = S("往来单位名称");
    k.exportCaption = S("导出打印");
    k.exportTitle = S("往来对账");
    k.exportTitleAfterValue = true;
    k.exportLog = S("导出往来对账");
    return k;
}

// 现金流水: the account journal of the organisation's accounts.
Kind journal()
{
    Kind k;
    k.className = S("Txjls");
    k.caption = S("现金流水");
    k.from = S("账户流水");
    // The journal opens on the chosen date range, with no row cap.
    k.openDated = true;
    k.openOrder = S("autoid desc");
    // Operator and account names are matched case-insensitively and turned into ids by subqueries,
    // because the journal's columns compare against userid and 编号.
    k.modes = {exact("按操作员查询", "操作员 in (select userid from userfiles where lower(name)=lower(?))", List::Operators),
               exact("按账户名称查询", "账户 in (select 编号 from 账户资料 where lower(名称)=lower(?))", List::Accounts),
               like("按操作机号查询", "机号::text like ?")};
    // like() leaves the list Free, so the machine mode gets its list afterwards. Its text still
    // matches anywhere in 机号 cast to text.
    k.modes[2].list = List::Machines;
    // Index 1: the window starts on the account-name search.
    k.startMode = 1;
    k.dateColumn = S("业务日期");
    // 查询 sorts oldest first by 录入日期, while the opening shows the newest autoid first.
    k.order = S("录入日期, autoid");
    // With 按日期 unticked, 查询 is capped at 10000 rows. With a date range the limit of 0 applies, so
    // there is no cap.
    k.undatedLimit = 10000;
    // the journal has no organisation: its accounts have
    k.shopCondition = S("账户 in (select 编号 from 账户资料 where shopid=?)");
    k.columns = {text("单号", "单号", 150),           date("业务日期"),
                 date("录入日期", "录入日期", GridColumn::DateTime),
                 text("款项类别", "款项类别", 100),   text("款项说明", "款项说明", 160),
                 money("收入金额"),                   money("支出金额"),
                 balance([](const DataSet &ds, int row) { return (num(ds, row, "收入金额") - num(ds, row, "支出金额")).toVariant(); }),
                 id("账户", "账户", Lookup::Account, 100), text("机号", "机号", 45),
                 id("操作员", "操作员", Lookup::User),
                 {GridColumn::number(S("结算"), GridColumn::Bool, S("结算"), 45)}};
    k.footer = {count("单号", "收支业务=# 项"), sum("收入金额"), sum("支出金额"), sum("结余金额")};
    k.boxes = {{S("收入总额："), S("收入金额")}, {S("支出总额："), S("支出金额")}, {S("结余总额："), S("结余金额")}};
    k.autoWidthWhenWide = true;
    k.exportCaption = S("导出报表");
    k.exportTitle = S("账户资金流水");
    k.exportLog = S("导出现金流水");
    return k;
}

// 业务审核: the audit register, audited and un-audited in one batch.
Kind audit()
{
    Kind k;
    k.className = S("Tywsk");
    k.caption = S("业务审核");
    k.from = S("业务审核VIEW");
    // The opening shows only un-audited documents, newest first, at most 10000.
    k.openCondition = S("审核=0");
    k.openOrder = S("业务日期 desc, 自动编号 desc");
    k.openLimit = 10000;
    Mode number = like("按单据号查询", "单号 ilike ?");
    // With a number typed, the state radios are skipped, so the number is found whether audited or
    // not.
    number.anyState = true;
    k.modes = {exact("按操作员查询", "操作员 in (select userid from userfiles where lower(name)=lower(?))", List::Operators),
               exact("按科目名称查询", "lower(科目名称)=lower(?)", List::Subjects), number};
    // The window starts on the number search.
    k.startMode = 2;
    k.groups = {{{radio("全部业务单据"), radio("未审核单据", "审核=0"), radio("已审核单据", "审核<>0")}, false}};
    k.dateColumn = S("业务日期");
    k.order = k.openOrder;
    // 查询 is capped at 10000 rows whether or not a date range is given, since undatedLimit stays 0.
    k.limit = 10000;
    GridColumn tick = GridColumn::number(S("审核"), GridColumn::Bool, S("审核"), 45);
    Column amount = money("金额");
    // Unlike the other money columns, a zero amount is not blanked here.
    amount.grid.blankZero = false;
    k.columns = {{tick},
                 date("业务日期"),
                 text("单号", "单号", 150),
                 text("科目名称", "科目名称", 110),
                 text("说明", "业务说明", 160),
                 amount,
                 id("操作员", "操作员", Lookup::User),
                 id("审核员", "审核员", Lookup::User),
                 id("shopid", "所属机构", Lookup::Shop, 110)};
    k.footer = {count("单号", "业务单据=# 项"), sum("金额")};
    // Rows with a negative amount are drawn in the alert style.
    k.alert = [](const GridModel &m, int row) { return m.money(row, S("金额")) < Money(); };
    k.exportCaption.clear();
    k.audit = true;
    return k;
}

} // namespace

const QVector<Kind> &Kinds()
{
    // The list is built once, on the first call, so the pointers Find returns stay valid
    // afterwards.
    static const QVector<Kind> kinds{receivables(), reconciliation(), journal(), audit()};
    return kinds;
}

} // namespace Inquiry

} // namespace finance
