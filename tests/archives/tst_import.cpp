// Loading products, customers and suppliers from workbooks: the reader of
// both file kinds, the probes, the check pass that writes nothing when any
// row is at fault, the one transaction with its duplicates and numbering, and
// the window driven with the mouse.
#include "ArchiveImport.h"
#include "FileChooser.h"
#include "Gbk.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TestEnv.h"
#include "Tsjzh.h"
#include "Walk.h"
#include "Workbook.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <xlsxwriter.h>
#include <zip.h>

#include "Libraries.h"

using ArchiveImport::Kind;

namespace {

// Turns UTF-8 source literals into QString; every Chinese text in this file passes through it.
QString L(const char *s) { return QString::fromUtf8(s); }

// A cell of a test sheet: an invalid QVariant is an empty cell, a number a number cell.
using Row = QVariantList;

// Writes one sheet to an .xlsx; inlineStrings writes the strings into the cells
// (the constant-memory mode) instead of the shared table.
void writeXlsx(const QString &path, const QString &sheet, const QStringList &titles, const QList<Row> &rows,
               bool inlineStrings = false)
{
    lxw_workbook_options opt = {};
    opt.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(path).constData(), &opt);
    // A sheet named 其它 is added first, so the reader has to find the wanted sheet by its name
    // rather than take the first one.
    lxw_worksheet *ws = workbook_add_worksheet(wb, L("其它").toUtf8().constData());
    ws = workbook_add_worksheet(wb, sheet.toUtf8().constData());
    // Titles go in row 0 and data row r in row r+1, both zero-based, so data row r shows as
    // workbook row r+2; the row numbers in the fault tests rest on this.
    for (int c = 0; c < titles.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), titles[c].toUtf8().constData(), nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            // An invalid QVariant writes nothing, which leaves the cell empty in the file.
            if (!v.isValid())
                continue;
            if (v.typeId() == QMetaType::Bool)
                worksheet_write_boolean(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toBool(), nullptr);
            else if (v.typeId() == QMetaType::QString)
                worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toDouble(), nullptr);
        }
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
}

// Twelve titles in the order goods() fills them: index 3 is 单位, 4 is 进价, 5 销售价 and 8 条形码.
const QStringList GoodsTitles = {L("料号"), L("类别"), L("品名"), L("单位"), L("进价"), L("销售价"), L("贵宾价"),
                                 L("规格"), L("条形码"), L("助记码"), L("产地"), L("备注")};
// Eleven titles in the order contact() fills them; index 7 is VIP号.
const QStringList ContactTitles = {L("名称"), L("联系人"), L("电话"), L("地址"), L("地区"), L("QQ"), L("邮箱"),
                                   L("VIP号"), L("传真"), L("邮编"), L("备注")};

// The rows of tests/archives/fixtures/goods.xls (make_xls_fixtures.py), written as .xlsx.
QList<Row> fixtureGoods()
{
    const QVariant e;
    // The rows cover a number 料号 (1001), an empty 料号, a text 料号 of 0, a bar code written as a
    // double, a price given as text, and a name with an apostrophe.
    return {
        {1001, L("电脑"), L("鼠标"), L("个"), 12.5, 20, 18, e, 6901234567890.0, L("SB"), L("深圳"), e},
        {e, L("电脑"), L("键盘"), L("个"), 13.5, L("30"), 28, L("K1"), e, L("JP"), e, L("无线")},
        {L("0"), L("配件"), L("O'Brien 显示器"), L("台"), 900, 1200, 1100, L("24寸"), L("6902"), L("XSQ"), e, e},
    };
}

Row goods(const QString &code, const QString &name, const QVariant &price = 10)
{
    // price fills 进价 at index 4; 20 and 18 are the sale and VIP prices, and the cells after 单位 are
    // left empty.
    return {code, L("类别"), name, L("个"), price, 20, 18, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
}

Row contact(const QString &name, const QString &person = {}, const QString &vip = {})
{
    // The address, region and other fields are the same in every contact, so only the name, person
    // and VIP号 tell rows apart.
    return {name, person, L("020-1"), L("广州路1号"), L("广州"), L("123"), L("a@b.c"), vip, QVariant(), L("510000"), QVariant()};
}

QList<Row> dropColumn(QStringList *titles, QList<Row> rows, const QString &title)
{
    // The title must be present: its index is used both for the titles and for every row.
    const int c = int(titles->indexOf(title));
    titles->removeAt(c);
    // rows is taken by value, so the caller's list stays whole while titles is shortened in place.
    for (Row &r : rows)
        r.removeAt(c);
    return rows;
}

// A zip file of the given entries, each deflated.
void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    // Any file left by an earlier run of the same name is removed first.
    QFile::remove(path);
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(z);
    for (const auto &e : entries) {
        zip_source_t *src = zip_source_buffer(z, e.second.constData(), zip_uint64_t(e.second.size()), 0);
        QVERIFY(zip_file_add(z, e.first.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(z), 0);   // reads the buffers, which live until here
}

// The main spreadsheet namespace, shared by the workbook, worksheet and styles roots written by
// hand below.
const QByteArray Main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

// An .xlsx written by hand: the sheet 商品资料 with the goods titles in row 1
// and the given rows after them, styles when given.
void writeRawXlsx(const QString &path, const QByteArray &rows, const QByteArray &styles = {}, const QByteArray &sheetXml = {})
{
    // Title cells A1 to L1 as inline strings; one letter per column is enough because there are
    // only twelve titles.
    QByteArray titles = "<row r=\"1\">";
    for (int c = 0; c < GoodsTitles.size(); ++c)
        titles += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" t=\"inlineStr\"><is><t>" + GoodsTitles[c].toUtf8() + "</t></is></c>";
    titles += "</row>";
    // rId1 points at the one worksheet and rId2 at styles.xml.
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                            "Target=\"worksheets/sheet1.xml\"/>"
                            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                            "Target=\"styles.xml\"/></Relationships>";
    QList<QPair<QString, QByteArray>> parts = {
        {L("xl/workbook.xml"), "<workbook " + Main + " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                               "<sheets><sheet name=\"商品资料\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {L("xl/_rels/workbook.xml.rels"), rels},
        {L("xl/worksheets/sheet1.xml"),
         sheetXml.isEmpty() ? "<worksheet " + Main + "><sheetData>" + titles + rows + "</sheetData></worksheet>" : sheetXml},
    };
    if (!styles.isEmpty())
        parts << qMakePair(L("xl/styles.xml"), "<styleSheet " + Main + ">" + styles + "</styleSheet>");
    writeZip(path, parts);
}

// A goods row written by hand: 料号, 类别, 品名 as given, and the cells after them.
QByteArray rawGoods(int row, const char *name, const QByteArray &more = {})
{
    const QByteArray r = QByteArray::number(row);
    // No A cell is written, so 料号 is empty; callers append the cells for columns after C.
    return "<row r=\"" + r + "\"><c r=\"B" + r + "\" t=\"inlineStr\"><is><t>类</t></is></c><c r=\"C" + r + "\" t=\"inlineStr\"><is><t>"
         + QByteArray(name) + "</t></is></c>" + more + "</row>";
}

// The uncompressed size an entry claims, in its local header and the central directory, made small.
void understate(const QString &path, const QByteArray &name)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray data = f.readAll();
    int patched = 0;
    // Every occurrence of the name is looked at, since it appears once after each of the two
    // headers.
    for (qsizetype p = data.indexOf(name); p >= 0; p = data.indexOf(name, p + 1)) {
        qsizetype at = -1;
        // In a zip the name follows a local header of 30 fixed bytes or a central-directory entry
        // of 46, and the uncompressed size lies 22 or 24 bytes into that header.
        if (p >= 30 && data.mid(p - 30, 4) == "PK\x03\x04")
            at = p - 30 + 22;
        else if (p >= 46 && data.mid(p - 46, 4) == "PK\x01\x02")
            at = p - 46 + 24;
        if (at >= 0) {
            // Little-endian 16 in the four-byte size field.
            data.replace(at, 4, QByteArray("\x10\x00\x00\x00", 4));   // 16 bytes
            ++patched;
        }
    }
    // Exactly one local header and one central entry must have been changed, or the file is not
    // the one this test meant to write.
    QCOMPARE(patched, 2);
    f.seek(0);
    f.write(data);
}

} // namespace

class TstImport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // One temporary directory serves the whole test object, so a test that reuses a file name
    // writes it anew first.
    QTemporaryDir dir;

    QString file(const QString &name) const { return dir.filePath(name); }
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }

    WorkbookSheet read(const QString &path, const QString &sheet)
    {
        WorkbookSheet s;
        QString error;
        // A failed read only warns and returns s as the reader left it, so the test goes on and
        // its own checks report the result.
        if (!Workbook::ReadSheet(path, sheet, &s, &error))
            qWarning() << "read failed:" << error;
        return s;
    }

    ArchiveImport::Outcome import(const QString &path, Kind kind, const ArchiveImport::Options &o = {})
    {
        // The sheet is looked up by the name the kind calls for.
        return ArchiveImport::Import(read(path, ArchiveImport::SheetName(kind)), kind, o);
    }

    // 品名 -> (料号, 进价, 平均价, 销售价, 贵宾价, 条形码) as stored
    QMap<QString, QStringList> storedGoods()
    {
        QMap<QString, QStringList> out;
        // Prices are cast to bigint and absent texts come back as empty strings, so stored values
        // compare as plain text.
        QSqlQuery q = Sql::exec(env->dm().CON1(), L("select 品名,料号,进价::bigint,平均价::bigint,销售价::bigint,贵宾价::bigint,"
                                                      "coalesce(条形码,''),coalesce(规格,''),coalesce(产地,''),shopid from 商品资料 order by 商品编号"));
        while (q.next()) {
            QStringList v;
            // Columns 1 to 9 of the query: 料号 through shopid.
            for (int i = 1; i < 10; ++i)
                v << q.value(i).toString();
            // Keyed by 品名, so of two goods with one name only the later one is kept.
            out.insert(q.value(0).toString(), v);
        }
        return out;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        G.OperatorShopId = 1;
    }
    void cleanup() { env.reset(); }

    void readsNumbersTextsAndBooleans()
    {
        const QVariant e;
        // Both the shared-table and the inline-string modes have to read alike.
        for (bool inlineStrings : {false, true}) {
            const QString path = file(inlineStrings ? L("inline.xlsx") : L("shared.xlsx"));
            // The blanks around the first title and the all-empty second row check trimming and
            // the skipping of empty rows.
            writeXlsx(path, L("商品资料"), {L(" 品名 "), L("条形码"), L("进价"), L("停用")},
                      {{L("甲"), 6901234567890.0, 0.1, true}, {e, e, e, e}, {L("乙"), L("0012"), -2.25, false}}, inlineStrings);
            const WorkbookSheet s = read(path, L("商品资料"));
            QCOMPARE(s.titles.first(), L("品名"));
            QCOMPARE(s.rows.size(), 2);                       // the empty row is no row
            QCOMPARE(s.rowNumbers, (QVector<int>{2, 4}));     // numbered as the workbook shows them
            // A large number comes back as its full digits, with no exponent.
            QCOMPARE(s.cell(0, L("条形码")).asText(), L("6901234567890"));
            QCOMPARE(s.cell(0, L("进价")).asText(), L("0.1"));
            // true reads as 1.
            QCOMPARE(s.cell(0, L("停用")).asText(), L("1"));
            QCOMPARE(s.cell(1, L("品名")).asText(), L("乙"));
            QCOMPARE(s.cell(1, L("条形码")).type, WorkbookCell::Text);
            // A text cell keeps its leading zeros.
            QCOMPARE(s.cell(1, L("条形码")).asText(), L("0012"));
            QCOMPARE(s.cell(1, L("进价")).asText(), L("-2.25"));
        }
        // PlainNumber writes numbers out in full, with no exponent, both large and small.
        QCOMPARE(Workbook::PlainNumber(1.5e20), L("150000000000000000000"));
        QCOMPARE(Workbook::PlainNumber(0.000123), L("0.000123"));

        WorkbookSheet s;
        QString error;
        QVERIFY(!Workbook::ReadSheet(file(L("shared.xlsx")), L("客户资料"), &s, &error));   // no such sheet
        QVERIFY(Workbook::ReadSheet(QFINDTESTDATA("fixtures/goods.xls"), L("商品资料"), &s, &error));
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.cell(0, L("条形码")).asText(), L("6901234567890"));
        // The fixture has no 供应商资料 sheet, so the read fails.
        QVERIFY(!Workbook::ReadSheet(QFINDTESTDATA("fixtures/goods.xls"), L("供应商资料"), &s, &error));
    }

    void cutsGbkWithoutHalfCharacters()
    {
        const QString thirty = QString(30, QChar(0x4E2D));   // 中 x 30: 60 bytes
        // Each 中 takes two GBK bytes, so 50 bytes hold 25.
        QCOMPARE(Gbk::cut(thirty, 50), QString(25, QChar(0x4E2D)));
        QCOMPARE(Gbk::cut(L("a") + thirty, 50), L("a") + QString(24, QChar(0x4E2D)));   // 49 bytes, not half of the 25th
        // ASCII letters take one byte each, so two bytes keep two letters.
        QCOMPARE(Gbk::cut(L("abc"), 2), L("ab"));
        QCOMPARE(Gbk::cut(L("短"), 50), L("短"));
    }

    // The same sheet as .xls (the kept fixture) and as .xlsx stores the same rows:
    // halves to even, 平均价 = 进价, a numeric bar code as its digits, an apostrophe.
    void xlsAndXlsxImportAlike_data()
    {
        QTest::addColumn<bool>("xls");
        QTest::newRow("xls") << true;
        QTest::newRow("xlsx") << false;
    }
    void xlsAndXlsxImportAlike()
    {
        QFETCH(bool, xls);
        // An existing row with key 50 sets the point from which new keys are counted.
        env->exec(L("insert into 商品资料(商品编号,品名,料号) values(50,'旧商品','0')"));
        QString path = QFINDTESTDATA("fixtures/goods.xls");
        if (!xls) {
            path = file(L("goods.xlsx"));
            writeXlsx(path, L("商品资料"), GoodsTitles, fixtureGoods());
        }
        const auto out = import(path, Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::Done);
        QCOMPARE(out.imported, 3);
        const auto stored = storedGoods();
        // 料号, 进价, 平均价, 销售价, 贵宾价, 条形码, 规格, 产地 (完整数据: '' for none), shopid
        QCOMPARE(stored.value(L("鼠标")), (QStringList{L("1001"), L("12"), L("12"), L("20"), L("18"), L("6901234567890"), L(""), L("深圳"), L("1")}));
        // An empty 料号 is stored as 0, and the text 30 is read as the number 30.
        QCOMPARE(stored.value(L("键盘")), (QStringList{L("0"), L("14"), L("14"), L("30"), L("28"), L(""), L("K1"), L(""), L("1")}));
        QCOMPARE(stored.value(L("O'Brien 显示器")).mid(0, 3), (QStringList{L("0"), L("900"), L("900")}));
        // numbered from the largest key
        QCOMPARE(count(L("select min(商品编号) from 商品资料 where 商品编号>50")), 51);
        QCOMPARE(count(L("select max(商品编号) from 商品资料")), 53);
        QCOMPARE(env->scalar(L("select 产地 from 商品资料 where 商品编号=50")).toString(), L(""));   // 完整数据 for all
    }

    void duplicatesAreSkipped()
    {
        // Stored rows give a name with a trailing blank, code 777 and bar code 690 for the new
        // rows to collide with.
        env->exec(L("insert into 商品资料(商品编号,品名,料号,条形码) values(1,'Mouse ','0',''),(2,'旧键盘','777','690')"));
        const auto out = import([&] {
            const QString p = file(L("dups.xlsx"));
            QList<Row> rows = {goods(L(""), L("mouse")),        // same name as stored (case, trailing blank)
                               goods(L("0"), L("甲")),          // "0" and empty codes never skip
                               goods(L(""), L("乙")),
                               goods(L("0"), L("丙")),
                               goods(L("777"), L("丁")),        // same code as stored
                               goods(L("5"), L("甲")),          // same name as an earlier row
                               goods(L("8"), L("戊"))};
            // Index 8 is 条形码.
            rows[6][8] = L("690");                              // same bar code as stored
            writeXlsx(p, L("商品资料"), GoodsTitles, rows);
            return p;
        }(), Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::Done);
        QCOMPARE(out.imported, 3);
        // Three of the seven rows pass: 甲 with code 0, 乙 and 丙; keys() is in QMap order, so the
        // list is sorted rather than in the order of insertion.
        QCOMPARE(storedGoods().keys(), (QStringList{L("Mouse "), L("丙"), L("乙"), L("旧键盘"), L("甲")}));

        // unticked options import what they would skip
        ArchiveImport::Options none;
        // With all three flags off nothing is skipped, so all seven rows are written again on top
        // of the first run.
        none.skipSame[0] = none.skipSame[1] = none.skipSame[2] = false;
        QCOMPARE(import(file(L("dups.xlsx")), Kind::Goods, none).imported, 7);
    }

    void contactsTakeCategoryInitialsAndCutTexts()
    {
        QList<Row> rows = {contact(L("广州明珠"), L("张三"), L("V1")), contact(L("广州明珠 "), L("李四")),   // same name: skipped
                           contact(L("Tom's 商行"), L("张三")),                                             // same person: skipped
                           contact(L("a") + QString(30, QChar(0x4E2D)), L("王五"), L("0")),
                           contact(L("佛山"), L("赵六"), L("v1"))};                                          // same VIP号: skipped
        writeXlsx(file(L("c.xlsx")), L("客户资料"), ContactTitles, rows);
        writeXlsx(file(L("s.xlsx")), L("供应商资料"), ContactTitles, {contact(L("Tom's 商行"), L("钱七"))});
        auto out = import(file(L("c.xlsx")), Kind::Customers);
        QCOMPARE(out.status, ArchiveImport::Outcome::Done);
        // Two of five rows pass: the first 广州明珠 and the long name; the later name, the repeated
        // person and the VIP号 differing only in case are skipped.
        QCOMPARE(out.imported, 2);
        QCOMPARE(env->scalar(L("select 类别||'/'||助记码||'/'||地址 from 联系资料 where 名称='广州明珠'")).toString(),
                 L("往来客商/GZMZ/广州路1号"));
        // 名称 is cut as Gbk::cut cuts at 50 bytes: the a plus 24 of the 30 characters, 49 bytes in
        // all.
        QCOMPARE(env->scalar(L("select 名称 from 联系资料 where 联系人='王五'")).toString(), L("a") + QString(24, QChar(0x4E2D)));
        // The row with the apostrophe was skipped for its repeated person, so no contact of that
        // name exists yet.
        QCOMPARE(count(L("select count(*) from 联系资料 where 名称=?"), {L("Tom's 商行")}), 0);
        // the supplier of that name is new: the person 钱七 was never stored
        out = import(file(L("s.xlsx")), Kind::Suppliers);
        QCOMPARE(out.imported, 1);
        // Suppliers get the category 采购供应商.
        QCOMPARE(env->scalar(L("select 类别 from 联系资料 where 名称=?"), {L("Tom's 商行")}).toString(), L("采购供应商"));
    }

    void probesAndMissingColumns()
    {
        QStringList goodsTitles = GoodsTitles;
        const QList<Row> g = dropColumn(&goodsTitles, {goods(L("1"), L("甲"))}, L("单位"));
        writeXlsx(file(L("nounit.xlsx")), L("商品资料"), goodsTitles, g);
        // MissingProbe returns the title of the probed column that is absent.
        QCOMPARE(ArchiveImport::MissingProbe(read(file(L("nounit.xlsx")), L("商品资料")), Kind::Goods), L("单位"));

        QStringList t1 = ContactTitles;
        // writeXlsx takes the titles by reference, so it sees t1 after dropColumn has shortened
        // it, since all arguments are evaluated before the call.
        writeXlsx(file(L("nozip.xlsx")), L("客户资料"), t1, dropColumn(&t1, {contact(L("甲"))}, L("邮编")));
        QCOMPARE(ArchiveImport::MissingProbe(read(file(L("nozip.xlsx")), L("客户资料")), Kind::Customers), L("邮编"));

        // 地址 is read but not probed: the probes pass, the check names the column and nothing is written
        QStringList t2 = ContactTitles;
        const QList<Row> c = dropColumn(&t2, {contact(L("甲")), contact(L("乙"))}, L("地址"));
        writeXlsx(file(L("noaddr.xlsx")), L("客户资料"), t2, c);
        QVERIFY(ArchiveImport::MissingProbe(read(file(L("noaddr.xlsx")), L("客户资料")), Kind::Customers).isEmpty());
        const auto out = import(file(L("noaddr.xlsx")), Kind::Customers);
        QCOMPARE(out.status, ArchiveImport::Outcome::RowFaults);
        // Two rows but one fault: the missing column is named once, at the first data row,
        // workbook row 2.
        QCOMPARE(out.errors.size(), 1);
        QCOMPARE(out.errors[0].row, 2);
        QCOMPARE(out.errors[0].column, L("地址"));
        QCOMPARE(count(L("select count(*) from 联系资料")), 0);
    }

    // A bad cell in row 7 of 10 writes nothing and names the row; every fault is collected.
    void rowFaultsWriteNothing()
    {
        QList<Row> rows;
        // Nine rows fill workbook rows 2 to 10, so data index i is workbook row i+2.
        for (int i = 0; i < 9; ++i)
            rows << goods(QString::number(i + 1), L("商品%1").arg(i));
        rows[5][4] = L("12元");                       // workbook row 7: 进价 no whole number
        rows[7][0] = L("1.5");                        // row 9: 料号 as text, not whole
        rows[8][3] = L("一二三四五六七");                // row 10: 单位 longer than 6
        writeXlsx(file(L("bad.xlsx")), L("商品资料"), GoodsTitles, rows);
        const auto out = import(file(L("bad.xlsx")), Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::RowFaults);
        // Every fault is reported, in row order, rather than only the first.
        QCOMPARE(out.errors.size(), 3);
        QCOMPARE(out.errors[0].row, 7);
        QCOMPARE(out.errors[0].column, L("进价"));
        QCOMPARE(out.errors[0].reason, L("不是整数"));
        QCOMPARE(out.errors[1].row, 9);
        QCOMPARE(out.errors[2].column, L("单位"));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
        // FaultText writes each fault as the row, the bracketed column and the reason.
        QVERIFY(ArchiveImport::FaultText(out.errors).contains(L("第7行 [进价] 不是整数")));
    }

    // A database failure at the last row, and a cancel while writing, roll the whole import back.
    void failureAndCancelRollBack()
    {
        // The trigger fails only the row named BOOM, the last one, after five inserts have gone
        // through, so an empty table afterwards shows the whole import was rolled back.
        env->exec(L("create function boom() returns trigger language plpgsql as $$ begin "
                    "if new.品名 = 'BOOM' then raise exception 'injected fault'; end if; return new; end $$"));
        env->exec(L("create trigger boom before insert on 商品资料 for each row execute function boom()"));
        QList<Row> rows;
        for (int i = 0; i < 5; ++i)
            rows << goods(QString::number(i + 1), L("商品%1").arg(i));
        rows << goods(L("9"), L("BOOM"));
        writeXlsx(file(L("boom.xlsx")), L("商品资料"), GoodsTitles, rows);
        auto out = import(file(L("boom.xlsx")), Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::DatabaseFailed);
        // The sixth data row is workbook row 7.
        QCOMPARE(out.failedRow, 7);
        QVERIFY(out.failure.contains(L("injected fault")));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);

        rows.removeLast();
        writeXlsx(file(L("ok.xlsx")), L("商品资料"), GoodsTitles, rows);
        const WorkbookSheet sheet = read(file(L("ok.xlsx")), L("商品资料"));
        // The callback stops the import the first time done reaches total; the table is empty
        // afterwards all the same.
        out = ArchiveImport::Import(sheet, Kind::Goods, {}, [](int done, int total) { return done < total; });   // cancel once writing
        QCOMPARE(out.status, ArchiveImport::Outcome::Cancelled);
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
    }

    // Files made by other programs or by hand that must be refused whole, named
    // for what is wrong, with the archives untouched.
    void hostileWorkbooksAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::newRow("column that overflows") << L("longcol.xlsx") << L("单元格 ZZZZZZZZZZZZ2 超出工作表的范围");
        QTest::newRow("far column") << L("farcol.xlsx") << L("单元格 BBBBBB1 超出工作表的范围");
        QTest::newRow("row past the last") << L("farrow.xlsx") << L("单元格 A1048577 超出工作表的范围");
        QTest::newRow("row number past the last") << L("rowattr.xlsx") << L("第 99999999999 行超出工作表的范围");
        QTest::newRow("no reference") << L("badref.xlsx") << L("单元格引用 A-1 无效");
        // The bomb declares its real size, which is over the limit; the liar claims 16 bytes, so
        // only the part's name is required in its message.
        QTest::newRow("declared bomb") << L("bomb.xlsx") << L("部件 xl/worksheets/sheet1.xml 解压后超过 1 MB");
        QTest::newRow("understated bomb") << L("liar.xlsx") << L("xl/worksheets/sheet1.xml");
        QTest::newRow("endless text") << L("endless.xlsx") << L("部件 xl/worksheets/sheet1.xml 有一段超过 1024 KB 的连续文本");
        QTest::newRow("shared text missing") << L("sst.xlsx") << L("单元格 C2 引用的共享文本不存在");
        QTest::newRow("no workbook part") << L("noparts.xlsx") << L("工作簿缺少部件 xl/workbook.xml");
        QTest::newRow("damaged zip") << L("cut.xlsx") << L("工作簿已损坏或不是 Excel 工作簿");
        QTest::newRow("damaged xls") << L("damaged.xls") << L("工作簿已损坏或不是 Excel 97-2003 工作簿");
        QTest::newRow("not a workbook") << L("notes.xls") << L("文件不是 Excel 工作簿");
    }
    void hostileWorkbooksAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        const QString path = file(name);
        const QByteArray sheetOpen = "<worksheet " + Main + "><sheetData>";
        // The part limit is lowered to 1 MB for this read and raised back before any check can
        // leave the test early, so later tests are unaffected.
        Workbook::SetPartLimit(1 << 20);
        if (name == L("longcol.xlsx"))
            writeRawXlsx(path, rawGoods(2, "甲", "<c r=\"ZZZZZZZZZZZZ2\"><v>1</v></c>"));
        else if (name == L("farcol.xlsx"))
            writeRawXlsx(path, "<row r=\"1\"><c r=\"BBBBBB1\"><v>1</v></c></row>", {}, sheetOpen + "<row r=\"1\"><c r=\"BBBBBB1\"><v>1</v></c></row></sheetData></worksheet>");
        else if (name == L("farrow.xlsx"))
            writeRawXlsx(path, "<row><c r=\"A1048577\"><v>1</v></c></row>");
        else if (name == L("rowattr.xlsx"))
            writeRawXlsx(path, "<row r=\"99999999999\"><c><v>1</v></c></row>");
        else if (name == L("badref.xlsx"))
            writeRawXlsx(path, rawGoods(2, "甲", "<c r=\"A-1\"><v>1</v></c>"));
        else if (name == L("bomb.xlsx") || name == L("liar.xlsx")) {
            // 3 MB of empty rows inside the sheet: a few kilobytes on disk
            writeRawXlsx(path, {}, {}, sheetOpen + QByteArray("<row/>").repeated(500000) + "</sheetData></worksheet>");
            QVERIFY(QFileInfo(path).size() < 20000);
            if (name == L("liar.xlsx"))
                understate(path, "xl/worksheets/sheet1.xml");
        } else if (name == L("endless.xlsx")) {
            // The part limit is raised so the part size passes and only the run of 2 MB of text in
            // one cell, over 1024 KB, is refused.
            Workbook::SetPartLimit(qint64(1) << 30);
            writeRawXlsx(path, rawGoods(2, "甲", "<c r=\"D2\" t=\"inlineStr\"><is><t>" + QByteArray(2 << 20, 'x') + "</t></is></c>"));
        } else if (name == L("sst.xlsx"))
            writeRawXlsx(path, rawGoods(2, "甲").replace("<c r=\"C2\" t=\"inlineStr\"><is><t>甲</t></is></c>", "<c r=\"C2\" t=\"s\"><v>7</v></c>"));
        else if (name == L("noparts.xlsx"))
            writeZip(path, {{L("readme.txt"), "hello"}});
        else if (name == L("cut.xlsx")) {
            writeXlsx(path, L("商品资料"), GoodsTitles, fixtureGoods());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cutting the file in half breaks the zip that writeXlsx produced.
            f.resize(f.size() / 2);
        } else if (name == L("damaged.xls")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The same eight leading bytes and 600 filler bytes that readerFailureIsNamed writes.
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x7F'));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Plain comma-separated text under an .xls name.
            f.write("料号,品名\n1,甲\n");
        }
        WorkbookSheet s;
        // A stale title put in beforehand shows that a failed read leaves the sheet empty.
        s.titles << L("stale");
        QString error;
        // Set to true beforehand, so a false afterwards shows the reader tells these faults apart
        // from a sheet that is not there.
        bool noSheet = true;
        const bool read = Workbook::ReadSheet(path, L("商品资料"), &s, &error, &noSheet);
        Workbook::SetPartLimit(qint64(1) << 30);
        QVERIFY(!read);
        QVERIFY2(error.contains(fault), qPrintable(error));
        QVERIFY(!noSheet);
        QVERIFY(s.titles.isEmpty() && s.rows.isEmpty());
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
    }

    // The window names the reader's own failure; a missing sheet keeps its message.
    void readerFailureIsNamed()
    {
        QFile f(file(L("damaged.xls")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x7F'));
        f.close();
        ScriptedFileChooser files;
        Tsjzh w;
        w.show();
        files.answer(file(L("damaged.xls")));
        Walk::click(w.b1);
        QCOMPARE(env->messages().last(), L("打开数据表错误：工作簿已损坏或不是 Excel 97-2003 工作簿,无法读取~!"));
        // After the reader's failure no sheet stays open.
        QVERIFY(!w.sheetOpen());
    }

    // Error values and formulas saved without their result refuse their row in
    // the fault list, where their column is read; elsewhere they are no fault.
    void errorCellsRefuseTheirRow()
    {
        // E2 is 进价 with an error value, F3 is 销售价 with a formula and no stored result, I4 is 条形码
        // with #N/A, M4 lies in a column with no title, and E5 has a formula with its stored value
        // 2.
        writeRawXlsx(file(L("errors.xlsx")),
                     rawGoods(2, "甲", "<c r=\"E2\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>")
                         + rawGoods(3, "乙", "<c r=\"F3\"><f>E3*2</f></c>")
                         + rawGoods(4, "丙", "<c r=\"I4\" t=\"e\"><v>#N/A</v></c><c r=\"M4\" t=\"e\"><v>#VALUE!</v></c>")
                         + rawGoods(5, "丁", "<c r=\"E5\"><f>1+1</f><v>2</v></c>"));
        const WorkbookSheet sheet = read(file(L("errors.xlsx")), L("商品资料"));
        QCOMPARE(sheet.rows.size(), 4);   // the column M without a title is no column
        QVector<ArchiveImport::PreparedRow> rows;
        QVector<ArchiveImport::RowError> errors;
        QVERIFY(ArchiveImport::Check(sheet, Kind::Goods, &rows, &errors));
        QCOMPARE(errors.size(), 3);
        // Each message names the workbook row, the column and the kind of fault; the error in
        // column M adds none.
        QCOMPARE(ArchiveImport::FaultText(errors).split(QLatin1Char('\n')).mid(0, 3),
                 (QStringList{L("第2行 [进价] 错误值 #DIV/0!"), L("第3行 [销售价] 公式没有保存计算结果"), L("第4行 [条形码] 错误值 #N/A")}));
        QCOMPARE(rows.size(), 1);   // 丁: a formula with its stored value
        // values[4] is 进价, taken from the formula's stored result.
        QCOMPARE(rows[0].values[4].toLongLong(), 2);
        // Import reaches the same faults and writes nothing.
        const auto out = ArchiveImport::Import(sheet, Kind::Goods, {});
        QCOMPARE(out.status, ArchiveImport::Outcome::RowFaults);
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
    }

    // Dates and times read as the .xls reader gives them (2026-12-01, 13:45:00,
    // 2026-01-31 13:45:00), by the cell's number format: built-in, custom, or none.
    void datesReadByTheirStyle()
    {
        lxw_workbook *wb = workbook_new(QFile::encodeName(file(L("dates.xlsx"))).constData());
        lxw_worksheet *ws = workbook_add_worksheet(wb, "S");
        // Gives a format with either a custom code or the given built-in index.
        auto fmt = [&](const char *code, int builtin) {
            lxw_format *f = workbook_add_format(wb);
            if (code)
                format_set_num_format(f, code);
            else
                format_set_num_format_index(f, uint8_t(builtin));
            return f;
        };
        const char *titles[] = {"d", "dt", "t", "iso", "cn", "money", "plain"};
        for (int c = 0; c < 7; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), titles[c], nullptr);
        lxw_datetime day = {2026, 12, 1, 0, 0, 0}, moment = {2026, 1, 31, 13, 45, 0}, time = {0, 0, 0, 13, 45, 0};
        // Built-in index 14 is a date format, so the day reads as a date with no time.
        worksheet_write_datetime(ws, 1, 0, &day, fmt(nullptr, 14));
        worksheet_write_datetime(ws, 1, 1, &moment, fmt("yyyy-mm-dd hh:mm", 0));
        worksheet_write_datetime(ws, 1, 2, &time, fmt("hh:mm", 0));
        worksheet_write_datetime(ws, 1, 3, &moment, fmt("yyyy\\-mm\\-dd", 0));
        worksheet_write_datetime(ws, 1, 4, &day, fmt("yyyy\"年\"m\"月\"d\"日\"", 0));
        // A number format that is not a date leaves 46357 as a number, as does the cell with no
        // format.
        worksheet_write_number(ws, 1, 5, 46357, fmt("[Red]#,##0.00;\"-\"0", 0));
        worksheet_write_number(ws, 1, 6, 46357, nullptr);
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        const WorkbookSheet s = read(file(L("dates.xlsx")), L("S"));
        QStringList got;
        for (const WorkbookCell &c : s.rows.value(0))
            got << c.asText();
        QCOMPARE(got, (QStringList{L("2026-12-01"), L("2026-01-31 13:45:00"), L("13:45:00"), L("2026-01-31"), L("2026-12-01"),
                                   L("46357"), L("46357")}));
        QCOMPARE(s.rows[0][5].type, WorkbookCell::Number);
    }

    // The progress of a sheet far past 46,341 rows stays inside its range (every
    // row the same stored name: checked and passed over without writing).
    void progressOfLongSheets()
    {
        env->exec(L("insert into 商品资料(商品编号,品名) values(1,'甲')"));
        WorkbookSheet sheet;
        sheet.titles = GoodsTitles;
        const int total = 60000;
        // Every row carries only 品名 甲, the name already stored, so each row is checked and passed
        // over without a write.
        for (int i = 0; i < total; ++i) {
            QVector<WorkbookCell> row(GoodsTitles.size());
            row[2].type = WorkbookCell::Text;
            row[2].text = L("甲");
            sheet.rows << row;
            sheet.rowNumbers << i + 2;
        }
        int last = -1;
        bool inRange = true;
        const auto out = ArchiveImport::Import(sheet, Kind::Goods, {}, [&](int done, int all) {
            // The total has to stay at two steps per row, and done must never go back or pass the
            // total.
            inRange = inRange && all == 2 * total && done >= last && done <= all;
            last = done;
            return true;
        });
        QCOMPARE(out.status, ArchiveImport::Outcome::Done);
        QCOMPARE(out.imported, 0);
        QVERIFY(inRange);
        // The last report reaches the full total.
        QCOMPARE(last, 2 * total);
    }

    // The window as a person uses it: choose, see the sheet, import, read the message.
    void windowWalk()
    {
        writeXlsx(file(L("walk.xlsx")), L("商品资料"), GoodsTitles, fixtureGoods());
        QStringList noUnit = GoodsTitles;
        writeXlsx(file(L("nounit.xlsx")), L("商品资料"), noUnit, dropColumn(&noUnit, fixtureGoods(), L("单位")));
        ScriptedFileChooser files;
        Tsjzh f;
        f.show();
        // All six options start ticked.
        QVERIFY(f.c1->isChecked() && f.c2->isChecked() && f.c3->isChecked());
        QVERIFY(f.c4->isChecked() && f.c5->isChecked() && f.c6->isChecked());

        Walk::click(f.b4);
        // With no file chosen yet, the expected message asks for one.
        QCOMPARE(env->messages().last(), L("请先选择档案 EXCEL 文件~!"));

        files.answer(file(L("walk.xlsx")));
        Walk::click(f.b2);   // a goods workbook has no 客户资料 sheet
        QCOMPARE(env->messages().last(), L("打开数据表错误,请检查EXECL表格是否符合导入规则或表单名字是否为(商品资料)~!"));
        QVERIFY(!f.sheetOpen());

        files.answer(file(L("nounit.xlsx")));
        Walk::click(f.b1);
        // The sheet opens although 单位 is absent; the missing column is named only at the import.
        QVERIFY(f.sheetOpen());
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("表单内没有列[ 单位 ],请添加列"));

        files.answer(file(L("walk.xlsx")));
        Walk::click(f.b1);
        QVERIFY(f.goodsPanel->isVisible() && !f.contactPanel->isVisible());
        QCOMPARE(f.Q1.recordCount(), 3);
        QCOMPARE(f.Q1.valueAt(0, L("类别")).toString(), L("电脑"));   // 类别 order
        QVERIFY(f.hint->text().contains(L("（商品资料）")));
        if (const QByteArray shots = qgetenv("KORVANE_SHOTS"); !shots.isEmpty())
            f.grab().save(QString::fromUtf8(shots) + L("/Tsjzh.png"));
        // This scripted false declines the first confirmation, so nothing is written; the second
        // click below goes through.
        env->messages().answer(false);
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("是否导入所选商品数据到系统数据库~? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("成功导入商品[3]项到系统商品档案库~!"));
        // After a successful import the sheet is closed.
        QVERIFY(!f.sheetOpen());
        QCOMPARE(count(L("select count(*) from 商品资料")), 3);

        writeXlsx(file(L("c.xlsx")), L("供应商资料"), ContactTitles, {contact(L("甲")), contact(L("乙"))});
        files.answer(file(L("c.xlsx")));
        Walk::click(f.b3);
        // Opening a contact workbook swaps the goods panel for the contact panel.
        QVERIFY(f.contactPanel->isVisible() && !f.goodsPanel->isVisible());
        Walk::click(f.b4);
        // Suppliers are counted into the contact archive, here two rows.
        QCOMPARE(env->messages().last(), L("成功导入供应商[2]项到系统企业联系档案库~!"));
    }
};

QTEST_MAIN(TstImport)
#include "tst_import.moc"
