// Operators, passwords and rights: the checks of a new operator, the own
// password, the operator list, deletion and reset, and the grants, each
// change with its log line in one transaction.
#include "AdminFixture.h"
#include "Globals.h"
#include "LoginSession.h"
#include "OperatorAdmin.h"
#include "Session.h"
#include "Tlogin.h"
#include <QtTest>

#include "Libraries.h"

using namespace OperatorAdmin;

// Drives OperatorAdmin's checks and saves, LoginSession and RightsPage against a new TestEnv
// database in each test, asserting both the stored rows and the exact sequence of messages.
// addOperator runs the whole add path, the check and then AddOperator with its question, and finds
// the new userid by name. rightsOf and logLines read gyqxmx and the 操作流程 log back, so each change
// can be matched with the log line it writes. The last two tests break the log table and open a
// second connection. They show that a change and its log line stand or fall together, and that a
// bulk grant leaves other operators' rows alone.
class TstOperators : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int n(const QString &sql, const QVariantList &p = {}) { return count(*env, sql, p); }
    // Clears messages, then passes the password twice, as password and confirmation; a refused
    // check or a Cancel on AddOperator's question returns 0 instead of an id.
    int addOperator(const QString &name, const QString &code, const QString &password = QStringLiteral("pw"))
    {
        env->messages().clear();
        const NewOperator op{QStringLiteral("企业总部"), code, name, password, password};
        if (CheckNewOperator(op) != Field::None || !AddOperator(op))
            return 0;
        // The lookup by name relies on CheckNewOperator refusing names already taken, in any
        // letter case.
        return Sql::toInt(env->scalar(QStringLiteral("select userid from userfiles where name=?"), {name}));
    }
    // Lists the right numbers gyqxmx holds for one operator.
    QStringList rightsOf(int userId)
    {
        QStringList out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), QStringLiteral("select qxno from gyqxmx where gyno=? order by qxno"), {userId});
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // Reads the log in autoid order, so last() is the line written most recently.
    QStringList logLines()
    {
        QStringList out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), QStringLiteral("select 操作流程 from 操作流程 order by autoid"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void loginCodesAreInRange()
    {
        // Draws 200 codes; each must parse as an integer and lie between 0 and the bound, so a
        // code that fails to parse fails on ok, and one out of range fails on the bounds.
        for (int i = 0; i < 200; ++i) {
            bool ok = false;
            const qint64 code = RandomLoginCode().toLongLong(&ok);
            QVERIFY(ok && code >= 0 && code < 1410065407);
        }
    }

    void newOperatorChecks_data()
    {
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        const QString hq = QStringLiteral("企业总部");
        auto s = [](const char *t) { return QString::fromUtf8(t); };
        // Field names the input the check rejects, and message is the last text it shows.
        QTest::newRow("no organisation") << QString() << s("c") << s("n") << s("p") << s("p") << int(Field::Shop) << s("请选择操作员所属企业机构!");
        QTest::newRow("no code") << hq << s("") << s("n") << s("p") << s("p") << int(Field::Code) << s("请为系统操作员分配登陆代码！!");
        QTest::newRow("no name") << hq << s("c") << s("") << s("p") << s("p") << int(Field::Name) << s("请输入新操作员名字!");
        QTest::newRow("no password") << hq << s("c") << s("n") << s("") << s("") << int(Field::Password) << s("请输入操作员口令!");
        QTest::newRow("confirmation differs") << hq << s("c") << s("n") << s("p") << s("q") << int(Field::Confirm) << s("确认操作口令不对，请重新输入!");
        // taken codes and names, whatever their letter case
        QTest::newRow("code taken") << hq << s("AB12") << s("n") << s("p") << s("p") << int(Field::Code) << s("操作代码已存在，请另行分配，请重新更改!");
        QTest::newRow("name taken") << hq << s("new") << s("alice") << s("p") << s("p") << int(Field::Name) << s("操作员名字和现有操作员不能相同，请重新更改!");
        // The fine row expects an empty last message: a passing check shows nothing.
        QTest::newRow("fine") << hq << s("new") << s("bob") << s("p") << s("p") << int(Field::None) << s("");
    }
    void newOperatorChecks()
    {
        QFETCH(QString, shop);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(int, field);
        QFETCH(QString, message);
        // QtTest runs init before every data row, so Alice with code ab12 is present for each row,
        // and AB12 and alice test the clash checks against other letter cases.
        env->exec(QStringLiteral("insert into userfiles(name,nameid,password) values('Alice','ab12','')"));
        QCOMPARE(int(CheckNewOperator({shop, code, name, password, confirm})), field);
        QCOMPARE(env->messages().last(), message);
    }

    void addedOperatorLogsInAndIsLogged()
    {
        // Every existing operator is switched to code login; the new row must copy that -1.
        env->exec(QStringLiteral("update userfiles set dmdl=-1"));   // code login in force
        G.ServerDate = QDate(2026, 5, 6);
        const int id = addOperator(QStringLiteral("王五"), QStringLiteral("ww"), QStringLiteral("secret"));
        // The administrator holds 1000, so a new operator's id lies above it.
        QVERIFY(id > 1000);
        // Exactly two messages: the question, then the success text.
        QCOMPARE(env->messages().texts(), (QStringList{QStringLiteral("是否新增操作人员 - 王五？ 选择 OK 确定、Cencel 取消！"),
                                                       QStringLiteral("新增操作员成功,操作员自行登陆后可修改密码！!")}));
        QCOMPARE(logLines(), QStringList{QStringLiteral("新增操作员（王五）")});
        // the new row follows the login style of the others
        QCOMPARE(n(QStringLiteral("select dmdl from userfiles where userid=?"), {id}), -1);
        LoginSession s;
        // A separate login session opens the test database through its server address and reads
        // what AddOperator stored.
        s.OpenAccount(TestEnv::serverAddress(env->databaseName()));
        QVERIFY(s.Verify(QStringLiteral("王五"), QStringLiteral("secret")));
        // The code was stored as ww; WW still finds the operator, so the code lookup ignores
        // letter case.
        QCOMPARE(s.NameByCode(QStringLiteral("WW")), QStringLiteral("王五"));

        // a question answered with Cancel adds nothing
        env->messages().clear();
        env->messages().answer(false);
        // With Cancel answered, AddOperator returns false and writes no userfiles row.
        QVERIFY(!AddOperator({QStringLiteral("企业总部"), QStringLiteral("x1"), QStringLiteral("赵六"), QStringLiteral("p"), QStringLiteral("p")}));
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where name='赵六'")), 0);
    }

    void ownPasswordAsksForTheOldOne()
    {
        const int id = addOperator(QStringLiteral("王五"), QStringLiteral("ww"), QStringLiteral("old"));
        const int other = addOperator(QStringLiteral("赵六"), QStringLiteral("zl"), QStringLiteral("keep"));
        G.OperatorId = id;
        G.OperatorName = QStringLiteral("王五");
        env->messages().clear();
        // The calls fill one more field each time; the Field returned names the missing or wrong
        // input, with its message.
        QCOMPARE(CheckPasswordChange({QStringLiteral("old"), QString(), QString()}), Field::Password);
        QCOMPARE(env->messages().last(), QStringLiteral("请输入新密码!"));
        QCOMPARE(CheckPasswordChange({QStringLiteral("old"), QStringLiteral("new"), QString()}), Field::Confirm);
        QCOMPARE(env->messages().last(), QStringLiteral("请确认密码!"));
        // neW differs from new only in letter case and is still refused, so the confirmation is
        // compared case-sensitively.
        QCOMPARE(CheckPasswordChange({QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("neW")}), Field::Confirm);
        QCOMPARE(env->messages().last(), QStringLiteral("确认新密码不对，请重新输入!"));
        // A wrong old password is caught even when the new password and its confirmation agree.
        QCOMPARE(CheckPasswordChange({QStringLiteral("wrong"), QStringLiteral("new"), QStringLiteral("new")}), Field::OldPassword);
        QCOMPARE(env->messages().last(), QStringLiteral("原密码不正确，请重新输入!"));
        QCOMPARE(CheckPasswordChange({QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new")}), Field::None);
        // ChangeOwnPassword works on G.OperatorId set above; the other operator's stored password
        // must still match keep.
        QVERIFY(ChangeOwnPassword({QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new")}));
        QCOMPARE(env->messages().last(), QStringLiteral("操作员密码修改成功，下次登陆就会生效!"));
        // Stored passwords are compared through Tlogin::PasswordMatches, not as plain text.
        QVERIFY(Tlogin::PasswordMatches(env->scalar(QStringLiteral("select password from userfiles where userid=?"), {id}).toString(),
                                        QStringLiteral("new")));
        QVERIFY(Tlogin::PasswordMatches(env->scalar(QStringLiteral("select password from userfiles where userid=?"), {other}).toString(),
                                        QStringLiteral("keep")));
        QCOMPARE(logLines().last(), QStringLiteral("修改操作密码（王五）"));
        // the administrator's empty password is the old one he confirms with an empty box
        G.OperatorId = 1000;
        QCOMPARE(CheckPasswordChange({QString(), QStringLiteral("a"), QStringLiteral("a")}), Field::None);
    }

    void resetLetsTheEmptyPasswordIn()
    {
        const int id = addOperator(QStringLiteral("王五"), QStringLiteral("ww"), QStringLiteral("secret"));
        // The name passed to ResetPassword is the one written in the log line.
        QVERIFY(ResetPassword(id, QStringLiteral("王五")));
        QCOMPARE(env->messages().last(), QStringLiteral("操作员密码重置成功,操作员自行登陆后可修改密码~！"));
        QCOMPARE(logLines().last(), QStringLiteral("清空操作员密码（王五）"));
        LoginSession s;
        s.OpenAccount(TestEnv::serverAddress(env->databaseName()));
        // After the reset the empty password logs in and the old one no longer does.
        QVERIFY(s.Verify(QStringLiteral("王五"), QString()));
        QVERIFY(!s.Verify(QStringLiteral("王五"), QStringLiteral("secret")));
    }

    void deletion()
    {
        // The administrator is refused before any question, and his row stays.
        QVERIFY(!DeleteOperator(1000, QStringLiteral("系统管理员")));
        QCOMPARE(env->messages().last(), QStringLiteral("系统数据,不能删除~!"));
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where userid=1000")), 1);

        const int busy = addOperator(QStringLiteral("王五"), QStringLiteral("ww"));
        // One 账户流水 row naming busy as 操作员 counts as business data.
        env->exec(QStringLiteral("insert into 账户流水(单号,款项类别,账户,操作员,收入金额) values('SR01-202601011001','收入',1,?,5)"), {busy});
        env->messages().clear();
        QVERIFY(!DeleteOperator(busy, QStringLiteral("王五")));
        // The refusal is the only message: no question is asked before it.
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("本操作员已产生业务数据,不能删除")});

        const int idle = addOperator(QStringLiteral("赵六"), QStringLiteral("zl"));
        // idle holds a right; rights alone do not block a deletion.
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(?,18)"), {idle});
        env->messages().clear();
        QVERIFY(DeleteOperator(idle, QStringLiteral("赵六")));
        QCOMPARE(env->messages().texts(), (QStringList{QStringLiteral("是否删除操作员(赵六)? 选择 OK 确定、Cencel 取消！"),
                                                       QStringLiteral("成功删除操作员~!")}));
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where userid=?"), {idle}), 0);
        QCOMPARE(logLines().last(), QStringLiteral("删除操作员（赵六）"));
    }

    void editingTheList()
    {
        const int a = addOperator(QStringLiteral("王五"), QStringLiteral("ww"));
        addOperator(QStringLiteral("赵六"), QStringLiteral("zl"));
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'分店')"));
        env->exec(QStringLiteral("insert into userfiles(name,nameid,shopid,stop) values('停用者','ty',2,-1)"));
        G.SeeAllShops = 0;
        G.OperatorShopId = 1;
        OpenOperatorList();
        DataSet &q = env->dm().QUser;
        QCOMPARE(q.recordCount(), 3);   // 1000 and the two of the own organisation, stopped ones hidden
        FilterOperatorList(2);
        QCOMPARE(q.recordCount(), 1);   // a chosen organisation shows its stopped operators too
        // Reopening restores the own-organisation list; the loop then moves q onto a's row, which
        // CheckOperatorEdit and SaveOperator work on.
        OpenOperatorList();
        for (q.first(); !q.eof() && q.integer(QStringLiteral("userid")) != a; q.next()) {}
        QCOMPARE(q.integer(QStringLiteral("userid")), a);

        env->messages().clear();
        // An empty name or code is refused first, each naming its field.
        QCOMPARE(CheckOperatorEdit(q, {QString(), QStringLiteral("ww"), QStringLiteral("企业总部")}), Field::Name);
        QCOMPARE(CheckOperatorEdit(q, {QStringLiteral("王五"), QString(), QStringLiteral("企业总部")}), Field::Code);
        QCOMPARE(CheckOperatorEdit(q, {QStringLiteral("赵六"), QStringLiteral("ww"), QStringLiteral("企业总部")}), Field::Name);
        QCOMPARE(env->messages().last(), QStringLiteral("操作员名字已经存在,请重新输入!"));
        // ZL clashes with 赵六's zl, so the code check ignores letter case too.
        QCOMPARE(CheckOperatorEdit(q, {QStringLiteral("王五"), QStringLiteral("ZL"), QStringLiteral("企业总部")}), Field::Code);
        QCOMPARE(env->messages().last(), QStringLiteral("操作员代码已经存在,请重新输入!"));
        // its own name and code in other letters are no clash
        QCOMPARE(CheckOperatorEdit(q, {QStringLiteral("王五"), QStringLiteral("WW"), QStringLiteral("分店")}), Field::None);
        // SaveOperator is called with q in edit mode on a's row.
        q.edit();
        QVERIFY(SaveOperator(q, {QStringLiteral("王五"), QStringLiteral("WW"), QStringLiteral("分店"), true}));
        // The stored row shows the code in its new letter case, 分店 as shopid 2, and the true stop
        // flag as -1.
        QCOMPARE(env->scalar(QStringLiteral("select nameid||'/'||shopid||'/'||stop from userfiles where userid=?"), {a}).toString(),
                 QStringLiteral("WW/2/-1"));
    }

    void grants()
    {
        // Rights 11 and 234 are granted before the page opens, so owned starts with 2 rows.
        const int id = addOperator(QStringLiteral("王五"), QStringLiteral("ww"));
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(?,11),(?,234)"), {id, id});
        RightsPage page;
        page.Open(id, QStringLiteral("王五"));
        QCOMPARE(page.groups.recordCount(), 8);
        QCOMPARE(page.owned.recordCount(), 2);

        // 增加所有权限 replaces everything with all but the high rights
        env->messages().clear();
        QVERIFY(page.GrantAll());
        QCOMPARE(env->messages().last(), QStringLiteral("操作员-王五 成功增加所有权限,几个比够重要的高级权限需人手分配！"));
        const int all = n(QStringLiteral("select count(*) from 权限明细"));
        // Whatever the operator held before, he ends with the rights table less six, none of them
        // a HighRights number.
        QCOMPARE(rightsOf(id).size(), all - 6);
        for (int high : HighRights)
            QVERIFY(!rightsOf(id).contains(QString::number(high)));
        // The bulk grant leaves no gyqxmx row without an operator.
        QCOMPARE(n(QStringLiteral("select count(*) from gyqxmx where gyno is null")), 0);
        QCOMPARE(logLines().last(), QStringLiteral("增加所有权限（王五）"));

        // one right by hand; a second time it is refused
        page.ChooseGroup(5);
        // Group 5 is chosen so rights lists its entries; the loop stops on right 44, which
        // GrantAll left out.
        for (page.rights.first(); page.rights.integer(QStringLiteral("编号")) != 44; page.rights.next()) {}
        env->messages().clear();
        QVERIFY(page.GrantCurrent());
        QVERIFY(rightsOf(id).contains(QStringLiteral("44")));
        // The second GrantCurrent finds 44 already held, shows one message and adds no second row.
        QVERIFY(!page.GrantCurrent());
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("本条权限已添加，操作取消！")});
        QCOMPARE(n(QStringLiteral("select count(*) from gyqxmx where gyno=? and qxno=44"), {id}), 1);
        // The log line carries the operator, the right's name and its number.
        QCOMPARE(logLines().last(), QStringLiteral("增加单项权限（王五-业务审核（44））"));

        // removing one, a group and all
        for (page.owned.first(); page.owned.integer(QStringLiteral("qxno")) != 44; page.owned.next()) {}
        QVERIFY(page.RevokeCurrent());
        QVERIFY(!rightsOf(id).contains(QStringLiteral("44")));
        page.ChooseGroup(2);
        // RevokeGroup empties owned for the chosen group; GrantGroup then puts back as many rows
        // as group 2 has in 权限明细.
        QVERIFY(page.RevokeGroup());
        QCOMPARE(page.owned.recordCount(), 0);
        QVERIFY(page.GrantGroup());
        QCOMPARE(page.owned.recordCount(), n(QStringLiteral("select count(*) from 权限明细 where 组别=2")));
        QVERIFY(page.RevokeAll());
        QCOMPARE(rightsOf(id), QStringList());
        QCOMPARE(env->messages().last(), QStringLiteral("删除操作员-王五 所有操作权限成功！"));
        // The last four log lines follow the four changes in order, each with its own wording.
        QCOMPARE(logLines().mid(logLines().size() - 4),
                 (QStringList{QStringLiteral("删除单项权限（王五-业务审核（44））"), QStringLiteral("删除本组权限（王五-采购管理）"),
                              QStringLiteral("增加本组权限（王五-采购管理）"), QStringLiteral("删除所有权限（王五）")}));
        // the grants take effect at the next rights check
        G.OperatorId = id;
        // The operator holds nothing now, so the check for right 18 fails.
        QVERIFY(!Session::CheckRight(18));
    }

    void aRightsChangeAndItsLogLineStandOrFallTogether()
    {
        // addOperator gave him pw, which the failed reset must leave in place.
        const int id = addOperator(QStringLiteral("王五"), QStringLiteral("ww"));
        RightsPage page;
        page.Open(id, QStringLiteral("王五"));
        // the log cannot be written: the grant is not kept either
        env->exec(QStringLiteral("alter table 操作流程 add constraint no_more check (操作员ID < 0) not valid"));
        env->messages().clear();
        QVERIFY(!page.GrantAll());
        // The grant fails with the database's refusal message, and no right is kept without its
        // log line.
        QCOMPARE(env->messages().last(), QStringLiteral("提交数据到主机服务器不成功：录入的数据不符合数据库的规定,数据没有保存,请检查录入的数据~!"));
        QCOMPARE(rightsOf(id), QStringList());
        // ResetPassword fails the same way, and the stored password still matches pw.
        QVERIFY(!ResetPassword(id, QStringLiteral("王五")));
        QVERIFY(Tlogin::PasswordMatches(env->scalar(QStringLiteral("select password from userfiles where userid=?"), {id}).toString(), QStringLiteral("pw")));
    }

    void twoAdministratorsGrantingAtOnce()
    {
        const int x = addOperator(QStringLiteral("王五"), QStringLiteral("ww"));
        const int y = addOperator(QStringLiteral("赵六"), QStringLiteral("zl"));
        // an older workstation's bulk grant halfway: rows of nobody yet
        env->exec(QStringLiteral("insert into gyqxmx(qxno) values(1),(2)"));
        // another administrator is granting 赵六 his group, not yet committed
        Station other(env->databaseName());
        Transaction t(other.db());
        GrantGroupRows(other.db(), y, 3);
        // meanwhile 王五 gets everything here
        RightsPage page;
        page.Open(x, QStringLiteral("王五"));
        QVERIFY(page.GrantAll());
        // Committing after GrantAll shows that neither writer disturbed the other.
        t.commit();
        // 王五 gets exactly the rights table less 11, 44, 234, 38, 39 and 235; the two ownerless
        // rows and 赵六's rows are not counted for him.
        QCOMPARE(rightsOf(x).size(), n(QStringLiteral("select count(*) from 权限明细 where 编号 not in (11,44,234,38,39,235)")));
        QCOMPARE(rightsOf(y).size(), n(QStringLiteral("select count(*) from 权限明细 where 组别=3")));
        QCOMPARE(n(QStringLiteral("select count(*) from gyqxmx where gyno is null")), 2);   // nobody took the others' rows

    }
};

QTEST_MAIN(TstOperators)
#include "tst_operators.moc"
