#include "WriteToken.h"
#include "Sql.h"
#include <QSet>
#include <QSqlDatabase>

namespace core {

namespace {

// The tokens of this workstation whose try is under way or left unknown: the
// clearing of old tokens keeps them.
QSet<QString> &liveTokens()
{
    static QSet<QString> live;
    return live;
}

// The databases whose old tokens this session has cleared.
QSet<QString> &clearedDatabases()
{
    static QSet<QString> cleared;
    return cleared;
}

} // namespace

WriteToken::~WriteToken()
{
    liveTokens().remove(token_);
}

void WriteToken::take(const QString &token)
{
    liveTokens().remove(token_);
    token_ = token;
    if (!token_.isEmpty())
        liveTokens().insert(token_);
}

void WriteToken::Clear()
{
    take(QString());
    subject_.clear();
}

WriteToken::Outcome WriteToken::Settle()
{
    storedNo_.clear();
    QString token = token_;
    const Outcome o = DM->SettlePendingToken(token, storedNo_);
    take(token);
    return o;
}

WriteToken::Outcome WriteToken::Begin(const QString &subject)
{
    if (subject != subject_)
        take(QString());
    const Outcome o = Settle();
    if (o != Outcome::NotStored)
        return o;
    ClearOld();
    subject_ = subject;
    take(TDM::NewWriteToken());
    return o;
}

void WriteToken::Record(const QString &no, const QString &action)
{
    DM->RecordWriteToken(token_, no, action);
}

WriteToken::Outcome WriteToken::AfterFailure(const DbError &error, const QString &unsaved)
{
    QString token = token_;
    const Outcome o = DM->OutcomeAfterFailure(error, token, storedNo_, unsaved);
    take(token);
    return o;
}

void WriteToken::ClearOld()
{
    // housekeeping: on a connection that is not open yet or fails, it waits for a later try
    const QSqlDatabase c = QSqlDatabase::database(DM->CON1Name(), false);
    if (!c.isOpen())
        return;
    const QString database = c.hostName() + QLatin1Char(':') + QString::number(c.port()) + QLatin1Char('/') + c.databaseName();
    if (clearedDatabases().contains(database))
        return;
    try {
        ClearOldNow();
        clearedDatabases().insert(database);
    } catch (const DbError &) {
    }
}

void WriteToken::ClearOldNow()
{
    const QStringList live(liveTokens().cbegin(), liveTokens().cend());
    Sql::exec(DM->CON1(), QStringLiteral("delete from 提交令牌 where 提交时间 < localtimestamp - make_interval(days => ?) "
                                         "and 令牌 <> all(coalesce(string_to_array(?, ','), '{}'))"),
              {KeptDays, live.join(QLatin1Char(','))});
}

} // namespace core
