/*
 * Reads the server's clock with one query and copies it into the shared globals as a date-time, a
 * date, a time and their texts. Any database error ends in a true answer, after either the data
 * module's lost-connection prompt or a message.
 */
#include "ServerTime.h"
#include "Globals.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"

namespace core {


bool ServerTime::Sync()
{
    try {
        if (!DM)
            throw DbError(QStringLiteral("no data module"));
        // Precision 0 drops the fractions of a second.
        QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select localtimestamp(0)"));
        QDateTime now = v.toDateTime();
        if (!now.isValid())
            throw DbError(QStringLiteral("no server time"));
        G.ServerNow = now;
        G.ServerDate = now.date();
        G.ServerTime = now.time();
        G.ServerDateText = G.ServerDate.toString(QStringLiteral("yyyy-MM-dd"));
        G.ServerTimeText = G.ServerTime.toString(QStringLiteral("HH:mm:ss"));
        return false;
    } catch (const DbError &) {
        // a connection that broke is put to the operator once, to be opened again
        if (DM && DM->AnswerLostConnection())
            return true;
        Messages::ShowInfo(QStringLiteral("连接服务器失败,请检查是否正常连接服务器~!"));
        return true;
    }
}
} // namespace core
