#pragma once
// Income (Tsryw, 收入单) and expense (Tkzyw, 开支单) vouchers: money that comes
// in or goes out without a partner document. One form and one road; each of
// the two is an IncomeBillMember with everything in which they differ. A
// voucher names one account and holds lines (subject, department, note,
// amount); its total goes to the account journal as one row.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "TDM.h"
#include "FinanceNamespace.h"

namespace core { class DepartmentTree; }
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;


namespace finance {

struct IncomeBillMember {
    DocumentKind kind;
    QString word;               // 收入 / 开支: the header's messages
    QString lineWord;           // 收入 / 支出: the lines' messages, captions and prints
    DataSet TDM::*subjects = nullptr;   // Qincome / Qinout
    QString journalCategory;    // 其它收入 / 其它开支
    bool income = true;         // the total is income on the account, else expense
    QString lineQuestion;       // asked before a line is removed
    QString templateName, printDataSet, printTitle;

    static IncomeBillMember Income();    // Tsryw
    static IncomeBillMember Expense();   // Tkzyw
};

class IncomeBillRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit IncomeBillRoad(const IncomeBillMember &member, QObject *parent = nullptr);
    const IncomeBillMember &member() const { return m_; }

    // A line of the entry panel: refused (with its message, false) without a
    // subject, a department or an amount above 0. `where` gets the box to focus.
    enum Box { SubjectBox, DepartmentBox, AmountBox };
    bool AddLine(int subject, const QString &subjectName, int department, const QString &departmentName,
                 const QString &note, const QString &amountText, Box *where);

protected:
    void WriteTotals() override;
    void AfterSave() override;
    QString Term(const QString &name) const override;

private:
    IncomeBillMember m_;
};

class IncomeBill : public DocumentForm {
    Q_OBJECT
public:
    explicit IncomeBill(const IncomeBillMember &member, QWidget *parent = nullptr);

    IncomeBillRoad &bill() { return *static_cast<IncomeBillRoad *>(&road()); }
    const IncomeBillMember &member() const { return m_; }

    // header
    QComboBox *c_account = nullptr, *c_handler = nullptr;
    QLineEdit *e_amount = nullptr;
    // the entry panel
    QWidget *entryPanel = nullptr;
    QLineEdit *a1 = nullptr, *a2 = nullptr, *a3 = nullptr, *a4 = nullptr;   // subject, department, note, amount
    QPushButton *b_a1 = nullptr, *b_a2 = nullptr, *b12 = nullptr;
    DepartmentTree *dt1 = nullptr, *dt2 = nullptr;                           // subjects, departments

    void b12Click();
    void a1ButtonClick();
    void a2ButtonClick();
    void dt1DblClick(int id, const QString &name);
    void dt2DblClick(int id, const QString &name);
    void N3Click();
    void ClearEntryPanel();
    void UpdateTotal();
    PrintRequest MakePrintRequest(const QString &templateName) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void TotalsChanged() override;
    void StateApplied() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTree(DepartmentTree *tree, QWidget *under);
    IncomeBillMember m_;
    int subject_ = -1, department_ = -1;
};

class Tsryw : public IncomeBill {
    Q_OBJECT
public:
    explicit Tsryw(QWidget *parent = nullptr) : IncomeBill(IncomeBillMember::Income(), parent) {}
};

class Tkzyw : public IncomeBill {
    Q_OBJECT
public:
    explicit Tkzyw(QWidget *parent = nullptr) : IncomeBill(IncomeBillMember::Expense(), parent) {}
};

} // namespace finance
