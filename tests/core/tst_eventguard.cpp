// The last guard of the event loop: an error no handler caught is shown, the
// open transaction is rolled back and the program goes on with its windows.
#include "Application.h"
#include "DataSet.h"
#include "Money.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"

class TstEventGuard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("create table guard_t (n integer)"));
    }
    void cleanup() { env.reset(); }

    void databaseErrorUnderAButtonLeavesTheProgramRunning()
    {
        QWidget window;
        auto *b = new QPushButton(QStringLiteral("保存"), &window);
        connect(b, &QPushButton::clicked, this, [] {
            DM->CON1().transaction();
            Sql::exec(DM->CON1(), QStringLiteral("insert into guard_t values (1)"));
            Sql::exec(DM->CON1(), QStringLiteral("insert into no_such_table values (1)"));   // throws
        });
        window.show();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 42P01),请检查操作是否适当~!"));
        QVERIFY(window.isVisible());
        // the half-done insert went with the rollback, and the connection works on
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from guard_t"))), 0);
        env->exec(QStringLiteral("insert into guard_t values (2)"));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from guard_t"))), 1);
    }

    // A list that cannot be read says so with its reason; the same read inside a save
    // is the save failing.
    void failedReadIsSaidAsARead()
    {
        QWidget window;
        auto *list = new QPushButton(QStringLiteral("查询"), &window);
        auto *save = new QPushButton(QStringLiteral("保存"), &window);
        DataSet rows;
        const auto read = [&rows] { DM->OpenSql(rows, QStringLiteral("select * from no_such_table"), {}); };
        connect(list, &QPushButton::clicked, this, read);
        connect(save, &QPushButton::clicked, this, [&read] {
            Transaction tx(DM->CON1());
            read();
        });
        window.show();
        QTest::mouseClick(list, Qt::LeftButton);
        QVERIFY2(env->messages().last().startsWith(QStringLiteral("从主机服务器读取数据不成功（")), qPrintable(env->messages().last()));
        QVERIFY(env->messages().last().contains(QStringLiteral("no_such_table")));
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(env->messages().last().startsWith(QStringLiteral("提交数据到主机服务器不成功")), qPrintable(env->messages().last()));
        QVERIFY(!Transaction::AnyOpen());
    }

    void amountOutOfRangeSaysSo()
    {
        QPushButton b(QStringLiteral("计算"));
        connect(&b, &QPushButton::clicked, this, [] { (void)(Money::fromInt(100000000) * Money::fromInt(100000000)); });
        b.show();
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(env->messages().last(), MoneyOverflow::text());
        QVERIFY(b.isVisible());
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstEventGuard t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_eventguard.moc"
