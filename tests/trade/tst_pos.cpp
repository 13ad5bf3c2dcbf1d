// The POS sale screen and its settlement dialog, against a real account set
// and the workstation's own settings file.
#include "TradeForms.h"
#include "Globals.h"
#include "Grid.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "FormRegistry.h"
#include "ProgramEnd.h"
#include <QToolBar>
#include "TestEnv.h"
#include "Tposjs.h"
#include "Tposxs.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <algorithm>

#include "Libraries.h"


class TstPos : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Both helpers run one query on the shared account set through TestEnv::scalar. count turns
    // whatever single value comes back into an int, so later it also reads plain columns such as
    // 积分. text keeps the database's own formatting, such as four decimals, for the string
    // comparisons.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Asks the workstation's local database rather than the shared account set; the open sale's
    // POS明细 lines are kept there before settlement.
    int localCount(const QString &sql) { return Sql::toInt(env->scalarLocal(sql)); }

    // A scan at the counter with 自动数量价格 on: the piece goes straight into the sale.
    static void scan(Tposxs &f, const char *code)
    {
        // c_scan puts the entry in bar-code mode, and with c_auto checked CodeEntered adds the
        // line itself, so no AddLineClick follows.
        f.c_scan->setChecked(true);
        f.c_auto->setChecked(true);
        f.e_code->setText(QString::fromLatin1(code));
        f.CodeEntered();
    }
    // A scan whose entry line is changed before it is added.
    static void scanWith(Tposxs &f, const char *code, const char *qty, const char *discount)
    {
        f.c_scan->setChecked(true);
        // With c_auto cleared, CodeEntered only fills the entry line from the bar code. The
        // quantity and discount are then overwritten before AddLineClick. The discount is a
        // percentage where 100 is full price, so 1 × 50 at 90 gives 45.
        f.c_auto->setChecked(false);
        f.e_code->setText(QString::fromLatin1(code));
        f.CodeEntered();
        f.e_qty->setText(QString::fromLatin1(qty));
        f.e_disc->setText(QString::fromLatin1(discount));
        f.AddLineClick();
    }
    static QString lineText(const PosSale &s, int row)
    {
        // Renders one line as name/quantity/price/discount/实收金额, each amount through
        // Money::toString, which the expected strings show with four decimals.
        auto m = [&](const char *f) { return Money::fromVariant(s.lines.valueAt(row, QString::fromUtf8(f))).toString(); };
        return s.lines.valueAt(row, QStringLiteral("品名")).toString() + QLatin1Char('/') + m("数量") + QLatin1Char('/') + m("价格")
               + QLatin1Char('/') + m("折扣") + QLatin1Char('/') + m("实收金额");
    }
    void topUp(int member, const char *amount)
    {
        // Each call uses the same 单号. The member's usable balance follows these 预付明细 rows: a
        // top-up of 100 and a −1 row give the 99 refused in memberPaysFromStoredValue.
        env->exec(QStringLiteral("insert into 预付明细(单号,单位编号,业务日期,业务说明,往来金额) values('YF01-202601011001',?,current_date,'充值',?)"),
                  {member, QString::fromLatin1(amount)});
    }

private slots:
    // Registers the trade forms once for the whole run; the tests later find Tposxs again through
    // FormRegistry.
    void initTestCase() { registerTradeForms(); }
    void init()
    {
        // Each test function gets a fresh TestEnv with its own account set and message log;
        // cleanup releases it.
        env = std::make_unique<TestEnv>();
        // Each product serves one case. 6901 at 50 is for merging and discounts, 6902 at 3.35 for
        // whole-unit rounding and 6903 at 0 for the free-item question. 6904 is withdrawn by the
        // next statement, and 6905 at 0.0125 carries a four-decimal price.
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价,条形码,助记码) values "
                                 "(1,'鼠标','配件','个',50,'6901','SB'),(2,'键盘','配件','个',3.35,'6902','JP'),"
                                 "(3,'赠品袋','赠品','个',0,'6903','ZPD'),(4,'旧款鼠标','配件','个',30,'6904','JKSB'),"
                                 "(5,'散装螺丝','配件','个',0.0125,'6905','LS')"));
        env->exec(QStringLiteral("update 商品资料 set 停用=-1 where 商品编号=4"));
        // Customer 9 is the terminal's default customer set in G.LocalCusId below. Customer 7
        // carries VIP号 VIP001 for stored-value payment.
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,类别,VIP号,电话,地址,联系人) values "
                                 "(9,'零售客户','往来客商',null,null,null,null),(7,'会员甲','VIP 会员','VIP001','138','深圳','甲')"));
        // Warehouse 2 and account 3 carry shopid 2, while sales stored by this terminal carry
        // shopid 1. They stand for settings of another organisation in the refusal tests.
        env->exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values (2,'分店仓',2)"));
        env->exec(QStringLiteral("insert into 账户资料(编号,名称,shopid) values (3,'分店现金',2)"));
        // Terminal defaults are warehouse 1, account 1 and customer 9. Tests that need other
        // values set them before creating the screen.
        G.LocalWareId = 1;
        G.LocalBankId = 1;
        G.LocalCusId = 9;
        // Becomes the front of the printed 单据标题, checked as 企业总部商品销售单 in the cash sale test.
        G.ShopName = QStringLiteral("企业总部");
    }
    void cleanup()
    {
        // Widgets closed with WA_DeleteOnClose or deleted later are destroyed now, before the
        // TestEnv behind them is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void terminalOfAnotherOrganisationClosesOnlyTheScreen_data()
    {
        QTest::addColumn<int>("warehouse");
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("message");
        // Only the first clause differs, naming either the warehouse or the account. Warehouse 99,
        // which does not exist, is refused with the same text as a warehouse of another
        // organisation.
        const QString tail = QStringLiteral("为免操作错误，POS销售窗口将不会打开，请重新设置本系统POS默认资料或更换操作员登录后再进入");
        QTest::newRow("warehouse") << 2 << 1 << QStringLiteral("POS默认销售仓库非属本机构，") + tail;
        QTest::newRow("missing warehouse") << 99 << 1 << QStringLiteral("POS默认销售仓库非属本机构，") + tail;
        QTest::newRow("account") << 1 << 3 << QStringLiteral("POS默认收款账户非属本机构，") + tail;
    }
    void terminalOfAnotherOrganisationClosesOnlyTheScreen()
    {
        QFETCH(int, warehouse);
        QFETCH(int, account);
        QFETCH(QString, message);
        G.LocalWareId = warehouse;
        G.LocalBankId = account;
        // Built on the heap with WA_DeleteOnClose because the refusal closes the screen. The
        // QPointer turns null once it is deleted, which the QTRY_VERIFY below waits for.
        auto *f = new Tposxs;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QPointer<Tposxs> alive(f);
        QVERIFY(f->Refused());
        QCOMPARE(env->messages().last(), message);
        QTRY_VERIFY(!alive);               // the screen closed without asking
        QVERIFY(!ProgramEnd::Terminated());     // the program goes on
        // The refusal is the only message; no exit confirmation of the kind ExitClick shows
        // elsewhere is asked.
        QCOMPARE(env->messages().texts().size(), 1);
    }

    // Chosen from the menu on a terminal of another organisation: the refusal
    // leaves no frame in the working area, the tool bar stays, the program goes on.
    void refusedFromTheMenuLeavesNoWindow()
    {
        G.LocalWareId = 2;
        TMain w;
        w.show();
        // RunItem opens the POS screen by its menu key; the warehouse of shopid 2 makes it refuse.
        w.RunItem(QStringLiteral("jx4"));
        QCOMPARE(env->messages().last(), QStringLiteral("POS默认销售仓库非属本机构，为免操作错误，POS销售窗口将不会打开，请重新设置本系统POS默认资料或更换操作员登录后再进入"));
        QTRY_VERIFY(!FormRegistry::FindForm(QStringLiteral("Tposxs")));
        // Passes when no subwindow is left, or when none of those left wraps a Tposxs; it is
        // retried until the deferred close has run.
        QTRY_VERIFY(w.MdiArea->subWindowList().isEmpty()
                    || std::all_of(w.MdiArea->subWindowList().cbegin(), w.MdiArea->subWindowList().cend(),
                                   [](QMdiSubWindow *s) { return !qobject_cast<Tposxs *>(s->widget()); }));
        QVERIFY(w.CB1->isVisible());
        QVERIFY(!ProgramEnd::Terminated());
    }

    void theScreenTakesTheMainWindowWhileItIsOpen()
    {
        TMain w;
        w.show();
        w.RunItem(QStringLiteral("jx4"));
        auto *f = qobject_cast<Tposxs *>(FormRegistry::FindForm(QStringLiteral("Tposxs")));
        QVERIFY(f);
        // While the POS screen is open, CB1 is hidden and the screen's frame is maximised in the
        // MDI area.
        QVERIFY(w.CB1->isHidden());
        QTRY_VERIFY(f->parentWidget()->isMaximized());
        // a second choice brings the open screen forward
        w.RunItem(QStringLiteral("jx4"));
        QCOMPARE(FormRegistry::FindForm(QStringLiteral("Tposxs")), f);
        // The declined answer covers only the first exit question. The second ExitClick goes
        // through, and CB1 shows again.
        env->messages().answer(false);
        f->ExitClick();
        QVERIFY(FormRegistry::FindForm(QStringLiteral("Tposxs")));
        f->ExitClick();
        QCOMPARE(env->messages().last(), QStringLiteral("是否退出POS销售系统? 选择 OK 确定、Cencel 取消！"));
        QVERIFY(w.CB1->isVisible());
        QTRY_VERIFY(!FormRegistry::FindForm(QStringLiteral("Tposxs")));
    }

    void scansMergeOnlyAtTheSamePriceAndDiscount()
    {
        Tposxs f;
        QVERIFY(!f.Refused());
        const PosSale &s = f.sale();
        // A new sale gets a bill number starting PS01- and opens with the terminal's customer 9,
        // shown by name.
        QVERIFY(s.billNo.startsWith(QStringLiteral("PS01-")));
        QCOMPARE(f.e_customer->text(), QStringLiteral("零售客户"));
        scan(f, "6901");
        scan(f, "6901");
        QCOMPARE(s.lines.recordCount(), 1);
        // Two scans of 6901 merge into 2 × 50 at 100 = 100. The third is discounted to 90, so it
        // opens its own line of 1 × 50 × 90% = 45. That makes 145 on the LED and 3 units in the
        // footer.
        QCOMPARE(lineText(s, 0), QStringLiteral("鼠标/2.0000/50.0000/100.0000/100.0000"));
        scanWith(f, "6901", "1", "90");
        QCOMPARE(s.lines.recordCount(), 2);
        QCOMPARE(lineText(s, 1), QStringLiteral("鼠标/1.0000/50.0000/90.0000/45.0000"));
        QCOMPARE(f.led->text(), QStringLiteral("￥145.00 "));
        QCOMPARE(f.gv1->model()->footerText(0), QStringLiteral("数量=3"));
        // Each open line is mirrored in the local POS明细 table, and the entry is emptied after
        // adding.
        QCOMPARE(localCount(QStringLiteral("select count(*) from POS明细")), 2);
        QCOMPARE(f.e_code->text(), QString());

        f.e_code->setText(QStringLiteral("0000"));
        f.CodeEntered();
        // An unknown code is refused, and the entry is cleared for the next scan.
        QCOMPARE(env->messages().last(), QStringLiteral("本条形码不存在商品档案库~!"));
        QCOMPARE(f.e_code->text(), QString());
        // 6904 still has its bar code, but init marked it 停用=-1, so it is answered like an unknown
        // code.
        scan(f, "6904");   // a product no longer sold
        QCOMPARE(env->messages().last(), QStringLiteral("本条形码不存在商品档案库~!"));
        // An empty entry gives its own message, and AddLineClick with nothing loaded is refused,
        // leaving the two lines as they were.
        f.CodeEntered();
        QCOMPARE(env->messages().last(), QStringLiteral("请输入条形码~!"));
        f.AddLineClick();
        QCOMPARE(env->messages().last(), QStringLiteral("请输入销售商品资料~!"));
        QCOMPARE(s.lines.recordCount(), 2);
        // a price of four decimals goes into the line as it stands
        scanWith(f, "6905", "100", "100");
        // 100 × 0.0125 = 1.25, stored as 1.2500, with the price kept at 0.0125 rather than cut to
        // cents.
        QCOMPARE(lineText(s, 2), QStringLiteral("散装螺丝/100.0000/0.0125/100.0000/1.2500"));
    }

    void wholeUnitsWhenTheTillRounds_data()
    {
        // posQz goes into G.PosQz: -1 rounds a line's 实收金额 to whole units, and 0 leaves it exact.
        QTest::addColumn<int>("posQz");
        QTest::addColumn<QString>("threeAtOnce");
        QTest::addColumn<QString>("scannedTwice");
        // 3 × 3.35 = 10.05, which rounds to 10. Two scans make one line of 2 × 3.35 = 6.70, which
        // rounds to 7.
        QTest::newRow("rounding") << -1 << QStringLiteral("10.0000") << QStringLiteral("7.0000");
        QTest::newRow("exact") << 0 << QStringLiteral("10.0500") << QStringLiteral("6.7000");
    }
    void wholeUnitsWhenTheTillRounds()
    {
        QFETCH(int, posQz);
        QFETCH(QString, threeAtOnce);
        QFETCH(QString, scannedTwice);
        G.PosQz = posQz;
        Tposxs f;
        scanWith(f, "6902", "3", "100");
        QCOMPARE(Money::fromVariant(f.sale().lines.valueAt(0, QStringLiteral("实收金额"))).toString(), threeAtOnce);
        // ClearSaleClick asks before emptying; with no answer set, the message log lets it go
        // ahead.
        f.ClearSaleClick();
        QCOMPARE(f.sale().lines.recordCount(), 0);
        // a merged line is priced as one line, not as the sum of two rounded ones
        scan(f, "6902");
        scan(f, "6902");
        QCOMPARE(Money::fromVariant(f.sale().lines.valueAt(0, QStringLiteral("实收金额"))).toString(), scannedTwice);
    }

    void aFreeItemIsAskedAbout()
    {
        Tposxs f;
        // The decline answers the question raised by 6903's price of 0. Nothing is added, and
        // focus moves to the price entry unless the window is not active, as under a headless run.
        env->messages().answer(false);
        scan(f, "6903");
        QCOMPARE(env->messages().last(), QStringLiteral("商品销售价格少于 0 ,请检查是否属于免费赠送或退货商品~! 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(f.sale().lines.recordCount(), 0);
        QVERIFY(f.e_price->hasFocus() || !f.isActiveWindow());
        // Unanswered this time, the same question lets the free line in.
        scan(f, "6903");
        QCOMPARE(f.sale().lines.recordCount(), 1);
        // a sale worth nothing is not collected
        f.CashClick();
        QCOMPARE(env->messages().last(), QStringLiteral("收款金额不能为 0 ,请输入销售明细~!"));
        QVERIFY(!f.settlementDialog());
    }

    void cashSaleIsStoredJournalledAndPrinted()
    {
        // RecordingReportUi collects each report opening as a mode:file entry in opened, checked
        // after settlement.
        RecordingReportUi ui;
        Tposxs f;
        f.c_print->setChecked(true);
        f.c_twice->setChecked(true);
        // With no lines at all, CashClick is refused with the no-data message.
        f.CashClick();
        QCOMPARE(env->messages().last(), QStringLiteral("没有数据可以进行操作,请先录入数据或进行数据查询!"));
        scan(f, "6901");
        scan(f, "6901");
        // The bill number is read before settling, since a successful settlement moves the screen
        // on to a new number.
        const QString no = f.sale().billNo;
        f.CashClick();
        Tposjs *d = f.settlementDialog();
        QVERIFY(d);
        QCOMPARE(d->mode(), int(Tposjs::Cash));
        QCOMPARE(d->l1->text(), QStringLiteral("客户付款:"));
        QCOMPARE(d->l3->text(), QStringLiteral("找回金额:"));
        // In cash mode e1 takes the customer's payment and stays editable, and e2 shows the amount
        // due, 2 × 50.
        QVERIFY(!d->e1->isReadOnly());
        QCOMPARE(d->e2->text(), QStringLiteral("￥100.00"));
        // 99.99 is one cent short of 100, so it is refused and POS主表 stays empty. 100 then gives
        // ￥0.00 in e3.
        d->e1->setText(QStringLiteral("99.99"));
        d->b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("收款金额不能少于销售金额,请重新输入~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from POS主表")), 0);
        d->e1->setText(QStringLiteral("100"));
        QCOMPARE(d->e3->text(), QStringLiteral("￥0.00"));
        d->b1Click();
        QVERIFY(d->Settled());
        // Settling first asks the counterfeit-note question, which goes through unanswered, and
        // ends with the success message.
        QVERIFY(env->messages().texts().contains(QStringLiteral("请注意钱币真伪~! 是否执行收款结算? 选择 OK 确定、Cencel 取消！")));
        QCOMPARE(env->messages().last(), QStringLiteral("成功结算收款~!"));

        // The header's fields are read in the order of the select. They carry init's customer 9,
        // warehouse 1 and account 1, 储值扣款 0 for a cash sale, 实收金额 100.0000 and shopid 1.
        QCOMPARE(text(QStringLiteral("select 客户编号||'/'||销售仓库||'/'||收款账户||'/'||机号||'/'||默认折扣||'/'||收款员||'/'||储值扣款||'/'||实收金额||'/'||shopid from POS主表 where 单号=?"), {no}),
                 QStringLiteral("9/1/1/1/100.00/1000/0/100.0000/1"));
        QCOMPARE(text(QStringLiteral("select 商品编号||'/'||数量||'/'||价格||'/'||折扣||'/'||实收金额||'/'||业务员 from POS明细 where 单号=?"), {no}),
                 QStringLiteral("1/2.0000/50.0000/100.0000/100.0000/0"));
        // The cash becomes one 账户流水 row on account 1, income 100 against the customer's name.
        QCOMPARE(text(QStringLiteral("select 款项类别||'/'||款项说明||'/'||收入金额||'/'||支出金额||'/'||账户 from 账户流水 where 单号=?"), {no}),
                 QStringLiteral("POS销售收款/零售客户/100.0000/0.0000/1"));
        // The 2 units sold leave warehouse 1 at -2.0000.
        QCOMPARE(text(QStringLiteral("select 数量 from 仓库库存 where 商品编号=1 and 仓库=1")), QStringLiteral("-2.0000"));
        QCOMPARE(text(QStringLiteral("select 类型 from 商品流通 where 单号=?"), {no}), QStringLiteral("POS销售"));
        QCOMPARE(count(QStringLiteral("select count(*) from 操作流程")), 0);   // a POS sale is not logged

        // printed once through the preview, the second copy straight to the printer
        QCOMPARE(ui.opened, (QStringList{QStringLiteral("preview:POS销售票据.apt"), QStringLiteral("print:POS销售票据.apt")}));
        const ReportEngine &e = ReportEngine::instance();
        // The report gets the stored bill number, the title built from G.ShopName, amounts as ￥
        // with two decimals, and the discount as a percentage.
        QCOMPARE(e.variable(QStringLiteral("销售单号")), no);
        QCOMPARE(e.variable(QStringLiteral("单据标题")), QStringLiteral("企业总部商品销售单"));
        QCOMPARE(e.variable(QStringLiteral("实收金额")), QStringLiteral("￥100.00"));
        QCOMPARE(e.variable(QStringLiteral("默认折扣")), QStringLiteral("100%"));

        // the next sale is on screen
        QVERIFY(f.sale().billNo != no);
        // The next sale is on screen: a new number, no lines on screen or in local POS明细, and the
        // LED back at zero.
        QCOMPARE(f.e_no->text(), f.sale().billNo);
        QCOMPARE(f.sale().lines.recordCount(), 0);
        QCOMPARE(localCount(QStringLiteral("select count(*) from POS明细")), 0);
        QCOMPARE(f.led->text(), QStringLiteral("￥0.00 "));
    }

    void memberPaysFromStoredValue()
    {
        topUp(7, "100");
        Tposxs f;
        scan(f, "6901");
        scan(f, "6901");
        // the terminal's default customer has no stored value to draw on, even by key
        f.MemberClick();
        // MemberClick before any VIP number is entered is refused.
        QCOMPARE(env->messages().last(), QStringLiteral("请先输入会员VIP号码~!"));
        f.e_vip->setText(QStringLiteral("NOBODY"));
        f.VipEntered();
        QCOMPARE(env->messages().last(), QStringLiteral("没有此VIP号码会员,请重新输入~!"));
        // An unknown VIP number is cleared from the entry and leaves the member button disabled.
        QCOMPARE(f.e_vip->text(), QString());
        QVERIFY(!f.b_member->isEnabled());
        f.e_vip->setText(QStringLiteral("VIP001"));
        // VIP001 switches the sale's customer to 7 and enables member payment.
        f.VipEntered();
        QCOMPARE(f.e_customer->text(), QStringLiteral("会员甲"));
        QVERIFY(f.b_member->isEnabled());
        QCOMPARE(f.sale().customerId, 7);

        // one unit short is refused
        env->exec(QStringLiteral("insert into 预付明细(单号,单位编号,业务日期,业务说明,往来金额) values('YF01-202601011002',7,current_date,'退款',-1)"));
        f.MemberClick();
        QCOMPARE(env->messages().last(), QStringLiteral("会员储值金额【99】少于付款金额,请充值后才能扣账~!"));
        QVERIFY(!f.settlementDialog());
        env->exec(QStringLiteral("delete from 预付明细 where 单号='YF01-202601011002'"));

        // exactly the total is enough
        const QString no = f.sale().billNo;
        f.MemberClick();
        Tposjs *d = f.settlementDialog();
        QVERIFY(d);
        // In member mode e1 shows the balance read-only, and 100 − 100 leaves ￥0.00 in e3.
        QCOMPARE(d->windowTitle(), QStringLiteral("会员账户余额结账"));
        QCOMPARE(d->l1->text(), QStringLiteral("卡内余额:"));
        QCOMPARE(d->e1->text(), QStringLiteral("￥100.00"));
        QCOMPARE(d->e3->text(), QStringLiteral("￥0.00"));
        QVERIFY(d->e1->isReadOnly());
        d->b1Click();
        QVERIFY(d->Settled());
        QVERIFY(env->messages().texts().contains(QStringLiteral("请注意钱币真伪~! 是否执行收款结算? 选择 OK 确定、Cencel 取消！")));
        // Member payment stores 储值扣款 -1 and takes 预付款 from 100 to 0. No 账户流水 row is written, and
        // 积分 comes to 100 after this 100 sale.
        QCOMPARE(text(QStringLiteral("select 客户编号||'/'||储值扣款||'/'||实收金额 from POS主表 where 单号=?"), {no}), QStringLiteral("7/-1/100.0000"));
        QCOMPARE(text(QStringLiteral("select 预付款 from 联系资料 where 编号=7")), QStringLiteral("0.0000"));
        QCOMPARE(count(QStringLiteral("select count(*) from 账户流水")), 0);   // no money came in
        QCOMPARE(count(QStringLiteral("select 积分 from 联系资料 where 编号=7")), 100);
        // the next sale starts with the terminal's customer again
        QCOMPARE(f.sale().customerId, 9);
        QVERIFY(!f.sale().memberChosen);
    }

    void storedValueIsReadAgainWhenTheSaleIsStored()
    {
        topUp(7, "100");
        Tposxs f;
        f.e_vip->setText(QStringLiteral("VIP001"));
        f.VipEntered();
        scan(f, "6901");
        scan(f, "6901");
        // With 100 stored against a total of 100, member payment is allowed at this point.
        QVERIFY(f.sale().MayPayMember());
        // spent at another till meanwhile
        env->exec(QStringLiteral("insert into 预付明细(单号,单位编号,业务日期,业务说明,往来金额) values('PS02-202601011001',7,current_date,'POS储值消费',-50)"));
        // SettleSale reads the balance again when storing: 100 − 50 = 50 is refused. Nothing
        // reaches POS主表, and the merged line stays open.
        QVERIFY(!f.sale().SettleSale(true));
        QCOMPARE(env->messages().last(), QStringLiteral("会员储值金额【50】少于付款金额,请充值后才能扣账~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from POS主表")), 0);
        QCOMPARE(f.sale().lines.recordCount(), 1);
        QCOMPARE(text(QStringLiteral("select 预付款 from 联系资料 where 编号=7")), QStringLiteral("50.0000"));
    }

    void aFailedCommitLeavesTheSaleAndPrintsNothing()
    {
        // The trigger rejects every insert into POS明细. PostgreSQL reports a plain raise exception
        // as SQLSTATE P0001, which the message quotes.
        env->exec(QStringLiteral("create function refuse_pos() returns trigger language plpgsql as $$ begin raise exception 'refused'; end $$"));
        env->exec(QStringLiteral("create trigger refuse_pos before insert on POS明细 for each row execute function refuse_pos()"));
        RecordingReportUi ui;
        Tposxs f;
        f.c_print->setChecked(true);
        scan(f, "6901");
        const QString no = f.sale().billNo;
        // Settles directly without the dialog; the insert fails inside the commit.
        QVERIFY(!f.sale().SettleSale(false));
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!"));
        QVERIFY(!env->messages().texts().contains(QStringLiteral("成功结算收款~!")));
        // Nothing is printed despite c_print. The bill number and the line stay, and no header,
        // cash row or stock change is left in the account set.
        QVERIFY(ui.opened.isEmpty());
        QCOMPARE(f.sale().billNo, no);
        QCOMPARE(f.sale().lines.recordCount(), 1);
        QCOMPARE(localCount(QStringLiteral("select count(*) from POS明细")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from POS主表")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 账户流水")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 仓库库存 where 数量<>0")), 0);
    }

    void linesAreRemovedAndTheSaleClearedAfterAsking()
    {
        // Employee 3 has 标志 -1 and employee 4 has 0; only employee 3 is offered as salesperson.
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,标志) values (3,'李四',-1),(4,'王五',0)"));
        Tposxs f;
        scan(f, "6901");
        scanWith(f, "6902", "2", "100");
        // The first delete is declined. The second one removes the current line from the screen
        // and from local POS明细.
        env->messages().answer(false);
        f.DeleteLineClick();
        QCOMPARE(env->messages().last(), QStringLiteral("是否删除本行商品数据？ 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(f.sale().lines.recordCount(), 2);
        f.DeleteLineClick();
        QCOMPARE(f.sale().lines.recordCount(), 1);
        QCOMPARE(localCount(QStringLiteral("select count(*) from POS明细")), 1);
        // a grid edit prices the line again
        f.sale().lines.first();
        f.sale().lines.edit();
        f.sale().lines.setValue(QStringLiteral("数量"), QStringLiteral("3"));
        f.sale().lines.post();
        QCOMPARE(lineText(f.sale(), 0), QStringLiteral("鼠标/3.0000/50.0000/100.0000/150.0000"));
        QCOMPARE(f.led->text(), QStringLiteral("￥150.00 "));
        // the salesperson of a line is chosen from the list of the organisation's sales staff
        GridModel *m = f.gv1->model();
        const QModelIndex cell = m->indexOfDataRow(0, m->columnOf(QStringLiteral("业务员")));
        // Builds the delegate's editor for the 业务员 cell to see the offered choices.
        QWidget *editor = f.gv1->view()->itemDelegate()->createEditor(f.gv1->view(), {}, cell);
        QVERIFY(qobject_cast<QComboBox *>(editor));
        QCOMPARE(qobject_cast<QComboBox *>(editor)->count(), 2);   // nobody, and 李四
        delete editor;
        // Setting id 3 shows 李四 in the grid and writes 3 into the local line.
        QVERIFY(m->setData(cell, QStringLiteral("3"), Qt::EditRole));
        QCOMPARE(m->displayText(0, cell.column()), QStringLiteral("李四"));
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select 业务员 from POS明细"))), 3);
        // The clear goes ahead unanswered, emptying the screen and local POS明细.
        f.ClearSaleClick();
        QCOMPARE(env->messages().last(), QStringLiteral("是否放弃现有数据重新开单? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(f.sale().lines.recordCount(), 0);
        QCOMPARE(localCount(QStringLiteral("select count(*) from POS明细")), 0);
    }

    void mnemonicSearchFillsTheEntryLine()
    {
        Tposxs f;
        // Shown so that the visibility of the goods list can be checked.
        f.show();
        // With c_scan cleared, the entry works by mnemonic, and its label says so.
        f.c_scan->setChecked(false);
        QCOMPARE(f.l_code->text(), QStringLiteral("助记码"));
        // Lowercase sb finds SB. JKSB also contains SB but belongs to product 4, marked 停用 in
        // init.
        f.e_code->setText(QStringLiteral("sb"));
        f.CodeChanged();
        QVERIFY(f.gv_goods->isVisible());
        QCOMPARE(f.gv_goods->model()->rowCountOfData(), 1);   // the product no longer sold is not offered
        // Choosing row 0 hides the list and fills the name and a two-decimal price into the entry
        // line.
        f.ChooseGoods(0);
        QVERIFY(f.gv_goods->isHidden());
        QCOMPARE(f.e_name->text(), QStringLiteral("鼠标"));
        QCOMPARE(f.e_price->text(), QStringLiteral("50.00"));
        f.e_qty->setText(QStringLiteral("2"));
        f.AddLineClick();
        QCOMPARE(lineText(f.sale(), 0), QStringLiteral("鼠标/2.0000/50.0000/100.0000/100.0000"));
    }

    void lookOfTheScreen()
    {
        topUp(7, "500");
        Tposxs f;
        f.resize(1180, 660);
        f.show();
        f.e_vip->setText(QStringLiteral("VIP001"));
        f.VipEntered();
        scan(f, "6901");
        scan(f, "6901");
        // Leaves a discounted 3 × 3.35 line plus an entry filled but not added, with c_auto off,
        // for the screenshot.
        scanWith(f, "6902", "3", "90");
        f.c_auto->setChecked(false);
        f.e_code->setText(QStringLiteral("6901"));
        f.CodeEntered();
        QTest::qWait(50);
        // Screenshots are saved only when this environment variable names a directory; the checks
        // run either way.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        if (!dir.isEmpty())
            f.grab().save(QString::fromUtf8(dir) + QStringLiteral("/tposxs.png"));
        f.CashClick();
        Tposjs *d = f.settlementDialog();
        QVERIFY(d);
        d->e1->setText(QStringLiteral("200"));
        QTest::qWait(30);
        if (!dir.isEmpty())
            d->grab().save(QString::fromUtf8(dir) + QStringLiteral("/tposjs.png"));
        // Change shown is 200 minus the sale total, to two decimals.
        QCOMPARE(d->e3->text(), QStringLiteral("￥%1").arg((Money::fromInt(200) - f.sale().Total()).toFixed(2)));
        // b2 leaves the dialog unsettled, and nothing is stored.
        d->b2->click();
        QVERIFY(!d->Settled());
        QCOMPARE(count(QStringLiteral("select count(*) from POS主表")), 0);
    }
};

QTEST_MAIN(TstPos)
#include "tst_pos.moc"
