#pragma once
// Reading a sheet of a spreadsheet workbook, without widgets: .xls (Excel
// 97-2003) through FreeXL, .xlsx through libzip and an XML reader. A sheet is
// read by its name; its first row holds the column titles, every further row
// with a value becomes a row of typed cells.
//
// Files come from other machines and other people: a reference beyond the
// sheet's limits, a part that inflates past the part limit (as declared or as
// actually inflated) or a damaged file refuses the whole file with a reason;
// memory grows with the cells kept, never with what the file claims.

#include <QString>
#include <QStringList>
#include <QVector>

namespace core {

struct WorkbookCell {
    // Error: an error value (#DIV/0!, #N/A) or a formula saved without its
    // result; text holds what the operator is told.
    enum Type { Empty, Text, Number, Error };
    Type type = Empty;
    QString text;       // Text cells (dates and times come as their text too: 2026-12-01,
                        // 13:45:00, 2026-01-31 13:45:00); Error cells their reason
    double number = 0;  // Number cells (booleans as 1 and 0)

    bool isEmpty() const { return type == Empty || (type == Text && text.isEmpty()); }
    bool isError() const { return type == Error; }
    // The cell as text: a number in its plain decimal form (6901234567890,
    // never 6.90123e+12), an empty cell as an empty text, an error as its reason.
    QString asText() const;
};

struct WorkbookSheet {
    QStringList titles;                       // the first row, trimmed
    QVector<QVector<WorkbookCell>> rows;      // the rows below it that hold any value
    QVector<int> rowNumbers;                  // the row number the workbook shows, per row

    // The column of a title (blanks around it and case ignored); -1 when absent.
    int column(const QString &title) const;
    // A cell of a row by its column's title; an empty cell when either is absent.
    WorkbookCell cell(int row, const QString &title) const;
};

namespace Workbook {

// The sheet's limits, and the largest part of an .xlsx that is read (as its
// entry declares and as it actually inflates): 1 GB unless set otherwise. A
// part is read as a stream, so memory follows the cells kept, not its size.
constexpr int MaxColumns = 16384;
constexpr int MaxRows = 1048576;
qint64 PartLimit();
void SetPartLimit(qint64 bytes);

// The sheet of that name, from an .xls or .xlsx file (told apart by content,
// not by the file name). False with a reason when the file or sheet cannot be
// read; *noSheet tells a workbook without that sheet from a file that cannot be read.
bool ReadSheet(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error,
               bool *noSheet = nullptr);

// A number as its plain decimal text.
QString PlainNumber(double value);

} // namespace Workbook

} // namespace core
