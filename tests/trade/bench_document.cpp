// Benchmark of the document road (run by hand through bench/document-bench.sh):
// opening the sales outbound and saving a 50-line document on an empty account
// set and on one holding 100,000 sales documents, and the save against bare
// inserts of the same rows.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Txscc.h"
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

ProductPick pick(int id)
{
    ProductPick p;
    p.productId = id;
    p.name = QStringLiteral("商品%1").arg(id);
    p.unit = QStringLiteral("个");
    p.price = Money::fromInt(10 + id);
    p.averageCost = Money::fromInt(5);
    return p;
}

struct Figures {
    double open = 0, save = 0, bare = 0;
};

Figures measure(TestEnv &env, int rounds)
{
    QVector<double> open, save, bare;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        auto f = std::make_unique<Txscc>();
        open << t.nsecsElapsed() / 1e6;

        f->b2Click();
        f->PickContact(3, {5, QStringLiteral("客户"), {}, {}, {}, {}});
        for (int i = 1; i <= 50; ++i)
            f->PickProduct(4, pick(i));
        t.restart();
        f->road().Save();
        save << t.nsecsElapsed() / 1e6;
        f.reset();

        // the same rows as plain statements
        static int serial = 1000;
        const QString no = QStringLiteral("XS99-20261212%1").arg(++serial);
        t.restart();
        {
            Transaction tx(env.dm().CON1());
            env.exec(QStringLiteral("insert into 销售主表(单号,客户编号,销售仓库,销售方式,销售员,实收金额,录入日期) values(?,5,1,18,1,100,now())"), {no});
            for (int i = 1; i <= 50; ++i)
                env.exec(QStringLiteral("insert into 销售明细(单号,商品编号,数量,价格,进价,折扣,实收金额) values(?,?,1,?,5,100,?)"),
                         {no, i, 10 + i, 10 + i});
            tx.commit();
        }
        bare << t.nsecsElapsed() / 1e6;
    }
    return {median(open), median(save), median(bare)};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,单位) select g, '商品'||g, '个' from generate_series(1,50) g"));
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,类别) values (5,'客户','往来客商')"));
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
    G.DefaultEmpId = 1;
    G.DefaultWareId = 1;
    const int rounds = 5;
    const Figures empty = measure(env, rounds);

    // 100,000 documents of other days with two lines each (seeded without the registers' work)
    env.exec(QStringLiteral("set session_replication_role = replica"));
    env.exec(QStringLiteral("insert into 销售主表(单号,客户编号,销售仓库,销售方式,销售员,实收金额,录入日期,shopid) "
                            "select 'XS02-2025'||lpad(g::text,8,'0'), 5, 1, 18, 1, 100, now() - interval '1 day', 1 from generate_series(1,100000) g"));
    env.exec(QStringLiteral("insert into 销售明细(单号,商品编号,数量,价格) select 'XS02-2025'||lpad(g::text,8,'0'), 1 + g % 50, 1, 10 "
                            "from generate_series(1,100000) g, generate_series(1,2)"));
    env.exec(QStringLiteral("set session_replication_role = origin"));
    env.exec(QStringLiteral("analyze"));
    const Figures large = measure(env, rounds);

    std::printf("median of %d rounds, milliseconds\n", rounds);
    std::printf("%-28s %10s %10s %8s\n", "", "empty", "100,000", "ratio");
    std::printf("%-28s %10.1f %10.1f %8.2f\n", "open the form", empty.open, large.open, large.open / empty.open);
    std::printf("%-28s %10.1f %10.1f %8.2f\n", "save 50 lines", empty.save, large.save, large.save / empty.save);
    std::printf("%-28s %10.1f %10.1f %8.2f\n", "bare inserts of the rows", empty.bare, large.bare, large.bare / empty.bare);
    std::printf("save / bare inserts: %.2f (empty), %.2f (100,000)\n", empty.save / empty.bare, large.save / large.bare);
    return 0;
}
