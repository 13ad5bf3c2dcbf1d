// Program entry of Korvane.
#include "Globals.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // 1. one instance per user session; a second start ends silently
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLockFile guard(runtime + QStringLiteral("/HengYuanTong.lock"));
    guard.setStaleLockTime(0);
    if (!guard.tryLock(0) && guard.error() == QLockFile::LockFailedError)
        return 0;

    // 2. title; the main window waits for the login
    QApplication::setApplicationDisplayName(QStringLiteral("恒远通企业管理程序"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    // 3. the objects that live for the whole run, in this order
    TMain mainWindow;
    try {
        mainWindow.FormCreate();
    } catch (const DbError &e) {
        if (!e.text.isEmpty() && e.text != QStringLiteral("server name does not resolve"))
            TMain::ShowInfo(e.text);
        return 1;
    }
    TDM dm;
    DM = &dm;
    dm.DataModuleCreate();
    Tlogin loginForm;

    // 4. the login arrives with its own form; until then the main window opens directly
    mainWindow.showMaximized();
    return app.exec();
}
