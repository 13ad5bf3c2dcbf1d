// The reports of 报表管理, each one descriptor.
#include "DataSet.h"
#include "ReportQuery.h"
#include "Sql.h"
#include "ReportKind.h"
#include "Session.h"
#include "ReportsNamespace.h"

namespace reports {


// A reassignable std::function that starts out pointing at Session::OpenBillByNumber. Because it
// is a variable rather than a direct call, another handler taking the bill number text can be
// assigned in its place.
std::function<void(const QString &)> OpenBillByNumber = &Session::OpenBillByNumber;

namespace {

// Every field name, caption, format and SQL text in this file is a Chinese literal, so each one
// goes through fromUtf8 to become a QString with the right characters.
QString S(const char *s) { return QString::fromUtf8(s); }

Money num(const DataSet &ds, int row, const QString &field)
{
    // Reads one cell of the given row by field name and turns it into Money, the value type that
    // all the calculated columns below do their arithmetic in.
    return Money::fromVariant(ds.valueAt(row, field));
}

// Every calculated column is built here as a Money number column 90 wide, whose calc function
// derives the cell from other fields of the same row. A calculated quantity has to have its kind
// changed afterwards, as orderLineTail does.
GridColumn calc(const char *field, const char *caption, std::function<QVariant(const DataSet &, int)> f)
{
    GridColumn c = GridColumn::number(S(field), GridColumn::Money, S(caption), 90);
    c.calc = std::move(f);
    return c;
}

// columns
Column T(const char *field, const char *caption = "", int width = 90)
{
    // An empty caption, the default, falls back to the field name. So T("流水号") shows 流水号 as its
    // header, while T("单号", "订单号", 150) shows 订单号.
    return {GridColumn::text(S(field), S(*caption ? caption : field), width)};
}
// The general numeric column. The one-letter helpers after it only fix the kind and a default
// width: 90 for money and dates, 80 for quantities, 140 for date-times, 44 for flags and 70 for
// integers.
Column N(const char *field, GridColumn::Kind kind, const char *caption = "", const char *format = "", int width = 90)
{
    return {GridColumn::number(S(field), kind, S(*caption ? caption : field), width, S(format))};
}
Column M(const char *field, const char *caption = "") { return N(field, GridColumn::Money, caption); }
Column Q(const char *field, const char *caption = "", const char *format = "") { return N(field, GridColumn::Qty, caption, format, 80); }
Column D(const char *field, const char *caption = "") { return N(field, GridColumn::Date, caption, "", 90); }
Column DT(const char *field, const char *caption = "") { return N(field, GridColumn::DateTime, caption, "", 140); }
Column B(const char *field, const char *caption = "") { return N(field, GridColumn::Bool, caption, "", 44); }
Column I(const char *field, const char *caption = "", const char *format = "") { return N(field, GridColumn::Int, caption, format, 70); }
// A text column whose cell is shown through the given lookup (a user, person, warehouse, account,
// settlement way or sales way) instead of as its raw value.
Column L(const char *field, Lookup lookup, const char *caption = "")
{
    Column c{GridColumn::text(S(field), S(*caption ? caption : field), 90)};
    c.lookup = lookup;
    return c;
}
Column C(GridColumn g) { return {std::move(g)}; }
// Flags a column as profitOnly. Every descriptor that uses this also sets profitToggle.
Column profitOnly(Column c)
{
    c.profitOnly = true;
    return c;
}
// The three pack fields 件数, 件单位 and 件数量, each flagged packOnly. Each detail report appends them as
// a group right after its six leading columns.
QVector<Column> pack()
{
    QVector<Column> out{Q("件数"), T("件单位", "", 60), Q("件数量")};
    for (Column &c : out)
        c.packOnly = true;
    return out;
}
// The organisation column: shopid shown through the shop lookup, captioned 业务所属机构 unless the
// report passes its own caption.
Column shop(const char *caption = "业务所属机构") { return L("shopid", Lookup::Shop, caption); }

// calculated fields (Currency: four decimals)
GridColumn product(const char *field, const char *a, const char *b, const char *caption = "")
{
    // The field names are converted once here and captured by value in the lambda, so each row
    // only reads two cells and multiplies them. For example, 数量 3 and 价格 12.50 give 小计 37.50.
    const QString fa = S(a), fb = S(b);
    return calc(field, *caption ? caption : field, [fa, fb](const DataSet &ds, int row) {
        return (num(ds, row, fa) * num(ds, row, fb)).toVariant();
    });
}
GridColumn difference(const char *field, const char *a, const char *b, const char *caption = "")
{
    // The row value is a minus b. With 数量 10 and 完成数量 4, the 未完成数量 column shows 6.
    const QString fa = S(a), fb = S(b);
    return calc(field, *caption ? caption : field, [fa, fb](const DataSet &ds, int row) {
        return (num(ds, row, fa) - num(ds, row, fb)).toVariant();
    });
}
// a - b * c
GridColumn lessProduct(const char *field, const char *a, const char *b, const char *c, const char *caption = "")
{
    // By C++ precedence the product b × c is taken first and then subtracted from a. For example,
    // 实收金额 50, 数量 2 and 进价 18 give 50 − 36 = 14.
    const QString fa = S(a), fb = S(b), fc = S(c);
    return calc(field, *caption ? caption : field, [fa, fb, fc](const DataSet &ds, int row) {
        return (num(ds, row, fa) - num(ds, row, fb) * num(ds, row, fc)).toVariant();
    });
}
// (a - b) * c
GridColumn differenceTimes(const char *field, const char *a, const char *b, const char *c)
{
    // The difference is taken before multiplying. For example, 数量 10, 完成数量 4 and 价格 2.50 give (10
    // − 4) × 2.50 = 15.00.
    const QString fa = S(a), fb = S(b), fc = S(c);
    return calc(field, field, [fa, fb, fc](const DataSet &ds, int row) {
        return ((num(ds, row, fa) - num(ds, row, fb)) * num(ds, row, fc)).toVariant();
    });
}
// a / b, empty when b is 0
GridColumn quotient(const char *field, const char *a, const char *b)
{
    const QString fa = S(a), fb = S(b);
    return calc(field, field, [fa, fb](const DataSet &ds, int row) -> QVariant {
        // A zero divisor returns an empty QVariant, leaving the cell blank instead of dividing.
        // 采购金额 300 over 采购数量 12 gives 25, while a quantity of 0 gives nothing.
        const Money d = num(ds, row, fb);
        if (d.isZero())
            return {};
        return (num(ds, row, fa) / d).toVariant();
    });
}

// footer and group items
GridSummary sum(const char *field, const char *format = "") { return {S(field), GridSummary::Sum, S(format)}; }
// Unlike sum, count has no default format, so every caller must give the text the count is shown
// in.
GridSummary count(const char *field, const char *format) { return {S(field), GridSummary::Count, S(format)}; }
// In each descriptor here, a box's item number matches, counting from 1, the footer entry that
// sums the same field. In Trxsspmx, item 2 is sum(数量) and item 7 is sum(成本总额), so reordering a
// footer means renumbering its boxes.
Box box(const char *caption, int item, const char *format = "") { return {S(caption), item, S(format)}; }
// Like box, but with an empty format and flagged profitOnly, so it pairs with the profit-only
// columns of the POS reports.
Box profitBox(const char *caption, int item)
{
    Box b{S(caption), item, QString()};
    b.profitOnly = true;
    return b;
}

// list items
Choice none(const char *caption) { return {S(caption)}; }
// A list item with a caption and a filter. The ? in the filter text is the place for the value the
// user gives.
Choice cond(const char *caption, const char *filter)
{
    Choice c{S(caption)};
    c.filter = S(filter);
    return c;
}
// The defaults keep the list as it is, name no item, and pass code 0 and priceMode -1. Callers set
// only as many trailing arguments as they need.
Choice like(const char *caption, const char *filter, Fill fill = Fill::Keep, const char *item = "", int code = 0,
            int priceMode = -1)
{
    Choice c = cond(caption, filter);
    c.fill = fill;
    c.item = S(item);
    c.pickCode = code;
    c.priceMode = priceMode;
    return c;
}
// Sets dropWhenEmpty on a copy of the choice. The POS and finance reports wrap their category,
// name and partner filters in this.
Choice optional(Choice c)
{
    c.dropWhenEmpty = true;
    return c;
}
// A choice that names a date column instead of carrying a filter. orderLines offers two of them,
// for the order date and for the second date.
Choice dateColumn(const char *caption, const char *column)
{
    Choice c{S(caption)};
    c.dateColumn = S(column);
    return c;
}
QVector<Choice> status()
{
    // The first item has no filter and so covers every order. The other three test the 完成 and 终止
    // flags, where 0 means not set.
    return {none("全部订单"), cond("未完成订单", "完成=0"), cond("已完成订单", "完成<>0"), cond("已终止订单", "终止<>0")};
}
Cap orderCap()
{
    // The one cap shared by both order list reports: at most 10000 records, with the message shown
    // alongside. Both flags are passed as true.
    return {10000, S("本次查询是最近的 10000 条数据记录~!"), true, true};
}

// Fills only the identity fields. Every report then sets the query parts (select, from, join,
// tail), filters, columns and summaries on the copy returned.
Kind base(const char *cls, const char *caption, int right, const char *picture, const char *exportTitle)
{
    Kind k;
    k.className = S(cls);
    k.caption = S(caption);
    k.right = right;
    k.picture = S(picture);
    k.exportTitle = S(exportTitle);
    return k;
}

// --- purchase reports

Kind Trcgdjyl()
{
    // Every purchase report passes 156 as right, the POS and sales reports 170, the stock reports
    // 171 and the finance reports 174.
    Kind k = base("Trcgdjyl", "采购订单一览表", 156, "bc1.bmp", "采购订单一览报表");
    k.select = S("*");
    k.from = S("采订主表VIEW");
    k.tail = S("order by autoid");
    k.dateColumn = S("订货日期");
    k.dateMode = DateMode::CheckTicked;
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.cap = orderCap();
    k.f1 = status();
    // The supplier choice is filled from an item list with its caption and code. The salesperson
    // choice matches 跟单员 through the names in 雇员资料, so the user types a name, not a number.
    k.f2 = {like("按供应商查询", "供应商名称 ilike ?", Fill::Item, "查询供应商", 100),
            like("按业务员查询", "跟单员 in (select 编号 from 雇员资料 where 名字 ilike ?)", Fill::Persons)};
    k.nameFirst = S("查询客户");
    k.columns = {T("供应商名称", "", 140), T("流水号"), T("单号", "订单号", 150), B("完成"), B("终止"), D("订货日期"), D("收货日期"),
                 M("金额", "订单金额"), L("跟单员", Lookup::Person), L("操作员", Lookup::User), DT("录入日期"), T("备注", "", 120),
                 shop("所属机构")};
    // The count is taken over 供应商名称 and the sum over 金额, both fields of the order header view.
    k.footer = {count("供应商名称", "订单业务=# 项"), sum("金额", "#.##")};
    k.boxes = {box("查询业务（项）：", 1, "0"), box("订单总额：", 2)};
    k.openColumn = S("单号");
    return k;
}

// Settings shared by the purchase and sales order detail reports. The caller passes a Kind from
// base and afterwards sets from, f2 and columns, which this function leaves untouched.
Kind orderLines(Kind k, const char *orderDate, const char *secondDate, const char *secondCaption)
{
    k.select = S("*");
    k.tail = S("order by autoid");
    k.start = Start::OwnQuery;
    // With Start::OwnQuery, this condition picks the lines of orders that are neither completed
    // nor terminated.
    k.ownQuery = S("完成=0 and 终止=0");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = status();
    // The order date column comes first and the delivery or receipt date second; the caller names
    // both.
    k.f3 = {dateColumn("订单日期", orderDate), dateColumn(secondCaption, secondDate)};
    k.nameEdit = true;
    // These summaries name 小计, 未完成数量 and 未完成金额, which are the calculated columns built in
    // orderLineTail, so their names must stay in step.
    k.footer = {count("品名", "订单商品=# 项"), sum("小计", "#.##"), sum("数量", "#.##"), sum("小计", "#.##"),
                sum("未完成数量", "#.##"), sum("未完成金额", "#.##")};
    k.groups = {sum("未完成数量", "（未完成数量=#.##）"), sum("小计", "（订单总额=0.00）"), sum("未完成金额", "（未完成金额=0.00）")};
    k.boxes = {box("订单总额：", 2), box("未完成金额：", 6)};
    k.openColumn = S("单号");
    return k;
}

// The common right-hand columns of both order detail reports. Only the person column, 跟单员 or 业务员,
// differs.
QVector<Column> orderLineTail(const char *person)
{
    QVector<Column> out{Q("数量"), T("单位", "", 50), M("价格"), C(product("小计", "数量", "价格")), B("终止"), B("完成"),
                        Q("完成数量"), C(difference("未完成数量", "数量", "完成数量")),
                        C(differenceTimes("未完成金额", "数量", "完成数量", "价格")), Q("库存"), T("类别"), T("规格"),
                        L(person, Lookup::Person), shop()};
    // calc makes every calculated column Money, but 未完成数量 is a quantity. So out[7] (counting from
    // 0: 数量, 单位, 价格, 小计, 终止, 完成, 完成数量, 未完成数量) is re-typed as Qty with #.## format. Inserting a
    // column before it would retarget this index.
    out[7].grid.kind = GridColumn::Qty;
    out[7].grid.format = S("#.##");
    return out;
}

Kind Trcgdjmx()
{
    // The purchase version passes 收货日期 both as the second date column and as its caption.
    Kind k = orderLines(base("Trcgdjmx", "采购订单明细报表", 156, "bc2.bmp", "采购订单明细分析报表"), "订货日期", "收货日期", "收货日期");
    k.from = S("采订分析VIEW");
    k.f2 = {like("供应商名称", "供应商名称 ilike ?", Fill::Keep, "", 101), like("按商品品名", "品名 ilike ?", Fill::Keep, "", 300, 0)};
    k.columns = {T("单号", "订单号", 150), T("供应商名称", "", 140), T("料号"), T("品名", "", 140), D("订货日期"), D("收货日期")};
    k.columns += pack();
    k.columns += orderLineTail("跟单员");
    return k;
}

// A one-item list whose second argument is used as the filter text, for example 进仓仓库 ilike ?.
QVector<Choice> warehouseText(const char *caption, const char *column)
{
    return {cond(caption, column)};
}

Kind Trcgghsj()
{
    Kind k = base("Trcgghsj", "采购综合数据报表", 156, "bc3.bmp", "采购业务综合报表");
    k.select = S("*");
    k.from = S("采购主表VIEW");
    k.tail = S("order by autoid");
    k.dateColumn = S("采购日期");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = warehouseText("进仓仓库", "进仓仓库 ilike ?");
    // The f3 list is filled with warehouses, matching the warehouse filter in f1.
    k.f3Fill = Fill::Warehouses;
    k.f2 = {like("供应商名称", "供应商名称 ilike ?", Fill::Item, "查询供应商", 102), like("按业务人员", "采购员工 ilike ?", Fill::Persons)};
    k.nameFirst = S("查询客户");
    k.columns = {T("流水号"), T("单号", "采购单号", 150), T("订单号", "", 130), T("供应商名称", "", 140), D("采购日期"), T("采购员工"),
                 T("进仓仓库"), M("采购金额"), N("开票税率", GridColumn::Qty, "", "#.##%", 70), M("税款金额"), M("实付金额"),
                 I("付款期限", "", "#"), L("操作员", Lookup::User), T("备注", "", 120), DT("录入日期"), shop()};
    k.footer = {count("供应商名称", "采购业务=# 项"), sum("采购金额", "#.##"), sum("实付金额", "#.##")};
    k.groups = {count("单号", "采购业务=#单"), sum("采购金额", "采购金额=0.00"), sum("实付金额", "实付总额=0.00")};
    k.boxes = {box("查询业务（项）：", 1, "0"), box("采购总额：", 2), box("实付总额：", 3)};
    k.openColumn = S("单号");
    return k;
}

// purchase receipt lines joined to their headers
Kind purchaseLines(Kind k, int code)
{
    k.from = S("采购明细VIEW m, 采购主表VIEW n");
    k.join = S("m.单号=n.单号");
    k.dateColumn = S("n.采购日期");
    k.monthStart = true;
    k.shopColumn = S("n.shopid");
    k.f1 = {cond("商品类别", "m.类别 ilike ?"), cond("商品品名", "m.品名 ilike ?")};
    k.f3Fill = Fill::Categories;
    k.f2 = {like("供应商名称", "n.供应商名称 ilike ?", Fill::Item, "查询供应商", code),
            like("按业务人员", "n.采购员工 ilike ?", Fill::Persons), like("按进仓仓库", "n.进仓仓库 ilike ?", Fill::Warehouses)};
    k.nameFirst = S("查询供应商");
    return k;
}

Kind Trcgspmx()
{
    Kind k = purchaseLines(base("Trcgspmx", "采购商品明细分析报表", 156, "bc4.bmp", "采购商品明细分析报表"), 103);
    // The line view's columns plus the header fields that the filters and columns read.
    k.select = S("m.*,n.采购日期,n.采购员工,n.供应商名称,n.进仓仓库,n.shopid");
    k.tail = S("order by n.采购日期");
    // This report starts with an empty grid, and its f3 list runs queries on Enter.
    k.start = Start::Empty;
    k.f3EnterQueries = true;
    k.columns = {T("单号", "", 150), D("采购日期"), T("供应商名称", "", 140), T("进仓仓库"), T("类别"), T("品名", "", 140)};
    k.columns += pack();
    k.columns += {Q("数量"), T("单位", "", 50), M("价格"), C(product("小计", "数量", "价格")), I("质保天"), T("质保期"),
                  T("备注", "", 120), T("料号"), T("规格"), T("采购员工"), shop()};
    k.footer = {count("品名", "采购业务=# 项"), sum("数量", "#.##"), sum("小计", "#.##")};
    k.groups = {count("单号", "采购业务=#单"), sum("数量", "采购数量=#.##"), sum("小计", "采购金额=0.00")};
    k.boxes = {box("采购业务（项）：", 1, "0"), box("采购数量：", 2, "#.##"), box("采购金额：", 3)};
    k.openColumn = S("单号");
    return k;
}

Kind Trcggyshz()
{
    Kind k = base("Trcggyshz", "供应商采购汇总报表", 156, "bc5.bmp", "采购供应商汇总报表");
    // sum(实付金额) is aliased as 采购总额, and the columns and footer use that alias. The group by lists
    // exactly the non-aggregated select columns, as SQL requires.
    k.select = S("供应商,供应商名称,进仓仓库,sum(采购金额) as 采购金额,sum(税款金额) as 税款金额,sum(实付金额) as 采购总额");
    k.from = S("采购主表VIEW");
    k.tail = S("group by 供应商,供应商名称,进仓仓库 order by 供应商名称");
    k.dateColumn = S("采购日期");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = warehouseText("进仓仓库", "进仓仓库 ilike ?");
    k.f3Fill = Fill::Warehouses;
    k.f2 = {like("供应商名称", "供应商名称 ilike ?", Fill::Item, "查询供应商", 104), like("按业务人员", "采购员工 ilike ?", Fill::Persons)};
    k.nameFirst = S("查询供应商");
    k.columns = {I("供应商"), T("供应商名称", "", 160), T("进仓仓库"), M("采购金额"), M("税款金额"), M("采购总额")};
    k.fillWidth = true;
    k.footer = {sum("采购金额", "0.00"), sum("税款金额", "0.00"), sum("采购总额", "0.00")};
    k.boxes = {box("采购金额：", 1), box("税款金额：", 2), box("采购总额：", 3)};
    return k;
}

Kind Trcgsphz()
{
    Kind k = purchaseLines(base("Trcgsphz", "采购商品汇总统计报表", 156, "bc6.bmp", "采购商品汇总统计报表"), 105);
    // 采购金额 is summed in SQL as 数量 × 价格 per line. The grid then derives 平均进价 from the two sums, for
    // example 300 / 12 = 25.
    k.select = S("m.商品编号,m.品名,m.单位,m.类别,sum(m.数量) as 采购数量,sum(m.数量*m.价格) as 采购金额");
    k.tail = S("group by m.商品编号,m.品名,m.单位,m.类别 order by m.类别,m.品名");
    k.columns = {I("商品编号"), T("类别"), T("品名", "", 160), Q("采购数量"), T("单位", "", 50), M("采购金额"),
                 C(quotient("平均进价", "采购金额", "采购数量"))};
    k.fillWidth = true;
    k.footer = {sum("采购数量", "#.##"), sum("采购金额", "#.##")};
    k.groups = {sum("采购数量", "采购数量=#.##"), sum("采购金额", "采购金额=0.00")};
    k.boxes = {box("采购总量：", 1, "#.##"), box("采购金额：", 2)};
    return k;
}

// --- POS reports

Kind Trposls()
{
    Kind k = base("Trposls", "POS销售流水分析报表", 170, "bx1.bmp", "POS销售流水统计报表");
    k.select = S("m.*,n.名称 as 客户名称");
    k.from = S("POS主表 m,联系资料 n");
    // An inner join on 客户编号, which gives each bill the contact's name as 客户名称. Bills whose
    // customer number has no row in 联系资料 do not appear.
    k.join = S("m.客户编号=n.编号");
    k.dateColumn = S("m.录入日期");
    k.shopColumn = S("m.shopid");
    k.f1 = {none("销售日期")};
    // The machine number must be given and must be numeric, with a message for each failure. The
    // filter compares 机号 with =, not ilike.
    Choice machine = like("收款机号", "m.机号=?", Fill::Machines);
    machine.value = Choice::Number;
    machine.required = S("收款机号不能为空,请选择~!");
    machine.numberMessage = S("收款机号只能是数字,请重新选择~!");
    // The VIP number is matched exactly through 联系资料.VIP号, with a message when it is left empty.
    Choice vip = like("VIP卡号", "m.客户编号 in (select 编号 from 联系资料 where VIP号=?)");
    vip.value = Choice::Exact;
    vip.required = S("贵宾卡号不能为空,请输入~!");
    k.f2 = {like("收款员工", "m.收款员 in (select userid from userfiles where name ilike ?)", Fill::AllOperators), machine,
            like("销售客商", "m.客户编号 in (select 编号 from 联系资料 where 名称 ilike ?)", Fill::Item, "查询客户", 200), vip};
    k.nameFill = Fill::Operators;
    k.columns = {T("单号", "", 150), DT("销售时间"), T("客户名称", "", 120), B("储值扣款"), N("默认折扣", GridColumn::Qty, "", "#.##%", 70),
                 M("折扣金额"), M("实收金额"), L("销售仓库", Lookup::Warehouse), L("收款账户", Lookup::Account),
                 L("收款员", Lookup::User), I("机号"), shop()};
    k.footer = {count("客户名称", "销售业务=#.## 项"), sum("折扣金额", "#.##"), sum("实收金额")};
    k.groups = {count("单号", "销售业务=# 项"), sum("折扣金额", "折扣金额=0.00"), sum("实收金额", "实收款项=0.00")};
    k.boxes = {box("销售业务(单)：", 1, "#.##"), box("折扣金额：", 2), box("实收金额：", 3)};
    return k;
}

Kind Trpossp()
{
    Kind k = base("Trpossp", "POS销售商品明细分析报表", 170, "bx2.bmp", "POS销售商品统计报表");
    k.select = S("*");
    k.from = S("POS商品VIEW");
    k.tail = S("order by 录入日期");
    k.dateColumn = S("录入日期");
    k.shopColumn = S("shopid");
    // Both the category and the name filter are wrapped in optional.
    k.f1 = {optional(cond("商品类别", "类别 ilike ?")), optional(cond("商品品名", "品名 ilike ?"))};
    k.f3Fill = Fill::Categories;
    Choice vip = like("VIP卡号", "VIP卡号 ilike ?");
    vip.required = S("贵宾卡号不能为空,请输入~!");
    k.f2 = {like("销售客商", "客商名称 ilike ?", Fill::Item, "查询客户", 201), vip, like("收款员工", "收款员工 ilike ?", Fill::AllOperators)};
    k.nameFirst = S("查询客户");
    // The cost and profit columns and boxes below are profitOnly.
    k.profitToggle = true;
    k.columns = {T("单号", "", 150), T("客商名称", "", 120), T("类别"), T("品名", "", 140), Q("数量"),
                 N("折扣", GridColumn::Qty, "", "#.##%", 60), M("价格"), M("实收金额"), M("进价"),
                 profitOnly(C(product("成本", "数量", "进价"))), profitOnly(C(lessProduct("利润", "实收金额", "数量", "进价"))),
                 L("业务员", Lookup::User), DT("销售时间"), T("收款员工"), T("销售仓库"), T("VIP卡号"), shop()};
    k.footer = {sum("实收金额"), sum("成本", "#.##"), sum("利润")};
    k.groups = {count("单号", "销售业务=# 项")};
    k.boxes = {box("收款金额：", 1), profitBox("成本总计：", 2), profitBox("销售利润：", 3)};
    // Set in both POS product reports, together with their profit boxes.
    k.boxesZeroFirst = true;
    return k;
}

Kind Trpossphz()
{
    Kind k = base("Trpossphz", "POS销售商品汇总报表", 170, "bx3.bmp", "POS销售商品汇总分析报表");
    // Cost is summed in SQL as 数量 × 进价 per line. 销售利润 is then taken per grouped row in the grid,
    // for example 实收金额 800 − 成本总额 650 = 150.
    k.select = S("商品编号,品名,类别,单位,sum(数量) as 数量,sum(实收金额) as 实收金额,sum(数量*进价) as 成本总额");
    k.from = S("POS商品VIEW");
    k.tail = S("group by 商品编号,品名,类别,单位 order by 类别,品名");
    k.dateColumn = S("录入日期");
    k.shopColumn = S("shopid");
    k.start = Start::Empty;
    k.f1 = {optional(like("商品类别", "类别 ilike ?", Fill::Categories)),
            optional(like("商品品名", "品名 ilike ?", Fill::Item, "查询商品", 301, 1))};
    // The name box takes its text from the f1 choice, in the same way financeBase sets these two
    // fields.
    k.f1Text = TextSource::Name;
    k.nameFromF1 = true;
    k.nameFill = Fill::Categories;
    k.profitToggle = true;
    k.columns = {I("商品编号"), T("类别"), T("品名", "", 160), Q("数量"), T("单位", "", 50), M("实收金额"), profitOnly(M("成本总额")),
                 profitOnly(C(difference("销售利润", "实收金额", "成本总额")))};
    k.fillWidth = true;
    k.footer = {sum("实收金额"), sum("成本总额", "#.##"), sum("销售利润"), count("品名", "销售商品=# 项")};
    k.groups = {sum("实收金额", "实收金额=0.00"), sum("成本总额", "成本总额=0.00"), sum("销售利润", "销售利润=0.00")};
    k.boxes = {box("收款金额：", 1), profitBox("成本总计：", 2), profitBox("销售利润：", 3)};
    k.boxesZeroFirst = true;
    return k;
}

// --- sales reports

Kind Trxsdjyl()
{
    Kind k = base("Trxsdjyl", "销售订单一览表", 170, "bx4.bmp", "销售订单一览报表");
    k.select = S("*");
    k.from = S("销订主表VIEW");
    k.tail = S("order by autoid");
    k.dateColumn = S("订单日期");
    k.dateMode = DateMode::CheckTicked;
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.cap = orderCap();
    k.f1 = status();
    k.f2 = {like("往来客商查询", "往来客商 ilike ?", Fill::Item, "查询客户", 202),
            like("按业务员查询", "业务员 in (select 编号 from 雇员资料 where 名字 ilike ?)", Fill::Persons)};
    k.nameFirst = S("查询客户");
    k.columns = {T("类别"), T("往来客商", "", 140), B("完成"), B("终止"), T("流水号"), T("单号", "订单号", 150), D("订单日期"),
                 D("交货日期"), M("订单金额"), L("业务员", Lookup::Person), L("操作员", Lookup::User), DT("录入日期"),
                 T("备注", "", 120), shop("所属机构")};
    k.footer = {count("往来客商", "订单业务=# 项"), sum("订单金额", "#.##")};
    k.groups = {count("单号", "订单业务=# 单"), sum("订单金额", "订单金额=0.00 元")};
    k.boxes = {box("查询业务（项）：", 1, "0"), box("订单总额：", 2)};
    k.openColumn = S("单号");
    return k;
}

Kind Trxsdjmx()
{
    Kind k = orderLines(base("Trxsdjmx", "销售订单明细分析报表", 170, "bx5.bmp", "销售订单明细分析报表"), "订单日期", "交货日期", "交货日期");
    k.from = S("销订分析VIEW");
    // The purchase detail passes priceMode 0 for its product filter, this sales detail passes 1.
    k.f2 = {like("按往来客商", "名称 ilike ?", Fill::Keep, "", 203), like("按商品品名", "品名 ilike ?", Fill::Keep, "", 302, 1)};
    k.columns = {T("单号", "订单号", 150), T("名称", "客商名称", 140), T("料号"), T("品名", "", 140), D("订单日期"), D("交货日期")};
    k.columns += pack();
    k.columns += orderLineTail("业务员");
    return k;
}

Kind TRxssj()
{
    Kind k = base("TRxssj", "销售业务数据综合分析", 170, "bx6.bmp", "销售业务综合报表");
    // The layout name and the extra menu are also set by Trxsspmx.
    k.layoutName = S("销售综合报表");
    k.moreMenu = true;
    k.select = S("*");
    k.from = S("销售主表VIEW");
    k.tail = S("order by autoid");
    k.dateColumn = S("销售日期");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = warehouseText("销售仓库", "仓库 ilike ?");
    k.f3Fill = Fill::Warehouses;
    k.f2 = {like("按往来客商", "往来客商 ilike ?", Fill::Item, "查询往来客商", 204), like("按业务人员", "业务人员 ilike ?", Fill::Persons)};
    k.nameFirst = S("查询客户");
    k.columns = {T("流水号"), T("单号", "", 150), T("订单号", "", 130), L("销售方式", Lookup::SalesWay), D("销售日期"),
                 T("往来客商", "", 140), M("预付款"), M("销售总额"), N("默认折扣", GridColumn::Qty, "", "#.##%", 70), M("折扣金额"),
                 N("开票税率", GridColumn::Qty, "", "#.##%", 70), M("税款金额"), M("实收金额"),
                 C(difference("销售利润", "实收金额", "销售成本")), M("销售成本"), I("收款期限", "", "#天"),
                 T("仓库", "销售出仓仓库"), T("业务人员"), T("联系人"), T("联系电话"), T("联系地址", "", 140), T("备注", "", 120),
                 L("操作员", Lookup::User), shop()};
    k.footer = {count("往来客商", "销售业务=# 项"), sum("销售总额"), sum("实收金额"), sum("销售利润"), sum("销售成本"),
                sum("税款金额"), sum("折扣金额")};
    k.groups = {sum("销售总额", "销售总额=0.00"), sum("实收金额", "实收金额=0.00"), sum("销售利润", "销售利润=0.00")};
    k.boxes = {box("业务（项）：", 1, "0"), box("销售总额：", 2), box("实收总额：", 3), box("销售利润：", 4, "0.00")};
    // Names the profit field, as Trxsspmx and Trxtywmx do with 利润.
    k.alertField = S("销售利润");
    k.openColumn = S("单号");
    return k;
}

// sales outbound documents with their lines, or their headers, filtered by partner, person or warehouse
QVector<Choice> salesModes(const char *prefix, int code)
{
    const QString p = S(prefix);
    // The lambda captures p by reference, which holds because it is called only within this
    // function's return statement. like receives an empty filter that is replaced right away.
    auto mode = [&](const char *caption, const char *column, Fill fill, const char *item, int c) {
        Choice ch = like(caption, "", fill, item, c);
        ch.filter = p + S(column) + S(" ilike ?");
        return ch;
    };
    // Only the partner mode gets an item caption and the caller's code; the person and warehouse
    // modes pass none and 0.
    return {mode("按往来客商", "往来客商", Fill::Item, "查询往来客商", code), mode("按业务人员", "业务人员", Fill::Persons, "", 0),
            mode("按销售仓库", "仓库", Fill::Warehouses, "", 0)};
}

// The sales counterpart of purchaseLines. It leaves monthStart unset, so Trxssphz sets it itself
// while Trxsspmx does not.
Kind salesLines(Kind k, int code)
{
    k.from = S("销售明细VIEW m, 销售主表VIEW n");
    k.join = S("m.单号=n.单号");
    k.dateColumn = S("n.销售日期");
    k.shopColumn = S("n.shopid");
    k.f1 = {cond("商品类别", "m.类别 ilike ?"), cond("商品品名", "m.品名 ilike ?")};
    k.f3Fill = Fill::Categories;
    k.f2 = salesModes("n.", code);
    k.nameFirst = S("查询往来客商");
    return k;
}

Kind Trxsspmx()
{
    Kind k = salesLines(base("Trxsspmx", "销售商品明细分析报表", 170, "bx7.bmp", "销售商品明细分析报表"), 205);
    k.layoutName = S("销售商品明细");
    k.moreMenu = true;
    k.select = S("m.*,n.销售日期,n.业务人员,n.往来客商,n.仓库,n.shopid");
    k.tail = S("order by n.销售日期");
    k.columns = {T("单号", "", 150), D("销售日期"), T("往来客商", "", 140), T("仓库"), T("类别"), T("品名", "", 140)};
    k.columns += pack();
    // 成本总额 is 数量 × 进价, and 利润 is 实收金额 − 数量 × 进价, captioned 销售利润. For example, 实收 90, 数量 3 and 进价
    // 20 give 30.
    k.columns += {Q("数量"), T("单位", "", 50), M("价格"), C(product("小计", "数量", "价格")), N("折扣", GridColumn::Qty, "", "#.##%", 60),
                  M("折扣金额"), M("实收金额"), M("进价", "成本价格"), C(product("成本总额", "数量", "进价")),
                  C(lessProduct("利润", "实收金额", "数量", "进价", "销售利润")), I("质保天"), T("质保期"), T("备注", "", 120),
                  T("料号"), T("规格"), T("业务人员"), shop()};
    k.footer = {count("品名", "销售商品=# 项"), sum("数量", "#.##"), sum("小计", "#.##"), sum("折扣金额", "#.##"),
                sum("实收金额", "#.##"), sum("利润", "#.##"), sum("成本总额", "#.##")};
    k.groups = {sum("实收金额", "实收金额=0.00"), sum("成本总额", "成本总额=0.00"), sum("利润", "销售利润=0.00")};
    k.boxes = {box("销售数量：", 2, "0"), box("实收金额：", 5), box("成本总额：", 7), box("销售利润：", 6)};
    k.alertField = S("利润");
    k.openColumn = S("单号");
    return k;
}

Kind Trxssphz()
{
    Kind k = salesLines(base("Trxssphz", "销售商品汇总分析报表", 170, "bx8.bmp", "销售商品汇总统计报表"), 206);
    k.monthStart = true;
    k.select = S("m.商品编号,m.品名,m.单位,m.类别,sum(m.数量) as 销售数量,sum(m.实收金额) as 实收金额,sum(m.数量*m.进价) as 成本总额");
    k.tail = S("group by m.商品编号,m.品名,m.单位,m.类别 order by m.类别,m.品名");
    k.columns = {I("商品编号"), T("类别"), T("品名", "", 160), Q("销售数量"), T("单位", "", 50), M("实收金额"), M("成本总额"),
                 C(difference("销售利润", "实收金额", "成本总额"))};
    k.fillWidth = true;
    k.footer = {sum("销售数量"), sum("实收金额"), sum("成本总额"), sum("销售利润")};
    k.groups = {sum("销售数量", "销售数量=#.##"), sum("实收金额", "实收金额=0.00"), sum("成本总额", "成本总额=0.00"),
                sum("销售利润", "销售利润=0.00")};
    k.boxes = {box("销售数量：", 1, "0"), box("实收金额：", 2), box("成本总额：", 3), box("销售利润：", 4)};
    return k;
}

// one row per customer, warehouse or salesperson of the sales outbound documents
Kind salesSummary(Kind k, const char *select, const char *groupBy)
{
    k.select = S(select);
    k.from = S("销售主表VIEW");
    k.tail = S("group by ") + S(groupBy) + S(" order by 实收金额 desc");
    k.dateColumn = S("销售日期");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = {none("销售日期")};
    k.fillWidth = true;
    k.groups = {sum("实收金额", "实收金额=0.00"), sum("成本总额", "成本总额=0.00"), sum("销售利润", "销售利润=0.00")};
    return k;
}

// Profit per summary row in the grid, from the two sums that the select produces.
QVector<Column> summaryMoney()
{
    return {M("实收金额"), M("成本总额"), C(difference("销售利润", "实收金额", "成本总额"))};
}

Kind Trxskhhz()
{
    // Sums 销售成本 into the alias 成本总额. The group by lists the three non-aggregated select columns.
    Kind k = salesSummary(base("Trxskhhz", "销售客户汇总报表", 170, "bx9.bmp", "销售客户汇总统计报表"),
                          "客户编号,往来客商,联系类别,sum(实收金额) as 实收金额,sum(销售成本) as 成本总额", "客户编号,往来客商,联系类别");
    k.f2 = salesModes("", 207);
    k.nameFirst = S("查询往来客商");
    k.columns = {I("客户编号"), T("联系类别"), T("往来客商", "", 160)};
    k.columns += summaryMoney();
    k.footer = {count("往来客商", "销售客商=# 项"), sum("实收金额"), sum("成本总额"), sum("销售利润")};
    k.boxes = {box("客户(项)：", 1, "0"), box("实收金额：", 2), box("成本总额：", 3), box("销售利润：", 4)};
    return k;
}

Kind Trxsckhz()
{
    Kind k = salesSummary(base("Trxsckhz", "销售仓库汇总分析报表", 170, "bx10.bmp", "销售仓库汇总统计报表"),
                          "销售仓库,仓库,sum(实收金额) as 实收金额,sum(销售成本) as 成本总额", "销售仓库,仓库");
    k.f2 = {cond("按销售仓库", "仓库 ilike ?")};
    k.nameFill = Fill::Warehouses;
    // The numeric 销售仓库 field is captioned 仓库编号, while the text field 仓库 is captioned 销售仓库.
    k.columns = {I("销售仓库", "仓库编号"), T("仓库", "销售仓库", 140)};
    k.columns += summaryMoney();
    k.footer = {count("仓库", "销售仓库=# 项"), sum("实收金额"), sum("成本总额"), sum("销售利润")};
    k.boxes = {box("仓库(项)：", 1, "0"), box("实收金额：", 2), box("成本总额：", 3), box("销售利润：", 4)};
    return k;
}

Kind Trxsywyhz()
{
    Kind k = salesSummary(base("Trxsywyhz", "销售业务员汇总分析报表", 170, "bx11.bmp", "销售业务员汇总统计报表"),
                          "业务人员,销售员,sum(实收金额) as 实收金额,sum(销售成本) as 成本总额", "业务人员,销售员");
    k.f2 = {cond("按销售业务员", "业务人员 ilike ?")};
    k.nameFill = Fill::Persons;
    k.columns = {I("销售员", "业务员编号"), T("业务人员", "销售业务员", 140)};
    k.columns += summaryMoney();
    k.footer = {count("业务人员", "业务员=# 项"), sum("实收金额"), sum("成本总额"), sum("销售利润")};
    k.boxes = {box("业务员(项)：", 1, "0"), box("实收金额：", 2), box("成本总额：", 3), box("销售利润：", 4)};
    return k;
}


// --- sales return and combined reports

Kind Trxsthzh()
{
    Kind k = base("Trxsthzh", "销售退回综合分析报表", 170, "bx12.bmp", "销售退回综合报表");
    k.exportCaption = S("导出打印");
    k.select = S("*");
    k.from = S("销退主表VIEW");
    k.tail = S("order by autoid");
    k.dateColumn = S("退货日期");
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f2 = {like("按往来客商", "客商名称 ilike ?", Fill::Item, "查询退回客商", 208), like("按业务人员", "业务人员 ilike ?", Fill::Persons),
            like("按退回仓库", "仓库名称 ilike ?", Fill::Warehouses)};
    k.nameFirst = S("查询退回客商");
    k.columns = {T("流水号"), T("单号", "", 150), D("退货日期"), T("仓库名称", "退货仓库"), T("联系类别"), T("客商名称", "", 140),
                 M("金额", "退货金额"), I("付款期限", "", "#天"), T("业务人员"), T("备注", "", 120), DT("录入日期"),
                 L("操作员", Lookup::User), shop()};
    k.footer = {count("客商名称", "退货业务=# 项"), sum("金额", "#.##")};
    k.groups = {count("单号", "退回业务=# 项"), sum("金额", "退回金额=0.00")};
    k.boxes = {box("退货业务（项）：", 1, "0"), box("退货总额：", 2)};
    return k;
}

Kind Trxsthmx()
{
    Kind k = base("Trxsthmx", "销售退回明细分析报表", 170, "bx13.bmp", "销售退货明细分析报表");
    k.exportCaption = S("导出打印");
    k.select = S("m.*,n.退货日期,n.业务人员,n.客商名称,n.仓库名称,n.shopid");
    k.from = S("销退明细VIEW m, 销退主表VIEW n");
    k.join = S("m.单号=n.单号");
    k.tail = S("order by n.退货日期");
    k.dateColumn = S("n.退货日期");
    k.shopColumn = S("n.shopid");
    k.f1 = {cond("商品类别", "m.类别 ilike ?"), cond("商品品名", "m.品名 ilike ?")};
    k.f3Fill = Fill::Categories;
    k.f2 = {like("按往来客商", "n.客商名称 ilike ?", Fill::Item, "查询退回往来客商", 209),
            like("按业务人员", "n.业务人员 ilike ?", Fill::Persons), like("按退回仓库", "n.仓库名称 ilike ?", Fill::Warehouses)};
    k.nameFirst = S("查询退回往来客商");
    // the profit the return takes back: what the goods sold for less their cost
    GridColumn profit = calc("利润", "退回利润", [](const DataSet &ds, int row) {
        const Money qty = num(ds, row, S("数量"));
        return (qty * num(ds, row, S("价格")) - qty * num(ds, row, S("成本"))).toVariant();
    });
    k.columns = {T("单号", "", 150), D("退货日期"), T("客商名称", "往来客商", 140), T("仓库名称", "退回仓库"), T("类别"), T("品名", "", 140)};
    k.columns += pack();
    k.columns += {Q("数量"), T("单位", "", 50), M("价格"), C(product("小计", "数量", "价格")), M("成本", "成本价格"),
                  C(product("成本总额", "数量", "成本")), C(profit), T("备注", "", 120), T("料号"), T("规格"), T("业务人员"), shop()};
    k.footer = {count("品名", "退回商品=# 项"), sum("数量", "#.##"), sum("小计", "#.##"), sum("成本总额", "#.##"), sum("利润", "#.##")};
    k.groups = {sum("小计", "退回金额=0.00"), sum("成本总额", "成本总额=0.00"), sum("利润", "销售利润=0.00")};
    k.boxes = {box("退回数量：", 2, "0"), box("退回金额：", 3), box("成本总额：", 4), box("退货利润：", 5)};
    k.openColumn = S("单号");
    // The returns detail, Trxtywmx and TBsplt all set openChecks to false.
    k.openChecks = false;
    return k;
}

// The view reads the one parameter row; it is written in the query's own
// transaction with the table locked, so each workstation reads its own row.
void writeBusinessKinds(const QSqlDatabase &db, const Filter &f)
{
    // The exclusive lock comes before the delete. Under PostgreSQL it is held until the
    // transaction ends, so no other session can touch ywcx between this delete, the insert and the
    // view's read.
    Sql::exec(db, S("lock table ywcx in exclusive mode"));
    Sql::exec(db, S("delete from ywcx"));
    // The start and end dates go in as ISO date text, followed by 1 as 查询类型.
    QVariantList p{f.start.toString(Qt::ISODate), f.end.toString(Qt::ISODate), 1};
    // Five flags follow, one per 操作 column, each written as 1 or 0. Trxtywmx's kindBoxes lists
    // five captions, the same count.
    for (int i = 0; i < 5; ++i)
        p << (f.kinds.value(i) ? 1 : 0);
    // Eight placeholders, filled in order: two dates, the query type, then 操作1 to 操作5.
    Sql::exec(db, S("insert into ywcx(开始日期,结束日期,查询类型,操作1,操作2,操作3,操作4,操作5) values(?,?,?,?,?,?,?,?)"), p);
}

Kind Trxtywmx()
{
    Kind k = base("Trxtywmx", "销售退货业务明细数据综合分析报表", 170, "bx14.bmp", "销售退货综合业务明细分析");
    k.exportCaption = S("导出打印");
    k.select = S("*");
    k.from = S("销退查询VIEW");
    k.tail = S("order by 业务日期");
    k.dateColumn = S("业务日期");
    // The only other report setting dateOrderCheck is TBsplt; both read a view with a single date
    // field.
    k.dateOrderCheck = true;
    k.shopColumn = S("shopid");
    k.f1 = {cond("商品类别", "商品类别 ilike ?"), cond("商品品名", "商品名称 ilike ?")};
    k.f3Fill = Fill::Categories;
    k.f2 = {like("按往来客商", "往来客商 ilike ?", Fill::Item, "查询退回往来客商", 210), like("按业务人员", "业务人员 ilike ?", Fill::Persons),
            like("按业务仓库", "业务仓库 ilike ?", Fill::Warehouses)};
    k.nameFirst = S("查询往来客商");
    k.kindBoxes = {S("销售数据"), S("POS销售数据"), S("退货数据"), S("维护数据"), S("维护用件")};
    // 借贷结算.结算 is -1 once all that is due is paid, 0 before
    k.radios = {none("全部"), cond("已收款", "业务单号 in (select 单号 from 借贷结算 where 结算<>0)"),
                cond("未收款", "业务单号 in (select 单号 from 借贷结算 where 结算=0)")};
    // The prepare step for this report is writeBusinessKinds, which fills the single ywcx row
    // before the view is read.
    k.prepare = &writeBusinessKinds;
    k.columns = {T("业务人员"), T("业务类型"), T("业务单号", "", 150), D("业务日期"), T("联系类别"), T("往来客商", "", 140), T("商品类别"),
                 T("商品名称", "", 140), Q("数量"), T("单位", "", 50), M("价格"), N("折扣", GridColumn::Qty, "", "#.##%", 60), M("小计"),
                 M("成本"), C(product("成本总计", "数量", "成本")), C(lessProduct("利润", "小计", "数量", "成本")), T("业务仓库"), shop()};
    k.footer = {sum("小计", "#.##"), sum("成本总计", "#.##"), sum("利润", "#.##"), sum("数量", "#.##"), count("往来客商", "查询明细=# 项")};
    // The group formats have two sections split by a semicolon, with a minus sign in the second.
    k.groups = {sum("小计", "业务金额=0.00;业务金额=-0.00"), sum("成本总计", "成本总额=0.00;成本总额=-0.00"), sum("利润", "利润=0.00;利润=-0.00")};
    k.boxes = {box("商品总量", 4, "0"), box("业务金额：", 1), box("成本总额：", 2), box("业务利润：", 3)};
    k.alertField = S("利润");
    k.openColumn = S("业务单号");
    k.openChecks = false;
    return k;
}

// --- stock reports

Kind stock(const char *cls, const char *caption, const char *picture, const char *exportTitle)
{
    // Settings shared by the three stock views: no date range, a category and name filter, a
    // warehouse filter, and stretched columns.
    Kind k = base(cls, caption, 171, picture, exportTitle);
    k.exportCaption = S("导出打印");
    k.from = S("库存商品VIEW");
    k.dateMode = DateMode::None;
    k.shopColumn = S("shopid");
    k.f1 = {cond("商品类别", "类别 ilike ?"), cond("商品品名", "品名 ilike ?")};
    k.f3Fill = Fill::Categories;
    k.f2 = {cond("按企业仓库", "仓库名称 ilike ?")};
    k.nameFill = Fill::Warehouses;
    k.fillWidth = true;
    return k;
}

// Stock value per row is 库存数量 × 成本均价. For example, 40 × 12.50 = 500.
GridColumn stockValue() { return product("库存总额", "库存数量", "成本均价"); }

Kind Trckkchz()
{
    Kind k = stock("Trckkchz", "库存商品汇总统计报表", "bk1.bmp", "仓库商品汇总统计报表");
    // Sums 库存数量 over every warehouse. All other select fields are in the group by, so a product
    // with two different 成本均价 values gives two rows.
    k.select = S("停用,商品编号,类别,品名,单位,成本均价,推荐售价,最新进价,sum(库存数量) as 库存数量");
    k.tail = S("group by 停用,商品编号,类别,品名,单位,成本均价,推荐售价,最新进价 order by 类别,品名");
    k.columns = {B("停用"), I("商品编号"), T("类别"), T("品名", "", 160), Q("库存数量"), T("单位", "", 50), C(stockValue()), M("成本均价"),
                 M("最新进价"), M("推荐售价")};
    k.footer = {count("品名", "库存商品=# 项"), sum("库存总额", "#.##")};
    k.boxes = {box("商品种类：", 1, "0"), box("库存总额：", 2)};
    return k;
}

Kind Trckspmx()
{
    Kind k = stock("Trckspmx", "仓库商品分仓明细报表", "bk2.bmp", "仓库商品分仓明细报表");
    k.select = S("仓库编号,仓库名称,shopid,停用,商品编号,类别,品名,单位,成本均价,推荐售价,最新进价,sum(库存数量) as 库存数量");
    // Adds the warehouse fields to the grouping, so each row is one product in one warehouse. The
    // grid then groups them by 仓库名称.
    k.tail = S("group by 仓库编号,仓库名称,shopid,停用,商品编号,类别,品名,单位,成本均价,推荐售价,最新进价 order by shopid,仓库名称,类别,品名");
    k.columns = {T("仓库名称"), B("停用"), I("商品编号"), T("类别"), T("品名", "", 160), Q("库存数量"), T("单位", "", 50), C(stockValue()),
                 M("成本均价")};
    k.groupBy = {S("仓库名称")};
    k.footer = {count("品名", "库存商品=# 项"), sum("库存总额", "#.##"), sum("库存数量", "#.##")};
    k.groups = {count("品名", "商品种类=#.##"), sum("库存数量", "商品数量=#.##"), sum("库存总额", "库存总额=0.00")};
    k.boxes = {box("商品种类：", 1, "0"), box("库存总额：", 2), box("商品数量：", 3, "0")};
    return k;
}

Kind Trckfchz()
{
    Kind k = stock("Trckfchz", "仓库分仓汇总报表", "bk3.bmp", "仓库分仓汇总报表");
    // Unlike the other stock reports, the value here is summed in SQL as 库存数量 × 成本均价 per row.
    k.select = S("shopid,仓库名称,仓库编号,sum(库存数量) as 商品数量,sum(库存数量*成本均价) as 库存金额");
    k.tail = S("group by shopid,仓库名称,仓库编号 order by shopid,仓库名称");
    k.columns = {I("仓库编号"), T("仓库名称"), Q("商品数量"), M("库存金额"), shop("所属机构")};
    k.footer = {count("仓库名称", "企业仓库=# 项"), sum("库存金额", "#.##")};
    k.boxes = {box("仓库数量：", 1, "0"), box("库存总额：", 2)};
    return k;
}

// Matches the caption against 类型. Its value is Choice::Caption, and each caption passed in TBsplt
// is one of the 类型 texts.
Choice movement(const char *type)
{
    Choice c = cond(type, "类型=?");
    c.value = Choice::Caption;
    return c;
}

Kind TBsplt()
{
    Kind k = base("TBsplt", "商品库存变动/流通报表", 171, "bk4.bmp", "商品流通变动报表");
    k.exportCaption = S("导出打印");
    k.select = S("*");
    k.from = S("商品流通VIEW");
    k.tail = S("order by 日期");
    k.dateColumn = S("日期");
    k.dateOrderCheck = true;
    k.shopColumn = S("shopid");
    k.f1 = warehouseText("业务仓库", "仓库 ilike ?");
    k.f3Fill = Fill::Warehouses;
    // 全部类型 has no filter; the four others select one movement type each.
    k.f2 = {none("全部类型"), movement("销售出仓"), movement("销售退货"), movement("采购进仓"), movement("采购退回")};
    k.name = {like("商品品名", "品名 ilike ?", Fill::Keep, "", 303, 1)};
    k.namePlaceholder = S("输入查询商品名称");
    k.nameEdit = true;
    k.columns = {T("单号", "", 150), D("日期"), T("类型"), T("类别"), T("品名", "", 140), Q("进数量"), Q("出数量"), T("单位", "", 50),
                 M("价格", "业务金额"), C(product("进金额", "进数量", "价格")), C(product("出金额", "出数量", "价格")), T("仓库", "业务仓库"),
                 B("打折"), T("料号"), T("条形码"), T("规格"), T("产地")};
    // The rows are grouped by 日期 with the newest groups first.
    k.groupBy = {S("日期")};
    k.groupsNewestFirst = true;
    k.footer = {sum("进数量", "#.##"), sum("进金额", "0.00"), sum("出数量", "#.##"), sum("出金额", "0.00")};
    k.groups = {sum("进数量", "进数量=#.##"), sum("进金额", "进金额=0.00"), sum("出数量", "出数量=#.##"), sum("出金额", "出金额=0.00")};
    k.boxes = {box("进仓数量", 1, "#.##"), box("进仓金额", 2), box("出仓数量", 3, "#.##"), box("出仓金额", 4)};
    k.openColumn = S("单号");
    k.openChecks = false;
    return k;
}

// A radio with a filter and the name of a column to hide. The 上限 radio hides 下限 and the 下限 radio
// hides 上限.
Choice limit(const char *caption, const char *filter, const char *hides)
{
    Choice c = cond(caption, filter);
    c.hides = S(hides);
    return c;
}

Kind Trkcbj()
{
    Kind k = base("Trkcbj", "库存上下限报警分析", 171, "bk3.bmp", "仓库商品库存报警分析");
    k.exportCaption = S("导出打印");
    // This report sets scoped to false and gives no shopColumn. It reads the 商品资料 table itself.
    k.scoped = false;
    k.select = S("停用,商品编号,料号,类别,品名,库存,单位,上限,下限,进价");
    k.from = S("商品资料");
    k.tail = S("order by 类别,品名");
    k.dateMode = DateMode::None;
    k.f2 = {cond("商品类别", "类别 ilike ?")};
    k.nameFill = Fill::Categories;
    // A limit of 0 counts as unset. So with 库存 5 and 下限 10 a product shows under 下限, but with 下限 0
    // it never does. 全部 lists products with either limit set.
    k.radios = {limit("全部", "(上限<>0 or 下限<>0)", ""), limit("上限", "库存>上限 and 上限<>0", "下限"),
                limit("下限", "库存<下限 and 下限<>0", "上限")};
    // Only this report sets radiosQuery.
    k.radiosQuery = true;
    k.columns = {B("停用"), I("商品编号"), T("类别"), T("品名", "", 160), Q("上限"), Q("下限"), Q("库存"), T("单位", "", 50), M("进价"), T("料号")};
    k.fillWidth = true;
    k.footer = {count("品名", "报警商品=#.## 项")};
    k.boxes = {box("商品种类：", 1, "0")};
    return k;
}

// --- finance reports

Kind financeBase(const char *cls, const char *caption, const char *picture, const char *exportTitle)
{
    // Settings shared by the finance reports: an organisation button, an editable name box filled
    // from f1, and 导出打印 as export caption.
    Kind k = base(cls, caption, 174, picture, exportTitle);
    k.exportCaption = S("导出打印");
    k.orgButton = S("选择查询机构");
    k.nameEdit = true;
    k.nameFromF1 = true;
    k.f1Text = TextSource::Name;
    return k;
}

// open payables or receivables of the settlement ledger
Kind openItems(const char *cls, const char *caption, const char *picture, const char *due, const char *settled, int code,
               const char *countText, bool monthStart)
{
    // The caption is also used as the export title.
    Kind k = financeBase(cls, caption, picture, caption);
    const QString d = S(due), p = S(settled);
    // The due and settled columns are named by the caller, for example 应付金额 and 已付金额.
    k.select = S("单号,业务项目,联系类别,名称,") + d + QLatin1Char(',') + p + S(",业务日期,期限日期,所属机构名称");
    k.from = S("借贷结算VIEW");
    // There is only one view, so join holds a plain row condition: a nonzero due amount that
    // differs from the settled one. 应付 500 with 已付 200 is kept and shows 未结算 300; with 已付 500 the
    // row drops out.
    k.join = d + S("<>0 and ") + d + S("<>") + p;
    k.tail = S("order by 业务日期");
    k.dateColumn = S("业务日期");
    k.dateMode = DateMode::CheckUnticked;
    k.monthStart = monthStart;
    k.shopColumn = S("shopid");
    k.f1 = {optional(like("按往来单位查询", "名称 ilike ?", Fill::Keep, "", code))};
    k.autoWidthWhenWide = true;
    GridColumn open = calc("未结算金额", "未结算金额", [d, p](const DataSet &ds, int row) {
        return (num(ds, row, d) - num(ds, row, p)).toVariant();
    });
    k.columns = {T("单号", "", 150), T("业务项目"), T("联系类别"), T("名称", "往来单位名称", 160), M(due), M(settled), D("业务日期"), C(open),
                 D("期限日期"), T("所属机构名称", "", 120)};
    // Picks the group text from the first two characters. 应付金额 gives 应付款=0.00, and any other due
    // column, such as 应收金额, gives 应收款=0.00.
    const QString dueText = d.left(2) == S("应付") ? S("应付款=0.00") : S("应收款=0.00");
    const QString paidText = p.left(2) == S("已付") ? S("已付款=0.00") : S("已收款=0.00");
    k.footer = {count("名称", countText), sum(due, "0.00"), sum(settled, "0.00"), sum("未结算金额", "0.00")};
    // The due and settled sums are built inline because their field names are QStrings, not
    // literals.
    k.groups = {count("业务日期", "业务=# 项"), {d, GridSummary::Sum, dueText}, {p, GridSummary::Sum, paidText},
                sum("未结算金额", "未结算=0.00")};
    // The due and settled boxes take the column name plus a colon as caption and an empty format.
    k.boxes = {box("查询业务（项）：", 1, "0"), {d + S("：") , 2, QString()}, {p + S("："), 3, QString()}, box("未结算：", 4)};
    k.openColumn = S("单号");
    return k;
}

// payment or receipt vouchers with their partner's name
Kind vouchers(const char *cls, const char *caption, const char *picture, const char *table, const char *dateField, int code,
              const char *countText, const char *sumText, const char *countBox, const char *sumBox)
{
    Kind k = financeBase(cls, caption, picture, caption);
    const QString date = S(dateField);
    k.select = S("m.*,n.名称");
    // The voucher table is joined to 联系资料 through 往来单位 for the partner's name.
    k.from = S(table) + S(" m,联系资料 n");
    k.join = S("m.往来单位=n.编号");
    k.tail = S("order by ") + date;
    k.dateColumn = S("m.") + date;
    k.dateMode = DateMode::CheckTicked;
    k.shopColumn = S("m.shopid");
    // Cap of 1000 records, with no message and both flags false.
    k.cap = {1000, QString(), false, false};
    k.f1 = {optional(like("按往来单位查询", "n.名称 ilike ?", Fill::Keep, "", code))};
    // The date field named by the caller also sets the ordering and the date range column.
    k.columns = {T("流水号"), T("单号", "", 150), N(dateField, GridColumn::Date), T("名称", "往来单位名称", 160), M("金额"),
                 B("预付", "预付结账"), L("方式", Lookup::Settlement), T("备注", "", 120), L("操作员", Lookup::User),
                 L("经手人", Lookup::Person), L("账户", Lookup::Account), shop()};
    k.footer = {count("名称", countText), sum("金额", "0.00")};
    k.groups = {count("单号", "业务=# 项"), sum("金额", sumText)};
    k.boxes = {box(countBox, 1, "0"), box(sumBox, 2)};
    k.openColumn = S("单号");
    return k;
}

// income or expense by department and subject, or line by line
Kind moneyLines(const char *cls, const char *caption, const char *picture, const char *exportTitle, const char *view,
                const char *dateField, const char *amount, const char *deptCaption, const char *countText,
                const char *totalText, const char *countBox, const char *totalBox, bool summary)
{
    // Summary mode sums 金额 per organisation, department and subject. Line mode lists each entry
    // with its number and date and lets it be opened.
    Kind k = financeBase(cls, caption, picture, exportTitle);
    const QString a = S(amount), date = S(dateField);
    k.from = S(view);
    if (summary) {
        k.select = S("shopid,部门,所属部门,科目名称,类别,sum(金额) as ") + a;
        k.tail = S("group by shopid,部门,所属部门,科目名称,类别 order by shopid,类别");
    } else {
        k.select = S("shopid,部门,所属部门,科目名称,类别,金额 as ") + a + S(",单号,") + date;
        k.tail = S("order by shopid,") + date + S(",单号");
        k.openColumn = S("单号");
    }
    k.dateColumn = date;
    // Only these two income and expense views use CheckLocked.
    k.dateMode = DateMode::CheckLocked;
    k.monthStart = true;
    k.shopColumn = S("shopid");
    k.f1 = {cond(deptCaption, "所属部门 ilike ?")};
    k.departmentTree = true;
    if (summary)
        k.columns = {I("部门", "部门编号"), T("所属部门"), I("类别"), T("科目名称", "", 160), M(amount), shop()};
    else
        k.columns = {T("单号", summary ? "" : (a.startsWith(S("收入")) ? "收入单号" : "支出单号"), 150), N(dateField, GridColumn::Date),
                     T("科目名称", "", 160), M(amount), T("所属部门"), shop()};
    // the summaries by organisation and then by department; the lines by organisation
    k.groupBy = summary ? QStringList{S("shopid"), S("所属部门")} : QStringList{S("shopid")};
    k.fillWidth = true;
    k.footer = {count("科目名称", countText), sum(amount, "#.##")};
    k.groups = {count("科目名称", countText), sum(amount, totalText)};
    k.boxes = {box(countBox, 1, "0"), box(totalBox, 2)};
    return k;
}

// The two open-items reports differ in monthStart: false for payables, true for receivables.
Kind Trwfktj() { return openItems("Trwfktj", "未付款明细分析报表", "bw1.bmp", "应付金额", "已付金额", 106, "未付款业务=#.## 项", false); }
Kind Trwsktj() { return openItems("Trwsktj", "未收款明细分析报表", "bw2.bmp", "应收金额", "已收金额", 211, "未收款业务=#.## 项", true); }
Kind Tryfkmx()
{
    return vouchers("Tryfkmx", "已付款明细报表", "bw3.bmp", "付款主表", "付款日期", 107, "已付款业务=#.## 项", "已付款=0.00",
                    "付款业务（项）：", "已付金额：");
}
Kind Tryskmx()
{
    return vouchers("Tryskmx", "已收款明细报表", "bw4.bmp", "收款主表", "收款日期", 212, "已收款业务=#.## 项", "已收款=0.00",
                    "收款业务（项）：", "已收金额：");
}
Kind Trsrhz()
{
    return moneyLines("Trsrhz", "企业收入汇总报表", "bw5.bmp", "企业收入汇总报表", "收入明细VIEW", "收入日期", "收入金额", "按收入部门查询",
                      "收入项目=# 项", "收入总额=0.00", "收入项目(项)：", "收入总额：", true);
}
Kind Trsrmx()
{
    return moneyLines("Trsrmx", "企业收入明细分析报表", "bw6.bmp", "企业收入明细报表", "收入明细VIEW", "收入日期", "收入金额", "按收入部门查询",
                      "收入项目=# 项", "收入总额=0.00", "收入项目(项)：", "收入总额：", false);
}
Kind Trzchz()
{
    return moneyLines("Trzchz", "企业支出汇总报表", "bw7.bmp", "企业支出汇总报表", "开支明细VIEW", "支出日期", "支出金额", "按支出部门查询",
                      "支出项目=# 项", "支出总额=0.00", "支出项目(项)：", "支出总额：", true);
}
Kind Trzcmx()
{
    return moneyLines("Trzcmx", "企业支出明细分析报表", "bw8.bmp", "企业支出明细报表", "开支明细VIEW", "支出日期", "支出金额", "按支出部门查询",
                      "支出项目=# 项", "支出总额=0.00", "支出项目(项)：", "支出总额：", false);
}

} // namespace

// A function-local static, built once on first call; C++11 makes that first initialisation
// thread-safe. The vector is const, so references and the pointers Find returns stay valid for the
// rest of the program.
const QVector<Kind> &Kinds()
{
    static const QVector<Kind> kinds = {
        Trcgdjyl(), Trcgdjmx(), Trcgghsj(), Trcgspmx(), Trcgsphz(), Trcggyshz(),
        Trposls(), Trpossp(), Trpossphz(),
        Trxsdjyl(), Trxsdjmx(), TRxssj(), Trxsspmx(), Trxssphz(), Trxskhhz(), Trxsckhz(), Trxsywyhz(),
        Trxsthzh(), Trxsthmx(), Trxtywmx(),
        Trckkchz(), Trckspmx(), Trckfchz(), TBsplt(), Trkcbj(),
        Trwfktj(), Tryfkmx(), Trwsktj(), Tryskmx(), Trsrhz(), Trsrmx(), Trzchz(), Trzcmx(),
    };
    return kinds;
}

// A linear scan that returns the first descriptor with that class name, or nullptr when none has
// it. The class names in Kinds are all distinct.
const Kind *Find(const QString &className)
{
    for (const Kind &k : Kinds())
        if (k.className == className)
            return &k;
    return nullptr;
}


} // namespace reports
