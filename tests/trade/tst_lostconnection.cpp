// The sales outbound form and the main window when the database server goes
// away: a save whose answer is lost, a server restarted under an entry, a
// server that is stopped and started again, a row held by another workstation.
// The server stays up for the other tests: "stopped" is this test's database
// refusing connections with its connections cut, which is what the program sees.
#include "ArchiveForms.h"
#include "Globals.h"
#include "ServerControl.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "TestEnv.h"
#include "TradeForms.h"
#include "Tpaymoney.h"
#include "Txscc.h"
#include "Walk.h"
#include "FormRegistry.h"
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSqlError>
#include <QTcpServer>
#include <QUuid>
#include <QtTest>

#include "Libraries.h"

namespace {
// Question is compared as a whole message. A text that only contains it, like the read-failure
// text that starts with another prefix and ends with Question, is not counted by questions().
const QString Question = QStringLiteral("与数据库服务器的连接已断开,是否重新连接？ 选择 OK 确定、Cencel 取消！");
}

// Each test gets a fresh TestEnv and a ServerControl for that environment's database. init creates
// them and cleanup destroys them, so no connection state carries from one test to the next.
class TstLostConnection : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // ServerControl is built from env's database name. It must therefore be created after env and
    // reset before env, which is the order init and cleanup keep.
    std::unique_ptr<ServerControl> server;

    // Reads one scalar and converts it with Sql::toInt. It is used for row counts and for the 结算
    // column, where -1 is the value these tests expect once a document is fully settled.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    void cutConnections() { server->cutConnections(); }
    void stopServer() { server->stopServer(); }
    void startServer() { server->startServer(); }
    // QStringList::count(value) counts exact matches only. A test can therefore check that the
    // reconnect question was asked once in total, not once per retry.
    int questions() { return int(env->messages().texts().count(Question)); }

    // A new sales outbound for 华强电子 of two mice, up to the press of 确定.
    QString enter(Txscc &f)
    {
        // b2 both starts a new document and saves it, as the tests below show. If the form does
        // not reach New, the empty number returned here makes the callers' checks fail at once.
        Walk::click(f.b2);
        if (f.road().state() != DocumentRoad::New)
            return QString();
        // Customer 5 is the contact that init inserts, so the pick matches a real row.
        f.PickContact(3, {5, QStringLiteral("华强电子"), QStringLiteral("李经理"), QStringLiteral("深圳"), QStringLiteral("0755"), QStringLiteral("V1")});
        ProductPick p;
        p.productId = 1;
        p.name = QStringLiteral("鼠标");
        p.unit = QStringLiteral("个");
        p.price = Money::fromInt(50);
        p.quantity = p.packs = Money::fromInt(2);
        // One line of two items at 50 each gives a 100 document. No stock row is seeded, so each
        // save that goes through once leaves the product's stock at -2.
        f.PickProduct(4, p);
        // The number is read before saving. The tests then compare the success message and the
        // browsed number against it, to prove the number survives a reconnect.
        return f.road().billNo();
    }
    Money stock(int product)
    {
        // coalesce makes a product with no stock rows read as 0 rather than null. That is why a
        // deleted document's stock compares equal to Money().
        return Money::fromVariant(env->scalar(QStringLiteral("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=?"), {product}));
    }
    void checkInvariants()
    {
        // stock per warehouse equals its movements; the product's total equals its warehouses
        QCOMPARE(count(QStringLiteral("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                                      "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
        // A product whose 库存 is null counts as 0, so a product never moved passes as long as no
        // warehouse rows exist for it.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 p where coalesce(p.库存,0) <> (select coalesce(sum(数量),0) from 仓库库存 k where k.商品编号=p.商品编号)")), 0);
        // No detail line may outlive its header. A save or delete cut off halfway must not leave
        // lines behind.
        QCOMPARE(count(QStringLiteral("select count(*) from 销售明细 d where not exists (select 1 from 销售主表 h where h.单号=d.单号)")), 0);
    }

private slots:
    void initTestCase()
    {
        // Form factories are registered once for the whole run, before any test builds a form or
        // looks one up with FormRegistry::FindForm.
        registerArchiveForms();
        registerTradeForms();
    }
    void init()
    {
        // The seed rows are product 1, customer 5 and employee 1, which enter() and the
        // stopped-server test use.
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价) values (1,'鼠标','配件','个',50)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别,VIP号) values (5,'华强电子','李经理','往来客商','V1')"));
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
        // G is process-wide, so each test sets these defaults again rather than trusting an
        // earlier test's values.
        G.DefaultEmpId = 1;
        G.DefaultWareId = 1;
        // This is created last because it needs the fresh environment's database name.
        server = std::make_unique<ServerControl>(env->databaseName());
    }
    void cleanup()
    {
        // The server control is dropped first, then objects queued with deleteLater are destroyed.
        // That happens while env still exists, and only then is env released.
        server.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // A machine that takes the connection and never answers: the attempt waits for the
    // connect timeout while the windows go on repainting, then fails with the driver's text.
    void serverThatNeverAnswersLeavesTheWindowsPainting()
    {
        // The listener accepts TCP connections but never sends anything back, so a PostgreSQL
        // client waits for a startup reply that does not come.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // The unique name keeps this registration apart from every other connection. The inner
        // block destroys the QSqlDatabase handle before removeDatabase is called for the name.
        const QString name = QStringLiteral("silent-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            ServerAddress a;
            a.host = QStringLiteral("127.0.0.1");
            a.port = silent.serverPort();
            a.user = a.database = QStringLiteral("korvane");
            ApplyServerAddress(db, a, 3);

            // The widget draws nothing and only counts paint events, so the count shows whether
            // the event loop kept running.
            struct Painted : QWidget {
                int paints = 0;
                void paintEvent(QPaintEvent *) override { ++paints; }
            } window;
            window.resize(200, 100);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Every 20 ms the timer asks for a repaint. The requests are only served if events are
            // processed while OpenConnection is waiting.
            QTimer tick;
            connect(&tick, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
            tick.start(20);
            const int before = window.paints;
            QString error;
            // OpenConnection reports failure by throwing DbError. error stays empty only if the
            // call returned normally.
            try {
                OpenConnection(db);
            } catch (const DbError &e) {
                error = e.text;
            }
            QVERIFY2(!error.isEmpty(), "a server that never answers was taken as open");
            QVERIFY(!db.isOpen());
            // More than one extra paint shows the GUI kept repainting during the connect attempt.
            // On failure the message prints how many paints happened.
            QVERIFY2(window.paints > before + 1, qPrintable(QString::number(window.paints - before)));
        }
        QSqlDatabase::removeDatabase(name);
    }

    // loseNextAnswer lets the commit reach the database but drops its reply. The form must still
    // report success, browse the same number, and have written the document exactly once.
    void answerLostAfterTheCommitIsToldAsSaved()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        QVERIFY(!no.isEmpty());
        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), QStringLiteral("保存销售出仓（%1）单据成功~!").arg(no));
        // No message in the run may carry the failure wording, so the lost answer is never shown
        // as a failed save.
        QCOMPARE(env->messages().texts().filter(QStringLiteral("不成功")), QStringList());
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(f.road().billNo(), no);
        QCOMPARE(f.road().lines.recordCount(), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 1);
        // -2 means the two items left stock once, not twice.
        QCOMPARE(stock(1), Money::fromInt(-2));
        checkInvariants();
    }

    // With loseNextAnswer(true) the commit is stored, its reply lost and the server stopped. The
    // form cannot tell whether it saved, so it stays New until the server is back.
    void outcomeUnknownUntilTheServerIsBackThenSavedOnce()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        // the commit goes through, the answer is lost, and the server is gone
        server->loseNextAnswer(true);
        Walk::click(f.b2);
        // The message says it cannot be confirmed whether the document was submitted, rather than
        // claiming success or failure.
        QVERIFY(env->messages().last().contains(QStringLiteral("不能确认单据是否已经提交")));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        // pressed again while the server is still away: nothing is stored twice, nothing is claimed
        Walk::click(f.b2);
        // A second press with the server still stopped leaves the form in New. The counts after
        // the restart show this press stored nothing.
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        startServer();
        env->messages().clear();
        Walk::click(f.b2);
        // After startServer the third press reports the original number as saved, although the
        // commit had already happened before the outage.
        QCOMPARE(env->messages().last(), QStringLiteral("保存销售出仓（%1）单据成功~!").arg(no));
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // One header, one line and stock -2 prove that the stored document was recognised and not
        // inserted again.
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from 销售明细")), 1);
        QCOMPARE(stock(1), Money::fromInt(-2));
        checkInvariants();
    }

    // cutConnections drops live sessions while the server stays up, as after a restart. The first
    // save finds the broken link, asks once, reconnects and asks the clerk to try again.
    void connectionCutBeforeTheCommitSavesOnceAfterTheQuestion()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        cutConnections();   // the server restarted while the clerk entered
        env->messages().clear();
        Walk::click(f.b2);
        // On failure the check prints every message joined by '|', to show what was asked instead.
        QVERIFY2(questions() == 1, qPrintable(env->messages().texts().join(QLatin1Char('|'))));
        QCOMPARE(env->messages().last(), QStringLiteral("已重新连接数据库服务器,请再操作一次~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        // No header means the attempt that hit the broken connection wrote nothing.
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 0);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), QStringLiteral("保存销售出仓（%1）单据成功~!").arg(no));
        // Still one question: the successful retry did not ask again.
        QCOMPARE(questions(), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 1);
        QCOMPARE(stock(1), Money::fromInt(-2));
        checkInvariants();
    }

    // b4 deletes the browsed document here. The delete's reply is lost, yet it must be reported
    // with the number and leave no header and zero stock.
    void deleteWhoseAnswerIsLostIsToldAsDeleted()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        Walk::click(f.b2);
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 1);
        server->loseNextAnswer();
        env->messages().clear();
        Walk::click(f.b4);
        QVERIFY(env->messages().last().contains(no));
        QCOMPARE(env->messages().texts().filter(QStringLiteral("不成功")), QStringList());
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 0);
        // Money() equals the 0 that stock() returns through coalesce once the movements are gone.
        QCOMPARE(stock(1), Money());
        checkInvariants();
    }

    // The settlement dialog's commit loses its reply. It must still report the receipt once, with
    // one receipt header, one journal row and the document marked settled.
    void settlementWhoseAnswerIsLostIsToldAsSettledOnce()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        Walk::click(f.b2);
        Tpaymoney d;
        // LoadSettlement returns true when it refuses, so false here means the dialog may go on.
        QVERIFY(!d.LoadSettlement(no, QStringLiteral("(销售收款)华强电子"), 1));
        d.ShowSettlement({});
        // The account is chosen through the combo box the way a user would pick it.
        QVERIFY(Walk::chooseByMouse(d.cb_account, QStringLiteral("现金")));
        d.e_amount->setText(QStringLiteral("100"));
        server->loseNextAnswer();
        Walk::click(d.p1);
        QCOMPARE(env->messages().last(), QStringLiteral("本次业务收款成功,收款金额(100)"));
        QCOMPARE(count(QStringLiteral("select count(*) from 收款主表")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from 账户流水")), 1);
        QCOMPARE(count(QStringLiteral("select 结算 from 借贷结算 where 单号=?"), {no}), -1);
        // each account's balance is the sum of its journal
        QCOMPARE(count(QStringLiteral("select count(*) from 账户资料 a where a.金额 <> (select coalesce(sum(收入金额-支出金额),0) from 账户流水 j where j.账户=a.编号)")), 0);
        checkInvariants();
    }

    // RunItem("jx6") opens the Txscc form, as the lookup after the restart shows. With the server
    // stopped, exactly two messages appear: the read failure carrying the question, then the
    // failed reconnect.
    void readWithTheServerStoppedSaysSoAndWorksWhenItIsBack()
    {
        TMain w;
        stopServer();
        env->messages().clear();
        w.RunItem(QStringLiteral("jx6"));
        // the broken connection is said once, and opening it again fails
        QCOMPARE(env->messages().texts(), (QStringList{QStringLiteral("读取数据不成功：") + Question,
                                                       QStringLiteral("重新连接数据库服务器失败,请检查网络或服务器是否已经启动~!")}));
        // No form is registered when its first read failed.
        QVERIFY(!FormRegistry::FindForm(QStringLiteral("Txscc")));
        // still stopped: the read failure is said as such, without a second question
        w.RunItem(QStringLiteral("jx6"));
        QVERIFY(env->messages().last().startsWith(QStringLiteral("从主机服务器读取数据不成功")));
        QCOMPARE(int(env->messages().texts().filter(QStringLiteral("是否重新连接")).size()), 1);
        QVERIFY(!FormRegistry::FindForm(QStringLiteral("Txscc")));
        startServer();
        // A header is inserted after the restart, so the form that now opens must show exactly
        // that one row.
        env->exec(QStringLiteral("insert into 销售主表(单号,客户编号,shopid) values ('XS01-202601011001',5,1)"));
        w.RunItem(QStringLiteral("jx6"));
        auto *f = qobject_cast<Txscc *>(FormRegistry::FindForm(QStringLiteral("Txscc")));
        QVERIFY(f);
        QCOMPARE(f->road().header.recordCount(), 1);
        checkInvariants();
    }

    // The document is saved, then b3 opens it for change. Another session locks its header, so the
    // save must stop with a message and stay in Modify.
    void saveBlockedByAHeldRowEndsWithTheMessage()
    {
        Txscc f;
        f.show();
        const QString no = enter(f);
        Walk::click(f.b2);
        Walk::click(f.b3);
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        // another workstation holds the document
        const QString holder = QStringLiteral("holder-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            // This separate named connection makes the lock belong to another session, not to
            // env's connection or the form's.
            QSqlDatabase h = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), holder);
            const ServerAddress a = TestEnv::serverAddress(env->databaseName());
            h.setHostName(a.host);
            h.setPort(a.port);
            h.setUserName(a.user);
            h.setDatabaseName(a.database);
            QVERIFY(h.open());
            // FOR UPDATE holds its lock only inside an open transaction, so the lock lasts until
            // the rollback below.
            QVERIFY(h.transaction());
            Sql::exec(h, QStringLiteral("select 1 from 销售主表 where 单号=? for update"), {no});
            Walk::click(f.b2);
            // The message says another operator is changing this document and to try again later.
            QCOMPARE(env->messages().last(), QStringLiteral("其它操作员正在修改本单据,请稍候再试~!"));
            QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
            // The rollback releases the row. The handle is closed and goes out of scope before
            // removeDatabase.
            h.rollback();
            h.close();
        }
        QSqlDatabase::removeDatabase(holder);
        // With the lock gone the same save goes through. One header and stock still -2 show that
        // re-saving the change did not move stock twice.
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 1);
        QCOMPARE(stock(1), Money::fromInt(-2));
        checkInvariants();
    }
};

QTEST_MAIN(TstLostConnection)
#include "tst_lostconnection.moc"
