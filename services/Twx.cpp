/*
 * Describes the 维护资料 repair job: a fault report under a BZ number that gets a WX completion number
 * when it is finished. The total is labour plus call-out plus parts charge, where the parts charge
 * and cost belong to the Twxyj parts dialog and are kept as stored on each save. Saving a finished
 * job rewrites its 业务跟进 row. The Twx form builds the detail panel, a department tree and a
 * department-filtered technician combo, and a grid of the job's parts. The parts dialog opens from
 * that grid and PartsSaved rereads the job and its parts afterwards.
 */
#include "Twx.h"
#include "BillBadge.h"
#include "DepartmentTree.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include "Twxyj.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include "ServicesNamespace.h"

namespace services {

namespace {
// Column names shared by Kind, the hooks, the panel bindings and the grid columns.
const QString Table = QStringLiteral("维护资料");
const QString JobNo = QStringLiteral("报障单号");
const QString DoneNo = QStringLiteral("维护单号");
const QString Labour = QStringLiteral("人工收费");
const QString CallOut = QStringLiteral("上门服务费");
const QString PartsCharge = QStringLiteral("配件收费");
const QString PartsCost = QStringLiteral("配件成本");
const QString TotalCol = QStringLiteral("收款总额");
const QString FollowUpItem = QStringLiteral("维护业务");

// Copies the flag through unchanged; Kind sets it only on the zero total check.
ArchiveCheck check(const char *field, std::function<QString(Archive &)> test, bool question = false)
{
    ArchiveCheck c;
    c.field = QString::fromUtf8(field);
    c.test = std::move(test);
    c.question = question;
    return c;
}
// A job counts as completed once it has a 维护单号, whatever the 完成 flag says.
bool completed(Archive &a) { return !a.isBlank(DoneNo); }
} // namespace

// Builds the description that the constructor hands to ServiceRoad, including the settlement
// settings used for the 收款 side.
ServiceKind RepairJobRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = Table;
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = JobNo;
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("维修业务");
    r.saveQuestion = QStringLiteral("是否提交 %1 维护业务数据？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 维护业务数据？");
    r.deleteLog = QStringLiteral("删除维护单据");
    // the parts dialog writes these on the job; the save keeps them as stored
    r.keptElsewhere = {PartsCharge, PartsCost, TotalCol, QStringLiteral("利润"), QStringLiteral("仓库"),
                       QStringLiteral("录入日期"), QStringLiteral("操作员")};
    r.checks = {
        check("客户名称", [](Archive &a) {
            // Both the name and a non-zero 客户编号 are required, so a typed name alone fails.
            return a.isBlank(QStringLiteral("客户名称")) || a.integer(QStringLiteral("客户编号")) == 0
                ? QStringLiteral("请先选择往来客商~! 提示：维护数据与财务系统关联,不能直接填上客户名称，如属于散客而无须建立客户档案，"
                                 "可先选择客户为普通客户，然后再更改名称~！")
                : QString();
        }),
        check("设备型号", [](Archive &a) { return a.isBlank(QStringLiteral("设备型号")) ? QStringLiteral("请录入维护设备的品牌和型号~!") : QString(); }),
        check("故障原因", [](Archive &a) { return a.isBlank(QStringLiteral("故障原因")) ? QStringLiteral("请录入故障原因~!") : QString(); }),
        check("部门", [](Archive &a) {
            // the organisation's root department (编号 0) is a choice like any other
            return completed(a) && a.value(QStringLiteral("部门")).isNull() ? QStringLiteral("请选择业务所属部门~!") : QString();
        }),
        check("维护员ID", [](Archive &a) {
            // A technician is needed only once the job is completed.
            return completed(a) && a.integer(QStringLiteral("维护员ID")) == 0 ? QStringLiteral("请选择业务所属人员~!") : QString();
        }),
        check(
            "收款总额",
            [](Archive &a) {
                // The cast requires the checked Archive to be a RepairJobRoad, which holds because
                // the road built from this Kind is one. Example: labour 0, call-out 0 and parts 0
                // on a completed job raise the free-repair question.
                const Money total = static_cast<RepairJobRoad &>(a).Total();
                return completed(a) && !(total > Money()) ? QStringLiteral("收费金额为 0 ,是否本单是免费维护~?") : QString();
            },
            true),
    };
    k.className = QStringLiteral("Twx");
    k.numberColumn = JobNo;
    k.prefix = QStringLiteral("BZ");
    k.dateColumn = QStringLiteral("报障日期");
    k.rightNew = 143;
    k.rightChange = 144;
    // Deleting uses the same right as changing, 144, which N5Click also checks.
    k.rightDelete = 144;
    k.rightSettle = 57;
    k.layoutName = QStringLiteral("维护业务");
    k.countFooter = QStringLiteral("业务= # 单");
    k.savedMessage = QStringLiteral("%1维修业务成功~!");
    k.deletedMessage = QStringLiteral("成功删除单号(%1)维护业务单据~!");
    k.views = {
        {QStringLiteral("显示未完成业务"), 0, QStringLiteral(" and 完成=0 "), false},
        // an unfinished job whose deadline has passed
        {QStringLiteral("显示已超时业务"), 0, QStringLiteral(" and 完成=0 and 规定日期 < ? "), true},
        {QStringLiteral("显示所有未收款业务"), 0, QStringLiteral(" and 完成<>0 and 收款=0 "), false},
        {QStringLiteral("显示已完成业务(1000条)"), 1000, QStringLiteral(" and 完成<>0 "), false},
        {QStringLiteral("显示业务流水(1000条)"), 1000, QString(), false},
    };
    k.searches = {
        {QStringLiteral("按客户资料查询"), QStringLiteral("(客户名称 ilike ? or 联系人 ilike ?)"), 0},
        {QStringLiteral("按报障/完成单号"), QStringLiteral("(报障单号 ilike ? or 维护单号 ilike ?)"), 1000},
    };
    k.prints = {
        {QStringLiteral("打印报障回执格式-1"), QStringLiteral("报障回执小票-1.apt")},
        {QStringLiteral("打印报障回执格式-2"), QStringLiteral("报障回执单据-1.apt")},
        {QStringLiteral("打印维护派工票据"), QStringLiteral("报障派工单据-1.apt")},
        {QStringLiteral("打印空白派工票据"), QStringLiteral("报障派工单据-空.apt")},
        {QStringLiteral("打印维护业务单据"), QStringLiteral("维护业务单据-2.apt")},
        {QStringLiteral("打印维护业务单据-带配件"), QStringLiteral("维护业务单据-1.apt")},
        {QStringLiteral("打印维护业务内部存档"), QStringLiteral("维护业务存档-1.apt")},
    };
    k.exportTitle = QStringLiteral("维护业务");
    k.exportCaption = QStringLiteral("导现维护明细数据");
    // On completion the WX number goes into 维护单号, which completed() and RecordName read.
    k.completePrefix = QStringLiteral("WX");
    k.completeNumberColumn = DoneNo;
    k.completeFlagColumn = QStringLiteral("完成");
    k.completeDateColumn = QStringLiteral("完成日期");
    k.alreadyCompleteMessage = QStringLiteral("本单已经完成~!");
    k.settlementType = 1;
    k.settlementText = QStringLiteral("(维护收款)");
    k.partnerNameColumn = QStringLiteral("客户名称");
    k.totalColumn = TotalCol;
    // 收款 is also the flag that MaySettle tests, and 收款总额 is the amount being settled.
    k.settledColumn = QStringLiteral("收款");
    k.freeQuestion = QStringLiteral("本单维护业务收款金额为 0 ,请确认本单是否属于免费维护,免费结算后便不可以修改或删除~!");
    k.freeLog = QStringLiteral("免费结算维护业务");
    k.freeMessage = QStringLiteral("本单维护业务已免费结算完成~!");
    k.receivedColumn = QStringLiteral("已收金额");
    k.moneyGuardMessage = QStringLiteral("本单业务已收取部份或全部金额,如需修改或删除,请先删除收款单~!");
    return k;
}

RepairJobRoad::RepairJobRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

// Computed from the current field values, not from the stored 收款总额: labour 50, call-out 20 and
// parts 30 give 100.
Money RepairJobRoad::Total() const
{
    return money(Labour) + money(CallOut) + money(PartsCharge);
}

// True when at least one 维护用件 row carries the number; limit 1 stops at the first row.
bool RepairJobRoad::HasParts(const QString &jobNo)
{
    return Sql::scalar(DM->CON1(), QStringLiteral("select 1 from 维护用件 where 单号=? limit 1"), {jobNo}).isValid();
}

// The due date is the server date plus G.RepairDays, and 完成日期 starts at that same due date. All
// five money columns start at zero Money.
void RepairJobRoad::SetNewDefaults()
{
    ServiceRoad::SetNewDefaults();
    const QDateTime today(G.ServerDate, QTime(0, 0));
    const QDateTime due(G.ServerDate.addDays(G.RepairDays), QTime(0, 0));
    list.setValue(DoneNo, QString());
    list.setValue(QStringLiteral("客户编号"), 0);
    list.setValue(QStringLiteral("完成"), 0);
    list.setValue(QStringLiteral("收款"), 0);
    list.setValue(QStringLiteral("仓库"), 0);
    list.setValue(QStringLiteral("报障日期"), today);
    list.setValue(QStringLiteral("规定日期"), due);
    list.setValue(QStringLiteral("完成日期"), due);
    for (const QString &m : {Labour, CallOut, PartsCharge, PartsCost, TotalCol})
        list.setValue(m, Money().toVariant());
}

void RepairJobRoad::FieldChanged(const QString &field)
{
    // while editing, the total follows labour, call-out and parts
    if (editing() && (field == Labour || field == CallOut || field == PartsCharge))
        setValue(TotalCol, this->Total().toVariant());
}

void RepairJobRoad::WriteExtra()
{
    // The parts are the parts dialog's: the job keeps what is stored, read with
    // the row locked, so a parts save made meanwhile is neither lost nor undone.
    Money charge, cost;
    // A new job skips the read, so its parts charge and cost stay at zero Money.
    if (state() == Modify) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 配件收费, 配件成本, 完成 from 维护资料 where autoid=? for update"), {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
        charge = Money::fromVariant(q.value(0));
        cost = Money::fromVariant(q.value(1));
        // The guards are re-run against the stored 完成 value, not the edited one.
        RecheckGuards(Sql::toInt(q.value(2)) != 0);
    }
    setValue(PartsCharge, charge.toVariant());
    setValue(PartsCost, cost.toVariant());
    // The total is recomputed after the stored parts charge replaces the edited one, so it always
    // matches what is saved.
    setValue(TotalCol, this->Total().toVariant());
    setValue(QStringLiteral("录入日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    setValue(QStringLiteral("操作员"), G.OperatorId);
    // a finished job has its own follow-up row, written again with what the
    // follow-up staff wrote on it kept; rows of other kinds under its number stay
    const QString no = number();
    // Only the row for this item is deleted when the job is not finished.
    if (!flag(QStringLiteral("完成")))
        DM->ExecSql(QStringLiteral("delete from 业务跟进 where 业务单号=? and 跟进项目=?"), {no, FollowUpItem});
    else
        DM->SaveFollowUp(no, FollowUpItem, 0, text(QStringLiteral("故障原因")), value(QStringLiteral("报障日期")).toDate(),
                        text(QStringLiteral("客户名称")), text(QStringLiteral("联系人")), text(QStringLiteral("联系电话")),
                        text(QStringLiteral("联系地址")), integer(QStringLiteral("维护员ID")), this->Total());
}

// Re-checks under the row lock inside the delete: a missing row, the guards, and any parts issued
// since RefuseDelete ran.
void RepairJobRoad::DeleteExtra()
{
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 完成 from 维护资料 where autoid=? for update"), {key()});
    if (!q.next())
        throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    RecheckGuards(Sql::toInt(q.value(0)) != 0, true);
    if (HasParts(number()))
        throw Refusal{QStringLiteral("本次维护已开用件单据,如要删除需先删除维护用件~!")};
}

// An unlocked pre-check that shows the reason; DeleteExtra repeats it under lock.
bool RepairJobRoad::RefuseDelete()
{
    if (!HasParts(number()))
        return false;
    Messages::ShowInfo(QStringLiteral("本次维护已开用件单据,如要删除需先删除维护用件~!"));
    return true;
}

QString RepairJobRoad::RecordName(Naming use) const
{
    // the save is logged under the fault-report number; questions and the
    // delete name the completion number, or the fault-report number of a job
    // never completed
    if (use == Naming::SaveLog)
        return number();
    if (use == Naming::SaveQuestion)
        return trimmed(DoneNo);
    const QString done = trimmed(DoneNo);
    // Example: a job with no 维护单号 yet is named by its 报障单号 in the delete question.
    return done.isEmpty() ? number() : done;
}

// ---------------------------------------------------------------------------

Twx::Twx(QWidget *parent) : ServiceForm(new RepairJobRoad, parent), parts_(new DataSet(this)), printJob_(new DataSet(this))
{
    setObjectName(QStringLiteral("Twx"));
    setWindowTitle(QStringLiteral("客服售后维修"));
    // The road is created here and handed to ServiceForm; parts_ and printJob_ are owned by the
    // form.
    FormCreate();
}

// Rows are counted with row so each ++row starts a new grid line. box places a label and a bound
// edit, and withButton moves an already placed edit into a box with a "..." button. The setup ends
// with the parts grid, the Enter chain, the button handlers and the state reactions.
void Twx::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    int row = 0;
    auto label = [&](int r, int c, const QString &t) {
        auto *l = new QLabel(t, detail);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, c);
    };
    auto box = [&](const char *name, int r, int c, const QString &caption, const QString &field, ArchivePanel::Kind kind,
                   bool ro = false, int span = 1) {
        label(r, c, caption);
        auto *e = new QLineEdit(detail);
        e->setObjectName(QString::fromLatin1(name));
        g->addWidget(e, r, c + 1, 1, span);
        p->bind(e, field, kind, ro);
        return e;
    };
    auto withButton = [&](QLineEdit *e, QPushButton *&b, const char *name) {
        // The edit's cell and span are read back before it is removed, so the edit and button keep
        // the edit's original span. It must be called after the edit has been added to g.
        const int idx = g->indexOf(e);
        int r, c, rs, cs;
        g->getItemPosition(idx, &r, &c, &rs, &cs);
        g->removeWidget(e);
        auto *h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(e);
        b = new QPushButton(QStringLiteral("..."), detail);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(28);
        h->addWidget(b);
        g->addLayout(h, r, c, rs, cs);
    };

    box("e_no", row, 0, QStringLiteral("报障单号"), JobNo, ArchivePanel::Text, true);
    box("e_doneno", row, 2, QStringLiteral("维护单号"), DoneNo, ArchivePanel::Text, true);
    box("e_date", row, 4, QStringLiteral("报障日期"), QStringLiteral("报障日期"), ArchivePanel::Date, true);
    ++row;
    e_name = box("e_name", row, 0, QStringLiteral("客户名称"), QStringLiteral("客户名称"), ArchivePanel::Text, false, 3);
    withButton(e_name, b_name, "b_name");
    // Local edits that are not kept as members are used only in the Enter chain below.
    QLineEdit *e_phone = box("e_phone", row, 4, QStringLiteral("联系电话"), QStringLiteral("联系电话"), ArchivePanel::Text);
    ++row;
    QLineEdit *e_contact = box("e_contact", row, 0, QStringLiteral("联系人"), QStringLiteral("联系人"), ArchivePanel::Text);
    QLineEdit *e_address = box("e_address", row, 2, QStringLiteral("联系地址"), QStringLiteral("联系地址"), ArchivePanel::Text, false, 3);
    ++row;
    e_model = box("e_model", row, 0, QStringLiteral("设备型号"), QStringLiteral("设备型号"), ArchivePanel::Text, false, 3);
    withButton(e_model, b_model, "b_model");
    QLineEdit *e_device = box("e_device", row, 4, QStringLiteral("设备编号"), QStringLiteral("设备编号"), ArchivePanel::Text);
    ++row;
    QLineEdit *e_acc = box("e_acc", row, 0, QStringLiteral("设备附件"), QStringLiteral("设备附件"), ArchivePanel::Text, false, 5);
    ++row;
    QLineEdit *e_fault = box("e_fault", row, 0, QStringLiteral("故障原因"), QStringLiteral("故障原因"), ArchivePanel::Text, false, 5);
    ++row;
    QLineEdit *e_work = box("e_work", row, 0, QStringLiteral("维护内容"), QStringLiteral("维护内容"), ArchivePanel::Text, false, 5);
    ++row;
    QLineEdit *e_remark = box("e_remark", row, 0, QStringLiteral("备注"), QStringLiteral("备注"), ArchivePanel::Text, false, 5);
    ++row;

    label(row, 0, QStringLiteral("所属部门"));
    // e_depar is read-only and unbound; its text is set by DepartmentPicked and RecordShown from
    // the 部门 id.
    e_depar = new QLineEdit(detail);
    e_depar->setObjectName(QStringLiteral("e_depar"));
    e_depar->setReadOnly(true);
    g->addWidget(e_depar, row, 1);
    withButton(e_depar, b_depar, "b_depar");
    label(row, 2, QStringLiteral("维护人员"));
    cb_tech = new QComboBox(detail);
    cb_tech->setObjectName(QStringLiteral("cb_tech"));
    g->addWidget(cb_tech, row, 3);
    box("e_due", row, 4, QStringLiteral("规定日期"), QStringLiteral("规定日期"), ArchivePanel::Date);
    ++row;
    e_labour = box("e_labour", row, 0, QStringLiteral("人工收费"), Labour, ArchivePanel::Money);
    e_callout = box("e_callout", row, 2, QStringLiteral("上门服务费"), CallOut, ArchivePanel::Money);
    box("e_donedate", row, 4, QStringLiteral("完成日期"), QStringLiteral("完成日期"), ArchivePanel::Date, true);
    ++row;
    // The parts charge and total are read-only: FieldChanged keeps the total up to date and the
    // parts dialog writes the charge.
    e_parts = box("e_parts", row, 0, QStringLiteral("配件收费"), PartsCharge, ArchivePanel::Money, true);
    e_total = box("e_total", row, 2, QStringLiteral("合共收费"), TotalCol, ArchivePanel::Money, true);
    auto *checks = new QHBoxLayout;
    auto flagBox = [&](const char *name, const QString &caption, const QString &field, bool ro) {
        auto *c = new QCheckBox(caption, detail);
        c->setObjectName(QString::fromLatin1(name));
        checks->addWidget(c);
        p->bind(c, field, ArchivePanel::Check, ro);
        return c;
    };
    flagBox("c_shop", QStringLiteral("本店购买"), QStringLiteral("本店购买"), false);
    flagBox("c_warranty", QStringLiteral("保修期"), QStringLiteral("保修期"), false);
    flagBox("c_onsite", QStringLiteral("是否上门"), QStringLiteral("是否上门"), false);
    // completion goes with its number and date: only 完成 sets it
    c_done = flagBox("c_done", QStringLiteral("完成"), QStringLiteral("完成"), true);
    c_paid = flagBox("c_paid", QStringLiteral("收款"), QStringLiteral("收款"), true);
    g->addLayout(checks, row, 4, 1, 2);
    ++row;
    for (QLineEdit *m : {e_labour, e_callout, e_parts, e_total})
        m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The combo is bound here, while fillTechnicians fills its items and sets its index.
    p->bind(cb_tech, QStringLiteral("维护员ID"), ArchivePanel::Lookup);

    // The department tree stays hidden until b_depar toggles it; a pick hides it again.
    dt1 = new DepartmentTree(detail);
    dt1->setObjectName(QStringLiteral("dt1"));
    dt1->setMaximumHeight(160);
    dt1->hide();
    g->addWidget(dt1, row, 1, 1, 3);
    ++row;

    gv2 = new Grid(detail);
    gv2->setObjectName(QStringLiteral("gv2"));
    detailLayout->addWidget(gv2, 1);
    using C = GridColumn;
    C subtotal = C::number(QStringLiteral("小计"), C::Money, QStringLiteral("小计"), 90);
    // Each row's 小计 is 数量 times 价格: 2 at 15.00 gives 30.00, and the footer sums these values.
    subtotal.calc = [](const DataSet &d, int r) {
        return (Money::fromVariant(d.valueAt(r, QStringLiteral("数量"))) * Money::fromVariant(d.valueAt(r, QStringLiteral("价格")))).toVariant();
    };
    gv2->setColumns({C::text(QStringLiteral("商品编号"), QStringLiteral("商品编号"), 70), C::text(QStringLiteral("商品名称"), QStringLiteral("商品名称"), 200),
                     C::number(QStringLiteral("数量"), C::Qty, QStringLiteral("数量"), 70, QStringLiteral("0.00")),
                     C::text(QStringLiteral("单位"), QStringLiteral("单位"), 50), C::number(QStringLiteral("价格"), C::Money, QStringLiteral("价格"), 80),
                     subtotal, C::text(QStringLiteral("保修"), QStringLiteral("保修"), 90)});
    gv2->setFooter({{QStringLiteral("商品名称"), GridSummary::Count, QStringLiteral("维护用件= # 项")},
                    {QStringLiteral("小计"), GridSummary::Sum, QStringLiteral("0.00")}});
    // The grid shows parts_, which loadParts fills for one job number at a time.
    gv2->setDataSet(parts_);
    gv2->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *edit = new QAction(QStringLiteral("编辑维修用件"), gv2->view());
    gv2->view()->addAction(edit);
    connect(edit, &QAction::triggered, this, &Twx::N5Click);
    connect(gv2, &Grid::rowDoubleClicked, this, [this](int) { N5Click(); });

    // Sets the order in which Enter moves between the inputs.
    p->addEnterChain({e_name, e_phone, e_contact, e_address, e_model, e_device, e_acc, e_fault, e_work, e_remark, e_depar, cb_tech,
                      e_labour, e_callout, e_parts, e_total});

    connect(b_name, &QPushButton::clicked, this, [this] {
        if (road().editing())
            Session::ShowSelectDialog(21, this);
    });
    connect(b_model, &QPushButton::clicked, this, [this] {
        if (road().editing()) {
            // Sets the shared G.PriceMode to 1 before opening the dialog; nothing in this file
            // resets it.
            G.PriceMode = 1;
            Session::ShowSelectDialog(39, this);
        }
    });
    connect(b_depar, &QPushButton::clicked, this, [this] {
        if (!road().editing())
            return;
        // The tree is reloaded for the record's shopid on every click, and the current 部门 is
        // selected before the toggle.
        dt1->Load(DM->Qdepar, road().integer(QStringLiteral("shopid")));
        dt1->SelectId(road().integer(QStringLiteral("部门")));
        dt1->setVisible(!dt1->isVisible());
    });
    connect(dt1, &DepartmentTree::picked, this, [this](int id) { DepartmentPicked(id); });
    connect(&road(), &Archive::fieldChanged, this, [this](const QString &f) {
        // The customer name can be edited only once a 客户编号 is chosen.
        if (f == QStringLiteral("客户编号"))
            panel()->setLocked(e_name, road().integer(f) == 0);
    });
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        // The technician list is refilled on every state change because its filter depends on
        // editing; browsing hides the tree.
        if (s == Archive::Browse)
            dt1->hide();
        fillTechnicians();
        panel()->setLocked(e_name, road().integer(QStringLiteral("客户编号")) == 0);
        if (s != Archive::Browse)
            e_name->setFocus();
    });
    // a click on a job puts its device into the main window's search box
    connect(gv1->view(), &QAbstractItemView::clicked, this, [this] {
        if (Session::QuickSearchBox() && !road().editing())
            Session::QuickSearchBox()->setText(road().text(QStringLiteral("设备型号")));
    });
    fillTechnicians();
}

QVector<GridColumn> Twx::ListColumns()
{
    using C = GridColumn;
    // Wraps a lookup into a text column whose calc maps the stored value to a display name.
    auto lookup = [](const QString &field, const QString &caption, int width, std::function<QString(const QVariant &)> name) {
        C c = C::text(field, caption, width);
        c.calc = [field, name](const DataSet &d, int r) { return QVariant(name(d.valueAt(r, field))); };
        return c;
    };
    QVector<C> cols{
        C::text(JobNo, JobNo, 130), C::text(DoneNo, DoneNo, 130),
        C::number(QStringLiteral("报障日期"), C::Date, QStringLiteral("报障日期"), 86),
        C::text(QStringLiteral("客户名称"), QStringLiteral("客户名称"), 150), C::text(QStringLiteral("联系人"), QStringLiteral("联系人"), 70),
        C::text(QStringLiteral("联系电话"), QStringLiteral("联系电话"), 100), C::text(QStringLiteral("设备型号"), QStringLiteral("设备型号"), 150),
        C::text(QStringLiteral("故障原因"), QStringLiteral("故障原因"), 160),
        C::number(QStringLiteral("规定日期"), C::Date, QStringLiteral("规定日期"), 86),
        C::number(QStringLiteral("完成日期"), C::Date, QStringLiteral("完成日期"), 86),
        lookup(QStringLiteral("部门"), QStringLiteral("部门"), 80, [](const QVariant &v) {
            // A null 部门 shows as blank, while id 0 is still looked up as a department.
            return v.isNull() ? QString() : DepartmentTree::NameOf(DM->Qdepar, Sql::toInt(v));
        }),
        NameColumn(QStringLiteral("维护员ID"), QStringLiteral("维护员"), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字")),
        C::number(Labour, C::Money, Labour, 80), C::number(CallOut, C::Money, CallOut, 80),
        C::number(PartsCharge, C::Money, PartsCharge, 80), C::number(PartsCost, C::Money, PartsCost, 80),
        C::number(TotalCol, C::Money, TotalCol, 90), C::number(QStringLiteral("已收金额"), C::Money, QStringLiteral("已收金额"), 80),
        C::number(QStringLiteral("利润"), C::Money, QStringLiteral("利润"), 80),
        C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44), C::number(QStringLiteral("收款"), C::Bool, QStringLiteral("收款"), 44),
        NameColumn(QStringLiteral("操作员"), QStringLiteral("操作员"), 70, &DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员")),
        OrganisationColumn(QStringLiteral("所属机构"), 90),
    };
    // 18 is 利润's place in the list above, so inserting a column before it shifts this index.
    cols[18].visible = false;   // the profit stays with the office
    return cols;
}

void Twx::fillTechnicians()
{
    // while editing: the department's employees, or the serving employees of
    // the organisation when no department is chosen; browsing: every name
    const QVariant current = road().value(QStringLiteral("维护员ID"));
    const QVariant depar = road().value(QStringLiteral("部门"));
    QString sql = QStringLiteral("select 编号, 名字 from 雇员资料 order by 编号");
    QVariantList params;
    if (road().editing()) {
        if (!depar.isNull()) {
            sql = QStringLiteral("select 编号, 名字 from 雇员资料 where 部门代码=? or 编号=? order by 编号");
            params = {Sql::toInt(depar), Sql::toInt(current)};
        } else {
            sql = QStringLiteral("select 编号, 名字 from 雇员资料 where (离职=0 and shopid=?) or 编号=? order by 编号");
            params = {G.OperatorShopId, Sql::toInt(current)};
        }
    }
    // Signals are blocked while the combo is cleared and refilled, and the previous blocking state
    // is restored afterwards.
    const bool blocked = cb_tech->blockSignals(true);
    cb_tech->clear();
    try {
        QSqlQuery q = Sql::exec(DM->CON1(), sql, params);
        while (q.next())
            cb_tech->addItem(q.value(1).toString(), Sql::toInt(q.value(0)));
    } catch (const DbError &) {
    }
    // A null id, or one not in the list, leaves no item selected.
    cb_tech->setCurrentIndex(current.isNull() ? -1 : cb_tech->findData(Sql::toInt(current)));
    cb_tech->blockSignals(blocked);
}

// Changing the department clears 维护员ID to 0, since the old technician may not belong to the new
// department. The combo is then refilled for that department.
void Twx::DepartmentPicked(int id)
{
    if (!road().editing())
        return;
    road().setValue(QStringLiteral("部门"), id);
    road().setValue(QStringLiteral("维护员ID"), 0);
    e_depar->setText(DepartmentTree::NameOf(DM->Qdepar, id));
    fillTechnicians();
    dt1->hide();
    cb_tech->setFocus();
}

bool Twx::PickProduct(int code, const ProductPick &p)
{
    if (code != 39 || !road().editing())
        return false;
    // The name is cut to the 设备型号 column's width in 维护资料.
    road().setValue(QStringLiteral("设备型号"), p.name.left(ArchivePanel::ColumnWidth(Table, QStringLiteral("设备型号"))));
    return true;
}

// While editing, the number remembered in partsOf_ is kept, so the parts list does not follow
// edits to the job number. partsOf_ is updated even when the query fails.
void Twx::loadParts()
{
    const QString no = road().editing() ? partsOf_ : road().number();
    try {
        DM->OpenSql(*parts_, QStringLiteral("select * from 维护用件VIEW where 单号=? order by autoid"), {no});
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    partsOf_ = no;
}

void Twx::RecordShown()
{
    const QVariant depar = road().value(QStringLiteral("部门"));
    e_depar->setText(depar.isNull() ? QString() : DepartmentTree::NameOf(DM->Qdepar, Sql::toInt(depar)));
    panel()->setLocked(e_name, road().integer(QStringLiteral("客户编号")) == 0);
    if (!road().editing()) {
        fillTechnicians();
        // Parts are reloaded only while browsing, and only when the job number changed or parts_
        // is not open.
        if (partsOf_ != road().number() || !parts_->isActive())
            loadParts();
    }
}

bool Twx::MaySettle() const
{
    // road() is not const, hence the const_cast. Settling needs a 维护单号 and no 收款 flag yet.
    auto &r = const_cast<Twx *>(this)->road();
    return !r.isBlank(DoneNo) && !r.flag(QStringLiteral("收款"));
}

void Twx::N5Click()
{
    if (!Session::CheckRight(144) || Guards::EditingBlocks(b2) || Guards::NoDataToOperate(road().list))
        return;
    // A completed and audited job cannot have its parts edited until the audit is reversed.
    if (road().flag(QStringLiteral("完成")) && auditBadge->image() == BillBadge::Audited) {
        Messages::ShowInfo(QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
        return;
    }
    if (road().MoneyBlocks())
        return;
    // The dialog is modal, and this handler returns only after it closes.
    Twxyj dialog(this);
    dialog.exec();
}

void Twx::PartsSaved()
{
    // Rereads the job, whose parts charge and cost the dialog changed. Clearing partsOf_ then
    // makes loadParts fetch the parts again.
    road().RereadCurrent();
    partsOf_.clear();
    loadParts();
}

PrintRequest Twx::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = ServiceForm::MakePrintRequest(templateName);
    DataSet &job = *printJob_;
    try {
        DM->OpenSql(job, QStringLiteral("select * from 维护资料 where autoid=?"), {road().key()});
    } catch (const DbError &) {
    }
    // parts_ is printed as it currently stands, not reloaded here.
    r.dataSets = {{QStringLiteral("维护资料"), &job}, {QStringLiteral("维护配件"), parts_}};
    auto yes = [this](const char *f) { return road().flag(QString::fromUtf8(f)) ? QStringLiteral("是") : QStringLiteral("否"); };
    QString warehouse;
    const int w = road().integer(QStringLiteral("仓库"));
    // A linear scan over DM->Qware. When no warehouse matches, the name is blank; when several
    // match, the last one wins.
    for (int i = 0; i < DM->Qware.recordCount(); ++i)
        if (Sql::toInt(DM->Qware.valueAt(i, QStringLiteral("编号"))) == w)
            warehouse = DM->Qware.valueAt(i, QStringLiteral("仓库")).toString();
    r.variables = {{QStringLiteral("本公司购买"), yes("本店购买")},
                   {QStringLiteral("保修期内"), yes("保修期")},
                   {QStringLiteral("上门服务"), yes("是否上门")},
                   {QStringLiteral("用件仓库"), warehouse}};
    return r;
}

} // namespace services
