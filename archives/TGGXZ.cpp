/*
 * A non-modal pick dialog with three stacked pages, contacts, products and open orders, chosen by
 * the caller code Picking::Code gives when the dialog is shown. FormShow resets the entry panel,
 * keeps the code in setUpCode_ and prepares the page. A pick builds a ContactPick, a ProductPick
 * or an order's lines and hands it to Picking::Target when that target accepts the code;
 * finishPick then ends the pick and hides the dialog. filling_ marks programmatic edits, so change
 * handlers neither search nor recompute meanwhile. Handlers run through guarded, which reports
 * database errors as a failed submission.
 */
#include "TGGXZ.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Grid.h"
#include "PickQueries.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

namespace {

// Contact categories matched exactly against the category list and passed to the contact queries.
const char *const SupplierCategory = "采购供应商";
const char *const CustomerCategory = "往来客商";
const char *const FreightCategory = "物流货运";

// Both ends are inclusive: inRange(100, 100, 110) is true.
bool inRange(int code, int lo, int hi) { return code >= lo && code <= hi; }

// Typed amounts: digits with an optional sign and decimals; the display
// decoration (currency symbol, thousands separators) is dropped when read.
Money readAmount(const QString &text)
{
    // Keeps only digits, '.' and '-', so a displayed "￥-1,234.50" is read as "-1234.50".
    QString t;
    for (const QChar ch : text)
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
            t += ch;
    return Money::fromString(t);
}

QString qtyText(Money m)
{
    // Four decimals, then trailing zeros and a trailing dot are cut: 2.5000 shows as "2.5", 3.0000
    // as "3".
    QString t = m.toFixed(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

// A price box: the login's signed money format while not being typed in.
class MoneyEdit : public QLineEdit {
public:
    // value_ holds the amount; the box shows it plain while focused and in the signed money format
    // otherwise.
    explicit MoneyEdit(QWidget *parent) : QLineEdit(parent)
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    void setMoney(Money m)
    {
        value_ = m;
        setText(hasFocus() ? m.toString() : FloatFormat::format(G.MoneyFormatSigned, m));
    }
    // While focused the typed text is read; otherwise the stored amount, so formatted text is
    // never parsed back.
    Money money() const { return hasFocus() ? readAmount(text()) : value_; }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        // The plain amount replaces the formatted one and is selected, so typing replaces it.
        setText(qtyText(value_));
        selectAll();
        QLineEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        // The typed text is read before the base handler runs; setMoney runs after it, when the
        // box no longer has focus, so the formatted text is shown.
        value_ = readAmount(text());
        QLineEdit::focusOutEvent(e);
        setMoney(value_);
    }

private:
    Money value_;
};

// Valid only for ePrice and ePackPrice, which are created as MoneyEdit.
MoneyEdit *asMoney(QLineEdit *e) { return static_cast<MoneyEdit *>(e); }

QLineEdit *numberEdit(QWidget *parent, int decimals)
{
    auto *e = new QLineEdit(parent);
    // Unsigned digits with at most `decimals` places: with 2, "12.5" is accepted and "12.345"
    // refused; with 0, digits only. An empty box is accepted.
    const QString re = decimals > 0 ? QStringLiteral("^[0-9]*\\.?[0-9]{0,%1}$").arg(decimals) : QStringLiteral("^[0-9]*$");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(re), e));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QPushButton *button(const QString &text, QWidget *parent, const char *name)
{
    // Neither auto-default nor default, so Enter in a box does not click a button; eventFilter
    // handles Enter instead.
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

// Only DbError is caught; any other exception passes on.
template <class F> void TGGXZ::guarded(F &&f)
{
    try {
        f();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

TGGXZ::TGGXZ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GGXZ"));
    setModal(false);
    // no system close button: 退出 closes
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("商品查询选择"));
    // The data sets become children of the dialog and are destroyed with it.
    for (DataSet *q : {&qContacts, &qGoods, &qContactCategories, &qGoodsCategories, &qOrders, &qOrderLines})
        q->setParent(this);

    // The page order, 0 contacts, 1 products, 2 orders, is the index setCurrentIndex and
    // CurrentPage rely on.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildContactsPage());
    pages_->addWidget(buildProductsPage());
    pages_->addWidget(buildOrdersPage());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->addWidget(pages_);
    resize(940, 600);
}

TGGXZ::~TGGXZ() = default;

QWidget *TGGXZ::buildContactsPage()
{
    auto *page = new QWidget(this);
    lbContactCategories = new QListWidget(page);
    lbContactCategories->setObjectName(QStringLiteral("lbContactCategories"));
    gvContacts = new Grid(page);
    gvContacts->setObjectName(QStringLiteral("gvContacts"));
    gvContacts->setDataSet(&qContacts);
    GridColumn owner = GridColumn::text(QStringLiteral("所属机构"), QStringLiteral("所属机构"), 100);
    // The organisation name is looked up by shopid in shopNames_, filled in setUpContacts; an
    // unknown id shows empty.
    owner.calc = [this](const DataSet &ds, int row) { return QVariant(shopNames_.value(Sql::toInt(ds.valueAt(row, QStringLiteral("shopid"))))); };
    gvContacts->setColumns({GridColumn::text(QStringLiteral("名称"), {}, 180), GridColumn::text(QStringLiteral("联系人"), {}, 80),
                            GridColumn::number(QStringLiteral("欠款"), GridColumn::Money, {}, 90), GridColumn::text(QStringLiteral("类别"), {}, 80),
                            GridColumn::text(QStringLiteral("地址"), {}, 180), GridColumn::text(QStringLiteral("电话"), {}, 110), owner,
                            GridColumn::text(QStringLiteral("VIP号"), {}, 90)});

    eContactSearch = new QLineEdit(page);
    eContactSearch->setObjectName(QStringLiteral("eContactSearch"));
    cbContactMode = new QComboBox(page);
    cbContactMode->setObjectName(QStringLiteral("cbContactMode"));
    cbContactMode->addItems({QStringLiteral("按名称或联系人"), QStringLiteral("按电话或VIP号"), QStringLiteral("按地区或地址")});
    cbOnlyCategory = new QCheckBox(QStringLiteral("只限对应联系类别"), page);
    cbOnlyCategory->setObjectName(QStringLiteral("cbOnlyCategory"));
    cbOnlyCategory->setChecked(true);
    bContactQuery = button(QStringLiteral("查询"), page, "bContactQuery");
    bContactExit = button(QStringLiteral("退出"), page, "bContactExit");
    bNewContact = button(QStringLiteral("新增供应商"), page, "bNewContact");
    b4 = button(QStringLiteral("选择"), page, "b4");

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("查找："), page));
    bar->addWidget(eContactSearch, 1);
    bar->addWidget(cbContactMode);
    bar->addWidget(cbOnlyCategory);
    bar->addWidget(bContactQuery);
    bar->addStretch();
    bar->addWidget(bNewContact);
    bar->addWidget(b4);
    bar->addWidget(bContactExit);
    auto *split = new QSplitter(page);
    split->addWidget(lbContactCategories);
    split->addWidget(gvContacts);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({150, 780});
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(split, 1);
    l->addLayout(bar);

    connect(lbContactCategories, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { ContactCategoryDblClick(); }); });
    connect(bContactQuery, &QPushButton::clicked, this, [this] { guarded([this] { ContactSearch(); }); });
    connect(eContactSearch, &QLineEdit::returnPressed, this, [this] { guarded([this] { ContactSearch(); }); });
    connect(eContactSearch, &QLineEdit::textChanged, this, [this] { guarded([this] { ContactSearchChange(); }); });
    // A double-click picks the row as 选择 does.
    connect(gvContacts, &Grid::rowDoubleClicked, this, [this] { guarded([this] { b4Click(); }); });
    connect(b4, &QPushButton::clicked, this, [this] { guarded([this] { b4Click(); }); });
    // reject hides the dialog, and hideEvent ends the pick.
    connect(bContactExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(bNewContact, &QPushButton::clicked, this, &TGGXZ::NewContactClick);
    return page;
}

QWidget *TGGXZ::buildProductsPage()
{
    auto *page = new QWidget(this);
    lbGoodsCategories = new QListWidget(page);
    lbGoodsCategories->setObjectName(QStringLiteral("lbGoodsCategories"));
    gvGoods = new Grid(page);
    gvGoods->setObjectName(QStringLiteral("gvGoods"));
    gvGoods->setDataSet(&qGoods);
    // Price columns start hidden and show zero as blank; showPriceColumns decides which appear.
    auto price = [](const char *f) {
        GridColumn c = GridColumn::number(QString::fromUtf8(f), GridColumn::Money, {}, 80);
        c.blankZero = true;
        c.visible = false;
        return c;
    };
    GridColumn discount = GridColumn::number(QStringLiteral("打折"), GridColumn::Bool, {}, 40);
    GridColumn partNo = GridColumn::text(QStringLiteral("料号"), {}, 80);
    partNo.blankZero = true;
    GridColumn stock = GridColumn::number(QStringLiteral("库存"), GridColumn::Qty, {}, 70);
    stock.blankZero = true;
    GridColumn barcode = GridColumn::text(QStringLiteral("条形码"), {}, 110);
    barcode.blankZero = true;
    gvGoods->setColumns({discount, partNo, GridColumn::text(QStringLiteral("类别"), {}, 80),
                         GridColumn::text(QStringLiteral("品名"), {}, 200), stock, GridColumn::text(QStringLiteral("单位"), {}, 45),
                         price("销售价"), price("贵宾价"), price("其它价"), price("进价"), price("平均价"),
                         GridColumn::text(QStringLiteral("规格"), {}, 90), GridColumn::text(QStringLiteral("产地"), {}, 70),
                         GridColumn::text(QStringLiteral("保修期"), {}, 60), barcode,
                         GridColumn::number(QStringLiteral("保质期"), GridColumn::Int, {}, 60)});

    eGoodsSearch = new QLineEdit(page);
    eGoodsSearch->setObjectName(QStringLiteral("eGoodsSearch"));
    // The filters give the search box and the grid their Enter and Down handling in eventFilter.
    eGoodsSearch->installEventFilter(this);
    gvGoods->view()->installEventFilter(this);
    cbGoodsMode = new QComboBox(page);
    cbGoodsMode->setObjectName(QStringLiteral("cbGoodsMode"));
    cbGoodsMode->addItems({QStringLiteral("商品名称或助记码"), QStringLiteral("条形码扫描查询")});
    cbCategoryFilter = new QCheckBox(QStringLiteral("类别筛选"), page);
    cbCategoryFilter->setObjectName(QStringLiteral("cbCategoryFilter"));
    bGoodsQuery = button(QStringLiteral("查询"), page, "bGoodsQuery");
    bGoodsExit = button(QStringLiteral("退出"), page, "bGoodsExit");
    bNewGoods = button(QStringLiteral("新增商品资料"), page, "bNewGoods");
    b7 = button(QStringLiteral("选择"), page, "b7");

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("查找："), page));
    bar->addWidget(eGoodsSearch, 1);
    bar->addWidget(cbGoodsMode);
    bar->addWidget(cbCategoryFilter);
    bar->addWidget(bGoodsQuery);
    bar->addStretch();
    bar->addWidget(bNewGoods);
    bar->addWidget(bGoodsExit);
    auto *split = new QSplitter(page);
    split->addWidget(lbGoodsCategories);
    split->addWidget(gvGoods);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({150, 780});
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(split, 1);
    l->addLayout(bar);
    l->addWidget(buildEntryPanel());

    connect(lbGoodsCategories, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { GoodsCategoryDblClick(); }); });
    connect(bGoodsQuery, &QPushButton::clicked, this, [this] { guarded([this] { GoodsSearch(); }); });
    connect(eGoodsSearch, &QLineEdit::textChanged, this, [this] { guarded([this] { GoodsSearchChange(); }); });
    connect(gvGoods, &Grid::rowDoubleClicked, this, [this] { Gv2DblClick(); });
    connect(b7, &QPushButton::clicked, this, [this] { guarded([this] { b7Click(); }); });
    connect(bGoodsExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(bNewGoods, &QPushButton::clicked, this, &TGGXZ::NewGoodsClick);
    return page;
}

QWidget *TGGXZ::buildEntryPanel()
{
    // Two halves share the box: simplePanel for plain quantity, packPanel for packs times amount
    // per pack; setUpProducts shows one by the package mode. b7 is placed in this box.
    auto *box = new QGroupBox(QStringLiteral("选择商品"), this);
    auto *outer = new QHBoxLayout(box);

    // simple half
    simplePanel = new QWidget(box);
    simplePanel->setObjectName(QStringLiteral("simplePanel"));
    lSimpleName = new QLabel(simplePanel);
    lSimpleName->setObjectName(QStringLiteral("lSimpleName"));
    lSimpleName->setMinimumWidth(240);
    // Quantity accepts up to four decimals.
    eQty = numberEdit(simplePanel, 4);
    eQty->setObjectName(QStringLiteral("eQty"));
    eUnit = new QLineEdit(simplePanel);
    eUnit->setObjectName(QStringLiteral("eUnit"));
    eUnit->setReadOnly(true);
    eUnit->setFocusPolicy(Qt::NoFocus);
    ePrice = new MoneyEdit(simplePanel);
    ePrice->setObjectName(QStringLiteral("ePrice"));
    auto *sl = new QHBoxLayout(simplePanel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(QStringLiteral("商品："), simplePanel));
    sl->addWidget(lSimpleName, 1);
    sl->addWidget(new QLabel(QStringLiteral("数量"), simplePanel));
    sl->addWidget(eQty);
    sl->addWidget(new QLabel(QStringLiteral("单位"), simplePanel));
    sl->addWidget(eUnit);
    sl->addWidget(new QLabel(QStringLiteral("价格"), simplePanel));
    sl->addWidget(ePrice);
    eUnit->setMaximumWidth(60);
    eQty->setMaximumWidth(90);
    ePrice->setMaximumWidth(110);

    // pack half
    packPanel = new QWidget(box);
    packPanel->setObjectName(QStringLiteral("packPanel"));
    lPackName = new QLabel(packPanel);
    lPackName->setObjectName(QStringLiteral("lPackName"));
    lPackName->setMinimumWidth(200);
    // Whole packs only.
    ePacks = numberEdit(packPanel, 0);
    ePacks->setObjectName(QStringLiteral("ePacks"));
    cbPackUnit = new QComboBox(packPanel);
    cbPackUnit->setObjectName(QStringLiteral("cbPackUnit"));
    cbPackUnit->addItems({QStringLiteral("件"), QStringLiteral("箱"), QStringLiteral("包"), QStringLiteral("打"), QStringLiteral("令"),
                          QStringLiteral("盒"), QStringLiteral("扎"), QStringLiteral("篮"), QStringLiteral("捆")});
    // Amount per pack accepts two decimals.
    ePerPack = numberEdit(packPanel, 2);
    ePerPack->setObjectName(QStringLiteral("ePerPack"));
    // Read-only; filled by packChanged and simpleQtyChanged.
    ePackQty = new QLineEdit(packPanel);
    ePackQty->setObjectName(QStringLiteral("ePackQty"));
    ePackQty->setReadOnly(true);
    ePackQty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ePackUnit = new QLineEdit(packPanel);
    ePackUnit->setObjectName(QStringLiteral("ePackUnit"));
    ePackUnit->setReadOnly(true);
    ePackUnit->setFocusPolicy(Qt::NoFocus);
    ePackPrice = new MoneyEdit(packPanel);
    ePackPrice->setObjectName(QStringLiteral("ePackPrice"));
    auto *pl = new QHBoxLayout(packPanel);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(QStringLiteral("商品："), packPanel));
    pl->addWidget(lPackName, 1);
    pl->addWidget(new QLabel(QStringLiteral("件数"), packPanel));
    pl->addWidget(ePacks);
    pl->addWidget(cbPackUnit);
    pl->addWidget(new QLabel(QStringLiteral("件数量"), packPanel));
    pl->addWidget(ePerPack);
    pl->addWidget(new QLabel(QStringLiteral("数量"), packPanel));
    pl->addWidget(ePackQty);
    pl->addWidget(new QLabel(QStringLiteral("单位"), packPanel));
    pl->addWidget(ePackUnit);
    pl->addWidget(new QLabel(QStringLiteral("价格"), packPanel));
    pl->addWidget(ePackPrice);
    ePacks->setMaximumWidth(60);
    ePerPack->setMaximumWidth(70);
    ePackQty->setMaximumWidth(80);
    ePackUnit->setMaximumWidth(50);
    ePackPrice->setMaximumWidth(110);

    outer->addWidget(simplePanel, 1);
    outer->addWidget(packPanel, 1);
    outer->addWidget(b7);

    // These boxes pass Enter to eventFilter, which walks focus along them.
    for (QWidget *w : {static_cast<QWidget *>(eQty), static_cast<QWidget *>(ePrice), static_cast<QWidget *>(ePacks),
                       static_cast<QWidget *>(cbPackUnit), static_cast<QWidget *>(ePerPack), static_cast<QWidget *>(ePackQty),
                       static_cast<QWidget *>(ePackPrice)})
        w->installEventFilter(this);
    // Typing a quantity mirrors it into the pack half; changing packs or amount per pack
    // recomputes the quantity.
    connect(eQty, &QLineEdit::textChanged, this, &TGGXZ::simpleQtyChanged);
    connect(ePacks, &QLineEdit::textChanged, this, &TGGXZ::packChanged);
    connect(ePerPack, &QLineEdit::textChanged, this, &TGGXZ::packChanged);
    return box;
}

QWidget *TGGXZ::buildOrdersPage()
{
    auto *page = new QWidget(this);
    lOrderTitle = new QLabel(page);
    lOrderTitle->setObjectName(QStringLiteral("lOrderTitle"));
    gvOrders = new Grid(page);
    gvOrders->setObjectName(QStringLiteral("gvOrders"));
    gvOrders->setDataSet(&qOrders);
    gvOrders->setColumns({GridColumn::text(QStringLiteral("单号"), {}, 170),
                          GridColumn::number(QStringLiteral("订单金额"), GridColumn::Money, {}, 110),
                          GridColumn::number(QStringLiteral("交货日期"), GridColumn::Date, {}, 110)});
    gvOrderLines = new Grid(page);
    gvOrderLines->setObjectName(QStringLiteral("gvOrderLines"));
    gvOrderLines->setDataSet(&qOrderLines);
    auto hidden = [](GridColumn c) {
        c.visible = false;
        return c;
    };
    GridColumn subtotal = GridColumn::number(QStringLiteral("小计"), GridColumn::Money, {}, 90);
    // Computed per row as 数量 times 价格, for example 3 × 2.50 = 7.50.
    subtotal.calc = [](const DataSet &ds, int row) {
        return (Money::fromVariant(ds.valueAt(row, QStringLiteral("数量"))) * Money::fromVariant(ds.valueAt(row, QStringLiteral("价格")))).toVariant();
    };
    GridColumn done = GridColumn::number(QStringLiteral("完成"), GridColumn::Bool, {}, 45);
    done.readOnly = true;
    gvOrderLines->setColumns({GridColumn::text(QStringLiteral("料号"), {}, 80), GridColumn::text(QStringLiteral("类别"), {}, 80),
                              GridColumn::text(QStringLiteral("品名"), {}, 180),
                              hidden(GridColumn::number(QStringLiteral("件数"), GridColumn::Qty)), hidden(GridColumn::text(QStringLiteral("件单位"))),
                              hidden(GridColumn::number(QStringLiteral("件数量"), GridColumn::Qty)),
                              GridColumn::number(QStringLiteral("数量"), GridColumn::Qty, {}, 70), GridColumn::text(QStringLiteral("单位"), {}, 45),
                              GridColumn::number(QStringLiteral("价格"), GridColumn::Money, {}, 80), subtotal, done,
                              GridColumn::number(QStringLiteral("完成数量"), GridColumn::Qty, {}, 70),
                              GridColumn::text(QStringLiteral("条形码"), {}, 110), GridColumn::text(QStringLiteral("规格"), {}, 90)});
    // Footer sums of 小计 and 数量 and a count of lines.
    gvOrderLines->setFooter({{QStringLiteral("小计"), GridSummary::Sum, QStringLiteral("合计：#.##")},
                             {QStringLiteral("数量"), GridSummary::Sum, QStringLiteral("总量：#.##")},
                             {QStringLiteral("品名"), GridSummary::Count, QStringLiteral("商品=#（项）")}});
    bImport = button(QStringLiteral("导入所选订单"), page, "bImport");
    bOrderExit = button(QStringLiteral("退出"), page, "bOrderExit");

    auto *bar = new QHBoxLayout;
    bar->addWidget(lOrderTitle);
    bar->addStretch();
    bar->addWidget(bImport);
    bar->addWidget(bOrderExit);
    auto *split = new QSplitter(Qt::Vertical, page);
    split->addWidget(gvOrders);
    split->addWidget(gvOrderLines);
    split->setStretchFactor(1, 2);
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(split, 1);
    l->addLayout(bar);

    // A single click loads the lines of the order clicked.
    connect(gvOrders->view(), &QTreeView::clicked, this, [this] { guarded([this] { OrderClick(); }); });
    connect(bImport, &QPushButton::clicked, this, [this] { guarded([this] { ImportClick(); }); });
    connect(bOrderExit, &QPushButton::clicked, this, &QDialog::reject);
    return page;
}

// Maps a caller code to what it picks; codes in none of the lists give None. For example 26 is a
// customer, 40 a product and 51 an order.
TGGXZ::Kind TGGXZ::KindOf(int code)
{
    if (code == 1 || code == 11 || code == 13 || code == 16 || code == 17 || code == 23 || code == 25 || inRange(code, 100, 110))
        return Kind::Supplier;
    if (code == 3 || code == 5 || code == 7 || code == 15 || inRange(code, 18, 22) || code == 24 || inRange(code, 26, 29)
        || inRange(code, 200, 215))
        return Kind::Customer;
    if (code == 2 || code == 4 || code == 6 || code == 8 || code == 12 || code == 14 || inRange(code, 35, 50) || inRange(code, 300, 307))
        return Kind::Product;
    if (code == 51 || code == 61)
        return Kind::Order;
    return Kind::None;
}

TGGXZ::Page TGGXZ::PageOf(int code)
{
    // None and Product both fall to the products page; an order code picks purchase for 51 and
    // sales otherwise.
    switch (KindOf(code)) {
    case Kind::Supplier:
    case Kind::Customer:
        return ContactsPage;
    case Kind::Order:
        return code == 51 ? PurchaseOrdersPage : SalesOrdersPage;
    default:
        return ProductsPage;
    }
}

TGGXZ::Page TGGXZ::CurrentPage() const
{
    // Stacked index 2 serves both order pages; setUpCode_ tells them apart.
    if (pages_->currentIndex() == 2)
        return setUpCode_ == 51 ? PurchaseOrdersPage : SalesOrdersPage;
    return Page(pages_->currentIndex());
}

void TGGXZ::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show made by the program sets the page up, not a window-system show such as
    // restoring.
    if (!e->spontaneous())
        guarded([this] { FormShow(); });
}

void TGGXZ::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // A window-system hide keeps the pick open.
    if (e->spontaneous())
        return;
    showPriceColumns(false);
    // a pick ends with the dialog; the next opening names its caller again
    Picking::End();
}

void TGGXZ::FormShow()
{
    // The entry panel is cleared first, so no product from an earlier pick can be taken.
    resetEntry();
    const int code = Picking::Code();
    setUpCode_ = code;
    switch (PageOf(code)) {
    case PurchaseOrdersPage:
    case SalesOrdersPage:
        // The order pages return here and leave the price columns as they are.
        setUpOrders(code);
        return;
    case ContactsPage:
        setUpContacts(code);
        break;
    case ProductsPage:
        setUpProducts(code);
        break;
    }
    showPriceColumns(true);
}

// Called when another caller takes over while the dialog is open. The page is set up again when
// the page differs, or on the contacts page when the category differs: a supplier code followed by
// a customer code reloads with the other category. Otherwise only the code is adopted.
void TGGXZ::CallerChanged()
{
    const int code = Picking::Code();
    const Page page = PageOf(code);
    bool again = page != CurrentPage();
    if (!again && page == ContactsPage) {
        const QString wanted = code == 26 ? QString::fromUtf8(FreightCategory)
                               : KindOf(code) == Kind::Supplier ? QString::fromUtf8(SupplierCategory)
                                                                : QString::fromUtf8(CustomerCategory);
        again = wanted != contactCategory_;
    }
    if (again)
        guarded([this] { FormShow(); });
    else
        setUpCode_ = code;
}

void TGGXZ::showPriceColumns(bool shown)
{
    // All five are hidden first, so a change of mode never leaves an old set visible.
    for (const char *f : {"进价", "平均价", "销售价", "其它价", "贵宾价"})
        gvGoods->setColumnVisible(QString::fromUtf8(f), false);
    if (!shown || PageOf(setUpCode_) != ProductsPage)
        return;
    // Price mode 1 shows the selling prices; any other shows purchase and average cost.
    if (G.PriceMode == 1) {
        for (const char *f : {"销售价", "其它价", "贵宾价"})
            gvGoods->setColumnVisible(QString::fromUtf8(f), true);
    } else {
        for (const char *f : {"进价", "平均价"})
            gvGoods->setColumnVisible(QString::fromUtf8(f), true);
    }
}

void TGGXZ::loadCategories(DataSet &q, QListWidget *list, const QString &sql)
{
    // loaded once per run
    if (q.isActive())
        return;
    DM->OpenSql(q, sql);
    list->clear();
    // Each row's first column becomes an item.
    for (int row = 0; row < q.recordCount(); ++row)
        list->addItem(q.valueAt(row, 0).toString());
}

QString TGGXZ::chosenCategory(const QListWidget *list) const
{
    const QListWidgetItem *item = list->currentItem();
    // A null string when nothing is selected, which callers test with isNull.
    return item ? item->text() : QString();
}

bool TGGXZ::searchesAsTyping() const
{
    // Searches as you type except when the run mode is 互联网; then only Enter or 查询 searches.
    return G.RunMode != QStringLiteral("互联网");
}

void TGGXZ::setUpContacts(int code)
{
    pages_->setCurrentIndex(ContactsPage);
    if (KindOf(code) == Kind::Supplier) {
        setWindowTitle(QStringLiteral("采购供应商查询选择"));
        contactCategory_ = QString::fromUtf8(SupplierCategory);
        bNewContact->setText(QStringLiteral("新增供应商"));
    } else {
        setWindowTitle(QStringLiteral("往来客商查询选择"));
        contactCategory_ = QString::fromUtf8(CustomerCategory);
        bNewContact->setText(QStringLiteral("新增客户"));
    }
    // Code 26 keeps the customer button text but uses the freight category and title.
    if (code == 26) {
        contactCategory_ = QString::fromUtf8(FreightCategory);
        setWindowTitle(QStringLiteral("物流货运查询选择"));
    }
    // Organisation names are loaded once per dialog for the 所属机构 column.
    if (!shopNamesLoaded_) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select shopid,shop from 企业体系"));
        while (q.next())
            shopNames_.insert(Sql::toInt(q.value(0)), q.value(1).toString().trimmed());
        shopNamesLoaded_ = true;
    }
    loadCategories(qContactCategories, lbContactCategories, PickQueries::ContactCategories().sql);
    const QList<QListWidgetItem *> found = lbContactCategories->findItems(contactCategory_, Qt::MatchExactly);
    // Selects the matching category, or none when the list lacks it.
    lbContactCategories->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    PickQueries::Open(qContacts, PickQueries::ContactsNewest(contactCategory_));
    // Set while the search box is cleared, so clearing does not start a search.
    filling_ = true;
    cbContactMode->setCurrentIndex(0);
    eContactSearch->clear();
    filling_ = false;
    eContactSearch->setFocus();
}

void TGGXZ::setUpProducts(int code)
{
    pages_->setCurrentIndex(ProductsPage);
    setWindowTitle(QStringLiteral("商品查询选择"));
    const bool pack = G.PackageMode != 0;
    simplePanel->setVisible(!pack);
    packPanel->setVisible(pack);
    loadCategories(qGoodsCategories, lbGoodsCategories, PickQueries::ProductCategories().sql);
    // Code 40 lists products like the target's category; without a target an empty category is
    // passed.
    if (code == 40) {
        PickTarget *t = Picking::Target();
        PickQueries::Open(qGoods, PickQueries::ProductsLikeCategory(t ? t->ListCategory(code) : QString()));
    } else {
        PickQueries::Open(qGoods, PickQueries::ProductsNewest());
    }
    filling_ = true;
    cbGoodsMode->setCurrentIndex(0);
    eGoodsSearch->clear();
    filling_ = false;
    eGoodsSearch->setFocus();
}

void TGGXZ::setUpOrders(int code)
{
    pages_->setCurrentIndex(2);
    const bool purchase = code == 51;
    setWindowTitle(purchase ? QStringLiteral("采购订单选择") : QStringLiteral("销售订单选择"));
    lOrderTitle->setText(purchase ? QStringLiteral("采购订单") : QStringLiteral("销售订单"));
    // the lines of an order clicked at an earlier opening are not offered again
    qOrderLines.close();
    // The grid is rebound to the closed data set so it shows no lines.
    gvOrderLines->setDataSet(&qOrderLines);
    PickTarget *t = Picking::Target();
    // Open orders for the target's partner, or partner 0 when there is no target.
    PickQueries::Open(qOrders, PickQueries::OpenOrders(code, t ? t->OrderPartner(code) : 0));
}

void TGGXZ::resetEntry()
{
    // filling_ keeps simpleQtyChanged and packChanged from firing while the boxes are reset;
    // chosen_ false makes b7Click refuse.
    filling_ = true;
    entry_ = ProductPick();
    chosen_ = false;
    lSimpleName->clear();
    lPackName->clear();
    eQty->setText(QStringLiteral("1"));
    ePacks->setText(QStringLiteral("1"));
    ePerPack->setText(QStringLiteral("1"));
    ePackQty->setText(QStringLiteral("1"));
    cbPackUnit->setCurrentIndex(0);
    eUnit->clear();
    ePackUnit->clear();
    asMoney(ePrice)->setMoney(Money());
    asMoney(ePackPrice)->setMoney(Money());
    filling_ = false;
}

void TGGXZ::simpleQtyChanged()
{
    if (filling_)
        return;
    // the pack half follows: one piece per unit
    filling_ = true;
    // Unparsable text counts as zero. A quantity of 3 gives 3 packs of 1 and a quantity of "3".
    const Money q = Money::parseInput(eQty->text()).value_or(Money());
    ePacks->setText(q.toFixed(0));
    ePerPack->setText(QStringLiteral("1"));
    cbPackUnit->setCurrentIndex(0);
    ePackQty->setText(qtyText(q));
    filling_ = false;
}

void TGGXZ::packChanged()
{
    if (filling_)
        return;
    // Packs times amount per pack: 2 packs of 12.5 give "25". Unparsable text counts as zero.
    const Money q = Money::parseInput(ePacks->text()).value_or(Money()) * Money::parseInput(ePerPack->text()).value_or(Money());
    ePackQty->setText(qtyText(q));
}

ProductPick TGGXZ::Entry() const
{
    // The picked product's fields, with quantity, unit and price from whichever half is in use.
    ProductPick p = entry_;
    if (G.PackageMode != 0) {
        p.packs = Money::parseInput(ePacks->text()).value_or(Money());
        p.packUnit = cbPackUnit->currentText();
        p.perPack = Money::parseInput(ePerPack->text()).value_or(Money());
        // In pack mode quantity is derived: 4 packs of 6 give 24.
        p.quantity = p.packs * p.perPack;
        p.unit = ePackUnit->text();
        p.price = asMoney(ePackPrice)->money();
    } else {
        p.quantity = Money::parseInput(eQty->text()).value_or(Money());
        // In simple mode the quantity counts as that many packs of one 件, so 2.5 gives 2.5 packs.
        p.packs = p.quantity;
        p.perPack = Money::fromInt(1);
        p.packUnit = QStringLiteral("件");
        p.unit = eUnit->text();
        p.price = asMoney(ePrice)->money();
    }
    return p;
}

bool TGGXZ::ProductChosen() const
{
    // Needs both a pick made since the last reset and a product name.
    return chosen_ && !entry_.name.isEmpty();
}

// --- contacts

void TGGXZ::ContactCategoryDblClick()
{
    // Nothing happens when no category is selected.
    const QString c = chosenCategory(lbContactCategories);
    if (c.isNull())
        return;
    PickQueries::Open(qContacts, PickQueries::ContactsOfCategory(c));
}

void TGGXZ::ContactSearch()
{
    // Returns early when Guards::SearchTextEmpty reports an empty search box.
    if (Guards::SearchTextEmpty(eContactSearch))
        return;
    // The category narrows the search only when the box is ticked and a category is selected.
    const QString category = cbOnlyCategory->isChecked() ? chosenCategory(lbContactCategories) : QString();
    PickQueries::Open(qContacts, PickQueries::ContactsSearch(PickQueries::ContactMode(cbContactMode->currentIndex()),
                                                             eContactSearch->text(), category));
}

void TGGXZ::ContactSearchChange()
{
    // Typing only searches on non-empty text and when searching as typing is allowed, so clearing
    // the box keeps the list.
    if (filling_ || eContactSearch->text().isEmpty() || !searchesAsTyping())
        return;
    ContactSearch();
}

void TGGXZ::b4Click()
{
    if (Guards::NoDataToOperate(qContacts))
        return;
    // With no current row, row 0 is used.
    const int row = std::max(0, qContacts.recNo());
    auto v = [&](const char *f) { return qContacts.valueAt(row, QString::fromUtf8(f)); };
    ContactPick c;
    c.id = Sql::toInt(v("编号"));
    c.name = v("名称").toString();
    c.contact = v("联系人").toString();
    c.address = v("地址").toString();
    c.phone = v("电话").toString();
    c.vip = v("VIP号").toString();
    const int code = Picking::Code();
    PickTarget *target = Picking::Target();
    const Kind kind = KindOf(code);
    // The contact goes to the target only for a contact code it accepts; the pick ends either way.
    if (target && (kind == Kind::Supplier || kind == Kind::Customer) && target->AcceptsPick(code))
        target->PickContact(code, c);
    finishPick();
}

// --- products

void TGGXZ::GoodsCategoryDblClick()
{
    // Nothing happens when no category is selected.
    const QString c = chosenCategory(lbGoodsCategories);
    if (c.isNull())
        return;
    PickQueries::Open(qGoods, PickQueries::ProductsOfCategory(c));
}

void TGGXZ::GoodsSearch()
{
    const QString text = eGoodsSearch->text();
    // An empty search box is ignored without a message.
    if (text.isEmpty())
        return;
    const QString category = cbCategoryFilter->isChecked() ? chosenCategory(lbGoodsCategories) : QString();
    PickQueries::Open(qGoods, PickQueries::ProductsSearch(PickQueries::ProductMode(cbGoodsMode->currentIndex()), text, category));
}

void TGGXZ::GoodsSearchChange()
{
    // Empty text reaches GoodsSearch, which returns on it.
    if (filling_ || !searchesAsTyping())
        return;
    GoodsSearch();
}

void TGGXZ::GoodsSearchEnter()
{
    GoodsSearch();
    // a scanned code and its Enter search and pick in one stroke
    if (!searchesAsTyping() || !qGoods.isActive() || qGoods.isEmpty())
        return;
    qGoods.first();
    Gv2DblClick();
}

void TGGXZ::Gv2DblClick()
{
    // With nothing listed, focus goes back to the search box.
    if (!qGoods.isActive() || qGoods.isEmpty()) {
        eGoodsSearch->setFocus();
        return;
    }
    // With no current row, row 0 is used.
    const int row = std::max(0, qGoods.recNo());
    auto v = [&](const char *f) { return qGoods.valueAt(row, QString::fromUtf8(f)); };
    entry_ = ProductPick();
    entry_.productId = Sql::toInt(v("商品编号"));
    entry_.name = v("品名").toString();
    entry_.category = v("类别").toString();
    entry_.partNo = v("料号").toString();
    entry_.barcode = v("条形码").toString();
    entry_.spec = v("规格").toString();
    entry_.warrantyText = v("保修期").toString();
    entry_.warrantyDays = Sql::toInt(v("保质期"));
    entry_.averageCost = Money::fromVariant(v("平均价"));
    const QString unit = v("单位").toString();
    // Price mode 1 takes the selling price, 2 the average cost, and any other the purchase price.
    const Money price = Money::fromVariant(G.PriceMode == 1 ? v("销售价") : G.PriceMode == 2 ? v("平均价") : v("进价"));
    chosen_ = true;

    // Both halves are filled under filling_, so the change handlers do not overwrite each other.
    filling_ = true;
    lSimpleName->setText(entry_.name);
    lPackName->setText(entry_.name);
    eQty->setText(QStringLiteral("1"));
    ePacks->setText(QStringLiteral("1"));
    ePerPack->setText(QStringLiteral("1"));
    ePackQty->setText(QStringLiteral("1"));
    cbPackUnit->setCurrentIndex(0);
    eUnit->setText(unit);
    ePackUnit->setText(unit);
    asMoney(ePrice)->setMoney(price);
    asMoney(ePackPrice)->setMoney(price);
    filling_ = false;
    // Focus goes to the first box of the half in use, selected so it can be overtyped.
    if (G.PackageMode != 0) {
        ePacks->setFocus();
        ePacks->selectAll();
    } else {
        eQty->setFocus();
        eQty->selectAll();
    }
}

void TGGXZ::b7Click()
{
    // Refused until a product is picked.
    if (!ProductChosen()) {
        Messages::ShowInfo(QStringLiteral("请先查找或选择商品~!"));
        eGoodsSearch->setFocus();
        return;
    }
    const int code = Picking::Code();
    PickTarget *target = Picking::Target();
    // Only a product code the target accepts is offered the pick; when PickProduct refuses, the
    // dialog stays open.
    if (target && KindOf(code) == Kind::Product && target->AcceptsPick(code)) {
        if (!target->PickProduct(code, Entry()))
            return;   // refused: the caller said why; the dialog stays
    }
    // Reset to 0 before the pick ends, also when no target took the product.
    G.SelectCode = 0;
    finishPick();
}

void TGGXZ::NewContactClick()
{
    // The button text set in setUpContacts chooses the menu item: qy2 for 新增客户, qy3 otherwise.
    Session::RunMenuItem(bNewContact->text() == QStringLiteral("新增客户") ? QStringLiteral("qy2") : QStringLiteral("qy3"));
}

void TGGXZ::NewGoodsClick()
{
    Session::RunMenuItem(QStringLiteral("qy1"));
}

// --- orders

void TGGXZ::OrderClick()
{
    // Nothing happens when the order list is empty.
    if (Guards::NoDataToOperate(qOrders))
        return;
    const int row = std::max(0, qOrders.recNo());
    // Lines are asked for under the code the page was set up with, not the current caller code.
    PickQueries::Open(qOrderLines, PickQueries::OrderLines(setUpCode_, qOrders.valueAt(row, QStringLiteral("单号")).toString()));
}

void TGGXZ::ImportClick()
{
    // Nothing happens when no lines are loaded.
    if (Guards::NoDataToOperate(qOrderLines))
        return;
    const int code = Picking::Code();
    PickTarget *target = Picking::Target();
    // the header names the order the lines came from, wherever the order list now stands
    QString orderNo = qOrderLines.valueAt(0, QStringLiteral("单号")).toString().trimmed();
    if (orderNo.isEmpty())
        orderNo = qOrders.valueAt(std::max(0, qOrders.recNo()), QStringLiteral("单号")).toString();
    if (target && KindOf(code) == Kind::Order && target->AcceptsPick(code))
        target->PickOrderLines(code, orderNo, qOrderLines);
    // The lines are closed after being handed over, so they are not offered again.
    qOrderLines.close();
    finishPick();
}

void TGGXZ::finishPick()
{
    // The pick ends before the dialog hides.
    Picking::End();
    hide();
}

void TGGXZ::ShellOpen(const QString &text)
{
    // The text may be a web address or a local path; QUrl::fromUserInput turns it into a URL.
    QDesktopServices::openUrl(QUrl::fromUserInput(text));
}

bool TGGXZ::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled; returning true consumes the key.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // In the search box, Enter searches and may pick at once, and Down moves focus into the list.
    if (watched == eGoodsSearch) {
        if (enter) {
            guarded([this] { GoodsSearchEnter(); });
            return true;
        }
        if (key == Qt::Key_Down) {
            gvGoods->view()->setFocus();
            return true;
        }
    } else if (watched == gvGoods->view() && enter) {
        // Enter on the list picks the current row.
        Gv2DblClick();
        return true;
    } else if (enter) {
        // Enter walks the entry panel and ends in 选择
        QWidget *next = nullptr;
        // Enter moves along the entry panel: quantity to price, or packs, unit, per pack, quantity
        // and price.
        if (watched == eQty)
            next = ePrice;
        else if (watched == ePacks)
            next = cbPackUnit;
        else if (watched == cbPackUnit)
            next = ePerPack;
        else if (watched == ePerPack)
            next = ePackQty;
        else if (watched == ePackQty)
            next = ePackPrice;
        if (next) {
            next->setFocus();
            return true;
        }
        // Enter in either price box picks, as 选择 does.
        if (watched == ePrice || watched == ePackPrice) {
            guarded([this] { b7Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace archives
