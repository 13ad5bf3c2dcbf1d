// The backup of the account set from the main window.
#include "Globals.h"
#include "PgTools.h"
#include "ProgressWindow.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Session.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "SystemNamespace.h"

namespace sys {

// Three refusals come first: the operator lacks right 38, the run mode is 互联网, or the run mode is
// 局域网 and this computer is not the server. The first shows nothing here, and the other two show
// their message. After those checks it answers true only when ServerTime::Sync() returns false.
bool TMain::BackupAllowed()
{
    if (!Session::CheckRight(38))
        return false;
    if (G.RunMode == QStringLiteral("互联网")) {
        Messages::ShowInfo(QStringLiteral("互联网数据备份工作请到服务器上执行~!"));
        return false;
    }
    // The names are compared in upper case, so "shop-pc" and "SHOP-PC" count as the same machine.
    if (G.RunMode == QStringLiteral("局域网") && G.ComputerName.toUpper() != G.ServerName.toUpper()) {
        Messages::ShowInfo(QStringLiteral("局域网客户端不能执行备份,请在服务器主机上进行操作~!"));
        return false;
    }
    return !ServerTime::Sync();
}

// The parts are joined with nothing between them, so account 总店 and date text X give 总店X.bak.
QString TMain::BackupFileName()
{
    return G.AccountName + G.ServerDateText + QStringLiteral(".bak");
}

bool TMain::BackupAccountSet(const QString &path)
{
    G.SqlBuf = path;
    PgTools::Result r;
    {
        // The inner block ends the progress window's life before any result message appears.
        ProgressWindow progress(Main, QStringLiteral("系统备份"), QStringLiteral("正在备份数据，请稍候……"));
        r = PgTools::Dump(DM->BusinessAddress(), path, &progress);
    }
    // Cancellation is checked before success, and its message says the earlier backup file is left
    // as it was.
    if (r.cancelled) {
        Messages::ShowInfo(QStringLiteral("数据备份已取消，原有备份文件保持不变~!"));
        return false;
    }
    if (!r.ok) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // A failure here returns false even though the dump file is already written.
    try {
        Transaction t(DM->CON1());
        OperationLog::Write(QStringLiteral("管理系统数据备份"), G.OperatorName);
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowInfo(G.ShopName + QStringLiteral("管理系统数据备份成功!"));
    return true;
}

} // namespace sys
