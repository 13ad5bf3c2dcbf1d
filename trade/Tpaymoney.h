#pragma once
// The instant settlement dialog (即时收款结算 / 即时付款结算): settles one
// receivable or payable document on the spot with a receipt (SK) or payment
// (FK) voucher of one line and one account-journal row. Created once at
// start-up and kept hidden between uses; the document forms reach it through
// the SettlementDialog interface of core.

#include "Money.h"
#include "SettlementDialog.h"
#include "WriteToken.h"
#include <QDialog>
#include <functional>
#include "TradeNamespace.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;


namespace trade {

// The database side of one settlement, without widgets.
class InstantSettlement {
public:
    enum class Outcome { Refused, Failed, Settled };

    int type = 0;              // 1 receipt (收款), 2 payment (付款)
    QString billNo;            // the document settled
    QString callerText;        // "(销售收款)" + partner name
    int partnerId = 0;         // 借贷结算.往来单位
    Money amountDue;           // 业务金额
    Money settledBefore;       // 已收/已付金额
    Money remaining() const { return amountDue - settledBefore; }

    QString kindWord() const;   // 收款 / 付款
    QString voucherTable() const;
    QString voucherLineTable() const;

    // The checks before the dialog is shown, in their order. True: nothing is
    // to be shown (a message has been given or the operator declined).
    bool Load(const QString &no, const QString &text, int settlementType);
    // The voucher numbers shown with the dialog; the voucher takes its own at
    // confirmation, inside its transaction.
    QString NextVoucherNo() const;
    QString NextSerialNo() const;
    // The checks of the confirm button, the question and the settlement
    // transaction; every message is shown here. The voucher number written
    // goes to *voucherNo.
    Outcome Confirm(const QString &accountName, const QString &amountText, QString *voucherNo = nullptr);

private:
    int rowId_ = 0;            // the 借贷结算 row loaded
    // The write token of the last try whose outcome was left unknown, with what it settled.
    WriteToken token_;
    Money tokenAmount_;
    QString tokenAmountText_;
};

class Tpaymoney : public QDialog, public SettlementDialog {
    Q_OBJECT
public:
    explicit Tpaymoney(QWidget *parent = nullptr);
    ~Tpaymoney() override;

    // SettlementDialog
    bool LoadSettlement(const QString &billNo, const QString &callerText, int type) override;
    void ShowSettlement(std::function<void()> settled) override;

    InstantSettlement &settlement() { return s_; }

    void p1Click();   // confirm

    QGroupBox *g_bill = nullptr;       // 结算业务单号
    QLineEdit *e_bill = nullptr;
    QLabel *l_caller = nullptr;
    QLineEdit *e_due = nullptr;        // 业务金额
    QLabel *l_settled = nullptr;
    QLineEdit *e_settled = nullptr;    // 已收/已付金额
    QLabel *l_remaining = nullptr;
    QLineEdit *e_remaining = nullptr;  // 应收/应付金额
    QLabel *l_operator = nullptr;
    QGroupBox *g_voucher = nullptr;    // 收款单号 / 付款单号
    QLineEdit *e_voucher = nullptr;
    QLineEdit *e_serial = nullptr;     // hidden running number
    QLabel *l_account = nullptr;
    QComboBox *cb_account = nullptr;
    QLabel *l_amount = nullptr;
    QLineEdit *e_amount = nullptr;     // 本次收款 / 本次付款
    QPushButton *p1 = nullptr;
    QPushButton *p2 = nullptr;

private:
    void showFigures();
    InstantSettlement s_;
    std::function<void()> settled_;
};

} // namespace trade
