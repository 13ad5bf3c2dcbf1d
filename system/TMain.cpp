/*
 * Builds the main MDI window: menus from the MainMenu tables, a fixed tool bar, and a status bar
 * with the operator and a clock driven by a one-second timer that also refreshes G's date and time
 * texts. FormCreate reads the ini and the local settings file into G, applies skin and edition,
 * and checks the run mode; it must run before FormShow and the caption calls that read G. Every
 * menu action and tool button goes through RunItem by object name. RunItem maps tool buttons onto
 * menu items, and runMenuItem checks rights, sets G.SelectCode and opens the item's form through
 * OpenForm. OpenForm places each form as an MDI child, a plain window or a modal window.
 */
#include "TMain.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "MainMenu.h"
#include "Messages.h"
#include "Skins.h"
#include "Sql.h"
#include "TDH.h"
#include "TDM.h"
#include "TGG.h"
#include "Tlogin.h"
#include "Session.h"
#include "Numbers.h"
#include "ProgramEnd.h"
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHostInfo>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QUrlQuery>
#include "WindowSession.h"
#include "SystemNamespace.h"

namespace sys {

// Set by the first TMain constructed and cleared when that one is destroyed; callers test it for
// null before use.
TMain *Main = nullptr;

namespace {
// One tool button: its object name (used as the RunItem name), caption, tooltip (empty for none)
// and the standard style icon shown until the installed pictures load.
struct ToolButton {
    const char *name;
    const char *caption;
    const char *hint;
    QStyle::StandardPixmap icon;
};
// In the order of the tool bar; be1 (the quick-search edit) stands before ba9.
const ToolButton toolButtons[] = {
    {"ba1", "业务导航", "Go Mainfrm...", QStyle::SP_FileDialogListView},
    {"ba2", "业务导航", "", QStyle::SP_FileDialogListView},
    {"ba3", "商品查询", "商品查询", QStyle::SP_FileDialogContentsView},
    {"ba7", "维修管理", "维修管理", QStyle::SP_BrowserReload},
    {"ba4", "客户查询", "客户查询", QStyle::SP_DirHomeIcon},
    {"ba5", "销售出仓", "销售出仓", QStyle::SP_ArrowRight},
    {"ba6", "DIY组装", "DIY组装", QStyle::SP_FileDialogNewFolder},
    {"b_pf", "皮肤", "将数据备份到不同地方，防止企业数据流失~！", QStyle::SP_DialogSaveButton},
    {"ba8", "网上查找", "快速在互联网上查找有关资料", QStyle::SP_FileDialogDetailedView},
    {"ba9", "住来欠款", "住来欠款", QStyle::SP_FileDialogInfoView},
};
} // namespace

TMain::TMain(QWidget *parent) : QMainWindow(parent)
{
    // the libraries reach the login and the main window through the session
    WindowSession::Install();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("恒远通企业管理程序"));
    // The program icon is set only when an application object exists and no icon has been set yet.
    if (qApp && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(Skins::ProgramIcon());
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MdiArea);
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    // L1 stays hidden and only holds the computer name, set in FormCreate.
    L1->hide();

    buildMenus();
    buildToolBar();

    P2 = new QLabel(this);
    P2->setObjectName(QStringLiteral("P2"));
    P1 = new QLabel(this);
    P1->setObjectName(QStringLiteral("P1"));
    statusBar()->addWidget(P2, 1);
    statusBar()->addPermanentWidget(P1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMain::Timer1Timer);
    Timer1->start();
    // Called once right away so the clock and G's time texts are filled before the first tick.
    Timer1Timer();

    resize(1200, 800);
    // Only the first main window becomes Main, and only that one loads the menu icons.
    if (!Main)
        Main = this;
    if (Main == this)
        TGG::LoadMenuIcons();
}

TMain::~TMain()
{
    if (Main == this)
        Main = nullptr;
}

void TMain::buildMenus()
{
    // Menus are keyed by the untrimmed caption, which item paths must match, while the object name
    // uses the trimmed caption.
    for (const QString &caption : MainMenu::Menus()) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(caption.trimmed());
        menus_.insert(caption, m);
    }
    for (const MainMenu::Item &item : MainMenu::Items()) {
        const QString path = QString::fromUtf8(item.menu);
        // An item's menu is a path: the part before the first '/' names the top menu. Each
        // distinct path containing '/' gets one submenu, made at first use and titled with
        // everything after the first '/', so "A/B/C" makes a submenu "B/C" under "A".
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        QMenu *m = menus_.value(top);
        if (path.contains(QLatin1Char('/'))) {
            QMenu *sub = menus_.value(path);
            if (!sub) {
                sub = m->addMenu(path.section(QLatin1Char('/'), 1));
                menus_.insert(path, sub);
            }
            m = sub;
        }
        // The CloseItem entry gets a separator above it.
        if (QLatin1String(item.name) == QLatin1String("CloseItem"))
            m->addSeparator();
        QAction *a = m->addAction(QString::fromUtf8(item.caption));
        const QString name = QString::fromLatin1(item.name);
        a->setObjectName(name);
        // An empty shortcut string means the item has no shortcut.
        if (*item.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // a form that is not part of this build yet: the item shows, greyed
        if (item.form && *item.form && !FormRegistry::Has(QString::fromLatin1(item.form)))
            a->setEnabled(false);
        // The name is captured by value, so each action runs its own item through RunItem.
        connect(a, &QAction::triggered, this, [this, name] { RunItem(name); });
        // items_ also holds the tool buttons, and ApplyProductKind and ba6Click look actions up in
        // it by name.
        items_.insert(name, a);
    }
}

void TMain::buildToolBar()
{
    CB1 = addToolBar(QStringLiteral("CB1"));
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setMovable(false);
    CB1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    CB1->setIconSize(QSize(28, 28));
    for (const ToolButton &b : toolButtons) {
        const QString name = QString::fromLatin1(b.name);
        // The search edit is inserted while walking the table, just before ba9; pressing Enter in
        // it runs ba8, the web search.
        if (name == QStringLiteral("ba9")) {
            be1 = new QLineEdit(CB1);
            be1->setObjectName(QStringLiteral("be1"));
            be1->setPlaceholderText(QStringLiteral("快速查找"));
            be1->setFixedWidth(160);
            connect(be1, &QLineEdit::returnPressed, this, [this] { RunItem(QStringLiteral("ba8")); });
            CB1->addWidget(be1);
        }
        // the installed pictures replace these (TGG::LoadMenuIcons)
        QAction *a = CB1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        a->setObjectName(name);
        if (*b.hint)
            a->setToolTip(QString::fromUtf8(b.hint));
        connect(a, &QAction::triggered, this, [this, name] { RunItem(name); });
        items_.insert(name, a);
    }
    // ba2 only opens the navigation when the window is first shown
    items_.value(QStringLiteral("ba2"))->setVisible(false);
    // RunItem ignores the action's state, so FormShow can still run ba2 by name.
    items_.value(QStringLiteral("ba2"))->setEnabled(false);
}

void TMain::FormCreate()
{
    // 1. skin index from data/main.ini
    G.AppDir = LocalSettings::ResolveAppDir();
    G.IniPath = LocalSettings::MainIniPath(G.AppDir);
    skinIndex_ = LocalSettings::ReadSkinIndex(G.IniPath);
    // A skin index outside 0 to Count-1 in the ini falls back to 0.
    if (skinIndex_ < 0 || skinIndex_ >= Skins::Count)
        skinIndex_ = 0;
    Skins::Apply(skinIndex_);
    G.PasswordSalt = LocalSettings::ReadPasswordSalt(G.IniPath);
    G.PasswordIterations = LocalSettings::ReadPasswordIterations(G.IniPath);
    // 2-4. folders, defaults, computer name
    G.BmpDir = G.AppDir + QStringLiteral("Images/Bmp/");
    G.DefaultDiscount = Money::fromInt(100);
    G.MonthStartDate = Numbers::MonthStart(QDate::currentDate());
    G.ComputerName = QSysInfo::machineHostName();
    L1->setText(G.ComputerName);
    // 5-7. the local settings file: created when missing, upgraded, read
    G.LocalDbPath = LocalSettings::LocalDbPath(G.AppDir);
    G.LocalDbPassword = LocalSettings::ReadLocalPassword(G.IniPath);
    if (!LocalFileUsable())
        return;
    QString error;
    if (!LocalSettings::EnsureLocalFile(G.LocalDbPath, &error))
        throw DbError(QStringLiteral("本机设置文件不能建立：") + G.LocalDbPath + QStringLiteral("（") + error + QStringLiteral("）"));
    const QString conn = QStringLiteral("local-read");
    {
        // The named connection lives only inside this block; removeDatabase is called after the
        // handle goes out of scope, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(G.LocalDbPath);
        if (!db.open())
            throw DbError(QStringLiteral("本机设置文件不能打开：") + G.LocalDbPath);
        LocalSettings::UpgradeWeb7(db, QString::fromLatin1(LocalSettings::SupportAddress));
        LocalSettings::ReadSettingsRow(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    // 8. edition
    ApplyProductKind();
    // 9. run mode
    if (G.RunMode == QStringLiteral("单机")) {
        // In 单机 mode the server is this computer.
        G.ServerName = G.ComputerName;
    } else if (G.RunMode == QStringLiteral("局域网")) {
        // In 局域网 mode the program ends when the server name is blank or does not resolve; no other
        // run mode is checked here.
        if (!HostResolves(G.ServerName)) {
            Messages::ShowInfo(QStringLiteral("局域网内不能联上服务器，程序将会停止运行!"));
            ProgramEnd::Terminate();
        }
    }
}

// Returns true when the settings file has no problem, or when it was renamed aside so a new one
// can be made. Otherwise it ends the program and returns false. The folder is tested for writing
// first, because setting the file aside is a rename in that folder.
bool TMain::LocalFileUsable()
{
    using LocalSettings::FileProblem;
    const LocalSettings::FileCheck check = LocalSettings::CheckLocalFile(G.LocalDbPath);
    if (check.problem == FileProblem::None)
        return true;
    const QString problem = LocalSettings::ProblemText(G.LocalDbPath, check);
    // a file in a folder that takes no changes cannot be set aside either
    if (!QFileInfo(QFileInfo(G.LocalDbPath).absolutePath()).isWritable()) {
        Messages::ShowInfo(problem + QStringLiteral("\n程序将会停止运行。"));
        ProgramEnd::Terminate();
        return false;
    }
    const QString aside = LocalSettings::AsideName(G.LocalDbPath);
    if (Messages::AskCancelled(problem + QStringLiteral("\n是否将该文件改名保存为 ") + aside
                     + QStringLiteral(" ，并建立新的本机设置文件？（服务器连接等本机设置需重新设置）"))) {
        ProgramEnd::Terminate();
        return false;
    }
    if (!QFile::rename(G.LocalDbPath, aside)) {
        Messages::ShowInfo(QStringLiteral("本机设置文件不能改名：") + G.LocalDbPath + QStringLiteral("\n程序将会停止运行。"));
        ProgramEnd::Terminate();
        return false;
    }
    return true;
}

void TMain::ApplyProductKind()
{
    // Only edition 6 shows the services menu and the ba7 button; ba6 is relabelled to match the
    // edition.
    const bool full = G.ProductKind == 6;
    if (QMenu *m = menus_.value(QString::fromUtf8(MainMenu::ServicesMenu)))
        m->menuAction()->setVisible(full);
    items_.value(QStringLiteral("ba7"))->setVisible(full);
    // the button's handler decides by its caption
    items_.value(QStringLiteral("ba6"))->setText(full ? QStringLiteral("DIY组装") : QStringLiteral("采购管理"));
}

void TMain::SetSkinIndex(int index)
{
    // An index out of range falls back to 0, the same rule FormCreate applies to the ini value.
    skinIndex_ = index >= 0 && index < Skins::Count ? index : 0;
    Skins::Apply(skinIndex_);
}

void TMain::FormShow()
{
    showMaximized();
    // Opens the navigation unless G.NavShown is 1.
    if (G.NavShown != 1)
        RunItem(QStringLiteral("ba2"));
}

void TMain::ShowOperatorPanel()
{
    P2->setText(QStringLiteral("当前操作员：") + G.OperatorName + QStringLiteral("     机号：") + QString::number(G.MachineNo));
}

// For shop X, ProductKind 2 in 局域网 mode gives "【X】高级型-局域网多用户-". An unknown kind or run mode adds
// nothing for that part, so kind 3 in 单机 mode gives "【X】单用户-".
QString TMain::LoginCaption()
{
    QString edition;
    switch (G.ProductKind) {
    case 1: edition = QStringLiteral("基础型-"); break;
    case 2: edition = QStringLiteral("高级型-"); break;
    case 6: edition = QStringLiteral("行业型-"); break;
    default: break;
    }
    QString mode;
    if (G.RunMode == QStringLiteral("单机"))
        mode = QStringLiteral("单用户-");
    else if (G.RunMode == QStringLiteral("局域网"))
        mode = QStringLiteral("局域网多用户-");
    else if (G.RunMode == QStringLiteral("互联网"))
        mode = QStringLiteral("互联网连锁机构-");
    return QStringLiteral("【") + G.ShopName + QStringLiteral("】") + edition + mode;
}

void TMain::ShowLoginCaption()
{
    setWindowTitle(LoginCaption());
    Messages::setTitle(QStringLiteral("【") + G.ShopName + QStringLiteral("】"));
}

void TMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // a maximised form's caption is joined to ours as "caption - [form]"; ours
    // already ends in a dash, which would stand twice
    if (e->type() != QEvent::WindowTitleChange || joiningTitle_)
        return;
    QString title = windowTitle();
    const QString twice = QStringLiteral("- - [");
    if (!title.contains(twice))
        return;
    joiningTitle_ = true;
    setWindowTitle(title.replace(twice, QStringLiteral(" - [")));
    joiningTitle_ = false;
}

void TMain::Timer1Timer()
{
    const QDateTime now = QDateTime::currentDateTime();
    P1->setText(QStringLiteral("当前时间：") + now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // G's date and time texts are refreshed on every tick, so other code reads them at most one
    // second stale.
    G.TodayText = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    G.NowTimeText = now.time().toString(QStringLiteral("HH:mm:ss"));
}

QString TMain::WebSearchAddress(const QString &text)
{
    // Blank text opens the search home page; otherwise the trimmed text goes into the wd query
    // item and is fully percent-encoded.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("https://www.baidu.com/");
    QUrl url(QStringLiteral("https://www.baidu.com/s"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("wd"), t);
    url.setQuery(q);
    return url.toString(QUrl::FullyEncoded);
}

void TMain::RunItem(const QString &name)
{
    // Tool-button names are mapped onto menu items or their own handlers, and any other name is
    // treated as a menu item. A DbError from any of these paths is caught below.
    try {
        if (name == QStringLiteral("ba1") || name == QStringLiteral("ba2")) {
            OpenForm(QStringLiteral("TDH"));
        } else if (name == QStringLiteral("ba3")) {
            // The goods inquiry opens only after right 24 passes.
            if (Session::CheckRight(24))
                OpenForm(QStringLiteral("Tspcx"));
        } else if (name == QStringLiteral("ba7")) {
            runMenuItem(QStringLiteral("yw2"));
        } else if (name == QStringLiteral("ba4")) {
            runMenuItem(QStringLiteral("qy2"));
        } else if (name == QStringLiteral("ba5")) {
            runMenuItem(QStringLiteral("jx6"));
        } else if (name == QStringLiteral("ba6")) {
            ba6Click();
        } else if (name == QStringLiteral("ba8")) {
            ba8Click();
        } else if (name == QStringLiteral("ba9")) {
            runMenuItem(QStringLiteral("cw1"));
        } else if (name == QStringLiteral("b_pf")) {
            b_pfClick();
        } else {
            runMenuItem(name);
        }
    } catch (const DbError &e) {
        // a right check or a shared query that cannot reach the server
        Messages::ShowReadFailed(e);
    }
}

void TMain::runMenuItem(const QString &name)
{
    const MainMenu::Item *item = MainMenu::Find(name);
    // Names with no menu item do nothing.
    if (!item)
        return;
    if (name == QStringLiteral("xt6")) {
        xt6Click();   // checks right 38 with the backup's own refusals
        return;
    }
    // 新增操作员 hands over its page code even when the right is refused
    if (name == QStringLiteral("xt4"))
        G.SelectCode = item->selectCode;
    // AdminOnly items need operator id 1000, items with a positive right need Session::CheckRight,
    // and all others open with no check.
    if (item->right == MainMenu::AdminOnly) {
        if (G.OperatorId != 1000) {
            Messages::ShowInfo(QStringLiteral("本操作须是系统管理员，操作取消！"));
            return;
        }
    } else if (item->right > 0 && !Session::CheckRight(item->right)) {
        return;
    }

    if (name == QStringLiteral("xt5")) {
        xt5Click();
        return;
    }
    if (name == QStringLiteral("xt7")) {
        Messages::ShowInfo(QStringLiteral("恢复数据请先断开所有连接,并运行数据库操作平台进行数据恢复~!"));
        return;
    }
    if (name == QStringLiteral("CloseItem")) {
        ProgramEnd::Terminate();
        return;
    }
    if (name == QStringLiteral("bz2")) { bz2Click(); return; }
    if (name == QStringLiteral("bz3")) { bz3Click(); return; }
    if (name == QStringLiteral("bz4")) { bz4Click(); return; }
    if (name == QStringLiteral("bz6")) { bz6Click(); return; }
    // xt2 opens QUser first if it is closed; qy8 closes and reopens Qbank so its form sees freshly
    // read accounts.
    if (name == QStringLiteral("xt2") && DM)
        DM->OpenIfClosed(DM->QUser);
    if (name == QStringLiteral("qy8") && DM) {
        DM->Qbank.close();
        DM->OpenIfClosed(DM->Qbank);
    }
    if (name == QStringLiteral("jx4"))
        CB1->hide();   // the POS screen takes the whole window; it shows the bar again when it closes

    // An item marked KeepCode leaves the previous G.SelectCode in place, which is why xt4 sets its
    // code earlier, before the right check.
    if (item->selectCode != MainMenu::KeepCode)
        G.SelectCode = item->selectCode;
    openItemForm(item->form);

    // The repair runs after the form has opened, and only when that form exists in this build and
    // DM is set.
    if (name == QStringLiteral("ck11") && FormRegistry::Has(QString::fromLatin1(item->form)) && DM) {
        // the inquiry lists what these rows would hide; repaired at every choice
        DM->ExecSql(QStringLiteral("delete from 仓库库存 where 仓库 is null or 数量 is null "));
        DM->ExecSql(QStringLiteral("update 商品资料 set 库存=0 where 库存 is null "));
    }
}

void TMain::openItemForm(const char *form)
{
    if (form && *form)
        OpenForm(QString::fromLatin1(form));
}

QWidget *TMain::OpenForm(const QString &className)
{
    // When ActivateForm reports an open form of this class, that form is returned instead of a
    // second one being made.
    if (FormRegistry::ActivateForm(className))
        return FormRegistry::FindForm(className);
    if (!FormRegistry::Has(className)) {
        Messages::ShowInfo(Messages::NotInstalledText());
        return nullptr;
    }
    const FormRegistry::Way way = FormRegistry::WayOf(className);
    QWidget *w = nullptr;
    try {
        // MDI children are created without a parent, since addSubWindow takes them over; other
        // forms get the main window as parent.
        w = FormRegistry::Create(className, way == FormRegistry::Way::MdiChild ? nullptr : this);
    } catch (const DbError &e) {
        // a form whose data could not be read does not open as if it had none
        Messages::ShowReadFailed(e);
        return nullptr;
    }
    if (!w)
        return nullptr;
    // Every form opened here is freed when it closes.
    w->setAttribute(Qt::WA_DeleteOnClose);
    switch (way) {
    case FormRegistry::Way::MdiChild: {
        QMdiSubWindow *sub = MdiArea->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        sub->show();
        MdiArea->setActiveSubWindow(sub);
        return w;
    }
    case FormRegistry::Way::Shown:
        // a plain window, centred on the main window
        w->setWindowFlag(Qt::Window, true);
        w->move(geometry().center() - w->rect().center());
        w->show();
        return w;
    case FormRegistry::Way::Modal:
        // A QDialog form blocks in exec and returns null, because it may already be freed by then.
        // Any other widget is shown application-modal without blocking, and is returned.
        if (auto *d = qobject_cast<QDialog *>(w)) {
            d->exec();   // frees itself afterwards (delete on close)
            return nullptr;
        }
        w->setWindowFlag(Qt::Window, true);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        return w;
    }
    return w;
}

void TMain::xt5Click()
{
    // Shows the login window only when one exists.
    if (!login)
        return;
    login->show();
    login->raise();
    login->activateWindow();
}

void TMain::xt6Click()
{
    if (!BackupAllowed())
        return;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("系统备份"), BackupFileName(), QStringLiteral("bak(*.bak)"));
    if (path.isEmpty())
        return;
    // Appends ".bak" unless the name already ends with it in any case: "x" becomes "x.bak", while
    // "x.BAK" is left as is.
    if (!path.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        path += QStringLiteral(".bak");
    BackupAccountSet(path);
}

void TMain::ba6Click()
{
    // Decides by the caption that ApplyProductKind set: "DIY组装" runs yw1, and any other caption
    // runs jx2.
    if (items_.value(QStringLiteral("ba6"))->text() == QStringLiteral("DIY组装"))
        runMenuItem(QStringLiteral("yw1"));
    else
        runMenuItem(QStringLiteral("jx2"));
}

bool TMain::OpenWebAddress(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // When no browser opens the page, the address is shown so the user can open it by hand.
    Messages::ShowInfo(QStringLiteral("系统没有找到可以打开网页的浏览器，请先安装网页浏览器或手工打开网址：") + url.toString());
    return false;
}

void TMain::ba8Click()
{
    OpenWebAddress(QUrl(WebSearchAddress(be1->text())));
}

QString TMain::BackgroundPath()
{
    return G.AppDir + QStringLiteral("Images/Gstp.jpg");
}

bool TMain::ChangeBackground(const QString &picture)
{
    const QString target = BackgroundPath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite an existing file, so the old picture is removed first; mkpath
    // creates the Images folder when it is missing.
    QFile::remove(target);
    if (!QFile::copy(picture, target))
        return false;
    // An open navigation form reloads the new picture at once.
    if (auto *nav = qobject_cast<TDH *>(FormRegistry::FindForm(QStringLiteral("TDH"))))
        nav->LoadBackground();
    return true;
}

void TMain::bz2Click()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("更换背景"), QString(), QStringLiteral("图像文件 (*.jpg)"));
    if (!file.isEmpty())
        ChangeBackground(file);
}

void TMain::bz3Click()
{
    // Steps to the next skin, wrapping from the last index back to 0, and stores the new index
    // under mainform/showint.
    SetSkinIndex((skinIndex_ + 1) % Skins::Count);
    QSettings ini(G.IniPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("mainform/showint"), QString::number(skinIndex_));
}

void TMain::bz4Click()
{
    // Resets the skin to 0 and the navigation style to 0, and writes both settings back to 0.
    SetSkinIndex(0);
    if (auto *nav = qobject_cast<TDH *>(FormRegistry::FindForm(QStringLiteral("TDH"))))
        nav->SetStyle(0);
    QSettings ini(G.IniPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("mainform/showint"), QStringLiteral("0"));
    ini.setValue(QStringLiteral("mainform/menuint"), QStringLiteral("0"));
}

void TMain::bz6Click()
{
    // The address comes from dlzl row 编号 2 on connection CON2, trimmed.
    const QString address = Sql::scalar(DM->CON2(), QStringLiteral("select 交流园地 from dlzl where 编号=2")).toString().trimmed();
    const QUrl url(address);
    // only web pages: the address is a setting anyone with the file can change
    if (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")) {
        Messages::ShowInfo(QStringLiteral("联系我们的网址不正确，请检查系统设置~!"));
        return;
    }
    OpenWebAddress(url);
}

void TMain::b_pfClick()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("选择皮肤文件"), QString(),
                                                      QStringLiteral("皮肤文件 (*.qss *.skn *.ini)"));
    if (!file.isEmpty())
        TGG::LoadSkinFile(file);
}


bool TMain::HostResolves(const QString &host)
{
    // A blank name returns false without a lookup; otherwise the lookup blocks until it ends, and
    // it counts only when it succeeds with at least one address.
    if (host.trimmed().isEmpty())
        return false;
    const QHostInfo info = QHostInfo::fromName(host.trimmed());
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
}
} // namespace sys
