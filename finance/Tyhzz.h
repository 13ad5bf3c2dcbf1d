#pragma once
// Bank transfers (银行转账): an amount moved from one money account to another,
// shown in the account journal as one row going out and one coming in. A
// document without lines on the one road.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "FinanceNamespace.h"

class QCheckBox;
class QComboBox;
class QLineEdit;


namespace finance {

class BankTransferRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit BankTransferRoad(QObject *parent = nullptr);
    // At most 500 transfers whose number, or source or target account's name, holds the text.
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;
    static QString AccountName(int id);

protected:
    QString ListQuery() const override;
    bool Validate() override;
    void AfterSave() override;
    QString Term(const QString &name) const override;
};

class Tyhzz : public DocumentForm {
    Q_OBJECT
public:
    explicit Tyhzz(QWidget *parent = nullptr);

    QComboBox *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;   // source, target, handler
    QLineEdit *e_amount = nullptr;
    QCheckBox *c2 = nullptr;                                 // 转账到其它机构账户

    void c2Click();
    PrintRequest MakePrintRequest(const QString &templateName) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override { return {}; }
    void StateApplied() override;
};

} // namespace finance
