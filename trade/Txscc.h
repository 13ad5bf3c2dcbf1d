#pragma once
// The sales outbound (销售出仓): goods that leave a warehouse for a customer.
// The reference kind of the document road: its own are the two entry panels,
// the sales arithmetic, the profit view and its eight prints.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "TradeNamespace.h"

class QLineEdit;
class QPushButton;


namespace trade {

// The database side of the kind: defaults, line arithmetic and totals.
class TxsccRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit TxsccRoad(QObject *parent = nullptr);
    static DocumentKind Kind();

    // 折扣金额 and 实收金额 of the current line from 数量, 价格, 折扣 (and the pack entry).
    void RecalculateCurrentLine();
    // Header totals from the lines (销售总额, 折扣金额, 税款金额, 实收金额, 销售成本).
    void ComputeTotals();

protected:
    void SetNewDefaults() override;
    void WriteTotals() override { ComputeTotals(); }
};

class Txscc : public DocumentForm {
    Q_OBJECT
public:
    explicit Txscc(QWidget *parent = nullptr);

    // The entry panel style of data/main.ini [sellfrom] showint: 1 detailed, else simple.
    bool Detailed() const { return detailed_; }

    QLineEdit *e_customer = nullptr;   // the customer's 名称 (客户编号 is hidden)
    QPushButton *b_customer = nullptr;
    QLineEdit *e_vip = nullptr;
    QPushButton *b_order = nullptr;
    QPushButton *b_removeLine = nullptr;
    Grid *gv2 = nullptr;               // the profit view

    void CustomerButtonClick();        // selection dialog, caller code 3
    void OpenGoodsPicker() override;   // caller code 4
    void OrderButtonClick();           // open orders of the customer, caller code 61
    void RemoveLineClick();
    void ShowProfitView();
    void SwitchPanel();

    // picks
    void PickContact(int code, const ContactPick &c) override;
    bool PickProduct(int code, const ProductPick &p) override;
    int OrderPartner(int code) const override;
    void PickOrderLines(int code, const QString &orderNo, DataSet &orderLines) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void LineChanged(int row) override;
    void TotalsChanged() override;
    void DocumentShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    bool VoucherEditing() const override;

private:
    TxsccRoad *xs() { return static_cast<TxsccRoad *>(&road()); }
    bool detailed_ = false;
    DataSet serials_{QStringLiteral("序列号明细")};
    QList<QWidget *> detailedOnly_;
};

} // namespace trade
