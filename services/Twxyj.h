#pragma once
// The parts used on one repair job (维修用件): lines edited in the local
// scratch table, written to the server when the dialog saves, the stock of the
// stored lines given back and the job's parts charge, cost and total updated.

#include "Grid.h"
#include "PickTarget.h"
#include <QDialog>
#include "ServicesNamespace.h"

namespace core { class DataSet; }
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace services {

class Twx;

// The database work of the dialog, without its widgets. Both transactions
// lock the job row first and give back what is stored at the warehouse that is
// stored, so a change made elsewhere meanwhile cannot be given back twice or
// to the wrong warehouse. The guards of the job are read there too. Refusals
// are thrown as Refusal, database failures as DbError.
namespace RepairParts {
// Replaces the job's lines by these (商品编号, 数量, 价格, 成本, 保修) taken from warehouse.
void Save(const QString &jobNo, int warehouse, DataSet &lines);
// Removes every line of the job, giving the stock back.
void DeleteAll(const QString &jobNo);
} // namespace RepairParts

class Twxyj : public QDialog, public PickTarget {
    Q_OBJECT
public:
    explicit Twxyj(Twx *job, QWidget *parent = nullptr);
    ~Twxyj() override;

    DataSet &lines() { return *lines_; }
    QString jobNo() const { return jobNo_; }

    QLabel *l_no = nullptr;
    QLabel *l_name = nullptr;
    QComboBox *cb_ware = nullptr;       // 用件所属仓库
    QLineEdit *e_amount = nullptr;      // 金额: Σ 小计
    Grid *gv2 = nullptr;
    QPushButton *b2 = nullptr;          // 确定保存
    QPushButton *bsSkinSpeedButton1 = nullptr;   // 删除单据
    QPushButton *b3 = nullptr;          // 取消录入
    QPushButton *b_delline = nullptr;   // 删除本行

    void b2Click();
    void bsSkinSpeedButton1Click();
    void gv2DblClick();
    void DeleteLineClick();

    // PickTarget: code 38 appends a line
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override { return code == 38; }
    bool PickProduct(int code, const ProductPick &p) override;

private:
    void showAmount();
    Twx *job_;
    DataSet *lines_;
    QString jobNo_;
};

} // namespace services
