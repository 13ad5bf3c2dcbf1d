// Benchmark of transfers and assembly (run by hand through bench/warehouse-move-bench.sh):
// opening the transfer form and searching it by number with 100 and with 100,000
// transfers, and saving and deleting a 200-line transfer and assembly against bare
// statements writing and removing the same rows.
#include "Assembly.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Transfer.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

// Times the transfer form Tckdb and the assembly bill against plain SQL writing the same rows,
// first with 100 seeded transfers and then with 100,000. Each of the five rounds in measure opens
// and searches a Tckdb, saves and deletes a 200-line transfer and a 200-line assembly through
// road(), then calls bare for each kind, and every figure returned is the median of its rounds.
// seed bulk-inserts transfers with triggers off, so the second measure sees the first 100 plus
// 99,900 more. main prints both runs side by side with their ratio, then each form step divided by
// its bare counterpart.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    // After sorting, the middle element is taken: with five rounds index 2, the third smallest;
    // with an even count the upper of the two middle values. The vector is a copy, so the caller's
    // order is kept.
    return v[v.size() / 2];
}

// Every line is priced 5, the same price the bare statements write.
ProductPick pick(int id)
{
    ProductPick p;
    p.productId = id;
    p.name = QStringLiteral("商品%1").arg(id);
    p.price = Money::fromInt(5);
    return p;
}

// Medians in milliseconds; measure fills these by position in a brace list, so the field order
// must stay the same as that list.
struct Figures {
    double open = 0, search = 0;
    double transferSave = 0, transferDelete = 0, transferBare = 0, transferBareDelete = 0;
    double assemblySave = 0, assemblyDelete = 0, assemblyBare = 0, assemblyBareDelete = 0;
};

// Both the form path and the bare path write this many lines, products 1 to 200, which are the
// products main inserts.
constexpr int Lines = 200;

// The same rows as plain statements: the header and its lines, then the
// reversal rows and the deletes.
void bare(TestEnv &env, const QString &header, const QString &no, double &save, double &remove)
{
    // Any header other than 调拨主表 is treated as assembly.
    const bool transfer = header == QStringLiteral("调拨主表");
    QElapsedTimer t;
    t.start();
    {
        // The commit happens inside the timed span; the Transaction goes out of scope at the
        // closing brace.
        Transaction tx(env.dm().CON1());
        if (transfer)
            env.exec(QStringLiteral("insert into 调拨主表(单号,调出仓,调入仓,经手人,金额,shopid) values(?,1,2,1,1000,1)"), {no});
        else
            env.exec(QStringLiteral("insert into 装配主表(单号,商品编号,装配数量,装配仓库,经手人,成本价格,产品总值,shopid) values(?,1000,1,1,1,1000,1000,1)"), {no});
        for (int i = 1; i <= Lines; ++i)
            env.exec(QStringLiteral("insert into %1(单号,商品编号,数量,价格,件数,件数量,件单位) values(?,?,1,5,1,1,'件')")
                         .arg(transfer ? QStringLiteral("调拨明细") : QStringLiteral("装配明细")),
                     {no, i});
        tx.commit();
    }
    save = t.nsecsElapsed() / 1e6;
    t.restart();
    {
        Transaction tx(env.dm().CON1());
        // Transfers write two lskcb rows per line, 加数量 at warehouse 1 and 减数量 at warehouse 2, 400
        // in all; assembly writes one row for product 1000 tagged 组装删除 plus one per line, 201 in
        // all.
        if (!transfer)
            env.exec(QStringLiteral("insert into lskcb(商品编号,加数量,减数量,仓库,价格,单号,订单号) values(1000,0,1,1,1000,?,'组装删除')"), {no});
        for (int i = 1; i <= Lines; ++i) {
            env.exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(?,1,1,5,?)"), {i, no});
            if (transfer)
                env.exec(QStringLiteral("insert into lskcb(商品编号,减数量,仓库,价格,单号) values(?,1,2,5,?)"), {i, no});
        }
        // Lines are deleted before their header.
        env.exec(QStringLiteral("delete from %1 where 单号=?").arg(transfer ? QStringLiteral("调拨明细") : QStringLiteral("装配明细")), {no});
        env.exec(QStringLiteral("delete from %1 where 单号=?").arg(header), {no});
        tx.commit();
    }
    remove = t.nsecsElapsed() / 1e6;
}

Figures measure(TestEnv &env, int rounds, const QString &searchFor)
{
    QVector<double> open, search, ts, td, tb, tbd, as, ad, ab, abd;
    // The counter is static, so numbers stay unique across both measure calls; each round uses
    // two, so the first call uses 1 to 10, padded to four digits.
    static int serial = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        // The open figure covers only building the form.
        auto f = std::make_unique<Tckdb>();
        open << t.nsecsElapsed() / 1e6;
        // The search text is set before the clock restarts, so only b8Click is timed.
        f->e_search->setText(searchFor);
        t.restart();
        f->b8Click();
        search << t.nsecsElapsed() / 1e6;

        f->b2Click();
        // Employee 1 is the one main inserts and sets as default.
        f->road().header.setValue(QStringLiteral("调入仓"), 2);
        f->road().header.setValue(QStringLiteral("经手人"), 1);
        for (int i = 1; i <= Lines; ++i)
            f->PickProduct(49, pick(i));
        t.restart();
        // Save is timed alone, then Delete on the bill just saved.
        f->road().Save();
        ts << t.nsecsElapsed() / 1e6;
        t.restart();
        f->road().Delete(nullptr, nullptr);
        td << t.nsecsElapsed() / 1e6;
        // The form is destroyed outside any timed span, before the assembly bill is built.
        f.reset();

        auto a = std::make_unique<AssemblyBill>(StockBillMember::Assembly());
        a->b2Click();
        a->road().header.setValue(QStringLiteral("经手人"), 1);
        // Product 1000 goes in through 43 and the 200 parts through 44, mirroring bare's 装配主表 row
        // for product 1000 and its 200 lines.
        a->PickProduct(43, pick(1000));
        for (int i = 1; i <= Lines; ++i)
            a->PickProduct(44, pick(i));
        t.restart();
        a->road().Save();
        as << t.nsecsElapsed() / 1e6;
        t.restart();
        a->road().Delete(nullptr, nullptr);
        ad << t.nsecsElapsed() / 1e6;
        a.reset();

        // s and d are overwritten by each bare call and copied out right after.
        double s = 0, d = 0;
        bare(env, QStringLiteral("调拨主表"), QStringLiteral("DB99-20261212%1").arg(++serial, 4, 10, QLatin1Char('0')), s, d);
        tb << s;
        tbd << d;
        bare(env, QStringLiteral("装配主表"), QStringLiteral("ZP99-20261212%1").arg(++serial, 4, 10, QLatin1Char('0')), s, d);
        ab << s;
        abd << d;
    }
    return {median(open), median(search), median(ts), median(td), median(tb), median(tbd),
            median(as), median(ad), median(ab), median(abd)};
}

// n transfers of 100 organisations (two warehouses each), organisation 1 holding its share
void seed(TestEnv &env, int from, int to)
{
    // The replica role turns triggers off for the bulk load; origin is restored before timing, and
    // analyze refreshes planner statistics for the new row count.
    env.exec(QStringLiteral("set session_replication_role = replica"));
    // g = 100 gives DB02-2025 followed by 00000100, the number main searches for, with warehouses
    // 1 and 2 and shopid 1; in general organisation k = 1 + g % 100 owns warehouses 2k-1 and 2k.
    env.exec(QStringLiteral("insert into 调拨主表(单号,调出仓,调入仓,经手人,金额,shopid,调仓日期) "
                            "select 'DB02-2025'||lpad(g::text,8,'0'), 1 + 2*(g % 100), 2 + 2*(g % 100), 1, 10, 1 + g % 100, now() - interval '1 day' "
                            "from generate_series(?::int,?::int) g"),
             {from, to});
    // The cross join with generate_series(1,2) gives each transfer two identical detail rows of
    // product 1 + g % 200.
    env.exec(QStringLiteral("insert into 调拨明细(单号,商品编号,数量,价格) select 'DB02-2025'||lpad(g::text,8,'0'), 1 + g % 200, 1, 10 "
                            "from generate_series(?::int,?::int) g, generate_series(1,2)"),
             {from, to});
    env.exec(QStringLiteral("set session_replication_role = origin"));
    env.exec(QStringLiteral("analyze"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,单位) select g, '商品'||g, '个' from generate_series(1,200) g"));
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,单位) values (1000,'整机','台')"));
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
    // Warehouse g goes to organisation (g + 1) / 2: 2 to 1, 3 and 4 to 2, 200 to 100.
    env.exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) select g, '仓库'||g, (g + 1) / 2 from generate_series(2,200) g"));
    G.DefaultEmpId = 1;
    G.DefaultWareId = 1;
    G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
    G.ShopAndFilter = QStringLiteral(" and shopid=1 ");
    const int rounds = 5;
    // the number searched for is one of organisation 1's
    const QString wanted = QStringLiteral("DB02-202500000100");
    // The second seed starts at 101, so the large run sees 100,000 seeded transfers in all.
    seed(env, 1, 100);
    const Figures small = measure(env, rounds, wanted);
    seed(env, 101, 100000);
    const Figures large = measure(env, rounds, wanted);

    // The ratio column is large over small: 2.0 and 3.0 print 1.50.
    auto row = [](const char *what, double a, double b) { std::printf("%-36s %10.1f %10.1f %8.2f\n", what, a, b, b / a); };
    std::printf("median of %d rounds, milliseconds\n", rounds);
    std::printf("%-36s %10s %10s %8s\n", "", "100", "100,000", "ratio");
    row("open the transfer form", small.open, large.open);
    row("search by number", small.search, large.search);
    row("save a 200-line transfer", small.transferSave, large.transferSave);
    row("delete it", small.transferDelete, large.transferDelete);
    row("save a 200-line assembly", small.assemblySave, large.assemblySave);
    row("delete it", small.assemblyDelete, large.assemblyDelete);
    std::printf("against bare statements of the same rows (100 / 100,000):\n");
    // A value above 1 means the form took longer than the bare statements writing the same rows.
    std::printf("  transfer save   %.2f / %.2f\n", small.transferSave / small.transferBare, large.transferSave / large.transferBare);
    std::printf("  transfer delete %.2f / %.2f\n", small.transferDelete / small.transferBareDelete, large.transferDelete / large.transferBareDelete);
    std::printf("  assembly save   %.2f / %.2f\n", small.assemblySave / small.assemblyBare, large.assemblySave / large.assemblyBare);
    std::printf("  assembly delete %.2f / %.2f\n", small.assemblyDelete / small.assemblyBareDelete, large.assemblyDelete / large.assemblyBareDelete);
    return 0;
}
