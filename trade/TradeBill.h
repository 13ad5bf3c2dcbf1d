#pragma once
// The trade documents with a partner beside the sales outbound: purchase and
// sales orders (采购订单, 销售订单), the purchase receipt (采购进仓) and the
// purchase and sales returns (采购退回, 销售退回). One form and one road; a
// TradeBillMember says what a kind is, and each kind is a class under its own
// name that adds only its prints.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "TradeNamespace.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;


namespace trade {

struct TradeBillMember {
    DocumentKind kind;   // tables, prefix, rights, partner and warehouse columns, checks, texts, reversal

    QString numberCaption, partnerCaption;
    bool partnerIsDefaultSupplier = false;   // the new document starts with DefaultProvId, else no partner
    int partnerCode = 0, goodsCode = 0, priceMode = 0;   // selection dialog caller codes and price
    QString noPartnerMessage;                // goods picked before the partner
    QString personColumn, personCaption;
    QString warehouseCaption;                // the warehouse is kind.warehouseColumn
    QString dateColumn, dateCaption;
    QString dueDateColumn, dueDateCaption;   // the delivery date of an order
    QString termColumn, termCaption;         // days to pay or collect, shown "#天"
    enum Term { NoTerm, PayDays, CollectDays } termDefault = NoTerm;
    QString remarkCaption;                   // the 备注 box
    struct TextBox { QString column, caption; };
    QList<TextBox> textBoxes;                // further header texts (联系人, 电话 ...)
    bool partnerContactBoxes = false;        // the partner's 电话 and 地址 shown beside it
    QList<std::pair<QString, QVariant>> newValues;   // fixed header values at 新增 (采购方式 9, 订单号 "-")

    // Totals: totalColumn := Σ 数量 × 价格; with a tax rate, grossColumn takes
    // that sum, taxAmountColumn the tax on it and totalColumn both.
    QString totalColumn, totalCaption;
    QString taxRateColumn, grossColumn, grossCaption, taxAmountColumn, taxAmountCaption;

    bool orderFlags = false;                 // 已完成 and 终止执行 boxes; a finished or stopped order is not deleted
    int orderImportCode = 0;                 // 51: the 订单号 box's button imports an open order's lines
    QString noOrderMessage;
    bool removeLines = true;                 // 删除本行商品
    bool focusPartnerOnEdit = true;          // 新增 and 修改 put focus on the partner box

    // Line columns beyond the product, packs, quantity, price and subtotal.
    QStringList lineExtras;                  // any of 完成, 完成数量, 订单号, 备注, 质保期, 质保天, 序列, 销售单号, 成本

    struct Print { QString caption, templateName; };
    QList<Print> prints;                     // one entry: a plain 票据打印 button
    QString moreHint;                        // empty: no 更多功能 button
    bool serialNumbers = false;              // 录入/查看商品序列号 in 更多功能

    struct SearchKind { QString caption, condition; };   // condition: every ? takes the search text
    QList<SearchKind> searchKinds;           // empty: by number or the partner's name
    enum Voucher { NoVoucher, Payment, Receipt } lockedWhile = NoVoucher;

    static TradeBillMember PurchaseOrder();   // Tcgdj
    static TradeBillMember SalesOrder();      // Txsdj
    static TradeBillMember PurchaseReceipt(); // Tcgjc
    static TradeBillMember PurchaseReturn();  // Tcgth
    static TradeBillMember SalesReturn();     // Txsth
};

// The database side: defaults, totals, the order refusals and the searches.
class TradeBillRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit TradeBillRoad(const TradeBillMember &member, QObject *parent = nullptr);
    const TradeBillMember &member() const { return m_; }

    // The search kind of the tool bar's list (members with search kinds).
    int searchKind = 0;
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;
    // Header totals from the lines (with no lines all are 0).
    void ComputeTotals();

protected:
    void SetNewDefaults() override;
    void WriteTotals() override { ComputeTotals(); }
    bool RefuseDelete() override;

private:
    TradeBillMember m_;
};

class TradeBill : public DocumentForm {
    Q_OBJECT
public:
    TradeBill(const TradeBillMember &member, QWidget *parent = nullptr);

    TradeBillRoad &bill() { return *static_cast<TradeBillRoad *>(&road()); }
    const TradeBillMember &member() const { return m_; }

    QLineEdit *e_partner = nullptr;     // the partner's 名称 (the number is hidden)
    QPushButton *b_partner = nullptr;
    QLineEdit *e_phone = nullptr, *e_address = nullptr;   // the partner's, when shown
    QLineEdit *e_order = nullptr;       // 订单号, with b_order when orders are imported
    QPushButton *b_order = nullptr;
    QComboBox *c_person = nullptr, *c_warehouse = nullptr, *c_searchKind = nullptr;
    QLineEdit *e_total = nullptr;
    QPushButton *b_removeLine = nullptr;

    void PartnerButtonClick();
    void OpenGoodsPicker() override;
    void OrderButtonClick();
    void RemoveLineClick();

    // picks
    void PickContact(int code, const ContactPick &c) override;
    bool PickProduct(int code, const ProductPick &p) override;
    int OrderPartner(int code) const override;
    void PickOrderLines(int code, const QString &orderNo, DataSet &orderLines) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void LineChanged(int row) override;
    void TotalsChanged() override;
    void DocumentShown() override;
    bool VoucherEditing() const override;
    PrintRequest MakePrintRequest(const QString &templateName) override;

    // For the kinds' prints: the shown partner's name, phone and address, and
    // the display names of the header's employee and warehouse.
    QString partnerName() const;
    QString partnerPhone() const { return phone_; }
    QString partnerAddress() const { return address_; }
    QString personName() const;
    QString warehouseName() const;
    QString dateText(const QString &column) const;
    QString boxText(const QString &column) const;   // a header box's text as shown
    // The print request with the right, the template and the lines as data set.
    PrintRequest basePrint(const QString &templateName, const QString &linesName);

private:
    void editBegun();
    TradeBillMember m_;
    QString phone_, address_;
};

// The kinds under their own names.
class Tcgdj : public TradeBill {
    Q_OBJECT
public:
    explicit Tcgdj(QWidget *parent = nullptr) : TradeBill(TradeBillMember::PurchaseOrder(), parent) {}
protected:
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

class Txsdj : public TradeBill {
    Q_OBJECT
public:
    explicit Txsdj(QWidget *parent = nullptr) : TradeBill(TradeBillMember::SalesOrder(), parent) {}
protected:
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

class Tcgjc : public TradeBill {
    Q_OBJECT
public:
    explicit Tcgjc(QWidget *parent = nullptr) : TradeBill(TradeBillMember::PurchaseReceipt(), parent) {}
protected:
    PrintRequest MakePrintRequest(const QString &templateName) override;
private:
    DataSet serials_{QStringLiteral("序列号明细")};
};

class Tcgth : public TradeBill {
    Q_OBJECT
public:
    explicit Tcgth(QWidget *parent = nullptr) : TradeBill(TradeBillMember::PurchaseReturn(), parent) {}
protected:
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

class Txsth : public TradeBill {
    Q_OBJECT
public:
    explicit Txsth(QWidget *parent = nullptr) : TradeBill(TradeBillMember::SalesReturn(), parent) {}
protected:
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

} // namespace trade
