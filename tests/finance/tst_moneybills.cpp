// Income and expense vouchers, bank transfers and partner loans against a real
// account set: the entry as a person drives it, the checks, the journal and
// settlement rows the database keeps, and what a failure leaves behind.
#include "FinanceForms.h"
#include "BillBadge.h"
#include "DepartmentTree.h"
#include "Globals.h"
#include "Grid.h"
#include "IncomeBill.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Twlgz.h"
#include "Tyhzz.h"
#include "Walk.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"

namespace {
// Turns a UTF-8 literal into a QString, because the table names, captions and messages the checks
// compare against are written in Chinese.
QString L(const char *s) { return QString::fromUtf8(s); }
// The same contact 5 that init inserts into 联系资料, with the same contact person, address and phone.
// newLoan and loanKindAndChecks pass it to PickContact, and loanKindAndChecks reads the phone back
// from e_phone, so these values must stay in step with init.
const ContactPick Customer{5, QStringLiteral("华强电子"), QStringLiteral("李经理"), QStringLiteral("深圳福田"), QStringLiteral("0755-1234"), {}};
} // namespace

// Each test slot gets a fresh TestEnv from init, and cleanup closes every document form and resets
// the globals the tests change. The helpers drive the forms with mouse and keys through Walk, and
// the checks read the database back through env.
class TstMoneyBills : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Runs a one-value query and returns it as an int; the count(*) checks go through here.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Reads a one-value query as Money, for amounts stored in the headers and in 往来挂账.
    Money money(const QString &sql, const QVariantList &p = {}) { return Money::fromVariant(env->scalar(sql, p)); }
    // The stored balance of one account. checkBalances separately proves that it equals the
    // account's journal sum.
    Money balance(int account) { return money(L("select 金额 from 账户资料 where 编号=?"), {account}); }
    // Parses expected amounts written as plain text, such as "-40" or "12.5", into Money.
    static Money M(const char *s) { return Money::fromString(QString::fromLatin1(s)); }
    // A question was put with this text (the question's standard ending follows it).
    bool asked(const QString &text)
    {
        // Every message text is scanned, not only the last one, because the confirmation question
        // comes before the success message, which then becomes last. A prefix match is enough,
        // since the question's standard ending follows the text.
        for (const QString &t : env->messages().texts())
            if (t.startsWith(text))
                return true;
        // On a miss the text is printed so the failing QVERIFY shows which question was never put.
        qWarning("not asked: %s", qPrintable(text));
        return false;
    }

    // The balances the database keeps equal what they are the sum of.
    void checkBalances()
    {
        // Every account's 金额 must equal the sum of 收入金额 minus 支出金额 over its journal rows; coalesce
        // means an account with no rows must hold 0. For example, one row paying out 40 from
        // account 1 requires a balance of -40.
        QCOMPARE(count(L("select count(*) from 账户资料 a where a.金额 <> (select coalesce(sum(收入金额-支出金额),0) from 账户流水 j where j.账户=a.编号)")), 0);
        // Each contact's 欠款 must be its outstanding receivable minus its outstanding payable. A 借出
        // of 1000 with 应收金额 1000 and 已收金额 0 gives 1000, as loan checks directly.
        QCOMPARE(count(L("select count(*) from 联系资料 c where c.欠款 <> (select coalesce(sum((应收金额-已收金额)-(应付金额-已付金额)),0) "
                         "from 借贷结算 b where b.往来单位=c.编号)")), 0);
    }
    // Renders every row of the listed tables into one string. Comparing a snapshot taken before
    // with one taken after shows that a create, change and delete cycle, or a failed save, leaves
    // no trace.
    QString snapshot()
    {
        QString out;
        // Rows are ordered by their own text rather than by key, so the result does not depend on
        // insert order or generated ids. coalesce makes an empty table contribute an empty line
        // instead of null.
        for (const char *t : {"收入主表", "收入明细", "开支主表", "开支明细", "银行转账", "往来挂账", "账户流水", "借贷结算", "往来对账",
                              "业务审核", "账户资料", "联系资料", "收款主表", "收款明细"})
            out += env->scalar(QStringLiteral("select coalesce(string_agg(t::text, '|' order by t::text),'') from %1 t").arg(L(t))).toString() + L("\n");
        return out;
    }
    // Shows the form and waits until it is exposed, so the mouse helpers hit a mapped window.
    static void show(QWidget &f)
    {
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
    }
    // The item at a row of a drop-down's pop-up, clicked (two items may read alike).
    static void chooseRow(QComboBox *c, int row)
    {
        // The window is activated first so the clicks that follow go to the active window.
        c->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c->window()));
        // Clicks the centre of the combo box to open its pop-up, as a person would.
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        QAbstractItemView *v = c->view();
        // Waits until the pop-up's list is actually visible before aiming at a row.
        QTRY_VERIFY(v->isVisible());
        // a release right after the pop-up opened belongs to the opening click
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        // The target is the visual rectangle of a model row, not an item text. That is how
        // transferAccounts can pick the second 现金 at row 3.
        const QPoint at = v->visualRect(v->model()->index(row, 0)).center();
        QTest::mouseMove(v->viewport(), at);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        // The selection counts as taken only once the pop-up has closed.
        QTRY_VERIFY(!v->isVisible());
        QApplication::processEvents();
    }
    // A click on a check box's own box (it takes clicks on its box and caption only).
    static void tick(QCheckBox *c)
    {
        c->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c->window()));
        // Clicks at x 8 at half the height, where the indicator sits at the box's left edge. In
        // transferAccounts the form may still refuse to keep the tick.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        QApplication::processEvents();
    }
    // Lists the item texts while the pop-up is open. It then closes the pop-up and processes
    // events, so the next step starts with no pop-up showing.
    static QStringList offered(QComboBox *c)
    {
        c->showPopup();
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        c->hidePopup();
        QApplication::processEvents();
        return out;
    }
    // A row's popup menu opened on the grid and one of its entries clicked.
    static void popupEntry(Grid *g, int row, const char *action)
    {
        // The row is selected first so the menu's entry acts on that row.
        QVERIFY(Walk::clickRow(g, row));
        QWidget *vp = g->view()->viewport();
        // A context-menu event is built at the cell's centre with its global position and sent to
        // the viewport, which is what a right click delivers.
        const QPoint at = g->view()->visualRect(g->model()->indexOfDataRow(row, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
        QApplication::sendEvent(vp, &e);
        QMenu *menu = nullptr;
        // Waits until the active pop-up widget is a QMenu, assigning it inside the retry.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        // Entries are found by object name, for example "N3" in incomeAndExpense, not by caption;
        // the entry must exist and be enabled.
        auto *a = menu->findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY(a && a->isEnabled());
        // Clicks the centre of the entry's geometry inside the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        QApplication::processEvents();
    }

    // A cell clicked and typed over, as a person does: the click on the selected
    // line opens the editor by itself after a moment, else F2 does.
    static void typeInCell(Grid *g, int row, const QString &field, const QString &text)
    {
        // Clicks the cell on the given data row and field.
        QVERIFY(Walk::clickRow(g, row, field));
        // Waits longer than the double-click interval so the click is not paired with another, and
        // the delayed editor has time to open.
        QTest::qWait(QApplication::doubleClickInterval() + 60);
        // If the view still has focus, no editor opened by itself, so F2 opens one.
        if (QApplication::focusWidget() == g->view())
            Walk::key(g->view(), Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        // An editor other than the view must now have focus, or the typing would go to the grid.
        QVERIFY(editor && editor != g->view());
        // Ctrl+A selects the current text so the typed text replaces it; in
        // incomeLineAmountAndSearch 12.5 becomes 40.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        // Return commits the edit, and processEvents lets the form recompute totals before the
        // next check.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The button drawn in a cell of the line grid, clicked.
    static void clickCellButton(Grid *g, int row, const QString &field)
    {
        // Maps the data row and field to a model index in the line grid.
        const QModelIndex i = g->model()->indexOfDataRow(row, g->model()->columnOf(field));
        const QRect b = g->cellButtonRect(i);
        // An empty rectangle means no button is drawn in that cell, and the check fails before any
        // click.
        QVERIFY(!b.isEmpty());
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, b.center());
        QApplication::processEvents();
    }

    // A line through the entry panel: both trees, the note, the amount and Enter.
    void addLine(IncomeBill &f, const QString &subject, const QString &department, const QString &note, const QString &amount)
    {
        // b_a1 opens the subject tree dt1, and a double click on a subject picks it and hides the
        // tree.
        Walk::click(f.b_a1);
        QVERIFY(f.dt1->isVisible());
        QVERIFY(Walk::doubleClickItem(f.dt1, subject));
        QVERIFY(!f.dt1->isVisible());
        // The department tree works the same way; after the pick, focus must move on to the note
        // box a3.
        Walk::click(f.b_a2);
        QVERIFY(Walk::doubleClickItem(f.dt2, department));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.a3));
        Walk::type(f.a3, note);
        // Enter in the note moves focus to the amount box a4. Enter in a4 then adds the line,
        // which incomeRefusals shows refused for a zero amount.
        Walk::enter(f.a3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.a4));
        Walk::type(f.a4, amount);
        Walk::enter(f.a4);
    }
    // Returns the new bill's number, or an empty string if the form never entered New or did not
    // end in Browse, so callers can report the last message. A null account leaves the account box
    // unchosen.
    QString newIncome(IncomeBill &f, const char *account, std::initializer_list<std::pair<const char *, const char *>> lines)
    {
        Walk::click(f.b2);
        if (f.road().state() != DocumentRoad::New)
            return QString();
        if (account)
            Walk::chooseByMouse(f.c_account, L(account));
        Walk::chooseByMouse(f.c_handler, L("张三"));
        for (const auto &[subject, amount] : lines)
            addLine(f, QString::fromUtf8(subject), L("业务部"), L("说明"), QString::fromUtf8(amount));
        // The number is read before the second b2 saves, while the form is still in New.
        const QString no = f.road().billNo();
        Walk::click(f.b2);
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

    // from and to are row indexes in the two account pop-ups. newTransfer(f, 0, 1, "40") moves 40
    // from account 1 to account 2, as the balances asserted in transfer show.
    QString newTransfer(Tyhzz &f, int from, int to, const char *amount)
    {
        Walk::click(f.b2);
        chooseRow(f.e1, from);
        chooseRow(f.e2, to);
        Walk::chooseByMouse(f.e3, L("张三"));
        Walk::type(f.e_amount, L(amount));
        // Tab leaves the amount box so the typed amount is taken into the document before the
        // save.
        Walk::key(f.e_amount, Qt::Key_Tab);
        const QString no = f.road().billNo();
        Walk::click(f.b2);
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

    // Chooses the loan kind, picks the customer contact and, when an account is given, ticks a12
    // and chooses that account in a11. A null account leaves the loan unposted.
    QString newLoan(Twlgz &f, const char *kind, const char *amount, const char *account)
    {
        Walk::click(f.b2);
        if (f.road().state() != DocumentRoad::New)
            return QString();
        Walk::chooseByMouse(f.a5, L(kind));
        f.PickContact(L(kind) == L("借出") ? 15 : 16, Customer);
        if (account) {
            tick(f.a12);
            Walk::chooseByMouse(f.a11, L(account));
        }
        Walk::chooseByMouse(f.a13, L("张三"));
        // Only the box that matches the kind is filled, because the other one is read-only, as
        // loan and loanKindAndChecks check.
        QLineEdit *box = L(kind) == L("借出") ? f.e_lent : f.e_borrowed;
        Walk::type(box, L(amount));
        Walk::key(box, Qt::Key_Tab);
        const QString no = f.road().billNo();
        Walk::click(f.b2);
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }
    // A receipt of the loan's partner settling part of it, as the receipt voucher stores it.
    void removeReceipts()
    {
        // Deletes every receipt line and then every receipt header in one transaction on the data
        // module's connection, so the loans they settled are free again.
        Transaction t(DM->CON1());
        Sql::exec(DM->CON1(), L("delete from 收款明细"));
        Sql::exec(DM->CON1(), L("delete from 收款主表"));
        t.commit();
    }
    // Stores a receipt header and one line settling the given loan by the given amount, for
    // contact 5 and account 1. loan then finds the amount in 往来挂账's 结算金额.
    void receipt(const QString &no, const QString &loan, const char *amount)
    {
        Transaction t(DM->CON1());
        Sql::exec(DM->CON1(), L("insert into 收款主表(单号,往来单位,金额,账户,收款日期) values (?,5,?,1,now())"), {no, L(amount)});
        Sql::exec(DM->CON1(), L("insert into 收款明细(单号,结算单据,本次结算) values (?,?,?)"), {no, loan, L(amount)});
        t.commit();
    }

private slots:
    void initTestCase()
    {
        // A 20 ms double-click interval keeps the helpers' waits short, since they wait this
        // interval plus a margin.
        QApplication::setDoubleClickInterval(20);
        // The finance forms are registered once for all the slots.
        registerFinanceForms();
    }
    void init()
    {
        // Each slot starts on a fresh TestEnv.
        env = std::make_unique<TestEnv>();
        // Contact 5 matches Customer, and employee 1 is the handler every save chooses.
        env->exec(L("insert into 联系资料(编号,名称,联系人,电话,地址,类别) values (5,'华强电子','李经理','0755-1234','深圳福田','往来客商')"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        // Organisation 2 owns account 4, which has the same name as account 1; transferAccounts
        // relies on this.
        env->exec(L("insert into 企业体系(shopid,shop) values (2,'东莞分店') on conflict do nothing"));
        env->exec(L("insert into 账户资料(编号,名称,shopid) values (3,'备用金',1),(4,'现金',2)"));
        // Two top-level subjects, each with one child. The income tests pick the income pair and
        // the expense tests pick the other pair.
        env->exec(L("insert into 会计科目(科目编号,科目名称,所属科目,对应业务) values "
                    "(301,'营业外收入',0,90306),(302,'利息收入',301,90306),(401,'办公费用',0,90307),(402,'差旅费',401,90307)"));
        // These give the default terms: 30 days for 借出 and 45 for 借入, as loanKindAndChecks
        // expects.
        G.CollectDays = 30;
        G.PayDays = 45;
        // These shared data sets are closed so they hold no rows read before this slot's account
        // set was in place.
        for (DataSet *q : {&DM->Qemp, &DM->Qbank, &DM->Qincome, &DM->Qinout, &DM->Qdepar})
            q->close();
    }
    void cleanup()
    {
        // Closes every document form still open at top level, including ones opened from other
        // forms.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<DocumentForm *>(w))
                w->close();
        // The editing flags are reset because loanListsAndPrint sets ReceiptEditing, which would
        // lock the tool bar of later forms.
        G.PaymentEditing = G.ReceiptEditing = 0;
        // The operator goes back to 1000 because transferAccounts switches to operator 7.
        G.OperatorId = 1000;
        env.reset();
    }

    // ------------------------------------------------------------ income and expense

    void incomeAndExpense_data()
    {
        // incomeAndExpense runs once on the income form and once on the expense form.
        QTest::addColumn<bool>("income");
        QTest::newRow("income") << true;
        QTest::newRow("expense") << false;
    }
    // 30 + 20 on account 1; changed to the 30 line on account 2; deleted.
    void incomeAndExpense()
    {
        QFETCH(bool, income);
        const QString before = snapshot();
        // Tsryw and Tkzyw share the IncomeBill base, so the same steps drive both.
        std::unique_ptr<IncomeBill> f(income ? static_cast<IncomeBill *>(new Tsryw) : new Tkzyw);
        show(*f);
        const char *top = income ? "营业外收入" : "办公费用";
        const char *sub = income ? "利息收入" : "差旅费";
        const QString category = income ? L("其它收入") : L("其它开支");
        // Income raises the account's balance and expense lowers it: a total of 50 gives 50 or
        // -50.
        const int sign = income ? 1 : -1;
        const QString no = newIncome(*f, "现金", {{top, "30"}, {sub, "20"}});
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        const QString word = income ? L("收入") : L("开支");
        // The question carries the bill number and the total of 30 + 20 = 50.00.
        QVERIFY(asked(L("是否提交（") + no + L("）") + word + L("数据（") + word + L("总额：") + G.CurrencySymbol + L("50.00）?")));
        QCOMPARE(env->messages().last(), f->road().kind().caption + L("（") + no + L("）新增成功~！"));
        QCOMPARE(balance(1), Money::fromInt(50 * sign));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 1);
        // One journal row carries the whole total, 50 in 收入金额 for income or in 支出金额 for expense,
        // not one row per line.
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别=? and 款项说明='现金' and 账户=1 and 收入金额=? and 支出金额=?"),
                       {no, category, income ? 50 : 0, income ? 0 : 50}), 1);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like ?"), {L("新增") + f->road().kind().caption + L("%")}), 1);
        // After the save the form shows the stored lines read back with their subject names.
        QCOMPARE(f->road().lines.recordCount(), 2);   // the stored lines shown, with their names
        QCOMPARE(f->road().lines.text(L("科目名称")).trimmed(), L(top));
        checkBalances();

        // changed: the 20 line removed (through the popup, or the note's button), account 2
        Walk::click(f->b3);
        QCOMPARE(f->road().state(), int(DocumentRoad::Modify));
        QCOMPARE(f->road().lines.recordCount(), 2);
        // The income form removes the line through the popup entry N3, and the expense form
        // through the note cell's button; both ask the same kind of question.
        if (income)
            popupEntry(f->gv1, 1, "N3");
        else
            clickCellButton(f->gv1, 1, L("说明"));
        QVERIFY(asked(income ? L("是否删除本行收入明细数据？") : L("是否删除本行支出明细数据？")));
        QCOMPARE(f->road().lines.recordCount(), 1);
        // Removing the 20 line leaves a total of 30.
        QCOMPARE(f->e_amount->text(), G.CurrencySymbol + L("30.00"));
        Walk::chooseByMouse(f->c_account, L("银行存款"));
        Walk::click(f->b2);
        QCOMPARE(f->road().state(), int(DocumentRoad::Browse));
        // Moving the document to account 2 takes its 50 off account 1 and leaves one journal row,
        // now on account 2.
        QCOMPARE(balance(1), Money());
        QCOMPARE(balance(2), Money::fromInt(30 * sign));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 1);
        // The kind names its own header and line tables, so the same check covers both forms.
        QCOMPARE(count(L("select count(*) from %1 where 单号=?").arg(f->road().kind().lineTable), {no}), 1);
        QCOMPARE(money(L("select 金额 from %1 where 单号=?").arg(f->road().kind().headerTable), {no}), M("30"));
        checkBalances();

        // Deleting must leave every listed table as it was before the document existed.
        Walk::click(f->b4);
        QCOMPARE(env->messages().last(), f->road().kind().caption + L("（") + no + L("）已成功删除~!"));
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // The three refusals of 提交 and the checks of the save, each in its words.
    void incomeRefusals()
    {
        Tkzyw f;
        show(f);
        Walk::click(f.b2);
        // b12 adds the line being entered, and its checks run in order: subject, then department,
        // then amount.
        Walk::click(f.b12);
        QCOMPARE(env->messages().last(), L("请先选择支出类别~!"));
        Walk::click(f.b_a1);
        QVERIFY(Walk::doubleClickItem(f.dt1, L("差旅费")));
        Walk::click(f.b12);
        QCOMPARE(env->messages().last(), L("请先选择支出所属部门~!"));
        Walk::click(f.b_a2);
        QVERIFY(Walk::doubleClickItem(f.dt2, L("仓储部")));
        Walk::type(f.a4, L("0"));
        Walk::enter(f.a4);
        QCOMPARE(env->messages().last(), L("支出金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        // The refused line is not added, and focus goes back to the amount.
        QCOMPARE(f.road().lines.recordCount(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.a4));

        // The save's checks come in order: account, handler, then the total.
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择开支账户~!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.c_account));
        Walk::chooseByMouse(f.c_account, L("现金"));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择经办人员~!"));
        Walk::chooseByMouse(f.c_handler, L("张三"));
        Walk::click(f.b2);   // no lines: the total is 0
        QCOMPARE(env->messages().last(), L("开支金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        // The form stays in New and no header is stored.
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        QCOMPARE(count(L("select count(*) from 开支主表")), 0);
    }

    // An amount typed in a line changes the total; the search finds by account name.
    void incomeLineAmountAndSearch()
    {
        Tsryw f;
        show(f);
        Walk::click(f.b2);
        Walk::chooseByMouse(f.c_account, L("银行存款"));
        Walk::chooseByMouse(f.c_handler, L("张三"));
        // The department chosen here is stored as 部门 0, as the check after the save shows.
        addLine(f, L("利息收入"), L("企业总部"), L("利息"), L("12.5"));
        // Retyping the line's amount from 12.5 to 40 updates the total at once.
        typeInCell(f.gv1, 0, L("金额"), L("40"));
        QCOMPARE(f.e_amount->text(), G.CurrencySymbol + L("40.00"));
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        const QString no = f.road().billNo();
        QCOMPARE(count(L("select count(*) from 收入明细 where 单号=? and 部门=0 and 金额=40"), {no}), 1);
        // 银行存款 is account 2, which gets the 40.
        QCOMPARE(balance(2), M("40"));
        // Part of the account's name is enough for the search to find the bill.
        Walk::type(f.e_search, L("银行"));
        Walk::click(f.b8);
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), no);
        // every variable the template prints
        const PrintRequest r = f.MakePrintRequest(L("其它收入票据-1.apt"));
        QStringList names;
        for (const auto &v : r.variables)
            names << v.first;
        // Each variable must be present; order and extra variables are not checked here.
        for (const char *n : {"单据标题", "流水号", "收入单号", "票号", "收入账户", "收入总额", "收入日期", "经办人员", "收入备注"})
            QVERIFY2(names.contains(L(n)), n);
        // The first data set handed to the template is the line table.
        QCOMPARE(r.dataSets.first().first, L("收入明细"));
        checkBalances();
    }

    // ------------------------------------------------------------ transfers

    // 40 from A to B; changed to 25 from B to C; deleted.
    void transfer()
    {
        const QString before = snapshot();
        // A transfer only moves money, so the sum over all accounts must stay at this value.
        const Money total = money(L("select sum(金额) from 账户资料"));
        Tyhzz f;
        show(f);
        const QString no = newTransfer(f, 0, 1, "40");   // 现金 to 银行存款
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QVERIFY(asked(L("是否提交（") + no + L("）转账业务数据（转账总额：") + G.CurrencySymbol + L("40.00）?")));
        QCOMPARE(env->messages().last(), L("转账单（") + no + L("）新增成功~！"));
        QCOMPARE(balance(1), M("-40"));
        QCOMPARE(balance(2), M("40"));
        QCOMPARE(money(L("select sum(金额) from 账户资料")), total);
        // Each of the two journal rows carries its own account's name in 款项说明: 现金 on the outgoing
        // row and 银行存款 on the incoming one.
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别='银行转出' and 账户=1 and 支出金额=40 and 款项说明='现金'"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别='银行转入' and 账户=2 and 收入金额=40 and 款项说明='银行存款'"), {no}), 1);
        checkBalances();

        Walk::click(f.b3);
        // Changed to rows 1 and 2, so 25 now moves from account 2 to account 3.
        chooseRow(f.e1, 1);
        chooseRow(f.e2, 2);   // 备用金
        Walk::type(f.e_amount, L("25"));
        Walk::key(f.e_amount, Qt::Key_Tab);
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The old pair of rows is replaced, not added to: there are still two rows.
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 2);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and ((账户=2 and 支出金额=25) or (账户=3 and 收入金额=25))"), {no}), 2);
        QCOMPARE(balance(1), Money());
        QCOMPARE(balance(2), M("-25"));
        QCOMPARE(balance(3), M("25"));
        // The change is logged as a modification of the transfer.
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like ?"), {L("修改银行转账单%")}), 1);
        checkBalances();

        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("银行转账单（") + no + L("）已成功删除~!"));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 0);
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // Accounts of other organisations only with the tick and right 238; two of one name are one.
    void transferAccounts()
    {
        Tyhzz f;
        show(f);
        Walk::click(f.b2);
        // Without the tick, only the three accounts of the operator's own organisation are
        // offered.
        QCOMPARE(offered(f.e2), (QStringList{L("现金"), L("银行存款"), L("备用金")}));
        tick(f.c2);
        QVERIFY(f.c2->isChecked());
        // Ticked, organisation 2's 现金 is offered as a fourth item.
        QCOMPARE(offered(f.e2), (QStringList{L("现金"), L("银行存款"), L("备用金"), L("现金")}));
        chooseRow(f.e1, 0);
        chooseRow(f.e2, 3);   // the other organisation's 现金
        // Row 3 stores account 4 as the target.
        QCOMPARE(f.road().header.integer(L("转入账户")), 4);
        Walk::chooseByMouse(f.e3, L("张三"));
        Walk::type(f.e_amount, L("10"));
        Walk::key(f.e_amount, Qt::Key_Tab);
        Walk::click(f.b2);
        // With 现金 as source (account 1) and account 4 as target, the save is still refused as the
        // same account, and focus returns to the source box.
        QCOMPARE(env->messages().last(), L("转出账户和转入账户不能相同 ,请检查业务数据是否正确录入~!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.e1));
        QCOMPARE(count(L("select count(*) from 银行转账")), 0);
        // b3 here is the 取消 of the entry.
        Walk::click(f.b3);   // 取消

        // an operator without right 238: the box does not stay ticked
        env->exec(L("insert into gyqxmx(gyno,qxno) select 7, g from generate_series(122,126) g"));
        G.OperatorId = 7;
        Walk::click(f.b2);
        tick(f.c2);
        // The tick does not stay, so the list keeps the own organisation's three accounts.
        QVERIFY(!f.c2->isChecked());
        QCOMPARE(offered(f.e2), (QStringList{L("现金"), L("银行存款"), L("备用金")}));
    }

    // The save checks come in order (source, target, handler, amount), and a search by the
    // target's name finds that transfer.
    void transferChecksAndSearch()
    {
        Tyhzz f;
        show(f);
        Walk::click(f.b2);
        // A second b2 on the empty entry runs the checks and triggers the first refusal.
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择转出账户~!"));
        chooseRow(f.e1, 0);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择转入账户~!"));
        chooseRow(f.e2, 2);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择经手人员~!"));
        Walk::chooseByMouse(f.e3, L("张三"));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("转账金额不能少于 0 ,请检查业务数据是否正确录入~!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.e_amount));
        Walk::type(f.e_amount, L("5"));
        Walk::key(f.e_amount, Qt::Key_Tab);
        Walk::click(f.b2);
        const QString no = f.road().billNo();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // A second transfer in the opposite direction, which the search below must not find.
        const QString other = newTransfer(f, 1, 0, "7");
        QVERIFY(!other.isEmpty());
        Walk::type(f.e_search, L("备用"));   // the target's name
        Walk::click(f.b8);
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), no);
        const PrintRequest r = f.MakePrintRequest(L("转账凭证-1.apt"));
        QStringList names;
        for (const auto &v : r.variables)
            names << v.first;
        // The full list of print variables, in the exact order the template receives them.
        QCOMPARE(names, (QStringList{L("单据标题"), L("流水号"), L("转账单号"), L("转出账户"), L("转入账户"), L("转账金额"), L("转账日期"),
                                     L("经办人员"), L("支出备注")}));
        // The fifth variable is the target account's name.
        QCOMPARE(r.variables[4].second, L("备用金"));
        checkBalances();
    }

    // ------------------------------------------------------------ loans

    // 借出 1000 posted to account 1; a receipt of 400 freezes it, in a form that
    // read it before too; unposting and deleting leave no rows behind.
    void loan()
    {
        const QString before = snapshot();
        Twlgz f;
        show(f);
        // 借出 1000 posted to 现金, account 1.
        const QString no = newLoan(f, "借出", "1000", "现金");
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QVERIFY(asked(L("是否提交 华强电子 的 借出 业务数据？")));
        QCOMPARE(env->messages().last(), L("成功保存 华强电子 的 借出 业务数据~!"));
        QCOMPARE(balance(1), M("-1000"));
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 款项类别='挂账借出款项' and 支出金额=1000 and 款项说明='华强电子'"), {no}), 1);
        // The loan also creates a receivable settlement row for the full 1000, which raises the
        // contact's 欠款 to 1000.
        QCOMPARE(count(L("select count(*) from 借贷结算 where 单号=? and 项目=10906 and 类别='应收' and 应收金额=1000"), {no}), 1);
        QCOMPARE(money(L("select 欠款 from 联系资料 where 编号=5")), M("1000"));
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like ?"), {L("新增借货挂账单据%")}), 1);
        // the list was read again: the loan is its first row, with the partner's and organisation's names
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().header.text(L("往来单位名称")).trimmed(), L("华强电子"));
        QVERIFY(!f.road().header.text(L("所属机构名称")).trimmed().isEmpty());
        // The balance box shows the unsettled 1000.
        QCOMPARE(f.e_balance->text(), G.CurrencySymbol + L("1000.00"));
        checkBalances();

        // another workstation began changing it before the receipt
        Twlgz late;
        // The second form is already in Modify before the receipt exists, so it holds data read
        // before the settlement.
        show(late);
        Walk::click(late.b3);
        QCOMPARE(late.road().state(), int(DocumentRoad::Modify));
        receipt(L("SK01-202605041001"), no, "400");
        // After the receipt, the loan's 结算金额 reads 400.
        QCOMPARE(money(L("select 结算金额 from 往来挂账 where 单号=?"), {no}), M("400"));
        // Change and delete of a settled loan are both refused, and the form stays in Browse.
        Walk::click(f.b3);
        QCOMPARE(env->messages().last(), L("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!"));
        Walk::type(late.e_borrowed, L("1"));   // read-only for a 借出
        QVERIFY(late.e_borrowed->isReadOnly());
        // The late form still tries to store 900. The save is refused in Modify, and the stored
        // 1000 stays.
        Walk::type(late.e_lent, L("900"));
        Walk::key(late.e_lent, Qt::Key_Tab);
        Walk::click(late.b2);
        QCOMPARE(env->messages().last(), L("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!"));
        QCOMPARE(late.road().state(), int(DocumentRoad::Modify));
        QCOMPARE(money(L("select 借出金额 from 往来挂账 where 单号=?"), {no}), M("1000"));
        // b3 in Modify ends the late form's change.
        Walk::click(late.b3);
        checkBalances();

        // the receipt deleted, the loan is free again: unposted, its journal row goes
        removeReceipts();
        Walk::click(f.b3);
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        // Unticking a12 disables the account box, and saving unposts the loan.
        tick(f.a12);
        QVERIFY(!f.a11->isEnabled());
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The journal row is gone, 挂账账户 is cleared and account 1 is back to zero.
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 0);
        QCOMPARE(money(L("select 挂账账户 from 往来挂账 where 单号=?"), {no}), Money());
        QCOMPARE(balance(1), Money());
        checkBalances();

        // posted again, then deleted: no journal, settlement, reconciliation or audit row
        Walk::click(f.b3);
        tick(f.a12);
        // Posted again, this time to account 2.
        Walk::chooseByMouse(f.a11, L("银行存款"));
        Walk::click(f.b2);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=? and 账户=2"), {no}), 1);
        // The serial is read before the delete, because the list empties afterwards.
        const QString serial = f.road().header.text(L("流水号")).trimmed();
        Walk::click(f.b4);
        QVERIFY(asked(L("是否删除往来借贷业务借出单据（") + serial + L("）?")));
        QCOMPARE(env->messages().last(), L("往来借贷业务（") + serial + L("）已删除~!"));
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程=?"), {L("删除往来借贷业务（") + serial + L("）")}), 1);
        // None of the four tables keeps a row with the loan's number.
        for (const char *t : {"账户流水", "借贷结算", "往来对账", "业务审核"})
            QCOMPARE(count(QStringLiteral("select count(*) from %1 where 单号=?").arg(L(t)), {no}), 0);
        QCOMPARE(f.road().header.recordCount(), 0);
        QCOMPARE(snapshot(), before);
        checkBalances();
    }

    // Switching 借出 to 借入 clears 借出金额 and takes PayDays; the save checks in order.
    void loanKindAndChecks()
    {
        Twlgz f;
        show(f);
        Walk::click(f.b2);
        // The entry button and the save both ask for the kind first.
        Walk::click(f.b_a1);
        QCOMPARE(env->messages().last(), L("请选选择业务类别"));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择挂账类别~!"));
        Walk::chooseByMouse(f.a5, L("借出"));
        // 借出 takes CollectDays as its term.
        QCOMPARE(f.e_term->value(), 30);
        Walk::type(f.e_lent, L("100"));
        Walk::key(f.e_lent, Qt::Key_Tab);
        QCOMPARE(f.road().header.money(L("借出金额")), M("100"));
        // Switching to 借入 clears the lent amount and takes PayDays as the term, so the due date
        // becomes ServerDate plus 45 days.
        Walk::chooseByMouse(f.a5, L("借入"));
        QCOMPARE(f.road().header.money(L("借出金额")), Money());
        QCOMPARE(f.e_lent->text(), G.CurrencySymbol + L("0.00"));
        QCOMPARE(f.e_term->value(), 45);
        QCOMPARE(f.road().header.value(L("期限日期")).toDate(), G.ServerDate.addDays(45));
        QVERIFY(f.e_lent->isReadOnly() && !f.e_borrowed->isReadOnly());
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择借入来往单位~!"));
        // Picking the contact fills its phone.
        f.PickContact(16, Customer);
        QCOMPARE(f.e_phone->text(), L("0755-1234"));
        // Ticked with no account chosen, the save asks for an account. The second tick clears it
        // again, so the loan stays unposted.
        tick(f.a12);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择需要过账的企业账户~!"));
        tick(f.a12);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择经办人员~!"));
        Walk::chooseByMouse(f.a13, L("张三"));
        Walk::click(f.b2);
        // An empty amount is refused, and focus goes to the 借入 box.
        QCOMPARE(env->messages().last(), L("请输入借入金额~!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.e_borrowed));
        Walk::type(f.e_borrowed, L("-80"));   // a negative amount is accepted
        Walk::key(f.e_borrowed, Qt::Key_Tab);
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // Stored with -80 borrowed, nothing lent and a 45-day term.
        QCOMPARE(count(L("select count(*) from 往来挂账 where 借入金额=-80 and 借出金额=0 and 结算期限=45")), 1);
        QCOMPARE(count(L("select count(*) from 账户流水")), 0);   // not posted
        checkBalances();
    }

    // 所有未结算, 查询 and the print's variables; the tool bar is locked while a receipt is entered.
    void loanListsAndPrint()
    {
        Twlgz f;
        show(f);
        // Both loans are unposted.
        const QString a = newLoan(f, "借出", "300", nullptr);
        const QString b = newLoan(f, "借入", "200", nullptr);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        // After two saves the last saved loan is the current one, and the list holds both.
        QCOMPARE(f.road().billNo(), b);
        QCOMPARE(f.road().header.recordCount(), 2);
        receipt(L("SK01-202605041001"), a, "300");   // settled whole
        // The 所有未结算 list drops the fully settled loan a and leaves the search box empty.
        Walk::click(f.b_unsettled);
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), b);
        QVERIFY(f.e_search->text().isEmpty());
        // A search by partner name lists settled loans too.
        Walk::type(f.e_search, L("华强"));
        Walk::click(f.b8);
        QCOMPARE(f.road().header.recordCount(), 2);
        // Clicking the first row makes a the current header, so its settled badge and zero balance
        // show.
        QVERIFY(Walk::clickRow(f.gv1, 0));
        QCOMPARE(f.road().billNo(), a);   // the header follows the list
        QCOMPARE(f.settleBadge->image(), BillBadge::Settled);
        QCOMPARE(f.e_balance->text(), G.CurrencySymbol + L("0.00"));
        // zero money cells are blank; the term shows its days
        QCOMPARE(f.gv1->model()->displayText(0, f.gv1->model()->columnOf(L("借入金额"))), QString());
        QCOMPARE(f.gv1->model()->displayText(0, f.gv1->model()->columnOf(L("结算期限"))), L("30 天"));
        const PrintRequest r = f.MakePrintRequest(L("往来挂账票据-1.apt"));
        QStringList names;
        for (const auto &v : r.variables)
            names << v.first;
        for (const char *n : {"单据标题", "往来单位", "联系人", "联系电话", "联系地址", "挂账类别", "经手人", "备注", "挂账日期", "结算期限",
                              "期限日期", "流水号", "挂账单号", "挂账账户", "借入金额", "借出金额", "挂账金额", "已结金额", "结余金额"})
            QVERIFY2(names.contains(L(n)), n);
        // The loan print passes no data sets, only variables.
        QVERIFY(r.dataSets.isEmpty());

        // opened by its number (from a list, a log line or a report row)
        G.OpenBillPending = 1;
        G.OpenBillNo = a;
        Twlgz opened;
        QCOMPARE(opened.road().header.recordCount(), 1);
        QCOMPARE(opened.road().billNo(), a);
        QCOMPARE(opened.a1->text(), L("华强电子"));
        QCOMPARE(G.OpenBillPending, 0);

        // While ReceiptEditing is set, a new form opens with save, change and delete disabled;
        // cleanup resets the flag.
        G.ReceiptEditing = 1;
        Twlgz locked;
        show(locked);
        QVERIFY(!locked.b2->isEnabled() && !locked.b3->isEnabled() && !locked.b4->isEnabled());
    }

    // ------------------------------------------------------------ failures

    void faultAfterJournal_data()
    {
        // The failure is tried on the income, transfer and loan forms.
        QTest::addColumn<QString>("kind");
        QTest::newRow("income") << "income";
        QTest::newRow("transfer") << "transfer";
        QTest::newRow("loan") << "loan";
    }
    // A failure after the journal rows stores nothing; the form keeps its entry.
    void faultAfterJournal()
    {
        QFETCH(QString, kind);
        // The trigger raises after each insert into the journal, so every save fails only after
        // its journal row was written.
        env->exec(L("create function t_fail() returns trigger language plpgsql as $$ begin raise exception 'injected'; end $$"));
        env->exec(L("create trigger t_fail after insert on 账户流水 for each row execute function t_fail()"));
        const QString before = snapshot();
        std::unique_ptr<DocumentForm> form;
        QString no;
        if (kind == L("income")) {
            auto *f = new Tsryw;
            form.reset(f);
            show(*f);
            no = newIncome(*f, "现金", {{"营业外收入", "30"}});
        } else if (kind == L("transfer")) {
            auto *f = new Tyhzz;
            form.reset(f);
            show(*f);
            no = newTransfer(*f, 0, 1, "40");
        } else {
            auto *f = new Twlgz;
            form.reset(f);
            show(*f);
            no = newLoan(*f, "借出", "1000", "现金");
        }
        // An empty number means the save did not reach Browse.
        QVERIFY(no.isEmpty());
        // P0001 is the SQLSTATE that a plain plpgsql raise exception reports.
        QCOMPARE(env->messages().last(), L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!"));
        // The form stays in New and keeps its entry, and the snapshot proves the whole save was
        // rolled back.
        QCOMPARE(form->road().state(), int(DocumentRoad::New));
        QCOMPARE(snapshot(), before);
        // With the trigger dropped, the same entry saves at once with a second b2.
        env->exec(L("drop trigger t_fail on 账户流水"));
        Walk::click(form->b2);
        QCOMPARE(form->road().state(), int(DocumentRoad::Browse));
        QVERIFY(count(L("select count(*) from 账户流水")) > 0);
        checkBalances();
    }

    // The forms are filled with sample bills, and screenshots are saved only when KORVANE_SHOTS is
    // set; the saves are checked either way.
    void lookOfTheForms()
    {
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        auto save = [&](QWidget &w, const char *name) {
            // A short wait lets the form finish painting before the grab.
            QTest::qWait(30);
            if (!dir.isEmpty())
                w.grab().save(QString::fromUtf8(dir) + L("/") + L(name) + L(".png"));
        };
        {
            Tsryw f;
            show(f);
            QVERIFY(!newIncome(f, "现金", {{"营业外收入", "300"}, {"利息收入", "25.5"}}).isEmpty());
            save(f, "Tsryw");
            // b3 enters Modify and b_a1 opens the entry panel for the second shot; b3 then ends
            // the change.
            Walk::click(f.b3);
            Walk::click(f.b_a1);
            save(f, "Tsryw-entry");
            Walk::click(f.b3);
        }
        {
            Tkzyw f;
            show(f);
            QVERIFY(!newIncome(f, "银行存款", {{"办公费用", "120"}, {"差旅费", "860"}}).isEmpty());
            save(f, "Tkzyw");
        }
        {
            Tyhzz f;
            show(f);
            QVERIFY(!newTransfer(f, 1, 0, "500").isEmpty());
            save(f, "Tyhzz");
        }
        // One posted 借出 and one unposted 借入, so the list shows both kinds.
        Twlgz f;
        show(f);
        QVERIFY(!newLoan(f, "借出", "1000", "现金").isEmpty());
        QVERIFY(!newLoan(f, "借入", "2500", nullptr).isEmpty());
        save(f, "Twlgz");
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot, with init and
// cleanup around each one.
QTEST_MAIN(TstMoneyBills)
#include "tst_moneybills.moc"
