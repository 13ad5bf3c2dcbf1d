/*
 * Runs one POS settlement and shows the amount due, what pays it and the difference between them,
 * then calls the caller's settlement callback when the operator confirms. The mode is read from
 * G.SelectCode once, in the constructor. In member mode the first box shows the stored value and
 * cannot be edited. In cash mode the operator types the cash tendered, and every change redraws
 * the third box through showThird. Third is First minus the amount due, and b1Click refuses any
 * negative Third before it asks and settles. The dialog deletes itself when it closes.
 */
#include "Tposjs.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Messages.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

namespace {
const QString L(const char *s) { return QString::fromUtf8(s); }
}

Tposjs::Tposjs(Money due, Money storedValue, Settle settle, QWidget *parent)
    : QDialog(parent), settle_(std::move(settle))
{
    setObjectName(L("Tposjs"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Any SelectCode other than Member gives Cash, so a value left over from another screen still
    // opens a cash dialog.
    mode_ = G.SelectCode == Member ? Member : Cash;
    due_ = due;
    balance_ = storedValue;
    setWindowTitle(mode_ == Member ? L("会员账户余额结账") : L("POS销售收款结算"));

    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(L(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumHeight(34);
        e->setStyleSheet(L("QLineEdit { font-size: 20px; font-weight: bold; }"));
        return e;
    };
    l1 = new QLabel(mode_ == Member ? L("卡内余额:") : L("客户付款:"), this);
    e1 = box("e1");
    l2 = new QLabel(L("本次收款:"), this);
    e2 = box("e2");
    l3 = new QLabel(mode_ == Member ? L("结余金额:") : L("找回金额:"), this);
    e3 = box("e3");
    // The style sheet is replaced as a whole, so the font settings from box() are repeated here
    // along with the colour.
    e3->setStyleSheet(L("QLineEdit { font-size: 20px; font-weight: bold; color: #b03a2e; }"));
    for (QLabel *l : {l1, l2, l3})
        l->setStyleSheet(L("font-size: 15px;"));
    form->addRow(l1, e1);
    form->addRow(l2, e2);
    form->addRow(l3, e3);
    v->addLayout(form);
    auto *buttons = new QHBoxLayout;
    b1 = new QPushButton(L("执行结算"), this);
    b1->setObjectName(L("b1"));
    // Neither button is auto-default, so Enter in e1 reaches b1Click only through its
    // returnPressed connection below.
    b1->setAutoDefault(false);
    b2 = new QPushButton(L("退出结算"), this);
    b2->setObjectName(L("b2"));
    b2->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(b1);
    buttons->addWidget(b2);
    v->addLayout(buttons);

    e2->setText(FloatFormat::format(G.MoneyFormat, due_));
    if (mode_ == Member) {
        e1->setText(FloatFormat::format(G.MoneyFormat, balance_));
    } else {
        // the cash tendered is typed in; the change follows it
        e1->setReadOnly(false);
        // Cash starts at zero, so the change first shows as a negative amount: with 25.00 due, e3
        // shows -25.00 until the tendered cash is typed.
        e1->setText(QStringLiteral("0"));
        e1->selectAll();
        e1->setFocus();
        connect(e1, &QLineEdit::textChanged, this, &Tposjs::showThird);
    }
    // This draws e3 once for both modes; in member mode nothing else redraws it, because only the
    // cash box is connected to textChanged.
    showThird();
    connect(e1, &QLineEdit::returnPressed, this, &Tposjs::b1Click);
    connect(b1, &QPushButton::clicked, this, &Tposjs::b1Click);
    connect(b2, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 220);
}

Money Tposjs::First() const
{
    if (mode_ == Member)
        return balance_;
    // The entry may carry the configured currency symbol or either yen sign. Text that cannot be
    // read counts as zero, so Third goes negative and confirmation is refused.
    return Money::parseInput(e1->text(), nullptr, {G.CurrencySymbol, QStringLiteral("￥"), QStringLiteral("¥")}).value_or(Money());
}

void Tposjs::showThird()
{
    e3->setText(FloatFormat::format(G.MoneyFormat, Third()));
}

void Tposjs::b1Click()
{
    // Member with a balance of 80.00 and 100.00 due gives -20.00 and is refused. Cash of 100
    // against 87.50 due gives 12.50 change and goes on.
    if (Third() < Money()) {
        Messages::ShowInfo(L("收款金额不能少于销售金额,请重新输入~!"));
        if (mode_ == Cash) {
            e1->setFocus();
            e1->selectAll();
        }
        return;
    }
    if (Messages::AskCancelled(L("请注意钱币真伪~! 是否执行收款结算?")))
        return;
    // The callback's result is kept for Settled(), so the POS screen can tell whether the sale was
    // stored.
    settled_ = settle_(mode_ == Member);
    accept();
}

} // namespace trade
