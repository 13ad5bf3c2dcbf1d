// Benchmark of the repair jobs (run by hand through bench/services-bench.sh): on
// 100,000 jobs and 300,000 parts, each view and search of the window against its
// bare statement, and a 20-part save of the parts dialog against bare statements.
#include "Bench.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "ServerTime.h"
#include "TestEnv.h"
#include "Twx.h"
#include "Twxyj.h"
#include "Twjfx.h"
#include "Tywwb.h"
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {
// Times the service windows' lists, searches and part saves against the statements behind them.
// repairJobs fills 100,000 repair jobs with three parts each, then times every view and search of
// the Twx job road. It also times a 20-part RepairParts::Save against an update, a delete and
// twenty inserts. casesAndOutsourcing fills 100,000 rows in each of two tables, then runs
// measureLists over the Twjfx and Tywwb roads. It also measures the per-row cost of painting and
// reading the case grid at 1,000 and 50,000 rows. Every printed figure is the median of five
// rounds.
QString L(const char *s) { return QString::fromUtf8(s); }

using Bench::bare;
using Bench::median;

// Every view and search of a service window against its bare statement.
void measureLists(ServiceRoad &road, const QStringList &texts, int rounds)
{
    // After each view the road keeps the statement and values it ran. Replaying exactly those
    // makes form and bare differ only by the work the road does around the query.
    for (int v = 0; v < road.service().views.size(); ++v) {
        QVector<double> form, plain;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            road.ShowView(v);
            form << t.nsecsElapsed() / 1e6;
            plain << bare(road.lastSql(), road.lastParams());
        }
        // With five rounds the median is index 2 of the sorted times.
        std::printf("%-34s %7d rows  %9.1f ms  bare %9.1f ms  ratio %.2f\n", qPrintable(road.service().views[v].caption),
                    int(road.list.recordCount()), median(form), median(plain), median(form) / median(plain));
    }
    for (int s = 0; s < road.service().searches.size(); ++s) {
        QVector<double> form, plain;
        QVariantList params;
        // The search SQL and its bound values are built once, outside the timing. Texts pair with
        // searches by index, and QStringList::value gives an empty text to a search past the end
        // of the list.
        const QString sql = road.SearchSql(s, texts.value(s), &params);
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            // Only the dataset load is timed, not the building of the statement.
            DM->OpenSql(road.list, sql, params);
            form << t.nsecsElapsed() / 1e6;
            plain << bare(sql, params);
        }
        std::printf("%-34s %7d rows  %9.1f ms  bare %9.1f ms  ratio %.2f\n", qPrintable(road.service().searches[s].caption),
                    int(road.list.recordCount()), median(form), median(plain), median(form) / median(plain));
    }
}

void report(const QString &what, int rows, double form, double plain)
{
    // A bare time of zero prints ratio 0 rather than dividing by zero.
    std::printf("%-34s %7d rows  %9.1f ms  bare %9.1f ms  ratio %.2f\n", qPrintable(what), rows, form, plain,
                plain > 0 ? form / plain : 0.0);
}
} // namespace

class BenchServices : public QObject {
    Q_OBJECT
private slots:
    void repairJobs()
    {
        TestEnv env;
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        G.RepairDays = 3;
        env.exec(L("insert into 联系资料(编号,名称,类别) select g, '客户' || g, '往来客商' from generate_series(1,2000) g"));
        env.exec(L("insert into 商品资料(商品编号,品名,单位,销售价) select g, '配件' || g, '个', 15 from generate_series(1,500) g"));
        // bulk rows without the triggers' registers: the lists only read the tables
        env.exec(L("set session_replication_role = replica"));
        // A row with g % 10 below 7 gets a maintenance number and done flag -1; below 5 it also
        // gets paid flag -1. That makes 70% of jobs done and 50% paid. Reports are one hour apart,
        // and each is due three days later.
        env.exec(L("insert into 维护资料(报障单号,维护单号,客户编号,客户名称,联系人,设备型号,故障原因,报障日期,规定日期,完成日期,完成,收款,收款总额,shopid) "
                   "select 'BZ01-' || lpad(g::text, 12, '0'), case when g % 10 < 7 then 'WX01-' || lpad(g::text, 12, '0') else '' end, "
                   "1 + g % 2000, '客户' || (1 + g % 2000), '联系人' || (g % 997), '型号' || (g % 300), '不开机', "
                   "timestamp '2020-01-01' + (g || ' hours')::interval, timestamp '2020-01-04' + (g || ' hours')::interval, "
                   "timestamp '2020-01-04' + (g || ' hours')::interval, case when g % 10 < 7 then -1 else 0 end, "
                   "case when g % 10 < 5 then -1 else 0 end, 100, 1 from generate_series(1,100000) g"));
        // Part g goes to job 1 + g % 100,000. Over 1..300,000 each remainder 0..99,999 occurs
        // three times, so every job has three parts.
        env.exec(L("insert into 维护用件(单号,商品编号,数量,价格,成本) select 'BZ01-' || lpad((1 + g % 100000)::text, 12, '0'), 1 + g % 500, 1, 15, 10 "
                   "from generate_series(1,300000) g"));
        env.exec(L("set session_replication_role = origin"));
        env.exec(L("analyze"));

        Twx f;
        RepairJobRoad &road = f.job();
        const int rounds = 5;
        for (int v = 0; v < road.service().views.size(); ++v) {
            QVector<double> form, plain;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                road.ShowView(v);
                form << t.nsecsElapsed() / 1e6;
                plain << bare(road.lastSql(), road.lastParams());
            }
            report(road.service().views[v].caption, road.list.recordCount(), median(form), median(plain));
        }
        // The first search gets the customer text and the second gets a maintenance number that
        // exists: job 123 has 123 % 10 = 3, which is below 7.
        const QStringList texts{L("客户17"), L("WX01-0000000123")};
        for (int s = 0; s < road.service().searches.size(); ++s) {
            QVector<double> form, plain;
            QVariantList params;
            const QString sql = road.SearchSql(s, texts[s], &params);
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                DM->OpenSql(road.list, sql, params);
                form << t.nsecsElapsed() / 1e6;
                plain << bare(sql, params);
            }
            report(road.service().searches[s].caption, road.list.recordCount(), median(form), median(plain));
        }

        // a 20-part save on a job of the big set, against the same statements bare
        QVector<double> form, plain;
        for (int r = 0; r < rounds; ++r) {
            // The job numbers are 7, 17, 27, 37 and 47, each with g % 10 = 7. That means no
            // maintenance number, done 0 and paid 0. A different job each round keeps one round's
            // parts from sitting under the next.
            const QString no = QStringLiteral("BZ01-%1").arg(r * 10 + 7, 12, 10, QLatin1Char('0'));   // taken in, not paid
            env.exec(L("update 维护资料 set 仓库=1 where 报障单号=?"), {no});
            DataSet lines;
            // An empty dataset with the five columns the save reads; the warranty column is left
            // unset on every line.
            lines.openEmpty({L("商品编号"), L("数量"), L("价格"), L("成本"), L("保修")});
            for (int i = 1; i <= 20; ++i) {
                lines.append();
                lines.setValue(L("商品编号"), i);
                lines.setValue(L("数量"), 1);
                // Price and cost are given as text, as an edit box would supply them.
                lines.setValue(L("价格"), L("15"));
                lines.setValue(L("成本"), L("10"));
                lines.post();
            }
            // Synced before the timer starts, so the form figure excludes it.
            ServerTime::Sync();
            QElapsedTimer t;
            t.start();
            {
                Transaction tr(DM->CON1());
                RepairParts::Save(no, 1, lines);
                tr.commit();
            }
            form << t.nsecsElapsed() / 1e6;
            t.restart();
            {
                Transaction tr(DM->CON1());
                // The charged-parts total of 300 is 20 parts × 15.
                DM->ExecSql(L("update 维护资料 set 配件收费=300 where 报障单号=?"), {no});
                // Delete then insert replaces the job's three generated parts with the twenty new
                // ones.
                DM->ExecSql(L("delete from 维护用件 where 单号=?"), {no});
                for (int i = 1; i <= 20; ++i)
                    DM->ExecSql(L("insert into 维护用件(单号,商品编号,数量,价格,成本) values(?,?,1,15,10)"), {no, i});
                tr.commit();
            }
            plain << t.nsecsElapsed() / 1e6;
        }
        report(L("20-part save"), 20, median(form), median(plain));
    }

    // 100,000 defective-part cases and 100,000 outsourcing jobs
    void casesAndOutsourcing()
    {
        TestEnv env;
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        env.exec(L("insert into 联系资料(编号,名称,类别) select g, '单位' || g, '往来客商' from generate_series(1,2000) g"));
        env.exec(L("set session_replication_role = replica"));
        // The supplier is 1 + g % 50 and the logistics id is 51 + g % 10, so the two id ranges
        // never overlap. The fee is 0 on every third row and the charge 0 on every fourth. Done,
        // paid and received fall on 70%, 50% and 40% of rows.
        env.exec(L("insert into 返修管理(单号,流水号,客户编号,客户名称,联系人,返修商,物流,品名,数量,坏件说明,接件日期,返修费用,收取费用,完成,付款,收款,shopid) "
                   "select 'FX01-' || lpad(g::text, 12, '0'), g::text, 1 + g % 2000, '单位' || (1 + g % 2000), '联系人' || (g % 997), "
                   "1 + g % 50, 51 + g % 10, '硬盘' || (g % 300), 1, '坏道', timestamp '2020-01-01' + (g || ' hours')::interval, "
                   "case when g % 3 = 0 then 0 else 30 end, case when g % 4 = 0 then 0 else 50 end, "
                   "case when g % 10 < 7 then -1 else 0 end, case when g % 10 < 5 then -1 else 0 end, case when g % 10 < 4 then -1 else 0 end, 1 "
                   "from generate_series(1,100000) g"));
        // Outsourcing jobs use the same spread: fee 80, 70% done and 50% paid, one hour apart.
        env.exec(L("insert into 业务外包(单号,流水号,客户编号,客户名称,联系人,经办人,外包单位,业务日期,外包日期,外包费用,项目说明,完成,付款,shopid) "
                   "select 'WB01-' || lpad(g::text, 12, '0'), g::text, 1 + g % 2000, '单位' || (1 + g % 2000), '联系人' || (g % 997), 1, "
                   "1 + g % 50, timestamp '2020-01-01' + (g || ' hours')::interval, timestamp '2020-01-01' + (g || ' hours')::interval, "
                   "80, '清洗', case when g % 10 < 7 then -1 else 0 end, case when g % 10 < 5 then -1 else 0 end, 1 "
                   "from generate_series(1,100000) g"));
        env.exec(L("set session_replication_role = origin"));
        env.exec(L("analyze"));
        {
            Twjfx f;
            // Four texts for the window's searches, matched by index.
            measureLists(f.job(), {L("FX01-0000000123"), L("硬盘17"), L("单位17"), L("单位17")}, 5);
            // the list's named columns, painted and read over every row (as a sort
            // or an export by them does), per row at two lengths: flat is a ratio near 1
            f.resize(1100, 600);
            f.show();
            QVector<double> perRow;
            for (const int rows : {1000, 50000}) {
                // The case list is reloaded with the first 1,000, then 50,000, rows by autoid; the
                // count is written into the statement.
                DM->OpenSql(f.job().list, QStringLiteral("select * from 返修管理 order by autoid limit %1").arg(rows));
                QVector<double> times;
                for (int r = 0; r < 5; ++r) {
                    QElapsedTimer t;
                    t.start();
                    // grab renders the grid's visible part, as a repaint would.
                    f.gv1->grab();
                    int filled = 0;
                    for (int i = 0; i < rows; ++i)
                        for (const char *c : {"返修商", "物流", "经手人", "操作员", "shopid"})
                            filled += !f.gv1->model()->value(i, QString::fromUtf8(c)).toString().isEmpty();
                    // Time per row in microseconds: nanoseconds / 1e3 / rows. For example, 50 ms
                    // over 50,000 rows gives 1 µs per row.
                    times << t.nsecsElapsed() / 1e3 / rows;
                    QVERIFY(filled > 0);
                }
                perRow << median(times);
                std::printf("%-34s %7d rows  %9.2f us per row\n", "坏件返修 list names", rows, perRow.last());
            }
            // Per-row cost at 50,000 rows divided by per-row cost at 1,000 rows.
            std::printf("%-34s ratio %.2f (50,000 rows against 1,000, per row)\n", "坏件返修 list names", perRow[1] / perRow[0]);
        }
        {
            Tywwb f;
            measureLists(f.job(), {L("WB01-0000000123"), L("单位17"), L("单位17")}, 5);
        }
    }
};

QTEST_MAIN(BenchServices)
#include "bench_services.moc"
