#pragma once
// A login world: the test's account set, a catalogue cloned from zazo whose
// rows point at it, the run-mode settings of the test server, a main window
// and a fixed workstation identity.

#include "SystemForms.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tlogin.h"
#include <QFile>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QUuid>
#include <memory>

#include "Libraries.h"

// Runs one statement on a database of the test server.
inline void execOn(const QString &database, const QString &sql, const QVariantList &params = {})
{
    const QString conn = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        const ServerAddress a = TestEnv::serverAddress(database);
        db.setHostName(a.host);
        db.setPort(a.port);
        db.setUserName(a.user);
        db.setDatabaseName(a.database);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(database));
        Sql::exec(db, sql, params);
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
}

// A loopback port nobody listens on.
inline int unusedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

struct LoginWorld {
    std::unique_ptr<TestEnv> env = std::make_unique<TestEnv>();
    QString catalog = TestEnv::createDatabase(QStringLiteral("zazo"));
    std::unique_ptr<TMain> main;

    LoginWorld()
    {
        execOn(catalog, QStringLiteral("update sjkname set 账套代码=? where 编号=1"), {env->databaseName()});
        execOn(catalog, QStringLiteral("delete from sjkname where 编号<>1"));
        Tlogin::CatalogName = catalog;
        Tlogin::ProbeName = env->databaseName();
        Tlogin::IdentityOverride = QStringLiteral("AABBCCDDEEFF-test-machine");
        // the server's root certificate, as the connection tools keep it
        QFile::copy(TestEnv::rootCertificate(), LocalSettings::RootCertPath(env->home()));
        const ServerAddress a = TestEnv::serverAddress(QString());
        G.RunMode = QStringLiteral("单机");
        G.ServerName = a.host;
        G.ServerPort = QString::number(a.port);
        G.DbUser = a.user;
        G.DbPassword.clear();
        G.DbName = env->databaseName();
        G.ProductKind = 6;
        // nobody is logged in yet
        G.OperatorId = 0;
        G.OperatorName.clear();
        G.SeeAllShops = 0;
        G.ShopAndFilter.clear();
        G.ShopWhereFilter.clear();
        G.NavShown = 0;
        main = std::make_unique<TMain>();
    }
    ~LoginWorld()
    {
        main.reset();
        env.reset();
        TestEnv::dropDatabase(catalog);
    }

    // An operator of the test's account set with his password.
    void addOperator(int id, const QString &name, const QString &code, const QString &password, int shop = 1, int stop = 0)
    {
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password,shopid,stop) overriding system value "
                                 "values(?,?,?,?,?,?)"),
                  {id, name, code, Tlogin::PasswordHash(password), shop, stop});
    }
};
