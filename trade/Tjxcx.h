#pragma once
// 进销商品查询: purchase or sales lines by product or partner, over the two
// sides of TradeQuery. Read-only; a click copies the line's product name to
// the main window's quick search.

#include "DataSet.h"
#include <QWidget>
#include "TradeNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;


namespace trade {

class Tjxcx : public QWidget {
    Q_OBJECT
public:
    explicit Tjxcx(QWidget *parent = nullptr);

    void b1Click();        // 查询 (and Enter in the search box)
    void b2Click();        // 导出数据 (right 235)
    void SideClick();      // 采购 / 销售: the partner column's caption follows
    void G1Click();
    void G1DblClick();     // opens the line's document

    QPushButton *b1 = nullptr, *b2 = nullptr, *bExit = nullptr;
    QLineEdit *e1 = nullptr;
    QCheckBox *c1 = nullptr;
    QDateEdit *t1 = nullptr, *t2 = nullptr;
    QRadioButton *r1 = nullptr, *r2 = nullptr;   // 采购, 销售
    QRadioButton *r3 = nullptr, *r4 = nullptr;   // 商品名称, 来往单位
    Grid *G1 = nullptr;
    DataSet Q1{QStringLiteral("Q1")};
};

} // namespace trade
