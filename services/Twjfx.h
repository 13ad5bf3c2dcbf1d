#pragma once
// Defective parts sent to a vendor for repair (坏件返修): a case under an FX
// number with two money sides, what the shop owes the vendor and what it
// charges the customer, each settled by vouchers or free.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

class QComboBox;
class QLineEdit;
class QPushButton;


class QGridLayout;
namespace core { class DataSet; }

namespace services {

class FaultyPartsRoad : public ServiceRoad {
    Q_OBJECT
public:
    enum Side { Vendor, Customer };
    explicit FaultyPartsRoad(QObject *parent = nullptr);
    static ServiceKind Kind();

    // Money paid on the side's own settlement row, or the side settled free.
    bool SideSettled(Side side, bool lock = false) const;
    QString NameOf(const QString &column) const;

protected:
    void SetNewDefaults() override;
    void WriteExtra() override;
    void DeleteExtra() override;
    bool RefuseDelete() override;
    void Completed() override;
};

class Twjfx : public ServiceForm {
    Q_OBJECT
public:
    explicit Twjfx(QWidget *parent = nullptr);
    FaultyPartsRoad &job() { return *static_cast<FaultyPartsRoad *>(&road()); }

    QLineEdit *e_name = nullptr, *e_vendor = nullptr, *e_carrier = nullptr;
    QLineEdit *e_vendorFee = nullptr, *e_customerFee = nullptr;
    QComboBox *cb_emp = nullptr;

    void b6Click() override;
    void PickContact(int code, const ContactPick &c) override;
    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    bool MaySettle() const override { return true; }

private:
    void lockSides();
    DataSet *printJob_;
};

} // namespace services
