#pragma once
// Partner loans (往来挂账): money lent to a partner (借出) or borrowed from one
// (借入), with a settlement term and a due date. The database turns each loan
// into a row of the settlement ledger, settled later by receipts and payments;
// a loan posted to an account also moves money through one journal row. The
// window lists the loans (往来挂账VIEW) in gv1, and the header follows the list.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "FinanceNamespace.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;


namespace finance {

class LoanRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit LoanRoad(QObject *parent = nullptr);

    // 借出 or 借入, empty when none is chosen.
    QString KindText() const;
    // The kind chosen: which amount is open, the term and the due date.
    void SetKind(const QString &kind);
    // 是否采用账户过账 unticked: no account.
    void SetPosting(bool on);
    // 借出金额 − 结算金额 (lent) or 借入金额 − 结算金额 (borrowed); 0 without a loan.
    Money Balance() const;
    QString PartnerName() const;
    // 所有未结算: every loan of the organisation not settled yet.
    void OpenUnsettled();
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;

protected:
    QString ListQuery() const override;
    void SetNewDefaults() override;
    bool Validate() override;
    void AfterSave() override;
    void AfterCommit(const QString &no) override;
    QString Term(const QString &name) const override;
};

class Twlgz : public DocumentForm {
    Q_OBJECT
public:
    explicit Twlgz(QWidget *parent = nullptr);

    LoanRoad &loan() { return *static_cast<LoanRoad *>(&road()); }

    QComboBox *a5 = nullptr;                     // 业务类别
    QLineEdit *a1 = nullptr;                     // the partner's name
    QPushButton *b_a1 = nullptr;
    QLineEdit *e_contact = nullptr, *e_phone = nullptr, *e_address = nullptr;
    QLineEdit *e_lent = nullptr, *e_borrowed = nullptr, *e_settled = nullptr, *e_balance = nullptr;
    QSpinBox *e_term = nullptr;                  // 结算期限
    QDateEdit *d_due = nullptr;                  // 期限日期
    QCheckBox *a12 = nullptr;                    // 是否采用账户过账
    QComboBox *a11 = nullptr, *a13 = nullptr;    // account, handler
    QPushButton *b_unsettled = nullptr;          // 所有未结算

    void a1ButtonClick();
    void a5Change();
    void a12Click();
    void b_unsettledClick();
    void PickContact(int code, const ContactPick &c) override;
    void SettleBadgeClick() override {}
    PrintRequest MakePrintRequest(const QString &templateName) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    void DocumentShown() override;
    void StateApplied() override;
    void TotalsChanged() override;
    bool VoucherEditing() const override;

private:
    void showBalance();
};

} // namespace finance
