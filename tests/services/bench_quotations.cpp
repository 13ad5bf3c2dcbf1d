// Benchmark of the quotations (run by hand through bench/quotation-bench.sh): on
// 100,000 assembly quotations with 1,000,000 lines, opening the window, a name
// search and turning a 50-line quotation into a sale, each against its bare
// statements.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Numbers.h"
#include "ServerTime.h"
#include "Tdiy.h"
#include "TestEnv.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {
// Times the assembly-quotation window against the same SQL run directly. The test fills a test
// database with 100,000 quotations of ten lines each. It then repeats three operations nine rounds
// each: opening the quote road (inside the Tdiy form and on its own), a customer-name search, and
// converting one 50-line quotation into a sale. The helpers below do the shared work: bare runs a
// statement and reads every cell so fetching is counted, median picks the middle round, and report
// prints one aligned line with form time, bare time and their ratio.
QString L(const char *s) { return QString::fromUtf8(s); }

// The vector is taken by value, so sorting leaves the caller's timings untouched. With nine
// rounds, index 9/2 = 4 is the fifth of nine sorted values, the median. With an even count it
// would take the upper of the two middle values.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Elapsed nanoseconds become fractional milliseconds, so sub-millisecond statements still show a
// nonzero time.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The statement as it stands, every value of every row read.
double bare(const QString &sql, const QVariantList &params = {})
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = Sql::exec(DM->CON1(), sql, params);
    // The column count is read once from the record. Touching every value of every row makes the
    // bare figure include fetching and conversion, as loading the form's dataset does.
    const int n = q.record().count();
    while (q.next())
        for (int i = 0; i < n; ++i)
            (void)q.value(i);
    return ms(t);
}

void report(const char *what, int rows, double form, double plain)
{
    // The ratio is form over bare: above 1 means the form costs more than its statements. A bare
    // time of zero prints ratio 0 instead of dividing by zero.
    std::printf("%-34s %7d rows  %9.1f ms  bare %9.1f ms  ratio %.2f\n", what, rows, form, plain, plain > 0 ? form / plain : 0.0);
}
} // namespace

class BenchQuotations : public QObject {
    Q_OBJECT
private slots:
    void assemblyQuotations()
    {
        TestEnv env;
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        // Cleared here so the openings below run without a pending bill; it is set only around the
        // conversion's own Open further down.
        G.OpenBillPending = 0;
        env.exec(L("insert into 联系资料(编号,名称,类别) select g, '客户' || g, '往来客商' from generate_series(1,2000) g"));
        env.exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价,平均价) select g, '配件' || g, 'CPU', '个', 15, 10 from generate_series(1,500) g"));
        env.exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        // bulk rows without the registers: the window only reads them
        env.exec(L("set session_replication_role = replica"));
        // Numbers are zero-padded to twelve digits, so text order matches numeric order. Customer
        // 1 + g % 2000 spreads the quotations over all 2,000 contacts, and each header is one
        // minute later than the previous one.
        env.exec(L("insert into diy主表(单号,流水号,shopid,状态,客户,客户名称,电话,地址,仓库,经手人,日期,录入日期,金额,备注) "
                   "select 'ZD01-' || lpad(g::text, 12, '0'), g::text, 1, '新装报价', 1 + g % 2000, '客户' || (1 + g % 2000), "
                   "'0755', '深圳', 1, 1, timestamp '2020-01-01' + (g || ' minutes')::interval, "
                   "timestamp '2020-01-01' + (g || ' minutes')::interval, 150, '' from generate_series(1,100000) g"));
        // Line g of 0..999,999 belongs to quotation 1 + g/10, so every quotation gets exactly ten
        // lines. For example, g = 0..9 go to number 1 and g = 999,999 goes to number 100,000. The
        // product cycles as 1 + g % 500.
        env.exec(L("insert into diy明细(单号,类别,商品编号,商品名称,数量,单位,价格,成本) "
                   "select 'ZD01-' || lpad((1 + g / 10)::text, 12, '0'), 'CPU', 1 + g % 500, '配件' || (1 + g % 500), 1, '个', 15, 10 "
                   "from generate_series(0,999999) g"));
        env.exec(L("set session_replication_role = origin"));
        // Planner statistics are refreshed after the bulk load, so both the form and the bare
        // statements are planned for the real row counts.
        env.exec(L("analyze"));
        const int rounds = 9;

        Tdiy f;
        QuoteRoad &road = f.quote();
        {
            QVector<double> form, plain;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                road.Open();
                form << ms(t);
                // The bare list takes shop 1's thirty highest autoids and reorders them ascending.
                const QString list = L("select * from diy主表 where autoid in (select autoid from diy主表  where  shopid=1  "
                                       "order by autoid desc limit 30) order by autoid");
                // the statements of an opening: the list, the lines and the audit badge of the last
                plain << bare(list) + bare(L("select * from diy明细 where 单号=? order by autoid"), {road.billNo()})
                             + bare(L("select 1 from 业务审核 where 单号=? and 审核=0"), {road.billNo()});
            }
            // The row count reported is what the header dataset holds after the last round.
            report("opening (30 newest + lines)", road.header.recordCount(), median(form), median(plain));
            // A second road over the same data, built without the Tdiy window, is timed against
            // the same bare sum. This sets the window's own cost apart from the road's.
            QuoteRoad alone(Quotes::Assembly());
            QVector<double> r2;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                alone.Open();
                r2 << ms(t);
            }
            report("opening, road alone", alone.header.recordCount(), median(r2), median(plain));
        }
        {
            QVector<double> form, plain;
            f.e_search->setText(L("客户17"));
            // One contains-pattern is bound twice, once for the customer name and once for the
            // bill number.
            const QString pattern = Sql::likeContains(L("客户17"));
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                road.Search(f.b2, f.e_search);
                form << ms(t);
                plain << bare(L("select * from diy主表 where (客户名称 ilike ? or 单号 ilike ?)  and shopid=1  order by autoid limit 1000"),
                              {pattern, pattern});
            }
            report("name search", road.header.recordCount(), median(form), median(plain));
        }
        {
            // a sold 50-line quotation, turned into a sale each round
            env.exec(L("insert into diy主表(单号,流水号,shopid,状态,客户,客户名称,电话,地址,仓库,经手人,日期,录入日期,金额) "
                       "values ('ZD01-B',  'B', 1, '销售完成', 1, '客户1', '0755', '深圳', 1, 1, now(), now(), 750)"));
            env.exec(L("insert into diy明细(单号,类别,商品编号,商品名称,数量,单位,价格,成本,保修说明) "
                       "select 'ZD01-B', 'CPU', g, '配件' || g, 1, '个', 15, 10, '保修一年' from generate_series(1,50) g"));
            // The bill number and the pending flag are set only for this Open, so the road lands
            // on ZD01-B before the timed conversions.
            G.OpenBillNo = L("ZD01-B");
            G.OpenBillPending = 1;
            road.Open();
            G.OpenBillPending = 0;
            QVector<double> form, plain;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                // The same quotation is converted in every round. An empty returned sale number
                // stops the whole run.
                const QString sale = road.ConvertToSale();
                form << ms(t);
                if (sale.isEmpty())
                    qFatal("conversion failed");
                // the same statements bare: the quotation read, the products' costs, one header and 50 lines
                t.restart();
                // Sync falls inside the bare timing because the timer was restarted just before
                // it.
                ServerTime::Sync();
                {
                    Transaction tr(DM->CON1());
                    bare(L("select * from diy主表 where 单号=?"), {L("ZD01-B")});
                    bare(L("select 商品编号,数量,价格,保修说明 from diy明细 where 单号=? and 商品编号<>0 order by autoid"), {L("ZD01-B")});
                    // The 50 product rows are read with a row lock, as a conversion reading costs
                    // would do.
                    bare(L("select 商品编号,平均价 from 商品资料 where 商品编号 between 1 and 50 order by 商品编号 for update"));
                    const QString no = Numbers::NewBillNo(L("XS"), L("销售主表"), L("单号"));
                    const QString serial = Numbers::NewSerialNo(L("销售主表"), L("流水号"));
                    // The header totals follow from the lines: 750 = 50 × 15 sold, and a cost of
                    // 500 = 50 × 10.
                    Sql::exec(DM->CON1(), L("insert into 销售主表(shopid,单号,流水号,录入日期,销售日期,销售仓库,销售员,操作员,客户编号,联系电话,联系地址,收款期限,备注,销售总额,实收金额,销售成本)"
                                            "values(1,?,?,now(),now(),1,1,1000,1,'0755','深圳',0,'x',750,750,500)"),
                              {no, serial});
                    // Each line is its own statement, so the bare side pays 50 round trips.
                    for (int i = 1; i <= 50; ++i)
                        Sql::exec(DM->CON1(), L("insert into 销售明细(单号,商品编号,数量,价格,实收金额,质保期,进价,件数,件数量,折扣,折扣金额)"
                                                "values(?,?,1,15,15,'保修一年',10,1,1,100,0)"),
                                  {no, i});
                    tr.commit();
                }
                plain << ms(t);
            }
            report("50-line conversion", 50, median(form), median(plain));
        }
    }
};

QTEST_MAIN(BenchQuotations)
#include "bench_quotations.moc"
