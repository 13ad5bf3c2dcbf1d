// Workstation approval after a login, and the organisation scope dialog.
#include "Globals.h"
#include "Sql.h"
#include "ProgramEnd.h"
#include "Session.h"
#include "TestEnv.h"
#include "Tjgxz.h"
#include "Tlogin.h"
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Libraries.h"

// Each test gets a fresh TestEnv, machine identity 001122334455-machine-a and local-network mode;
// cleanup points the adapter root back at /sys/class/net and clears the legacy identity override,
// because both are static and would otherwise carry into later tests.
class TstWorkstation : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Counts jywjh rows matching a raw SQL condition pasted after where; the default true counts
    // every row.
    int count(const QString &where = QStringLiteral("true"))
    {
        return Sql::toInt(env->scalar(QStringLiteral("select count(*) from jywjh where ") + where));
    }
    // Sets the static identity override as well as returning the code, so every later
    // CheckWorkstation call treats this identity as the current machine.
    QString codeOf(const char *identity)
    {
        Tlogin::IdentityOverride = QString::fromLatin1(identity);
        return Tlogin::ComputeWorkstationCode();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Tlogin::IdentityOverride = QStringLiteral("001122334455-machine-a");
        G.RunMode = QStringLiteral("局域网");
    }
    void cleanup()
    {
        env.reset();
        Tlogin::NetRoot = QStringLiteral("/sys/class/net");
        Tlogin::LegacyIdentityOverride.clear();
    }

    void workstationCode()
    {
        // With the override cleared, the code comes from the real machine: it must be the same on
        // two calls and have the form of an MD5 hex digest, 32 lowercase hex digits.
        Tlogin::IdentityOverride.clear();
        const QString a = Tlogin::ComputeWorkstationCode();
        QCOMPARE(a, Tlogin::ComputeWorkstationCode());   // the same machine, the same code
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(a).hasMatch());
        const QString adapter = Tlogin::AdapterAddress();
        // A machine may have no hardware adapter, so the address format is checked only when one
        // is found; AdapterHex must be the same address with the dashes removed.
        if (!adapter.isEmpty()) {
            QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$")).match(adapter).hasMatch());
            QCOMPARE(Tlogin::AdapterHex(), QString(adapter).remove(QLatin1Char('-')));
        }
        // Empty pieces are dropped: the leading, doubled and trailing separators in -AA--BB- leave
        // only AA and BB.
        QCOMPARE(Tlogin::SplitText(QStringLiteral("-"), QStringLiteral("-AA--BB-")), (QStringList{QStringLiteral("AA"), QStringLiteral("BB")}));
        // With an override set, the code is the MD5 hex of the override text itself; codeOf("x")
        // equals the digest of "x".
        QCOMPARE(codeOf("x"), QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Md5).toHex()));
    }

    // A tree shaped like /sys/class/net: a wired and a wireless adapter on the
    // bus, then a bridge, a container network and a virtual pair coming up.
    void codeStaysWhenOtherAdaptersComeUp()
    {
        QTemporaryDir sys;
        // Makes one adapter folder with an address file and an addr_assign_type file; when
        // busPlace is given it also adds a device link into a fake PCI tree, and when bridge is
        // true a bridge subfolder.
        auto adapter = [&](const QString &name, const QString &address, const QString &busPlace = QString(), bool bridge = false,
                           const char *assign = "0") {
            QDir d(sys.path());
            d.mkpath(QStringLiteral("class/net/") + name);
            const QString dir = sys.path() + QStringLiteral("/class/net/") + name;
            if (!busPlace.isEmpty()) {
                d.mkpath(QStringLiteral("devices/pci0000:00/") + busPlace);
                QVERIFY(QFile::link(sys.path() + QStringLiteral("/devices/pci0000:00/") + busPlace, dir + QStringLiteral("/device")));
            }
            if (bridge)
                d.mkpath(QStringLiteral("class/net/") + name + QStringLiteral("/bridge"));
            QFile a(dir + QStringLiteral("/address"));
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write(address.toLatin1() + "\n");
            QFile t(dir + QStringLiteral("/addr_assign_type"));
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write(QByteArray(assign) + "\n");
        };
        // Points the adapter scan at the fake tree; cleanup restores the real path.
        Tlogin::NetRoot = sys.path() + QStringLiteral("/class/net");
        Tlogin::IdentityOverride.clear();
        adapter(QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00"));
        adapter(QStringLiteral("wlp2s0"), QStringLiteral("a4:bb:6d:00:00:02"), QStringLiteral("0000:02:00.0"));
        // With only loopback and the wireless adapter present, the wireless one is chosen; once
        // the wired adapter is added, that one is chosen instead. Both are reported uppercase with
        // dashes.
        QCOMPARE(Tlogin::AdapterAddress(), QStringLiteral("A4-BB-6D-00-00-02"));
        adapter(QStringLiteral("enp0s31f6"), QStringLiteral("a4:bb:6d:00:00:01"), QStringLiteral("0000:00:1f.6"));
        QCOMPARE(Tlogin::AdapterAddress(), QStringLiteral("A4-BB-6D-00-00-01"));
        // The code is the MD5 hex of the dashless adapter address followed by MachineIdentity().
        const QString code = Tlogin::ComputeWorkstationCode();
        QCOMPARE(code, QString::fromLatin1(QCryptographicHash::hash((QStringLiteral("A4BB6D000001") + Tlogin::MachineIdentity()).toUtf8(),
                                                                    QCryptographicHash::Md5).toHex()));
        // none of these is hardware (or its address is made up): the code stays
        adapter(QStringLiteral("br0"), QStringLiteral("02:42:00:00:00:09"), QStringLiteral("0000:00:00.1"), true);
        // br0 has a bridge folder, docker0 and veth1a2b have no device link, and aaa0 has
        // addr_assign_type 1; none of them changes the chosen adapter or the code.
        adapter(QStringLiteral("docker0"), QStringLiteral("02:42:ac:11:00:01"));
        adapter(QStringLiteral("veth1a2b"), QStringLiteral("0e:11:22:33:44:55"));
        adapter(QStringLiteral("aaa0"), QStringLiteral("0e:11:22:33:44:66"), QStringLiteral("0000:00:00.0"), false, "1");
        QCOMPARE(Tlogin::AdapterAddress(), QStringLiteral("A4-BB-6D-00-00-01"));
        QCOMPARE(Tlogin::ComputeWorkstationCode(), code);
        // a machine without hardware adapters (a container) still has its machine id
        Tlogin::NetRoot = sys.path() + QStringLiteral("/nothing");
        // A root with no adapters gives an empty address, and the code falls back to the MD5 hex
        // of MachineIdentity() alone.
        QCOMPARE(Tlogin::AdapterAddress(), QString());
        QCOMPARE(Tlogin::ComputeWorkstationCode(), QString::fromLatin1(QCryptographicHash::hash(Tlogin::MachineIdentity().toUtf8(),
                                                                                                  QCryptographicHash::Md5).toHex()));
    }

    // Registered and approved under the code of older versions: the machine
    // keeps its number and its approval under the code that stays.
    void approvedMachineKeepsItsApproval()
    {
        // The machine is stored as approved row 6 under its legacy code. CheckWorkstation finds
        // that row, keeps number 6 and rewrites its jqname to the current code, adding no row (the
        // table stays at 2) and showing no message.
        Tlogin::LegacyIdentityOverride = QStringLiteral("665544332211-machine-a");
        const QString old = Tlogin::LegacyWorkstationCode();
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(6,?,-1)"), {old});
        G.OperatorId = 1001;
        G.VerifyWorkstations = -1;
        QVERIFY(Tlogin::CheckWorkstation());
        QCOMPARE(G.MachineNo, 6);
        QCOMPARE(env->scalar(QStringLiteral("select jqname from jywjh where autoid=6")).toString(), G.WorkstationCode);
        QVERIFY(G.WorkstationCode != old);
        QCOMPARE(count(), 2);
        QVERIFY(env->messages().shown.isEmpty());
    }

    void singleUserIsAlwaysMachineOne()
    {
        // In single-user mode, row 1 is taken over by this machine's code whatever MachineNo held
        // before (here 9). The code then appears in exactly one row, so row 4 no longer holds it.
        const QString code = codeOf("001122334455-machine-a");
        // row 1 held another machine's code, and this machine had a number of its own
        env->exec(QStringLiteral("update jywjh set jqname='old' where autoid=1"));
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(4,?,-1)"), {code});
        G.RunMode = QStringLiteral("单机");
        G.MachineNo = 9;
        QVERIFY(Tlogin::CheckWorkstation());
        QCOMPARE(G.MachineNo, 1);
        QCOMPARE(env->scalar(QStringLiteral("select jqname from jywjh where autoid=1")).toString(), code);
        QCOMPARE(count(QStringLiteral("jqname='") + code + QStringLiteral("'")), 1);
    }

    void newMachineRegistersAndEnds()
    {
        // Row 7 exists, so the unknown machine is registered as 8, one above the highest number,
        // with kr 0; the program ends after the registration message.
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(7,'other',-1)"));
        QVERIFY(!Tlogin::CheckWorkstation());
        QVERIFY(ProgramEnd::Terminated());
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("使用机器代码刚添加到系统，程序将会自动关闭，请重新登陆~！")});
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select autoid from jywjh where jqname=?"), {G.WorkstationCode})), 8);
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select kr from jywjh where autoid=8"))), 0);
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select comid from 一般数据表"))), 32);

        // the next login finds it: without approval required it works
        ProgramEnd::ResetTerminated();
        env->messages().clear();
        G.OperatorId = 1001;
        G.OperatorName = QStringLiteral("张三");
        G.VerifyWorkstations = 0;
        QVERIFY(Tlogin::CheckWorkstation());
        QCOMPARE(G.MachineNo, 8);
        QVERIFY(env->messages().shown.isEmpty());
    }

    void approvalRequired_data()
    {
        QTest::addColumn<int>("operatorId");
        QTest::addColumn<int>("kr");
        QTest::addColumn<bool>("passes");
        // With approval required, an unapproved machine is refused for operator 1001 but let
        // through for 1000; an approved machine passes for 1001.
        QTest::newRow("unapproved, operator") << 1001 << 0 << false;
        QTest::newRow("unapproved, administrator") << 1000 << 0 << true;
        QTest::newRow("approved, operator") << 1001 << -1 << true;
    }
    void approvalRequired()
    {
        QFETCH(int, operatorId);
        QFETCH(int, kr);
        QFETCH(bool, passes);
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(3,?,?)"), {codeOf("001122334455-machine-a"), kr});
        G.OperatorId = operatorId;
        G.VerifyWorkstations = -1;
        QCOMPARE(Tlogin::CheckWorkstation(), passes);
        QCOMPARE(ProgramEnd::Terminated(), !passes);
        // MachineNo is set from the found row even when the machine is refused.
        QCOMPARE(G.MachineNo, 3);
        if (!passes)
            QCOMPARE(env->messages().last(), QStringLiteral("本机器未经过系统验证，程序将会自动关闭，请与管理员联系~！"));
    }

    void hundredthMachinePurgesTheUnapproved()
    {
        // This machine sits at number 100 with kr 0, and row 1 is made unapproved. The check
        // refuses the login, ends the program and leaves only rows 1 and 3: rows 2, 5 and 100 are
        // deleted, while row 1 stays despite its kr of 0.
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr) values(2,'a',0),(3,'b',-1),(5,'c',0),(100,?,0)"),
                  {codeOf("001122334455-machine-a")});
        env->exec(QStringLiteral("update jywjh set kr=0 where autoid=1"));
        QVERIFY(!Tlogin::CheckWorkstation());
        QVERIFY(ProgramEnd::Terminated());
        QCOMPARE(env->messages().last(),
                 QStringLiteral("使用机器不可以超过100台，系统正在清除未经确认机器，程序将在自动关闭,请重新再次登陆~！"));
        QSqlQuery q = Sql::exec(env->dm().CON1(), QStringLiteral("select autoid from jywjh order by autoid"));
        QList<int> left;
        while (q.next())
            left << q.value(0).toInt();
        QCOMPARE(left, (QList<int>{1, 3}));
    }

    void machineNumbersStayUnique()
    {
        // what a machine registering at the same moment would do: the keys refuse it
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname) values(2,'a')"));
        // Both the machine number and the code are unique keys, so a clash on either one throws
        // DbError instead of making a second row.
        QVERIFY_THROWS_EXCEPTION(DbError, env->exec(QStringLiteral("insert into jywjh(autoid,jqname) values(2,'b')")));
        QVERIFY_THROWS_EXCEPTION(DbError, env->exec(QStringLiteral("insert into jywjh(autoid,jqname) values(3,'a')")));
        // two machines register one after the other: two numbers
        const QString a = codeOf("machine-a");
        QVERIFY(!Tlogin::CheckWorkstation());
        codeOf("machine-b");
        QVERIFY(!Tlogin::CheckWorkstation());
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select autoid from jywjh where jqname=?"), {a})), 3);
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select autoid from jywjh where jqname=?"), {G.WorkstationCode})), 4);
    }

    void scopeForAnOperatorOfOneOrganisation()
    {
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'东门分店')"));
        G.SeeAllShops = 0;
        G.OperatorShopId = 2;
        G.ShopName = QStringLiteral("东门分店");
        G.SelectCode = 1;
        G.PayScopeShopId = G.ReceiptScopeShopId = 7;
        // For an operator who cannot see all shops, the default scope becomes the operator's own
        // shop, 2.
        Session::SetDefaultScope();
        QCOMPARE(G.ScopeShopId, 2);
        Tjgxz d;
        QCOMPARE(d.cb1->count(), 1);
        QCOMPARE(d.cb1->itemText(0), QStringLiteral("东门分店"));
        // Confirming before any entry is chosen only shows the choose-an-organisation prompt.
        // Choosing entry 0 records shop 2 in G.LastId, and confirming then copies it to
        // ScopeShopId while the pay and receipt scopes keep 7.
        d.b4->click();
        QCOMPARE(env->messages().last(), QStringLiteral("请选择查询机构~!"));
        G.ScopeShopId = 0;
        d.cb1->setCurrentIndex(0);
        QCOMPARE(G.LastId, 2);
        d.b4->click();
        QCOMPARE(G.ScopeShopId, 2);
        QCOMPARE(G.PayScopeShopId, 7);
        QCOMPARE(G.ReceiptScopeShopId, 7);
        QCOMPARE(d.result(), int(QDialog::Rejected));   // stays open for 退出
    }

    void scopeForAnOperatorWhoSeesAll()
    {
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(3,'西门分店'),(2,'东门分店')"));
        G.SeeAllShops = 1;
        G.OperatorShopId = 1;
        G.SelectCode = 1;
        G.ScopeShopId = 5;
        // For an operator who sees all shops, the filter scope is reset to 0.
        Session::SetDefaultScopeFilter();
        QCOMPARE(G.ScopeShopId, 0);
        {
            Tjgxz d;
            QStringList items;
            for (int i = 0; i < d.cb1->count(); ++i)
                items << d.cb1->itemText(i);
            // The list begins with the all-organisations entry and head office, then the shops by
            // id: 东门分店 (2) before 西门分店 (3), whatever order they were inserted in.
            QCOMPARE(items, (QStringList{QStringLiteral("企业所有机构"), QStringLiteral("企业总部"), QStringLiteral("东门分店"),
                                         QStringLiteral("西门分店")}));
            // Choosing 西门分店 accepts the dialog and sets all three scopes to its id 3; in the new
            // dialog below, choosing entry 0 sets all three back to 0.
            d.cb1->setCurrentIndex(3);
            d.b4->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(G.ScopeShopId, 3);
            QCOMPARE(G.PayScopeShopId, 3);
            QCOMPARE(G.ReceiptScopeShopId, 3);
        }
        Tjgxz d;
        d.cb1->setCurrentIndex(0);
        d.b4->click();
        QCOMPARE(G.ScopeShopId, 0);
        QCOMPARE(G.PayScopeShopId, 0);
        QCOMPARE(G.ReceiptScopeShopId, 0);
    }
};

QTEST_MAIN(TstWorkstation)
#include "tst_workstation.moc"
