// A warehouse document number (JC, LL, TL, SY, PD, DB, ZP, CF) opens its form on that one document.
#include "WarehouseForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "StockBill.h"
#include "Session.h"
#include "Tczrz.h"
#include "TMain.h"
#include "TestEnv.h"
#include <QtTest>

#include "Libraries.h"


class TstWarehouseOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The main window is built after the environment in each test and reset before it.
    std::unique_ptr<TMain> w;

private slots:
    void initTestCase() { registerWarehouseForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TMain>();
    }
    void cleanup()
    {
        // The window goes first and deferred deletions run before the environment is dropped.
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void numberOpensItsForm_data()
    {
        // Each row's tag is the number prefix; className is the form expected to open and header
        // is the table the number is stored in.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("header");
        QTest::newRow("JC") << "Tckjc" << "进仓主表";
        QTest::newRow("LL") << "Tckll" << "领料主表";
        QTest::newRow("TL") << "Tcktl" << "退料主表";
        QTest::newRow("SY") << "Tcksy" << "损溢主表";
        QTest::newRow("DB") << "Tckdb" << "调拨主表";
        QTest::newRow("PD") << "Tckpd" << "盘点主表";
        QTest::newRow("ZP") << "Tcpzp" << "装配主表";
        QTest::newRow("CF") << "Tcpcf" << "拆分主表";
    }
    void numberOpensItsForm()
    {
        QFETCH(QString, className);
        QFETCH(QString, header);
        // Numbers are built from the data tag, e.g. JC01-202612121001 for row JC.
        const QString prefix = QString::fromUtf8(QTest::currentDataTag());
        const QString mine = prefix + QStringLiteral("01-202612121001");
        const QString other = prefix + QStringLiteral("01-202612121002");
        // the document asked for belongs to another organisation
        env->exec(QStringLiteral("insert into %1(单号,shopid) values(?,2),(?,1)").arg(header), {mine, other});
        G.ShopWhereFilter = QStringLiteral(" where  shopid=1 ");
        Session::OpenBillByNumber(mine);
        auto *f = qobject_cast<StockBill *>(FormRegistry::FindForm(className));
        QVERIFY(f);
        QCOMPARE(f->road().header.recordCount(), 1);
        QCOMPARE(f->road().billNo(), mine);
        // No open request is left pending and no message is shown.
        QCOMPARE(G.OpenBillPending, 0);
        QVERIFY(env->messages().shown.isEmpty());

        // a form that is editing refuses another number
        f->b2Click();
        Session::OpenBillByNumber(other);
        // The refusal leaves the form in New.
        QVERIFY(env->messages().last().contains(QStringLiteral("业务正在进行中")));
        QCOMPARE(f->road().state(), int(DocumentRoad::New));
    }

    void menuItemsOpenTheForms_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("right");
        // Each row gives the menu item, the form class, the expected window title and the right
        // number quoted in the refusal.
        QTest::newRow("仓库盘点") << "ck1" << "Tckpd" << QStringLiteral("仓库盘点") << 61;
        QTest::newRow("盘点采集录入") << "ck10" << "Tpdcz" << QStringLiteral("盘点采集录入") << 62;
        QTest::newRow("产品异常查询") << "ck11" << "Tspgz" << QStringLiteral("仓库商品异常跟踪") << 11;
        QTest::newRow("仓库调拨") << "ck2" << "Tckdb" << QStringLiteral("仓库调拨") << 77;
        QTest::newRow("产品装配") << "ck7" << "Tcpzp" << QStringLiteral("产品装配") << 218;
        QTest::newRow("产品拆分") << "ck8" << "Tcpcf" << QStringLiteral("产品拆分") << 214;
    }
    void menuItemsOpenTheForms()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, right);
        QVERIFY(w->Item(item)->isEnabled());
        // Operator 1001 has no rights yet, so the first run is refused with the right's code and
        // no form is made.
        G.OperatorId = 1001;
        w->RunItem(item);
        QVERIFY(env->messages().last().contains(QStringLiteral("【代码：%1】").arg(right)));
        QVERIFY(!FormRegistry::FindForm(form));
        // Granting that right in gyqxmx lets the second run open the form.
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,?)"), {right});
        w->RunItem(item);
        QWidget *f = FormRegistry::FindForm(form);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), caption);
        // Operator 1000 is set back for the following rows.
        G.OperatorId = 1000;
    }

    void logLineOfASavedDocumentOpensIt()
    {
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
        G.DefaultWareId = 1;
        QString no;
        {
            // The loss-overflow bill is saved in its own scope, so its form is destroyed before
            // the log line opens a new one.
            StockBill f(StockBillMember::LossOverflow());
            f.b2Click();
            f.DepartmentPicked(1);
            f.road().header.setValue(QStringLiteral("经手人"), 1);
            ProductPick p;
            p.productId = 1;
            p.price = Money::fromInt(3);
            f.PickProduct(45, p);
            no = f.road().billNo();
            f.b2Click();
            QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        }
        const QString line = env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString();
        QCOMPARE(line, QStringLiteral("新增仓库报损单据（%1）").arg(no));
        // The number is taken from the log text, and opening it loads the saved bill with its one
        // line.
        Session::OpenBillByNumber(OperatorLog::NumberOfLine(line));
        auto *f = qobject_cast<StockBill *>(FormRegistry::FindForm(QStringLiteral("Tcksy")));
        QVERIFY(f);
        QCOMPARE(f->road().billNo(), no);
        QCOMPARE(f->road().lines.recordCount(), 1);
    }
};

QTEST_MAIN(TstWarehouseOpen)
#include "tst_warehouseopen.moc"
