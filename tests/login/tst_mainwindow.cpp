// The main window: menus and tool bar, the edition switch, the opening
// pattern through the form registry, skins, the clock and the navigation.
#include "SystemForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MainMenu.h"
#include "Messages.h"
#include "Skins.h"
#include "Sql.h"
#include "TDH.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tjgxz.h"
#include "ProgramEnd.h"
#include "Session.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>
#include <QStyle>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QFile>
#include "Walk.h"
#include <QtTest>

#include "Libraries.h"

namespace {
// A stand-in form of a later library, registered under a real class name.
int created = 0;
// Returns a factory that counts each call in created and builds a bare QWidget with this title
// under the parent it is given; tests compare created to tell a new form from a reused one.
FormRegistry::Factory stand(const QString &title)
{
    return [title](QWidget *parent) {
        ++created;
        auto *w = new QWidget(parent);
        w->setWindowTitle(title);
        return w;
    };
}
} // namespace

// Stands for the system's browser: takes the addresses handed to it.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL passed to open, in the order received.
    QList<QUrl> opened;
public slots:
    // setUrlHandler names this slot by its string, so the name and signature must stay as they
    // are.
    void open(const QUrl &u) { opened << u; }
};

// Each slot gets a new TestEnv and TMain; cleanup deletes the window, flushes deferred deletes,
// and only then resets the environment.
class TstMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TMain> w;

    ScriptedMessages &messages() { return env->messages(); }
    // Counts every existing widget, hidden or not, whose registry class is cls; a closed form
    // drops out only after deferred deletes have run.
    int open(const QString &cls)
    {
        int n = 0;
        for (QWidget *x : QApplication::allWidgets())
            if (FormRegistry::ClassOf(x) == cls)
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        registerSystemForms();
        // Registering these five class names lets the menu items that need them open here; Tsryw
        // is registered as Shown, the other four as MDI children.
        FormRegistry::Register(QStringLiteral("Tspgl"), FormRegistry::Way::MdiChild, stand(QStringLiteral("商品档案")));
        FormRegistry::Register(QStringLiteral("Tcgjc"), FormRegistry::Way::MdiChild, stand(QStringLiteral("采购进仓")));
        FormRegistry::Register(QStringLiteral("Tdiy"), FormRegistry::Way::MdiChild, stand(QStringLiteral("DIY")));
        FormRegistry::Register(QStringLiteral("Tposxs"), FormRegistry::Way::MdiChild, stand(QStringLiteral("POS")));
        FormRegistry::Register(QStringLiteral("Tsryw"), FormRegistry::Way::Shown, stand(QStringLiteral("收入单")));
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        // created is reset so that each test counts only the forms it builds.
        created = 0;
        G.ShopName = QStringLiteral("企业总部");
        w = std::make_unique<TMain>();
        // Operator 1001 has an empty password and no rights rows.
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password) overriding system value values(1001,'张三','zs','')"));
    }
    void cleanup()
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void everyItemIsInItsMenu()
    {
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            w->resize(1200, 760);
            w->show();
            QTest::qWait(50);
            w->grab().save(QString::fromUtf8(dir) + QStringLiteral("/main.png"));
            w->hide();
        }
        QStringList bar;
        for (QAction *a : w->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{QStringLiteral("系统主菜单"), QStringLiteral(" 企业档案 "), QStringLiteral(" 进销管理 "),
                                   QStringLiteral(" 仓库管理 "), QStringLiteral(" 财务管理 "), QStringLiteral(" 业务管理 "),
                                   QStringLiteral("报表管理"), QStringLiteral("系统帮助")}));
        // Every item from the MainMenu table exists as an action with its caption and sits in its
        // named menu; it is enabled only when it names no form or its form is registered.
        for (const MainMenu::Item &i : MainMenu::Items()) {
            QAction *a = w->Item(QString::fromLatin1(i.name));
            QVERIFY2(a, i.name);
            QCOMPARE(a->text(), QString::fromUtf8(i.caption));
            // items whose form this build does not have yet are greyed
            QCOMPARE(a->isEnabled(), !*i.form || FormRegistry::Has(QString::fromLatin1(i.form)));
            QMenu *m = w->Menu(QString::fromUtf8(i.menu));
            QVERIFY2(m && m->actions().contains(a), i.name);
        }
        QCOMPARE(w->Item(QStringLiteral("CloseItem"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(w->Menu(QStringLiteral("报表管理"))->actions().size(), 5);
        QStringList tools;
        // Only visible actions with text are counted, so separators and hidden tools are left out.
        for (QAction *a : w->CB1->actions())
            if (a->isVisible() && !a->text().isEmpty())
                tools << a->text();
        QCOMPARE(tools, (QStringList{QStringLiteral("业务导航"), QStringLiteral("商品查询"), QStringLiteral("维修管理"),
                                     QStringLiteral("客户查询"), QStringLiteral("销售出仓"), QStringLiteral("DIY组装"),
                                     QStringLiteral("皮肤"), QStringLiteral("网上查找"), QStringLiteral("住来欠款")}));
        QVERIFY(w->be1);
    }

    // Only kind 6 shows the 业务管理 menu and ba7 and gives ba6 the DIY caption; kinds 1 and 2 do not.
    void editionSwitch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("full");
        QTest::newRow("基础版") << 1 << false;
        QTest::newRow("高级版") << 2 << false;
        QTest::newRow("行业版") << 6 << true;
    }
    void editionSwitch()
    {
        QFETCH(int, kind);
        QFETCH(bool, full);
        G.ProductKind = kind;
        // ApplyProductKind is called after ProductKind is set, for the menus to follow the new
        // value.
        w->ApplyProductKind();
        QCOMPARE(w->Menu(QStringLiteral(" 业务管理 "))->menuAction()->isVisible(), full);
        QCOMPARE(w->Item(QStringLiteral("ba7"))->isVisible(), full);
        QCOMPARE(w->Item(QStringLiteral("ba6"))->text(), full ? QStringLiteral("DIY组装") : QStringLiteral("采购管理"));
        // the button opens by its caption
        w->Item(QStringLiteral("ba6"))->trigger();
        QVERIFY(FormRegistry::FindForm(full ? QStringLiteral("Tdiy") : QStringLiteral("Tcgjc")));
        QVERIFY(!FormRegistry::FindForm(full ? QStringLiteral("Tcgjc") : QStringLiteral("Tdiy")));
    }

    void openingPattern()
    {
        G.OperatorId = 1001;
        // refused: the rights message, nothing opens
        w->RunItem(QStringLiteral("qy1"));
        QCOMPARE(messages().last(),
                 QStringLiteral("需增加权限：【组别：企业档案】-【权限明细：商品档案】【代码：47】【排列序号：2】,请与管理员联系获取相应权限~!"));
        QCOMPARE(created, 0);
        // granted: one MDI child, and the same one again
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,47)"));
        messages().clear();
        w->RunItem(QStringLiteral("qy1"));
        QWidget *f = FormRegistry::FindForm(QStringLiteral("Tspgl"));
        QVERIFY(f);
        auto *sub = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), w->MdiArea);
        sub->showMinimized();
        // Running the item while its form is open restores and activates the existing subwindow,
        // with no second factory call and no message.
        w->RunItem(QStringLiteral("qy1"));
        QCOMPARE(created, 1);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(w->MdiArea->activeSubWindow(), sub);
        QVERIFY(messages().shown.isEmpty());
        // closed forms free themselves; the next choice makes a new one
        sub->close();
        // Closing only schedules deletion; the posted deferred deletes must run before the count
        // falls to 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(open(QStringLiteral("Tspgl")), 0);
        w->RunItem(QStringLiteral("qy1"));
        QCOMPARE(created, 2);
        QCOMPARE(open(QStringLiteral("Tspgl")), 1);
    }

    void itemsWithoutTheirFormOrReservedToTheAdministrator()
    {
        G.OperatorId = 1000;
        // With TGGSZ unregistered, xt8 reports the form as not installed.
        FormRegistry::Unregister(QStringLiteral("TGGSZ"));   // as a build without the settings window
        w->RunItem(QStringLiteral("jx1"));    // the purchase order is not installed
        QCOMPARE(messages().last(), Messages::NotInstalledText());
        w->RunItem(QStringLiteral("xt8"));
        QCOMPARE(messages().last(), Messages::NotInstalledText());
        // For the administrator, xt8 still sets SelectCode to 1 although its form is missing.
        QCOMPARE(G.SelectCode, 1);
        w->RunItem(QStringLiteral("xt7"));
        QCOMPARE(messages().last(), QStringLiteral("恢复数据请先断开所有连接,并运行数据库操作平台进行数据恢复~!"));

        G.OperatorId = 1001;
        G.SelectCode = 0;
        // For operator 1001, each of xt8, xt9 and xt10 shows only the administrator-only message
        // and leaves SelectCode at 0.
        for (const char *item : {"xt8", "xt9", "xt10"}) {
            messages().clear();
            w->RunItem(QString::fromLatin1(item));
            QCOMPARE(messages().texts(), QStringList{QStringLiteral("本操作须是系统管理员，操作取消！")});
        }
        QCOMPARE(G.SelectCode, 0);
        // 新增操作员 hands over its page code before the right is checked
        w->RunItem(QStringLiteral("xt4"));
        QVERIFY(messages().last().contains(QStringLiteral("【代码：36】")));
        QCOMPARE(G.SelectCode, 1);
        // the backup checks its right first
        w->RunItem(QStringLiteral("xt6"));
        QVERIFY(messages().last().contains(QStringLiteral("【代码：38】")));
        // other items set it only once allowed
        G.SelectCode = 0;
        // qy2 is refused for operator 1001, so SelectCode stays 0.
        w->RunItem(QStringLiteral("qy2"));
        QCOMPARE(G.SelectCode, 0);

        w->RunItem(QStringLiteral("CloseItem"));
        // CloseItem ends the program.
        QVERIFY(ProgramEnd::Terminated());
    }

    void posHidesTheToolBarAndShownFormsAreWindows()
    {
        G.OperatorId = 1000;
        w->show();
        // Opening jx4 hides the tool bar CB1, and running it again with the form already open
        // hides the bar again without building a second form.
        w->RunItem(QStringLiteral("jx4"));
        QVERIFY(w->CB1->isHidden());
        w->CB1->show();
        w->RunItem(QStringLiteral("jx4"));   // already open: the bar still goes
        QVERIFY(w->CB1->isHidden());
        QCOMPARE(created, 1);

        w->RunItem(QStringLiteral("cw5"));
        // A form registered as Shown becomes its own window, with the main window as its parent.
        QWidget *f = FormRegistry::FindForm(QStringLiteral("Tsryw"));
        QVERIFY(f && f->isWindow());
        QCOMPARE(f->parentWidget(), w.get());
    }

    // 网上查找 and 联系我们 on a machine where no browser starts say so; with a
    // browser the address is handed over and nothing is said.
    void webAddressesWithoutABrowser()
    {
        // The old values are saved first; a null value marks a variable that was unset, so it is
        // left unset when restored.
        const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER"), other = qgetenv("DEFAULT_BROWSER");
        QTemporaryDir empty;
        // PATH pointing at an empty temporary directory, with the browser variables unset, leaves
        // no browser that can start.
        qputenv("PATH", QFile::encodeName(empty.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString said = QStringLiteral("系统没有找到可以打开网页的浏览器，请先安装网页浏览器或手工打开网址：");
        w->be1->setText(QStringLiteral("内存条"));
        // ba8 searches for the text in be1, and the message ends with the address that
        // WebSearchAddress builds from it.
        Walk::click(w->CB1->widgetForAction(w->Item(QStringLiteral("ba8"))));
        QCOMPARE(env->messages().last(), said + QUrl(TMain::WebSearchAddress(QStringLiteral("内存条"))).toString());
        w->Item(QStringLiteral("bz6"))->trigger();
        QCOMPARE(env->messages().last(), said + QStringLiteral("https://support.korvane.example/"));
        qputenv("PATH", path);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        if (!other.isNull())
            qputenv("DEFAULT_BROWSER", other);

        UrlCatcher b;
        // A handler for https takes over opening such addresses, so both reach the catcher and
        // nothing is shown; the handler is removed before the checks.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &b, "open");
        env->messages().clear();
        Walk::click(w->CB1->widgetForAction(w->Item(QStringLiteral("ba8"))));
        w->Item(QStringLiteral("bz6"))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(b.opened.size(), 2);
        QVERIFY(env->messages().texts().isEmpty());
    }

    void modalDialogsRunAndFreeThemselves()
    {
        G.SelectCode = 0;
        G.SeeAllShops = 1;
        bool seen = false;
        // The zero-delay timer runs inside the modal loop of ShowScopeDialog; it checks that the
        // dialog's cb1 holds two entries and rejects it so that the call returns.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<Tjgxz *>(QApplication::activeModalWidget());
            seen = d && d->cb1->count() == 2;
            if (d)
                d->reject();
        });
        Session::ShowScopeDialog(1);
        QVERIFY(seen);
        QCOMPARE(G.SelectCode, 1);
        // The rejected dialog is deleted later; after the deferred deletes it can no longer be
        // found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormRegistry::FindForm(QStringLiteral("Tjgxz")));
    }

    void skins()
    {
        G.IniPath = env->home() + QStringLiteral("data/main.ini");
        QCOMPARE(w->SkinIndex(), 0);
        // Each run of bz3 moves to the next skin, wrapping to 0 after Skins::Count; it stores the
        // index under mainform/showint and applies that skin's style sheet and palette.
        for (int i = 1; i <= Skins::Count; ++i) {
            w->RunItem(QStringLiteral("bz3"));
            QCOMPARE(w->SkinIndex(), i % Skins::Count);
            QCOMPARE(QSettings(G.IniPath, QSettings::IniFormat).value(QStringLiteral("mainform/showint")).toString(),
                     QString::number(i % Skins::Count));
            QCOMPARE(qApp->styleSheet(), Skins::StyleSheet(i % Skins::Count));
            QCOMPARE(QApplication::palette().color(QPalette::Highlight), Skins::PaletteOf(i % Skins::Count).color(QPalette::Highlight));
        }
        w->RunItem(QStringLiteral("bz3"));
        // bz4 sets both the skin index and the menu style back to 0, and writes both to the ini.
        w->RunItem(QStringLiteral("bz4"));
        QSettings ini(G.IniPath, QSettings::IniFormat);
        QCOMPARE(w->SkinIndex(), 0);
        QCOMPARE(ini.value(QStringLiteral("mainform/showint")).toString(), QStringLiteral("0"));
        QCOMPARE(ini.value(QStringLiteral("mainform/menuint")).toString(), QStringLiteral("0"));
    }


    void messageBoxesSpeakChinese()
    {
        // Qt's own button texts come from Qt's Chinese translation
        QVERIFY2(Messages::installQtChinese(), "qtbase_zh_CN.qm is not installed (qt6-translations-l10n)");
        Skins::Apply(0);
        std::unique_ptr<QMessageBox> ask(QtMessages::questionBox(QStringLiteral("是否提交销售业务并保存数据？ 选择 OK 确定、Cencel 取消！"), nullptr));
        std::unique_ptr<QMessageBox> info(QtMessages::informationBox(QStringLiteral("操作提示"), QStringLiteral("保存销售出仓单据成功~!"), nullptr));
        ask->show();
        info->show();
        QCOMPARE(ask->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(ask->button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(info->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QTest::qWait(30);
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            ask->grab().save(QString::fromUtf8(dir) + QStringLiteral("/message-question.png"));
            info->grab().save(QString::fromUtf8(dir) + QStringLiteral("/message-info.png"));
        }
        // Skins::Apply changes the whole application, so the style sheet and palette are reset for
        // the tests that follow.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void clockAndStatusBar()
    {
        // Timer1Timer is called directly to update the clock text and TodayText without waiting
        // for the one-second timer.
        w->Timer1Timer();
        QVERIFY(w->P1->text().startsWith(QStringLiteral("当前时间：") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(G.TodayText, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(w->Timer1->interval(), 1000);
        QVERIFY(w->Timer1->isActive());
        G.OperatorName = QStringLiteral("张三");
        G.MachineNo = 12;
        w->ShowOperatorPanel();
        QCOMPARE(w->P2->text(), QStringLiteral("当前操作员：张三     机号：12"));
        QCOMPARE(TMain::WebSearchAddress(QString()), QStringLiteral("https://www.baidu.com/"));
        // An empty search gives the bare site address; other text is percent-encoded, so & becomes
        // %26.
        QVERIFY(TMain::WebSearchAddress(QStringLiteral("a&b 电脑")).startsWith(QStringLiteral("https://www.baidu.com/s?wd=a%26b")));
    }

    void navigation()
    {
        G.OperatorId = 1001;
        G.OperatorName = QStringLiteral("张三");
        G.ProductKind = 1;
        G.IniPath = env->home() + QStringLiteral("data/main.ini");
        // FormShow opens TDH, sets NavShown and disables ba1; with ProductKind 1, the 业务管理 entry
        // of the navigation list is hidden.
        w->FormShow();
        auto *nav = qobject_cast<TDH *>(FormRegistry::FindForm(QStringLiteral("TDH")));
        QVERIFY(nav);
        QCOMPARE(G.NavShown, 1);
        QVERIFY(!w->Item(QStringLiteral("ba1"))->isEnabled());
        QCOMPARE(nav->greeting->text(), QStringLiteral("亲爱的（张三）企业总部感谢您一向对我们的支持,祝工作愉快~!"));
        QVERIFY(nav->menu->findItems(QStringLiteral("业务管理"), Qt::MatchExactly).first()->isHidden());
        // a second show of the main window does not open it twice
        w->FormShow();
        QCOMPARE(open(QStringLiteral("TDH")), 1);

        // its buttons are the menu's items: same right, same message
        nav->ShowArea(QStringLiteral("企业档案"));
        QPushButton *customers = nullptr;
        for (QPushButton *b : nav->findChildren<QPushButton *>(QStringLiteral("qy2")))
            if (b->text() == QStringLiteral("客 户 档 案"))
                customers = b;
        QVERIFY(customers);
        customers->click();
        QVERIFY(messages().last().contains(QStringLiteral("【代码：49】")));

        // three presses of the colour style come back to the first
        for (int i = 1; i <= 3; ++i) {
            // styleButton cycles the style through 0, 1 and 2 and stores it under
            // mainform/menuint.
            nav->findChild<QToolButton *>(QStringLiteral("styleButton"))->click();
            QCOMPARE(nav->Style(), i % 3);
            QCOMPARE(QSettings(G.IniPath, QSettings::IniFormat).value(QStringLiteral("mainform/menuint")).toString(), QString::number(i % 3));
        }

        // closing: Cancel keeps it, OK ends the program
        messages().answer(false);
        QVERIFY(!nav->close());
        QVERIFY(!ProgramEnd::Terminated());
        QCOMPARE(messages().last(), QStringLiteral("否关闭管理程序？选择 OK 程序将会自动关闭~！ 选择 OK 确定、Cencel 取消！"));
        messages().answer(true);
        QVERIFY(!nav->close());
        QVERIFY(ProgramEnd::Terminated());
        QVERIFY(FormRegistry::FindForm(QStringLiteral("TDH")));
    }

    void backgroundPicture()
    {
        G.AppDir = env->home();
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString pic = env->home() + QStringLiteral("pic.jpg");
        QVERIFY(img.save(pic));
        // ChangeBackground succeeds twice in a row for the same picture and leaves it as
        // Images/Gstp.jpg under AppDir.
        QVERIFY(w->ChangeBackground(pic));
        QVERIFY(w->ChangeBackground(pic));   // replaces the one before
        QVERIFY(QFile::exists(env->home() + QStringLiteral("Images/Gstp.jpg")));
    }
};

// QTEST_MAIN makes the application object and runs the slots, with init and cleanup around each
// one.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
