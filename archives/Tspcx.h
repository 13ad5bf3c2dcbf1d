#pragma once
// The product browser: a read-only view of the product archive for looking up
// prices, stock and codes; purchase and cost prices only with right 153.

#include "DataSet.h"
#include <QWidget>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;


namespace archives {

class Tspcx : public QWidget {
    Q_OBJECT
public:
    explicit Tspcx(QWidget *parent = nullptr);

    static QString LayoutName() { return QStringLiteral("b2"); }
    static QString AllCategories() { return QStringLiteral("组合所有类别查询"); }

    void FormCreate();
    void SearchClick();                 // 执行查询 / Enter
    void CategoryChange();              // a category chosen in the list
    void CostPricesClick();             // 进价 (right 153)
    void OtherPriceClick();
    void VipPriceClick();
    void SaveLayoutClick();
    void ManageClick();

    QPushButton *bExit = nullptr, *bSaveLayout = nullptr, *bManage = nullptr, *bSearch = nullptr;
    QLineEdit *eSearch = nullptr;
    QComboBox *cbMode = nullptr, *cbCategory = nullptr;
    QCheckBox *cCost = nullptr, *cOther = nullptr, *cVip = nullptr;
    Grid *grid = nullptr;
    DataSet q{QStringLiteral("Q1")};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *e) override;

private:
    template <class F> void guarded(F &&f);
    void setCost(bool shown);
    bool maximised_ = false;
};

} // namespace archives
