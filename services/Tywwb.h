#pragma once
// Outsourcing (业务外包): work for a customer handed to an outside firm under a
// WB number, finished, and its fee paid through the instant settlement dialog
// or settled free.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

class QComboBox;
class QLineEdit;
class QPushButton;


class QGridLayout;

namespace core { class DataSet; }

namespace services {

class OutsourcingRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit OutsourcingRoad(QObject *parent = nullptr);
    static ServiceKind Kind();
    // The name of the outsourcing partner of the job on screen.
    QString PartnerName() const;
    QString SettlementPartnerName() const override { return PartnerName(); }

protected:
    void SetNewDefaults() override;
    void WriteExtra() override;
    void DeleteExtra() override;
    void FieldChanged(const QString &field) override;
};

class Tywwb : public ServiceForm {
    Q_OBJECT
public:
    explicit Tywwb(QWidget *parent = nullptr);

    OutsourcingRoad &job() { return *static_cast<OutsourcingRoad *>(&road()); }

    QLineEdit *e_name = nullptr;       // 客户名称
    QPushButton *b_name = nullptr;     // pick code 22
    QLineEdit *e_partner = nullptr;    // 外包单位 by name
    QPushButton *b_partner = nullptr;  // pick code 23
    QComboBox *cb_emp = nullptr;       // 经办人
    QLineEdit *e_fee = nullptr;        // 外包费用

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    bool MaySettle() const override;

private:
    DataSet *printJob_;
};

} // namespace services
