#pragma once
// Small helpers over QtSql: one exception type for database errors, bound
// parameters only, identifiers checked against a plain-name pattern, and a
// transaction guard that rolls back unless committed.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <stdexcept>

class QSqlError;


namespace core {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, const QString &state = QString())
        : std::runtime_error(message.toStdString()), text(message), sqlState(state) {}
    DbError(const QSqlError &error, const QString &context);
    QString text;
    QString sqlState;       // the server's SQLSTATE, empty when the error is not the server's
    QString serverMessage;  // the server's own message line

    // A check of the database's own functions refused the change
    // (check_violation raised by PL/pgSQL): its message is written for the
    // operator and is shown as it stands. A column's check constraint is not one.
    bool isDatabaseRefusal() const { return sqlState == QLatin1String("23514") && raisedByFunction && !serverMessage.isEmpty(); }
    bool raisedByFunction = false;
    // The server did not answer, or the connection to it broke (no SQLSTATE of
    // the server's, a connection class 08 state, or the server going down):
    // anything else is the database refusing the statement.
    bool connectionLost() const;
    // Two transactions waited on each other, or could not be ordered: the same
    // work may simply be run again.
    bool retryable() const { return sqlState == QLatin1String("40P01") || sqlState == QLatin1String("40001"); }
    // A row another workstation holds was not freed within the lock time-out, or
    // the statement ran out of its time: nothing was changed, the work may be tried later.
    bool timedOut() const { return sqlState == QLatin1String("55P03") || sqlState == QLatin1String("57014"); }
    // A data set's read failed outside any transaction: nothing was being written,
    // so the failure is said as a failed read.
    bool duringRead = false;
};

// A check that fails inside a save or delete transaction: the transaction
// rolls back and the message is shown to the operator.
struct Refusal {
    QString message;
};

namespace Sql {

// A table or column name from the code's constants: letters (Chinese included),
// digits and underscores only. Anything else is a programming error.
const QString &ident(const QString &name);

// Values as the drivers should receive them (Money becomes decimal text).
QVariant bindable(const QVariant &v);

// Prepares, binds positional values and executes; throws DbError.
QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

// Escapes % _ and \ so that a text matches itself inside LIKE.
QString likeEscape(const QString &text);
inline QString likeContains(const QString &text) { return QLatin1Char('%') + likeEscape(text) + QLatin1Char('%'); }
inline QString likePrefix(const QString &text) { return likeEscape(text) + QLatin1Char('%'); }

// Reads an integer column; NULL and empty give 0.
int toInt(const QVariant &v);

} // namespace Sql

class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    void commit();
    void rollback();
    Transaction(const Transaction &) = delete;
    // Runs right after the server accepted a COMMIT, before the caller hears of
    // it (tests use it to lose the answer the way a broken network does).
    static void SetAfterCommitHook(std::function<void()> hook);
    // Some transaction of this program is open (a read inside one belongs to a write).
    static bool AnyOpen();
    Transaction &operator=(const Transaction &) = delete;

private:
    QSqlDatabase db_;
    bool open_ = false;
};

} // namespace core
