// The negative-stock inquiry: its lists, its searches and the trace of one product.
#include "WarehouseForms.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tspgz.h"
#include "FormRegistry.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"


namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

class TstNegativeStock : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Collects one field from every record, trimmed, so that padded names compare equal.
    QStringList names(const DataSet &d, const char *field)
    {
        QStringList out;
        for (int r = 0; r < d.recordCount(); ++r)
            out << d.valueAt(r, L(field)).toString().trimmed();
        return out;
    }

private slots:
    // Registers the forms so that FormRegistry can find the inquiry opened from the menu.
    void initTestCase() { registerWarehouseForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位) values (1,'电源_A','电器','个'),(2,'电线','电料','卷'),(3,'机箱','配件','个')"));
        env->exec(L("insert into 企业仓库(编号,仓库,shopid) values (2,'分仓',1),(4,'外店仓',2)"));
        // product 1 at warehouse 1: in 5, out 8 (−3), a count, and movements elsewhere
        env->exec(L("insert into 商品流通(类型,单号,日期,商品编号,进数量,出数量,进出仓) values "
                    "('产品进仓','JC-1','2026-01-05 09:00',1,5,0,1),('仓库领料','LL01-202603011001','2026-03-01 16:30',1,0,8,1),"
                    "('仓库盘点','PD-1','2026-02-01 10:00',1,0,0,1),('产品进仓','JC-2','2026-01-06',1,9,0,2)"));
        // Negative rows are product 1 and product 2 at warehouse 1, and product 3 at warehouse 4.
        // Warehouse 4 belongs to organisation 2, which the filter below excludes.
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (1,1,-3),(2,1,9),(1,2,-1),(4,3,-2),(1,3,4)"));
        G.ShopWhereFilter = L(" where  shopid=1 ");
    }
    void cleanup() { env.reset(); }

    void listsSearchesAndTheTrace()
    {
        Tspgz f;
        QCOMPARE(f.windowTitle(), L("仓库商品异常跟踪"));
        // The default range spans 366 days, ending at the to-date.
        const QDate yearAgo = f.d_from->date();
        QCOMPARE(yearAgo.daysTo(f.d_to->date()), 366);
        // negative rows of the organisation's warehouses only
        QCOMPARE(names(f.stock, "品名"), (QStringList{L("电源_A"), L("电线")}));

        // An empty search text is refused with a prompt.
        f.f1->setEditText(QString());
        f.b2Click();
        QCOMPARE(env->messages().last(), L("请先输入查询内容~!"));
        // With the negative-only box cleared, searches cover all stock rows.
        f.c_negative->setChecked(false);
        f.f1->setEditText(L("电"));
        QTest::keyClick(f.f1->lineEdit(), Qt::Key_Return);
        QCOMPARE(f.stock.recordCount(), 3);   // 电源_A at both warehouses and 电线
        f.f1->setEditText(L("_"));            // a wildcard of LIKE is a plain character
        f.b2Click();
        QCOMPARE(names(f.stock, "品名"), (QStringList{L("电源_A"), L("电源_A")}));
        // Index 1 switches the search to categories, and f0CloseUp fills the list with them.
        f.f0->setCurrentIndex(1);
        f.f0CloseUp();
        QVERIFY(f.f1->findText(L("电器")) >= 0);
        f.f1->setEditText(L("配件"));
        f.b2Click();
        // Only warehouse 1's row for product 3 is listed, since warehouse 4 is another
        // organisation's.
        QCOMPARE(names(f.stock, "仓库名称"), QStringList{L("总仓")});

        // the trace of 电源_A at warehouse 1, oldest first; it sums to the stock
        f.f0->setCurrentIndex(0);
        f.c_negative->setChecked(true);
        f.f1->setEditText(L("电源"));
        f.b2Click();
        QCOMPARE(f.stock.recordCount(), 1);
        // The ledger is 5 in, a count of 0 and 8 out, so the sum is 5 + 0 − 8 = −3, the listed
        // stock.
        f.b4Click();
        QCOMPARE(names(f.ledger, "单号"), (QStringList{L("JC-1"), L("PD-1"), L("LL01-202603011001")}));
        Money sum;
        for (int r = 0; r < f.ledger.recordCount(); ++r)
            sum += Money::fromVariant(f.ledger.valueAt(r, L("进仓"))) - Money::fromVariant(f.ledger.valueAt(r, L("出仓")));
        QCOMPARE(sum, Money::fromVariant(f.stock.valueAt(0, L("数量"))));
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            f.resize(1000, 520);
            f.show();
            QTest::qWait(30);
            f.grab().save(QString::fromUtf8(dir) + L("/Tspgz.png"));
        }
        // the count stands out
        const QModelIndex count = f.gv2->model()->index(1, 0);
        // Row 1 of the trace is the count, which gets the alert background.
        QCOMPARE(f.gv2->model()->data(count, Qt::BackgroundRole).value<QBrush>().color(), ProfitAlertStyle().background);

        // by date: the whole to-date counts, although the row has a time of day
        f.c1->setChecked(true);
        f.d_from->setDate(QDate(2026, 2, 1));
        f.d_to->setDate(QDate(2026, 3, 1));
        f.b4Click();
        // The to-date row with a time of day is kept, so the filter covers that whole day.
        QCOMPARE(names(f.ledger, "单号"), (QStringList{L("PD-1"), L("LL01-202603011001")}));
        // Clicking a ledger row moves the from-date to that row's day, and clearing c1 restores
        // the default.
        f.Gv2CellClick(1);
        QCOMPARE(f.d_from->date(), QDate(2026, 3, 1));
        f.c1->setChecked(false);
        QCOMPARE(f.d_from->date(), yearAgo);

        // nothing listed: nothing to trace
        f.f1->setEditText(L("无此商品"));
        f.b2Click();
        f.b4Click();
        QCOMPARE(env->messages().last(), L("没有数据可以进行操作,请先录入数据或进行数据查询!"));
    }

    void doubleClickOpensTheDocument()
    {
        env->exec(L("insert into 领料主表(单号,领料仓库,shopid) values('LL01-202603011001',1,1)"));
        TMain w;
        // Rows with a null warehouse, null quantity or null 库存 are added after the main window
        // exists, so the menu item's clean-up must remove or fill them.
        env->exec(L("insert into 仓库库存(仓库,商品编号,数量) values (null,3,1),(2,3,null)"));
        env->exec(L("update 商品资料 set 库存=null where 商品编号=2"));
        w.RunItem(L("ck11"));
        // the clean-up of the menu item
        QCOMPARE(Sql::toInt(env->scalar(L("select count(*) from 仓库库存 where 仓库 is null or 数量 is null"))), 0);
        QCOMPARE(Sql::toInt(env->scalar(L("select count(*) from 商品资料 where 库存 is null"))), 0);
        auto *f = qobject_cast<Tspgz *>(FormRegistry::FindForm(L("Tspgz")));
        QVERIFY(f);
        // Moves to the stock row of product 1 before tracing it.
        for (f->stock.first(); !f->stock.eof() && f->stock.integer(L("商品编号")) != 1;)
            f->stock.next();
        f->b4Click();
        QCOMPARE(f->ledger.recordCount(), 3);
        // Row 2 of the trace is the stock-issue document recorded in 领料主表, and double-clicking
        // opens it in the form registered as Tckll.
        f->Gv2DblClick(2);
        QVERIFY(FormRegistry::FindForm(L("Tckll")));
    }
};

QTEST_MAIN(TstNegativeStock)
#include "tst_negativestock.moc"
