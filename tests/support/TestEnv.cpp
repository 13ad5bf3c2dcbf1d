/*
 * Reads the test server's address from the pg.env file of the ctest run, and creates and drops
 * databases through short-lived admin connections to postgres. TestEnv itself builds one test's
 * world in order: a temporary KORVANE_HOME, a database cloned from the template, globals reset to
 * a logged-in administrator, then a TDM installed as DM and pointed at the local file and the
 * clone. Its exec and scalar methods reach the business database through CON1 and the local file
 * through CON2.
 */
#include "TestEnv.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Sql.h"
#include "ProgramEnd.h"
#include "Tlogin.h"
#include "WindowSession.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QSqlError>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <cstdlib>

#include "Libraries.h"

namespace {

QMap<QString, QString> readEnvFile()
{
    QMap<QString, QString> env;
    QFile f(QStringLiteral(KORVANE_TEST_STATE "/pg.env"));
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("the test PostgreSQL is not running (no %s/pg.env): run the tests through ctest", KORVANE_TEST_STATE);
    }
    // Each line is split at its first '=', and only the value is trimmed. "PGPORT=5432" gives
    // PGPORT → "5432"; a line with no '=' or starting with '=' is skipped.
    for (const QByteArray &line : f.readAll().split('\n')) {
        int eq = line.indexOf('=');
        if (eq > 0)
            env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    return env;
}

const QMap<QString, QString> &env()
{
    // Read once on first use; a missing file ends the process at that first call.
    static const QMap<QString, QString> e = readEnvFile();
    return e;
}

void adminExec(const QString &sql)
{
    // A fresh connection name per call keeps simultaneous calls from sharing or removing each
    // other's connection.
    const QString conn = QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        ServerAddress a = TestEnv::serverAddress(QStringLiteral("postgres"));
        db.setHostName(a.host);
        db.setPort(a.port);
        db.setUserName(a.user);
        db.setDatabaseName(a.database);
        if (!db.open())
            qFatal("cannot reach the test PostgreSQL: %s", qPrintable(db.lastError().text()));
        // a template in use by another clone is retried until it is free
        // (other tests clone it at the same time, slowly on a busy machine)
        QString err;
        // A failing statement is retried every 100 ms for up to 120 s, with events processed in
        // between. Success clears the error; after the deadline the last error is fatal.
        const QDeadlineTimer deadline(120000);
        for (;;) {
            QSqlQuery q(db);
            if (q.exec(sql)) {
                err.clear();
                break;
            }
            err = q.lastError().text();
            if (deadline.hasExpired())
                break;
            QTest::qWait(100);
        }
        // The QSqlDatabase handle lives in the inner scope, so no copy of it is left when the
        // connection is removed.
        db.close();
        if (!err.isEmpty())
            qFatal("%s: %s", qPrintable(sql), qPrintable(err));
    }
    QSqlDatabase::removeDatabase(conn);
}

// Numbers the databases one process creates; it is atomic, so concurrent creations never get the
// same number.
std::atomic<int> counter{0};

} // namespace

bool TestEnv::waitForBlockedSession(const QSqlDatabase &holder, int timeoutMs)
{
    // pg_locks is read afresh by every statement, also inside the holder's transaction
    const QDeadlineTimer deadline(timeoutMs);
    QSqlQuery q(holder);
    for (;;) {
        // Counts ungranted locks whose blocking sessions include the holder's own backend. It is
        // true as soon as one session waits on the holder; otherwise it polls every 5 ms.
        if (q.exec(QStringLiteral("select count(*) from pg_locks where not granted and pg_backend_pid() = any(pg_blocking_pids(pid))"))
            && q.next() && q.value(0).toInt() > 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

// Missing keys give empty strings and port 0. No password is set here.
ServerAddress TestEnv::serverAddress(const QString &database)
{
    ServerAddress a;
    a.host = env().value(QStringLiteral("PGHOST"));
    a.port = env().value(QStringLiteral("PGPORT")).toInt();
    a.user = env().value(QStringLiteral("PGUSER"));
    a.database = database;
    // the server offers TLS (for the network run modes' tests); the tests' own
    // connections do without it
    a.sslMode = QStringLiteral("disable");
    return a;
}

QString TestEnv::rootCertificate()
{
    return env().value(QStringLiteral("PGROOTCERT"));
}

QString TestEnv::createDatabase(const QString &templateName)
{
    // For example t_4242_3_1a2b3c: the process id, the per-process counter and six hex digits of a
    // UUID, so parallel test processes and repeated runs do not collide.
    const QString name = QStringLiteral("t_%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(++counter)
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(6));
    const QString tpl = templateName.isEmpty() ? env().value(QStringLiteral("KORVANE_TEMPLATE")) : templateName;
    adminExec(QStringLiteral("create database %1 template %2").arg(name, tpl));
    return name;
}

void TestEnv::createDatabaseNamed(const QString &name, const QString &templateName)
{
    // Dropping first keeps a leftover of the same name from an earlier run from making the create
    // fail.
    dropDatabase(name);
    adminExec(QStringLiteral("create database %1 template %2")
                  .arg(name, templateName.isEmpty() ? env().value(QStringLiteral("KORVANE_TEMPLATE")) : templateName));
}

void TestEnv::dropDatabase(const QString &name)
{
    // "if exists" makes dropping an absent database harmless, and "with (force)" ends sessions
    // still connected to it instead of failing.
    adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(name));
}

TestEnv::TestEnv()
{
    if (!home_.isValid())
        qFatal("no temporary folder");
    // Set in the environment before anything below reads the home folder.
    qputenv("KORVANE_HOME", home_.path().toUtf8());
    dbName_ = createDatabase();

    // The globals are reset wholesale, so nothing a previous TestEnv set carries over.
    G = Globals();
    // ending the program only raises the flag: the test reads it
    ProgramEnd::ResetTerminated();
    ProgramEnd::SetTerminateHook([] {});
    // the libraries reach the login and the main window through the session, as in the program
    WindowSession::Install();
    G.AppDir = home();
    G.BmpDir = G.AppDir + QStringLiteral("Images/Bmp/");
    G.IniPath = LocalSettings::MainIniPath(G.AppDir);
    G.LocalDbPath = LocalSettings::LocalDbPath(G.AppDir);
    QString error;
    if (!LocalSettings::EnsureLocalFile(G.LocalDbPath, &error))
        qFatal("local settings file: %s", qPrintable(error));
    G.RunMode = QStringLiteral("单机");
    G.ComputerName = QStringLiteral("testhost");
    G.MachineNo = 1;
    // passwords stored by tests cost a millisecond, not a third of a second
    G.PasswordIterations = 1000;
    G.OperatorId = 1000;
    G.OperatorName = QStringLiteral("系统管理员");
    G.OperatorShopId = 1;
    G.ShopIdText = QStringLiteral("1");
    G.SeeAllShops = 1;
    G.ShopAndFilter = G.ShopWhereFilter = QStringLiteral(" ");
    G.CurrencySymbol = QStringLiteral("￥");
    G.MoneyDecimals = 2;
    G.BarcodePrefix = QStringLiteral("69");
    Tlogin::BuildMoneyFormats();

    // DM points at the instance dm_ owns, so it is valid only while this TestEnv lives.
    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    dm_->SetLocalFile(G.LocalDbPath);
    dm_->SetBusinessAddress(serverAddress(dbName_));
}

TestEnv::~TestEnv()
{
    // The data module and its connections go before the database is dropped.
    dm_.reset();
    dropDatabase(dbName_);
}

void TestEnv::exec(const QString &sql, const QVariantList &params)
{
    dm_->ExecSql(sql, params);
}

QVariant TestEnv::scalar(const QString &sql, const QVariantList &params)
{
    return Sql::scalar(dm_->CON1(), sql, params);
}

void TestEnv::execLocal(const QString &sql, const QVariantList &params)
{
    dm_->ExecLocalSql(sql, params);
}

QVariant TestEnv::scalarLocal(const QString &sql, const QVariantList &params)
{
    return Sql::scalar(dm_->CON2(), sql, params);
}

QString TestEnv::readPsqlScript(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("SQL script missing: %s", qPrintable(path));
    QStringList lines;
    // Only lines whose first character is a backslash are dropped; an indented backslash line is
    // kept.
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.startsWith(QLatin1Char('\\')))
            lines << l;
    return lines.join(QLatin1Char('\n'));
}
