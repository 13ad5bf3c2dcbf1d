#pragma once
// The database side of the login, without widgets: the catalogue of account
// sets, the operators of one account set, the code look-up and the password
// check. It works on connections of its own, so that choosing another account
// set or typing a wrong password never touches the business connection CON1;
// the login re-points CON1 only once an operator has been verified.

#include "TDM.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "SystemNamespace.h"

namespace sys {

class LoginSession {
public:
    struct AccountSet {
        QString code;   // database name (账套代码)
        QString name;   // display name (账套名称)
    };
    struct Operators {
        QStringList names;
        int loginByCode = 0;         // dmdl of the first row
        int verifyWorkstations = 0;  // jqyz of the first row
    };
    struct Operator {
        int userId = 0;
        int shopId = 0;
        QString name;
    };

    LoginSession();
    ~LoginSession();
    LoginSession(const LoginSession &) = delete;
    LoginSession &operator=(const LoginSession &) = delete;

    // The catalogue (account-set list); throws DbError when it cannot be reached.
    void OpenCatalog(const ServerAddress &a);
    QList<AccountSet> AccountSets();
    // The database of a listed set by its display name; empty when not listed.
    QString CodeOf(const QString &name);
    QDateTime CatalogNow();

    // One account set; throws DbError when it cannot be reached.
    void OpenAccount(const ServerAddress &a);
    bool AccountOpen() const { return accountOpen_; }
    ServerAddress AccountAddress() const { return account_; }
    QDateTime AccountNow();
    Operators ListOperators();
    // The operator's name for a login code (letter case ignored); empty when none.
    QString NameByCode(const QString &code);
    // The operator when the password matches what is stored. A right password
    // clears the operator's count of wrong ones and replaces an old-form
    // digest; a wrong one adds to the count.
    std::optional<Operator> Verify(const QString &name, const QString &password);
    // Wrong passwords in a row of an active operator (0 when there is none).
    int WrongTries(const QString &name);

    void Close();

private:
    QSqlDatabase catalog() const;
    QSqlDatabase accountDb() const;
    QString catalogConn_, accountConn_;
    ServerAddress account_;
    bool accountOpen_ = false;
};

} // namespace sys
