// Reading files from outside at scale: a goods sheet of N rows (.xlsx) and a
// scanner file of N lines. Not part of ctest; run by bench/fileread-bench.sh,
// one process per file so that each peak memory is its own:
//   bench_fileread write-sheet N FILE | read-sheet FILE | write-scan N FILE | read-scan FILE
// A read prints: rows, milliseconds, peak resident kilobytes before and after,
// and the kilobytes of the data kept.
#include "Tpdcz.h"
#include "Workbook.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>
#include <xlsxwriter.h>

#include "../support/Libraries.h"

namespace {

// Generates test inputs and times reading them back: write-sheet builds a goods sheet with
// libxlsxwriter and write-scan a scanner text file, while read-sheet and read-scan take the peak
// resident size, time Workbook::ReadSheet or ReadScanFile, estimate the bytes kept, and pass all
// of it to report, which reads the peak again. peakKb returns getrusage's ru_maxrss, kilobytes on
// Linux, a high-water mark that never falls, so before and after only show growth within this
// process.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Twelve headings for row 0; data rows fill only columns 0 to 5 and 8, so the other columns stay
// blank.
const char *const Titles[] = {"料号", "类别", "品名", "单位", "进价", "销售价", "贵宾价", "规格", "条形码", "助记码", "产地", "备注"};

int writeSheet(long n, const char *path)
{
    lxw_workbook_options opt = {};
    // In constant-memory mode libxlsxwriter writes each row out once a later row starts, so rows
    // must go in ascending order, as the loop below does, and memory stays flat for large N.
    opt.constant_memory = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(path, &opt);
    lxw_worksheet *ws = workbook_add_worksheet(wb, "商品资料");
    for (int c = 0; c < 12; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), Titles[c], nullptr);
    char buf[64];
    // Rows 1 to n lie under the heading row, and r is also the first column's value, so every
    // row's number is unique.
    for (long r = 1; r <= n; ++r) {
        worksheet_write_number(ws, lxw_row_t(r), 0, double(r), nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 1, r % 2 ? "电器" : "电料", nullptr);
        std::snprintf(buf, sizeof buf, "商品%ld", r);
        worksheet_write_string(ws, lxw_row_t(r), 2, buf, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 3, "个", nullptr);
        // For r = 1234 the two prices are 234 and 239.
        worksheet_write_number(ws, lxw_row_t(r), 4, double(r % 1000), nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 5, double(r % 1000 + 5), nullptr);
        // r = 42 gives the 13-character code 6900000000042; it is written as a string so the
        // leading zeros survive.
        std::snprintf(buf, sizeof buf, "69%011ld", r);
        worksheet_write_string(ws, lxw_row_t(r), 8, buf, nullptr);
    }
    // 0 on success and 1 otherwise; main returns this as the exit status.
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}

int writeScan(long n, const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    QByteArray chunk;
    for (long i = 0; i < n; ++i) {
        chunk += "69" + QByteArray::number(qlonglong(100000000 + i % 20000)) + "~1\r\n";
        // The buffer is flushed each time it passes 1 MiB, so memory stays bounded; the last
        // partial chunk is written after the loop.
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return 0;
}

// The per-1,000 figures divide by at least 1, so an empty read gives no division by zero; 50,000
// rows in 1,200 ms print 24.00 ms per 1,000 rows.
void report(const char *what, long rows, double ms, long before, long keptBytes)
{
    const long after = peakKb();
    std::printf("%-6s rows %8ld  ms %9.1f  per 1,000 rows %7.2f ms  peak kB before %7ld after %8ld (%.1f per 1,000 rows)  kept kB %8ld\n",
                what, rows, ms, ms * 1000.0 / std::max(1L, rows), before, after, (after - before) * 1000.0 / std::max(1L, rows),
                keptBytes / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With no arguments mode is empty and, like a wrong argument count, falls through to the usage
    // text and exit status 2.
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "write-sheet" && argc == 4)
        return writeSheet(std::atol(argv[2]), argv[3]);
    if (mode == "write-scan" && argc == 4)
        return writeScan(std::atol(argv[2]), argv[3]);
    if (mode == "read-sheet" && argc == 3) {
        const long before = peakKb();
        QElapsedTimer t;
        t.start();
        WorkbookSheet s;
        QString error;
        if (!Workbook::ReadSheet(QString::fromLocal8Bit(argv[2]), QString::fromUtf8("商品资料"), &s, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // The clock is read before the kept-size loop, so the estimate is not counted in the time.
        const double ms = double(t.nsecsElapsed()) / 1e6;
        long kept = 0;
        for (const auto &row : s.rows) {
            // Counts each row's cell structs plus two bytes per UTF-16 character of text, and
            // nothing else.
            kept += long(row.size() * sizeof(WorkbookCell));
            for (const WorkbookCell &c : row)
                kept += long(c.text.size() * 2);
        }
        report("sheet", long(s.rows.size()), ms, before, kept);
        return 0;
    }
    if (mode == "read-scan" && argc == 3) {
        const long before = peakKb();
        QElapsedTimer t;
        t.start();
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        ScanCount scans;
        QString error;
        // The lambda forwards each line and its n to ScanCount::add and hands add's result back to
        // ReadScanFile.
        if (!ReadScanFile(f, [&](qint64 n, const QString &line) { return scans.add(n, line); }, &error)) {
            // When the reader leaves no error text, the message is taken from scans.fault.
            std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? scans.fault : error));
            return 1;
        }
        const double ms = double(t.nsecsElapsed()) / 1e6;
        long kept = 0;
        for (auto c = scans.codes.cbegin(); c != scans.codes.cend(); ++c)
            kept += long(c.key().size() * 2 + 16);
        report("scan", long(scans.lines), ms, before, kept);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_fileread write-sheet N FILE | read-sheet FILE | write-scan N FILE | read-scan FILE\n");
    return 2;
}
