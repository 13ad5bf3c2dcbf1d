// The account set's backup from the main window.
#include "Globals.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include <QFile>
#include <QProcess>
#include <QtTest>

class TstBackup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void refusals_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("message");
        QTest::newRow("single user") << "单机" << "" << "";
        QTest::newRow("internet") << "互联网" << "" << "互联网数据备份工作请到服务器上执行~!";
        QTest::newRow("LAN client") << "局域网" << "dbhost" << "局域网客户端不能执行备份,请在服务器主机上进行操作~!";
        QTest::newRow("LAN server itself, other case") << "局域网" << "TESTHOST" << "";
    }
    void refusals()
    {
        QFETCH(QString, mode);
        QFETCH(QString, server);
        QFETCH(QString, message);
        G.RunMode = mode;
        G.ServerName = server;
        G.ComputerName = QStringLiteral("testhost");
        QCOMPARE(TMain::BackupAllowed(), message.isEmpty());
        QCOMPARE(env->messages().last(), message);
    }

    void backupWritesARestorableFileAndLogs()
    {
        G.ShopName = QStringLiteral("总店");
        G.OperatorName = QStringLiteral("系统管理员");
        QVERIFY(!TMain::SyncServerTime());
        const QString path = env->home() + QStringLiteral("备份.bak");
        QVERIFY(TMain::BackupAccountSet(path));
        QCOMPARE(env->messages().last(), QStringLiteral("总店管理系统数据备份成功!"));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString(), QStringLiteral("管理系统数据备份（系统管理员）"));
        QProcess list;
        list.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path});
        QVERIFY(list.waitForFinished());
        QVERIFY(QString::fromUtf8(list.readAllStandardOutput()).contains(QStringLiteral("userfiles")));

        // a place the file cannot be written: the failure message, nothing logged
        QVERIFY(!TMain::BackupAccountSet(QStringLiteral("/nonexistent/x.bak")));
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 操作流程"))), 1);
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
