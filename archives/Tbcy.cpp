/*
 * Builds a modal window with four stacked pages: departments, positions, warehouses and money
 * accounts. Each page is built by its build function and framed by pageFrame, which creates its
 * 新增, 修改, 删除 and 退出 buttons. wire then gives the page an ArchivePanel over the archive Q1 to Q4,
 * and the constructor binds the editor widgets to fields. The department archive Q1 is shared:
 * page 2's tree, its grid's department column and its department combo all read Q1.Nodes(), so
 * FormShow opens Q1 for page 1 and for page 2. A tree selection reaches SelectDepartment, and
 * closing through reject cancels unsaved edits in all four archives.
 */
#include "Tbcy.h"
#include "ArchivePanel.h"
#include "ArchiveUi.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

using ArchiveUi::edit;
using ArchiveUi::place;

namespace {

// Auto-default is turned off so that Enter in an edit box of the dialog does not press one of
// these buttons.
QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Both department trees (tv1 and tv2) are made here. The header is hidden and the width kept at
// 200 or more.
QTreeWidget *departmentTree(QWidget *parent, const char *name)
{
    auto *t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHeaderHidden(true);
    t->setMinimumWidth(200);
    return t;
}

} // namespace

// Codes 1 to 4 give the page titles, and any other code gives an empty string. The same text is
// used for a page's header and for the window title.
QString Tbcy::PageCaption(int code)
{
    switch (code) {
    case 1: return QStringLiteral("部门资料");
    case 2: return QStringLiteral("部门职位设置");
    case 3: return QStringLiteral("企业仓库设置");
    case 4: return QStringLiteral("企业账户设置");
    default: return {};
    }
}

Tbcy::Tbcy(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tbcy"));
    pages = new QStackedWidget(this);
    // Pages are added in code order, so the stack index is always code minus 1, which FormShow
    // relies on.
    pages->addWidget(pageFrame(1, buildDepartments(), QStringLiteral("a1.bmp")));
    pages->addWidget(pageFrame(2, buildPositions(), QStringLiteral("5.bmp")));
    pages->addWidget(pageFrame(3, buildWarehouses(), QStringLiteral("a2.bmp")));
    pages->addWidget(pageFrame(4, buildAccounts(), QStringLiteral("a3.bmp")));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->addWidget(pages);

    // This must come after the pageFrame calls, because it reads buttons[code] filled there. It
    // must also come before the bind calls below, which use the panel[code] it creates.
    wire(1, &Q1);
    wire(2, &Q2);
    wire(3, &Q3);
    wire(4, &Q4);

    // page 1: the department tree and its editor
    panel[1]->lockWhileEditing(tv1);
    panel[1]->bind(cb1, QStringLiteral("shopid"), ArchivePanel::Lookup);
    panel[1]->bind(cb2, QStringLiteral("所属"), ArchivePanel::Lookup);
    panel[1]->bind(e1, QStringLiteral("名称"), ArchivePanel::Text);
    panel[1]->bind(e2, QStringLiteral("负责人"), ArchivePanel::Text);
    panel[1]->bind(e3, QStringLiteral("编号"), ArchivePanel::Int, true);
    panel[1]->bind(e4, QStringLiteral("电话"), ArchivePanel::Text);
    // The parent-department combo is rebuilt for each record shown, so its entries match that
    // record.
    connect(&Q1, &Archive::recordShown, this, &Tbcy::fillParents);
    // The parent list differs between browsing (all nodes) and editing (ParentChoices), so it is
    // rebuilt on every state change.
    connect(&Q1, &Archive::stateChanged, this, [this](int state) {
        fillParents();
        // an operator limited to his organisation keeps it
        if (state != Archive::Browse && !G.SeeAllShops)
            cb1->setEnabled(false);
        if (state == Archive::New)
            e1->setFocus();
    });
    // Picking an organisation only counts while a record is edited. The archive records the new
    // organisation, then the parent list is rebuilt.
    connect(cb1, &QComboBox::activated, this, [this] {
        if (!Q1.editing())
            return;
        Q1.ChooseOrganisation(Sql::toInt(cb1->currentData()));
        fillParents();
    });
    // After a save or delete the trees are rebuilt from Q1.Nodes(), so new, renamed or removed
    // departments appear.
    connect(&Q1, &Archive::saved, this, &Tbcy::fillTrees);
    connect(&Q1, &Archive::deleted, this, &Tbcy::fillTrees);
    // With no current item treeDepartment returns -1, which SelectDepartment ignores.
    connect(tv1, &QTreeWidget::currentItemChanged, this, [this] { SelectDepartment(treeDepartment(tv1)); });

    // page 2: positions of the department chosen in the tree
    panel[2]->lockWhileEditing(tv2);
    // Page 2 locks both its tree and its grid while a position is edited.
    panel[2]->lockWhileEditing(gv2);
    panel[2]->bind(cb3, QStringLiteral("部门"), ArchivePanel::Lookup);
    panel[2]->bind(e5, QStringLiteral("职位"), ArchivePanel::Text);
    // The position editor box is shown only outside Browse. The department combo is refilled each
    // time because fillPositionDepartments narrows its choices while editing.
    connect(&Q2, &Archive::stateChanged, this, [this](int state) {
        fillPositionDepartments();
        editor2->setVisible(state != Archive::Browse);
        if (state != Archive::Browse)
            e5->setFocus();
    });
    connect(tv2, &QTreeWidget::currentItemChanged, this, [this] { SelectDepartment(treeDepartment(tv2)); });

    // page 3: warehouses
    panel[3]->lockWhileEditing(gv3);
    panel[3]->bind(cb4, QStringLiteral("shopid"), ArchivePanel::Lookup);
    panel[3]->bind(e6, QStringLiteral("仓库"), ArchivePanel::Text);
    panel[3]->bind(e7, QStringLiteral("仓管"), ArchivePanel::Text);
    panel[3]->bind(e8, QStringLiteral("编号"), ArchivePanel::Int, true);
    panel[3]->bind(e9, QStringLiteral("地址"), ArchivePanel::Text);
    connect(&Q3, &Archive::stateChanged, this, [this](int state) {
        if (state == Archive::New)
            e6->setFocus();
    });

    // page 4: money accounts
    panel[4]->lockWhileEditing(gv4);
    panel[4]->bind(cb5, QStringLiteral("shopid"), ArchivePanel::Lookup);
    panel[4]->bind(e10, QStringLiteral("名称"), ArchivePanel::Text);
    panel[4]->bind(e11, QStringLiteral("号码"), ArchivePanel::Text);
    panel[4]->bind(e12, QStringLiteral("说明"), ArchivePanel::Text);
    panel[4]->bind(e13, QStringLiteral("金额"), ArchivePanel::Money, true);
    connect(&Q4, &Archive::stateChanged, this, [this](int state) {
        if (state == Archive::New)
            e10->setFocus();
    });

    resize(760, 480);
    // FormShow runs last because it calls load on panel[1] to panel[4], which exist only after the
    // wire calls.
    FormShow();
}

// The four buttons are named by code: page 3, for example, gets b1_3 to b4_3. They are stored in
// buttons[code] for wire. 退出 goes through the reject override, so unsaved edits are cancelled.
QWidget *Tbcy::pageFrame(int code, QWidget *body, const QString &picture)
{
    auto *page = new QWidget(this);
    Buttons &b = buttons[code];
    const QString n = QString::number(code);
    b.b1 = button(page, QStringLiteral("b1_") + n, QStringLiteral("新增"));
    b.b2 = button(page, QStringLiteral("b2_") + n, QStringLiteral("修改"));
    b.b3 = button(page, QStringLiteral("b3_") + n, QStringLiteral("删除"));
    b.b4 = button(page, QStringLiteral("b4_") + n, QStringLiteral("退出"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(ArchiveUi::picture(page, picture));
    auto *title = new QLabel(PageCaption(code), page);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    title->setFont(f);
    bar->addWidget(title);
    bar->addStretch();
    for (QPushButton *x : {b.b1, b.b2, b.b3, b.b4})
        bar->addWidget(x);
    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addLayout(bar);
    // A stretch of 1 gives the page body all the height left under the button bar.
    lay->addWidget(body, 1);
    connect(b.b4, &QPushButton::clicked, this, &QDialog::reject);
    return page;
}

// 新增 and 修改 go through the panel's firstClick and secondClick, while 删除 calls the archive's Delete
// directly.
void Tbcy::wire(int code, Archive *a)
{
    Buttons &b = buttons[code];
    panel[code] = new ArchivePanel(a, this);
    panel[code]->setButtons(b.b1, b.b2, {b.b3, b.b4});
    connect(b.b1, &QPushButton::clicked, this, [this, code] { panel[code]->firstClick(); });
    connect(b.b2, &QPushButton::clicked, this, [this, code] { panel[code]->secondClick(); });
    connect(b.b3, &QPushButton::clicked, a, &Archive::Delete);
}

QWidget *Tbcy::buildDepartments()
{
    auto *body = new QWidget(this);
    tv1 = departmentTree(body, "tv1");
    auto *box = new QGroupBox(QStringLiteral("部门资料"), body);
    auto *g = new QGridLayout(box);
    cb1 = ArchiveUi::combo(box, "cb1", false);
    cb2 = ArchiveUi::combo(box, "cb2", false);
    e1 = edit(box, "e1");
    e2 = edit(box, "e2");
    e3 = edit(box, "e3");
    e4 = edit(box, "e4");
    place(g, 0, 0, QStringLiteral("所属机构"), cb1);
    place(g, 1, 0, QStringLiteral("所属部门"), cb2);
    place(g, 2, 0, QStringLiteral("部门名称"), e1);
    place(g, 3, 0, QStringLiteral("负责人"), e2);
    place(g, 4, 0, QStringLiteral("部门编号"), e3);
    place(g, 5, 0, QStringLiteral("联系电话"), e4);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    auto *lay = new QHBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tv1, 2);
    lay->addWidget(box, 3);
    return body;
}

QWidget *Tbcy::buildPositions()
{
    auto *body = new QWidget(this);
    tv2 = departmentTree(body, "tv2");
    gv2 = new Grid(body);
    gv2->setObjectName(QStringLiteral("gv2"));
    // The department name is found by a linear search of Q1.Nodes() for the row's 部门 id. An
    // unknown id gives an empty cell, so this column needs Q1 to be open.
    GridColumn dept = GridColumn::text(QStringLiteral("部门名称"), QStringLiteral("部门"), 160);
    dept.calc = [this](const DataSet &d, int row) {
        const int id = Sql::toInt(d.valueAt(row, QStringLiteral("部门")));
        for (const DepartmentArchive::Node &n : Q1.Nodes())
            if (n.id == id)
                return QVariant(n.name);
        return QVariant();
    };
    gv2->setColumns({GridColumn::text(QStringLiteral("职位"), QStringLiteral("职位"), 200), dept});
    gv2->view()->header()->setStretchLastSection(true);
    gv2->setDataSet(&Q2.list);
    editor2 = new QGroupBox(QStringLiteral("部门职位"), body);
    auto *g = new QGridLayout(editor2);
    cb3 = ArchiveUi::combo(editor2, "cb3", false);
    e5 = edit(editor2, "e5");
    place(g, 0, 0, QStringLiteral("所属部门"), cb3);
    place(g, 1, 0, QStringLiteral("职位名称"), e5);
    g->setColumnStretch(1, 1);
    // Hidden until a position is edited, when the stateChanged handler shows it.
    editor2->hide();
    auto *right = new QVBoxLayout;
    right->addWidget(gv2, 1);
    right->addWidget(editor2);
    auto *lay = new QHBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tv2, 2);
    lay->addLayout(right, 3);
    return body;
}

QWidget *Tbcy::buildWarehouses()
{
    auto *body = new QWidget(this);
    gv3 = new Grid(body);
    gv3->setObjectName(QStringLiteral("gv3"));
    gv3->setColumns({GridColumn::number(QStringLiteral("编号"), GridColumn::Int, QStringLiteral("编号"), 60),
                     GridColumn::text(QStringLiteral("仓库"), QStringLiteral("仓库名称"), 200)});
    gv3->view()->header()->setStretchLastSection(true);
    gv3->setDataSet(&Q3.list);
    auto *box = new QGroupBox(QStringLiteral("企业仓库"), body);
    auto *g = new QGridLayout(box);
    cb4 = ArchiveUi::combo(box, "cb4", false);
    e6 = edit(box, "e6");
    e7 = edit(box, "e7");
    e8 = edit(box, "e8");
    e9 = edit(box, "e9");
    place(g, 0, 0, QStringLiteral("所属机构"), cb4);
    place(g, 1, 0, QStringLiteral("仓库名称"), e6);
    place(g, 2, 0, QStringLiteral("负责人"), e7);
    place(g, 3, 0, QStringLiteral("编号"), e8);
    place(g, 4, 0, QStringLiteral("仓库地址"), e9);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    auto *lay = new QHBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(gv3, 2);
    lay->addWidget(box, 3);
    return body;
}

QWidget *Tbcy::buildAccounts()
{
    auto *body = new QWidget(this);
    gv4 = new Grid(body);
    gv4->setObjectName(QStringLiteral("gv4"));
    gv4->setColumns({GridColumn::number(QStringLiteral("编号"), GridColumn::Int, QStringLiteral("编号"), 50),
                     GridColumn::text(QStringLiteral("名称"), QStringLiteral("名称"), 120),
                     GridColumn::number(QStringLiteral("金额"), GridColumn::Money, QStringLiteral("金额"), 150),
                     GridColumn::text(QStringLiteral("说明"), QStringLiteral("说明"), 140)});
    // The footer sums the 金额 column using the given format.
    gv4->setFooter({{QStringLiteral("金额"), GridSummary::Sum, QStringLiteral("结余金额：#.00")}});
    gv4->view()->header()->setStretchLastSection(true);
    gv4->setDataSet(&Q4.list);
    auto *box = new QGroupBox(QStringLiteral("企业账户"), body);
    auto *g = new QGridLayout(box);
    cb5 = ArchiveUi::combo(box, "cb5", false);
    e10 = edit(box, "e10");
    e11 = edit(box, "e11");
    e12 = edit(box, "e12");
    e13 = edit(box, "e13");
    b17 = button(box, QStringLiteral("b17"), QStringLiteral("查询账户流水记录"));
    place(g, 0, 0, QStringLiteral("所属机构"), cb5);
    place(g, 1, 0, QStringLiteral("账户名称"), e10);
    place(g, 2, 0, QStringLiteral("账户账号"), e11);
    place(g, 3, 0, QStringLiteral("账户说明"), e12);
    place(g, 4, 0, QStringLiteral("账户尚有款项余额"), e13);
    g->addWidget(b17, 5, 1, Qt::AlignRight);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    auto *lay = new QHBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(gv4, 3);
    lay->addWidget(box, 2);
    return body;
}

// page_ is SelectCode clamped to 1 to 4: a SelectCode of 0 gives page 1, and 7 gives page 4. Only
// the archives the chosen page needs are opened. Organisation combos are restricted when the
// operator cannot see all shops.
void Tbcy::FormShow()
{
    page_ = std::clamp(G.SelectCode, 1, 4);
    pages->setCurrentIndex(page_ - 1);
    setWindowTitle(PageCaption(page_));
    try {
        for (QComboBox *c : {cb1, cb4, cb5})
            ArchivePanel::FillOrganisations(c, !G.SeeAllShops);
        switch (page_) {
        case 1:
        case 2:
            Q1.Open();
            fillTrees();
            // -1 is the same value treeDepartment gives when no tree item is current.
            Q2.ShowDepartment(-1);
            break;
        case 3:
            Q3.Open();
            break;
        case 4:
            Q4.Open();
            break;
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // All four panels are loaded, including those whose archive was not opened for this page.
    for (int i = 1; i <= 4; ++i)
        panel[i]->load();
}

// The department id is kept under Qt::UserRole in column 0. It is -1 when the tree has no current
// item.
int Tbcy::treeDepartment(QTreeWidget *tree) const
{
    QTreeWidgetItem *item = tree->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// Negative ids are ignored, and only the current page reacts. Pages 3 and 4 do nothing. While a
// record is edited, tree clicks neither move page 1 to another department nor change page 2's
// position list.
void Tbcy::SelectDepartment(int id)
{
    if (id < 0)
        return;
    try {
        if (page_ == 1 && !Q1.editing())
            Q1.locate(id);
        else if (page_ == 2 && !Q2.editing())
            Q2.ShowDepartment(id);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tbcy::fillTrees()
{
    // tv1 keeps the current Q1 record selected, and tv2 keeps whatever department it had current.
    const int current = Q1.hasRecord() ? Q1.key() : -1;
    fillTree(tv1, current);
    fillTree(tv2, treeDepartment(tv2));
}

void Tbcy::fillTree(QTreeWidget *tree, int current)
{
    ArchiveUi::fillDepartmentTree(tree, Q1.Nodes(), current);
}

// Signals from cb2 are blocked while it is cleared and refilled. Each entry is indented by its
// depth, found by walking the parent chain until the title node or an unknown id is reached. The
// walk is capped at 20 steps, which ends a cyclic chain. For example, a direct child of the title
// node counts one step, giving two full-width spaces, and its child gets four. The panel then
// loads again so the record's value is shown in the rebuilt combo.
void Tbcy::fillParents()
{
    const QSignalBlocker block(cb2);
    cb2->clear();
    const QList<DepartmentArchive::Node> choices = Q1.editing() ? Q1.ParentChoices() : Q1.Nodes();
    QHash<int, int> parents;
    for (const DepartmentArchive::Node &n : Q1.Nodes())
        parents.insert(n.id, n.parent);
    for (const DepartmentArchive::Node &n : choices) {
        int depth = 0;
        for (int id = n.id; id != DepartmentArchive::TitleNode && parents.contains(id) && depth < 20; id = parents.value(id))
            ++depth;
        cb2->addItem(QString(depth * 2, QChar(0x3000)) + n.name, n.id);
    }
    panel[1]->load();
}

// The organisation of Q2's department is found first. If that department is not in Q1, shop stays
// -1. While editing, only the title node and departments of that organisation are offered. While
// browsing, every node is listed, and the panel then reloads the bound value.
void Tbcy::fillPositionDepartments()
{
    const QSignalBlocker block(cb3);
    cb3->clear();
    // the selected department's organisation and the title node
    int shop = -1;
    const int selected = Q2.department();
    const QList<DepartmentArchive::Node> nodes = Q1.Nodes();
    for (const DepartmentArchive::Node &n : nodes)
        if (n.id == selected)
            shop = n.shopid;
    for (const DepartmentArchive::Node &n : nodes)
        if (n.id == DepartmentArchive::TitleNode || n.shopid == shop || !Q2.editing())
            cb3->addItem(n.name, n.id);
    panel[2]->load();
}

// Reached by each page's 退出 button and by Escape. Cancel runs on all four archives, not just the
// current page's.
void Tbcy::reject()
{
    // unsaved changes go with the window
    for (Archive *a : std::initializer_list<Archive *>{&Q1, &Q2, &Q3, &Q4})
        a->Cancel();
    QDialog::reject();
}

} // namespace archives
