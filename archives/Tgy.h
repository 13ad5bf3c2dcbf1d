#pragma once
// The employee archive form (企业雇员档案).

#include "EmployeeArchive.h"
#include <QWidget>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;

namespace archives {

class ArchivePanel;

class Tgy : public QWidget {
    Q_OBJECT
public:
    explicit Tgy(QWidget *parent = nullptr);

    EmployeeArchive Q1;
    ArchivePanel *panel = nullptr;

    QToolButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr, *b5 = nullptr, *b6 = nullptr;
    QToolButton *b7 = nullptr;    // the department tree beside 入职部门
    QComboBox *cb1 = nullptr;     // search mode
    QLineEdit *e0 = nullptr;      // search text
    QCheckBox *c1 = nullptr;      // 打开详细栏
    Grid *gv1 = nullptr;
    QWidget *detail = nullptr;
    QTreeWidget *tv1 = nullptr;   // the department tree

    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr, *e5 = nullptr, *e6 = nullptr, *e7 = nullptr,
              *e8 = nullptr, *e9 = nullptr, *e10 = nullptr, *e11 = nullptr, *e12 = nullptr, *e13 = nullptr,
              *e14 = nullptr, *e15 = nullptr, *e16 = nullptr;
    QComboBox *cb2 = nullptr, *cb3 = nullptr, *cb4 = nullptr, *cb5 = nullptr, *cb6 = nullptr;
    QCheckBox *c2 = nullptr, *c3 = nullptr, *c4 = nullptr;

    void b1Click();
    void b2Click();
    void b3Click();
    void b4Click();
    void b6Click();   // 查询
    void b7Click();   // shows or hides the department tree
    void cb1Change();
    void c1Click();
    // A double click on a node of the department tree.
    void ChooseDepartment(int id);

private:
    void buildEditor();
    void showNames();
    void fillPositions();
    void fillTree();
};

} // namespace archives
