/*
 * Opens a connection of its own, under a unique name, to the server's postgres database, and uses
 * it to act on one test database from outside. It can count and end that database's other
 * sessions, and turn its allow_connections setting off and on. It can also arm a one-shot hook on
 * Transaction that cuts or stops and then throws. The destructor disarms the hook and allows
 * connections again before it drops its connection.
 */
#include "ServerControl.h"
#include "Sql.h"
#include "TestEnv.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QTest>
#include <QUuid>

using namespace core;

// The UUID in the connection name keeps several controllers from sharing one entry in
// QSqlDatabase's registry; a failed open ends the whole process.
ServerControl::ServerControl(const QString &database)
    : database_(database), name_(QStringLiteral("ctl-") + QUuid::createUuid().toString(QUuid::Id128))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    const ServerAddress a = TestEnv::serverAddress(QStringLiteral("postgres"));
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setUserName(a.user);
    db.setPassword(a.password);
    db.setDatabaseName(a.database);
    if (!db.open())
        qFatal("control connection: %s", qPrintable(db.lastError().text()));
}

ServerControl::~ServerControl()
{
    // The hook is cleared first so a commit during teardown cuts nothing, and startServer runs
    // whatever state the test left the database in.
    Transaction::SetAfterCommitHook(nullptr);
    startServer();
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

int ServerControl::backends() const
{
    return Sql::toInt(Sql::scalar(QSqlDatabase::database(name_, false),
                                  QStringLiteral("select count(*) from pg_stat_activity where datname=? and pid<>pg_backend_pid()"),
                                  {database_}));
}

void ServerControl::cutConnections()
{
    Sql::exec(QSqlDatabase::database(name_, false),
              QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where datname=? and pid<>pg_backend_pid()"), {database_});
    // Terminating a backend does not wait for it to go, so the count is polled for up to 20 s and
    // the test fails if sessions remain.
    QTRY_COMPARE_WITH_TIMEOUT(backends(), 0, 20000);
}

void ServerControl::stopServer()
{
    // Identifiers cannot be bound as parameters, so the name is quoted into the text. Refusing
    // comes before cutting so a program that reconnects in between finds the door shut.
    Sql::exec(QSqlDatabase::database(name_, false), QStringLiteral("alter database %1 allow_connections false").arg(Sql::ident(database_)));
    cutConnections();
}

void ServerControl::startServer()
{
    Sql::exec(QSqlDatabase::database(name_, false), QStringLiteral("alter database %1 allow_connections true").arg(Sql::ident(database_)));
}

void ServerControl::loseNextAnswer(bool stop)
{
    // The hook removes itself before acting, so it fires once. The throw comes after the server
    // has committed, so the caller sees a lost connection for work that was in fact saved.
    Transaction::SetAfterCommitHook([this, stop] {
        Transaction::SetAfterCommitHook(nullptr);
        if (stop)
            stopServer();
        else
            cutConnections();
        throw DbError(QStringLiteral("server closed the connection unexpectedly"));
    });
}
