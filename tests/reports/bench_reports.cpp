// Report speed on a large account set: 100,000 products, 1,000,000 sales
// lines, 1,000,000 movement ledger rows and 100,000 open receivables. Not
// part of ctest; run it with
//   bench/report-bench.sh
// For each workload it times 查询 up to the grid and its footer drawn, and the
// same SQL fetched bare (every value of every row read) on the same
// connection, and prints the medians and their ratio, with the processor time
// this process spent (a figure a busy machine disturbs less); then the
// resident memory the window took for its largest result.
#include "Globals.h"
#include "Grid.h"
#include "ReportWindow.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "Libraries.h"

namespace {

QString L(const char *s) { return QString::fromUtf8(s); }

// One sales document of five lines per 1,000th of a day: 1,000 documents a day
// over 200 days from 2025-01-01, so 20 days hold 100,000 lines.
const char *const Seed[] = {
    "set session_replication_role = replica",
    "insert into 企业仓库 (编号,仓库,shopid) select g,'仓库'||g,1 from generate_series(2,5) g",
    "insert into 雇员资料 (编号,名字) select g,'业务员'||g from generate_series(1,20) g",
    "insert into 联系资料 (编号,名称,类别) select g,'客户'||g,'往来客商' from generate_series(1,1000) g",
    "insert into 商品资料 (商品编号,品名,类别,单位,进价) select g,'商品'||g,'类别'||(g%50),'个',g%90+5 "
    "from generate_series(1,100000) g",
    "insert into 销售主表 (单号,客户编号,销售员,销售仓库,销售日期,销售总额,实收金额,销售成本) "
    "select 'XS01-'||lpad(g::text,12,'0'),1+g%1000,1+g%20,1+g%5,timestamp '2025-01-01'+(g/1000)*interval '1 day'+(g%1000)*interval '60 second',"
    "500,480,300 from generate_series(0,199999) g",
    "insert into 销售明细 (单号,商品编号,数量,价格,进价,折扣,折扣金额,实收金额) "
    "select 'XS01-'||lpad((g/5)::text,12,'0'),1+(g::bigint*7919)%100000,1+g%3,100,60,96,4,96*(1+g%3) from generate_series(0,999999) g",
    // the movement ledger: 100,000 rows a month over ten months
    "insert into 商品流通 (类型,单号,日期,商品编号,进数量,出数量,价格,进出仓) "
    "select (array['采购进仓','销售出仓','销售退货','采购退回'])[1+g%4],'CG01-'||lpad((g/4)::text,12,'0'),"
    "timestamp '2025-01-01'+(g/100000)*interval '1 month'+(g%100000)*interval '24 second',1+(g::bigint*7919)%100000,"
    "case when g%2=0 then 1+g%5 else 0 end,case when g%2=1 then 1+g%5 else 0 end,50,1+g%5 from generate_series(0,999999) g",
    // 100,000 receivables with money still open
    "insert into 借贷结算 (单号,往来单位,项目,类别,应收金额,已收金额,业务日期,期限日期,shopid) "
    "select 'XS02-'||lpad(g::text,12,'0'),1+g%1000,10901,'应收',100+g%50,(g%3)*10,timestamp '2025-01-01'+g*interval '5 minute',"
    "timestamp '2025-02-01'+g*interval '5 minute',1 from generate_series(1,100000) g",
    "set session_replication_role = origin",
    "analyze",
};

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Processor time of this process (the database server's work is not in it).
double cpuMs()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The report's own SQL fetched with nothing else: every value of every row read.
double bare(const reports::Built &b, int *rows)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = Sql::exec(DM->CON1(), b.sql, b.params);
    const int n = q.record().count();
    int count = 0;
    while (q.next()) {
        for (int i = 0; i < n; ++i)
            (void)q.value(i);
        ++count;
    }
    *rows = count;
    return t.nsecsElapsed() / 1e6;
}

// 查询 as pressed, until the grid and its footer have been drawn.
double report(ReportWindow &w, int *rows)
{
    QElapsedTimer t;
    t.start();
    w.b8Click();
    w.G1->repaint();
    QApplication::processEvents();
    *rows = w.Q1.recordCount();
    return t.nsecsElapsed() / 1e6;
}

void workload(const char *cls, const QDate &from, const QDate &to, bool memory)
{
    const reports::Kind *k = reports::Find(L(cls));
    const long before = residentKb();
    ReportWindow w(*k);
    w.resize(1280, 720);
    w.show();
    QApplication::processEvents();
    w.t1->setDate(from);
    w.t2->setDate(to);
    const reports::Built b = reports::Build(*k, w.CurrentFilter());
    QVector<double> tr, tb, cr, cb;
    int rows = 0, bareRows = 0;
    for (int round = 0; round < 5; ++round) {
        double c = cpuMs();
        tb << bare(b, &bareRows);
        cb << cpuMs() - c;
        c = cpuMs();
        tr << report(w, &rows);
        cr << cpuMs() - c;
    }
    const double r = median(tr), s = median(tb);
    std::printf("%-10s rows %7d  report %8.1f ms  bare SQL %8.1f ms  ratio %.2f  (boxes %s)\n", cls, rows, r, s, r / s,
                qPrintable(w.m[0] ? w.m[0]->text() : QString()));
    std::printf("  this process's processor time: report %.1f ms, bare SQL %.1f ms\n", median(cr), median(cb));
    if (rows != bareRows)
        std::printf("  row counts differ: %d against %d\n", rows, bareRows);
    if (memory)
        std::printf("  resident memory of the window with its result: %.1f MB\n", (residentKb() - before) / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnv env;
    QElapsedTimer seed;
    seed.start();
    for (const char *s : Seed)
        env.exec(L(s));
    std::printf("account set: 100,000 products, 200,000 sales documents, 1,000,000 sales lines, 1,000,000 ledger rows,\n"
                "100,000 open receivables (seeded in %.0f s)\n",
                seed.elapsed() / 1000.0);
    workload("Trxsspmx", QDate(2025, 2, 1), QDate(2025, 2, 20), true);
    workload("Trxssphz", QDate(2025, 1, 1), QDate(2025, 12, 31), false);
    workload("TBsplt", QDate(2025, 3, 1), QDate(2025, 3, 31), false);     // one month of the ledger
    workload("Trwsktj", QDate(2025, 1, 1), QDate(2025, 1, 1), false);     // 按日期 unticked: every open item
    return 0;
}
