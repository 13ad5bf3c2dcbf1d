// The local settings file, data/main.ini and the start-up read of both.
#include "Globals.h"
#include "LocalSettings.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "ProgramEnd.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include "Libraries.h"

// Each slot gets a fresh TestEnv from init, released in cleanup; the start-up tests also set
// KORVANE_HOME to a QTemporaryDir, so TMain::FormCreate works on a home folder of their own.
class TstLocalSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // EnsureLocalFile must create the file even though its "other/data" folder does not exist yet.
    // The check masks the group and other read/write bits, and comparing with an empty Permissions
    // set passes only when none of the four is set. The new file must then hold exactly one
    // settings row, a seeded dlzl row and empty document-line tables.
    void newFileHasOneRowAndOnlyItsOwnerReadsIt()
    {
        const QString path = env->home() + QStringLiteral("other/data/VOZI.db");
        QVERIFY(LocalSettings::EnsureLocalFile(path));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select count(*) from 一般数据表"))), 1);
        QCOMPARE(env->scalarLocal(QStringLiteral("select 代理名称 from dlzl where 编号=2")).toString(), QStringLiteral("恒远通"));
        // scratch tables of the document lines are there
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select count(*) from 采订明细"))), 0);
        QCOMPARE(Sql::toInt(env->scalarLocal(QStringLiteral("select count(*) from 盘点明细"))), 0);
    }

    // Dropping web7 makes the file look old. UpgradeWeb7 then returns true, changes web6 from 1433
    // to 7005 and stores the given text in web7; trim strips any padding the column may add. The
    // second call, with web6 at 5433 and web7 now present, returns false and leaves web6 alone, so
    // the upgrade does not run again.
    void web7UpgradeRunsOnce()
    {
        // an old file: no web7 column yet
        env->execLocal(QStringLiteral("alter table 一般数据表 drop column web7"));
        env->execLocal(QStringLiteral("update 一般数据表 set web6='1433'"));
        QSqlDatabase db = env->dm().CON2();
        QVERIFY(LocalSettings::UpgradeWeb7(db, QStringLiteral("https://help.example/")));
        QCOMPARE(env->scalarLocal(QStringLiteral("select web6 from 一般数据表")).toString(), QStringLiteral("7005"));
        QCOMPARE(env->scalarLocal(QStringLiteral("select trim(web7) from 一般数据表")).toString(), QStringLiteral("https://help.example/"));
        env->execLocal(QStringLiteral("update 一般数据表 set web6='5433'"));
        QVERIFY(!LocalSettings::UpgradeWeb7(db, QStringLiteral("https://other.example/")));
        QCOMPARE(env->scalarLocal(QStringLiteral("select web6 from 一般数据表")).toString(), QStringLiteral("5433"));
    }

    void settingsRowFillsTheGlobals()
    {
        env->execLocal(QStringLiteral("update 一般数据表 set type='局域网', web1='db1', web2='u', web3='p w', web4='set2', "
                                      "web6='6000', bbid=2, bankid=3, wareid=4, cusid=5, postmid=-1, posdyid=0, posdycs=-1, posqz=-1"));
        // ReadSettingsRow copies the row into G. type goes to RunMode, web1 to web4 to server,
        // user, password and database name, web6 to ServerPort, bbid to ProductKind, and bankid,
        // wareid and cusid to the local ids. Negative and zero values come through as they are,
        // and the password keeps its inner space.
        LocalSettings::ReadSettingsRow(env->dm().CON2());
        QCOMPARE(G.RunMode, QStringLiteral("局域网"));
        QCOMPARE(G.ServerName, QStringLiteral("db1"));
        QCOMPARE(G.DbUser, QStringLiteral("u"));
        QCOMPARE(G.DbPassword, QStringLiteral("p w"));
        QCOMPARE(G.DbName, QStringLiteral("set2"));
        QCOMPARE(G.ServerPort, QStringLiteral("6000"));
        QCOMPARE(G.ProductKind, 2);
        QCOMPARE(G.LocalBankId, 3);
        QCOMPARE(G.LocalWareId, 4);
        QCOMPARE(G.LocalCusId, 5);
        QCOMPARE(G.PosTmid, -1);
        QCOMPARE(G.PosDyid, 0);
        QCOMPARE(G.PosQz, -1);
    }

    // The table is rebuilt with only 编号 and type filled, so every number column is NULL;
    // ReadSettingsRow must read those as 0 rather than fail. The old rows are kept in t_old.
    void emptyNumbersReadAsZero()
    {
        // an old file written by hand, with empty number columns
        env->execLocal(QStringLiteral("create table t_old as select * from 一般数据表"));
        env->execLocal(QStringLiteral("drop table 一般数据表"));
        env->execLocal(QStringLiteral("create table 一般数据表 (编号 integer, type text, web1 text, web2 text, web3 text, web4 text, "
                                      "web5 text, web6 text, web7 char(50), bbid integer, bankid integer, wareid integer, cusid integer, "
                                      "postmid integer, posdyid integer, posdycs integer, posqz integer, comid integer)"));
        env->execLocal(QStringLiteral("insert into 一般数据表(编号,type) values(1,'单机')"));
        LocalSettings::ReadSettingsRow(env->dm().CON2());
        QCOMPARE(G.ProductKind, 0);
        QCOMPARE(G.PosQz, 0);
        QCOMPARE(G.LocalWareId, 0);
    }

    // Only a readable integer under [mainform] showint gives a skin; a missing file, a missing key
    // or a non-number all fall back to 0.
    void skinIndexFallsBackToZero_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("skin");
        QTest::newRow("no file") << QString() << 0;
        QTest::newRow("number") << "[mainform]\nshowint=5\n" << 5;
        QTest::newRow("no key") << "[mainform]\nmenuint=1\n" << 0;
        QTest::newRow("not a number") << "[mainform]\nshowint=blue\n" << 0;
    }
    void skinIndexFallsBackToZero()
    {
        QFETCH(QString, content);
        QFETCH(int, skin);
        const QString ini = env->home() + QStringLiteral("data/main.ini");
        // The file is removed first so that one left by an earlier row never reaches the "no file"
        // row; only a null content skips writing.
        QFile::remove(ini);
        if (!content.isNull()) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The QFile closes when it leaves this scope, so the bytes are on disk before
            // ReadSkinIndex opens the path.
            f.write(content.toUtf8());
        }
        QCOMPARE(LocalSettings::ReadSkinIndex(ini), skin);
    }

    // On an empty home FormCreate must create data/VOZI.db itself and fill the defaults:
    // stand-alone mode, server name equal to the computer name, database hytdata, a default
    // discount of 100 and a month start on day 1. AppDir ends with a slash, and L1 shows the
    // computer name.
    void startUpReadsTheHomeFolder()
    {
        // a fresh home: the settings file is created by the start-up itself
        QTemporaryDir home;
        qputenv("KORVANE_HOME", home.path().toUtf8());
        TMain w;
        w.FormCreate();
        QCOMPARE(G.AppDir, home.path() + QLatin1Char('/'));
        QVERIFY(QFile::exists(home.path() + QStringLiteral("/data/VOZI.db")));
        QCOMPARE(G.RunMode, QStringLiteral("单机"));
        QCOMPARE(G.ServerName, G.ComputerName);
        QCOMPARE(G.DbName, QStringLiteral("hytdata"));
        QCOMPARE(G.DefaultDiscount, Money::fromInt(100));
        QCOMPARE(G.MonthStartDate.day(), 1);
        QCOMPARE(w.L1->text(), G.ComputerName);
    }

    // A settings file that is no database (or holds no settings) stops the
    // start-up with what is wrong and where, and can be set aside for a new one.
    void damagedFileIsNamedAndSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("garbage") << QByteArray(4096, 'x') << QStringLiteral("本机设置文件已损坏，不能读取：");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("本机设置文件是空的，没有本机设置数据：");
    }
    void damagedFileIsNamedAndSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir home;
        qputenv("KORVANE_HOME", home.path().toUtf8());
        const QString path = home.path() + QStringLiteral("/data/VOZI.db");
        QDir().mkpath(home.path() + QStringLiteral("/data"));
        auto damage = [&] {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        };
        damage();
        // Cancel: the program ends and the file stays as it was
        env->messages().clear();
        // The single question is answered with cancel. The program must end after exactly one
        // message, which names the problem and the path and offers a ".damaged-" name beside it
        // without passing on the raw driver text. The unchanged size shows the file was not
        // touched.
        env->messages().answer(false);
        {
            TMain w;
            w.FormCreate();
        }
        QVERIFY(ProgramEnd::Terminated());
        QCOMPARE(env->messages().shown.size(), 1);
        const QString said = env->messages().last();
        QVERIFY2(said.startsWith(problem + path), qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("是否将该文件改名保存为 ") + path + QStringLiteral(".damaged-")));
        QVERIFY(!said.contains(QStringLiteral("database")));
        QCOMPARE(QFileInfo(path).size(), qint64(content.size()));

        // OK: set aside beside it, and the start-up goes on with a fresh file
        ProgramEnd::ResetTerminated();
        env->messages().clear();
        TMain w;
        w.FormCreate();
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(G.RunMode, QStringLiteral("单机"));
        // Exactly one VOZI.db.damaged-* file with the original size shows the file was renamed
        // rather than copied or cut. CheckLocalFile on the new file then reports no problem.
        const QStringList aside = QDir(home.path() + QStringLiteral("/data")).entryList({QStringLiteral("VOZI.db.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(home.path() + QStringLiteral("/data/") + aside.first()).size(), qint64(content.size()));
        QCOMPARE(LocalSettings::CheckLocalFile(path).problem, LocalSettings::FileProblem::None);
    }

    void unresolvableServerEndsTheStartUp()
    {
        QTemporaryDir home;
        qputenv("KORVANE_HOME", home.path().toUtf8());
        QVERIFY(LocalSettings::EnsureLocalFile(home.path() + QStringLiteral("/data/VOZI.db")));
        {
            // The file is edited through its own named connection, and removeDatabase runs only
            // after the QSqlDatabase handle has left its scope, so no handle to that connection is
            // still alive.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            db.setDatabaseName(home.path() + QStringLiteral("/data/VOZI.db"));
            QVERIFY(db.open());
            // The .invalid domain is reserved and never resolves, so FormCreate must end the
            // program with the LAN message.
            Sql::exec(db, QStringLiteral("update 一般数据表 set type='局域网', web1='no-such-host.invalid'"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        TMain w;
        w.FormCreate();
        QVERIFY(ProgramEnd::Terminated());
        QCOMPARE(env->messages().last(), QStringLiteral("局域网内不能联上服务器，程序将会停止运行!"));
    }
};

QTEST_MAIN(TstLocalSettings)
#include "tst_localsettings.moc"
