#pragma once
// The one report window: a tool bar of filter controls, 查询, a grid with its
// footer and a panel of summary boxes that repeat footer values. What differs
// between reports is the descriptor it is made from (ReportKind.h).

#include "DataSet.h"
#include "PickTarget.h"
#include "ReportKind.h"
#include "ReportQuery.h"
#include <QComboBox>
#include <QWidget>
#include "ReportsNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;


class QRadioButton;
namespace core { class DepartmentTree; }
class QResizeEvent;
class QHBoxLayout;

namespace reports {

// A list box that says when its list opens and closes.
class ReportCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;
signals:
    void dropDown();
    void closeUp();

private:
    bool listOpen_ = false;
};

class ReportWindow : public QWidget, public PickTarget {
    Q_OBJECT
public:
    ReportWindow(const reports::Kind &kind, QWidget *parent = nullptr);
    ~ReportWindow() override;

    const reports::Kind &kind() const { return kind_; }
    // The state of the filter controls.
    reports::Filter CurrentFilter() const;
    // The text of the name box (list or edit).
    QString NameText() const;
    void SetNameText(const QString &text);

    // handlers of the pattern
    void b1Click();          // 选择机构
    void b8Click();          // 查询
    void N3Click();          // 导出EXCEL数据 (or the export button)
    void N5Click();          // 保存明细显示模板
    void f2DropDown();
    void f2CloseUp();
    void f1CloseUp();
    void fnrCloseUp();
    void fnrButtonClick();
    void gv1DblClick();
    void ShowBoxes();        // the summary boxes from the footer
    void ProfitClick();      // 显示利润
    void RadioClick();       // one of the radio buttons

    // PickTarget
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override;
    void PickContact(int code, const ContactPick &c) override;
    bool PickProduct(int code, const ProductPick &p) override;

    // widgets (object names as the handlers know them)
    QLabel *jt = nullptr, *bt1 = nullptr;
    QPushButton *exitButton = nullptr, *b1 = nullptr, *b8 = nullptr;
    QToolButton *b7 = nullptr;
    QAction *N3 = nullptr, *N5 = nullptr;
    QDateEdit *t1 = nullptr, *t2 = nullptr;
    QCheckBox *c1 = nullptr;        // 按日期
    QCheckBox *c2 = nullptr;        // 显示利润
    ReportCombo *f1 = nullptr, *f2 = nullptr, *f3 = nullptr;
    ReportCombo *fnrList = nullptr; // the name box as a list
    QLineEdit *fnrEdit = nullptr;   // ... or as an edit
    QPushButton *fnrButton = nullptr;
    QList<QRadioButton *> radios;
    QList<QCheckBox *> kindBoxes;
    DepartmentTree *dt2 = nullptr;   // the department tree of the name box button
    QLineEdit *m[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel *mLabel[4] = {nullptr, nullptr, nullptr, nullptr};
    Grid *G1 = nullptr;
    DataSet Q1{QStringLiteral("Q1")};

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildToolBar(QHBoxLayout *bar);
    void buildGrid();
    void fillNameBox(const reports::Choice &c);
    void openBuilt(const reports::Built &b, const reports::Filter *f = nullptr);
    void applyColumnVisibility();
    void focusName();

    reports::Kind kind_;
    QLabel *dateTo_ = nullptr;
};

} // namespace reports
