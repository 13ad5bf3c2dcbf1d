// Payment and receipt vouchers and the prepayment window against a real
// account set: the entry as a person drives it, the checks, what the database
// keeps, and what a refusal of the database leaves behind.
#include "FinanceForms.h"
#include "BillBadge.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tyfk.h"
#include "Voucher.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"

namespace {
// Every Chinese table name, column, literal and message in these tests passes through here, so the
// UTF-8 bytes of the source are read as UTF-8.
QString L(const char *s) { return QString::fromUtf8(s); }
// Code 6 and this name match the supplier row that init inserts into 联系资料; PickContact in the
// prepayment window receives it directly instead of a choice from a list.
const ContactPick Supplier{6, QStringLiteral("华南电子"), {}, {}, {}, {}};
// Code 5 and this name match the customer row that init inserts.
const ContactPick Customer{5, QStringLiteral("华强电子"), {}, {}, {}, {}};
// typeCell takes this as the model column of the line grid's 本次结算 cell.
constexpr int NowColumn = 7;   // 本次结算 in the voucher's line grid
} // namespace

// init gives each test slot its own TestEnv and partners; cleanup closes the open forms before the
// environment goes, so no form outlives its database.
class TstVouchers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Reads the single value of a query as an integer; the checks below count rows with it.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Reads the single value of a query as Money, so comparisons go through Money rather than
    // floating point.
    Money money(const QString &sql, const QVariantList &p = {}) { return Money::fromVariant(env->scalar(sql, p)); }
    // Builds an expected amount from a plain literal such as "200" for comparison with money().
    static Money M(const char *s) { return Money::fromString(QString::fromLatin1(s)); }

    // The balances the database keeps equal what they are the sum of.
    void checkBalances()
    {
        // Counts accounts whose 金额 differs from income minus expense over their journal rows. An
        // account with no rows is compared to 0 through coalesce. The test requires the count to
        // be 0.
        QCOMPARE(count(L("select count(*) from 账户资料 a where a.金额 <> (select coalesce(sum(收入金额-支出金额),0) from 账户流水 j where j.账户=a.编号)")), 0);
        // A partner's 欠款 is the open receivable minus the open payable over its ledger rows. For
        // example, purchases of 300 (200 paid) and 100 (none paid) give 0 − (100 + 100) = −200.
        QCOMPARE(count(L("select count(*) from 联系资料 c where c.欠款 <> (select coalesce(sum((应收金额-已收金额)-(应付金额-已付金额)),0) "
                         "from 借贷结算 b where b.往来单位=c.编号)")), 0);
        // A partner's 预付款 must equal the sum of 往来金额 over its 预付明细 rows.
        QCOMPARE(count(L("select count(*) from 联系资料 c where c.预付款 <> (select coalesce(sum(往来金额),0) from 预付明细 p where p.单位编号=c.编号)")), 0);
    }
    // Every table a voucher touches, as text: equal snapshots, nothing changed.
    QString snapshot()
    {
        // One line per table, in the fixed order below. Two snapshots are equal only if no row of
        // these twelve tables was added, removed or changed. 操作流程 is not among them, so its log
        // rows stay out of the comparison.
        QString out;
        for (const char *t : {"付款主表", "付款明细", "收款主表", "收款明细", "预付管理", "预付明细", "账户流水", "借贷结算", "往来对账",
                              "业务审核", "账户资料", "联系资料"})
            out += env->scalar(QStringLiteral("select coalesce(string_agg(t::text, '|' order by t::text),'') from %1 t").arg(L(t))).toString() + L("\n");
        return out;
    }
    void purchase(const char *no, const char *amount, int supplier = 6)
    {
        // Only the purchase header is inserted. The tests then read the open amount from 借贷结算
        // under the same number, so that row comes from the database.
        env->exec(L("insert into 采购主表(单号,供应商,实付金额,采购日期) values (?,?,?,?)"), {L(no), supplier, L(amount), QDate(2026, 5, 4)});
    }
    void sale(const char *no, const char *amount, int customer = 5)
    {
        // Same for a sale: 实收金额 is the receivable that a receipt settles.
        env->exec(L("insert into 销售主表(单号,客户编号,实收金额,销售日期) values (?,?,?,?)"), {L(no), customer, L(amount), QDate(2026, 5, 4)});
    }

    // Chooses a list entry with the arrow keys, as a person does in a closed list.
    static void clickItem(QComboBox *c, const QString &text)
    {
        // Checked first, so a text that is not in the list fails with that text as the message.
        QVERIFY2(c->findText(text) >= 0, qPrintable(text));
        c->setFocus();
        // Home moves to the first entry. Down then steps one entry at a time, and the guard stops
        // after as many steps as there are entries.
        QTest::keyClick(c, Qt::Key_Home);
        for (int guard = 0; c->currentText() != text && guard < c->count(); ++guard)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentText(), text);
    }
    static void doubleClickRow(Grid *g, int row)
    {
        // indexOfDataRow maps a data row to its model index; column 0 is enough for a row click.
        const QModelIndex i = g->model()->indexOfDataRow(row, 0);
        // Waits until the list is shown and the row's centre lies inside the viewport, so the
        // clicks below land on that row.
        QTRY_VERIFY(g->view()->isVisible() && g->view()->viewport()->rect().contains(g->view()->visualRect(i).center()));
        // the first click makes the row current, the double click takes it
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, g->view()->visualRect(i).center());
        QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, {}, g->view()->visualRect(i).center());
    }
    // Types into a cell of the line grid and presses Enter, as a person does.
    static void typeCell(Grid *g, int row, int column, const QString &text)
    {
        // Lets the commit and relayout from an earlier cell finish before this cell is located.
        QApplication::processEvents();
        QTreeView *v = g->view();
        const QModelIndex i = g->model()->indexOfDataRow(row, column);
        QVERIFY(i.isValid());
        v->setFocus();
        // The cell becomes current before edit(), so the delegate opens its editor on it.
        v->setCurrentIndex(i);
        v->edit(i);
        // The last visible direct child of the viewport is taken as the editor.
        QWidget *editor = nullptr;   // the delegate's editor, a direct child of the viewport
        for (QWidget *w : v->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                editor = w;
        QVERIFY(editor);
        // The editor is either a QLineEdit itself or a widget that holds one.
        QLineEdit *box = qobject_cast<QLineEdit *>(editor);
        if (!box)
            box = editor->findChild<QLineEdit *>();
        QVERIFY(box);
        // Selecting first makes the typed text replace the cell's value instead of being appended
        // to it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // The editor can be destroyed once it commits. A QPointer lets the wait below test it
        // safely.
        QPointer<QWidget> open(editor);
        QTest::keyClick(editor, Qt::Key_Return);   // the delegate commits on its next turn
        // Waits until the editor is gone or hidden, so the caller reads the committed value.
        QTRY_VERIFY(!open || !open->isVisible());
    }
    // A click on the box itself (a check box takes clicks on its box and caption only).
    static void tick(QCheckBox *c)
    {
        // Eight pixels from the left edge, at half height, lands on the box.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    }
    static void typeInto(QLineEdit *e, const QString &text)
    {
        // Key events reach the field only once its window is active.
        e->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e->window()));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        // Tab moves focus away, which ends the entry in the field. The wait makes sure focus has
        // really left before the caller saves.
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_VERIFY(!e->hasFocus());
    }

    // A new voucher with the partner chosen from the list and its open documents loaded.
    void enter(Voucher &f, const QString &partner)
    {
        // enter leaves the form in state New with the partner chosen, its open documents loaded
        // into the line grid, and the handler set. The caller then only types amounts and saves.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // In Browse, b2 starts a new voucher. saveVoucher presses the same button to save.
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        QTest::mouseClick(f.b_a1, Qt::LeftButton);
        QVERIFY(f.gv3->isVisible());
        int row = -1;
        // If several rows carry the same 名称, the last one is taken.
        for (int r = 0; r < f.partners.recordCount(); ++r)
            if (f.partners.valueAt(r, L("名称")).toString() == partner)
                row = r;
        QVERIFY(row >= 0);
        doubleClickRow(f.gv3, row);
        QCOMPARE(f.a1->text(), partner);
        QVERIFY(!f.gv3->isVisible());
        // b12 loads the chosen partner's open documents into the line grid.
        QTest::mouseClick(f.b12, Qt::LeftButton);
        clickItem(f.c_handler, L("张三"));
    }
    QString saveVoucher(Voucher &f, const char *account)
    {
        // The way list is disabled while paying from prepayment (see payingFromPrepayment), so it
        // is only set when enabled.
        if (f.a13->isEnabled())
            clickItem(f.a13, L("现金"));
        // A null account leaves the account list untouched, for a voucher that draws on
        // prepayment.
        if (account)
            clickItem(f.c_account, QString::fromUtf8(account));
        // The number is read before saving. An empty result means the form did not reach Browse,
        // that is, the save was refused.
        const QString no = f.road().billNo();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

private slots:
    void initTestCase()
    {
        QApplication::setDoubleClickInterval(20);
        // The finance forms are registered once, before any test creates one.
        registerFinanceForms();
    }
    void init()
    {
        // A fresh environment for each test. The third partner, 7, is a second supplier used by
        // databaseTiesAmountToLines.
        env = std::make_unique<TestEnv>();
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别) values (5,'华强电子','李经理','往来客商'),(6,'华南电子','王经理','采购供应商'),"
                    "(7,'东方科技','赵经理','采购供应商')"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        // Qemp, Qbank, Qyflb and Qjstype are closed after the rows above are inserted, so nothing
        // they read earlier stays open into this test.
        DM->Qemp.close();
        DM->Qbank.close();
        DM->Qyflb.close();
        DM->Qjstype.close();
    }
    void cleanup()
    {
        // Only DocumentForm windows are closed. A form still open when the test ends would
        // otherwise keep its editing counter raised.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<DocumentForm *>(w))
                w->close();
        // Reset in case a form that was not closed left a counter raised. The environment goes
        // last, after the forms.
        G.PaymentEditing = G.ReceiptEditing = 0;
        env.reset();
    }

    // A loan of a negative amount borrowed from the supplier: open on the payable side below zero.
    void negativeLoan(const char *no, const char *amount)
    {
        // 借入 with a negative 借入金额 and 借出金额 0 gives the negative open amount that the range and
        // settlement tests use.
        env->exec(L("insert into 往来挂账(单号,往来单位,业务类别,借入金额,借出金额,挂账日期) values (?,6,'借入',?,0,?)"),
                  {L(no), L(amount), QDate(2026, 5, 5)});
    }

    // 本次结算 between nothing and what is open, on the side of its sign, is taken;
    // beyond either end it is reset with the message.
    void settlementRange_data()
    {
        // open is what the document leaves unsettled, typed is what goes into 本次结算, kept is what
        // the line holds afterwards, and refused tells whether the message appears.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("refused");
        QTest::newRow("all that is open") << "300" << "300" << "300" << false;
        QTest::newRow("zero") << "300" << "0" << "0" << false;
        // 300.01 is one cent over the 300 that is open. The cell falls back to 0, not to 300.
        QTest::newRow("one cent more") << "300" << "300.01" << "0" << true;
        QTest::newRow("negative") << "300" << "-1" << "0" << true;
        QTest::newRow("negative loan: all of it") << "-300" << "-300" << "-300" << false;
        QTest::newRow("negative loan: part") << "-300" << "-120.5" << "-120.5" << false;
        QTest::newRow("negative loan: zero") << "-300" << "0" << "0" << false;
        // With −300 open, −300.01 is one cent beyond. 1 in the next row is on the wrong side of
        // zero.
        QTest::newRow("negative loan: one cent beyond") << "-300" << "-300.01" << "0" << true;
        QTest::newRow("negative loan: positive") << "-300" << "1" << "0" << true;
    }
    void settlementRange()
    {
        QFETCH(QString, open);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, refused);
        // The leading minus chooses between a loan with a negative amount and an ordinary
        // purchase.
        if (open.startsWith(QLatin1Char('-')))
            negativeLoan("GZ01-202605051001", open.toLatin1().constData());
        else
            purchase("CG01-202605041001", open.toLatin1().constData());
        Tywfk f;
        enter(f, L("华南电子"));
        // Exactly one open document, so data row 0 is the one being settled.
        QCOMPARE(f.road().lines.recordCount(), 1);
        typeCell(f.gv1, 0, NowColumn, typed);
        QCOMPARE(f.road().lines.money(L("本次结算")), Money::fromString(kept));
        // The message must appear exactly when the value was refused, and not otherwise.
        QCOMPARE(env->messages().texts().contains(L("付款结算金额不能为负数或大于未结金额,请重新输入!")), refused);
        // The header 金额 follows the line: with one line, it equals the kept value.
        QCOMPARE(f.road().header.money(L("金额")), Money::fromString(kept));
    }

    // Paying 200 of 300: the ledger, the partner, the account, the journal and
    // reconciliation rows; zero lines are not stored; the delete restores everything.
    void paymentSavedAndDeleted()
    {
        purchase("CG01-202605041001", "300");
        purchase("CG01-202605041002", "100");
        // Taken after the purchases but before the voucher, so the delete must bring these tables
        // back to exactly this state.
        const QString before = snapshot();
        Tywfk f;
        enter(f, L("华南电子"));
        QCOMPARE(f.road().lines.recordCount(), 2);
        typeCell(f.gv1, 0, NowColumn, L("200"));
        // The amount field shows the currency symbol and two decimals.
        QCOMPARE(f.e_amount->text(), G.CurrencySymbol + L("200.00"));
        const QString no = saveVoucher(f, "现金");
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(env->messages().last(), L("业务付款单（") + no + L("）新增成功~！"));
        QCOMPARE(G.PaymentEditing, 0);
        QCOMPARE(count(L("select count(*) from 付款明细 where 单号=?"), {no}), 1);   // the zero line is not stored
        QCOMPARE(money(L("select 已付金额 from 借贷结算 where 单号='CG01-202605041001'")), M("200"));
        // Open payable after saving: (300−200) + (100−0) = 200, so 欠款 is −200.
        QCOMPARE(money(L("select 欠款 from 联系资料 where 编号=6")), M("-200"));
        // Account 1 starts empty in this environment and loses exactly the 200 paid.
        QCOMPARE(money(L("select 金额 from 账户资料 where 编号=1")), M("-200"));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别='付款业务结算' and 支出金额=200 and 收入金额=0 and 账户=1"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 1);
        // Payments are written to 往来对账 under 业务编号 90503 on the debit side. Receipts use 90502 on
        // the credit side (faultAfterJournalRow).
        QCOMPARE(count(L("select count(*) from 往来对账 where 单号=? and 业务编号=90503 and 借方金额=200"), {no}), 1);
        // The log row of 操作流程 stays after the delete. That does not disturb the snapshot
        // comparison, which leaves 操作流程 out.
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like ?"), {L("新增业务付款单（") + no + L("）")}), 1);
        checkBalances();

        // the saved voucher shows its stored line
        QCOMPARE(f.road().lines.recordCount(), 1);
        QCOMPARE(f.road().lines.text(L("结算单据")).trimmed(), L("CG01-202605041001"));

        // b4 deletes the voucher that is shown.
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("业务付款单（") + no + L("）删除成功~！"));
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // A negative loan is settled together with the supplier's purchase: the
    // voucher pays the difference, both ledger rows and the loan are settled.
    void negativeLoanSettledWithAPurchase()
    {
        purchase("CG01-202605041001", "300");
        negativeLoan("GZ01-202605051001", "-100");
        Tywfk f;
        enter(f, L("华南电子"));
        QCOMPARE(f.road().lines.recordCount(), 2);
        typeCell(f.gv1, 0, NowColumn, L("300"));
        typeCell(f.gv1, 1, NowColumn, L("-100"));
        // 300 + (−100) = 200: the header carries the net amount, which is also what leaves the
        // account.
        QCOMPARE(f.road().header.money(L("金额")), M("200"));
        const QString no = saveVoucher(f, "现金");
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(money(L("select 已付金额 from 借贷结算 where 单号='GZ01-202605051001'")), M("-100"));
        // No ledger row is left open: the purchase and the loan are both settled.
        QCOMPARE(count(L("select count(*) from 借贷结算 where 结算=0")), 0);
        QCOMPARE(count(L("select count(*) from 往来挂账 where 单号='GZ01-202605051001' and 结算<>0 and 结算金额=-100")), 1);
        // An empty Money, that is, zero: 300 − 300 on the purchase and −100 − (−100) on the loan.
        QCOMPARE(money(L("select 欠款 from 联系资料 where 编号=6")), Money());
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 支出金额=200"), {no}), 1);
        checkBalances();
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        // Each step names the one entry left undone before saving. The expected message is the
        // form's refusal for that step.
        QTest::newRow("no partner") << "partner" << "请选择付款往来单位~!";
        QTest::newRow("no way") << "way" << "请选择付款方式~!";
        QTest::newRow("no handler") << "handler" << "请选择经办人员~!";
        QTest::newRow("no account") << "account" << "请选择付款账户~!";
        QTest::newRow("way 预付款 without the tick") << "prepaidWay" << "预付款过账请点击启用预付款付款~!";
        QTest::newRow("all lines zero") << "zero" << "业务付款金额不能少于 0 ,请检查业务单据是否正确录入~!";
    }
    void saveChecks()
    {
        QFETCH(QString, step);
        QFETCH(QString, message);
        purchase("CG01-202605041001", "300");
        Tywfk f;
        f.show();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // The partner case presses save right after b2, with nothing chosen at all.
        if (step != L("partner")) {
            QTest::mouseClick(f.b_a1, Qt::LeftButton);
            // Row 0 is the first partner in the list. These checks do not depend on which partner
            // it is.
            doubleClickRow(f.gv3, 0);
            QTest::mouseClick(f.b12, Qt::LeftButton);
            // In the zero case no amount is typed, so every line keeps 本次结算 at 0.
            if (step != L("zero"))
                typeCell(f.gv1, 0, NowColumn, L("100"));
            if (step != L("way"))
                clickItem(f.a13, step == L("prepaidWay") ? L("预付款") : L("现金"));
            if (step != L("handler"))
                clickItem(f.c_handler, L("张三"));
            if (step != L("account"))
                clickItem(f.c_account, L("现金"));
        }
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), message);
        // A refused save keeps the form in New and writes no header.
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        QCOMPARE(count(L("select count(*) from 付款主表")), 0);
    }

    // A document paid meanwhile by another workstation: the database refuses
    // the second payment in its own words; the form stays entering with its lines.
    void twoWorkstationsPayOneDocument()
    {
        purchase("CG01-202605041001", "300");
        Tywfk a, b;
        enter(a, L("华南电子"));
        // Both forms load the same document while its 300 is still fully open.
        enter(b, L("华南电子"));
        typeCell(a.gv1, 0, NowColumn, L("200"));
        typeCell(b.gv1, 0, NowColumn, L("200"));
        QVERIFY(!saveVoucher(a, "现金").isEmpty());
        // Taken after the first payment, so it shows that the refused second payment wrote
        // nothing.
        const QString before = snapshot();
        QVERIFY(saveVoucher(b, "现金").isEmpty());
        // The text is the database's own. The form's check on the line passed, because b read 300
        // open before a saved.
        QCOMPARE(env->messages().last(), L("业务单据(CG01-202605041001)结算金额不能大于应付金额"));
        QCOMPARE(b.road().state(), int(DocumentRoad::New));
        // The refused form keeps its line and amount, so the entry can be corrected and saved
        // again.
        QCOMPARE(b.road().lines.recordCount(), 1);
        QCOMPARE(b.road().lines.money(L("本次结算")), M("200"));
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // A supplier prepaid 200: 150 paid from it leaves 50 and no money moves on an
    // account; 201 is refused by the form; 60 from a form that read 200 before is
    // refused by the database.
    void payingFromPrepayment()
    {
        // The prepayment of 200 is set up with direct inserts. The supplier side is stored as
        // −200, while the form shows 200.00.
        env->exec(L("insert into 预付管理(单号,往来单位,类别,账户,金额) values ('YF01-202605041001',6,61,1,-200)"));
        env->exec(L("insert into 预付明细(单号,单位编号,业务说明,往来金额) values ('YF01-202605041001',6,'预付款项',-200)"));
        env->exec(L("insert into 账户流水(单号,款项类别,账户,支出金额) values ('YF01-202605041001','预付款项',1,200)"));
        purchase("CG01-202605041001", "300");
        // Balance of account 1 before the vouchers; drawing on prepayment must leave it unchanged.
        const Money account = money(L("select 金额 from 账户资料 where 编号=1"));

        Tywfk f, late;
        enter(f, L("华南电子"));
        // late reads the 200 prepayment now, before f uses up 150 of it.
        enter(late, L("华南电子"));
        QCOMPARE(f.e_prepaid->text(), G.CurrencySymbol + L("200.00"));
        tick(f.a12);
        QVERIFY(f.a12->isChecked());
        // Ticking a12 sets 方式 to 137 and clears 账户, and the way and account lists are disabled.
        QCOMPARE(f.road().header.integer(L("方式")), 137);
        QCOMPARE(f.road().header.integer(L("账户")), 0);
        QVERIFY(!f.a13->isEnabled() && !f.c_account->isEnabled());
        typeCell(f.gv1, 0, NowColumn, L("201"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // 201 exceeds the 200 shown, so the form refuses before anything reaches the database.
        QCOMPARE(env->messages().last(), L("预付项款少于付款金额,不能用预付款结账~!"));
        typeCell(f.gv1, 0, NowColumn, L("150"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // −200 + 150 = −50: the stored prepayment balance after paying 150 from it.
        QCOMPARE(money(L("select 预付款 from 联系资料 where 编号=6")), M("-50"));
        QCOMPARE(money(L("select 金额 from 账户资料 where 编号=1")), account);
        // The journal row takes in and pays out 150 on account 0, so no account balance moves.
        QCOMPARE(count(L("select count(*) from 账户流水 where 款项类别='付款业务(预付款结算)' and 收入金额=150 and 支出金额=150 and 账户=0")), 1);

        tick(late.a12);
        typeCell(late.gv1, 0, NowColumn, L("60"));
        QTest::mouseClick(late.b2, Qt::LeftButton);
        // late still sees 200, but only 50 is left. The database refuses 60 with this message.
        QCOMPARE(env->messages().last(), L("往来单位(6)预付款余额不足"));
        QCOMPARE(late.road().state(), int(DocumentRoad::New));
        checkBalances();
    }

    // A fault after the journal row: nothing is stored, the form keeps its lines.
    void faultAfterJournalRow()
    {
        sale("XS01-202605041001", "500");
        // The function raises on every row inserted into 账户流水. P0001 in the expected message is
        // PostgreSQL's code for an exception raised this way.
        env->exec(L("create function t_fail() returns trigger language plpgsql as $$ begin raise exception 'injected'; end $$"));
        env->exec(L("create trigger t_fail after insert on 账户流水 for each row execute function t_fail()"));
        const QString before = snapshot();
        Tskyw f;
        enter(f, L("华强电子"));
        QCOMPARE(f.road().lines.recordCount(), 1);
        // Pressing b12 a second time replaces the lines rather than adding a second copy.
        QTest::mouseClick(f.b12, Qt::LeftButton);   // loading again keeps one line per document
        QCOMPARE(f.road().lines.recordCount(), 1);
        // N3Click puts the document's whole open 500 into 本次结算.
        f.N3Click();
        QCOMPARE(f.road().lines.money(L("本次结算")), M("500"));
        // The receipt goes to 银行存款, which the query below finds as account 2.
        QVERIFY(saveVoucher(f, "银行存款").isEmpty());
        QCOMPARE(env->messages().last(), L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!"));
        QCOMPARE(snapshot(), before);
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        QCOMPARE(f.road().lines.money(L("本次结算")), M("500"));
        // The receipt form is still entering, so its editing counter stays at 1.
        QCOMPARE(G.ReceiptEditing, 1);
        env->exec(L("drop trigger t_fail on 账户流水"));
        // Without the trigger, the same entry saves from the state the refusal left.
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(count(L("select count(*) from 账户流水 where 款项类别='收款业务结算' and 收入金额=500 and 账户=2")), 1);
        QCOMPARE(count(L("select count(*) from 往来对账 where 业务编号=90502 and 贷方金额=500")), 1);
        checkBalances();
    }

    // The database ties a voucher's amount to its lines and its lines to its partner.
    void databaseTiesAmountToLines()
    {
        purchase("CG01-202605041001", "300");
        purchase("CG01-202605041002", "300", 7);
        // Runs a header and a line insert in one transaction. It returns the server message when
        // the database refuses, "other" for any other DbError, and an empty string when commit
        // succeeds.
        auto refused = [&](const QString &header, const QString &line) {
            try {
                Transaction t(DM->CON1());
                Sql::exec(DM->CON1(), header);
                Sql::exec(DM->CON1(), line);
                // Commit is reached only after both statements succeed; a throw skips it.
                t.commit();
            } catch (const DbError &e) {
                return e.isDatabaseRefusal() ? e.serverMessage : L("other");
            }
            return QString();
        };
        // Header 150 against a single line of 100: the amount does not match the lines.
        QCOMPARE(refused(L("insert into 付款主表(单号,往来单位,金额,账户) values ('FK01-202605041001',6,150,1)"),
                         L("insert into 付款明细(单号,结算单据,本次结算) values ('FK01-202605041001','CG01-202605041001',100)")),
                 L("结算单据(FK01-202605041001)金额与结算明细合计不符"));
        // CG01-202605041002 was bought from partner 7, while the header names partner 6.
        QCOMPARE(refused(L("insert into 付款主表(单号,往来单位,金额,账户) values ('FK01-202605041001',6,100,1)"),
                         L("insert into 付款明细(单号,结算单据,本次结算) values ('FK01-202605041001','CG01-202605041002',100)")),
                 L("业务单据(CG01-202605041002)不属于本单往来单位"));
        // With amount and partner matching, the same voucher number is accepted. The two refused
        // attempts stored nothing under it.
        QCOMPARE(refused(L("insert into 付款主表(单号,往来单位,金额,账户) values ('FK01-202605041001',6,100,1)"),
                         L("insert into 付款明细(单号,结算单据,本次结算) values ('FK01-202605041001','CG01-202605041001',100)")),
                 QString());
        checkBalances();
    }

    void searchModes()
    {
        sale("XS01-202605041001", "500");
        Tskyw f;
        enter(f, L("华强电子"));
        f.N3Click();
        const QString no = saveVoucher(f, "银行存款");
        QVERIFY(!no.isEmpty());
        // Mode 0 finds the voucher by the last five characters of its number, mode 1 by the number
        // of a document it settled, and mode 2 by part of the partner's name.
        for (const auto &[mode, text] : {std::pair{0, no.right(5)}, std::pair{1, L("XS01-202605041001")}, std::pair{2, L("华强")}}) {
            // clickItem chooses the entry by its text, so the mode is set as a person would set
            // it.
            clickItem(f.c_searchMode, f.c_searchMode->itemText(mode));
            f.e_search->setText(text);
            QTest::mouseClick(f.b8, Qt::LeftButton);
            QCOMPARE(f.road().header.recordCount(), 1);
            QCOMPARE(f.road().billNo(), no);
        }
        // In mode 1, only a prefix of the settled document's number finds no voucher.
        f.e_search->setText(L("XS01-2026050410"));   // a settled document's number matches whole
        f.c_searchMode->setCurrentIndex(1);
        QTest::mouseClick(f.b8, Qt::LeftButton);
        QCOMPARE(f.road().header.recordCount(), 0);
    }

    void closing()
    {
        purchase("CG01-202605041001", "300");
        {
            Tywfk f;
            enter(f, L("华南电子"));
            QCOMPARE(G.PaymentEditing, 1);
            // The prepared answer declines the question the payment form asks on closing, so this
            // close is refused.
            env->messages().answer(false);
            QVERIFY(!f.close());
            QCOMPARE(env->messages().last(), L("业务付款正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！ 选择 OK 确定、Cencel 取消！"));
            // The second close goes through, and the editing counter drops back to 0.
            QVERIFY(f.close());
            QCOMPARE(G.PaymentEditing, 0);
        }
        sale("XS01-202605041001", "500");
        Tskyw r;
        enter(r, L("华强电子"));
        // The number of messages shown so far. Closing the receipt must not add one.
        const auto shown = env->messages().shown.size();
        QVERIFY(r.close());   // the receipt asks nothing
        QCOMPARE(env->messages().shown.size(), shown);
        QCOMPARE(G.ReceiptEditing, 0);
    }

    // ------------------------------------------------------------ prepayments

    void prepaymentChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        // 预付款项 needs a negative amount, 预收款项 a positive one, and 会员充值 refuses a missing account
        // before anything else.
        QTest::newRow("预付款项 positive") << "预付款项" << "10" << "预付款项金额格式应为负数,请在金额前加减号~!";
        QTest::newRow("预收款项 zero") << "预收款项" << "0" << "预收款项金额不能少于 0 ,请检查业务数据是否正确录入~!";
        QTest::newRow("会员充值 without account") << "会员充值" << "10" << "请选择会员充值账户~!";
    }
    void prepaymentChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        Tyfk f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QTest::mouseClick(f.b_a1, Qt::LeftButton);
        // Opening the partner list before any kind is chosen only produces this message.
        QCOMPARE(env->messages().last(), L("请选选择业务类别"));
        clickItem(f.a5, kind);
        // PickContact receives the Customer for kinds whose sign is positive, except 预付退回, and the
        // Supplier otherwise.
        f.PickContact(PrepaymentRoad::PartnerCode(kind), PrepaymentRoad::KindSign(kind) > 0 && kind != L("预付退回") ? Customer : Supplier);
        // A message starting with 请选择 is the missing-account row, so no account is chosen there.
        if (!message.startsWith(L("请选择")))
            clickItem(f.c_account, L("现金"));
        clickItem(f.c_handler, L("张三"));
        typeInto(f.e_amount, amount);
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), message);
        // A refused prepayment stores no 预付管理 row.
        QCOMPARE(count(L("select count(*) from 预付管理")), 0);
    }

    QString savePrepayment(Tyfk &f, const QString &kind, const ContactPick &partner, const QString &amount)
    {
        // From Browse, b2 starts a new entry. The second press at the end saves it, and an empty
        // number means the save was refused.
        QTest::mouseClick(f.b2, Qt::LeftButton);
        clickItem(f.a5, kind);
        f.PickContact(PrepaymentRoad::PartnerCode(kind), partner);
        clickItem(f.c_account, L("现金"));
        clickItem(f.c_handler, L("张三"));
        typeInto(f.e_amount, amount);
        const QString no = f.road().billNo();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

    void prepaymentSavedChangedDeleted()
    {
        Tyfk f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Taken before the first prepayment, so deleting both documents must restore exactly this.
        const QString before = snapshot();
        // an advance received of 100, then a refund of 100
        const QString no = savePrepayment(f, L("预收款项"), Customer, L("100"));
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(env->messages().last(), L("预收款项单（") + no + L("）保存成功~！"));
        // For money received, the amount field is labelled 收款金额.
        QCOMPARE(f.l_amount->text(), L("收款金额："));
        QCOMPARE(money(L("select 预付款 from 联系资料 where 编号=5")), M("100"));
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like ?"), {L("新增预收款项单（") + no + L("）")}), 1);
        checkBalances();

        // changed to 120 under another kind: one movement and one journal row, under the new kind
        QTest::mouseClick(f.b3, Qt::LeftButton);
        clickItem(f.a5, L("会员充值"));
        typeInto(f.e_amount, L("120"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(count(L("select count(*) from 预付明细 where 单号=? and 往来金额=120 and 业务说明='会员充值'"), {no}), 1);
        // Changing the document replaces the earlier movement and journal row instead of adding to
        // them.
        QCOMPARE(count(L("select count(*) from 预付明细 where 单号=?"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别='会员充值' and 收入金额=120"), {no}), 1);
        checkBalances();

        // a refund of the customer's advance: 支出 on the account, negative movement
        const QString refund = savePrepayment(f, L("预收退回"), Customer, L("-100"));
        QVERIFY2(!refund.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(f.l_amount->text(), L("付款金额："));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 支出金额=100 and 收入金额=0 and 账户=1"), {refund}), 1);
        QCOMPARE(count(L("select count(*) from 预付明细 where 单号=? and 往来金额=-100"), {refund}), 1);
        // a refund above what is left is refused by the database
        QVERIFY(savePrepayment(f, L("预收退回"), Customer, L("-21")).isEmpty());
        QCOMPARE(env->messages().last(), L("往来单位(5)预付款余额不足"));
        // While entering, b3 cancels the refused entry so the header can be navigated again.
        QTest::mouseClick(f.b3, Qt::LeftButton);   // 取消
        checkBalances();

        // the advance cannot go while its money is refunded; once the refund goes, it can
        f.road().header.first();
        QCOMPARE(f.road().billNo(), no);
        // Deleting the 120 advance while the 100 refund stands would take the balance to 20 − 120
        // = −100.
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("往来单位(5)预付款余额不足"));
        QCOMPARE(count(L("select count(*) from 预付管理 where 单号=?"), {no}), 1);
        f.road().header.last();
        QTest::mouseClick(f.b4, Qt::LeftButton);
        // The refund is the last header row. Once it is deleted, the advance is free to go.
        QCOMPARE(env->messages().last(), L("预收退回业务（") + refund + L("）已删除~!"));
        f.road().header.first();
        QTest::mouseClick(f.b4, Qt::LeftButton);
        // The message names the kind the document was changed to, 会员充值.
        QCOMPARE(env->messages().last(), L("会员充值业务（") + no + L("）已删除~!"));
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // An advance drawn by a receipt cannot be deleted; a supplier's refund above
    // its prepayment is refused.
    void prepaymentGuards()
    {
        sale("XS01-202605041001", "80");
        Tyfk y;
        y.show();
        QVERIFY(QTest::qWaitForWindowExposed(&y));
        const QString advance = savePrepayment(y, L("预收款项"), Customer, L("100"));
        QVERIFY(!advance.isEmpty());
        Tskyw r;
        enter(r, L("华强电子"));
        // Ticking a12 makes the receipt draw the 80 from the 100 advance instead of from an
        // account.
        tick(r.a12);
        r.N3Click();
        // Passes if save returned a number or the form reached Browse.
        QVERIFY(!saveVoucher(r, nullptr).isEmpty() || r.road().state() == DocumentRoad::Browse);
        QCOMPARE(money(L("select 预付款 from 联系资料 where 编号=5")), M("20"));
        // Deleting the advance would leave 20 − 100 = −80.
        QTest::mouseClick(y.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("往来单位(5)预付款余额不足"));
        QCOMPARE(count(L("select count(*) from 预付管理")), 1);

        QVERIFY(!savePrepayment(y, L("预付款项"), Supplier, L("-50")).isEmpty());
        // The supplier prepaid 50. A refund of 60 is refused, while the refund of 50 below is
        // accepted once the refused entry is cancelled.
        QVERIFY(savePrepayment(y, L("预付退回"), Supplier, L("60")).isEmpty());
        QCOMPARE(env->messages().last(), L("往来单位(6)预付款余额不足"));
        QTest::mouseClick(y.b3, Qt::LeftButton);
        QVERIFY(!savePrepayment(y, L("预付退回"), Supplier, L("50")).isEmpty());
        checkBalances();
    }

    void lookOfTheForms()
    {
        // The directory for screenshots. When the variable is empty or unset, the forms are still
        // built but no files are saved.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        purchase("CG01-202605041001", "300");
        purchase("CG01-202605041002", "120.5");
        sale("XS01-202605041001", "500");
        {
            Tywfk f;
            // A fixed size, so that shots from different runs match in layout.
            f.resize(1100, 560);
            enter(f, L("华南电子"));
            typeCell(f.gv1, 0, NowColumn, L("200"));
            // Gives the form time to paint before grab().
            QTest::qWait(30);
            if (!dir.isEmpty())
                f.grab().save(QString::fromUtf8(dir) + L("/Tywfk.png"));
        }
        {
            Tskyw f;
            f.resize(1100, 560);
            enter(f, L("华强电子"));
            f.N3Click();
            QVERIFY(!saveVoucher(f, "银行存款").isEmpty());
            QTest::qWait(30);
            if (!dir.isEmpty())
                f.grab().save(QString::fromUtf8(dir) + L("/Tskyw.png"));
        }
        Tyfk y;
        y.show();
        QVERIFY(QTest::qWaitForWindowExposed(&y));
        QVERIFY(!savePrepayment(y, L("预付款项"), Supplier, L("-200")).isEmpty());
        QTest::qWait(30);
        if (!dir.isEmpty())
            y.grab().save(QString::fromUtf8(dir) + L("/Tyfk.png"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every test slot.
QTEST_MAIN(TstVouchers)
#include "tst_vouchers.moc"
