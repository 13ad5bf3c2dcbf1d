// Benchmark of stocktaking (run by hand through bench/stocktake-bench.sh): applying
// a 10,000-line sheet against bare statements of its rows, generating a sheet from a
// warehouse of 100,000 stock rows against one of 1,000, and the trace of a product
// with 10,000 movements among 1,000,000.
#include "Globals.h"
#include "Sql.h"
#include "Stocktake.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tpdcz.h"
#include "Tspgz.h"
#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>
#include <cstdio>

#include "Libraries.h"

namespace {
// Times stocktaking in Tckpd, Tspgz and Tpdcz against plain SQL on data loaded in main with
// triggers off: 100,000 products, stock at three warehouses and 1,000,000 movements. apply and
// bareApply each store a fresh sheet through sheet and then time Tckpd's Apply or a transaction of
// one update and one lskcb insert per line; generate times Generate on one shared form. A bare
// generate, five trace runs reported by their median, and two scanner imports follow before main
// prints every figure.
double ms(QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// A sheet of warehouse 3 with n lines, stored directly.
QString sheet(TestEnv &env, int n)
{
    // Static, so each of the four sheets gets its own number, padded to four digits.
    static int serial = 0;
    const QString no = QStringLiteral("PD99-20261213%1").arg(++serial, 4, 10, QLatin1Char('0'));
    env.exec(QStringLiteral("insert into 盘点主表(单号,盘点仓库,经手人,shopid) values(?,3,1,1)"), {no});
    // Lines hold products 1 to n with 数量 5, 现存数量 0 and price 1, the same values bareApply inserts
    // into lskcb at warehouse 3.
    env.exec(QStringLiteral("insert into 盘点明细(单号,商品编号,数量,现存数量,价格) select ?, g, 5, 0, 1 from generate_series(1,?::int) g"), {no, n});
    return no;
}

double apply(TestEnv &env, int n)
{
    const QString no = sheet(env, n);
    Tckpd f;
    // The header and lines are loaded before the clock starts, so only Apply is timed.
    DM->OpenSql(f.road().header, QStringLiteral("select * from 盘点主表 where 单号=?"), {no});
    f.road().ShowLines();
    QElapsedTimer t;
    t.start();
    f.sheet().Apply();
    return ms(t);
}

double bareApply(TestEnv &env, int n)
{
    const QString no = sheet(env, n);
    QElapsedTimer t;
    t.start();
    // The transaction begins after the clock starts, so opening it and the commit both count.
    Transaction tx(env.dm().CON1());
    // The header changes only while 更新 is still 0.
    env.exec(QStringLiteral("update 盘点主表 set 更新=-1 where 单号=? and 更新=0"), {no});
    for (int i = 1; i <= n; ++i)
        env.exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(?,5,3,1,?)"), {i, no});
    tx.commit();
    return ms(t);
}

double generate(Tckpd &f, int warehouse, const QString &name)
{
    QElapsedTimer t;
    t.start();
    // The same form serves both runs, the 1,000-row warehouse first.
    f.sheet().Generate(warehouse, name, QString(), 0, QStringLiteral("全部库存"));
    return ms(t);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
    env.exec(QStringLiteral("set session_replication_role = replica"));
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,平均价,件数量) select g, '商品'||g, '电器', '个', 1, 1 from generate_series(1,100000) g"));
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
    env.exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values (2,'小仓',1),(3,'盘点仓',1)"));
    // Warehouse 1 holds all 100,000 products and warehouse 2 the first 1,000; 数量 is g % 7, so one
    // row in seven is zero, product 7 for one.
    env.exec(QStringLiteral("insert into 仓库库存(仓库,商品编号,数量) select 1, g, g % 7 from generate_series(1,100000) g"));
    env.exec(QStringLiteral("insert into 仓库库存(仓库,商品编号,数量) select 2, g, g % 7 from generate_series(1,1000) g"));
    // 1,000,000 movements, 10,000 of them of product 1 at warehouse 1
    env.exec(QStringLiteral("insert into 商品流通(类型,单号,日期,商品编号,进数量,出数量,进出仓) "
                            "select '产品进仓', 'JC01-2026'||lpad(g::text,8,'0'), timestamp '2025-01-01' + g * interval '1 minute', "
                            "case when g % 100 = 0 then 1 else 2 + g % 99999 end, 1, 0, 1 from generate_series(1,1000000) g"));
    env.exec(QStringLiteral("insert into 仓库库存(仓库,商品编号,数量) values (1,100001,0) on conflict do nothing"));
    env.exec(QStringLiteral("set session_replication_role = origin"));
    // Triggers are back on before any timing, and analyze gives the planner the new row counts.
    env.exec(QStringLiteral("analyze"));

    // Each form apply is followed by a bare run on its own fresh sheet of the same size.
    const double apply1k = apply(env, 1000), bare1k = bareApply(env, 1000);
    const double apply10k = apply(env, 10000), bare10k = bareApply(env, 10000);

    Tckpd f;
    const double gen1k = generate(f, 2, QStringLiteral("小仓"));
    const double gen100k = generate(f, 1, QStringLiteral("总仓"));
    QElapsedTimer t;
    t.start();
    // Builds the same rows Generate would for warehouse 1 in one statement: products with 停用 null
    // or 0, and like '%%' on a coalesced category matches every row.
    env.exec(QStringLiteral("insert into 盘点明细 (单号,商品编号,件数,件数量,数量,现存数量,价格) select 'PD-BARE', m.商品编号, m.数量, 1, m.数量, m.数量, n.平均价 "
                            "from 仓库库存 m join 商品资料 n on n.商品编号=m.商品编号 where m.仓库=1 and coalesce(n.停用,0)=0 "
                            "and coalesce(n.类别,'') like '%%' order by m.商品编号"));
    {
        // Scoped so the read and its destruction both fall inside bareGen.
        DataSet back;   // and the lines read back, as the form shows them
        DM->OpenSql(back, QStringLiteral("select * from 盘点明细VIEW where 单号='PD-BARE' order by autoid"));
    }
    const double bareGen = ms(t);

    Tspgz q;
    // The query is aimed at product 1 at warehouse 1, the product with 10,000 movements, before
    // b4Click runs.
    q.f1->setEditText(QStringLiteral("商品1"));
    DM->OpenSql(q.stock, QStringLiteral("select 数量, 仓库, 品名, 类别, 单位, 商品编号 from 仓库库存VIEW where 商品编号=1 and 仓库=1"));
    QVector<double> trace;
    for (int i = 0; i < 5; ++i) {
        t.restart();
        q.b4Click();
        trace << ms(t);
    }
    // After sorting, trace[2] is the median of the five runs.
    std::sort(trace.begin(), trace.end());

    // scanner files of 1,000 and 100,000 lines over 10,000 codes (product bar codes)
    env.exec(QStringLiteral("update 商品资料 set 条形码='69'||lpad(商品编号::text,11,'0') where 商品编号<=10000"));
    Tpdcz scan;
    scan.f1->setCurrentText(QStringLiteral("总仓"));
    auto importLines = [&](int n) {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("69%1~1").arg(1 + i % 10000, 11, 10, QLatin1Char('0'));
        QElapsedTimer s;
        s.start();
        // Only Import is timed, not building the list; the same Tpdcz takes both files, the
        // smaller first.
        scan.Import(lines);
        return ms(s);
    };
    const double scan1k = importLines(1000), scan100k = importLines(100000);

    std::printf("milliseconds\n");
    std::printf("apply a sheet           1,000 lines %8.1f (bare %8.1f, ratio %.2f)\n", apply1k, bare1k, apply1k / bare1k);
    std::printf("apply a sheet          10,000 lines %8.1f (bare %8.1f, ratio %.2f)\n", apply10k, bare10k, apply10k / bare10k);
    std::printf("generate from 1,000 stock rows      %8.1f\n", gen1k);
    // The last figure compares per-row costs: 50 ms for 1,000 rows and 5,000 ms for 100,000 give
    // 1.00.
    std::printf("generate from 100,000 stock rows    %8.1f (bare insert and read %8.1f, ratio %.2f; per row against 1,000: %.2f)\n", gen100k, bareGen,
                gen100k / bareGen, (gen100k / 100000) / (gen1k / 1000));
    std::printf("import a scanner file   1,000 lines %8.1f; 100,000 lines %8.1f (per line ratio %.2f)\n", scan1k, scan100k,
                (scan100k / 100000) / (scan1k / 1000));
    // The row count is that of the last of the five trace runs.
    std::printf("trace of 10,000 movements among 1,000,000: median %.1f (%d rows)\n", trace[2], q.ledger.recordCount());
    return 0;
}
