// Stocktaking sheets: entry, applying the counts once, generation from stock.
#include "ArchiveForms.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "Stocktake.h"
#include "TDM.h"
#include "FormRegistry.h"
#include "TestEnv.h"
#include "Walk.h"
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"

namespace {
// Wraps a UTF-8 literal, so the Chinese table, column and message texts in this file compare as
// QStrings.
QString L(const char *s) { return QString::fromUtf8(s); }
// Parses a Latin-1 literal such as "-10" into Money, so amounts are compared exactly and not as
// text.
Money M(const char *s) { return Money::fromString(QString::fromLatin1(s)); }

// Builds one picked line for product id at the given price, with the counted quantity; quantity
// and packs get the same value.
ProductPick counted(int id, const char *price, const char *qty)
{
    ProductPick p;
    p.productId = id;
    p.price = Money::fromString(QString::fromLatin1(price));
    p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
    return p;
}
// Expected when a sheet whose counts were already applied is modified, deleted or applied from a
// stale view.
const QString Locked = L("本盘点单已更正库存数量,不能修改或删除~!");
} // namespace

class TstStocktake : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Runs a scalar query and reads it as an int; every test gets a fresh env from init, so counts
    // start from the seed data.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Book stock of a product in one warehouse; coalesce makes a missing row read as 0 rather than
    // null.
    Money stock(int product, int warehouse)
    {
        return Money::fromVariant(env->scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse}));
    }
    // Every 仓库库存 row must equal the net of its 商品流通 movements (in minus out) for the same product
    // and warehouse; each mismatching row adds one to the count and fails the compare.
    void checkLedger()
    {
        QCOMPARE(count(L("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                         "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
    }
    // A sheet of warehouse 1 with its lines picked (each with its book quantity).
    QString saveSheet(Tckpd &f, std::initializer_list<ProductPick> lines)
    {
        // The same button starts a new sheet here and, pressed again below, saves it; the
        // warehouse is set before picking, since the picker refuses without one.
        f.b2Click();
        f.road().header.setValue(L("盘点仓库"), 1);
        f.road().header.setValue(L("经手人"), 1);
        for (const ProductPick &p : lines)
            f.PickProduct(50, p);
        // The number is read before saving; an empty return means the save did not reach Browse.
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

private slots:
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        // A fresh environment per test; the tests then find warehouse 1 holding the JC-1
        // quantities, e.g. 10 of product 1 and 4 of product 3.
        env = std::make_unique<TestEnv>();
        // Product 4 is marked 停用=-1 and product 5 has 件数量 0; the generation test relies on both.
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,平均价,件数量,停用) values (1,'电源','电器','个',5,1,0),"
                    "(2,'电线','电料','卷',2,10,0),(3,'机箱','配件','个',30,1,0),(4,'旧电扇','电器','台',50,1,-1),(5,'电池','电料','节',1,0,0)"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        // Warehouse 2 exists for the test in which a warehouse change drops the lines.
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (2,'分仓',1)"));
        env->exec(L("insert into 进仓主表(单号,进仓仓库,shopid) values('JC-1',1,1)"));
        env->exec(L("insert into 进仓明细(单号,商品编号,数量,价格) values('JC-1',1,10,5),('JC-1',2,20,2),('JC-1',3,4,30),('JC-1',4,3,50),('JC-1',5,7,1)"));
        G.DefaultWareId = 1;
        G.ShopName = L("企业总部");
    }
    void cleanup()
    {
        // Deleting a null form pointer does nothing; deferred deletions are flushed before the
        // environment is dropped, so no widget outlives its database.
        delete FormRegistry::FindForm(L("TGGXZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void profitAndTheBookQuantityCarried()
    {
        Tckpd f;
        f.b2Click();
        // A new sheet starts with warehouse 0, so opening the picker is refused with a prompt.
        QCOMPARE(f.road().header.integer(L("盘点仓库")), 0);
        f.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请选择盘点仓库~!"));
        f.road().header.setValue(L("盘点仓库"), 1);
        f.road().header.setValue(L("经手人"), 1);
        // Counting 8 of product 1 at price 5 against a book quantity of 10 gives a line subtotal
        // of (8-10)*5 = -10, which is also the sheet amount.
        f.PickProduct(50, counted(1, "5", "8"));
        DataSet &l = f.road().lines;
        QCOMPARE(l.money(L("现存数量")), M("10"));
        QCOMPARE(f.gv1->model()->money(0, L("小计")), M("-10"));
        QCOMPARE(f.e_amount->text(), L("-￥10.00"));
        const QString no = f.road().billNo();
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // Saving asks for confirmation first, and the prompt names the warehouse 总仓.
        QVERIFY(env->messages().texts().contains(L("是否提交仓库（总仓）盘点单据并保存数据？ 选择 OK 确定、Cencel 取消！")));
        QCOMPARE(env->messages().last(), L("保存仓库盘点数据成功~!"));
        // 更新 stays 0 after a save; only applying the counts sets it to -1.
        QCOMPARE(text(L("select 盈亏金额||'/'||更新 from 盘点主表")), L("-10.0000/0"));
        QCOMPARE(text(L("select 数量||'/'||现存数量 from 盘点明细")), L("8.0000/10.0000"));
        QCOMPARE(stock(1, 1), M("10"));   // a saved sheet moves nothing
        // 修改 and the save carry the book quantity along
        f.b3Click();
        // After 修改 the line still holds the book quantity 10 stored at save time.
        QCOMPARE(l.money(L("现存数量")), M("10"));
        f.b2Click();
        QCOMPARE(text(L("select 数量||'/'||现存数量 from 盘点明细")), L("8.0000/10.0000"));
        // The modification is logged with the sheet number.
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("修改仓库盘点（%1）").arg(no));

        // a warehouse change while editing drops every line
        f.b3Click();
        // The header value and the combo are set together, then activated is emitted by hand as a
        // user choice would be; the lines are dropped in response.
        f.road().header.setValue(L("盘点仓库"), 2);
        f.c_warehouse->setCurrentIndex(f.c_warehouse->findData(2));
        emit f.c_warehouse->activated(f.c_warehouse->currentIndex());
        QCOMPARE(l.recordCount(), 0);
        f.b3Click();

        // Deleting removes the lines, and since nothing was applied, product 1 still has 10.
        f.b4Click();
        QCOMPARE(env->messages().last(), L("仓库盘点单（%1）已删除~!").arg(no));
        QCOMPARE(count(L("select count(*) from 盘点明细")), 0);
        QCOMPARE(stock(1, 1), M("10"));
    }

    void applyingSetsTheCountsOnce()
    {
        Tckpd f;
        // Product 2 is counted as 0 on the sheet.
        const QString no = saveSheet(f, {counted(1, "5", "8"), counted(2, "2", "0")});
        QVERIFY(!no.isEmpty());
        QVERIFY(f.N3->isEnabled());
        f.N3Click();
        QCOMPARE(env->messages().last(), L("盘点数量更新库存成功~!"));
        // Applying sets stock to the counted quantities: 10 becomes 8, 20 becomes an empty Money,
        // and product 3, left off the sheet, keeps its 4.
        QCOMPARE(stock(1, 1), M("8"));
        QCOMPARE(stock(2, 1), Money());
        QCOMPARE(stock(3, 1), M("4"));   // not on the sheet
        // One 仓库盘点 movement per sheet line, which is what keeps the ledger check below balanced.
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=? and 类型='仓库盘点'"), {no}), 2);
        // Applying sets 更新 to -1, and N3 is disabled afterwards.
        QCOMPARE(count(L("select 更新 from 盘点主表")), -1);
        QVERIFY(!f.N3->isEnabled());
        checkLedger();
        // locked: 修改 is refused first, even without its right; 删除; a second apply
        G.OperatorId = 7;
        f.b3Click();
        QCOMPARE(env->messages().last(), Locked);
        G.OperatorId = 1000;
        f.b4Click();
        QCOMPARE(env->messages().last(), Locked);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // With messages cleared, the second apply is shown to be silent: no prompt, no message,
        // and stock stays at 8.
        env->messages().clear();
        f.N3Click();
        QVERIFY(env->messages().shown.isEmpty());
        QCOMPARE(stock(1, 1), M("8"));
    }

    void appliedElsewhereIsRefused()
    {
        Tckpd f;
        const QString no = saveSheet(f, {counted(1, "5", "8")});
        // another workstation applies it while this form still shows it open
        env->exec(L("update 盘点主表 set 更新=-1 where 单号=?"), {no});
        // The form still shows the sheet as unapplied, yet the apply is refused from the stored
        // flag and stock stays 10.
        f.N3Click();
        QCOMPARE(env->messages().last(), Locked);
        QCOMPARE(stock(1, 1), M("10"));

        // and while this form modifies it: the save is refused, nothing written
        env->exec(L("update 盘点主表 set 更新=0 where 单号=?"), {no});
        // The flag is reset and the lines reloaded, so 修改 is allowed and the form enters Modify.
        f.road().ShowLines();
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        // The flag turns to applied only after Modify has begun, so only the save can catch it.
        env->exec(L("update 盘点主表 set 更新=-1 where 单号=?"), {no});
        f.road().lines.first();
        f.road().lines.setValue(L("数量"), QStringLiteral("3"));
        f.road().lines.post();
        // The save is refused and the form stays in Modify; the stored quantity is still 8, not
        // the edited 3.
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        QCOMPARE(text(L("select 数量 from 盘点明细")), L("8.0000"));
        f.b3Click();
    }

    // A sheet applied on another workstation while this form still shows it
    // unapplied: 修改 and 删除 are refused, the sheet and its lines stay.
    void appliedElsewhereRefusesChangeAndDelete()
    {
        Tckpd f;
        // The form is shown so its b3 and b4 buttons are clicked as widgets through Walk rather
        // than by calling the slots.
        f.show();
        const QString no = saveSheet(f, {counted(1, "5", "8")});
        env->exec(L("update 盘点主表 set 更新=-1 where 单号=?"), {no});
        // The form's header still reads 更新=0; the refusals below come from the stored row.
        QCOMPARE(f.road().header.integer(L("更新")), 0);
        Walk::click(f.b3);
        QCOMPARE(env->messages().last(), Locked);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), Locked);
        QCOMPARE(count(L("select count(*) from 盘点明细 where 单号=?"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 盘点主表 where 单号=?"), {no}), 1);
    }

    // Two organisations both have a 总仓: the operator's list, the generation
    // and its sheet keep to the operator's own, by its key.
    void generationKeepsToTheOperatorsWarehouse()
    {
        // Warehouse 7, also named 总仓, belongs to shop 2 and holds 50 of product 3.
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (7,'总仓',2)"));
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (7,3,50)"));
        // Both filter strings select shopid 2 only.
        G.ShopWhereFilter = L(" where  shopid=2 ");
        G.ShopAndFilter = L(" and shopid=2 ");
        Tckpd f;
        f.N7Click();
        // The generation warehouse list then holds only key 7, not warehouse 1 of shop 1.
        QCOMPARE(f.g_warehouse->count(), 1);
        QCOMPARE(f.g_warehouse->itemData(0).toInt(), 7);
        f.g_warehouse->setCurrentIndex(0);
        f.GenerateClick();
        const QString no = f.road().billNo();
        // The generated header carries warehouse 7 and shopid 2, and its one line takes book
        // quantity 50 of product 3.
        QCOMPARE(text(L("select 盘点仓库||'/'||shopid from 盘点主表 where 单号=?"), {no}), L("7/2"));
        QCOMPARE(text(L("select string_agg(商品编号||':'||现存数量, ',') from 盘点明细 where 单号=?"), {no}), L("3:50.0000"));
        // the other organisation's warehouse, asked for by its key, is no warehouse here
        const int sheets = count(L("select count(*) from 盘点主表"));
        // Generate called with key 1 and the same name 总仓 returns no number and writes no header,
        // as key 1 is outside shop 2.
        QVERIFY(f.sheet().Generate(1, L("总仓"), QString(), 0, L("全部库存")).isEmpty());
        QCOMPARE(env->messages().last(), L("请选择盘点仓库!"));
        QCOMPARE(count(L("select count(*) from 盘点主表")), sheets);
    }

    void aProductOnTwoLinesIsRefused()
    {
        Tckpd f;
        f.b2Click();
        f.road().header.setValue(L("盘点仓库"), 1);
        f.road().header.setValue(L("经手人"), 1);
        f.PickProduct(50, counted(1, "5", "8"));
        // The same product is picked twice, 8 then 1; the save names the product and leaves the
        // sheet in New.
        f.PickProduct(50, counted(1, "5", "1"));
        f.b2Click();
        QCOMPARE(env->messages().last(), L("商品（电源）在盘点单中有多行,请合并为一行~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        f.b3Click();
        // a sheet stored with two lines of one product is not applied either
        env->exec(L("insert into 盘点主表(单号,盘点仓库,经手人,shopid) values('PD-X',1,1,1)"));
        env->exec(L("insert into 盘点明细(单号,商品编号,数量,现存数量,价格) values('PD-X',1,8,10,5),('PD-X',1,1,10,5)"));
        f.road().Open();
        QCOMPARE(f.road().billNo(), L("PD-X"));
        f.N3Click();
        QCOMPARE(env->messages().last(), L("商品（电源）在盘点单中有多行,请合并为一行~!"));
        // 更新 stays 0 and product 1 keeps 10.
        QCOMPARE(count(L("select 更新 from 盘点主表")), 0);
        QCOMPARE(stock(1, 1), M("10"));
    }

    void generationFromStock()
    {
        // With product 2 at zero, the 库存>0 filter must leave it out although its category 电料
        // matches.
        env->exec(L("update 仓库库存 set 数量=0 where 商品编号=2"));   // 电线 counted to nothing earlier
        Tckpd f;
        f.N7Click();
        QVERIFY(!f.generation->isHidden());
        QCOMPARE(f.N7->text(), L("关闭生成盘点单"));
        f.g_warehouse->setCurrentIndex(f.g_warehouse->findText(L("总仓")));
        // 电 matches both 电器 and 电料.
        f.g_category->setCurrentText(L("电"));
        f.g_filter->setCurrentIndex(1);   // 库存>0
        f.GenerateClick();
        QVERIFY(env->messages().texts().contains(L("是否生成盘点单？【仓库-总仓】【商品类别=电】【库存>0】 选择 OK 确定、Cencel 取消！")));
        const QString no = f.road().billNo();
        QVERIFY(no.startsWith(L("PD")));
        // active products of 电... with stock above 0: 电源 and 电池 (no pack size: counted in pieces)
        QCOMPARE(text(L("select string_agg(商品编号||':'||数量||':'||现存数量||':'||件数||':'||件数量, ',' order by 商品编号) from 盘点明细")),
                 L("1:10.0000:10.0000:10.0000:1.0000,5:7.0000:7.0000:7.0000:1.0000"));
        // Product 3 is left out by category and product 4 as 停用; product 5, whose record has 件数量
        // 0, is stored with 件数量 1, so its 件数 equals its 7 pieces.
        QCOMPARE(f.road().lines.recordCount(), 2);
        // A generated line counts exactly the book quantity, so its subtotal is zero.
        QCOMPARE(f.gv1->model()->money(0, L("小计")), Money());
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("生成盘点单-（%1）").arg(no));
        // no 经手人 yet: not applied
        f.N3Click();
        // Generation sets no 经手人, and applying needs one; the flag stays 0.
        QCOMPARE(env->messages().last(), L("请选择经手人员~!"));
        QCOMPARE(count(L("select 更新 from 盘点主表")), 0);

        // a wildcard in the category is a plain character
        f.g_category->setCurrentText(L("%"));
        // With the filter back on all stock, the category % matches no product, so the new sheet
        // gets no lines.
        f.g_filter->setCurrentIndex(0);
        f.GenerateClick();
        QCOMPARE(count(L("select count(*) from 盘点明细 where 单号=?"), {f.road().billNo()}), 0);

        // a failure leaves no header
        const int sheets = count(L("select count(*) from 盘点主表"));
        // A trigger raising on every line insert makes generation fail once lines are written; the
        // header count must not grow, so header and lines are kept or dropped together.
        env->exec(L("create function refuse_line() returns trigger language plpgsql as $$ begin raise exception 'refused'; end $$"));
        env->exec(L("create trigger refuse_line before insert on 盘点明细 for each row execute function refuse_line()"));
        // An empty category does not restrict the products, so line inserts are attempted and the
        // trigger fires.
        f.g_category->setCurrentText(QString());
        f.GenerateClick();
        QCOMPARE(env->messages().last(), L("操作失败"));
        QCOMPARE(count(L("select count(*) from 盘点主表")), sheets);
        // Pressed again, N7 hides the generation panel it showed earlier.
        f.N7Click();
        QVERIFY(f.generation->isHidden());
    }

    void unappliedSheets()
    {
        // Only shop 1's unapplied sheets count: PD-B is applied and PD-C belongs to shop 2,
        // leaving PD-A.
        G.ShopAndFilter = L(" and shopid=1 ");
        env->exec(L("insert into 盘点主表(单号,盘点仓库,shopid,更新) values('PD-A',1,1,0),('PD-B',1,1,-1),('PD-C',1,2,0)"));
        Tckpd f;
        f.b10Click();
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), L("PD-A"));
        QCOMPARE(env->messages().last(), L("机构（企业总部）尚有盘点单业务 1 单尚未更新库存~!"));
    }

    void printAndLook()
    {
        // ui collects the report opens; here one preview is expected.
        RecordingReportUi ui;
        Tckpd f;
        saveSheet(f, {counted(1, "5", "8"), counted(3, "30", "4")});
        f.PrintClick(L("仓库盘点明细表.apt"));
        QCOMPARE(ui.opened, QStringList{L("preview:仓库盘点明细表.apt")});
        const ReportEngine &e = ReportEngine::instance();
        QCOMPARE(e.variable(L("标题")), L("企业总部仓库盘点明细表"));
        QCOMPARE(e.variable(L("仓库名字")), L("总仓"));
        QCOMPARE(e.variable(L("仓库编号")), L("1"));
        QCOMPARE(e.variable(L("点算员工")), L("张三"));
        // Total profit is -10: product 1 is short 2 at 5, product 3 is counted exactly.
        QCOMPARE(e.variable(L("盈亏总额")), L("-￥10.00"));
        QCOMPARE(e.variable(L("机器号")), QString::number(G.MachineNo));
        // A screenshot is saved only when KORVANE_SHOTS names a folder; otherwise the form is just
        // shown with the generation panel open.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        f.N7Click();
        f.resize(1100, 560);
        f.show();
        // The short wait lets the shown form lay out and paint before it is grabbed.
        QTest::qWait(30);
        if (!dir.isEmpty())
            f.grab().save(QString::fromUtf8(dir) + L("/Tckpd.png"));
    }
};

QTEST_MAIN(TstStocktake)
#include "tst_stocktake.moc"
