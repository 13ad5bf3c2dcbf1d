/*
 * Defines the bank-transfer voucher: BankTransferRoad checks and stores a document without lines
 * that moves an amount between two accounts, and Tyhzz is its form. Validate requires both
 * accounts, different account names, a handler and a positive amount. AfterSave then replaces the
 * journal rows under the number with a pair: an expense on the source account and an income on the
 * target account. The list shows the 30 newest transfers that touch the organisation's accounts,
 * and Search shows the 500 newest matches. The checkbox c2 widens the target list to every
 * organisation's accounts; it depends on a right and is unticked whenever the form returns to
 * Browse.
 */
#include "Tyhzz.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>
#include "FinanceNamespace.h"

namespace finance {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
const QString Source = QStringLiteral("转出账户");
const QString Target = QStringLiteral("转入账户");
const QString Amount = QStringLiteral("金额");
const QString Day = QStringLiteral("转账日期");

DocumentKind transferKind()
{
    DocumentKind k;
    k.className = L("Tyhzz");
    k.caption = L("银行账户转账");
    k.prefix = L("ZZ");
    k.headerTable = L("银行转账");
    k.serialColumn = L("流水号");
    k.setRights(122, 123, 124, 125, 126);
    k.settleGuardOnChange = k.settleGuardOnDelete = false;   // nothing to settle
    k.logNoun = L("银行转账单");
    k.saveQuestion = L("是否提交（%1）转账业务数据（转账总额：{金额显示}）?");
    k.savedMessage = L("转账单（%1）新增成功~！");
    k.deleteQuestion = L("是否删除银行转账单（%1）?");
    k.deletedMessage = L("银行转账单（%1）已成功删除~!");
    return k;
}
} // namespace

// ---------------------------------------------------------------- the road

BankTransferRoad::BankTransferRoad(QObject *parent) : DocumentRoad(transferKind(), parent) {}

// Returns the name from the cached account list first. An id missing from that list is read from
// 账户资料 directly, and an unknown id gives an empty string.
QString BankTransferRoad::AccountName(int id)
{
    // the name the account boxes show
    DM->OpenIfClosed(DM->Qbank);
    const DataSet &b = DM->Qbank;
    for (int r = 0; r < b.recordCount(); ++r)
        if (Sql::toInt(b.valueAt(r, L("编号"))) == id)
            return b.valueAt(r, L("名称")).toString().trimmed();
    return Sql::scalar(DM->CON1(), L("select 名称 from 账户资料 where 编号=?"), {id}).toString().trimmed();
}

// ShopWhereFilter stands right after the table name twice, so it must be a whole where clause or
// empty. The inner query picks the 30 newest ids and the outer one lists them oldest first.
QString BankTransferRoad::ListQuery() const
{
    // the 30 newest that touch an account of the organisation
    return QStringLiteral("select * from 银行转账 where autoid in (select autoid from 银行转账 where 转出账户 in "
                          "(select 编号 from 账户资料 %1) or 转入账户 in (select 编号 from 账户资料 %1) "
                          "order by autoid desc limit 30) order by autoid")
        .arg(G.ShopWhereFilter);
}

QString BankTransferRoad::Term(const QString &name) const
{
    if (name == L("金额显示"))
        return FloatFormat::format(G.MoneyFormat, header.money(Amount));
    return QString();
}

bool BankTransferRoad::Validate()
{
    // Accounts are checked for null, not for 0.
    const int source = header.integer(Source), target = header.integer(Target);
    if (header.value(Source).isNull()) {
        refuseAt(Source, L("请选择转出账户~!"));
        return false;
    }
    if (header.value(Target).isNull()) {
        refuseAt(Target, L("请选择转入账户~!"));
        return false;
    }
    // compared by the names shown: two accounts of one name are one account to the people using them
    if (AccountName(source) == AccountName(target)) {
        refuseAt(Source, L("转出账户和转入账户不能相同 ,请检查业务数据是否正确录入~!"));
        return false;
    }
    if (header.integer(L("经手人")) == 0) {
        refuseAt(L("经手人"), L("请选择经手人员~!"));
        return false;
    }
    // A zero amount is refused as well as a negative one.
    if (header.money(Amount) <= Money()) {
        refuseAt(Amount, L("转账金额不能少于 0 ,请检查业务数据是否正确录入~!"));
        return false;
    }
    return true;
}

void BankTransferRoad::AfterSave()
{
    // every journal row of the number goes first: a changed transfer keeps
    // exactly two, on its accounts as they now stand
    const QString no = billNo();
    // Example for 500: the source account gets income 0 and expense 500, and the target account
    // gets income 500 and expense 0.
    DM->DeleteByKey(L("账户流水"), L("单号"), no);
    const Money amount = header.money(Amount);
    const QDate day = header.value(Day).toDate();
    const int source = header.integer(Source), target = header.integer(Target);
    DM->SaveAccountFlow(no, L("银行转出"), AccountName(source), day, G.MachineNo, G.OperatorId, source, Money(), amount);
    DM->SaveAccountFlow(no, L("银行转入"), AccountName(target), day, G.MachineNo, G.OperatorId, target, amount, Money());
}

void BankTransferRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    // One contains-pattern is bound three times: against the number with like, and against both
    // account names with ilike.
    const QString pattern = Sql::likeContains(edit->text());
    // the newest 500 matches, shown oldest first
    const QString sql = QStringLiteral(
        "select * from (select * from 银行转账 where (单号 like ? %1) or (转出账户 in (select 编号 from 账户资料 where 名称 ilike ? %1) "
        "or 转入账户 in (select 编号 from 账户资料 where 名称 ilike ? %1)) order by autoid desc limit 500) s order by autoid")
                            .arg(G.ShopAndFilter);
    Guards::SearchBills(saveButton, edit, header, sql, {pattern, pattern, pattern});
    ShowLines();
}

// ---------------------------------------------------------------- the form

Tyhzz::Tyhzz(QWidget *parent) : DocumentForm(new BankTransferRoad, parent)
{
    settleBadge->hide();
    b9->hide();
    // Adds the print entry with its template before FormCreate builds the form.
    addPrintEntry(L("打印转账凭证"), L("转账凭证-1.apt"));
    FormCreate();
    connect(c2, &QCheckBox::clicked, this, &Tyhzz::c2Click);
    // Back in Browse, c2 is unticked and c2Click is called by hand, because setChecked does not
    // emit clicked. This returns the target box to the organisation's accounts.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s == DocumentRoad::New)
            e1->setFocus();
        if (s == DocumentRoad::Browse) {
            c2->setChecked(false);
            c2Click();
        }
    });
    resize(760, 250);
}

void Tyhzz::BuildHeader(QGridLayout *p)
{
    bindText(p, 0, 0, L("单据编号"), L("单号"), true);
    bindText(p, 0, 2, L("流水单号"), L("流水号"), true);
    QDateEdit *date = bindDate(p, 1, 0, L("转账日期"), Day);
    e_amount = bindMoney(p, 1, 2, L("转账金额"), Amount, false);
    e1 = bindLookup(p, 2, 0, L("转出账户"), Source, &DM->Qbank, L("编号"), L("名称"));
    e1->setObjectName(L("e1"));
    e2 = bindLookup(p, 2, 2, L("转入账户"), Target, &DM->Qbank, L("编号"), L("名称"));
    e2->setObjectName(L("e2"));
    e3 = bindLookup(p, 3, 0, L("经手人员"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    e3->setObjectName(L("e3"));
    c2 = new QCheckBox(L("转账到其它机构账户"), this);
    c2->setObjectName(L("c2"));
    p->addWidget(c2, 3, 3);
    QLineEdit *remark = bindText(p, 4, 0, L("备注"), L("备注"));
    remark->setMaxLength(100);
    p->removeWidget(remark);
    p->addWidget(remark, 4, 1, 1, 3);
    setEnterOrder({e1, e2, date, e_amount, e3, remark}, false);
}

// Without the right, the tick is undone before the target box is told. The box therefore keeps
// offering only the usual accounts.
void Tyhzz::c2Click()
{
    // the accounts of every organisation as target, for those with the right
    if (c2->isChecked() && !Session::CheckRight(238))
        c2->setChecked(false);
    static_cast<LookupCombo *>(e2)->setOfferAll(c2->isChecked());
}

// c2 can only change while entering, and the amount is read-only in Browse.
void Tyhzz::StateApplied()
{
    c2->setEnabled(road().state() != DocumentRoad::Browse);
    e_amount->setReadOnly(road().state() == DocumentRoad::Browse);
}

// The accounts, handler, amount and date are taken from the widgets' shown text, so the printout
// carries names rather than ids.
PrintRequest Tyhzz::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = road().kind().rightPrint;
    r.templateName = templateName;
    const DataSet &h = road().header;
    r.variables = {{L("单据标题"), G.ShopName + L("转账单")},
                   {L("流水号"), h.text(L("流水号")).trimmed()},
                   {L("转账单号"), road().billNo()},
                   {L("转出账户"), e1->currentText()},
                   {L("转入账户"), e2->currentText()},
                   {L("转账金额"), e_amount->text()},
                   {L("转账日期"), qobject_cast<QDateEdit *>(boundWidget(Day))->text()},
                   {L("经办人员"), e3->currentText()},
                   {L("支出备注"), h.text(L("备注")).trimmed()}};
    return r;
}

} // namespace finance
