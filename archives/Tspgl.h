#pragma once
// The product archive form (商品管理): a batch page with the product grid and a
// record editor page; the link group picks its whole-piece product through the
// selection dialog.

#include "PickTarget.h"
#include "ProductArchive.h"
#include <QWidget>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace archives {

class ArchivePanel;

class Tspgl : public QWidget, public PickTarget {
    Q_OBJECT
public:
    explicit Tspgl(QWidget *parent = nullptr);

    ProductArchive Q1;
    ArchivePanel *panel = nullptr;

    // tool bar
    QToolButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr, *b5 = nullptr, *b6 = nullptr, *b7 = nullptr;
    QComboBox *cb1 = nullptr;   // search mode
    QLineEdit *e0 = nullptr;    // search text
    QComboBox *cb2 = nullptr;   // categories, 组合所有类别查询 first
    QTabWidget *pages = nullptr;
    // batch page
    Grid *gv1 = nullptr;
    QPushButton *bb1 = nullptr, *bb2 = nullptr, *bb3 = nullptr;   // 开始批量修改, 保存表格布局, 批量更改助记码
    QCheckBox *c6 = nullptr;     // 显示进价/成本价格
    // editor page
    Grid *gv2 = nullptr;
    QComboBox *cb3 = nullptr, *cb4 = nullptr, *cb5 = nullptr, *cb6 = nullptr, *cb7 = nullptr;
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr, *e5 = nullptr, *e6 = nullptr, *e7 = nullptr,
              *e8 = nullptr, *e9 = nullptr, *e10 = nullptr, *e11 = nullptr, *e12 = nullptr, *e13 = nullptr,
              *e14 = nullptr, *e15 = nullptr, *e16 = nullptr, *e17 = nullptr, *e18 = nullptr, *e19 = nullptr;
    QCheckBox *c1 = nullptr;     // 自动
    QCheckBox *c2 = nullptr, *c3 = nullptr, *c4 = nullptr, *c5 = nullptr;   // 停用, 报价, 序列, 打折
    QLabel *l5 = nullptr;        // the 助记码 label (double click)
    QPushButton *b8 = nullptr, *b9 = nullptr, *b10 = nullptr;   // 选择商品, 取消关联, 获取条码

    bool batchEditing() const { return batchOn_; }

    void b1Click();    // 新增 / 确定
    void b2Click();    // 修改 / 取消
    void b3Click();    // 删除
    void b4Click();    // 导出
    void b5Click();    // 详细页面 / 批量操作
    void b7Click();    // 查询
    void bb1Click();   // 开始批量修改 / 取消批量修改
    void bb2Click();   // 保存表格布局
    void bb3Click();   // 批量更改助记码
    void b8Click();    // 选择商品
    void b9Click();    // 取消关联
    void b10Click();   // 获取条码
    void cb1Change();
    void cb2Change();
    void e0Change();
    void ReloadLookups();

    // the pick of the selection dialog (code 304)
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override;
    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildBatchPage();
    QWidget *buildEditorPage();
    void stateChanged(int state);
    void showLink();
    void showPage(int index);
    void rowLeft();
    // Writes the batch row in hand now (before the list is reloaded or the form closes).
    void flushBatch();
    void snapshotCurrent();

    bool batchOn_ = false;
    bool dirty_ = false;
    int beforeKey_ = 0;
    DataSet::Row before_;
    bool shownOnce_ = false;
};

} // namespace archives
