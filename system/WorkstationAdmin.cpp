/*
 * Wraps the machine-number table jywjh in a grid data set. A before-post hook checks each row, and
 * three whole-table actions ask first and report a DbError as a failed submit. It also reads,
 * checks and writes the basic settings, which are split over the shared 企业体系 row on CON1 and the
 * local 一般数据表 row. Flags are stored as -1 or 0, and any nonzero value reads back as on. A
 * successful save ends the program.
 */
#include "WorkstationAdmin.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ProgramEnd.h"
#include "ServerTime.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include "SystemNamespace.h"

namespace sys {

namespace WorkstationAdmin {

Machines::Machines()
{
    // Every post of Q1 goes through checkRow, and a false result refuses the row.
    Q1.setBeforePost([this](DataSet &q) { return checkRow(q); });
}

void Machines::Open()
{
    // Ordering by autoid makes row positions follow machine numbers. The update table and key let
    // grid edits be written back to jywjh by autoid.
    DM->OpenSql(Q1, QStringLiteral("select * from jywjh order by autoid"));
    Q1.setUpdateTable(QStringLiteral("jywjh"), {QStringLiteral("autoid")});
}

bool Machines::checkRow(DataSet &q)
{
    const int number = q.integer(QStringLiteral("autoid"));
    // An out-of-range number is not refused here. It is reset to 0 and then goes through the
    // duplicate check, so 100 is saved as 0 when no other row holds 0.
    if (number > 99 || number < 0) {
        Messages::ShowInfo(QStringLiteral("输入机器号有误,不能大于100,请重新输入!"));
        q.setValue(QStringLiteral("autoid"), 0);
    }
    // a machine number names one workstation in every document number it makes
    const int wanted = q.integer(QStringLiteral("autoid"));
    // In Edit state the row being edited is skipped, so it does not match itself. For example,
    // editing machine 3 to 2 while another row holds 2 shows the in-use message and returns false.
    for (int i = 0; i < q.recordCount(); ++i) {
        if (q.state() == DataSet::Edit && i == q.recNo())
            continue;
        if (Sql::toInt(q.valueAt(i, QStringLiteral("autoid"))) == wanted) {
            Messages::ShowInfo(QStringLiteral("机器号") + QString::number(wanted) + QStringLiteral("已经使用,请重新输入!"));
            return false;
        }
    }
    return true;
}

bool Machines::ClearUnconfirmed()
{
    if (Messages::AskCancelled(QStringLiteral("是否删除所有未经确认的机器记录？")))
        return false;
    try {
        // Keeps machine 1 and every row whose kr is -1, then reopens the set so the grid drops the
        // rest.
        DM->ExecSql(QStringLiteral("delete from jywjh where autoid<>1 and kr<>-1"));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowInfo(QStringLiteral("清空系统机号记录成功，局域网内每台机器登陆系统后会重新分配机器代号~！"));
    Open();
    return true;
}

bool Machines::DeleteCurrent()
{
    if (Guards::NoDataToOperate(Q1))
        return false;
    // Machine 1 is refused here. SetServerHost replaces it instead.
    if (Q1.integer(QStringLiteral("autoid")) == 1) {
        Messages::ShowInfo(QStringLiteral("第 1 号机器不能删除，操作取消~!"));
        return false;
    }
    if (Messages::AskCancelled(QStringLiteral("是否删除本条机器记录？")))
        return false;
    try {
        Q1.remove();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

bool Machines::SetServerHost()
{
    if (Messages::AskCancelled(QStringLiteral("是否确认本机为第 1 主机机器码？")))
        return false;
    try {
        // both statements or neither: the set must never be left without its machine 1
        Transaction t(DM->CON1());
        // Removes the old machine 1 and any row already naming this workstation, so the insert
        // leaves one row for it.
        DM->ExecSql(QStringLiteral("delete from jywjh where autoid=1 or jqname=?"), {G.WorkstationCode});
        DM->ExecSql(QStringLiteral("insert into jywjh(jqname,autoid,bz) values(?,1,?)"),
                    {G.WorkstationCode, QStringLiteral("服务器主机-不可以删除")});
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Open();
    return true;
}

} // namespace WorkstationAdmin

namespace BasicSettings {

namespace {
// Any nonzero value counts as on, so the -1 written by Save reads back as true.
bool on(const QVariant &v)
{
    return Sql::toInt(v) != 0;
}
} // namespace

Values Load()
{
    Values v;
    // the operator's own organisation, also for one who sees them all
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select * from 企业体系 where shopid=?"), {G.OperatorShopId});
    // Without a row for the shop, every organisation field keeps its Values default, such as hbws
    // 2.
    if (q.next()) {
        const QSqlRecord r = q.record();
        v.empid = Sql::toInt(r.value(QStringLiteral("empid")));
        v.cusid = Sql::toInt(r.value(QStringLiteral("cusid")));
        v.provid = Sql::toInt(r.value(QStringLiteral("provid")));
        v.wareid = Sql::toInt(r.value(QStringLiteral("wareid")));
        v.bankid = Sql::toInt(r.value(QStringLiteral("bankid")));
        v.skqx = Sql::toInt(r.value(QStringLiteral("skqx")));
        v.fkqx = Sql::toInt(r.value(QStringLiteral("fkqx")));
        v.wxqx = Sql::toInt(r.value(QStringLiteral("wxqx")));
        v.hbstr = r.value(QStringLiteral("hbstr")).toString().trimmed();
        v.hbws = Sql::toInt(r.value(QStringLiteral("hbws")));
        v.fssell = on(r.value(QStringLiteral("fssellint")));
        v.spzjm = on(r.value(QStringLiteral("spzjmint")));
        v.kdfs = on(r.value(QStringLiteral("kdfsint")));
    }
    // This machine's POS options come from the first row of the local table on CON2.
    QSqlQuery l = Sql::exec(DM->CON2(), QStringLiteral("select * from 一般数据表 order by 编号 limit 1"));
    if (l.next()) {
        const QSqlRecord r = l.record();
        v.posCus = Sql::toInt(r.value(QStringLiteral("cusid")));
        v.posWare = Sql::toInt(r.value(QStringLiteral("wareid")));
        v.posBank = Sql::toInt(r.value(QStringLiteral("bankid")));
        v.posqz = on(r.value(QStringLiteral("posqz")));
        v.postmid = on(r.value(QStringLiteral("postmid")));
        v.posdyid = on(r.value(QStringLiteral("posdyid")));
        v.posdycs = on(r.value(QStringLiteral("posdycs")));
    }
    return v;
}

bool Check(const Values &v)
{
    if (v.hbstr.trimmed().isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请输入系统使用的货币符号~!"));
        return false;
    }
    return true;
}

bool Save(const Values &v)
{
    if (!Check(v))
        return false;
    // Nothing is written when the user declines or when ServerTime::Sync returns true.
    if (Messages::AskCancelled(QStringLiteral("是否提交系统默认参数？")) || ServerTime::Sync())
        return false;
    const auto bit = [](bool b) { return b ? -1 : 0; };
    try {
        Transaction t(DM->CON1());
        DM->ExecSql(QStringLiteral("update 企业体系 set empid=?,cusid=?,provid=?,wareid=?,bankid=?,skqx=?,fkqx=?,wxqx=?,"
                                   "hbstr=?,hbws=?,fssellint=?,spzjmint=?,kdfsint=? where shopid=?"),
                    {v.empid, v.cusid, v.provid, v.wareid, v.bankid, v.skqx, v.fkqx, v.wxqx, v.hbstr.trimmed(), v.hbws,
                     bit(v.fssell), bit(v.spzjm), bit(v.kdfs), G.OperatorShopId});
        // The log line is inside the transaction, so it commits or rolls back with the update.
        OperationLog::Write(QStringLiteral("修改系统参数"), G.ShopName);
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // The local row is written only after the commit and outside it. If it fails, the organisation
    // row stays saved and the program does not end.
    try {
        DM->ExecLocalSql(QStringLiteral("update 一般数据表 set cusid=?,wareid=?,bankid=?,posqz=?,postmid=?,posdyid=?,posdycs=?"),
                         {v.posCus, v.posWare, v.posBank, bit(v.posqz), bit(v.postmid), bit(v.posdyid), bit(v.posdycs)});
    } catch (const DbError &) {
        Messages::ShowInfo(QStringLiteral("本机POS销售选项保存不成功,请检查本机设置文件~!"));
        return false;
    }
    Messages::ShowInfo(QStringLiteral("系统参数设定成功,程序将会自动关闭,重新启动将会调用最新默认设置~!"));
    // The settings are read at start-up, so ending the program makes the next start use them.
    ProgramEnd::Terminate();
    return true;
}

} // namespace BasicSettings

} // namespace sys
