// The selection dialog: contact and product picks written into a caller by
// its code, the entry panels, scanning, refusals, callers that went away, the
// searches and the open-order import.
#include "ArchiveForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "PickFixture.h"
#include "PickQueries.h"
#include "Sql.h"
#include "TGGXZ.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QAbstractItemView>
#include <QtTest>

#include "Libraries.h"

class TstSelectDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Looks the dialog up by the registered name "TGGXZ"; the qobject_cast yields null when no
    // such form exists, which is why the contact cases check d before using it and why cleanup can
    // delete the result unconditionally.
    TGGXZ *dialog() { return qobject_cast<TGGXZ *>(FormRegistry::FindForm(QStringLiteral("TGGXZ"))); }
    // Opens through Session as the application would, then fetches the instance; later slots keep
    // using a pointer from an earlier open after calling Session::ShowSelectDialog again, so the
    // one dialog object is expected to be reused between openings.
    TGGXZ *open(int code, PickTarget *caller)
    {
        Session::ShowSelectDialog(code, caller);
        return dialog();
    }
    // Compares as strings so an int id matches a text or numeric column alike; the first matching
    // row becomes current, and false leaves the current record where it was, so callers wrap it in
    // QVERIFY.
    static bool goTo(DataSet &ds, const QString &field, const QVariant &value)
    {
        for (int row = 0; row < ds.recordCount(); ++row)
            if (ds.valueAt(row, field).toString() == value.toString()) {
                ds.setRecNo(row);
                return true;
            }
        return false;
    }
    // Reads only the rows fetched so far, in data-set order; for a paged result this is not the
    // full match set, which productSearches relies on when it compares recordCount against the
    // total before scrolling.
    static QStringList column(DataSet &ds, const QString &field)
    {
        QStringList out;
        for (int row = 0; row < ds.recordCount(); ++row)
            out << ds.valueAt(row, field).toString();
        return out;
    }
    // A product picked into the entry panel from the current list.
    static void choose(TGGXZ *d, int productId)
    {
        // QVERIFY in a void helper marks the test failed but only returns from the helper, so the
        // calling slot carries on after a failed pick.
        QVERIFY(goTo(d->qGoods, QStringLiteral("商品编号"), productId));
        // The double click on the current grid row is what moves the product into the entry panel;
        // ProductChosen then confirms the panel holds it.
        d->Gv2DblClick();
        QVERIFY(d->ProductChosen());
    }
    QStringList search(PickQueries::ProductMode mode, const QString &text)
    {
        DataSet q;
        // Builds the same statement the dialog uses, with no extra filter, and runs it outside any
        // dialog so the result depends on the query alone.
        PickQueries::Open(q, PickQueries::ProductsSearch(mode, text, {}));
        // page after page, as a grid scrolled to the end reads them
        while (q.canFetchMore())
            q.fetchMore();
        // Sorted so the comparison ignores the statement's own order and paging.
        QStringList ids = column(q, QStringLiteral("商品编号"));
        ids.sort();
        return ids;
    }

private slots:
    // Runs once per executable, before the first init, so the forms are registered for every slot.
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        // A new environment per slot, so rows inserted by one slot, such as the 300 generated
        // products or the orders, are not seen by the next.
        env = std::make_unique<TestEnv>();
        seedArchive(*env);
    }
    void cleanup()
    {
        // The dialog is deleted while the environment it was opened against still exists; deleting
        // null is a no-op for a slot that never opened it.
        delete dialog();
        env.reset();
    }

    // Table-driven: each case gives the code passed to ShowSelectDialog, the expected title, the
    // category every listed contact must have, the contact to pick, the header fields the caller
    // must receive and the text expected in caller.box, which is empty unless the code writes a
    // filter box instead of a header, as 105 does.
    void contactPicksFillTheCallerByCode()
    {
        struct Case {
            int code;
            const char *title;
            const char *category;
            int contact;
            QVector<QPair<const char *, QVariant>> header;
            const char *box;
        };
        const QVector<Case> cases = {
            {1, "采购供应商查询选择", "采购供应商", 1, {{"供应商", 1}}, ""},
            {3, "往来客商查询选择", "往来客商", 2,
             {{"客户编号", 2}, {"联系人", "李四"}, {"联系地址", "北京市海淀区"}, {"联系电话", "010-88886666"}}, ""},
            {26, "物流货运查询选择", "物流货运", 3, {{"物流", 3}}, ""},
            {28, "往来客商查询选择", "往来客商", 2, {{"客户", "客户甲公司"}, {"联系人", "李四"}, {"地址", "北京市海淀区"}}, ""},
            {105, "采购供应商查询选择", "采购供应商", 1, {}, "华南电子供应"},
        };
        for (const Case &c : cases) {
            // A new caller per case, so header values written for one code cannot satisfy the
            // checks of the next.
            TestCaller caller;
            TGGXZ *d = open(c.code, &caller);
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->CurrentPage(), TGGXZ::ContactsPage);
            QCOMPARE(d->windowTitle(), QString::fromUtf8(c.title));
            // the newest active contacts of the category only
            const QStringList categories = column(d->qContacts, QStringLiteral("类别"));
            QVERIFY(!categories.isEmpty());
            // The count equalling the size means every listed row has the expected category; the
            // code in the message names the failing case.
            QVERIFY2(categories.count(QString::fromUtf8(c.category)) == categories.size(), qPrintable(QString::number(c.code)));
            // The seeded contact named 客户乙停用 must not appear whatever the code.
            QVERIFY(!column(d->qContacts, QStringLiteral("名称")).contains(QStringLiteral("客户乙停用")));
            QVERIFY(goTo(d->qContacts, QStringLiteral("编号"), c.contact));
            // b4Click is the contacts page's 选择: it writes the current contact into the caller by
            // the code's rules and closes the dialog.
            d->b4Click();
            QVERIFY(!d->isVisible());
            for (const auto &f : c.header)
                QCOMPARE(caller.head(f.first).toString(), f.second.toString());
            QCOMPARE(caller.box, QString::fromUtf8(c.box));
        }
    }

    void codesWithoutCallerCloseWithoutWriting()
    {
        TestCaller caller;
        // With editing false, any write would still be counted in contactCalls or productCalls, so
        // the zero sum below shows neither code writes at all.
        caller.editing = false;   // 108 and 305 have no form behind them
        TGGXZ *d = open(108, &caller);
        d->b4Click();
        QVERIFY(!d->isVisible());
        d = open(305, &caller);
        // Code 305 opens the products page, so the pick goes through the entry panel and b7Click,
        // the products page's 选择, instead of b4Click.
        choose(d, 1);
        d->b7Click();
        QVERIFY(!d->isVisible());
        QCOMPARE(caller.contactCalls + caller.productCalls, 0);
        QCOMPARE(caller.head("客户编号"), QVariant());
    }

    void contactSearches()
    {
        TestCaller caller;
        TGGXZ *d = open(3, &caller);
        // every keystroke searches, within the category while the box is ticked
        d->eContactSearch->setText(QStringLiteral("李"));
        // Setting the text alone, with no button, runs the search; in mode 0 with the category box
        // ticked, 李 yields the one company.
        QCOMPARE(column(d->qContacts, QStringLiteral("名称")), QStringList{QStringLiteral("客户甲公司")});
        d->cbOnlyCategory->setChecked(false);
        // Mode index 2 with the category box cleared searches every category.
        d->cbContactMode->setCurrentIndex(2);
        d->eContactSearch->setText(QStringLiteral("广"));
        // by category, then name
        QCOMPARE(column(d->qContacts, QStringLiteral("名称")), (QStringList{QStringLiteral("顺丰速运"), QStringLiteral("华南电子供应")}));
        // a phone number in part, a VIP number only whole (in any case)
        d->cbContactMode->setCurrentIndex(1);
        d->eContactSearch->setText(QStringLiteral("8888"));
        QCOMPARE(column(d->qContacts, QStringLiteral("编号")), QStringList{QStringLiteral("2")});
        d->eContactSearch->setText(QStringLiteral("vip12"));
        // vip12 is a prefix of vip123 yet finds nothing, so the VIP number is compared whole; the
        // lower-case vip still finds contact 2.
        QVERIFY(d->qContacts.isEmpty());
        d->eContactSearch->setText(QStringLiteral("vip123"));
        QCOMPARE(column(d->qContacts, QStringLiteral("编号")), QStringList{QStringLiteral("2")});
        // an organisation that does not share its contacts sees its own
        G.ContactShopFilter = QStringLiteral(" and shopid=1");
        d->cbContactMode->setCurrentIndex(0);
        d->eContactSearch->setText(QStringLiteral("客户"));
        QCOMPARE(column(d->qContacts, QStringLiteral("名称")), QStringList{QStringLiteral("客户甲公司")});
        // 查询 with nothing to look for says so
        d->eContactSearch->clear();
        // Cleared first so last() can only be a message from the call that follows.
        env->messages().clear();
        // Called directly because setting empty text is not a search; the explicit 查询 with an
        // empty box reports instead of listing everything.
        d->ContactSearch();
        QCOMPARE(env->messages().last(), QStringLiteral("查找数据为空，查询取消，请先输入查找内容!"));
        // 选择 on an empty list stays open
        d->eContactSearch->setText(QStringLiteral("没有这个人"));
        d->b4Click();
        QVERIFY(d->isVisible());
        QCOMPARE(env->messages().last(), QStringLiteral("没有数据可以进行操作,请先录入数据或进行数据查询!"));
    }

    void productPicksBecomeLinesByCode()
    {
        // a purchase order line: the purchase price; the same product twice gives two lines
        {
            TestCaller caller;
            // PriceMode decides which price columns the grid shows and which price goes into the
            // line: here 进价 visible and 销售价 hidden.
            G.PriceMode = 0;
            TGGXZ *d = open(2, &caller);
            QCOMPARE(d->CurrentPage(), TGGXZ::ProductsPage);
            QCOMPARE(d->windowTitle(), QStringLiteral("商品查询选择"));
            // the thirty newest active products, discontinued ones never
            QCOMPARE(d->qGoods.valueAt(0, QStringLiteral("商品编号")).toInt(), 6);
            QVERIFY(!column(d->qGoods, QStringLiteral("商品编号")).contains(QStringLiteral("4")));
            QVERIFY(d->gvGoods->columnVisible(QStringLiteral("进价")));
            QVERIFY(!d->gvGoods->columnVisible(QStringLiteral("销售价")));
            choose(d, 1);
            d->b7Click();
            QVERIFY(!d->isVisible());
            // Closing resets SelectCode to 0 and hides the price column again, so each opening
            // sets the columns up afresh for its code.
            QCOMPARE(G.SelectCode, 0);
            QVERIFY(!d->gvGoods->columnVisible(QStringLiteral("进价")));
            // Same caller, same product: each pick appends a line instead of adding to the
            // existing one, giving two lines of product 1.
            d = open(2, &caller);
            choose(d, 1);
            d->b7Click();
            QCOMPARE(caller.lines.recordCount(), 2);
            for (int row = 0; row < 2; ++row) {
                QCOMPARE(caller.line(row, "商品编号").toInt(), 1);
                // 80 is product 1's purchase price, and 单号 is copied from the caller's bill number
                // into every line.
                QCOMPARE(Money::fromVariant(caller.line(row, "价格")), Money::fromInt(80));
                QCOMPARE(caller.line(row, "单号").toString(), caller.billNo);
                QCOMPARE(caller.line(row, "品名").toString(), QStringLiteral("罗技无线键盘 K270"));
                QCOMPARE(caller.line(row, "条形码").toString(), QStringLiteral("6901234567890"));
            }
        }
        // a sales outbound line: sales price, the header's discount, the average cost, warranty
        {
            TestCaller caller;
            // The header discount of 95 is copied into the line, and 进价 receives the average cost
            // of 85.
            caller.ctx.discount = Money::fromInt(95);
            G.PriceMode = 1;
            TGGXZ *d = open(4, &caller);
            QVERIFY(d->gvGoods->columnVisible(QStringLiteral("贵宾价")));
            QVERIFY(!d->gvGoods->columnVisible(QStringLiteral("平均价")));
            choose(d, 1);
            d->b7Click();
            QCOMPARE(caller.lines.recordCount(), 1);
            QCOMPARE(Money::fromVariant(caller.line(0, "价格")), Money::fromInt(120));
            QCOMPARE(Money::fromVariant(caller.line(0, "折扣")), Money::fromInt(95));
            QCOMPARE(Money::fromVariant(caller.line(0, "进价")), Money::fromInt(85));
            QCOMPARE(caller.line(0, "质保期").toString(), QStringLiteral("一年"));
            QCOMPARE(caller.line(0, "质保天").toInt(), 365);
            // Empty because the line came from a direct pick, not from an order import.
            QCOMPARE(caller.line(0, "订单号").toString(), QString());
        }
        // a stocktaking line: the average cost, and the book quantity 0 where there is no stock row
        {
            TestCaller caller;
            // The caller answers the book quantity through PickLines::BookQuantity(2, 1); the
            // line's 现存数量 comes out as an empty Money, the zero the block comment describes.
            caller.ctx.bookQuantity = PickLines::BookQuantity(2, 1);
            G.PriceMode = 2;
            TGGXZ *d = open(50, &caller);
            choose(d, 2);
            d->b7Click();
            // Under code 50 with PriceMode 2 the price is the average cost, 42 for product 2.
            QCOMPARE(Money::fromVariant(caller.line(0, "价格")), Money::fromInt(42));
            QCOMPARE(Money::fromVariant(caller.line(0, "现存数量")), Money());
        }
        // a report filter box takes the name
        {
            TestCaller caller;
            TGGXZ *d = open(302, &caller);
            choose(d, 2);
            d->b7Click();
            // Code 302 writes the product name into the caller's box and adds no line.
            QCOMPARE(caller.box, QStringLiteral("无线鼠标 M185"));
            QCOMPARE(caller.lines.recordCount(), 0);
        }
    }

    void entryPanels()
    {
        // simple: 数量 2 is 2 pieces of one
        {
            TestCaller caller;
            // PackageMode picks the panel: 0 shows the simple one, 1 the pack one.
            G.PackageMode = 0;
            TGGXZ *d = open(2, &caller);
            // isVisibleTo asks whether the panel would show with the dialog, so the check holds
            // whether or not the dialog is on screen.
            QVERIFY(d->simplePanel->isVisibleTo(d) && !d->packPanel->isVisibleTo(d));
            choose(d, 2);
            QCOMPARE(d->lSimpleName->text(), QStringLiteral("无线鼠标 M185"));
            // A fresh pick starts at quantity 1.
            QCOMPARE(d->eQty->text(), QStringLiteral("1"));
            d->eQty->setText(QStringLiteral("2"));
            d->b7Click();
            // The simple panel records the quantity as 件数 of one piece each, unit 件, so 数量 equals
            // 件数.
            QCOMPARE(Money::fromVariant(caller.line(0, "件数")), Money::fromInt(2));
            QCOMPARE(Money::fromVariant(caller.line(0, "件数量")), Money::fromInt(1));
            QCOMPARE(caller.line(0, "件单位").toString(), QStringLiteral("件"));
            QCOMPARE(Money::fromVariant(caller.line(0, "数量")), Money::fromInt(2));
        }
        // pack: 3 箱 of 12 is 36
        {
            TestCaller caller;
            G.PackageMode = 1;
            TGGXZ *d = open(12, &caller);
            QVERIFY(d->packPanel->isVisibleTo(d) && !d->simplePanel->isVisibleTo(d));
            choose(d, 2);
            d->ePacks->setText(QStringLiteral("3"));
            d->cbPackUnit->setCurrentText(QStringLiteral("箱"));
            d->ePerPack->setText(QStringLiteral("12"));
            // The pack total is recomputed from the three inputs as they change, before any click:
            // 3 箱 × 12 = 36.
            QCOMPARE(d->ePackQty->text(), QStringLiteral("36"));
            d->b7Click();
            QCOMPARE(Money::fromVariant(caller.line(0, "件数")), Money::fromInt(3));
            QCOMPARE(caller.line(0, "件单位").toString(), QStringLiteral("箱"));
            QCOMPARE(Money::fromVariant(caller.line(0, "件数量")), Money::fromInt(12));
            QCOMPARE(Money::fromVariant(caller.line(0, "数量")), Money::fromInt(36));
            QCOMPARE(Money::fromVariant(caller.line(0, "价格")), Money::fromInt(40));
        }
    }

    void scanAndEnterPicks()
    {
        TestCaller caller;
        G.PriceMode = 1;
        TGGXZ *d = open(4, &caller);
        // Mode index 1 searches by bar code; the scanned code followed by Return puts product 2
        // straight into the entry panel without a double click.
        d->cbGoodsMode->setCurrentIndex(1);
        QTest::keyClicks(d->eGoodsSearch, QStringLiteral("6901234567891"));
        QTest::keyClick(d->eGoodsSearch, Qt::Key_Return);
        QCOMPARE(d->lSimpleName->text(), QStringLiteral("无线鼠标 M185"));
        QCOMPARE(d->eQty->text(), QStringLiteral("1"));
        // Enter walks 数量 -> 价格, and Enter in 价格 is 选择
        QTest::keyClick(d->eQty, Qt::Key_Return);
        QTest::keyClick(d->ePrice, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(caller.lines.recordCount(), 1);
        QCOMPARE(caller.line(0, "商品编号").toInt(), 2);
        QCOMPARE(Money::fromVariant(caller.line(0, "数量")), Money::fromInt(1));
        // 69 is product 2's price under PriceMode 1 and code 4.
        QCOMPARE(Money::fromVariant(caller.line(0, "价格")), Money::fromInt(69));

        // over the internet only 查询 or Enter searches, and Enter does not pick
        G.RunMode = QStringLiteral("互联网");
        d = open(4, &caller);
        d->eGoodsSearch->setText(QStringLiteral("鼠标"));
        QCOMPARE(d->qGoods.recordCount(), 5);   // still the opening list
        QTest::keyClick(d->eGoodsSearch, Qt::Key_Return);
        QCOMPARE(column(d->qGoods, QStringLiteral("商品编号")), QStringList{QStringLiteral("2")});
        // Return searches here but, unlike the scan above, puts no product in the panel.
        QVERIFY(!d->ProductChosen());
    }

    void refusedPicksKeepTheDialogOpen()
    {
        TestCaller caller;
        // The caller reports product 1 as its header product, which code 44 compares each pick
        // against.
        caller.ctx.headerProduct = QStringLiteral("1");
        TGGXZ *d = open(44, &caller);
        // Refusals come in order: nothing chosen is refused first, then the pick equal to the
        // header product; each keeps the dialog open and writes no line.
        d->b7Click();
        QCOMPARE(env->messages().last(), QStringLiteral("请先查找或选择商品~!"));
        QVERIFY(d->isVisible());
        choose(d, 1);
        d->b7Click();
        QCOMPARE(env->messages().last(), QStringLiteral("装配产品不能和装配用料是同一产品,请重新选择~!"));
        QVERIFY(d->isVisible());
        QCOMPARE(caller.lines.recordCount(), 0);
        choose(d, 2);
        d->b7Click();
        QVERIFY(!d->isVisible());
        QCOMPARE(caller.lines.recordCount(), 1);

        // The same caller under code 41 refuses product 1 with its own message, and the line count
        // stays at the one accepted above.
        d = open(41, &caller);
        choose(d, 1);
        d->b7Click();
        QCOMPARE(env->messages().last(), QStringLiteral("拆分产品不能和拆分后产品是同一名称,请重新选择~!"));
        QCOMPARE(caller.lines.recordCount(), 1);
    }

    void callerThatWentAwayGetsNothing()
    {
        // closed while the dialog stayed open
        auto *gone = new TestCaller;
        TGGXZ *d = open(2, gone);
        choose(d, 1);
        // The caller is destroyed while the dialog holds a chosen product; the pick afterwards
        // must close the dialog without writing anywhere or showing a message.
        delete gone;
        env->messages().clear();
        d->b7Click();
        QVERIFY(!d->isVisible());
        QVERIFY(env->messages().shown.isEmpty());
        // left its edit state
        TestCaller idle;
        d = open(3, &idle);
        // Editing is cleared after opening, so the caller's state is checked when the pick is
        // made, not when the dialog opens.
        idle.editing = false;
        QVERIFY(goTo(d->qContacts, QStringLiteral("编号"), 2));
        d->b4Click();
        QVERIFY(!d->isVisible());
        QCOMPARE(idle.contactCalls, 0);
        QCOMPARE(idle.head("客户编号"), QVariant());
    }

    void theLatestCallerTakesThePick()
    {
        TestCaller first, second;
        TGGXZ *d = open(2, &first);
        choose(d, 1);
        // A second request for the products page, from another caller, while a product is chosen.
        Session::ShowSelectDialog(12, &second);
        QVERIFY(d->ProductChosen());   // same page: nothing set up again
        d->b7Click();
        // The pick goes only to the latest caller, and under code 12 the line carries the warranty
        // 一年.
        QCOMPARE(first.lines.recordCount(), 0);
        QCOMPARE(second.lines.recordCount(), 1);
        QCOMPARE(second.line(0, "质保期").toString(), QStringLiteral("一年"));
        // a caller of another page gets that page
        d = open(3, &first);
        // Each request switches the page and title to what its code needs: 3 contacts, 2 products,
        // 26 the logistics contacts.
        Session::ShowSelectDialog(2, &second);
        QCOMPARE(d->CurrentPage(), TGGXZ::ProductsPage);
        Session::ShowSelectDialog(26, &first);
        QCOMPARE(d->windowTitle(), QStringLiteral("物流货运查询选择"));
    }

    void productSearches()
    {
        TestCaller caller;
        TGGXZ *d = open(2, &caller);
        d->eGoodsSearch->setText(QStringLiteral("键"));
        // 键 matches product 1 only; the active-only rule still holds for typed searches.
        QCOMPARE(column(d->qGoods, QStringLiteral("商品编号")), QStringList{QStringLiteral("1")});   // not the discontinued one
        d->lbGoodsCategories->setCurrentItem(d->lbGoodsCategories->findItems(QStringLiteral("配件"), Qt::MatchExactly).value(0));
        // With the category box ticked, typing 无线 finds nothing inside 配件, yet the double click
        // lists the category's product 5 on its own.
        d->cbCategoryFilter->setChecked(true);
        d->eGoodsSearch->setText(QStringLiteral("无线"));
        QVERIFY(d->qGoods.isEmpty());
        d->GoodsCategoryDblClick();
        QCOMPARE(column(d->qGoods, QStringLiteral("商品编号")), QStringList{QStringLiteral("5")});
        // an empty box searches nothing
        d->eGoodsSearch->clear();
        // Clearing the box runs no search, so the one row stays.
        QCOMPARE(d->qGoods.recordCount(), 1);

        using M = PickQueries::ProductMode;
        // case does not matter; typed wildcards are plain characters
        QCOMPARE(search(M::NameOrMnemonic, QStringLiteral("ABC")), QStringList{QStringLiteral("5")});
        QCOMPARE(search(M::NameOrMnemonic, QStringLiteral("abcs")), QStringList{QStringLiteral("5")});
        // % finds product 6, so % is matched literally; _ finds nothing, so it is not a
        // one-character wildcard; a quote neither fails nor matches.
        QCOMPARE(search(M::NameOrMnemonic, QStringLiteral("%")), QStringList{QStringLiteral("6")});
        QCOMPARE(search(M::NameOrMnemonic, QStringLiteral("_")), QStringList());
        QCOMPARE(search(M::NameOrMnemonic, QStringLiteral("'")), QStringList());
        // A 12-digit prefix finds nothing, so a bar code matches whole; the trailing space is
        // ignored.
        QCOMPARE(search(M::Barcode, QStringLiteral("690123456789")), QStringList());
        QCOMPARE(search(M::Barcode, QStringLiteral("6901234567890 ")), QStringList{QStringLiteral("1")});
        // the narrowing by characters never loses a row a plain match finds
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,助记码,类别,停用,shopid) "
                                 "select 100+n, chr(19968+n%40)||chr(19968+n%7)||'型'||n, 'm'||chr(97+n%26)||(n%10), 'x', 0, 1 "
                                 "from generate_series(1,300) n"));
        for (const QString &t : {QStringLiteral("一"), QStringLiteral("丁"), QStringLiteral("型1"), QStringLiteral("M"), QStringLiteral("mB"),
                                 QStringLiteral("b1"), QStringLiteral("键盘"), QStringLiteral("K2"), QStringLiteral("7"), QStringLiteral("万型")}) {
            // The reference result: plain case-insensitive containment over every active product,
            // built with Sql::likeContains; the dialog's statement, however it narrows first, must
            // return exactly this set.
            QSqlQuery q = Sql::exec(env->dm().CON1(),
                                    QStringLiteral("select 商品编号 from 商品资料 where 停用=0 and (品名 ilike ? or 助记码 ilike ?) order by 商品编号"),
                                    {Sql::likeContains(t), Sql::likeContains(t)});
            QStringList plain;
            while (q.next())
                plain << q.value(0).toString();
            plain.sort();
            QCOMPARE(search(M::NameOrMnemonic, t), plain);
        }

        // The dialog reads the rows its grid shows first, the rest as it scrolls.
        const int all = int(search(M::NameOrMnemonic, QStringLiteral("m")).size());
        QVERIFY(all >= 300);
        d->cbCategoryFilter->setChecked(false);
        d->eGoodsSearch->clear();
        QTest::keyClicks(d->eGoodsSearch, QStringLiteral("m"));
        // Only the first page is loaded after typing, so fewer rows than match are held and more
        // can be fetched.
        QVERIFY(d->qGoods.recordCount() < all);
        QVERIFY(d->qGoods.canFetchMore());
        QAbstractItemView *view = d->gvGoods->view();
        view->setFocus();
        // End until the last rows have come, however long the grid takes to lay out the ones before
        (void)QTest::qWaitFor([&] {
            if (d->qGoods.recordCount() >= all)
                return true;
            QTest::keyClick(view, Qt::Key_End);
            return false;
        }, 30000);
        QCOMPARE(d->qGoods.recordCount(), all);
        QVERIFY(!d->qGoods.canFetchMore());
        QStringList ids = column(d->qGoods, QStringLiteral("商品编号"));
        // Removing duplicates leaves the count at all, so paging neither repeated nor dropped a
        // row, and the grid's model holds every one.
        ids.removeDuplicates();
        QCOMPARE(int(ids.size()), all);
        QCOMPARE(d->gvGoods->model()->rowCount(), all);
    }

    void searchesUseTheIndexes()
    {
        // the statements as built reach the account set's indexes
        Sql::exec(env->dm().CON1(), QStringLiteral("set enable_seqscan = off"));
        auto plan = [&](const PickQueries::Statement &s) {
            // explain takes no parameters: the values go in as literals
            QString sql = s.sql;
            for (const QVariant &v : s.params) {
                const QString literal = v.typeId() == QMetaType::Int ? v.toString()
                                                                     : QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
                sql.replace(sql.indexOf(QLatin1Char('?')), 1, literal);
            }
            QSqlQuery q = Sql::exec(env->dm().CON1(), QStringLiteral("explain ") + sql);
            QString text;
            while (q.next())
                text += q.value(0).toString() + QLatin1Char('\n');
            return text;
        };
        using M = PickQueries::ProductMode;
        // A one-character term is expected on the 品名_字 index, a longer term on the trigram index.
        QVERIFY2(plan(PickQueries::ProductsSearch(M::NameOrMnemonic, QStringLiteral("键"), {})).contains(QStringLiteral("商品资料_品名_字")), "short text");
        QVERIFY2(plan(PickQueries::ProductsSearch(M::NameOrMnemonic, QStringLiteral("罗技无线"), {})).contains(QStringLiteral("商品资料_品名_trgm")), "long text");
        QVERIFY2(plan(PickQueries::ProductsSearch(M::Barcode, QStringLiteral("6901234567890"), {})).contains(QStringLiteral("商品资料_条形码_ci")), "bar code");
        QVERIFY2(plan(PickQueries::BrowserSearch(PickQueries::BrowserMode::BarcodeOrPartNo, QStringLiteral("LJ-2"), {})).contains(QStringLiteral("商品资料_料号_trgm")), "item number");
        // The setting belongs to the connection, so it is reset for later statements on it.
        Sql::exec(env->dm().CON1(), QStringLiteral("reset enable_seqscan"));
    }

    void quotationLineListsItsCategory()
    {
        TestCaller caller;
        // The caller supplies its category, and the global shop filter is SQL text appended to the
        // product statement; together they leave product 3 under code 40.
        caller.category = QStringLiteral("办公");
        G.GoodsShopFilter = QStringLiteral(" and shopid=1");
        TGGXZ *d = open(40, &caller);
        QCOMPARE(column(d->qGoods, QStringLiteral("商品编号")), QStringList{QStringLiteral("3")});
    }

    void openOrderImport()
    {
        // Three purchase order headers: an open one for supplier 1, one for supplier 1 with 终止 set
        // to -1 and an open one for supplier 2; only the first is offered to partner 1.
        env->exec(QStringLiteral("insert into 采订主表(单号,供应商,收货日期,金额,完成,终止,shopid) values "
                                 "('CD01-202601011001',1,'2026-01-05',1560,0,0,1),('CD01-202601011002',1,'2026-01-03',10,0,-1,1),"
                                 "('CD01-202601011003',2,'2026-01-03',10,0,0,1)"));
        env->exec(QStringLiteral("insert into 采订明细(单号,商品编号,数量,价格,件数,件数量,件单位) values "
                                 "('CD01-202601011001',1,10,80,10,1,'件'),('CD01-202601011001',2,5,40,5,1,'件'),"
                                 "('CD01-202601011001',5,60,5,5,12,'箱')"));
        // Product 2 is fully delivered, 5 of 5; product 5 has 24 of its 60 delivered.
        env->exec(QStringLiteral("update 采订明细 set 完成数量=5 where 商品编号=2"));
        env->exec(QStringLiteral("update 采订明细 set 完成数量=24 where 商品编号=5"));

        TestCaller caller;
        caller.partner = 1;
        TGGXZ *d = open(51, &caller);
        QCOMPARE(d->windowTitle(), QStringLiteral("采购订单选择"));
        QCOMPARE(d->CurrentPage(), TGGXZ::PurchaseOrdersPage);
        QCOMPARE(column(d->qOrders, QStringLiteral("单号")), QStringList{QStringLiteral("CD01-202601011001")});
        // nothing clicked yet
        d->ImportClick();
        QCOMPARE(env->messages().last(), QStringLiteral("查询组件尚未打开~!"));
        d->OrderClick();
        QCOMPARE(d->qOrderLines.recordCount(), 3);
        // The footer sums the amounts of all three lines, delivered ones included: 10 × 80 + 5 ×
        // 40 + 60 × 5 = 1300.
        QCOMPARE(d->gvOrderLines->model()->footerValue(0), Money::fromInt(1300));
        d->ImportClick();
        QVERIFY(!d->isVisible());
        QCOMPARE(caller.head("订单号").toString(), QStringLiteral("CD01-202601011001"));
        QCOMPARE(caller.lines.recordCount(), 3);
        QCOMPARE(Money::fromVariant(caller.line(0, "数量")), Money::fromInt(10));
        // Product 2 has 5 − 5 = 0 left, and its line is imported with quantity 0 instead of being
        // skipped.
        QCOMPARE(Money::fromVariant(caller.line(1, "数量")), Money());   // fully delivered: 0
        // 5 箱 of 12 with 24 delivered: 36 single pieces
        QCOMPARE(Money::fromVariant(caller.line(2, "件数")), Money::fromInt(36));
        // Product 5 has 60 − 24 = 36 left, imported as 36 single pieces: the per-pack count
        // becomes 1 while the unit text stays 箱.
        QCOMPARE(Money::fromVariant(caller.line(2, "件数量")), Money::fromInt(1));
        QCOMPARE(caller.line(2, "件单位").toString(), QStringLiteral("箱"));
        QCOMPARE(Money::fromVariant(caller.line(2, "数量")), Money::fromInt(36));
        QCOMPARE(caller.line(2, "订单号").toString(), QStringLiteral("CD01-202601011001"));
        QCOMPARE(caller.line(2, "单号").toString(), caller.billNo);
        // a later opening starts without the lines of the last order
        d = open(51, &caller);
        // Reopening leaves the order lines data set closed, so nothing from the previous order can
        // be imported again.
        QVERIFY(!d->qOrderLines.isActive());
        d->bOrderExit->click();

        // a sales order: no discount, today's average cost, the warranty of the order line
        env->exec(QStringLiteral("insert into 销订主表(单号,客户编号,交货日期,订单金额,完成,终止,shopid) values ('XD01-202601011001',2,'2026-01-06',240,0,0,1)"));
        env->exec(QStringLiteral("insert into 销订明细(单号,商品编号,数量,价格,件数,件数量,件单位,备注,质保期,质保天数) values "
                                 "('XD01-202601011001',1,2,120,2,1,'件','加急','两年',730)"));
        TestCaller outbound;
        outbound.partner = 2;
        d = open(61, &outbound);
        QCOMPARE(d->windowTitle(), QStringLiteral("销售订单选择"));
        d->OrderClick();
        d->ImportClick();
        QCOMPARE(outbound.lines.recordCount(), 1);
        // An order import uses 100 as discount, not the caller's header discount, and takes 85
        // from the current average cost.
        QCOMPARE(Money::fromVariant(outbound.line(0, "折扣")), Money::fromInt(100));
        QCOMPARE(Money::fromVariant(outbound.line(0, "进价")), Money::fromInt(85));
        // Remarks and warranty come from the order line, not from the product.
        QCOMPARE(outbound.line(0, "备注").toString(), QStringLiteral("加急"));
        QCOMPARE(outbound.line(0, "质保期").toString(), QStringLiteral("两年"));
        QCOMPARE(outbound.line(0, "质保天").toInt(), 730);
        QCOMPARE(outbound.head("订单号").toString(), QStringLiteral("XD01-202601011001"));
    }
};

QTEST_MAIN(TstSelectDialog)
#include "tst_selectdialog.moc"
