// Benchmark of the payment voucher (run by hand through bench/voucher-bench.sh):
// the partner list, loading a partner's 1,000 open documents, and saving and
// deleting a 200-line voucher, on a small set and on one with 100,000 partners
// and 1,000,000 settlement rows of which 100,000 are open.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Voucher.h"
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

// Sorting a copy keeps the samples intact. With 5 rounds it returns index 2 of the sorted five.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds per step, each one the median over the rounds.
struct Figures {
    double list = 0, load = 0, save = 0, remove = 0;
};

// Partners up to `partners` and settlement rows up to `rows`, every tenth open,
// spread over partners 2..partners (partner 1 has its own 1,000 open ones); the
// rows up to firstRow - 1 and partners up to firstPartner - 1 exist already.
void seed(TestEnv &env, int firstPartner, int partners, int firstRow, int rows)
{
    env.exec(QStringLiteral("set session_replication_role = replica"));
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,类别) select g, '单位'||lpad(g::text,6,'0'), '采购供应商' "
                            "from generate_series(?::int,?::int) g"), {firstPartner, partners});
    // 2 + g % (partners - 1) keeps these rows off partner 1, whose 1,000 open CG09 rows are
    // inserted by main. g % 10 = 0 leaves a row open, so 100 of the first 1,000 and 100,000 of all
    // 1,000,000 are open.
    env.exec(QStringLiteral("insert into 借贷结算(单号,往来单位,项目,类别,应付金额,已付金额,结算,业务日期,shopid) "
                            "select 'CG01-2025'||lpad(g::text,8,'0'), 2 + g % (?::int - 1), 20301, '应付', 100, "
                            "case when g % 10 = 0 then 0 else 100 end, case when g % 10 = 0 then 0 else -1 end, "
                            "timestamp '2025-01-01' + (g % 365) * interval '1 day', 1 from generate_series(?::int,?::int) g"),
             {partners, firstRow, rows});
    env.exec(QStringLiteral("set session_replication_role = origin"));
    // Partner debts are set to the negated open sum of every settlement row, because the inserts
    // ran with ordinary triggers off.
    env.exec(QStringLiteral("update 联系资料 c set 欠款 = -s.open from (select 往来单位, sum(应付金额-已付金额) open from 借贷结算 group by 1) s "
                            "where s.往来单位 = c.编号"));
    env.exec(QStringLiteral("analyze"));
}

Figures measure(int rounds)
{
    QVector<double> list, load, save, remove;
    for (int round = 0; round < rounds; ++round) {
        // A new voucher window is opened each round, and four steps are timed in it.
        Tywfk f;
        VoucherRoad &v = f.voucher();
        QElapsedTimer t;
        f.b2Click();
        t.start();
        v.OpenPartners(f.partners);
        list << t.nsecsElapsed() / 1e6;
        f.road().header.setValue(QStringLiteral("往来单位"), 1);
        v.LoadPartner(1);
        t.restart();
        // Empty dates pass no date bound. Fewer than 1,000 rows means partner 1's documents were
        // not all loaded, and the run stops.
        const int n = v.LoadOpenDocuments(QDate(), QDate());
        load << t.nsecsElapsed() / 1e6;
        if (n < 1000)
            qFatal("partner 1 has %d open documents", n);
        DataSet &l = f.road().lines;
        // The first 200 loaded lines each settle 10, 2,000 in all, which makes the 200-line
        // voucher that is saved.
        for (int r = 0; r < 200; ++r) {
            l.setRecNo(r);
            l.edit();
            l.setValue(QStringLiteral("本次结算"), Money::fromInt(10).toVariant());
            l.post();
        }
        f.road().header.setValue(QStringLiteral("方式"), 131);
        f.road().header.setValue(QStringLiteral("账户"), 1);
        f.road().header.setValue(QStringLiteral("经手人"), 1);
        t.restart();
        if (!f.road().Save())
            qFatal("the voucher was not saved");
        save << t.nsecsElapsed() / 1e6;
        t.restart();
        if (!f.road().Delete(nullptr, nullptr))
            qFatal("the voucher was not deleted");
        remove << t.nsecsElapsed() / 1e6;
    }
    return {median(list), median(load), median(save), median(remove)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,类别) values (1,'目标单位','采购供应商')"));
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
    // partner 1: 1,000 open purchases
    env.exec(QStringLiteral("insert into 借贷结算(单号,往来单位,项目,类别,应付金额,业务日期,shopid) "
                            "select 'CG09-2025'||lpad(g::text,8,'0'), 1, 20301, '应付', 100, timestamp '2025-06-01' + g * interval '1 minute', 1 "
                            "from generate_series(1,1000) g"));
    const int rounds = 5;
    // The small set has partners 2..100 and rows 1..1000. The large call continues from 101 and
    // 1001, so it adds to the small set.
    seed(env, 2, 100, 1, 1000);
    const Figures small = measure(rounds);
    seed(env, 101, 100000, 1001, 1000000);
    const Figures large = measure(rounds);

    std::printf("median of %d rounds, milliseconds\n", rounds);
    std::printf("%-36s %10s %10s %8s\n", "", "small", "large", "ratio");
    // The ratio is large over small.
    auto line = [](const char *what, double a, double b) { std::printf("%-36s %10.1f %10.1f %8.2f\n", what, a, b, b / a); };
    line("partner list", small.list, large.list);
    line("load 1,000 open documents", small.load, large.load);
    line("save a 200-line voucher", small.save, large.save);
    line("delete it", small.remove, large.remove);
    return 0;
}
