// Purchase and sales orders, the purchase receipt and the two returns on the
// document road, against a real account set.
#include "TradeForms.h"
#include "ArchiveForms.h"
#include "BillBadge.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "ReportEngine.h"
#include "TGGXZ.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Walk.h"
#include "TradeBill.h"
#include "Txscc.h"
#include "BillStates.h"
#include "FormRegistry.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <QSqlError>
#include <atomic>
#include <thread>

#include "Libraries.h"

namespace {
// Turns a UTF-8 literal into a QString. Every Chinese column name, SQL text and expected message
// in these tests goes through it, so the source must be saved as UTF-8.
QString L(const char *s) { return QString::fromUtf8(s); }

// Builds one goods line with the unit fixed. Price and quantity are parsed from decimal strings,
// and packs takes the same value as quantity, so product(1, "鼠标", "5", "10") is ten pieces in ten
// packs at 5 each, a line worth 50.
ProductPick product(int id, const char *name, const char *price, const char *qty)
{
    ProductPick p;
    p.productId = id;
    p.name = L(name);
    p.unit = L("个");
    p.price = Money::fromString(QString::fromLatin1(price));
    p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
    return p;
}
// Partner 6 matches the 采购供应商 row that init inserts. save picks it whenever the form's partner
// column is 供应商.
const ContactPick Supplier{6, QStringLiteral("华南电子"), QStringLiteral("王经理"), QStringLiteral("广州"), QStringLiteral("020-1"), {}};
// Partner 5 matches the 往来客商 row from init. save uses it for every form whose partner column is
// anything other than 供应商.
const ContactPick Customer{5, QStringLiteral("华强电子"), QStringLiteral("李经理"), QStringLiteral("深圳"), QStringLiteral("0755"), {}};
using Factory = std::function<TradeBill *()>;
} // namespace

// Registering the std::function type lets the data-driven tests put form factories in QTest
// columns and read them back with QFETCH.
Q_DECLARE_METATYPE(Factory)


class TstTradeBills : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Reads one scalar and converts it to int. It serves both for row counts and for flag columns
    // such as 完成, which the tests expect as -1 when set and 0 when clear.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Sums 数量 for one product in one warehouse. coalesce gives 0 when no row exists, so an emptied
    // or never-stocked product compares equal to Money().
    Money stock(int product, int warehouse)
    {
        return Money::fromVariant(env->scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse}));
    }
    // Checks two invariants after stock has moved. Each 仓库库存 row must equal 进数量 minus 出数量 summed
    // over 商品流通 for the same product and warehouse. No 库存调整 movement may appear, so stock changed
    // only through the documents.
    void checkLedger()
    {
        QCOMPARE(count(L("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                         "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
        QCOMPARE(count(L("select count(*) from 商品流通 where 类型='库存调整'")), 0);
    }
    // Finds the order-import dialog by name in the form registry. The result is null when none is
    // registered or it has another type, so callers verify the pointer before use.
    static TGGXZ *dialog() { return qobject_cast<TGGXZ *>(FormRegistry::FindForm(L("TGGXZ"))); }

    // A new document of the form's kind with its partner, person and lines, saved.
    QString save(TradeBill &f, std::initializer_list<ProductPick> lines)
    {
        // The first b2Click starts a new document. If the form refuses to begin (see
        // receiptNeedsTheServerToBegin), the state is not New and save returns an empty string at
        // once.
        f.b2Click();
        if (f.road().state() != DocumentRoad::New)
            return QString();
        const TradeBillMember &m = f.member();
        // The member's kind decides the partner: a 供应商 column gets Supplier, any other column gets
        // Customer.
        f.PickContact(m.partnerCode, m.kind.partnerColumn == L("供应商") ? Supplier : Customer);
        // Employee 1 is the one inserted by init. Without a person the save is refused, as
        // receiptTotalsWithTax shows.
        f.road().header.setValue(m.personColumn, 1);
        for (const ProductPick &p : lines)
            f.PickProduct(m.goodsCode, p);
        // The number is read before the second b2Click, which saves. It is returned only if the
        // save leaves the road in Browse, so a refused save yields an empty string.
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }
    // A purchase receipt of the supplier's open order chosen in the import page.
    void importOrder(TradeBill &r, const QString &orderNo)
    {
        // The receipt's order button opens the import dialog for the supplier already picked on
        // the header.
        r.OrderButtonClick();
        TGGXZ *d = dialog();
        QVERIFY(d && d->isVisible());
        // The receipt form must open the dialog on its purchase-order page.
        QCOMPARE(d->CurrentPage(), TGGXZ::PurchaseOrdersPage);
        QCOMPARE(d->qOrderLines.isActive(), false);   // nothing offered from an earlier opening
        bool found = false;
        // Scans the offered orders and stops at the first row whose 单号 matches. That row is left
        // current for OrderClick.
        for (int row = 0; row < d->qOrders.recordCount() && !found; ++row)
            if (d->qOrders.valueAt(row, L("单号")).toString() == orderNo) {
                d->qOrders.setRecNo(row);
                found = true;
            }
        QVERIFY(found);
        // OrderClick loads the current order's lines. ImportClick then copies them into the
        // receipt and must close the dialog.
        d->OrderClick();
        d->ImportClick();
        QVERIFY(!d->isVisible());
    }
    // Receives the order's lines with these quantities; a line without one is left out.
    QString receive(const QString &orderNo, QList<const char *> qtys)
    {
        // Each call uses its own receipt form. It is picked with the supplier of the imported
        // order, because the import offers only that supplier's open orders.
        Tcgjc r;
        r.b2Click();
        r.PickContact(11, Supplier);
        r.road().header.setValue(L("采购员"), 1);
        importOrder(r, orderNo);
        DataSet &l = r.road().lines;
        // Rows are walked from last to first so that removing a row never shifts a row still to be
        // visited. Row i pairs with qtys[i], and QList::value returns nullptr past the end, so
        // receive(order, {"6"}) keeps only the first line, at 6.
        for (int row = l.recordCount() - 1; row >= 0; --row) {
            l.setRecNo(row);
            const char *qty = qtys.value(row);
            if (!qty) {
                l.remove();
                continue;
            }
            l.setValue(L("数量"), Money::fromString(QString::fromLatin1(qty)).toVariant());
            // post writes each changed quantity back before the cursor moves on.
            l.post();
        }
        const QString no = r.road().billNo();
        r.b2Click();
        return r.road().state() == DocumentRoad::Browse ? no : QString();
    }
    QString orderState(const QString &no)
    {
        // Renders the header 完成, a colon, then each line in autoid order as 完成数量 with one decimal,
        // a slash and that line's own 完成. For example "0:6.0/0,4.0/-1" is an open order whose
        // first line has 6 received and is open, and whose second has 4 received and is done.
        return text(L("select h.完成||':'||string_agg(m.完成数量::numeric(10,1)||'/'||m.完成, ',' order by m.autoid) "
                      "from 采订主表 h join 采订明细 m on m.单号=h.单号 where h.单号=? group by h.完成"), {no});
    }

private slots:
    void initTestCase()
    {
        // Registers the forms once for the whole run, so the registry and the main menu can create
        // them by name.
        registerArchiveForms();
        registerTradeForms();
    }
    void init()
    {
        // Each test gets a fresh environment, seeded with three products, customer 5, supplier 6,
        // employee 1 and warehouse 2 named 分仓.
        env = std::make_unique<TestEnv>();
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价,进价,平均价) values (1,'鼠标','配件','个',50,30,30),"
                    "(2,'键盘','配件','个',80,60,60),(3,'显示器','整机','台',900,700,700)"));
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别,电话,地址) values (5,'华强电子','李经理','往来客商','0755','深圳'),"
                    "(6,'华南电子','王经理','采购供应商','020-1','广州')"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1)"));
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (2,'分仓',1)"));
        // Globals outlive a test, so each one resets them. The default warehouse is 1, and the
        // shop name starts the printed titles such as 企业总部采购订单.
        G.DefaultWareId = 1;
        G.DefaultProvId = 0;
        G.ShopName = L("企业总部");
    }
    void cleanup()
    {
        // The import dialog is deleted and deferred deletes are flushed before the environment
        // goes. The next test's importOrder then meets a newly created dialog.
        delete FormRegistry::FindForm(L("TGGXZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void orderDeliveredInTwoReceiptsIsCompleteAndOpensAgain()
    {
        Tcgdj o;
        // 10 mice at 5 plus 4 keyboards at 8 make 50 + 32 = 82, stored with supplier 6 and 跟单员 1.
        const QString order = save(o, {product(1, "鼠标", "5", "10"), product(2, "键盘", "8", "4")});
        QVERIFY(!order.isEmpty());
        QCOMPARE(env->messages().last(), L("保存采购订单数据成功~!"));
        QCOMPARE(text(L("select 金额::numeric(10,2)||'/'||供应商||'/'||跟单员 from 采订主表")), L("82.00/6/1"));
        // an order moves no stock
        QCOMPARE(count(L("select count(*) from 商品流通")), 0);

        // The first receipt takes 6 of the 10 mice and all 4 keyboards, so only the keyboard line
        // is done and the order stays open.
        const QString first = receive(order, {"6", "4"});
        QVERIFY(!first.isEmpty());
        QCOMPARE(text(L("select 订单号 from 采购主表 where 单号=?"), {first}), order);
        QCOMPARE(orderState(order), L("0:6.0/0,4.0/-1"));
        // The second receipt brings the remaining 4 mice and keeps the keyboard line at quantity
        // 0. The mouse line reaches 10, and then the order itself is marked -1.
        const QString second = receive(order, {"4", "0"});
        QVERIFY(!second.isEmpty());
        QCOMPARE(orderState(order), L("-1:10.0/-1,4.0/-1"));
        // 6 + 4 mice arrive at the default warehouse 1.
        QCOMPARE(stock(1, 1), Money::fromInt(10));

        // deleting the second receipt gives its quantities back and opens the order again
        Tcgjc r;
        // last() moves to the newest receipt header, which must be the second one.
        r.road().header.last();
        QCOMPARE(r.road().billNo(), second);
        r.b4Click();
        QCOMPARE(env->messages().last(), L("采购进仓单（%1）已删除~!").arg(second));
        // After the delete the order is back exactly at its state after the first receipt, and
        // stock is back to 6 mice and 4 keyboards.
        QCOMPARE(orderState(order), L("0:6.0/0,4.0/-1"));
        QCOMPARE(stock(1, 1), Money::fromInt(6));
        QCOMPARE(stock(2, 1), Money::fromInt(4));
        checkLedger();
    }

    void changedPartlyDeliveredOrderKeepsItsDeliveries()
    {
        Tcgdj o;
        const QString order = save(o, {product(1, "鼠标", "5", "10")});
        // 6 of the 10 mice are received before the order is changed.
        QVERIFY(!receive(order, {"6"}).isEmpty());
        o.b3Click();
        QCOMPARE(o.road().state(), int(DocumentRoad::Modify));
        // the scratch lines show what was delivered
        QCOMPARE(o.road().lines.money(L("完成数量")), Money::fromInt(6));
        o.PickProduct(2, product(3, "显示器", "700", "1"));
        o.b2Click();
        QCOMPARE(o.road().state(), int(DocumentRoad::Browse));
        // The existing line keeps its 6.0 delivered and stays open. The added line starts at 0,
        // and the amount becomes 10 × 5 + 1 × 700 = 750.
        QCOMPARE(orderState(order), L("0:6.0/0,0.0/0"));
        QCOMPARE(text(L("select 金额::numeric(10,2) from 采订主表")), L("750.00"));
    }

    void receiptTotalsWithTax()
    {
        // With a 13% rate, 10 × 5.00 gives 50, tax 50 × 0.13 = 6.5 and a payable 56.5. A receipt
        // not taken from an order keeps 采购方式 9 and 订单号 "-".
        Tcgjc r;
        r.b2Click();
        QCOMPARE(r.road().state(), int(DocumentRoad::New));
        r.PickContact(11, Supplier);
        r.PickProduct(12, product(1, "鼠标", "5.00", "10"));
        r.road().header.setValue(L("开票税率"), 13);
        // Totals are recomputed explicitly after the rate is set, so the header figures include
        // the tax before they are read.
        r.road().RecomputeTotals();
        const DataSet &h = r.road().header;
        QCOMPARE(h.money(L("采购金额")).toString(), L("50.0000"));
        QCOMPARE(h.money(L("税款金额")).toString(), L("6.5000"));
        QCOMPARE(h.money(L("实付金额")).toString(), L("56.5000"));
        QCOMPARE(h.integer(L("采购方式")), 9);
        QCOMPARE(h.text(L("订单号")), L("-"));
        // no lines: all three are 0, and the save is refused by its checks in order
        r.road().lines.first();
        r.road().lines.remove();
        r.road().RecomputeTotals();
        QCOMPARE(h.money(L("实付金额")), Money());
        // Checks run in a fixed order: the missing person is reported first. Once the person is
        // set, the paid-amount check refuses the empty receipt, and the document stays New through
        // both refusals.
        QVERIFY(!r.road().Save());
        QCOMPARE(env->messages().last(), L("请选择采购人员~!"));
        r.road().header.setValue(L("采购员"), 1);
        QVERIFY(!r.road().Save());
        QCOMPARE(env->messages().last(), L("采购业务实付金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        QCOMPARE(r.road().state(), int(DocumentRoad::New));
    }

    void receiptNeedsTheServerToBegin()
    {
        Tcgjc r;
        // Starting a receipt needs the business server. With an unreachable port, b2Click leaves
        // the form in Browse and reports the failure. Restoring the address lets the same form
        // begin.
        const ServerAddress here = env->dm().BusinessAddress();
        ServerAddress gone = here;
        gone.port = 1;   // nothing listens there
        env->dm().SetBusinessAddress(gone);
        r.b2Click();
        QCOMPARE(r.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(env->messages().last(), L("连接服务器失败,请检查是否正常连接服务器~!"));
        env->dm().SetBusinessAddress(here);
        r.b2Click();
        QCOMPARE(r.road().state(), int(DocumentRoad::New));
    }

    // Three stock-moving forms. sign is the direction of the stock change, and movement is the 类型
    // each form writes to 商品流通.
    void reversalOfChangeAndDelete_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("sign");   // +1: the lines bring goods in
        QTest::addColumn<QString>("movement");
        QTest::newRow("采购进仓") << Factory([] { return new Tcgjc; }) << 1 << L("采购进仓");
        QTest::newRow("采购退回") << Factory([] { return new Tcgth; }) << -1 << L("采购退回");
        QTest::newRow("销售退回") << Factory([] { return new Txsth; }) << 1 << L("销售退货");
    }
    void reversalOfChangeAndDelete()
    {
        QFETCH(Factory, make);
        QFETCH(int, sign);
        QFETCH(QString, movement);
        // The form is owned here, so each data row destroys its own form when the row ends.
        std::unique_ptr<TradeBill> f(make());
        const QString no = save(*f, {product(1, "鼠标", "30", "3")});
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        // 3 mice make +3 at warehouse 1 for the receipt and the sales return, and -3 for the
        // purchase return.
        QCOMPARE(stock(1, 1), Money::fromInt(3 * sign));
        QCOMPARE(text(L("select 类型 from 商品流通 where 单号=?"), {no}), movement);

        // changed to the other warehouse with 5: the stored 3 go back at the old warehouse first
        f->b3Click();
        QCOMPARE(f->road().state(), int(DocumentRoad::Modify));
        // The warehouse column comes from the form's kind. The change moves the document to
        // warehouse 2 and raises the line to 5.
        f->road().header.setValue(f->member().kind.warehouseColumn, 2);
        DataSet &l = f->road().lines;
        l.first();
        l.setValue(L("数量"), Money::fromInt(5).toVariant());
        l.post();
        f->b2Click();
        QCOMPARE(f->road().state(), int(DocumentRoad::Browse));
        // Warehouse 1 is back to zero and warehouse 2 holds ±5, so the old lines were reversed at
        // their own warehouse before the new ones were applied.
        QCOMPARE(stock(1, 1), Money());
        QCOMPARE(stock(1, 2), Money::fromInt(5 * sign));

        // Deleting removes the header row, empties warehouse 2 and logs exactly one 操作流程 entry
        // beginning with 删除.
        f->b4Click();
        QCOMPARE(count(L("select count(*) from ") + f->member().kind.headerTable), 0);
        QCOMPARE(stock(1, 2), Money());
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like '删除%'")), 1);
        checkLedger();
    }

    // Four forms whose save needs a partner. message is each form's own refusal text.
    void returnsStartWithoutPartnerAndSaySo_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("message");
        QTest::newRow("采购退回") << Factory([] { return new Tcgth; }) << L("请选择退回采购供应商~!");
        QTest::newRow("销售退回") << Factory([] { return new Txsth; }) << L("请选择退回商品的客户~!");
        QTest::newRow("采购订单") << Factory([] { return new Tcgdj; }) << L("请选择供应商~!");
        QTest::newRow("销售订单") << Factory([] { return new Txsdj; }) << L("请选择来往客商~!");
    }
    void returnsStartWithoutPartnerAndSaySo()
    {
        QFETCH(Factory, make);
        QFETCH(QString, message);
        std::unique_ptr<TradeBill> f(make());
        // A new document starts with partner 0 and an empty partner field.
        f->b2Click();
        QCOMPARE(f->road().header.integer(f->member().kind.partnerColumn), 0);
        QVERIFY(f->e_partner->text().isEmpty());
        // The second b2Click tries to save without a partner. It is refused with the form's
        // message and the state stays New.
        f->b2Click();
        QCOMPARE(env->messages().last(), message);
        QCOMPARE(f->road().state(), int(DocumentRoad::New));
        // goods need the partner first
        f->OpenGoodsPicker();
        // The goods picker's refusal text comes from the form's member description, not from a
        // fixed string.
        QCOMPARE(env->messages().last(), f->member().noPartnerMessage);
    }

    void finishedOrStoppedOrdersAreNotDeleted()
    {
        Txsdj o;
        const QString no = save(o, {product(1, "鼠标", "50", "2")});
        QVERIFY(!no.isEmpty());
        // The flag is set in the database behind the form, so the delete must check the stored 终止
        // and 完成 rather than what the form loaded.
        env->exec(L("update 销订主表 set 终止=-1"));   // another workstation stopped it
        o.b4Click();
        QCOMPARE(env->messages().last(), L("订单已终止执行,不能删除~!"));
        env->exec(L("update 销订主表 set 终止=0, 完成=-1"));
        o.b4Click();
        QCOMPARE(env->messages().last(), L("订单已完成,不能删除~!"));
        // it can still be changed while not audited: the boxes follow the header
        o.road().Open();
        o.b3Click();
        QCOMPARE(o.road().state(), int(DocumentRoad::Modify));
        // In Modify the 完成 box is enabled and mirrors the stored -1. Unchecking it and saving
        // writes 0.
        auto *done = o.findChild<QCheckBox *>(L("c_完成"));
        QVERIFY(done && done->isEnabled() && done->isChecked());
        done->setChecked(false);
        o.b2Click();
        QCOMPARE(count(L("select 完成 from 销订主表")), 0);
        o.b4Click();
        QCOMPARE(env->messages().last(), L("销售订单（%1）已删除~!").arg(no));
        QCOMPARE(count(L("select count(*) from 销订明细")), 0);
        // an audited order refuses 修改
        const QString other = save(o, {product(1, "鼠标", "50", "2")});
        env->exec(L("update 业务审核 set 审核=-1 where 单号=?"), {other});
        BillStates::ShowAuditState(o.auditBadge, other);
        o.b3Click();
        QCOMPARE(o.road().state(), int(DocumentRoad::Browse));
    }

    void salesOrderSearchKeepsToTheOrganisation()
    {
        // Three orders for customers 5 and 7 spread over shops 1 and 2. Customer 7's name and
        // order 2's contact both contain 华强.
        env->exec(L("insert into 联系资料(编号,名称,类别) values (7,'华强外店','往来客商')"));
        env->exec(L("insert into 销订主表(单号,shopid,客户编号,联系人,客户订单号) values "
                    "('XD01-20260101001',1,5,'甲','K1'),('XD01-20260101002',2,7,'华强','K2'),"
                    "('XD01-20260101003',2,5,'乙','K3')"));
        // Both shop filters are globals, so they are cleared at the end of the test.
        G.ShopAndFilter = L(" and shopid=1");
        G.ShopWhereFilter = L(" where shopid=1");
        Txsdj o;
        o.c_searchKind->setCurrentIndex(1);   // 客商名称查询
        o.e_search->setText(L("华强"));
        o.b8Click();
        // the customer's name matches 1 and 3, the order's own 联系人 matches 2: only shop 1 stays
        QCOMPARE(o.road().header.recordCount(), 1);
        QCOMPARE(o.road().billNo(), L("XD01-20260101001"));
        // The other search kind, with a lower-case k, also yields a single row while the shop
        // filter is on.
        o.c_searchKind->setCurrentIndex(0);
        o.e_search->setText(L("k"));
        o.b8Click();
        QCOMPARE(o.road().header.recordCount(), 1);
        G.ShopAndFilter.clear();
        G.ShopWhereFilter.clear();
    }

    void importOfAnOrderWithOneDeliveredLine()
    {
        Tcgdj o;
        // Three lines: 2 mice, 3 keyboards and 1 monitor. The first receipt takes the 2 mice.
        const QString order = save(o, {product(1, "鼠标", "5", "2"), product(2, "键盘", "8", "3"), product(3, "显示器", "700", "1")});
        QVERIFY(!receive(order, {"2"}).isEmpty());   // the first line arrives whole
        Tcgjc r;
        r.b2Click();
        r.PickContact(11, Supplier);
        importOrder(r, order);
        const DataSet &l = r.road().lines;
        // All three lines come back. The fully delivered mouse line is offered with quantity 0,
        // and the keyboard line with 件数 3.
        QCOMPARE(l.recordCount(), 3);
        QCOMPARE(l.money(L("数量")), Money::fromInt(1));   // the last line imported is current
        QCOMPARE(Money::fromVariant(l.valueAt(0, L("数量"))), Money());
        QCOMPARE(Money::fromVariant(l.valueAt(1, L("件数"))), Money::fromInt(3));
        QCOMPARE(l.valueAt(1, L("订单号")).toString(), order);
        QCOMPARE(r.road().header.text(L("订单号")), order);
        QCOMPARE(r.e_order->text(), order);
        // Payable is 0 × 5 + 3 × 8 + 1 × 700 = 724, so the delivered line adds nothing. The order
        // number reaches the lines, the header and the order field.
        QCOMPARE(r.road().header.money(L("实付金额")).toString(), L("724.0000"));
        // a supplier without open orders is told so
        r.road().header.setValue(L("供应商"), 5);
        r.OrderButtonClick();
        QCOMPARE(env->messages().last(), L("本供应商没有未完成订单,请检查订单数据是否录入系统~!"));
    }

    void serialNumbersGuardLinesAndDeletes()
    {
        Tcgth f;
        const QString no = save(f, {product(1, "鼠标", "30", "1")});
        QVERIFY(!no.isEmpty());
        // A serial number recorded against the return's number in 出仓单号 blocks both deleting the
        // document and removing its line.
        env->exec(L("insert into 商品序列(序列号,商品编号,出仓单号,完成) values ('SN1',1,?,0)"), {no});
        f.b4Click();
        QCOMPARE(env->messages().last(), L("本退货单已录入商品序列号,如要删除请先清空商品序列号~!"));
        f.b3Click();
        f.RemoveLineClick();
        QCOMPARE(env->messages().last(), L("本商品已录入商品序列号,如要删除请先删除商品序列档案~!"));
        // The line survives the refused removal, and after both attempts the header row is still
        // there.
        QCOMPARE(f.road().lines.recordCount(), 1);
        f.b3Click();
        QCOMPARE(count(L("select count(*) from 采退主表")), 1);
    }

    void printsNameTheirDocument_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("templateName");
        // Each entry is "variable=value" as the report engine must hold it after printing.
        QTest::addColumn<QStringList>("expected");   // variable=value
        QTest::newRow("采购订单") << Factory([] { return new Tcgdj; }) << L("采购订单票据-1.apt")
                              << QStringList{L("单据标题=企业总部采购订单"), L("供货商名称=华南电子"), L("联系电话=020-1"),
                                             L("订单总金额=￥50.00"), L("跟单人员=张三")};
        QTest::newRow("销售订单") << Factory([] { return new Txsdj; }) << L("销售订单票据-2.apt")
                              << QStringList{L("单据标题=企业总部销售订单"), L("客户名称=华强电子"), L("联系人=李经理"), L("总金额=50")};
        QTest::newRow("采购进仓") << Factory([] { return new Tcgjc; }) << L("采购进仓票据-1.apt")
                              << QStringList{L("单据标题=企业总部商品采购单"), L("供应商名称=华南电子"), L("供应商地址=广州"),
                                             L("采购仓库=总仓"), L("实付金额=￥50.00")};
        QTest::newRow("采购退回") << Factory([] { return new Tcgth; }) << L("采购退货票据-1.apt")
                              << QStringList{L("单据标题=企业总部采购退货单"), L("供货商名称=华南电子"), L("退货金额=￥50.00"),
                                             L("经手人员=张三")};
        QTest::newRow("销售退回") << Factory([] { return new Txsth; }) << L("销售退货票据-1.apt")
                              << QStringList{L("单据标题=企业总部销售退货单"), L("退货客户名称=华强电子"), L("退货金额=50"),
                                             L("退货仓库=总仓")};
    }
    void printsNameTheirDocument()
    {
        QFETCH(Factory, make);
        QFETCH(QString, templateName);
        QFETCH(QStringList, expected);
        // The recording UI captures what printing opens instead of showing it. Exactly one preview
        // of the named template is expected.
        RecordingReportUi ui;
        std::unique_ptr<TradeBill> f(make());
        const QString no = save(*f, {product(1, "鼠标", "5", "10")});
        QVERIFY(!no.isEmpty());
        f->PrintDocument(templateName);
        QCOMPARE(ui.opened, QStringList{L("preview:") + templateName});
        const ReportEngine &e = ReportEngine::instance();
        // Each pair is split at its first '=' and compared whole, so a failure shows both the name
        // and the value. For the 10 mice at 5 the totals read ￥50.00 on some templates and 50 on
        // others.
        for (const QString &pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + L("=") + e.variable(name), pair);
        }
    }

    void menuItemsOpenTheForms_data()
    {
        // Each row gives a menu item, the form class it opens, the expected caption and the right
        // number the operator needs.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("right");
        QTest::newRow("采购订单") << "jx1" << "Tcgdj" << L("采购订单") << 1;
        QTest::newRow("采购进仓") << "jx2" << "Tcgjc" << L("商品采购进仓") << 6;
        QTest::newRow("采购退回") << "jx3" << "Tcgth" << L("采购商品退回") << 26;
        QTest::newRow("销售订单") << "jx5" << "Txsdj" << L("销售订单") << 13;
        QTest::newRow("销售退回") << "jx7" << "Txsth" << L("销售退回") << 31;
    }
    void menuItemsOpenTheForms()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, right);
        TMain w;
        QVERIFY(w.Item(item)->isEnabled());
        // Operator 1001 starts without the right. The refusal names the right's code and opens no
        // form. After the gyqxmx insert, the form opens in an MDI subwindow, and a third run still
        // leaves one subwindow.
        G.OperatorId = 1001;
        w.RunItem(item);
        QVERIFY(env->messages().last().contains(L("【代码：%1】").arg(right)));
        QVERIFY(!FormRegistry::FindForm(form));
        env->exec(L("insert into gyqxmx(gyno,qxno) values(1001,?)"), {right});
        w.RunItem(item);
        QWidget *f = FormRegistry::FindForm(form);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), caption);
        QVERIFY(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
        w.RunItem(item);
        QCOMPARE(w.MdiArea->subWindowList().size(), 1);
        // The operator id is a global, so it is restored before the test ends.
        G.OperatorId = 1000;
    }

    void oppositeLineOrdersDoNotFailTheSave()
    {
        // another workstation receives 键盘 then 鼠标 while this one receives 鼠标 then 键盘
        std::atomic<int> step{0};
        QString otherError;
        // The second connection is created, used and removed on its own thread. The inner braces
        // end the QSqlDatabase object before removeDatabase, which Qt requires for a named
        // connection.
        std::thread other([&] {
            const ServerAddress a = TestEnv::serverAddress(env->databaseName());
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("other"));
                db.setHostName(a.host);
                db.setPort(a.port);
                db.setUserName(a.user);
                db.setPassword(a.password);
                db.setDatabaseName(a.database);
                try {
                    if (!db.open())
                        throw DbError(db.lastError().text());
                    Transaction t(db);
                    // should the two meet in a deadlock, PostgreSQL breaks this workstation's save
                    // (which runs it once more), whichever of them the machine lets look first
                    Sql::exec(db, L("set local deadlock_timeout = '10min'"));
                    Sql::exec(db, L("insert into 采购主表(单号,供应商,采购仓库,采购日期,shopid) values('CG02-202601011001',6,1,current_date,1)"));
                    Sql::exec(db, L("insert into 采购明细(单号,商品编号,数量,价格) values('CG02-202601011001',2,1,60)"));
                    // From here the other session holds its keyboard line uncommitted, and the
                    // main thread may start its save.
                    step = 1;
                    // the rest only once this workstation's save waits for it
                    TestEnv::waitForBlockedSession(db);
                    Sql::exec(db, L("insert into 采购明细(单号,商品编号,数量,价格) values('CG02-202601011001',1,1,30)"));
                    t.commit();
                } catch (const DbError &e) {
                    otherError = e.text;
                }
                // step becomes 2 whether or not the other transaction failed. Any database error
                // text is kept for the main thread to report.
                step = 2;
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        });
        // Polls until the other session holds its first insert, so this save runs into it.
        while (step == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Tcgjc r;
        // This save takes mouse then keyboard against the other's keyboard then mouse. join comes
        // after the save because the other thread waits for this session to block.
        const QString no = save(r, {product(1, "鼠标", "30", "1"), product(2, "键盘", "60", "1")});
        other.join();
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
        // Each product arrives once from each workstation, so both are at 2 and neither save was
        // lost.
        QCOMPARE(stock(1, 1), Money::fromInt(2));
        QCOMPARE(stock(2, 1), Money::fromInt(2));
        checkLedger();
    }

    void aClerkReceivesAnOrderWithMouseAndKeys()
    {
        // order from the supplier, then receive it: every step by mouse and keys
        Tcgdj o;
        // The forms are shown at a fixed size so the Walk helpers can reach visible controls.
        o.resize(1100, 600);
        o.show();
        Walk::click(o.b2);
        Walk::click(o.b_partner);
        QVERIFY(Walk::pickContact(L("华南电子")));
        QCOMPARE(o.e_partner->text(), L("华南电子"));
        QVERIFY(Walk::chooseByMouse(o.c_person, L("张三")));
        // Double-clicking the blank grid opens the goods picker. Mouse with 10 and 5 gives the
        // 50.00 total checked below.
        Walk::doubleClickBlank(o.gv1);
        QVERIFY(Walk::pickProduct(L("鼠标"), L("10"), L("5")));
        Walk::click(o.b2);
        QCOMPARE(o.road().state(), int(DocumentRoad::Browse));
        const QString order = text(L("select 单号 from 采订主表"));
        QCOMPARE(text(L("select 金额::numeric(10,2)||'/'||跟单员 from 采订主表")), L("50.00/1"));

        Tcgjc r;
        r.resize(1100, 600);
        r.show();
        Walk::click(r.b2);
        Walk::click(r.b_partner);
        QVERIFY(Walk::pickContact(L("华南电子")));
        QVERIFY(Walk::chooseByMouse(r.c_person, L("张三")));
        // The receipt goes to warehouse 2, chosen by keyboard, so the stock checked afterwards is
        // at 分仓.
        QVERIFY(Walk::chooseByKeys(r.c_warehouse, L("分仓")));
        Walk::click(r.b_order);
        TGGXZ *d = dialog();
        QVERIFY(d && d->isVisible());
        // The supplier has only this order, so the grid's first row is it.
        QVERIFY(Walk::clickRow(d->gvOrders, 0));
        Walk::click(d->bImport);
        QCOMPARE(r.road().lines.recordCount(), 1);
        QCOMPARE(r.e_order->text(), order);
        Walk::click(r.b2);
        QCOMPARE(r.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(stock(1, 2), Money::fromInt(10));
        // The whole quantity arrived, so the order's 完成 is -1.
        QCOMPARE(count(L("select 完成 from 采订主表")), -1);
        checkLedger();
    }

    void lookOfTheForms()
    {
        // Screenshots are saved only when KORVANE_SHOTS names a directory. Each file is named
        // after the form's className.
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        const QList<Factory> all{[] { return new Tcgdj; }, [] { return new Txsdj; }, [] { return new Tcgjc; },
                                 [] { return new Tcgth; }, [] { return new Txsth; }};
        for (const Factory &make : all) {
            std::unique_ptr<TradeBill> f(make());
            // Every form is saved with two lines, then shown in Modify for the look being checked.
            QVERIFY(!save(*f, {product(1, "鼠标", "30", "2"), product(3, "显示器", "900", "1")}).isEmpty());
            f->resize(1100, 560);
            f->show();
            f->b3Click();   // as it is while changed
            // The short wait lets layout and painting settle before the grab.
            QTest::qWait(30);
            if (!dir.isEmpty())
                f->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + f->member().kind.className + L(".png"));
            QVERIFY(f->isVisible());
            f->b3Click();
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the QObject class is declared in this .cpp file.
QTEST_MAIN(TstTradeBills)
#include "tst_tradebills.moc"
