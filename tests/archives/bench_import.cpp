// Import speed: a 10,000-row goods sheet, as .xls and as .xlsx, into an
// account set holding 100 and 100,000 products. Not part of ctest; run it with
//   bench/import-bench.sh
// which writes the .xls with tests/archives/make_xls_fixtures.py. Each round
// reads the workbook and imports it (check pass, one transaction, 完整数据),
// then the imported rows are deleted again; the medians of five rounds and the
// ratio of the large account set to the small one are printed.
#include "ArchiveImport.h"
#include "FileChooser.h"
#include "Tsjzh.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Workbook.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <xlsxwriter.h>

#include "Libraries.h"

namespace {

// Turns a UTF-8 literal into a QString.
QString L(const char *s) { return QString::fromUtf8(s); }

// Sorts its own copy and takes the upper middle: index 2 of five rounds, index 1 of three.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The same rows as make_xls_fixtures.py --goods.
void writeXlsx(const QString &path, int n)
{
    // Row 0 holds the twelve titles; data rows run from 1 to n and fill columns 0 to 10, leaving
    // 备注 empty.
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "商品资料");
    const char *titles[] = {"料号", "类别", "品名", "单位", "进价", "销售价", "贵宾价", "规格", "条形码", "助记码", "产地", "备注"};
    for (int c = 0; c < 12; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), titles[c], nullptr);
    for (int i = 0; i < n; ++i) {
        const lxw_row_t r = lxw_row_t(i + 1);
        worksheet_write_number(ws, r, 0, 10000 + i, nullptr);
        worksheet_write_string(ws, r, 1, QStringLiteral("类别%1").arg(i % 50).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, r, 2, QStringLiteral("导入商品%1").arg(i, 6, 10, QLatin1Char('0')).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, r, 3, "个", nullptr);
        // For i = 0 the row has 料号 10000, 进价 10.5, 销售价 20, 贵宾价 18 and barcode 6900000000000; for i
        // = 95, 进价 is 10 + 5 + 0.5 = 15.5.
        worksheet_write_number(ws, r, 4, 10 + i % 90 + 0.5, nullptr);
        worksheet_write_number(ws, r, 5, 20 + i % 90, nullptr);
        worksheet_write_number(ws, r, 6, 18 + i % 90, nullptr);
        worksheet_write_string(ws, r, 7, QStringLiteral("规格%1").arg(i % 7).toUtf8().constData(), nullptr);
        worksheet_write_number(ws, r, 8, 6900000000000.0 + i, nullptr);
        worksheet_write_string(ws, r, 9, QStringLiteral("DRSP%1").arg(i).toUtf8().constData(), nullptr);
        worksheet_write_string(ws, r, 10, "产地", nullptr);
    }
    workbook_close(wb);
}

struct Figures {
    double read = 0, import = 0;
    int imported = 0;
};

// Times reading and importing separately in milliseconds over five rounds; after each round the
// products numbered above base are deleted and the table analysed, so every round starts from the
// same seeded set.
Figures run(TestEnv &env, const QString &path, int base)
{
    QVector<double> reads, imports;
    int imported = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        WorkbookSheet sheet;
        QString error;
        if (!Workbook::ReadSheet(path, L("商品资料"), &sheet, &error)) {
            std::printf("cannot read %s: %s\n", qPrintable(path), qPrintable(error));
            std::exit(1);
        }
        reads << t.nsecsElapsed() / 1e6;
        t.restart();
        const auto out = ArchiveImport::Import(sheet, ArchiveImport::Kind::Goods, {});
        imports << t.nsecsElapsed() / 1e6;
        imported = out.imported;
        env.exec(L("delete from 商品资料 where 商品编号 > ?"), {base});
        env.exec(L("vacuum analyze 商品资料"));
    }
    return {median(reads), median(imports), imported};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: bench_import <goods.xls of 10,000 rows>\n");
        return 2;
    }
    const QString xls = QString::fromLocal8Bit(argv[1]);
    // The workbook name drops its last four characters, so goods.xls becomes goods.xlsx next to
    // it.
    const QString xlsx = xls.left(xls.size() - 4) + L(".xlsx");
    writeXlsx(xlsx, 10000);
    G.OperatorShopId = 1;
    double total[2][2] = {};
    const int bases[2] = {100, 100000};
    for (int b = 0; b < 2; ++b) {
        TestEnv env;
        // Seeds products 1 to base with 料号 from 1000001 and barcodes from 6800000000000, ranges
        // apart from the sheet's 10000 and 6900000000000.
        env.exec(L("insert into 商品资料 (商品编号,品名,料号,条形码,类别,单位) select g,'商品'||g,(1000000+g)::text,(6800000000000+g)::text,"
                   "'类别'||(g%50),'个' from generate_series(1,?) g"), {bases[b]});
        env.exec(L("analyze"));
        int f = 0;
        for (const QString &path : {xls, xlsx}) {
            const Figures r = run(env, path, bases[b]);
            // total[b][0] holds the xls time and total[b][1] the xlsx time, read plus import, for
            // each account-set size.
            total[b][f++] = r.read + r.import;
            std::printf("%6d products, %-5s: read %7.1f ms  check and write %7.1f ms  total %7.1f ms  (%d imported)\n", bases[b],
                        path.endsWith(L(".xls")) ? "xls" : "xlsx", r.read, r.import, r.read + r.import, r.imported);
        }
    }
    // Each ratio divides the time with 100,000 seeded products by the time with 100.
    std::printf("ratio 100,000 / 100 products: xls %.2f, xlsx %.2f\n", total[1][0] / total[0][0], total[1][1] / total[0][1]);

    // the window showing the sheet (选择商品数据 with the file chosen)
    TestEnv env;
    // Each round answers the file question with the workbook, presses the button and repaints, so
    // the median of three includes drawing the sheet.
    for (const QString &path : {xls, xlsx}) {
        QVector<double> shown;
        for (int round = 0; round < 3; ++round) {
            ScriptedFileChooser files;
            files.answer(path);
            Tsjzh f;
            f.show();
            QElapsedTimer t;
            t.start();
            f.b1Click();
            f.repaint();
            shown << t.nsecsElapsed() / 1e6;
        }
        std::printf("window showing the sheet, %-5s: %7.1f ms\n", path.endsWith(L(".xls")) ? "xls" : "xlsx", median(shown));
    }
    return 0;
}
