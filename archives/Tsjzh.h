#pragma once
// 数据转换操作: products, customers or suppliers loaded from a workbook sheet
// into the archives. The work is ArchiveImport's; the window opens the sheet,
// shows it and reports the outcome.

#include "ArchiveImport.h"
#include "DataSet.h"
#include "Workbook.h"
#include <QWidget>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QLabel;
class QPushButton;


namespace archives {

class Tsjzh : public QWidget {
    Q_OBJECT
public:
    explicit Tsjzh(QWidget *parent = nullptr);

    // The three choose buttons: panel, grid and hint of the kind, then a workbook.
    void b1Click();   // 选择商品数据
    void b2Click();   // 选择客户数据
    void b3Click();   // 选择供应商数据
    void b4Click();   // 导入数据
    void b5Click();   // 完整数据
    // Opens the kind's sheet of a workbook into the grid; false (message shown) when it cannot.
    bool OpenWorkbook(const QString &file);

    ArchiveImport::Kind kind() const { return kind_; }
    bool sheetOpen() const { return open_; }
    const WorkbookSheet &sheet() const { return sheet_; }
    ArchiveImport::Options options() const;

    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr, *b5 = nullptr, *b6 = nullptr, *b7 = nullptr;
    QWidget *goodsPanel = nullptr, *contactPanel = nullptr;
    QCheckBox *c1 = nullptr, *c2 = nullptr, *c3 = nullptr;   // 相同品名/料号/条形码不导入
    QCheckBox *c4 = nullptr, *c5 = nullptr, *c6 = nullptr;   // 相同名称/联系人/VIP号不导入
    QCheckBox *c7 = nullptr;                                 // 在原有的数据上导入
    QLabel *hint = nullptr;
    Grid *G1 = nullptr;
    DataSet Q1{QStringLiteral("Q1")};

private:
    void choose(ArchiveImport::Kind kind);
    void closeSheet();

    ArchiveImport::Kind kind_ = ArchiveImport::Kind::None;
    WorkbookSheet sheet_;
    bool open_ = false;
};

} // namespace archives
