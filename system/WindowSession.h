#pragma once
// The session the program's own windows lend core and the libraries: the
// login's rights check and the main window's services.
#include "Session.h"
#include "SystemNamespace.h"

namespace sys {

class WindowSession : public Session {
public:
    // Makes the one instance the current session (again changes nothing). The
    // main window and the login install it when they are made.
    static void Install();

protected:
    bool checkRight(int right) override;
    QWidget *mainWindow() override;
    QWidget *openForm(const QString &className) override;
    void openBillByNumber(const QString &number) override;
    QLineEdit *quickSearchBox() override;
    void runMenuItem(const QString &name) override;
    void showToolBar() override;
};

} // namespace sys
