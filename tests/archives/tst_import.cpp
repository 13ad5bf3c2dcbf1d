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

namespace core {}
namespace archives {}
using namespace core;
using namespace archives;

using ArchiveImport::Kind;

namespace {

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
    lxw_worksheet *ws = workbook_add_worksheet(wb, L("其它").toUtf8().constData());
    ws = workbook_add_worksheet(wb, sheet.toUtf8().constData());
    for (int c = 0; c < titles.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), titles[c].toUtf8().constData(), nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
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

const QStringList GoodsTitles = {L("料号"), L("类别"), L("品名"), L("单位"), L("进价"), L("销售价"), L("贵宾价"),
                                 L("规格"), L("条形码"), L("助记码"), L("产地"), L("备注")};
const QStringList ContactTitles = {L("名称"), L("联系人"), L("电话"), L("地址"), L("地区"), L("QQ"), L("邮箱"),
                                   L("VIP号"), L("传真"), L("邮编"), L("备注")};

// The rows of tests/archives/fixtures/goods.xls (make_xls_fixtures.py), written as .xlsx.
QList<Row> fixtureGoods()
{
    const QVariant e;
    return {
        {1001, L("电脑"), L("鼠标"), L("个"), 12.5, 20, 18, e, 6901234567890.0, L("SB"), L("深圳"), e},
        {e, L("电脑"), L("键盘"), L("个"), 13.5, L("30"), 28, L("K1"), e, L("JP"), e, L("无线")},
        {L("0"), L("配件"), L("O'Brien 显示器"), L("台"), 900, 1200, 1100, L("24寸"), L("6902"), L("XSQ"), e, e},
    };
}

Row goods(const QString &code, const QString &name, const QVariant &price = 10)
{
    return {code, L("类别"), name, L("个"), price, 20, 18, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
}

Row contact(const QString &name, const QString &person = {}, const QString &vip = {})
{
    return {name, person, L("020-1"), L("广州路1号"), L("广州"), L("123"), L("a@b.c"), vip, QVariant(), L("510000"), QVariant()};
}

QList<Row> dropColumn(QStringList *titles, QList<Row> rows, const QString &title)
{
    const int c = int(titles->indexOf(title));
    titles->removeAt(c);
    for (Row &r : rows)
        r.removeAt(c);
    return rows;
}

} // namespace

class TstImport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QTemporaryDir dir;

    QString file(const QString &name) const { return dir.filePath(name); }
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }

    WorkbookSheet read(const QString &path, const QString &sheet)
    {
        WorkbookSheet s;
        QString error;
        if (!Workbook::ReadSheet(path, sheet, &s, &error))
            qWarning() << "read failed:" << error;
        return s;
    }

    ArchiveImport::Outcome import(const QString &path, Kind kind, const ArchiveImport::Options &o = {})
    {
        return ArchiveImport::Import(read(path, ArchiveImport::SheetName(kind)), kind, o);
    }

    // 品名 -> (料号, 进价, 平均价, 销售价, 贵宾价, 条形码) as stored
    QMap<QString, QStringList> storedGoods()
    {
        QMap<QString, QStringList> out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), L("select 品名,料号,进价::bigint,平均价::bigint,销售价::bigint,贵宾价::bigint,"
                                                      "coalesce(条形码,''),coalesce(规格,''),coalesce(产地,''),shopid from 商品资料 order by 商品编号"));
        while (q.next()) {
            QStringList v;
            for (int i = 1; i < 10; ++i)
                v << q.value(i).toString();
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
        for (bool inlineStrings : {false, true}) {
            const QString path = file(inlineStrings ? L("inline.xlsx") : L("shared.xlsx"));
            writeXlsx(path, L("商品资料"), {L(" 品名 "), L("条形码"), L("进价"), L("停用")},
                      {{L("甲"), 6901234567890.0, 0.1, true}, {e, e, e, e}, {L("乙"), L("0012"), -2.25, false}}, inlineStrings);
            const WorkbookSheet s = read(path, L("商品资料"));
            QCOMPARE(s.titles.first(), L("品名"));
            QCOMPARE(s.rows.size(), 2);                       // the empty row is no row
            QCOMPARE(s.rowNumbers, (QVector<int>{2, 4}));     // numbered as the workbook shows them
            QCOMPARE(s.cell(0, L("条形码")).asText(), L("6901234567890"));
            QCOMPARE(s.cell(0, L("进价")).asText(), L("0.1"));
            QCOMPARE(s.cell(0, L("停用")).asText(), L("1"));
            QCOMPARE(s.cell(1, L("品名")).asText(), L("乙"));
            QCOMPARE(s.cell(1, L("条形码")).type, WorkbookCell::Text);
            QCOMPARE(s.cell(1, L("条形码")).asText(), L("0012"));
            QCOMPARE(s.cell(1, L("进价")).asText(), L("-2.25"));
        }
        QCOMPARE(Workbook::PlainNumber(1.5e20), L("150000000000000000000"));
        QCOMPARE(Workbook::PlainNumber(0.000123), L("0.000123"));

        WorkbookSheet s;
        QString error;
        QVERIFY(!Workbook::ReadSheet(file(L("shared.xlsx")), L("客户资料"), &s, &error));   // no such sheet
        QVERIFY(Workbook::ReadSheet(QFINDTESTDATA("fixtures/goods.xls"), L("商品资料"), &s, &error));
        QCOMPARE(s.rows.size(), 3);
        QCOMPARE(s.cell(0, L("条形码")).asText(), L("6901234567890"));
        QVERIFY(!Workbook::ReadSheet(QFINDTESTDATA("fixtures/goods.xls"), L("供应商资料"), &s, &error));
    }

    void cutsGbkWithoutHalfCharacters()
    {
        const QString thirty = QString(30, QChar(0x4E2D));   // 中 x 30: 60 bytes
        QCOMPARE(Gbk::cut(thirty, 50), QString(25, QChar(0x4E2D)));
        QCOMPARE(Gbk::cut(L("a") + thirty, 50), L("a") + QString(24, QChar(0x4E2D)));   // 49 bytes, not half of the 25th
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
        QCOMPARE(stored.value(L("键盘")), (QStringList{L("0"), L("14"), L("14"), L("30"), L("28"), L(""), L("K1"), L(""), L("1")}));
        QCOMPARE(stored.value(L("O'Brien 显示器")).mid(0, 3), (QStringList{L("0"), L("900"), L("900")}));
        // numbered from the largest key
        QCOMPARE(count(L("select min(商品编号) from 商品资料 where 商品编号>50")), 51);
        QCOMPARE(count(L("select max(商品编号) from 商品资料")), 53);
        QCOMPARE(env->scalar(L("select 产地 from 商品资料 where 商品编号=50")).toString(), L(""));   // 完整数据 for all
    }

    void duplicatesAreSkipped()
    {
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
            rows[6][8] = L("690");                              // same bar code as stored
            writeXlsx(p, L("商品资料"), GoodsTitles, rows);
            return p;
        }(), Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::Done);
        QCOMPARE(out.imported, 3);
        QCOMPARE(storedGoods().keys(), (QStringList{L("Mouse "), L("丙"), L("乙"), L("旧键盘"), L("甲")}));

        // unticked options import what they would skip
        ArchiveImport::Options none;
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
        QCOMPARE(out.imported, 2);
        QCOMPARE(env->scalar(L("select 类别||'/'||助记码||'/'||地址 from 联系资料 where 名称='广州明珠'")).toString(),
                 L("往来客商/GZMZ/广州路1号"));
        QCOMPARE(env->scalar(L("select 名称 from 联系资料 where 联系人='王五'")).toString(), L("a") + QString(24, QChar(0x4E2D)));
        QCOMPARE(count(L("select count(*) from 联系资料 where 名称=?"), {L("Tom's 商行")}), 0);
        // the supplier of that name is new: the person 钱七 was never stored
        out = import(file(L("s.xlsx")), Kind::Suppliers);
        QCOMPARE(out.imported, 1);
        QCOMPARE(env->scalar(L("select 类别 from 联系资料 where 名称=?"), {L("Tom's 商行")}).toString(), L("采购供应商"));
    }

    void probesAndMissingColumns()
    {
        QStringList goodsTitles = GoodsTitles;
        const QList<Row> g = dropColumn(&goodsTitles, {goods(L("1"), L("甲"))}, L("单位"));
        writeXlsx(file(L("nounit.xlsx")), L("商品资料"), goodsTitles, g);
        QCOMPARE(ArchiveImport::MissingProbe(read(file(L("nounit.xlsx")), L("商品资料")), Kind::Goods), L("单位"));

        QStringList t1 = ContactTitles;
        writeXlsx(file(L("nozip.xlsx")), L("客户资料"), t1, dropColumn(&t1, {contact(L("甲"))}, L("邮编")));
        QCOMPARE(ArchiveImport::MissingProbe(read(file(L("nozip.xlsx")), L("客户资料")), Kind::Customers), L("邮编"));

        // 地址 is read but not probed: the probes pass, the check names the column and nothing is written
        QStringList t2 = ContactTitles;
        const QList<Row> c = dropColumn(&t2, {contact(L("甲")), contact(L("乙"))}, L("地址"));
        writeXlsx(file(L("noaddr.xlsx")), L("客户资料"), t2, c);
        QVERIFY(ArchiveImport::MissingProbe(read(file(L("noaddr.xlsx")), L("客户资料")), Kind::Customers).isEmpty());
        const auto out = import(file(L("noaddr.xlsx")), Kind::Customers);
        QCOMPARE(out.status, ArchiveImport::Outcome::RowFaults);
        QCOMPARE(out.errors.size(), 1);
        QCOMPARE(out.errors[0].row, 2);
        QCOMPARE(out.errors[0].column, L("地址"));
        QCOMPARE(count(L("select count(*) from 联系资料")), 0);
    }

    // A bad cell in row 7 of 10 writes nothing and names the row; every fault is collected.
    void rowFaultsWriteNothing()
    {
        QList<Row> rows;
        for (int i = 0; i < 9; ++i)
            rows << goods(QString::number(i + 1), L("商品%1").arg(i));
        rows[5][4] = L("12元");                       // workbook row 7: 进价 no whole number
        rows[7][0] = L("1.5");                        // row 9: 料号 as text, not whole
        rows[8][3] = L("一二三四五六七");                // row 10: 单位 longer than 6
        writeXlsx(file(L("bad.xlsx")), L("商品资料"), GoodsTitles, rows);
        const auto out = import(file(L("bad.xlsx")), Kind::Goods);
        QCOMPARE(out.status, ArchiveImport::Outcome::RowFaults);
        QCOMPARE(out.errors.size(), 3);
        QCOMPARE(out.errors[0].row, 7);
        QCOMPARE(out.errors[0].column, L("进价"));
        QCOMPARE(out.errors[0].reason, L("不是整数"));
        QCOMPARE(out.errors[1].row, 9);
        QCOMPARE(out.errors[2].column, L("单位"));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
        QVERIFY(ArchiveImport::FaultText(out.errors).contains(L("第7行 [进价] 不是整数")));
    }

    // A database failure at the last row, and a cancel while writing, roll the whole import back.
    void failureAndCancelRollBack()
    {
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
        QCOMPARE(out.failedRow, 7);
        QVERIFY(out.failure.contains(L("injected fault")));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);

        rows.removeLast();
        writeXlsx(file(L("ok.xlsx")), L("商品资料"), GoodsTitles, rows);
        const WorkbookSheet sheet = read(file(L("ok.xlsx")), L("商品资料"));
        out = ArchiveImport::Import(sheet, Kind::Goods, {}, [](int done, int total) { return done < total; });   // cancel once writing
        QCOMPARE(out.status, ArchiveImport::Outcome::Cancelled);
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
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
        QVERIFY(f.c1->isChecked() && f.c2->isChecked() && f.c3->isChecked());
        QVERIFY(f.c4->isChecked() && f.c5->isChecked() && f.c6->isChecked());

        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("请先选择档案 EXCEL 文件~!"));

        files.answer(file(L("walk.xlsx")));
        Walk::click(f.b2);   // a goods workbook has no 客户资料 sheet
        QCOMPARE(env->messages().last(), L("打开数据表错误,请检查EXECL表格是否符合导入规则或表单名字是否为(商品资料)~!"));
        QVERIFY(!f.sheetOpen());

        files.answer(file(L("nounit.xlsx")));
        Walk::click(f.b1);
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
        env->messages().answer(false);
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("是否导入所选商品数据到系统数据库~? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(count(L("select count(*) from 商品资料")), 0);
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("成功导入商品[3]项到系统商品档案库~!"));
        QVERIFY(!f.sheetOpen());
        QCOMPARE(count(L("select count(*) from 商品资料")), 3);

        writeXlsx(file(L("c.xlsx")), L("供应商资料"), ContactTitles, {contact(L("甲")), contact(L("乙"))});
        files.answer(file(L("c.xlsx")));
        Walk::click(f.b3);
        QVERIFY(f.contactPanel->isVisible() && !f.goodsPanel->isVisible());
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("成功导入供应商[2]项到系统企业联系档案库~!"));
    }
};

QTEST_MAIN(TstImport)
#include "tst_import.moc"
