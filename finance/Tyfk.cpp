/*
 * Defines the prepayment voucher: PrepaymentRoad holds the rules of a document without lines, and
 * Tyfk is its form. The kind chosen in a5 is stored as an id, which KindName looks up in
 * DM->Qyflb. That name drives the rest: KindSign gives the sign the amount must have and the
 * wording of the captions, PartnerCode picks the selection dialog, and the name becomes the text
 * of the movement and journal rows. On save, Validate checks the kind, partner, account, handler
 * and sign in that order. AfterSave then writes one 预付明细 row and, for a non-zero amount, one
 * account-journal row.
 */
#include "Tyfk.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "FinanceNamespace.h"

namespace finance {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
const QString Kind = QStringLiteral("类别");
const QString Partner = QStringLiteral("往来单位");
const QString Amount = QStringLiteral("金额");

// Describes the document to DocumentRoad: its table, serial and partner columns, rights and
// message texts. The names in braces inside the texts are the ones Term answers.
DocumentKind prepaymentKind()
{
    DocumentKind k;
    k.className = L("Tyfk");
    k.caption = L("往来预付款");
    k.prefix = L("YF");
    k.headerTable = L("预付管理");
    k.serialColumn = L("流水号");
    k.partnerColumn = Partner;
    k.rightOpen = 115;
    k.rightNew = 116;
    k.rightChange = 117;
    k.rightDelete = 118;
    k.deleteNeedsServerTime = true;
    k.settleGuardOnChange = k.settleGuardOnDelete = false;
    k.searchPartnerColumn = Partner;
    // the texts name the voucher's kind
    k.logNoun = L("{类别名字}单");
    k.deleteLogText = L("删除{类别名字}业务");
    k.saveQuestion = L("是否提交（%1）数据（金额：{金额显示}）?");
    k.savedMessage = L("{类别名字}单（%1）保存成功~！");
    k.deleteQuestion = L("是否删除{类别名字}单据（%1）?");
    k.deletedMessage = L("{类别名字}业务（%1）已删除~!");
    return k;
}
} // namespace

// ---------------------------------------------------------------- the road

PrepaymentRoad::PrepaymentRoad(QObject *parent) : DocumentRoad(prepaymentKind(), parent) {}

// Example: 会员充值 gives 1, so Validate refuses any amount of 0 or less. 预收退回 gives -1, so -50 passes
// and 50 is refused. An unlisted name gives 0, and then no sign check is made.
int PrepaymentRoad::KindSign(const QString &kindName)
{
    if (kindName == L("预收款项") || kindName == L("会员充值") || kindName == L("预付退回"))
        return 1;
    if (kindName == L("预付款项") || kindName == L("预收退回"))
        return -1;
    return 0;
}

// The code follows the 预收 or 预付 family of the kind, while KindSign follows the direction of the
// money. For example, 预付退回 has sign +1 like 预收款项 but code 17 like 预付款项.
int PrepaymentRoad::PartnerCode(const QString &kindName)
{
    if (kindName == L("预收款项") || kindName == L("会员充值") || kindName == L("预收退回"))
        return 18;
    if (kindName == L("预付款项") || kindName == L("预付退回"))
        return 17;
    return 0;
}

QString PrepaymentRoad::KindName() const
{
    // A header in Browse with no rows has no record to read. In insert or edit state, the current
    // values count even while they are empty.
    const bool has = header.isActive() && (header.state() != DataSet::Browse || !header.isEmpty());
    const int id = has ? header.integer(Kind) : 0;
    if (id == 0)
        return QString();
    // The kind list is searched row by row. An id that is no longer listed yields an empty name,
    // which Validate treats as no kind chosen.
    DataSet &kinds = DM->Qyflb;
    DM->OpenIfClosed(kinds);
    for (int r = 0; r < kinds.recordCount(); ++r)
        if (Sql::toInt(kinds.valueAt(r, L("编号"))) == id)
            return kinds.valueAt(r, L("类别名字")).toString().trimmed();
    return QString();
}

QString PrepaymentRoad::Term(const QString &name) const
{
    if (name == L("类别名字"))
        return KindName();
    if (name == L("金额显示"))
        return FloatFormat::format(G.MoneyFormat, header.money(Amount));
    return QString();
}

void PrepaymentRoad::SetNewDefaults()
{
    // The server date is used when it is loaded; otherwise the workstation's date is used. Partner
    // 0 means none chosen, which Validate refuses.
    const QDate today = G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate();
    header.setValue(L("日期"), today);
    header.setValue(Partner, 0);
    header.setValue(Amount, Money().toVariant());
}

bool PrepaymentRoad::Validate()
{
    auto refuse = [](const QString &text) {
        Messages::ShowInfo(text);
        return false;
    };
    const QString kind = KindName();
    if (kind.isEmpty())
        return refuse(L("请选择预付类别~!"));
    if (header.integer(Partner) == 0)
        return refuse(L("请先选择往来单位~!"));
    // The message carries the kind's name, e.g. 请选择预收款项账户~! for that kind.
    if (header.integer(L("账户")) == 0)
        return refuse(L("请选择") + kind + L("账户~!"));
    if (header.integer(L("经手人")) == 0)
        return refuse(L("请选择经手人员~!"));
    // Zero fails both sign checks. Only a listed kind whose sign is 0 would let any amount
    // through, and with 0 AfterSave writes no journal row.
    const Money amount = header.money(Amount);
    const int sign = KindSign(kind);
    if (sign > 0 && amount <= Money())
        return refuse(kind + L("金额不能少于 0 ,请检查业务数据是否正确录入~!"));
    if (sign < 0 && amount >= Money())
        return refuse(kind + L("金额格式应为负数,请在金额前加减号~!"));
    return true;
}

void PrepaymentRoad::AfterSave()
{
    // written after the header: a changed voucher's movement and journal rows
    // are replaced by the database, so one of each stands under the kind as it is now
    const QString no = billNo();
    // The text, partner and date are read from the header as it was saved, so the new movement row
    // matches the stored voucher.
    const QString kind = KindName();
    const Money amount = header.money(Amount);
    const QDate day = header.value(L("日期")).toDate();
    const int partner = header.integer(Partner);
    DM->ExecSql(L("insert into 预付明细(单号,单位编号,业务日期,业务说明,往来金额)values(?,?,?,?,?)"),
                {no, partner, day, kind, amount.toVariant()});
    // A zero amount still leaves its movement row, but moves no money through an account.
    if (amount == Money())
        return;
    // The partner's name is read fresh from 联系资料 for the journal text.
    const QString name = Sql::scalar(DM->CON1(), L("select 名称 from 联系资料 where 编号=?"), {partner}).toString().trimmed();
    // A positive amount is income, and a negative one is expense as its absolute value. For
    // example, -200 gives income 0 and expense 200.
    DM->SaveAccountFlow(no, kind, name, day, G.MachineNo, G.OperatorId, header.integer(L("账户")),
                        amount > Money() ? amount : Money(), amount < Money() ? Money() - amount : Money());
}

// ---------------------------------------------------------------- the form

Tyfk::Tyfk(QWidget *parent) : DocumentForm(new PrepaymentRoad, parent)
{
    // The settle badge and the unused buttons are hidden before FormCreate builds the form.
    settleBadge->hide();
    b7->hide();
    b9->hide();
    c_design->hide();
    FormCreate();
    connect(b_a1, &QPushButton::clicked, this, &Tyfk::a1ButtonClick);
    connect(a5, &QComboBox::activated, this, &Tyfk::a5Change);
    // Entering New or Edit puts the cursor on the partner box.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s != DocumentRoad::Browse)
            a1->setFocus();
    });
    resize(760, 260);
}

void Tyfk::BuildHeader(QGridLayout *p)
{
    bindText(p, 0, 0, L("单据编号"), L("单号"), true);
    bindText(p, 0, 2, L("流水单号"), L("流水号"), true);
    a5 = bindLookup(p, 1, 0, L("业务类别"), Kind, &DM->Qyflb, L("编号"), L("类别名字"));
    a5->setObjectName(L("a5"));
    a1 = addPickBox(p, 1, 2, L("往来单位"), L("a1"), &b_a1);
    QDateEdit *date = bindDate(p, 2, 0, L("收款日期："), L("日期"));
    c_account = bindLookup(p, 2, 2, L("收款账户："), L("账户"), &DM->Qbank, L("编号"), L("名称"));
    e_amount = bindMoney(p, 3, 0, L("收款金额："), Amount, false);
    c_handler = bindLookup(p, 3, 2, L("经手人员"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    QLineEdit *remark = bindText(p, 4, 0, L("备注"), L("备注"));
    remark->setMaxLength(100);
    // The remark is moved so that it spans columns 1 to 3 of its row.
    p->removeWidget(remark);
    p->addWidget(remark, 4, 1, 1, 3);
    // These read back the caption labels that bindDate, bindLookup and bindMoney placed at the
    // cells given above. Moving one of those fields means changing the matching position here, or
    // qobject_cast yields null.
    l_date = qobject_cast<QLabel *>(p->itemAtPosition(2, 0)->widget());
    l_account = qobject_cast<QLabel *>(p->itemAtPosition(2, 2)->widget());
    l_amount = qobject_cast<QLabel *>(p->itemAtPosition(3, 0)->widget());
    l_hint = new QLabel(L("正数为预收款项  负数为预付款项"), this);
    l_hint->setObjectName(L("l_hint"));
    l_hint->setStyleSheet(L("color: #a00000;"));
    p->addWidget(l_hint, 5, 1, 1, 3);
    setEnterOrder({a5, a1, date, c_account, e_amount, c_handler, remark}, false);
}

// For a kind of sign 0 the captions stay as they were.
void Tyfk::a5Change()
{
    // the captions follow the kind: money in or money out
    const int sign = PrepaymentRoad::KindSign(prepayment().KindName());
    if (sign == 0)
        return;
    // Example: 预付款项 (-1) turns the captions into 付款账户：, 付款日期： and 付款金额：.
    const QString word = sign > 0 ? L("收款") : L("付款");
    l_account->setText(word + L("账户："));
    l_date->setText(word + L("日期："));
    l_amount->setText(word + L("金额："));
}

void Tyfk::a1ButtonClick()
{
    // The partner list is only offered while entering, and only after a kind is chosen, because
    // the kind decides which dialog opens.
    if (road().state() == DocumentRoad::Browse)
        return;
    const QString kind = prepayment().KindName();
    if (kind.isEmpty()) {
        Messages::ShowInfo(L("请选选择业务类别"));
        a5->setFocus();
        return;
    }
    // A kind with code 0 opens no dialog.
    if (const int code = PrepaymentRoad::PartnerCode(kind); code != 0)
        Session::ShowSelectDialog(code, this);
}

void Tyfk::PickContact(int code, const ContactPick &c)
{
    // Picks that come back for any other caller code are ignored, so each dialog writes into this
    // form only for the codes PartnerCode hands out.
    if (code != 17 && code != 18)
        return;
    PickLines::WriteContactHeader(code, road().header, c);
    a1->setText(c.name);
}

// Refreshes the partner box and the captions for the voucher now in view. LoadContact leaves the
// partner's name in G.TmpText1.
void Tyfk::DocumentShown()
{
    const DataSet &h = road().header;
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    a1->clear();
    if (has && h.integer(Partner) != 0) {
        DM->LoadContact(QString::number(h.integer(Partner)));
        a1->setText(G.TmpText1);
    }
    // The captions are refreshed for the kind of the voucher shown.
    a5Change();
}

} // namespace finance
