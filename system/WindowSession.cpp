/*
 * Adapts the global main window Main and the login's rights check to the Session interface, and
 * Install registers one function-local instance with Session. Each main-window call allows for
 * Main being null: it returns nullptr or does nothing.
 */
#include "WindowSession.h"
#include "TGGSZ.h"
#include "TMain.h"
#include "Tlogin.h"
#include <QLineEdit>
#include <QToolBar>

namespace sys {

void WindowSession::Install()
{
    // A function-local static, so every Install call hands Session the same object.
    static WindowSession session;
    Session::install(&session);
}

bool WindowSession::checkRight(int right)
{
    return Tlogin::CheckRight(right);
}

QWidget *WindowSession::mainWindow()
{
    return Main;
}

QWidget *WindowSession::openForm(const QString &className)
{
    return Main ? Main->OpenForm(className) : nullptr;
}

void WindowSession::openBillByNumber(const QString &number)
{
    TGGSZ::OpenBillByNumber(number);
}

QLineEdit *WindowSession::quickSearchBox()
{
    return Main ? Main->be1 : nullptr;
}

void WindowSession::runMenuItem(const QString &name)
{
    if (Main)
        Main->RunItem(name);
}

void WindowSession::showToolBar()
{
    if (Main && Main->CB1)
        Main->CB1->show();
}

} // namespace sys
