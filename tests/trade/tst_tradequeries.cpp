// The purchase and sales queries and the trade-line query: what each lists
// (settlement row and partner required, the operator's organisation), the
// search kinds and dates, literal search texts, and the windows driven with
// the mouse: detail and lines follow the current document, a double click
// opens it, the partner or product goes to the main window's quick search.
#include "TradeForms.h"
#include "FileChooser.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tjxcx.h"
#include "TradeQuery.h"
#include "TradeQueryWindow.h"
#include "Walk.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QtTest>

#include "Libraries.h"


using namespace TradeQuery;

namespace {
// Turns a UTF-8 literal into a QString, so the Chinese table names, column names and search texts
// keep their characters in both the SQL and the comparisons.
QString L(const char *s) { return QString::fromUtf8(s); }
}

class TstTradeQueries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TMain> w;

    // Runs a built statement with its bound parameters on the environment's CON1 connection. It
    // collects the 单号 of each row in the order the query returns them, so a comparison checks both
    // which documents are listed and their order.
    QStringList numbers(const Statement &st)
    {
        QStringList out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), st.sql, st.params);
        while (q.next())
            out << q.value(q.record().indexOf(L("单号"))).toString();
        return out;
    }
    // The serial is "№：01" plus the last four characters of the number, so every document here
    // gets "№：011001". Payment term 30, tax 13 and buyer 1 are fixed, and the purchase window's
    // detail panel later shows them.
    void purchase(const QString &no, int supplier, int warehouse, int shop, const QString &day)
    {
        env->exec(L("insert into 采购主表(单号,流水号,供应商,采购仓库,shopid,采购日期,实付金额,采购金额,付款期限,开票税率,采购员) "
                    "values(?,?,?,?,?,?,100,120,30,13,1)"),
                  {no, L("№：01") + no.right(4), supplier, warehouse, shop, day});
    }
    // Uses the same serial rule as purchases, with a fixed 200 for both received and total.
    void sale(const QString &no, int customer, int warehouse, int shop, const QString &day)
    {
        env->exec(L("insert into 销售主表(单号,流水号,客户编号,销售仓库,shopid,销售日期,实收金额,销售总额) values(?,?,?,?,?,?,200,200)"),
                  {no, L("№：01") + no.right(4), customer, warehouse, shop, day});
    }
    // Clearing SeeAllShops makes the operator's own shop id the limit on what is listed.
    void limitTo(int shop)
    {
        G.SeeAllShops = 0;
        G.OperatorShopId = shop;
    }

private slots:
    void initTestCase() { registerTradeForms(); }
    // Each test gets a fresh environment, main window and G settings, because G is process-wide
    // and tests change it.
    void init()
    {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TMain>();
        G.SeeAllShops = 1;
        G.OperatorShopId = 1;
        G.ScopeShopId = 0;
        G.MonthStartDate = QDate(2026, 11, 1);
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values(2,'二店仓',2)"));
        env->exec(L("insert into 雇员资料(编号,名字) values(1,'李采购')"));
        env->exec(L("insert into 联系资料(编号,名称,类别) values(1,'华南供应商','采购供应商'),(2,'50%折扣店','往来客商'),"
                    "(3,'50x折扣店','往来客商'),(4,'北方客户','往来客商')"));
        env->exec(L("insert into 商品资料(商品编号,品名,助记码,类别,单位) values(1,'鼠标','SB','电脑','个'),(2,'键盘','JP','电脑','个')"));
        // Purchases are split between shops 1 and 2. Partners 2 and 3 have names that differ only
        // by "%" and "x", which the literal-text search relies on.
        purchase(L("CG01-202612011001"), 1, 1, 1, L("2026-12-01 09:00"));
        purchase(L("CG01-202611151001"), 2, 2, 2, L("2026-11-15 09:00"));
        purchase(L("CG01-202612021001"), 9, 1, 1, L("2026-12-02 09:00"));   // its partner is gone
        purchase(L("CG01-202612031001"), 1, 1, 1, L("2026-12-03 09:00"));   // no settlement row
        sale(L("XS01-202612051001"), 4, 1, 1, L("2026-12-05 10:30"));
        sale(L("XS01-202612061001"), 2, 2, 2, L("2026-12-06 09:00"));
        sale(L("XS01-202612071001"), 3, 1, 1, L("2026-12-07 09:00"));
        sale(L("XS01-202612081001"), 4, 1, 1, L("2026-12-08 09:00"));      // no settlement row
        env->exec(L("delete from 借贷结算 where 单号 in ('CG01-202612031001','XS01-202612081001')"));
        // The purchase lines total 2×30 + 1×50 = 110, the footer checked in the purchase window.
        // The one sale line is 4×50 = 200.
        env->exec(L("insert into 采购明细(单号,商品编号,数量,价格) values('CG01-202612011001',1,2,30),('CG01-202612011001',2,1,50)"));
        env->exec(L("insert into 销售明细(单号,商品编号,数量,价格,实收金额) values('XS01-202612051001',1,4,50,200)"));
    }
    // The window is destroyed and its deferred deletions flushed while the environment still
    // exists. G is then restored for the next test.
    void cleanup()
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
        G.SeeAllShops = 1;
        G.OperatorShopId = 1;
    }

    void openingListsTheNewestOfTheOrganisation()
    {
        // documents without their settlement row or partner are never listed
        QCOMPARE(numbers(Opening(Side::Purchase())), (QStringList{L("CG01-202611151001"), L("CG01-202612011001")}));
        // Limited to shop 1, the shop-2 purchase drops out. Of the sales only 1207 and 1205
        // remain, because 1206 is shop 2's and 1208 lacks its settlement row.
        limitTo(1);
        QCOMPARE(numbers(Opening(Side::Purchase())), QStringList{L("CG01-202612011001")});
        QCOMPARE(numbers(Opening(Side::Sales())), (QStringList{L("XS01-202612071001"), L("XS01-202612051001")}));
    }

    void searchKindsAndDates()
    {
        const Side &s = Side::Sales();
        Search q;
        q.byDate = true;
        q.from = QDate(2026, 12, 1);
        q.to = QDate(2026, 12, 5);
        // an empty text with 按日期 lists the range; the last day counts whole
        QCOMPARE(numbers(Listing(s, q)), QStringList{L("XS01-202612051001")});
        // a number ignores the dates
        q.kind = ByNumber;
        // "1206" finds the 12-06 sale even though the date range ends on 12-05.
        q.text = L("1206");
        QCOMPARE(numbers(Listing(s, q)), QStringList{L("XS01-202612061001")});
        // All four sales share the serial "№：011001", but 1208 has no settlement row, so three are
        // found.
        q.text = L("№：011001");
        QCOMPARE(numbers(Listing(s, q)).size(), 3);
        // "50%" is a text, not a pattern
        q = Search();
        // Resetting the search drops the number kind and the dates, so the text is matched against
        // partner names. "50%" then finds only partner 2's sale.
        q.text = L("50%");
        QCOMPARE(numbers(Listing(s, q)), QStringList{L("XS01-202612061001")});
        // As a LIKE pattern "50_" would match "50x折扣店", so the empty result shows the underscore
        // is taken literally as well.
        q.text = L("50_");
        QVERIFY(numbers(Listing(s, q)).isEmpty());
        // A blank text without date combination needs a text; an empty text with dates combined
        // does not.
        QVERIFY(NeedsText(L("  "), false));
        QVERIFY(!NeedsText({}, true));
    }

    // ScopeShopId starts at 0 and the login sets nothing: an operator limited to
    // his organisation still sees only its documents.
    void limitedOperatorSeesHisOrganisationBeforeAnyScopeChoice()
    {
        limitTo(1);
        G.ScopeShopId = 0;
        Search q;
        // "折扣" matches partners 2 and 3, and only partner 3's sale belongs to shop 1.
        q.text = L("折扣");
        QCOMPARE(numbers(Listing(Side::Sales(), q)), QStringList{L("XS01-202612071001")});
        LineSearch l;
        l.byDate = true;
        l.from = QDate(2026, 1, 1);
        l.to = QDate(2026, 12, 31);
        // The only trade line of 2026 inside shop 1 is the sale line of 1205.
        QCOMPARE(numbers(TradeLines(Side::Sales(), l)), QStringList{L("XS01-202612051001")});
        G.SeeAllShops = 1;
        // Seeing all shops adds partner 2's shop-2 sale; a chosen scope of shop 2 then narrows the
        // list to that sale alone.
        QCOMPARE(numbers(Listing(Side::Sales(), q)).size(), 2);
        G.ScopeShopId = 2;   // chosen in the scope dialog
        QCOMPARE(numbers(Listing(Side::Sales(), q)), QStringList{L("XS01-202612061001")});
    }

    void purchaseWindowWalk()
    {
        // A scope left over from elsewhere, which opening the purchase window must put back to 0.
        G.ScopeShopId = 2;
        TradeQueryWindow f(Side::Purchase());
        f.show();
        QCOMPARE(G.ScopeShopId, 0);   // 采购查询 starts from the default scope
        // The opening list holds the two purchases that have both a partner and a settlement row,
        // and the start date box takes G.MonthStartDate.
        QCOMPARE(f.Q1.recordCount(), 2);
        QCOMPARE(f.t1->date(), G.MonthStartDate);
        // Clicking the row fills the detail panel by field name (the term gets 天, the tax gets %)
        // and loads the document's two lines into Q2.
        const int row = Walk::rowShowing(f.G1, L("单号"), L("CG01-202612011001"));
        QVERIFY(Walk::clickRow(f.G1, row));
        QCOMPARE(f.detail.value(L("名称"))->text(), L("华南供应商"));
        QCOMPARE(f.detail.value(L("采购仓库"))->text(), L("总仓"));
        QCOMPARE(f.detail.value(L("采购员"))->text(), L("李采购"));
        QCOMPARE(f.detail.value(L("付款期限"))->text(), L("30天"));
        QCOMPARE(f.detail.value(L("开票税率"))->text(), L("13%"));
        QCOMPARE(f.Q2.recordCount(), 2);
        QCOMPARE(f.G2->model()->footerText(2), L("金额=￥110.00"));   // money in the login's format
        // The click also copies the partner's name into the main window's quick-search box, and
        // copies it again after the box is cleared.
        QCOMPARE(w->be1->text(), L("华南供应商"));
        w->be1->clear();
        QVERIFY(Walk::clickRow(f.G1, row));   // a click copies it again
        QCOMPARE(w->be1->text(), L("华南供应商"));

        // The query button with no text and dates not combined is refused with a message. Typing
        // "华南" then keeps only supplier 1's listed purchase.
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("不组合日期查询需输入查询条件~!"));
        Walk::type(f.e1, L("华南"));
        Walk::click(f.b2);
        QCOMPARE(f.Q1.recordCount(), 1);
        QVERIFY(f.G1->model()->footerText(1).contains(L("业务= 1 单")));
        if (const QByteArray shots = qgetenv("KORVANE_SHOTS"); !shots.isEmpty())
            f.grab().save(QString::fromUtf8(shots) + L("/Tcgcs.png"));
        // Double-clicking a listed purchase opens the form registered as Tcgjc.
        QVERIFY(Walk::doubleClickRow(f.G1, 0));
        QVERIFY(FormRegistry::FindForm(L("Tcgjc")));
    }

    void salesWindowKeepsTheScope()
    {
        G.ScopeShopId = 2;
        TradeQueryWindow f(Side::Sales());
        f.show();
        QCOMPARE(G.ScopeShopId, 2);
        // The search is by serial or number, with c1 clicked and a start date later than every
        // sale; the number still decides the result.
        QVERIFY(Walk::chooseByMouse(f.cb1, L("流水号或销售单号")));
        Walk::click(f.c1);
        f.t1->setDate(QDate(2027, 1, 1));
        // The prefix matches sales 1205 to 1208, and scope shop 2 leaves only 1206.
        Walk::type(f.e1, L("XS01-2026120"));
        Walk::click(f.b2);
        QCOMPARE(f.Q1.recordCount(), 1);   // the scope's organisation, whatever the dates
        QCOMPARE(f.Q1.text(L("单号")), L("XS01-202612061001"));
        // With the scope cleared and all shops visible, 1208 is still missing because it has no
        // settlement row, leaving three.
        G.ScopeShopId = 0;
        Walk::click(f.b2);
        QCOMPARE(f.Q1.recordCount(), 3);
        const int row = Walk::rowShowing(f.G1, L("单号"), L("XS01-202612051001"));
        // 1205's single line of 200 is loaded, and its customer goes to the quick search.
        QVERIFY(Walk::clickRow(f.G1, row));
        QCOMPARE(f.Q2.recordCount(), 1);
        QCOMPARE(f.G2->model()->footerText(2), L("金额=￥200.00"));
        QCOMPARE(w->be1->text(), L("北方客户"));
        if (const QByteArray shots = qgetenv("KORVANE_SHOTS"); !shots.isEmpty())
            f.grab().save(QString::fromUtf8(shots) + L("/Txscs.png"));
    }

    void tradeLineWindowWalk()
    {
        Tjxcx f;
        f.show();
        // Column 2 names the purchase supplier at first and the sales partner after r2 is clicked.
        QCOMPARE(f.G1->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), L("采购供应商名称"));
        Walk::click(f.b1);
        QCOMPARE(env->messages().last(), L("不组合日期查询需输入查询条件~!"));
        // Enter in the text box runs the query. Lowercase "sb" still finds 鼠标 by its 助记码 SB among
        // the purchase lines, and that line's document is from 华南供应商.
        Walk::type(f.e1, L("sb"));   // 助记码, either case
        Walk::enter(f.e1);
        QCOMPARE(f.Q1.recordCount(), 1);
        QCOMPARE(f.Q1.text(L("名称")), L("华南供应商"));
        Walk::click(f.r2);
        QCOMPARE(f.G1->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), L("销售来往客商名称"));
        // After r4, "北方" finds the 1205 sale line, whose subtotal is 4×50 = 200.
        Walk::click(f.r4);
        Walk::type(f.e1, L("北方"));
        Walk::click(f.b1);
        QCOMPARE(f.Q1.recordCount(), 1);
        QVERIFY(f.G1->model()->money(0, L("小计")) == Money::fromInt(200));
        QVERIFY(Walk::clickRow(f.G1, 0));
        QCOMPARE(w->be1->text(), L("鼠标"));
        if (const QByteArray shots = qgetenv("KORVANE_SHOTS"); !shots.isEmpty())
            f.grab().save(QString::fromUtf8(shots) + L("/Tjxcx.png"));

        // The scripted chooser answers the save dialog with a path in a temporary folder. The test
        // then checks the proposed file name and that the file was written.
        QTemporaryDir out;
        ScriptedFileChooser files;
        files.answer(out.filePath(L("lines.xlsx")));
        Walk::click(f.b2);
        QVERIFY(files.proposed.value(0).startsWith(L("进销商品查询资料")));
        QVERIFY(QFile::exists(out.filePath(L("lines.xlsx"))));
        // Double-clicking a sales line opens the sales outbound form Txscc.
        QVERIFY(Walk::doubleClickRow(f.G1, 0));
        QVERIFY(FormRegistry::FindForm(L("Txscc")));
    }

    void registeredUnderTheMenu()
    {
        // All three query forms must be registered, and opening Txscs through the main window must
        // create a TradeQueryWindow.
        for (const char *c : {"Tcgcs", "Txscs", "Tjxcx"})
            QVERIFY(FormRegistry::Has(L(c)));
        w->OpenForm(L("Txscs"));
        QVERIFY(qobject_cast<TradeQueryWindow *>(FormRegistry::FindForm(L("Txscs"))));
    }
};

QTEST_MAIN(TstTradeQueries)
#include "tst_tradequeries.moc"
