// Two workstations on the shared data server that the server set-up script
// made (the test run starts it on loopback, with TLS and the workstations'
// login): each starts as the program starts, from its own local settings and
// with its own machine code, registers, is approved, and works on the same
// account set as the other. A workstation whose root certificate is not the
// server's is refused.
#include "TradeForms.h"
#include "ArchiveForms.h"
#include "SystemForms.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tlogin.h"
#include "TradeBill.h"
#include "Txscc.h"
#include "ProgramEnd.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <memory>

#include "Libraries.h"


namespace {

// Turns a UTF-8 literal into a QString, so the Chinese SQL, names and expected messages below
// compare as text.
QString L(const char *s) { return QString::fromUtf8(s); }

// The server the set-up script made, as the test run wrote it down.
struct SharedServer {
    QString host, rootCert, password;
    int port = 0;

    // Reads tls.env as KEY=value lines; a line without '=', or with '=' as its first character, is
    // skipped, and values are trimmed. A missing tls.env or an unreadable login file ends the
    // whole run through qFatal rather than failing one test.
    static SharedServer Read()
    {
        SharedServer s;
        QFile f(QStringLiteral(KORVANE_TEST_STATE "/tls.env"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("the shared data server is not running (no tls.env): run the tests through ctest");
        QMap<QString, QString> v;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (const int eq = line.indexOf('='); eq > 0)
                v.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        s.host = v.value(QStringLiteral("KV_TLS_HOST"));
        // A missing key gives an empty string, so the port then becomes 0 through toInt.
        s.port = v.value(QStringLiteral("KV_TLS_PORT")).toInt();
        s.rootCert = v.value(QStringLiteral("KV_TLS_ROOTCERT"));
        QFile login(v.value(QStringLiteral("KV_TLS_LOGIN")));
        if (!login.open(QIODevice::ReadOnly))
            qFatal("the workstations' login is not readable");
        // The login file is split into lines and the second line (index 1) is taken as the
        // password; if the file has only one line, value(1) gives an empty password.
        s.password = QString::fromUtf8(login.readAll()).split(QLatin1Char('\n')).value(1).trimmed();
        return s;
    }

    // The administrator's statements on the account set, over the workstations' login.
    void exec(const QString &sql, const QVariantList &params = {}) const { scalar(sql, params); }
    // Each call opens its own QPSQL connection under a fresh unique name as user korvane on the
    // primary account database, with verify-full against the recorded root certificate, and closes
    // it afterwards, so no connection is kept between statements; exec goes through here and drops
    // the result.
    QVariant scalar(const QString &sql, const QVariantList &params = {}) const
    {
        const QString name = QStringLiteral("admin-") + QUuid::createUuid().toString(QUuid::Id128);
        QVariant out;
        {
            // The inner block destroys db, the only handle on the connection, before
            // removeDatabase runs, as Qt requires for removing a named connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            ServerAddress a{host, port, QStringLiteral("korvane"), password, QString::fromLatin1(PrimaryAccountDb),
                            QStringLiteral("verify-full"), rootCert};
            ApplyServerAddress(db, a);
            if (!db.open())
                qFatal("the shared server refused the administrator: %s", qPrintable(db.lastError().text()));
            out = Sql::scalar(db, sql, params);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }
};

// One workstation: its own folder with its local settings, its machine code,
// and the objects the program makes at start; the program's globals are its
// own while it is the one at work.
struct Workstation {
    // The temporary folder, with the local settings and any copied root certificate, is removed
    // when the workstation is destroyed.
    QTemporaryDir home;
    QString identity;
    // g holds this workstation's copy of the program-wide globals G: activate copies it in and
    // park copies it back. Any switch to the other workstation must therefore park this one first,
    // or what its work changed in G is lost.
    Globals g;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<Tlogin> form;

    // Only prepares the local side: ensures the local settings file in the temporary folder, then
    // writes row 1 of it with runMode as type, the server host, user korvane, the password and the
    // port. It copies rootCert there only when one is given. The program itself is not started
    // until start().
    Workstation(const SharedServer &s, const QString &runMode, const QString &machine, const QString &rootCert)
        : identity(machine)
    {
        QString error;
        if (!LocalSettings::EnsureLocalFile(LocalSettings::LocalDbPath(dir()), &error))
            qFatal("local settings: %s", qPrintable(error));
        // as Hostmate writes them
        const QString conn = QStringLiteral("ws-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(LocalSettings::LocalDbPath(dir()));
            db.open();
            Sql::exec(db, QStringLiteral("update 一般数据表 set type=?,web1=?,web2='korvane',web3=?,web4='hytdata',web6=? where 编号=1"),
                      {runMode, s.host, s.password, QString::number(s.port)});
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
        if (!rootCert.isEmpty())
            QFile::copy(rootCert, LocalSettings::RootCertPath(dir()));
    }
    // Activates this workstation before teardown so the forms and data module are destroyed under
    // its own globals. The form goes first, then main, then dm, and DM is cleared so the global
    // pointer does not outlive the module.
    ~Workstation()
    {
        activate();
        form.reset();
        main.reset();
        dm.reset();
        DM = nullptr;
    }
    QString dir() const { return home.path() + QLatin1Char('/'); }

    // Points G, DM, Main, login, the machine identity override and KORVANE_HOME at this
    // workstation; everything the program does afterwards works as this machine until another
    // workstation is activated.
    void activate()
    {
        G = g;
        DM = dm.get();
        Main = main.get();
        login = form.get();
        Tlogin::IdentityOverride = identity;
        qputenv("KORVANE_HOME", home.path().toUtf8());
    }
    void park() { g = G; }

    // The program's start, then the login form; true when the operator is in.
    bool start(const QString &operatorName, const QString &password)
    {
        // Destroys the objects of any earlier start and resets G and the end flag, so each call
        // behaves like a fresh program start. The main form, the data module and the login form
        // are then created in that order, and each is published in its global before the next one
        // is made.
        activate();
        form.reset();
        main.reset();
        dm.reset();
        G = Globals();
        ProgramEnd::ResetTerminated();
        main = std::make_unique<TMain>();
        Main = main.get();
        main->FormCreate();
        dm = std::make_unique<TDM>();
        DM = dm.get();
        dm->DataModuleCreate();
        form = std::make_unique<Tlogin>();
        login = form.get();
        form->show();
        // Start-up may already have ended the program, in which case no login is attempted. The
        // operator is selected only if the list contains that name; otherwise the combo box keeps
        // its current entry.
        if (!ProgramEnd::Terminated()) {
            const int i = form->e_username->findText(operatorName);
            if (i >= 0)
                form->e_username->setCurrentIndex(i);
            form->e_password->clear();
            QTest::keyClicks(form->e_password, password);
            QTest::mouseClick(form->b4, Qt::LeftButton);
        }
        // Runs on every path, so values the start set in G, such as WorkstationCode and MachineNo,
        // stay readable in g after another workstation is activated.
        park();
        return !ProgramEnd::Terminated() && form->LoggedIn();
    }

    // Queries the business connection of whichever DM is current, so this workstation must be the
    // active one when this is called.
    QVariant scalar(const QString &sql, const QVariantList &params = {}) { return Sql::scalar(DM->CON1(), sql, params); }
};

// A new document of the form's kind with its partner and line, saved; its number.
template <class F> QString saveNew(F &f, int partnerCode, const ContactPick &partner, int goodsCode, const ProductPick &line,
                                   const QString &personColumn = QString())
{
    // The first b2Click opens a new document and the second saves it. If the form is not in New
    // state after the first click, an empty string is returned. The number read before saving is
    // returned only if the form ends in Browse.
    f.b2Click();
    if (f.road().state() != DocumentRoad::New)
        return QString();
    f.PickContact(partnerCode, partner);
    if (!personColumn.isEmpty())
        f.road().header.setValue(personColumn, 1);
    f.PickProduct(goodsCode, line);
    const QString no = f.road().billNo();
    f.b2Click();
    return f.road().state() == DocumentRoad::Browse ? no : QString();
}

// Builds a line for product 1 with quantity and packs both set from qty and the price parsed as
// Money; mouse("10", "30") is ten pieces at 30.
ProductPick mouse(const char *qty, const char *price)
{
    ProductPick p;
    p.productId = 1;
    p.name = L("鼠标");
    p.unit = L("个");
    p.price = Money::fromString(QString::fromLatin1(price));
    p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
    return p;
}

// These match contact rows 6 and 5, which initTestCase inserts on the server.
const ContactPick Supplier{6, QStringLiteral("华南电子"), QStringLiteral("王经理"), QStringLiteral("广州"), QStringLiteral("020-1"), {}};
const ContactPick Customer{5, QStringLiteral("华强电子"), QStringLiteral("李经理"), QStringLiteral("深圳"), QStringLiteral("0755"), {}};

// Positions a form's list on a document; false when it is not listed.
bool showDocument(DocumentRoad &road, const QString &no)
{
    // Reloads the list and scans it row by row, moving the current record as it goes; on a match
    // it loads that document's lines. On no match, false is returned and the record is left on the
    // last row.
    road.Open();
    for (int row = 0; row < road.header.recordCount(); ++row) {
        road.header.setRecNo(row);
        if (road.billNo() == no) {
            road.ShowLines();
            return true;
        }
    }
    return false;
}

} // namespace

class TstSharedServer : public QObject {
    Q_OBJECT
    SharedServer server;
    // Recreated for every test function in init and dropped in cleanup.
    std::unique_ptr<TestEnv> env;   // scripted messages, the program's end as a flag

    ScriptedMessages &messages() { return env->messages(); }

private slots:
    // Runs once on the shared server. User 1001 is deleted and inserted again with the hash of
    // wang5 and rights rows 1 to 400. Archive rows use on conflict do nothing, so these inserts do
    // not fail on rows that already exist.
    void initTestCase()
    {
        registerSystemForms();
        registerArchiveForms();
        registerTradeForms();
        server = SharedServer::Read();
        // the account set of the firm: approval required, a clerk, the archives both workstations use
        server.exec(L("update userfiles set jqyz=-1"));
        server.exec(L("delete from userfiles where userid=1001"));
        server.exec(L("insert into userfiles(userid,name,nameid,password,shopid,stop) overriding system value values(1001,'王五','05',?,1,0)"),
                    {Tlogin::PasswordHash(L("wang5"))});
        server.exec(L("insert into gyqxmx(gyno,qxno) select 1001, g from generate_series(1,400) g"));
        server.exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价,进价,平均价) values (1,'鼠标','配件','个',50,30,30) on conflict do nothing"));
        server.exec(L("insert into 联系资料(编号,名称,联系人,类别,电话,地址) values (5,'华强电子','李经理','往来客商','0755','深圳'),"
                      "(6,'华南电子','王经理','采购供应商','020-1','广州') on conflict do nothing"));
        server.exec(L("insert into 雇员资料(编号,名字,shopid) values (1,'张三',1) on conflict do nothing"));
        server.exec(L("update 企业体系 set wareid=1, empid=1"));
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // Runs pending deleteLater deletions before the environment is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // Each switch between shop and office is an activate followed, on leaving, by park. Objects
    // made while one workstation is active are also destroyed while it is active.
    void twoWorkstationsShareTheAccountSet()
    {
        Workstation shop(server, L("局域网"), L("0A0000000001-counter"), QString());
        Workstation office(server, L("局域网"), L("0A0000000002-office"), QString());

        // each registers at its first login and is refused until approved
        for (Workstation *w : {&shop, &office}) {
            messages().clear();
            QVERIFY(!w->start(L("王五"), L("wang5")));
            QCOMPARE(messages().last(), L("使用机器代码刚添加到系统，程序将会自动关闭，请重新登陆~！"));
            messages().clear();
            QVERIFY(!w->start(L("王五"), L("wang5")));
            QCOMPARE(messages().last(), L("本机器未经过系统验证，程序将会自动关闭，请与管理员联系~！"));
        }
        QVERIFY(shop.g.WorkstationCode != office.g.WorkstationCode);
        // Approval is given on the server by setting kr to -1 for each machine's code; only after
        // this do the next two starts log in.
        for (Workstation *w : {&shop, &office})
            server.exec(L("update jywjh set kr=-1 where jqname=?"), {w->g.WorkstationCode});

        QVERIFY(shop.start(L("王五"), L("wang5")));
        QVERIFY(office.start(L("王五"), L("wang5")));
        // The numbers follow the order of registration: the shop registered first and gets 2, the
        // office gets 3.
        QCOMPARE(shop.g.MachineNo, 2);
        QCOMPARE(office.g.MachineNo, 3);

        // the local network's connections are encrypted: the server offers TLS
        shop.activate();
        // Local-network mode asks only for sslMode prefer, but pg_stat_ssl shows that this session
        // really is encrypted and runs as korvane.
        QCOMPARE(DM->BusinessAddress().sslMode, L("prefer"));
        QVERIFY(shop.scalar(L("select ssl from pg_stat_ssl where pid = pg_backend_pid()")).toBool());
        QCOMPARE(shop.scalar(L("select current_user")).toString(), L("korvane"));

        // the office receives ten mice; the counter sells four of them
        office.activate();
        // The stock is read first so the later checks hold whatever earlier runs left: before+10
        // after the receipt, before+6 after the sale of four, before+7 once the shop lowers the
        // sale to three.
        const Money before = Money::fromVariant(office.scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=1")));
        QString receipt;
        {
            // The form lives only inside this block, so it is destroyed while the office is still
            // active.
            Tcgjc r;
            const TradeBillMember &m = r.member();
            // The receipt takes its partner and goods codes and person column from the form's
            // member(); the sale at 297 passes codes 3 and 4 directly and no person column.
            receipt = saveNew(r, m.partnerCode, Supplier, m.goodsCode, mouse("10", "30"), m.personColumn);
        }
        // On failure, the last shown message is printed as the reason the save failed.
        QVERIFY2(!receipt.isEmpty(), qPrintable(messages().last()));
        QVERIFY(receipt.startsWith(L("CG03-")));
        office.park();

        shop.activate();
        QCOMPARE(Money::fromVariant(shop.scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=1"))), before + Money::fromInt(10));
        QCOMPARE(shop.scalar(L("select count(*) from 采购主表 where 单号=?"), {receipt}).toInt(), 1);
        QString sale;
        {
            Txscc s;
            sale = saveNew(s, 3, Customer, 4, mouse("4", "50"));
        }
        QVERIFY2(!sale.isEmpty(), qPrintable(messages().last()));
        QVERIFY(sale.startsWith(L("XS02-")));
        shop.park();

        office.activate();
        QCOMPARE(Money::fromVariant(office.scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=1"))), before + Money::fromInt(6));
        QCOMPARE(office.scalar(L("select 客户编号 from 销售主表 where 单号=?"), {sale}).toInt(), 5);

        // both change the sale at once: the one who saves second is refused, nothing of his written
        auto atOffice = std::make_unique<Txscc>();
        QVERIFY(showDocument(atOffice->road(), sale));
        atOffice->b3Click();
        QCOMPARE(atOffice->road().state(), int(DocumentRoad::Modify));
        office.park();

        shop.activate();
        {
            Txscc atShop;
            QVERIFY(showDocument(atShop.road(), sale));
            atShop.b3Click();
            QCOMPARE(atShop.road().state(), int(DocumentRoad::Modify));
            atShop.road().lines.first();
            atShop.road().lines.setValue(L("数量"), Money::fromInt(3).toVariant());
            atShop.road().lines.post();
            // The shop saves first and ends in Browse, so its quantity of 3 is on the server.
            atShop.b2Click();
            QCOMPARE(atShop.road().state(), int(DocumentRoad::Browse));
        }
        shop.park();

        office.activate();
        atOffice->road().lines.first();
        atOffice->road().lines.setValue(L("数量"), Money::fromInt(5).toVariant());
        atOffice->road().lines.post();
        messages().clear();
        // The office's save comes second and is refused with the other-operator message. The form
        // stays in Modify, and the server still shows quantity 3 and stock before+7, so none of
        // the office's quantity of 5 was written.
        atOffice->b2Click();
        QCOMPARE(messages().last(), L("单据已被其它操作员修改,请取消后重新打开再修改~!"));
        QCOMPARE(atOffice->road().state(), int(DocumentRoad::Modify));
        QCOMPARE(Money::fromVariant(office.scalar(L("select 数量 from 销售明细 where 单号=?"), {sale})), Money::fromInt(3));
        QCOMPARE(Money::fromVariant(office.scalar(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=1"))), before + Money::fromInt(7));
        atOffice->road().Cancel();
        atOffice.reset();
        office.park();
    }

    // One row gives the workstation the server's own root certificate, the other gives it an
    // unrelated root from TestEnv.
    void internetModeVerifiesTheServer_data()
    {
        QTest::addColumn<bool>("ownRoot");
        QTest::newRow("the server's root certificate") << true;
        QTest::newRow("another server's root certificate") << false;
    }
    void internetModeVerifiesTheServer()
    {
        QFETCH(bool, ownRoot);
        // nothing of the user's environment lowers the check
        qputenv("PGSSLMODE", "disable");
        const auto restore = qScopeGuard([] { qunsetenv("PGSSLMODE"); });
        // Internet mode; the constructor copies the chosen root certificate into the workstation's
        // folder, where the connection finds it.
        Workstation far(server, L("互联网"), L("0A0000000009-branch"), ownRoot ? server.rootCert : TestEnv::rootCertificate());
        messages().clear();
        // Neither row logs in: with the right root the new machine registers and the program ends;
        // with the wrong root the connection itself is refused.
        QVERIFY(!far.start(L("系统管理员"), QString()));
        if (ownRoot) {
            // verified: a new machine registers, over an encrypted connection
            QCOMPARE(messages().last(), L("使用机器代码刚添加到系统，程序将会自动关闭，请重新登陆~！"));
            QCOMPARE(DM->BusinessAddress().sslMode, L("verify-full"));
            QVERIFY(far.scalar(L("select ssl from pg_stat_ssl where pid = pg_backend_pid()")).toBool());
        } else {
            // With the wrong root exactly one message is shown, naming the server's host and port,
            // and the operator list stays empty because no connection was made.
            QCOMPARE(messages().texts(),
                     QStringList{L("(5)服务器【%1:%2】的证书未通过验证，加密连接被拒绝~!请检查服务器名称是否正确，或向管理员索取服务器的根证书(root.crt)重新导入。")
                                     .arg(server.host).arg(server.port)});
            QCOMPARE(far.form->e_username->count(), 0);
        }
    }
};

QTEST_MAIN(TstSharedServer)
#include "tst_sharedserver.moc"
