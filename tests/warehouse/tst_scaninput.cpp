// Scanner-file input: the file's lines in every encoding a device writes, the
// codes summed per workstation, hostile files refused with nothing changed,
// and the sheet generated at the operator's own warehouse.
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tpdcz.h"
#include "Walk.h"
#include <QBuffer>
#include <QComboBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QtTest>

#include "Libraries.h"

namespace {
// Turns a UTF-8 literal into a QString; every table name, column name, SQL text and expected
// message in this file goes through it.
QString L(const char *s) { return QString::fromUtf8(s); }

// Encodes the text with the named Qt encoder and puts the mark bytes in front unchanged, so one
// helper builds a file with a byte-order mark or, with the default empty mark, without one.
QByteArray encoded(const char *encoding, const QString &text, const QByteArray &mark = {})
{
    QStringEncoder e(encoding);
    return mark + QByteArray(e.encode(text));
}
// The one message the reader gives when the bytes fit none of the encodings it accepts; the
// line-splitting rows and the refused-file rows both compare against it.
const QString Undecodable = L("盘点文件的编码无法识别,请存为 UTF-8、UTF-16 或 GB18030 文本~!");
} // namespace

class TstScanInput : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Holds the files written by writeFile for as long as the test object lives; opening a file
    // WriteOnly truncates it, so a later test writing the same name replaces its bytes.
    QTemporaryDir dir;
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Renders every row of 条码采集 as code:quantity@warehouse, sorted by code and joined by commas,
    // for every workstation. One comparison then checks the codes, their summed counts and the
    // warehouse key together, e.g. X:2.0000@1 (quantities print with four decimals).
    QString scans() { return text(L("select string_agg(条形码||':'||数量||'@'||仓库, ',' order by 条形码) from 条码采集")); }
    // Returns the written file's full path, or an empty string when the file cannot be opened; the
    // caller hands the result to the scripted file chooser as its answer.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(bytes);
        return f.fileName();
    }

private slots:
    // Each test starts on a fresh environment: three products with bar codes X, Y and an empty
    // one, and stock only for products 1 and 3 at warehouse 1.
    void init()
    {
        env = std::make_unique<TestEnv>();
        // 机箱 has no bar code: an empty code must never reach it
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,条形码,平均价) values (1,'电源','电器','个','X',5),(2,'电线','电料','卷','Y',2),"
                    "(3,'机箱','配件','个','',30)"));
        // Product 2 has no stock row here, so a sheet counting it shows 0 on hand; product 3 has 9
        // on hand but is never scanned.
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (1,1,4),(1,3,9)"));
        // Limits the warehouse list to organisation 1's warehouses; theOperatorsWarehouseByKey
        // replaces this with organisation 2.
        G.ShopWhereFilter = L(" where  shopid=1 ");
    }
    void cleanup() { env.reset(); }

    void fields()
    {
        // GetDelimitedField returns the field at the given index. A line without the delimiter is
        // its own field 0; an index past the last field gives an empty string.
        QCOMPARE(GetDelimitedField(L("X~3"), 0, QLatin1Char('~')), L("X"));
        QCOMPARE(GetDelimitedField(L("X"), 0, QLatin1Char('~')), L("X"));
        // An empty field 0 is how a line such as "~" or "~1" counts as having no code.
        QCOMPARE(GetDelimitedField(L("~3"), 0, QLatin1Char('~')), QString());
        QCOMPARE(GetDelimitedField(L("a~b~c"), 1, QLatin1Char('~')), L("b"));
        QCOMPARE(GetDelimitedField(L("a~b"), 5, QLatin1Char('~')), QString());
        QCOMPARE(GetDelimitedField(L(" X "), 0, QLatin1Char('~')), L(" X "));   // not trimmed
    }

    void encodingsAndLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // The text mixes CRLF, bare LF and a final bare CR; every encoding row expects the same
        // three lines, so the reader must detect the encoding and split on all three kinds of
        // break.
        const QString t = L("电~1\r\n𠀀 X\nY\r");   // a four-byte GB 18030 character among them
        const QStringList lines{L("电~1"), L("𠀀 X"), L("Y")};
        QTest::newRow("UTF-8") << t.toUtf8() << lines;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" + t.toUtf8()) << lines;
        QTest::newRow("UTF-16 LE with its mark") << encoded("UTF-16LE", t, "\xFF\xFE") << lines;
        QTest::newRow("UTF-16 BE with its mark") << encoded("UTF-16BE", t, "\xFE\xFF") << lines;
        // Without a mark the UTF-16 byte order is still found, and the trailing CRLF opens no
        // empty fourth line.
        QTest::newRow("UTF-16 LE without") << encoded("UTF-16LE", L("6901\r\n6902\r\n")) << QStringList{L("6901"), L("6902")};
        QTest::newRow("UTF-16 BE without") << encoded("UTF-16BE", L("6901\n6902")) << QStringList{L("6901"), L("6902")};
        QTest::newRow("GB 18030") << encoded("GB18030", t) << lines;
        // Two CRs in a row give an empty line between them; the final LF only ends "Y", so four
        // lines come out, not five.
        QTest::newRow("breaks") << QByteArray("X\rX~3\r\rY\n") << QStringList{L("X"), L("X~3"), QString(), L("Y")};
        // A single break yields one empty line, while no bytes at all yield no lines.
        QTest::newRow("one break") << QByteArray("\n") << QStringList{QString()};
        QTest::newRow("nothing") << QByteArray() << QStringList();
        // Undecodable bytes give no lines at all, only the error text.
        QTest::newRow("none of them") << QByteArray("69\xFF\xFE\x81\n\xFF\x30") << QStringList();
    }
    void encodingsAndLineBreaks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QString error;
        QCOMPARE(ScanFileLines(bytes, &error), lines);
        // The error must be empty for every decodable row, not merely left untouched.
        QCOMPARE(error, QTest::currentDataTag() == QByteArray("none of them") ? Undecodable : QString());
    }

    // Drives the form through its buttons: b4 imports a chosen file and b2 generates the sheet.
    // Both refuse until a warehouse is chosen and data has been collected.
    void importAndGenerate()
    {
        ScriptedFileChooser files;
        Tpdcz f;
        f.show();
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("请先选择盘点仓库！"));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请先采集数据，导入数据后才能生成盘点单据~！"));
        f.f1->setCurrentIndex(f.f1->findText(L("总仓")));
        // Six lines: X, X~3, Y, ~, an empty line and Z; "~" and the empty line have no code.
        files.answer(writeFile(L("scan.txt"), "X\nX~3\nY\n~\n\nZ\n"));
        Walk::click(f.b4);
        // lines without a code are counted and left out: no scan of the empty code
        QCOMPARE(env->messages().last(), L("盘点文件共6行,其中2行没有条码,已跳过~!"));
        // Each line with a code counts one, whatever follows the ~: X and X~3 give X:2, not 4. All
        // three rows carry warehouse key 1.
        QCOMPARE(scans(), L("X:2.0000@1,Y:1.0000@1,Z:1.0000@1"));
        // The form's own code list shows the three distinct codes, not the four lines that had
        // one.
        QCOMPARE(f.codes.recordCount(), 3);
        // Saves a screenshot only when the environment variable names a directory; the test passes
        // the same either way.
        if (const QByteArray shots = qgetenv("KORVANE_SHOTS"); !shots.isEmpty()) {
            f.resize(1000, 420);
            QTest::qWait(30);
            f.grab().save(QString::fromUtf8(shots) + L("/Tpdcz.png"));
        }

        // another workstation's import keeps to its own rows
        G.MachineNo = 2;
        // Workstation 2's Y is stored under its own machine number; after switching back,
        // workstation 1 still has exactly its three rows.
        QVERIFY(f.Import({L("Y")}));
        G.MachineNo = 1;
        QCOMPARE(count(L("select count(*) from 条码采集 where 机器号=1")), 3);
        // Importing the same lines again replaces workstation 1's rows rather than adding to them:
        // the sheet below still counts X as 2, and workstation 2's Y does not raise Y to 2.
        QVERIFY(f.Import({L("X"), L("X~3"), L("Y"), L("~"), QString(), L("Z")}));

        // Cleared so the first message afterwards is the confirmation question shown before
        // generating.
        env->messages().clear();
        Walk::click(f.b2);
        const QString no = text(L("select max(单号) from 盘点主表"));
        QVERIFY(!no.isEmpty());
        // One invalid product is counted, namely Z, which matches no bar code.
        QCOMPARE(env->messages().texts().first(), L("是否自动生成盘点单？盘点仓库：总仓 无效商品：1 项 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(env->messages().last(), L("成功生成盘点单（%1）,共2项商品").arg(no));
        // Each line is product:counted:on hand:price. Product 1 is counted at 2 against 4 on hand,
        // at its average price 5. Product 2 is counted at 1 with no stock row, so 0 on hand.
        // Product 3 is absent although it has stock, because only scanned products appear.
        QCOMPARE(text(L("select string_agg(商品编号||':'||数量||':'||现存数量||':'||价格, ',' order by 商品编号) from 盘点明细 where 单号=?"), {no}),
                 L("1:2.0000:4.0000:5.0000,2:1.0000:0.0000:2.0000"));
        // Header reads warehouse/盈亏金额/更新/经手人, with a null 经手人 shown as 0.
        QCOMPARE(text(L("select 盘点仓库||'/'||盈亏金额||'/'||更新||'/'||coalesce(经手人,0) from 盘点主表 where 单号=?"), {no}), L("1/0.0000/0/0"));
        // Generating closes the form's code list.
        QVERIFY(!f.codes.isActive());
    }

    // Files that are refused whole, each named for its fault: the scans of the
    // last import stay as they were and no sheet is made.
    void hostileFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("code longer than its column") << QByteArray("X\nY\n" + QByteArray(51, '6') + "~1\nY\n")
                                                     << L("盘点文件第3行的条码超出长度(最多50个字)~!");
        QTest::newRow("no encoding") << QByteArray("X\n\xFF\xFF\x81\n") << Undecodable;
        QTest::newRow("one endless line") << QByteArray(3 << 20, '6') << L("盘点文件第1行超过65536个字符,不是盘点机生成的文件~!");
        // The three lines are empty, "~1" and empty (the CRLF ends the third line). All lack a
        // code, so both messages are shown, joined by a newline.
        QTest::newRow("no code at all") << QByteArray("\n~1\n\r\n")
                                        << L("盘点文件内没有条码,没有导入任何数据~!\n盘点文件共3行,其中3行没有条码,已跳过~!");
    }
    void hostileFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ScriptedFileChooser files;
        Tpdcz f;
        f.show();
        f.f1->setCurrentIndex(f.f1->findText(L("总仓")));
        // Establishes an earlier import of Y:1, so the check below proves a refused file changes
        // nothing.
        QVERIFY(f.Import({L("Y")}));
        files.answer(writeFile(L("hostile.txt"), bytes));
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), message);
        QCOMPARE(scans(), L("Y:1.0000@1"));
        QCOMPARE(count(L("select count(*) from 盘点主表")), 0);
    }

    // Cancelling while the file is read or while its codes are written writes nothing.
    void cancelWritesNothing()
    {
        QByteArray big;
        // 3000 distinct codes, 69100000 up to 69102999, one per line.
        for (int i = 0; i < 3000; ++i)
            big += "69" + QByteArray::number(100000 + i) + "\n";
        QBuffer buffer(&big);
        buffer.open(QIODevice::ReadOnly);
        QString error = L("stale");
        // The progress callback refuses at once, so reading returns false. A cancel is not an
        // error: the stale text is cleared to empty.
        QVERIFY(!ReadScanFile(buffer, [](qint64, const QString &) { return true; }, &error, [](qint64, qint64) { return false; }));
        QVERIFY(error.isEmpty());

        Tpdcz f;
        f.f1->setCurrentIndex(f.f1->findText(L("总仓")));
        QVERIFY(f.Import({L("Y")}));
        ScanCount all;
        // Reading the same buffer again with every line accepted yields all 3000 codes.
        QVERIFY(ReadScanFile(buffer, [&](qint64 n, const QString &line) { return all.add(n, line); }, &error));
        QCOMPARE(all.codes.size(), 3000);
        qint64 seen = 0;
        // The progress callback returns false once 2000 codes are done. Import then returns false,
        // and none of those 2000 rows remain: the scans still read Y:1.
        QVERIFY(!f.Import(all, [&](qint64 done, qint64) { seen = done; return done < 2000; }));
        QCOMPARE(seen, 2000);
        QCOMPARE(env->messages().last(), L("盘点采集已取消,没有导入任何数据~!"));
        QCOMPARE(scans(), L("Y:1.0000@1"));
    }

    // Two organisations both have a 总仓: the list, the scans' warehouse, their
    // stock and the sheet are the operator's own, by key; a warehouse renamed
    // meanwhile keeps its sheet, one removed makes none.
    void theOperatorsWarehouseByKey()
    {
        // A second 总仓, key 7, in organisation 2, with 50 of product 1 so its stock cannot be
        // confused with the 4 at warehouse 1.
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (7,'总仓',2)"));
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (7,1,50)"));
        G.ShopWhereFilter = L(" where  shopid=2 ");
        G.ShopAndFilter = L(" and shopid=2 ");
        Tpdcz f;
        // With the organisation 2 filters the list holds only that organisation's 总仓, and the form
        // resolves it to key 7, not by name.
        QCOMPARE(f.f1->count(), 1);
        f.f1->setCurrentIndex(0);
        QCOMPARE(f.WarehouseId(), 7);
        QVERIFY(f.Import({L("X"), L("X")}));
        QCOMPARE(scans(), L("X:2.0000@7"));
        // Renaming between import and generate does not matter, because the scans and the sheet
        // refer to key 7.
        env->exec(L("update 企业仓库 set 仓库='新总仓' where 编号=7"));
        const QString no = f.b2Click();
        QCOMPARE(text(L("select 盘点仓库||'/'||shopid from 盘点主表 where 单号=?"), {no}), L("7/2"));
        // The on-hand figure is 50, warehouse 7's stock, not the 4 held at warehouse 1 under the
        // same name.
        QCOMPARE(text(L("select 商品编号||':'||数量||':'||现存数量 from 盘点明细 where 单号=?"), {no}), L("1:2.0000:50.0000"));

        QVERIFY(f.Import({L("X")}));
        env->exec(L("delete from 企业仓库 where 编号=7"));
        // With key 7 removed, generating returns no number, and the sheet and line counts stay at
        // the one sheet made before.
        QVERIFY(f.b2Click().isEmpty());
        QCOMPARE(env->messages().last(), L("盘点仓库已不存在,没有生成盘点单,请重新选择仓库并导入~!"));
        QCOMPARE(count(L("select count(*) from 盘点主表")), 1);
        QCOMPARE(count(L("select count(*) from 盘点明细")), 1);
    }

    // Codes that match no product make no sheet.
    void nothingMatchedMakesNoSheet()
    {
        Tpdcz f;
        f.f1->setCurrentIndex(f.f1->findText(L("总仓")));
        // Neither code matches a product bar code.
        QVERIFY(f.Import({L("Q1"), L("Q2")}));
        QVERIFY(f.b2Click().isEmpty());
        QCOMPARE(env->messages().last(), L("采集的条码在商品库中都不存在,没有生成盘点单~!"));
        QCOMPARE(count(L("select count(*) from 盘点主表")), 0);
    }
};

QTEST_MAIN(TstScanInput)
#include "tst_scaninput.moc"
