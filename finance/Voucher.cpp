/*
 * Implements a settlement voucher shaped by a VoucherMember. The member supplies the document
 * kind, the names of the due, paid and date columns, the journal texts, the sign of a partner's
 * prepayment, the message texts, and the global slots that hold the shop scope and the editing
 * flag. While entering, the user opens gv3 to pick a partner with open documents, which loads the
 * partner's name and prepayment. b12 then loads the open documents as lines, each 本次结算 is typed or
 * auto-filled and checked against its open amount, and the totals reach the header amount.
 * Validate checks the partner, way, handler, account or prepayment cover, and a positive amount;
 * AfterSave then writes one journal row.
 */
#include "Voucher.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "Session.h"
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include "FinanceNamespace.h"

namespace finance {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
const QString No = QStringLiteral("单号");
const QString Partner = QStringLiteral("往来单位");
const QString AmountField = QStringLiteral("金额");
const QString Way = QStringLiteral("方式");
const QString Account = QStringLiteral("账户");
const QString Prepaid = QStringLiteral("预付");
const QString Now = QStringLiteral("本次结算");
// The way SetPrepaid writes when prepayment is switched on.
constexpr int PrepaymentWay = 137;   // 公共数据 7: 预付款
constexpr int PartnerPage = 50;      // rows of the partner list read at a time

// The amount still open on a line. For example, 结算金额 1000 less 已结金额 300 gives 700.
Money openOf(const DataSet &d, int row)
{
    return Money::fromVariant(d.valueAt(row, L("结算金额"))) - Money::fromVariant(d.valueAt(row, L("已结金额")));
}
} // namespace

// ---------------------------------------------------------------- the road

VoucherRoad::VoucherRoad(const VoucherMember &member, QObject *parent) : DocumentRoad(member.kind, parent), m_(member)
{
    // Every post of a line runs rangeCheck, including the posts made by LoadOpenDocuments and
    // FillAll.
    lines.setBeforePost([this](DataSet &l) { return rangeCheck(l); });
}

void VoucherRoad::SetNewDefaults()
{
    const QDate today = G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate();
    header.setValue(m_.dateColumn, today);
    header.setValue(L("录入日期"), today);
    header.setValue(Partner, 0);
    header.setValue(Account, 0);
    header.setValue(Prepaid, 0);
    header.setValue(AmountField, Money().toVariant());
    // A new voucher starts with no cached partner and no armed range check.
    partnerName_.clear();
    available_ = Money();
    rangeArmed = false;
}

void VoucherRoad::WriteTotals()
{
    // Only while entering, so a browsed voucher's stored amount is never overwritten by recomputed
    // totals.
    if (state() != Browse)
        header.setValue(AmountField, Amount().toVariant());
}

void VoucherRoad::OpenPartners(DataSet &into) const
{
    // the partners by name, each asked whether it has an open document: a page
    // at a time as the list scrolls, however many partners there are
    QString open = QStringLiteral("b.往来单位=c.编号 and b.%1<>0 and b.结算=0").arg(m_.dueColumn);
    QVariantList params;
    // scopeShop points at a global slot: 0 means every shop, and any other value limits the open
    // documents to that shop.
    if (const int scope = G.*m_.scopeShop; scope != 0) {
        open += QStringLiteral(" and b.shopid=?");
        params << scope;
    }
    into.setPaging(PartnerPage);
    DM->OpenSql(into,
                QStringLiteral("select c.名称, c.编号 as 往来单位 from 联系资料 c "
                               "where exists (select 1 from 借贷结算 b where %1) order by c.名称, c.编号")
                    .arg(open),
                params);
}

void VoucherRoad::LoadPartner(int partnerId)
{
    // The name and prepayment are reset first, so a partner that is missing or has id 0 leaves
    // both empty. Validate then refuses the empty name.
    partnerName_.clear();
    available_ = Money();
    // In Browse only the displayed values are reloaded; the header and lines stay untouched.
    if (state() != Browse) {
        header.setValue(Partner, partnerId);
        // lines of a former partner never stay
        lines.close();
        rangeArmed = false;
    }
    if (partnerId == 0)
        return;
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 名称,预付款 from 联系资料 where 编号=?"), {partnerId});
    if (!q.next())
        return;
    partnerName_ = q.value(0).toString().trimmed();
    // The stored prepayment is turned to the side this member reads. For example, -500 with
    // prepaidSign -1 gives 500 available.
    available_ = Money::fromVariant(q.value(1)) * Money::fromInt(m_.prepaidSign);
}

int VoucherRoad::LoadOpenDocuments(const QDate &from, const QDate &to)
{
    // Disarmed while loading, so the posts below are not range-checked.
    rangeArmed = false;
    openScratch();
    // Columns 4 and 5 of the select are the due and paid columns, which are read by index below.
    QString sql = QStringLiteral("select 单号,业务日期,所属机构名称,业务项目,%1,%2 from 借贷结算VIEW "
                                 "where %1<>0 and 结算=0 and 往来单位=?").arg(m_.dueColumn, m_.paidColumn);
    QVariantList params{partnerId()};
    if (const int scope = G.*m_.scopeShop; scope != 0) {
        sql += QStringLiteral(" and shopid=?");
        params << scope;
    }
    // Both dates are needed for a range. For example, 1 to 31 March becomes from the start of 1
    // March to before the start of 1 April.
    if (from.isValid() && to.isValid()) {
        // whole days: a document stamped late on the last day is in
        sql += QStringLiteral(" and 业务日期>=? and 业务日期<?");
        params << from.startOfDay() << to.addDays(1).startOfDay();
    }
    QSqlQuery q = Sql::exec(DM->CON1(), sql + QStringLiteral(" order by 业务日期, autoid"), params);
    const QString no = billNo();
    int n = 0;
    // The appended lines are posted inside one transaction on CON2 and committed together.
    Transaction t(DM->CON2());
    while (q.next()) {
        lines.append();
        lines.setValue(L("结算金额"), Money::fromVariant(q.value(4)).toVariant());
        lines.setValue(L("已结金额"), Money::fromVariant(q.value(5)).toVariant());
        // Each line starts with nothing to settle now.
        lines.setValue(Now, Money().toVariant());
        lines.setValue(L("结算单据"), q.value(0).toString().trimmed());
        lines.setValue(No, no);
        lines.setValue(L("业务日期"), q.value(1).toDate().toString(QStringLiteral("yyyy-MM-dd")));
        lines.setValue(L("所属机构名称"), q.value(2).toString().trimmed());
        lines.setValue(L("业务项目"), q.value(3).toString().trimmed());
        lines.post();
        ++n;
    }
    t.commit();
    lines.first();
    // The range check is armed only when lines were loaded.
    rangeArmed = n > 0;
    return n;
}

// Sets each line's 本次结算 to its open amount. For example, a line with 1000 due and 300 paid gets
// 700.
void VoucherRoad::FillAll()
{
    if (state() == Browse || !lines.isActive() || lines.isEmpty())
        return;
    Transaction t(DM->CON2());
    for (int r = 0; r < lines.recordCount(); ++r) {
        lines.setRecNo(r);
        lines.edit();
        lines.setValue(Now, openOf(lines, r).toVariant());
        lines.post();
    }
    t.commit();
    lines.first();
}

bool VoucherRoad::rangeCheck(DataSet &line)
{
    // A disarmed check or Browse lets every value through.
    if (!rangeArmed || state() == Browse)
        return true;
    const Money now = line.money(Now);
    const Money open = line.money(L("结算金额")) - line.money(L("已结金额"));
    // between nothing and what is open, on the side of its sign: a negative
    // loan is settled by a negative amount
    const bool within = open >= Money() ? now >= Money() && now <= open : now <= Money() && now >= open;
    // The post always goes ahead. An out-of-range value is reset to 0 first, e.g. open 700 with
    // 800 typed gives 0, and open -200 with 50 typed gives 0.
    if (!within) {
        line.setValue(Now, Money().toVariant());
        Messages::ShowInfo(m_.text("", "结算金额不能为负数或大于未结金额,请重新输入!"));
    }
    return true;
}

void VoucherRoad::SetPrepaid(bool on)
{
    if (state() == Browse)
        return;
    // -1 marks the voucher as paid from prepayment. The account is cleared and the way is forced;
    // switching off sets the way back to 0, so a way must be picked again.
    header.setValue(Prepaid, on ? -1 : 0);
    if (on) {
        header.setValue(Account, 0);
        header.setValue(Way, PrepaymentWay);
    } else {
        header.setValue(Way, 0);
    }
}

bool VoucherRoad::Validate()
{
    auto refuse = [](const QString &text) {
        Messages::ShowInfo(text);
        return false;
    };
    // An id whose name failed to load is refused like no partner at all.
    if (partnerId() == 0 || partnerName_.isEmpty())
        return refuse(m_.text("请选择", "往来单位~!"));
    if (header.integer(Way) == 0)
        return refuse(m_.text("请选择", "方式~!"));
    if (header.integer(L("经手人")) == 0)
        return refuse(L("请选择经办人员~!"));
    const bool prepaid = header.integer(Prepaid) != 0;
    if (!prepaid && header.integer(Account) == 0)
        return refuse(m_.text("请选择", "账户~!"));
    // Without prepayment, the way named 预付款 is refused, so that route is only taken through the
    // prepayment tick.
    if (!prepaid) {
        DM->OpenIfClosed(DM->Qjstype);
        for (int r = 0; r < DM->Qjstype.recordCount(); ++r)
            if (Sql::toInt(DM->Qjstype.valueAt(r, L("编号"))) == header.integer(Way)
                && DM->Qjstype.valueAt(r, L("类别名字")).toString().trimmed() == L("预付款"))
                return refuse(m_.text("预付款过账请点击启用预付款", "~!"));
    }
    const Money amount = header.money(AmountField);
    // Example: 300 available against an amount of 500 is refused.
    if (prepaid && available_ < amount)
        return refuse(m_.text("预付项款少于", "金额,不能用预付款结账~!"));
    if (amount <= Money())
        return refuse(m_.text("业务", "金额不能少于 0 ,请检查业务单据是否正确录入~!"));
    return true;
}

void VoucherRoad::AfterSave()
{
    // one journal row: from prepayment income and expense cancel out on account 0
    const Money amount = header.money(AmountField);
    const bool prepaid = header.integer(Prepaid) != 0;
    Money income, expense;
    if (prepaid)
        income = expense = amount;
    else if (m_.journalIncome)
        income = amount;
    else
        expense = amount;
    // The journal text is the member's prepaid or plain text, written on the header's account,
    // which is 0 for a prepaid voucher.
    DM->SaveAccountFlow(billNo(), prepaid ? m_.journalPrepaid : m_.journalPlain, partnerName_,
                        header.value(m_.dateColumn).toDate(), G.MachineNo, G.OperatorId, header.integer(Account), income, expense);
}

QString VoucherRoad::Term(const QString &name) const
{
    // Only 往来单位名称 is answered; every other name gives an empty string.
    return name == L("往来单位名称") ? partnerName_ : QString();
}

void VoucherRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    // The mode comes from the search combo's index. Settled-document search matches exactly, while
    // the other modes match any part of the text.
    const QString text = edit->text().trimmed();
    QString condition;
    QVariantList params;
    switch (searchMode) {
    case BySettledDocument:
        condition = QStringLiteral("单号 in (select 单号 from %1 where 结算单据 = ?)").arg(kind().lineTable);
        params << text;
        break;
    case ByPartner:
        condition = QStringLiteral("往来单位 in (select 编号 from 联系资料 where 名称 like ? or 联系人 like ?)");
        params << Sql::likeContains(text) << Sql::likeContains(text);
        break;
    default:
        condition = QStringLiteral("单号 like ?");
        params << Sql::likeContains(text);
        break;
    }
    // ShopAndFilter follows the condition, so it must begin with and, or be empty.
    Guards::SearchBills(saveButton, edit, header,
                       QStringLiteral("select * from %1 where %2 %3 order by autoid").arg(kind().headerTable, condition, G.ShopAndFilter),
                       params);
    ShowLines();
}

// ---------------------------------------------------------------- the form

Voucher::Voucher(const VoucherMember &member, QWidget *parent) : DocumentForm(new VoucherRoad(member), parent), m_(member)
{
    settleBadge->hide();
    b9->hide();
    // b7 loses its menu and prints the member's own template when clicked.
    b7->setMenu(nullptr);
    b7->setPopupMode(QToolButton::DelayedPopup);
    connect(b7, &QToolButton::clicked, this, &Voucher::b7Click);
    if (auto *bar = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout())) {
        b11 = new QPushButton(L("选择业务所属机构"), this);
        b11->setObjectName(L("b11"));
        bar->insertWidget(bar->indexOf(b9) + 1, b11);
        c_searchMode = new QComboBox(this);
        c_searchMode->setObjectName(L("c_searchMode"));
        c_searchMode->addItems({m_.text("按", "单号查询"), L("按结算单据号查询"), L("按往来单位查询")});
        bar->insertWidget(bar->indexOf(b8) + 1, c_searchMode);
    }
    connect(b11, &QPushButton::clicked, this, &Voucher::b11Click);
    // A cleared combo reports -1, which is clamped to search by number.
    connect(c_searchMode, &QComboBox::currentIndexChanged, this, [this](int i) { voucher().searchMode = std::max(0, i); });

    FormCreate();

    // The scope starts at the operator's shop before any partner or document query reads it.
    G.*m_.scopeShop = G.OperatorShopId;
    // The filter dates default to the start of the month up to today.
    d_from->setDate(G.MonthStartDate.isValid() ? G.MonthStartDate : Numbers::MonthStart(QDate::currentDate()));
    d_to->setDate(QDate::currentDate());
    connect(&road(), &DocumentRoad::stateChanged, this, &Voucher::stateChanged);
    connect(gv1, &Grid::rowDoubleClicked, this, &Voucher::gv1DblClick);
    connect(b_a1, &QPushButton::clicked, this, &Voucher::a1ButtonClick);
    connect(b12, &QPushButton::clicked, this, &Voucher::b12Click);
    connect(a12, &QCheckBox::clicked, this, &Voucher::a12Click);
    connect(gv3, &Grid::rowDoubleClicked, this, &Voucher::gv3CellDblClick);

    // popup of the lines: every line settles what is open on it
    gv1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    QAction *n3 = popup->addAction(m_.text("自动填充", "金额"));
    n3->setObjectName(L("N3"));
    connect(n3, &QAction::triggered, this, &Voucher::N3Click);
    connect(gv1->view(), &QWidget::customContextMenuRequested, this, [this, popup, n3](const QPoint &at) {
        // Whether N3 can be used is worked out each time the menu opens, from the state and
        // whether lines exist.
        n3->setEnabled(road().state() != DocumentRoad::Browse && road().lines.isActive() && !road().lines.isEmpty());
        popup->popup(gv1->view()->viewport()->mapToGlobal(at));
    });
    // Enables and shows the widgets for the current state before the form is first used.
    applyState();
}

Voucher::~Voucher()
{
    // gv3 is a child widget and is destroyed only by the QWidget base, after this class's own
    // members, so it drops its data set here.
    if (gv3)
        gv3->setDataSet(nullptr);
}

void Voucher::BuildHeader(QGridLayout *p)
{
    const DocumentKind &k = m_.kind;
    // m_.text builds captions from the member's words, so each member gets its own labels.
    bindText(p, 0, 0, m_.text("", "单号"), No, true);
    bindText(p, 0, 2, L("流水单号"), k.serialColumn, true);
    QDateEdit *date = bindDate(p, 0, 4, m_.text("", "日期"), m_.dateColumn);
    a1 = addPickBox(p, 0, 6, L("往来单位"), L("a1"), &b_a1);

    a13 = bindLookup(p, 1, 0, m_.text("", "方式"), Way, &DM->Qjstype, L("编号"), L("类别名字"));
    a13->setObjectName(L("a13"));
    c_account = bindLookup(p, 1, 2, m_.text("", "账户"), Account, &DM->Qbank, L("编号"), L("名称"));
    c_handler = bindLookup(p, 1, 4, L("经办人员"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    e_amount = bindMoney(p, 1, 6, m_.text("", "金额"), AmountField);

    captionLabel(p, 2, 0, L("预付款项"));
    e_prepaid = new QLineEdit(this);
    e_prepaid->setObjectName(L("e_prepaid"));
    e_prepaid->setReadOnly(true);
    e_prepaid->setAlignment(Qt::AlignRight);
    p->addWidget(e_prepaid, 2, 1);
    QLineEdit *remark = bindText(p, 2, 2, L("备注"), L("备注"));
    // The remark is limited to 40 characters and spans columns 3 to 5.
    remark->setMaxLength(40);
    p->removeWidget(remark);
    p->addWidget(remark, 2, 3, 1, 3);
    a12 = new QCheckBox(m_.text("启用预付款"), this);
    a12->setObjectName(L("a12"));
    p->addWidget(a12, 2, 6, 1, 2);

    // the open-document filter, shown while entering
    filterPanel = new QWidget(this);
    filterPanel->setObjectName(L("filterPanel"));
    auto *f = new QHBoxLayout(filterPanel);
    f->setContentsMargins(0, 0, 0, 0);
    c_dates = new QCheckBox(L("日期查询"), filterPanel);
    c_dates->setObjectName(L("c_dates"));
    d_from = new QDateEdit(filterPanel);
    d_to = new QDateEdit(filterPanel);
    for (QDateEdit *d : {d_from, d_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(L("yyyy-MM-dd"));
    }
    d_from->setObjectName(L("d_from"));
    d_to->setObjectName(L("d_to"));
    b12 = new QPushButton(L("查询筛选"), filterPanel);
    b12->setObjectName(L("b12"));
    f->addWidget(c_dates);
    f->addWidget(d_from);
    f->addWidget(new QLabel(L("至"), filterPanel));
    f->addWidget(d_to);
    f->addWidget(b12);
    f->addStretch();
    p->addWidget(filterPanel, 3, 0, 1, 8);

    // the partners with open documents, toggled by the partner button
    gv3 = new Grid(this);
    gv3->setObjectName(L("gv3"));
    gv3->setColumns({GridColumn::text(L("名称"), L("往来单位"), 260)});
    gv3->setDataSet(&partners);
    gv3->setFixedHeight(160);
    gv3->hide();
    p->addWidget(gv3, 4, 0, 1, 8);

    // Only the header fields take part in the Enter order; the line grid is reached separately.
    setEnterOrder({date, a1, a13, c_account, c_handler, remark}, false);
}

QVector<GridColumn> Voucher::LineColumns()
{
    using C = GridColumn;
    auto ro = [](C c) { c.readOnly = true; return c; };
    // The open amount is not stored; it is computed from each line's due and paid amounts. Only
    // 本次结算 can be edited.
    C open = ro(C::number(L("未结金额"), C::Money, L("未结金额"), 90));
    open.calc = [](const DataSet &d, int r) { return openOf(d, r).toVariant(); };
    C now = C::number(Now, C::Money, Now, 90);
    return {ro(C::text(L("结算单据"), L("结算单据"), 140)),
            ro(C::text(L("业务日期"), L("业务日期"), 90)),
            ro(C::text(L("业务项目"), L("业务项目"), 100)),
            ro(C::text(L("所属机构名称"), L("所属机构"), 110)),
            ro(C::number(L("结算金额"), C::Money, L("结算金额"), 90)),
            ro(C::number(L("已结金额"), C::Money, L("已结金额"), 90)),
            open,
            now};
}

QVector<GridSummary> Voucher::LineFooter()
{
    return {{L("结算单据"), GridSummary::Count, L("单据=#（项）")},
            {L("未结金额"), GridSummary::Sum, L("#.##")},
            {Now, GridSummary::Sum, L("合计：#.##")}};
}

void Voucher::TotalsChanged()
{
    // The totals are recomputed before the header is redrawn, so the amount box shows the new sum.
    voucher().RecomputeTotals();
    RefreshHeader();
}

void Voucher::DocumentShown()
{
    // a0Change: the partner's name and prepayment, shown for the voucher in view
    const DataSet &h = road().header;
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    // Database errors are swallowed here, so showing a voucher cannot fail; the partner box then
    // shows an empty name. While entering, the partner cached at selection is kept.
    try {
        if (road().state() == DocumentRoad::Browse)
            voucher().LoadPartner(has ? h.integer(Partner) : 0);
    } catch (const DbError &) {
    }
    a1->setText(has ? voucher().partnerName() : QString());
    e_prepaid->setText(has ? FloatFormat::format(G.MoneyFormat, voucher().available()) : QString());
    a12->setChecked(has && h.integer(Prepaid) != 0);
}

void Voucher::StateApplied()
{
    const bool editing = road().state() != DocumentRoad::Browse;
    filterPanel->setVisible(editing);
    a12->setEnabled(editing);
    // Leaving entry also closes the partner list.
    if (!editing)
        gv3->hide();
    if (editing) {
        const bool prepaid = road().header.integer(Prepaid) != 0;
        // A prepaid voucher has its way and account fixed by SetPrepaid, so both boxes are locked.
        a13->setEnabled(!prepaid);
        c_account->setEnabled(!prepaid);
    }
}

void Voucher::stateChanged(int state)
{
    // The member's global editing flag is 1 while entering; closeEvent clears it too.
    G.*m_.editing = state != DocumentRoad::Browse ? 1 : 0;
    if (state != DocumentRoad::Browse)
        a1->setFocus();
}

void Voucher::PartnerChanged()
{
    const int id = road().header.integer(Partner);
    try {
        // While entering, LoadPartner writes the partner into the header and closes the lines of
        // the previous partner.
        voucher().LoadPartner(id);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    a1->setText(voucher().partnerName());
    e_prepaid->setText(FloatFormat::format(G.MoneyFormat, voucher().available()));
    // The quick search box, when one exists, gets the partner's name.
    if (Session::QuickSearchBox())
        Session::QuickSearchBox()->setText(voucher().partnerName());
    // Recomputes the totals over the now empty lines.
    TotalsChanged();
}

void Voucher::a1ButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // The partner button toggles the list: a second click hides it without querying.
    if (gv3->isVisible()) {
        gv3->hide();
        return;
    }
    try {
        voucher().OpenPartners(partners);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    if (partners.isEmpty()) {
        Messages::ShowInfo(m_.emptyPartnerList);
        return;
    }
    gv3->show();
}

void Voucher::gv3CellDblClick(int row)
{
    if (road().state() == DocumentRoad::Browse || row < 0 || row >= partners.recordCount())
        return;
    // The row is bounds-checked above. The header is set first, because PartnerChanged reads the
    // partner from it.
    SetHeader(Partner, Sql::toInt(partners.valueAt(row, Partner)));
    gv3->hide();
    PartnerChanged();
}

void Voucher::b11Click()
{
    // The scope dialog opens only for users holding that right.
    if (!Session::CheckRight(236))
        return;
    Session::ShowScopeDialog(1);
}

void Voucher::b12Click()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // A partner is needed first, because the open documents are read for the header's partner.
    if (a1->text().isEmpty()) {
        Messages::ShowInfo(m_.text("请先选择要", "的往来单位~!"));
        a1->setFocus();
        return;
    }
    try {
        // Unticked, two invalid dates are passed, which LoadOpenDocuments takes as no date range.
        if (c_dates->isChecked())
            voucher().LoadOpenDocuments(d_from->date(), d_to->date());
        else
            voucher().LoadOpenDocuments(QDate(), QDate());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    TotalsChanged();
}

void Voucher::a12Click()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    voucher().SetPrepaid(a12->isChecked());
    RefreshHeader();
    // Re-applies the state so the way and account boxes lock or unlock with the tick.
    StateApplied();
}

void Voucher::N3Click()
{
    if (road().state() == DocumentRoad::Browse || !road().lines.isActive() || road().lines.isEmpty())
        return;
    try {
        voucher().FillAll();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    TotalsChanged();
}

void Voucher::b7Click()
{
    PrintDocument(m_.templateName);
}

void Voucher::gv1DblClick(int row)
{
    // Opening the settled document is only offered in Browse, so a double click while entering
    // does nothing.
    if (road().state() != DocumentRoad::Browse || row < 0 || row >= road().lines.recordCount())
        return;
    Session::OpenBillByNumber(road().lines.valueAt(row, L("结算单据")).toString().trimmed());
}

PrintRequest Voucher::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = m_.kind.rightPrint;
    r.templateName = templateName;
    r.dataSets.append({m_.printDataSet, &road().lines});
    const DataSet &h = road().header;
    const bool prepaid = h.integer(Prepaid) != 0;
    r.variables = {{L("单据标题"), G.ShopName + m_.printTitle},
                   {L("往来单位"), a1->text()},
                   {L("经办人员"), c_handler->currentText()},
                   {m_.text("", "方式"), a13->currentText()},
                   {m_.text("", "账户"), prepaid ? m_.text("预付款冲抵", "金额") : c_account->currentText()},
                   {L("备注"), h.text(L("备注")).trimmed()},
                   {m_.text("", "单号"), road().billNo()},
                   {m_.text("", "日期"), h.value(m_.dateColumn).toDate().toString(QStringLiteral("yyyy-MM-dd"))},
                   {m_.text("", "金额"), e_amount->text()}};
    return r;
}

void Voucher::closeEvent(QCloseEvent *e)
{
    DocumentForm::closeEvent(e);
    // A refused close leaves the account filter and the editing flag as they were.
    if (!e->isAccepted())
        return;
    // An accepted close resets the account filter and clears the member's editing flag.
    DM->FilterAccounts(0);
    G.*m_.editing = 0;
}

} // namespace finance
