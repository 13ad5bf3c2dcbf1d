#pragma once
// One test's world: a fresh account-set database cloned from the test run's
// template, a fresh KORVANE_HOME with a new local settings file, a data module
// pointed at both, the globals of a logged-in administrator, and scripted messages.

#include "Messages.h"
#include "TDM.h"
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "Libraries.h"

class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    TDM &dm() { return *dm_; }
    ScriptedMessages &messages() { return messages_; }
    QString home() const { return home_.path() + QLatin1Char('/'); }
    QString databaseName() const { return dbName_; }

    // Statements and reads on the business database (CON1).
    void exec(const QString &sql, const QVariantList &params = {});
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // The same on the local settings file (CON2).
    void execLocal(const QString &sql, const QVariantList &params = {});
    QVariant scalarLocal(const QString &sql, const QVariantList &params = {});

    // A database of the test server by name (server address of the run).
    static ServerAddress serverAddress(const QString &database);
    // The root certificate the test server's certificate chains to.
    static QString rootCertificate();
    // Creates/drops a scratch database from the template (for tests that need two).
    static QString createDatabase(const QString &templateName = QString());
    static void dropDatabase(const QString &name);
    // A psql script's SQL as one text, its backslash commands left out.
    static QString readPsqlScript(const QString &path);
    // A database of a given name (one a program finds by its own name), made anew.
    static void createDatabaseNamed(const QString &name, const QString &templateName = QString());

    // Another workstation's transaction held open on `holder` waits here until
    // some session is stopped by one of its locks (polled, as a busy machine
    // may take its time to get there); false when none was within the limit.
    static bool waitForBlockedSession(const QSqlDatabase &holder, int timeoutMs = 60000);

private:
    QTemporaryDir home_;
    QString dbName_;
    std::unique_ptr<TDM> dm_;
    ScopedScriptedMessages messages_;
};
