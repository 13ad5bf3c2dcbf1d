#pragma once
// Stocktaking (仓库盘点): a sheet holds, per product, the counted quantity beside
// the book quantity of the moment the line was made. Saving moves no stock;
// 更新商品库存 applies the counts once and locks the sheet. Sheets are entered
// by hand or generated from a warehouse's stock.

#include "StockBill.h"
#include "WarehouseNamespace.h"

class QComboBox;
class QFrame;


namespace warehouse {

class StocktakeRoad : public StockBillRoad {
    Q_OBJECT
public:
    explicit StocktakeRoad(QObject *parent = nullptr);
    // Σ (数量 − 现存数量) × 价格: the sheet's profit or loss.
    Money LinesTotal() const override;
    bool Applied() const { return header.integer(QStringLiteral("更新")) != 0; }
    // As stored: another workstation may have applied the sheet shown here.
    bool AppliedAsStored() const;
    // 更新商品库存: the counts become the warehouse's stock, once.
    bool Apply();
    // 未更新: the organisation's sheets not applied yet, and their count.
    void ListUnapplied(const QAbstractButton *saveButton);
    // 生成盘点表: a sheet of the warehouse's stock rows, in one transaction.
    // The warehouse by its 编号 (names can repeat across organisations), and
    // only one of the operator's organisation; its name for the question.
    // filter: 0 all, 1 above 0, 2 zero, 3 below 0. Returns the new number, or empty.
    QString Generate(int warehouse, const QString &warehouseName, const QString &category, int filter, const QString &filterText);

protected:
    void SetNewDefaults() override;
    bool Validate() override;
    QString SaveQuestion() const override;
    bool RefuseChangeFirst() override;
    bool RefuseDelete() override;
    // Nothing is queued; the locked sheet must still be unapplied.
    void QueueReversal(DataSet &storedLines) override;
};

class Tckpd : public StockBill {
    Q_OBJECT
public:
    explicit Tckpd(QWidget *parent = nullptr);
    StocktakeRoad &sheet() { return *static_cast<StocktakeRoad *>(&road()); }

    QPushButton *b10 = nullptr;        // 未更新
    QAction *N3 = nullptr;             // 更新商品库存
    QAction *N7 = nullptr;             // 自动生成盘点单 / 关闭生成盘点单
    QFrame *generation = nullptr;
    QComboBox *g_warehouse = nullptr, *g_category = nullptr, *g_filter = nullptr;
    QPushButton *g_run = nullptr;      // 生成盘点表

    void N3Click();
    void N7Click();
    void b10Click();
    void GenerateClick();
    void PrintClick(const QString &templateName);
    // A counted line carries the warehouse's book quantity of the moment.
    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    void EditBegun() override;
    void DocumentShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;

private:
    void warehouseChosen();
    int shownWarehouse_ = 0;
};

} // namespace warehouse
