#pragma once
// What the libraries need of the logged-in session and of the main window:
// the operator's rights, his organisation scope, and the main window's
// services (opening forms, the selection dialog, opening a document by its
// number, the quick-search box). The program's own windows fill it in when
// they start and at login; core and the subsystems' libraries reach them
// through it only. A run without those windows (the setup programs) has a
// session that holds no right and has no main window.

#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

namespace core {

class PickTarget;

class Session {
public:
    virtual ~Session() = default;

    static Session &current();
    // Takes no ownership; nullptr returns to the empty session.
    static void install(Session *session);

    // Does the operator hold right n? Operator 1000 holds every right; a
    // refusal names the missing right.
    static bool CheckRight(int right) { return current().checkRight(right); }

    // The operator's own organisation as a bound condition after `head`
    // (" where ", " and "); empty when he sees every organisation.
    static QString OwnShopCondition(const QString &head, QVariantList &params);
    // The organisation scope of reports and queries before the scope dialog
    // chose one: every organisation for whom may see them all, else his own.
    static void SetDefaultScope();
    static void SetDefaultScopeFilter();
    // The organisation scope dialog (modal) for a page code.
    static void ShowScopeDialog(int code);

    // Shows the selection dialog for a caller code (it picks its page from
    // SelectCode) and remembers the caller the pick is written into.
    static void ShowSelectDialog(int code, PickTarget *target = nullptr);
    // The serial-number window for one line of a document (mode 1 records,
    // 2 shows the document's serials), loaded again when already open.
    static void ShowSerialNumbers(const QString &billNo, const QString &productName, qint64 quantity, int mode,
                                  int productId = 0);
    // Opens the document of a number in its form, as the menu would open the form.
    static void OpenBillByNumber(const QString &number) { current().openBillByNumber(number); }
    // The main window's quick-search box; nullptr without a main window.
    static QLineEdit *QuickSearchBox() { return current().quickSearchBox(); }
    // Runs a menu item of the main window by its object name; nothing without one.
    static void RunMenuItem(const QString &name) { current().runMenuItem(name); }
    // Shows the main window's tool bar again.
    static void ShowToolBar() { current().showToolBar(); }

protected:
    virtual bool checkRight(int right) = 0;
    // The main window; nullptr while there is none.
    virtual QWidget *mainWindow() = 0;
    // Opens a form as the menu opens it (only while there is a main window):
    // an open one comes forward, else it is created as its library registered
    // it. Answers the form (nullptr when nothing opened or a modal form has closed).
    virtual QWidget *openForm(const QString &className) = 0;
    virtual void openBillByNumber(const QString &number) = 0;
    virtual QLineEdit *quickSearchBox() = 0;
    virtual void runMenuItem(const QString &name) = 0;
    virtual void showToolBar() = 0;
};

} // namespace core
