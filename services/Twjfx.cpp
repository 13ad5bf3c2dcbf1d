/*
 * Describes the 返修管理 repair case to the shared service framework and supplies the form that edits
 * it. FaultyPartsRoad::Kind lists the table, the save checks, the list views, searches and print
 * templates, and the road's hooks run on new, save and delete. A case has two money sides, the
 * vendor fee and the customer fee. SideSettled decides whether a side is settled, either by a
 * non-zero paid amount on its settlement row or by its stored flag. Save and delete re-check both
 * sides under row locks. The form locks the fee and name boxes and refuses partner changes by the
 * same test.
 */
#include "Twjfx.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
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
// VendorFee and CustomerFee name the two money columns shared by the checks, defaults, locks and
// grid; the two Locked texts serve both as save refusals and as the notice shown on entering
// Modify.
const QString VendorFee = QStringLiteral("返修费用");
const QString CustomerFee = QStringLiteral("收取费用");
const QString VendorLocked = QStringLiteral("本单业务返修费用已结算,供应商和返修付款费用将不能修改~!");
const QString FreeLog = QStringLiteral("免费结算返修业务");
const QString CustomerLocked = QStringLiteral("本单业务收取客户费用已结算,客户名称和收取金额将不能修改~!");

// The flag is copied through unchanged; Kind sets it only on the zero customer fee check, whose
// message is phrased as a question.
ArchiveCheck check(const char *field, std::function<QString(Archive &)> test, bool question = false)
{
    ArchiveCheck c;
    c.field = QString::fromUtf8(field);
    c.test = std::move(test);
    c.question = question;
    return c;
}
// Like every check in Kind, an empty string means the check passes and a non-empty one is the
// message shown.
QString blank(Archive &a, const char *field, const char *message)
{
    return a.isBlank(QString::fromUtf8(field)) ? QString::fromUtf8(message) : QString();
}
// Id 0 means no contact is chosen and skips the query. A missing row gives an invalid QVariant,
// whose toString is an empty string.
QString contactName(int id)
{
    return id == 0 ? QString() : Sql::scalar(DM->CON1(), QStringLiteral("select 名称 from 联系资料 where 编号=?"), {id}).toString();
}
} // namespace

// Builds a fresh description on each call; the constructor passes it to ServiceRoad.
ServiceKind FaultyPartsRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = QStringLiteral("返修管理");
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("单号");
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("坏件返修");
    r.saveQuestion = QStringLiteral("是否%2返修业务数据 %1 ？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 坏件返修单据？");
    r.deleteLog = QStringLiteral("删除坏件返修单据");
    // each side's settled flag is the settlement ledger's
    r.keptElsewhere = {QStringLiteral("付款"), QStringLiteral("收款")};
    r.checks = {
        check("客户名称", [](Archive &a) {
            // Both the name and a non-zero 客户编号 are required, so a name typed without picking a
            // contact fails.
            return a.isBlank(QStringLiteral("客户名称")) || a.integer(QStringLiteral("客户编号")) == 0
                ? QStringLiteral("请先选择往来客商~! 提示：坏件返修数据与财务系统关联,不能直接填上客户名称，如属于散客而无须建立客户档案，"
                                 "可先选择客户为普通客户，然后再更改名称~！")
                : QString();
        }),
        check("经手人", [](Archive &a) { return a.integer(QStringLiteral("经手人")) == 0 ? QStringLiteral("请选择经办人员~!") : QString(); }),
        check("品名", [](Archive &a) { return blank(a, "品名", "返修商品不能为空,请录入数据~!"); }),
        check("数量", [](Archive &a) { return a.money(QStringLiteral("数量")) > Money() ? QString() : QStringLiteral("返修商品数量录入不正确~!"); }),
        check("坏件说明", [](Archive &a) { return blank(a, "坏件说明", "返修说明不能为空,请录入数据~!"); }),
        check("返修费用", [](Archive &a) { return a.money(VendorFee) < Money() ? QStringLiteral("返修金额不能为负数,请重新录入~!") : QString(); }),
        check("收取费用", [](Archive &a) { return a.money(CustomerFee) < Money() ? QStringLiteral("收取客户金额不能为负数,请重新录入~!") : QString(); }),
        check("返修商", [](Archive &a) {
            // A vendor is required only when there is a vendor fee: fee 0 with 返修商 0 passes, while
            // fee 30 with 返修商 0 fails.
            return a.integer(QStringLiteral("返修商")) == 0 && !a.money(VendorFee).isZero() ? QStringLiteral("请选择返修商家~!") : QString();
        }),
        check("返还日期", [](Archive &a) {
            // The return date becomes mandatory only once 完成 is set.
            return a.flag(QStringLiteral("完成")) && a.isBlank(QStringLiteral("返还日期")) ? QStringLiteral("返完商家日期不能为空,请选择~!") : QString();
        }),
        check(
            "收取费用",
            [](Archive &a) {
                // A completed case whose customer fee is zero gets a question rather than a plain
                // error.
                return a.flag(QStringLiteral("完成")) && a.money(CustomerFee).isZero() ? QStringLiteral("收取客户费用是否为 0 ？") : QString();
            },
            true),
    };
    k.className = QStringLiteral("Twjfx");
    k.numberColumn = QStringLiteral("单号");
    k.prefix = QStringLiteral("FX");
    k.dateColumn = QStringLiteral("接件日期");
    k.serialColumn = QStringLiteral("流水号");
    k.rightNew = 243;
    k.rightChange = 244;
    k.rightDelete = 245;
    k.rightSettle = 57;
    k.layoutName = QStringLiteral("返修业务");
    // Lists only contacts that some case references as 返修商 or 物流.
    k.partnerNamesSql = QStringLiteral("select 编号, 名称 from 联系资料 where 编号 in (select distinct 返修商 from 返修管理) "
                                       "or 编号 in (select distinct 物流 from 返修管理)");
    k.countFooter = QStringLiteral("业务= # 单");
    k.savedMessage = QStringLiteral("%1坏件返修成功~!");
    k.deletedMessage = QStringLiteral("成功删除单号(%1)坏件返修单据~!");
    // Each fragment starts with "and", so it can be appended to a where clause. The entries marked
    // 1000 in their label carry 1000 as their row cap.
    k.views = {
        {QStringLiteral("显示未完成业务"), 0, QStringLiteral(" and 完成=0 "), false},
        {QStringLiteral("显示未付款业务"), 0, QStringLiteral(" and 返修费用<>0 and 付款=0 "), false},
        {QStringLiteral("显示未收款业务"), 0, QStringLiteral(" and 收取费用<>0 and 收款=0 "), false},
        {QStringLiteral("显示已完成业务(1000条)"), 1000, QStringLiteral(" and 完成<>0 "), false},
        {QStringLiteral("显示业务流水(1000条)"), 1000, QString(), false},
    };
    // The customer search holds two placeholders, matching one text against both 客户名称 and 联系人.
    k.searches = {
        {QStringLiteral("按返修单号查询"), QStringLiteral("单号 ilike ?"), 1000},
        {QStringLiteral("按返修商品查询"), QStringLiteral("品名 ilike ?"), 0},
        {QStringLiteral("按返修客户查询"), QStringLiteral("(客户名称 ilike ? or 联系人 ilike ?)"), 0},
        {QStringLiteral("按返回商家查询"), QStringLiteral("返修商 in (select 编号 from 联系资料 where 名称 ilike ?)"), 0},
    };
    k.prints = {{QStringLiteral("打印送修回执小票"), QStringLiteral("返修客户小票-1.apt")},
                {QStringLiteral("打印送修回执票据"), QStringLiteral("返修客户票据-1.apt")}};
    k.exportTitle = QStringLiteral("返修业务");
    k.exportCaption = QStringLiteral("导出明细表单数据");
    // These are the same 完成 and 返还日期 columns that the return date check ties together.
    k.completeFlagColumn = QStringLiteral("完成");
    k.completeDateColumn = QStringLiteral("返还日期");
    k.alreadyCompleteMessage = QStringLiteral("本单返修已经完成~!");
    k.auditUnfinishedMessage = QStringLiteral("返修业务尚未完成,无须审核~!");
    return k;
}

FaultyPartsRoad::FaultyPartsRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

// Two steps. A settlement row for this 单号 with a non-zero paid or received amount settles the side
// at once; otherwise the stored 付款 or 收款 flag on the case row decides, which covers free
// settlement. With lock set, both queries take "for update" so the rows stay held until the
// caller's transaction ends. Example: a vendor row with 已付金额 0 and a stored 付款 of 1 yields true
// through the second query.
bool FaultyPartsRoad::SideSettled(Side side, bool lock) const
{
    // each side reads its own settlement row: a case has two
    const QString sql = side == Vendor
        ? QStringLiteral("select 1 from 借贷结算 where 单号=? and 类别='应付' and 已付金额<>0")
        : QStringLiteral("select 1 from 借贷结算 where 单号=? and 类别='应收' and 已收金额<>0");
    // The ledger is matched by 单号 and the case row by autoid; here isValid only means that a row
    // exists.
    if (Sql::scalar(DM->CON1(), sql + (lock ? QStringLiteral(" for update") : QString()), {number()}).isValid())
        return true;
    const QString flagColumn = side == Vendor ? QStringLiteral("付款") : QStringLiteral("收款");
    const QVariant stored = Sql::scalar(DM->CON1(), QStringLiteral("select %1 from 返修管理 where autoid=?%2")
                                                        .arg(flagColumn, lock ? QStringLiteral(" for update") : QString()),
                                        {key()});
    return Sql::toInt(stored) != 0;
}

// A database error yields an empty name, so display code never has to handle DbError.
QString FaultyPartsRoad::NameOf(const QString &column) const
{
    try {
        return contactName(integer(column));
    } catch (const DbError &) {
        return {};
    }
}

// Runs the base defaults first, then zeroes the partner ids and flags so the integer checks see 0.
// It also puts zero Money into both fees so the sign and isZero tests have a value.
void FaultyPartsRoad::SetNewDefaults()
{
    ServiceRoad::SetNewDefaults();
    for (const char *f : {"客户编号", "物流", "返修商", "完成", "付款", "收款"})
        list.setValue(QString::fromUtf8(f), 0);
    list.setValue(QStringLiteral("接件日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    list.setValue(VendorFee, Money().toVariant());
    list.setValue(CustomerFee, Money().toVariant());
}

// On Modify, the stored row is re-read under lock before anything else. A vanished row is refused.
// A stored 完成 triggers RecheckAudit. A settled side may not change its stored fee or partner.
// Blank dates are refilled from the row. Both new and modified cases then get the server date and
// the operator stamped.
void FaultyPartsRoad::WriteExtra()
{
    if (state() == Modify) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 完成, 返修费用, 返修商, 收取费用, 客户编号, 发货日期, 返回日期, 返还日期 "
                                                           "from 返修管理 where autoid=? for update"),
                                {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
        if (Sql::toInt(q.value(0)) != 0)
            RecheckAudit(number());
        // a settled side keeps its amount and partner as stored
        if (SideSettled(Vendor, true)
            && (Money::fromVariant(q.value(1)) != money(VendorFee) || Sql::toInt(q.value(2)) != integer(QStringLiteral("返修商"))))
            throw Refusal{VendorLocked};
        if (SideSettled(Customer, true)
            && (Money::fromVariant(q.value(3)) != money(CustomerFee) || Sql::toInt(q.value(4)) != integer(QStringLiteral("客户编号"))))
            throw Refusal{CustomerLocked};
        // an empty date box leaves the stored date
        const char *dates[] = {"发货日期", "返回日期", "返还日期"};
        // dates[i] maps to select column 5 + i, so this list must keep the order of the select
        // list.
        for (int i = 0; i < 3; ++i)
            if (value(QString::fromUtf8(dates[i])).isNull() && !q.value(5 + i).isNull())
                setValue(QString::fromUtf8(dates[i]), q.value(5 + i));
    }
    // The server date is used, not the local clock, taken at midnight.
    setValue(QStringLiteral("录入日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    setValue(QStringLiteral("操作员"), G.OperatorId);
}

// The default note is written only when the note is blank, so a note the operator typed is kept.
void FaultyPartsRoad::Completed()
{
    if (isBlank(QStringLiteral("其它备注")))
        setValue(QStringLiteral("其它备注"), QStringLiteral("客户已经取回"));
}

// An unlocked pre-check that shows the reason to the operator; true refuses. A database error also
// refuses, after the submit-failed message.
bool FaultyPartsRoad::RefuseDelete()
{
    try {
        if (SideSettled(Vendor)) {
            Messages::ShowInfo(QStringLiteral("本单业务返修费用已结算,不能删除业务单据~!"));
            return true;
        }
        if (SideSettled(Customer)) {
            Messages::ShowInfo(QStringLiteral("本单业务收取客户费用已结算,不能删除业务单据~!"));
            return true;
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return true;
    }
    return false;
}

// Repeats the refusal tests under row locks inside the delete, so a settlement made after
// RefuseDelete ran still stops it.
void FaultyPartsRoad::DeleteExtra()
{
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 完成 from 返修管理 where autoid=? for update"), {key()});
    if (!q.next())
        throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    if (Sql::toInt(q.value(0)) != 0)
        RecheckAudit(number());
    if (SideSettled(Vendor, true))
        throw Refusal{QStringLiteral("本单业务返修费用已结算,不能删除业务单据~!")};
    if (SideSettled(Customer, true))
        throw Refusal{QStringLiteral("本单业务收取客户费用已结算,不能删除业务单据~!")};
}

// ---------------------------------------------------------------------------

Twjfx::Twjfx(QWidget *parent) : ServiceForm(new FaultyPartsRoad, parent), printJob_(new DataSet(this))
{
    setObjectName(QStringLiteral("Twjfx"));
    setWindowTitle(QStringLiteral("坏件返修"));
    // b6 becomes the settle button handled by b6Click.
    b6->setText(QStringLiteral("结算"));
    FormCreate();
}

// Lays out the case fields on a grid with each label at column c and its editor at c + 1. box
// binds an edit to a field, pick adds a "..." button, and nameBox adds an unbound read-only edit
// that shows a contact name. The setup ends with the employee list and the reactions to field and
// state changes.
void Twjfx::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    auto label = [&](int r, int c, const QString &t) {
        auto *l = new QLabel(t, detail);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, c);
    };
    auto box = [&](const char *name, int r, int c, const QString &field, ArchivePanel::Kind kind, bool ro = false, int span = 1) {
        label(r, c, field);
        auto *e = new QLineEdit(detail);
        e->setObjectName(QString::fromLatin1(name));
        g->addWidget(e, r, c + 1, 1, span);
        p->bind(e, field, kind, ro);
        return e;
    };
    auto pick = [&](const char *name, int r, int c, int code) {
        auto *b = new QPushButton(QStringLiteral("..."), detail);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(28);
        g->addWidget(b, r, c);
        // The button only opens its dialog while the road is editing. The codes passed here are
        // the ones PickContact and PickProduct test.
        connect(b, &QPushButton::clicked, this, [this, code] {
            if (road().editing())
                Session::ShowSelectDialog(code, this);
        });
    };
    // These edits are not bound: the 返修商 and 物流 ids are shown as names through NameOf in the
    // fieldChanged handler and in RecordShown.
    auto nameBox = [&](QLineEdit *&e, const char *name, int r, int c, const QString &caption) {
        label(r, c, caption);
        e = new QLineEdit(detail);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        g->addWidget(e, r, c + 1);
    };
    box("e_no", 0, 0, QStringLiteral("单号"), ArchivePanel::Text, true);
    box("e_serial", 0, 3, QStringLiteral("流水号"), ArchivePanel::Text, true);
    box("e_in", 0, 5, QStringLiteral("接件日期"), ArchivePanel::Date, true);
    e_name = box("e_name", 1, 0, QStringLiteral("客户名称"), ArchivePanel::Text);
    pick("b_name", 1, 2, 24);
    box("e_contact", 1, 3, QStringLiteral("联系人"), ArchivePanel::Text);
    box("e_phone", 1, 5, QStringLiteral("联系电话"), ArchivePanel::Text);
    box("e_address", 2, 0, QStringLiteral("联系地址"), ArchivePanel::Text);
    label(2, 3, QStringLiteral("经手人"));
    cb_emp = new QComboBox(detail);
    cb_emp->setObjectName(QStringLiteral("cb_emp"));
    g->addWidget(cb_emp, 2, 4);
    p->bind(cb_emp, QStringLiteral("经手人"), ArchivePanel::Lookup);
    box("e_goods", 3, 0, QStringLiteral("品名"), ArchivePanel::Text);
    pick("b_goods", 3, 2, 37);
    box("e_qty", 3, 3, QStringLiteral("数量"), ArchivePanel::Number);
    nameBox(e_vendor, "e_vendor", 4, 0, QStringLiteral("返修商"));
    pick("b_vendor", 4, 2, 25);
    nameBox(e_carrier, "e_carrier", 4, 3, QStringLiteral("物流"));
    pick("b_carrier", 4, 5, 26);
    box("e_waybill", 5, 0, QStringLiteral("发货单号"), ArchivePanel::Text);
    box("e_sent", 5, 3, QStringLiteral("发货日期"), ArchivePanel::Date);
    box("e_back", 6, 0, QStringLiteral("返回日期"), ArchivePanel::Date);
    box("e_return", 6, 3, QStringLiteral("返还日期"), ArchivePanel::Date);
    e_vendorFee = box("e_vendorFee", 7, 0, VendorFee, ArchivePanel::Money);
    e_customerFee = box("e_customerFee", 7, 3, CustomerFee, ArchivePanel::Money);
    box("e_fault", 8, 0, QStringLiteral("坏件说明"), ArchivePanel::Text, false, 5);
    box("e_note", 9, 0, QStringLiteral("其它备注"), ArchivePanel::Text, false, 5);
    auto *flags = new QHBoxLayout;
    for (const char *f : {"完成", "付款", "收款"}) {
        auto *c = new QCheckBox(QString::fromUtf8(f), detail);
        flags->addWidget(c);
        // The three flags are bound read-only, so they cannot be ticked on this panel.
        p->bind(c, QString::fromUtf8(f), ArchivePanel::Check, true);
    }
    g->addLayout(flags, 10, 1, 1, 3);
    detailLayout->addStretch(1);
    // If loading the employee list fails, the combo is left empty without a message.
    try {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 编号, 名字 from 雇员资料 order by 编号"));
        while (q.next())
            cb_emp->addItem(q.value(1).toString(), Sql::toInt(q.value(0)));
    } catch (const DbError &) {
    }
    connect(&road(), &Archive::fieldChanged, this, [this](const QString &f) {
        if (f == QStringLiteral("客户编号"))
            lockSides();
        if (f == QStringLiteral("返修商"))
            e_vendor->setText(job().NameOf(f));
        if (f == QStringLiteral("物流"))
            e_carrier->setText(job().NameOf(f));
        // QuickSearchBox may be null, so it is checked before use.
        if (f == QStringLiteral("品名") && Session::QuickSearchBox())
            Session::QuickSearchBox()->setText(road().text(f));
    });
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        // Entering Modify warns once for each settled side, and a database error drops the warning
        // silently. lockSides then runs on every state change.
        if (s == Archive::Modify) {
            try {
                if (job().SideSettled(FaultyPartsRoad::Vendor))
                    Messages::ShowInfo(VendorLocked);
                if (job().SideSettled(FaultyPartsRoad::Customer))
                    Messages::ShowInfo(CustomerLocked);
            } catch (const DbError &) {
            }
        }
        lockSides();
        if (s != Archive::Browse)
            e_name->setFocus();
    });
}

// Only a record in Modify is checked against settlement; a new record never locks a fee. A
// database error locks both sides. The name stays locked while the customer side is settled or no
// 客户编号 is chosen: for example, 客户编号 0 locks it even in a new case.
void Twjfx::lockSides()
{
    bool vendor = false, customer = false;
    if (road().state() == Archive::Modify) {
        try {
            vendor = job().SideSettled(FaultyPartsRoad::Vendor);
            customer = job().SideSettled(FaultyPartsRoad::Customer);
        } catch (const DbError &) {
            vendor = customer = true;
        }
    }
    panel()->setLocked(e_vendorFee, vendor);
    panel()->setLocked(e_customerFee, customer);
    panel()->setLocked(e_name, customer || road().integer(QStringLiteral("客户编号")) == 0);
}

// The settlement tests apply only in Modify: code 24 is checked against the customer side and code
// 25 against the vendor side. Any other code, including 26, goes straight to WriteContact.
void Twjfx::PickContact(int code, const ContactPick &c)
{
    if (!road().editing())
        return;
    try {
        if (code == 24 && road().state() == Archive::Modify && job().SideSettled(FaultyPartsRoad::Customer)) {
            Messages::ShowInfo(QStringLiteral("本单业务返修费用已结算,不能更换来往客商~!"));
            return;
        }
        if (code == 25 && road().state() == Archive::Modify && job().SideSettled(FaultyPartsRoad::Vendor)) {
            Messages::ShowInfo(QStringLiteral("本单业务返修费用已结算,不能更换返回供应商~!"));
            return;
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    road().WriteContact(code, c);
}

// Other codes, or a road that is not editing, return false. The name is cut to 50 characters.
bool Twjfx::PickProduct(int code, const ProductPick &p)
{
    if (code != 37 || !road().editing())
        return false;
    road().setValue(QStringLiteral("品名"), p.name.left(50));
    road().setValue(QStringLiteral("数量"), p.quantity.toVariant());
    return true;
}

// Refreshes both partner names and the locks each time a record is shown.
void Twjfx::RecordShown()
{
    e_vendor->setText(job().NameOf(QStringLiteral("返修商")));
    e_carrier->setText(job().NameOf(QStringLiteral("物流")));
    lockSides();
}

void Twjfx::b6Click()
{
    // 57 is the same right as rightSettle in Kind.
    if (!Session::CheckRight(57) || Guards::NoDataToOperate(road().list) || Guards::EditingBlocks(b2))
        return;
    // The vendor side is tried first and the handler returns after one free settlement. A case
    // with both fees at zero therefore needs two clicks, the first settling 付款 and the second 收款.
    if (road().money(VendorFee).isZero() && !road().flag(QStringLiteral("付款"))) {
        road().FreeSettleSide(VendorFee, QStringLiteral("付款"),
                              QStringLiteral("本单返修付款金额为 0 ,请确认本单是否属于返修免费,免费结算后便不可以修改或删除~!"), FreeLog,
                              QStringLiteral("返修业务已免费付款结算完成~!"));
        return;
    }
    if (road().money(CustomerFee).isZero() && !road().flag(QStringLiteral("收款"))) {
        road().FreeSettleSide(CustomerFee, QStringLiteral("收款"),
                              QStringLiteral("本单返修收款金额为 0 ,请确认本单是否属于免收取客户费用,免费结算后便不可以修改或删除~!"), FreeLog,
                              QStringLiteral("返修业务已免费收款结算完成~!"));
        return;
    }
    // Reached when no side is both zero and unsettled: non-zero fees are settled outside this
    // form.
    Messages::ShowInfo(QStringLiteral("返修业务付款给返修供应商请在业务付款模块进行,如需收取客户返修款,请在业务收款模块进行,本模块不提供业务单据即时收付款操作~!"));
}

QVector<GridColumn> Twjfx::ListColumns()
{
    using C = GridColumn;
    return {C::text(QStringLiteral("单号"), QStringLiteral("单号"), 130), C::number(QStringLiteral("接件日期"), C::Date, QStringLiteral("接件日期"), 86),
            C::text(QStringLiteral("客户名称"), QStringLiteral("客户名称"), 140), C::text(QStringLiteral("品名"), QStringLiteral("品名"), 120),
            C::number(QStringLiteral("数量"), C::Qty, QStringLiteral("数量"), 50, QStringLiteral("0")),
            PartnerColumn(QStringLiteral("返修商"), QStringLiteral("返修商"), 110), PartnerColumn(QStringLiteral("物流"), QStringLiteral("物流"), 110),
            C::number(VendorFee, C::Money, VendorFee, 80), C::number(CustomerFee, C::Money, CustomerFee, 80),
            C::number(QStringLiteral("返还日期"), C::Date, QStringLiteral("返还日期"), 86),
            C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44), C::number(QStringLiteral("付款"), C::Bool, QStringLiteral("付款"), 44),
            C::number(QStringLiteral("收款"), C::Bool, QStringLiteral("收款"), 44),
            NameColumn(QStringLiteral("经手人"), QStringLiteral("经手人"), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字")),
            NameColumn(QStringLiteral("操作员"), QStringLiteral("操作员"), 70, &DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员")),
            OrganisationColumn(QStringLiteral("所属机构"), 90)};
}

// Reopens printJob_ on the current key. A database error is ignored, leaving printJob_ with
// whatever it held before. The partner names come from NameOf and the handler from the combo's
// current text.
PrintRequest Twjfx::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = ServiceForm::MakePrintRequest(templateName);
    try {
        DM->OpenSql(*printJob_, QStringLiteral("select * from 返修管理 where autoid=?"), {road().key()});
    } catch (const DbError &) {
    }
    r.dataSets = {{QStringLiteral("坏件返修"), printJob_}};
    r.variables = {{QStringLiteral("单据标题"), G.ShopName + QStringLiteral("返修单")},
                   {QStringLiteral("物流货运"), job().NameOf(QStringLiteral("物流"))},
                   {QStringLiteral("返修商家"), job().NameOf(QStringLiteral("返修商"))},
                   {QStringLiteral("经办人员"), cb_emp->currentText()}};
    return r;
}

} // namespace services
