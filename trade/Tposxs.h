#pragma once
// The POS sale screen (POS 销售系统): goods sold over the counter, one sale
// after the other, paid in cash or from a member's stored value. The lines
// are collected in the local scratch table POS明细 and written to the server
// with the header when the sale is settled.

#include "DataSet.h"
#include "Money.h"
#include "ReportEngine.h"
#include "WriteToken.h"
#include <QDateTime>
#include <QWidget>
#include "TradeNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trade {

class Tposjs;

// The entry line above the grid: the product found, its quantity, price and discount.
struct PosEntry {
    int productId = 0;
    QString name, unit, spec, barcode, category;
    Money quantity = Money::fromInt(1);
    Money price, cost;
    Money discount = Money::fromInt(100);
    Money received;
};

// The sale under way, without widgets.
class PosSale : public QObject {
    Q_OBJECT
public:
    explicit PosSale(QObject *parent = nullptr);
    ~PosSale() override;

    enum class Opening { Ready, NoServer, Refused };
    // The terminal's checks, the lookups and the first sale.
    Opening Open();

    // the header of the sale
    QString billNo;
    int customerId = 0;
    QDateTime saleTime;            // the workstation's time at the start; the server's after settlement
    int warehouse = 0, account = 0;
    QString warehouseName, accountName;
    Money discount = Money::fromInt(100);   // the sale's default discount
    // the customer (the terminal's default one, or the member chosen by VIP号)
    QString customerName, vip, contact, phone, address;
    int points = 0;
    Money storedValue;             // 预付款 of the customer
    bool memberChosen = false;
    QVector<QPair<QVariant, QString>> employees;   // the grid's 业务员 list

    DataSet lines{QStringLiteral("POS明细")};   // the scratch lines of the sale
    PosEntry entry;
    bool printReceipt = false, printTwice = false;

    // A line's amount: 数量 x 价格 x 折扣 / 100 to 0.0001; whole units with PosQz.
    static Money LineAmount(Money quantity, Money price, Money discountPercent);

    void StartNewSale();
    void ClearEntryLine();
    // Scan mode: the active product of a bar code into the entry line; false
    // (the message shown) when the code is empty or unknown.
    bool FindByBarcode(const QString &code);
    // Mnemonic mode: active products by bar code, 助记码 or 品名 into the shared goods query.
    bool FindByMnemonic(const QString &text);
    void ShowFoundGoods(const DataSet &goods);
    void RecalcEntry();
    enum class AddOutcome { Added, Refused, BackToPrice };
    // The entry line into the sale: a line of the same product, price and
    // discount takes its quantity, any other is a new line.
    AddOutcome AddEntryLine();
    // A line changed in the grid: its amount again.
    void RecalcCurrentLine();
    Money Total() const;
    Money TotalQuantity() const;
    QString LedText() const;

    bool ChooseMember(const QString &vipNo);
    void SetCustomer(int id);
    bool RemoveCurrentLine();
    bool ClearSale();

    // The checks before the settlement dialog opens.
    bool MayPayCash();
    bool MayPayMember();
    // Writes the sale in one transaction; once it is committed: the message,
    // the receipt and the next sale. False when nothing was written.
    bool SettleSale(bool member);
    // The header and the lines on the server (inside the settlement transaction).
    void PostSale(bool member, Money total);

    PrintRequest ReceiptRequest() const;
    void PrintReceipt();

signals:
    void saleStarted();
    void customerChanged();
    void entryChanged();

private:
    void openLines();
    // After the sale is stored: the message, the receipt and the next sale.
    bool concludeSettled(bool member, Money total);
    WriteToken token_;   // of the settlement whose answer may still be unknown
};

class Tposxs : public QWidget {
    Q_OBJECT
public:
    explicit Tposxs(QWidget *parent = nullptr);
    ~Tposxs() override;

    PosSale &sale() { return s_; }
    bool Refused() const { return refused_; }

    // keys
    void F1Click();    // 商品查询状态
    void F2Click();    // 转换条码状态
    void F3Click();    // 自动数量价格
    void F4Click();    // 查找会员VIP
    void DeleteLineClick();
    void ClearSaleClick();
    void CashClick();    // F12
    void MemberClick();  // F11
    void DesignClick();  // 打印票据设计
    void ExitClick();

    // entry
    void CodeEntered();        // Enter in the code box
    void CodeChanged();        // mnemonic search while typing
    void SearchGoods();        // mnemonic search of the code box's text
    void VipEntered();
    void AddLineClick();       // Enter in 实收
    void ChooseGoods(int row); // a row of the goods list

    // The settlement dialog opened by the last payment (open, not blocking).
    Tposjs *settlementDialog() const { return dialog_; }

    QLineEdit *e_no = nullptr, *e_date = nullptr, *e_machine = nullptr;
    QComboBox *cb_ware = nullptr, *cb_bank = nullptr;
    QLineEdit *e_vip = nullptr, *e_customer = nullptr, *e_points = nullptr, *e_cashier = nullptr, *e_discount = nullptr;
    QCheckBox *c_scan = nullptr, *c_print = nullptr, *c_auto = nullptr, *c_twice = nullptr;
    QPushButton *b_cash = nullptr, *b_member = nullptr, *b_design = nullptr, *b_draft = nullptr, *b_recall = nullptr,
                *b_exit = nullptr;
    QLabel *l_code = nullptr;
    QLineEdit *e_code = nullptr, *e_name = nullptr, *e_qty = nullptr, *e_price = nullptr, *e_disc = nullptr, *e_recv = nullptr;
    QLabel *l_unit = nullptr;
    QLabel *led = nullptr;
    Grid *gv1 = nullptr;       // the lines
    Grid *gv_goods = nullptr;  // the goods found by mnemonic

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The settlement dialog of a mode (Tposjs::Cash, Tposjs::Member) for the sale of the screen.
    void openSettlement(int mode);
    void showHeader();
    void showEntry();
    void readEntry();
    void showTotal();
    void setScanMode(bool scan);
    void closeRefused();
    PosSale s_;
    Tposjs *dialog_ = nullptr;
    bool refused_ = false;
    bool closing_ = false;
    bool showing_ = false;
    bool recalculating_ = false;
    bool shownOnce_ = false;
};

} // namespace trade
