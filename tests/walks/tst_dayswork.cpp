// A clerk's day in the main window, driven only by mouse clicks and key
// strokes on the real widgets: a product and a customer are added, the goods
// received, sold, the sale settled, and sold again at the counter.
#include "WarehouseForms.h"
#include "TradeForms.h"
#include "ArchiveForms.h"
#include "BillBadge.h"
#include "SystemForms.h"
#include "DepartmentTree.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "Skins.h"
#include "Sql.h"
#include "StockBill.h"
#include "TDH.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tkf.h"
#include "Tposjs.h"
#include "Tposxs.h"
#include "Tspgl.h"
#include "Txscc.h"
#include "Walk.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QStyle>
#include <QtTest>
#include <memory>
#include <optional>

#include "Libraries.h"


namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

class TstDaysWork : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    Money stock(int product)
    {
        return Money::fromVariant(env->scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=1"), {product}));
    }

    // The navigation window's area chosen and its button clicked; the form it opened.
    // The form in front of the working area.
    static QWidget *front(TMain &w)
    {
        QMdiSubWindow *s = w.MdiArea->activeSubWindow();
        return s ? s->widget() : nullptr;
    }

    // Behind the last form opened, the navigation comes back with the tool bar's button.
    template <class F> F *open(TMain &w, TDH *nav, const char *area, const char *item, const char *form)
    {
        if (front(w) != nav) {
            QWidget *back = w.CB1->widgetForAction(w.Item(QStringLiteral("ba1")));
            if (!back->isEnabled())
                return nullptr;
            Walk::click(back);
            if (front(w) != nav)
                return nullptr;
        }
        if (!Walk::clickItem(nav->menu, L(area)))
            return nullptr;
        for (QPushButton *b : nav->findChildren<QPushButton *>(QString::fromLatin1(item)))
            if (b->isVisible()) {
                Walk::click(b);
                break;
            }
        return qobject_cast<F *>(FormRegistry::FindForm(QString::fromLatin1(form)));
    }
    static void shot(QWidget &w, const char *name)
    {
        QTest::qWait(30);
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty())
            w.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
private slots:
    void initTestCase()
    {
        registerSystemForms();
        registerArchiveForms();
        registerTradeForms();
        registerWarehouseForms();
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        // what the firm set up before the day: its staff and the counter's retail customer
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1),(2,'李四',1)"));
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别,shopid) values (1,'零售客户','-','往来客商',1)"));
        G.ShopName = L("企业总部");
        G.DefaultEmpId = 1;
        G.DefaultWareId = 1;
        G.DefaultCusId = 0;
        G.LocalWareId = 1;
        G.LocalBankId = 1;
        G.LocalCusId = 1;
    }
    void cleanup()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void aDayAtTheShop()
    {
        Skins::Apply(0);
        TMain w;
        QWidget *settle = FormRegistry::Create(L("Tpaymoney"), &w);
        QVERIFY(settle);
        w.ShowLoginCaption();
        w.FormShow();   // as the login shows it: with the navigation
        w.showNormal();
        w.resize(1280, 860);
        QApplication::setActiveWindow(&w);
        auto *nav = qobject_cast<TDH *>(FormRegistry::FindForm(L("TDH")));
        QVERIFY(nav);
        shot(w, "main-navigation");

        // a new product in the archive
        auto *goods = open<Tspgl>(w, nav, "企业档案", "qy1", "Tspgl");
        QVERIFY(goods);
        Walk::click(goods->b1);
        Walk::type(goods->cb3, L("配件"));
        Walk::type(goods->e1, L("鼠标"));
        Walk::type(goods->cb4, L("个"));
        Walk::type(goods->e14, L("30"));
        Walk::type(goods->e15, L("50"));
        Walk::click(goods->b1);
        QCOMPARE(text(L("select 品名||'/'||类别||'/'||单位||'/'||销售价||'/'||条形码 from 商品资料 where 商品编号<>0")),
                 L("鼠标/配件/个/50.0000/0"));
        const int product = Sql::toInt(env->scalar(L("select 商品编号 from 商品资料 where 品名='鼠标'")));

        // a new customer
        auto *customers = open<Tkf>(w, nav, "企业档案", "qy2", "Tkf");
        QVERIFY(customers);
        Walk::click(customers->b1);
        Walk::type(customers->e2, L("华强电子"));
        Walk::type(customers->e3, L("李经理"));
        QVERIFY(Walk::chooseByMouse(customers->cb3, L("男")));
        Walk::type(customers->cb4, L("深圳"));
        Walk::click(customers->b1);
        QCOMPARE(text(L("select 类别||'/'||性别||'/'||地区 from 联系资料 where 名称='华强电子'")), L("往来客商/男/深圳"));

        // ten received from the workshop
        auto *receipt = open<StockBill>(w, nav, "仓库管理", "ck3", "Tckjc");
        QVERIFY(receipt);
        Walk::click(receipt->b2);
        Walk::click(receipt->b_depar);
        QVERIFY(Walk::doubleClickItem(receipt->dt1, L("仓储部")));
        QCOMPARE(receipt->e_depar->text(), L("仓储部"));
        QVERIFY(Walk::chooseByMouse(receipt->c_person, L("李四")));
        QVERIFY(Walk::chooseByKeys(receipt->c_handler, L("张三")));
        Walk::doubleClickBlank(receipt->gv1);
        QVERIFY(Walk::pickProduct(L("鼠标"), L("10"), L("30")));
        QCOMPARE(receipt->road().lines.recordCount(), 1);
        Walk::click(receipt->b2);
        QCOMPARE(receipt->road().state(), int(DocumentRoad::Browse));
        QCOMPARE(text(L("select 送料部门||'/'||送料员||'/'||经手人||'/'||进仓金额 from 进仓主表")), L("2/2/1/300.0000"));
        QCOMPARE(stock(product), Money::fromInt(10));

        // two sold to the new customer; a pick in the header stays, and no other window comes forward
        auto *sale = open<Txscc>(w, nav, "销售管理", "jx6", "Txscc");
        QVERIFY(sale);
        Walk::click(sale->b2);
        Walk::click(sale->b_customer);
        QVERIFY(Walk::pickContact(L("华强电子")));
        QCOMPARE(sale->e_customer->text(), L("华强电子"));
        auto *way = sale->findChild<QComboBox *>(L("c_销售方式"));
        QVERIFY(Walk::chooseByMouse(way, L("赊账销售")));
        QCOMPARE(front(w), static_cast<QWidget *>(sale));
        QCOMPARE(w.windowTitle(), TMain::LoginCaption().chopped(1) + QStringLiteral(" - [销售出仓]"));
        Walk::doubleClickBlank(sale->gv1);
        QVERIFY(Walk::pickProduct(L("鼠标"), L("2")));
        QCOMPARE(way->currentText(), L("赊账销售"));
        shot(w, "main-sale");
        Walk::click(sale->b2);
        QCOMPARE(sale->road().state(), int(DocumentRoad::Browse));
        const QString no = sale->road().billNo();
        QCOMPARE(text(L("select 销售方式||'/'||实收金额 from 销售主表 where 单号=?"), {no}), L("19/100.0000"));
        QCOMPARE(stock(product), Money::fromInt(8));

        // the customer pays in cash on the spot
        Walk::click(sale->settleBadge);
        QWidget *dialog = Walk::window("Tpaymoney");
        QVERIFY(dialog);
        QVERIFY(Walk::chooseByMouse(dialog->findChild<QComboBox *>(L("cb_account")), L("现金")));
        Walk::type(dialog->findChild<QLineEdit *>(L("e_amount")), L("100"));
        Walk::click(dialog->findChild<QPushButton *>(L("p1")));
        QCOMPARE(text(L("select 结算 from 借贷结算 where 单号=?"), {no}), L("-1"));
        QCOMPARE(sale->settleBadge->image(), int(BillBadge::Settled));

        // one more over the counter, found by its mnemonic and paid in cash
        auto *pos = open<Tposxs>(w, nav, "销售管理", "jx4", "Tposxs");
        QVERIFY(pos);
        Walk::type(pos->e_code, L("sb"));
        QVERIFY(pos->gv_goods->isVisible());
        Walk::key(pos->e_code, Qt::Key_Down);
        Walk::enter(pos->gv_goods->view());
        QCOMPARE(pos->e_name->text(), L("鼠标"));
        QCOMPARE(pos->e_code->text(), QString());   // it has no bar code
        for (QLineEdit *e : {pos->e_qty, pos->e_price, pos->e_disc, pos->e_recv})
            Walk::enter(e);
        QCOMPARE(pos->sale().lines.recordCount(), 1);
        // money and a product without a bar code show as everywhere else
        QCOMPARE(pos->gv1->model()->footerText(2), L("金额=￥50.00"));
        QCOMPARE(pos->gv1->model()->displayText(0, pos->gv1->model()->columnOf(L("条形码"))), QString());
        Walk::key(pos->e_code, Qt::Key_F12);
        auto *cash = qobject_cast<Tposjs *>(Walk::window("Tposjs"));
        QVERIFY(cash);
        // the dialog closes itself once it has settled; what it did is read as it closes
        auto settled = std::make_shared<std::optional<bool>>();
        connect(cash, &QDialog::finished, cash, [cash, settled] { *settled = cash->Settled(); });
        Walk::type(cash->e1, L("60"));
        Walk::enter(cash->e1);
        QTRY_VERIFY_WITH_TIMEOUT(settled->has_value(), 30000);
        QVERIFY(**settled);
        QCOMPARE(text(L("select 实收金额 from POS主表")), L("50.0000"));
        QCOMPARE(stock(product), Money::fromInt(7));
    }
};

QTEST_MAIN(TstDaysWork)
#include "tst_dayswork.moc"
