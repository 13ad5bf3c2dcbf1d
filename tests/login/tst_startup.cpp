// One instance per user session: a second start ends at once and silently.
#include "InstanceGuard.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "Libraries.h"

class TstStartup : public QObject {
    Q_OBJECT

private slots:
    void secondInstanceEndsSilently()
    {
        QTemporaryDir runtime, home;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        InstanceGuard first;
        QVERIFY(first.Acquire());
        QVERIFY(InstanceGuard::LockPath().startsWith(runtime.path()));
        QVERIFY(InstanceGuard::LockPath().endsWith(QStringLiteral("/HengYuanTong.lock")));
        InstanceGuard second;
        QVERIFY(!second.Acquire());

        // the program itself, started while this process holds the guard:
        // had it gone on, it would wait on its login form and never end
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("KORVANE_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KORVANE_EXE), {});
        const bool ended = p.waitForFinished(120000);
        if (!ended)
            p.kill();
        QVERIFY(ended);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // it ended before it made anything of its own
        QVERIFY(!QFile::exists(home.path() + QStringLiteral("/data/VOZI.db")));
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
