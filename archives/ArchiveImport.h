#pragma once
// Loading products, customers or suppliers from a workbook sheet into the
// archives, without widgets. The sheet is checked whole first (every row's
// numbers and widths); only a sheet without faults is written, in one
// transaction under the archive key lock, so a fault or a cancel leaves the
// archives as they were and the keys never collide with another workstation's.

#include "Workbook.h"
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include "ArchivesNamespace.h"

namespace archives {

namespace ArchiveImport {

enum class Kind { None, Goods, Customers, Suppliers };

struct Options {
    // goods: same 品名, 料号, 条形码; contacts: same 名称, 联系人, VIP号
    bool skipSame[3] = {true, true, true};
};

struct RowError {
    int row = 0;           // the row number the workbook shows
    QString column;
    QString reason;
};

// A row as it will be written: values in the order of the kind's insert columns.
struct PreparedRow {
    int sheetRow = 0;
    QVariantList values;
    QString dupKeys[3];    // compared ignoring case and trailing blanks; empty: not compared
};

struct Outcome {
    enum Status { Done, RowFaults, Cancelled, DatabaseFailed };
    Status status = Done;
    int imported = 0;
    QVector<RowError> errors;   // RowFaults
    int failedRow = 0;          // DatabaseFailed: the workbook row being written
    QString failure;            // DatabaseFailed: the server's message
};

// Progress: rows done of all (checking, then writing); false cancels.
using Progress = std::function<bool(int done, int total)>;

QString SheetName(Kind kind);              // 商品资料, 客户资料, 供应商资料
QString Noun(Kind kind);                   // 商品, 客户, 供应商
// The column titles probed, in order.
QStringList Probes(Kind kind);
// The first probed column the sheet lacks; empty when it has them all.
QString MissingProbe(const WorkbookSheet &sheet, Kind kind);
// Rows in the order they are imported: goods by 类别, contacts as they stand.
QVector<int> ImportOrder(const WorkbookSheet &sheet, Kind kind);

// The check pass: every row prepared, every fault collected. Rows without a
// name are left out. False when cancelled.
bool Check(const WorkbookSheet &sheet, Kind kind, QVector<PreparedRow> *rows, QVector<RowError> *errors,
           const Progress &progress = {});

// The whole import after the probes: check, then write with duplicates
// skipped and (goods) 完整数据, all in one transaction.
Outcome Import(const WorkbookSheet &sheet, Kind kind, const Options &options, const Progress &progress = {});

// 完整数据: empty product columns filled with 0 or an empty text.
void CompleteProducts();

// The rows' faults as shown to the operator: the first 20 and their count.
QString FaultText(const QVector<RowError> &errors);

} // namespace ArchiveImport

} // namespace archives
