/*
 * Turns QtSql failures into DbError, pulling the SQLSTATE and the server's first message line out
 * of the driver's error. Every statement goes through exec(), which binds values positionally
 * after converting Money to text. Transaction counts open guards in a file-wide counter read by
 * AnyOpen(), and a commit runs the optional after-commit hook once the server has accepted it.
 */
#include "Sql.h"
#include "Money.h"
#include <QRegularExpression>
#include <QSqlError>

namespace core {

DbError::DbError(const QSqlError &error, const QString &context)
    : DbError(error.text() + (context.isEmpty() ? QString() : QStringLiteral(" [") + context + QLatin1Char(']')))
{
    sqlState = error.nativeErrorCode().trimmed();
    raisedByFunction = error.databaseText().contains(QLatin1String("PL/pgSQL function"));
    // the driver's text is "ERROR:  message" followed by detail lines
    QString m = error.databaseText().trimmed();
    // Only a separator within the first 12 characters is the severity prefix: "ERROR:  bad value"
    // becomes "bad value", while a ":  " deeper in the message is kept.
    if (const qsizetype colon = m.indexOf(QLatin1String(":  ")); colon >= 0 && colon < 12)
        m = m.mid(colon + 3);
    if (const qsizetype nl = m.indexOf(QLatin1Char('\n')); nl >= 0)
        m = m.left(nl);
    // A trailing "(23514)" that matches the SQLSTATE is chopped: its 5 characters plus the two
    // brackets.
    if (!sqlState.isEmpty() && m.endsWith(QLatin1Char('(') + sqlState + QLatin1Char(')')))
        m.chop(sqlState.size() + 2);
    serverMessage = m.trimmed();
}

bool DbError::connectionLost() const
{
    // An empty state counts as lost, so any error without the server's code is treated as a broken
    // connection.
    return sqlState.isEmpty() || sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
        || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

namespace Sql {

const QString &ident(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    // Returns the caller's own string, so the reference lives only as long as the argument.
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("invalid SQL name: ") + name);
    return name;
}

QVariant bindable(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Money>())
        return QVariant(v.value<Money>().toString());
    return v;
}

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // numeric columns arrive as exact decimal text
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // statements without values run as they are (the server cannot prepare DDL)
    if (params.isEmpty()) {
        if (!q.exec(sql))
            throw DbError(q.lastError(), sql);
        return q;
    }
    if (!q.prepare(sql))
        throw DbError(q.lastError(), sql);
    for (const QVariant &p : params)
        q.addBindValue(bindable(p));
    if (!q.exec())
        throw DbError(q.lastError(), sql);
    return q;
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q = exec(db, sql, params);
    if (q.next())
        return q.value(0);
    return QVariant();
}

QString likeEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

int toInt(const QVariant &v)
{
    // NULL and invalid give 0. Text like "3.0000" fails toInt and goes the Money way instead.
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    int n = v.toInt(&ok);
    if (ok)
        return n;
    // numeric text such as "3.0000"
    return int(Money::fromVariant(v).truncatedUnits());
}

} // namespace Sql

namespace {
std::function<void()> &afterCommitHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Transaction::SetAfterCommitHook(std::function<void()> hook)
{
    afterCommitHook() = std::move(hook);
}

namespace {
// Shared by every Transaction of the process. It is raised only by a successful constructor and
// lowered once per guard, since open_ is cleared at the same time.
int openTransactions = 0;
} // namespace

bool Transaction::AnyOpen()
{
    return openTransactions > 0;
}

Transaction::Transaction(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw DbError(db_.lastError().text());
    open_ = true;
    ++openTransactions;
}

Transaction::~Transaction()
{
    if (open_) {
        db_.rollback();
        --openTransactions;
    }
}

void Transaction::commit()
{
    if (!open_)
        return;
    // The guard is marked closed before the COMMIT. A failing commit is therefore rolled back
    // here, and the destructor will not roll back or count down again.
    open_ = false;
    --openTransactions;
    if (!db_.commit()) {
        const QSqlError err = db_.lastError();
        db_.rollback();
        throw DbError(err, QStringLiteral("commit"));
    }
    // a copy: the hook may replace itself
    if (const std::function<void()> hook = afterCommitHook())
        hook();
}

void Transaction::rollback()
{
    if (open_) {
        db_.rollback();
        --openTransactions;
    }
    open_ = false;
}

} // namespace core
