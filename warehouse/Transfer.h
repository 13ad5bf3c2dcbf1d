#pragma once
// Transfers between warehouses (仓库调拨): the lines leave the source warehouse
// (调出仓) and enter the target (调入仓), which may belong to another
// organisation. The form is the warehouse document form with a second
// warehouse instead of a department.

#include "StockBill.h"
#include "WarehouseNamespace.h"

class QCheckBox;


namespace warehouse {

class TransferRoad : public StockBillRoad {
    Q_OBJECT
public:
    explicit TransferRoad(QObject *parent = nullptr);
    // By number or a warehouse's name, among the documents the opening list shows.
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;

protected:
    // The organisation's 30 newest, and every transfer into one of its warehouses.
    QString ListQuery() const override;
    void SetNewDefaults() override;
    bool Validate() override;
    void RememberStored(const DataSet &storedHeader) override;
    // Back into the stored source warehouse, then out of the stored target.
    void QueueReversal(DataSet &storedLines) override;

private:
    int rememberedTarget_ = 0;
};

class Tckdb : public StockBill {
    Q_OBJECT
public:
    explicit Tckdb(QWidget *parent = nullptr);

    QComboBox *c_target = nullptr;   // 调入仓
    QCheckBox *c2 = nullptr;         // into a warehouse of another organisation
    // The option box: right 237, else it is unchecked again.
    void c2Click();

protected:
    void BuildHeader(QGridLayout *panel) override;
    void EditBegun() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

} // namespace warehouse
