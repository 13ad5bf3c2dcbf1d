#pragma once
// The main window: menus, tool bar, the forms it holds, backup, skins. What
// the libraries need of it they reach through core's Session (WindowSession).

#include "Money.h"
#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QUrl>
#include <QVariant>
#include <functional>
#include "SystemNamespace.h"

class QLineEdit;
class QComboBox;
class QAbstractButton;
class QLabel;
class QAction;
class QMenu;
class QMdiArea;
class QTimer;
class QToolBar;

namespace core {
class DataSet;
class BillBadge;
struct PrintRequest;
enum class PrintOutcome : int;
} // namespace core

namespace sys {


class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Reads data/main.ini and the local settings into the globals.
    void FormCreate();
    // The edition switch: the reduced editions hide the services menu and tool button.
    void ApplyProductKind();
    int SkinIndex() const { return skinIndex_; }
    void SetSkinIndex(int index);

    // Shown by the login: maximised, with the navigation form the first time.
    void FormShow();
    // The status bar after a login: operator and machine number.
    void ShowOperatorPanel();
    // Caption and application title after a login.
    void ShowLoginCaption();
    static QString LoginCaption();
    void Timer1Timer();

    // Runs the handler of a menu item or tool button by its object name
    // (xt1, qy2, ba6, ...): the navigation form calls the menu through this.
    void RunItem(const QString &name);
    QAction *Item(const QString &name) const { return items_.value(name); }
    QMenu *Menu(const QString &caption) const { return menus_.value(caption); }

    // The opening pattern after the right check: bring an open form of the
    // class forward, else create it the way its library registered it.
    // Answers the form (nullptr when nothing opened or a modal form has closed).
    QWidget *OpenForm(const QString &className);

    // 更换背景 with a chosen picture: it becomes the navigation form's background.
    bool ChangeBackground(const QString &picture);
    static QString BackgroundPath();

    // The backup of the account set: may this workstation make one (the
    // refusals show their message), and the backup itself into a file.
    static bool BackupAllowed();
    // A damaged, empty or unwritable local settings file: says what and where,
    // and sets it aside for a fresh one when the operator agrees. False: the
    // program ends.
    bool LocalFileUsable();
    static QString BackupFileName();
    static bool BackupAccountSet(const QString &path);

    static bool HostResolves(const QString &host);

    // The address the quick search opens for a text.
    static QString WebSearchAddress(const QString &text);
    // Hands a web address to the system's browser; says so when none starts.
    static bool OpenWebAddress(const QUrl &url);

    QLabel *L1 = nullptr;   // the computer name
    QLabel *P1 = nullptr;   // clock
    QLabel *P2 = nullptr;   // operator and machine number
    QToolBar *CB1 = nullptr;
    QLineEdit *be1 = nullptr;
    QTimer *Timer1 = nullptr;
    QMdiArea *MdiArea = nullptr;

protected:
    void changeEvent(QEvent *e) override;

private:
    void buildMenus();
    void buildToolBar();
    void runMenuItem(const QString &name);
    void openItemForm(const char *form);
    void xt5Click();
    void xt6Click();
    void ba6Click();
    void ba8Click();
    void bz2Click();
    void bz3Click();
    void bz4Click();
    void bz6Click();
    void b_pfClick();

    int skinIndex_ = 0;
    bool joiningTitle_ = false;
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

extern TMain *Main;

} // namespace sys
