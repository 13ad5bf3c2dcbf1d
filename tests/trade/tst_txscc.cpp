// The sales outbound form on the document road, against a real account set.
#include "BillBadge.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Skins.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Txscc.h"
#include "Walk.h"
#include "ArchiveForms.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QSettings>
#include <QStyle>
#include <QtTest>

#include "Libraries.h"

class TstTxscc : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // These helpers read one scalar from the environment's database, as an int or as text.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }

    // Builds a pick as the product picker hands it over: unit 个, with quantity and packs both set
    // to qty. Price and average cost are parsed from decimal strings, so fractions such as "1.5"
    // stay exact.
    static ProductPick product(int id, const char *name, const char *price, const char *qty, const char *cost = "0")
    {
        ProductPick p;
        p.productId = id;
        p.name = QString::fromUtf8(name);
        p.unit = QStringLiteral("个");
        p.price = Money::fromString(QString::fromLatin1(price));
        p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
        p.averageCost = Money::fromString(QString::fromLatin1(cost));
        return p;
    }
    // A new document for 华强电子 with the given lines, saved.
    QString saveDocument(Txscc &f, std::initializer_list<ProductPick> lines)
    {
        // The first b2Click starts a new document. If the form does not reach New, nothing is
        // picked and an empty number is returned.
        f.b2Click();
        if (f.road().state() != DocumentRoad::New)
            return QString();
        f.PickContact(3, {5, QStringLiteral("华强电子"), QStringLiteral("李经理"), QStringLiteral("深圳"), QStringLiteral("0755"), QStringLiteral("V1")});
        for (const ProductPick &p : lines)
            f.PickProduct(4, p);
        // The number is read before the second b2Click saves. It is returned only if the form is
        // back in Browse, so an empty string means the save failed.
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }
    // coalesce gives 0 when no stock row exists, so an untouched product reads as an empty Money.
    Money stock(int product, int warehouse)
    {
        return Money::fromVariant(env->scalar(QStringLiteral("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse}));
    }
    // Counts stock rows whose quantity differs from incoming minus outgoing in 商品流通 for the same
    // product and warehouse; any mismatch fails the test.
    void checkLedger()
    {
        // stock per warehouse equals its movements
        QCOMPARE(count(QStringLiteral("select count(*) from 仓库库存 k where k.数量 <> (select coalesce(sum(l.进数量-l.出数量),0) from 商品流通 l "
                                      "where l.商品编号=k.商品编号 and l.进出仓=k.仓库)")), 0);
    }

private slots:
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        // Customer 5, employee 1 and a second warehouse 2 in shop 1 are set up. Employee 1 and
        // warehouse 1 become the defaults a new document starts with, and ShopName appears in the
        // print title.
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价) values (1,'鼠标','配件','个',50),(2,'键盘','配件','个',80),(3,'显示器','整机','台',900)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别,VIP号) values (5,'华强电子','李经理','往来客商','V1')"));
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
        env->exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values (2,'分仓',1)"));
        G.DefaultEmpId = 1;
        G.DefaultWareId = 1;
        G.ShopName = QStringLiteral("企业总部");
    }
    void cleanup()
    {
        // Deferred deletions of forms run before the environment is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void newDocumentOfThreeLinesMovesStockAndRegisters()
    {
        Txscc f;
        // The totals work out as 2×50 + 1×80 + 1.5×900 = 100 + 80 + 1350 = 1530. The cost is 2×30
        // + 1×60 + 1.5×700 = 60 + 60 + 1050 = 1170.
        const QString no = saveDocument(f, {product(1, "鼠标", "50", "2", "30"), product(2, "键盘", "80", "1", "60"),
                                            product(3, "显示器", "900", "1.5", "700")});
        QVERIFY(!no.isEmpty());
        QCOMPARE(env->messages().last(), QStringLiteral("保存销售出仓（%1）单据成功~!").arg(no));
        QCOMPARE(text(QStringLiteral("select 销售总额||'/'||实收金额||'/'||销售成本||'/'||客户编号||'/'||销售员 from 销售主表")),
                 QStringLiteral("1530.0000/1530.0000/1170.0000/5/1"));
        QCOMPARE(count(QStringLiteral("select count(*) from 销售明细 where 单号=?"), {no}), 3);
        // Nothing was received first, so the sale takes warehouse 1 below zero: -2 mice and -1.5
        // monitors.
        QCOMPARE(stock(1, 1), Money::fromInt(-2));
        QCOMPARE(stock(3, 1), -Money::fromString(QStringLiteral("1.5")));
        // The save must write one movement per line, an audit value of 0, one unsettled settlement
        // row, unaudited and unsettled badges, and one log entry naming the document.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品流通 where 单号=?"), {no}), 3);
        QCOMPARE(count(QStringLiteral("select 审核 from 业务审核 where 单号=?"), {no}), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 借贷结算 where 单号=? and 结算=0"), {no}), 1);
        QCOMPARE(f.auditBadge->image(), int(BillBadge::Unaudited));
        QCOMPARE(f.settleBadge->image(), int(BillBadge::Unsettled));
        QCOMPARE(text(QStringLiteral("select 操作流程 from 操作流程")), QStringLiteral("新增销售出仓单（%1）").arg(no));
        // After the save the form holds the three stored lines and the customer's name.
        QCOMPARE(f.road().lines.recordCount(), 3);   // the stored lines again
        QCOMPARE(f.e_customer->text(), QStringLiteral("华强电子"));
        checkLedger();
    }

    void arithmeticOfLinesAndHeader()
    {
        Txscc f;
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        // The default discount is set before the line is picked, so the line takes it. 2×50 = 100
        // gives a discount of 10 and 90 received; with a cost of 2×40 = 80 the profit is 90 - 80 =
        // 10.
        f.road().header.setValue(QStringLiteral("默认折扣"), QStringLiteral("90"));
        f.PickProduct(4, product(1, "鼠标", "50", "2", "40"));
        DataSet &l = f.road().lines;
        QCOMPARE(l.money(QStringLiteral("折扣金额")).toString(), QStringLiteral("10.0000"));
        QCOMPARE(l.money(QStringLiteral("实收金额")).toString(), QStringLiteral("90.0000"));
        QCOMPARE(f.road().header.money(QStringLiteral("实收金额")).toString(), QStringLiteral("90.0000"));
        QCOMPARE(f.gv1->model()->money(0, QStringLiteral("销售利润")).toString(), QStringLiteral("10.0000"));
        // In New, b3Click abandons the document.
        f.b3Click();   // cancel

        // the till collects whole units: 3 × 3.35 → 10.00, with 5% invoice tax 0.50 and 11.00
        G.PosQz = -1;
        // PosQz is set before the next document, so 3×3.35 = 10.05 is received as 10.00.
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        f.PickProduct(4, product(2, "键盘", "3.35", "3"));
        QCOMPARE(l.money(QStringLiteral("实收金额")).toString(), QStringLiteral("10.0000"));
        // The header tax rate is changed directly, so the totals are recomputed explicitly before
        // they are read.
        f.road().header.setValue(QStringLiteral("开票税率"), QStringLiteral("5"));
        f.road().RecomputeTotals();
        QCOMPARE(f.road().header.money(QStringLiteral("税款金额")).toString(), QStringLiteral("0.5000"));
        QCOMPARE(f.road().header.money(QStringLiteral("实收金额")).toString(), QStringLiteral("11.0000"));
        // no lines: the tax is 0
        l.first();
        // Removing the only line leaves 0 received. Save refuses that with a message, and the form
        // stays in New.
        l.remove();
        f.road().RecomputeTotals();
        QCOMPARE(f.road().header.money(QStringLiteral("税款金额")), Money());
        QVERIFY(!f.road().Save());   // and 实收金额 0 is refused
        QCOMPARE(env->messages().last(), QStringLiteral("销售业务实收金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
    }

    void changeMovesTheStockToTheNewWarehouse()
    {
        // On a saved document in Browse, b3Click enters Modify instead of cancelling.
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "50", "2")});
        f.b3Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        // Saving with warehouse 2 must undo the -2 in warehouse 1, book it in warehouse 2, log the
        // change and keep the ledger balanced.
        f.road().header.setValue(QStringLiteral("销售仓库"), 2);
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(stock(1, 1), Money());
        QCOMPARE(stock(1, 2), Money::fromInt(-2));
        QCOMPARE(text(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")), QStringLiteral("修改销售出仓单（%1）").arg(no));
        checkLedger();
    }

    void failedSaveLeavesEverythingAndKeepsTheLines()
    {
        // A PL/pgSQL trigger raises an exception when the line for product 3 is inserted, after
        // the header and the first line have already been written.
        env->exec(QStringLiteral("create function refuse_line() returns trigger language plpgsql as $$ begin "
                                 "if new.商品编号 = 3 then raise exception 'refused'; end if; return new; end $$"));
        env->exec(QStringLiteral("create trigger refuse_line before insert on 销售明细 for each row execute function refuse_line()"));
        Txscc f;
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        f.PickProduct(4, product(1, "鼠标", "50", "2"));
        f.PickProduct(4, product(3, "显示器", "900", "1"));
        f.b2Click();
        // The error is reported with its SQLSTATE and the form stays in New. No header, line, log
        // entry or non-zero stock may remain, so the earlier writes were undone with it.
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::New));
        QCOMPARE(count(QStringLiteral("select count(*) from 销售主表")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 销售明细")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 操作流程")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from 仓库库存 where 数量<>0")), 0);
        // Read through scalarLocal, the two entered lines are still there after the failed save.
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select count(*) from 销售明细"))), 2);
    }

    void openedByNumberShowsOnlyThatDocument()
    {
        // Two documents are saved by a form that is destroyed at the end of the block.
        QString first;
        {
            Txscc f;
            first = saveDocument(f, {product(1, "鼠标", "50", "1")});
            saveDocument(f, {product(2, "键盘", "80", "1")});
        }
        // The first document is moved to shop 2 while the shop filter admits only shop 1.
        env->exec(QStringLiteral("update 销售主表 set shopid=2 where 单号=?"), {first});   // another organisation
        G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
        // With an open request pending, the new form loads just that document despite the filter,
        // and it clears the pending flag.
        G.OpenBillNo = first;
        G.OpenBillPending = 1;
        Txscc f;
        QCOMPARE(f.road().header.recordCount(), 1);
        QCOMPARE(f.road().billNo(), first);
        QCOMPARE(G.OpenBillPending, 0);
    }

    void cancelledNewDocumentReturnsToThePrevious()
    {
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "50", "1"), product(2, "键盘", "80", "1")});
        // A second new document is started, given a line and cancelled. The form must show the
        // saved document with its two lines again, and b2 reads 新增.
        f.b2Click();
        f.PickProduct(4, product(3, "显示器", "900", "1"));
        f.b3Click();
        QCOMPARE(f.road().billNo(), no);
        QCOMPARE(f.road().lines.recordCount(), 2);
        QCOMPARE(f.b2->text(), QStringLiteral("新增"));
    }

    void deleteRestoresTheStock()
    {
        Txscc f;
        // Four mice sold from empty stock give -4. Deleting the sale must bring stock back to 0,
        // remove its audit row and keep the ledger balanced.
        const QString no = saveDocument(f, {product(1, "鼠标", "50", "4")});
        QCOMPARE(stock(1, 1), Money::fromInt(-4));
        f.b4Click();
        QCOMPARE(env->messages().last(), QStringLiteral("销售出仓单（%1）已删除~!").arg(no));
        QCOMPARE(stock(1, 1), Money());
        QCOMPARE(count(QStringLiteral("select count(*) from 业务审核 where 单号=?"), {no}), 0);
        checkLedger();
    }

    void importedOrderIsCompletedByTheSave()
    {
        // The order totals 5×50 + 3×80 = 250 + 240 = 490 for customer 5.
        env->exec(QStringLiteral("insert into 销订主表(单号,客户编号,shopid) values('XD01-202612011001',5,1)"));
        env->exec(QStringLiteral("insert into 销订明细(单号,商品编号,数量,价格) values ('XD01-202612011001',1,5,50),('XD01-202612011001',2,3,80)"));
        Txscc f;
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        // Once the contact is picked, OrderPartner(61) reports customer 5.
        QCOMPARE(f.OrderPartner(61), 5);
        DataSet order;
        DM->OpenSql(order, QStringLiteral("select * from 销订明细VIEW where 单号=? order by autoid"), {QStringLiteral("XD01-202612011001")});
        // Importing copies both order lines, puts the order number in the header and sets received
        // to 490.
        f.PickOrderLines(61, QStringLiteral("XD01-202612011001"), order);
        QCOMPARE(f.road().lines.recordCount(), 2);
        QCOMPARE(f.road().header.text(QStringLiteral("订单号")), QStringLiteral("XD01-202612011001"));
        QCOMPARE(f.road().header.money(QStringLiteral("实收金额")).toString(), QStringLiteral("490.0000"));
        f.b2Click();
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // Saving sets the order header's 完成 to -1 and leaves no line at 0. Deleting the delivery
        // sets the header back to 0.
        QCOMPARE(count(QStringLiteral("select 完成 from 销订主表")), -1);
        QCOMPARE(count(QStringLiteral("select count(*) from 销订明细 where 完成=0")), 0);
        // deleting the delivery opens the order again
        f.b4Click();
        QCOMPARE(count(QStringLiteral("select 完成 from 销订主表")), 0);
    }

    void printCarriesTheDocument()
    {
        // Records which reports are opened, in place of showing them.
        RecordingReportUi ui;
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "50", "2")});
        // The report variables carry the document: the title is ShopName plus 商品销售单, the salesman
        // and warehouse appear by name, received is 2×50 in money format and the discount is shown
        // as 100%. Two data sets are passed.
        f.PrintDocument(QStringLiteral("销售票据-1.apt"));
        QCOMPARE(ui.opened, QStringList{QStringLiteral("preview:销售票据-1.apt")});
        const ReportEngine &e = ReportEngine::instance();
        QCOMPARE(e.variable(QStringLiteral("单据标题")), QStringLiteral("企业总部商品销售单"));
        QCOMPARE(e.variable(QStringLiteral("销售单号")), no);
        QCOMPARE(e.variable(QStringLiteral("客户名称")), QStringLiteral("华强电子"));
        QCOMPARE(e.variable(QStringLiteral("销售人员")), QStringLiteral("张三"));
        QCOMPARE(e.variable(QStringLiteral("销售仓库")), QStringLiteral("总仓"));
        QCOMPARE(e.variable(QStringLiteral("实收金额")), QStringLiteral("￥100.00"));
        QCOMPARE(e.variable(QStringLiteral("默认折扣")), QStringLiteral("100%"));
        QCOMPARE(e.dataSets().size(), 2);

        // the design box needs right 42; without it the box unticks itself
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1001,'张三','zs','')"));
        // Operator 1001 gets one gyqxmx row. Ticking c_design then leaves it unticked, and
        // printing still opens a preview.
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,22)"));
        G.OperatorId = 1001;
        f.c_design->setChecked(true);
        QVERIFY(!f.c_design->isChecked());
        f.PrintDocument(QStringLiteral("销售票据-2.apt"));
        QCOMPARE(ui.opened.last(), QStringLiteral("preview:销售票据-2.apt"));
    }

    void enterWalksTheHeaderAndListsNarrowWhileOpen()
    {
        // One added employee has 离职 -1 in shop 1 and the other belongs to shop 2, which gives the
        // list something to narrow.
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,离职,shopid) values (2,'李四',-1,1),(3,'王五',0,2)"));
        Txscc f;
        f.show();
        QApplication::setActiveWindow(&f);
        f.b2Click();
        auto *ways = f.findChild<QComboBox *>(QStringLiteral("c_销售方式"));
        // Return on a header box must move focus to the next visible box. QTRY waits because the
        // focus change may not happen at once.
        ways->setFocus();
        QTest::keyClick(ways, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.e_customer));   // the simple panel skips its hidden boxes
        auto *tax = f.findChild<QWidget *>(QStringLiteral("e_开票税率"));
        // Return on the tax box must move focus into the lines grid.
        tax->setFocus();
        QTest::keyClick(tax, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.gv1->view()));

        auto *people = f.findChild<LookupCombo *>(QStringLiteral("c_销售员"));
        // fill(true) narrows the list to one row and keeps 张三 selected; fill(false) brings back
        // all three rows without changing the selection.
        QCOMPARE(people->count(), 3);   // every row, so any document shows its names
        people->fill(true);             // dropped down: the usable rows of the organisation
        QCOMPARE(people->count(), 1);
        QCOMPARE(people->currentText(), QStringLiteral("张三"));
        people->fill(false);
        QCOMPARE(people->count(), 3);
        QCOMPARE(people->currentText(), QStringLiteral("张三"));
    }


    void headerPicksStayAndKeysOpenThePicker()
    {
        // 李四 in shop 1 gives the salesman list a second choice.
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,shopid) values (2,'李四',1)"));
        Txscc f;
        // The fixed size gives the grid and header room for the mouse walks.
        f.resize(1100, 640);
        f.show();
        QApplication::setActiveWindow(&f);
        // browsing: the empty grid opens nothing
        Walk::doubleClickBlank(f.gv1);
        QVERIFY(!Walk::selectionDialog());

        Walk::click(f.b2);
        Walk::click(f.b_customer);
        QVERIFY(Walk::pickContact(QStringLiteral("华强电子")));
        // each list chosen with the mouse or with Enter keeps the choice, in the box and the header
        auto *way = f.findChild<QComboBox *>(QStringLiteral("c_销售方式"));
        auto *people = f.findChild<QComboBox *>(QStringLiteral("c_销售员"));
        auto *stores = f.findChild<QComboBox *>(QStringLiteral("c_销售仓库"));
        // Choices made with the mouse and with the keys must still show in their boxes once events
        // have settled, hence the retries with a timeout.
        QVERIFY(Walk::chooseByMouse(way, QStringLiteral("批发销售")));
        QVERIFY(Walk::chooseByMouse(people, QStringLiteral("李四")));
        QVERIFY(Walk::chooseByKeys(stores, QStringLiteral("分仓")));
        QTRY_COMPARE_WITH_TIMEOUT(way->currentText(), QStringLiteral("批发销售"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(people->currentText(), QStringLiteral("李四"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stores->currentText(), QStringLiteral("分仓"), 10000);

        // Insert on the empty grid, then Down on its last line, add lines through the picker
        Walk::click(f.gv1->view()->viewport());
        Walk::key(f.gv1->view(), Qt::Key_Insert);
        QVERIFY(Walk::pickProduct(QStringLiteral("鼠标"), QStringLiteral("2")));
        Walk::clickRow(f.gv1, 0);
        Walk::key(f.gv1->view(), Qt::Key_Down);
        QVERIFY(Walk::pickProduct(QStringLiteral("键盘"), QStringLiteral("1")));
        QCOMPARE(f.road().lines.recordCount(), 2);
        // Setting the first line's quantity to 3 gives 3×50 + 1×80 = 230.
        QVERIFY(Walk::editCell(f.gv1, 0, QStringLiteral("数量"), QStringLiteral("3")));
        QCOMPARE(f.gv1->model()->footerText(4), QStringLiteral("实收=￥230.00"));
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // The header must store the chosen salesman and warehouse, so the three mice leave
        // warehouse 2.
        QCOMPARE(text(QStringLiteral("select 销售方式||'/'||销售员||'/'||销售仓库||'/'||实收金额 from 销售主表")),
                 QStringLiteral("20/2/2/230.0000"));
        QCOMPARE(stock(1, 2), -Money::fromInt(3));
    }

    void lookOfTheSkins_data()
    {
        // Adds one data row per skin, named after it.
        QTest::addColumn<int>("skin");
        for (int i = 0; i < Skins::Count; ++i)
            QTest::newRow(qPrintable(Skins::Name(i))) << i;
    }
    void lookOfTheSkins()
    {
        QFETCH(int, skin);
        // The application's style sheet and palette are reset afterwards, so later tests start
        // from the plain style.
        Skins::Apply(skin);
        {
            Txscc f;
            f.b2Click();
            f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
            f.PickProduct(4, product(1, "鼠标", "50", "2", "30"));
            f.PickProduct(4, product(3, "显示器", "900", "1", "950"));
            f.resize(1100, 640);
            f.show();
            QTest::qWait(50);
            // the "..." beside a box has room for its dots inside the skin's padding
            const auto fits = [](QPushButton *b) {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = b->text();
                const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
                return b->fontMetrics().horizontalAdvance(b->text()) <= room.width();
            };
            // The style may settle only after the form is shown, so each check is retried for up
            // to 10 s.
            for (QPushButton *b : {f.b_customer, f.b_order})
                QTRY_VERIFY_WITH_TIMEOUT(fits(b), 10000);
            // When KORVANE_SHOTS is set, one screenshot per skin is saved in that folder.
            const QByteArray dir = qgetenv("KORVANE_SHOTS");
            if (!dir.isEmpty())
                f.grab().save(QString::fromUtf8(dir) + QStringLiteral("/txscc-skin-%1.png").arg(skin));
            // Cancels the new document before the form is destroyed.
            f.b3Click();
        }
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void lookOfTheForm_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::newRow("simple") << false;
        QTest::newRow("detailed") << true;
    }
    void lookOfTheForm()
    {
        QFETCH(bool, detailed);
        // sellfrom/showint in data/main.ini under G.AppDir is written and synced before the form
        // is built. Detailed() must then match it.
        QSettings ini(G.AppDir + QStringLiteral("data/main.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("sellfrom/showint"), detailed ? QStringLiteral("1") : QStringLiteral("0"));
        ini.sync();
        Txscc f;
        QCOMPARE(f.Detailed(), detailed);
        saveDocument(f, {product(1, "鼠标", "50", "2", "30"), product(3, "显示器", "900", "1", "950")});
        f.resize(1100, 640);
        f.show();
        QTest::qWait(50);
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        if (!dir.isEmpty())
            f.grab().save(QString::fromUtf8(dir) + (detailed ? QStringLiteral("/txscc-detailed.png") : QStringLiteral("/txscc.png")));
        QVERIFY(f.isVisible());
    }
};

QTEST_MAIN(TstTxscc)
#include "tst_txscc.moc"
