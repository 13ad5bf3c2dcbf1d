#include "SystemInit.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ProgramEnd.h"
#include "ServerTime.h"
#include <functional>
#include "SystemNamespace.h"

namespace sys {

namespace SystemInit {

void Keep::setAll(bool on)
{
    goods = contacts = members = employees = bank = warehouses = departments = organisations = operators = on;
}

bool Keep::all() const
{
    return goods && contacts && members && employees && bank && warehouses && departments && organisations && operators;
}

namespace {

void exec(const QString &sql, const QVariantList &params = {})
{
    DM->ExecSql(sql, params);
}

// Empties the stock and keeps it equal to its ledger: each warehouse's
// movements of a product are brought to zero by one 库存调整 row, so the
// history stays readable and later reversals of old documents still add up.
void emptyStock()
{
    exec(QStringLiteral("insert into 商品流通 (类型, 单号, 日期, 商品编号, 进数量, 出数量, 价格, 进出仓) "
                        "select '库存调整', null, ?, 商品编号, greatest(-n, 0), greatest(n, 0), 0, 进出仓 "
                        "from (select 进出仓, 商品编号, sum(进数量 - 出数量) n from 商品流通 group by 进出仓, 商品编号) l "
                        "where n <> 0"),
         {G.ServerNow});
    DM->ClearTable(QStringLiteral("仓库库存"));
    exec(QStringLiteral("update 商品资料 set 库存=0"));
}

// The movements of cleared documents leave the ledger as documents; the goods
// really went out, so the stock stays and the rows stay as 库存调整 rows of no
// document (a later document with the same number must not take them back).
void detachMovements(const QString &kind)
{
    exec(QStringLiteral("update 商品流通 set 类型='库存调整', 单号=null where 类型=?"), {kind});
}

// Two questions, the server time, the statements and the log line in one
// transaction, then the message.
bool clearing(const QString &first, const QString &second, const QString &detail, const QString &done,
              const std::function<void()> &work)
{
    if (Messages::AskCancelled(first) || Messages::AskCancelled(second) || ServerTime::Sync())
        return false;
    try {
        Transaction t(DM->CON1());
        work();
        OperationLog::Write(QStringLiteral("重要操作"), detail);
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowInfo(done);
    return true;
}

} // namespace

bool Locked()
{
    return Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select 系统初始 from 基本资料 limit 1"))) != 0;
}

bool AdjustKeep(Keep &keep)
{
    if (keep.employees && !keep.departments) {
        Messages::ShowInfo(QStringLiteral("雇员资料保留刚不能删除部门资料,请在系统自动调整后再按初始化执行操作~!"));
        keep.departments = true;
        return true;
    }
    const bool anyKept = keep.goods || keep.contacts || keep.members || keep.employees || keep.operators || keep.bank
                         || keep.warehouses || keep.departments;
    if (anyKept && !keep.organisations) {
        Messages::ShowInfo(QStringLiteral("任何一项档案保留刚不能删除机构资料,请在系统自动调整后再按初始化执行操作~!"));
        keep.organisations = true;
        return true;
    }
    return false;
}

bool Initialise(Keep &keep)
{
    if (Locked()) {
        Messages::ShowInfo(QStringLiteral("系统已经初始化,如需再次初始请先执行恢复初始设置~!"));
        return false;
    }
    if (AdjustKeep(keep))
        return false;
    if (Messages::AskCancelled(QStringLiteral("是否执行系统数据初始化?(数据初始后将不能恢复,请慎重选择)"))
        || Messages::AskCancelled(QStringLiteral("(再次询问)是否执行系统数据初始化?(数据初始后将不能恢复,请慎重选择)")))
        return false;
    if (ServerTime::Sync())
        return false;
    try {
        Transaction t(DM->CON1());
        // the lock is taken first: a second workstation initialising at the same moment waits, then finds it
        if (Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select 系统初始 from 基本资料 limit 1 for update"))) != 0)
            throw DbError(QStringLiteral("already initialised"));
        exec(QStringLiteral("update 基本资料 set 系统初始=1"));
        // New products and partners are numbered from 1 again: what belonged to
        // the deleted ones (stock, movements, serial numbers; debts, the
        // reconciliation and prepayments) goes with them, or a new number inherits it.
        if (!keep.goods) {
            for (const char *t : {"商品资料", "仓库库存", "商品流通", "商品序列", "lskcb"})
                DM->ClearTable(QString::fromUtf8(t));
        }
        if (!keep.contacts) {
            for (const char *t : {"联系资料", "借贷结算", "往来对账", "预付明细"})
                DM->ClearTable(QString::fromUtf8(t));
        }
        if (!keep.employees)
            DM->ClearTable(QStringLiteral("雇员资料"));
        if (!keep.bank) {
            DM->ClearTable(QStringLiteral("账户流水"));
            exec(QStringLiteral("delete from 账户资料 where 编号 not in(1,2)"));
        }
        if (!keep.warehouses) {
            // the products kept must not keep a total their warehouses no longer hold
            emptyStock();
            exec(QStringLiteral("delete from 企业仓库 where 编号<>1"));
        }
        if (!keep.departments) {
            DM->ClearTable(QStringLiteral("部门职位"));
            exec(QStringLiteral("delete from 部门资料 where 编号 not in (0,1,2)"));
        }
        if (!keep.organisations) {
            exec(QStringLiteral("delete from 企业状况 where shopid not in (0,1)"));
            exec(QStringLiteral("delete from 企业体系 where shopid<>1"));
        }
        if (!keep.operators) {
            DM->ClearTable(QStringLiteral("gyqxmx"));
            exec(QStringLiteral("delete from userfiles where userid<>1000"));
        }
        OperationLog::Write(QStringLiteral("重要操作"), QStringLiteral("系统数据初始化"));
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowInfo(QStringLiteral("系统初始化数据成功,祝生意兴隆,财源广进~!(系统将会自动关闭,请重新登入)"));
    ProgramEnd::Terminate();
    return true;
}

bool Unlock()
{
    if (Messages::AskCancelled(QStringLiteral("是否恢复初始设置?")))
        return false;
    try {
        exec(QStringLiteral("update 基本资料 set 系统初始=0"));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowInfo(QStringLiteral("恢复初始设置成功,请选择需要保留的数据进行系统初始化~!"));
    return true;
}

bool ClearStock()
{
    return clearing(QStringLiteral("是否清空所有库存? 此操作将所有库存全部清空并不可恢复~!"),
                    QStringLiteral("再次询问是否清空所有库存? 此操作将所有库存全部清空并不可执行恢复~!"),
                    QStringLiteral("清空系统所有库存"),
                    QStringLiteral("系统库存全部清空,请使用采购进仓或产品进仓将库存重新录入~!"), [] { emptyStock(); });
}

bool ClearMoney()
{
    return clearing(QStringLiteral("是否清零所有账户及删除账户流水? 此操作将所有账户全部清零并不可恢复~!"),
                    QStringLiteral("再次询问是否清零所有账户及删除账户流水? 此操作将所有账户全部清零并不可执行恢复~!"),
                    QStringLiteral("清空系统所有账户"), QStringLiteral("系统账户数据全部清空~!"), [] {
                        DM->ClearTable(QStringLiteral("账户流水"));
                        exec(QStringLiteral("update 账户资料 set 金额=0"));
                        DM->ClearTable(QStringLiteral("业务审核"));
                        DM->ClearTable(QStringLiteral("借贷结算"));
                        DM->ClearTable(QStringLiteral("往来对账"));
                    });
}

bool ClearPosSales()
{
    return clearing(QStringLiteral("是否清空所有POS销售数据? 此操作将所有POS销售数据全部清空并不可恢复~!"),
                    QStringLiteral("再次询问是否清空所有POS销售数据? 此操作将所有库POS销售数据全部清空并不可恢复~!"),
                    QStringLiteral("清空所有POS销售数据"),
                    QStringLiteral("POS销售数据全部清空,请使用采购进仓或产品进仓将库存重新录入~!"), [] {
                        DM->ClearTable(QStringLiteral("POS明细"));
                        DM->ClearTable(QStringLiteral("POS主表"));
                        detachMovements(QStringLiteral("POS销售"));
                    });
}

bool ClearSalesOutbound()
{
    return clearing(QStringLiteral("是否清空所有销售出仓数据? 此操作将所有销售出仓数据全部清空并不可恢复~!"),
                    QStringLiteral("再次询问是否清空所有销售出仓数据? 此操作将所有库销售出仓数据全部清空并不可恢复~!"),
                    QStringLiteral("清空所有销售出仓数据"),
                    QStringLiteral("销售出仓数据全部清空,请使用采购进仓或产品进仓将库存重新录入~!"), [] {
                        detachMovements(QStringLiteral("销售出仓"));
                        // the receivables of the deleted sales go with them
                        exec(QStringLiteral("delete from 借贷结算 where 单号 in (select 单号 from 销售主表)"));
                        // the deletes without delxszb, through the database's own function
                        exec(QStringLiteral("select kv_clear_sales_outbound()"));
                        exec(QStringLiteral("delete from 业务审核 where 业务编号=90202"));
                        exec(QStringLiteral("delete from 往来对账 where 业务编号=90202"));
                    });
}

} // namespace SystemInit

} // namespace sys
