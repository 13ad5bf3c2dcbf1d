/*
 * Builds the main window with an MDI area as its central widget and a hidden label L1, and
 * registers the first window constructed as the global Main. Its destructor clears Main again.
 * FormCreate then fills the globals in G in order: the application folder and main.ini, fixed
 * defaults and the host name, then the local SQLite settings file, then the edition and run-mode
 * checks. Every failure throws DbError.
 */
#include "TMain.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QSysInfo>

TMain *Main = nullptr;

TMain::TMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("恒远通企业管理程序"));
    auto *area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(area);
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    L1->hide();
    // Only the first TMain constructed becomes Main; later ones leave it as it is.
    if (!Main)
        Main = this;
}

TMain::~TMain()
{
    // Main is cleared only by the window registered in it.
    if (Main == this)
        Main = nullptr;
}

void TMain::FormCreate()
{
    // 1. skin index from data/main.ini
    G.AppDir = LocalSettings::ResolveAppDir();
    G.IniPath = LocalSettings::MainIniPath(G.AppDir);
    skinIndex_ = LocalSettings::ReadSkinIndex(G.IniPath);
    // 2-4. folders, defaults, computer name
    G.BmpDir = G.AppDir + QStringLiteral("Images/Bmp/");
    G.DefaultDiscount = Money::fromInt(100);
    // This is the first day of the current local month, not of the server's date.
    G.MonthStartDate = MonthStart(QDate::currentDate());
    G.ComputerName = QSysInfo::machineHostName();
    L1->setText(G.ComputerName);
    // 5-7. the local settings file: created when missing, upgraded, read
    G.LocalDbPath = LocalSettings::LocalDbPath(G.AppDir);
    G.LocalDbPassword = LocalSettings::ReadLocalPassword(G.IniPath);
    QString error;
    if (!LocalSettings::EnsureLocalFile(G.LocalDbPath, &error))
        throw DbError(QStringLiteral("本机设置文件不能建立：") + G.LocalDbPath + QStringLiteral("（") + error + QStringLiteral("）"));
    const QString conn = QStringLiteral("local-read");
    {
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
        G.ServerName = G.ComputerName;
    } else if (G.RunMode == QStringLiteral("局域网")) {
        if (!HostResolves(G.ServerName)) {
            ShowInfo(QStringLiteral("局域网内不能联上服务器，程序将会停止运行!"));
            throw DbError(QStringLiteral("server name does not resolve"));
        }
    }
}

void TMain::ApplyProductKind()
{
    // the menus and tool bar that the edition hides arrive with the main menu
}
