// The account set's backup from the main window.
#include "Globals.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "PgTools.h"
#include "ServerTime.h"
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QtTest>

#include "Libraries.h"

// Tests the main window's backup of the account set, with a fresh TestEnv per test that supplies a
// real database, a home directory and a record of the messages shown. Data rows decide from the
// run mode and the server and computer names whether a backup may run at all. A finished backup
// must be a file pg_restore can list, unreadable by group and others, and logged once in 操作流程.
// While pg_dump is still writing, the partial file from PgTools::PartFile must already be
// owner-only. Cancelling from the 系统备份 progress dialog must leave an older file unchanged and log
// nothing.
class TstBackup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // An empty message means the backup is allowed, and the test then expects the last message to
    // be the empty string, so nothing was shown.
    void refusals_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("message");
        QTest::newRow("single user") << "单机" << "" << "";
        QTest::newRow("internet") << "互联网" << "" << "互联网数据备份工作请到服务器上执行~!";
        QTest::newRow("LAN client") << "局域网" << "dbhost" << "局域网客户端不能执行备份,请在服务器主机上进行操作~!";
        // TESTHOST differs from the computer name set below, testhost, only in letter case, and
        // the row still expects the backup to be allowed.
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
        // BackupAllowed must return true exactly for the rows with no message.
        QCOMPARE(TMain::BackupAllowed(), message.isEmpty());
        QCOMPARE(env->messages().last(), message);
    }

    void backupWritesARestorableFileAndLogs()
    {
        G.ShopName = QStringLiteral("总店");
        G.OperatorName = QStringLiteral("系统管理员");
        QVERIFY(!ServerTime::Sync());
        const QString path = env->home() + QStringLiteral("备份.bak");
        QVERIFY(TMain::BackupAccountSet(path));
        QCOMPARE(env->messages().last(), QStringLiteral("总店管理系统数据备份成功!"));
        // Masking with ReadOther and ReadGroup and comparing to empty permissions checks that
        // neither bit is set, whatever the owner's bits are.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString(), QStringLiteral("管理系统数据备份（系统管理员）"));
        QProcess list;
        // pg_restore --list only reads the archive's table of contents, so finding userfiles there
        // shows the file is a dump archive and not just any file; the wait allows up to 120000 ms.
        list.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path});
        QVERIFY(list.waitForFinished(120000));
        QVERIFY(QString::fromUtf8(list.readAllStandardOutput()).contains(QStringLiteral("userfiles")));

        // a place the file cannot be written: the failure message, nothing logged
        QVERIFY(!TMain::BackupAccountSet(QStringLiteral("/nonexistent/x.bak")));
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
        // The count is still 1, the line from the first backup, so the failed backup logged
        // nothing.
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 操作流程"))), 1);
    }

    // The file holds the operators' password hashes: nobody else may read it,
    // not even while pg_dump is still writing it.
    void backupFileIsOwnerOnlyFromItsFirstByte()
    {
        // Dump calls Step as it goes; each call samples the partial file's permissions whenever it
        // exists, and returning true lets the dump go on.
        struct Watch : PgTools::Progress {
            QString part;
            QList<QFileDevice::Permissions> seen;
            bool Step(const QString &) override
            {
                if (QFile::exists(part))
                    seen << QFile::permissions(part);
                return true;
            }
        } watch;
        const QString path = env->home() + QStringLiteral("a.bak");
        watch.part = PgTools::PartFile(path);
        const PgTools::Result r = PgTools::Dump(TestEnv::serverAddress(env->databaseName()), path, &watch);
        QVERIFY2(r.ok, qPrintable(r.errorText));
        // A non-empty list proves at least one step saw the partial file, so the loop below really
        // checks something.
        QVERIFY(!watch.seen.isEmpty());
        for (QFileDevice::Permissions p : watch.seen)
            QCOMPARE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                     QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // A progress window lets events run while the program works; the program's end
    // handled there still ends the wait (it went on asking for ever).
    void programEndedWhileTheWindowRanEventsEndsTheWait()
    {
        // Each step waits 300 ms with events processed; the 200th call returns false (199 true
        // returns first, about 60 s), which Run reports as cancelled, so a wait that never ends
        // fails the test instead of hanging.
        struct Busy : PgTools::Progress {
            int steps = 0;
            bool Step(const QString &) override
            {
                QTest::qWait(300);   // as a window does: events run, the program's end among them
                return ++steps < 200;   // a stuck wait is cut here, and counted as cancelled
            }
        } busy;
        const PgTools::Result r = PgTools::Run(QStringLiteral("pg_dump"), {QStringLiteral("--schema-only"), QStringLiteral("--file=") + env->home() + QStringLiteral("s.sql")},
                                               TestEnv::serverAddress(env->databaseName()), {}, &busy);
        QVERIFY2(!r.cancelled, "the wait went on after the program had ended");
        QVERIFY2(r.ok, qPrintable(r.errorText));
    }

    // 取消 in the progress window stops pg_dump; the older backup stays as it was.
    void cancelledBackupKeepsTheOldFile()
    {
        G.ShopName = QStringLiteral("总店");
        const QString path = env->home() + QStringLiteral("备份.bak");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old backup");
        }
        // The zero-interval timer fires on every pass of the event loop, including those run
        // inside BackupAccountSet while the dialog is shown; clicked keeps it to a single click on
        // the dialog's cancel button.
        bool clicked = false;
        QTimer press;
        press.setInterval(0);
        connect(&press, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QProgressDialog *>(w);
                if (!d || !d->isVisible() || clicked)
                    continue;
                QCOMPARE(d->windowTitle(), QStringLiteral("系统备份"));
                if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty())
                    d->grab().save(QString::fromUtf8(dir) + QStringLiteral("/backup-progress.png"));
                auto *cancel = d->findChild<QPushButton *>(QStringLiteral("cancel"));
                QVERIFY(cancel);
                QCOMPARE(cancel->text(), QStringLiteral("取消"));
                QTest::mouseClick(cancel, Qt::LeftButton);
                clicked = true;
            }
        });
        press.start();
        // The backup returns false once cancelled; the checks below require the old bytes still in
        // place, no partial file left behind and no line logged.
        QVERIFY(!TMain::BackupAccountSet(path));
        press.stop();
        QVERIFY(clicked);
        QCOMPARE(env->messages().last(), QStringLiteral("数据备份已取消，原有备份文件保持不变~!"));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old backup"));
        QVERIFY(!QFile::exists(PgTools::PartFile(path)));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 操作流程"))), 0);
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
