// Program entry of Korvane.
#include "ReportForms.h"
#include "ServiceForms.h"
#include "FinanceForms.h"
#include "WarehouseForms.h"
#include "TradeForms.h"
#include "Application.h"
#include "ArchiveForms.h"
#include "SystemForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "InstanceGuard.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include "ProgramEnd.h"
#include <QApplication>

namespace core {}
namespace sys {}
namespace archives {}
namespace trade {}
namespace warehouse {}
namespace finance {}
namespace services {}
namespace reports {}
using namespace core;
using namespace sys;
using namespace archives;
using namespace trade;
using namespace warehouse;
using namespace finance;
using namespace services;
using namespace reports;

// Each library's forms, registered with the main window's registry.

int main(int argc, char *argv[])
{
    Application app(argc, argv);

    // 1. one instance per user session; a second start ends silently
    InstanceGuard guard;
    if (!guard.Acquire())
        return 0;

    // 2. title; the main window waits for the login
    Messages::setTitle(QStringLiteral("恒远通企业管理程序"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // the buttons of Qt's own boxes speak Chinese like the program's texts
    Messages::installQtChinese();

    // every library's forms
    registerSystemForms();
    registerArchiveForms();
    registerTradeForms();
    registerWarehouseForms();
    registerFinanceForms();
    registerServiceForms();
    registerReportForms();

    // 3. the objects that live for the whole run, in this order. The data module
    // object is built first though, so that it goes last: every form, with its
    // queries, is gone before the connections close.
    TDM dm;
    TMain mainWindow;
    try {
        mainWindow.FormCreate();
    } catch (const DbError &e) {
        Messages::ShowInfo(e.text);
        return 1;
    }
    if (ProgramEnd::Terminated())
        return 0;
    DM = &dm;
    dm.DataModuleCreate();
    Tlogin loginForm;
    // the selection and settlement dialogs come from their libraries when installed
    QWidget *selectDialog = FormRegistry::Create(QStringLiteral("TGGXZ"), &mainWindow);
    QWidget *settleDialog = FormRegistry::Create(QStringLiteral("Tpaymoney"), &mainWindow);
    Q_UNUSED(selectDialog);
    Q_UNUSED(settleDialog);

    // 4. the login; a successful one shows the main window
    loginForm.exec();
    if (ProgramEnd::Terminated() || !loginForm.LoggedIn())
        return 0;

    // 5. the message loop
    return app.exec();
}
