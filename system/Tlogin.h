#pragma once
// The login form and its shared services (rights, money formats, workstation
// approval). The libraries ask for rights through core's Session.
#include "LoginSession.h"
#include <QDialog>
#include "SystemNamespace.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class BillBadge;
class Grid;
} // namespace core

namespace sys {


class Tlogin : public QDialog {
    Q_OBJECT
public:
    explicit Tlogin(QWidget *parent = nullptr);
    ~Tlogin() override;

    // The databases the login reaches besides the chosen account set: the
    // account-set catalogue and, in the internet mode, the database through
    // which the remote server is first reached.
    static QString CatalogName;
    static QString ProbeName;

    // The value stored for a password: a salted slow key derivation with its
    // parameters ("0" stands for an empty password, OperatorPassword.h).
    static QString PasswordHash(const QString &password);
    // Does a typed password match a stored value (also an old-form digest)?
    static bool PasswordMatches(const QString &stored, const QString &password);

    // Builds MoneyFormatN, MoneyFormatSigned and MoneyFormat from the
    // organisation's currency symbol and decimals.
    static void BuildMoneyFormats();

    // Does the operator hold right n? Operator 1000 holds every right; a
    // refusal names the missing right.
    static bool CheckRight(int right);

    // After the password: the organisation's settings, the money formats and
    // the organisation filters of the logged-in operator (on CON1).
    static void LoadOrganisation();
    static void BuildShopFilters();
    // A server date that differs from the workstation's is put as a question
    // outside the single-user mode; false when the operator cancelled.
    static bool ConfirmServerDate(const QDate &server, const QDate &local);

    // Workstation approval. False when the program is ending.
    static bool CheckWorkstation();
    static QString AdapterAddress();
    static QStringList SplitText(const QString &delimiter, const QString &text);
    static QString AdapterHex();
    // The stable machine-specific text after the adapter address.
    static QString MachineIdentity();
    static QString ComputeWorkstationCode();
    // The code older versions derived (from whichever adapter was up first).
    static QString LegacyWorkstationCode();
    // Tests give a fixed identity; empty: the machine's own.
    static QString IdentityOverride;
    static QString LegacyIdentityOverride;
    // Where the network adapters are listed (tests give a tree of their own).
    static QString NetRoot;

    // handlers
    void FormShow();
    void e_ztChange();
    void e_dmKeyPress();
    void b4Click();
    void b5Click();
    // True once an operator has logged in through this form.
    bool LoggedIn() const;
    // How long the last try was made to wait before its password was checked (ms).
    int LastPauseMs() const { return lastPauseMs_; }

    QComboBox *e_zt = nullptr;
    QComboBox *e_username = nullptr;
    QLineEdit *e_dm = nullptr;
    QLineEdit *e_password = nullptr;
    QPushButton *b4 = nullptr;
    QPushButton *b5 = nullptr;
    QLabel *picture = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    bool ConnectLocal();
    bool ConnectRemote();
    bool LoadAccountSet(const QString &name);
    void ShowOperators();
    void SetCodeEntry();
    void PauseBeforeTry(int ms);
    static void KeepRegistration(const QString &code);
    void LoginSucceeded(const LoginSession::Operator &op);

    LoginSession session_;
    LoginSession::Operators operators_;
    QString chosenDb_, chosenName_;
    int lastPauseMs_ = 0;
};

extern Tlogin *login;

} // namespace sys
