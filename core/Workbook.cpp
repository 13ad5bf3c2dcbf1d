#include "Workbook.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <freexl.h>
#include <zip.h>

namespace core {

QString WorkbookCell::asText() const
{
    switch (type) {
    case Empty:
        return {};
    case Text:
        return text;
    case Number:
        return Workbook::PlainNumber(number);
    }
    return {};
}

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
    if (c < 0 || row < 0 || row >= rows.size() || c >= rows[row].size())
        return {};
    return rows[row][c];
}

namespace Workbook {

QString PlainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == std::floor(value) && std::fabs(value) < 1e18)
        return QString::number(qint64(value));
    // fifteen significant digits, the precision a spreadsheet keeps, written out in full
    const int magnitude = int(std::floor(std::log10(std::fabs(value)))) + 1;
    const int decimals = std::clamp(15 - magnitude, 0, 30);
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

namespace {

// Collects the cells of one sheet as rows by their workbook row number, then
// turns them into titles and data rows.
struct Collector {
    QMap<int, QMap<int, WorkbookCell>> cells;   // row number -> column -> cell

    void put(int row, int col, WorkbookCell c)
    {
        if (c.type == WorkbookCell::Text && c.text.isEmpty())
            c.type = WorkbookCell::Empty;
        if (c.type != WorkbookCell::Empty)
            cells[row][col] = std::move(c);
    }

    void finish(WorkbookSheet *out)
    {
        *out = WorkbookSheet();
        bool haveTitles = false;
        for (auto r = cells.cbegin(); r != cells.cend(); ++r) {
            if (!haveTitles) {
                const int last = r.value().isEmpty() ? -1 : r.value().lastKey();
                for (int c = 0; c <= last; ++c)
                    out->titles << r.value().value(c).asText().trimmed();
                haveTitles = true;
                continue;
            }
            QVector<WorkbookCell> row(out->titles.size());
            bool any = false;
            for (auto c = r.value().cbegin(); c != r.value().cend(); ++c) {
                if (c.key() < row.size()) {
                    row[c.key()] = c.value();
                    any = true;
                }
            }
            if (any) {
                out->rows << row;
                out->rowNumbers << r.key();
            }
        }
    }
};

bool readXls(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error)
{
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        *error = QStringLiteral("not a readable .xls workbook");
        return false;
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        *error = QStringLiteral("no sheets");
        return false;
    }
    int found = -1;
    for (unsigned int i = 0; i < count && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)i, &name) == FREEXL_OK && name
            && QString::fromUtf8(name).trimmed().compare(sheetName, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0 || freexl_select_active_worksheet(handle, (unsigned short)found) != FREEXL_OK) {
        *error = QStringLiteral("no sheet named ") + sheetName;
        return false;
    }
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
        *error = QStringLiteral("the sheet cannot be read");
        return false;
    }
    Collector collect;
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
    bool has(const QString &name) const { return z_ && zip_name_locate(z_, name.toUtf8().constData(), 0) >= 0; }
    // The whole entry; false when it is missing or broken.
    bool read(const QString &name, QByteArray *out) const
    {
        out->clear();
        zip_file_t *f = z_ ? zip_fopen(z_, name.toUtf8().constData(), 0) : nullptr;
        if (!f)
            return false;
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            out->append(buf, int(n));
        zip_fclose(f);
        return n == 0;
    }

private:
    zip_t *z_ = nullptr;
};

// Relationship targets of a part: id -> (type, full entry name).
struct Relation {
    QString type, target;
};
QHash<QString, Relation> readRelations(const Zip &zip, const QString &part)
{
    QHash<QString, Relation> out;
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : part.left(slash + 1);
    const QString relsName = dir + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
    QByteArray xml;
    if (!zip.read(relsName, &xml))
        return out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            QString target = a.value(QLatin1String("Target")).toString();
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QDir::cleanPath(dir + target);
            out.insert(a.value(QLatin1String("Id")).toString(), {a.value(QLatin1String("Type")).toString(), target});
        }
    }
    return out;
}

// The text of an <si> or <is> element: its <t> runs, phonetic runs left out.
QString readRichText(QXmlStreamReader &r)
{
    const QString end = r.name().toString();
    QString text;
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

// "AB12" -> column 27 (0-based) and row 12; false when it is no reference.
bool parseRef(QStringView ref, int *col, int *row)
{
    int c = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    if (i == 0)
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok)
        return false;
    *col = c - 1;
    *row = r;
    return true;
}

bool readXlsx(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error)
{
    Zip zip(path);
    if (!zip.isOpen()) {
        *error = QStringLiteral("not a readable .xlsx workbook");
        return false;
    }
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const Relation &rel : readRelations(zip, QString()))   // _rels/.rels
        if (rel.type.endsWith(QLatin1String("/officeDocument")))
            workbookPart = rel.target;
    QByteArray xml;
    if (!zip.read(workbookPart, &xml)) {
        *error = QStringLiteral("the workbook part is missing");
        return false;
    }
    QString sheetRel;
    {
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("sheet")
                && r.attributes().value(QLatin1String("name")).toString().trimmed().compare(sheetName, Qt::CaseInsensitive) == 0) {
                for (const QXmlStreamAttribute &a : r.attributes())
                    if (a.name() == QLatin1String("id") && a.namespaceUri().toString().contains(QLatin1String("relationships")))
                        sheetRel = a.value().toString();
                break;
            }
        }
        if (r.hasError()) {
            *error = r.errorString();
            return false;
        }
    }
    const QHash<QString, Relation> rels = readRelations(zip, workbookPart);
    if (sheetRel.isEmpty() || !rels.contains(sheetRel)) {
        *error = QStringLiteral("no sheet named ") + sheetName;
        return false;
    }

    QStringList shared;
    for (const Relation &rel : rels) {
        if (!rel.type.endsWith(QLatin1String("/sharedStrings")) || !zip.read(rel.target, &xml))
            continue;
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si"))
                shared << readRichText(r);
        }
        if (r.hasError()) {
            *error = r.errorString();
            return false;
        }
    }

    if (!zip.read(rels.value(sheetRel).target, &xml)) {
        *error = QStringLiteral("the sheet part is missing");
        return false;
    }
    Collector collect;
    QXmlStreamReader r(xml);
    int rowNo = 0, nextCol = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("row")) {
            const int given = r.attributes().value(QLatin1String("r")).toInt();
            rowNo = given > 0 ? given : rowNo + 1;
            nextCol = 0;
            continue;
        }
        if (r.name() != QLatin1String("c"))
            continue;
        const auto attrs = r.attributes();
        int col = nextCol, refRow = rowNo;
        if (!parseRef(attrs.value(QLatin1String("r")), &col, &refRow))
            col = nextCol;
        nextCol = col + 1;
        const QString type = attrs.value(QLatin1String("t")).toString();
        QString value;
        bool hasValue = false;
        WorkbookCell cell;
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
                r.skipCurrentElement();
            }
        }
        if (hasValue) {
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int i = value.toInt(&ok);
                if (!ok || i < 0 || i >= shared.size()) {
                    *error = QStringLiteral("a shared string is missing");
                    return false;
                }
                cell.type = WorkbookCell::Text;
                cell.text = shared[i];
            } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("d")) {
                cell.type = WorkbookCell::Text;
                cell.text = value;
            } else if (type == QLatin1String("e")) {
                cell.type = WorkbookCell::Empty;
            } else {   // n, b
                bool ok = false;
                const double d = value.trimmed().toDouble(&ok);
                if (ok) {
                    cell.type = WorkbookCell::Number;
                    cell.number = d;
                } else {
                    cell.type = WorkbookCell::Text;
                    cell.text = value;
                }
            }
        }
        collect.put(refRow, col, std::move(cell));
    }
    if (r.hasError()) {
        *error = r.errorString();
        return false;
    }
    collect.finish(out);
    return true;
}

} // namespace

bool ReadSheet(const QString &path, const QString &sheetName, WorkbookSheet *out, QString *error)
{
    QString dummy;
    if (!error)
        error = &dummy;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    const QByteArray magic = f.read(4);
    f.close();
    if (magic.startsWith("PK"))
        return readXlsx(path, sheetName, out, error);
    if (magic == QByteArray("\xD0\xCF\x11\xE0", 4))
        return readXls(path, sheetName, out, error);
    *error = QStringLiteral("not an Excel workbook");
    return false;
}

} // namespace Workbook

} // namespace core
