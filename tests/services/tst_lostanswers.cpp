// The writes beside the document road when the answer to their COMMIT is lost
// with the connection: a payment voucher saved and deleted, a repair job taken
// in and deleted, a POS sale settled, a new customer saved while the server
// goes away. Each is told as done, stored once, and a second press stores
// nothing more. Old write tokens are cleared; a pending one is kept.
#include "ContactArchive.h"
#include "Globals.h"
#include "Grid.h"
#include "ServerControl.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tkf.h"
#include "Tposjs.h"
#include "Tposxs.h"
#include "Twx.h"
#include "Voucher.h"
#include "Walk.h"
#include "WriteToken.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "Libraries.h"

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }

QString fixtureSql()
{
    return TestEnv::readPsqlScript(QStringLiteral(KORVANE_SQL_FIXTURE));
}
} // namespace

class TstLostAnswers : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<ServerControl> server;

    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QStringList failures() const
    {
        QStringList out;
        for (const QString &t : env->messages().texts())
            if (t.contains(L("不成功")) || t.contains(L("已存在")) || t.contains(L("已被其它操作员")) || t.contains(L("断开")))
                out << t;
        return out;
    }
    void checkInvariants()
    {
        // stock per warehouse equals its movements, the product's total its warehouses
        QCOMPARE(count(L("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                         "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
        QCOMPARE(count(L("select count(*) from 商品资料 p where coalesce(p.库存,0) <> (select coalesce(sum(数量),0) from 仓库库存 k where k.商品编号=p.商品编号)")), 0);
        // each account's balance is the sum of its journal, each partner's debt the sum of its ledger
        QCOMPARE(count(L("select count(*) from 账户资料 a where a.金额 <> (select coalesce(sum(收入金额-支出金额),0) from 账户流水 j where j.账户=a.编号)")), 0);
        QCOMPARE(count(L("select count(*) from 联系资料 c where c.欠款 <> (select coalesce(sum((应收金额-已收金额)-(应付金额-已付金额)),0) "
                         "from 借贷结算 b where b.往来单位=c.编号)")), 0);
    }

private slots:
    void initTestCase() { QApplication::setDoubleClickInterval(20); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(fixtureSql());
        env->exec(L("update 商品资料 set 销售价=50 where 商品编号=1"));
        G.RepairDays = 3;
        G.OpenBillPending = 0;
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        G.LocalWareId = 1;
        G.LocalBankId = 1;
        G.LocalCusId = 1;
        server = std::make_unique<ServerControl>(env->databaseName());
    }
    void cleanup()
    {
        server.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<DocumentForm *>(w))
                w->close();
        G.PaymentEditing = G.ReceiptEditing = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void voucherSavedAndDeletedWithTheAnswersLost()
    {
        env->exec(L("insert into 采购主表(单号,供应商,实付金额,采购日期) values ('CG01-202605041001',2,300,'2026-05-04')"));
        Tywfk f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        Walk::click(f.b_a1);
        const int partner = Walk::rowShowing(f.gv3, L("名称"), L("供应商二"));
        QVERIFY(partner >= 0);
        QVERIFY(Walk::clickRow(f.gv3, partner, L("名称")));
        QVERIFY(Walk::doubleClickRow(f.gv3, partner, L("名称")));
        Walk::click(f.b12);
        QVERIFY(Walk::chooseByKeys(f.c_handler, L("员工一")));
        QCOMPARE(f.road().lines.recordCount(), 1);
        // the amount typed into the cell: clicked, F2, typed, Enter
        QVERIFY(Walk::clickRow(f.gv1, 0, L("本次结算")));
        QTest::keyClick(f.gv1->view(), Qt::Key_F2);
        QLineEdit *cell = nullptr;
        QTRY_VERIFY((cell = f.gv1->view()->viewport()->findChild<QLineEdit *>()) && cell->isVisible());
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, L("200"));
        QTest::keyClick(cell, Qt::Key_Return);
        QTRY_COMPARE(f.e_amount->text(), G.CurrencySymbol + L("200.00"));
        if (f.a13->isEnabled())
            QVERIFY(Walk::chooseByKeys(f.a13, L("现金")));
        QVERIFY(Walk::chooseByKeys(f.c_account, L("现金")));
        const QString no = f.road().billNo();

        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("业务付款单（") + no + L("）新增成功~！"));
        QCOMPARE(failures(), QStringList());
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(f.road().billNo(), no);
        QCOMPARE(count(L("select count(*) from 付款主表")), 1);
        QCOMPARE(count(L("select count(*) from 账户流水")), 1);
        checkInvariants();

        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("业务付款单（") + no + L("）删除成功~！"));
        QCOMPARE(failures(), QStringList());
        QCOMPARE(count(L("select count(*) from 付款主表")), 0);
        QCOMPARE(count(L("select count(*) from 账户流水")), 0);
        // pressed again: there is nothing left to delete, and nothing was stored twice
        Walk::click(f.b4);
        QCOMPARE(count(L("select count(*) from 付款主表")), 0);
        checkInvariants();
    }

    void repairJobTakenInAndDeletedWithTheAnswersLost()
    {
        Twx f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(Archive::New));
        ContactPick c;
        c.id = 1;
        c.name = L("客户一");
        f.PickContact(21, c);
        Walk::type(f.e_model, L("联想 E14"));
        Walk::type(f.findChild<QLineEdit *>(L("e_fault")), L("不开机"));
        Walk::type(f.e_labour, L("50"));
        const QString no = f.road().number();

        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("新增维修业务成功~!"));
        QCOMPARE(failures(), QStringList());
        QCOMPARE(f.road().state(), int(Archive::Browse));
        QCOMPARE(f.road().number(), no);
        QCOMPARE(count(L("select count(*) from 维护资料")), 1);
        // 确定 pressed again is 新增 now: a new entry, nothing stored
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(Archive::New));
        Walk::click(f.b3);
        QCOMPARE(f.road().state(), int(Archive::Browse));
        QCOMPARE(count(L("select count(*) from 维护资料")), 1);

        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("成功删除单号(%1)维护业务单据~!").arg(no));
        QCOMPARE(failures(), QStringList());
        QCOMPARE(count(L("select count(*) from 维护资料")), 0);
        checkInvariants();
    }

    void posSaleWithTheAnswerLostIsSettledOnce()
    {
        Tposxs f;
        QVERIFY(!f.Refused());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.c_scan->setChecked(true);
        f.c_auto->setChecked(true);
        for (int i = 0; i < 2; ++i) {
            Walk::type(f.e_code, L("6901"));
            Walk::enter(f.e_code);
        }
        QCOMPARE(f.sale().lines.recordCount(), 1);
        const QString no = f.sale().billNo;
        Walk::key(f.e_code, Qt::Key_F12);
        Tposjs *d = f.settlementDialog();
        QVERIFY(d);
        Walk::type(d->e1, L("100"));

        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(d->b1);
        QCOMPARE(env->messages().last(), L("成功结算收款~!"));
        QCOMPARE(failures(), QStringList());
        // the next sale is on screen; the one settled is stored once
        QVERIFY(f.sale().billNo != no);
        QCOMPARE(f.sale().lines.recordCount(), 0);
        QCOMPARE(count(L("select count(*) from POS主表")), 1);
        QCOMPARE(count(L("select count(*) from POS明细 where 单号=?"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 账户流水 where 单号=?"), {no}), 1);
        QCOMPARE(count(L("select -数量 from 仓库库存 where 商品编号=1 and 仓库=1")), 2);
        // F12 on the empty sale that follows settles nothing
        QTRY_VERIFY(!f.settlementDialog());
        Walk::key(f.e_code, Qt::Key_F12);
        QVERIFY(!f.settlementDialog());
        QCOMPARE(count(L("select count(*) from POS主表")), 1);
        checkInvariants();
    }

    // The server goes away with the answer: the outcome cannot be told yet, a
    // press while it is away stores nothing, and once it is back the customer
    // is told saved: not "already exists", and stored once.
    void newCustomerSavedWhileTheServerGoesAway()
    {
        Tkf f(ContactFamily::customers());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Walk::click(f.b1);
        QCOMPARE(f.Q1.state(), int(Archive::New));
        Walk::type(f.e2, L("新客户"));
        Walk::type(f.e3, L("张生"));
        QVERIFY(Walk::chooseByKeys(f.cb3, f.cb3->itemText(0)));
        f.cb4->setCurrentText(L("广州"));
        const int before = count(L("select count(*) from 联系资料"));

        server->loseNextAnswer(true);
        Walk::click(f.b1);
        QVERIFY(env->messages().last().contains(L("不能确认")));
        QCOMPARE(f.Q1.state(), int(Archive::New));
        Walk::click(f.b1);
        QCOMPARE(f.Q1.state(), int(Archive::New));

        server->startServer();
        env->messages().clear();
        Walk::click(f.b1);
        QCOMPARE(failures(), QStringList());
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        QCOMPARE(f.Q1.text(L("名称")), L("新客户"));
        QCOMPARE(count(L("select count(*) from 联系资料")), before + 1);
        QCOMPARE(count(L("select count(*) from 联系资料 where 名称='新客户'")), 1);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like '新增客户资料%'")), 1);
        checkInvariants();
    }

    // Tokens older than the age kept go; a young one stays, and so does one
    // whose try is still pending on this workstation, however old.
    void oldTokensAreClearedButNotAPendingOne()
    {
        Tkf f(ContactFamily::customers());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Walk::click(f.b1);
        Walk::type(f.e2, L("新客户"));
        Walk::type(f.e3, L("张生"));
        QVERIFY(Walk::chooseByKeys(f.cb3, f.cb3->itemText(0)));
        f.cb4->setCurrentText(L("广州"));
        server->loseNextAnswer(true);
        Walk::click(f.b1);
        QCOMPARE(f.Q1.state(), int(Archive::New));
        server->startServer();
        env->exec(L("update 提交令牌 set 提交时间 = localtimestamp - interval '40 days'"));
        env->exec(L("insert into 提交令牌(令牌,单号,动作,提交时间) values "
                    "('old', 'XS01-202501011001', '新增', localtimestamp - interval '31 days'), "
                    "('young', 'XS01-202601011001', '新增', localtimestamp - interval '29 days')"));
        WriteToken::ClearOldNow();
        QCOMPARE(count(L("select count(*) from 提交令牌 where 令牌 in ('old','young')")), 1);
        QCOMPARE(count(L("select count(*) from 提交令牌 where 令牌='young'")), 1);
        // the pending try is still told as saved
        Walk::click(f.b1);
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        QCOMPARE(count(L("select count(*) from 联系资料 where 名称='新客户'")), 1);
    }

    // The first token a session takes clears the old ones.
    void theFirstSaveOfASessionClearsOldTokens()
    {
        env->exec(L("insert into 提交令牌(令牌,单号,动作,提交时间) values ('old', 'XS01-202501011001', '新增', localtimestamp - interval '31 days')"));
        Tkf f(ContactFamily::customers());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Walk::click(f.b1);
        Walk::type(f.e2, L("新客户"));
        Walk::type(f.e3, L("张生"));
        QVERIFY(Walk::chooseByKeys(f.cb3, f.cb3->itemText(0)));
        f.cb4->setCurrentText(L("广州"));
        Walk::click(f.b1);
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        QCOMPARE(count(L("select count(*) from 提交令牌 where 令牌='old'")), 0);
        QCOMPARE(count(L("select count(*) from 提交令牌")), 1);
    }
};

QTEST_MAIN(TstLostAnswers)
#include "tst_lostanswers.moc"
