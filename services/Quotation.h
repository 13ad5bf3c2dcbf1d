#pragma once
// Quotations: the assembly quotation (组装报价, Tdiy) and the general quotation
// (业务报价, Tywbj) are one kind of document on the document road, configured
// by a member each. Their lines are held in memory while editing (no scratch
// table) and written by the save; they move no stock and settle nothing. The
// assembly quotation adds states, templates, a profit view and the turning of
// a finished quotation into a sales outbound document.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "ServicesNamespace.h"
#include "WriteToken.h"

class QLineEdit;
class QPushButton;


namespace services {

struct QuoteMember {
    DocumentKind kind;
    QString customerColumn;        // 客户名称 / 客户 (the name the checks and the search use)
    QString amountColumn;          // 金额 / 报价金额
    QStringList serverDateColumns; // header dates a new quotation takes from the server
    bool hasStatus = false;        // 状态, templates, profit view and conversion (assembly only)
    int contactCode = 0;           // the selection dialog's code for the customer (20 / 29)
    int productCode = 0;           // the code of a product line (40 fills the slot, 35 appends)
    bool blankZeroMoney = false;   // money cells show nothing at zero
    QString footerCount;           // "组装商品=#项"
    QString customerMissing;       // the first save check's message
    QString noCustomerForLines;    // lines need a customer first
    QString logWord;               // DIY业务 / 业务报价: logged and told after 新增 / 修改
};

namespace Quotes {
QuoteMember Assembly();
QuoteMember General();
// The status texts of an assembly quotation.
extern const QString New, Sold, Void, Template;
// Column widths of the sales header the conversion writes the contact into.
constexpr int PhoneWidth = 30, AddressWidth = 50;
// A sales line's 质保期 is narrower than a quotation line's 保修说明.
constexpr int SaleWarrantyWidth = 15;
} // namespace Quotes

class QuoteRoad : public DocumentRoad {
    Q_OBJECT
public:
    QuoteRoad(QuoteMember member, QObject *parent = nullptr);
    const QuoteMember &member() const { return m_; }

    // Appends the lines of another quotation (a template, or the system's "0")
    // to the lines shown, under this quotation's number.
    void LoadTemplateLines(const QString &sourceNo);
    // Σ 数量 × 价格 and Σ 数量 × 成本 of the lines shown.
    Money Total() const { return LinesSum(QStringLiteral("数量"), QStringLiteral("价格")); }
    Money CostTotal() const { return LinesSum(QStringLiteral("数量"), QStringLiteral("成本")); }
    bool IsTemplate() const;
    QString Status() const;
    // Appends an empty line of category 自定义.
    void AppendCustomLine();

    // Turns the shown (finished) assembly quotation into a sales outbound
    // document in one transaction; the new number, or empty when refused or failed.
    QString ConvertToSale();

    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;

protected:
    void SetNewDefaults() override;
    void NewLinesOpened() override;
    void WriteTotals() override;
    bool Validate() override;
    bool RefuseChangeFirst() override;
    bool RefuseChange() override;
    bool RefuseDeleteFirst() override;
    bool RefuseDelete() override;
    QString SaveQuestion() const override;
    QString Term(const QString &name) const override;

private:
    QuoteMember m_;
    WriteToken convertToken_;   // of the conversion whose answer may still be unknown
};

// The window both quotations show: header boxes of the kind, the lines with
// their calculated columns and footer, the customer pick and the product pick.
class QuoteForm : public DocumentForm {
    Q_OBJECT
public:
    QuoteRoad &quote() { return *static_cast<QuoteRoad *>(&road()); }
    const QuoteRoad &quote() const { return *static_cast<const QuoteRoad *>(&road()); }

    QLineEdit *e_customer = nullptr;   // 客户名称 / 客户, typed or picked
    QPushButton *b_customer = nullptr; // its "..."
    QLineEdit *e_amount = nullptr;     // 报价金额

    void CustomerButtonClick();
    // A double click on the lines (or 选择商品): the product selection, once a customer is there.
    void OpenGoodsPicker() override;

    void PickContact(int code, const ContactPick &c) override;
    bool PickProduct(int code, const ProductPick &p) override;
    QString ListCategory(int code) const override;

protected:
    QuoteForm(QuoteMember member, QWidget *parent);
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void TotalsChanged() override;
    void LineChanged(int row) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;
    // The "..." of a line cell was clicked.
    virtual void LineButtonClick(int row, const QString &field) = 0;
    // The customer box with its "..." button, on the row and column given.
    void addCustomerBox(QGridLayout *panel, int row, int col, const QString &caption);
    // Profit columns and boxes shown (the assembly quotation's 显示组装业务利润).
    virtual bool ProfitShown() const { return false; }
    virtual void ProfitTotalsChanged(Money cost, Money profit) { (void)cost; (void)profit; }
    void shareName(const QString &name);
};

} // namespace services
