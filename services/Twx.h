#pragma once
// After-sales repair jobs (客服售后维修): taken in under a BZ number, completed
// under a WX number, charged for labour, call-out and parts, then paid through
// the instant settlement dialog or settled free.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

namespace core { class DataSet; }
namespace core { class DepartmentTree; }
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;


namespace services {

class RepairJobRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit RepairJobRoad(QObject *parent = nullptr);
    static ServiceKind Kind();

    // The charges of the job on screen: labour + call-out + parts.
    Money Total() const;
    // The parts grid and the refusal of a delete while the job has parts.
    static bool HasParts(const QString &jobNo);

protected:
    void SetNewDefaults() override;
    void WriteExtra() override;
    void DeleteExtra() override;
    bool RefuseDelete() override;
    void FieldChanged(const QString &field) override;
    QString RecordName(Naming use) const override;
};

class Twx : public ServiceForm {
    Q_OBJECT
public:
    explicit Twx(QWidget *parent = nullptr);

    RepairJobRoad &job() { return *static_cast<RepairJobRoad *>(&road()); }
    DataSet &parts() { return *parts_; }

    QLineEdit *e_name = nullptr;      // 客户名称
    QPushButton *b_name = nullptr;    // its "..." (pick code 21)
    QLineEdit *e_model = nullptr;     // 设备型号
    QPushButton *b_model = nullptr;   // its "..." (pick code 39)
    QLineEdit *e_depar = nullptr;     // 部门 by name
    QPushButton *b_depar = nullptr;   // shows the department tree
    DepartmentTree *dt1 = nullptr;
    QComboBox *cb_tech = nullptr;     // 维护员
    QLineEdit *e_labour = nullptr, *e_callout = nullptr, *e_parts = nullptr, *e_total = nullptr;
    QCheckBox *c_done = nullptr, *c_paid = nullptr;
    Grid *gv2 = nullptr;              // the job's parts

    // A double click on a node of the department tree.
    void DepartmentPicked(int id);
    // 编辑维修用件: the parts dialog over the current job (modal).
    void N5Click();
    // The parts of the current job again, and the job row as stored.
    void PartsSaved();

    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    bool MaySettle() const override;

private:
    void fillTechnicians();
    void loadParts();
    DataSet *parts_;
    DataSet *printJob_;
    QString partsOf_;
};

} // namespace services
