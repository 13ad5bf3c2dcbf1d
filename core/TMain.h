#pragma once
// The main window. Its shared operations (messages, guards, server time,
// numbers, keys, mnemonics) are static: forms and tests call them without a
// window, and they work on the globals and the data module.

#include "Money.h"
#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QUrl>
#include <QVariant>
#include <functional>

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
    // Brings an open form of the class forward; false when none is open.
    static bool ActivateForm(const QString &className);
    static QWidget *FindForm(const QString &className);
    // The organisation scope dialog (modal).
    static void ShowScopeDialog(int code);

    // 更换背景 with a chosen picture: it becomes the navigation form's background.
    bool ChangeBackground(const QString &picture);
    static QString BackgroundPath();

    // Ends the program. Every path that ends it goes through here; the hook
    // (tests install their own) decides what ending means.
    static void Terminate();
    static bool Terminated();
    static void ResetTerminated();
    static void SetTerminateHook(std::function<void()> hook);

    // messages
    static void ShowInfo(const QString &text);
    static bool AskCancelled(const QString &text);
    static void ShowSubmitFailed();
    // A failed save or delete: a refusal of the database's own checks is shown
    // in its words, any other failure as the submit-failed message.
    static void ShowSubmitFailed(const class DbError &error);
    // A read that failed: said as such, with why, never as an empty list; a lost
    // connection is put to the operator as the reconnect question instead.
    static void ShowReadFailed(const class DbError &error);
    // A save or delete that waited too long for a row another workstation holds.
    static void ShowLockedElsewhere();
    static void ShowDeleted();
    static void ShowBusy(const QString &name);

    // guards: true when the action must stop (the message has been shown)
    static bool NoDataToOperate(const DataSet &q);
    static bool DetailNotReady(const DataSet &q);
    static bool EditEmpty(QLineEdit *edit, const QString &message);
    static bool LookupEmpty(QComboBox *box, const QString &message);
    static bool SearchTextEmpty(QLineEdit *edit);
    static bool EditingBlocks(const QAbstractButton *saveButton);

    // server time: true when the server could not be read
    static bool SyncServerTime();

    // numbers and keys
    static QString NewBillNo(const QString &prefix, const QString &table, const QString &column);
    static QString NewSerialNo(const QString &table, const QString &column);
    static int NextId(const QString &table, const QString &column);
    static void GoPrior(DataSet &q);
    static void GoNext(DataSet &q);
    static QString PinyinInitials(const QString &text);
    static QString MakeAutoBarcode(const QString &code);

    // audit and settlement badges and their guards
    static void MarkUnaudited(BillBadge *badge);
    static void MarkUnsettled(BillBadge *badge);
    static void ShowAuditState(BillBadge *badge, const QString &billNo);
    static void ShowSettleState(BillBadge *badge, const QString &billNo);
    static bool AuditedBlocksChange(const BillBadge *badge);
    static bool SettledBlocksChange(const BillBadge *badge, const QString &billNo);

    // The document search of the document forms: reopens the query with the
    // statement unless an entry is in progress or the search text is empty.
    static void SearchBills(const QAbstractButton *saveButton, QLineEdit *searchEdit, DataSet &query,
                            const QString &sql, const QVariantList &params);

    // The backup of the account set: may this workstation make one (the
    // refusals show their message), and the backup itself into a file.
    static bool BackupAllowed();
    // A damaged, empty or unwritable local settings file: says what and where,
    // and sets it aside for a fresh one when the operator agrees. False: the
    // program ends.
    bool LocalFileUsable();
    static QString BackupFileName();
    static bool BackupAccountSet(const QString &path);

    // The operator log line of a change, inside the caller's transaction.
    static void LogOperation(const QString &action, const QString &detail);

    // printing (TMainPrint.cpp): loads a template into the report engine and
    // sets the common print variables; false (the message shown) when the
    // template cannot be had, so the print stops.
    static bool PrepareReport(const QString &name);
    // The print of a document form: right, template, data sets, variables,
    // then the template editor (报表设计, right 42) or the print preview.
    static PrintOutcome PrintReport(const PrintRequest &request);

    static QDate MonthStart(const QDate &d);
    static bool HostResolves(const QString &host);

    // The message of a menu item whose form is not part of this installation.
    static QString NotInstalledText();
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

} // namespace core
