/*
 * Shows the employee archive window with a toolbar, a search bar, a collapsible detail editor and
 * a grid over Q1.list. An ArchivePanel binds the editor widgets to Q1's fields, and its buttons
 * add, edit, delete and export. The department is picked from the tree tv1, which b7 toggles, and
 * is shown by name in a read-only box. The positions combo comes from Q1.Positions() while editing
 * and from DM->Qjob otherwise, and it is refilled whenever the record, organisation or department
 * changes. The detail panel follows c1 and is forced open while a record is edited.
 */
#include "Tgy.h"
#include "FormParts.h"
#include "ArchivePanel.h"
#include "ArchiveUi.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

using ArchiveUi::edit;
using ArchiveUi::place;

namespace {
// Field names used in the bindings, in the grid's name columns and in the fieldChanged and
// focusRequested checks.
const QString Dept = QStringLiteral("部门代码");
const QString Job = QStringLiteral("岗位代码");
}

Tgy::Tgy(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tgy"));
    setWindowTitle(QStringLiteral("企业雇员档案"));

    b1 = ArchiveUi::toolButton(this, "b1", QStringLiteral("新增"), QStyle::SP_FileIcon);
    b2 = ArchiveUi::toolButton(this, "b2", QStringLiteral("修改"), QStyle::SP_FileDialogDetailedView);
    b3 = ArchiveUi::toolButton(this, "b3", QStringLiteral("删除"), QStyle::SP_TrashIcon);
    b4 = ArchiveUi::toolButton(this, "b4", QStringLiteral("导出"), QStyle::SP_DialogSaveButton);
    b5 = ArchiveUi::toolButton(this, "b5", QStringLiteral("退出"), QStyle::SP_DialogCloseButton);
    b6 = ArchiveUi::toolButton(this, "b6", QStringLiteral("查询"), QStyle::SP_FileDialogContentsView);
    // The index of the chosen entry is the search mode passed to Q1.Search. The mode equal to
    // EmployeeArchive::All disables the text box in cb1Change.
    cb1 = ArchiveUi::combo(this, "cb1", false,
                           {QStringLiteral("按姓名或身份证号"), QStringLiteral("按电话号码或地址"), QStringLiteral("查询所有雇员资料")});
    cb1->setCurrentIndex(0);
    e0 = edit(this, "e0");
    e0->setMinimumWidth(160);
    c1 = new QCheckBox(QStringLiteral("打开详细栏"), this);
    c1->setObjectName(QStringLiteral("c1"));

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QWidget *w : {b1, b2, b3, b4, b5})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(cb1);
    bar->addWidget(e0, 1);
    bar->addWidget(b6);
    bar->addWidget(c1);

    // The editor must be built first: it creates the detail frame and all the edit, combo, check
    // and tree widgets that the layout and bindings below use.
    buildEditor();

    gv1 = new Grid(this);
    gv1->setObjectName(QStringLiteral("gv1"));
    // Builds a text column whose cell is computed from another column. For example, the int in
    // 部门代码 goes through DepartmentName. Only plain function pointers fit the name parameter.
    auto named = [](const QString &field, const QString &caption, int width, QString (*name)(int), const QString &column) {
        GridColumn c = GridColumn::text(field, caption, width);
        c.calc = [name, column](const DataSet &d, int row) { return QVariant(name(Sql::toInt(d.valueAt(row, column)))); };
        return c;
    };
    gv1->setColumns({
        GridColumn::number(QStringLiteral("编号"), GridColumn::Int, QStringLiteral("工号"), 50),
        GridColumn::text(QStringLiteral("名字"), QStringLiteral("雇员名字"), 90),
        GridColumn::text(QStringLiteral("性别"), QStringLiteral("性别"), 40),
        named(QStringLiteral("部门名称"), QStringLiteral("入职部门"), 100, &EmployeeArchive::DepartmentName, Dept),
        named(QStringLiteral("职位名称"), QStringLiteral("职位"), 90, &EmployeeArchive::PositionName, Job),
        GridColumn::text(QStringLiteral("联系电话"), QStringLiteral("联系电话"), 110),
        GridColumn::text(QStringLiteral("信息手机"), QStringLiteral("信息手机"), 110),
        GridColumn::text(QStringLiteral("学历"), QStringLiteral("学历"), 50),
        GridColumn::text(QStringLiteral("婚姻"), QStringLiteral("婚姻"), 50),
        GridColumn::number(QStringLiteral("入职时间"), GridColumn::Date, QStringLiteral("入职日期"), 90),
        GridColumn::text(QStringLiteral("身份证号"), QStringLiteral("身份证号"), 150),
        GridColumn::text(QStringLiteral("家庭地址"), QStringLiteral("现住地址"), 180),
        GridColumn::number(QStringLiteral("离职"), GridColumn::Bool, QStringLiteral("离职"), 40),
        GridColumn::number(QStringLiteral("标志"), GridColumn::Bool, QStringLiteral("业务标志"), 60),
        named(QStringLiteral("所属机构"), QStringLiteral("所属机构"), 100, &ArchivePanel::OrganisationName, QStringLiteral("shopid")),
    });
    gv1->setDataSet(&Q1.list);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(bar);
    lay->addWidget(detail);
    lay->addWidget(gv1, 1);

    panel = new ArchivePanel(&Q1, this);
    // 查询 is not given to the panel, so b6Click checks for editing itself.
    panel->setButtons(b1, b2, {b3, b4, b5});
    panel->lockWhileEditing(gv1);
    panel->bind(e1, QStringLiteral("编号"), ArchivePanel::Int, true);
    panel->bind(e2, QStringLiteral("名字"), ArchivePanel::Text);
    panel->bind(cb2, QStringLiteral("性别"), ArchivePanel::Combo);
    panel->bind(cb3, QStringLiteral("学历"), ArchivePanel::Combo);
    panel->bind(cb4, QStringLiteral("婚姻"), ArchivePanel::Combo);
    panel->bind(e3, QStringLiteral("出生日期"), ArchivePanel::Date);
    panel->bind(e4, QStringLiteral("入职时间"), ArchivePanel::Date);
    panel->bind(e5, QStringLiteral("身份证号"), ArchivePanel::Text);
    panel->bind(e6, QStringLiteral("籍贯地址"), ArchivePanel::Text);
    panel->bind(e7, QStringLiteral("家庭地址"), ArchivePanel::Text);
    panel->bind(e8, QStringLiteral("联系电话"), ArchivePanel::Text);
    panel->bind(e9, QStringLiteral("信息手机"), ArchivePanel::Text);
    panel->bind(e10, QStringLiteral("邮政编码"), ArchivePanel::Text);
    panel->bind(e11, QStringLiteral("电子邮箱"), ArchivePanel::Text);
    panel->bind(e12, QStringLiteral("QQ号码"), ArchivePanel::Text);
    panel->bind(c2, QStringLiteral("离职"), ArchivePanel::Check);
    panel->bind(e13, QStringLiteral("离职日期"), ArchivePanel::Date);
    panel->bind(e14, QStringLiteral("离职原因"), ArchivePanel::Text);
    panel->bind(c3, QStringLiteral("外来"), ArchivePanel::Check);
    panel->bind(c4, QStringLiteral("标志"), ArchivePanel::Check);
    panel->bind(e15, QStringLiteral("备注"), ArchivePanel::Text);
    panel->bind(cb5, QStringLiteral("shopid"), ArchivePanel::Lookup, !G.SeeAllShops);
    panel->bind(cb6, Job, ArchivePanel::Lookup);
    panel->addEnterChain({e2, cb4});
    panel->addEnterChain({e8, e10, e9, e5, e6, e7, e11, e12, e13});

    connect(b1, &QToolButton::clicked, this, &Tgy::b1Click);
    connect(b2, &QToolButton::clicked, this, &Tgy::b2Click);
    connect(b3, &QToolButton::clicked, this, &Tgy::b3Click);
    connect(b4, &QToolButton::clicked, this, &Tgy::b4Click);
    FormParts::closeOnClick(b5, this);
    connect(b6, &QToolButton::clicked, this, &Tgy::b6Click);
    connect(b7, &QToolButton::clicked, this, &Tgy::b7Click);
    // Pressing Enter in the search box runs the same search as 查询.
    connect(e0, &QLineEdit::returnPressed, this, &Tgy::b6Click);
    connect(cb1, &QComboBox::currentIndexChanged, this, &Tgy::cb1Change);
    connect(c1, &QCheckBox::clicked, this, &Tgy::c1Click);
    connect(tv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            ChooseDepartment(item->data(0, Qt::UserRole).toInt());
    });
    // Only counts while editing. The tree is closed because it is refilled only when b7 opens it
    // again, and the positions are refilled for the new organisation.
    connect(cb5, &QComboBox::activated, this, [this] {
        if (!Q1.editing())
            return;
        Q1.ChooseOrganisation(Sql::toInt(cb5->currentData()));
        tv1->hide();
        fillPositions();
    });
    // Each shown record rebuilds the positions combo and the department name box.
    connect(&Q1, &Archive::recordShown, this, [this] {
        fillPositions();
        showNames();
    });
    // Only a change to 部门代码 affects the name box.
    connect(&Q1, &Archive::fieldChanged, this, [this](const QString &field) {
        if (field == Dept)
            showNames();
    });
    // Any state change closes the department tree. Starting an edit opens the detail panel and
    // checks c1 to match, which c1Click then holds checked.
    connect(&Q1, &Archive::stateChanged, this, [this](int state) {
        tv1->hide();
        if (state == Archive::Browse)
            return;
        detail->show();
        c1->setChecked(true);
        if (state == Archive::New)
            e2->setFocus();
    });
    // Keeps c1 checked to match the detail panel opened for the edit.
    connect(&Q1, &Archive::saved, this, [this] { c1->setChecked(true); });
    // the department box shows the department's name
    e16->setReadOnly(true);
    // A request to focus 部门代码 goes to b7, since its own box is read-only.
    connect(&Q1, &Archive::focusRequested, this, [this](const QString &field) {
        if (field == Dept)
            b7->setFocus();
    });

    // Unlike the department window, this organisation list is not restricted here. The restriction
    // is passed to the cb5 binding instead. A failed open shows a message, and the window is still
    // built.
    try {
        ArchivePanel::FillOrganisations(cb5, false);
        Q1.Open();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    fillPositions();
    showNames();
    // The window opens with the editor collapsed and c1 unchecked.
    detail->hide();
    resize(1000, 620);
}

// Check boxes are placed straight into grid columns 5 and 7. Only the odd columns 1, 3, 5 and 7
// stretch.
void Tgy::buildEditor()
{
    detail = new QFrame(this);
    detail->setObjectName(QStringLiteral("detail"));
    static_cast<QFrame *>(detail)->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(detail);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    e1 = edit(detail, "e1");
    e2 = edit(detail, "e2");
    e3 = edit(detail, "e3");
    e4 = edit(detail, "e4");
    e5 = edit(detail, "e5");
    e6 = edit(detail, "e6");
    e7 = edit(detail, "e7");
    e8 = edit(detail, "e8");
    e9 = edit(detail, "e9");
    e10 = edit(detail, "e10");
    e11 = edit(detail, "e11");
    e12 = edit(detail, "e12");
    e13 = edit(detail, "e13");
    e14 = edit(detail, "e14");
    e15 = edit(detail, "e15");
    e16 = edit(detail, "e16");
    cb2 = ArchiveUi::combo(detail, "cb2", false, {QStringLiteral("男"), QStringLiteral("女")});
    cb3 = ArchiveUi::combo(detail, "cb3", false,
                           {QStringLiteral("小学"), QStringLiteral("初中"), QStringLiteral("高中"), QStringLiteral("大专"),
                            QStringLiteral("大学"), QStringLiteral("博士")});
    cb4 = ArchiveUi::combo(detail, "cb4", false, {QStringLiteral("未婚"), QStringLiteral("已婚"), QStringLiteral("离异")});
    cb5 = ArchiveUi::combo(detail, "cb5", false);
    cb6 = ArchiveUi::combo(detail, "cb6", false);
    c2 = new QCheckBox(QStringLiteral("已经离职"), detail);
    c2->setObjectName(QStringLiteral("c2"));
    c3 = new QCheckBox(QStringLiteral("已否属于外来流动人员"), detail);
    c3->setObjectName(QStringLiteral("c3"));
    c4 = new QCheckBox(QStringLiteral("业务标志"), detail);
    c4->setObjectName(QStringLiteral("c4"));
    b7 = ArchiveUi::toolButton(detail, "b7", QString(), QStyle::SP_DirOpenIcon);
    b7->setToolTip(QStringLiteral("选择入职部门"));
    tv1 = new QTreeWidget(detail);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    tv1->setMinimumHeight(140);
    // Stays hidden until b7 is clicked during an edit.
    tv1->hide();

    auto *dept = new QWidget(detail);
    auto *dl = new QHBoxLayout(dept);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(2);
    dl->addWidget(e16, 1);
    dl->addWidget(b7);

    place(g, 0, 0, QStringLiteral("工号"), e1);
    place(g, 0, 1, QStringLiteral("雇员名字"), e2);
    place(g, 0, 2, QStringLiteral("性别"), cb2);
    place(g, 0, 3, QStringLiteral("婚姻状况"), cb4);
    place(g, 1, 0, QStringLiteral("学历"), cb3);
    place(g, 1, 1, QStringLiteral("出生日期"), e3);
    place(g, 1, 2, QStringLiteral("入职日期"), e4);
    place(g, 1, 3, QStringLiteral("所属机构"), cb5);
    place(g, 2, 0, QStringLiteral("入职部门"), dept);
    place(g, 2, 1, QStringLiteral("职位"), cb6);
    place(g, 2, 2, QStringLiteral("联系电话"), e8);
    place(g, 2, 3, QStringLiteral("信息手机"), e9);
    place(g, 3, 0, QStringLiteral("身份证号"), e5);
    place(g, 3, 1, QStringLiteral("邮编"), e10);
    place(g, 3, 2, QStringLiteral("电子邮箱"), e11);
    place(g, 3, 3, QStringLiteral("QQ号"), e12);
    place(g, 4, 0, QStringLiteral("登记地址"), e6, 2);
    place(g, 4, 2, QStringLiteral("现住地址"), e7, 2);
    place(g, 5, 0, QStringLiteral("离职日期"), e13);
    place(g, 5, 1, QStringLiteral("离职原因"), e14, 2);
    g->addWidget(c2, 5, 7);
    place(g, 6, 0, QStringLiteral("其它备注"), e15, 2);
    g->addWidget(c3, 6, 5);
    g->addWidget(c4, 6, 7);
    // The tree spans columns 1 to 3 of the last row.
    g->addWidget(tv1, 7, 1, 1, 3);
    for (int c : {1, 3, 5, 7})
        g->setColumnStretch(c, 1);
}

// The box is blank when 部门代码 is invalid, null or negative, as on a new record with no department
// yet. Otherwise it shows the looked-up name.
void Tgy::showNames()
{
    // the department box shows its name, not its number
    const QVariant v = Q1.value(Dept);
    const int id = Sql::toInt(v);
    e16->setText(!v.isValid() || v.isNull() || id < 0 ? QString() : EmployeeArchive::DepartmentName(id));
}

// Signals from cb6 are blocked while it is rebuilt. When not editing and DM->Qjob is not active,
// the combo is left empty. The panel then reloads so 岗位代码 is shown in the new list, and the name
// box is refreshed.
void Tgy::fillPositions()
{
    const QSignalBlocker block(cb6);
    cb6->clear();
    try {
        if (Q1.editing()) {
            for (const EmployeeArchive::Position &p : Q1.Positions())
                cb6->addItem(p.name, p.id);
        } else if (DM->Qjob.isActive()) {
            DataSet &q = DM->Qjob;
            for (int r = 0; r < q.recordCount(); ++r)
                cb6->addItem(q.valueAt(r, QStringLiteral("职位")).toString(), Sql::toInt(q.valueAt(r, QStringLiteral("编号"))));
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    panel->load();
    showNames();
}

// The current 部门代码 is passed as the item to select.
void Tgy::fillTree()
{
    try {
        ArchiveUi::fillDepartmentTree(tv1, Q1.Departments(), Sql::toInt(Q1.value(Dept)));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// Works only while editing. The tree is refilled only when it is about to be shown, then its
// visibility is toggled.
void Tgy::b7Click()
{
    if (!Q1.editing())
        return;
    if (tv1->isHidden())
        fillTree();
    tv1->setVisible(tv1->isHidden());
}

// A double-click outside editing is ignored. After the department is set, the tree closes and
// positions are read again.
void Tgy::ChooseDepartment(int id)
{
    if (!Q1.editing())
        return;
    Q1.ChooseDepartment(id);
    tv1->hide();
    fillPositions();
}

void Tgy::b1Click()
{
    panel->firstClick();
}

void Tgy::b2Click()
{
    panel->secondClick();
}

// 删除 calls the archive directly, not through the panel.
void Tgy::b3Click()
{
    Q1.Delete();
}

// The grid is exported under the title from the archive's kind.
void Tgy::b4Click()
{
    ArchivePanel::Export(gv1, Q1.kind().exportTitle);
}

// The search is skipped when Guards::EditingBlocks reports true. A database failure only shows a
// message.
void Tgy::b6Click()
{
    if (Guards::EditingBlocks(b1))
        return;
    try {
        Q1.Search(cb1->currentIndex(), e0->text());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// Either way the old search text is cleared. Under 查询所有雇员资料 the box is disabled, and otherwise it
// takes focus for typing.
void Tgy::cb1Change()
{
    const bool all = cb1->currentIndex() == EmployeeArchive::All;
    e0->clear();
    e0->setEnabled(!all);
    if (!all)
        e0->setFocus();
}

// While editing, the click is undone so the detail panel stays open. Otherwise the panel follows
// the box.
void Tgy::c1Click()
{
    if (Q1.editing()) {
        c1->setChecked(true);   // not while a record is edited
        return;
    }
    detail->setVisible(c1->isChecked());
}

} // namespace archives
