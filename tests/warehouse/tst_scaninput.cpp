// Scanner-file input: the file's lines, the codes summed per workstation, and the sheet generated.
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tpdcz.h"
#include <QComboBox>
#include <QStringEncoder>
#include <QtTest>

namespace core {}
namespace warehouse {}
using namespace core;
using namespace warehouse;

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

class TstScanInput : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,条形码,平均价) values (1,'电源','电器','个','X',5),(2,'电线','电料','卷','Y',2)"));
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (1,1,4)"));
        G.ShopWhereFilter = L(" where  shopid=1 ");
    }
    void cleanup() { env.reset(); }

    void fieldsAndLines()
    {
        QCOMPARE(GetDelimitedField(L("X~3"), 0, QLatin1Char('~')), L("X"));
        QCOMPARE(GetDelimitedField(L("X"), 0, QLatin1Char('~')), L("X"));
        QCOMPARE(GetDelimitedField(L("~3"), 0, QLatin1Char('~')), QString());
        QCOMPARE(GetDelimitedField(L("a~b~c"), 1, QLatin1Char('~')), L("b"));
        QCOMPARE(GetDelimitedField(L("a~b"), 5, QLatin1Char('~')), QString());
        QCOMPARE(GetDelimitedField(L(" X "), 0, QLatin1Char('~')), L(" X "));   // not trimmed
        const QStringList expected{L("X"), L("X~3"), L("Y")};
        QCOMPARE(ScanFileLines("X\nX~3\nY\n"), expected);
        QCOMPARE(ScanFileLines("X\r\nX~3\r\nY"), expected);
        QCOMPARE(ScanFileLines("X\rX~3\rY\r"), expected);
        QCOMPARE(ScanFileLines(""), QStringList());
        QCOMPARE(ScanFileLines("\n"), QStringList{QString()});
        QStringEncoder gbk("GBK");
        QCOMPARE(ScanFileLines(QByteArray(gbk.encode(L("电~1\nY")))), (QStringList{L("电~1"), L("Y")}));
        QCOMPARE(ScanFileLines(L("电~1\nY").toUtf8()), (QStringList{L("电~1"), L("Y")}));
    }

    void importAndGenerate()
    {
        Tpdcz f;
        f.b4Click();
        QCOMPARE(env->messages().last(), L("请先选择盘点仓库！"));
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请先采集数据，导入数据后才能生成盘点单据~！"));
        f.f1->setCurrentText(L("总仓"));
        QVERIFY(f.Import({L("X"), L("X~3"), L("Y"), L("~"), QString(), L("Z")}));
        QCOMPARE(text(L("select string_agg(条形码||':'||数量, ',' order by 条形码) from 条码采集")), L(":2.0000,X:2.0000,Y:1.0000,Z:1.0000"));
        QCOMPARE(f.codes.recordCount(), 4);
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            f.resize(1000, 420);
            f.show();
            QTest::qWait(30);
            f.grab().save(QString::fromUtf8(dir) + L("/Tpdcz.png"));
        }

        // another workstation's import keeps to its own rows
        G.MachineNo = 2;
        QVERIFY(f.Import({L("Y")}));
        G.MachineNo = 1;
        QCOMPARE(text(L("select count(*) from 条码采集 where 机器号=1")), L("4"));
        QVERIFY(f.Import({L("X"), L("X~3"), L("Y"), L("~"), QString(), L("Z")}));

        env->messages().clear();
        const QString no = f.b2Click();
        QVERIFY(!no.isEmpty());
        QCOMPARE(env->messages().texts().first(), L("是否自动生成盘点单？盘点仓库：总仓 无效商品：2 项 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(env->messages().last(), L("成功生成盘点单（%1）").arg(no));
        QCOMPARE(text(L("select string_agg(商品编号||':'||数量||':'||现存数量||':'||价格, ',' order by 商品编号) from 盘点明细 where 单号=?"), {no}),
                 L("1:2.0000:4.0000:5.0000,2:1.0000:0.0000:2.0000"));
        QCOMPARE(text(L("select 盘点仓库||'/'||盈亏金额||'/'||更新||'/'||coalesce(经手人,0) from 盘点主表 where 单号=?"), {no}), L("1/0.0000/0/0"));
        QVERIFY(!f.codes.isActive());
    }
};

QTEST_MAIN(TstScanInput)
#include "tst_scaninput.moc"
