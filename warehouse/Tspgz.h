#pragma once
// 仓库商品异常跟踪: the stock rows of the organisation's warehouses (by default
// the negative ones) and, for one of them, the product's movements in that
// warehouse, so that the document that drove the stock below zero can be found
// and opened.

#include "DataSet.h"
#include <QWidget>
#include "WarehouseNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;


namespace warehouse {

class Tspgz : public QWidget {
    Q_OBJECT
public:
    explicit Tspgz(QWidget *parent = nullptr);
    ~Tspgz() override;

    DataSet stock{QStringLiteral("Q1")};     // upper list
    DataSet ledger{QStringLiteral("Q2")};    // lower list
    QComboBox *f0 = nullptr;                 // 商品名称 / 商品类别
    QComboBox *f1 = nullptr;                 // the search text (a list of categories in that mode)
    QCheckBox *c_negative = nullptr;         // 只限于负数库存
    QCheckBox *c1 = nullptr;                 // 按日期
    QDateEdit *d_from = nullptr, *d_to = nullptr;
    QPushButton *b2 = nullptr;               // 查询
    QPushButton *b4 = nullptr;               // 跟踪
    Grid *gv1 = nullptr, *gv2 = nullptr;

    void b2Click();
    void b4Click();
    void f0CloseUp();
    void c1Click();
    void Gv2CellClick(int row);
    void Gv2DblClick(int row);

private:
    QDate yearAgo() const;
};

} // namespace warehouse
