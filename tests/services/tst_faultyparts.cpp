// Defective parts sent for repair against a real account set: the vendor fee
// needing its vendor, finishing, the free settlement side by side, and a vendor
// side paid by voucher locking its amount, its partner and the deletion.
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "ServerTime.h"
#include "TestEnv.h"
#include "Twjfx.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"

namespace {
// Turns a UTF-8 literal into a QString. Every Chinese message and field name in these tests goes
// through it, so the comparisons against the form's texts only match if the source file is UTF-8.
QString L(const char *s) { return QString::fromUtf8(s); }

QString fixtureSql()
{
    // Each test reloads the same psql script named by KORVANE_SQL_FIXTURE, so every test starts
    // from the same account set.
    return TestEnv::readPsqlScript(QStringLiteral(KORVANE_SQL_FIXTURE));
}
void type(QWidget *w, const QString &s)
{
    // Sends one key click per character, with Qt::Key_unknown and the character as its text. The
    // widget's own key handling runs as it would for a user, rather than the text being set
    // directly.
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TstFaultyParts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Reads the first value of the query and converts it to int. A sum such as the one checked
    // against -2 below can come back negative.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Runs the server function t_check, passing the step name as its argument.
    void check(const char *where) { env->exec(L("select t_check(?)"), {QString::fromUtf8(where)}); }

    // A case taken in through the form with the two fees.
    QString takeIn(Twjfx &f, const char *vendorFee, const char *customerFee, int vendor)
    {
        // The first click on b2 opens a new entry and the click further down saves it. If the save
        // is refused, the form stays out of Browse and an empty string comes back. For example,
        // fees "30"/"50" with vendor 0 skip the vendor pick, the save is refused and the caller
        // gets "".
        QTest::mouseClick(f.b2, Qt::LeftButton);
        f.PickContact(24, {1, L("客户一"), L("张"), {}, {}, {}});
        f.cb_emp->setCurrentIndex(f.cb_emp->findData(1));
        ProductPick p;
        p.name = L("硬盘");
        p.quantity = Money::fromInt(1);
        f.PickProduct(37, p);
        type(f.findChild<QLineEdit *>(L("e_fault")), L("坏道"));
        if (vendor)
            f.PickContact(25, {vendor, L("供应商二"), {}, {}, {}, {}});
        // Each field is cleared first because type only appends characters to what the field
        // already holds.
        f.e_vendorFee->clear();
        type(f.e_vendorFee, QString::fromLatin1(vendorFee));
        f.e_customerFee->clear();
        type(f.e_customerFee, QString::fromLatin1(customerFee));
        // The number is read before the saving click, so the caller gets the number the form
        // assigned to this entry.
        const QString no = f.road().number();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        return f.road().state() == Archive::Browse ? no : QString();
    }

private slots:
    // G is global state shared by all forms, so the shop filters and OpenBillPending are set again
    // before each test, on top of a freshly loaded fixture.
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(fixtureSql());
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        G.OpenBillPending = 0;
    }
    void cleanup()
    {
        // Objects queued with deleteLater are destroyed here, while the environment still exists,
        // and only then is it torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void aVendorFeeNeedsAVendorAndFinishingFillsTheReturn()
    {
        Twjfx f;
        // A refused save leaves the form in its new entry with the values kept, so the b2 click
        // below retries the same entry with only the vendor fee changed to 0.
        QVERIFY(takeIn(f, "30", "50", 0).isEmpty());
        QCOMPARE(env->messages().last(), L("请选择返修商家~!"));
        f.e_vendorFee->clear();
        type(f.e_vendorFee, L("0"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("新增坏件返修成功~!"));
        QVERIFY(f.road().number().startsWith(L("FX")));
        QTest::mouseClick(f.b5, Qt::LeftButton);
        QCOMPARE(f.road().text(L("其它备注")), L("客户已经取回"));
        // The server date is refreshed first so the returned date is compared against the date the
        // server reports now.
        ServerTime::Sync();
        QCOMPARE(f.road().value(L("返还日期")).toDate(), G.ServerDate);
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("修改坏件返修成功~!"));
        check("finished");
    }

    // The save asks with its action word; the list names the partners, the
    // handler, the operator and the organisation.
    void theSaveAsksWithItsActionAndTheListNamesItsPeople()
    {
        Twjfx f;
        f.resize(1100, 600);
        f.show();
        // Cleared so that texts().first() is the confirmation prompt of this save, not output from
        // earlier steps.
        env->messages().clear();
        const QString no = takeIn(f, "30", "50", 2);
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(env->messages().texts().first(), L("是否新增返修业务数据 %1 ？ 选择 OK 确定、Cencel 取消！").arg(no));
        // b3 opens the saved case for editing, so the next b2 saves an edit and its prompt carries
        // the word 修改 instead of 新增.
        QTest::mouseClick(f.b3, Qt::LeftButton);
        env->messages().clear();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().texts().first(), L("是否修改返修业务数据 %1 ？ 选择 OK 确定、Cencel 取消！").arg(no));
        QCOMPARE(f.road().state(), int(Archive::Browse));

        // Row 0 is the case just saved; the fixture holds no other repair case, as the count of 1
        // in the free-settlement test shows.
        GridModel *m = f.gv1->model();
        // The operator and organisation names are read from the fixture rather than written into
        // the test, so the check follows the fixture data.
        const QString operatorName = env->scalar(L("select name from userfiles where userid=1000")).toString();
        const QString shop = env->scalar(L("select shop from 企业体系 where shopid=1")).toString();
        QCOMPARE(QStringList({m->value(0, L("返修商")).toString(), m->value(0, L("经手人")).toString(),
                              m->value(0, L("操作员")).toString(), m->value(0, L("shopid")).toString()}),
                 QStringList({L("供应商二"), L("员工一"), operatorName, shop}));
        // a carrier picked since the list was read shows once the case is saved
        QTest::mouseClick(f.b3, Qt::LeftButton);
        f.PickContact(26, {4, L("客户四"), {}, {}, {}, {}});
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(m->value(0, L("物流")).toString(), L("客户四"));
    }

    void settlingFreeTakesTheVendorSideFirst()
    {
        Twjfx f;
        const QString no = takeIn(f, "0", "0", 0);
        QVERIFY(!no.isEmpty());
        // Reads only the newest log row by autoid, so each check sees the entry written by the
        // click just before it.
        const QString logLine = L("select 操作流程 from 操作流程 order by autoid desc limit 1");
        QTest::mouseClick(f.b6, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("返修业务已免费付款结算完成~!"));
        QCOMPARE(env->scalar(logLine).toString(), L("免费结算返修业务（%1）").arg(no));
        QTest::mouseClick(f.b6, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("返修业务已免费收款结算完成~!"));
        QCOMPARE(env->scalar(logLine).toString(), L("免费结算返修业务（%1）").arg(no));
        // Both settlement columns changed: their sum is -2 after the two free settlements.
        QCOMPARE(count(L("select 付款 + 收款 from 返修管理 where 单号=?"), {no}), -2);
        // both sides settled free: the case stays
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("本单业务返修费用已结算,不能删除业务单据~!"));
        QCOMPARE(count(L("select count(*) from 返修管理")), 1);
    }

    void aPaidVendorSideLocksItsAmountAndPartner()
    {
        Twjfx f;
        const QString no = takeIn(f, "30", "50", 2);
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        // the vendor is paid 30 by a payment voucher
        env->exec(L("select t_ins('付款主表', jsonb_build_object('单号','FK01-202601011001','往来单位',2,'金额',30,'账户',1))"));
        env->exec(L("select t_ins('付款明细', jsonb_build_object('单号','FK01-202601011001','结算单据',?::text,'本次结算',30))"), {no});
        env->exec(L("insert into 账户流水(单号,款项类别,账户,收入金额,支出金额) values('FK01-202601011001','结算',1,0,30)"));
        check("vendor paid");

        env->messages().clear();
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("本单业务返修费用已结算,不能删除业务单据~!"));
        QTest::mouseClick(f.b3, Qt::LeftButton);
        // Editing is still allowed, but the form warns and locks only the vendor side: the vendor
        // fee becomes read-only while the customer fee and name stay editable.
        QCOMPARE(f.road().state(), int(Archive::Modify));
        QVERIFY(env->messages().texts().contains(L("本单业务返修费用已结算,供应商和返修付款费用将不能修改~!")));
        QVERIFY(f.e_vendorFee->isReadOnly());
        QVERIFY(!f.e_customerFee->isReadOnly());
        QVERIFY(!f.e_name->isReadOnly());
        f.PickContact(25, {4, L("客户四"), {}, {}, {}, {}});
        // The vendor pick is refused and the stored vendor stays 2, while the customer pick just
        // below is accepted.
        QCOMPARE(env->messages().last(), L("本单业务返修费用已结算,不能更换返回供应商~!"));
        QCOMPARE(f.road().integer(L("返修商")), 2);
        f.PickContact(24, {4, L("客户四"), L("李"), {}, {}, {}});
        QCOMPARE(f.road().integer(L("客户编号")), 4);
        f.e_customerFee->clear();
        type(f.e_customerFee, L("60"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("修改坏件返修成功~!"));
        check("customer side changed");
        // the database refuses moving the paid side to another vendor
        QVERIFY_THROWS_EXCEPTION(DbError, env->exec(L("update 返修管理 set 返修商=4 where 单号=?"), {no}));
    }

    void lookOfTheForm()
    {
        Twjfx f;
        takeIn(f, "30", "50", 2);
        f.resize(1100, 640);
        f.show();
        // The short wait lets the shown window paint before it is grabbed. The screenshot is saved
        // only when KORVANE_SHOTS names a directory.
        QTest::qWait(30);
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty())
            f.grab().save(QString::fromUtf8(dir) + L("/Twjfx.png"));
        QVERIFY(!f.detail->isHidden());
    }
};

// QTEST_MAIN creates the application and runs the slots in order, calling init and cleanup around
// each one. The moc include is required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstFaultyParts)
#include "tst_faultyparts.moc"
