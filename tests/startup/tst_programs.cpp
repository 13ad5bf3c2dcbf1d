// The programs a person starts, started as a person starts them: the built
// executables from the build tree, with a new empty home whose local settings
// point at the test server the way `make run` points them at its own, on the
// offscreen platform. A small driver loaded into each (ProgramDriver.cpp) waits
// for the windows and uses them with the mouse; the program's main() runs as it
// runs for anyone. Korvane logs in as 系统管理员, opens every menu item that
// names a form, closes it again and ends through 退出系统; each setup program
// shows its first window and ends when it is closed. Any of them ending by a
// signal or with another status than 0, or not reaching a window, fails.
#include "MainMenu.h"
#include "TestEnv.h"
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "Libraries.h"

namespace {

// The account set the login finds first in the catalogue, made anew for the run.
const QString AccountSet = QStringLiteral("hytdata");

struct Run {
    QString output;   // what the driver and the program said on standard error
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    bool finished = false;

    QStringList lines(const QString &head) const
    {
        QStringList found;
        for (const QString &l : output.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("DRIVE: ") + head))
                found << l.mid(7);
        return found;
    }
    bool said(const QString &line) const { return output.contains(QStringLiteral("DRIVE: ") + line); }
};

class Program {
public:
    Program(const QString &exe, const QStringList &plan)
    {
        QVERIFY(home_.isValid() && runtime_.isValid());
        // the local settings, made and pointed at the test server by the script make run uses
        const ServerAddress a = TestEnv::serverAddress(AccountSet);
        QProcess point;
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("KORVANE_DB_PASSWORD"), QString());
        point.setProcessEnvironment(pe);
        point.start(QStringLiteral(KORVANE_SOURCE_DIR "/scripts/point-local-settings.sh"),
                    {home_.path(), QString::number(a.port), a.user, AccountSet});
        QVERIFY(point.waitForFinished(60000));
        QVERIFY2(point.exitCode() == 0, point.readAllStandardError().constData());
        // the counter's defaults of this machine, as 系统默认设置 keeps them: the main
        // warehouse, the cash account and the retail customer
        {
            QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("program-settings"));
            local.setDatabaseName(home_.filePath(QStringLiteral("data/VOZI.db")));
            QVERIFY(local.open());
            QSqlQuery q(local);
            QVERIFY(q.exec(QStringLiteral("update 一般数据表 set wareid=1, bankid=1, cusid=1")));
            local.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("program-settings"));

        QFile f(home_.filePath(QStringLiteral("plan")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plan.join(QLatin1Char('\n')).toUtf8());
        f.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANE_HOME"), home_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVANE_DRIVER));
        env.insert(QStringLiteral("KORVANE_DRIVE"), f.fileName());
        p_.setProcessEnvironment(env);
        p_.setWorkingDirectory(home_.path());
        p_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&p_, &QProcess::readyRead, [this] { run_.output += QString::fromUtf8(p_.readAll()); });
        QObject::connect(&p_, &QProcess::finished, [this](int code, QProcess::ExitStatus s) {
            run_.output += QString::fromUtf8(p_.readAll());
            run_.exitCode = code;
            run_.status = s;
            run_.finished = true;
        });
        p_.start(exe, {});
        QVERIFY2(p_.waitForStarted(30000), qPrintable(exe));
    }
    ~Program()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }

    const Run &run() const { return run_; }
    // A crash, a status other than 0, a driver step that timed out: what the program said.
    // The driver's lines but the routine ones, then the program's last words.
    QString story() const
    {
        QStringList kept;
        const QStringList all = run_.output.split(QLatin1Char('\n'));
        for (const QString &l : all)
            if (l.startsWith(QStringLiteral("DRIVE: ")) && !l.startsWith(QStringLiteral("DRIVE: opened"))
                && !l.startsWith(QStringLiteral("DRIVE: closed")))
                kept << l;
        return kept.join(QLatin1Char('\n')) + QStringLiteral("\n--- last output:\n") + all.mid(all.size() - 15).join(QLatin1Char('\n'));
    }

private:
    QTemporaryDir home_, runtime_;
    QProcess p_;
    Run run_;
};

} // namespace

class TstPrograms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::createDatabaseNamed(AccountSet);
        // the shop's retail customer, which the counter sells to
        {
            const ServerAddress a = TestEnv::serverAddress(AccountSet);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("program-data"));
            db.setHostName(a.host);
            db.setPort(a.port);
            db.setUserName(a.user);
            db.setDatabaseName(a.database);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别,shopid) values (1,'零售客户','-','往来客商',1)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("program-data"));
    }
    void cleanupTestCase() { TestEnv::dropDatabase(AccountSet); }

    // The main program: login, every form of the menus, 退出系统.
    void korvaneOpensEveryFormAndQuits()
    {
        QStringList plan{QStringLiteral("login 系统管理员")};
        QStringList forms;
        for (const MainMenu::Item &i : MainMenu::Items()) {
            const QString form = QString::fromLatin1(i.form);
            if (form.isEmpty() || form == QLatin1String(MainMenu::NoForm))
                continue;
            const QString step = QStringLiteral("%1 %2").arg(QString::fromLatin1(i.name), form);
            plan << QStringLiteral("open ") + step;
            forms << step;
        }
        plan << QStringLiteral("quit CloseItem");
        QVERIFY(forms.size() > 80);

        Program p(QStringLiteral(KORVANE_EXE), plan);
        // each window is waited for, never a fixed time
        QTRY_VERIFY2_WITH_TIMEOUT(p.run().said(QStringLiteral("window login")) || p.run().finished, qPrintable(p.story()),
                                  120000);
        QVERIFY2(p.run().said(QStringLiteral("window login")), qPrintable(p.story()));
        QTRY_VERIFY2_WITH_TIMEOUT(p.run().said(QStringLiteral("window main")) || p.run().finished, qPrintable(p.story()),
                                  120000);
        QVERIFY2(p.run().said(QStringLiteral("window main")), qPrintable(p.story()));
        QTRY_VERIFY2_WITH_TIMEOUT(p.run().finished, qPrintable(p.story()), 900000);

        QVERIFY2(p.run().status == QProcess::NormalExit, qPrintable(QStringLiteral("crashed\n") + p.story()));
        QVERIFY2(p.run().exitCode == 0, qPrintable(QStringLiteral("status %1\n").arg(p.run().exitCode) + p.story()));
        QVERIFY2(p.run().lines(QStringLiteral("timeout")).isEmpty(), qPrintable(p.story()));
        QVERIFY2(p.run().lines(QStringLiteral("no menu item")).isEmpty(), qPrintable(p.story()));
        QVERIFY2(p.run().lines(QStringLiteral("disabled")).isEmpty(), qPrintable(p.story()));
        QStringList notOpened;
        for (const QString &f : forms)
            if (!p.run().said(QStringLiteral("opened ") + f) || !p.run().said(QStringLiteral("closed ") + f))
                notOpened << f;
        QVERIFY2(notOpened.isEmpty(), qPrintable(notOpened.join(QLatin1Char(',')) + QLatin1Char('\n') + p.story()));
        QVERIFY2(p.run().said(QStringLiteral("quitting")), qPrintable(p.story()));
        // every query closed before its connection at the end
        QVERIFY2(!p.run().output.contains(QStringLiteral("is still in use")), qPrintable(p.story()));
        // nothing went wrong on the way: no message of a failed read or save
        const QStringList messages = p.run().lines(QStringLiteral("message"));
        for (const QString &m : messages)
            QVERIFY2(!m.contains(QStringLiteral("不成功")) && !m.contains(QStringLiteral("失败")), qPrintable(m));
    }

    // The setup programs: each shows its first window and ends when it is closed.
    void setupProgramsStartAndEnd_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::newRow("Bexwell") << QStringLiteral(BEXWELL_EXE);
        QTest::newRow("Farlink") << QStringLiteral(FARLINK_EXE);
        QTest::newRow("Hostmate") << QStringLiteral(HOSTMATE_EXE);
    }
    void setupProgramsStartAndEnd()
    {
        QFETCH(QString, exe);
        Program p(exe, {QStringLiteral("first")});
        QTRY_VERIFY2_WITH_TIMEOUT(p.run().finished, qPrintable(p.story()), 120000);
        QVERIFY2(p.run().said(QStringLiteral("window ")), qPrintable(p.story()));
        QVERIFY2(p.run().status == QProcess::NormalExit, qPrintable(QStringLiteral("crashed\n") + p.story()));
        QVERIFY2(p.run().exitCode == 0, qPrintable(QStringLiteral("status %1\n").arg(p.run().exitCode) + p.story()));
        QVERIFY2(p.run().lines(QStringLiteral("timeout")).isEmpty(), qPrintable(p.story()));
    }
};

QTEST_MAIN(TstPrograms)
#include "tst_programs.moc"
