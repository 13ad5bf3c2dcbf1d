/*
 * Provides the loan-ledger document (往来挂账) for lending to and borrowing from partners. It has two
 * parts: LoanRoad, a DocumentRoad that holds the header data set and its rules, and Twlgz, the
 * DocumentForm that shows and edits it. The form's handlers call the road's setters (SetKind,
 * SetPosting) and then refresh the bound widgets through RefreshHeader and DocumentShown. The road
 * supplies the list query, defaults, validation and the balance. It also writes the
 * account-journal row after the header is saved and, after commit, reopens the list on the saved
 * loan. The kind text, 借出 or 借入, decides which amount box is open, which amount counts and which
 * partner chooser appears.
 */
#include "Twlgz.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include "FinanceNamespace.h"

namespace finance {

namespace {
// Converts a UTF-8 literal; the Chinese captions and SQL below go through it.
QString L(const char *s) { return QString::fromUtf8(s); }
// Header field names shared by the road and the form; LentKind and BorrowedKind are the two kind
// values that SetKind, Balance, Validate and the form compare against.
const QString Kind = QStringLiteral("业务类别");
const QString Partner = QStringLiteral("往来单位");
const QString Lent = QStringLiteral("借出金额");
const QString Borrowed = QStringLiteral("借入金额");
const QString Settled = QStringLiteral("结算金额");
const QString Posted = QStringLiteral("账户");
const QString Account = QStringLiteral("挂账账户");
const QString TermDays = QStringLiteral("结算期限");
const QString Due = QStringLiteral("期限日期");
const QString Day = QStringLiteral("挂账日期");
const QString LentKind = QStringLiteral("借出");
const QString BorrowedKind = QStringLiteral("借入");

DocumentKind loanKind()
{
    DocumentKind k;
    k.className = L("Twlgz");
    k.caption = L("往来挂账");
    k.prefix = L("GZ");
    k.headerTable = L("往来挂账");
    // the list shows the partner's and the organisation's names; what was
    // settled is the database's to write
    k.listView = L("往来挂账VIEW");
    k.listOnlyFields = {L("往来单位名称"), L("所属机构名称"), Settled, L("结算")};
    k.serialColumn = L("流水号");
    k.partnerColumn = Partner;
    k.setRights(89, 90, 91, 91, 92);
    k.newNeedsServerTime = true;
    k.deleteNeedsServerTime = true;
    k.logNoun = L("借货挂账单据");
    k.deleteLogText = L("删除往来借贷业务");
    k.deleteLogDetail = L("{流水号}");
    // {单位名称} is no header field; LoanRoad::Term answers it with the partner's name.
    k.saveQuestion = L("是否提交 {单位名称} 的 {业务类别} 业务数据？");
    k.savedMessage = L("成功保存 {单位名称} 的 {业务类别} 业务数据~!");
    k.deleteQuestion = L("是否删除往来借贷业务{业务类别}单据（{流水号}）?");
    k.deletedMessage = L("往来借贷业务（{流水号}）已删除~!");
    return k;
}

QDate today()
{
    // The server date when it is known, else the local date; new loans and due dates use it.
    return G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate();
}
} // namespace

// ---------------------------------------------------------------- the road

LoanRoad::LoanRoad(QObject *parent) : DocumentRoad(loanKind(), parent) {}

QString LoanRoad::ListQuery() const
{
    // the 100 newest, newest first
    return QStringLiteral("select * from 往来挂账VIEW %1 order by autoid desc limit 100").arg(G.ShopWhereFilter);
}

QString LoanRoad::KindText() const
{
    // A row counts only when the set is open and is either being edited or has records; otherwise
    // the kind reads as empty.
    const bool has = header.isActive() && (header.state() != DataSet::Browse || !header.isEmpty());
    return has ? header.text(Kind).trimmed() : QString();
}

QString LoanRoad::PartnerName() const
{
    const bool has = header.isActive() && (header.state() != DataSet::Browse || !header.isEmpty());
    // Partner 0 means none chosen and costs no query; otherwise each call runs one lookup in 联系资料.
    if (!has || header.integer(Partner) == 0)
        return QString();
    return Sql::scalar(DM->CON1(), L("select 名称 from 联系资料 where 编号=?"), {header.integer(Partner)}).toString().trimmed();
}

QString LoanRoad::Term(const QString &name) const
{
    // Only 单位名称 is answered here; every other name gives an empty string.
    if (name == L("单位名称"))
        return PartnerName();
    return QString();
}

Money LoanRoad::Balance() const
{
    const QString kind = KindText();
    if (kind.isEmpty())
        return Money();
    // 借入 uses the borrowed amount, and any other non-empty kind uses the lent one: borrowed 1000
    // with 300 settled gives 700. An empty kind gives zero.
    return header.money(kind == BorrowedKind ? Borrowed : Lent) - header.money(Settled);
}

void LoanRoad::SetNewDefaults()
{
    const QDate d = today();
    header.setValue(Day, d);
    header.setValue(L("录入日期"), d);
    header.setValue(Account, 0);
    header.setValue(Posted, 0);
    // The kind starts empty, so Validate makes the user choose one before saving.
    header.setValue(Kind, QString());
    header.setValue(Partner, 0);
    header.setValue(Lent, Money().toVariant());
    header.setValue(Borrowed, Money().toVariant());
    header.setValue(TermDays, 0);
}

void LoanRoad::SetKind(const QString &kind)
{
    // Ignored while browsing, so a stray combo change never writes to a saved loan.
    if (state() == Browse)
        return;
    header.setValue(Kind, kind);
    // Any other text, the empty choice included, is stored without touching amounts or terms.
    if (kind != LentKind && kind != BorrowedKind)
        return;
    // only the kind's amount is used; the term and due date are the organisation's for the kind
    const int days = kind == LentKind ? G.CollectDays : G.PayDays;
    // The other kind's amount is zeroed, so Balance and the journal row see one amount only.
    header.setValue(kind == LentKind ? Borrowed : Lent, Money().toVariant());
    header.setValue(TermDays, days);
    header.setValue(Due, today().addDays(days));
}

void LoanRoad::SetPosting(bool on)
{
    if (state() == Browse)
        return;
    // Posting is stored as -1 (on) or 0 (off); turning it off also clears the account, so Validate
    // and AfterSave never see an account without posting.
    header.setValue(Posted, on ? -1 : 0);
    if (!on)
        header.setValue(Account, 0);
}

bool LoanRoad::Validate()
{
    // Checks run in order and stop at the first failure: kind, partner, account when posting,
    // handler, then amount.
    const QString kind = KindText();
    if (kind.isEmpty()) {
        refuseAt(Kind, L("请选择挂账类别~!"));
        return false;
    }
    if (header.integer(Partner) == 0) {
        refuseAt(Partner, L("请选择") + kind + L("来往单位~!"));
        return false;
    }
    if (header.integer(Posted) != 0 && header.integer(Account) == 0) {
        refuseAt(Account, L("请选择需要过账的企业账户~!"));
        return false;
    }
    if (header.integer(L("经手人")) == 0) {
        refuseAt(L("经手人"), L("请选择经办人员~!"));
        return false;
    }
    // any amount other than 0 passes, a negative one too
    if (header.money(Lent) == Money() && header.money(Borrowed) == Money()) {
        refuseAt(kind == BorrowedKind ? Borrowed : Lent, L("请输入") + kind + L("金额~!"));
        return false;
    }
    return true;
}

void LoanRoad::AfterSave()
{
    // written after the header: the database drops the journal row of a loan no
    // longer posted when the header changes, and the row of a deleted one
    if (header.integer(Posted) == 0)
        return;
    // Deleting this bill's journal row first means a re-save replaces it instead of adding a
    // second one.
    const QString no = billNo();
    const QString kind = KindText();
    DM->ExecSql(L("delete from 账户流水 where 单号=?"), {no});
    // The kind picks the money argument: 借入 fills the first of the last two with the borrowed
    // amount, anything else fills the second with the lent amount, and the other gets zero.
    const bool lent = kind != BorrowedKind;
    DM->SaveAccountFlow(no, L("挂账") + kind + L("款项"), PartnerName(), header.value(Day).toDate(), G.MachineNo, G.OperatorId,
                        header.integer(Account), lent ? Money() : header.money(Borrowed), lent ? header.money(Lent) : Money());
}

void LoanRoad::AfterCommit(const QString &no)
{
    // the list is read again (as last asked for), on the loan just saved
    header.open();
    // Matches on the trimmed 单号; if the loan is not in the reopened list, the record stays
    // wherever opening left it.
    for (int r = 0; r < header.recordCount(); ++r)
        if (header.valueAt(r, L("单号")).toString().trimmed() == no) {
            header.setRecNo(r);
            break;
        }
    ShowLines();
}

void LoanRoad::OpenUnsettled()
{
    // ShopAndFilter follows 结算=0, so it must be empty or start with and; unsettled loans are
    // listed oldest first, unlike the default list.
    DM->OpenSql(header, QStringLiteral("select * from 往来挂账VIEW where 结算=0 %1 order by autoid").arg(G.ShopAndFilter));
    ShowLines();
}

void LoanRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    // the number or the partner's name: each half finds its loans by its own
    // index (an "or" of the two would read every loan)
    const QString pattern = Sql::likeContains(edit->text());
    Guards::SearchBills(saveButton, edit, header,
                       QStringLiteral("select * from 往来挂账VIEW where autoid in (select autoid from 往来挂账 where 单号 like ? "
                                      "union select autoid from 往来挂账 where 往来单位 in (select 编号 from 联系资料 where 名称 ilike ?)) "
                                      "%1 order by autoid")
                           .arg(G.ShopAndFilter),
                       {pattern, pattern});
    ShowLines();
}

// ---------------------------------------------------------------- the form

Twlgz::Twlgz(QWidget *parent) : DocumentForm(new LoanRoad, parent)
{
    // b9 is hidden on this form.
    b9->hide();
    addPrintEntry(L("打印往来挂账票据"), L("往来挂账票据-1.apt"));
    b_unsettled = new QPushButton(L("所有未结算"), this);
    b_unsettled->setObjectName(L("b_unsettled"));
    // b_unsettled lands before c_design only when the first item of the main layout is a
    // horizontal layout; otherwise it is not placed in any layout.
    if (auto *bar = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout()))
        bar->insertWidget(bar->indexOf(c_design), b_unsettled);
    // The order matters: the list goes into the grid before FormCreate, and only then is the
    // newest loan made current and shown.
    ShowListInGrid();
    FormCreate();
    road().header.first();   // newest first
    road().ShowLines();

    connect(b_a1, &QPushButton::clicked, this, &Twlgz::a1ButtonClick);
    connect(a5, &QComboBox::activated, this, &Twlgz::a5Change);
    connect(a12, &QCheckBox::clicked, this, &Twlgz::a12Click);
    connect(b_unsettled, &QPushButton::clicked, this, &Twlgz::b_unsettledClick);
    connect(e_term, &QSpinBox::valueChanged, this, [this](int days) {
        // Only a user edit writes the term; DocumentShown sets the value with signals blocked, and
        // the focus test filters out other programmatic changes.
        if (e_term->hasFocus())
            SetHeader(TermDays, days);
    });
    connect(a13, &QComboBox::activated, this, [this] {
        // the handler chosen, the amount of the kind is next
        (loan().KindText() == BorrowedKind ? e_borrowed : e_lent)->setFocus();
    });
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        // A new loan starts at the kind combo, since the kind decides the amount box, term and
        // partner chooser.
        if (s == DocumentRoad::New)
            a5->setFocus();
    });
    resize(1000, 600);
    applyState();
}

void Twlgz::BuildHeader(QGridLayout *p)
{
    bindText(p, 0, 0, L("挂账单号"), L("单号"), true)->setObjectName(L("a10"));
    bindText(p, 0, 2, L("流水单号"), L("流水号"), true);
    bindDate(p, 0, 4, L("挂账日期"), Day);
    // The empty first choice lets a new loan start with no kind.
    a5 = bindChoice(p, 1, 0, L("挂账类别"), Kind, {QString(), LentKind, BorrowedKind}, false);
    a5->setObjectName(L("a5"));
    a1 = addPickBox(p, 1, 2, L("往来单位"), L("a1"), &b_a1);
    auto info = [&](int row, int col, const QString &caption, const char *name) {
        captionLabel(p, row, col, caption);
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        p->addWidget(e, row, col + 1);
        return e;
    };
    e_contact = info(1, 4, L("联系人"), "e_contact");
    e_phone = info(2, 0, L("联系电话"), "e_phone");
    e_address = info(2, 2, L("联系地址"), "e_address");
    // Re-added so the address spans columns 3 to 5 of its row.
    p->removeWidget(e_address);
    p->addWidget(e_address, 2, 3, 1, 3);
    e_lent = bindMoney(p, 3, 0, L("借出金额"), Lent, false);
    e_borrowed = bindMoney(p, 3, 2, L("借入金额"), Borrowed, false);
    e_settled = bindMoney(p, 3, 4, L("已结金额"), Settled, true);
    captionLabel(p, 4, 4, L("结余金额"));
    e_balance = new QLineEdit(this);
    e_balance->setObjectName(L("e_balance"));
    e_balance->setReadOnly(true);
    e_balance->setAlignment(Qt::AlignRight);
    p->addWidget(e_balance, 4, 5);
    captionLabel(p, 4, 0, L("结算期限"));
    e_term = new QSpinBox(this);
    e_term->setObjectName(L("e_term"));
    e_term->setRange(0, 32767);
    e_term->setSuffix(L(" 天"));
    p->addWidget(e_term, 4, 1);
    d_due = bindDate(p, 4, 2, L("期限日期"), Due);
    a12 = bindCheck(p, 5, 1, L("是否采用账户过账"), Posted);
    a12->setObjectName(L("a12"));
    a11 = bindLookup(p, 5, 2, L("过账账户"), Account, &DM->Qbank, L("编号"), L("名称"));
    a11->setObjectName(L("a11"));
    a13 = bindLookup(p, 5, 4, L("经手人员"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    a13->setObjectName(L("a13"));
    QLineEdit *remark = bindText(p, 6, 0, L("备注"), L("备注"));
    remark->setMaxLength(50);
    p->removeWidget(remark);
    p->addWidget(remark, 6, 1, 1, 5);
}

QVector<GridColumn> Twlgz::LineColumns()
{
    using C = GridColumn;
    auto money = [](const QString &f) {
        C c = C::number(f, C::Money, f, 90);
        c.blankZero = true;   // a zero amount shows as an empty cell
        return c;
    };
    // Opens the lookup set if needed and pairs each id with its name; the names are read when the
    // columns are built.
    auto names = [](DataSet &d, const QString &key, const QString &name) {
        DM->OpenIfClosed(d);
        QVector<QPair<QVariant, QString>> out;
        for (int r = 0; r < d.recordCount(); ++r)
            out.append({Sql::toInt(d.valueAt(r, key)), d.valueAt(r, name).toString()});
        return out;
    };
    C term = C::text(TermDays, L("结算期限"), 70);
    // Shows the stored days with a unit: 30 becomes "30 天".
    term.calc = [](const DataSet &d, int r) { return QVariant(QString::number(Sql::toInt(d.valueAt(r, TermDays))) + L(" 天")); };
    return {C::text(L("单号"), L("挂账单号"), 140),
            C::number(Day, C::Date, L("挂账日期"), 90),
            C::text(L("往来单位名称"), L("往来单位"), 160),
            C::text(Kind, L("类别"), 50),
            C::text(L("备注"), L("备注"), 140),
            money(Lent),
            money(Borrowed),
            money(Settled),
            C::number(L("结算"), C::Bool, L("结算"), 44),
            C::number(Due, C::Date, L("期限日期"), 90),
            term,
            C::list(Account, L("挂账账户"), 90, names(DM->Qbank, L("编号"), L("名称"))),
            C::list(L("经手人"), L("经手人"), 70, names(DM->Qemp, L("编号"), L("名字"))),
            C::list(L("操作员"), L("操作员"), 70, names(DM->QUser, L("userid"), L("name"))),
            C::number(Posted, C::Bool, L("过账"), 44),
            C::text(L("所属机构名称"), L("所属机构"), 110)};
}

bool Twlgz::VoucherEditing() const
{
    // True when either the payment or the receipt editing flag is non-zero.
    return G.PaymentEditing != 0 || G.ReceiptEditing != 0;
}

void Twlgz::showBalance()
{
    e_balance->setText(FloatFormat::format(G.MoneyFormat, loan().Balance()));
}

void Twlgz::TotalsChanged()
{
    showBalance();
}

void Twlgz::DocumentShown()
{
    // a0Change: the partner's name, contact, phone and address
    const DataSet &h = road().header;
    // Same test as the road's: a closed or empty set in browse shows blank partner details and a
    // term of 0.
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    QString name, contact, phone, address;
    if (has && h.integer(Partner) != 0) {
        // LoadContact hands its results back through G.TmpText1-4, so they are read right after
        // the call.
        DM->LoadContact(QString::number(h.integer(Partner)));
        name = G.TmpText1;
        contact = G.TmpText2;
        phone = G.TmpText3;
        address = G.TmpText4;
    }
    a1->setText(name);
    e_contact->setText(contact);
    e_phone->setText(phone);
    e_address->setText(address);
    // Blocking keeps the valueChanged handler from writing the term back; the previous blocked
    // state is restored, not forced off.
    const bool wasBlocked = e_term->blockSignals(true);
    e_term->setValue(has ? h.integer(TermDays) : 0);
    e_term->blockSignals(wasBlocked);
    showBalance();
    StateApplied();
}

void Twlgz::StateApplied()
{
    const bool editing = road().state() != DocumentRoad::Browse;
    const QString kind = loan().KindText();
    // the kind's amount box is the open one
    e_lent->setReadOnly(!editing || kind != LentKind);
    e_borrowed->setReadOnly(!editing || kind != BorrowedKind);
    e_term->setEnabled(editing);
    // The posting account can be chosen only while editing a loan that is posted.
    a11->setEnabled(editing && road().header.integer(Posted) != 0);
    b_unsettled->setEnabled(!editing);
}

void Twlgz::a5Change()
{
    loan().SetKind(a5->currentText());
    RefreshHeader();
    // DocumentShown rather than StateApplied, because SetKind also changed the term and the
    // balance shown.
    DocumentShown();
}

void Twlgz::a12Click()
{
    loan().SetPosting(a12->isChecked());
    RefreshHeader();
    StateApplied();
}

void Twlgz::a1ButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    const QString kind = loan().KindText();
    if (kind.isEmpty()) {
        Messages::ShowInfo(L("请选选择业务类别"));
        a5->setFocus();
        return;
    }
    // The chooser code follows the kind: 15 for 借出, and 16 otherwise; PickContact accepts only
    // these two.
    Session::ShowSelectDialog(kind == LentKind ? 15 : 16, this);
}

void Twlgz::PickContact(int code, const ContactPick &c)
{
    if (code != 15 && code != 16)
        return;
    PickLines::WriteContactHeader(code, road().header, c);
    DocumentShown();
}

void Twlgz::b_unsettledClick()
{
    // Refused while a loan is being edited.
    if (Guards::EditingBlocks(b2))
        return;
    // The search text is cleared because the list no longer reflects it.
    e_search->clear();
    loan().OpenUnsettled();
}

PrintRequest Twlgz::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = road().kind().rightPrint;
    r.templateName = templateName;
    const DataSet &h = road().header;
    const QString kind = loan().KindText();
    // Dates are printed as the date edits display them; the cast assumes the bound widget is a
    // QDateEdit.
    auto shown = [this](const QString &field) { return qobject_cast<QDateEdit *>(boundWidget(field))->text(); };
    // 挂账金额 repeats whichever amount box belongs to the kind, and the other amounts are taken as
    // displayed.
    r.variables = {{L("单据标题"), G.ShopName + kind + L("单")},
                   {L("往来单位"), a1->text()},
                   {L("联系人"), e_contact->text()},
                   {L("联系电话"), e_phone->text()},
                   {L("联系地址"), e_address->text()},
                   {L("挂账类别"), kind},
                   {L("经手人"), a13->currentText()},
                   {L("备注"), h.text(L("备注")).trimmed()},
                   {L("挂账日期"), shown(Day)},
                   {L("结算期限"), QString::number(h.integer(TermDays)) + L("天")},
                   {L("期限日期"), shown(Due)},
                   {L("流水号"), h.text(L("流水号")).trimmed()},
                   {L("挂账单号"), road().billNo()},
                   {L("挂账账户"), a11->currentText()},
                   {L("借入金额"), e_borrowed->text()},
                   {L("借出金额"), e_lent->text()},
                   {L("挂账金额"), kind == BorrowedKind ? e_borrowed->text() : e_lent->text()},
                   {L("已结金额"), e_settled->text()},
                   {L("结余金额"), e_balance->text()}};
    return r;
}

} // namespace finance
