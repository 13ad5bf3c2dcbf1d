/*
 * Shows the product archive in a grid over q, with a search by name code or by barcode and part
 * number, a category filter, and boxes that show or hide price columns. FormCreate restores the
 * saved grid layout and forces the cost columns hidden. It then opens the newest products and
 * fills cbCategory with an all entry at index 0, followed by the categories read from the
 * database. Every query runs through guarded, so a DbError becomes one message instead of escaping
 * the handler. The cost columns can be shown only after Session::CheckRight(153) allows it.
 */
#include "Tspcx.h"
#include "FormParts.h"
#include "Globals.h"
#include "Grid.h"
#include "PickQueries.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

// Only DbError is caught; any other exception leaves the handler.
template <class F> void Tspcx::guarded(F &&f)
{
    try {
        f();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

Tspcx::Tspcx(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tspcx"));
    setWindowTitle(QStringLiteral("商品档案查询"));
    q.setParent(this);

    auto mk = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    bExit = mk(QStringLiteral("退出"), "bExit");
    bSaveLayout = mk(QStringLiteral("保存布局"), "bSaveLayout");
    bManage = mk(QStringLiteral("管理商品"), "bManage");
    bSearch = mk(QStringLiteral("执行查询"), "bSearch");
    eSearch = new QLineEdit(this);
    eSearch->setObjectName(QStringLiteral("eSearch"));
    eSearch->setMinimumWidth(160);
    cbMode = new QComboBox(this);
    cbMode->setObjectName(QStringLiteral("cbMode"));
    cbMode->addItems({QStringLiteral("按品名助记码查询"), QStringLiteral("按条形码/料号查询")});
    cbCategory = new QComboBox(this);
    cbCategory->setObjectName(QStringLiteral("cbCategory"));
    cbCategory->setMinimumWidth(150);
    cCost = new QCheckBox(QStringLiteral("进价"), this);
    cCost->setObjectName(QStringLiteral("cCost"));
    cOther = new QCheckBox(QStringLiteral("其它价"), this);
    cOther->setObjectName(QStringLiteral("cOther"));
    cVip = new QCheckBox(QStringLiteral("VIP价"), this);
    cVip->setObjectName(QStringLiteral("cVip"));

    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setDataSet(&q);
    auto text = [](const char *f, const char *caption, int w) {
        return GridColumn::text(QString::fromUtf8(f), QString::fromUtf8(caption), w);
    };
    auto num = [](const char *f, GridColumn::Kind k, const char *caption, int w, bool blank = false, bool visible = true) {
        GridColumn c = GridColumn::number(QString::fromUtf8(f), k, QString::fromUtf8(caption), w);
        c.blankZero = blank;
        c.visible = visible;
        return c;
    };
    GridColumn partNo = text("料号", "料号", 80);
    partNo.blankZero = true;
    GridColumn barcode = text("条形码", "条形码", 110);
    barcode.blankZero = true;
    GridColumn id = num("商品编号", GridColumn::Int, "商品编号", 60);
    id.visible = false;
    // Cost, average cost, VIP and other prices start hidden, and so does the product id column.
    grid->setColumns({num("停用", GridColumn::Bool, "停用", 40), text("类别", "类别", 80), text("品名", "品名", 200),
                      text("单位", "单位", 45), num("进价", GridColumn::Money, "进价", 80, true, false),
                      num("平均价", GridColumn::Money, "成本价", 80, true, false), num("销售价", GridColumn::Money, "销售价", 80, true),
                      num("贵宾价", GridColumn::Money, "贵宾价", 80, true, false), num("其它价", GridColumn::Money, "其它价", 80, true, false),
                      num("库存", GridColumn::Qty, "库存", 70, true), text("规格", "规格", 90), partNo, barcode,
                      text("助记码", "助记码", 90), text("产地", "产地", 70), num("报价", GridColumn::Bool, "报价", 40),
                      num("序列", GridColumn::Bool, "序列", 40), num("打折", GridColumn::Bool, "打折", 40),
                      num("上限", GridColumn::Qty, "上限", 60), num("下限", GridColumn::Qty, "下限", 60),
                      num("件数量", GridColumn::Qty, "件数量", 60), num("散比例", GridColumn::Qty, "散比例", 60),
                      text("散单位", "散单位", 50), text("备注", "备注", 150), text("保修期", "质保期限", 70),
                      num("保质期", GridColumn::Int, "质保/天", 60), id});

    auto *bar = new QHBoxLayout;
    bar->addWidget(bExit);
    bar->addWidget(bSaveLayout);
    bar->addWidget(bManage);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("查找："), this));
    bar->addWidget(eSearch);
    bar->addWidget(cbMode);
    bar->addWidget(bSearch);
    bar->addWidget(cbCategory);
    bar->addSpacing(12);
    bar->addWidget(cCost);
    bar->addWidget(cOther);
    bar->addWidget(cVip);
    bar->addStretch();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(bar);
    l->addWidget(grid, 1);

    // Both filters route Return and Enter to the search.
    eSearch->installEventFilter(this);
    cbCategory->installEventFilter(this);
    FormParts::closeOnClick(bExit, this);
    connect(bSaveLayout, &QPushButton::clicked, this, &Tspcx::SaveLayoutClick);
    connect(bManage, &QPushButton::clicked, this, &Tspcx::ManageClick);
    connect(bSearch, &QPushButton::clicked, this, [this] { guarded([this] { SearchClick(); }); });
    // activated fires only when the user picks an entry, so filling the list in FormCreate opens
    // no query.
    connect(cbCategory, &QComboBox::activated, this, [this] { guarded([this] { CategoryChange(); }); });
    connect(cCost, &QCheckBox::clicked, this, &Tspcx::CostPricesClick);
    connect(cOther, &QCheckBox::clicked, this, &Tspcx::OtherPriceClick);
    connect(cVip, &QCheckBox::clicked, this, &Tspcx::VipPriceClick);

    // Runs after every widget and connection exists. A database error shows a message and leaves
    // the window open with whatever was filled so far.
    guarded([this] { FormCreate(); });
}

void Tspcx::FormCreate()
{
    cbMode->setCurrentIndex(0);
    GridTools::RestoreGridLayout(grid, LayoutName());
    // a saved layout never shows what right 153 guards
    setCost(false);
    // The other-price and VIP boxes follow what the restored layout shows.
    cOther->setChecked(grid->columnVisible(QStringLiteral("其它价")));
    cVip->setChecked(grid->columnVisible(QStringLiteral("贵宾价")));
    PickQueries::Open(q, PickQueries::BrowserNewest());
    cbCategory->clear();
    // Index 0 is the all entry. SearchClick and CategoryChange both read an index of 0 or below as
    // no category.
    cbCategory->addItem(AllCategories());
    QSqlQuery r = Sql::exec(DM->CON1(), PickQueries::ProductCategories().sql);
    while (r.next())
        cbCategory->addItem(r.value(0).toString());
    cbCategory->setCurrentIndex(0);
}

void Tspcx::SearchClick()
{
    const QString text = eSearch->text();
    const QString category = cbCategory->currentIndex() <= 0 ? QString() : cbCategory->currentText();
    // With no text and no category, the query stays as it is. Empty text with a category chosen
    // still searches by the category alone.
    if (text.isEmpty() && category.isEmpty())
        return;
    PickQueries::Open(q, PickQueries::BrowserSearch(PickQueries::BrowserMode(cbMode->currentIndex()), text, category));
}

void Tspcx::CategoryChange()
{
    // Choosing the all entry keeps the current rows rather than reloading them.
    if (cbCategory->currentIndex() <= 0)
        return;
    // The search text is cleared, so the category becomes the only filter.
    eSearch->clear();
    PickQueries::Open(q, PickQueries::BrowserCategory(cbCategory->currentText()));
}

void Tspcx::setCost(bool shown)
{
    // The box and both cost columns always change together.
    cCost->setChecked(shown);
    grid->setColumnVisible(QStringLiteral("进价"), shown);
    grid->setColumnVisible(QStringLiteral("平均价"), shown);
}

void Tspcx::CostPricesClick()
{
    const bool wanted = cCost->isChecked();
    bool allowed = false;
    // A DbError from the right check leaves allowed false, so the request is refused.
    guarded([&] { allowed = Session::CheckRight(153); });
    // refused: the columns and the box stay as they were
    setCost(allowed ? wanted : grid->columnVisible(QStringLiteral("进价")));
}

void Tspcx::OtherPriceClick()
{
    grid->setColumnVisible(QStringLiteral("其它价"), cOther->isChecked());
}

void Tspcx::VipPriceClick()
{
    grid->setColumnVisible(QStringLiteral("贵宾价"), cVip->isChecked());
}

void Tspcx::SaveLayoutClick()
{
    GridTools::SaveGridLayout(grid, LayoutName());
}

void Tspcx::ManageClick()
{
    Session::RunMenuItem(QStringLiteral("qy1"));
}

bool Tspcx::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the two watched widgets are examined. Return and the keypad Enter both
    // start the search and are consumed, so the widget itself does not handle them.
    if (event->type() == QEvent::KeyPress && (watched == eSearch || watched == cbCategory)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { SearchClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tspcx::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Maximising happens once, on the first show inside an MDI subwindow. When the window is shown
    // without one, the flag stays false and later shows try again.
    if (maximised_)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        maximised_ = true;
        sub->showMaximized();
    }
}

} // namespace archives
