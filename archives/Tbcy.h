#pragma once
// Departments, positions, warehouses and money accounts: one modal window that
// shows the page of SelectCode (1 to 4), each page over its own archive.

#include "StructureArchives.h"
#include <QDialog>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace archives {

class ArchivePanel;

class Tbcy : public QDialog {
    Q_OBJECT
public:
    explicit Tbcy(QWidget *parent = nullptr);

    static QString PageCaption(int code);
    int page() const { return page_; }

    DepartmentArchive Q1;
    PositionArchive Q2;
    WarehouseArchive Q3;
    AccountArchive Q4;
    ArchivePanel *panel[5] = {};

    // Each page's 新增, 修改, 删除 and 退出, by page code.
    struct Buttons {
        QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr;
    } buttons[5];

    QStackedWidget *pages = nullptr;
    // page 1
    QTreeWidget *tv1 = nullptr;
    QComboBox *cb1 = nullptr, *cb2 = nullptr;
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr;
    // page 2
    QTreeWidget *tv2 = nullptr;
    Grid *gv2 = nullptr;
    QWidget *editor2 = nullptr;
    QComboBox *cb3 = nullptr;
    QLineEdit *e5 = nullptr;
    // page 3
    Grid *gv3 = nullptr;
    QComboBox *cb4 = nullptr;
    QLineEdit *e6 = nullptr, *e7 = nullptr, *e8 = nullptr, *e9 = nullptr;
    // page 4
    Grid *gv4 = nullptr;
    QComboBox *cb5 = nullptr;
    QLineEdit *e10 = nullptr, *e11 = nullptr, *e12 = nullptr, *e13 = nullptr;
    QPushButton *b17 = nullptr;   // 查询账户流水记录

    // The page of SelectCode with its data.
    void FormShow();
    // A click on a tree node: the department on page 1, its positions on page 2.
    void SelectDepartment(int id);

protected:
    void reject() override;

private:
    QWidget *buildDepartments();
    QWidget *buildPositions();
    QWidget *buildWarehouses();
    QWidget *buildAccounts();
    QWidget *pageFrame(int code, QWidget *body, const QString &picture);
    void wire(int code, Archive *a);
    void fillTrees();
    void fillTree(QTreeWidget *tree, int current);
    void fillParents();
    void fillPositionDepartments();
    int treeDepartment(QTreeWidget *tree) const;

    int page_ = 1;
};

} // namespace archives
