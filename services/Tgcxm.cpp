/*
 * Keeps the project register. ProjectRoad describes the 项目工程 table, its checks, searches and print
 * template through Kind(), fills new records and stamps each save. Tgcxm lays out the detail
 * boxes, list columns and print variables on top of it. The department is stored as an id in 部门
 * and shown by name in e_depar, which no field backs, so RecordShown and DepartmentPicked keep
 * that box in step. Choosing a department goes through the hidden DepartmentTree dt1: b_depar
 * toggles it, and a pick or a return to browsing hides it.
 */
#include "Tgcxm.h"
#include "DepartmentTree.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include "ServicesNamespace.h"

namespace services {

namespace {
const QString Table = QStringLiteral("项目工程");
// Reads the record's 完成 flag. The 部门 and 完成日期 checks below are given it as their condition.
bool projectFinished(Archive &a) { return a.flag(QStringLiteral("完成")); }
QString departmentName(int id)
{
    // Id 0 means no department and yields an empty name without a lookup. Any other id is resolved
    // against the department set DM->Qdepar.
    return id == 0 ? QString() : DepartmentTree::NameOf(DM->Qdepar, id);
}
} // namespace

ServiceKind ProjectRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = Table;
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("单号");
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("项目工程档案");
    r.saveQuestion = QStringLiteral("是否%2工程档案 %1 ？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 项目工程档案？");
    r.deleteLog = QStringLiteral("删除项目工程档案");
    // the person in charge stays optional, finished or not
    r.checks = {
        RequiredCheck("项目", "请录入项目简介~!"),
        RequiredCheck("客户", "请录入往来客户~!"),
        RequiredCheck("电话", "请录入客户电话~!"),
        RequiredCheck("联系人", "请录入联系人~!"),
        RequiredCheck("地址", "请录入客户地址~!"),
        RequiredCheck("经办人", "请选择经办人员~!", true),
        RequiredCheck("开始日期", "工程开始日期不能为空,请选择~!"),
        RequiredCheck("规定日期", "规定期限日期不能为空,请选择~!"),
        RequiredCheck("说明", "项目说明不能为空,请选择~!"),
        RequiredCheck("部门", "工程所属部门不能为空,请录入~!", true, projectFinished),
        RequiredCheck("完成日期", "完成日期不能为空,请录入~!", false, projectFinished),
    };
    k.className = QStringLiteral("Tgcxm");
    k.numberColumn = QStringLiteral("单号");
    k.prefix = QStringLiteral("GC");
    k.serialColumn = QStringLiteral("流水号");
    k.rightExport = 0;
    k.savedMessage = QStringLiteral("成功%1项目工程档案~!");
    k.deletedMessage = QStringLiteral("成功删除单号(%1)项目工程档案~!");
    // Each entry gives a caption and a where condition, and a ? stands for the search text, so the
    // 客户/联系人 search uses it twice. The second entry has no condition, only the count 100.
    k.searches = {
        {QStringLiteral("查询所有未完成项目"), QStringLiteral("完成=0"), 0, QStringLiteral("未完成")},
        {QStringLiteral("查询最近100项工程"), QString(), 100, QStringLiteral("最近100项")},
        {QStringLiteral("查询名称或联系人"), QStringLiteral("(客户 ilike ? or 联系人 ilike ?)")},
        {QStringLiteral("查询项目简介"), QStringLiteral("项目 ilike ?")},
    };
    k.searchWay = ServiceSearchWay::Quiet;
    k.searchBoxFollowsKind = true;
    k.prints = {{QStringLiteral("打印工程分配单据"), QStringLiteral("商务工程分配单.apt")}};
    k.printDataSet = Table;
    k.exportTitle = QStringLiteral("项目工程档案");
    k.exportCaption = QStringLiteral("导出档案数据");
    k.badges = false;
    return k;
}

ProjectRoad::ProjectRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

void ProjectRoad::SetNewDefaults()
{
    // The base defaults come first, so the values set below override any the base puts in the same
    // fields.
    ServiceRoad::SetNewDefaults();
    // Dates are the server's date at midnight, not the local clock, so every workstation stamps
    // the same day.
    const QDateTime today(G.ServerDate, QTime(0, 0));
    list.setValue(QStringLiteral("开始日期"), today);
    list.setValue(QStringLiteral("规定日期"), today);
    list.setValue(QStringLiteral("完成"), 0);
    list.setValue(QStringLiteral("金额"), Money().toVariant());
}

void ProjectRoad::WriteExtra()
{
    // Only a modified record can have vanished since it was read. select ... for update both finds
    // that out and locks the stored row for the rest of the current transaction.
    if (state() == Modify) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 1 from 项目工程 where autoid=? for update"), {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    }
    // The entry date and operator are restamped on every save, edits included, so they name the
    // last writer rather than the creator.
    setValue(QStringLiteral("录入日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    setValue(QStringLiteral("操作员"), G.OperatorId);
    // A cleared amount is stored as zero, not null.
    if (value(QStringLiteral("金额")).isNull())
        setValue(QStringLiteral("金额"), Money().toVariant());
}

// ---------------------------------------------------------------------------

Tgcxm::Tgcxm(QWidget *parent) : ServiceForm(new ProjectRoad, parent)
{
    setObjectName(QStringLiteral("Tgcxm"));
    setWindowTitle(QStringLiteral("工程项目管理"));
    b7->setText(QStringLiteral("打印导出"));
    FormCreate();
}

void Tgcxm::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    AddBox(g, "e_no", 0, 0, QStringLiteral("单号"), QStringLiteral("单号"), ArchivePanel::Text, true);
    AddBox(g, "e_serial", 0, 3, QStringLiteral("流水号"), QStringLiteral("流水号"), ArchivePanel::Text, true);
    QLineEdit *e_start = AddBox(g, "e_start", 0, 5, QStringLiteral("开始日期"), QStringLiteral("开始日期"), ArchivePanel::Date);
    QLineEdit *e_project = AddBox(g, "e_project", 1, 0, QStringLiteral("项目"), QStringLiteral("项目"), ArchivePanel::Text, false, 6);
    e_customer = AddBox(g, "e_customer", 2, 0, QStringLiteral("客户"), QStringLiteral("客户"), ArchivePanel::Text);
    b_customer = AddPickButton(g, "b_customer", 2, 2);
    QLineEdit *e_contact = AddBox(g, "e_contact", 2, 3, QStringLiteral("联系人"), QStringLiteral("联系人"), ArchivePanel::Text);
    QLineEdit *e_phone = AddBox(g, "e_phone", 2, 5, QStringLiteral("电话"), QStringLiteral("电话"), ArchivePanel::Text);
    QLineEdit *e_address = AddBox(g, "e_address", 3, 0, QStringLiteral("地址"), QStringLiteral("地址"), ArchivePanel::Text, false, 4);
    e_amount = AddBox(g, "e_amount", 3, 5, QStringLiteral("金额"), QStringLiteral("金额"), ArchivePanel::Money);
    cb_handler = AddChoice(g, "cb_handler", 4, 0, QStringLiteral("经办人"), QStringLiteral("经办人"), ArchivePanel::Lookup);
    cb_leader = AddChoice(g, "cb_leader", 4, 3, QStringLiteral("负责人"), QStringLiteral("负责人"), ArchivePanel::Lookup);
    // e_depar is tied to no field (its field name is empty). It only shows the name of the id held
    // in 部门, and RecordShown and DepartmentPicked fill it.
    e_depar = AddBox(g, "e_depar", 4, 5, QStringLiteral("部门"), QString(), ArchivePanel::Text, true);
    b_depar = AddPickButton(g, "b_depar", 4, 7);
    QLineEdit *e_due = AddBox(g, "e_due", 5, 0, QStringLiteral("规定日期"), QStringLiteral("规定日期"), ArchivePanel::Date);
    e_donedate = AddBox(g, "e_donedate", 5, 3, QStringLiteral("完成日期"), QStringLiteral("完成日期"), ArchivePanel::Date);
    QCheckBox *c_done = AddCheck(g, "c_done", 5, 6, QStringLiteral("项目实施完成"), QStringLiteral("完成"));
    QLineEdit *e_desc = AddBox(g, "e_desc", 6, 0, QStringLiteral("说明"), QStringLiteral("说明"), ArchivePanel::Text, false, 6);
    QLineEdit *e_progress = AddBox(g, "e_progress", 7, 0, QStringLiteral("进度"), QStringLiteral("进度"), ArchivePanel::Text, false, 6);
    for (QLineEdit *e : {e_desc, e_progress})
        e->setMaxLength(300);
    // The department tree sits hidden under the grid, at row 8 from column 4 across three columns
    // and at most 160 pixels high, until b_depar shows it.
    dt1 = new DepartmentTree(detail);
    dt1->setObjectName(QStringLiteral("dt1"));
    dt1->setMaximumHeight(160);
    dt1->hide();
    g->addWidget(dt1, 8, 4, 1, 3);
    detailLayout->addStretch(1);

    // Both person combos get the employee list before the panel loads its bound boxes.
    FillEmployees(cb_handler);
    FillEmployees(cb_leader);
    p->load();
    // Enter walks these boxes in this order. The number, serial and department boxes are left out.
    p->addEnterChain({e_project, e_customer, e_contact, e_phone, e_address, e_amount, cb_handler, cb_leader, e_start, e_due,
                      e_donedate, c_done, e_desc, e_progress});

    connect(b_customer, &QPushButton::clicked, this, [this] {
        // The pick dialog with code 28 opens only while a record is being edited.
        if (road().editing())
            Session::ShowSelectDialog(28, this);
    });
    connect(b_depar, &QPushButton::clicked, this, [this] {
        // A second click on b_depar closes the open tree instead of reloading it.
        if (dt1->isVisible()) {
            dt1->hide();
            return;
        }
        // The tree is reloaded on each opening for the operator's shop and selects the record's
        // current department.
        dt1->Load(DM->Qdepar, G.OperatorShopId);
        dt1->SelectId(road().integer(QStringLiteral("部门")));
        dt1->show();
    });
    connect(dt1, &DepartmentTree::picked, this, [this](int id) { DepartmentPicked(id); });
    // In browse mode the tree closes. Insert or edit puts the cursor on the project box, which is
    // found by name because it is a local of BuildDetail.
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        if (s == Archive::Browse)
            dt1->hide();
        else
            findChild<QLineEdit *>(QStringLiteral("e_project"))->setFocus();
    });
    // A failed 部门 check moves focus to the pick button, since e_depar is no field of the record.
    connect(&road(), &Archive::focusRequested, this, [this](const QString &f) {
        if (f == QStringLiteral("部门"))
            b_depar->setFocus();
    });
}

void Tgcxm::DepartmentPicked(int id)
{
    // Picks made while browsing are ignored, so the tree cannot change a stored record.
    if (!road().editing())
        return;
    // The id goes into the record first, then the box gets its name and the tree closes.
    road().setValue(QStringLiteral("部门"), id);
    e_depar->setText(departmentName(id));
    dt1->hide();
}

QVector<GridColumn> Tgcxm::ListColumns()
{
    using C = GridColumn;
    auto t = [](const char *f, int w) { return C::text(QString::fromUtf8(f), QString::fromUtf8(f), w); };
    auto emp = [](const char *f) {
        return NameColumn(QString::fromUtf8(f), QString::fromUtf8(f), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字"));
    };
    C depar = C::text(QStringLiteral("部门"), QStringLiteral("部门"), 80);
    // The list holds only the department id, so this cell is computed row by row. An id of 0 shows
    // empty.
    depar.calc = [](const DataSet &d, int r) { return QVariant(departmentName(Sql::toInt(d.valueAt(r, QStringLiteral("部门"))))); };
    return {t("单号", 130), t("流水号", 90), t("项目", 160), t("客户", 150), t("联系人", 70), t("电话", 100),
            emp("经办人"), emp("负责人"), depar,
            C::number(QStringLiteral("开始日期"), C::Date, QStringLiteral("开始日期"), 86),
            C::number(QStringLiteral("规定日期"), C::Date, QStringLiteral("规定日期"), 86),
            C::number(QStringLiteral("完成日期"), C::Date, QStringLiteral("完成日期"), 86),
            C::number(QStringLiteral("金额"), C::Money, QStringLiteral("金额"), 90),
            C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44), t("说明", 200), t("进度", 160), t("地址", 160),
            NameColumn(QStringLiteral("操作员"), QStringLiteral("操作员"), 70, &DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员")),
            OrganisationColumn(QStringLiteral("所属机构"), 90)};
}

void Tgcxm::RecordShown()
{
    // e_depar is bound to no field, so each shown record refreshes its name here.
    e_depar->setText(departmentName(road().integer(QStringLiteral("部门"))));
}

PrintRequest Tgcxm::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = ServiceForm::MakePrintRequest(templateName);
    // The variables take the texts the boxes show, so the slip prints the names, not the ids, of
    // the handler, the department and the leader.
    r.variables = {{QStringLiteral("单据标题"), G.ShopName + QStringLiteral("工程分配单")},
                   {QStringLiteral("经办人员"), cb_handler->currentText()},
                   {QStringLiteral("所属部门"), e_depar->text()},
                   {QStringLiteral("负责人"), cb_leader->currentText()}};
    return r;
}

} // namespace services
