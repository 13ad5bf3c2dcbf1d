// The four warehouse documents on the document road, against a real account set.
#include "ArchiveForms.h"
#include "BillBadge.h"
#include "DepartmentTree.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "StockBill.h"
#include "TDM.h"
#include "TGGXZ.h"
#include "FormRegistry.h"
#include "TestEnv.h"
#include "Walk.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"

// Registers StockBillMember with the meta-type system so QTest data rows can carry it as a column.
Q_DECLARE_METATYPE(StockBillMember)

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }

// Builds a picked line with quantity and packs both set to qty, price and qty parsed from plain
// decimal text, and a one-year (365-day) warranty.
ProductPick product(int id, const char *name, const char *price, const char *qty)
{
    ProductPick p;
    p.productId = id;
    p.name = L(name);
    p.unit = L("个");
    p.price = Money::fromString(QString::fromLatin1(price));
    p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
    p.warrantyText = L("一年");
    p.warrantyDays = 365;
    return p;
}
// The message shown when the database raises an exception during a save; P0001 is the PostgreSQL
// code for a plain RAISE EXCEPTION, as in the trigger used in
// faultAfterTheReversalLeavesEverythingAsItWas.
const QString Failed = L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
} // namespace

class TstStockBill : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Sums 仓库库存 for one product at one warehouse, giving 0 when no row exists, as Money so it
    // compares directly with Money::fromInt.
    Money stock(int product, int warehouse)
    {
        return Money::fromVariant(env->scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse}));
    }
    // stock per warehouse is the sum of its movements, and every reversal found the rows it takes back
    void checkLedger()
    {
        // Counts stock rows that differ from the in-minus-out sum of that product's movements at
        // that warehouse; any nonzero count fails the test.
        QCOMPARE(count(L("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                         "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
        QCOMPARE(count(L("select count(*) from 商品流通 where 类型='库存调整'")), 0);
    }
    // The header boxes a save needs: the department of the tree, the person and the handler.
    void fillHeader(StockBill &f)
    {
        // Department 3 is 生产车间; the person column is set only for members that have one; employee
        // 1 is 张三.
        f.DepartmentPicked(3);
        if (!f.member().personColumn.isEmpty())
            f.road().header.setValue(f.member().personColumn, 1);
        f.road().header.setValue(L("经手人"), 1);
    }
    // b2 starts a new document when browsing and saves it while new. The bill number is read
    // before the save, because the save may still be refused. An empty result means either the new
    // document did not start or the save was refused and the state did not return to Browse;
    // env->messages() then holds the reason.
    QString saveDocument(StockBill &f, std::initializer_list<ProductPick> lines, const QString &kind = QString())
    {
        f.b2Click();
        if (f.road().state() != DocumentRoad::New)
            return QString();
        fillHeader(f);
        if (!kind.isEmpty())
            f.c_kind->setCurrentText(kind);
        for (const ProductPick &p : lines)
            f.PickProduct(f.member().pickerCode, p);
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

private slots:
    // Lets FormRegistry find the product picker form that OpenGoodsPicker shows.
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Three products with no stock, so every stock value checked below comes only from the
        // documents saved in the test.
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,保修期,保质期) values (1,'鼠标','配件','个','一年',365),"
                    "(2,'键盘','配件','个','一年',365),(3,'显示器','整机','台','三年',1095)"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (2,'分仓',1)"));
        // Department 4 hangs under 3 and 3 under 2; department 5 belongs to organisation 2 and
        // must stay out of organisation 1's tree.
        env->exec(L("insert into 部门资料(编号,名称,所属,shopid) values (3,'生产车间',2,1),(4,'装配组',3,1),(5,'外店',0,2)"));
        // New documents default to warehouse 1; G.ShopName feeds the department tree's root node
        // and the print titles.
        G.DefaultWareId = 1;
        G.ShopName = L("企业总部");
    }
    void cleanup()
    {
        // Deletes the picker form if a test opened one; then pending deferred deletes run so no
        // form outlives the environment dropped next.
        delete FormRegistry::FindForm(L("TGGXZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void savedChangedAndDeletedMoveStockByTheirRules_data()
    {
        QTest::addColumn<StockBillMember>("member");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("sign");          // +1: the lines bring goods in
        QTest::addColumn<QString>("movement");  // the ledger's 类型
        QTest::addColumn<QString>("noun");
        QTest::newRow("产品进仓") << StockBillMember::Receipt() << QString() << 1 << L("产品进仓") << L("进仓");
        QTest::newRow("仓库领料") << StockBillMember::Issue() << QString() << -1 << L("仓库领料") << L("领料");
        QTest::newRow("仓库退料") << StockBillMember::Return() << QString() << 1 << L("仓库退料") << L("退料");
        QTest::newRow("报损") << StockBillMember::LossOverflow() << L("报损") << -1 << L("仓库报损") << L("报损");
        QTest::newRow("报溢") << StockBillMember::LossOverflow() << L("报溢") << 1 << L("仓库报溢") << L("报溢");
    }
    void savedChangedAndDeletedMoveStockByTheirRules()
    {
        QFETCH(StockBillMember, member);
        QFETCH(QString, kind);
        QFETCH(int, sign);
        QFETCH(QString, movement);
        QFETCH(QString, noun);
        // Money ±1, so every expected stock is the same line quantity multiplied by the row's
        // direction.
        const Money s = Money::fromInt(sign);
        const QString header = member.kind.headerTable;
        const QString amount = member.amountColumn;
        StockBill f(member);

        // saved: the lines move stock at the document's warehouse
        const QString no = saveDocument(f, {product(1, "鼠标", "30", "2"), product(2, "键盘", "60", "1")}, kind);
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(no.left(2), member.kind.prefix);
        QCOMPARE(env->messages().last(), L("保存仓库%1单据成功~!").arg(noun));
        QCOMPARE(stock(1, 1), s * Money::fromInt(2));
        QCOMPARE(stock(2, 1), s);
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=? and 类型=?"), {no, movement}), 2);
        // the amount is negative only for a loss
        const Money a = kind == L("报损") ? -Money::fromInt(1) : Money::fromInt(1);
        // The header amount is +120 for every kind except 报损, which stores -120.
        QCOMPARE(Money::fromVariant(env->scalar(L("select %1 from %2").arg(amount, header))), a * Money::fromInt(120));
        QCOMPARE(text(L("select 操作流程 from 操作流程")), L("新增仓库%1单据（%2）").arg(noun, no));
        QCOMPARE(count(L("select 审核 from 业务审核 where 单号=?"), {no}), 0);
        QCOMPARE(f.auditBadge->image(), int(BillBadge::Unaudited));
        QCOMPARE(f.road().lines.recordCount(), 2);
        QCOMPARE(f.e_depar->text(), L("生产车间"));
        // With no earlier stock, the first priced inbound line sets product 1's average price to
        // its price 30.
        if (sign > 0)   // priced inbound lines set the average cost of a product that had no stock
            QCOMPARE(text(L("select 平均价 from 商品资料 where 商品编号=1")), L("30.0000"));
        checkLedger();

        // changed, with the document moved to another warehouse: the stored lines
        // go back at the old warehouse, the new ones are stored under the new one
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        QCOMPARE(f.road().lines.recordCount(), 2);
        // The document moves to warehouse 2; the first line, product 1, is removed, and product 3
        // at 900 is added, so the amount becomes 60 + 900 = 960.
        f.road().header.setValue(member.kind.warehouseColumn, 2);
        f.road().lines.first();
        f.road().lines.remove();
        f.PickProduct(member.pickerCode, product(3, "显示器", "900", "1"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // Warehouse 1 goes back to zero for both original lines, and no movement of this document
        // remains there.
        QCOMPARE(stock(1, 1), Money());
        QCOMPARE(stock(2, 1), Money());
        QCOMPARE(stock(2, 2), s);
        QCOMPARE(stock(3, 2), s);
        QCOMPARE(Money::fromVariant(env->scalar(L("select %1 from %2").arg(amount, header))), a * Money::fromInt(960));
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=? and 进出仓=1"), {no}), 0);
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("修改仓库%1单据（%2）").arg(noun, no));
        checkLedger();

        // deleted: everything it moved goes back
        f.b4Click();
        // The second-to-last message is the delete confirmation; the last confirms the delete.
        QCOMPARE(env->messages().texts().at(env->messages().texts().size() - 2),
                 L("是否删除仓库%1单（%2）? 选择 OK 确定、Cencel 取消！").arg(noun, no));
        QCOMPARE(env->messages().last(), L("仓库%1单（%2）已删除~!").arg(noun, no));
        QCOMPARE(stock(2, 2), Money());
        QCOMPARE(stock(3, 2), Money());
        // Header, lines, movements and the audit row are all gone, and the log records the delete.
        QCOMPARE(count(L("select count(*) from %1").arg(header)), 0);
        QCOMPARE(count(L("select count(*) from %1").arg(member.kind.lineTable)), 0);
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=?"), {no}), 0);
        QCOMPARE(count(L("select count(*) from 业务审核 where 单号=?"), {no}), 0);
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("删除仓库%1单（%2）").arg(noun, no));
        checkLedger();
    }

    void lossBecomesOverflowOnChange()
    {
        StockBill f(StockBillMember::LossOverflow());
        // 2 × 10 saved as a loss gives -20 in the header and -2 in stock.
        const QString no = saveDocument(f, {product(1, "鼠标", "10", "2")});   // 报损 is the default
        QVERIFY(!no.isEmpty());
        QCOMPARE(text(L("select 类型||'/'||金额 from 损溢主表")), L("报损/-20.0000"));
        QCOMPARE(stock(1, 1), Money::fromInt(-2));

        f.b3Click();
        f.c_kind->setCurrentText(L("报溢"));   // the box follows the type at once
        // The amount box shows the positive 20 as soon as the kind changes, before any save.
        QCOMPARE(f.e_amount->text(), L("￥20.00"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QVERIFY(env->messages().texts().contains(L("是否提交仓库报溢单据并保存数据？ 选择 OK 确定、Cencel 取消！")));
        QCOMPARE(env->messages().last(), L("保存仓库报溢单据成功~!"));
        // the old lines came back in as 报损 lines, the new ones went in as 报溢
        QCOMPARE(stock(1, 1), Money::fromInt(2));
        QCOMPARE(text(L("select 类型||'/'||金额 from 损溢主表")), L("报溢/20.0000"));
        // Only one movement row remains for the document: the 报损 row is removed, not offset, so
        // stock ends at +2, not 0.
        QCOMPARE(text(L("select string_agg(类型||':'||进数量||':'||出数量, ',') from 商品流通 where 单号=?"), {no}), L("仓库报溢:2.0000:0.0000"));
        checkLedger();

        // the sign comes from the type the document is saved with, even when the
        // type changed without the box being recomputed
        f.b3Click();
        // Sets the type directly in the header, bypassing the combo box; the save still stores -20
        // and -2.
        f.road().header.setValue(L("类型"), L("报损"));
        f.b2Click();
        QCOMPARE(text(L("select 类型||'/'||金额 from 损溢主表")), L("报损/-20.0000"));
        QCOMPARE(stock(1, 1), Money::fromInt(-2));
        checkLedger();

        f.b4Click();
        QCOMPARE(env->messages().last(), L("仓库报损单（%1）已删除~!").arg(no));
        QCOMPARE(stock(1, 1), Money());
        checkLedger();
    }

    void faultAfterTheReversalLeavesEverythingAsItWas()
    {
        StockBill f(StockBillMember::Issue());
        const QString no = saveDocument(f, {product(1, "鼠标", "30", "2")});
        QVERIFY(!no.isEmpty());
        const QString ledger = text(L("select string_agg(类型||':'||商品编号||':'||出数量||':'||进出仓, ',' order by autoid) from 商品流通"));
        // Raises an exception whenever product 3 is inserted into 领料明细, so the change fails after
        // the old lines have been reversed.
        env->exec(L("create function refuse_line() returns trigger language plpgsql as $$ begin "
                    "if new.商品编号 = 3 then raise exception 'refused'; end if; return new; end $$"));
        env->exec(L("create trigger refuse_line before insert on 领料明细 for each row execute function refuse_line()"));

        f.b3Click();
        f.road().header.setValue(L("领料仓库"), 2);
        f.road().header.setValue(L("类别"), L("生产领用"));
        // 47 is the picker code the issue form uses, as boxesNeededForPickingAndSaving checks
        // through G.SelectCode.
        f.PickProduct(47, product(3, "显示器", "900", "1"));
        f.b2Click();
        QCOMPARE(env->messages().last(), Failed);
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        // the reversal, the deleted lines, the header and the log row are undone
        QCOMPARE(stock(1, 1), Money::fromInt(-2));
        QCOMPARE(stock(1, 2), Money());
        QCOMPARE(stock(3, 2), Money());
        QCOMPARE(text(L("select string_agg(类型||':'||商品编号||':'||出数量||':'||进出仓, ',' order by autoid) from 商品流通")), ledger);
        QCOMPARE(text(L("select 领料仓库||'/'||类别||'/'||金额 from 领料主表")), L("1/内部使用/60.0000"));
        QCOMPARE(text(L("select string_agg(商品编号||':'||数量, ',') from 领料明细")), L("1:2.0000"));
        QCOMPARE(count(L("select count(*) from 操作流程")), 1);
        // the entry is kept for another try or a cancel
        QCOMPARE(Sql::toInt(env->scalarLocal(L("select count(*) from 领料明细"))), 2);
        // b3 while modifying cancels the change and reloads the one stored line.
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(f.road().lines.recordCount(), 1);
        checkLedger();
    }

    void changedMeanwhileIsReversedWhereItStandsNow()
    {
        StockBill f(StockBillMember::LossOverflow());
        const QString no = saveDocument(f, {product(1, "鼠标", "10", "2")});   // 报损 at warehouse 1
        f.b3Click();
        // meanwhile another workstation makes it a 报溢 at warehouse 2
        env->exec(L("insert into lskcb(商品编号,加数量,仓库,价格,单号) select 商品编号,数量,1,价格,单号 from 损溢明细 where 单号=?"), {no});
        env->exec(L("delete from 损溢明细 where 单号=?"), {no});
        env->exec(L("update 损溢主表 set 类型='报溢',所属仓库=2,金额=30 where 单号=?"), {no});
        env->exec(L("insert into 损溢明细(单号,商品编号,数量,价格) values(?,1,3,10)"), {no});
        QCOMPARE(stock(1, 2), Money::fromInt(3));
        // this form's save would lose the other's change: refused, nothing written
        f.b2Click();
        // The stored document no longer matches what this form loaded, so the save is refused and
        // both warehouses keep the other workstation's figures.
        QCOMPARE(env->messages().last(), L("单据已被其它操作员修改,请取消后重新打开再修改~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        QCOMPARE(stock(1, 2), Money::fromInt(3));
        QCOMPARE(stock(1, 1), Money());
        // a change begun again starts from the stored 报溢 at warehouse 2 and is reversed there
        f.b3Click();
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        QCOMPARE(f.c_kind->currentText(), L("报溢"));
        f.road().header.setValue(L("类型"), L("报损"));
        f.road().header.setValue(L("所属仓库"), 1);
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(stock(1, 2), Money());
        // Reversal takes the 3 back out at warehouse 2, where the document now stands; the new 报损
        // then puts -3 at warehouse 1.
        QCOMPARE(stock(1, 1), -Money::fromInt(3));
        checkLedger();
    }

    void linesArePickedAtTheAverageCost()
    {
        // Three different prices, so the line price shows which one the picker uses.
        env->exec(L("update 商品资料 set 进价=20,销售价=50,平均价=27.5 where 商品编号=2"));
        StockBill f(StockBillMember::LossOverflow());
        f.b2Click();
        fillHeader(f);
        f.OpenGoodsPicker();
        auto *d = qobject_cast<TGGXZ *>(FormRegistry::FindForm(L("TGGXZ")));
        QVERIFY(d && d->isVisible());
        // Opening the picker for this form sets G.PriceMode to 2 and shows the products page.
        QCOMPARE(G.PriceMode, 2);
        QCOMPARE(d->CurrentPage(), TGGXZ::ProductsPage);
        bool found = false;
        for (int r = 0; r < d->qGoods.recordCount() && !found; ++r)
            if (Sql::toInt(d->qGoods.valueAt(r, L("商品编号"))) == 2) {
                d->qGoods.setRecNo(r);
                found = true;
            }
        QVERIFY(found);
        // The double click takes the selected product and b7 confirms; the line arrives priced at
        // the average 27.5, neither 20 nor 50.
        d->Gv2DblClick();
        d->b7Click();
        const DataSet &l = f.road().lines;
        QCOMPARE(l.recordCount(), 1);
        QCOMPARE(l.money(L("价格")).toString(), L("27.5000"));
        QCOMPARE(l.text(L("品名")), L("键盘"));
        QCOMPARE(l.text(L("质保期")), L("一年"));
        QCOMPARE(l.integer(L("质保天")), 365);
        // The default kind is 报损, so the single line shows as a negative amount.
        QCOMPARE(f.e_amount->text(), L("-￥27.50"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(text(L("select 价格||'/'||数量 from 损溢明细")), L("27.5000/1.0000"));
    }

    void boxesNeededForPickingAndSaving()
    {
        // a receipt needs its department before lines are picked and at save
        StockBill jc(StockBillMember::Receipt());
        jc.b2Click();
        jc.OpenGoodsPicker();
        // A receipt refuses to open the picker before a department is chosen, and then before a
        // warehouse is chosen (0 counts as none).
        QCOMPARE(env->messages().last(), L("请选择送料部门~!"));
        jc.road().header.setValue(L("进仓仓库"), 0);
        jc.DepartmentPicked(3);
        jc.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请选择进仓仓库~!"));
        jc.road().header.setValue(L("进仓仓库"), 1);
        // -1 is no department node, so the header is left unchanged; the department is then
        // cleared by hand.
        jc.DepartmentPicked(-1);   // nothing happens for a node that is no department
        jc.road().header.setValue(L("送料部门"), QVariant());
        // Each save names the first box still missing, in order: department, person, handler, and
        // finally the lines.
        jc.b2Click();
        QCOMPARE(env->messages().last(), L("请选择送料部门~!"));
        jc.DepartmentPicked(3);
        jc.b2Click();
        QCOMPARE(env->messages().last(), L("请选择送料人员~!"));
        jc.road().header.setValue(L("送料员"), 1);
        jc.b2Click();
        QCOMPARE(env->messages().last(), L("请选择经手人员~!"));
        jc.road().header.setValue(L("经手人"), 1);
        jc.b2Click();   // no lines
        QCOMPARE(env->messages().last(), L("没有业务明细数据可以进行操作,请先输入明细数据!"));
        QCOMPARE(jc.e_amount->text(), L("￥0.00"));
        QCOMPARE(jc.road().state(), int(DocumentRoad::New));
        jc.b3Click();

        // an issue lets lines be picked without a department, at the average cost
        StockBill ll(StockBillMember::Issue());
        ll.b2Click();
        // Set to 0 here so the following check proves the issue form sets it to 2 itself.
        G.PriceMode = 0;
        env->messages().clear();
        ll.OpenGoodsPicker();
        QCOMPARE(G.SelectCode, 47);
        QCOMPARE(G.PriceMode, 2);
        QVERIFY(!env->messages().texts().contains(L("请选择领料部门~!")));
        ll.PickProduct(47, product(1, "鼠标", "30", "1"));
        ll.b2Click();
        // An issue picks lines without a department but still needs one to save; the document
        // stays New.
        QCOMPARE(env->messages().last(), L("请选择领料部门~!"));
        QCOMPARE(ll.road().state(), int(DocumentRoad::New));
    }

    void newDocumentDefaultsAndCancel()
    {
        StockBill f(StockBillMember::Return());
        const QString first = saveDocument(f, {product(1, "鼠标", "30", "1"), product(2, "键盘", "5", "1")});
        f.b2Click();
        const DataSet &h = f.road().header;
        // A new return defaults to category 内部退回, warehouse G.DefaultWareId, today's server date
        // and a serial starting №：01, with no department and an empty department box.
        QCOMPARE(h.text(L("类别")), L("内部退回"));
        QCOMPARE(h.integer(L("退料仓库")), 1);
        QCOMPARE(h.value(L("退料日期")).toDate(), G.ServerDate);   // read again at 新增
        QVERIFY(h.text(L("流水号")).startsWith(L("№：01")));
        QVERIFY(h.value(L("退料部门")).isNull());
        QVERIFY(f.e_depar->text().isEmpty());
        f.PickProduct(46, product(3, "显示器", "900", "1"));
        // The picked display line is dropped, and the form shows the saved document again with its
        // two stored lines and department.
        f.b3Click();   // cancel: back to the previous document and its stored lines
        QCOMPARE(f.road().billNo(), first);
        QCOMPARE(f.road().lines.recordCount(), 2);
        QCOMPARE(f.e_depar->text(), L("生产车间"));
        QCOMPARE(f.b2->text(), L("新增"));
    }

    void packEntryAndTheAmount()
    {
        // -1 makes the pack count drive the quantity; 0 below makes the quantity drive the pack
        // count.
        G.PackageMode = -1;
        StockBill f(StockBillMember::Receipt());
        f.b2Click();
        fillHeader(f);
        ProductPick p = product(1, "鼠标", "2.5", "12");
        p.packs = Money::fromInt(2);
        p.perPack = Money::fromInt(6);
        f.PickProduct(48, p);
        DataSet &l = f.road().lines;
        l.first();
        l.setValue(L("件数"), QStringLiteral("3"));
        l.post();
        // 3 packs × 6 per pack gives a quantity of 18, and 18 × 2.5 gives 45 in the box and the
        // grid subtotal.
        QCOMPARE(l.money(L("数量")), Money::fromInt(18));
        QCOMPARE(f.e_amount->text(), L("￥45.00"));
        QCOMPARE(f.gv1->model()->money(0, L("小计")), Money::fromInt(45));
        G.PackageMode = 0;
        l.setValue(L("数量"), QStringLiteral("4"));
        l.post();
        // A quantity of 4 becomes 4 packs of 1, and 4 × 2.5 gives 10.
        QCOMPARE(l.money(L("件数")), Money::fromInt(4));
        QCOMPARE(l.money(L("件数量")), Money::fromInt(1));
        QCOMPARE(f.e_amount->text(), L("￥10.00"));
        f.RemoveLineClick();
        QCOMPARE(l.recordCount(), 0);
        QCOMPARE(f.e_amount->text(), L("￥0.00"));
    }

    void departmentTreeOfTheOrganisation()
    {
        StockBill f(StockBillMember::Issue());
        f.resize(1000, 600);
        f.show();
        // While browsing, the button does nothing; after b2 each click toggles the tree.
        f.DepartmentButtonClick();   // browse: nothing
        QVERIFY(!f.dt1->isVisible());
        f.b2Click();
        f.DepartmentButtonClick();
        QVERIFY(f.dt1->isVisible());
        // the organisation's rows hung by 所属 under the title node; another organisation's stay out
        QCOMPARE(f.dt1->topLevelItemCount(), 1);
        QCOMPARE(f.dt1->topLevelItem(0)->text(0), L("企业总部"));
        QVERIFY(f.dt1->ItemOf(4));
        QCOMPARE(f.dt1->ItemOf(4)->parent()->text(0), L("生产车间"));
        QVERIFY(!f.dt1->ItemOf(5));
        QVERIFY(f.dt1->ItemOf(4)->parent()->isExpanded());
        // Picking a node hides the tree and writes both the header's 领料部门 and the box text.
        emit f.dt1->picked(4, L("装配组"));   // a double click on the node
        QVERIFY(!f.dt1->isVisible());
        QCOMPARE(f.road().header.integer(L("领料部门")), 4);
        QCOMPARE(f.e_depar->text(), L("装配组"));
        f.DepartmentButtonClick();
        QCOMPARE(f.dt1->CurrentId(), 4);
        f.DepartmentButtonClick();   // the button toggles it
        QVERIFY(!f.dt1->isVisible());
        f.DepartmentButtonClick();
        f.b3Click();   // cancel hides it
        QVERIFY(!f.dt1->isVisible());

        // rows whose parents form a loop, or are missing, still show
        env->exec(L("insert into 部门资料(编号,名称,所属,shopid) values (6,'甲',7,1),(7,'乙',6,1),(8,'丙',99,1)"));
        DataSet rows;
        // Unfiltered by organisation, so every row, 5 included, is loaded; ids 0 through 8 must
        // all get a node despite the loop and the missing parent.
        DM->OpenSql(rows, L("select * from 部门资料 order by 编号"));
        DepartmentTree t;
        t.Load(rows);
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8})
            QVERIFY2(t.ItemOf(id), qPrintable(QString::number(id)));
        QCOMPARE(DepartmentTree::NameOf(rows, 8), L("丙"));
        // NameOf finds a name by id in the rows, and gives empty text for an id not among them.
        QVERIFY(DepartmentTree::NameOf(rows, 42).isEmpty());
    }

    void searchByNumberOrWarehouseKeepsTheOrganisation()
    {
        StockBill f(StockBillMember::Receipt());
        const QString a = saveDocument(f, {product(1, "鼠标", "1", "1")});
        // a is saved at warehouse 1; b and c default to warehouse 2, and c is then moved to
        // organisation 2.
        G.DefaultWareId = 2;
        const QString b = saveDocument(f, {product(1, "鼠标", "1", "1")});
        const QString c = saveDocument(f, {product(1, "鼠标", "1", "1")});
        env->exec(L("update 进仓主表 set shopid=2 where 单号=?"), {c});   // another organisation's
        G.ShopAndFilter = L(" and shopid=1 ");
        f.e_search->setText(L("分仓"));
        // Searching by warehouse name finds only b, because c belongs to the other organisation.
        f.b8Click();
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), b);
        // The last four characters of a's number find a, together with its one line.
        f.e_search->setText(a.right(4));
        f.b8Click();
        QCOMPARE(f.road().billNo(), a);
        QCOMPARE(f.road().lines.recordCount(), 1);
        // "%" is matched as a literal character, not as a pattern.
        f.e_search->setText(L("%"));   // no wildcard of the user's: nothing matches it literally
        f.b8Click();
        QCOMPARE(f.road().header.recordCount(), 0);
        f.e_search->clear();
        f.b8Click();
        QCOMPARE(env->messages().last(), L("请输入查询内容或选择进仓仓库~!"));
        // While a new document is open, search is refused and the state stays New.
        f.b2Click();
        f.e_search->setText(L("分仓"));
        f.b8Click();
        QCOMPARE(env->messages().last(), L("业务正在进行中,请先保存数据,本次操作取消~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
    }

    void auditedDocumentRefusesChangeAndDelete()
    {
        StockBill f(StockBillMember::Receipt());
        const QString no = saveDocument(f, {product(1, "鼠标", "30", "2")});
        // Marks the document audited; ShowLines reloads the badge.
        env->exec(L("update 业务审核 set 审核=-1 where 单号=?"), {no});
        f.road().ShowLines();
        QCOMPARE(f.auditBadge->image(), int(BillBadge::Audited));
        // Both change and delete are refused: the state stays Browse, and the header and the stock
        // of 2 remain.
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        f.b4Click();
        QCOMPARE(count(L("select count(*) from 进仓主表")), 1);
        QCOMPARE(stock(1, 1), Money::fromInt(2));
    }

    void printCarriesTheDocument()
    {
        // Records the reports the print opens, rather than showing them.
        RecordingReportUi ui;
        StockBill sy(StockBillMember::LossOverflow());
        const QString no = saveDocument(sy, {product(1, "鼠标", "10", "2")});
        sy.PrintClick();
        QCOMPARE(ui.opened, QStringList{L("preview:仓库报溢报损票据-1.apt")});
        const ReportEngine &e = ReportEngine::instance();
        QCOMPARE(e.variable(L("单据标题")), L("企业总部商品报损单"));
        QCOMPARE(e.variable(L("单据类型")), L("报损"));
        QCOMPARE(e.variable(L("业务单号")), no);
        QCOMPARE(e.variable(L("所属仓库")), L("总仓"));
        QCOMPARE(e.variable(L("所属部门")), L("生产车间"));
        QCOMPARE(e.variable(L("经手人员")), L("张三"));
        // The total of the 2 × 10 loss prints negative; the receipt below prints its amount with
        // the currency sign.
        QCOMPARE(e.variable(L("总金额")), L("-20.00"));
        QCOMPARE(e.variable(L("制单人员")), L("系统管理员"));
        QCOMPARE(e.dataSets().size(), 1);

        StockBill jc(StockBillMember::Receipt());
        saveDocument(jc, {product(1, "鼠标", "10", "2")});
        // The remark is set after saving and still appears in the print, so the print reads the
        // box itself.
        jc.e_remark->setText(L("月底入库"));
        jc.PrintClick();
        QCOMPARE(e.variable(L("单据标题")), L("企业总部产品进仓单"));
        QCOMPARE(e.variable(L("送料人员")), L("张三"));
        QCOMPARE(e.variable(L("进仓金额")), L("￥20.00"));
        QCOMPARE(e.variable(L("进仓备注")), L("月底入库"));
        // Receipt numbers start with JC.
        QCOMPARE(count(L("select count(*) from 进仓主表 where 单号 like 'JC%'")), 1);
    }

    void rootDepartmentIsAChoice()
    {
        StockBill f(StockBillMember::Receipt());
        f.b2Click();
        f.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请选择送料部门~!"));   // none chosen yet
        // Node 0, the root, counts as a department choice: the save succeeds and the stored
        // department reads as 0.
        f.DepartmentPicked(0);
        f.road().header.setValue(L("送料员"), 1);
        f.road().header.setValue(L("经手人"), 1);
        f.PickProduct(48, product(1, "鼠标", "30", "2"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(count(L("select 送料部门 from 进仓主表")), 0);
        QCOMPARE(count(L("select count(*) from 进仓主表")), 1);
    }

    void longShelfLifeKeepsTheLinesReadable()
    {
        // 40000 days of shelf life is stored on the line and still returned by the detail view.
        env->exec(L("update 商品资料 set 保质期=40000 where 商品编号=1"));
        StockBill f(StockBillMember::Receipt());
        const QString no = saveDocument(f, {product(1, "鼠标", "30", "2")});
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(f.road().lines.recordCount(), 1);
        QCOMPARE(f.road().lines.integer(L("质保天")), 40000);
        QCOMPARE(count(L("select count(*) from 进仓明细view")), 1);
    }

    void aClerkEntersEachDocumentWithMouseAndKeys_data()
    {
        QTest::addColumn<StockBillMember>("member");
        QTest::addColumn<QString>("kind");      // chosen in the kind list, when the member has one
        QTest::addColumn<int>("sign");          // +1: the lines bring goods in
        QTest::newRow("产品进仓") << StockBillMember::Receipt() << QString() << 1;
        QTest::newRow("仓库领料") << StockBillMember::Issue() << L("生产领用") << -1;
        QTest::newRow("仓库退料") << StockBillMember::Return() << L("生产退回") << 1;
        QTest::newRow("仓库报损报溢") << StockBillMember::LossOverflow() << L("报溢") << 1;
    }
    void aClerkEntersEachDocumentWithMouseAndKeys()
    {
        QFETCH(StockBillMember, member);
        QFETCH(QString, kind);
        QFETCH(int, sign);
        StockBill f(member);
        f.resize(1100, 600);
        f.show();
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        if (f.c_kind)
            QVERIFY(Walk::chooseByMouse(f.c_kind, kind));
        QVERIFY(Walk::chooseByMouse(f.c_warehouse, L("分仓")));
        Walk::click(f.b_depar);
        QVERIFY(Walk::enterOnItem(f.dt1, L("生产车间")));
        QVERIFY(f.dt1->isHidden());
        if (f.c_person)
            QVERIFY(Walk::chooseByMouse(f.c_person, L("张三")));
        QVERIFY(Walk::chooseByKeys(f.c_handler, L("张三")));
        // the first line from the empty grid, the second from a double click on the first
        Walk::doubleClickBlank(f.gv1);
        QVERIFY(Walk::pickProduct(L("鼠标"), L("2"), L("30")));
        QVERIFY(Walk::doubleClickRow(f.gv1, 0));
        QVERIFY(Walk::pickProduct(L("键盘"), L("1"), L("60")));
        // Row 0 is 鼠标; raising it to 4 gives 4 × 30 + 60 = 180.
        QVERIFY(Walk::editCell(f.gv1, 0, L("数量"), L("4")));
        QCOMPARE(f.gv1->model()->footerText(0), L("合计：￥180.00"));
        Walk::click(f.b2);
        QVERIFY2(f.road().state() == DocumentRoad::Browse, qPrintable(env->messages().last()));

        // what was chosen is what was stored
        const QString person = member.personColumn.isEmpty() ? L("1") : member.personColumn;
        const QString kindColumn = member.kindColumn.isEmpty() ? L("''::text") : member.kindColumn;
        QCOMPARE(text(L("select %1||'/'||%2||'/'||%3||'/'||%4||'/'||经手人||'/'||%5 from %6")
                          .arg(kindColumn, member.kind.warehouseColumn, member.departmentColumn, person, member.amountColumn,
                               member.kind.headerTable)),
                 kind + L("/2/3/1/1/180.0000"));
        QCOMPARE(stock(1, 2), Money::fromInt(4 * sign));
        QCOMPARE(stock(2, 2), Money::fromInt(sign));
        checkLedger();
    }

    void closingWhileEditingAsks()
    {
        StockBill f(StockBillMember::Issue());
        f.show();
        f.b2Click();
        // The close question is answered No, so the first close is refused with the question
        // shown.
        env->messages().answer(false);
        QVERIFY(!f.close());
        QCOMPARE(env->messages().last(), L("仓库领料正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！ 选择 OK 确定、Cencel 取消！"));
        QVERIFY(f.close());
    }

    void lookOfTheForms()
    {
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        // Each member gets a saved two-line document; the form whose class is Tckll also gets a
        // new document with its department tree open, and each screenshot is saved only when the
        // directory variable is set.
        for (const StockBillMember &m : StockBillMember::All()) {
            StockBill f(m);
            saveDocument(f, {product(1, "鼠标", "30", "2"), product(3, "显示器", "900", "1")});
            f.resize(1100, 560);
            f.show();
            if (m.kind.className == L("Tckll")) {
                f.b2Click();
                f.DepartmentButtonClick();
            }
            QTest::qWait(30);
            if (!dir.isEmpty())
                f.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + m.kind.className + L(".png"));
            QVERIFY(f.isVisible());
            f.b3Click();
        }
    }
};

QTEST_MAIN(TstStockBill)
#include "tst_stockbill.moc"
