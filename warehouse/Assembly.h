#pragma once
// Assembly (产品装配) and disassembly (产品拆分): one product named in the
// header is made from the lines (components out, the product in at 成本价格),
// or taken apart into them (the product out, the parts in). One form and one
// road; the member says which.

#include "StockBill.h"
#include "WarehouseNamespace.h"

namespace warehouse {

class AssemblyRoad : public StockBillRoad {
    Q_OBJECT
public:
    explicit AssemblyRoad(const StockBillMember &member, QObject *parent = nullptr);
    // Σ 数量 × 价格 of the lines: the assembled product's value, or the parts' (拆分总值).
    Money PartsTotal() const { return LinesTotal(); }

protected:
    void SetNewDefaults() override;
    // Assembly: 产品总值 from the lines, 成本价格 := 产品总值 / 装配数量.
    // Disassembly: 产品总值 := 拆分数量 × 成本价格.
    void WriteTotals() override;
    bool Validate() override;
    void RememberStored(const DataSet &storedHeader) override;
    // The stored header product's row straight into lskcb, then the stored lines.
    void QueueReversal(DataSet &storedLines) override;

private:
    bool stored_ = false;
    int product_ = 0;
    Money quantity_, price_;
};

class AssemblyBill : public StockBill {
    Q_OBJECT
public:
    explicit AssemblyBill(const StockBillMember &member, QWidget *parent = nullptr);

    QLineEdit *e_goodsNo = nullptr;      // 商品编号 of the header product
    QLineEdit *e_goodsName = nullptr;    // its 品名, with the picker button
    QPushButton *b_goods = nullptr;
    QLineEdit *e_category = nullptr;
    QLineEdit *e_quantity = nullptr;
    QLineEdit *e_price = nullptr;        // 成本价格
    QLineEdit *e_splitTotal = nullptr;   // 拆分总值 (disassembly; shown and printed only)

    // The header product's picker (only while editing).
    void HeaderProductClick();
    void OpenGoodsPicker() override;
    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    void EditBegun() override;
    void TotalsChanged() override;
    void DocumentShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;

private:
    void showProduct();
    void showSplitTotal();
};

} // namespace warehouse
