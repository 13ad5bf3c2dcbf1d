// The product browser: its opening list, searches and category choice, the
// price columns behind right 153, and its layout.
#include "ArchiveForms.h"
#include "Globals.h"
#include "Grid.h"
#include "PickFixture.h"
#include "Tspcx.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "Libraries.h"

class TstProductBrowser : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static QStringList ids(Tspcx &f)
    {
        QStringList out;
        for (int row = 0; row < f.q.recordCount(); ++row)
            out << f.q.valueAt(row, QStringLiteral("商品编号")).toString();
        return out;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        seedArchive(*env);
    }
    void cleanup() { env.reset(); }

    void openingListAndSearches()
    {
        // an organisation that keeps its own products
        G.GoodsShopFilter = QStringLiteral(" and shopid=1");
        Tspcx f;
        QCOMPARE(f.windowTitle(), QStringLiteral("商品档案查询"));
        // the newest of every organisation, discontinued ones included
        QCOMPARE(ids(f), (QStringList{"6", "5", "4", "3", "2", "1"}));
        QCOMPARE(f.cbCategory->itemText(0), QStringLiteral("组合所有类别查询"));
        QVERIFY(f.cbCategory->findText(QStringLiteral("办公设备")) > 0);

        // nothing to look for: nothing happens
        f.SearchClick();
        QCOMPARE(f.q.recordCount(), 6);
        // searches keep to the organisation, sorted by category and name
        f.eSearch->setText(QStringLiteral("键盘"));
        f.SearchClick();
        QCOMPARE(ids(f), (QStringList{"4", "1"}));
        f.eSearch->setText(QStringLiteral("打印"));
        f.SearchClick();
        QVERIFY(f.q.isEmpty());
        // bar code whole, item number in part
        f.cbMode->setCurrentIndex(1);
        f.eSearch->setText(QStringLiteral("690123456789"));
        f.SearchClick();
        QVERIFY(f.q.isEmpty());
        f.eSearch->setText(QStringLiteral("6901234567891"));
        f.SearchClick();
        QCOMPARE(ids(f), QStringList{"2"});
        f.eSearch->setText(QStringLiteral("ms-"));
        QTest::keyClick(f.eSearch, Qt::Key_Return);
        QCOMPARE(ids(f), QStringList{"2"});
        // a category: the box is cleared and the category listed by name
        f.cbCategory->setCurrentIndex(f.cbCategory->findText(QStringLiteral("外设")));
        f.CategoryChange();
        QVERIFY(f.eSearch->text().isEmpty());
        QCOMPARE(ids(f), (QStringList{"2", "4", "1"}));
        // the category narrows a search
        f.cbMode->setCurrentIndex(0);
        f.eSearch->setText(QStringLiteral("线"));
        f.SearchClick();
        QCOMPARE(ids(f), (QStringList{"2", "1"}));
    }

    void pricesBehindRight153()
    {
        G.OperatorId = 2001;
        Tspcx f;
        QVERIFY(!f.grid->columnVisible(QStringLiteral("进价")));
        QVERIFY(!f.grid->columnVisible(QStringLiteral("平均价")));
        QVERIFY(f.grid->columnVisible(QStringLiteral("销售价")));
        // refused: the message, and nothing changes
        f.cCost->click();
        QVERIFY(env->messages().last().startsWith(QStringLiteral("需增加权限")));
        QVERIFY(!f.cCost->isChecked());
        QVERIFY(!f.grid->columnVisible(QStringLiteral("进价")));
        // the other prices need no right
        f.cVip->click();
        QVERIFY(f.grid->columnVisible(QStringLiteral("贵宾价")));
        f.cOther->click();
        QVERIFY(f.grid->columnVisible(QStringLiteral("其它价")));
        f.cOther->click();
        QVERIFY(!f.grid->columnVisible(QStringLiteral("其它价")));

        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values (2001,153)"));
        f.cCost->click();
        QVERIFY(f.cCost->isChecked());
        QVERIFY(f.grid->columnVisible(QStringLiteral("进价")));
        QVERIFY(f.grid->columnVisible(QStringLiteral("平均价")));
        QCOMPARE(f.grid->model()->headerData(f.grid->model()->columnOf(QStringLiteral("平均价")), Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("成本价"));

        // a layout saved with the purchase price shown does not show it to the next opening
        env->messages().answer(true);
        f.SaveLayoutClick();
        Tspcx again;
        QVERIFY(!again.grid->columnVisible(QStringLiteral("进价")));
        QVERIFY(again.cVip->isChecked());
    }

    void zeroCodesShowBlank()
    {
        Tspcx f;
        const int row = f.q.recordCount() - 1 - 2;   // product 3 keeps 料号 and 条形码 "0"
        QCOMPARE(f.q.valueAt(row, QStringLiteral("商品编号")).toInt(), 3);
        GridModel *m = f.grid->model();
        QCOMPARE(m->data(m->indexOfDataRow(row, m->columnOf(QStringLiteral("条形码"))), Qt::DisplayRole).toString(), QString());
        QCOMPARE(m->data(m->indexOfDataRow(row, m->columnOf(QStringLiteral("料号"))), Qt::DisplayRole).toString(), QString());
        QCOMPARE(m->data(m->indexOfDataRow(row, m->columnOf(QStringLiteral("库存"))), Qt::DisplayRole).toString(), QString());
    }
};

QTEST_MAIN(TstProductBrowser)
#include "tst_productbrowser.moc"
