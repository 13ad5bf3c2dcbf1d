// The last guard of the event loop: an error no handler caught is shown, the
// open transaction is rolled back and the program goes on with its windows.
#include "Application.h"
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
