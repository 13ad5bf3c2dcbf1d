/*
 * Manages the two named PostgreSQL connections of one login. The catalog connection lists account
 * sets from sjkname; the account connection reads and updates operators in userfiles. OpenCatalog
 * must precede the catalog queries, and OpenAccount must precede the operator queries. Close
 * closes both without removing them, and the destructor removes both names.
 */
#include "LoginSession.h"
#include "OperatorPassword.h"
#include "Sql.h"
#include <QSqlError>
#include <QUuid>
#include "SystemNamespace.h"

namespace sys {

namespace {
void openOrThrow(QSqlDatabase db)
{
    OpenConnection(db);
    QSqlQuery q(db);
    // Caps each statement at 15000 ms; the result of this exec is not checked.
    q.exec(QStringLiteral("set statement_timeout = 15000"));
}
} // namespace

LoginSession::LoginSession()
{
    // Eight characters of a new UUID keep the connection names of separate sessions apart.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    catalogConn_ = QStringLiteral("login-catalog-") + tag;
    accountConn_ = QStringLiteral("login-account-") + tag;
    QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), catalogConn_);
    QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), accountConn_);
}

LoginSession::~LoginSession()
{
    Close();
    QSqlDatabase::removeDatabase(catalogConn_);
    QSqlDatabase::removeDatabase(accountConn_);
}

QSqlDatabase LoginSession::catalog() const
{
    // false asks Qt for the named connection without opening it.
    return QSqlDatabase::database(catalogConn_, false);
}

QSqlDatabase LoginSession::accountDb() const
{
    return QSqlDatabase::database(accountConn_, false);
}

void LoginSession::Close()
{
    catalog().close();
    accountDb().close();
    accountOpen_ = false;
}

void LoginSession::OpenCatalog(const ServerAddress &a)
{
    QSqlDatabase db = catalog();
    ApplyServerAddress(db, a);
    openOrThrow(db);
}

QList<LoginSession::AccountSet> LoginSession::AccountSets()
{
    QList<AccountSet> out;
    QSqlQuery q = Sql::exec(catalog(), QStringLiteral("select 账套代码,账套名称 from sjkname order by 编号"));
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return out;
}

QString LoginSession::CodeOf(const QString &name)
{
    return Sql::scalar(catalog(), QStringLiteral("select 账套代码 from sjkname where 账套名称=? order by 编号 limit 1"), {name})
        .toString()
        .trimmed();
}

QDateTime LoginSession::CatalogNow()
{
    return Sql::scalar(catalog(), QStringLiteral("select localtimestamp(0)")).toDateTime();
}

void LoginSession::OpenAccount(const ServerAddress &a)
{
    // Cleared first so a throwing open leaves the flag false; it is set again only after the open
    // succeeds and account_ is stored.
    accountOpen_ = false;
    QSqlDatabase db = accountDb();
    ApplyServerAddress(db, a);
    openOrThrow(db);
    account_ = a;
    accountOpen_ = true;
}

QDateTime LoginSession::AccountNow()
{
    return Sql::scalar(accountDb(), QStringLiteral("select localtimestamp(0)")).toDateTime();
}

LoginSession::Operators LoginSession::ListOperators()
{
    Operators out;
    // Only operators whose stop is 0 are listed, ordered by shop and then by user id.
    QSqlQuery q = Sql::exec(accountDb(), QStringLiteral("select name,dmdl,jqyz from userfiles where stop=0 order by shopid,userid"));
    bool first = true;
    while (q.next()) {
        // The login-by-code and workstation settings are taken from the first row only; with no
        // rows they keep the defaults of Operators.
        if (first) {
            out.loginByCode = Sql::toInt(q.value(1));
            out.verifyWorkstations = Sql::toInt(q.value(2));
            first = false;
        }
        out.names << q.value(0).toString().trimmed();
    }
    return out;
}

QString LoginSession::NameByCode(const QString &code)
{
    // a stopped operator may not log in by code either
    return Sql::scalar(accountDb(), QStringLiteral("select name from userfiles where lower(nameid)=lower(?) and stop=0 limit 1"),
                       {code.trimmed()})
        .toString()
        .trimmed();
}

std::optional<LoginSession::Operator> LoginSession::Verify(const QString &name, const QString &password)
{
    // A blank name gives nullopt without a query; the name lookup ignores case and skips stopped
    // operators.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = Sql::exec(accountDb(),
                            QStringLiteral("select userid,password,shopid,name from userfiles where lower(name)=lower(?) and stop=0 limit 1"),
                            {name.trimmed()});
    if (!q.next())
        return std::nullopt;
    const int userId = Sql::toInt(q.value(0));
    const QString stored = q.value(1).toString();
    if (!OperatorPassword::Matches(stored, password)) {
        // Each failed password adds one to wrongtries before returning nullopt.
        Sql::exec(accountDb(), QStringLiteral("update userfiles set wrongtries=wrongtries+1 where userid=?"), {userId});
        return std::nullopt;
    }
    if (OperatorPassword::NeedsUpgrade(stored)) {
        // only the value just checked is replaced: a password changed meanwhile stays
        Sql::exec(accountDb(), QStringLiteral("update userfiles set password=?,wrongtries=0 where userid=? and password=?"),
                  {OperatorPassword::Hash(password), userId, stored});
    }
    // Runs only when the counter is nonzero, so a clean login writes nothing.
    Sql::exec(accountDb(), QStringLiteral("update userfiles set wrongtries=0 where userid=? and wrongtries<>0"), {userId});
    return Operator{userId, Sql::toInt(q.value(2)), q.value(3).toString().trimmed()};
}

int LoginSession::WrongTries(const QString &name)
{
    if (name.trimmed().isEmpty())
        return 0;
    // Returns 0 for a blank name; the lookup ignores case and skips stopped operators, like
    // Verify.
    return Sql::toInt(Sql::scalar(accountDb(), QStringLiteral("select wrongtries from userfiles where lower(name)=lower(?) and stop=0 limit 1"),
                                  {name.trimmed()}));
}

} // namespace sys
