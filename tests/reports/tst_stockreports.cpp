// The stock, sales-return, combined and finance reports against a real
// account set: stock views against the stock table, limits, the movement
// report's name box, the combined report's parameter row (also from two
// connections at once) and the open receivables.
#include "ReportForms.h"
#include "DataSet.h"
#include "Globals.h"
#include "Grid.h"
#include "ReportWindow.h"
#include "Sql.h"
#include "TestEnv.h"
#include "Walk.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QtTest>

#include "Libraries.h"


namespace {
// Drives the stock, sales-return, combined and finance report windows against a freshly seeded
// database and compares what each list, footer or group shows with a direct SQL query on the same
// tables. Every test gets its own TestEnv from init, filled with two warehouses, partners, three
// products, two purchases and two sales dated today; cleanup throws it away, so no test sees
// another's rows. The helpers open a window by its class name, rerun its query, and turn a list or
// a query result into sorted "key/amount" strings, so comparisons ignore row order. L turns the
// UTF-8 literals used throughout into QString.
QString L(const char *s) { return QString::fromUtf8(s); }
}

// Each private slot is one test; QtTest calls init before and cleanup after each one, so every
// test starts from the same seeded data and the global G values set in init.
class TstStockReports : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Today's date with a 22:00 time, bound as the date of every seeded document; it still falls
    // on today, which later queries compare against current_date.
    QString day;

    // The kind found by class name is dereferenced without a check, so an unregistered class name
    // fails here rather than in the test's comparisons.
    std::unique_ptr<ReportWindow> open(const char *cls)
    {
        auto w = std::make_unique<ReportWindow>(*reports::Find(L(cls)));
        w->resize(1200, 520);
        w->show();
        return w;
    }
    // Clicks b8, which the tests use to rerun the report after changing its filters; results are
    // read straight after the click.
    static void query(ReportWindow &w) { QTest::mouseClick(w.b8, Qt::LeftButton); }
    // Formats each list row as "value of column a/column b as Money", then sorts, so the result
    // can be compared with table() regardless of row order.
    QStringList rows(ReportWindow &w, const char *a, const char *b)
    {
        QStringList out;
        for (int r = 0; r < w.Q1.recordCount(); ++r)
            out << w.Q1.valueAt(r, L(a)).toString() + L("/") + Money::fromVariant(w.Q1.valueAt(r, L(b))).toString();
        out.sort();
        return out;
    }
    // Expects a two-column result from CON1 and builds the same sorted "key/amount" strings as
    // rows().
    QStringList table(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), sql);
        while (q.next())
            out << q.value(0).toString() + L("/") + Money::fromVariant(q.value(1)).toString();
        out.sort();
        return out;
    }

private slots:
    // Runs once before any test, so every report class can be found by name in open().
    void initTestCase() { registerReportForms(); }

    void init()
    {
        env = std::make_unique<TestEnv>();
        day = QDate::currentDate().toString(Qt::ISODate) + L(" 22:00:00");
        const QString d = day;
        // Stock the later tests expect: product 1 gets 6 into warehouse 1 and 4 into warehouse 2
        // and sells 2 from each, leaving 6; product 2 gets 2 into warehouse 1; product 3 gets 5
        // into warehouse 2. Warehouse 2 therefore holds 4 - 2 + 5 = 7.
        env->exec(L("insert into 企业仓库 (编号,仓库,shopid) values (2,'分仓',1)"));
        env->exec(L("insert into 联系资料 (编号,名称,类别) values (1,'华强电子','往来客商'),(5,'华南电子','采购供应商')"));
        // Product 1 has an upper limit of 5 and product 2 a lower limit of 3; product 3 has
        // neither and so never appears in the limits report.
        env->exec(L("insert into 商品资料 (商品编号,品名,类别,单位,上限,下限) values (1,'A商品','电脑','台',5,0),(2,'B商品','配件','个',0,3),"
                    "(3,'C商品','配件','个',0,0)"));
        // receipts into two warehouses, a sale out of each
        env->exec(L("insert into 采购主表 (单号,供应商,采购仓库,采购日期,实付金额) values ('CG01-000000000001',5,1,?,100),('CG01-000000000002',5,2,?,80)"), {d, d});
        env->exec(L("insert into 采购明细 (单号,商品编号,数量,价格) values ('CG01-000000000001',1,6,10),('CG01-000000000001',2,2,10),"
                    "('CG01-000000000002',1,4,12),('CG01-000000000002',3,5,4)"));
        env->exec(L("insert into 销售主表 (单号,客户编号,销售仓库,销售日期,实收金额,销售成本) values ('XS01-000000000001',1,1,?,30,20),"
                    "('XS01-000000000002',1,2,?,40,24)"), {d, d});
        env->exec(L("insert into 销售明细 (单号,商品编号,数量,价格,进价,实收金额) values ('XS01-000000000001',1,2,15,10,30),"
                    "('XS01-000000000002',1,2,20,12,40)"));
        // Set after the seeding, so each test starts with this global at 0 whatever an earlier
        // test left in it.
        G.ScopeShopId = 0;
    }
    // Dropping the environment after each test is what lets init seed the same numbers again.
    void cleanup() { env.reset(); }

    void stockViewsEqualTheStockTable()
    {
        auto a = open("Trckkchz");
        // The stock table is the reference; the next line then pins the values worked out from the
        // seeded receipts and sales.
        QCOMPARE(rows(*a, "商品编号", "库存数量"), table(L("select 商品编号, sum(数量) from 仓库库存 group by 商品编号")));
        QCOMPARE(rows(*a, "商品编号", "库存数量"), (QStringList{L("1/6.0000"), L("2/2.0000"), L("3/5.0000")}));
        auto b = open("Trckspmx");
        QStringList perWarehouse;
        for (int r = 0; r < b->Q1.recordCount(); ++r)
            perWarehouse << b->Q1.valueAt(r, L("仓库编号")).toString() + L("-") + b->Q1.valueAt(r, L("商品编号")).toString() + L("/")
                                + Money::fromVariant(b->Q1.valueAt(r, L("库存数量"))).toString();
        perWarehouse.sort();
        // Keys are "warehouse-product" so each warehouse's line for a product is compared
        // separately.
        QCOMPARE(perWarehouse, table(L("select 仓库||'-'||商品编号, 数量 from 仓库库存")));
        // One group per warehouse that holds stock: the main store and 分仓.
        QCOMPARE(b->G1->model()->groupCount(), 2);
        auto c = open("Trckfchz");
        QCOMPARE(rows(*c, "仓库编号", "商品数量"), table(L("select 仓库, sum(数量) from 仓库库存 group by 仓库")));
        // the warehouse box narrows to one warehouse
        QLineEdit *name = c->fnrList->lineEdit();
        // Text typed into the combo's line edit only takes effect once the query is rerun.
        name->setText(L("分仓"));
        query(*c);
        // Only warehouse 2 remains, with its 7 units from the seeding.
        QCOMPARE(rows(*c, "仓库编号", "商品数量"), QStringList{L("2/7.0000")});
    }

    void limitsListTheProductsOutside()
    {
        auto w = open("Trkcbj");
        auto names = [&] {
            QStringList out;
            for (int r = 0; r < w->Q1.recordCount(); ++r)
                out << w->Q1.valueAt(r, L("品名")).toString();
            return out;
        };
        // C商品 has both limits at 0 and is left out.
        QCOMPARE(names(), (QStringList{L("A商品"), L("B商品")}));   // every product with a limit
        QTest::mouseClick(w->radios[1], Qt::LeftButton);                // 上限: stock 6 above 5
        QCOMPARE(names(), QStringList{L("A商品")});
        QVERIFY(!w->G1->columnVisible(L("下限")));
        QTest::mouseClick(w->radios[2], Qt::LeftButton);                // 下限: stock 2 below 3
        QCOMPARE(names(), QStringList{L("B商品")});
        QVERIFY(!w->G1->columnVisible(L("上限")));
        QVERIFY(w->G1->columnVisible(L("下限")));
        // The limit radios also change the layout: each view hides the other limit's column and b1
        // stays hidden.
        QVERIFY(!w->b1->isVisible());
    }

    void movementNameBox()
    {
        // a ledger row of a product the archive does not know
        env->exec(L("insert into 商品流通 (类型,单号,日期,商品编号,进数量,出数量,价格,进出仓) values ('库存调整','XX',?,99,1,0,0,1)"), {day});
        auto w = open("TBsplt");
        QCOMPARE(w->fnrEdit->text(), L("输入查询商品名称"));
        const int all = w->Q1.recordCount();
        // Four purchase lines, two sale lines and this adjustment make 7 rows while the box still
        // shows its prompt text.
        QCOMPARE(all, 7);
        // an empty box filters by an empty name: rows without a name drop out
        w->fnrEdit->clear();
        query(*w);
        // Only the row for unknown product 99 drops out.
        QCOMPARE(w->Q1.recordCount(), 6);
        QTest::keyClicks(w->fnrEdit, "A");
        query(*w);
        // "A" matches A商品 only: its two receipts and two sales give 4.
        QCOMPARE(w->Q1.recordCount(), 4);
        // the type is a bound value
        w->fnrEdit->setText(L("输入查询商品名称"));
        w->f2->setCurrentIndex(w->f2->findText(L("销售出仓")));
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 2);
        QCOMPARE(w->G1->model()->groupCount(), 1);
        // a start after the end stops with the message
        w->t1->setDate(QDate::currentDate().addDays(1));
        query(*w);
        QCOMPARE(env->messages().last(), L("开始日期不能大于结束日期,请重新输入!"));
        QCOMPARE(w->Q1.recordCount(), 2);
    }

    void combinedReport()
    {
        // the second sale is settled, the first is not
        env->exec(L("update 借贷结算 set 已收金额=应收金额, 结算=-1 where 单号='XS01-000000000002'"));
        auto w = open("Trxtywmx");
        QCOMPARE(w->Q1.recordCount(), 2);
        // The parameter table ywcx holds one row whose five flags are concatenated here; with
        // every kind ticked they read "11111".
        QCOMPARE(env->scalar(L("select 操作1::text||操作2||操作3||操作4||操作5 from ywcx")).toString(), L("11111"));
        QTest::mouseClick(w->radios[1], Qt::LeftButton);   // 已收款
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 1);
        QCOMPARE(w->Q1.valueAt(0, L("业务单号")).toString(), L("XS01-000000000002"));
        QTest::mouseClick(w->radios[2], Qt::LeftButton);   // 未收款
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 1);
        QCOMPARE(w->Q1.valueAt(0, L("业务单号")).toString(), L("XS01-000000000001"));
        // every kind unticked: five zero flags, nothing listed
        for (QCheckBox *box : w->kindBoxes)
            QTest::mouseClick(box, Qt::LeftButton);
        query(*w);
        QCOMPARE(env->scalar(L("select 操作1::text||操作2||操作3||操作4||操作5 from ywcx")).toString(), L("00000"));
        QCOMPARE(w->Q1.recordCount(), 0);
        // Writing the zero flags updates the single parameter row instead of adding another.
        QCOMPARE(Sql::toInt(env->scalar(L("select count(*) from ywcx"))), 1);
        // a start after the end stops before the parameter row is touched
        w->t1->setDate(QDate::currentDate().addDays(2));
        w->kindBoxes[0]->setChecked(true);
        query(*w);
        QCOMPARE(env->messages().last(), L("开始日期不能大于结束日期,请重新输入!"));
        QCOMPARE(env->scalar(L("select 操作1::text||操作2||操作3||操作4||操作5 from ywcx")).toString(), L("00000"));
    }

    // Two workstations at once: the second waits for the first's transaction
    // and each reads the rows of its own dates.
    void combinedReportOnTwoConnections()
    {
        // Moving the second sale ten days back gives the two workstations disjoint rows: A's
        // today-only filter sees sale 1 and B's filter sees sale 2.
        env->exec(L("update 销售主表 set 销售日期=销售日期 - interval '10 days' where 单号='XS01-000000000002'"));
        const reports::Kind &k = *reports::Find(L("Trxtywmx"));
        auto filter = [](QDate from, QDate to) {
            reports::Filter f;
            f.start = from;
            f.end = to;
            f.kinds = {true, true, true, true, true};
            return f;
        };
        const QDate today = QDate::currentDate();
        const reports::Filter fa = filter(today, today), fb = filter(today.addDays(-10), today.addDays(-10));

        // B holds the parameter table in its transaction ...
        const QString con1 = env->dm().CON1().connectionName();
        // cloneDatabase copies CON1's settings under a new name, so B is a separate database
        // session with its own transaction.
        QSqlDatabase b = QSqlDatabase::cloneDatabase(con1, L("workstation_b"));
        QVERIFY(b.open());
        QVERIFY(b.transaction());
        // B's parameters are written inside its open transaction, so its lock is held until the
        // commit below.
        k.prepare(b, fb);
        // ... while A runs its report on a connection of its own
        QStringList seenByA;
        // The lambda captures seenByA by reference, and it is read only after wait() returns. The
        // thread makes its own connection because a Qt SQL connection may only be used from the
        // thread that created it.
        QThread *a = QThread::create([&] {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(con1, L("workstation_a"));
            if (db.open()) {
                try {
                    DataSet ds;
                    reports::Open(db, k, fa, reports::Build(k, fa), ds);
                    for (int r = 0; r < ds.recordCount(); ++r)
                        seenByA << ds.valueAt(r, L("业务单号")).toString();
                } catch (const DbError &e) {
                    // A database error becomes an entry in seenByA, so it shows up as a failed
                    // comparison instead of an exception escaping the thread.
                    seenByA << e.text;
                }
                db.close();
            }
        });
        a->start();
        // B goes on only once this helper reports true; the next check requires A still to be
        // running at that point.
        QVERIFY(TestEnv::waitForBlockedSession(b));
        QVERIFY(a->isRunning());   // waiting for B's lock
        DataSet seenByB;
        // B reads its report inside its own transaction, before committing, with the filter it
        // wrote.
        seenByB.openSql(b, reports::Build(k, fb).sql, reports::Build(k, fb).params);
        // The commit releases B's lock; A then finishes, and wait() allows it up to 120 seconds.
        QVERIFY(b.commit());
        QVERIFY(a->wait(120000));
        delete a;
        QCOMPARE(seenByB.recordCount(), 1);
        QCOMPARE(seenByB.valueAt(0, L("业务单号")).toString(), L("XS01-000000000002"));
        QCOMPARE(seenByA, QStringList{L("XS01-000000000001")});
        b.close();
        // The handle is reset before removeDatabase, because Qt warns about and keeps a connection
        // that is still referenced.
        b = QSqlDatabase();
        QSqlDatabase::removeDatabase(L("workstation_b"));
        QSqlDatabase::removeDatabase(L("workstation_a"));
    }

    void receivablesListOnlyOpenMoney()
    {
        env->exec(L("update 借贷结算 set 已收金额=应收金额, 结算=-1 where 单号='XS01-000000000002'"));
        auto w = open("Trwsktj");
        // The unchecked c1 is the default state under which only open money is listed.
        QVERIFY(!w->c1->isChecked());
        QStringList numbers;
        for (int r = 0; r < w->Q1.recordCount(); ++r)
            numbers << w->Q1.valueAt(r, L("单号")).toString();
        QCOMPARE(numbers, QStringList{L("XS01-000000000001")});
        // Footer column 3 is the unsettled total: the first sale's 30.
        QCOMPARE(w->G1->model()->footerValue(3), Money::fromInt(30));   // 未结算
        auto p = open("Trwfktj");
        QCOMPARE(p->Q1.recordCount(), 2);   // the two receipts are owed
    }

    // Fractional quantities and a repair job's charges: the combined report's
    // figures are those of the lines themselves, summed by hand here.
    void combinedReportFiguresAsTheLinesHoldThem()
    {
        const QString d = day;
        env->exec(L("insert into 销售主表 (单号,客户编号,销售仓库,销售日期,实收金额,销售成本) values ('XS01-000000000003',1,2,?,24.7,8.25)"), {d});
        env->exec(L("insert into 销售明细 (单号,商品编号,数量,价格,折扣,进价,实收金额) values ('XS01-000000000003',3,2.5,10.4,95,3.3,24.7)"));
        env->exec(L("insert into 维护资料 (报障单号,客户编号,报障日期,仓库,人工收费,上门服务费) values ('BZ01-000000000001',1,?,1,35.5,20)"), {d});
        env->exec(L("insert into 维护用件 (单号,商品编号,数量,价格,成本) values ('BZ01-000000000001',1,1.5,8.2,5.1)"));
        auto w = open("Trxtywmx");
        // Two earlier sale lines, the new sale line, the repair charge line and the repair part
        // line make 5.
        QCOMPARE(w->Q1.recordCount(), 5);
        // Builds the expected figures by hand: sale lines cost quantity times purchase price, the
        // repair's charges count as one unit with no cost, and repair parts cost quantity times
        // their cost.
        QSqlQuery bare = Sql::exec(env->dm().CON1(), L(
            "with l as (select m.数量 as q, m.实收金额 as amount, m.数量 * m.进价 as cost "
            "             from 销售明细 m join 销售主表 h on h.单号 = m.单号 where h.销售日期::date = current_date "
            "           union all select 1, 人工收费 + 上门服务费, 0 from 维护资料 where 报障日期::date = current_date "
            "           union all select m.数量, m.数量 * m.价格, m.数量 * m.成本 "
            "             from 维护用件 m join 维护资料 h on h.报障单号 = m.单号 where h.报障日期::date = current_date) "
            "select sum(amount), sum(cost), sum(amount - cost), sum(q), count(*) from l"));
        QVERIFY(bare.next());
        // footer: 小计, 成本总计, 利润, 数量, the count
        for (int item = 0; item < 5; ++item)
            QCOMPARE(w->G1->model()->footerValue(item).toString(), Money::fromVariant(bare.value(item)).toString());
        QCOMPARE(w->G1->model()->footerValue(1), Money::fromString(L("59.90")));   // 20 + 24 + 8.25 + 0 + 7.65
        // the repair charge is a line of its own, and the discount is kept as written
        const int repair = Walk::rowShowing(w->G1, L("业务类型"), L("维护业务"));
        QVERIFY(repair >= 0);
        QCOMPARE(w->Q1.valueAt(repair, L("商品类别")).toString(), L("维护服务"));
        const int part = Walk::rowShowing(w->G1, L("商品名称"), L("C商品"));
        // The discount reads 95, as it was inserted, and is not turned into a fraction.
        QCOMPARE(Money::fromVariant(w->Q1.valueAt(part, L("折扣"))).toString(), L("95.0000"));
        // a category typed into the goods box narrows to it
        QLineEdit *goods = w->f3->lineEdit();
        goods->setFocus();
        QInputMethodEvent typed;   // Chinese arrives committed by the input method
        typed.setCommitString(L("维护"));
        // sendEvent delivers the commit string synchronously, so the line edit already holds the
        // text when the query is rerun.
        QApplication::sendEvent(goods, &typed);
        query(*w);
        QCOMPARE(w->Q1.recordCount(), 1);
        // Only the repair charge line is left: 35.5 labour plus 20 call-out.
        QCOMPARE(w->G1->model()->footerValue(0), Money::fromString(L("55.5")));
    }

    // The income and expense summaries group by organisation and then by
    // department, the group-by box shown; each group sums what the lines hold.
    void moneySummariesByShopAndDepartment()
    {
        env->exec(L("insert into 企业体系 (shopid, shop) values (2, '分店')"));
        env->exec(L("insert into 部门资料 (编号,名称,shopid) values (11,'销售部',1),(12,'维修部',1),(13,'门市部',2)"));
        env->exec(L("insert into 会计科目 (科目编号,科目名称) values (9001,'服务收入'),(9002,'其它收支')"));
        // One table drives both the income and the expense summaries, each with its own tables,
        // view and date column.
        const struct {
            const char *cls, *head, *lines, *view, *date, *amount;
        } reportsOf[] = {{"Trsrhz", "收入主表", "收入明细", "收入明细VIEW", "收入日期", "收入金额"},
                         {"Trzchz", "开支主表", "开支明细", "开支明细VIEW", "支出日期", "支出金额"}};
        for (const auto &r : reportsOf) {
            // D1 and D2 belong to shop 1 and D3 to shop 2, giving five groups: shop 1 (201.5), its
            // departments 11 (161.5) and 12 (40), then shop 2 and its department 13 (70 each).
            env->exec(L("insert into %1 (单号,日期,shopid) values ('D1',?,1),('D2',?,1),('D3',?,2)").arg(L(r.head)), {day, day, day});
            env->exec(L("insert into %1 (单号,类别,部门,金额) values ('D1',9001,11,100.25),('D1',9002,12,40),('D2',9001,11,60.5),"
                        "('D2',9002,11,0.75),('D3',9001,13,70)").arg(L(r.lines)));
            auto w = open(r.cls);
            query(*w);
            Grid *g = w->G1;
            QCOMPARE(g->model()->groupFields(), (QStringList{L("shopid"), L("所属部门")}));
            QVERIFY(g->groupBox()->isVisible());
            // every group against the lines summed by the database
            QStringList shown, bare;
            for (int i = 0; i < g->model()->groupCount(); ++i) {
                // The first row of a group supplies its shop and department; the key is built the
                // same way as in the SQL below.
                const int first = g->model()->groupRows(i).value(0);
                QString key = w->Q1.valueAt(first, L("shopid")).toString();
                // Level 1 groups are departments, so their keys gain the department after the
                // shop.
                if (g->model()->groupLevel(i) == 1)
                    key += L("/") + w->Q1.valueAt(first, L("所属部门")).toString();
                shown << key + L("=") + g->model()->groupValue(i, 1).toString();
            }
            // Both group levels come from the view with the same key format, so shown and bare
            // become one sorted list each.
            for (const char *by : {"shopid::text", "shopid || '/' || 所属部门"}) {
                QSqlQuery q = Sql::exec(env->dm().CON1(), L("select %1, sum(金额) from %2 where %3::date = current_date group by 1")
                                                              .arg(L(by), L(r.view), L(r.date)));
                while (q.next())
                    bare << q.value(0).toString() + L("=") + Money::fromVariant(q.value(1)).toString();
            }
            shown.sort();
            bare.sort();
            QCOMPARE(shown, bare);
            QCOMPARE(g->model()->groupCount(), 5);
            // the organisation's groups are named as its cells are
            QString branch;
            for (int i = 0; i < g->model()->groupCount(); ++i)
                if (g->model()->groupLevel(i) == 0 && w->Q1.valueAt(g->model()->groupRows(i).value(0), L("shopid")).toInt() == 2)
                    branch = g->model()->groupText(i);
            QVERIFY2(branch.startsWith(L("业务所属机构：分店（1 项）")), qPrintable(branch));
            // Screenshots are written only when this environment variable names a directory.
            const QByteArray dir = qgetenv("KORVANE_SHOTS");
            if (!dir.isEmpty())
                w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + L(r.cls) + L(".png"));
        }
    }

    // The partner picker opens when the person closes the name box's list,
    // never because the report's frame was maximised or closed.
    void partnerPickerOnlyWhenAsked()
    {
        QMdiArea area;
        area.resize(1300, 700);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        int withList = 0;
        for (const reports::Kind &k : reports::Kinds()) {
            // Reset to -1 before each window; any other value afterwards means a picker was
            // opened.
            G.SelectCode = -1;
            // The QPointer turns null when the window is deleted, which the QTRY_VERIFY below
            // waits for after the exit click.
            QPointer<ReportWindow> w = new ReportWindow(k);
            // Kinds without a name list are deleted and skipped; withList counts the rest.
            if (!w->fnrList) {
                delete w;
                continue;
            }
            ++withList;
            QMdiSubWindow *frame = area.addSubWindow(w);
            frame->showMaximized();
            QCoreApplication::processEvents();
            Walk::click(w->exitButton);
            QTRY_VERIFY(!w);
            QCoreApplication::processEvents();
            // The class name in the message identifies which report opened the picker.
            QVERIFY2(G.SelectCode == -1, qPrintable(k.className));
        }
        // Fails if no report has a name list, which would make the loop above test nothing.
        QVERIFY(withList > 0);
        // the list closed by the person asks for the partner
        auto w = open("Trxtywmx");
        G.SelectCode = -1;
        const int i = w->fnrList->findText(L("查询往来客商"));
        QVERIFY(i >= 0);
        w->fnrList->showPopup();
        QAbstractItemView *view = w->fnrList->view();
        QTRY_VERIFY(view->isVisible());
        // Clicks the centre of the chosen item's rectangle in the popup, as a person closing the
        // list with that item would.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(i, 0)).center());
        // The pick is complete once SelectCode reaches 210.
        QTRY_COMPARE(G.SelectCode, 210);
    }

    void pictures()
    {
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        for (const char *cls : {"TBsplt", "Trxtywmx", "Trwsktj", "Trckspmx", "Trkcbj"}) {
            auto w = open(cls);
            // Each report must list some rows from the seeded data.
            QVERIFY(w->Q1.recordCount() > 0);
            // The short wait lets pending events run before the optional grab.
            QTest::qWait(30);
            if (!dir.isEmpty())
                w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + L(cls) + L(".png"));
        }
    }
};

// Generates the main() that creates the application object and runs every private slot in order.
QTEST_MAIN(TstStockReports)
#include "tst_stockreports.moc"
