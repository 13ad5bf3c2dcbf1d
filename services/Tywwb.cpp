/*
 * Describes the 业务外包 table to ServiceRoad through Kind(): its checks, the WB number, list views,
 * searches, the print template, and the completion and settlement columns. OutsourcingRoad adds
 * defaults for a new row and, before each write of a changed row or a delete, locks the stored row
 * and re-runs the guards against its stored 完成 flag. Tywwb builds the detail panel. The customer
 * and partner are chosen through pick dialogs 22 and 23, and 客户名称 stays locked while 客户编号 is 0.
 * Printing passes a freshly read copy of the current row plus the partner's name.
 */
#include "Tywwb.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include "ServicesNamespace.h"

namespace services {

namespace {
const QString Fee = QStringLiteral("外包费用");
const QString Partner = QStringLiteral("外包单位");

// Wraps a test into an ArchiveCheck; an empty string from test means the check passed, and any
// other string is its message.
ArchiveCheck check(const char *field, std::function<QString(Archive &)> test, bool question = false)
{
    ArchiveCheck c;
    c.field = QString::fromUtf8(field);
    c.test = std::move(test);
    c.question = question;
    return c;
}
bool isFinished(Archive &a) { return a.flag(QStringLiteral("完成")); }
// Returns message only when field is blank and either onlyFinished is false or the row is
// finished. Example: onlyFinished true on a row with 完成=0 gives an empty string even for a blank
// field.
QString required(Archive &a, const char *field, const char *message, bool onlyFinished)
{
    return (!onlyFinished || isFinished(a)) && a.isBlank(QString::fromUtf8(field)) ? QString::fromUtf8(message) : QString();
}
QString contactName(int id)
{
    // An id of 0 means nothing is chosen, so no query is run.
    if (id == 0)
        return {};
    return Sql::scalar(DM->CON1(), QStringLiteral("select 名称 from 联系资料 where 编号=?"), {id}).toString();
}
} // namespace

ServiceKind OutsourcingRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = QStringLiteral("业务外包");
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("单号");
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("业务外包");
    r.saveQuestion = QStringLiteral("是否提交外包项目 %1 ？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 业务外包单据？");
    r.deleteLog = QStringLiteral("删除外包单据");
    r.checks = {
        check("客户名称", [](Archive &a) {
            // Both a name and a nonzero customer number are required, so a typed name without a
            // chosen customer fails.
            return a.isBlank(QStringLiteral("客户名称")) || a.integer(QStringLiteral("客户编号")) == 0
                ? QStringLiteral("请先选择往来客商~! 提示：外包数据与财务系统关联,不能直接填上客户名称，如属于散客而无须建立客户档案，"
                                 "可先选择客户为普通客户，然后再更改名称~！")
                : QString();
        }),
        check("经办人", [](Archive &a) { return a.integer(QStringLiteral("经办人")) == 0 ? QStringLiteral("请选择经办人员~!") : QString(); }),
        check("项目说明", [](Archive &a) { return required(a, "项目说明", "项目说明不能为空,请录入数据~!", false); }),
        check("外包费用", [](Archive &a) { return a.money(Fee) < Money() ? QStringLiteral("外包金额不能为负数,请重新录入~!") : QString(); }),
        check("外包单位", [](Archive &a) {
            // The partner, both dates and the note are demanded only once the job is marked 完成.
            return isFinished(a) && a.integer(Partner) == 0 ? QStringLiteral("外包单位名称不能为空,请选择~!") : QString();
        }),
        check("外包日期", [](Archive &a) { return required(a, "外包日期", "外包日期不能为空,请选择~!", true); }),
        check("完成日期", [](Archive &a) { return required(a, "完成日期", "完成日期不能为空,请选择~!", true); }),
        check("外包备注", [](Archive &a) { return required(a, "外包备注", "外包说明不能为空,请录入数据~!", true); }),
        check(
            "外包费用",
            [](Archive &a) { return isFinished(a) && a.money(Fee).isZero() ? QStringLiteral("外包费用是否为 0 ？") : QString(); }, true),
    };
    k.className = QStringLiteral("Tywwb");
    k.numberColumn = QStringLiteral("单号");
    k.prefix = QStringLiteral("WB");
    k.dateColumn = QStringLiteral("外包日期");
    k.viewDateColumn = QStringLiteral("业务日期");
    k.serialColumn = QStringLiteral("流水号");
    k.rightNew = 239;
    k.rightChange = 240;
    k.rightDelete = 241;
    k.rightSettle = 58;
    k.layoutName = QStringLiteral("外包业务");
    // Offers only contacts that already appear as 外包单位 in some row.
    k.partnerNamesSql = QStringLiteral("select 编号, 名称 from 联系资料 where 编号 in (select distinct 外包单位 from 业务外包)");
    k.countFooter = QStringLiteral("业务= # 单");
    k.savedMessage = QStringLiteral("%1外包业务成功~!");
    k.deletedMessage = QStringLiteral("成功删除单号(%1)外包业务单据~!");
    // The conditions narrow by 完成 and 付款; the two views whose captions promise 1000 rows carry
    // 1000, and the open-work views carry 0.
    k.views = {
        {QStringLiteral("显示未完成业务"), 0, QStringLiteral(" and 完成=0 "), false},
        {QStringLiteral("显示未付款业务"), 0, QStringLiteral(" and 完成<>0 and 付款=0 "), false},
        {QStringLiteral("显示已完成业务(1000条)"), 1000, QStringLiteral(" and 完成<>0 "), false},
        {QStringLiteral("显示业务流水(1000条)"), 1000, QString(), false},
    };
    // Only the number search carries 1000. The partner search matches 联系资料 names and maps them
    // back to the ids stored in 外包单位.
    k.searches = {
        {QStringLiteral("按外包单号查询"), QStringLiteral("单号 ilike ?"), 1000},
        {QStringLiteral("按客户资料查询"), QStringLiteral("(客户名称 ilike ? or 联系人 ilike ?)"), 0},
        {QStringLiteral("按外包单位查询"), QStringLiteral("外包单位 in (select 编号 from 联系资料 where 名称 ilike ?)"), 0},
    };
    k.prints = {{QStringLiteral("打印业务外包票据"), QStringLiteral("业务外包票据-1.apt")}};
    k.printWithoutMenu = true;
    k.layoutCaption = QStringLiteral("保存表单明细数据");
    k.completeFlagColumn = QStringLiteral("完成");
    k.completeDateColumn = QStringLiteral("完成日期");
    k.alreadyCompleteMessage = QStringLiteral("本单外包业务已经完成~!");
    k.settlementType = 2;
    k.settlementText = QStringLiteral("(外包付款)");
    // The fee serves as both the total and the fee column, and 付款 is the settled flag that
    // MaySettle reads.
    k.totalColumn = Fee;
    k.settledColumn = QStringLiteral("付款");
    k.feeColumn = Fee;
    k.freeQuestion = QStringLiteral("本单外包业务收款金额为 0 ,请确认本单是否属于免费业务,免费结单后便不可以修改或删除~!");
    k.freeLog = QStringLiteral("免费结算外包业务");
    k.freeMessage = QStringLiteral("本单外包业务已免费结算完成~!");
    k.moneyGuardMessage = QStringLiteral("本单业务已收取部份或全部金额,如需修改或删除,请先删除收款单~!");
    k.auditUnfinishedMessage = QStringLiteral("本单尚未完成,无须审核~!");
    return k;
}

OutsourcingRoad::OutsourcingRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

QString OutsourcingRoad::PartnerName() const
{
    try {
        // A DbError yields an empty name, so a failing lookup does not stop the display or the
        // print.
        return contactName(integer(Partner));
    } catch (const DbError &) {
        return {};
    }
}

void OutsourcingRoad::SetNewDefaults()
{
    // Base defaults first, then the ids, the flags and the fee are zeroed, and both dates are set
    // to today at 00:00.
    ServiceRoad::SetNewDefaults();
    const QDateTime today(G.ServerDate, QTime(0, 0));
    list.setValue(QStringLiteral("客户编号"), 0);
    list.setValue(Partner, 0);
    list.setValue(QStringLiteral("完成"), 0);
    list.setValue(QStringLiteral("付款"), 0);
    list.setValue(QStringLiteral("业务日期"), today);
    list.setValue(QStringLiteral("外包日期"), today);
    list.setValue(Fee, Money().toVariant());
}

// Ignores every field change; the reactions live in the form's fieldChanged handler.
void OutsourcingRoad::FieldChanged(const QString &field)
{
    (void)field;
}

void OutsourcingRoad::WriteExtra()
{
    if (state() == Modify) {
        // "for update" locks the stored row until the transaction ends. Guards therefore judge the
        // stored 完成 rather than the edited one, and a row deleted meanwhile is refused.
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 完成 from 业务外包 where autoid=? for update"), {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
        RecheckGuards(Sql::toInt(q.value(0)) != 0);
    }
    // The entry date and operator are stamped on every write, for a new row as well as a changed
    // one.
    setValue(QStringLiteral("录入日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    setValue(QStringLiteral("操作员"), G.OperatorId);
}

void OutsourcingRoad::DeleteExtra()
{
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 完成 from 业务外包 where autoid=? for update"), {key()});
    if (!q.next())
        throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    // Like WriteExtra, but the guards are re-run with the extra true argument used for a delete.
    RecheckGuards(Sql::toInt(q.value(0)) != 0, true);
}

// ---------------------------------------------------------------------------

Tywwb::Tywwb(QWidget *parent) : ServiceForm(new OutsourcingRoad, parent), printJob_(new DataSet(this))
{
    setObjectName(QStringLiteral("Tywwb"));
    setWindowTitle(QStringLiteral("业务外包"));
    // The b6 button is relabelled 付款 for this form.
    b6->setText(QStringLiteral("付款"));
    FormCreate();
    // Cleared after FormCreate, so the search box opens empty.
    e_search->clear();   // not preset
}

void Tywwb::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    auto label = [&](int r, int c, const QString &t) {
        auto *l = new QLabel(t, detail);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, c);
    };
    // Each box gets a right-aligned label and is bound to field; the field name doubles as the
    // caption.
    auto box = [&](const char *name, int r, int c, const QString &field, ArchivePanel::Kind kind, bool ro = false, int span = 1) {
        label(r, c, field);
        auto *e = new QLineEdit(detail);
        e->setObjectName(QString::fromLatin1(name));
        g->addWidget(e, r, c + 1, 1, span);
        p->bind(e, field, kind, ro);
        return e;
    };
    auto pickButton = [&](QPushButton *&b, const char *name, int r, int c) {
        b = new QPushButton(QStringLiteral("..."), detail);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(28);
        g->addWidget(b, r, c);
    };
    box("e_no", 0, 0, QStringLiteral("单号"), ArchivePanel::Text, true);
    box("e_serial", 0, 3, QStringLiteral("流水号"), ArchivePanel::Text, true);
    box("e_day", 0, 5, QStringLiteral("业务日期"), ArchivePanel::Date, true);
    e_name = box("e_name", 1, 0, QStringLiteral("客户名称"), ArchivePanel::Text);
    pickButton(b_name, "b_name", 1, 2);
    QLineEdit *e_contact = box("e_contact", 1, 3, QStringLiteral("联系人"), ArchivePanel::Text);
    QLineEdit *e_phone = box("e_phone", 1, 5, QStringLiteral("电话"), ArchivePanel::Text);
    QLineEdit *e_address = box("e_address", 2, 0, QStringLiteral("地址"), ArchivePanel::Text);
    label(2, 3, QStringLiteral("经办人"));
    cb_emp = new QComboBox(detail);
    cb_emp->setObjectName(QStringLiteral("cb_emp"));
    g->addWidget(cb_emp, 2, 4);
    p->bind(cb_emp, QStringLiteral("经办人"), ArchivePanel::Lookup);
    label(3, 0, Partner);
    // Bound to no column and read-only: it shows the name from PartnerName, and the partner is
    // changed only through b_partner.
    e_partner = new QLineEdit(detail);
    e_partner->setObjectName(QStringLiteral("e_partner"));
    e_partner->setReadOnly(true);
    g->addWidget(e_partner, 3, 1);
    pickButton(b_partner, "b_partner", 3, 2);
    QLineEdit *e_out = box("e_out", 3, 3, QStringLiteral("外包日期"), ArchivePanel::Date);
    QLineEdit *e_done = box("e_done", 3, 5, QStringLiteral("完成日期"), ArchivePanel::Date);
    e_fee = box("e_fee", 4, 0, Fee, ArchivePanel::Money);
    e_fee->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *e_desc = box("e_desc", 5, 0, QStringLiteral("项目说明"), ArchivePanel::Text, false, 5);
    QLineEdit *e_note = box("e_note", 6, 0, QStringLiteral("外包备注"), ArchivePanel::Text, false, 5);
    auto *flags = new QHBoxLayout;
    // Bound read-only, so 完成 and 付款 cannot be ticked in the panel.
    for (const char *f : {"完成", "付款"}) {
        auto *c = new QCheckBox(QString::fromUtf8(f), detail);
        flags->addWidget(c);
        p->bind(c, QString::fromUtf8(f), ArchivePanel::Check, true);
    }
    g->addLayout(flags, 4, 3, 1, 2);
    detailLayout->addStretch(1);

    FillEmployees(cb_emp);
    p->load();
    p->addEnterChain({e_name, e_contact, e_phone, e_address, cb_emp, e_out, e_done, e_fee, e_desc, e_note});
    // Both pick buttons act only while a row is being edited.
    connect(b_name, &QPushButton::clicked, this, [this] {
        if (road().editing())
            Session::ShowSelectDialog(22, this);
    });
    connect(b_partner, &QPushButton::clicked, this, [this] {
        if (road().editing())
            Session::ShowSelectDialog(23, this);
    });
    connect(&road(), &Archive::fieldChanged, this, [this](const QString &f) {
        // The name is editable only once a customer number is set, matching the 客户名称 check that
        // requires a chosen customer.
        if (f == QStringLiteral("客户编号"))
            panel()->setLocked(e_name, road().integer(f) == 0);
        if (f == Partner)
            e_partner->setText(job().PartnerName());
        // A changed customer name is copied into the quick search box when one exists.
        if (f == QStringLiteral("客户名称") && Session::QuickSearchBox())
            Session::QuickSearchBox()->setText(road().text(f));
    });
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        // The lock is recomputed on every state change because the 客户编号 of the current row may
        // differ after a new, cancel or save.
        panel()->setLocked(e_name, road().integer(QStringLiteral("客户编号")) == 0);
        if (s != Archive::Browse)
            e_name->setFocus();
    });
}

QVector<GridColumn> Tywwb::ListColumns()
{
    using C = GridColumn;
    return {C::text(QStringLiteral("单号"), QStringLiteral("单号"), 130), C::text(QStringLiteral("流水号"), QStringLiteral("流水号"), 90),
            C::number(QStringLiteral("业务日期"), C::Date, QStringLiteral("业务日期"), 86),
            C::text(QStringLiteral("客户名称"), QStringLiteral("客户名称"), 150), C::text(QStringLiteral("联系人"), QStringLiteral("联系人"), 80),
            C::text(QStringLiteral("电话"), QStringLiteral("电话"), 100), PartnerColumn(Partner, Partner, 120),
            C::number(QStringLiteral("外包日期"), C::Date, QStringLiteral("外包日期"), 86),
            C::number(QStringLiteral("完成日期"), C::Date, QStringLiteral("完成日期"), 86), C::number(Fee, C::Money, Fee, 90),
            C::text(QStringLiteral("项目说明"), QStringLiteral("项目说明"), 200),
            NameColumn(QStringLiteral("经办人"), QStringLiteral("经办人"), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字")),
            C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44), C::number(QStringLiteral("付款"), C::Bool, QStringLiteral("付款"), 44)};
}

void Tywwb::RecordShown()
{
    e_partner->setText(job().PartnerName());
    panel()->setLocked(e_name, road().integer(QStringLiteral("客户编号")) == 0);
}

bool Tywwb::MaySettle() const
{
    // Settling is offered only while 付款 is unset; the const_cast is there because road() is
    // non-const.
    return !const_cast<Tywwb *>(this)->road().flag(QStringLiteral("付款"));
}

PrintRequest Tywwb::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = ServiceForm::MakePrintRequest(templateName);
    try {
        // A DbError is swallowed, so the print goes ahead with whatever printJob_ already holds.
        DM->OpenSql(*printJob_, QStringLiteral("select * from 业务外包 where autoid=?"), {road().key()});
    } catch (const DbError &) {
    }
    r.dataSets = {{QStringLiteral("业务外包"), printJob_}};
    // The title is the shop name followed by 业务外包单, and the partner's name is passed under the
    // 外包单位 key.
    r.variables = {{QStringLiteral("单据标题"), G.ShopName + QStringLiteral("业务外包单")}, {Partner, job().PartnerName()}};
    return r;
}

} // namespace services
