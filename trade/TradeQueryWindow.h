#pragma once
// 采购查询 (Tcgcs) and 销售业务查询 (Txscs): one window over a side of
// TradeQuery. The list of documents with their settlement, the detail of the
// current one and its lines; nothing is written.

#include "DataSet.h"
#include "TradeQuery.h"
#include <QHash>
#include <QWidget>
#include "TradeNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;


namespace trade {

class TradeQueryWindow : public QWidget {
    Q_OBJECT
public:
    TradeQueryWindow(const TradeQuery::Side &side, QWidget *parent = nullptr);

    const TradeQuery::Side &side() const { return side_; }

    void FormCreate();      // the 100 newest of the organisation
    void b1Click();         // 选择查询机构
    void b2Click();         // 查询
    void ShowCurrent();     // detail and lines of the current document
    void G1DblClick();

    QPushButton *bExit = nullptr, *b1 = nullptr, *b2 = nullptr;
    QLineEdit *e1 = nullptr;               // search text
    QComboBox *cb1 = nullptr;              // search kind
    QCheckBox *c1 = nullptr;               // 按日期
    QDateEdit *t1 = nullptr, *t2 = nullptr;
    Grid *G1 = nullptr, *G2 = nullptr;
    DataSet Q1{QStringLiteral("Q1")}, Q2{QStringLiteral("Q2")};
    // the detail panel, by column (单号, 流水号, 名称, the warehouse column ...)
    QHash<QString, QLineEdit *> detail;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void open(const TradeQuery::Statement &st);
    void copyPartner();

    const TradeQuery::Side &side_;
    QHash<int, QString> warehouses_, persons_;
    QString lastPartner_;
    QString shownBill_;      // the document whose detail and lines are shown
    bool opening_ = false;
};

} // namespace trade
