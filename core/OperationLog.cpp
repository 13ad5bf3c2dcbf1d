#include "OperationLog.h"
#include "Gbk.h"
#include "Globals.h"
#include "TDM.h"

namespace core {


void OperationLog::Write(const QString &action, const QString &detail)
{
    // the action keeps at most 100 GBK bytes, never half a character; the detail is never cut
    QString cut;
    int bytes = 0;
    for (const QChar c : action) {
        const int w = Gbk::byteLength(QString(c));
        if (bytes + w > 100)
            break;
        bytes += w;
        cut += c;
    }
    const QDateTime at(G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate(),
                       G.ServerTime.isValid() ? G.ServerTime : QTime(0, 0));
    DM->ExecSql(QStringLiteral("insert into 操作流程(操作员ID,操作流程,操作时间) values(?,?,?)"),
                {G.OperatorId, cut + QStringLiteral("（") + detail + QStringLiteral("）"), at});
}
} // namespace core
