// The instant settlement dialog: its checks, the voucher it writes, the badge
// of the document afterwards, and two workstations settling one document.
#include "BillBadge.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tpaymoney.h"
#include "Txscc.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSqlError>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <thread>

#include "Libraries.h"

// Each test gets a fresh environment with product 1, customer 5, supplier 6 and employee 1. G's
// defaults point at them.
class TstPaymoney : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Returns the scalar as text, so money columns are compared with their stored four decimals,
    // as in 100.0000.
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }

    // A saved sales outbound of the amount for customer 5, as the form writes it.
    QString salesDocument(const char *amount, const char *no = "XS01-202601011001")
    {
        // The amount is passed as text, so a value like 3.1635 reaches the database exactly. The
        // header and its single line at discount 100 carry the same amount.
        const QString n = QString::fromLatin1(no);
        env->exec(QStringLiteral("insert into 销售主表(单号,客户编号,销售仓库,销售方式,销售员,销售日期,实收金额,录入日期,shopid) "
                                 "values(?,5,1,18,1,current_date,?,current_date,1)"),
                  {n, QString::fromLatin1(amount)});
        env->exec(QStringLiteral("insert into 销售明细(单号,商品编号,数量,价格,折扣,实收金额) values(?,1,1,?,100,?)"),
                  {n, QString::fromLatin1(amount), QString::fromLatin1(amount)});
        return n;
    }
    // Loads the document, shows the dialog and confirms with an account and an amount.
    InstantSettlement::Outcome settle(Tpaymoney &d, const QString &no, const QString &amount, int type = 1,
                                      const QString &account = QStringLiteral("现金"))
    {
        // A refusal has already shown its message in LoadSettlement, so the dialog is not shown
        // and Refused is returned.
        if (d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), type))
            return InstantSettlement::Outcome::Refused;
        d.ShowSettlement({});
        // findText returns -1 for an account not in the list, such as the empty name. That leaves
        // no account selected and currentText empty.
        d.cb_account->setCurrentIndex(d.cb_account->findText(account));
        d.e_amount->setText(amount);
        // Confirm is called directly with the combo box text and the typed amount, so no button
        // press is involved.
        return d.settlement().Confirm(d.cb_account->currentText(), d.e_amount->text());
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价) values (1,'鼠标','配件','个',50)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别) values (5,'华强电子','李经理','往来客商'),(6,'深圳配件','王','采购供应商')"));
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
        G.DefaultEmpId = 1;
        G.DefaultWareId = 1;
        G.DefaultCusId = 5;
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void exactRemainderSettlesAndWritesTheVoucher()
    {
        const QString no = salesDocument("100");
        Tpaymoney d;
        // Once constructed, the dialog is the one the global paymoney refers to.
        QCOMPARE(paymoney, static_cast<SettlementDialog *>(&d));
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));
        // The amount is prefilled with the remaining due, to two decimals. The remaining field
        // shows the same value with a ￥ sign.
        QCOMPARE(d.e_amount->text(), QStringLiteral("100.00"));
        QCOMPARE(d.e_remaining->text(), QStringLiteral("￥100.00"));
        d.ShowSettlement({});
        QCOMPARE(d.windowTitle(), QStringLiteral("即时收款结算"));
        QCOMPARE(d.cb_account->count(), 2);
        const QString shown = d.e_voucher->text();
        // The receipt number shown carries the SK01- prefix. The type 2 payment test shows FK01-
        // instead.
        QVERIFY(shown.startsWith(QStringLiteral("SK01-")));
        d.cb_account->setCurrentIndex(d.cb_account->findText(QStringLiteral("银行存款")));
        d.e_amount->setText(QStringLiteral("100"));
        // The environment answers the confirmation question with OK unless told otherwise. The
        // question text itself is checked below.
        d.p1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本次业务收款成功,收款金额(100)"));
        QVERIFY(env->messages().texts().contains(QStringLiteral("是否执行收款操作? 收款账户(银行存款),结算金额(100) 选择 OK 确定、Cencel 取消！")));
        QVERIFY(!d.isVisible());

        // The whole receipt header is checked in one comparison. Account 2 is the bank account
        // chosen above, as its balance of 100 confirms.
        QCOMPARE(text(QStringLiteral("select 单号||'/'||往来单位||'/'||金额||'/'||方式||'/'||账户||'/'||备注||'/'||经手人||'/'||操作员||'/'||预付||'/'||shopid from 收款主表")),
                 shown + QStringLiteral("/5/100.0000/30/2/业务单据即时收款/0/1000/0/1"));
        QVERIFY(text(QStringLiteral("select 流水号 from 收款主表")).startsWith(QStringLiteral("№：01")));
        // For a first settlement the already-settled amount is 0 and this settlement is the full
        // 100.
        QCOMPARE(text(QStringLiteral("select 结算单据||'/'||结算金额||'/'||已结金额||'/'||本次结算 from 收款明细")),
                 no + QStringLiteral("/100.0000/0.0000/100.0000"));
        QCOMPARE(text(QStringLiteral("select 款项类别||'/'||款项说明||'/'||收入金额||'/'||支出金额||'/'||账户||'/'||机号 from 账户流水")),
                 QStringLiteral("业务单据收款/(销售收款)华强电子/100.0000/0.0000/2/1"));
        QCOMPARE(text(QStringLiteral("select 操作流程 from 操作流程")), QStringLiteral("业务单据收款（%1）").arg(shown));
        QCOMPARE(count(QStringLiteral("select 结算 from 借贷结算 where 单号=?"), {no}), -1);
        QCOMPARE(text(QStringLiteral("select 金额 from 账户资料 where 编号=2")), QStringLiteral("100.0000"));

        // settled: the dialog is not shown again
        QVERIFY(d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));
        QCOMPARE(env->messages().last(), QStringLiteral("本单业务已结算完毕,无须结算~!"));
    }

    // 3.1635 must be offered as is, not rounded to 3.16, even though 100 is shown as 100.00.
    // Confirming the prefilled text then settles the document completely.
    void remainderOfFourDecimalsIsOfferedExactly()
    {
        // 95% of 3.33 is due: 3.1635
        const QString no = salesDocument("3.1635");
        Tpaymoney d;
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));
        QCOMPARE(d.e_amount->text(), QStringLiteral("3.1635"));
        QCOMPARE(d.e_remaining->text(), QStringLiteral("￥3.1635"));
        d.ShowSettlement({});
        d.cb_account->setCurrentIndex(d.cb_account->findText(QStringLiteral("现金")));
        QCOMPARE(d.settlement().Confirm(d.cb_account->currentText(), d.e_amount->text()), InstantSettlement::Outcome::Settled);
        QCOMPARE(count(QStringLiteral("select 结算 from 借贷结算 where 单号=?"), {no}), -1);
        QCOMPARE(text(QStringLiteral("select 已收金额 from 借贷结算 where 单号=?"), {no}), QStringLiteral("3.1635"));
        // a typed amount that cannot be read is refused with its message
        const QString other = salesDocument("10", "XS01-202601011002");
        QVERIFY(!d.LoadSettlement(other, QStringLiteral("x"), 1));
        // 1e-200 is positive but unusable as money, so it is refused with the message Money gives
        // for bad input.
        QCOMPARE(d.settlement().Confirm(d.cb_account->currentText(), QStringLiteral("1e-200")), InstantSettlement::Outcome::Refused);
        QCOMPARE(env->messages().last(), Money::inputError());
    }

    void confirmationChecksInOrder()
    {
        const QString no = salesDocument("100");
        Tpaymoney d;
        // Each row breaks one rule: no account, a zero or negative amount, text that is not a
        // number, or 0.01 above the 100 due.
        struct Case {
            const char *account, *amount, *message;
        };
        const Case cases[] = {
            {"", "50", "请先选择收款账户 ,操作取消~!"},
            {"现金", "0", "结算金额不能少于 0 ,操作取消~!"},
            {"现金", "-5", "结算金额不能少于 0 ,操作取消~!"},
            {"现金", "abc", "输入的数据格式不正确,请重新输入~!"},
            {"现金", "100.01", "结算金额不能大于应收付金额 ,操作取消~!"},
        };
        for (const Case &c : cases) {
            // settle reloads the document every time, so each case starts from the dialog's fresh
            // state.
            QCOMPARE(settle(d, no, QString::fromUtf8(c.amount), 1, QString::fromUtf8(c.account)), InstantSettlement::Outcome::Refused);
            QCOMPARE(env->messages().last(), QString::fromUtf8(c.message));
        }
        // declining the question writes nothing either
        env->messages().answer(false);
        QCOMPARE(settle(d, no, QStringLiteral("40")), InstantSettlement::Outcome::Refused);
        QCOMPARE(count(QStringLiteral("select count(*) from 收款主表")), 0);
        // a part, then the rest
        QCOMPARE(settle(d, no, QStringLiteral("40")), InstantSettlement::Outcome::Settled);
        // After 40 settled, the dialog offers the remaining 60 and shows 40 as already settled.
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("x"), 1));
        QCOMPARE(d.e_amount->text(), QStringLiteral("60.00"));
        QCOMPARE(d.e_settled->text(), QStringLiteral("￥40.00"));
        QCOMPARE(settle(d, no, QStringLiteral("60")), InstantSettlement::Outcome::Settled);
        // The rows are ordered by autoid. The second row's already-settled amount of 40 is the
        // first row's payment.
        QCOMPARE(text(QStringLiteral("select string_agg(已结金额||'+'||本次结算, ',' order by autoid) from 收款明细")),
                 QStringLiteral("0.0000+40.0000,40.0000+60.0000"));
        QCOMPARE(count(QStringLiteral("select 结算 from 借贷结算 where 单号=?"), {no}), -1);
    }

    void documentsThatCannotBeSettledHere()
    {
        Tpaymoney d;
        // no settlement row (saved just now, or no such document)
        QVERIFY(d.LoadSettlement(QStringLiteral("XS01-202601019999"), QStringLiteral("x"), 1));
        QCOMPARE(env->messages().last(), QStringLiteral("结算业务库没有业务单据(XS01-202601019999)的结算资料,请检查~!"));

        // a partner missing from the contacts
        const QString no = salesDocument("100");
        // Partner 77 is not in the contacts, so loading is refused. The partner is set back to 5
        // for the checks that follow.
        env->exec(QStringLiteral("update 借贷结算 set 往来单位=77 where 单号=?"), {no});
        QVERIFY(d.LoadSettlement(no, QStringLiteral("x"), 1));
        QCOMPARE(env->messages().last(), QStringLiteral("企业联系档案没有本业务往来客商,请检查~!"));
        env->exec(QStringLiteral("update 借贷结算 set 往来单位=5 where 单号=?"), {no});

        // a customer with a prepayment is warned; Cancel shows nothing, OK settles in cash
        env->exec(QStringLiteral("update 联系资料 set 预付款=30 where 编号=5"));
        env->messages().answer(false);
        QVERIFY(d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));
        QCOMPARE(env->messages().last(),
                 QStringLiteral("(销售收款)华强电子尚有预付款,如需要用预付款结账,请取消操作并到收付款业务进行,如需现金结付请继续~! 选择 OK 确定、Cencel 取消！"));
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));

        // the rights: 57 to receive, 58 to pay
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1001,'张三','zs','')"));
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,58)"));
        G.OperatorId = 1001;
        env->messages().clear();
        QVERIFY(d.LoadSettlement(no, QStringLiteral("x"), 1));
        QCOMPARE(env->messages().shown.size(), 1);
        QVERIFY(env->messages().last().startsWith(QStringLiteral("需增加权限")));
    }

    void paymentOfAPurchaseWritesAPaymentVoucher()
    {
        // The purchase worth 80 is settled as type 2, which turns the dialog into a payment dialog
        // with its own title, label and voucher prefix.
        env->exec(QStringLiteral("insert into 采购主表(单号,供应商,采购仓库,采购日期,实付金额,录入日期,shopid) values('CG01-202601011001',6,1,current_date,80,current_date,1)"));
        env->exec(QStringLiteral("insert into 采购明细(单号,商品编号,数量,价格) values('CG01-202601011001',1,1,80)"));
        Tpaymoney d;
        QVERIFY(!d.LoadSettlement(QStringLiteral("CG01-202601011001"), QStringLiteral("(采购付款)深圳配件"), 2));
        d.ShowSettlement({});
        QCOMPARE(d.windowTitle(), QStringLiteral("即时付款结算"));
        QCOMPARE(d.l_amount->text(), QStringLiteral("本次付款："));
        QVERIFY(d.e_voucher->text().startsWith(QStringLiteral("FK01-")));
        d.cb_account->setCurrentIndex(0);
        d.e_amount->setText(QStringLiteral("80"));
        d.p1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本次业务付款成功,付款金额(80)"));
        QCOMPARE(text(QStringLiteral("select 备注||'/'||往来单位 from 付款主表")), QStringLiteral("业务单据即时付款/6"));
        // A payment puts 80 out of the account and nothing in.
        QCOMPARE(text(QStringLiteral("select 款项类别||'/'||收入金额||'/'||支出金额 from 账户流水")), QStringLiteral("业务单据付款/0.0000/80.0000"));
        QCOMPARE(count(QStringLiteral("select 结算 from 借贷结算 where 单号='CG01-202601011001'")), -1);
    }

    // The voucher number is taken when confirming, not when shown. If another receipt already uses
    // the shown number, a different one is stored and displayed.
    void voucherNumberIsTakenAtConfirmation()
    {
        const QString no = salesDocument("100");
        Tpaymoney d;
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("x"), 1));
        d.ShowSettlement({});
        const QString shown = d.e_voucher->text();
        // another workstation stores a receipt with the number shown here
        env->exec(QStringLiteral("insert into 收款主表(单号,往来单位,金额,收款日期) values(?,6,0,current_date)"), {shown});
        d.cb_account->setCurrentIndex(0);
        d.e_amount->setText(QStringLiteral("100"));
        d.p1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本次业务收款成功,收款金额(100)"));
        // The detail row's number is the one the settlement actually stored.
        const QString taken = text(QStringLiteral("select 单号 from 收款明细"));
        QVERIFY(taken != shown);
        QCOMPARE(d.e_voucher->text(), taken);
    }

    void twoWorkstationsCannotSettleMoreThanIsDue()
    {
        const QString no = salesDocument("100");
        Tpaymoney d;
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("x"), 1));   // 100 remaining, as read here
        d.ShowSettlement({});
        d.cb_account->setCurrentIndex(0);
        d.e_amount->setText(QStringLiteral("100"));

        // meanwhile another workstation settles 60 and holds its transaction open a moment
        std::atomic<bool> holding{false};
        std::atomic<bool> failed{false};
        const QString db = env->databaseName();
        // The worker opens its own QSqlDatabase, because a Qt SQL connection may only be used in
        // the thread that created it.
        std::thread other([&] {
            const QString conn = QStringLiteral("other-") + QUuid::createUuid().toString(QUuid::Id128);
            {
                QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
                const ServerAddress a = TestEnv::serverAddress(db);
                c.setHostName(a.host);
                c.setPort(a.port);
                c.setUserName(a.user);
                c.setDatabaseName(a.database);
                try {
                    if (!c.open())
                        throw DbError(c.lastError().text());
                    Transaction t(c);
                    Sql::exec(c, QStringLiteral("insert into 收款主表(单号,往来单位,金额,收款日期,账户) values('SK02-202601011001',5,60,current_date,1)"));
                    Sql::exec(c, QStringLiteral("insert into 收款明细(单号,结算单据,结算金额,已结金额,本次结算) values('SK02-202601011001',?,100,0,60)"), {no});
                    holding = true;
                    // until this workstation's settlement waits for it
                    TestEnv::waitForBlockedSession(c);
                    t.commit();
                } catch (const DbError &) {
                    failed = true;
                    holding = true;
                }
                c.close();
            }
            QSqlDatabase::removeDatabase(conn);
        });
        // The main thread polls every 5 ms until the other side holds its rows, then confirms.
        while (!holding)
            QThread::msleep(5);
        d.p1Click();   // waits for the other transaction, then reads what is left
        // The worker is joined before any check, so failed and the database are final.
        other.join();
        QVERIFY(!failed);
        // 100 exceeds the 40 now left, so the dialog refuses, stays visible and shows the
        // refreshed remainder.
        QCOMPARE(env->messages().last(), QStringLiteral("结算金额不能大于应收付金额 ,操作取消~!"));
        QVERIFY(d.isVisible());
        QCOMPARE(d.e_remaining->text(), QStringLiteral("￥40.00"));
        // Only the other workstation's 60 is counted, its receipt is the only one, and no journal
        // row exists.
        QCOMPARE(text(QStringLiteral("select 已收金额 from 借贷结算 where 单号=?"), {no}), QStringLiteral("60.0000"));
        QCOMPARE(count(QStringLiteral("select count(*) from 收款主表")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from 账户流水")), 0);
    }

    void settlementBadgeOfTheSalesOutbound()
    {
        // The dialog is created before the form, and the badge click shows this same dialog, as
        // the visibility checks prove.
        Tpaymoney d;
        Txscc f;
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        ProductPick p;
        p.productId = 1;
        p.name = QStringLiteral("鼠标");
        p.price = Money::fromInt(50);
        p.quantity = p.packs = Money::fromInt(2);
        f.PickProduct(4, p);
        // refused while editing
        f.SettleBadgeClick();
        QCOMPARE(env->messages().last(), QStringLiteral("业务正在进行中,请先保存数据,本次操作取消~!"));
        QVERIFY(!d.isVisible());
        f.b2Click();
        const QString no = f.road().billNo();
        // A saved but unpaid document shows the Unsettled badge.
        QCOMPARE(f.settleBadge->image(), int(BillBadge::Unsettled));

        f.SettleBadgeClick();
        QVERIFY(d.isVisible());
        QCOMPARE(d.l_caller->text(), QStringLiteral("(销售收款)华强电子"));
        QCOMPARE(d.e_bill->text(), no);
        d.cb_account->setCurrentIndex(0);
        // The prefilled 100.00 is confirmed unchanged on the first account, so the message repeats
        // that text.
        d.p1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本次业务收款成功,收款金额(100.00)"));
        QCOMPARE(f.settleBadge->image(), int(BillBadge::Settled));
        // a settled document refuses change
        f.b3Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本单业务已结算,如需修改或删除需先删除结算单据~!"));

        // Only when KORVANE_SHOTS names a folder, a second document is loaded and the shown dialog
        // is saved there as an image. The short wait lets it paint first.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        if (!dir.isEmpty()) {
            const QString no2 = salesDocument("258.5", "XS01-202601011002");
            QVERIFY(!d.LoadSettlement(no2, QStringLiteral("(销售收款)华强电子"), 1));
            d.ShowSettlement({});
            QTest::qWait(50);
            d.grab().save(QString::fromUtf8(dir) + QStringLiteral("/tpaymoney.png"));
        }
    }
};

QTEST_MAIN(TstPaymoney)
#include "tst_paymoney.moc"
