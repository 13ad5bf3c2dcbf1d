#pragma once
// The one window of the finance inquiries: a tool bar of filter controls and
// 查询, a row of boxes that repeat footer sums, and the grid. What differs
// between 来往借贷, 往来对账, 现金流水 and 业务审核 is the definition it is made
// from (Inquiry.h); the batch audit's ticking and writing are switched on by it.

#include "DataSet.h"
#include "Inquiry.h"
#include "PickTarget.h"
#include <QHash>
#include <QWidget>
#include "FinanceNamespace.h"

namespace core { class Grid; }
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;


class QResizeEvent;
class QHBoxLayout;

namespace finance {

class InquiryWindow : public QWidget, public PickTarget {
    Q_OBJECT
public:
    explicit InquiryWindow(const Inquiry::Kind &kind, QWidget *parent = nullptr);
    ~InquiryWindow() override;

    const Inquiry::Kind &kind() const { return kind_; }
    Inquiry::Filter CurrentFilter() const;

    // handlers
    void f1CloseUp();                   // a search mode chosen
    void b8Click();                     // 查询
    void RadioClick();                  // a radio button (the kind filter applies at once)
    void b7Click();                     // the export
    void f2ButtonClick();               // the partner chooser
    void gv1CellClick(int row);
    void gv1CellDblClick(int row);
    void ShowBoxes();
    void bsSkinXFormButton1Click();     // 批量选择
    void bsSkinXFormButton3Click();     // 审核/反审核

    // PickTarget
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override;
    void PickContact(int code, const ContactPick &c) override;

    // widgets (object names as the handlers know them)
    QPushButton *exitButton = nullptr, *b7 = nullptr, *b8 = nullptr, *f2Button = nullptr;
    QPushButton *batchSelect = nullptr, *batchWrite = nullptr;
    QDateEdit *t1 = nullptr, *t2 = nullptr;
    QCheckBox *c1 = nullptr;            // 按日期
    QCheckBox *allShops = nullptr;      // 所有机构往来
    QComboBox *f1 = nullptr;            // the search mode
    QComboBox *f2 = nullptr;            // the value box (a list where the mode has one)
    QVector<QVector<QRadioButton *>> radios;
    QVector<QLineEdit *> boxes;
    Grid *G1 = nullptr;
    DataSet Q1{QStringLiteral("Q1")};

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildToolBar(QHBoxLayout *bar);
    void buildGrid();
    void open(const Inquiry::Built &b);
    void applyLocalFilter();
    const Inquiry::Mode *mode() const;
    QVector<Inquiry::AuditChange> auditChanges() const;

    Inquiry::Kind kind_;
    Inquiry::Built last_;                          // the query the list shows
    QHash<int, QPair<bool, int>> readAudits_;      // 自动编号 -> 审核, 审核员 as read
};

} // namespace finance
