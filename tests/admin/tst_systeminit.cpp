// Initialisation of an account set and the four clearing functions: what each
// leaves, that stock still equals its ledger, and that a failure changes nothing.
#include "AdminFixture.h"
#include "ContactArchive.h"
#include "ProductArchive.h"
#include "Globals.h"
#include "SystemInit.h"
#include "ProgramEnd.h"
#include <QtTest>

#include "Libraries.h"

namespace {

// Stock, product totals, balances and partner debts against their sources
// (the fixture's full check also holds orders to their deliveries).
const char *const StockAndMoneyCheck = R"(do $$
declare r record;
begin
    for r in select 1 from 仓库库存 s full join (select 进出仓, 商品编号, sum(进数量 - 出数量) n from 商品流通 group by 1, 2) l
               on l.进出仓 is not distinct from s.仓库 and l.商品编号 = s.商品编号
              where coalesce(s.数量, 0) <> coalesce(l.n, 0) loop
        raise exception 'stock differs from its ledger';
    end loop;
    for r in select 1 from 商品资料 g left join 仓库库存 s using (商品编号) group by g.商品编号, g.库存
              having g.库存 <> coalesce(sum(s.数量), 0) loop
        raise exception 'product total differs from its warehouses';
    end loop;
    for r in select 1 from 账户资料 a left join 账户流水 j on j.账户 = a.编号 group by a.编号, a.金额
              having a.金额 <> coalesce(sum(j.收入金额 - j.支出金额), 0) loop
        raise exception 'balance differs from its journal';
    end loop;
    for r in select 1 from 联系资料 c where c.欠款 <> (select coalesce(sum((应收金额 - 已收金额) - (应付金额 - 已付金额)), 0)
                                                       from 借贷结算 where 往来单位 = c.编号) loop
        raise exception 'partner debt differs from its settlement rows';
    end loop;
end $$)";

// Opens a Station under the name postgres and runs the statement on it; the tests create and drop
// their login roles this way rather than through the account set's own connection.
void execAdmin(const QString &sql)
{
    Station admin(QStringLiteral("postgres"));
    admin.exec(sql);
}

} // namespace

// Each test starts from a fresh TestEnv filled by makeBusiness and drops it in cleanup, so what
// one clearing removes never shows in the next test.
class TstSystemInit : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Reads one number from a query with optional bound values; also used for sum(积分), so the
    // points total is compared as an int.
    int n(const QString &sql, const QVariantList &p = {}) { return count(*env, sql, p); }
    // Joins every stock row as 仓库:商品编号=数量, ordered by warehouse and product, e.g. "1:2=5,1:3=0",
    // so any changed, added or removed row changes the string.
    QString stockSnapshot()
    {
        return env->scalar(QStringLiteral("select string_agg(仓库 || ':' || 商品编号 || '=' || 数量, ',' order by 仓库, 商品编号) from 仓库库存"))
            .toString();
    }
    // The DO block raises at the first mismatch among its four sums, so a run that returns means
    // stock, product totals, balances and partner debts all match their sources.
    void checkStockAndMoney() { env->exec(QString::fromUtf8(StockAndMoneyCheck)); }
    // The newest entry of the operation log by autoid, which is the one each successful clearing
    // is expected to add.
    QString lastLog() { return env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        makeBusiness(*env);
    }
    void cleanup() { env.reset(); }

    // The first answer accepts the first question and the second declines the repeat, so
    // ClearStock gives false after exactly two messages, with stock and the log untouched.
    void clearingAsksTwiceAndACancelChangesNothing()
    {
        const QString before = stockSnapshot();
        env->messages().answer(true);
        env->messages().answer(false);
        QVERIFY(!SystemInit::ClearStock());
        QCOMPARE(env->messages().shown.size(), 2);
        QCOMPARE(stockSnapshot(), before);
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 0);
    }

    void clearStock()
    {
        const int sales = n(QStringLiteral("select count(*) from 销售主表"));
        QVERIFY(n(QStringLiteral("select count(*) from 仓库库存 where 数量<>0")) > 0);
        // No answers are queued here; the three texts expected are the two questions and the
        // closing notice, in that order.
        QVERIFY(SystemInit::ClearStock());
        QCOMPARE(env->messages().texts(),
                 (QStringList{QStringLiteral("是否清空所有库存? 此操作将所有库存全部清空并不可恢复~! 选择 OK 确定、Cencel 取消！"),
                              QStringLiteral("再次询问是否清空所有库存? 此操作将所有库存全部清空并不可执行恢复~! 选择 OK 确定、Cencel 取消！"),
                              QStringLiteral("系统库存全部清空,请使用采购进仓或产品进仓将库存重新录入~!")}));
        // Both the per-warehouse rows and each product's own 库存 total must end at zero.
        QCOMPARE(n(QStringLiteral("select count(*) from 仓库库存")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 商品资料 where 库存<>0")), 0);
        // the history stays; each warehouse's movements of a product add up to nothing
        QVERIFY(n(QStringLiteral("select count(*) from 商品流通 where 类型='库存调整' and 单号 is null")) > 0);
        QCOMPARE(n(QStringLiteral("select count(*) from (select 1 from 商品流通 group by 进出仓,商品编号 having sum(进数量-出数量)<>0) x")), 0);
        // Only stock is cleared: the sales documents keep their count.
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")), sales);
        QCOMPARE(lastLog(), QStringLiteral("重要操作（清空系统所有库存）"));
        // Runs the fixture's full database check, named after the step it follows.
        env->exec(QStringLiteral("select t_check('after clearing stock')"));

        // a document deleted afterwards still keeps stock and ledger together
        const QString jc = QStringLiteral("JC00-202601011001");
        // Builds a receipt numbered jc after the clearing; its lines are then deleted before its
        // header, and the check must still pass.
        env->exec(QStringLiteral("select t_batch('进仓明细', ?, 2, 1::smallint, false)"), {jc});
        env->exec(QStringLiteral("delete from 进仓明细 where 单号=?"), {jc});
        env->exec(QStringLiteral("delete from 进仓主表 where 单号=?"), {jc});
        env->exec(QStringLiteral("select t_check('a receipt deleted after clearing stock')"));
    }

    void clearMoney()
    {
        // Sales and purchase headers are counted together before clearing, since money clearing
        // must leave both kinds of document in place.
        const int documents = n(QStringLiteral("select count(*) from 销售主表")) + n(QStringLiteral("select count(*) from 采购主表"));
        QVERIFY(n(QStringLiteral("select count(*) from 借贷结算")) > 0);
        QVERIFY(SystemInit::ClearMoney());
        QCOMPARE(env->messages().last(), QStringLiteral("系统账户数据全部清空~!"));
        // All four money tables must be empty, while the account and contact rows stay with 金额 and
        // 欠款 set to zero.
        for (const char *t : {"账户流水", "业务审核", "借贷结算", "往来对账"})
            QCOMPARE(n(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(t))), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 账户资料 where 金额<>0")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 联系资料 where 欠款<>0")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")) + n(QStringLiteral("select count(*) from 采购主表")), documents);
        QCOMPARE(lastLog(), QStringLiteral("重要操作（清空系统所有账户）"));
        env->exec(QStringLiteral("select t_check('after clearing money')"));
    }

    // POS headers, POS lines and their POS ledger rows go, yet the stock snapshot must not move:
    // removing those rows gives no goods back.
    void clearPosSales()
    {
        const QString stock = stockSnapshot();
        const int sales = n(QStringLiteral("select count(*) from 销售主表"));
        QVERIFY(n(QStringLiteral("select count(*) from 商品流通 where 类型='POS销售'")) > 0);
        QVERIFY(SystemInit::ClearPosSales());
        QCOMPARE(n(QStringLiteral("select count(*) from POS主表")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from POS明细")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 商品流通 where 类型='POS销售'")), 0);
        // the goods went out: the stock stays, and so does what it is made of
        QCOMPARE(stockSnapshot(), stock);
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")), sales);
        QCOMPARE(lastLog(), QStringLiteral("重要操作（清空所有POS销售数据）"));
        env->exec(QStringLiteral("select t_check('after clearing POS sales')"));
    }

    void clearSalesOutboundAsALoginThatDoesNotOwnTheTables()
    {
        // the program's login may change the data but owns nothing
        const QString role = QStringLiteral("clerk_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
        execAdmin(QStringLiteral("create role %1 login").arg(role));
        // The role may read and change every table and use the sequences but owns none of them,
        // and the business connection is then pointed at it.
        env->exec(QStringLiteral("grant select, insert, update, delete on all tables in schema public to %1; "
                                 "grant usage on all sequences in schema public to %1").arg(role));
        ServerAddress a = TestEnv::serverAddress(env->databaseName());
        a.user = role;
        env->dm().SetBusinessAddress(a);

        const QString stock = stockSnapshot();
        const int purchases = n(QStringLiteral("select count(*) from 采购主表"));
        // Baselines for rows outside the sales: audit and reconciliation rows not under 业务编号 90202
        // and settlement rows whose number does not start with XS.
        const int otherAudit = n(QStringLiteral("select count(*) from 业务审核 where 业务编号<>90202"));
        const int otherSettle = n(QStringLiteral("select count(*) from 借贷结算 where 单号 not like 'XS%'"));
        const int otherRecon = n(QStringLiteral("select count(*) from 往来对账 where 业务编号<>90202"));
        const int points = n(QStringLiteral("select sum(积分) from 联系资料"));
        QVERIFY(n(QStringLiteral("select count(*) from 借贷结算 where 单号 like 'XS%'")) > 0);

        QVERIFY(SystemInit::ClearSalesOutbound());
        QCOMPARE(env->messages().last(), QStringLiteral("销售出仓数据全部清空,请使用采购进仓或产品进仓将库存重新录入~!"));
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 销售明细")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 商品流通 where 类型='销售出仓'")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 业务审核 where 业务编号=90202")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 往来对账 where 业务编号=90202")), 0);
        // the receivables of the sales go too, also the one with money received
        QCOMPARE(n(QStringLiteral("select count(*) from 借贷结算 where 单号 like 'XS%'")), 0);
        // everything else stays as it was
        QCOMPARE(n(QStringLiteral("select count(*) from 业务审核 where 业务编号<>90202")), otherAudit);
        // Comparing the whole table with the non-XS baseline shows that only the XS settlement
        // rows went.
        QCOMPARE(n(QStringLiteral("select count(*) from 借贷结算")), otherSettle);
        QCOMPARE(n(QStringLiteral("select count(*) from 往来对账 where 业务编号<>90202")), otherRecon);
        QCOMPARE(n(QStringLiteral("select count(*) from 采购主表")), purchases);
        QCOMPARE(n(QStringLiteral("select sum(积分) from 联系资料")), points);   // delxszb was off
        QCOMPARE(stockSnapshot(), stock);
        checkStockAndMoney();
        QCOMPARE(lastLog(), QStringLiteral("重要操作（清空所有销售出仓数据）"));
        // the trigger is on again
        QCOMPARE(env->scalar(QStringLiteral("select tgenabled from pg_trigger where tgname='delxszb'")).toString(), QStringLiteral("O"));

        // The connection goes back to the owner's login and the environment is released before the
        // role, which holds grants on these tables, is dropped.
        env->dm().SetBusinessAddress(TestEnv::serverAddress(env->databaseName()));
        env.reset();
        execAdmin(QStringLiteral("drop role %1").arg(role));
    }

    void aFailedClearingRollsBackWhole()
    {
        // a login that may not delete sales: the database refuses, nothing is left half done
        const QString role = QStringLiteral("viewer_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
        execAdmin(QStringLiteral("create role %1 login").arg(role));
        env->exec(QStringLiteral("grant select, insert, update, delete on all tables in schema public to %1; "
                                 "revoke delete on 销售主表 from %1; "
                                 "grant usage on all sequences in schema public to %1").arg(role));
        ServerAddress a = TestEnv::serverAddress(env->databaseName());
        a.user = role;
        env->dm().SetBusinessAddress(a);
        const int ledger = n(QStringLiteral("select count(*) from 商品流通 where 类型='销售出仓'"));
        const int settle = n(QStringLiteral("select count(*) from 借贷结算"));
        QVERIFY(!SystemInit::ClearSalesOutbound());
        // 42501 is PostgreSQL's code for insufficient privilege; the message carries it.
        QCOMPARE(env->messages().last(),
                 QStringLiteral("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 42501),请检查操作是否适当~!"));
        // The sales ledger rows and the settlement rows counted before must all remain, the sales
        // headers are still there and no log row is written.
        QCOMPARE(n(QStringLiteral("select count(*) from 商品流通 where 类型='销售出仓'")), ledger);
        QCOMPARE(n(QStringLiteral("select count(*) from 借贷结算")), settle);
        QVERIFY(n(QStringLiteral("select count(*) from 销售主表")) > 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 0);
        env->dm().SetBusinessAddress(TestEnv::serverAddress(env->databaseName()));
        env.reset();
        execAdmin(QStringLiteral("drop role %1").arg(role));
    }

    // With employees kept, the first Initialise refuses and turns on departments; the next refuses
    // again and turns on organisations; only the third goes on to the two questions, and declining
    // the second leaves it unlocked.
    void keepBoxFixes()
    {
        SystemInit::Keep keep;
        keep.employees = true;
        QVERIFY(!SystemInit::Initialise(keep));
        QCOMPARE(env->messages().texts(),
                 QStringList{QStringLiteral("雇员资料保留刚不能删除部门资料,请在系统自动调整后再按初始化执行操作~!")});
        QVERIFY(keep.departments);
        env->messages().clear();
        QVERIFY(!SystemInit::Initialise(keep));
        QCOMPARE(env->messages().texts(),
                 QStringList{QStringLiteral("任何一项档案保留刚不能删除机构资料,请在系统自动调整后再按初始化执行操作~!")});
        QVERIFY(keep.organisations);
        QVERIFY(!SystemInit::Locked());
        // pressed again it goes on to the two questions
        env->messages().clear();
        env->messages().answer(true);
        env->messages().answer(false);
        QVERIFY(!SystemInit::Initialise(keep));
        QCOMPARE(env->messages().shown.size(), 2);
        QCOMPARE(env->messages().shown[0].kind, ScriptedMessages::Shown::Question);
        QVERIFY(!SystemInit::Locked());
        // any kept archive asks for the organisations, operators too
        SystemInit::Keep ops;
        ops.operators = true;
        QVERIFY(SystemInit::AdjustKeep(ops));
        QVERIFY(ops.organisations && !ops.departments);
        SystemInit::Keep none;
        QVERIFY(!SystemInit::AdjustKeep(none));
    }

    void initialiseWithNothingKept()
    {
        // Extra shops, status rows, an account, a department, a position and two operators with a
        // permission row are added so the expected keys show what survives an initialise with
        // nothing kept.
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'分店'),(3,'门店')"));
        env->exec(QStringLiteral("insert into 企业状况(shopid,项目) values(0,'a'),(1,'b'),(2,'c')"));
        env->exec(QStringLiteral("insert into 账户资料(编号,名称) values(3,'备用金')"));
        env->exec(QStringLiteral("insert into 部门资料(编号,名称) values(3,'销售一部')"));
        env->exec(QStringLiteral("insert into 部门职位(部门,职位) values(1,'经理')"));
        env->exec(QStringLiteral("insert into userfiles(name,nameid,password) values('张三','zs',''),('李四','ls','')"));
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) select userid,18 from userfiles"));
        const int sales = n(QStringLiteral("select count(*) from 销售主表"));

        SystemInit::Keep keep;
        QVERIFY(SystemInit::Initialise(keep));
        QCOMPARE(env->messages().last(), QStringLiteral("系统初始化数据成功,祝生意兴隆,财源广进~!(系统将会自动关闭,请重新登入)"));
        QVERIFY(ProgramEnd::Terminated());
        QVERIFY(SystemInit::Locked());
        for (const char *t : {"商品资料", "联系资料", "雇员资料", "账户流水", "仓库库存", "部门职位", "gyqxmx", "商品流通", "借贷结算"})
            QCOMPARE(n(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(t))), 0);
        // Wraps a key query as a subquery with column k and joins its keys in order, e.g. accounts
        // 1, 2 and 3 give "1,2,3".
        auto keys = [&](const QString &sql) {
            return env->scalar(QStringLiteral("select string_agg(k::text, ',' order by k) from (%1) x(k)").arg(sql)).toString();
        };
        // Account 3, department 3, shops 2 and 3 and the status row of shopid 2 are gone, while
        // the listed keys stay.
        QCOMPARE(keys(QStringLiteral("select 编号 from 账户资料")), QStringLiteral("1,2"));
        QCOMPARE(keys(QStringLiteral("select 编号 from 企业仓库")), QStringLiteral("1"));
        QCOMPARE(keys(QStringLiteral("select 编号 from 部门资料")), QStringLiteral("0,1,2"));
        QCOMPARE(keys(QStringLiteral("select shopid from 企业状况")), QStringLiteral("0,1"));
        QCOMPARE(keys(QStringLiteral("select shopid from 企业体系")), QStringLiteral("1"));
        QCOMPARE(keys(QStringLiteral("select userid from userfiles")), QStringLiteral("1000"));
        QCOMPARE(n(QStringLiteral("select count(*) from 账户资料 where 金额<>0")), 0);
        // documents stay
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")), sales);
        QCOMPARE(lastLog(), QStringLiteral("重要操作（系统数据初始化）"));
        checkStockAndMoney();

        // a second one waits for the unlock
        env->messages().clear();
        QVERIFY(!SystemInit::Initialise(keep));
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("系统已经初始化,如需再次初始请先执行恢复初始设置~!")});
        QVERIFY(SystemInit::Unlock());
        QCOMPARE(env->messages().last(), QStringLiteral("恢复初始设置成功,请选择需要保留的数据进行系统初始化~!"));
        QVERIFY(!SystemInit::Locked());
    }

    // With every box kept, Initialise still succeeds and locks, but products and stock stay
    // exactly as they were.
    void initialiseKeepingEverythingOnlyLocks()
    {
        const int goods = n(QStringLiteral("select count(*) from 商品资料"));
        const QString stock = stockSnapshot();
        SystemInit::Keep keep;
        keep.setAll(true);
        QVERIFY(keep.all());
        QVERIFY(SystemInit::Initialise(keep));
        QVERIFY(SystemInit::Locked());
        QCOMPARE(n(QStringLiteral("select count(*) from 商品资料")), goods);
        QCOMPARE(stockSnapshot(), stock);
        env->exec(QStringLiteral("select t_check('kept all')"));
    }

    // Products and partners not kept take with them what was theirs: a new
    // product numbered 1 starts with no stock, a new partner numbered 1 owes nothing.
    void productsAndPartnersNotKeptLeaveNothingBehind()
    {
        // A serial number and a prepayment tied to product 1 and partner 1 are added so their
        // removal is tested as well.
        env->exec(QStringLiteral("insert into 商品序列(序列号,商品编号,进仓单号) values('SN-1',1,'JC00-202601011001')"));
        env->exec(QStringLiteral("insert into 预付明细(单号,单位编号,往来金额) values('YF01-202601011001',1,25)"));
        QVERIFY(n(QStringLiteral("select count(*) from 仓库库存 where 商品编号=1 and 数量<>0")) > 0);
        QVERIFY(n(QStringLiteral("select count(*) from 借贷结算 where 往来单位=1")) > 0);
        const int sales = n(QStringLiteral("select count(*) from 销售主表"));
        const int journal = n(QStringLiteral("select count(*) from 账户流水"));
        SystemInit::Keep keep;
        keep.setAll(true);
        // The chained assignment turns off goods, contacts and members while the other boxes stay
        // kept.
        keep.goods = keep.contacts = keep.members = false;
        QVERIFY(SystemInit::Initialise(keep));
        for (const char *t : {"商品资料", "仓库库存", "商品流通", "商品序列", "联系资料", "借贷结算", "往来对账", "预付明细"})
            QCOMPARE(n(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(t))), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 销售主表")), sales);
        QCOMPARE(n(QStringLiteral("select count(*) from 账户流水")), journal);
        env->exec(QStringLiteral("select t_check('products and partners not kept')"));

        // the first new product and the first new partner start clean
        ProductArchive goods;
        goods.Open();
        QVERIFY(goods.BeginNew());
        // The new product gets key 1, the number the removed product had, so any leftover stock,
        // ledger or serial row under 1 would attach to it.
        QCOMPARE(goods.key(), 1);
        goods.setValue(QStringLiteral("类别"), QStringLiteral("饮料"));
        goods.setValue(QStringLiteral("品名"), QStringLiteral("新可乐"));
        goods.setValue(QStringLiteral("单位"), QStringLiteral("瓶"));
        QVERIFY(goods.Save());
        QCOMPARE(n(QStringLiteral("select coalesce(库存,0) from 商品资料 where 商品编号=1")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 仓库库存 where 商品编号=1")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 商品流通 where 商品编号=1")), 0);
        ContactArchive partners(ContactFamily::customers());
        partners.Open();
        QVERIFY(partners.BeginNew());
        QCOMPARE(partners.key(), 1);
        // Each pair is a field name and its value, both UTF-8 literals.
        for (const auto &[f, v] : {std::pair{"名称", "新客户"}, {"联系人", "王"}, {"性别", "男"}, {"地区", "广州"}})
            partners.setValue(QString::fromUtf8(f), QString::fromUtf8(v));
        QVERIFY(partners.Save());
        QCOMPARE(n(QStringLiteral("select count(*) from 联系资料 where 编号=1 and 欠款=0 and 预付款=0")), 1);
        env->exec(QStringLiteral("select t_check('a new product and partner')"));
        checkStockAndMoney();
    }

    // Products stay but every 库存 total is zero, and the full check shows the totals agree with
    // warehouses that now hold nothing.
    void warehousesNotKeptLeaveProductsWithoutStock()
    {
        SystemInit::Keep keep;
        keep.setAll(true);
        keep.warehouses = false;
        QVERIFY(SystemInit::Initialise(keep));
        QVERIFY(n(QStringLiteral("select count(*) from 商品资料")) > 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 商品资料 where 库存<>0")), 0);
        checkStockAndMoney();
    }
};

QTEST_MAIN(TstSystemInit)
#include "tst_systeminit.moc"
