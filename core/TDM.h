#pragma once
// The shared data module: the business connection CON1 (PostgreSQL), the local
// settings connection CON2 (SQLite), the shared lookup queries and the shared
// operations every form uses. None of them begins or ends a transaction: they
// run inside whatever transaction the caller has open on CON1.

#include "DataSet.h"
#include "Money.h"
#include <QObject>
#include <QSqlDatabase>
#include <memory>

namespace core {

class DbError;

struct ServerAddress {
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;
    // libpq's sslmode ("" leaves libpq's default) and, for verify-full, the
    // root certificate the server's certificate must chain to
    QString sslMode;
    QString rootCert;
};

// Points a (closed) connection at a server address. An unreachable server
// answers within the time-out (seconds) instead of hanging the program.
void ApplyServerAddress(QSqlDatabase &db, const ServerAddress &a, int connectTimeout = 4);
// Opens the connection or throws DbError with the driver's text. In the window's
// thread a server that does not answer is waited for on a worker, so the
// windows repaint meanwhile.
void OpenConnection(QSqlDatabase db);

// How long a statement of the business connection waits for a row that another
// workstation holds before it gives up (milliseconds).
inline constexpr int LockTimeoutMs = 5000;

// The message for a connection that failed on its encryption (the server's
// certificate refused or unverifiable, no root certificate, a server without
// TLS where it is required); empty for any other failure. It names the server.
QString TlsRefusal(const ServerAddress &a, const QString &error);

class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // Creation: the local file from the start-up globals, the business address
    // from the settings (the login replaces it before the first business query).
    void DataModuleCreate();

    // The two connections; each connects on first use (throws DbError when it cannot).
    QSqlDatabase CON1() const;
    QSqlDatabase CON2() const;
    // The business connection's name, for a look at it that must not connect.
    QString CON1Name() const { return con1Name_; }
    // Points CON1 at another database; it connects on first use.
    void SetBusinessAddress(const ServerAddress &a);
    ServerAddress BusinessAddress() const { return con1Address_; }
    void SetLocalFile(const QString &path);

    // True when the open business connection no longer reaches the server (the
    // network broke, the server restarted or stopped); a statement the server
    // refused leaves the connection in use and answers false. A connection
    // never opened, or given up after a failed reconnect, is not lost: it
    // opens at its next use.
    bool ConnectionLost() const;
    // Opens the business connection anew; false when the server cannot be reached.
    bool Reconnect();
    // Write tokens. A save or delete that a person may press again carries a
    // token of its own (NewWriteToken), stored by RecordWriteToken inside the
    // same transaction as the work. After a failure, SettleWriteToken tells the
    // truth on a connection that works (reconnecting once when it was lost): the
    // number the work is stored under, or an empty text when it is not stored;
    // the token is then spent, so a try still under way can never commit it
    // later. It throws DbError when the server cannot be reached (the outcome
    // stays unknown and the same token is settled at the next try).
    static QString NewWriteToken();
    void RecordWriteToken(const QString &token, const QString &no, const QString &action);
    QString SettleWriteToken(const QString &token);
    // Before a new try of a write whose last try's outcome was left unknown
    // (token not empty): Stored with the number when that try is stored after
    // all, NotStored (the token cleared) when it is not, Unknown when the server
    // still cannot be reached (the message has been shown).
    enum class WriteOutcome { Stored, NotStored, Unknown };
    WriteOutcome SettlePendingToken(QString &token, QString &storedNo);
    // After a try of a write failed with this error: Stored with the number when
    // its token shows it stored after all (the token cleared); otherwise the
    // message has been shown: a row held elsewhere too long, a connection lost
    // (`unsaved` names what did not happen), the submit failure, or Unknown when
    // the server cannot be reached to ask (the token is kept for the next try).
    WriteOutcome OutcomeAfterFailure(const DbError &error, QString &token, QString &storedNo, const QString &unsaved);

    // After a failed action: when the business connection was lost, puts the
    // reconnect question (once for one failed action, however many handlers
    // see the failure), connects again and says how it went, and answers true:
    // the caller shows nothing more. `context` opens the question.
    bool AnswerLostConnection(const QString &context = QString());
    // The address of a database on the configured server (catalogue, other sets).
    ServerAddress AddressOf(const QString &database) const;
    static ServerAddress AddressFromSettings(const QString &database);

    // shared queries
    DataSet Query{QStringLiteral("Query")};
    DataSet Query2{QStringLiteral("Query2")};
    DataSet QUser{QStringLiteral("QUser")};
    DataSet QMain{QStringLiteral("QMain")};
    DataSet Qdepar{QStringLiteral("Qdepar")};
    DataSet Qware{QStringLiteral("Qware")};
    DataSet Qbank{QStringLiteral("Qbank")};
    DataSet Qjob{QStringLiteral("Qjob")};
    DataSet Qemp{QStringLiteral("Qemp")};
    DataSet Qtxl{QStringLiteral("Qtxl")};
    DataSet QBatch{QStringLiteral("QBatch")};
    DataSet Qfpro{QStringLiteral("Qfpro")};
    DataSet Qczy{QStringLiteral("Qczy")};
    DataSet Qjstype{QStringLiteral("Qjstype")};
    DataSet Qincome{QStringLiteral("Qincome")};
    DataSet Qinout{QStringLiteral("Qinout")};
    DataSet Qyflb{QStringLiteral("Qyflb")};
    // The one-off query of the last OpenTempQuery (or other one-off read).
    std::unique_ptr<DataSet> TempQuery;

    void OpenIfClosed(DataSet &q);
    void OpenSql(DataSet &q, const QString &sql, const QVariantList &params = {});
    // Opens a one-off query on CON1; on failure shows the submit-failure
    // message, frees the query and answers false.
    bool OpenTempQuery(const QString &sql, const QVariantList &params = {});
    void ExecSql(const QString &sql, const QVariantList &params = {});
    void ExecLocalSql(const QString &sql, const QVariantList &params = {});
    int LookupInt(const QString &field, const QString &table, const QString &keyColumn, const QVariant &keyValue);
    void DeleteByKey(const QString &table, const QString &keyColumn, const QVariant &keyValue);
    void ClearTable(const QString &table);
    void ClearLocalTable(const QString &table);
    void DeleteQueryRows(const QString &table, const QString &where, const QVariantList &params = {});
    bool RecordExists(const QString &table, const QString &field, int value);
    bool FindGoodsByCode(const QString &text);
    bool ContactInUse(const QString &contactId);
    void PostStockBatch(DataSet &source, int direction, int warehouse, int withOrderNo);
    void CopyDetailRows(DataSet &source, DataSet &target, int goodsInfo, int packing, int remark,
                        int cost, int sales, int warranty);
    // The same copy with the groups' fields and any further fields of the kind.
    void CopyDetailRows(DataSet &source, DataSet &target, int goodsInfo, int packing, int remark,
                        int cost, int sales, int warranty, const QStringList &moreFields);
    void LoadContact(const QString &contactId);
    void SaveAccountFlow(const QString &billNo, const QString &category, const QString &note,
                         const QDate &businessDate, int machineNo, int operatorId, int account,
                         Money income, Money expense);
    void AddFollowUp(const QString &billNo, const QString &item, const QString &content,
                     const QDate &businessDate, const QString &customer, const QString &contact,
                     const QString &phone, const QString &address, int employee, Money amount, int source = 0);
    // The follow-up row of a business written again: its business columns take
    // the given values, what the follow-up staff wrote on it (完成, 跟进人员,
    // 跟进日期, 满意程度, 跟进说明) stays; a new row when there is none.
    // source names the record when one number has several (the branded items
    // of one sale), 0 where the number alone names the business.
    void SaveFollowUp(const QString &billNo, const QString &item, int source, const QString &content,
                      const QDate &businessDate, const QString &customer, const QString &contact,
                      const QString &phone, const QString &address, int employee, Money amount);
    void FilterContacts(int on, const QString &kind);
    void FilterWarehouses(int on);
    void FilterDepartments(int on);
    void FilterAccounts(int on);
    void FilterEmployees(int on);

private:
    void openConnection(const QString &name) const;
    QString con1Name_, con2Name_;
    mutable bool con1Opened_ = false;   // opened since its address was set, and not given up
    bool askingReconnect_ = false;
    bool reconnectAnswered_ = false;
    ServerAddress con1Address_;
};

extern TDM *DM;

} // namespace core
