// Benchmark of the brand-sale register and the follow-up list (run by hand
// through bench/customercare-bench.sh): on 200,000 brand records and 500,000
// follow-up rows, the opening lists, 查询所有业务数据, a partner-name search and
// the follow-up search with text, each against its bare statement.
#include "Bench.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tppda.h"
#include "Tywgj.h"
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Libraries.h"

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }

using Bench::bare;
using Bench::median;

// One list of a window, run as the window runs it, against its statement bare.
void measure(const QString &what, ServiceRoad &road, const std::function<void()> &run, int rounds = 9)
{
    // the same rows into a list no window shows: what the window adds beyond reading them
    QVector<double> form, plain, alone;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        run();
        form << t.nsecsElapsed() / 1e6;
        plain << bare(road.lastSql(), road.lastParams());
        DataSet list;
        t.restart();
        DM->OpenSql(list, road.lastSql(), road.lastParams());
        alone << t.nsecsElapsed() / 1e6;
    }
    std::printf("%-30s %7d rows  %9.1f ms  bare %9.1f ms  ratio %.2f  (rows alone %.1f ms)\n", qPrintable(what),
                int(road.list.recordCount()), median(form), median(plain), median(form) / median(plain), median(alone));
}

void search(ServiceRoad &road, int kind, const QString &text)
{
    QVariantList params;
    const QString sql = road.SearchSql(kind, text, &params);
    road.Load(sql, params);
}
} // namespace

class BenchCustomerCare : public QObject {
    Q_OBJECT
private slots:
    void brandRegisterAndFollowUps()
    {
        TestEnv env;
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        env.exec(L("insert into 联系资料(编号,名称,类别) select g, '客户' || g, '往来客商' from generate_series(1,5000) g"));
        env.exec(L("insert into 商品资料(商品编号,品名,单位) select g, '笔记本' || g, '台' from generate_series(1,2000) g"));
        env.exec(L("insert into 品牌档案(流水号,单号,客户编号,联系人,商品编号,销售价格,销售日期,销售人员,回执单号,序列号1,shopid) "
                   "select '№：01' || g, 'XS01-' || lpad(g::text, 12, '0'), 1 + g % 5000, '联系人' || (g % 997), 1 + g % 2000, 4999, "
                   "timestamp '2020-01-01' + (g || ' minutes')::interval, 1, 'HZ' || g, 'SN' || g, 1 from generate_series(1,200000) g"));
        // the older rows followed up, the newest tenth open, and one older row in a thousand forgotten
        env.exec(L("insert into 业务跟进(业务单号,跟进项目,跟进内容,客户,联系人,业务人员,业务金额,完成,shopid) "
                   "select 'BZ01-' || lpad(g::text, 12, '0'), case when g % 2 = 0 then '维护业务' else '品牌销售' end, '不开机', "
                   "'客户' || (1 + g % 5000), '联系人' || (g % 997), 1, 100, "
                   "case when g > 450000 or g % 1000 = 0 then 0 else -1 end, 1 from generate_series(1,500000) g"));
        env.exec(L("analyze"));

        Tppda brand;
        BrandSaleRoad &b = brand.sale();
        measure(L("品牌档案 opening (100)"), b, [&] { b.Open(); });
        measure(L("查询所有业务数据"), b, [&] { search(b, 4, L("查询所有")); });
        measure(L("按往来客户或联系人 客户17"), b, [&] { search(b, 3, L("客户17")); });

        Tywgj follow;
        FollowUpRoad &f = follow.followUp();
        measure(L("业务跟进 opening (500)"), f, [&] { f.Open(); });
        f.setStateFilter(false, false);
        measure(L("业务跟进 客户17 (all)"), f, [&] { search(f, 0, L("客户17")); });
        f.setStateFilter(false, true);
        measure(L("业务跟进 客户17 已跟进"), f, [&] { search(f, 0, L("客户17")); });
    }
};

QTEST_MAIN(BenchCustomerCare)
#include "bench_customercare.moc"
