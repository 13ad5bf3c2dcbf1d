#pragma once
// The road every archive form follows, without its widgets: the list of
// records, the three edit states, the checks in their order, and the save and
// delete transactions with the key taken again under a lock, the operator log
// and the in-use refusals. A kind of archive is a descriptor plus the steps
// where it differs; forms bind their boxes to the record on top of this.

#include "DataSet.h"
#include "Money.h"
#include "WriteToken.h"
#include <QObject>
#include <QHash>
#include <QStringList>
#include <functional>
#include "ArchivesNamespace.h"

namespace archives {

class Archive;

// One check of the save: the message when it fails (empty when it passes) and
// the box that takes the focus. A warning is shown and the checks go on; a
// question is asked instead of shown, and Cancel stops the save.
struct ArchiveCheck {
    QString field;
    std::function<QString(Archive &)> test;
    bool warning = false;
    bool question = false;
};

// A column of another table that names the record and so keeps it from deletion.
struct ArchiveUse {
    QString table;
    QString column;
    QString message;
};

struct ArchiveKind {
    QString table;                 // 联系资料
    QString keyColumn;             // 编号
    QString nameColumn;            // 名称: the detail of questions and log lines
    bool keyFromDatabase = false;  // an identity key: nothing to number
    bool retakeKeyAtCheck = false; // the checks end by taking the key again (new records)
    QString logNoun;               // 客户资料: logged as 新增客户资料 / 修改客户资料
    QString saveQuestion;          // with %1 for the name and %2, when it has one, for the action word (新增 / 修改)
    bool logSave = true;           // a save writes its operator-log line
    QString savedMessage;          // shown inside the save transaction; empty for none
    QString deleteQuestion;        // with %1
    QString deleteLog;             // 删除客户档案
    QString deletedMessage;
    QString exportTitle;
    QList<ArchiveCheck> checks;
    QList<ArchiveUse> uses;        // asked in this order before a delete
    // Columns the database or another window keeps (stock, debts, balances, a
    // job's parts): their change elsewhere does not make the record on screen stale.
    QStringList keptElsewhere;
    // A save from a record another workstation changed since 修改, and a change or
    // delete of one it deleted, are refused with these.
    QString changedElsewhere = QStringLiteral("档案资料已被其它操作员修改,请取消后重新打开再修改~!");
    QString deletedElsewhere = QStringLiteral("档案资料已被其它操作员删除,本资料已不存在~!");
};

class Archive : public QObject {
    Q_OBJECT
public:
    enum State { Browse = 0, New = 1, Modify = 2 };

    explicit Archive(ArchiveKind kind, QObject *parent = nullptr);

    const ArchiveKind &kind() const { return kind_; }
    DataSet list;   // the records listed; edited in memory, written by the save

    int state() const { return state_; }
    bool editing() const { return state_ != Browse; }

    // The list: a statement of the table's own columns (select * from the table).
    void Load(const QString &sql, const QVariantList &params = {});
    void Reload();
    QString lastSql() const { return sql_; }
    QVariantList lastParams() const { return params_; }

    // The record on screen (its edit buffer while editing).
    QVariant value(const QString &field) const;
    QString text(const QString &field) const { return value(field).toString(); }
    QString trimmed(const QString &field) const { return text(field).trimmed(); }
    int integer(const QString &field) const;
    Money money(const QString &field) const { return Money::fromVariant(value(field)); }
    bool isBlank(const QString &field) const { return trimmed(field).isEmpty(); }
    bool flag(const QString &field) const { return integer(field) != 0; }
    bool hasRecord() const;
    int key() const { return integer(kind_.keyColumn); }
    // Changes a field of the record being edited; boxes follow through fieldChanged.
    void setValue(const QString &field, const QVariant &v);
    // Moves to the record with this key; false when it is not listed.
    bool locate(int key);

    // The buttons; each answers whether it went ahead (refusals have shown their message).
    bool BeginNew();
    bool BeginChange();
    void Cancel();
    bool Save();
    bool Delete();
    // The checks in order: false at the first failure, with its message shown.
    bool Validate();

    // Reads the record on screen again from the database (after a change elsewhere).
    void RereadCurrent();

    // The save question is not asked (rows written as the cursor leaves them).
    void setAskOnSave(bool ask) { askOnSave_ = ask; }

    // The key of a new record, taken inside the caller's transaction under a
    // lock that every workstation's archive save takes: two saves of new
    // records of one table run one after the other, so each sees the other's key.
    static int TakeKey(const QString &table, const QString &column);

signals:
    void stateChanged(int state);
    void fieldChanged(const QString &field);
    void focusRequested(const QString &field);
    void recordShown();     // another record (or a new one) is on screen
    void saved();
    void deleted();

protected:
    // Values of a new record beyond its key and organisation.
    virtual void SetNewDefaults() {}
    // At 修改, before editing starts; true refuses (message shown).
    virtual bool RefuseChange() { return false; }
    virtual void RememberAtChange() {}
    // Before the in-use table of the kind; true refuses (message shown).
    virtual bool RefuseDelete() { return false; }
    // Inside the save transaction, after the key and before the record is written.
    virtual void WriteExtra() {}
    // Inside the save transaction, after the record is written: the row as the
    // database answered it (a key it made included).
    virtual void WrittenExtra(const DataSet::Row &written) { (void)written; }
    // After the commit of a save or a delete (shared lookups, lists).
    virtual void AfterSave() {}
    virtual void AfterDelete() {}
    // A field has changed through setValue (derived fields follow here).
    virtual void FieldChanged(const QString &field) { (void)field; }
    // Inside the delete transaction, before the record goes; a Refusal stops it.
    virtual void DeleteExtra() {}
    // What names the record in a question, a log line or a message.
    enum class Naming { SaveQuestion, SaveLog, DeleteQuestion, DeleteLog };
    virtual QString RecordName(Naming use) const { (void)use; return text(kind_.nameColumn); }

    void setState(int s);
    // What a change starts from when it does not begin at 修改 (a row of a
    // batch grid as it was listed): the save is refused if the stored row differs.
    void RememberListed(const DataSet::Row &row);

private:
    DataSet::Row writeRecord();
    // The stored row of the record on screen (locked until the commit); false when it is gone.
    bool readStored(DataSet &stored, bool lock);
    // The record on screen takes the stored values.
    void showStored(const DataSet &stored);
    // The record is no longer listed (deleted elsewhere).
    void forgetRecord();
    bool unchangedSince(const DataSet &stored) const;
    // A save or delete whose answer was lost, told as done: the record as stored.
    bool concludeSaved(const QString &storedKey);
    bool finishSave();
    bool concludeDeleted();

    ArchiveKind kind_;
    int state_ = Browse;
    bool askOnSave_ = true;
    QString sql_;
    QVariantList params_;
    QHash<QString, QVariant> storedAtChange_;   // by lower-case column name
    // The tokens of the save under way and of the delete of the record on screen.
    WriteToken saveToken_, deleteToken_;
};

// A blank text, a NULL, or a number that is zero.
bool blankOrZero(const QVariant &v);

} // namespace archives
