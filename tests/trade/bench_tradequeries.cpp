// Speed of the purchase, sales and trade-line queries on 1,000,000 purchase
// lines and 1,000,000 sales lines (200,000 documents each). Not part of ctest;
// run it with
//   bench/trade-query-bench.sh
// For each window it times the opening (construction with the 100 newest
// documents and the lines of the first) and 查询 until the grid has been
// drawn, against the same SQL fetched bare (the list, and for the two
// document queries the lines of the first document, which the window reads
// too), and prints the medians of nine rounds and their ratio.
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tjxcx.h"
#include "TradeQuery.h"
#include "TradeQueryWindow.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

using namespace TradeQuery;

namespace {

QString L(const char *s) { return QString::fromUtf8(s); }

// 1,000 documents a day over 200 days from 2025-01-01, five lines each, on both sides.
const char *const Seed[] = {
    "set session_replication_role = replica",
    "insert into 企业仓库 (编号,仓库,shopid) select g,'仓库'||g,1 from generate_series(2,5) g",
    "insert into 雇员资料 (编号,名字) select g,'业务员'||g from generate_series(1,20) g",
    "insert into 联系资料 (编号,名称,类别) select g,'往来单位'||g,'往来客商' from generate_series(1,1000) g",
    "insert into 商品资料 (商品编号,品名,助记码,类别,单位) select g,'商品'||g,'SP'||g,'类别'||(g%50),'个' from generate_series(1,100000) g",
    "insert into 采购主表 (单号,流水号,供应商,采购员,采购仓库,采购日期,采购金额,实付金额,shopid) "
    "select 'CG01-'||lpad(g::text,12,'0'),'№：01'||g,1+g%1000,1+g%20,1+g%5,"
    "timestamp '2025-01-01'+(g/1000)*interval '1 day'+(g%1000)*interval '60 second',500,480,1 from generate_series(0,199999) g",
    "insert into 销售主表 (单号,流水号,客户编号,销售员,销售仓库,销售日期,销售总额,实收金额,shopid) "
    "select 'XS01-'||lpad(g::text,12,'0'),'№：01'||g,1+g%1000,1+g%20,1+g%5,"
    "timestamp '2025-01-01'+(g/1000)*interval '1 day'+(g%1000)*interval '60 second',500,480,1 from generate_series(0,199999) g",
    "insert into 借贷结算 (单号,往来单位,项目,类别,应付金额,业务日期,shopid) "
    "select 'CG01-'||lpad(g::text,12,'0'),1+g%1000,10906,'应付',480,timestamp '2025-01-01',1 from generate_series(0,199999) g",
    "insert into 借贷结算 (单号,往来单位,项目,类别,应收金额,业务日期,shopid) "
    "select 'XS01-'||lpad(g::text,12,'0'),1+g%1000,10901,'应收',480,timestamp '2025-01-01',1 from generate_series(0,199999) g",
    "insert into 采购明细 (单号,商品编号,数量,价格) "
    "select 'CG01-'||lpad((g/5)::text,12,'0'),1+(g::bigint*7919)%100000,1+g%3,100 from generate_series(0,999999) g",
    "insert into 销售明细 (单号,商品编号,数量,价格,实收金额) "
    "select 'XS01-'||lpad((g/5)::text,12,'0'),1+(g::bigint*7919)%100000,1+g%3,100,100*(1+g%3) from generate_series(0,999999) g",
    "set session_replication_role = origin",
    "analyze",
};

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Every value of every row read; the first row's 单号 given back.
int fetch(const Statement &st, QString *firstBill)
{
    QSqlQuery q = Sql::exec(DM->CON1(), st.sql, st.params);
    const int n = q.record().count();
    const int bill = q.record().indexOf(QStringLiteral("单号"));
    int count = 0;
    while (q.next()) {
        for (int i = 0; i < n; ++i)
            (void)q.value(i);
        if (count == 0 && firstBill && bill >= 0)
            *firstBill = q.value(bill).toString().trimmed();
        ++count;
    }
    return count;
}

double bare(const Statement &st, int *rows, const Side *withLinesOf = nullptr)
{
    QElapsedTimer t;
    t.start();
    QString first;
    *rows = fetch(st, &first);
    if (withLinesOf && !first.isEmpty())
        fetch(Lines(*withLinesOf, first), nullptr);
    return t.nsecsElapsed() / 1e6;
}

void report(const char *what, const QVector<double> &window, const QVector<double> &sql, int rows, int bareRows)
{
    const double a = median(window), b = median(sql);
    std::printf("%-34s rows %7d  window %8.1f ms  bare SQL %8.1f ms  ratio %.2f\n", what, rows, a, b, a / b);
    if (rows != bareRows)
        std::printf("  row counts differ: %d against %d\n", rows, bareRows);
}

void listWindow(const Side &side, const QString &partner)
{
    QVector<double> open, openSql, search, searchSql;
    int rows = 0, bareRows = 0, sRows = 0, sBare = 0;
    Search s;
    s.text = partner;
    s.byDate = true;
    s.from = QDate(2025, 3, 1);
    s.to = QDate(2025, 3, 31);
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        auto *w = new TradeQueryWindow(side);
        w->resize(1280, 720);
        w->show();
        w->G1->repaint();
        w->G2->repaint();
        QApplication::processEvents();
        open << t.nsecsElapsed() / 1e6;
        rows = w->Q1.recordCount();
        openSql << bare(Opening(side), &bareRows, &side);

        w->e1->setText(s.text);
        w->c1->setChecked(true);
        w->t1->setDate(s.from);
        w->t2->setDate(s.to);
        t.restart();
        w->b2Click();
        w->G1->repaint();
        QApplication::processEvents();
        search << t.nsecsElapsed() / 1e6;
        sRows = w->Q1.recordCount();
        searchSql << bare(Listing(side, s), &sBare, &side);
        delete w;
    }
    report(qPrintable(side.className + L(" opening")), open, openSql, rows, bareRows);
    report(qPrintable(side.className + L(" 查询 partner + one month")), search, searchSql, sRows, sBare);
}

void lineWindow(bool sales, bool byPartner, const QString &text)
{
    QVector<double> win, sql;
    int rows = 0, bareRows = 0;
    LineSearch s;
    s.text = text;
    s.byPartner = byPartner;
    s.byDate = true;
    s.from = QDate(2025, 3, 1);
    s.to = QDate(2025, 3, 31);
    Tjxcx w;
    w.resize(1280, 720);
    w.show();
    (sales ? w.r2 : w.r1)->setChecked(true);
    (byPartner ? w.r4 : w.r3)->setChecked(true);
    w.c1->setChecked(true);
    w.t1->setDate(s.from);
    w.t2->setDate(s.to);
    w.e1->setText(text);
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        w.b1Click();
        w.G1->repaint();
        QApplication::processEvents();
        win << t.nsecsElapsed() / 1e6;
        rows = w.Q1.recordCount();
        sql << bare(TradeLines(sales ? Side::Sales() : Side::Purchase(), s), &bareRows);
    }
    report(qPrintable(QStringLiteral("Tjxcx %1 %2 + one month").arg(sales ? L("销售") : L("采购"), byPartner ? L("来往单位") : L("商品名称"))),
           win, sql, rows, bareRows);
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
    G.SeeAllShops = 1;
    G.ScopeShopId = 0;
    std::printf("account set: 200,000 purchase and 200,000 sales documents, 1,000,000 lines each (seeded in %.0f s)\n",
                seed.elapsed() / 1000.0);
    listWindow(Side::Purchase(), L("往来单位12"));
    listWindow(Side::Sales(), L("往来单位12"));
    lineWindow(false, false, L("商品12"));
    lineWindow(true, true, L("往来单位12"));
    return 0;
}
