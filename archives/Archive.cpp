/*
 * Implements the archive edit cycle over one DataSet. Load and Reload fill the list, BeginNew and
 * BeginChange move from Browse into New or Modify, and Save or Cancel return to Browse.
 * BeginChange rereads the stored row and keeps its values in storedAtChange_. Save locks that row
 * again inside its transaction and refuses when it differs, so a change saved at another
 * workstation is not overwritten. Save and Delete each run through a WriteToken, so a press whose
 * answer was lost is settled as stored or not stored before anything is written again. The virtual
 * steps let each kind of archive add its own work at fixed points of these transactions.
 */
#include "Archive.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "ArchivesNamespace.h"

namespace archives {

// An invalid or NULL variant, or text that is empty after trimming, counts as blank. Otherwise the
// text must parse as Money and be zero, so "0.00" gives true and "abc", which does not parse,
// gives false.
bool blankOrZero(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return true;
    const std::optional<Money> m = Money::parse(t);
    return m && m->isZero();
}

// The list is named after its table. Cursor moves and resets announce another record only in
// Browse, so a move or reset during an edit is not reported as a new record on screen.
Archive::Archive(ArchiveKind kind, QObject *parent) : QObject(parent), kind_(std::move(kind))
{
    list.setObjectName(kind_.table);
    connect(&list, &DataSet::currentChanged, this, [this] {
        if (!editing())
            emit recordShown();
    });
    connect(&list, &DataSet::reset, this, [this] {
        if (!editing())
            emit recordShown();
    });
}

// saveToken_ is cleared only when leaving Browse, so each new entry or change starts with a fresh
// token. A save that fails and stays in New or Modify keeps its token, so the next press can
// settle the earlier one.
void Archive::setState(int s)
{
    if (s == state_)
        return;
    // a new entry or change saves under a token of its own
    if (state_ == Browse)
        saveToken_.Clear();
    state_ = s;
    emit stateChanged(s);
}

// The statement and parameters are kept so that Reload, concludeDeleted and a BeginNew on an
// inactive list can run the same query again.
void Archive::Load(const QString &sql, const QVariantList &params)
{
    sql_ = sql;
    params_ = params;
    Reload();
}

void Archive::Reload()
{
    DM->OpenSql(list, sql_, params_);
}

// An inactive list or an unknown field gives an invalid QVariant, which text() turns into an empty
// string.
QVariant Archive::value(const QString &field) const
{
    if (!list.isActive() || !list.hasField(field))
        return {};
    return list.value(field);
}

int Archive::integer(const QString &field) const
{
    return Sql::toInt(value(field));
}

bool Archive::hasRecord() const
{
    // While editing, the buffer counts as a record even if the list was empty before BeginNew.
    return editing() || (list.isActive() && !list.isEmpty());
}

void Archive::setValue(const QString &field, const QVariant &v)
{
    // FieldChanged runs before the signal, so derived fields a subclass sets there are already in
    // the buffer when the boxes refresh.
    list.setValue(field, v);
    FieldChanged(field);
    emit fieldChanged(field);
}

bool Archive::locate(int id)
{
    // Refused while editing, so the cursor never leaves an unsaved buffer. The search is a linear
    // scan of the key column: with keys 3, 7 and 9 listed, locate(7) sets the record number to 1
    // and announces it.
    if (editing() || !list.isActive())
        return false;
    const int f = list.fieldIndex(kind_.keyColumn);
    for (int r = 0; r < list.recordCount(); ++r) {
        if (Sql::toInt(list.valueAt(r, f)) == id) {
            list.setRecNo(r);
            emit recordShown();
            return true;
        }
    }
    return false;
}

int Archive::TakeKey(const QString &table, const QString &column)
{
    // The advisory lock is scoped to the transaction and keyed on a hash of "archive key " plus
    // the quoted table name. It is released at commit or rollback and serialises key taking only
    // for the same table. The caller must already be in a transaction on CON1 for the lock to
    // cover its insert.
    Sql::exec(DM->CON1(), QStringLiteral("select pg_advisory_xact_lock(hashtext(?))"),
              {QStringLiteral("archive key ") + Sql::ident(table)});
    return Numbers::NextId(table, column);
}

bool Archive::BeginNew()
{
    if (editing())
        return false;
    try {
        if (!list.isActive())
            Reload();
        list.append();
        // This key is provisional and only for display. For tables whose key is not made by the
        // database, Save takes the key again under TakeKey's lock.
        if (!kind_.keyFromDatabase)
            list.setValue(kind_.keyColumn, Numbers::NextId(kind_.table, kind_.keyColumn));
        // The operator's shop is stamped on any table that has a shopid column. This happens
        // before SetNewDefaults, so a subclass can still override it.
        if (list.hasField(QStringLiteral("shopid")))
            list.setValue(QStringLiteral("shopid"), G.OperatorShopId);
        SetNewDefaults();
    } catch (const DbError &) {
        // A database failure while reloading, numbering or setting defaults discards the appended
        // row and leaves the state at Browse.
        list.cancel();
        Messages::ShowSubmitFailed();
        return false;
    }
    setState(New);
    emit recordShown();
    return true;
}

bool Archive::readStored(DataSet &stored, bool lock)
{
    // Reads the row by the current key. With lock set, FOR UPDATE holds the row until the caller's
    // transaction ends, so it cannot change between the check and the write.
    DM->OpenSql(stored, QStringLiteral("select * from %1 where %2=?%3")
                            .arg(Sql::ident(kind_.table), Sql::ident(kind_.keyColumn), lock ? QStringLiteral(" for update") : QString()),
                {key()});
    return !stored.isEmpty();
}

void Archive::showStored(const DataSet &stored)
{
    // The list row is edited and posted locally only when some shared column differs, so an
    // unchanged record does not go through an edit. Stored columns that the list lacks are
    // ignored.
    bool differs = false;
    for (const QString &f : stored.fieldNames())
        if (list.hasField(f) && !DataSet::sameStored(list.value(f), stored.value(f)))
            differs = true;
    if (!differs)
        return;
    list.edit();
    for (const QString &f : stored.fieldNames())
        if (list.hasField(f))
            list.setValue(f, stored.value(f));
    list.postLocal();
}

void Archive::RereadCurrent()
{
    // A row that no longer exists in the table is removed from the list instead of being shown
    // stale. recordShown is emitted on every path, so forms redraw from whatever row is now
    // current.
    if (editing() || !list.isActive() || list.isEmpty())
        return;
    try {
        DataSet stored;
        if (readStored(stored, false))
            showStored(stored);
        else
            list.removeLocal();
    } catch (const DbError &) {
        list.cancel();
        Messages::ShowSubmitFailed();
    }
    emit recordShown();
}

void Archive::forgetRecord()
{
    if (list.isActive() && !list.isEmpty())
        list.removeLocal();
    emit recordShown();
}

void Archive::RememberListed(const DataSet::Row &row)
{
    // Pairs the list's field names with the row's values by position and stops at the shorter of
    // the two, so the row must be in list column order.
    storedAtChange_.clear();
    const QStringList fields = list.fieldNames();
    for (int i = 0; i < fields.size() && i < row.size(); ++i)
        storedAtChange_.insert(fields[i].toLower(), row[i]);
}

bool Archive::unchangedSince(const DataSet &stored) const
{
    // Columns in keptElsewhere and columns never remembered are skipped. A remembered price of 10
    // against a stored 12 refuses the save; a difference in a keptElsewhere column does not.
    for (const QString &f : stored.fieldNames()) {
        if (kind_.keptElsewhere.contains(f, Qt::CaseInsensitive))
            continue;
        const auto it = storedAtChange_.constFind(f.toLower());
        if (it != storedAtChange_.constEnd() && !DataSet::sameStored(*it, stored.value(f)))
            return false;
    }
    return true;
}

bool Archive::BeginChange()
{
    if (editing() || Guards::NoDataToOperate(list))
        return false;
    try {
        // the change starts from the record as it is stored now: what another
        // workstation saved since the list was read is shown, one it deleted is gone
        DataSet stored;
        if (!readStored(stored, false)) {
            Messages::ShowInfo(kind_.deletedElsewhere);
            forgetRecord();
            return false;
        }
        showStored(stored);
        // The snapshot comes from the freshly read stored row, not from the list, so Save compares
        // against what the database held at this moment.
        storedAtChange_.clear();
        for (const QString &f : stored.fieldNames())
            storedAtChange_.insert(f.toLower(), stored.value(f));
        // RefuseChange runs after the reread, so the subclass judges the current stored values. A
        // refusal leaves the state at Browse with nothing in edit.
        if (RefuseChange())
            return false;
        list.edit();
        RememberAtChange();
    } catch (const DbError &) {
        list.cancel();
        Messages::ShowSubmitFailed();
        return false;
    }
    setState(Modify);
    emit recordShown();
    return true;
}

void Archive::Cancel()
{
    if (!editing())
        return;
    list.cancel();
    setState(Browse);
    emit recordShown();
}

bool Archive::Validate()
{
    // Checks run in the order of ArchiveKind. A hard failure stops the save and asks the form to
    // focus the check's field. A question stops it only when the user cancels, and a warning only
    // shows its message. A DbError thrown by a test reaches Save.
    for (const ArchiveCheck &c : kind_.checks) {
        const QString message = c.test(*this);
        if (message.isEmpty())
            continue;
        if (c.question) {
            if (Messages::AskCancelled(message))
                return false;
            continue;
        }
        Messages::ShowInfo(message);
        if (c.warning)
            continue;
        emit focusRequested(c.field);
        return false;
    }
    // When a newer number differs from the key on screen, it is set through setValue, so
    // FieldChanged and the boxes follow.
    if (kind_.retakeKeyAtCheck && state_ == New) {
        const int k = Numbers::NextId(kind_.table, kind_.keyColumn);
        if (k != key())
            setValue(kind_.keyColumn, k);
    }
    return true;
}

DataSet::Row Archive::writeRecord()
{
    // The list is edited in memory; only the save writes, inside its transaction.
    struct TableOn {
        DataSet &d;
        // The guard points the list's write at the kind's table and key for this single write. Its
        // destructor resets the target even when writeBuffer throws.
        TableOn(DataSet &ds, const ArchiveKind &k) : d(ds) { d.setUpdateTable(k.table, {k.keyColumn}); }
        ~TableOn() { d.setUpdateTable(QString(), {}); }
    } on(list, kind_);
    return list.writeBuffer();
}

bool Archive::Save()
{
    if (!editing())
        return false;
    // a press whose answer never came is told before the checks: its record,
    // stored after all, would make them refuse this one (a code already taken)
    switch (saveToken_.Settle()) {
    case WriteToken::Outcome::Stored:
        return concludeSaved(saveToken_.storedNo());
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    try {
        if (!Validate())
            return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    if (askOnSave_) {
        const QString name = RecordName(Naming::SaveQuestion);
        const QString word = state_ == New ? QStringLiteral("新增") : QStringLiteral("修改");
        const QString question = kind_.saveQuestion.contains(QStringLiteral("%2")) ? kind_.saveQuestion.arg(name, word)
                                                                                   : kind_.saveQuestion.arg(name);
        if (Messages::AskCancelled(question))
            return false;
    }
    // A true answer from ServerTime::Sync stops the save before any token or transaction is
    // started.
    if (ServerTime::Sync())
        return false;

    // what the transaction sets in the record goes back when it fails
    QVector<QVariant> before;
    for (const QString &f : list.fieldNames())
        before << list.value(f);
    // Writes back every field captured before the transaction, so a key from TakeKey or values set
    // by WriteExtra do not stay in the buffer after a rollback.
    auto restore = [&] {
        const QStringList fields = list.fieldNames();
        for (int i = 0; i < fields.size(); ++i)
            list.setValue(fields[i], before[i]);
        emit recordShown();
    };
    const QString action = (state_ == New ? QStringLiteral("新增") : QStringLiteral("修改")) + kind_.logNoun;
    // an earlier press whose answer never came may be stored already
    switch (saveToken_.Begin()) {
    case WriteToken::Outcome::Stored:
        return concludeSaved(saveToken_.storedNo());
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    DataSet::Row written;
    try {
        Transaction t(DM->CON1());
        // The key is taken under the table lock inside this transaction, so two workstations
        // saving new records of one table each see the other's key.
        if (state_ == New && !kind_.keyFromDatabase)
            setValue(kind_.keyColumn, TakeKey(kind_.table, kind_.keyColumn));
        if (state_ == Modify) {
            // the stored row stays locked to the commit; a change saved
            // elsewhere since 修改 would be lost under this one
            DataSet stored;
            if (!readStored(stored, true))
                throw Refusal{kind_.deletedElsewhere};
            if (!unchangedSince(stored))
                throw Refusal{kind_.changedElsewhere};
        }
        WriteExtra();
        written = writeRecord();
        // the key as stored: an identity key is the database's answer
        const int keyField = list.fieldIndex(kind_.keyColumn);
        // Records the stored key with the action text cut to 10 characters. The key comes from the
        // written row when its column is present there, otherwise from the buffer.
        saveToken_.Record(QString::number(keyField >= 0 && keyField < written.size() ? Sql::toInt(written[keyField]) : key()),
                          action.left(10));
        WrittenExtra(written);
        if (kind_.logSave)
            OperationLog::Write(action, RecordName(Naming::SaveLog));
        t.commit();
    } catch (const DbError &e) {
        // The buffer is restored first. The token then decides whether the failure hid a commit;
        // if it did, the save is concluded from the stored row.
        restore();
        if (saveToken_.AfterFailure(e, QStringLiteral("资料没有保存")) == WriteToken::Outcome::Stored)
            return concludeSaved(saveToken_.storedNo());
        return false;
    } catch (const Refusal &r) {
        // A refusal means nothing was committed, so the token is dropped and the reason is shown.
        // The state stays New or Modify.
        saveToken_.Clear();
        restore();
        Messages::ShowInfo(r.message);
        return false;
    }
    saveToken_.Clear();
    // The written row, including any key the database produced, replaces the list row locally.
    list.postLocal(written);
    return finishSave();
}

bool Archive::finishSave()
{
    // Browse is set before RereadCurrent, which does nothing while editing, so that the reread
    // actually runs. A failing AfterSave is reported but does not undo the commit.
    setState(Browse);
    if (!kind_.savedMessage.isEmpty())
        Messages::ShowInfo(kind_.savedMessage);
    // shown as stored: what the database keeps, and what the next change compares
    RereadCurrent();
    try {
        AfterSave();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    emit saved();
    emit recordShown();
    return true;
}

bool Archive::concludeSaved(const QString &storedKey)
{
    // Runs when a token shows that an earlier press already stored the record. The stored row
    // under that key is copied into the buffer and posted, or the buffer is dropped when that row
    // has gone since. The normal save ending follows either way.
    saveToken_.Clear();
    // the entry on screen takes the record as it was stored
    try {
        DataSet stored;
        DM->OpenSql(stored, QStringLiteral("select * from %1 where %2=?").arg(Sql::ident(kind_.table), Sql::ident(kind_.keyColumn)),
                    {storedKey.toInt()});
        if (stored.isEmpty()) {
            list.cancel();   // deleted elsewhere since
        } else {
            for (const QString &f : stored.fieldNames())
                if (list.hasField(f))
                    list.setValue(f, stored.value(f));
            list.postLocal();
        }
    } catch (const DbError &e) {
        list.cancel();
        Messages::ShowReadFailed(e);
    }
    return finishSave();
}

bool Archive::Delete()
{
    if (editing() || Guards::NoDataToOperate(list))
        return false;
    const int id = key();
    try {
        // Refusals come first: the subclass hook, then each ArchiveUse in the kind's order. The
        // first table that still names the key gives the message. Only after that is the user
        // asked.
        if (RefuseDelete())
            return false;
        for (const ArchiveUse &u : kind_.uses) {
            if (DM->RecordExists(u.table, u.column, id)) {
                Messages::ShowInfo(u.message);
                return false;
            }
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    if (Messages::AskCancelled(kind_.deleteQuestion.arg(RecordName(Naming::DeleteQuestion))))
        return false;
    if (ServerTime::Sync())
        return false;
    // an earlier press whose answer never came may have deleted it already
    switch (deleteToken_.Begin(QString::number(id))) {
    case WriteToken::Outcome::Stored:
        return concludeDeleted();
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    try {
        Transaction t(DM->CON1());
        DataSet stored;
        // The row is locked before the token is recorded. A row deleted elsewhere is therefore
        // reported and dropped from the list, and nothing is deleted.
        if (!readStored(stored, true)) {
            t.rollback();
            deleteToken_.Clear();
            Messages::ShowInfo(kind_.deletedElsewhere);
            forgetRecord();
            return false;
        }
        deleteToken_.Record(QString::number(id), QStringLiteral("删除"));
        DeleteExtra();
        OperationLog::Write(kind_.deleteLog, RecordName(Naming::DeleteLog));
        DM->DeleteByKey(kind_.table, kind_.keyColumn, id);
        t.commit();
    } catch (const DbError &e) {
        if (deleteToken_.AfterFailure(e, QStringLiteral("资料没有删除")) == WriteToken::Outcome::Stored)
            return concludeDeleted();
        return false;
    } catch (const Refusal &r) {
        deleteToken_.Clear();
        Messages::ShowInfo(r.message);
        return false;
    }
    return concludeDeleted();
}

bool Archive::concludeDeleted()
{
    deleteToken_.Clear();
    try {
        // Each step after the commit catches its own DbError, so a failed reload still leads to
        // the message, AfterDelete and the signals.
        Reload();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // said only once the commit has gone through
    if (!kind_.deletedMessage.isEmpty())
        Messages::ShowInfo(kind_.deletedMessage);
    try {
        AfterDelete();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    emit deleted();
    emit recordShown();
    return true;
}

} // namespace archives
