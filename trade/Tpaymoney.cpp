/*
 * Settles a saved document's receivable or payable at once with a receipt or payment voucher.
 * InstantSettlement carries one settlement: Load reads the document's 借贷结算 row and stops on a
 * missing right, row or partner, a settled row or a declined prepayment question. Confirm
 * validates the typed amount and, in one transaction, re-reads the locked row, takes a voucher
 * number and writes the voucher, its line and the account flow. Tpaymoney is the dialog around it:
 * LoadSettlement must succeed before ShowSettlement, and 确定结算 runs Confirm, then hides the dialog
 * and calls the callback.
 */
#include "Tpaymoney.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "FormParts.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

namespace {
const QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

// ---------------------------------------------------------------- the settlement

QString InstantSettlement::kindWord() const
{
    // Type 2 is payment; any other type reads as receipt here.
    return type == 2 ? L("付款") : L("收款");
}

QString InstantSettlement::voucherTable() const
{
    return type == 2 ? L("付款主表") : L("收款主表");
}

QString InstantSettlement::voucherLineTable() const
{
    return type == 2 ? L("付款明细") : L("收款明细");
}

bool InstantSettlement::Load(const QString &no, const QString &text, int settlementType)
{
    // A true result from any check ends the load; false means ready to settle.
    if (ServerTime::Sync())
        return true;
    type = settlementType;
    // Receipts need right 57, and any other type needs 58.
    if (!Session::CheckRight(type == 1 ? 57 : 58))
        return true;
    // a document with two sides (a defective-part repair) is settled on the side asked for
    QSqlQuery q = Sql::exec(DM->CON1(),
                            L("select autoid,结算,应收金额,已收金额,应付金额,已付金额,往来单位 from 借贷结算 where 单号=? "
                              "order by (类别=?) desc, autoid limit 1"),
                            {no, type == 1 ? L("应收") : L("应付")});
    // With no row of the asked side, the row with the lowest autoid is used.
    if (!q.next()) {
        Messages::ShowInfo(L("结算业务库没有业务单据(") + no + L(")的结算资料,请检查~!"));
        return true;
    }
    if (Sql::toInt(q.value(1)) != 0) {
        Messages::ShowInfo(L("本单业务已结算完毕,无须结算~!"));
        return true;
    }
    rowId_ = Sql::toInt(q.value(0));
    // Type 1 takes the receivable columns, and any other type the payable ones.
    amountDue = Money::fromVariant(q.value(type == 1 ? 2 : 4));
    settledBefore = Money::fromVariant(q.value(type == 1 ? 3 : 5));
    partnerId = Sql::toInt(q.value(6));
    // No row for the partner gives an invalid value, which stops the load.
    const QVariant prepaid = Sql::scalar(DM->CON1(), L("select 预付款 from 联系资料 where 编号=?"), {partnerId});
    if (!prepaid.isValid()) {
        Messages::ShowInfo(L("企业联系档案没有本业务往来客商,请检查~!"));
        return true;
    }
    // Only a nonzero prepayment asks; going on settles in cash.
    if (!Money::fromVariant(prepaid).isZero()
        && Messages::AskCancelled(text + L("尚有预付款,如需要用预付款结账,请取消操作并到收付款业务进行,") + L("如需现金结付请继续~!")))
        return true;
    // The number and text are kept only once every check has passed; the row id and figures above
    // are already overwritten.
    billNo = no;
    callerText = text;
    return false;
}

QString InstantSettlement::NextVoucherNo() const
{
    // FK numbers payments and SK receipts, in the voucher table's 单号 column.
    return Numbers::NewBillNo(type == 2 ? L("FK") : L("SK"), voucherTable(), L("单号"));
}

QString InstantSettlement::NextSerialNo() const
{
    return Numbers::NewSerialNo(voucherTable(), L("流水号"));
}

InstantSettlement::Outcome InstantSettlement::Confirm(const QString &accountName, const QString &amountText, QString *voucherNo)
{
    const QString kind = kindWord();
    if (accountName.trimmed().isEmpty()) {
        Messages::ShowInfo(L("请先选择") + kind + L("账户 ,操作取消~!"));
        return Outcome::Refused;
    }
    QString why;
    // The listed currency symbols are passed to the parser; on failure why holds the message
    // shown.
    const std::optional<Money> typed = Money::parseInput(amountText, &why, {G.CurrencySymbol, L("￥"), L("¥")});
    if (!typed) {
        Messages::ShowInfo(why);
        return Outcome::Refused;
    }
    const Money amount = *typed;
    // Zero is refused as well as negatives.
    if (amount <= Money()) {
        Messages::ShowInfo(L("结算金额不能少于 0 ,操作取消~!"));
        return Outcome::Refused;
    }
    // Example: with 100.00 remaining, 120 is refused here before anything is written.
    if (amount > remaining()) {
        Messages::ShowInfo(L("结算金额不能大于应收付金额 ,操作取消~!"));
        return Outcome::Refused;
    }
    // The confirmation quotes the amount as typed.
    if (Messages::AskCancelled(L("是否执行") + kind + L("操作? ") + kind + L("账户(") + accountName + L("),结算金额(") + amountText + L(")")))
        return Outcome::Refused;
    if (ServerTime::Sync())
        return Outcome::Refused;

    // Shared by a fresh write and by an earlier write found stored; it adds the amount to
    // settledBefore and reports the voucher number.
    auto settled = [&](const QString &no, Money amount, const QString &amountText) {
        settledBefore += amount;
        if (voucherNo)
            *voucherNo = no;
        // told once the voucher is safely stored
        Messages::ShowInfo(L("本次业务") + kind + L("成功,") + kind + L("金额(") + amountText + L(")"));
        return Outcome::Settled;
    };
    // an earlier press whose answer never came may have settled already
    switch (token_.Begin(QString::number(rowId_))) {
    case WriteToken::Outcome::Stored:
        return settled(token_.storedNo(), tokenAmount_, tokenAmountText_);
    case WriteToken::Outcome::Unknown:
        return Outcome::Failed;
    case WriteToken::Outcome::NotStored:
        break;
    }
    QString no;
    // Kept before writing, so a later press that finds this voucher stored reports this amount.
    tokenAmount_ = amount;
    tokenAmountText_ = amountText;
    try {
        Transaction t(DM->CON1());
        // what is left to settle is read again with the row locked, so neither
        // another workstation nor a voucher entered meanwhile can over-settle
        QSqlQuery q = Sql::exec(DM->CON1(),
                                L("select 结算,应收金额,已收金额,应付金额,已付金额 from 借贷结算 where autoid=? and 单号=? for update"),
                                {rowId_, billNo});
        if (!q.next())
            throw Refusal{L("结算业务库没有业务单据(") + billNo + L(")的结算资料,请检查~!")};
        if (Sql::toInt(q.value(0)) != 0)
            throw Refusal{L("本单业务已结算完毕,无须结算~!")};
        // The locked figures replace those from Load and stay in place after a refusal.
        amountDue = Money::fromVariant(q.value(type == 1 ? 1 : 3));
        settledBefore = Money::fromVariant(q.value(type == 1 ? 2 : 4));
        if (amount > remaining())
            throw Refusal{L("结算金额不能大于应收付金额 ,操作取消~!")};
        // The account is looked up by name within the operator's shop.
        const QVariant account = Sql::scalar(DM->CON1(), L("select 编号 from 账户资料 where 名称=? and shopid=?"),
                                             {accountName, G.OperatorShopId});
        if (!account.isValid())
            throw Refusal{L("请先选择") + kind + L("账户 ,操作取消~!")};
        // the number is taken here; workstations taking numbers of this kind wait for each other
        Sql::exec(DM->CON1(), L("select pg_advisory_xact_lock(hashtext(?))"), {voucherTable()});
        // The lock is a transaction lock, released by PostgreSQL at commit or rollback.
        no = NextVoucherNo();
        // Registered with token_ inside the same transaction, before any voucher row is inserted.
        token_.Record(no, L("结算"));
        const QString serial = NextSerialNo();
        const QString dateColumn = type == 2 ? L("付款日期") : L("收款日期");
        // Both the voucher date and the entry date are the server date.
        Sql::exec(DM->CON1(),
                  L("insert into %1(单号,流水号,%2,录入日期,往来单位,金额,方式,账户,备注,经手人,操作员,预付,shopid)"
                    "values(?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(Sql::ident(voucherTable()), Sql::ident(dateColumn)),
                  {no, serial, G.ServerDate, G.ServerDate, partnerId, amount.toVariant(), 30, account,
                   L("业务单据即时") + kind, 0, G.OperatorId, 0, G.OperatorShopId});
        // The line stores the due amount, the amount settled before this voucher and this amount.
        Sql::exec(DM->CON1(),
                  L("insert into %1(单号,结算单据,结算金额,已结金额,本次结算)values(?,?,?,?,?)").arg(Sql::ident(voucherLineTable())),
                  {no, billNo, amountDue.toVariant(), settledBefore.toVariant(), amount.toVariant()});
        // Type 1 fills the first amount and type 2 the second; the caller's text is cut to 50
        // characters.
        DM->SaveAccountFlow(no, L("业务单据") + kind, callerText.left(50), G.ServerDate, G.MachineNo, G.OperatorId,
                            Sql::toInt(account), type == 1 ? amount : Money(), type == 2 ? amount : Money());
        OperationLog::Write(L("业务单据") + kind, no);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return Outcome::Refused;
    } catch (const DbError &e) {
        // After a database error the voucher is reported as settled only when token_ answers
        // Stored for it.
        if (token_.AfterFailure(e, kindWord() + L("没有完成")) != WriteToken::Outcome::Stored)
            return Outcome::Failed;
        return settled(token_.storedNo(), amount, amountText);
    }
    // Cleared only after a clean commit; after a failure the token stays for the next press.
    token_.Clear();
    return settled(no, amount, amountText);
}

// ---------------------------------------------------------------- the dialog

Tpaymoney::Tpaymoney(QWidget *parent) : QDialog(parent)
{
    setObjectName(L("Tpaymoney"));
    setWindowTitle(L("即时收款结算"));
    // Not modal, and 关闭 only hides it, so the same dialog is reused.
    setModal(false);
    resize(380, 380);
    auto *v = new QVBoxLayout(this);

    g_bill = new QGroupBox(L("结算业务单号"), this);
    auto *gb = new QVBoxLayout(g_bill);
    e_bill = new QLineEdit(g_bill);
    e_bill->setObjectName(L("e_bill"));
    e_bill->setReadOnly(true);
    l_caller = new QLabel(g_bill);
    l_caller->setObjectName(L("l_caller"));
    l_caller->setStyleSheet(L("color: #1f4e8c;"));
    gb->addWidget(e_bill);
    gb->addWidget(l_caller);
    v->addWidget(g_bill);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    auto money = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(L(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    e_due = money("e_due");
    form->addRow(L("业 务 金 额："), e_due);
    l_settled = new QLabel(this);
    e_settled = money("e_settled");
    form->addRow(l_settled, e_settled);
    l_remaining = new QLabel(this);
    e_remaining = money("e_remaining");
    e_remaining->setStyleSheet(L("QLineEdit { color: #b03a2e; font-weight: bold; }"));
    form->addRow(l_remaining, e_remaining);
    v->addLayout(form);

    g_voucher = new QGroupBox(this);
    auto *gv = new QFormLayout(g_voucher);
    gv->setLabelAlignment(Qt::AlignRight);
    e_voucher = new QLineEdit(g_voucher);
    e_voucher->setObjectName(L("e_voucher"));
    e_voucher->setReadOnly(true);
    e_serial = new QLineEdit(g_voucher);
    e_serial->setObjectName(L("e_serial"));
    // Filled with the next serial number but not shown.
    e_serial->setVisible(false);
    gv->addRow(e_voucher);
    l_operator = new QLabel(g_voucher);
    gv->addRow(l_operator);
    l_account = new QLabel(g_voucher);
    cb_account = new QComboBox(g_voucher);
    cb_account->setObjectName(L("cb_account"));
    gv->addRow(l_account, cb_account);
    l_amount = new QLabel(g_voucher);
    e_amount = new QLineEdit(g_voucher);
    e_amount->setObjectName(L("e_amount"));
    e_amount->setAlignment(Qt::AlignRight);
    e_amount->setStyleSheet(L("QLineEdit { font-size: 15px; font-weight: bold; }"));
    gv->addRow(l_amount, e_amount);
    v->addWidget(g_voucher);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    p1 = new QPushButton(L("确定结算"), this);
    p1->setObjectName(L("p1"));
    // Neither button is default or auto-default, so Enter in e_amount reaches p1Click only once,
    // through returnPressed.
    p1->setDefault(false);
    p1->setAutoDefault(false);
    p2 = new QPushButton(L("关闭"), this);
    p2->setObjectName(L("p2"));
    p2->setAutoDefault(false);
    buttons->addWidget(p1);
    buttons->addWidget(p2);
    v->addLayout(buttons);
    v->addStretch();

    connect(p1, &QPushButton::clicked, this, &Tpaymoney::p1Click);
    connect(p2, &QPushButton::clicked, this, &QDialog::hide);
    connect(e_amount, &QLineEdit::returnPressed, this, &Tpaymoney::p1Click);
    // Choosing an account moves to the amount, selected for overtyping.
    connect(cb_account, &QComboBox::activated, this, [this] { e_amount->setFocus(); e_amount->selectAll(); });

    // The global paymoney points at the latest dialog; the destructor clears it only if it still
    // points here.
    paymoney = this;
}

Tpaymoney::~Tpaymoney()
{
    if (paymoney == this)
        paymoney = nullptr;
}

namespace {
// Two decimals, or up to four where the amount has them.
QString exactText(const Money &m)
{
    // Example: 12.5000 becomes 12.50, 12.3450 becomes 12.345 and 7.0000 becomes 7.00; at most two
    // zeros are cut.
    QString t = m.toFixed(4);
    while (t.endsWith(QLatin1Char('0')) && t.indexOf(QLatin1Char('.')) < t.size() - 3)
        t.chop(1);
    return t;
}
} // namespace

bool Tpaymoney::LoadSettlement(const QString &billNo, const QString &callerText, int type)
{
    // A stopped load leaves the dialog as it was.
    if (s_.Load(billNo, callerText, type))
        return true;
    e_bill->setText(billNo);
    l_caller->setText(callerText);
    showFigures();
    // the exact remainder: a discounted amount may carry four decimals, and
    // confirming what is offered must settle the document to the last of them
    e_amount->setText(exactText(s_.remaining()));
    return false;
}

void Tpaymoney::showFigures()
{
    // two decimals as usual, more only where the amount has them
    e_due->setText(G.CurrencySymbol + exactText(s_.amountDue));
    e_settled->setText(G.CurrencySymbol + exactText(s_.settledBefore));
    e_remaining->setText(G.CurrencySymbol + exactText(s_.remaining()));
}

void Tpaymoney::ShowSettlement(std::function<void()> settled)
{
    // The callback is replaced on every call.
    settled_ = std::move(settled);
    // Needs the type set by LoadSettlement.
    const bool receipt = s_.type != 2;
    setWindowTitle(receipt ? L("即时收款结算") : L("即时付款结算"));
    l_settled->setText(receipt ? L("已 收 款 项：") : L("已 付 款 项："));
    l_remaining->setText(receipt ? L("应 收 款 项：") : L("应 付 款 项："));
    l_operator->setText((receipt ? L("收款人员：") : L("付款人员：")) + G.OperatorName);
    g_voucher->setTitle(receipt ? L("收款单号：") : L("付款单号："));
    l_account->setText(receipt ? L("收款账户：") : L("付款账户："));
    l_amount->setText(receipt ? L("本次收款：") : L("本次付款："));
    try {
        // Previews only: Confirm takes the real number under the lock, and p1Click shows the one
        // stored.
        e_voucher->setText(s_.NextVoucherNo());
        e_serial->setText(s_.NextSerialNo());
        FormParts::FillComboFromSql(cb_account, L("select 名称 from 账户资料 where shopid=? order by 编号"), {G.OperatorShopId},
                              false, QString(), L("名称"));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        // A failed fill returns without showing the dialog.
        return;
    }
    // No account is preselected, so Confirm refuses until one is chosen.
    cb_account->setCurrentIndex(-1);
    show();
    raise();
    activateWindow();
    cb_account->setFocus();
}

void Tpaymoney::p1Click()
{
    QString no;
    // The out-parameter receives the voucher number, either new or found stored.
    const InstantSettlement::Outcome o = s_.Confirm(cb_account->currentText(), e_amount->text().trimmed(), &no);
    if (o != InstantSettlement::Outcome::Settled) {
        showFigures();   // a refusal inside the transaction may have read newer figures
        return;
    }
    e_voucher->setText(no);
    // Hidden before the callback runs.
    hide();
    if (settled_)
        settled_();
}

} // namespace trade
