#pragma once
// The shared selection dialog: contacts, products and open orders are picked
// here and written straight into the asking form through its PickTarget.
// Modeless and made once; between picks it is only hidden.

#include "DataSet.h"
#include "PickTarget.h"
#include <QDialog>
#include <QMap>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QWidget;


namespace archives {

class TGGXZ : public QDialog {
    Q_OBJECT
public:
    enum Page { ContactsPage = 0, ProductsPage = 1, PurchaseOrdersPage = 2, SalesOrdersPage = 3 };
    enum class Kind { None, Supplier, Customer, Product, Order };

    explicit TGGXZ(QWidget *parent = nullptr);
    ~TGGXZ() override;

    // What a caller code asks for.
    static Kind KindOf(int code);
    static Page PageOf(int code);

    // Set-up for the pick in progress (run whenever the hidden dialog is shown).
    void FormShow();
    // Another caller asked while the dialog was open: the new code takes over
    // the pick; a code of another page sets that page up.
    Q_INVOKABLE void CallerChanged();
    Page CurrentPage() const;

    // contacts
    void ContactCategoryDblClick();
    void ContactSearch();           // 查询 / Enter
    void ContactSearchChange();     // each keystroke
    void b4Click();                 // 选择 a contact
    // products
    void GoodsCategoryDblClick();
    void GoodsSearch();             // 查询 / Enter
    void GoodsSearchChange();       // each keystroke
    void GoodsSearchEnter();        // Enter released in the search box: search and pick
    void Gv2DblClick();             // the current product into the entry panel
    void b7Click();                 // 选择 a product
    void NewContactClick();
    void NewGoodsClick();
    // orders
    void OrderClick();              // loads the lines of the current order
    void ImportClick();             // 导入所选订单

    // The entry panel as the pick writes it (the pack half).
    ProductPick Entry() const;
    bool ProductChosen() const;
    // Hands a path or web address to the desktop.
    static void ShellOpen(const QString &text);

    // contacts page
    QListWidget *lbContactCategories = nullptr;
    Grid *gvContacts = nullptr;
    QLineEdit *eContactSearch = nullptr;
    QComboBox *cbContactMode = nullptr;
    QCheckBox *cbOnlyCategory = nullptr;
    QPushButton *bContactQuery = nullptr, *bContactExit = nullptr, *bNewContact = nullptr, *b4 = nullptr;
    // products page
    QListWidget *lbGoodsCategories = nullptr;
    Grid *gvGoods = nullptr;
    QLineEdit *eGoodsSearch = nullptr;
    QComboBox *cbGoodsMode = nullptr;
    QCheckBox *cbCategoryFilter = nullptr;
    QPushButton *bGoodsQuery = nullptr, *bGoodsExit = nullptr, *bNewGoods = nullptr, *b7 = nullptr;
    // entry panel: simple half, pack half
    QWidget *simplePanel = nullptr, *packPanel = nullptr;
    QLabel *lSimpleName = nullptr, *lPackName = nullptr;
    QLineEdit *eQty = nullptr, *eUnit = nullptr, *ePrice = nullptr;
    QLineEdit *ePacks = nullptr, *ePerPack = nullptr, *ePackQty = nullptr, *ePackUnit = nullptr, *ePackPrice = nullptr;
    QComboBox *cbPackUnit = nullptr;
    // order pages (one widget set serves both codes)
    Grid *gvOrders = nullptr, *gvOrderLines = nullptr;
    QPushButton *bImport = nullptr, *bOrderExit = nullptr;
    QLabel *lOrderTitle = nullptr;

    DataSet qContacts{QStringLiteral("Q1")}, qGoods{QStringLiteral("Q2")};
    DataSet qContactCategories{QStringLiteral("Qlb1")}, qGoodsCategories{QStringLiteral("Qlb2")};
    DataSet qOrders{QStringLiteral("Q3")}, qOrderLines{QStringLiteral("Q4")};

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContactsPage();
    QWidget *buildProductsPage();
    QWidget *buildEntryPanel();
    QWidget *buildOrdersPage();
    void setUpContacts(int code);
    void setUpProducts(int code);
    void setUpOrders(int code);
    void resetEntry();
    void showPriceColumns(bool shown);
    void loadCategories(DataSet &q, QListWidget *list, const QString &sql);
    QString chosenCategory(const QListWidget *list) const;
    bool searchesAsTyping() const;
    void simpleQtyChanged();
    void packChanged();
    void finishPick();
    template <class F> void guarded(F &&f);

    QStackedWidget *pages_ = nullptr;
    QString contactCategory_;
    int setUpCode_ = 0;
    bool filling_ = false;
    ProductPick entry_;
    bool chosen_ = false;
    QMap<int, QString> shopNames_;
    bool shopNamesLoaded_ = false;
};

} // namespace archives
