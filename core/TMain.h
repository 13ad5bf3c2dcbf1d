#pragma once
// The main window. Its shared operations (messages, guards, server time,
// numbers, keys, mnemonics) are static: forms and tests call them without a
// window, and they work on the globals and the data module.

#include "Money.h"
#include <QDate>
#include <QMainWindow>
#include <QVariant>

class DataSet;
class QLineEdit;
class QComboBox;
class QAbstractButton;
class QLabel;
class BillBadge;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Reads data/main.ini and the local settings into the globals.
    void FormCreate();
    void ApplyProductKind();
    int SkinIndex() const { return skinIndex_; }

    // messages
    static void ShowInfo(const QString &text);
    static bool AskCancelled(const QString &text);
    static void ShowSubmitFailed();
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
    static QString BackupFileName();
    static bool BackupAccountSet(const QString &path);

    // The operator log line of a change, inside the caller's transaction.
    static void LogOperation(const QString &action, const QString &detail);

    static QDate MonthStart(const QDate &d);
    static bool HostResolves(const QString &host);

    QLabel *L1 = nullptr;   // the computer name

private:
    int skinIndex_ = 0;
};

extern TMain *Main;
