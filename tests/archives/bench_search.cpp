// Product search speed of the selection dialog (one search per keystroke) and
// of the product browser (on Enter), on account sets of 1,000 and 100,000
// products. Not part of ctest; run it with
//   bench/search-bench.sh
// It prints the median and slowest time of each workload for both sizes and
// the ratio of the medians (1 means the size does not matter).
#include "DataSet.h"
#include "Globals.h"
#include "Grid.h"
#include "PickQueries.h"
#include "TestEnv.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

// Names from twenty brands and twenty-five kinds of goods with a model code,
// mnemonics from their pinyin initials, three organisations, one in fifty discontinued.
const char *const Seed = R"(
insert into 商品资料 (商品编号,料号,条形码,品名,助记码,类别,规格,产地,单位,进价,销售价,贵宾价,其它价,平均价,库存,保修期,保质期,停用,shopid)
select n, 'P' || n, '69' || lpad(n::text, 11, '0'),
       b.name || i.name || ' ' || chr(65 + n % 26) || (n % 997),
       b.py || i.py || lower(chr(65 + n % 26)) || (n % 997),
       i.cat, (n % 50) || 'x' || (n % 7), '中国', i.unit,
       n % 900 + 10, n % 900 + 25, n % 900 + 20, 0, n % 900 + 12, n % 40, '一年', 365,
       case when n % 50 = 0 then -1 else 0 end, 1 + n % 3
  from generate_series(1, ?) n
  cross join lateral (select * from (values
      (0,'联想','lx'),(1,'罗技','lj'),(2,'华为','hw'),(3,'小米','xm'),(4,'惠普','hp'),(5,'戴尔','de'),(6,'三星','sx'),
      (7,'金士顿','jsd'),(8,'希捷','xj'),(9,'西部数据','xbsj'),(10,'雷蛇','ls'),(11,'飞利浦','flp'),(12,'美的','md'),
      (13,'格力','gl'),(14,'海尔','he'),(15,'得力','dl'),(16,'晨光','cg'),(17,'齐心','qx'),(18,'公牛','gn'),(19,'绿联','ly'))
      v(k,name,py) where k = n % 20) b
  cross join lateral (select * from (values
      (0,'无线键盘','wxjp','外设','个'),(1,'有线鼠标','yxsb','外设','个'),(2,'液晶显示器','yjxsq','显示','台'),
      (3,'固态硬盘','gtyp','存储','块'),(4,'机械硬盘','jxyp','存储','块'),(5,'内存条','ncd','存储','条'),
      (6,'无线路由器','wxlyq','网络','台'),(7,'千兆交换机','qzjhj','网络','台'),(8,'激光打印机','jgdyj','办公设备','台'),
      (9,'墨盒','mh','耗材','个'),(10,'硒鼓','xg','耗材','个'),(11,'插线板','cxb','电源','个'),(12,'数据线','sjx','配件','条'),
      (13,'充电器','cdq','电源','个'),(14,'头戴耳机','tdej','影音','副'),(15,'蓝牙音箱','lyyx','影音','个'),
      (16,'高清摄像头','gqsxt','外设','个'),(17,'投影仪','tyy','办公设备','台'),(18,'扫描仪','smy','办公设备','台'),
      (19,'移动电源','yddy','电源','个'),(20,'笔记本','bjb','文具','本'),(21,'签字笔','qzb','文具','支'),
      (22,'文件夹','wjj','文具','个'),(23,'订书机','dsj','文具','个'),(24,'计算器','jsq','文具','个'))
      v(k,name,py,cat,unit) where k = (n / 20) % 25) i
)";

struct Search {
    int mode;   // dialog: ProductMode; browser: BrowserMode
    QString text;
};

// What an operator types: mnemonics letter by letter, Chinese words as the
// input method commits them, a model code, scanned bar codes.
QVector<Search> dialogWorkload()
{
    QVector<Search> w;
    for (const QString &word : {QStringLiteral("ljwxjp"), QStringLiteral("hwncd"), QStringLiteral("qzb")})
        for (int i = 1; i <= word.size(); ++i)
            w.append({0, word.left(i)});
    for (const QString &word : {QStringLiteral("键盘"), QStringLiteral("硬盘"), QStringLiteral("罗技"), QStringLiteral("无线路由器"),
                               QStringLiteral("墨盒"), QStringLiteral("签字笔"), QStringLiteral("金士顿内存条")})
        w.append({0, word});
    for (const QString &code : {QStringLiteral("K"), QStringLiteral("K5"), QStringLiteral("K52")})
        w.append({0, code});
    for (const QString &code : {QStringLiteral("6900000000777"), QStringLiteral("6900000000999")})
        w.append({1, code});
    return w;
}

QVector<Search> browserWorkload()
{
    return {{0, QStringLiteral("罗技无线键盘")}, {0, QStringLiteral("金士顿内存条")}, {0, QStringLiteral("lxgtyp")},
            {0, QStringLiteral("移动电源 T")}, {1, QStringLiteral("6900000000777")}, {1, QStringLiteral("P99")}};
}

struct Result {
    double median, slowest;
};

Result timeWorkload(bool dialog, int rounds)
{
    const QVector<Search> work = dialog ? dialogWorkload() : browserWorkload();
    DataSet q;
    Grid grid;
    grid.setDataSet(&q);
    grid.setColumns({GridColumn::text(QStringLiteral("品名")), GridColumn::number(QStringLiteral("销售价"), GridColumn::Money)});
    QVector<double> ms;
    QElapsedTimer clock;
    for (int r = 0; r < rounds + 1; ++r) {
        for (const Search &s : work) {
            clock.start();
            PickQueries::Open(q, dialog ? PickQueries::ProductsSearch(PickQueries::ProductMode(s.mode), s.text, {})
                                        : PickQueries::BrowserSearch(PickQueries::BrowserMode(s.mode), s.text, {}));
            grid.model()->rowCount();
            const double t = clock.nsecsElapsed() / 1e6;
            if (r > 0)   // the first round warms the caches
                ms.append(t);
            if (r == rounds && qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  %-14s %4d rows %8.2f ms\n", qPrintable(s.text), q.recordCount(), t);
        }
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.last()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = 5;
    Result d[2], b[2];
    const int sizes[2] = {1000, 100000};
    for (int i = 0; i < 2; ++i) {
        TestEnv env;
        env.exec(QString::fromUtf8(Seed), {sizes[i]});
        env.exec(QStringLiteral("analyze 商品资料"));
        G.GoodsShopFilter.clear();   // products shared between the organisations
        d[i] = timeWorkload(true, rounds);
        b[i] = timeWorkload(false, rounds);
        std::printf("%7d products: dialog keystroke search median %.2f ms (slowest %.2f ms); browser search median %.2f ms (slowest %.2f ms)\n",
                    sizes[i], d[i].median, d[i].slowest, b[i].median, b[i].slowest);
    }
    std::printf("ratio 100,000 / 1,000: dialog %.2f, browser %.2f\n", d[1].median / d[0].median, b[1].median / b[0].median);
    return 0;
}
