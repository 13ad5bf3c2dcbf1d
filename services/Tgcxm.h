#pragma once
// Projects carried out for customers (工程项目管理): numbered GC, with the
// customer, the people in charge, the department, the dates, the description,
// progress notes and the amount.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

namespace core { class DepartmentTree; }
class QComboBox;
class QLineEdit;
class QPushButton;


namespace services {

class ProjectRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit ProjectRoad(QObject *parent = nullptr);
    static ServiceKind Kind();

protected:
    void SetNewDefaults() override;
    void WriteExtra() override;
};

class Tgcxm : public ServiceForm {
    Q_OBJECT
public:
    explicit Tgcxm(QWidget *parent = nullptr);

    QLineEdit *e_customer = nullptr;  // 客户
    QPushButton *b_customer = nullptr;// its "..." (pick code 28)
    QComboBox *cb_handler = nullptr;  // 经办人
    QComboBox *cb_leader = nullptr;   // 负责人
    QLineEdit *e_depar = nullptr;     // 部门 by name
    QPushButton *b_depar = nullptr;   // shows the department tree
    DepartmentTree *dt1 = nullptr;
    QLineEdit *e_amount = nullptr;    // 金额
    QLineEdit *e_donedate = nullptr;  // 完成日期

    // A double click on a node of the department tree (while editing).
    void DepartmentPicked(int id);

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

} // namespace services
