#include "Archive.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"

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

void Archive::setState(int s)
{
    if (s == state_)
        return;
    state_ = s;
    emit stateChanged(s);
}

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
    return editing() || (list.isActive() && !list.isEmpty());
}

void Archive::setValue(const QString &field, const QVariant &v)
{
    list.setValue(field, v);
    FieldChanged(field);
    emit fieldChanged(field);
}

bool Archive::locate(int id)
{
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
    Sql::exec(DM->CON1(), QStringLiteral("select pg_advisory_xact_lock(hashtext(?))"),
              {QStringLiteral("archive key ") + Sql::ident(table)});
    return TMain::NextId(table, column);
}

bool Archive::BeginNew()
{
    if (editing())
        return false;
    try {
        if (!list.isActive())
            Reload();
        list.append();
        if (!kind_.keyFromDatabase)
            list.setValue(kind_.keyColumn, TMain::NextId(kind_.table, kind_.keyColumn));
        if (list.hasField(QStringLiteral("shopid")))
            list.setValue(QStringLiteral("shopid"), G.OperatorShopId);
        SetNewDefaults();
    } catch (const DbError &) {
        list.cancel();
        TMain::ShowSubmitFailed();
        return false;
    }
    setState(New);
    emit recordShown();
    return true;
}

bool Archive::BeginChange()
{
    if (editing() || TMain::NoDataToOperate(list))
        return false;
    try {
        if (RefuseChange())
            return false;
        list.edit();
        RememberAtChange();
    } catch (const DbError &) {
        list.cancel();
        TMain::ShowSubmitFailed();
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
    for (const ArchiveCheck &c : kind_.checks) {
        const QString message = c.test(*this);
        if (message.isEmpty())
            continue;
        if (c.question) {
            if (TMain::AskCancelled(message))
                return false;
            continue;
        }
        TMain::ShowInfo(message);
        if (c.warning)
            continue;
        emit focusRequested(c.field);
        return false;
    }
    if (kind_.retakeKeyAtCheck && state_ == New) {
        const int k = TMain::NextId(kind_.table, kind_.keyColumn);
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
        TableOn(DataSet &ds, const ArchiveKind &k) : d(ds) { d.setUpdateTable(k.table, {k.keyColumn}); }
        ~TableOn() { d.setUpdateTable(QString(), {}); }
    } on(list, kind_);
    return list.writeBuffer();
}

bool Archive::Save()
{
    if (!editing())
        return false;
    try {
        if (!Validate())
            return false;
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
        return false;
    }
    if (askOnSave_) {
        const QString name = RecordName(Naming::SaveQuestion);
        const QString word = state_ == New ? QStringLiteral("新增") : QStringLiteral("修改");
        const QString question = kind_.saveQuestion.contains(QStringLiteral("%2")) ? kind_.saveQuestion.arg(name, word)
                                                                                   : kind_.saveQuestion.arg(name);
        if (TMain::AskCancelled(question))
            return false;
    }
    if (TMain::SyncServerTime())
        return false;

    // what the transaction sets in the record goes back when it fails
    QVector<QVariant> before;
    for (const QString &f : list.fieldNames())
        before << list.value(f);
    auto restore = [&] {
        const QStringList fields = list.fieldNames();
        for (int i = 0; i < fields.size(); ++i)
            list.setValue(fields[i], before[i]);
        emit recordShown();
    };
    const QString action = (state_ == New ? QStringLiteral("新增") : QStringLiteral("修改")) + kind_.logNoun;
    DataSet::Row written;
    try {
        Transaction t(DM->CON1());
        if (state_ == New && !kind_.keyFromDatabase)
            setValue(kind_.keyColumn, TakeKey(kind_.table, kind_.keyColumn));
        WriteExtra();
        written = writeRecord();
        if (kind_.logSave)
            TMain::LogOperation(action, RecordName(Naming::SaveLog));
        if (!kind_.savedMessage.isEmpty())
            TMain::ShowInfo(kind_.savedMessage);
        t.commit();
    } catch (const DbError &) {
        restore();
        TMain::ShowSubmitFailed();
        return false;
    } catch (const Refusal &r) {
        restore();
        TMain::ShowInfo(r.message);
        return false;
    }
    list.postLocal(written);
    setState(Browse);
    try {
        AfterSave();
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
    }
    emit saved();
    emit recordShown();
    return true;
}

bool Archive::Delete()
{
    if (editing() || TMain::NoDataToOperate(list))
        return false;
    const int id = key();
    try {
        if (RefuseDelete())
            return false;
        for (const ArchiveUse &u : kind_.uses) {
            if (DM->RecordExists(u.table, u.column, id)) {
                TMain::ShowInfo(u.message);
                return false;
            }
        }
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
        return false;
    }
    if (TMain::AskCancelled(kind_.deleteQuestion.arg(RecordName(Naming::DeleteQuestion))))
        return false;
    if (TMain::SyncServerTime())
        return false;
    try {
        Transaction t(DM->CON1());
        DeleteExtra();
        TMain::LogOperation(kind_.deleteLog, RecordName(Naming::DeleteLog));
        DM->DeleteByKey(kind_.table, kind_.keyColumn, id);
        if (!kind_.deletedMessage.isEmpty())
            TMain::ShowInfo(kind_.deletedMessage);
        t.commit();
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
        return false;
    } catch (const Refusal &r) {
        TMain::ShowInfo(r.message);
        return false;
    }
    try {
        Reload();
        AfterDelete();
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
    }
    emit deleted();
    emit recordShown();
    return true;
}
