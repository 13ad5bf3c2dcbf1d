/*
 * The product archive form: a tool bar for searching above a tab widget whose tab bar is hidden,
 * holding a batch page (editable grid gv1) and an editor page (fields, link group, grid gv2), both
 * grids showing the same list of Q1. ArchivePanel binds the editor widgets to fields of Q1 and
 * drives the add and modify buttons, while Q1's state and save signals switch pages and refresh
 * lookups. In batch mode the current row is copied when it becomes current, edits mark it dirty,
 * and leaving the row saves it through SaveBatchRow with the copied key and values. flushBatch
 * writes a pending row before any action that reloads the list, deletes, edits or closes.
 */
#include "Tspgl.h"
#include "FormParts.h"
#include "ArchivePanel.h"
#include "ArchiveUi.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

using ArchiveUi::edit;
using ArchiveUi::place;

namespace {

// First entry of cb2; index 0 means no category filter, which b7Click and cb2Change test with
// currentIndex() <= 0.
const QString AllCategories = QStringLiteral("组合所有类别查询");
// Key under which gv1's column layout is restored in the constructor and saved by bb2Click.
const QString LayoutName = QStringLiteral("商品管理");
// Tab indexes that follow the addTab order in the constructor; showPage and b5Click rely on them.
constexpr int BatchPage = 0, EditorPage = 1;

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Money column 80 wide; visible = false is passed for the 进价 and 平均价 columns, which the c6 check
// box shows and hides.
GridColumn money(const char *field, const char *caption, bool visible = true)
{
    GridColumn c = GridColumn::number(QString::fromUtf8(field), GridColumn::Money, QString::fromUtf8(caption), 80);
    c.blankZero = true;
    c.visible = visible;
    return c;
}

// Quantity column, 60 wide unless a width is given.
GridColumn qty(const char *field, const char *caption, int width = 60)
{
    return GridColumn::number(QString::fromUtf8(field), GridColumn::Qty, QString::fromUtf8(caption), width);
}

// Text column with blankZero set, used for the 料号 and 条形码 columns of both grids.
GridColumn code(const char *field, const char *caption, int width)
{
    GridColumn c = GridColumn::text(QString::fromUtf8(field), QString::fromUtf8(caption), width);
    c.blankZero = true;
    return c;
}

} // namespace

// The pages are built before the panel bindings and the connects, since those use widgets that
// buildBatchPage and buildEditorPage create.
Tspgl::Tspgl(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tspgl"));
    setWindowTitle(QStringLiteral("商品管理"));

    b1 = ArchiveUi::toolButton(this, "b1", QStringLiteral("新增"), QStyle::SP_FileIcon);
    b2 = ArchiveUi::toolButton(this, "b2", QStringLiteral("修改"), QStyle::SP_FileDialogDetailedView);
    b3 = ArchiveUi::toolButton(this, "b3", QStringLiteral("删除"), QStyle::SP_TrashIcon);
    b4 = ArchiveUi::toolButton(this, "b4", QStringLiteral("导出"), QStyle::SP_DialogSaveButton);
    b5 = ArchiveUi::toolButton(this, "b5", QStringLiteral("详细页面"), QStyle::SP_FileDialogListView);
    b6 = ArchiveUi::toolButton(this, "b6", QStringLiteral("退出"), QStyle::SP_DialogCloseButton);
    b7 = ArchiveUi::toolButton(this, "b7", QStringLiteral("查询"), QStyle::SP_FileDialogContentsView);
    // The item order matters: the index goes to Q1.Search as the search mode and is compared with
    // ProductArchive::All in e0Change and cb1Change.
    cb1 = ArchiveUi::combo(this, "cb1", false,
                           {QStringLiteral("按品名助记码查询"), QStringLiteral("按条形码/料号查询"), QStringLiteral("查询所有商品数据")});
    cb1->setCurrentIndex(0);
    e0 = edit(this, "e0");
    e0->setMinimumWidth(150);
    // Holds only the all-categories entry until ReloadLookups appends the categories.
    cb2 = ArchiveUi::combo(this, "cb2", false, {AllCategories});
    cb2->setCurrentIndex(0);
    cb2->setMinimumWidth(130);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QWidget *w : {b1, b2, b3, b4, b5, b6})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(cb1);
    bar->addWidget(e0, 1);
    bar->addWidget(cb2);
    bar->addWidget(b7);

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(buildBatchPage(), QStringLiteral("批量管理"));
    pages->addTab(buildEditorPage(), QStringLiteral("商品管理"));
    // Pages change only through showPage, called by b5Click, stateChanged and the constructor.
    pages->tabBar()->hide();   // the page button switches

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(bar);
    lay->addWidget(pages, 1);

    // Per the header comments, b1 and b2 also act as confirm and cancel while a record is being
    // edited.
    panel = new ArchivePanel(&Q1, this);
    panel->setButtons(b1, b2, {b3, b4, b5, b6});
    panel->lockWhileEditing(gv2);
    panel->bind(cb3, QStringLiteral("类别"), ArchivePanel::Combo);
    panel->bind(e1, QStringLiteral("品名"), ArchivePanel::Text);
    panel->bind(e2, QStringLiteral("条形码"), ArchivePanel::Text);
    panel->bind(e3, QStringLiteral("料号"), ArchivePanel::Text);
    panel->bind(e4, QStringLiteral("规格"), ArchivePanel::Text);
    panel->bind(e5, QStringLiteral("助记码"), ArchivePanel::Text);
    panel->bind(e6, QStringLiteral("产地"), ArchivePanel::Text);
    panel->bind(e7, QStringLiteral("保修期"), ArchivePanel::Text);
    panel->bind(e8, QStringLiteral("保质期"), ArchivePanel::Int);
    panel->bind(cb4, QStringLiteral("单位"), ArchivePanel::Combo);
    panel->bind(e12, QStringLiteral("散比例"), ArchivePanel::Number);
    panel->bind(cb5, QStringLiteral("散单位"), ArchivePanel::Combo);
    panel->bind(e13, QStringLiteral("件数量"), ArchivePanel::Number);
    panel->bind(e14, QStringLiteral("进价"), ArchivePanel::Money);
    panel->bind(e15, QStringLiteral("销售价"), ArchivePanel::Money);
    panel->bind(e16, QStringLiteral("贵宾价"), ArchivePanel::Money);
    panel->bind(e17, QStringLiteral("其它价"), ArchivePanel::Money);
    panel->bind(e9, QStringLiteral("上限"), ArchivePanel::Number);
    panel->bind(e10, QStringLiteral("下限"), ArchivePanel::Number);
    panel->bind(e11, QStringLiteral("备注"), ArchivePanel::Text);
    panel->bind(c2, QStringLiteral("停用"), ArchivePanel::Check);
    panel->setLocked(c2, true);   // stopped in the batch grid, where its check applies
    panel->bind(c3, QStringLiteral("报价"), ArchivePanel::Check);
    panel->bind(c4, QStringLiteral("序列"), ArchivePanel::Check);
    panel->bind(c5, QStringLiteral("打折"), ArchivePanel::Check);
    panel->bind(cb6, QStringLiteral("shopid"), ArchivePanel::Lookup, true);
    // Enter moves along each chain; the first ends at e17, whose event filter turns Enter into
    // b1Click while editing.
    panel->addEnterChain({cb3, e1, e2, e3, e4, e5, e6, e7, e8, cb4, e12, cb5, e13, e14, e15, e16, e17});
    panel->addEnterChain({e9, e10, e11});
    e17->installEventFilter(this);

    connect(b1, &QToolButton::clicked, this, &Tspgl::b1Click);
    connect(b2, &QToolButton::clicked, this, &Tspgl::b2Click);
    connect(b3, &QToolButton::clicked, this, &Tspgl::b3Click);
    connect(b4, &QToolButton::clicked, this, &Tspgl::b4Click);
    connect(b5, &QToolButton::clicked, this, &Tspgl::b5Click);
    // Closing runs closeEvent, which writes any pending batch row first.
    FormParts::closeOnClick(b6, this);
    connect(b7, &QToolButton::clicked, this, &Tspgl::b7Click);
    // Enter searches at once; textEdited fires only on typing, not on setText, so cb1Change's text
    // does not start a search.
    connect(e0, &QLineEdit::returnPressed, this, &Tspgl::b7Click);
    connect(e0, &QLineEdit::textEdited, this, &Tspgl::e0Change);
    connect(cb1, &QComboBox::currentIndexChanged, this, &Tspgl::cb1Change);
    // activated fires only on a user choice, so refilling cb2 in ReloadLookups loads no category.
    connect(cb2, &QComboBox::activated, this, &Tspgl::cb2Change);
    connect(bb1, &QPushButton::clicked, this, &Tspgl::bb1Click);
    connect(bb2, &QPushButton::clicked, this, &Tspgl::bb2Click);
    connect(bb3, &QPushButton::clicked, this, &Tspgl::bb3Click);
    connect(b8, &QPushButton::clicked, this, &Tspgl::b8Click);
    connect(b9, &QPushButton::clicked, this, &Tspgl::b9Click);
    connect(b10, &QPushButton::clicked, this, &Tspgl::b10Click);
    // Sets Q1.autoMnemonic from the 自动 check box.
    connect(c1, &QCheckBox::toggled, this, [this](bool on) { Q1.autoMnemonic = on; });
    // Shows or hides the cost columns together: 进价 and 平均价, the latter captioned 成本价.
    connect(c6, &QCheckBox::toggled, this, [this](bool on) {
        gv1->setColumnVisible(QStringLiteral("进价"), on);
        gv1->setColumnVisible(QStringLiteral("平均价"), on);
    });
    // The ratio and unit are written into Q1 only while editing; showLink blocks these signals so
    // its display does not write back.
    connect(e19, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (Q1.editing())
            Q1.setLinkRatio(Money::fromString(t));
    });
    connect(cb7, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (Q1.editing())
            Q1.setLinkUnit(t);
    });
    connect(&Q1, &ProductArchive::linkChanged, this, &Tspgl::showLink);
    connect(&Q1, &Archive::stateChanged, this, &Tspgl::stateChanged);
    // Saves made while batchSaving() is true return here, so only other saves reload the lookups.
    connect(&Q1, &Archive::saved, this, [this] {
        if (Q1.batchSaving())
            return;
        ReloadLookups();
        // the editor's save shows the row as stored: the batch grid starts from that
        if (batchOn_)
            snapshotCurrent();
    });
    // Moves focus to the link widget matching the field name; other names are ignored.
    connect(&Q1, &Archive::focusRequested, this, [this](const QString &field) {
        if (field == QStringLiteral("比例"))
            e19->setFocus();
        else if (field == QStringLiteral("拆零单位"))
            cb7->setFocus();
        else if (field == QStringLiteral("关联"))
            b8->setFocus();
    });
    // the name also goes to the main window's quick web search
    connect(e1, &QLineEdit::textChanged, this, [](const QString &t) {
        // The quick search box may be absent, so it is checked before use.
        if (Session::QuickSearchBox())
            Session::QuickSearchBox()->setText(t);
    });
    // rows changed in the batch grid are saved when the cursor leaves them
    connect(&Q1.list, &DataSet::currentChanged, this, [this] {
        // Skipped outside batch mode, while SaveBatchRow moves the cursor itself, and while a
        // record is open in the editor.
        if (!batchOn_ || Q1.batchSaving() || Q1.editing())
            return;
        // rowLeft must run first: it takes the old row's key and values before snapshotCurrent
        // overwrites them with the new row's.
        rowLeft();
        snapshotCurrent();
    });
    connect(&Q1.list, &DataSet::rowChanged, this, [this] {
        // Same three conditions as the cursor handler, so only user edits in the batch grid mark
        // the row dirty.
        if (batchOn_ && !Q1.batchSaving() && !Q1.editing())
            dirty_ = true;
    });

    // A DbError from any step skips the remaining steps; e.g. if FillOrganisations throws, the
    // layout is not restored and Q1 is not opened.
    try {
        ArchivePanel::FillOrganisations(cb6, false);
        GridTools::RestoreGridLayout(gv1, LayoutName);
        Q1.Open();
        ReloadLookups();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // Runs whether or not the open succeeded; the form always starts on the batch page.
    panel->load();
    showLink();
    showPage(BatchPage);
    resize(1100, 680);
}

QWidget *Tspgl::buildBatchPage()
{
    auto *page = new QWidget(this);
    bb1 = button(page, "bb1", QStringLiteral("开始批量修改"));
    bb2 = button(page, "bb2", QStringLiteral("保存表格布局"));
    bb3 = button(page, "bb3", QStringLiteral("批量更改助记码"));
    c6 = new QCheckBox(QStringLiteral("显示进价/成本价格"), page);
    c6->setObjectName(QStringLiteral("c6"));
    gv1 = new Grid(page);
    gv1->setObjectName(QStringLiteral("gv1"));
    // Stock and average cost are read-only; the hidden 商品编号 column is also read-only so batch
    // edits cannot change the key that snapshotCurrent reads.
    GridColumn stock = qty("库存", "库存");
    stock.blankZero = true;
    stock.readOnly = true;
    GridColumn cost = money("平均价", "成本价", false);
    cost.readOnly = true;
    GridColumn id = GridColumn::number(QStringLiteral("商品编号"), GridColumn::Int, QStringLiteral("商品编号"), 60);
    id.readOnly = true;
    id.visible = false;
    gv1->setColumns({
        GridColumn::number(QStringLiteral("停用"), GridColumn::Bool, QStringLiteral("停用"), 40),
        GridColumn::text(QStringLiteral("类别"), QStringLiteral("类别"), 80),
        GridColumn::text(QStringLiteral("品名"), QStringLiteral("品名"), 180),
        GridColumn::text(QStringLiteral("单位"), QStringLiteral("单位"), 40),
        money("进价", "进价", false),
        cost,
        money("销售价", "销售价"),
        money("贵宾价", "贵宾价"),
        money("其它价", "其它价"),
        stock,
        GridColumn::text(QStringLiteral("规格"), QStringLiteral("规格"), 90),
        code("料号", "料号", 70),
        code("条形码", "条形码", 110),
        GridColumn::text(QStringLiteral("助记码"), QStringLiteral("助记码"), 70),
        GridColumn::text(QStringLiteral("产地"), QStringLiteral("产地"), 60),
        GridColumn::number(QStringLiteral("报价"), GridColumn::Bool, QStringLiteral("报价"), 40),
        GridColumn::number(QStringLiteral("序列"), GridColumn::Bool, QStringLiteral("序列"), 40),
        GridColumn::number(QStringLiteral("打折"), GridColumn::Bool, QStringLiteral("打折"), 40),
        qty("上限", "上限"),
        qty("下限", "下限"),
        qty("件数量", "件数量"),
        qty("散比例", "散比例"),
        GridColumn::text(QStringLiteral("散单位"), QStringLiteral("散单位"), 50),
        GridColumn::text(QStringLiteral("备注"), QStringLiteral("备注"), 120),
        GridColumn::text(QStringLiteral("保修期"), QStringLiteral("质保期限"), 70),
        GridColumn::number(QStringLiteral("保质期"), GridColumn::Int, QStringLiteral("质保/天"), 60),
        id,
    });
    // gv1 and gv2 share Q1.list, so moving the cursor in either grid moves the same current row.
    gv1->setDataSet(&Q1.list);
    auto *bar = new QHBoxLayout;
    bar->addWidget(bb1);
    bar->addWidget(bb2);
    bar->addWidget(bb3);
    bar->addWidget(c6);
    bar->addStretch();
    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addLayout(bar);
    lay->addWidget(gv1, 1);
    return page;
}

QWidget *Tspgl::buildEditorPage()
{
    auto *page = new QWidget(this);
    auto *box = new QGroupBox(QStringLiteral("商品资料"), page);
    auto *g = new QGridLayout(box);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    cb3 = ArchiveUi::combo(box, "cb3", true);
    cb4 = ArchiveUi::combo(box, "cb4", true);
    cb5 = ArchiveUi::combo(box, "cb5", true);
    cb6 = ArchiveUi::combo(box, "cb6", false);
    // Each pair holds the address of a member pointer, so the loop assigns the member itself.
    for (auto [e, n] : {std::pair{&e1, "e1"}, {&e2, "e2"}, {&e3, "e3"}, {&e4, "e4"}, {&e5, "e5"}, {&e6, "e6"},
                        {&e7, "e7"}, {&e8, "e8"}, {&e9, "e9"}, {&e10, "e10"}, {&e11, "e11"}, {&e12, "e12"},
                        {&e13, "e13"}, {&e14, "e14"}, {&e15, "e15"}, {&e16, "e16"}, {&e17, "e17"}})
        *e = edit(box, n);
    c1 = new QCheckBox(QStringLiteral("自动"), box);
    c1->setObjectName(QStringLiteral("c1"));
    c1->setChecked(true);
    c2 = new QCheckBox(QStringLiteral("系统停用"), box);
    c3 = new QCheckBox(QStringLiteral("是否报价"), box);
    c4 = new QCheckBox(QStringLiteral("开启序列号管理"), box);
    c5 = new QCheckBox(QStringLiteral("打折处理"), box);
    for (auto [c, n] : {std::pair{c2, "c2"}, {c3, "c3"}, {c4, "c4"}, {c5, "c5"}})
        c->setObjectName(QString::fromLatin1(n));
    b10 = button(box, "b10", QStringLiteral("获取条码"));

    auto *barcode = new QWidget(box);
    auto *bl = new QHBoxLayout(barcode);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(e2, 1);
    bl->addWidget(b10);
    auto *mnemonic = new QWidget(box);
    auto *ml = new QHBoxLayout(mnemonic);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->addWidget(e5, 1);
    ml->addWidget(c1);

    place(g, 0, 0, QStringLiteral("所属类别"), cb3);
    place(g, 0, 1, QStringLiteral("商品名称"), e1, 2);
    place(g, 0, 3, QStringLiteral("所属机构"), cb6);
    place(g, 1, 0, QStringLiteral("条形码"), barcode);
    place(g, 1, 1, QStringLiteral("物料编号"), e3);
    place(g, 1, 2, QStringLiteral("商品规格"), e4);
    // The label returned by place gets the event filter; a double click on it runs
    // Q1.MakeMnemonic.
    l5 = place(g, 1, 3, QStringLiteral("助记码"), mnemonic);
    l5->setToolTip(QStringLiteral("双击取品名拼音首字母"));
    l5->installEventFilter(this);
    place(g, 2, 0, QStringLiteral("商品产地"), e6);
    place(g, 2, 1, QStringLiteral("质保期限"), e7);
    place(g, 2, 2, QStringLiteral("日期/天"), e8);
    place(g, 2, 3, QStringLiteral("计量单位"), cb4);
    place(g, 3, 0, QStringLiteral("折零数量"), e12);
    place(g, 3, 1, QStringLiteral("散单位"), cb5);
    place(g, 3, 2, QStringLiteral("打包成整件数量"), e13);
    place(g, 3, 3, QStringLiteral("库存上限"), e9);
    place(g, 4, 0, QStringLiteral("最新进价"), e14);
    place(g, 4, 1, QStringLiteral("普通售价"), e15);
    place(g, 4, 2, QStringLiteral("VIP 价格"), e16);
    place(g, 4, 3, QStringLiteral("其它价格"), e17);
    place(g, 5, 0, QStringLiteral("库存下限"), e10);
    place(g, 5, 1, QStringLiteral("商品备注"), e11, 3);
    auto *flags = new QHBoxLayout;
    for (QCheckBox *c : {c2, c3, c4, c5})
        flags->addWidget(c);
    flags->addStretch();
    // The flag check boxes sit on row 6 from grid column 1 across 7 columns; only the odd columns
    // 1, 3, 5 and 7 stretch.
    g->addLayout(flags, 6, 1, 1, 7);
    for (int c : {1, 3, 5, 7})
        g->setColumnStretch(c, 1);

    auto *link = new QGroupBox(QStringLiteral("商品关联（库存不足将自动拆分关联商品）"), page);
    auto *lg = new QGridLayout(link);
    e18 = edit(link, "e18");
    // Read-only: the linked product is set only by a pick from the selection dialog and cleared by
    // b9.
    e18->setReadOnly(true);
    e19 = edit(link, "e19");
    e19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cb7 = ArchiveUi::combo(link, "cb7", true);
    b8 = button(link, "b8", QStringLiteral("选择商品"));
    b9 = button(link, "b9", QStringLiteral("取消关联"));
    place(lg, 0, 0, QStringLiteral("关联商品"), e18);
    place(lg, 0, 1, QStringLiteral("比例"), e19);
    place(lg, 0, 2, QStringLiteral("拆零单位"), cb7);
    lg->addWidget(b8, 0, 6);
    lg->addWidget(b9, 0, 7);
    lg->setColumnStretch(1, 3);
    lg->setColumnStretch(3, 1);
    lg->setColumnStretch(5, 1);

    gv2 = new Grid(page);
    gv2->setObjectName(QStringLiteral("gv2"));
    GridColumn stock = qty("库存", "库存");
    stock.blankZero = true;
    gv2->setColumns({GridColumn::text(QStringLiteral("类别"), QStringLiteral("类别"), 90),
                     GridColumn::text(QStringLiteral("品名"), QStringLiteral("品名"), 220),
                     code("条形码", "条形码", 120), code("料号", "料号", 80),
                     GridColumn::text(QStringLiteral("规格"), QStringLiteral("规格"), 100),
                     GridColumn::text(QStringLiteral("单位"), QStringLiteral("单位"), 50),
                     money("销售价", "销售价"), stock});
    gv2->setDataSet(&Q1.list);

    auto *lay = new QVBoxLayout(page);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(box);
    lay->addWidget(link);
    lay->addWidget(gv2, 1);
    return page;
}

// Maximises the MDI sub-window on the first show only; the zero-delay timer lets the current show
// finish first, and shownOnce_ keeps later shows from maximising again.
void Tspgl::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        QTimer::singleShot(0, sub, &QMdiSubWindow::showMaximized);
}

void Tspgl::closeEvent(QCloseEvent *e)
{
    flushBatch();
    QWidget::closeEvent(e);
}

// A double click on l5 and Enter on e17 while editing are consumed; all other events pass on, so
// Enter on e17 outside editing reaches the normal handling.
bool Tspgl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == l5 && event->type() == QEvent::MouseButtonDblClick) {
        Q1.MakeMnemonic();
        return true;
    }
    if (watched == e17 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Q1.editing()) {
            b1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// b5's text names the other page, the one its click will switch to.
void Tspgl::showPage(int index)
{
    pages->setCurrentIndex(index);
    b5->setText(index == BatchPage ? QStringLiteral("详细页面") : QStringLiteral("批量操作"));
}

// Refills every lookup combo from Q1 while keeping each current text. Editable boxes restore the
// text even when it is no longer listed; others select the matching item, or item 0 when findText
// gives -1. Example: a removed category in cb2 gives index max(0, -1) = 0, the all-categories
// entry. The blocker keeps cb7's currentTextChanged from writing a unit into Q1 during the refill.
// The panel and link display are reloaded after, since clearing the combos wiped the shown values.
void Tspgl::ReloadLookups()
{
    const QStringList categories = Q1.Categories();
    const QStringList units = Q1.Units();
    const QStringList splits = Q1.SplitUnits();
    auto refill = [](QComboBox *box, const QStringList &items, const QString &first = {}) {
        const QSignalBlocker block(box);
        const QString keep = box->currentText();
        box->clear();
        if (!first.isEmpty())
            box->addItem(first);
        box->addItems(items);
        if (box->isEditable())
            box->setCurrentText(keep);
        else
            box->setCurrentIndex(std::max(0, box->findText(keep)));
    };
    refill(cb2, categories, AllCategories);
    refill(cb3, categories);
    refill(cb4, units);
    refill(cb7, units);
    refill(cb5, splits);
    panel->load();
    showLink();
}

// The blockers stop the e19 and cb7 handlers from writing these displayed values back into Q1.
void Tspgl::showLink()
{
    const QSignalBlocker b1(e19), b2(cb7);
    e18->setText(Q1.linkText());
    e19->setText(ArchivePanel::plainNumber(Q1.linkRatio().toVariant()));
    cb7->setCurrentText(Q1.linkUnit());
}

// The link editors and the barcode button are usable in any state but Browse. During batch saves
// only that is done; otherwise leaving the editor in batch mode takes a new copy of the row, and
// entering it opens the editor page.
void Tspgl::stateChanged(int state)
{
    const bool editing = state != Archive::Browse;
    e19->setReadOnly(!editing);
    cb7->setEnabled(editing);
    b8->setEnabled(editing);
    b10->setEnabled(editing);
    if (Q1.batchSaving())
        return;
    if (!editing && batchOn_)
        snapshotCurrent();   // 取消: the row as it was read at 修改
    if (editing) {
        showPage(EditorPage);
        if (state == Archive::New) {
            // a new product shows zero prices and no link
            showLink();
            cb3->setFocus();
        }
    }
}

// Each action that changes Q1 writes the pending batch row first, so its edits are neither lost
// nor compared against a stale copy.
void Tspgl::b1Click()
{
    flushBatch();
    panel->firstClick();
}

void Tspgl::b2Click()
{
    flushBatch();
    panel->secondClick();
}

void Tspgl::b3Click()
{
    flushBatch();
    Q1.Delete();
}

// Exports gv1, the batch grid, whichever page is shown.
void Tspgl::b4Click()
{
    ArchivePanel::Export(gv1, Q1.kind().exportTitle);
}

void Tspgl::b5Click()
{
    showPage(pages->currentIndex() == BatchPage ? EditorPage : BatchPage);
}

// Does nothing when Guards::EditingBlocks(b1) returns true. The category is empty when cb2 is on
// its first entry.
void Tspgl::b7Click()
{
    if (Guards::EditingBlocks(b1))
        return;
    flushBatch();
    const QString category = cb2->currentIndex() <= 0 ? QString() : cb2->currentText();
    try {
        Q1.Search(cb1->currentIndex(), e0->text(), category);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tspgl::e0Change()
{
    // each keystroke searches, except for the whole list and over the internet
    if (e0->text().isEmpty() || cb1->currentIndex() == ProductArchive::All || G.RunMode == QStringLiteral("互联网"))
        return;
    b7Click();
}

// In the all-products mode e0 shows the fixed text 查询所有, otherwise it is cleared; the blocker
// keeps e0's text signals quiet during the change.
void Tspgl::cb1Change()
{
    const QSignalBlocker block(e0);
    e0->setText(cb1->currentIndex() == ProductArchive::All ? QStringLiteral("查询所有") : QString());
}

// Ignored while editing and on the all-categories entry; the search text is cleared because the
// category alone selects the rows.
void Tspgl::cb2Change()
{
    if (Q1.editing() || cb2->currentIndex() <= 0)
        return;
    flushBatch();
    e0->clear();
    try {
        Q1.ShowCategory(cb2->currentText());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// Copies every field of the current row plus its key from 商品编号 and clears dirty_. With no active
// list, no current row or an empty list, before_ stays empty, which rowLeft and flushBatch take as
// nothing to save.
void Tspgl::snapshotCurrent()
{
    dirty_ = false;
    before_.clear();
    const DataSet &d = Q1.list;
    if (!d.isActive() || d.recNo() < 0 || d.isEmpty())
        return;
    for (int i = 0; i < d.fieldCount(); ++i)
        before_ << d.valueAt(d.recNo(), i);
    beforeKey_ = Sql::toInt(d.valueAt(d.recNo(), d.fieldIndex(QStringLiteral("商品编号"))));
}

// Copies the key and values into the lambda because the caller runs snapshotCurrent right after,
// replacing the members before the timer fires. dirty_ is cleared now so the row is not queued
// twice.
void Tspgl::rowLeft()
{
    if (!dirty_ || before_.isEmpty())
        return;
    dirty_ = false;
    const int key = beforeKey_;
    const DataSet::Row before = before_;
    // saved after the grid has finished moving its cursor
    QTimer::singleShot(0, this, [this, key, before] {
        Q1.SaveBatchRow(key, before);
        snapshotCurrent();
    });
}

// The immediate form of rowLeft, for use before the list is reloaded or the form closes; skipped
// while a record is open in the editor.
void Tspgl::flushBatch()
{
    if (!batchOn_ || !dirty_ || before_.isEmpty() || Q1.editing())
        return;
    dirty_ = false;
    Q1.SaveBatchRow(beforeKey_, before_);
    snapshotCurrent();
}

// Flushing before the toggle means switching batch mode off still saves the pending row; switching
// it on copies the current row as the starting point. gv1 is editable only in batch mode.
void Tspgl::bb1Click()
{
    flushBatch();
    batchOn_ = !batchOn_;
    if (batchOn_)
        snapshotCurrent();
    gv1->setEditable(batchOn_);
    bb1->setText(batchOn_ ? QStringLiteral("取消批量修改") : QStringLiteral("开始批量修改"));
}

void Tspgl::bb2Click()
{
    GridTools::SaveGridLayout(gv1, LayoutName);
}

void Tspgl::bb3Click()
{
    Q1.BatchMnemonics();
}

// Only while editing. G.PriceMode is set before the selection dialog opens with code 304; the
// chosen product comes back through PickProduct.
void Tspgl::b8Click()
{
    if (!Q1.editing())
        return;
    G.PriceMode = 2;
    Session::ShowSelectDialog(304, this);
}

void Tspgl::b9Click()
{
    Q1.ClearLink();
}

void Tspgl::b10Click()
{
    Q1.GetBarcode();
}

// Only code 304, and only while Q1 is editing.
bool Tspgl::AcceptsPick(int code) const
{
    return code == 304 && Q1.editing();
}

// Always returns true; a pick that is not accepted is dropped without a change. An accepted pick
// sets the link and moves focus to the ratio field.
bool Tspgl::PickProduct(int code, const ProductPick &p)
{
    if (!AcceptsPick(code))
        return true;   // nothing to write into
    Q1.LinkProduct(p.productId, p.name);
    e19->setFocus();
    return true;
}

} // namespace archives
