#pragma once
// Payment (Tywfk) and receipt (Tskyw) vouchers: one form and one road that
// settle a partner's open documents of the settlement ledger. A voucher is
// entered, saved, printed, audited or deleted, never changed. Each of the two
// is a VoucherMember: everything in which they differ.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "Globals.h"
#include "FinanceNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;


namespace finance {

struct VoucherMember {
    DocumentKind kind;
    QString word;                    // 付款 / 收款: the messages are built around it
    QString dateColumn;              // 付款日期 / 收款日期
    QString dueColumn, paidColumn;   // 应付金额 / 已付金额 of 借贷结算VIEW
    int prepaidSign = -1;            // the available prepayment is this × 联系资料.预付款
    int Globals::*scopeShop = nullptr;     // PayScopeShopId / ReceiptScopeShopId
    int Globals::*editing = nullptr;       // PaymentEditing / ReceiptEditing
    QString journalPlain, journalPrepaid;  // 款项类别 of the journal row
    bool journalIncome = false;            // the amount is income (a receipt), else expense
    QString emptyPartnerList;              // no partner has anything open
    QString templateName, printTitle, printDataSet;

    // The texts built from the word.
    QString text(const char *before, const char *after = "") const;

    static VoucherMember Payment();   // Tywfk
    static VoucherMember Receipt();   // Tskyw
};

// The database side: the open documents of a partner, the checks, the save's
// journal row and the search.
class VoucherRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit VoucherRoad(const VoucherMember &member, QObject *parent = nullptr);
    const VoucherMember &member() const { return m_; }

    enum SearchMode { ByNumber = 0, BySettledDocument = 1, ByPartner = 2 };
    int searchMode = ByNumber;

    // The partners with open documents in the scope (名称, 往来单位), by name.
    void OpenPartners(DataSet &into) const;
    // The partner of the entry: its name and the prepayment it can draw on, read now.
    void LoadPartner(int partnerId);
    int partnerId() const { return header.isActive() ? header.integer(QStringLiteral("往来单位")) : 0; }
    QString partnerName() const { return partnerName_; }
    Money available() const { return available_; }
    // 查询筛选: the partner's open documents into the scratch lines; from/to limit
    // the business date (whole days) when valid. Answers the number of lines.
    int LoadOpenDocuments(const QDate &from, const QDate &to);
    // The range check of a line; armed once lines are loaded.
    bool rangeArmed = false;
    // Every line settles what is open on it.
    void FillAll();
    // Σ 本次结算 of the scratch lines.
    Money Amount() const { return LinesSum(QStringLiteral("本次结算")); }
    // 启用预付款付款: 账户 0 and 方式 137 when ticked; 方式 0 when unticked.
    void SetPrepaid(bool on);
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;

protected:
    void SetNewDefaults() override;
    void WriteTotals() override;
    bool Validate() override;
    void AfterSave() override;
    QString Term(const QString &name) const override;

private:
    bool rangeCheck(DataSet &line);
    VoucherMember m_;
    QString partnerName_;
    Money available_;
};

class Voucher : public DocumentForm {
    Q_OBJECT
public:
    explicit Voucher(const VoucherMember &member, QWidget *parent = nullptr);
    ~Voucher() override;

    VoucherRoad &voucher() { return *static_cast<VoucherRoad *>(&road()); }
    const VoucherMember &member() const { return m_; }

    QLineEdit *a1 = nullptr;          // the partner's name
    QPushButton *b_a1 = nullptr;      // the partner list
    QLineEdit *e_prepaid = nullptr;   // 预付款项 (read-only)
    QComboBox *a13 = nullptr;         // 方式
    QComboBox *c_account = nullptr, *c_handler = nullptr;
    QLineEdit *e_amount = nullptr;
    QCheckBox *a12 = nullptr;         // 启用预付款付款
    QWidget *filterPanel = nullptr;
    QCheckBox *c_dates = nullptr;     // 日期查询
    QDateEdit *d_from = nullptr, *d_to = nullptr;
    QPushButton *b11 = nullptr;       // 选择业务所属机构
    QPushButton *b12 = nullptr;       // 查询筛选
    QComboBox *c_searchMode = nullptr;
    Grid *gv3 = nullptr;              // the partner list panel
    DataSet partners;

    void a1ButtonClick();
    void gv3CellDblClick(int row);
    void b11Click();
    void b12Click();
    void a12Click();
    void N3Click();
    void b7Click();
    void gv1DblClick(int row);
    void PartnerChanged();

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void TotalsChanged() override;
    void DocumentShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    void closeEvent(QCloseEvent *e) override;
    void StateApplied() override;

private:
    void stateChanged(int state);
    VoucherMember m_;
};

class Tywfk : public Voucher {
    Q_OBJECT
public:
    explicit Tywfk(QWidget *parent = nullptr) : Voucher(VoucherMember::Payment(), parent) {}
};

class Tskyw : public Voucher {
    Q_OBJECT
public:
    explicit Tskyw(QWidget *parent = nullptr) : Voucher(VoucherMember::Receipt(), parent) {}
};

} // namespace finance
