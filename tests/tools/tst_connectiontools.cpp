// The two connection tools writing the settings row of the local file.
#include "AccountSetPlatform.h"
#include "ConnectionSettings.h"
#include "FileChooser.h"
#include "LocalSettings.h"
#include "RootCertBox.h"
#include "Globals.h"
#include "Sql.h"
#include "TestEnv.h"
#include "farlink/TForm1.h"
#include "hostmate/TForm1.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "Libraries.h"

using ConnectionSettings::Box;

class TstConnectionTools : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    QString local(const char *column)
    {
        return env->scalarLocal(QStringLiteral("select %1 from 一般数据表 where 编号=1").arg(QString::fromLatin1(column))).toString().trimmed();
    }

    static void shoot(QWidget &w, const char *name)
    {
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        if (qEnvironmentVariableIsSet("KORVANE_SHOTS"))
            shot.save(qEnvironmentVariable("KORVANE_SHOTS") + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    static constexpr const char *Certificate = "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUB\n-----END CERTIFICATE-----\n";

    static void writeFile(const QString &path, const char *text)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    void fillHostmate(hostmate::TForm1 &f)
    {
        f.e5->setText(QStringLiteral("测试商行"));
        f.c1->setCurrentText(QStringLiteral("局域网"));
        f.e1->setText(QStringLiteral("192.168.1.10"));
        f.e2->setText(QStringLiteral("korvane"));
        f.e3->setText(QStringLiteral("pa'ss"));
        f.e4->setText(QStringLiteral("hytdata"));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // another row must never be written by the tools
        env->execLocal(QStringLiteral("insert into 一般数据表(编号,type,web1) values(2,'单机','other')"));
    }
    void cleanup() { env.reset(); }

    void hostmateShowsTheRowAndSavesIt()
    {
        env->execLocal(QStringLiteral("update 一般数据表 set type='局域网', web1='dbhost', web2='u1', web3='secret', web4='hytdata', web5='某公司', bbid=2 where 编号=1"));
        hostmate::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("恒远通软件数据库连接程序"));
        QCOMPARE(f.e5->text(), QStringLiteral("某公司"));
        QCOMPARE(f.e1->text(), QStringLiteral("dbhost"));
        QCOMPARE(f.e2->text(), QStringLiteral("u1"));
        QCOMPARE(f.e4->text(), QStringLiteral("hytdata"));
        QCOMPARE(f.c1->currentText(), QStringLiteral("局域网"));
        QCOMPARE(f.c2->currentText(), QStringLiteral("高级版"));
        QVERIFY(f.e3->text().isEmpty());
        shoot(f, "hostmate");

        QSignalSpy ended(&f, &hostmate::TForm1::programEnded);
        f.c2->setCurrentText(QStringLiteral("行业版"));
        f.e1->setText(QStringLiteral("10.0.0.5"));
        f.e3->setText(QStringLiteral("new'pass"));
        // Enter in the password box saves
        QTest::keyClick(f.e3, Qt::Key_Return);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!f.isVisible());
        QCOMPARE(env->messages().shown.last().title, QStringLiteral("提示信息"));
        QCOMPARE(env->messages().last(), QStringLiteral("连接资料成功输入~!"));
        QCOMPARE(local("web1"), QStringLiteral("10.0.0.5"));
        QCOMPARE(local("web3"), QStringLiteral("new'pass"));
        QCOMPARE(local("bbid"), QStringLiteral("6"));
        QCOMPARE(env->scalarLocal(QStringLiteral("select web1 from 一般数据表 where 编号=2")).toString(), QStringLiteral("other"));
    }

    void hostmateWithoutAnEditionKeepsTheStoredOne()
    {
        env->execLocal(QStringLiteral("update 一般数据表 set bbid=3 where 编号=1"));
        hostmate::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QCOMPARE(f.c2->currentIndex(), -1);
        fillHostmate(f);
        f.b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("连接资料成功输入~!"));
        QCOMPARE(local("bbid"), QStringLiteral("3"));
        QCOMPARE(local("type"), QStringLiteral("局域网"));
        QCOMPARE(local("web5"), QStringLiteral("测试商行"));
    }

    void hostmateChecksInOrder_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("run mode") << "c1" << QString() << QStringLiteral("请选择合适的版本~!") << "c1";
        QTest::newRow("password") << "e3" << QString() << QStringLiteral("请选输入数据库连接密码~!") << "e3";
        QTest::newRow("company") << "e5" << QString() << QStringLiteral("请输入用户软件名称~!") << "e5";
        QTest::newRow("host") << "e1" << QStringLiteral("  ") << QStringLiteral("请输入IP~!") << "e1";
        QTest::newRow("login") << "e2" << QString() << QStringLiteral("请输入用户账号~!") << "e2";
        QTest::newRow("database") << "e4" << QString() << QStringLiteral("请输入数据名~!") << "e4";
        QTest::newRow("LAN server name in the Internet mode") << "internet" << QStringLiteral("hytserver")
                                                              << QStringLiteral("局域网服务器名称(hytserver)不能作为互联网版的连接线路,请输入服务器的IP地址或域名~!") << "e1";
        QTest::newRow("Internet mode without a root certificate") << "internet" << QStringLiteral("db.example.com")
                                                                  << QStringLiteral("互联网版须导入数据服务器的根证书(root.crt)~!请向服务器管理员索取。") << "b9";
    }
    void hostmateChecksInOrder()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        hostmate::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fillHostmate(f);
        if (box == QStringLiteral("c1"))
            f.c1->setCurrentIndex(-1);
        else if (box == QStringLiteral("internet")) {
            f.c1->setCurrentText(QStringLiteral("互联网"));
            f.e1->setText(value);
        } else
            f.findChild<QLineEdit *>(box)->setText(value);
        const QString before = local("web1") + local("web3") + local("type");
        QSignalSpy ended(&f, &hostmate::TForm1::programEnded);
        f.b1Click();
        QCOMPARE(env->messages().last(), message);
        QCOMPARE(env->messages().shown.last().title, QStringLiteral("提示信息"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(ended.count(), 0);
        QVERIFY(f.isVisible());
        QCOMPARE(local("web1") + local("web3") + local("type"), before);
    }

    void hostmateHostLengthFollowsTheRunMode()
    {
        hostmate::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        f.c1->setCurrentText(QStringLiteral("局域网"));
        f.e1->setText(QString(40, QLatin1Char('h')));
        QCOMPARE(f.e1->text().size(), 25);
        f.c1->setCurrentText(QStringLiteral("单机"));
        f.e1->setText(QString(40, QLatin1Char('h')));
        QCOMPARE(f.e1->text().size(), 40);
    }

    void farlinkRefusesTheDefaultPortButTheDefaultButtonWritesIt()
    {
        env->execLocal(QStringLiteral("update 一般数据表 set type='单机', web1='', web4='other', web6='5432' where 编号=1"));
        farlink::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QCOMPARE(f.b7->text(), QStringLiteral("恢复默认连接-端口5432"));
        f.e1->setText(QStringLiteral("backup.example.com"));
        f.e3->setText(QStringLiteral("remote"));
        f.e4->setText(QStringLiteral("pw"));
        QSignalSpy ended(&f, &farlink::TForm1::programEnded);
        for (const QString &port : {QStringLiteral("5432"), QString(), QStringLiteral("54a"), QStringLiteral("0")}) {
            f.e2->setText(port);
            f.b1Click();
            QCOMPARE(env->messages().last(), QStringLiteral("请输入正确的端口号~！"));
        }
        QCOMPARE(ended.count(), 0);
        QCOMPARE(local("type"), QStringLiteral("单机"));

        f.b7Click();
        QCOMPARE(env->messages().last(), QStringLiteral("默认连接修改成功~！本程序自动关闭"));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(local("web6"), QStringLiteral("5432"));
        QCOMPARE(local("web1"), QStringLiteral("remote.korvane.example"));
        QCOMPARE(local("web2"), QStringLiteral("hyt"));
        QCOMPARE(local("web3"), QStringLiteral("qmrtkkpxah"));
        QCOMPARE(local("type"), QStringLiteral("单机"));
        QCOMPARE(env->scalarLocal(QStringLiteral("select web1 from 一般数据表 where 编号=2")).toString(), QStringLiteral("other"));

        // the default server is not shown as an alternate one
        farlink::TForm1 again(G.LocalDbPath, env->home());
        again.show();
        QVERIFY(again.e1->text().isEmpty() && again.e2->text().isEmpty() && again.e3->text().isEmpty() && again.e4->text().isEmpty());
    }

    void farlinkSaveSwitchesToTheInternetModeAndThePrimarySet()
    {
        env->execLocal(QStringLiteral("update 一般数据表 set type='局域网', web4='N2024010199' where 编号=1"));
        farlink::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("请输入你的IP地址或解析域名"));
        shoot(f, "farlink");
        QSignalSpy ended(&f, &farlink::TForm1::programEnded);

        // every box is needed
        f.e1->setText(QStringLiteral("203.0.113.7"));
        f.e2->setText(QStringLiteral("6543"));
        f.e3->clear();
        f.e4->setText(QStringLiteral("p'w"));
        f.b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("请输入数据用户名~！"));
        QCOMPARE(ended.count(), 0);

        // the Internet mode needs the server's root certificate: a key is no certificate
        f.e3->setText(QStringLiteral("remote"));
        f.b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("互联网版须导入数据服务器的根证书(root.crt)~!请向服务器管理员索取。"));
        QCOMPARE(QApplication::focusWidget(), f.rootCert->b9);
        QCOMPARE(local("type"), QStringLiteral("局域网"));
        const QString key = env->home() + QStringLiteral("server.key"), cert = env->home() + QStringLiteral("root.crt");
        writeFile(key, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
        writeFile(cert, Certificate);
        ScriptedFileChooser files;
        files.answer(key);
        files.answer(cert);
        QTest::mouseClick(f.rootCert->b9, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("所选文件不是数据服务器的根证书(PEM格式的root.crt)~!"));
        QCOMPARE(f.rootCert->e9->text(), QStringLiteral("未导入"));
        QTest::mouseClick(f.rootCert->b9, Qt::LeftButton);
        QCOMPARE(f.rootCert->e9->text(), cert);
        QVERIFY(!QFile::exists(LocalSettings::RootCertPath(env->home())));
        f.b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("远程连接IP地址修改成功~！本程序自动关闭"));
        QCOMPARE(ended.count(), 1);
        QFile kept(LocalSettings::RootCertPath(env->home()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(Certificate));
        QCOMPARE(local("type"), QStringLiteral("互联网"));
        QCOMPARE(local("web4"), QStringLiteral("hytdata"));
        QCOMPARE(local("web1"), QStringLiteral("203.0.113.7"));
        QCOMPARE(local("web6"), QStringLiteral("6543"));
        QCOMPARE(local("web2"), QStringLiteral("remote"));
        QCOMPARE(local("web3"), QStringLiteral("p'w"));
        QCOMPARE(env->scalarLocal(QStringLiteral("select type from 一般数据表 where 编号=2")).toString(), QStringLiteral("单机"));

        // shown again as stored
        farlink::TForm1 again(G.LocalDbPath, env->home());
        again.show();
        QCOMPARE(again.e1->text(), QStringLiteral("203.0.113.7"));
        QCOMPARE(again.e2->text(), QStringLiteral("6543"));
        QCOMPARE(again.rootCert->e9->text(), QStringLiteral("已导入 ") + LocalSettings::RootCertPath(env->home()));
        // with a certificate kept, saving again needs no new one
        again.b1Click();
        QCOMPARE(env->messages().last(), QStringLiteral("远程连接IP地址修改成功~！本程序自动关闭"));
    }

    // The platform tool connects with the program's own settings: TLS when the
    // LAN server offers it, over the Internet only to a verified server.
    void toolsConnectAsTheProgramDoes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<bool>("rootCert");
        QTest::newRow("单机") << QStringLiteral("单机") << QString() << false;
        QTest::newRow("局域网") << QStringLiteral("局域网") << QStringLiteral("prefer") << false;
        QTest::newRow("互联网") << QStringLiteral("互联网") << QStringLiteral("verify-full") << true;
    }
    void toolsConnectAsTheProgramDoes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, sslMode);
        QFETCH(bool, rootCert);
        G.RunMode = mode;
        const ServerAddress a = PlatformConfig::FromSettings().server;
        QCOMPARE(a.sslMode, sslMode);
        QCOMPARE(a.rootCert, rootCert ? env->home() + QStringLiteral("data/root.crt") : QString());
        QCOMPARE(a.sslMode, TDM::AddressFromSettings(QStringLiteral("zazo")).sslMode);
    }

    void deploymentValuesComeFromTheirFile()
    {
        QFile ini(ConnectionSettings::Deployment::Path(env->home()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[remote]\nhost=db.vendor.example\nuser=vendor\npassword=vendorpw\nport=6000\n[lan]\nserver=mainserver\n");
        ini.close();
        farlink::TForm1 f(G.LocalDbPath, env->home());
        f.show();
        QCOMPARE(f.b7->text(), QStringLiteral("恢复默认连接-端口6000"));
        f.b7Click();
        QCOMPARE(local("web1"), QStringLiteral("db.vendor.example"));
        QCOMPARE(local("web3"), QStringLiteral("vendorpw"));
        QCOMPARE(local("web6"), QStringLiteral("6000"));

        const ConnectionSettings::Deployment d = ConnectionSettings::Deployment::Load(env->home());
        ConnectionSettings::HostmateValues v{QStringLiteral("c"), QStringLiteral("mainserver"), QStringLiteral("u"), QStringLiteral("d"),
                                             QStringLiteral("互联网"), QStringLiteral("p"), 6};
        QCOMPARE(ConnectionSettings::SaveHostmate(env->dm().CON2(), v, QString(), d, env->home()), Box::Host);
        v.runMode = QStringLiteral("局域网");
        QCOMPARE(ConnectionSettings::SaveHostmate(env->dm().CON2(), v, QString(), d, env->home()), Box::None);
    }
};

QTEST_MAIN(TstConnectionTools)
#include "tst_connectiontools.moc"
