// Benchmark of the POS counter (run by hand through bench/pos-bench.sh): the
// time from the Enter key of a bar-code scan to the line shown in the grid,
// 1,000 scans on an account set with 100 products and on one with 100,000,
// in sales of 20 lines and in one sale that grows to 1,000 lines; and
// settling a 20-line sale in cash.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tposxs.h"
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

double percentile(QVector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min<qsizetype>(v.size() - 1, qsizetype(p * v.size()))];
}

struct Figures {
    double scan = 0, scan95 = 0, scanLong = 0, settle = 0;
};

void products(TestEnv &env, int from, int to)
{
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价,条形码,助记码) "
                            "select g, '商品'||g, '类别'||(g % 40), '个', 1 + (g % 300) * 0.5, '69'||lpad(g::text,11,'0'), 'SP'||g "
                            "from generate_series(?::int,?::int) g"),
             {from, to});
    env.exec(QStringLiteral("analyze 商品资料"));
}

// One scan as the counter makes it: the code typed, Enter, and the screen repainted.
double scanOnce(Tposxs &f, int product)
{
    QElapsedTimer t;
    t.start();
    f.e_code->setText(QStringLiteral("69") + QString::number(product).rightJustified(11, QLatin1Char('0')));
    QTest::keyClick(f.e_code, Qt::Key_Return);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

Figures measure(int productCount)
{
    Figures out;
    Tposxs f;
    f.resize(1180, 660);
    f.show();
    f.c_scan->setChecked(true);
    f.c_auto->setChecked(true);
    f.c_print->setChecked(false);
    QCoreApplication::processEvents();
    auto *rng = QRandomGenerator::global();

    // sales of 20 lines, as at the counter
    QVector<double> scans;
    for (int i = 0; i < 1000; ++i) {
        if (i % 20 == 0)
            f.sale().StartNewSale();
        scans << scanOnce(f, 1 + int(rng->bounded(productCount)));
    }
    out.scan = percentile(scans, 0.5);
    out.scan95 = percentile(scans, 0.95);

    // one sale that grows to 1,000 lines
    f.sale().StartNewSale();
    QVector<double> longSale;
    for (int i = 0; i < 1000; ++i)
        longSale << scanOnce(f, 1 + (i * 97) % productCount);
    out.scanLong = percentile(longSale, 0.5);

    // settling a sale of 20 lines in cash
    QVector<double> settles;
    for (int round = 0; round < 15; ++round) {
        f.sale().StartNewSale();
        for (int i = 0; i < 20; ++i)
            scanOnce(f, 1 + int(rng->bounded(productCount)));
        QElapsedTimer t;
        t.start();
        if (!f.sale().SettleSale(false))
            qFatal("the sale was not settled");
        settles << t.nsecsElapsed() / 1e6;
    }
    out.settle = percentile(settles, 0.5);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,类别) values (9,'零售客户','往来客商')"));
    G.LocalWareId = 1;
    G.LocalBankId = 1;
    G.LocalCusId = 9;

    products(env, 1, 100);
    const Figures small = measure(100);
    products(env, 101, 100000);
    const Figures large = measure(100000);

    std::printf("milliseconds; scans: Enter to the line shown, 1,000 each\n");
    std::printf("%-44s %9s %9s %7s\n", "", "100", "100,000", "ratio");
    std::printf("%-44s %9.2f %9.2f %7.2f\n", "scan, median (sales of 20 lines)", small.scan, large.scan, large.scan / small.scan);
    std::printf("%-44s %9.2f %9.2f %7.2f\n", "scan, 95th percentile", small.scan95, large.scan95, large.scan95 / small.scan95);
    std::printf("%-44s %9.2f %9.2f %7.2f\n", "scan, median (one sale growing to 1,000)", small.scanLong, large.scanLong,
                large.scanLong / small.scanLong);
    std::printf("%-44s %9.2f %9.2f %7.2f\n", "settle a 20-line sale in cash, median of 15", small.settle, large.settle,
                large.settle / small.settle);
    std::printf("scan median against the 20 ms goal: %.2f\n", large.scan / 20.0);
    return 0;
}
