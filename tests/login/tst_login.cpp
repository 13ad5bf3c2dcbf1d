// The login form on the test server: account sets, operators, passwords,
// codes, run modes, the login globals and the change of operator.
#include "SystemForms.h"
#include "LoginFixture.h"
#include "LocalSettings.h"
#include "OperatorPassword.h"
#include "Sql.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "ProgramEnd.h"
#include "Session.h"
#include <QTimer>
#include <QCryptographicHash>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include "Libraries.h"

// Each private slot runs against its own LoginWorld, made in init and destroyed in cleanup, so the
// operators, rows and settings one test adds are gone before the next test starts.
class TstLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<LoginWorld> w;

    // Every test reads what was shown, and queues answers to questions, through the scripted
    // message sink of the current world.
    ScriptedMessages &messages() { return w->env->messages(); }

    // Picks the item whose text findText matches; when the text is absent, the verification fails
    // with that text as its message and the current index is left as it was.
    static void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        box->setCurrentIndex(i);
    }
    // Types the password key by key after clearing the field, so the form's key handling sees the
    // characters as typed input rather than a setText.
    static void typePassword(Tlogin &f, const QString &pw)
    {
        f.e_password->clear();
        QTest::keyClicks(f.e_password, pw);
    }

private slots:
    // Form classes are registered once for the whole run, before any test creates a form.
    void initTestCase() { registerSystemForms(); }
    void init() { w = std::make_unique<LoginWorld>(); }
    void cleanup() { w.reset(); }

    // With only the built-in account set and operator, the form lists one set and one operator,
    // and the empty password logs in.
    void administratorLogsInWithTheEmptyPassword()
    {
        Tlogin f;
        f.show();
        // A screenshot is taken only when the variable names a directory; the short wait lets the
        // form paint before it is grabbed.
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            QTest::qWait(30);
            f.grab().save(QString::fromUtf8(dir) + QStringLiteral("/login.png"));
        }
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(f.windowTitle(), QStringLiteral("系统操作登陆平台"));
        QCOMPARE(f.e_zt->count(), 1);
        QCOMPARE(f.e_zt->currentText(), QStringLiteral("企业账套"));
        // Showing the form is expected to have loaded the account list exactly once.
        QCOMPARE(G.AccountListLoaded, 1);
        QCOMPARE(f.e_username->count(), 1);
        QCOMPARE(f.e_username->itemText(0), QStringLiteral("系统管理员"));
        // With code login off for every operator, the code field is disabled and shows its hint
        // instead of taking input.
        QVERIFY(!f.e_dm->isEnabled());
        QCOMPARE(f.e_dm->text(), QStringLiteral("选择登陆  无需输入"));

        // no operator chosen
        f.b4->click();
        // The prompt must come as a titled message, with its own title, not as a plain one.
        QCOMPARE(messages().shown.last().kind, ScriptedMessages::Shown::Titled);
        QCOMPARE(messages().shown.last().title, QStringLiteral("操作提示!"));
        QCOMPARE(messages().last(), QStringLiteral("请选择操作人员或输入通行代码!"));

        // a wrong password: nothing of the session changes, unlimited retries
        choose(f.e_username, QStringLiteral("系统管理员"));
        // Three wrong tries in a row each give the same message, and none of them closes or locks
        // the form.
        for (int i = 0; i < 3; ++i) {
            typePassword(f, QStringLiteral("secret"));
            QTest::keyClick(f.e_password, Qt::Key_Return);
            QCOMPARE(messages().last(), QStringLiteral("密码错误,请重新输入正确密码!"));
        }
        QCOMPARE(G.OperatorId, 0);
        QVERIFY(G.OperatorName.isEmpty());
        QVERIFY(f.isVisible());
        // After a wrong password the field keeps its text and is fully selected, so the next typed
        // key replaces it.
        QCOMPARE(f.e_password->selectedText(), QStringLiteral("secret"));

        // the empty password is checked as "0"
        f.e_password->clear();
        // The cleared field logs in as operator 1000 with shop 1, both as a number and as text.
        f.b4->click();
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(G.OperatorId, 1000);
        QCOMPARE(G.OperatorName, QStringLiteral("系统管理员"));
        QCOMPARE(G.OperatorShopId, 1);
        QCOMPARE(G.ShopIdText, QStringLiteral("1"));
        QCOMPARE(G.AccountDb, w->env->databaseName());
        QCOMPARE(G.AccountName, QStringLiteral("企业账套"));
        // After a successful login the form retitles itself for later use as the
        // change-of-operator form, hides, and clears the password.
        QCOMPARE(f.windowTitle(), QStringLiteral("更换操作员"));
        QVERIFY(f.isHidden());
        QVERIFY(f.e_password->text().isEmpty());
        // the organisation's settings, formats and filters
        QCOMPARE(G.ShopName, QStringLiteral("企业总部"));
        QCOMPARE(G.CollectDays, 30);
        QCOMPARE(G.RepairDays, 7);
        QCOMPARE(G.MoneyFormatSigned, QStringLiteral("￥,0.00;￥-,0.00"));
        QCOMPARE(G.MoneyFormat, QStringLiteral("￥0.00"));
        QCOMPARE(G.SeeAllShops, 1);
        // With every shop visible, both filters are a single space, not empty, while the goods
        // filter is empty.
        QCOMPARE(G.ShopAndFilter, QStringLiteral(" "));
        QCOMPARE(G.ShopWhereFilter, QStringLiteral(" "));
        QVERIFY(G.GoodsShopFilter.isEmpty());
        // the main window: caption, status bar, machine 1 in the single-user mode
        QVERIFY(w->main->isVisible());
        // (a maximised child adds its own name to the caption, without a second dash)
        QCOMPARE(TMain::LoginCaption(), QStringLiteral("【企业总部】行业型-单用户-"));
        QCOMPARE(w->main->windowTitle(), QStringLiteral("【企业总部】行业型-单用户 - [业务导航]"));
        QCOMPARE(Messages::title(), QStringLiteral("【企业总部】"));
        // Single-user mode runs as machine 1, and the status panel shows the operator and that
        // number.
        QCOMPARE(G.MachineNo, 1);
        QCOMPARE(w->main->P2->text(), QStringLiteral("当前操作员：系统管理员     机号：1"));
        // The workstation code set at login is the jqname of row 1 in jywjh, and it is 32
        // characters long.
        QCOMPARE(w->env->scalar(QStringLiteral("select jqname from jywjh where autoid=1")).toString(), G.WorkstationCode);
        QCOMPARE(G.WorkstationCode.size(), 32);
        // The navigation form TDH is open after the login.
        QVERIFY(FormRegistry::FindForm(QStringLiteral("TDH")));
        // the business connection is the chosen set
        QCOMPARE(DM->BusinessAddress().database, w->env->databaseName());
    }

    // The empty password stored by addOperator still matches when three blanks follow the stored
    // value and the typed password is "0".
    void storedHashWithBlanksAndTypedZero()
    {
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QString());
        w->env->exec(QStringLiteral("update userfiles set password=password||'   ' where userid=1001"));
        Tlogin f;
        f.show();
        choose(f.e_username, QStringLiteral("张三"));
        typePassword(f, QStringLiteral("0"));   // the same as the empty password
        f.b4->click();
        QCOMPARE(G.OperatorId, 1001);
    }

    void restrictedOperatorGetsHisOrganisation()
    {
        // Shop 2's hbstr and hbws are expected to set the money symbol and the three decimals of
        // MoneyFormatN and MoneyFormatSigned, while MoneyFormat keeps two decimals; zdtm becomes
        // BarcodePrefix.
        w->env->exec(QStringLiteral("insert into 企业体系(shopid,shop,hbstr,hbws,spgxint,lxrgxint,zdtm) values(2,'东门分店','$',3,0,-1,'88')"));
        // The last argument binds operator 1001 to shop 2.
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QStringLiteral("abc"), 2);
        Tlogin f;
        f.show();
        choose(f.e_username, QStringLiteral("张三"));
        typePassword(f, QStringLiteral("abc"));
        f.b4->click();
        QCOMPARE(G.OperatorId, 1001);
        QCOMPARE(G.OperatorShopId, 2);
        QCOMPARE(G.ShopName, QStringLiteral("东门分店"));
        QCOMPARE(G.BarcodePrefix, QStringLiteral("88"));
        QCOMPARE(G.MoneyFormatN, QStringLiteral("$0.000"));
        QCOMPARE(G.MoneyFormatSigned, QStringLiteral("$,0.000;$-,0.000"));
        QCOMPARE(G.MoneyFormat, QStringLiteral("$0.00"));
        // A restricted operator sees only his shop: the three filters each name shopid=2, with
        // different spacing, and the contact filter stays empty.
        QCOMPARE(G.SeeAllShops, 0);
        QCOMPARE(G.ShopAndFilter, QStringLiteral(" and shopid=2 "));
        QCOMPARE(G.ShopWhereFilter, QStringLiteral(" where  shopid=2 "));
        QCOMPARE(G.GoodsShopFilter, QStringLiteral(" and shopid=2"));
        QVERIFY(G.ContactShopFilter.isEmpty());
        QCOMPARE(TMain::LoginCaption(), QStringLiteral("【东门分店】行业型-单用户-"));
        // another operator is refused what he lacks, with the right named
        QVERIFY(!Session::CheckRight(43));
        // The refusal names the right's group, its detail, its code and its sort number.
        QCOMPARE(messages().last(),
                 QStringLiteral("需增加权限：【组别：系统管理】-【权限明细：操作日志】【代码：43】【排列序号：8】,请与管理员联系获取相应权限~!"));
        // right 234 opens every organisation at the next login
        w->env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,234)"));
        // The same form object is shown again and used for a second login without a restart; the
        // new right is read at that login.
        f.show();
        choose(f.e_username, QStringLiteral("张三"));
        typePassword(f, QStringLiteral("abc"));
        f.b4->click();
        QCOMPARE(G.SeeAllShops, 1);
        QCOMPARE(G.ShopAndFilter, QStringLiteral(" "));
    }

    void loginByCode()
    {
        // Operator 1002 gets a sixth argument of -1; the case table below treats his code as that
        // of a stopped operator.
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QStringLiteral("abc"));
        w->addOperator(1002, QStringLiteral("李四"), QStringLiteral("ls"), QStringLiteral("abc"), 1, -1);
        // Setting dmdl to -1 on every operator row switches the form to login by code: the
        // operator box starts empty and the prompt text is preselected.
        w->env->exec(QStringLiteral("update userfiles set dmdl=-1"));
        Tlogin f;
        f.show();
        QVERIFY(f.e_dm->isEnabled());
        QCOMPARE(f.e_dm->text(), QStringLiteral("请输入操作员代码"));
        QCOMPARE(f.e_dm->selectedText(), QStringLiteral("请输入操作员代码"));
        QCOMPARE(f.e_username->count(), 0);

        // Each case sets the code and presses Return; a found code fills the operator box
        // silently, while an unknown or stopped code shows one message and reselects the typed
        // code.
        const struct {
            const char *code;
            bool found;
        } cases[] = {{"nobody", false}, {"ls", false} /* stopped */, {"ZS", true} /* letter case ignored */};
        for (const auto &c : cases) {
            // Messages are cleared per case so that the found case can check nothing at all was
            // shown.
            messages().clear();
            f.e_dm->setText(QString::fromLatin1(c.code));
            QTest::keyClick(f.e_dm, Qt::Key_Return);
            if (c.found) {
                QVERIFY(messages().shown.isEmpty());
                QCOMPARE(f.e_username->currentText(), QStringLiteral("张三"));
            } else {
                QCOMPARE(messages().last(), QStringLiteral("代码不正确，请重新输入！"));
                QCOMPARE(f.e_dm->selectedText(), QString::fromLatin1(c.code));
            }
        }
        typePassword(f, QStringLiteral("abc"));
        QTest::keyClick(f.e_password, Qt::Key_Return);
        QCOMPARE(G.OperatorId, 1001);
        // LoginByCode records -1 for a login that went through the code.
        QCOMPARE(G.LoginByCode, -1);
    }

    void wrongPasswordAfterChangeOfOperatorKeepsTheFormer()
    {
        // a second account set with an operator of its own
        const QString second = TestEnv::createDatabase();
        execOn(second, QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1005,'王五','ww',?)"),
               {Tlogin::PasswordHash(QStringLiteral("pw"))});
        execOn(w->catalog, QStringLiteral("insert into sjkname(账套名称,账套代码) values('分公司账套',?)"), {second});
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QStringLiteral("abc"));
        {
            Tlogin f;
            f.show();
            choose(f.e_username, QStringLiteral("张三"));
            typePassword(f, QStringLiteral("abc"));
            f.b4->click();
            QCOMPARE(G.OperatorId, 1001);

            // 更换操作员: the form again, another set, a wrong password
            w->main->RunItem(QStringLiteral("xt5"));
            QVERIFY(f.isVisible());
            QCOMPARE(f.windowTitle(), QStringLiteral("更换操作员"));
            choose(f.e_zt, QStringLiteral("分公司账套"));
            // Choosing the second set reloads the operator box from that set, so operator 1001 of
            // the first set is not listed.
            QCOMPARE(f.e_username->findText(QStringLiteral("张三")), -1);
            choose(f.e_username, QStringLiteral("王五"));
            typePassword(f, QStringLiteral("wrong"));
            f.b4->click();
            QCOMPARE(messages().last(), QStringLiteral("密码错误,请重新输入正确密码!"));
            // A failed change keeps the former session whole: the id, name, account set, business
            // address and CON1 all still point at the first database.
            QCOMPARE(G.OperatorId, 1001);
            QCOMPARE(G.OperatorName, QStringLiteral("张三"));
            QCOMPARE(G.AccountDb, w->env->databaseName());
            QCOMPARE(DM->BusinessAddress().database, w->env->databaseName());
            QVERIFY(Sql::scalar(DM->CON1(), QStringLiteral("select 1 from userfiles where userid=1001")).isValid());

            // closing it now only closes it
            f.b5->click();
            // After a login, b5 only hides the form and leaves the session running.
            QVERIFY(!ProgramEnd::Terminated());
            QVERIFY(f.isHidden());
            QCOMPARE(G.OperatorId, 1001);

            // and the right password switches set and operator together
            f.show();
            choose(f.e_zt, QStringLiteral("分公司账套"));
            choose(f.e_username, QStringLiteral("王五"));
            typePassword(f, QStringLiteral("pw"));
            f.b4->click();
            // Only the right password moves the operator, the account set and the business
            // connection to the second database together, and the machine number stays 1.
            QCOMPARE(G.OperatorId, 1005);
            QCOMPARE(G.AccountDb, second);
            QCOMPARE(G.AccountName, QStringLiteral("分公司账套"));
            QCOMPARE(DM->BusinessAddress().database, second);
            QVERIFY(!ProgramEnd::Terminated());
            QCOMPARE(G.MachineNo, 1);
        }
        // The successful switch left the business address on the second database, so it is pointed
        // back at the first before the second is dropped.
        DM->SetBusinessAddress(TestEnv::serverAddress(w->env->databaseName()));
        TestEnv::dropDatabase(second);
    }

    // Before any login, b5 ends the program without showing any message.
    void closingBeforeTheFirstLoginEndsTheProgram()
    {
        Tlogin f;
        f.show();
        QVERIFY(!ProgramEnd::Terminated());
        f.b5->click();
        QVERIFY(ProgramEnd::Terminated());
        QVERIFY(messages().shown.isEmpty());
    }

    // Each row gives a run mode, what to break, the one message expected and whether showing the
    // form ends the program; only the 单机 row with a missing listed set lets the program go on.
    void serverAndDatabaseFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ends");
        QTest::newRow("单机, no server") << QStringLiteral("单机") << QStringLiteral("port")
                                       << QStringLiteral("(1)连接主机服务器失败~!请检查主机服务器是否已经启动，程序将会停止运行。") << true;
        QTest::newRow("局域网, no server") << QStringLiteral("局域网") << QStringLiteral("port")
                                        << QStringLiteral("(1)连接主机服务器失败~!请检查主机服务器是否已经启动，程序将会停止运行。") << true;
        QTest::newRow("单机, listed set missing") << QStringLiteral("单机") << QStringLiteral("database")
                                              << QStringLiteral("(2)连接账套数据库错误~!请检查账套【企业账套】是否存在，或选择其它账套登陆。") << false;
        QTest::newRow("互联网, no server") << QStringLiteral("互联网") << QStringLiteral("port")
                                        << QStringLiteral("(3)远程服务器IP地址错误~!请查找你的服务器主机IP地址并进行修改。") << true;
        QTest::newRow("互联网, wrong database") << QStringLiteral("互联网") << QStringLiteral("database")
                                            << QStringLiteral("(4)连接远程数据库错误~!请联系我们技术人员。") << true;
        QTest::newRow("互联网, no root certificate") << QStringLiteral("互联网") << QStringLiteral("root certificate")
                                                 << QStringLiteral("(5)本机没有服务器【%1】的根证书，不能建立加密连接~!请向管理员索取服务器的根证书(root.crt)，用连接设置程序导入后再登陆。") << true;
    }
    void serverAndDatabaseFailures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(bool, ends);
        G.RunMode = mode;
        // The database password gets a marked value, so the shown message can be checked for not
        // containing it.
        G.DbPassword = QStringLiteral("Pa55-secret");
        if (failure == QStringLiteral("port")) {
            // A port with no server behind it makes the connection fail.
            G.ServerPort = QString::number(unusedPort());
        } else if (failure == QStringLiteral("root certificate")) {
            // Without the root certificate file, the expected message takes the server name and
            // port in its %1.
            QVERIFY(QFile::remove(LocalSettings::RootCertPath(G.AppDir)));
            message = message.arg(G.ServerName + QLatin1Char(':') + G.ServerPort);
        } else {
            // For the database case, both the catalog row and the database name point at a set
            // that does not exist.
            execOn(w->catalog, QStringLiteral("update sjkname set 账套代码='no_such_set'"));
            G.DbName = QStringLiteral("no_such_set");
        }
        Tlogin f;
        f.show();
        QCOMPARE(ProgramEnd::Terminated(), ends);
        // a server that does not answer is given up after a limit, not waited for
        int servers = 0;
        QStringList unlimited;
        // Only connections carrying the program's application_name option are counted; each must
        // give connect_timeout as 1 to 10 seconds, followed by a semicolon, or it is listed in
        // unlimited.
        for (const QString &name : QSqlDatabase::connectionNames()) {
            const QString options = QSqlDatabase::database(name, false).connectOptions();
            if (!options.contains(QStringLiteral("application_name=Korvane")))
                continue;
            ++servers;
            const QRegularExpressionMatch limit = QRegularExpression(QStringLiteral("connect_timeout=(\\d+);")).match(options);
            if (!limit.hasMatch() || limit.captured(1).toInt() < 1 || limit.captured(1).toInt() > 10)
                unlimited << name;
        }
        QVERIFY(servers > 0);
        QCOMPARE(unlimited, QStringList());
        // Exactly one message is shown per failure, and no operator is listed afterwards.
        QCOMPARE(messages().texts(), QStringList{message});
        QCOMPARE(f.e_username->count(), 0);
        // nothing shown names the login's password, nor the server's address
        // unless its certificate is in question
        QVERIFY(!messages().last().contains(QStringLiteral("Pa55")));
        // The port appears in the message only in the certificate case, where the server is named.
        QCOMPARE(messages().last().contains(G.ServerPort), failure == QStringLiteral("root certificate"));
    }

    void internetModeListsTheOperatorsOfWeb4()
    {
        // In 互联网 mode the account-set box stays empty, one operator is listed, and the server time
        // is read while the form is shown.
        G.RunMode = QStringLiteral("互联网");
        Tlogin f;
        f.show();
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(f.e_zt->count(), 0);
        QCOMPARE(f.e_username->count(), 1);
        QVERIFY(G.ServerNow.isValid());
        // every show builds the address from the settings again
        f.hide();
        f.show();
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(G.ServerName, TestEnv::serverAddress(QString()).host);
        choose(f.e_username, QStringLiteral("系统管理员"));
        f.b4->click();
        QCOMPARE(G.OperatorId, 1000);
        // AccountDb stays empty in this mode, while the business connection still uses the test
        // database.
        QVERIFY(G.AccountDb.isEmpty());
        QCOMPARE(DM->BusinessAddress().database, w->env->databaseName());
        QCOMPARE(TMain::LoginCaption(), QStringLiteral("【企业总部】行业型-互联网连锁机构-"));
        // over the Internet only with the server's certificate verified
        QCOMPARE(DM->BusinessAddress().sslMode, QStringLiteral("verify-full"));
        // The pg_stat_ssl row of CON1's own backend confirms that this connection is encrypted,
        // not just configured for it.
        QVERIFY(Sql::scalar(DM->CON1(), QStringLiteral("select ssl from pg_stat_ssl where pid = pg_backend_pid()")).toBool());
    }

    // daysApart is added to the local date to give the server date; the 单机 row is not asked even
    // though the dates differ, the other modes ask only when they differ, and the answer decides
    // whether login goes on.
    void serverDateQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("daysApart");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("single user, dates differ") << QStringLiteral("单机") << 1 << false << false << true;
        QTest::newRow("LAN, same date") << QStringLiteral("局域网") << 0 << false << false << true;
        QTest::newRow("LAN, differ, OK") << QStringLiteral("局域网") << 2 << true << true << true;
        QTest::newRow("LAN, differ, Cancel") << QStringLiteral("局域网") << 2 << false << true << false;
        QTest::newRow("internet, differ, Cancel") << QStringLiteral("互联网") << -1 << false << true << false;
    }
    void serverDateQuestion()
    {
        QFETCH(QString, mode);
        QFETCH(int, daysApart);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        G.RunMode = mode;
        // The queued answer is taken by the next question; false answers Cancel.
        messages().answer(answer);
        const QDate local(2026, 3, 4);
        // ConfirmServerDate returns whether login goes on, and when it does not, the program is
        // ended.
        QCOMPARE(Tlogin::ConfirmServerDate(local.addDays(daysApart), local), goesOn);
        QCOMPARE(ProgramEnd::Terminated(), !goesOn);
        QCOMPARE(!messages().shown.isEmpty(), asked);
        // The question starts with the mode name and shows both dates as yyyy-MM-dd; the "Cencel"
        // spelling is part of the expected text.
        if (asked)
            QCOMPARE(messages().last(), mode + QStringLiteral("主机服务器日期是:") + local.addDays(daysApart).toString(QStringLiteral("yyyy-MM-dd"))
                                            + QStringLiteral(", 本机日期是：2026-03-04 两机日期不相符！为免操作错误，请检查主机日期和本机日期是否正确~! 选择 OK 确定、Cencel 取消！"));
    }

    void lanModeLogsInWithTheServerDate()
    {
        G.RunMode = QStringLiteral("局域网");
        Tlogin f;
        f.show();
        QVERIFY(!ProgramEnd::Terminated());
        QVERIFY(messages().shown.isEmpty());   // same clock, no question
        // Server and client share one clock here, so the server date text is today's date on this
        // machine.
        QCOMPARE(G.ServerDateText, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(G.ServerNow.isValid());
        choose(f.e_username, QStringLiteral("系统管理员"));
        f.b4->click();
        // a new machine on the LAN registers first
        QVERIFY(ProgramEnd::Terminated());
        // Logging in ends the program here, and the workstation code is found in jywjh at autoid
        // 2, after the existing row 1.
        QCOMPARE(Sql::toInt(w->env->scalar(QStringLiteral("select autoid from jywjh where jqname=?"), {G.WorkstationCode})), 2);
    }

    void missingOrganisationEndsTheLogin()
    {
        // Operator 1001 is bound to shop 9, which has no row in 企业体系, so the login fails and ends
        // the program.
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QStringLiteral("abc"), 9);
        Tlogin f;
        f.show();
        choose(f.e_username, QStringLiteral("张三"));
        typePassword(f, QStringLiteral("abc"));
        f.b4->click();
        QCOMPARE(messages().last(), QStringLiteral("系统登陆不成功,程序将会自动关闭,请联系我们的技术人员~!"));
        QVERIFY(ProgramEnd::Terminated());
    }

    // What a copied operator table gives away: each password on its own, slowly.
    void passwordsAreSaltedSlowDerivations()
    {
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QStringLiteral("same"));
        w->addOperator(1002, QStringLiteral("李四"), QStringLiteral("ls"), QStringLiteral("same"));
        const QString a = w->env->scalar(QStringLiteral("select password from userfiles where userid=1001")).toString();
        const QString b = w->env->scalar(QStringLiteral("select password from userfiles where userid=1002")).toString();
        // Rows made by addOperator carry the pbkdf2-sha256 prefix with a count of 1000; equal
        // passwords still give different rows, and neither row holds the legacy digest of that
        // password.
        QVERIFY2(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")), qPrintable(a));
        QVERIFY(a != b);
        QVERIFY(!a.contains(OperatorPassword::LegacyHash(QStringLiteral("same"))));
        QVERIFY(Tlogin::PasswordMatches(a, QStringLiteral("same")));
        // Matching is case-sensitive.
        QVERIFY(!Tlogin::PasswordMatches(a, QStringLiteral("Same")));
        // the empty password is kept as "0"; a damaged row matches nothing
        const QString empty = Tlogin::PasswordHash(QString());
        QVERIFY(Tlogin::PasswordMatches(empty, QStringLiteral("0")));
        // A stored value with a non-numeric count, or an empty stored value, never matches, even
        // the empty password.
        QVERIFY(!Tlogin::PasswordMatches(QStringLiteral("pbkdf2-sha256$x$$"), QString()));
        QVERIFY(!Tlogin::PasswordMatches(QString(), QString()));
        // the count for rows stored from now on is a setting, never a low one
        QFile ini(w->env->home() + QStringLiteral("data/main.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[login]\nsalt=xyz\niterations=500\n");
        ini.close();
        QCOMPARE(LocalSettings::ReadPasswordIterations(ini.fileName()), 100000);
        QCOMPARE(LocalSettings::ReadPasswordIterations(w->env->home() + QStringLiteral("nothing.ini")), 310000);
        QCOMPARE(LocalSettings::ReadPasswordSalt(ini.fileName()), QStringLiteral("xyz"));
        QCOMPARE(LocalSettings::ReadPasswordSalt(w->env->home() + QStringLiteral("nothing.ini")), QStringLiteral("573915"));
    }

    // A row from before keeps working once, and is replaced at that login.
    void oldDigestLogsInAndIsReplaced()
    {
        // The legacy digest is the MD5 hex of the salt followed by the password, and the empty
        // password counts as "0".
        QCOMPARE(OperatorPassword::LegacyHash(QString()),
                 QString::fromLatin1(QCryptographicHash::hash("5739150", QCryptographicHash::Md5).toHex()));
        // With the salt set to xyz, the stored MD5 of "xyzabc" plus two blanks matches abc; the
        // salt is set back to its default right after the login for the tests that follow.
        G.PasswordSalt = QStringLiteral("xyz");
        w->addOperator(1001, QStringLiteral("张三"), QStringLiteral("zs"), QString());
        w->env->exec(QStringLiteral("update userfiles set password=? where userid=1001"),
                     {QString::fromLatin1(QCryptographicHash::hash("xyzabc", QCryptographicHash::Md5).toHex()) + QStringLiteral("  ")});
        Tlogin f;
        f.show();
        choose(f.e_username, QStringLiteral("张三"));
        typePassword(f, QStringLiteral("abc"));
        f.b4->click();
        G.PasswordSalt = QStringLiteral("573915");
        QCOMPARE(G.OperatorId, 1001);
        const QString stored = w->env->scalar(QStringLiteral("select password from userfiles where userid=1001")).toString();
        // The login rewrote the row, so it no longer needs an upgrade and still matches abc.
        QVERIFY2(!OperatorPassword::NeedsUpgrade(stored), qPrintable(stored));
        QVERIFY(Tlogin::PasswordMatches(stored, QStringLiteral("abc")));
        // the built-in administrator's row as every account set is made
        QVERIFY(OperatorPassword::NeedsUpgrade(w->env->scalar(QStringLiteral("select password from userfiles where userid=1000")).toString()));
    }

    // Each wrong password makes the next try wait longer; a right one clears
    // the count, and the administrator is never refused for his count.
    void wrongPasswordsSlowTheNextTry()
    {
        Tlogin f;
        f.show();
        choose(f.e_username, QStringLiteral("系统管理员"));
        // paused collects LastPauseMs after each click; the first three wrong tries are expected
        // to pause 0, 250 and 500 ms.
        QList<int> paused;
        bool pressable = true;
        for (int i = 0; i < 3; ++i) {
            typePassword(f, QStringLiteral("guess"));
            // the last try looks at the form while it waits: a timer runs inside the pause
            if (i == 2)
                QTimer::singleShot(0, &f, [&] { pressable = f.b4->isEnabled() || f.e_password->isEnabled(); });
            f.b4->click();
            paused << f.LastPauseMs();
            QCOMPARE(messages().last(), QStringLiteral("密码错误,请重新输入正确密码!"));
        }
        QCOMPARE(paused, QList<int>({0, 250, 500}));
        // Both were disabled during the pause, and both are enabled again once it ends.
        QVERIFY(!pressable);
        // Wrong tries are counted in the operator's own row.
        QCOMPARE(Sql::toInt(w->env->scalar(QStringLiteral("select wrongtries from userfiles where userid=1000"))), 3);
        QVERIFY(f.b4->isEnabled() && f.e_password->isEnabled());
        // the pause is capped: after any number of wrong tries the right password still logs in
        w->env->exec(QStringLiteral("update userfiles set wrongtries=2 where userid=1000"));
        f.e_password->clear();
        f.b4->click();
        QCOMPARE(f.LastPauseMs(), 500);
        QCOMPARE(G.OperatorId, 1000);
        QCOMPARE(Sql::toInt(w->env->scalar(QStringLiteral("select wrongtries from userfiles where userid=1000"))), 0);
        // No wrong tries means no pause; for 1000 tries the pause equals the one for 6, and it is
        // at most 10000 ms.
        QCOMPARE(OperatorPassword::PauseMs(0), 0);
        QCOMPARE(OperatorPassword::PauseMs(1000), OperatorPassword::PauseMs(6));
        QVERIFY(OperatorPassword::PauseMs(1000) <= 10000);
    }
};

// QTEST_MAIN makes the application object the widgets need and runs every private slot in order,
// with init and cleanup around each one.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
