#pragma once
// The window of a single-table service record: a tool bar whose 新增/修改 turn
// into 确定/取消 while editing, the list of records, a detail panel shown and
// hidden by a double click, the audit and settlement badges, the views and
// prints of the kind and its search kinds. The work is the road's
// (ServiceRoad); a kind builds its detail boxes and list columns.

#include "ArchivePanel.h"
#include "Grid.h"
#include "PickTarget.h"
#include "ReportEngine.h"
#include "ServiceRoad.h"
#include "Sql.h"
#include <QHash>
#include <QWidget>
#include <memory>
#include "ServicesNamespace.h"

namespace core { class BillBadge; }
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;


class QCloseEvent;

namespace services {

class ServiceForm : public QWidget, public PickTarget {
    Q_OBJECT
    Q_PROPERTY(int editState READ editState)
public:
    ServiceForm(ServiceRoad *road, QWidget *parent = nullptr);
    ~ServiceForm() override;

    ServiceRoad &road() { return *road_; }
    int editState() const { return road_->state(); }
    ArchivePanel *panel() const { return panel_; }

    // Opening: layout, shared lists, the opening list.
    void FormCreate();

    QPushButton *b2 = nullptr;      // 新增 / 确定
    QPushButton *b3 = nullptr;      // 修改 / 取消
    QPushButton *b4 = nullptr;      // 删除
    QPushButton *b5 = nullptr;      // 完成
    QPushButton *b6 = nullptr;      // 收款 / 付款 / 结算
    QToolButton *b7 = nullptr;      // 打印
    QToolButton *b9 = nullptr;      // 更多功能
    QComboBox *cb_search = nullptr; // search kind
    QLineEdit *e_search = nullptr;
    QPushButton *b8 = nullptr;      // 查询
    QCheckBox *c1 = nullptr;        // 设计
    QPushButton *b_exit = nullptr;
    BillBadge *auditBadge = nullptr;
    BillBadge *settleBadge = nullptr;
    Grid *gv1 = nullptr;            // the list
    QWidget *detail = nullptr;      // the detail panel

    void b2Click();
    void b3Click();
    void b4Click();
    void b5Click();
    virtual void b6Click();
    void b8Click();
    void ToggleDetail();
    void PrintRecord(const QString &templateName);
    void ExportList();
    // A kind chosen in the search kind box: the box takes its text where it follows the kind.
    void SearchKindChosen(int index);

    // List columns that show a name for an id: through rows of a shared
    // lookup (编号 -> 名字 of the employees), or the organisation's name.
    static GridColumn NameColumn(const QString &field, const QString &caption, int width, DataSet *set,
                                 const QString &keyField, const QString &nameField);
    static GridColumn OrganisationColumn(const QString &caption, int width);
    // A partner shown by name: the names of the partners the list uses are
    // read once each time the list is (one statement, the kind's
    // partnerNamesSql), never while the grid paints.
    GridColumn PartnerColumn(const QString &field, const QString &caption, int width);
    QString PartnerName(const QVariant &id) const { return partnerNames_->value(Sql::toInt(id)); }
    // The name of an id in rows of a shared lookup; empty when it is not there.
    static QString LookupName(const DataSet &set, const QString &keyField, const QString &nameField, const QVariant &id);

    // PickTarget
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override { (void)code; return road_->editing(); }
    void PickContact(int code, const ContactPick &c) override { road_->WriteContact(code, c); }

protected:
    virtual void BuildDetail(QGridLayout *panel) = 0;
    virtual QVector<GridColumn> ListColumns() = 0;
    // The record on screen changed (browse) or its state did.
    virtual void RecordShown() {}
    // A double click on a row of the list: the detail panel shown or hidden.
    virtual void RowDoubleClicked() { ToggleDetail(); }
    virtual PrintRequest MakePrintRequest(const QString &templateName);
    // Enabling of the kind's buttons beyond the edit pair.
    virtual void ApplyButtons();
    // Settlement is possible for the record shown (the 收款 button).
    virtual bool MaySettle() const;

    void closeEvent(QCloseEvent *e) override;

    // Detail boxes in the kind's grid: a right-aligned caption at (row, col)
    // and the box bound to its field beside it, spanning span columns.
    void AddCaption(QGridLayout *g, int row, int col, const QString &caption);
    QLineEdit *AddBox(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                      ArchivePanel::Kind kind, bool readOnly = false, int span = 1);
    // A drop-down: Combo for a pick list of texts (items), Lookup for ids (filled by the caller).
    QComboBox *AddChoice(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                         ArchivePanel::Kind kind, const QStringList &items = {});
    QCheckBox *AddCheck(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                        bool readOnly = false);
    // The "..." button of a pick, in the cell after a box.
    QPushButton *AddPickButton(QGridLayout *g, const char *name, int row, int col);
    // Every employee by name, the id as the item's data.
    static void FillEmployees(QComboBox *box);

    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *detailLayout = nullptr;
    QMenu *printMenu = nullptr;
    QMenu *moreMenu = nullptr;
    QAction *detailAction = nullptr;

private:
    void buildToolBar();
    void showRecord();
    void loadPartnerNames();
    std::shared_ptr<QHash<int, QString>> partnerNames_ = std::make_shared<QHash<int, QString>>();
    ServiceRoad *road_;
    ArchivePanel *panel_;
};

} // namespace services
