// The workstations page (machine numbers) and the basic settings page.
#include "AdminFixture.h"
#include "Globals.h"
#include "ProgramEnd.h"
#include "WorkstationAdmin.h"
#include <QtTest>

#include "Libraries.h"

using WorkstationAdmin::Machines;

// Each test adds rows 2, 3 and 4 to jywjh; row 1, seen in the expected strings as "1::-1", is
// there already.
class TstWorkstations : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int n(const QString &sql, const QVariantList &p = {}) { return count(*env, sql, p); }
    // Lists rows as autoid:jqname:kr in autoid order; an empty name shows as nothing between the
    // colons, e.g. "1::-1".
    QString machines()
    {
        return env->scalar(QStringLiteral("select string_agg(autoid || ':' || coalesce(jqname,'') || ':' || kr, ',' order by autoid) from jywjh"))
            .toString();
    }
    // Moves the cursor to the row with that autoid; if none matches it returns false with the
    // cursor at eof.
    static bool go(DataSet &q, int autoid)
    {
        for (q.first(); !q.eof(); q.next())
            if (q.integer(QStringLiteral("autoid")) == autoid)
                return true;
        return false;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(2,'aa',-1),(3,'bb',0),(4,'cc',0)"));
    }
    void cleanup() { env.reset(); }

    // Renumbering 3 to 99 passes silently; 100 is refused and the row is stored as 0, so "bb" then
    // sits under 0.
    void machineNumbers()
    {
        Machines m;
        m.Open();
        QVERIFY(go(m.Q1, 3));
        m.Q1.edit();
        m.Q1.setValue(QStringLiteral("autoid"), 99);
        m.Q1.post();
        QVERIFY(env->messages().shown.isEmpty());
        QCOMPARE(machines(), QStringLiteral("1::-1,2:aa:-1,4:cc:0,99:bb:0"));

        // 100 is refused and stored as 0
        QVERIFY(go(m.Q1, 99));
        m.Q1.edit();
        m.Q1.setValue(QStringLiteral("autoid"), 100);
        m.Q1.post();
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("输入机器号有误,不能大于100,请重新输入!")});
        QCOMPARE(machines(), QStringLiteral("0:bb:0,1::-1,2:aa:-1,4:cc:0"));

        // a number another machine has is refused, and so is a second 0
        env->messages().clear();
        QVERIFY(go(m.Q1, 4));
        m.Q1.edit();
        m.Q1.setValue(QStringLiteral("autoid"), 2);
        m.Q1.post();
        QCOMPARE(env->messages().last(), QStringLiteral("机器号2已经使用,请重新输入!"));
        QVERIFY(go(m.Q1, 4));
        m.Q1.edit();
        m.Q1.setValue(QStringLiteral("autoid"), 250);
        m.Q1.post();
        QCOMPARE(env->messages().last(), QStringLiteral("机器号0已经使用,请重新输入!"));
        QCOMPARE(machines(), QStringLiteral("0:bb:0,1::-1,2:aa:-1,4:cc:0"));
        QCOMPARE(m.Q1.state(), DataSet::Browse);

        // a note and the confirmation are written at once
        QVERIFY(go(m.Q1, 4));
        m.Q1.edit();
        m.Q1.setValue(QStringLiteral("kr"), -1);
        m.Q1.setValue(QStringLiteral("bz"), QStringLiteral("前台"));
        m.Q1.post();
        QCOMPARE(env->scalar(QStringLiteral("select bz from jywjh where autoid=4 and kr=-1")).toString(), QStringLiteral("前台"));
    }

    // Row 1 is refused; row 4 deletes. ClearUnconfirmed then removes row 3 (kr 0), and the record
    // count of 2 shows the set was reloaded.
    void clearingAndDeleting()
    {
        Machines m;
        m.Open();
        QVERIFY(go(m.Q1, 1));
        QVERIFY(!m.DeleteCurrent());
        QCOMPARE(env->messages().last(), QStringLiteral("第 1 号机器不能删除，操作取消~!"));
        QVERIFY(go(m.Q1, 4));
        QVERIFY(m.DeleteCurrent());
        QCOMPARE(machines(), QStringLiteral("1::-1,2:aa:-1,3:bb:0"));

        env->messages().clear();
        QVERIFY(m.ClearUnconfirmed());
        QCOMPARE(env->messages().last(), QStringLiteral("清空系统机号记录成功，局域网内每台机器登陆系统后会重新分配机器代号~！"));
        QCOMPARE(machines(), QStringLiteral("1::-1,2:aa:-1"));   // row 1 and every confirmed one stay
        QCOMPARE(m.Q1.recordCount(), 2);
    }

    // With this station named bb, two calls leave bb only in row 1: its old row 3 is gone, and the
    // set holds three rows.
    void serverHostTwiceLeavesOneRow()
    {
        G.WorkstationCode = QStringLiteral("bb");
        Machines m;
        m.Open();
        QVERIFY(m.SetServerHost());
        QVERIFY(m.SetServerHost());
        QCOMPARE(machines(), QStringLiteral("1:bb:0,2:aa:-1,4:cc:0"));
        QCOMPARE(env->scalar(QStringLiteral("select bz from jywjh where autoid=1")).toString(), QStringLiteral("服务器主机-不可以删除"));
        QCOMPARE(m.Q1.recordCount(), 3);
    }

    // The operator belongs to shop 2 and may see every shop; Load reads shop 2's symbol "$" and
    // the 30 stored for skqx.
    void basicSettings()
    {
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop,hbstr) values(2,'分店','$')"));
        G.OperatorShopId = 2;
        G.ShopName = QStringLiteral("分店");
        G.SeeAllShops = 1;   // sees every organisation, still edits his own
        BasicSettings::Values v = BasicSettings::Load();
        QCOMPARE(v.hbstr, QStringLiteral("$"));
        QCOMPARE(v.skqx, 30);

        // A blank currency symbol is refused before any question is asked.
        v.hbstr = QStringLiteral("  ");
        QVERIFY(!BasicSettings::Save(v));
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("请输入系统使用的货币符号~!")});   // before the question

        env->messages().clear();
        v.hbstr = QStringLiteral("HK$");
        v.hbws = 3;
        v.skqx = 45;
        v.wareid = 1;
        v.kdfs = true;
        v.posWare = 1;
        v.posqz = true;
        v.postmid = true;
        QVERIFY(BasicSettings::Save(v));
        QCOMPARE(env->messages().last(), QStringLiteral("系统参数设定成功,程序将会自动关闭,重新启动将会调用最新默认设置~!"));
        QVERIFY(ProgramEnd::Terminated());
        // Only shop 2's row changes and shop 1 keeps ￥; true flags are stored as -1, so kdfs,
        // posqz and postmid read back as -1.
        QCOMPARE(env->scalar(QStringLiteral("select hbstr||'/'||hbws||'/'||skqx||'/'||wareid||'/'||kdfsint from 企业体系 where shopid=2")).toString(),
                 QStringLiteral("HK$/3/45/1/-1"));
        QCOMPARE(env->scalar(QStringLiteral("select hbstr from 企业体系 where shopid=1")).toString(), QStringLiteral("￥"));
        QCOMPARE(env->scalarLocal(QStringLiteral("select wareid||'/'||posqz||'/'||postmid||'/'||posdyid from 一般数据表")).toString(),
                 QStringLiteral("1/-1/-1/0"));
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString(), QStringLiteral("修改系统参数（分店）"));
        const BasicSettings::Values back = BasicSettings::Load();
        QCOMPARE(back.hbstr, QStringLiteral("HK$"));
        QVERIFY(back.posqz && back.postmid && !back.posdyid);
    }

    // The database refuses 9 decimals, so the save fails as a whole: the local wareid stays 0
    // although posWare was 7, no log row appears and the program keeps running.
    void aFailedSaveKeepsTheLocalRowToo()
    {
        BasicSettings::Values v = BasicSettings::Load();
        v.hbws = 9;   // the database takes 0 to 4 decimals
        v.posWare = 7;
        QVERIFY(!BasicSettings::Save(v));
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功：录入的数据不符合数据库的规定,数据没有保存,请检查录入的数据~!"));
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select wareid from 一般数据表"))), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 0);
        QVERIFY(!ProgramEnd::Terminated());
    }
};

QTEST_MAIN(TstWorkstations)
#include "tst_workstations.moc"
