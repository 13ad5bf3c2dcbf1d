#pragma once
// Prepayments and member top-ups (预付管理): money a partner pays in advance or
// receives in advance, and the refunds of both. A voucher without lines; its
// kind decides the sign of the amount, the captions and the partner list.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "FinanceNamespace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;


namespace finance {

class PrepaymentRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit PrepaymentRoad(QObject *parent = nullptr);

    // The kind's name (公共数据 6) of the voucher shown or entered.
    QString KindName() const;
    // +1 the kind brings money in (预收款项, 会员充值, 预付退回), -1 it pays out
    // (预付款项, 预收退回), 0 a kind the form does not know.
    static int KindSign(const QString &kindName);
    // The selection dialog's caller code of the kind: 18 customers, 17 suppliers, 0 none.
    static int PartnerCode(const QString &kindName);

protected:
    void SetNewDefaults() override;
    bool Validate() override;
    void AfterSave() override;
    QString Term(const QString &name) const override;
};

class Tyfk : public DocumentForm {
    Q_OBJECT
public:
    explicit Tyfk(QWidget *parent = nullptr);

    PrepaymentRoad &prepayment() { return *static_cast<PrepaymentRoad *>(&road()); }

    QComboBox *a5 = nullptr;        // 类别
    QLineEdit *a1 = nullptr;        // the partner's name
    QPushButton *b_a1 = nullptr;
    QComboBox *c_account = nullptr, *c_handler = nullptr;
    QLineEdit *e_amount = nullptr;
    QLabel *l_account = nullptr, *l_date = nullptr, *l_amount = nullptr, *l_hint = nullptr;

    void a1ButtonClick();
    void a5Change();

    void PickContact(int code, const ContactPick &c) override;

protected:
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override { return {}; }
    void DocumentShown() override;
};

} // namespace finance
