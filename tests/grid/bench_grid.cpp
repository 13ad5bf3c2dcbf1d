// Grid speed with many rows: open, footer, sort, group, paint, export.
// Not part of ctest; run it with
//   bench/grid-bench.sh
// It prints each step for 10,000 and 100,000 rows and their ratio (10 means linear).
#include "DataSet.h"
#include "Grid.h"
#include "TestEnv.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "Libraries.h"

namespace {

// Milliseconds spent in each step of one run.
struct Times { qint64 open, model, footer, sort, group, paint, expo; };

Times run(TestEnv &env, int n)
{
    Times t{};
    QElapsedTimer clock;
    DataSet q;
    // Each restart() returns the time since the previous mark and starts a new one, so each field
    // times only its own step.
    clock.start();
    // The bound parameter sets the row count, and g % 17 spreads the rows over 17 warehouses,
    // which the grouping step later uses.
    q.openSql(env.dm().CON1(), QStringLiteral(
        "select g as autoid, '仓库' || (g % 17) as 仓库, '商品' || g as 品名, (g % 7)::numeric(18,4) as 数量, "
        "(g % 1000 + 0.5)::numeric(19,4) as 实收金额, date '2026-01-01' + (g % 300) as 日期 from generate_series(1, ?) g"), {n});
    t.open = clock.restart();
    Grid grid;
    grid.resize(1200, 800);
    grid.setColumns({GridColumn::text(QStringLiteral("仓库")), GridColumn::text(QStringLiteral("品名")),
                     GridColumn::number(QStringLiteral("数量"), GridColumn::Qty),
                     GridColumn::number(QStringLiteral("实收金额"), GridColumn::Money),
                     GridColumn::number(QStringLiteral("日期"), GridColumn::Date)});
    grid.setFooter({{QStringLiteral("品名"), GridSummary::Count, QStringLiteral("商品=#（项）")},
                    {QStringLiteral("实收金额"), GridSummary::Sum, QStringLiteral("实收=#.##")}});
    grid.setGroupSummaries({{QStringLiteral("实收金额"), GridSummary::Sum, QStringLiteral("实收金额=0.00")}});
    grid.alertWhenNegative(QStringLiteral("实收金额"));
    grid.setDataSet(&q);
    t.model = clock.restart();
    // Times asking for one footer cell's text once the data set is attached.
    grid.model()->footerText(1);
    t.footer = clock.restart();
    grid.model()->sortBy(QStringLiteral("实收金额"), Qt::DescendingOrder);
    t.sort = clock.restart();
    grid.groupBy(QStringLiteral("仓库"));
    // Grouping is timed together with asking for the first group's text.
    grid.model()->groupText(0);
    t.group = clock.restart();
    // Rendering the grid into a pixmap stands for the paint cost.
    grid.grab();
    t.paint = clock.restart();
    QString error;
    grid.exportXlsx(env.home() + QStringLiteral("bench.xlsx"), QStringLiteral("bench"), &error);
    t.expo = clock.restart();
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnv env;
    // Both sizes run in one test environment, the smaller one first.
    const Times a = run(env, 10000), b = run(env, 100000);
    auto line = [](const char *what, qint64 x, qint64 y) {
        // A zero first time prints a ratio of 0.0 instead of dividing; 40 ms against 400 ms prints
        // x10.0.
        std::printf("%-8s %7lld ms %7lld ms   x%.1f\n", what, (long long)x, (long long)y, x ? double(y) / double(x) : 0.0);
    };
    std::printf("step       10,000    100,000   ratio\n");
    line("open", a.open, b.open);
    line("model", a.model, b.model);
    line("footer", a.footer, b.footer);
    line("sort", a.sort, b.sort);
    line("group", a.group, b.group);
    line("paint", a.paint, b.paint);
    line("export", a.expo, b.expo);
    return 0;
}
