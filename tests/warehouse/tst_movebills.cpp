// Transfers between warehouses, assembly and disassembly, against a real account set.
#include "ArchiveForms.h"
#include "Assembly.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TDM.h"
#include "TGGXZ.h"
#include "FormRegistry.h"
#include "TestEnv.h"
#include "Transfer.h"
#include "Walk.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QToolButton>
#include <QtTest>

#include "Libraries.h"

namespace {
// Converts a UTF-8 literal to QString, since the table names, column names and expected messages
// in these tests are written in Chinese in the source.
QString L(const char *s) { return QString::fromUtf8(s); }

// Builds a line pick whose name is "P<id>" and whose quantity and packs are both set to the given
// quantity; for example, product(1, "10", "5") picks 5 of product 1 at price 10.
ProductPick product(int id, const char *price, const char *qty)
{
    ProductPick p;
    p.productId = id;
    p.name = QStringLiteral("P%1").arg(id);
    p.price = Money::fromString(QString::fromLatin1(price));
    p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
    return p;
}
// Parses a decimal text to Money, so that expected stock and prices are compared as Money values
// rather than as strings.
Money M(const char *s) { return Money::fromString(QString::fromLatin1(s)); }
// The exact text shown when the server rejects a save with a plpgsql "raise exception", whose
// default SQLSTATE is P0001; the fault test compares against it.
const QString Failed = L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
} // namespace

// Each test gets a fresh TestEnv from init(), which cleanup() drops, so no test sees another's
// documents or stock.
class TstMoveBills : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Reads the first column of a one-row query as an int.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    Money stock(int product, int warehouse)
    {
        // The coalesce makes a product with no stock row read as 0 rather than null.
        return Money::fromVariant(env->scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse}));
    }
    // what the database holds: stock, ledger, documents
    QString snapshot()
    {
        // Concatenates stock, ledger, transfer and assembly headers and lines, and the
        // operation-log row count, with '|' between them. Any write to these tables changes the
        // string, so comparing two snapshots shows whether a failed save left everything as it
        // was.
        return text(L("select concat((select string_agg(仓库||':'||商品编号||':'||数量, ',' order by 仓库,商品编号) from 仓库库存), '|', "
                      "(select string_agg(类型||':'||商品编号||':'||进数量||':'||出数量||':'||进出仓, ',' order by autoid) from 商品流通), '|', "
                      "(select string_agg(单号||':'||调出仓||':'||调入仓, ',') from 调拨主表), '|', "
                      "(select string_agg(单号||':'||商品编号||':'||数量, ',' order by autoid) from 调拨明细), '|', "
                      "(select string_agg(单号||':'||商品编号||':'||装配数量||':'||装配仓库||':'||成本价格, ',') from 装配主表), '|', "
                      "(select string_agg(单号||':'||商品编号||':'||数量, ',' order by autoid) from 装配明细), '|', "
                      "(select count(*) from 操作流程))"));
    }
    // stock per warehouse and product is the sum of its movements, and every reversal found its rows
    void checkLedger()
    {
        // Counts stock rows whose quantity differs from the ledger's in-minus-out total for the
        // same product and warehouse, so 0 means every row agrees.
        QCOMPARE(count(L("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                         "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
        // A ledger row of this type would mean a stock change was recorded as an adjustment
        // instead of being matched to the document's own rows.
        QCOMPARE(count(L("select count(*) from 商品流通 where 类型='库存调整'")), 0);
    }
    // The first b2Click starts a new document and the second saves it. The bill number is read
    // while the document is still New. The number is returned only if the form went back to
    // Browse; a refused save returns an empty string, which callers check with QVERIFY.
    QString saveTransfer(Tckdb &f, int from, int to, std::initializer_list<ProductPick> lines)
    {
        f.b2Click();
        f.road().header.setValue(L("调出仓"), from);
        f.road().header.setValue(L("调入仓"), to);
        f.road().header.setValue(L("经手人"), 1);
        for (const ProductPick &p : lines)
            f.PickProduct(49, p);
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }
    // An assembly (or disassembly) of quantity × product at warehouse 1.
    QString saveAssembly(AssemblyBill &f, ProductPick header, std::initializer_list<ProductPick> lines)
    {
        f.b2Click();
        f.road().header.setValue(L("经手人"), 1);
        // The header product is picked with the member's headerProduct code and the components
        // with its pickerCode, so the same helper serves both assembly and disassembly.
        f.PickProduct(f.member().headerProduct.pickCode, header);
        for (const ProductPick &p : lines)
            f.PickProduct(f.member().pickerCode, p);
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }

private slots:
    // Registers the forms so that FormRegistry::FindForm can locate the product picker the forms
    // open.
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Products 1 to 3 are components and product 9 is the assembled unit.
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位) values (1,'主板','配件','块'),(2,'内存','配件','条'),"
                    "(3,'电源','配件','个'),(9,'整机','整机','台')"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        // Warehouses 2 and 3 belong to organisation 1, and 4 and 5 to organisation 2. Warehouse 6
        // is stopped. Without the other-organisation option, the target list offers only 总仓, 分仓
        // and 门店仓.
        env->exec(L("insert into 企业仓库(编号,仓库,shopid,stop) values (2,'分仓',1,0),(3,'门店仓',1,0),(4,'外店仓',2,0),(5,'外店二仓',2,0),"
                    "(6,'停用仓',2,-1)"));
        // A new transfer takes warehouse 1 as its source, as transferChecksInOrder checks.
        G.DefaultWareId = 1;
        // The print tests expect this name at the start of each report title.
        G.ShopName = L("企业总部");
        // stock to move, received through a product receipt so that the ledger holds it
        env->exec(L("insert into 进仓主表(单号,进仓仓库,shopid) values('JC-1',1,1)"));
        // 20 of each product at warehouse 1 is the starting point for every stock figure below;
        // for example, moving 5 out leaves 15.
        env->exec(L("insert into 进仓明细(单号,商品编号,数量,价格) values('JC-1',1,20,10),('JC-1',2,20,5),('JC-1',3,20,4),('JC-1',9,20,8)"));
    }
    void cleanup()
    {
        // Deletes the picker form if a test left one registered. Deferred deletes are flushed
        // before the environment and its database go away.
        delete FormRegistry::FindForm(L("TGGXZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // The transfer moves 5 of product 1 from warehouse 1 to warehouse 2, giving 15 and 5, 20 in
    // total, and an amount of 10 × 5 = 50.
    void transferMovesAndItsChangeAndDeleteTakeItBack()
    {
        Tckdb f;
        const QString no = saveTransfer(f, 1, 2, {product(1, "10", "5")});
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        // The letters at the start of the number mark it as a transfer document.
        QCOMPARE(no.left(2), L("DB"));
        QCOMPARE(env->messages().last(), L("保存仓库调拨单据成功~!"));
        QVERIFY(env->messages().texts().contains(L("是否提交调拨单据并保存数据？ 选择 OK 确定、Cencel 取消！")));
        QCOMPARE(stock(1, 1), M("15"));
        QCOMPARE(stock(1, 2), M("5"));
        QCOMPARE(text(L("select sum(数量) from 仓库库存 where 商品编号=1")), L("20.0000"));
        QCOMPARE(text(L("select 金额 from 调拨主表")), L("50.0000"));
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("新增仓库调拨单据（%1）").arg(no));
        checkLedger();

        // the target changes from B to C and the source too: the stored lines go back at B and A
        f.b3Click();
        // b3Click on a Browse document starts a modification.
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        QVERIFY(f.b9->isEnabled());   // 更多功能 stays usable
        f.road().header.setValue(L("调入仓"), 3);
        f.road().header.setValue(L("调出仓"), 2);
        f.road().lines.first();
        f.road().lines.setValue(L("数量"), QStringLiteral("2"));
        f.road().lines.post();
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The stored lines are reversed at warehouses 1 and 2 (back to 20 and 0). The new line
        // then takes 2 out of warehouse 2 (giving −2) and puts 2 into warehouse 3.
        QCOMPARE(stock(1, 1), M("20"));
        QCOMPARE(stock(1, 2), M("-2"));
        QCOMPARE(stock(1, 3), M("2"));
        // No ledger rows of the document remain at the former source.
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=? and 进出仓 in (1)"), {no}), 0);
        // The amount is recomputed from the new line: 2 × 10 = 20.
        QCOMPARE(text(L("select 金额 from 调拨主表")), L("20.0000"));
        checkLedger();

        f.b4Click();
        // The second-last message is the delete confirmation question and the last is the result.
        QCOMPARE(env->messages().texts().at(env->messages().texts().size() - 2),
                 L("是否删除仓库调拨单（%1）? 选择 OK 确定、Cencel 取消！").arg(no));
        QCOMPARE(env->messages().last(), L("仓库调拨单（%1）已删除~!").arg(no));
        for (int wh : {1, 2, 3})
            QCOMPARE(stock(1, wh), wh == 1 ? M("20") : Money());
        QCOMPARE(count(L("select count(*) from 调拨明细")), 0);
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=?"), {no}), 0);
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("删除仓库调拨单（%1）").arg(no));
        checkLedger();
    }

    // A transfer entered as a person enters it: the buttons clicked, the target
    // chosen on its list by keyboard, a line through the selection dialog.
    void transferEnteredByMouseAndKeyboard()
    {
        // An average price of 7.5 is what the picked line shows as its amount, ￥7.50, for one
        // unit.
        env->exec(L("update 商品资料 set 平均价=7.5 where 商品编号=2"));
        Tckdb f;
        f.resize(1000, 560);
        f.show();
        f.activateWindow();
        // The window must be active before mouse and key events are sent to it.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        // Starting a new document puts focus on the source warehouse box.
        QVERIFY(f.c_warehouse->hasFocus());
        f.c_target->setFocus();
        QTest::keyClick(f.c_target, Qt::Key_Down);   // the list's first entry
        QTest::keyClick(f.c_target, Qt::Key_Down);   // and the next
        QCOMPARE(f.road().header.integer(L("调入仓")), 2);
        f.road().header.setValue(L("经手人"), 1);
        f.OpenGoodsPicker();
        auto *d = qobject_cast<TGGXZ *>(FormRegistry::FindForm(L("TGGXZ")));
        QVERIFY(d && d->isVisible());
        QCOMPARE(G.SelectCode, 49);
        // Moves the picker's current record to the row for product 2 before it is chosen.
        for (int r = 0; r < d->qGoods.recordCount(); ++r)
            if (Sql::toInt(d->qGoods.valueAt(r, L("商品编号"))) == 2)
                d->qGoods.setRecNo(r);
        d->Gv2DblClick();
        QTest::mouseClick(d->b7, Qt::LeftButton);   // 选择
        QCOMPARE(f.road().lines.recordCount(), 1);
        QCOMPARE(f.e_amount->text(), L("￥7.50"));
        // The picker took activation, so the form is activated again before its save button is
        // clicked.
        f.activateWindow();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // One unit of product 2 moved from warehouse 1 to warehouse 2.
        QCOMPARE(stock(2, 1), M("19"));
        QCOMPARE(stock(2, 2), M("1"));
        checkLedger();
    }

    void transferChangedElsewhereIsReversedAsItStands()
    {
        Tckdb f;
        const QString no = saveTransfer(f, 1, 2, {product(1, "10", "5")});
        f.b3Click();
        // meanwhile another workstation sends the goods to C instead of B
        {
            // A second, separately named connection to the same test database acts as another
            // workstation. Its changes commit in one transaction while this form is in Modify.
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("other"));
            const ServerAddress s = TestEnv::serverAddress(env->databaseName());
            c.setHostName(s.host);
            c.setPort(s.port);
            c.setUserName(s.user);
            c.setDatabaseName(s.database);
            QVERIFY(c.open());
            c.transaction();
            // The two inserts take back the stored 5 (into warehouse 1, out of warehouse 2). The
            // new line of 7 into warehouse 3 then leaves 13 at warehouse 1 and 7 at warehouse 3.
            Sql::exec(c, L("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(1,5,1,10,?)"), {no});
            Sql::exec(c, L("insert into lskcb(商品编号,减数量,仓库,价格,单号) values(1,5,2,10,?)"), {no});
            Sql::exec(c, L("delete from 调拨明细 where 单号=?"), {no});
            Sql::exec(c, L("update 调拨主表 set 调入仓=3 where 单号=?"), {no});
            Sql::exec(c, L("insert into 调拨明细(单号,商品编号,数量,价格) values(?,1,7,10)"), {no});
            c.commit();
            c.close();
        }
        // Removed after the block, once the QSqlDatabase object is destroyed, so Qt does not see
        // the connection as still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QCOMPARE(stock(1, 3), M("7"));
        // this form's save would lose the other's change: refused, nothing written
        f.b2Click();
        QCOMPARE(env->messages().last(), L("单据已被其它操作员修改,请取消后重新打开再修改~!"));
        QCOMPARE(stock(1, 3), M("7"));
        QCOMPARE(stock(1, 2), Money());
        // begun again, the change starts from the stored target C and is reversed there
        f.b3Click();
        f.b3Click();
        QCOMPARE(f.road().header.integer(L("调入仓")), 3);
        f.road().header.setValue(L("调入仓"), 2);
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The stored 7 comes back from warehouse 3 and is sent to warehouse 2 instead: 13, 7 and
        // 0.
        QCOMPARE(stock(1, 1), M("13"));
        QCOMPARE(stock(1, 2), M("7"));
        QCOMPARE(stock(1, 3), Money());
        checkLedger();

        // deleted from a list read before another change: taken back where it stands now
        env->exec(L("insert into lskcb(商品编号,减数量,仓库,价格,单号) values(1,7,2,10,?)"), {no});
        env->exec(L("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(1,7,1,10,?)"), {no});
        env->exec(L("delete from 调拨明细 where 单号=?"), {no});
        env->exec(L("update 调拨主表 set 调入仓=3 where 单号=?"), {no});
        env->exec(L("insert into 调拨明细(单号,商品编号,数量,价格) values(?,1,4,10)"), {no});
        // The delete reverses the stored line of 4 at warehouse 3, not the 7 the form shows, so
        // all three warehouses end as they began.
        f.b4Click();
        QCOMPARE(env->messages().last(), L("仓库调拨单（%1）已删除~!").arg(no));
        for (int wh : {1, 2, 3})
            QCOMPARE(stock(1, wh), wh == 1 ? M("20") : Money());
        checkLedger();
    }

    void transferChecksInOrder()
    {
        // The same-warehouse refusal further down is reached with ids 1 and 3, so that check
        // compares the names as shown, not the ids.
        env->exec(L("update 企业仓库 set 仓库='总仓 ' where 编号=3"));   // shows as 总仓, like warehouse 1
        Tckdb f;
        f.resize(1000, 560);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.b2Click();
        QCOMPARE(f.road().header.integer(L("调出仓")), 1);
        // No target is set on a new transfer, and the combo shows no selection.
        QCOMPARE(f.road().header.integer(L("调入仓")), 0);
        QCOMPARE(f.c_target->currentIndex(), -1);
        // The picker refuses to open until both warehouses are chosen, and it reports the target
        // first while the source is still set.
        f.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请选择调入仓库~!"));
        f.road().header.setValue(L("调出仓"), 0);
        f.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请选择调出仓库~!"));
        // Saving checks, in order: source, target, that they differ, handler, and lines; each step
        // below satisfies one check and meets the next.
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请选择调出仓库~!"));
        f.road().header.setValue(L("调出仓"), 1);
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请选择调入仓库~!"));
        f.road().header.setValue(L("调入仓"), 3);
        f.b2Click();
        QCOMPARE(env->messages().last(), L("调出仓库不能和调入仓库相同,请重新选择~!"));
        // After the same-warehouse refusal, focus goes to the target box.
        QVERIFY(f.c_target->hasFocus());
        f.road().header.setValue(L("调入仓"), 2);
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请选择经手人员~!"));
        f.road().header.setValue(L("经手人"), 1);
        f.b2Click();
        QCOMPARE(env->messages().last(), L("没有业务明细数据可以进行操作,请先输入明细数据!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        // Answering no to the close question keeps the form open, so close() returns false.
        env->messages().answer(false);
        QVERIFY(!f.close());
        QVERIFY(env->messages().last().startsWith(L("仓库调拨正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！")));
        // Cancels the unsaved new document before the form is destroyed.
        f.b3Click();
    }

    void otherOrganisationOptionNeedsItsRight()
    {
        Tckdb f;
        f.b2Click();
        // the target list offers the organisation's usable warehouses, with the option every one
        f.c_target->showPopup();
        QStringList offered;
        for (int i = 0; i < f.c_target->count(); ++i)
            offered << f.c_target->itemText(i);
        f.c_target->hidePopup();
        // The default list holds only organisation 1's active warehouses.
        QCOMPARE(offered, (QStringList{L("总仓"), L("分仓"), L("门店仓")}));
        // Checking c2 adds the stopped warehouse and other organisations' warehouses; the second
        // click unchecks it again.
        f.c2->click();
        QVERIFY(f.c2->isChecked());
        f.c_target->showPopup();
        QVERIFY(f.c_target->findText(L("停用仓")) >= 0);
        QVERIFY(f.c_target->findText(L("外店仓")) >= 0);
        f.c_target->hidePopup();
        f.c2->click();

        // With this operator, checking c2 is refused: the box stays unchecked and exactly one
        // message names right 237.
        G.OperatorId = 7;   // an operator without right 237
        env->messages().clear();
        f.c2->click();
        QVERIFY(!f.c2->isChecked());
        QCOMPARE(env->messages().shown.size(), 1);
        QVERIFY(env->messages().last().contains(L("237")));
        // Set to 1000 before the document is cancelled.
        G.OperatorId = 1000;
        f.b3Click();
    }

    void incomingTransfersAreListedAndFound()
    {
        // organisation 2 sends into our warehouse 2, and moves goods between its own two
        env->exec(L("insert into 调拨主表(单号,调出仓,调入仓,shopid) values('DB-IN',4,2,2),('DB-OWN',4,5,2)"));
        // Both filters restrict lists and searches to organisation 1.
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        Tckdb f;
        const QString mine = saveTransfer(f, 1, 3, {product(1, "10", "1")});
        f.road().Open();
        QStringList listed;
        for (int r = 0; r < f.road().header.recordCount(); ++r)
            listed << f.road().header.valueAt(r, L("单号")).toString();
        // The list holds the incoming transfer and this form's own, and nothing of DB-OWN.
        QCOMPARE(listed, (QStringList{L("DB-IN"), mine}));

        f.e_search->setText(L("DB-"));
        // "DB-" finds only DB-IN, so the form's own number does not contain that text.
        f.b8Click();
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), L("DB-IN"));
        // A warehouse name matches transfers that use that warehouse.
        f.e_search->setText(L("分仓"));   // by our receiving warehouse's name
        f.b8Click();
        QCOMPARE(f.road().billNo(), L("DB-IN"));
        f.e_search->setText(L("DB-OWN"));
        f.b8Click();
        QCOMPARE(f.road().header.recordCount(), 0);
        f.e_search->setText(L("门店仓"));
        f.b8Click();
        QCOMPARE(f.road().billNo(), mine);
        // a number is found whole, from its letters, or by any piece of it
        for (const QString &typed : {mine, mine.left(6), mine.mid(3), mine.right(3)}) {
            f.e_search->setText(typed);
            f.b8Click();
            QVERIFY2(f.road().header.recordCount() >= 1 && f.road().billNo() == mine, qPrintable(typed));
        }
        f.e_search->clear();
        f.b8Click();
        // A search with neither text nor a warehouse is refused with a prompt.
        QCOMPARE(env->messages().last(), L("请输入查询内容或选择调出、调入仓库~!"));

        // an operator who sees every organisation gets every transfer into a listed warehouse
        G.ShopWhereFilter = G.ShopAndFilter = L(" ");
        f.road().Open();
        QCOMPARE(f.road().header.recordCount(), 3);
    }

    // Both forms ask after the product line; the answer decides.
    void removingALineOfAssemblyOrDisassembly()
    {
        // The same steps run once for assembly and once for disassembly.
        for (const bool splits : {false, true}) {
            AssemblyBill f(splits ? StockBillMember::Disassembly() : StockBillMember::Assembly());
            f.resize(1100, 600);
            f.show();
            Walk::click(f.b2);
            f.road().header.setValue(L("经手人"), 1);
            f.PickProduct(f.member().headerProduct.pickCode, product(9, "0", "2"));
            f.PickProduct(f.member().pickerCode, product(1, "10", "2"));
            QCOMPARE(f.road().lines.recordCount(), 1);
            // A no answer keeps the line. The second click removes it, so the refusal held only
            // for the first question.
            env->messages().answer(false);
            Walk::click(f.b_removeLine);
            QCOMPARE(env->messages().last(), L("是否删除本行产品数据？ 选择 OK 确定、Cencel 取消！"));
            QCOMPARE(f.road().lines.recordCount(), 1);
            Walk::click(f.b_removeLine);
            QCOMPARE(f.road().lines.recordCount(), 0);
            f.b3Click();   // 取消
        }
    }

    void assemblyCostAndStock()
    {
        AssemblyBill f(StockBillMember::Assembly());
        f.resize(1100, 600);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // A new assembly starts with a quantity of 1.
        QCOMPARE(f.road().header.text(L("装配数量")), L("1.0000"));
        // The component picker refuses to open until the product and quantity are set.
        f.OpenGoodsPicker();
        QCOMPARE(env->messages().last(), L("请先选择装配产品和装配数量~!"));
        f.road().header.setValue(L("经手人"), 1);
        f.PickProduct(43, product(9, "0", "2"));
        QCOMPARE(f.e_goodsName->text(), L("整机"));
        QCOMPARE(f.e_category->text(), L("整机"));
        // Picking the header product as a component is refused, and PickProduct returns false.
        QVERIFY(!f.PickProduct(44, product(9, "8", "1")));   // the product itself is no component
        QCOMPARE(env->messages().last(), L("装配产品不能和装配用料是同一产品,请重新选择~!"));
        f.PickProduct(44, product(1, "10", "2"));
        f.PickProduct(44, product(2, "5", "1"));
        // The components total 2 × 10 + 1 × 5 = 25, and the cost per unit for 2 units is 25 / 2 =
        // 12.5.
        QCOMPARE(f.e_amount->text(), L("￥25.00"));
        QCOMPARE(f.road().header.money(L("成本价格")), M("12.5"));
        // the quantity typed into its box
        f.e_quantity->setFocus();
        f.e_quantity->selectAll();
        QTest::keyClicks(f.e_quantity, QStringLiteral("3"));
        QTest::keyClick(f.e_quantity, Qt::Key_Return);
        // With 3 units the cost is 25 / 3 = 8.3333, shown rounded as ￥8.33.
        QCOMPARE(f.road().header.money(L("成本价格")), M("8.3333"));
        QCOMPARE(f.e_price->text(), L("￥8.33"));
        f.e_quantity->setText(QStringLiteral("0"));
        // setText does not emit editingFinished, so it is emitted by hand to make the form
        // recompute.
        emit f.e_quantity->editingFinished();
        // A quantity of 0 gives a cost of 0 rather than a division by zero, and the save is
        // refused with focus on the quantity box.
        QCOMPARE(f.road().header.money(L("成本价格")), Money());
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请输入装配产品数量~!"));
        QVERIFY(f.e_quantity->hasFocus());
        f.e_quantity->setText(QStringLiteral("-1"));   // would make goods from nothing
        emit f.e_quantity->editingFinished();
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请输入装配产品数量~!"));
        f.e_quantity->setText(QStringLiteral("2"));
        emit f.e_quantity->editingFinished();
        // the header product changed to a component after the lines were picked
        f.PickProduct(43, product(1, "0", "2"));
        f.b2Click();
        QCOMPARE(env->messages().last(), L("装配产品不能和装配用料是同一产品,请重新选择~!"));
        f.PickProduct(43, product(9, "0", "2"));
        const QString no = f.road().billNo();
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(env->messages().last(), L("保存仓库装配单据成功~!"));
        // Stored as 2 units at 12.5 each, 25 in total.
        QCOMPARE(text(L("select 装配数量||'/'||成本价格||'/'||产品总值 from 装配主表")), L("2.0000/12.5000/25.0000"));
        // 2 units of product 9 come in, while 2 of product 1 and 1 of product 2 go out.
        QCOMPARE(stock(9, 1), M("22"));
        QCOMPARE(stock(1, 1), M("18"));
        QCOMPARE(stock(2, 1), M("19"));
        checkLedger();

        // product and warehouse changed in one modification
        f.b3Click();
        QCOMPARE(f.road().lines.recordCount(), 2);
        f.road().header.setValue(L("装配仓库"), 2);
        f.PickProduct(43, product(3, "0", "1"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The old document is reversed at warehouse 1 (9 back to 20, components back to 20). The
        // new one is booked at warehouse 2: +1 of product 3 and −2 of product 1.
        QCOMPARE(stock(9, 1), M("20"));
        QCOMPARE(stock(3, 2), M("1"));
        QCOMPARE(stock(1, 1), M("20"));
        QCOMPARE(stock(1, 2), M("-2"));
        // With a quantity of 1, the cost equals the components' total, 25.
        QCOMPARE(text(L("select 成本价格 from 装配主表")), L("25.0000"));
        checkLedger();

        // deleted: the components come back, the product goes out
        f.b4Click();
        QCOMPARE(env->messages().last(), L("仓库产品装配单（%1）已删除~!").arg(no));
        QCOMPARE(stock(3, 2), Money());
        QCOMPARE(stock(1, 2), Money());
        QCOMPARE(stock(2, 2), Money());
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=?"), {no}), 0);
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("删除仓库装配单据（%1）").arg(no));
        checkLedger();
    }

    void assemblyDeletedAfterAChangeElsewhereTakesBackWhatIsStored()
    {
        AssemblyBill f(StockBillMember::Assembly());
        const QString no = saveAssembly(f, product(9, "0", "2"), {product(1, "10", "2")});
        QVERIFY(!no.isEmpty());
        // another workstation makes it 3 of product 3 at warehouse 2; this form still shows 2 of 9
        env->exec(L("update 装配主表 set 商品编号=3,装配数量=3,装配仓库=2 where 单号=?"), {no});
        QCOMPARE(stock(9, 1), M("20"));
        QCOMPARE(stock(3, 2), M("3"));
        // The delete reverses what is stored (3 of product 3 at warehouse 2), so product 9 stays
        // at 20.
        f.b4Click();
        QCOMPARE(env->messages().last(), L("仓库产品装配单（%1）已删除~!").arg(no));
        QCOMPARE(stock(9, 1), M("20"));
        QCOMPARE(stock(3, 2), Money());
        QCOMPARE(count(L("select count(*) from 商品流通 where 单号=? and 商品编号 in (3,9)"), {no}), 0);
    }

    void disassemblyValueAndPartsTotal()
    {
        // The average price 8 matches the header price, so the cost stays 8.
        env->exec(L("update 商品资料 set 平均价=8 where 商品编号=9"));
        AssemblyBill f(StockBillMember::Disassembly());
        const QString no = saveAssembly(f, product(9, "8", "3"), {product(1, "5", "2"), product(2, "4", "4")});
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        // The letters at the start of the number mark it as a disassembly document.
        QCOMPARE(no.left(2), L("CF"));
        // 3 units at 8 make 24. The parts total 2 × 5 + 4 × 4 = 26 and is shown separately from
        // the 24.
        QCOMPARE(text(L("select 拆分数量||'/'||成本价格||'/'||产品总值 from 拆分主表")), L("3.0000/8.0000/24.0000"));
        QCOMPARE(f.e_splitTotal->text(), L("￥26.00"));
        QCOMPARE(f.e_amount->text(), L("￥24.00"));
        // 3 units of product 9 go out, and 2 × 3 = 6 of product 1 and 4 × 3 = 12 of product 2 come
        // in.
        QCOMPARE(stock(9, 1), M("17"));
        QCOMPARE(stock(1, 1), M("22"));
        QCOMPARE(stock(2, 1), M("24"));
        checkLedger();

        // Collects the reports the form opens; the test reads them from opened and reads the
        // filled variables from ReportEngine.
        RecordingReportUi ui;
        f.PrintClick();
        QCOMPARE(ui.opened, QStringList{L("preview:仓库产品拆分票据-1.apt")});
        const ReportEngine &e = ReportEngine::instance();
        QCOMPARE(e.variable(L("单据标题")), L("企业总部商品拆分单"));
        QCOMPARE(e.variable(L("拆分商品")), L("整机"));
        QCOMPARE(e.variable(L("拆分数量")), L("3"));
        QCOMPARE(e.variable(L("商品单位")), L("套"));
        QCOMPARE(e.variable(L("成本价格")), L("￥8.00"));
        QCOMPARE(e.variable(L("成本总金额")), L("￥24.00"));
        QCOMPARE(e.variable(L("拆分总金额")), L("￥26.00"));
        QCOMPARE(e.variable(L("经办人员")), L("张三"));
        QCOMPARE(e.variable(L("拆分仓库")), L("总仓"));

        // Deleting brings every product back to its starting 20.
        f.b4Click();
        QCOMPARE(stock(9, 1), M("20"));
        QCOMPARE(stock(1, 1), M("20"));
        QCOMPARE(stock(2, 1), M("20"));
        checkLedger();
    }

    // Runs the fault test once for a transfer and once for an assembly.
    void faultAfterTheReversalRowsChangesNothing_data()
    {
        QTest::addColumn<bool>("assembly");
        QTest::newRow("transfer") << false;
        QTest::newRow("assembly") << true;
    }
    void faultAfterTheReversalRowsChangesNothing()
    {
        QFETCH(bool, assembly);
        const QString lineTable = assembly ? L("装配明细") : L("调拨明细");
        // Owns whichever form is built, through the common StockBill interface, so the steps after
        // the save are shared.
        std::unique_ptr<StockBill> f;
        QString no;
        if (assembly) {
            auto *a = new AssemblyBill(StockBillMember::Assembly());
            f.reset(a);
            no = saveAssembly(*a, product(9, "0", "2"), {product(1, "10", "2")});
        } else {
            auto *t = new Tckdb;
            f.reset(t);
            no = saveTransfer(*t, 1, 2, {product(1, "10", "5")});
        }
        QVERIFY(!no.isEmpty());
        const QString before = snapshot();
        // The trigger rejects any inserted line for product 3, so the modification fails at its
        // new line after the old document has already been reversed.
        env->exec(L("create function refuse_line() returns trigger language plpgsql as $$ begin "
                    "if new.商品编号 = 3 then raise exception 'refused'; end if; return new; end $$"));
        env->exec(L("create trigger refuse_line before insert on %1 for each row execute function refuse_line()").arg(lineTable));
        f->b3Click();
        // warehouseColumn names the warehouse field of whichever form is under test.
        f->road().header.setValue(f->member().kind.warehouseColumn, 3);
        f->PickProduct(f->member().pickerCode, product(3, "4", "1"));
        f->b2Click();
        QCOMPARE(env->messages().last(), Failed);
        // The form stays in Modify, and the snapshot shows no reversal row, line or log entry
        // survived the failure.
        QCOMPARE(f->road().state(), int(DocumentRoad::Modify));
        QCOMPARE(snapshot(), before);
        // Cancels the failed modification before the ledger is checked.
        f->b3Click();
        checkLedger();
    }

    void transferPrint()
    {
        RecordingReportUi ui;
        Tckdb f;
        saveTransfer(f, 1, 2, {product(1, "10", "5")});
        f.PrintClick();
        QCOMPARE(ui.opened, QStringList{L("preview:仓库调拨票据-1.apt")});
        const ReportEngine &e = ReportEngine::instance();
        QCOMPARE(e.variable(L("单据标题")), L("企业总部调仓单"));
        QCOMPARE(e.variable(L("调出仓库")), L("总仓"));
        QCOMPARE(e.variable(L("调入仓库")), L("分仓"));
        QCOMPARE(e.variable(L("经手人")), L("张三"));
        // The total is 10 × 5 = 50.
        QCOMPARE(e.variable(L("总金额")), L("50.00"));
        QCOMPARE(e.variable(L("操作员")), G.OperatorName);
        QCOMPARE(e.variable(L("调拨单号")), f.road().billNo());
    }

    void lookOfTheForms()
    {
        // When this environment variable names a directory, each form is saved there as a PNG
        // after being shown; otherwise the test only checks that the forms display.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        auto shot = [&](QWidget &w, const QString &name) {
            w.resize(1100, 560);
            w.show();
            // Gives the event loop time to lay out and paint before grabbing.
            QTest::qWait(30);
            if (!dir.isEmpty())
                w.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + L(".png"));
            QVERIFY(w.isVisible());
        };
        Tckdb t;
        saveTransfer(t, 1, 2, {product(1, "10", "5"), product(2, "5", "3")});
        shot(t, L("Tckdb"));
        AssemblyBill a(StockBillMember::Assembly());
        saveAssembly(a, product(9, "0", "2"), {product(1, "10", "2"), product(2, "5", "1")});
        shot(a, L("Tcpzp"));
        AssemblyBill d(StockBillMember::Disassembly());
        saveAssembly(d, product(9, "8", "3"), {product(1, "5", "2"), product(2, "4", "4")});
        shot(d, L("Tcpcf"));
    }
};

QTEST_MAIN(TstMoveBills)
#include "tst_movebills.moc"
