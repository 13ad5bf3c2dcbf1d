#pragma once
// The partner and contact archive form: customers (Tkf), suppliers (Tgys) and
// the company contact book (Tlxr) are this one form, configured by its family.

#include "ContactArchive.h"
#include <QWidget>
#include "ArchivesNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace archives {

class ArchivePanel;

class Tkf : public QWidget {
    Q_OBJECT
public:
    explicit Tkf(const ContactFamily &family, QWidget *parent = nullptr);

    ContactArchive Q1;
    ArchivePanel *panel = nullptr;

    QToolButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr, *b5 = nullptr, *b6 = nullptr, *b7 = nullptr;
    QComboBox *cb1 = nullptr;      // search mode
    QLineEdit *e0 = nullptr;       // search text
    QCheckBox *c1 = nullptr;       // 包括其它类别
    QCheckBox *c2 = nullptr;       // the detail panel box
    Grid *gv1 = nullptr;
    QWidget *detail = nullptr;

    // editor boxes
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr, *e5 = nullptr, *e6 = nullptr, *e7 = nullptr,
              *e8 = nullptr, *e9 = nullptr, *e10 = nullptr, *e11 = nullptr, *e12 = nullptr, *e13 = nullptr,
              *e14 = nullptr, *e15 = nullptr;
    QComboBox *cb2 = nullptr, *cb3 = nullptr, *cb4 = nullptr, *cb5 = nullptr;
    QCheckBox *c3 = nullptr;       // 系统停用

    void b1Click();   // 新增 / 确定
    void b2Click();   // 修改 / 取消
    void b3Click();   // 删除
    void b4Click();   // 导出
    void b7Click();   // 查询
    void cb1Change();
    void c2Click();

private:
    void buildEditor();
    void stateChanged(int state);
    bool detailShown() const;
    void showDetail(bool on);

    bool stopLocked_ = false;
};

} // namespace archives
