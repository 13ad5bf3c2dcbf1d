#pragma once
// The daily memo (日常备忘录): the operator's memos with a category, title,
// summary, text and a done flag. No number: a memo is its autoid.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

class QComboBox;
class QLineEdit;


namespace services {

class MemoRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit MemoRoad(QObject *parent = nullptr);
    static ServiceKind Kind();

protected:
    void SetNewDefaults() override;
    void WriteExtra() override;
    QString RecordName(Naming use) const override;
};

class Trcgl : public ServiceForm {
    Q_OBJECT
public:
    explicit Trcgl(QWidget *parent = nullptr);

    QComboBox *cb_kind = nullptr;     // 类别
    QLineEdit *e_title = nullptr;     // 标题
    QLineEdit *e_operator = nullptr;  // 经手人 by name

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
};

} // namespace services
