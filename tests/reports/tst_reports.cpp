// The report windows against a real account set: every report on a small
// fixture, the sold goods line report in depth, caps, scope, double clicks
// and filter texts that carry quotes and wildcards.
#include "ReportForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "ReportWindow.h"
#include "Sql.h"
#include "Session.h"
#include "TMain.h"
#include "TestEnv.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeView>
#include <QInputMethodEvent>
#include <QtTest>

#include "Libraries.h"


namespace {
// Converts UTF-8 byte literals, so the Chinese names in the code reach Qt intact.
QString L(const char *s) { return QString::fromUtf8(s); }
}

class TstReports : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString day;   // today, late in the evening: whole-day ranges must still take it

    // Returns null for an unknown class name, which callers check with QVERIFY; the window is
    // shown at a fixed size so clicks at computed positions land on visible rows.
    std::unique_ptr<ReportWindow> open(const char *cls)
    {
        const reports::Kind *k = reports::Find(L(cls));
        if (!k)
            return nullptr;
        auto w = std::make_unique<ReportWindow>(*k);
        w->resize(1200, 520);
        w->show();
        return w;
    }
    // Presses 查询 with a real mouse click, so the same slot runs as for a user.
    static void query(ReportWindow &w) { QTest::mouseClick(w.b8, Qt::LeftButton); }
    // Footer items are numbered from 1 as in the report kinds, the model from 0: item 5 reads
    // index 4.
    static Money footer(ReportWindow &w, int item)
    {
        return w.G1->model()->footerValue(item - 1);
    }
    // Picks an item of a list as a person does: opens its pop-up and clicks the item.
    static void choose(ReportCombo *box, const QString &text)
    {
        // A text not in the list fails the case here, naming the text.
        const int i = box->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        box->showPopup();
        QAbstractItemView *view = box->view();
        // The pop-up appears through the event loop, so the check waits until it is visible.
        QTRY_VERIFY(view->isVisible());
        const QRect r = view->visualRect(view->model()->index(i, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!view->isVisible());
        QApplication::processEvents();   // the close-up handler
    }
    // A report has either a free name edit or an editable name list; this types into whichever
    // exists.
    static void typeName(ReportWindow &w, const QString &text)
    {
        typeInto(w.fnrEdit ? w.fnrEdit : w.fnrList->lineEdit(), text);
    }
    static void typeInto(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->clear();
        // Chinese arrives committed by the input method, the rest key by key
        for (const QChar ch : text) {
            // ASCII goes in as key presses; anything else as a committed input-method string, one
            // character at a time.
            if (ch.unicode() < 128) {
                QTest::keyClick(e, ch.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(ch));
                QApplication::sendEvent(e, &commit);
            }
        }
    }

private slots:
    // Registers the report forms once for the whole run, before any case opens a window.
    void initTestCase() { registerReportForms(); }

    // A fresh account set per case; every document is dated at day, so the default today range
    // finds them all.
    void init()
    {
        env = std::make_unique<TestEnv>();
        day = QDate::currentDate().toString(Qt::ISODate) + L(" 23:30:00");
        env->exec(L("insert into 企业仓库 (编号,仓库,shopid) values (2,'分仓',1)"));
        env->exec(L("insert into 雇员资料 (编号,名字) values (1,'张三'),(2,'李四')"));
        // O'Brien is written with a doubled quote for SQL; 100%电器 and 1000电器 let the wildcard
        // cases tell a literal % from a wildcard.
        env->exec(L("insert into 联系资料 (编号,名称,类别,VIP号) values (1,'华强电子','往来客商','V001'),(2,'O''Brien贸易','往来客商',null),"
                    "(3,'100%电器','往来客商',null),(4,'1000电器','往来客商',null),(5,'华南电子','采购供应商',null)"));
        env->exec(L("insert into 商品资料 (商品编号,品名,类别,单位) values (1,'A商品','电脑','台'),(2,'B商品','配件','个'),(3,'C商品','配件','个')"));
        const QString d = day;
        // purchase: an order, and receipts of one supplier into two warehouses
        env->exec(L("insert into 采订主表 (单号,供应商,订货日期,收货日期,金额,跟单员) values ('CD01-000000000001',5,?,?,100,1)"), {d, d});
        env->exec(L("insert into 采订明细 (单号,商品编号,数量,价格) values ('CD01-000000000001',1,10,10)"));
        // Two receipts of 100 and 40 give the 140 that the purchase reports sum.
        env->exec(L("insert into 采购主表 (单号,供应商,采购仓库,采购员,采购日期,采购金额,实付金额) values "
                    "('CG01-000000000001',5,1,1,?,100,100),('CG01-000000000002',5,2,1,?,40,40)"), {d, d});
        // Lines add up to 6×10 + 4×10 + 0×5 = 100 and 4×10 = 40; quantities 6 + 4 + 0 + 4 = 14;
        // the zero quantity of C商品 is what the average price case relies on.
        env->exec(L("insert into 采购明细 (单号,商品编号,数量,价格) values ('CG01-000000000001',1,6,10),('CG01-000000000001',2,4,10),"
                    "('CG01-000000000001',3,0,5),('CG01-000000000002',2,4,10)"));
        // sales: an order, four outbound documents (one line sold below cost), two POS sales
        env->exec(L("insert into 销订主表 (单号,客户编号,订单日期,交货日期,订单金额,业务员) values ('XD01-000000000001',1,?,?,50,1)"), {d, d});
        env->exec(L("insert into 销订明细 (单号,商品编号,数量,价格) values ('XD01-000000000001',1,5,10)"));
        // Totals 25 + 10 + 10 + 10 = 55 and costs 20 + 6 + 6 + 6 = 38, so the sales profit is 17.
        env->exec(L("insert into 销售主表 (单号,客户编号,销售仓库,销售员,销售日期,销售总额,实收金额,销售成本) values "
                    "('XS01-000000000001',1,1,1,?,25,25,20),('XS01-000000000002',2,1,2,?,10,10,6),"
                    "('XS01-000000000003',3,2,1,?,10,10,6),('XS01-000000000004',4,2,1,?,10,10,6)"), {d, d, d, d});
        // The second line sells at 5 with a cost of 8, a profit of 5 − 1×8 = −3: the loss row.
        env->exec(L("insert into 销售明细 (单号,商品编号,数量,价格,进价,实收金额) values "
                    "('XS01-000000000001',1,2,10,6,20),('XS01-000000000001',2,1,5,8,5),('XS01-000000000002',1,1,10,6,10),"
                    "('XS01-000000000003',2,1,10,6,10),('XS01-000000000004',2,1,10,6,10)"));
        // Two POS sales of 30 and 20 make 50; the lines below cost 6 + 6 = 12, which gives the 38
        // profit.
        env->exec(L("insert into POS主表 (单号,录入日期,销售时间,客户编号,销售仓库,收款账户,机号,实收金额,收款员) values "
                    "('PS01-000000000001',?,?,1,1,1,1,30,1000),('PS01-000000000002',?,?,2,1,1,2,20,1000)"), {d, d, d, d});
        env->exec(L("insert into POS明细 (单号,商品编号,数量,价格,进价,实收金额) values "
                    "('PS01-000000000001',1,1,30,6,30),('PS01-000000000002',2,1,20,6,20)"));
        // Resets globals that some cases change, so each case starts unscoped.
        G.ScopeShopId = 0;
        G.PackageMode = 0;
    }
    void cleanup() { env.reset(); }

    // Every report opens (filled, empty, or with its own starting query),
    // queries the fixture and sums it.
    void everyReportQueries_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("opened");   // rows when it opens
        QTest::addColumn<int>("rows");     // rows after 查询
        QTest::addColumn<int>("item");     // a footer item ...
        QTest::addColumn<QString>("sum");  // ... and its value
        QTest::newRow("采购订单一览表") << "Trcgdjyl" << 1 << 1 << 2 << "100";
        QTest::newRow("采购订单明细") << "Trcgdjmx" << 1 << 1 << 6 << "100";   // 未完成金额
        QTest::newRow("采购综合") << "Trcgghsj" << 2 << 2 << 3 << "140";
        QTest::newRow("采购商品明细") << "Trcgspmx" << 0 << 4 << 3 << "140";
        QTest::newRow("采购商品汇总") << "Trcgsphz" << 3 << 3 << 1 << "14";
        QTest::newRow("供应商采购汇总") << "Trcggyshz" << 2 << 2 << 3 << "140";
        QTest::newRow("POS流水") << "Trposls" << 2 << 2 << 3 << "50";
        QTest::newRow("POS商品明细") << "Trpossp" << 2 << 2 << 1 << "50";
        QTest::newRow("POS商品汇总") << "Trpossphz" << 0 << 2 << 1 << "50";
        QTest::newRow("销售订单一览表") << "Trxsdjyl" << 1 << 1 << 2 << "50";
        QTest::newRow("销售订单明细") << "Trxsdjmx" << 1 << 1 << 2 << "50";
        QTest::newRow("销售综合") << "TRxssj" << 4 << 4 << 4 << "17";   // 销售利润 55 - 38
        QTest::newRow("销售商品明细") << "Trxsspmx" << 5 << 5 << 5 << "55";
        QTest::newRow("销售商品汇总") << "Trxssphz" << 2 << 2 << 4 << "17";
        QTest::newRow("销售客户汇总") << "Trxskhhz" << 4 << 4 << 1 << "4";
        QTest::newRow("销售仓库汇总") << "Trxsckhz" << 2 << 2 << 2 << "55";
        QTest::newRow("销售业务员汇总") << "Trxsywyhz" << 2 << 2 << 4 << "17";
    }
    void everyReportQueries()
    {
        QFETCH(QString, cls);
        QFETCH(int, opened);
        QFETCH(int, rows);
        QFETCH(int, item);
        QFETCH(QString, sum);
        auto w = open(cls.toUtf8().constData());
        QVERIFY(w);
        QCOMPARE(w->Q1.recordCount(), opened);
        // Q1 is active when the report opened with rows, or when its kind runs a starting query
        // that may return none; only Start::Empty kinds open without a query.
        QCOMPARE(w->Q1.isActive(), opened > 0 || reports::Find(cls)->start != reports::Start::Empty);
        query(*w);
        // An empty message list shows the query ran without a warning or an error.
        QCOMPARE(env->messages().texts(), QStringList());
        QCOMPARE(w->Q1.recordCount(), rows);
        QCOMPARE(footer(*w, item), Money::fromString(sum));
        // every box repeats its footer item
        for (int i = 0; i < w->kind().boxes.size(); ++i) {
            const reports::Box &b = w->kind().boxes[i];
            if (b.profitOnly)
                QCOMPARE(w->m[i]->text().remove(QRegularExpression(L("[^0-9.]"))).toDouble(), 0.0);
            else
                QCOMPARE(w->m[i]->text().remove(QRegularExpression(L("[^0-9.-]"))).toDouble(),
                         w->G1->model()->footerValue(b.footerItem - 1).toString().toDouble());
        }
    }

    void soldGoodsLines()
    {
        auto w = open("Trxsspmx");
        GridModel *m = w->G1->model();
        QCOMPARE(w->Q1.recordCount(), 5);
        int loss = -1;
        for (int row = 0; row < 5; ++row) {
            const Money qty = m->money(row, L("数量")), price = m->money(row, L("价格")), cost = m->money(row, L("进价"));
            // Each line's derived columns are checked against its own quantity, price and cost.
            QCOMPARE(m->money(row, L("小计")), qty * price);
            QCOMPARE(m->money(row, L("成本总额")), qty * cost);
            QCOMPARE(m->money(row, L("利润")), m->money(row, L("实收金额")) - qty * cost);
            const bool negative = m->money(row, L("利润")) < Money();
            // Only lines with a negative profit get a row style.
            QCOMPARE(m->rowStyle(row) != nullptr, negative);
            if (negative)
                loss = row;
        }
        QVERIFY(loss >= 0);
        QCOMPARE(m->money(loss, L("利润")), Money::fromInt(-3));
        QCOMPARE(m->rowStyle(loss)->background, QColor(255, 255, 128));
        // 销售数量, 实收金额, 成本总额, 销售利润 = footer items 2, 5, 7, 6
        QCOMPARE(w->m[0]->text(), L("6"));
        // Amount, cost and profit in the order of boxes 1 to 3, so the loop below pairs box i with
        // expected[i − 1].
        const QStringList expected{footer(*w, 5).toFixed(2), footer(*w, 7).toFixed(2), footer(*w, 6).toFixed(2)};
        QCOMPARE(expected, (QStringList{L("55.00"), L("38.00"), L("17.00")}));
        for (int i = 1; i < 4; ++i)
            QVERIFY2(w->m[i]->text().contains(expected[i - 1]), qPrintable(w->m[i]->text()));

        // goods filter by category, then by a name
        QLineEdit *goods = w->f3->lineEdit();
        goods->clear();
        // 配件 is the category of B商品 and C商品; three sold lines are B商品 and none is C商品.
        typeInto(goods, L("配件"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 3);
        choose(w->f1, L("商品品名"));
        goods->clear();
        // With the filter switched to names, A商 matches A商品 on two lines.
        typeInto(goods, L("A商"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 2);

        // a start after the end finds nothing; a day before today finds nothing either
        goods->clear();
        // Every fixture row is dated today, so a range ending yesterday finds nothing.
        w->t1->setDate(QDate::currentDate().addDays(-3));
        w->t2->setDate(QDate::currentDate().addDays(-1));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 0);
        // Each box must drop back to zero and show no trace of the earlier 6.
        for (QLineEdit *box : {w->m[0], w->m[1], w->m[2], w->m[3]})
            QVERIFY2(box->text().contains(L("0")) && !box->text().contains(L("6")), qPrintable(box->text()));
    }

    // Texts with quotes and LIKE wildcards find exactly their own rows.
    void namesFindExactlyTheirRows_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("numbers");
        // Only customer 2 has the apostrophe, so only its document may come back.
        QTest::newRow("apostrophe") << "Trxsspmx" << L("按往来客商") << L("O'Brien") << QStringList{L("XS01-000000000002")};
        // Matching 100% literally finds customer 3; as a wildcard it would also take 1000电器.
        QTest::newRow("percent") << "Trxsspmx" << L("按往来客商") << L("100%") << QStringList{L("XS01-000000000003")};
        // No name contains 100_ as written; with _ as a wildcard, 100%电器 and 1000电器 would both
        // match.
        QTest::newRow("underscore") << "TRxssj" << L("按往来客商") << L("100_") << QStringList();
        // 李四 is salesperson 2, who sold only the second document.
        QTest::newRow("person") << "TRxssj" << L("按业务人员") << L("李四") << QStringList{L("XS01-000000000002")};
        // Part of a name is enough: 张 finds the order of 张三.
        QTest::newRow("order person") << "Trxsdjyl" << L("按业务员查询") << L("张") << QStringList{L("XD01-000000000001")};
    }
    void namesFindExactlyTheirRows()
    {
        QFETCH(QString, cls);
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(QStringList, numbers);
        auto w = open(cls.toUtf8().constData());
        choose(w->f2, mode);
        typeName(*w, name);
        query(*w);
        QCOMPARE(env->messages().texts(), QStringList());
        QStringList found;
        // Collects document numbers in grid order, so the comparison also checks that no extra
        // rows appear.
        for (int row = 0; row < w->Q1.recordCount(); ++row)
            found << w->Q1.valueAt(row, L("单号")).toString();
        QCOMPARE(found, numbers);
    }

    void nameListsFollowTheMode()
    {
        auto w = open("Trxsspmx");
        // The first item is a prompt, not a name, so NameText stays empty.
        QCOMPARE(w->fnrList->itemText(0), L("查询往来客商"));
        QCOMPARE(w->NameText(), QString());
        choose(w->f2, L("按业务人员"));
        QCOMPARE(w->fnrList->count(), 2);
        QCOMPARE(w->fnrList->itemText(0), L("张三"));
        choose(w->f2, L("按销售仓库"));
        QCOMPARE(w->fnrList->itemText(1), L("分仓"));
        // a name picked from the list filters by it
        choose(w->fnrList, L("分仓"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 2);
        // opening the mode list clears the name
        choose(w->f2, L("按往来客商"));
        QCOMPARE(w->NameText(), QString());
        QCOMPARE(w->fnrList->count(), 1);
    }

    void orderListsCapUnfilteredQueries()
    {
        // Adds 10,000 orders to the fixture's one, for 10,001 rows.
        env->exec(L("insert into 采订主表 (单号,供应商,订货日期,金额) select 'CD02-'||lpad(g::text,12,'0'),5,?,1 "
                    "from generate_series(1,10000) g"), {day});
        auto w = open("Trcgdjyl");
        QCOMPARE(w->Q1.recordCount(), 10001);   // 按日期 ticked: no cap
        QCOMPARE(env->messages().texts(), QStringList());
        QTest::mouseClick(w->c1, Qt::LeftButton);
        QVERIFY(!w->c1->isChecked());
        query(*w);
        // With 按日期 unticked, the query is cut to 10,000 rows and says so.
        QCOMPARE(env->messages().texts(), QStringList{L("本次查询是最近的 10000 条数据记录~!")});
        QCOMPARE(w->Q1.recordCount(), 10000);
        // The newest rows are kept: the oldest order is dropped, so the first row is the next
        // autoid and rows rise from there.
        const int oldest = Sql::toInt(env->scalar(L("select min(autoid) from 采订主表")));
        QCOMPARE(Sql::toInt(w->Q1.valueAt(0, L("autoid"))), oldest + 1);
        QVERIFY(Sql::toInt(w->Q1.valueAt(1, L("autoid"))) > Sql::toInt(w->Q1.valueAt(0, L("autoid"))));
        // a status or a name filter: no cap and no message
        env->messages().clear();
        // A status filter lifts the cap even with the date unticked.
        choose(w->f1, L("未完成订单"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 10001);
        choose(w->f1, L("全部订单"));
        // 华南 is supplier 5, the supplier of every order, so the name filter returns them all
        // without a cap.
        typeName(*w, L("华南"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 10001);
        QCOMPARE(env->messages().texts(), QStringList());
    }

    void scopeAppliesAtTheNextQuery()
    {
        env->exec(L("insert into 企业体系 (shopid,shop) values (2,'分店')"));
        // Moves the fourth sales document to the second shop.
        env->exec(L("update 销售主表 set shopid=2 where 单号='XS01-000000000004'"));
        auto w = open("Trxsspmx");
        QCOMPARE(w->Q1.recordCount(), 5);
        G.ScopeShopId = 2;   // as the organisation dialog leaves it
        // Changing the scope alone does not requery; Q1 keeps its five rows.
        QCOMPARE(w->Q1.recordCount(), 5);
        query(*w);
        // Scoped to shop 2, only the fourth document's one line remains.
        QCOMPARE(w->Q1.recordCount(), 1);
        // The shopid column shows the shop name from 企业体系.
        QCOMPARE(w->G1->model()->displayText(0, w->G1->model()->columnOf(L("shopid"))), L("分店"));
        // a second report resets the scope for the next query of every window
        auto other = open("TRxssj");
        QCOMPARE(G.ScopeShopId, 0);
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 5);
    }

    void doubleClickOpensTheDocument()
    {
        QStringList opened;
        // Replaces the open hook with one that records the document number.
        reports::OpenBillByNumber = [&opened](const QString &no) { opened << no; };
        auto w = open("Trcgdjmx");
        QTreeView *v = w->G1->view();
        // The first click selects the row; the double click on the same cell opens its document.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
        QCOMPARE(opened, QStringList{L("CD01-000000000001")});
        // nothing to open: the message, and nothing opened
        w->t1->setDate(QDate::currentDate().addDays(1));
        w->t2->setDate(QDate::currentDate().addDays(1));
        query(*w);
        // Double clicking the empty grid shows the no-data message and opens nothing.
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(env->messages().last(), L("没有数据可以进行操作,请先录入数据或进行数据查询!"));
        QCOMPARE(opened.size(), 1);
        // Puts back the hook that opens the document for the session.
        reports::OpenBillByNumber = &Session::OpenBillByNumber;
    }

    void checksStopTheQuery()
    {
        auto w = open("Trposls");
        // The first cashier is 系统管理员, which is how cashier 1000 of the POS rows is shown.
        QCOMPARE(w->fnrList->itemText(0), L("系统管理员"));
        choose(w->f2, L("收款机号"));
        // Machine numbers are listed as choices, 99 of them.
        QCOMPARE(w->fnrList->count(), 99);
        query(*w);
        // Each refused check leaves the earlier result in the grid: still two rows.
        QCOMPARE(env->messages().last(), L("收款机号不能为空,请选择~!"));
        QCOMPARE(w->Q1.recordCount(), 2);
        typeName(*w, L("1x"));
        query(*w);
        QCOMPARE(env->messages().last(), L("收款机号只能是数字,请重新选择~!"));
        QCOMPARE(w->Q1.recordCount(), 2);
        // Machine 2 took only the second POS sale.
        choose(w->fnrList, L("2"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 1);
        QCOMPARE(w->Q1.valueAt(0, L("单号")).toString(), L("PS01-000000000002"));
        choose(w->f2, L("VIP卡号"));
        query(*w);
        QCOMPARE(env->messages().last(), L("贵宾卡号不能为空,请输入~!"));
        // V001 is the card of customer 1, the buyer of the first POS sale.
        typeName(*w, L("V001"));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 1);
        QCOMPARE(w->G1->model()->displayText(0, w->G1->model()->columnOf(L("收款员"))), L("系统管理员"));
    }

    void profitShowsOnlyWhenTicked()
    {
        auto w = open("Trpossp");
        // Profit starts hidden, and its box reads 0.
        QVERIFY(!w->G1->columnVisible(L("利润")));
        QCOMPARE(w->m[2]->text().remove(QRegularExpression(L("[^0-9.]"))).toDouble(), 0.0);
        QTest::mouseClick(w->c2, Qt::LeftButton);
        QVERIFY(w->G1->columnVisible(L("利润")));
        // Ticking c2 shows profit: 50 − 12 = 38.
        QCOMPARE(w->m[2]->text().remove(QRegularExpression(L("[^0-9.]"))).toDouble(), 38.0);   // 50 - 12
    }

    void averagePriceOfNothingIsEmpty()
    {
        auto w = open("Trcgsphz");
        GridModel *m = w->G1->model();
        QStringList shown;
        for (int row = 0; row < w->Q1.recordCount(); ++row)
            shown << w->Q1.valueAt(row, L("品名")).toString() + L("=") + m->displayText(row, m->columnOf(L("平均进价")));
        QCOMPARE(shown.size(), 3);
        // C商品 was received with quantity 0, and its average price is shown empty.
        QVERIFY2(shown.contains(L("C商品=")), qPrintable(shown.join(L(";"))));
        // B商品: 4 at 10 in each receipt, (40 + 40) / (4 + 4) = 10.
        QVERIFY2(shown.filter(L("B商品=")).value(0).contains(L("10")), qPrintable(shown.join(L(";"))));
    }

    void aRejectedQueryLeavesAnEmptyGrid()
    {
        // A copy of the kind with a view that does not exist, so the opening query fails.
        reports::Kind k = *reports::Find(L("Trxsspmx"));
        k.from = L("销售明细VIEW m, 没有这个VIEW n");
        ReportWindow w(k);
        QCOMPARE(env->messages().last(), L("数据查询不成功,请检查查询条件后重新查询~!"));
        // After the failure Q1 is inactive, the grid is empty and the first box reads 0.
        QVERIFY(!w.Q1.isActive());
        QCOMPARE(w.G1->model()->rowCount(), 0);
        QCOMPARE(w.m[0]->text(), L("0"));
    }

    void menuOpensOneWindowPerReport()
    {
        TMain w;
        // N62 starts disabled in the menu.
        QVERIFY(!w.Item(L("N62"))->isEnabled());
        // Operator 1001 has no right 170 yet: running N69 shows a message naming 170 and opens no
        // form.
        G.OperatorId = 1001;
        env->exec(L("insert into userfiles (userid,name) values (1001,'营业员') on conflict do nothing"));
        w.RunItem(L("N69"));
        QVERIFY(env->messages().last().contains(L("170")));
        QVERIFY(!FormRegistry::FindForm(L("Trxsspmx")));
        // Grants right 170; the next run opens the report.
        env->exec(L("insert into gyqxmx(gyno,qxno) values(1001,170)"));
        w.RunItem(L("N69"));
        QWidget *f = FormRegistry::FindForm(L("Trxsspmx"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), L("销售商品明细分析报表"));
        // Running it again reuses the open window rather than adding a second.
        w.RunItem(L("N69"));
        QCOMPARE(w.MdiArea->subWindowList().size(), 1);
        // N58 leaves no Trcgdjyl form for this operator.
        w.RunItem(L("N58"));
        QVERIFY(!FormRegistry::FindForm(L("Trcgdjyl")));
        // Operator 1000 is the one the fixture's POS rows refer to.
        G.OperatorId = 1000;
    }

    void pictures()
    {
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        // Each picture must show rows; the short wait lets the window draw before it is grabbed.
        for (const char *cls : {"Trxsspmx", "TRxssj", "Trcgdjmx", "Trposls", "Trcggyshz"}) {
            auto w = open(cls);
            QVERIFY(w->Q1.recordCount() > 0);
            QTest::qWait(30);
            // Pictures are saved only when the variable names a folder.
            if (!dir.isEmpty())
                w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + L(cls) + L(".png"));
        }
    }
};

// Creates the application and runs every private slot, with init and cleanup around each case.
QTEST_MAIN(TstReports)
#include "tst_reports.moc"
