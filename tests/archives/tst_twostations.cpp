// Two workstations on one archive record: a save from a record another
// workstation changed since 修改 is refused with nothing written, a change
// starts from the record as stored, a record deleted elsewhere is said to be
// gone, what the database keeps (stock, debts, balances) never makes a record
// stale nor is written back, and the archives speak of success only after the commit.
#include "ContactArchive.h"
#include "EmployeeArchive.h"
#include "ProductArchive.h"
#include "Sql.h"
#include "StructureArchives.h"
#include "TDM.h"
#include "TestEnv.h"
#include <QtTest>
#include <functional>

#include "Libraries.h"

namespace {

const QString ChangedElsewhere = QStringLiteral("档案资料已被其它操作员修改,请取消后重新打开再修改~!");
const QString DeletedElsewhere = QStringLiteral("档案资料已被其它操作员删除,本资料已不存在~!");

using Make = std::function<Archive *()>;

struct Station {
    std::unique_ptr<Archive> a;
    Station(const Make &make, const QString &table, const QString &keyColumn, int key) : a(make())
    {
        a->Load(QStringLiteral("select * from %1 where %2=?").arg(table, keyColumn), {key});
    }
    Archive *operator->() { return a.get(); }
};

} // namespace

Q_DECLARE_METATYPE(Make)

class TstTwoStations : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    ScriptedMessages &messages() { return env->messages(); }
    QVariant stored(const QString &table, const QString &keyColumn, int key, const QString &field)
    {
        return env->scalar(QStringLiteral("select %1 from %2 where %3=?").arg(field, table, keyColumn), {key});
    }
    int logLines() { return Sql::toInt(env->scalar(QStringLiteral("select count(*) from 操作流程"))); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,条形码,料号,助记码,单位,散比例,散单位,件数量,进价,销售价,关联,shopid) "
                                 "values(7,'可乐','饮料','0','7','KL','瓶',1,'-',1,2,3,'0',1)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,类别,shopid,联系人,地区,性别) values(7,'客户七','往来客商',1,'张','广州','男')"));
        env->exec(QStringLiteral("insert into 部门资料(编号,名称,所属,负责人,电话,shopid) values(3,'销售一组',1,'张','1',1)"));
        env->exec(QStringLiteral("insert into 部门职位(编号,部门,职位) overriding system value values(1,3,'组长')"));
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,部门代码,岗位代码,婚姻,学历,性别,入职时间,出生日期,shopid) "
                                 "values(7,'陈七',3,1,'未婚','大学','男','2024-01-01','1990-01-01',1)"));
        env->exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values(7,'七号仓',1)"));
        env->exec(QStringLiteral("insert into 账户资料(编号,名称,shopid) values(7,'七号账户',1)"));
    }
    void cleanup() { env.reset(); }

    void staleSaveIsRefused_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QString>("fieldA");
        QTest::addColumn<QString>("fieldB");
        const auto row = [](const char *name, Make m, const char *table, const char *key, const char *a, const char *b) {
            QTest::newRow(name) << m << QString::fromUtf8(table) << QString::fromUtf8(key) << QString::fromUtf8(a) << QString::fromUtf8(b);
        };
        row("product", [] { return new ProductArchive; }, "商品资料", "商品编号", "规格", "产地");
        row("customer", [] { return new ContactArchive(ContactFamily::customers()); }, "联系资料", "编号", "电话", "地址");
        row("employee", [] { return new EmployeeArchive; }, "雇员资料", "编号", "联系电话", "家庭地址");
        row("warehouse", [] { return new WarehouseArchive; }, "企业仓库", "编号", "仓库", "地址");
        row("account", [] { return new AccountArchive; }, "账户资料", "编号", "名称", "说明");
    }

    // A saves while B is changing the same record: B's save would put back
    // what A changed, so it is refused and writes nothing; B begins again from
    // A's record and saves; a record A deleted is gone for B.
    void staleSaveIsRefused()
    {
        QFETCH(Make, make);
        QFETCH(QString, table);
        QFETCH(QString, keyColumn);
        QFETCH(QString, fieldA);
        QFETCH(QString, fieldB);
        Station a(make, table, keyColumn, 7), b(make, table, keyColumn, 7), c(make, table, keyColumn, 7);

        QVERIFY(b->BeginChange());
        QVERIFY(a->BeginChange());
        a->setValue(fieldA, QStringLiteral("A改"));
        QVERIFY(a->Save());
        b->setValue(fieldB, QStringLiteral("B改"));
        const int logged = logLines();
        QVERIFY(!b->Save());
        QCOMPARE(messages().last(), ChangedElsewhere);
        QCOMPARE(b->state(), int(Archive::Modify));
        QCOMPARE(stored(table, keyColumn, 7, fieldA).toString(), QStringLiteral("A改"));
        QVERIFY(stored(table, keyColumn, 7, fieldB).toString() != QStringLiteral("B改"));
        QCOMPARE(logLines(), logged);

        // begun again, the change starts from what A saved and keeps it
        b->Cancel();
        QVERIFY(b->BeginChange());
        QCOMPARE(b->text(fieldA), QStringLiteral("A改"));
        b->setValue(fieldB, QStringLiteral("B改"));
        QVERIFY(b->Save());
        QCOMPARE(stored(table, keyColumn, 7, fieldA).toString(), QStringLiteral("A改"));
        QCOMPARE(stored(table, keyColumn, 7, fieldB).toString(), QStringLiteral("B改"));

        // A deletes it: B's delete and C's change say it no longer exists
        QVERIFY(a->Delete());
        messages().clear();
        QVERIFY(!b->Delete());
        QCOMPARE(messages().last(), DeletedElsewhere);
        QVERIFY(!messages().texts().join(QString()).contains(QStringLiteral("成功删除")));
        QVERIFY(b->list.isEmpty());
        QVERIFY(!c->BeginChange());
        QCOMPARE(messages().last(), DeletedElsewhere);
        QCOMPARE(c->state(), int(Archive::Browse));
    }

    // Stock arriving, a debt booked and a balance moved while a record is being
    // changed are the database's: the save goes through and leaves them as they are.
    void whatTheDatabaseKeepsIsNeitherStaleNorWritten()
    {
        ProductArchive product;
        product.Load(QStringLiteral("select * from 商品资料 where 商品编号=7"));
        QVERIFY(product.BeginChange());
        env->exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(7,5,1,4,'JC01-202607011001')"));
        product.setValue(QStringLiteral("规格"), QStringLiteral("330ml"));
        QVERIFY(product.Save());
        QCOMPARE(Money::fromVariant(stored(QStringLiteral("商品资料"), QStringLiteral("商品编号"), 7, QStringLiteral("库存"))), Money::fromInt(5));
        QCOMPARE(product.money(QStringLiteral("库存")), Money::fromInt(5));   // shown as stored after the save
        QCOMPARE(Money::fromVariant(env->scalar(QStringLiteral("select sum(数量) from 仓库库存 where 商品编号=7"))), Money::fromInt(5));

        ContactArchive customer(ContactFamily::customers());
        customer.Load(QStringLiteral("select * from 联系资料 where 编号=7"));
        QVERIFY(customer.BeginChange());
        env->exec(QStringLiteral("insert into 借贷结算(单号,往来单位,项目,类别,应收金额) values('XS01-202607011001',7,90202,'应收',80)"));
        customer.setValue(QStringLiteral("电话"), QStringLiteral("020-1"));
        QVERIFY(customer.Save());
        QCOMPARE(Money::fromVariant(stored(QStringLiteral("联系资料"), QStringLiteral("编号"), 7, QStringLiteral("欠款"))), Money::fromInt(80));

        AccountArchive account;
        account.Load(QStringLiteral("select * from 账户资料 where 编号=7"));
        QVERIFY(account.BeginChange());
        env->exec(QStringLiteral("insert into 账户流水(单号,款项类别,账户,收入金额,支出金额) values('SK01-202607011001','结算',7,30,0)"));
        account.setValue(QStringLiteral("名称"), QStringLiteral("七号现金"));
        QVERIFY(account.Save());
        QCOMPARE(Money::fromVariant(stored(QStringLiteral("账户资料"), QStringLiteral("编号"), 7, QStringLiteral("金额"))), Money::fromInt(30));
    }

    // A commit the database refuses at its end is a failure, and said as one:
    // never a success message first.
    void successIsSaidOnlyAfterTheCommit()
    {
        env->exec(QStringLiteral("create function t_refuse_at_commit() returns trigger language plpgsql as $$ "
                                 "begin raise exception 'refused at commit'; end $$"));
        env->exec(QStringLiteral("create constraint trigger t_refuse after insert or update or delete on 企业仓库 "
                                 "deferrable initially deferred for each row execute function t_refuse_at_commit()"));
        const QString failed = QStringLiteral("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
        WarehouseArchive w;
        w.Load(QStringLiteral("select * from 企业仓库 where 编号=7"));
        QVERIFY(!w.Delete());
        QCOMPARE(messages().last(), failed);
        QVERIFY(!messages().texts().contains(QStringLiteral("成功删除企业仓库~!")));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 企业仓库 where 编号=7"))), 1);
        QCOMPARE(w.list.recordCount(), 1);

        messages().clear();
        QVERIFY(w.BeginChange());
        w.setValue(QStringLiteral("仓库"), QStringLiteral("新名"));
        QVERIFY(!w.Save());
        QCOMPARE(messages().last(), failed);
        QVERIFY(!messages().texts().contains(QStringLiteral("已成功保存企业仓库资料!")));
        QCOMPARE(w.state(), int(Archive::Modify));
        QCOMPARE(env->scalar(QStringLiteral("select 仓库 from 企业仓库 where 编号=7")).toString(), QStringLiteral("七号仓"));
    }
};

QTEST_MAIN(TstTwoStations)
#include "tst_twostations.moc"
