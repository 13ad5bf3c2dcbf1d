#pragma once
// The POS settlement dialog (POS销售收款结算): what is paid, what is due and
// the change (cash) or the stored value left (member). The POS screen owns the
// sale: it hands the dialog the amount due, the member's stored value and the
// settlement to run on confirmation, and the dialog knows nothing else of it.

#include "Money.h"
#include <QDialog>
#include <functional>
#include "TradeNamespace.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace trade {

class Tposjs : public QDialog {
    Q_OBJECT
public:
    enum Mode { Member = 1, Cash = 2 };
    // Writes the sale (true: a member's stored value pays); true once committed.
    using Settle = std::function<bool(bool member)>;
    // The mode comes from SelectCode, set by the POS screen before it opens the dialog.
    Tposjs(Money due, Money storedValue, Settle settle, QWidget *parent = nullptr);

    int mode() const { return mode_; }
    Money First() const;     // 卡内余额 / 客户付款
    Money Second() const { return due_; }
    Money Third() const { return First() - due_; }   // 结余金额 / 找回金额

    void b1Click();   // 执行结算
    // True once the sale was settled through this dialog.
    bool Settled() const { return settled_; }

    QLabel *l1 = nullptr, *l2 = nullptr, *l3 = nullptr;
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr;

private:
    void showThird();
    Settle settle_;
    int mode_ = Cash;
    Money due_, balance_;
    bool settled_ = false;
};

} // namespace trade
