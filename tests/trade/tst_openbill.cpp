// Opening a document by its number from lists, the log and reports.
#include "TradeForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Sql.h"
#include "TGGSZ.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Txscc.h"
#include "Messages.h"
#include "Session.h"
#include <QtTest>

#include "Libraries.h"


// Each test gets a fresh environment and main window with three sales headers: 1001 and 1003 in
// shop 1, and 1002 in shop 2.
class TstOpenBill : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TMain> w;

    // Only a header row is written, for customer 0 and warehouse 1. No detail lines are added.
    void addSale(const QString &no, int shop)
    {
        env->exec(QStringLiteral("insert into 销售主表(单号,客户编号,销售仓库,shopid,录入日期) values(?,0,1,?,now())"), {no, shop});
    }
    // Returns the open Txscc form, or null when none is registered.
    Txscc *openForm() { return qobject_cast<Txscc *>(FormRegistry::FindForm(QStringLiteral("Txscc"))); }

private slots:
    void initTestCase() { registerTradeForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TMain>();
        addSale(QStringLiteral("XS01-202612121001"), 1);
        addSale(QStringLiteral("XS01-202612121002"), 2);
        addSale(QStringLiteral("XS01-202612121003"), 1);
    }
    void cleanup()
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void numberOpensItsFormWithOnlyThatDocument()
    {
        // The shop filter limits lists to shop 1. Opening by number still shows 1002 from shop 2,
        // with only that one row loaded.
        G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
        Session::OpenBillByNumber(QStringLiteral("XS01-202612121002"));   // another organisation's
        Txscc *f = openForm();
        QVERIFY(f);
        QCOMPARE(f->road().header.recordCount(), 1);
        QCOMPARE(f->road().billNo(), QStringLiteral("XS01-202612121002"));
        // OpenBillPending is back to 0 once the form has shown the document.
        QCOMPARE(G.OpenBillPending, 0);
        // a second number only brings the open form forward; it keeps what it shows
        Session::OpenBillByNumber(QStringLiteral("XS01-202612121003"));
        // The second number does not build a new form or reload it. The same form still shows
        // 1002.
        QCOMPARE(openForm(), f);
        QCOMPARE(f->road().billNo(), QStringLiteral("XS01-202612121002"));
    }

    void busyFormRefuses()
    {
        G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
        w->OpenForm(QStringLiteral("Txscc"));
        Txscc *f = openForm();
        // 2 is the count of shop-1 headers that pass the filter.
        QCOMPARE(f->road().header.recordCount(), 2);   // the organisation's list
        // Starting a new document makes the form busy, so opening by number is refused with a
        // message and the new entry is kept.
        f->b2Click();
        Session::OpenBillByNumber(QStringLiteral("XS01-202612121001"));
        QCOMPARE(env->messages().last(), QStringLiteral("（销售业务）业务正在进行中,不能执行本操作~!"));
        QCOMPARE(f->road().state(), int(DocumentRoad::New));
    }

    void numbersOfNoKindOpenNothing_data()
    {
        QTest::addColumn<QString>("number");
        // The rows are a sales number one character short, a prefix with no kind, a POS sale
        // number and an empty string. Each must open nothing, show nothing and leave nothing
        // pending.
        QTest::newRow("16 characters") << "XS01-20261212100";
        QTest::newRow("unknown prefix") << "QQ01-202612121001";
        QTest::newRow("POS sale") << "PS01-202612121001";
        QTest::newRow("empty") << "";
    }
    void numbersOfNoKindOpenNothing()
    {
        QFETCH(QString, number);
        Session::OpenBillByNumber(number);
        QVERIFY(!openForm());
        QVERIFY(env->messages().shown.isEmpty());
        QCOMPARE(G.OpenBillPending, 0);
    }

    void theFormsOpenRightIsNeeded()
    {
        // Operator 1001 exists but holds no rights rows, so the open is refused with a message
        // carrying code 18 and no form is built.
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1001,'张三','zs','')"));
        G.OperatorId = 1001;
        Session::OpenBillByNumber(QStringLiteral("XS01-202612121001"));
        QVERIFY(!openForm());
        QVERIFY(env->messages().last().contains(QStringLiteral("【代码：18】")));
        QCOMPARE(G.OpenBillPending, 0);
    }

    void twelveCharacterNumbersAndFormsNotBuilt()
    {
        // A 12-character number without a dash still maps to the sales outbound form. A BZ number
        // maps to Twx.
        QCOMPARE(TGGSZ::BillClassForNumber(QStringLiteral("XS0120261212")), QStringLiteral("Txscc"));
        QCOMPARE(TGGSZ::BillClassForNumber(QStringLiteral("BZ01-202612121001")), QStringLiteral("Twx"));
        // Once Tcgjc is unregistered, a CG number has no form to open and shows the not-installed
        // text.
        FormRegistry::Unregister(QStringLiteral("Tcgjc"));
        Session::OpenBillByNumber(QStringLiteral("CG01-202612121001"));
        QCOMPARE(env->messages().last(), Messages::NotInstalledText());
    }
};

QTEST_MAIN(TstOpenBill)
#include "tst_openbill.moc"
