#pragma once
// The customer follow-up list (业务跟进): every finished repair job and every
// brand sale leaves one row; staff call the customer and record the
// satisfaction and a note. Rows are neither added nor deleted here; a double
// click opens the source document.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

class QCheckBox;
class QComboBox;
class QLineEdit;


namespace services {

class FollowUpRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit FollowUpRoad(QObject *parent = nullptr);
    static ServiceKind Kind();
    static QString GoneMessage();

    // The oldest 500 open rows of the organisation, the last one current.
    void Open() override;
    // The customer search with the state boxes: 未跟进 wins over 已跟进; no
    // row limit once a text is typed.
    QString SearchSql(int kind, const QString &text, QVariantList *params) const override;
    void setStateFilter(bool openOnly, bool doneOnly);
    // 保存: a row its source replaced meanwhile is not written; the operator is
    // told and the list read again.
    bool SaveRecord() override;

protected:
    void RememberAtChange() override;
    void AfterSave() override;
    QString RecordName(Naming use) const override;

private:
    bool openOnly_ = false, doneOnly_ = false;
};

class Tywgj : public ServiceForm {
    Q_OBJECT
public:
    explicit Tywgj(QWidget *parent = nullptr);

    FollowUpRoad &followUp() { return *static_cast<FollowUpRoad *>(&road()); }

    QCheckBox *c_all = nullptr;       // 全部业务
    QCheckBox *c_open = nullptr;      // 未跟进
    QCheckBox *c_done = nullptr;      // 已跟进
    QCheckBox *c_finished = nullptr;  // 完成 of the row
    QComboBox *cb_satisfaction = nullptr;
    QLineEdit *e_note = nullptr;      // 跟进说明
    QLineEdit *e_staff = nullptr;     // 业务人员 by name
    QLineEdit *e_follower = nullptr;  // 跟进人员 by name

    // A double click on a row: the source document by its number.
    void gv1DblClick();

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    void RowDoubleClicked() override { gv1DblClick(); }
};

} // namespace services
