// The database platform tool against the test server: account sets made from
// the template, the list's checks, deleting, backup and restore, first
// installation and attaching.
#include "AccountSetPlatform.h"
#include "DatabaseName.h"
#include "PgTools.h"
#include "ServerConnection.h"
#include "Sql.h"
#include "TestEnv.h"
#include "bexwell/TForm1.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QUuid>
#include <QtTest>

#include "Libraries.h"

namespace {

// Builds a per-run database or role name as "t_<process id>_<tag>_<six characters of a fresh
// UUID>". The second arg call fills %2 and %3 together. For example, pid 4321 and tag "p" give
// "t_4321_p_" followed by six hex characters. Two calls or two parallel runs therefore do not
// clash. The names are lower case, so they need no quoting in SQL.
QString uniqueName(const QString &tag)
{
    return QStringLiteral("t_%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(tag,
                                                                                      QUuid::createUuid().toString(QUuid::Id128).left(6));
}

// Opens a new connection to the named database for each call, runs the query through Sql::scalar
// and turns the single value into an int. The test therefore reads committed state from outside
// the platform under test. The connection ends when the call returns.
int count(const QString &database, const QString &sql, const QVariantList &params = {})
{
    ServerConnection c(TestEnv::serverAddress(database));
    return Sql::toInt(Sql::scalar(c.db(), sql, params));
}

// Runs one statement on its own connection and drops any result. Tests use it to change catalogue
// rows and set data behind the platform's back.
void exec(const QString &database, const QString &sql, const QVariantList &params = {})
{
    ServerConnection c(TestEnv::serverAddress(database));
    Sql::exec(c.db(), sql, params);
}

// True only when pg_database holds exactly one row of that exact name. The lookup runs in the
// postgres database, so it works even when the database itself is gone.
bool exists(const QString &database)
{
    return count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname=?"), {database}) == 1;
}

// Polls pg_stat_activity until no backend is attached to the database, for up to 60 seconds. It is
// needed because a connection from count or exec can outlive its close for a moment, and a login
// that may end only its own sessions would otherwise meet it.
void waitForNoSessions(const QString &database)
{
    QTRY_VERIFY_WITH_TIMEOUT(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_stat_activity where datname=?"),
                                   {database}) == 0,
                             60000);
}

// Today as eight digits, year then month then day. This is the form expected inside the codes of
// new sets, between the leading N and the row number.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Each test gets a fresh TestEnv, catalogue copy and platform in init(), and cleanup() drops every
// database the test could have made. The template database alone lives for the whole run.
class TstBexwell : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Built once in initTestCase and shared by every test's config. dropMadeDatabases skips it;
    // cleanupTestCase drops it.
    QString templateDb;
    // The per-test copy of the zazo catalogue made in init(). It always joins the drop list even
    // if the name query misses it.
    QString catalogClone;
    // Databases a test creates under names the drop patterns do not match, such as a template made
    // by another login. They are cleared after each cleanup.
    QStringList extraDrops;
    // A login role made by a test. It is dropped only after the databases, because a role that
    // still owns databases cannot be dropped.
    QString roleToDrop;
    // Rebuilt in init(). Tests change fields on it before building extra platforms, so those
    // changes never leak into the next test.
    PlatformConfig cfg;
    // The platform under test, made from cfg in init(). A test may replace it, as
    // deleteRefusesTheSystemSets does.
    std::unique_ptr<AccountSetPlatform> p;

    // Every database that a test may have made, dropped after it.
    void dropMadeDatabases()
    {
        // The platform is destroyed first, so no connection it may hold stays open to a database
        // about to be dropped.
        p.reset();
        QStringList names;
        {
            // The block ends the query and its connection before the drops start.
            ServerConnection c(TestEnv::serverAddress(QStringLiteral("postgres")));
            // Matches every new set code (they start with N), plus the catalogue and primary names
            // followed by anything. That also covers names with suffixes such as name_xyz that the
            // tests check for.
            QSqlQuery q = Sql::exec(c.db(), QStringLiteral("select datname from pg_database where datname like ? or datname like ? or datname like ?"),
                                    {QStringLiteral("N%"), cfg.catalogDb + QLatin1Char('%'), cfg.primaryDb + QLatin1Char('%')});
            // Added by hand as well as by the query, because the catalogue clone can also match
            // its own prefix pattern.
            names << catalogClone << extraDrops;
            while (q.next())
                names << q.value(0).toString();
        }
        // The catalogue clone and its pattern match can both list the same name; without this the
        // second drop would target a database already gone.
        names.removeDuplicates();
        // Skips the shared template and the two fixed names, which tests only read. Each name is
        // wrapped in double quotes so mixed-case codes such as HytData are dropped as written
        // rather than folded to lower case.
        for (const QString &n : names)
            if (n != templateDb && n != QStringLiteral("zazo") && n != QStringLiteral("hytdata"))
                TestEnv::dropDatabase(QLatin1Char('"') + n + QLatin1Char('"'));
    }

    // The chosen row of the list by its code.
    void choose(const QString &code, AccountSetPlatform *on = nullptr)
    {
        // Uses the platform passed in, else the test's own. It scans the list for the first exact,
        // case-sensitive code match and makes that the current record. If no row matches, the test
        // fails from inside this helper.
        DataSet &l = (on ? on : p.get())->List();
        for (int i = 0; i < l.recordCount(); ++i)
            if (l.valueAt(i, QStringLiteral("账套代码")).toString() == code) {
                l.setRecNo(i);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row for ") + code));
    }

    // Queues a yes for the confirmation question before calling NewSet. It returns an empty string
    // when NewSet refuses. Otherwise it reads the code from the list's current row, which relies
    // on NewSet leaving the list standing on the new set.
    QString newSet(const QString &name, AccountSetPlatform *on = nullptr)
    {
        AccountSetPlatform &platform = on ? *on : *p;
        env->messages().answer(true);
        if (!platform.NewSet(name))
            return QString();
        return platform.List().text(QStringLiteral("账套代码"));
    }

private slots:
    // A throwaway platform given only the server and the template name builds the template once.
    // Every test then copies sets from it.
    void initTestCase()
    {
        templateDb = uniqueName(QStringLiteral("tpl"));
        PlatformConfig c;
        c.server = TestEnv::serverAddress(QString());
        c.templateDb = templateDb;
        AccountSetPlatform(c).EnsureTemplate();
    }

    // The template is dropped here only, after the last test.
    void cleanupTestCase()
    {
        TestEnv::dropDatabase(templateDb);
    }

    // Each test starts in the standalone run mode with its own message script and home folder. The
    // data folder ends in a slash because file names are appended to it directly. The primary
    // database gets a fresh name that is not created here; tests or the platform create it.
    void init()
    {
        env = std::make_unique<TestEnv>();
        cfg = PlatformConfig();
        cfg.server = TestEnv::serverAddress(QString());
        cfg.runMode = QStringLiteral("单机");
        cfg.dataDir = env->home() + QStringLiteral("data/");
        catalogClone = TestEnv::createDatabase(QStringLiteral("zazo"));
        cfg.catalogDb = catalogClone;
        cfg.primaryDb = uniqueName(QStringLiteral("p"));
        cfg.templateDb = templateDb;
        p = std::make_unique<AccountSetPlatform>(cfg);
    }

    // Order matters: databases are dropped first, then the role that may own them, and the
    // environment last.
    void cleanup()
    {
        dropMadeDatabases();
        extraDrops.clear();
        if (!roleToDrop.isEmpty())
            exec(QStringLiteral("postgres"), QStringLiteral("drop role if exists ") + roleToDrop);
        roleToDrop.clear();
        env.reset();
    }

    // An unchanged oid proves EnsureTemplate kept the existing template instead of recreating it.
    // The userid 1000 row shows the template carries its seed data.
    void templateIsBuiltOnceAndRebuiltWhenTheSchemaChanges()
    {
        const QString oidSql = QStringLiteral("select oid::bigint from pg_database where datname=?");
        const int before = count(QStringLiteral("postgres"), oidSql, {templateDb});
        p->EnsureTemplate();
        QCOMPARE(count(QStringLiteral("postgres"), oidSql, {templateDb}), before);
        QCOMPARE(count(templateDb, QStringLiteral("select count(*) from userfiles where userid=1000")), 1);

        // a template of an older schema is replaced
        exec(QStringLiteral("postgres"), QStringLiteral("comment on database %1 is 'korvane account schema old'").arg(templateDb));
        // The comment now names an older schema, so EnsureTemplate must build a new database: a
        // different oid.
        p->EnsureTemplate();
        QVERIFY(count(QStringLiteral("postgres"), oidSql, {templateDb}) != before);
        QCOMPARE(count(templateDb, QStringLiteral("select count(*) from userfiles where userid=1000")), 1);
        // In LIKE the underscore is itself a wildcard, so this pattern catches any name that is
        // the template's name plus one or more characters, such as a half-built copy left by the
        // rebuild.
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname like ?"), {templateDb + QStringLiteral("_%")}), 0);
    }

    // The catalogue clone starts with two rows. A third row with the 网上提交 code is added and must
    // not appear in the loaded list.
    void listLeavesOutOnlineRowsAndTheInternetModeDoesNothing()
    {
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码,建账日期) values('网上','网上提交',current_date)"));
        QVERIFY(p->LoadList());
        QCOMPARE(p->List().recordCount(), 2);

        // In the 互联网 mode LoadList fails and AddLatest neither shows a message nor adds a row.
        cfg.runMode = QStringLiteral("互联网");
        AccountSetPlatform remote(cfg);
        QVERIFY(!remote.LoadList());
        exec(cfg.catalogDb, QStringLiteral("delete from sjkname where 编号=1"));
        remote.AddLatest();
        QVERIFY(env->messages().shown.isEmpty());
        // 2 seed rows + 1 online row − 1 deleted row = 2, so AddLatest added nothing.
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname")), 2);

        // an operation on a set first asks for the list and loads it
        QVERIFY(!remote.NewSet(QStringLiteral("x")));
        // NewSet first loads the list itself, and in this mode that load fails with this prompt.
        QCOMPARE(env->messages().last(), QStringLiteral("请先打开账套~!"));

        // a catalogue that is not there
        cfg.runMode = QStringLiteral("单机");
        // A name that was never created, so the catalogue database is missing.
        cfg.catalogDb = uniqueName(QStringLiteral("none"));
        AccountSetPlatform missing(cfg);
        QVERIFY(!missing.LoadList());
        QCOMPARE(env->messages().last(), QStringLiteral("SQL数据库未安装或未附加系统所需数据库！"));
    }

    // Rows 3 to 7 are forced in and the identity restarts at 8. The next row number, and thus the
    // last part of the code, must be 8: N, then today's digits, then 8.
    void newSetGetsTheDatedCodeAndAWorkingSchema()
    {
        // the newest row is 7: the next set is number 8
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(编号,账套名称,账套代码,建账日期) overriding system value "
                                           "select n, 'set'||n, 'S'||n, current_date from generate_series(3,7) n"));
        exec(cfg.catalogDb, QStringLiteral("alter table sjkname alter column 编号 restart with 8"));
        QVERIFY(p->LoadList());

        const QString code = newSet(QStringLiteral("分店账套"));
        // The code joins N, the creation date and the new row's number.
        QCOMPARE(code, QStringLiteral("N") + today() + QStringLiteral("8"));
        QCOMPARE(env->messages().last(), QStringLiteral("新套账增设成功"));
        // The question is the first message shown and the success message the last.
        QCOMPARE(env->messages().shown.first().text, QStringLiteral("是否新增账套-分店账套?"));
        QVERIFY(exists(code));
        QCOMPARE(count(code, QStringLiteral("select count(*) from userfiles where userid=1000")), 1);
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname where 账套代码=? and 账套名称=? and 建账日期=current_date"),
                       {code, QStringLiteral("分店账套")}), 1);
        // 2 seed rows + 5 forced rows + the new set = 8.
        QCOMPARE(p->List().recordCount(), 8);
    }

    // Each case gives a name, the scripted answer to the question, and the last message expected.
    // "shop A" must clash with the stored 'Shop a', so name comparison ignores letter case. A name
    // of blanks counts as empty. A no answer leaves the question as the last message.
    void newSetRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("taken") << QStringLiteral("企业账套") << true << QStringLiteral("账套名称已存在,请重新输入!");
        QTest::newRow("taken in other letter case") << QStringLiteral("shop A") << true << QStringLiteral("账套名称已存在,请重新输入!");
        QTest::newRow("empty") << QStringLiteral("  ") << true << QStringLiteral("账套名称不能为空,请重新输入!");
        QTest::newRow("answered no") << QStringLiteral("新账套") << false << QStringLiteral("是否新增账套-新账套?");
    }
    void newSetRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        // With this row the catalogue holds 3 rows. The final count proves no refusal added a
        // fourth.
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码) values('Shop a','S1')"));
        QVERIFY(p->LoadList());
        env->messages().answer(answer);
        QVERIFY(!p->NewSet(name));
        QCOMPARE(env->messages().last(), message);
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname")), 3);
    }

    // A session on the template makes CREATE DATABASE with that template fail on the server.
    void newSetWhoseDatabaseFailsLeavesNoRow()
    {
        QVERIFY(p->LoadList());
        // a session on the template keeps CREATE DATABASE from copying it
        ServerConnection busy(TestEnv::serverAddress(templateDb));
        env->messages().answer(true);
        // The failure reaches the caller as DbError. The catalogue still has its 2 rows, so no row
        // is written for a set whose database was not made.
        QVERIFY_THROWS_EXCEPTION(DbError, p->NewSet(QStringLiteral("失败账套")));
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname")), 2);
    }

    // The set's own name is accepted again, so the duplicate check leaves out the current row.
    void renameRefusesEmptyAndTakenNames()
    {
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码) values('门店','S1')"));
        QVERIFY(p->LoadList());
        choose(QStringLiteral("S1"));

        QVERIFY(!p->RenameSet(QStringLiteral("企业账套")));
        QCOMPARE(env->messages().last(), QStringLiteral("账套名称已存在,请重新输入!"));
        QVERIFY(!p->RenameSet(QString()));
        QCOMPARE(env->messages().last(), QStringLiteral("账套名称不能为空,请重新输入!"));
        // its own name again is no duplicate
        QVERIFY(p->RenameSet(QStringLiteral("门店")));
        // After this rename the last message is the question naming the old name, so no further
        // message follows a successful rename.
        QVERIFY(p->RenameSet(QStringLiteral("总店")));
        QCOMPARE(env->messages().last(), QStringLiteral("是否修改账套-门店?"));
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname where 账套代码='S1' and 账套名称='总店'")), 1);
        QCOMPARE(p->List().text(QStringLiteral("账套名称")), QStringLiteral("总店"));
    }

    // Codes refused by name (the primary code and VOZI, in any letter case) give one message. Rows
    // 1 and 2 under any other code give another. Moving a row to number 9 or 8 shows that the code
    // check alone catches it.
    void deleteRefusesTheSystemSets_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("row 1") << QString() << QStringLiteral("hytdata") << QStringLiteral("系统必需账套，不能删除!");
        QTest::newRow("row 2") << QString() << QStringLiteral("VOZI") << QStringLiteral("系统必需账套，不能删除!");
        QTest::newRow("row 1 under another code") << QStringLiteral("update sjkname set 账套代码='other1' where 编号=1")
                                                  << QStringLiteral("other1") << QStringLiteral("系统数据，不能删除!");
        QTest::newRow("row 2 under another code") << QStringLiteral("update sjkname set 账套代码='other2' where 编号=2")
                                                  << QStringLiteral("other2") << QStringLiteral("系统数据，不能删除!");
        QTest::newRow("primary code in other letters") << QStringLiteral("update sjkname set 账套代码='HytData', 编号=9 where 编号=1")
                                                       << QStringLiteral("HytData") << QStringLiteral("系统必需账套，不能删除!");
        QTest::newRow("VOZI in other letters") << QStringLiteral("update sjkname set 账套代码='vozi', 编号=8 where 编号=2")
                                               << QStringLiteral("vozi") << QStringLiteral("系统必需账套，不能删除!");
    }
    // The primary name is set to hytdata so that the catalogue's row with that code counts as the
    // primary set.
    void deleteRefusesTheSystemSets()
    {
        QFETCH(QString, setup);
        QFETCH(QString, code);
        QFETCH(QString, message);
        PlatformConfig withRealNames = cfg;
        withRealNames.primaryDb = QStringLiteral("hytdata");
        p = std::make_unique<AccountSetPlatform>(withRealNames);
        if (!setup.isEmpty())
            exec(cfg.catalogDb, setup);
        QVERIFY(p->LoadList());
        choose(code);
        QVERIFY(!p->DeleteSet());
        QCOMPARE(env->messages().last(), message);
        // One message means the refusal came before the delete confirmation.
        QCOMPARE(env->messages().shown.size(), 1);   // refused before any question
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname")), 2);
    }

    // An open session on the new set forces the second question, which reports the number of other
    // connections.
    void deleteAsksBeforeEndingSessionsAndDropsThenForgets()
    {
        QVERIFY(p->LoadList());
        const QString code = newSet(QStringLiteral("临时账套"));
        QVERIFY(!code.isEmpty());
        auto session = std::make_unique<ServerConnection>(TestEnv::serverAddress(code));

        // keeping the other session keeps the set
        env->messages().clear();
        // Yes to the delete question, no to ending the 1 other session: nothing is dropped.
        env->messages().answer(true);
        env->messages().answer(false);
        QVERIFY(!p->DeleteSet());
        QCOMPARE(env->messages().shown.size(), 2);
        QVERIFY(env->messages().last().contains(QStringLiteral("1 个连接")));
        QVERIFY(exists(code));

        // answered no at the first question
        env->messages().clear();
        // No at the first question stops before the sessions question, so the delete question is
        // the last message.
        env->messages().answer(false);
        QVERIFY(!p->DeleteSet());
        QCOMPARE(env->messages().last(), QStringLiteral("是否删除账套-临时账套? 请在执行删除前先备份，以免数据永久掉失!"));

        env->messages().clear();
        // No answer is queued here and the session is still open, yet the delete is expected to go
        // through, drop the database and remove its catalogue row.
        QVERIFY(p->DeleteSet());
        QCOMPARE(env->messages().last(), QStringLiteral("删除数据库成功"));
        QVERIFY(!exists(code));
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname where 账套代码=?"), {code}), 0);
        // Back to the 2 seed rows once the new set is forgotten.
        QCOMPARE(p->List().recordCount(), 2);
        // The connection is released only after its server session was ended by the delete.
        session.reset();
    }

    // Set a gets 25 users on top of the template's user 1000, plus a marker row. Its backup is
    // then restored into set b, and both sets must list the same users.
    void backupRestoredIntoANewSetHasTheSameRows()
    {
        QVERIFY(p->LoadList());
        const QString a = newSet(QStringLiteral("甲"));
        exec(a, QStringLiteral("insert into userfiles(name,password) select '员工'||n, md5(n::text) from generate_series(1,25) n"));
        exec(a, QStringLiteral("insert into 操作流程(操作员ID,操作流程) values(1000,'备份前')"));
        choose(a);
        // The proposed backup path begins with the data folder and the set's name.
        QVERIFY(p->ProposedBackupFile().startsWith(cfg.dataDir + QStringLiteral("甲")));
        const QString file = cfg.dataDir + QStringLiteral("甲.bak");
        {
            // an older file of that name is overwritten
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old backup");
        }
        p->Backup(file);
        QCOMPARE(env->messages().last(), QStringLiteral("账套备份成功~!"));
        // A real dump is well over 1000 bytes, unlike the 10-byte old file written above, so this
        // proves the file was overwritten.
        const qint64 size = QFileInfo(file).size();
        QVERIFY(size > 1000);
        // No file.part stays behind after the backup.
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
        // a backup that fails leaves the last good file alone
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码) values('无库','S9')"));
        QVERIFY(p->LoadList());
        choose(QStringLiteral("S9"));
        QVERIFY_THROWS_EXCEPTION(DbError, p->Backup(file));
        // The size of the good backup is unchanged after the failed one.
        QCOMPARE(QFileInfo(file).size(), size);
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));

        const QString b = newSet(QStringLiteral("乙"));
        choose(b);
        env->messages().answer(true);
        // The confirmation names the target set, not the set the file came from.
        QVERIFY(p->ConfirmRestore());
        QCOMPARE(env->messages().last(), QStringLiteral("是否还原-乙 的账套数据"));
        QVERIFY(p->Restore(file));
        QCOMPARE(env->messages().last(), QStringLiteral("数据库恢复成功~!"));
        const QString rows = QStringLiteral("select string_agg(name||'/'||coalesce(password,''), ',' order by userid) from userfiles");
        ServerConnection ca(TestEnv::serverAddress(a)), cb(TestEnv::serverAddress(b));
        QCOMPARE(Sql::scalar(cb.db(), rows).toString(), Sql::scalar(ca.db(), rows).toString());
        QCOMPARE(Sql::toInt(Sql::scalar(cb.db(), QStringLiteral("select count(*) from 操作流程 where 操作流程='备份前'"))), 1);
        // the set keeps working: identities go on after the restored rows
        Sql::exec(cb.db(), QStringLiteral("insert into userfiles(name) values('新员工')"));
        // No database named b plus a suffix is left from the restore.
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname like ?"), {b + QStringLiteral("_%")}), 0);
    }

    // Cases: a file that is plain text, and a real backup cut to two thirds of its size.
    void failedRestoreLeavesTheOldSetIntact_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("not a backup") << false;
        QTest::newRow("cut off") << true;
    }
    void failedRestoreLeavesTheOldSetIntact()
    {
        QFETCH(bool, truncated);
        QVERIFY(p->LoadList());
        const QString a = newSet(QStringLiteral("甲"));
        // 500 users plus the template's user 1000 give the 501 checked below.
        exec(a, QStringLiteral("insert into userfiles(name) select 'u'||n from generate_series(1,500) n"));
        choose(a);
        const QString file = cfg.dataDir + QStringLiteral("bad.bak");
        if (truncated) {
            p->Backup(file);
            QFile f(file);
            QVERIFY(f.resize(f.size() * 2 / 3));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is no backup of an account set\n");
        }
        // Written after the backup, so finding it afterwards proves the old set was kept rather
        // than replaced by the file.
        exec(a, QStringLiteral("insert into 操作流程(操作员ID,操作流程) values(1000,'恢复前')"));
        QVERIFY_THROWS_EXCEPTION(DbError, p->Restore(file));
        QCOMPARE(count(a, QStringLiteral("select count(*) from userfiles")), 501);
        QCOMPARE(count(a, QStringLiteral("select count(*) from 操作流程 where 操作流程='恢复前'")), 1);
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname like ?"), {a + QStringLiteral("_%")}), 0);
    }

    // Stopped while pg_dump or pg_restore runs: the old file, the old set stay.
    void stoppedBackupAndRestoreChangeNothing()
    {
        // Step returns true for the first n calls and false from then on. With n = 0 the very
        // first step stops; with 1000000 no run here ever stops.
        struct StopAfter : PgTools::Progress {
            int steps;
            explicit StopAfter(int n) : steps(n) {}
            bool Step(const QString &) override { return steps-- > 0; }
        };
        QVERIFY(p->LoadList());
        const QString a = newSet(QStringLiteral("甲"));
        choose(a);
        const QString file = cfg.dataDir + QStringLiteral("a.bak");
        StopAfter never(1000000);
        QVERIFY(p->Backup(file, &never));
        // The whole good backup as bytes, compared after the stopped run.
        const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        exec(a, QStringLiteral("insert into userfiles(name) values('备份后')"));

        StopAfter stop(0);
        env->messages().clear();
        // A stopped backup returns false and keeps the earlier file byte for byte.
        QVERIFY(!p->Backup(file, &stop));
        QCOMPARE(env->messages().last(), QStringLiteral("账套备份已取消，原有备份文件保持不变~!"));
        QCOMPARE([&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }(), before);
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));

        StopAfter stopRestore(0);
        // A stopped restore returns false; the row added after the backup shows the set was not
        // replaced.
        QVERIFY(!p->Restore(file, &stopRestore));
        QCOMPARE(env->messages().last(), QStringLiteral("账套恢复已取消，原有账套数据保持不变~!"));
        QCOMPARE(count(a, QStringLiteral("select count(*) from userfiles where name='备份后'")), 1);
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname like ?"), {a + QStringLiteral("_%")}), 0);
    }

    // Another session is open on the set while it is restored.
    void restoreEndsOtherSessionsOnlyWhenAllowed()
    {
        QVERIFY(p->LoadList());
        const QString a = newSet(QStringLiteral("甲"));
        choose(a);
        const QString file = cfg.dataDir + QStringLiteral("a.bak");
        p->Backup(file);
        exec(a, QStringLiteral("insert into userfiles(name) values('备份后')"));
        auto session = std::make_unique<ServerConnection>(TestEnv::serverAddress(a));

        // No to ending that session refuses the restore, and the row added after the backup stays.
        env->messages().answer(false);
        QVERIFY(!p->Restore(file));
        QCOMPARE(count(a, QStringLiteral("select count(*) from userfiles where name='备份后'")), 1);

        // Yes ends the session, and the restore brings the set back to the backup, without the
        // later row.
        env->messages().answer(true);
        QVERIFY(p->Restore(file));
        QCOMPARE(count(a, QStringLiteral("select count(*) from userfiles where name='备份后'")), 0);
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database where datname like ?"), {a + QStringLiteral("_%")}), 0);
        session.reset();
    }

    // The catalogue name does not exist and no list is loaded, so AttachOrInstall takes the
    // first-installation path.
    void firstInstallCreatesTheCatalogueAndThePrimarySet()
    {
        cfg.catalogDb = uniqueName(QStringLiteral("cat"));
        AccountSetPlatform fresh(cfg);
        fresh.AttachOrInstall();   // no list loaded: the first installation
        // Two messages in order: the catalogue created, then the primary set added.
        QCOMPARE(env->messages().texts(), QStringList({QStringLiteral("账套档案数据库附加成功~!"), QStringLiteral("新套账增设成功")}));
        // The new catalogue's row 1 is dated today, and the primary set holds user 1000.
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname where 编号=1 and 建账日期=current_date")), 1);
        QCOMPARE(count(cfg.primaryDb, QStringLiteral("select count(*) from userfiles where userid=1000")), 1);
        QVERIFY(fresh.ListLoaded());

        // a second run finds both and changes nothing
        exec(cfg.primaryDb, QStringLiteral("insert into userfiles(name) values('已有数据')"));
        env->messages().clear();
        // Both databases now exist. The second message changes and the marker row shows the
        // primary set was left as it was.
        fresh.FirstInstall();
        QCOMPARE(env->messages().texts(), QStringList({QStringLiteral("账套档案数据库附加成功~!"), QStringLiteral("重新附加正式帐数据库成功~!")}));
        QCOMPARE(count(cfg.primaryDb, QStringLiteral("select count(*) from userfiles where name='已有数据'")), 1);
    }

    // Set a's backup is written into the data folder twice: under the primary name and under the
    // code of a later catalogue row. Those files are what FirstInstall and AttachOrInstall read.
    void firstInstallAndAttachTakeDumpsFromTheDataFolder()
    {
        // a shipped primary set
        QVERIFY(p->LoadList());
        const QString a = newSet(QStringLiteral("样本"));
        exec(a, QStringLiteral("insert into userfiles(name) values('样本数据')"));
        choose(a);
        p->Backup(cfg.dataDir + cfg.primaryDb + QStringLiteral(".bak"));
        p->Backup(cfg.dataDir + QStringLiteral("N20240101") + QStringLiteral("99.bak"));

        env->messages().clear();
        // The catalogue exists but the primary database does not, so FirstInstall restores it from
        // primaryDb.bak, as the marker row shows.
        p->FirstInstall();
        QCOMPARE(env->messages().texts(), QStringList({QStringLiteral("账套档案数据库附加成功~!"), QStringLiteral("重新附加正式帐数据库成功~!")}));
        QCOMPARE(count(cfg.primaryDb, QStringLiteral("select count(*) from userfiles where name='样本数据'")), 1);

        // attach the chosen set from its file
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码) values('旧账套','N2024010199')"));
        QVERIFY(p->LoadList());
        choose(QStringLiteral("N2024010199"));
        env->messages().clear();
        // With the list loaded, AttachOrInstall attaches the chosen row's set from its file.
        p->AttachOrInstall();
        QCOMPARE(env->messages().last(), QStringLiteral("数据库附加成功~!"));
        QCOMPARE(count(QStringLiteral("N2024010199"), QStringLiteral("select count(*) from userfiles where name='样本数据'")), 1);
        // attaching again, or without a file, fails and changes nothing
        p->AttachAccountSet();
        QCOMPARE(env->messages().last(), QStringLiteral("数据库附加失败~!请检查SQL数据库平台是否正确安装。"));
        QCOMPARE(count(QStringLiteral("N2024010199"), QStringLiteral("select count(*) from userfiles where name='样本数据'")), 1);
        // VOZI has no file in the data folder; the attach fails and creates no database.
        choose(QStringLiteral("VOZI"));
        p->AttachAccountSet();
        QCOMPARE(env->messages().last(), QStringLiteral("数据库附加失败~!请检查SQL数据库平台是否正确安装。"));
        QVERIFY(!exists(QStringLiteral("VOZI")));
    }

    // With row 1 gone, AddLatest adds a row for the primary set and loads the list.
    void addLatestPutsThePrimarySetInOnce()
    {
        exec(cfg.catalogDb, QStringLiteral("delete from sjkname where 编号=1"));
        p->AddLatest();
        QCOMPARE(env->messages().last(), QStringLiteral("成功添加最新版本数据库列表~!"));
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname where 账套代码=? and 账套名称='恒远通(最新版)'"), {cfg.primaryDb}), 1);
        QVERIFY(p->ListLoaded());
        p->AddLatest();
        QCOMPARE(env->messages().last(), QStringLiteral("最新版本在数据列表忆存在~!"));
        // A second call only reports the entry is there: 1 remaining seed row + the added row = 2.
        QCOMPARE(count(cfg.catalogDb, QStringLiteral("select count(*) from sjkname")), 2);

        // A catalogue that does not exist gives its own message.
        cfg.catalogDb = uniqueName(QStringLiteral("none"));
        AccountSetPlatform(cfg).AddLatest();
        QCOMPARE(env->messages().last(), QStringLiteral("请先附加数据库~!"));
    }

    // A role with only LOGIN and CREATEDB performs installation, new set, backup, restore and
    // delete. It gets its own catalogue and template names so all databases it touches are its
    // own.
    void aLoginThatMayOnlyCreateDatabasesDoesItAll()
    {
        roleToDrop = uniqueName(QStringLiteral("admin"));
        exec(QStringLiteral("postgres"), QStringLiteral("create role %1 login createdb").arg(roleToDrop));
        cfg.server.user = roleToDrop;
        cfg.catalogDb = uniqueName(QStringLiteral("cat"));
        cfg.templateDb = uniqueName(QStringLiteral("tpl"));
        // This template name matches none of the drop patterns, so it is listed for cleanup by
        // hand.
        extraDrops << cfg.templateDb;
        AccountSetPlatform admin(cfg);
        admin.FirstInstall();
        QCOMPARE(env->messages().texts(), QStringList({QStringLiteral("账套档案数据库附加成功~!"), QStringLiteral("新套账增设成功")}));

        const QString code = newSet(QStringLiteral("分店"), &admin);
        QVERIFY(!code.isEmpty());
        choose(code, &admin);
        const QString file = cfg.dataDir + QStringLiteral("分店.bak");
        admin.Backup(file);
        exec(code, QStringLiteral("insert into userfiles(name) values('备份后')"));
        // the login may end only its own sessions: the test's closed one must be gone first
        // (a server process outlives its closed connection for a moment)
        waitForNoSessions(code);
        QVERIFY(admin.Restore(file));
        QCOMPARE(count(code, QStringLiteral("select count(*) from userfiles where name='备份后'")), 0);
        // After the restore the set is owned by the role, so the restore recreated it under that
        // login.
        QCOMPARE(count(QStringLiteral("postgres"), QStringLiteral("select count(*) from pg_database d join pg_roles r on r.oid=d.datdba "
                                                                  "where d.datname=? and r.rolname=?"), {code, roleToDrop}), 1);
        // The count above opened sessions on the set again; they must end before DeleteSet runs.
        waitForNoSessions(code);
        QVERIFY(admin.DeleteSet());
        QVERIFY(!exists(code));
    }

    // The window is driven through its buttons and its cell click. The list is 2 seed rows plus
    // row S3.
    void windowDrivesTheList()
    {
        exec(cfg.catalogDb, QStringLiteral("insert into sjkname(账套名称,账套代码) values('门店账套','S3')"));
        bexwell::TForm1 form(cfg);
        form.show();
        QVERIFY(form.windowTitle().endsWith(QStringLiteral("软件数据库操作管理平台")));
        QCOMPARE(form.Version->text(), QStringLiteral("本软件版本是单机版"));
        QCOMPARE(form.g3->rowCount(), 0);
        // a button that needs the list asks for it and loads it
        form.bcc->click();
        QCOMPARE(env->messages().last(), QStringLiteral("请先打开账套~!"));
        QCOMPARE(form.g3->rowCount(), 3);
        // Row 2 holds S3, and the test expects its name and code in e1 and e2 after the click.
        form.g3CellClick(2);
        QCOMPARE(form.e1->text(), QStringLiteral("门店账套"));
        QCOMPARE(form.e2->text(), QStringLiteral("S3"));

        // backup through the window: the file choice is asked with the proposed name
        QString proposed;
        // Replaces the file question: it records the proposed name and answers with a path without
        // extension. The expected x.bak shows the extension is added after it.
        form.AskBackupFile = [&](const QString &p) { proposed = p; return cfg.dataDir + QStringLiteral("x"); };
        form.g3CellClick(0);
        // Row 1 is pointed at a real database made from the template, so the backup of row 1 has
        // something to dump.
        exec(QStringLiteral("postgres"), QStringLiteral("create database \"%1\" template \"%2\"").arg(cfg.primaryDb, templateDb));
        exec(cfg.catalogDb, QStringLiteral("update sjkname set 账套代码=? where 编号=1"), {cfg.primaryDb});
        form.B7->click();
        form.g3CellClick(0);
        form.b2->click();
        QVERIFY(proposed.startsWith(cfg.dataDir + QStringLiteral("企业账套")));
        QCOMPARE(env->messages().last(), QStringLiteral("账套备份成功~!"));
        QVERIFY(QFile::exists(cfg.dataDir + QStringLiteral("x.bak")));
        // a server error shows as a message, the window stays
        form.AskRestoreFile = [&](const QString &) { return cfg.dataDir + QStringLiteral("missing.bak"); };
        env->messages().answer(true);
        form.b3->click();
        QVERIFY(env->messages().last().contains(QStringLiteral("missing.bak")));

        form.e1->setText(QStringLiteral("新门店"));
        env->messages().answer(true);
        form.bxz->click();
        QCOMPARE(env->messages().last(), QStringLiteral("新套账增设成功"));
        QCOMPARE(form.g3->rowCount(), 4);
        QCOMPARE(form.g3->item(3, 1)->text(), QStringLiteral("新门店"));
        // the window stands on the new set
        QCOMPARE(form.g3->currentRow(), 3);
        // Three rows come before it, so the new set is row 4 and its code ends in 4.
        QCOMPARE(form.e2->text(), QStringLiteral("N") + today() + QStringLiteral("4"));

        // A screenshot must render; it is saved only when KORVANE_SHOTS names a folder.
        const QImage shot = form.grab().toImage();
        QVERIFY(!shot.isNull());
        if (qEnvironmentVariableIsSet("KORVANE_SHOTS"))
            shot.save(qEnvironmentVariable("KORVANE_SHOTS") + QStringLiteral("/bexwell.png"));
    }
};

// Creates the application and runs the private slots in order, with init and cleanup around each
// test.
QTEST_MAIN(TstBexwell)
#include "tst_bexwell.moc"
