/*
 * Reads one named sheet of an Excel workbook into titles and data rows. ReadSheet picks the reader
 * by the file's first bytes: .xls files go through freexl cell by cell, while .xlsx files are zip
 * archives whose relationship, workbook, shared-string, style and sheet parts are streamed through
 * an XML reader. That reader works under limits on inflated size, on text run length and on cell
 * references. Both readers feed cells to a Collector, whose finish turns the lowest non-empty row
 * into titles and keeps each later row's workbook row number. Numbers styled as dates or times
 * become text, and the part size limit is process-wide state.
 */
#include "Workbook.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QDate>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <memory>
#include <freexl.h>
#include <zip.h>

namespace core {

// Dates from either reader already arrive as Text, so only true numbers go through PlainNumber; an
// Error cell returns its message.
QString WorkbookCell::asText() const
{
    switch (type) {
    case Empty:
        return {};
    case Text:
        return text;
    case Number:
        return Workbook::PlainNumber(number);
    case Error:
        return text;
    }
    return {};
}

// The wanted title is trimmed and compared without case against titles that finish has already
// trimmed; the first match wins, and -1 means no such column.
int WorkbookSheet::column(const QString &title) const
{
    const QString wanted = title.trimmed();
    for (int i = 0; i < titles.size(); ++i)
        if (titles[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

WorkbookCell WorkbookSheet::cell(int row, const QString &title) const
{
    const int c = column(title);
    // A missing column, a row outside the data rows, or a row stored shorter than the column all
    // give an Empty cell instead of failing.
    if (c < 0 || row < 0 || row >= rows.size() || c >= rows[row].size())
        return {};
    return rows[row][c];
}

namespace Workbook {

namespace {
// One limit shared by every read in the process, 1 GiB until SetPartLimit changes it; it caps each
// zip part's inflated size in bytes.
qint64 partLimit = qint64(1) << 30;
} // namespace

qint64 PartLimit() { return partLimit; }
void SetPartLimit(qint64 bytes) { partLimit = bytes; }

QString PlainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    // Whole numbers below 1e18 in size print as integers, so 42.0 gives "42"; zero is caught here
    // before log10 could see it.
    if (value == std::floor(value) && std::fabs(value) < 1e18)
        return QString::number(qint64(value));
    // fifteen significant digits, the precision a spreadsheet keeps, written out in full
    const int magnitude = int(std::floor(std::log10(std::fabs(value)))) + 1;
    // Worked: 1234.5 has magnitude 4, so 11 decimals give "1234.50000000000", trimmed to "1234.5";
    // 0.1+0.2 has magnitude 0, and 15 decimals round it to "0.300000000000000", trimmed to "0.3".
    const int decimals = std::clamp(15 - magnitude, 0, 30);
    QString s = QString::number(value, 'f', decimals);
    // With 0 decimals (magnitude 15 or more) there is no point, so the zeros of
    // "100000000000000000000" for 1e20 stay.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// A1-style name of a cell, for messages.
QString cellName(int col, qint64 row)
{
    // Columns are 0-based and the letters are bijective base 26: col 27 gives c 28, whose letter
    // (27 % 26) is B, then c 1 gives A, so "AB" plus the row number.
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

// Collects the cells of one sheet as rows by their workbook row number, then
// turns them into titles and data rows as wide as the titles. Cells are kept
// as they come (only those with a value), so memory follows the file's cells.
struct Collector {
    // One workbook row as its cells arrived: each pair is a 0-based column and a non-empty cell.
    struct Row {
        int number;
        QVector<QPair<int, WorkbookCell>> cells;
    };
    QVector<Row> rows;
    // Stays true while each new row number is higher than the one before. A lower number, which
    // any row arriving in pieces also causes, turns off put's early filtering and makes finish
    // sort and merge.
    bool ordered = true;
    int width = -1;   // the title row's, once rows come after it in order

    // Cells with empty text count as Empty and are skipped, so a row is recorded only once it has
    // a value.
    void put(int row, int col, WorkbookCell c)
    {
        if (c.type == WorkbookCell::Text && c.text.isEmpty())
            c.type = WorkbookCell::Empty;
        if (c.type == WorkbookCell::Empty)
            return;
        if (rows.isEmpty() || rows.last().number != row) {
            if (!rows.isEmpty() && row < rows.last().number)
                ordered = false;
            // When the second row starts and everything so far came in order, the first row is the
            // title row, and its widest column plus one becomes width: titles in A and C give 3.
            if (rows.size() == 1 && ordered) {
                width = 0;
                for (const auto &t : rows[0].cells)
                    width = std::max(width, t.first + 1);
            }
            rows.append(Row{row, {}});
        }
        // Only later rows are filtered, and only while order holds; once order breaks, finish
        // drops such cells instead.
        if (ordered && width >= 0 && rows.size() > 1 && col >= width)
            return;   // no title above it: never read
        rows.last().cells.append({col, std::move(c)});
    }

    // Empties the collector into out; out is replaced whole even when no row was collected.
    void finish(WorkbookSheet *out)
    {
        *out = WorkbookSheet();
        if (!ordered) {   // rows written out of order, or one row in pieces
            // The sort is stable, so the pieces of one row keep their file order when merged; a
            // column written twice ends with the later value, since finish assigns in order.
            std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.number < b.number; });
            QVector<Row> merged;
            for (Row &r : rows) {
                if (!merged.isEmpty() && merged.last().number == r.number)
                    merged.last().cells += r.cells;
                else
                    merged.append(std::move(r));
            }
            rows = std::move(merged);
        }
        if (rows.isEmpty())
            return;
        // The title row is whichever row has the lowest number after sorting; gaps between its
        // cells become empty titles.
        int width = 0;
        for (const auto &c : rows[0].cells)
            width = std::max(width, c.first + 1);
        out->titles.resize(width);
        for (const auto &c : rows[0].cells)
            out->titles[c.first] = c.second.asText().trimmed();
        out->rows.reserve(rows.size() - 1);
        out->rowNumbers.reserve(rows.size() - 1);
        for (int i = 1; i < rows.size(); ++i) {
            QVector<WorkbookCell> row;
            for (auto &c : rows[i].cells) {
                if (c.first >= width)
                    continue;
                // A row is widened to the title width only when one of its cells falls under a
                // title, so rows whose cells all lie right of the titles are left out. rowNumbers
                // keeps the workbook row of each row that stays: titles in row 1 and data in rows
                // 3 and 7 give 3 and 7.
                if (row.isEmpty())
                    row.resize(width);
                row[c.first] = std::move(c.second);
            }
            // Each source row's cells are released as soon as they are copied, so the collected
            // and finished copies are not both held whole.
            rows[i].cells = {};
            if (!row.isEmpty()) {
                out->rows << std::move(row);
                out->rowNumbers << rows[i].number;
            }
        }
        rows.clear();
    }
};

// Finds the sheet by trimmed, case-insensitive name (first match) and walks every cell inside the
// reported dimensions; freexl's 0-based rows become 1-based row numbers for the Collector.
bool readXls(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error, bool *noSheet)
{
    const void *handle = nullptr;
    // A handle set by a failed open is closed here too; after a successful open the Closer below
    // closes it on every return.
    const int opened = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (opened != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        *error = opened == FREEXL_INSUFFICIENT_MEMORY ? S("工作簿太大,内存不足,无法读取")
                                                      : S("工作簿已损坏或不是 Excel 97-2003 工作簿,无法读取");
        return false;
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int password = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        *error = S("工作簿有密码保护,无法读取");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        *error = S("工作簿已损坏,读不出工作表");
        return false;
    }
    int found = -1;
    for (unsigned int i = 0; i < count && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)i, &name) == FREEXL_OK && name
            && QString::fromUtf8(name).trimmed().compare(sheetName, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0) {
        *error = S("工作簿内没有名为(%1)的工作表").arg(sheetName);
        *noSheet = true;
        return false;
    }
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(handle, (unsigned short)found) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
        *error = S("工作表(%1)已损坏,无法读取").arg(sheetName);
        return false;
    }
    Collector collect;
    // Cells freexl cannot return are skipped, and types other than those listed stay Empty and are
    // then dropped by put.
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                continue;
            WorkbookCell cell;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.type = WorkbookCell::Number;
                cell.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.type = WorkbookCell::Number;
                cell.number = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            // freexl hands dates and times over as text, so they arrive as Text, like the .xlsx
            // reader's date-styled numbers.
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell.type = WorkbookCell::Text;
                cell.text = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
            collect.put(int(r) + 1, c, std::move(cell));
        }
    }
    collect.finish(out);
    return true;
}

// The longest stretch of a part without markup: far above any cell's text
// (32,767 characters), and what keeps the XML reader's own buffers small.
const qint64 MaxRun = qint64(1) << 20;

// One entry of a zip file read as it inflates, refused past the part limit
// or at a stretch of text longer than MaxRun.
class ZipEntry : public QIODevice {
public:
    // The entry owns the libzip file handle and closes it when destroyed; it reads from the
    // archive, so it must not outlive the Zip that opened it.
    explicit ZipEntry(zip_file_t *f) : f_(f) { open(QIODevice::ReadOnly); }
    ~ZipEntry() override
    {
        if (f_)
            zip_fclose(f_);
    }
    bool tooLarge() const { return tooLarge_; }
    bool runTooLong() const { return runTooLong_; }
    bool broken() const { return broken_; }
    bool isSequential() const override { return true; }

protected:
    // Every flag is sticky: after the first failure each later read returns -1, which leaves the
    // XML reader with no more input, and readPart then reports the flag.
    qint64 readData(char *data, qint64 max) override
    {
        if (!f_ || tooLarge_ || runTooLong_ || broken_)
            return -1;
        const zip_int64_t n = zip_fread(f_, data, zip_uint64_t(max));
        if (n < 0) {
            broken_ = true;
            return -1;
        }
        // total_ counts inflated bytes across reads, so the limit holds even when the declared
        // size is missing or wrong; the read that passes the limit is refused whole.
        total_ += n;
        if (total_ > Workbook::PartLimit()) {
            tooLarge_ = true;
            return -1;
        }
        // run_ carries over between reads, so a stretch of text split across two chunks counts as
        // one stretch; each angle bracket starts the count again.
        for (zip_int64_t i = 0; i < n; ++i) {
            if (data[i] == '<' || data[i] == '>')
                run_ = 0;
            else if (++run_ > MaxRun) {
                runTooLong_ = true;
                return -1;
            }
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *f_;
    qint64 total_ = 0, run_ = 0;
    bool tooLarge_ = false, runTooLong_ = false, broken_ = false;
};

class Zip {
public:
    explicit Zip(const QString &path)
    {
        int err = 0;
        z_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    }
    ~Zip()
    {
        if (z_)
            zip_discard(z_);
    }
    bool isOpen() const { return z_ != nullptr; }
    // The entry as a device read while it inflates; null when it is missing,
    // or (with a reason) when it declares more than the limit.
    std::unique_ptr<ZipEntry> open(const QString &name, QString *error) const
    {
        if (!z_)
            return nullptr;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(z_, name.toUtf8().constData(), 0, &st) != 0)
            return nullptr;
        // A declared size above the limit is refused before anything is inflated; an entry without
        // a declared size is still bounded by ZipEntry's own count.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(Workbook::PartLimit())) {
            *error = tooLarge(name);
            return nullptr;
        }
        zip_file_t *f = zip_fopen(z_, name.toUtf8().constData(), 0);
        return f ? std::make_unique<ZipEntry>(f) : nullptr;
    }
    static QString tooLarge(const QString &name)
    {
        // The limit is shown in MiB by shifting out 20 bits: the default 1 << 30 shows as 1024.
        return S("工作簿的部件 %1 解压后超过 %2 MB,拒绝读取").arg(name).arg(Workbook::PartLimit() >> 20);
    }

private:
    zip_t *z_ = nullptr;
};

// Reads a part with an XML reader, element by element; false with the reason
// when the part is missing (unless optional), too large, damaged or not XML.
// visit returns false to stop with its own error set.
bool readPart(const Zip &zip, const QString &name, bool optional, QString *error,
              const std::function<bool(QXmlStreamReader &)> &visit)
{
    // declared stays empty unless Zip::open refused a size, which tells a too-large part (always
    // an error) from one that is missing or cannot be opened (an error only when not optional).
    QString declared;
    std::unique_ptr<ZipEntry> entry = zip.open(name, &declared);
    if (!entry) {
        if (!declared.isEmpty()) {
            *error = declared;
            return false;
        }
        if (optional)
            return true;
        *error = S("工作簿缺少部件 %1,无法读取").arg(name);
        return false;
    }
    QXmlStreamReader r(entry.get());
    while (!r.atEnd()) {
        r.readNext();
        // visit sees each start element and may read on through its children, as readRichText and
        // readElementText do; the loop then continues from wherever it stopped.
        if (r.isStartElement() && !visit(r))
            return false;
    }
    // The device's flags are checked before the reader's error, because a refused read shows in
    // the reader only as a general error and would otherwise be reported as damage.
    if (entry->tooLarge()) {
        *error = Zip::tooLarge(name);
        return false;
    }
    if (entry->runTooLong()) {
        *error = S("工作簿的部件 %1 有一段超过 %2 KB 的连续文本,拒绝读取").arg(name).arg(MaxRun >> 10);
        return false;
    }
    if (r.hasError() || entry->broken()) {
        *error = S("工作簿的部件 %1 已损坏,无法读取").arg(name);
        return false;
    }
    return true;
}

// Relationship targets of a part: id -> (type, full entry name).
struct Relation {
    QString type, target;
};
bool readRelations(const Zip &zip, const QString &part, QHash<QString, Relation> *out, QString *error)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : part.left(slash + 1);
    // Worked: part "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty part gives
    // slash -1 and "_rels/.rels", the package's top relations.
    const QString relsName = dir + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    return readPart(zip, relsName, true, error, [&](QXmlStreamReader &r) {
        if (r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            QString target = a.value(QLatin1String("Target")).toString();
            // A leading slash marks a path from the package root; otherwise the target is relative
            // to the part's folder, so "worksheets/sheet1.xml" from "xl/" becomes
            // "xl/worksheets/sheet1.xml", and cleanPath folds "../".
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QDir::cleanPath(dir + target);
            // A repeated Id keeps the last Relationship read.
            out->insert(a.value(QLatin1String("Id")).toString(), {a.value(QLatin1String("Type")).toString(), target});
        }
        return true;
    });
}

// The text of an <si> or <is> element: its <t> runs, phonetic runs left out.
QString readRichText(QXmlStreamReader &r)
{
    // The end tag to stop at is the element the caller stood on, so the same code serves both <si>
    // and <is>.
    const QString end = r.name().toString();
    QString text;
    // A depth count instead of a flag, so <t> runs inside nested phonetic elements stay excluded
    // until the outermost one closes.
    int phonetic = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (r.name() == QLatin1String("t") && phonetic == 0)
                text += r.readElementText();
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh"))
                --phonetic;
            else if (r.name() == end)
                break;
        }
    }
    return text;
}

// "AB12" -> column 27 (0-based) and row 12. 1: a reference inside the sheet's
// limits; 0: no reference; -1: a reference beyond them.
int parseRef(QStringView ref, int *col, int *row)
{
    qint64 c = 0;
    int i = 0;
    while (i < ref.size() && ((ref[i] >= u'A' && ref[i] <= u'Z') || (ref[i] >= u'a' && ref[i] <= u'z'))) {
        // Letters keep adding only while the value is at most MaxColumns, so a long run of letters
        // cannot overflow; the value stays above the limit and the reference is reported as beyond
        // it.
        if (c <= Workbook::MaxColumns)   // stops growing once past the limit
            c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    // Letters with no digits ("AB") or digits with no letters ("12") are not references, and
    // neither is anything with a non-digit after the letters.
    if (i == 0 || i == ref.size())
        return 0;
    qint64 r = 0;
    for (int k = i; k < ref.size(); ++k) {
        if (ref[k] < u'0' || ref[k] > u'9')
            return 0;
        if (r <= Workbook::MaxRows)
            r = r * 10 + (ref[k].unicode() - '0');
    }
    // Row 0 counts as beyond the sheet; a valid reference yields a 0-based column and a 1-based
    // row, matching how both readers number rows.
    if (c > Workbook::MaxColumns || r < 1 || r > Workbook::MaxRows)
        return -1;
    *col = int(c - 1);
    *row = int(r);
    return 1;
}

QString beyondLimits(QStringView ref)
{
    return S("单元格 %1 超出工作表的范围(最多 %2 列、%3 行),拒绝读取")
        .arg(ref.left(40).toString())
        .arg(Workbook::MaxColumns)
        .arg(Workbook::MaxRows);
}

// How a number format shows a number: as itself, or as a date and/or a time.
enum class Shown { Plain, Date, Time, DateTime };

Shown builtinFormat(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return Shown::Date;   // 27-36 and 50-58: the East Asian date formats
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return Shown::Time;
    if (id == 22)
        return Shown::DateTime;
    return Shown::Plain;
}

// A format code's first section, quoted texts, escapes and [colour] tags left
// out: y or d shows a date, h or s a time, m alone a month.
Shown customFormat(const QString &code)
{
    // month is kept apart because m means minutes next to h or s: "yyyy-mm-dd" is a Date, "h:mm" a
    // Time and "mm" alone a Date.
    bool date = false, time = false, month = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code[i].toLower();
        // Only the first section, the one for positive numbers, decides.
        if (ch == u';')
            break;
        // Quoted text is skipped whole, so the d in 0 "days" does not make a date; an unclosed
        // quote ends the scan.
        if (ch == u'"') {
            i = int(code.indexOf(QLatin1Char('"'), i + 1));
            if (i < 0)
                break;
        } else if (ch == u'\\' || ch == u'_' || ch == u'*') {
            // The character after a backslash, underscore or asterisk is a literal or padding and
            // is skipped.
            ++i;
        } else if (ch == u'[') {
            const int close = int(code.indexOf(QLatin1Char(']'), i));
            if (close < 0)
                break;
            const QString tag = code.mid(i + 1, close - i - 1).toLower();
            // A tag made of one repeated letter h, m or s, such as [h] or [mm], is elapsed time;
            // others such as [Red] are passed over.
            if (!tag.isEmpty() && (tag[0] == u'h' || tag[0] == u'm' || tag[0] == u's') && tag.count(tag[0]) == tag.size())
                time = true;   // elapsed hours, minutes or seconds
            i = close;
        } else if (ch == u'y' || ch == u'd') {
            date = true;
        } else if (ch == u'h' || ch == u's') {
            time = true;
        } else if (ch == u'm') {
            month = true;
        }
    }
    if (month && !time)
        date = true;
    return date && time ? Shown::DateTime : date ? Shown::Date : time ? Shown::Time : Shown::Plain;
}

// A serial day number as the .xls reader writes dates: 2026-12-01, 13:45:00,
// 2026-01-31 13:45:00. Serial 1 is 1900-01-01 (1904-01-02 in the 1904 system).
QString serialText(double serial, Shown shown, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)   // 9999-12-31
        return Workbook::PlainNumber(serial);
    // Rounding to whole seconds before splitting lets a time just under midnight carry into the
    // next day: 0.999999999 gives 86400 seconds, so days 1 and 00:00:00.
    qint64 seconds = qint64(std::llround(serial * 86400.0));
    qint64 days = seconds / 86400;
    seconds %= 86400;
    // Before serial 61 the base is one day later, so serials 1 to 59 keep their day-of-1900
    // meaning and serials 60 and 61 give the same date.
    QDate base = date1904 ? QDate(1904, 1, 1) : days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate d = base.addDays(days);
    // Worked: 0.75 of a day is 64800 seconds, shown as 18:00:00.
    const QTime t = QTime(0, 0).addSecs(int(seconds));
    switch (shown) {
    case Shown::Date:
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    case Shown::Time:
        return t.toString(QStringLiteral("HH:mm:ss"));
    case Shown::DateTime:
        return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
    case Shown::Plain:
        break;
    }
    return Workbook::PlainNumber(serial);
}

// How each cell style (the s attribute of a cell) shows a number.
bool readStyles(const Zip &zip, const QString &part, QVector<Shown> *styles, QString *error)
{
    QHash<int, Shown> custom;
    // Only xf elements inside cellXfs are counted; each one's position in that list is the s index
    // a cell refers to, so the cellStyleXfs list must be kept out.
    bool inCellXfs = false;
    return readPart(zip, part, true, error, [&](QXmlStreamReader &r) {
        const auto a = r.attributes();
        if (r.name() == QLatin1String("numFmt")) {
            custom.insert(a.value(QLatin1String("numFmtId")).toInt(), customFormat(a.value(QLatin1String("formatCode")).toString()));
        } else if (r.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (r.name() == QLatin1String("cellStyleXfs") || r.name() == QLatin1String("cellStyles")) {
            inCellXfs = false;
        } else if (r.name() == QLatin1String("xf") && inCellXfs) {
            // Custom formats are looked up first, so a numFmt that redefines a built-in id wins;
            // this relies on numFmts coming before cellXfs, as the styles part's schema order has
            // it.
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            styles->append(custom.contains(id) ? custom.value(id) : builtinFormat(id));
        }
        return true;
    });
}

// Follows the package relationships from _rels/.rels to the workbook part and finds the sheet's
// relationship id by name there. Shared strings and styles are read before the sheet is streamed,
// since cells refer to both by index.
bool readXlsx(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error, bool *noSheet)
{
    Zip zip(path);
    if (!zip.isOpen()) {
        *error = S("工作簿已损坏或不是 Excel 工作簿,无法读取");
        return false;
    }
    QHash<QString, Relation> top;
    if (!readRelations(zip, QString(), &top, error))   // _rels/.rels
        return false;
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // The officeDocument relationship names the workbook part; xl/workbook.xml is used when no
    // relationship does.
    for (const Relation &rel : std::as_const(top))
        if (rel.type.endsWith(QLatin1String("/officeDocument")))
            workbookPart = rel.target;
    QString sheetRel;
    bool date1904 = false;
    if (!readPart(zip, workbookPart, false, error, [&](QXmlStreamReader &r) {
            const auto a = r.attributes();
            if (r.name() == QLatin1String("workbookPr")) {
                const auto v = a.value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (r.name() == QLatin1String("sheet") && sheetRel.isEmpty()
                       && a.value(QLatin1String("name")).toString().trimmed().compare(sheetName, Qt::CaseInsensitive) == 0) {
                // The sheet's id attribute is matched by local name and by a namespace containing
                // "relationships", whatever prefix the file gives it; only the first sheet with
                // the name is taken.
                for (const QXmlStreamAttribute &at : a)
                    if (at.name() == QLatin1String("id") && at.namespaceUri().toString().contains(QLatin1String("relationships")))
                        sheetRel = at.value().toString();
            }
            return true;
        }))
        return false;
    QHash<QString, Relation> rels;
    if (!readRelations(zip, workbookPart, &rels, error))
        return false;
    // A name that matches no sheet, or an id without a relationship, sets noSheet so callers can
    // tell a missing sheet from a damaged file.
    if (sheetRel.isEmpty() || !rels.contains(sheetRel)) {
        *error = S("工作簿内没有名为(%1)的工作表").arg(sheetName);
        *noSheet = true;
        return false;
    }

    QStringList shared;
    QVector<Shown> styles;
    // Both parts are optional: without shared strings any s cell is reported as damaged, and
    // without styles every number stays Plain.
    for (const Relation &rel : std::as_const(rels)) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings"))) {
            if (!readPart(zip, rel.target, true, error, [&](QXmlStreamReader &r) {
                    if (r.name() == QLatin1String("si"))
                        shared << readRichText(r);
                    return true;
                }))
                return false;
        } else if (rel.type.endsWith(QLatin1String("/styles")) && !readStyles(zip, rel.target, &styles, error)) {
            return false;
        }
    }

    Collector collect;
    int rowNo = 0, nextCol = 0;
    bool ok = readPart(zip, rels.value(sheetRel).target, false, error, [&](QXmlStreamReader &r) {
        if (r.name() == QLatin1String("row")) {
            const auto given = r.attributes().value(QLatin1String("r"));
            // Rows without r follow the previous one; a given r replaces the count, so a row after
            // r="5" with no r becomes row 6.
            if (given.isEmpty()) {
                ++rowNo;
            } else {
                bool isNumber = false;
                const qint64 n = given.toLongLong(&isNumber);
                if (!isNumber || n < 1 || n > Workbook::MaxRows) {
                    *error = S("第 %1 行超出工作表的范围(最多 %2 行),拒绝读取").arg(given.left(40).toString()).arg(Workbook::MaxRows);
                    return false;
                }
                rowNo = int(n);
            }
            if (rowNo > Workbook::MaxRows) {
                *error = S("第 %1 行超出工作表的范围(最多 %2 行),拒绝读取").arg(rowNo).arg(Workbook::MaxRows);
                return false;
            }
            // A new row resets the column used by cells that carry no reference.
            nextCol = 0;
            return true;
        }
        if (r.name() != QLatin1String("c"))
            return true;
        const auto attrs = r.attributes();
        const QStringView ref = attrs.value(QLatin1String("r"));
        // Without a reference, a cell takes the column after the previous cell and the current row
        // (1 if no row element came first): after C5, the next bare cell is D5.
        int col = nextCol, refRow = std::max(rowNo, 1);
        // A reference's own row wins over the enclosing row element's number.
        const int parsed = ref.isEmpty() ? 0 : parseRef(ref, &col, &refRow);
        if (parsed < 0 || (parsed == 0 && !ref.isEmpty())) {
            *error = parsed < 0 ? beyondLimits(ref) : S("单元格引用 %1 无效,拒绝读取").arg(ref.left(40).toString());
            return false;
        }
        // Checked here as well because a run of bare cells can push nextCol past the limit without
        // any reference.
        if (col >= Workbook::MaxColumns) {
            *error = beyondLimits(cellName(col, refRow));
            return false;
        }
        nextCol = col + 1;
        const QString type = attrs.value(QLatin1String("t")).toString();
        const int style = attrs.value(QLatin1String("s")).toInt();
        QString value;
        bool hasValue = false, hasFormula = false;
        WorkbookCell cell;
        // Reads the cell's children up to its end tag: v holds the value, is holds inline text,
        // and f only marks a formula; any other child is skipped whole.
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == QLatin1String("c"))
                break;
            if (!r.isStartElement())
                continue;
            if (r.name() == QLatin1String("v")) {
                value = r.readElementText();
                hasValue = true;
            } else if (r.name() == QLatin1String("is")) {
                cell.type = WorkbookCell::Text;
                cell.text = readRichText(r);
            } else {
                if (r.name() == QLatin1String("f"))
                    hasFormula = true;
                r.skipCurrentElement();
            }
        }
        if (hasValue) {
            // For t="s" the value is an index into the shared strings: "3" gives the fourth, and
            // an index outside the list is treated as damage.
            if (type == QLatin1String("s")) {
                bool isIndex = false;
                const int i = value.toInt(&isIndex);
                if (!isIndex || i < 0 || i >= shared.size()) {
                    *error = S("单元格 %1 引用的共享文本不存在,工作簿已损坏").arg(cellName(col, refRow));
                    return false;
                }
                cell.type = WorkbookCell::Text;
                cell.text = shared[i];
            } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("d")) {
                cell.type = WorkbookCell::Text;
                cell.text = value;
            } else if (type == QLatin1String("e")) {
                // Error cells keep their code in the message, and asText returns that message.
                cell.type = WorkbookCell::Error;
                cell.text = S("错误值 %1").arg(value.trimmed());
            } else {   // n, b
                bool isNumber = false;
                const double d = value.trimmed().toDouble(&isNumber);
                // Booleans are never dated, so b cells read as 0 or 1. A number whose style shows
                // a date or time becomes text through serialText, and a value that does not parse
                // stays text as written.
                const Shown shown = type == QLatin1String("b") ? Shown::Plain : styles.value(style, Shown::Plain);
                if (isNumber && shown != Shown::Plain) {
                    cell.type = WorkbookCell::Text;
                    cell.text = serialText(d, shown, date1904);
                } else if (isNumber) {
                    cell.type = WorkbookCell::Number;
                    cell.number = d;
                } else {
                    cell.type = WorkbookCell::Text;
                    cell.text = value;
                }
            }
        } else if (hasFormula && cell.type == WorkbookCell::Empty) {
            // A formula with no cached value and no inline text becomes an Error cell instead of
            // being dropped, so the row still shows something under that title.
            cell.type = WorkbookCell::Error;
            cell.text = S("公式没有保存计算结果");
        }
        // Cells left Empty, such as one that carries only a style, are dropped by put.
        collect.put(refRow, col, std::move(cell));
        return true;
    });
    if (!ok)
        return false;
    collect.finish(out);
    return true;
}

} // namespace

// Either output pointer may be null; the readers' writes then go to local variables.
bool ReadSheet(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error, bool *noSheet)
{
    QString dummy;
    bool noSheetDummy = false;
    if (!error)
        error = &dummy;
    if (!noSheet)
        noSheet = &noSheetDummy;
    *noSheet = false;
    *out = WorkbookSheet();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    // Only the first four bytes are read to choose a reader; each reader opens the file again by
    // its path.
    const QByteArray magic = f.read(4);
    f.close();
    bool ok = false;
    // Zip archives start with PK and go to readXlsx, the four fixed bytes of the older binary
    // format go to readXls, and any other start is refused without parsing.
    if (magic.startsWith("PK"))
        ok = readXlsx(path, sheetName, out, error, noSheet);
    else if (magic == QByteArray("\xD0\xCF\x11\xE0", 4))
        ok = readXls(path, sheetName, out, error, noSheet);
    else
        *error = S("文件不是 Excel 工作簿(.xls 或 .xlsx),无法读取");
    // On any failure out is reset, so a caller never sees a half-filled sheet.
    if (!ok)
        *out = WorkbookSheet();
    return ok;
}

} // namespace Workbook

} // namespace core
