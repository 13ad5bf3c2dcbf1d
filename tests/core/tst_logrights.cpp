// The operator log line and the rights check.
#include "Globals.h"
#include "Sql.h"
#include "OperationLog.h"
#include "Session.h"
#include "TestEnv.h"
#include <QtTest>

#include "Libraries.h"

class TstLogRights : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // The action is 60 characters, and the stored line keeps only the first 50, followed by the
    // whole detail in full-width brackets, so only the action is cut. The time stored is
    // G.ServerDate and G.ServerTime as set here, and the operator id read back is 1000.
    void logLineCutsTheActionNotTheDetail()
    {
        G.ServerDate = QDate(2026, 3, 4);
        G.ServerTime = QTime(5, 6, 7);
        const QString action = QString(60, QChar(0x5355));   // 60 characters, 120 GBK bytes
        const QString detail = QStringLiteral("业务单据-XS01-202603041001") + QString(80, QLatin1Char('x'));
        {
            Transaction t(env->dm().CON1());
            OperationLog::Write(action, detail);
            t.commit();
        }
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString(),
                 QString(50, QChar(0x5355)) + QStringLiteral("（") + detail + QStringLiteral("）"));
        // the time of the last server read, not of the insert
        QCOMPARE(env->scalar(QStringLiteral("select 操作时间 from 操作流程")).toDateTime(),
                 QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select 操作员ID from 操作流程"))), 1000);

        // rolled back with the change it records
        {
            // This Transaction is never committed, so the log row goes with its rollback and the
            // count stays at 1.
            Transaction t(env->dm().CON1());
            OperationLog::Write(QStringLiteral("新增"), QStringLiteral("x"));
        }
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 操作流程"))), 1);
    }

    // Operator 1000 passes any code. 1001 holds code 18 twice and passes without a message. A
    // missing 43 fails with a message naming the right's group, detail, code and order, and an
    // unknown code 9999 gives the same message with empty fields. No earlier answer is kept, so a
    // new grant counts at once.
    void rightsCheck()
    {
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1001,'张三','zs','')"));
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,18),(1001,18)"));
        G.OperatorId = 1000;
        QVERIFY(Session::CheckRight(43));   // the administrator holds every right
        G.OperatorId = 1001;
        QVERIFY(Session::CheckRight(18));   // two grants pass like one
        QVERIFY(env->messages().shown.isEmpty());
        QVERIFY(!Session::CheckRight(43));
        QCOMPARE(env->messages().last(),
                 QStringLiteral("需增加权限：【组别：系统管理】-【权限明细：操作日志】【代码：43】【排列序号：8】,请与管理员联系获取相应权限~!"));
        QVERIFY(!Session::CheckRight(9999));
        QCOMPARE(env->messages().last(),
                 QStringLiteral("需增加权限：【组别：】-【权限明细：】【代码：】【排列序号：】,请与管理员联系获取相应权限~!"));
        // a grant takes effect at the next check
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,43)"));
        QVERIFY(Session::CheckRight(43));
    }
};

QTEST_MAIN(TstLogRights)
#include "tst_logrights.moc"
