/*
 * Drives a single-table service record on top of Archive: opening lists, views and searches build
 * their SQL from the ServiceKind; new, change, complete and delete run its checks first. Money
 * guards read the settlement ledger and the record's own settled, received and completion columns,
 * unlocked when a button is pressed and again locked inside the saving transaction through
 * RecheckGuards. Free settlement marks a zero-total record settled in its own locked transaction.
 * recordOf makes the Archive kind treat settlement columns as kept elsewhere and gives it service
 * wording for stale and deleted records.
 */
#include "ServiceRoad.h"
#include "ArchivePanel.h"
#include "PickLines.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include "ServicesNamespace.h"

namespace services {

namespace {
QString limitClause(int limit)
{
    // A limit of 50 gives " limit 50"; zero or a negative limit adds nothing.
    return limit > 0 ? QStringLiteral(" limit %1").arg(limit) : QString();
}
} // namespace

ArchiveCheck ServiceCheck(const char *field, std::function<QString(Archive &)> test, bool question)
{
    ArchiveCheck c;
    c.field = QString::fromUtf8(field);
    c.test = std::move(test);
    c.question = question;
    return c;
}

ArchiveCheck RequiredCheck(const char *field, const char *message, bool isId, std::function<bool(Archive &)> onlyIf)
{
    const QString f = QString::fromUtf8(field), m = QString::fromUtf8(message);
    return ServiceCheck(field, [f, m, isId, onlyIf](Archive &a) {
        if (onlyIf && !onlyIf(a))
            return QString();
        // An id counts as missing when it reads 0; any other field when it is blank. With onlyIf
        // false the check passes.
        const bool missing = isId ? a.integer(f) == 0 : a.isBlank(f);
        return missing ? m : QString();
    });
}

namespace {
// A service record is a numbered document to its users: it speaks of itself
// as one, and what the settlement ledger keeps on it never makes it stale.
ArchiveKind recordOf(const ServiceKind &k)
{
    ArchiveKind r = k.record;
    // Settled and received amounts are written by settlement, so changes to them do not make an
    // open record stale.
    for (const QString &c : {k.settledColumn, k.receivedColumn})
        if (!c.isEmpty())
            r.keptElsewhere << c;
    // a kind that names its own words keeps them
    const ArchiveKind plain;
    // A message is replaced only when it still equals the default ArchiveKind's.
    if (r.changedElsewhere == plain.changedElsewhere)
        r.changedElsewhere = QStringLiteral("单据已被其它操作员修改,请取消后重新打开再修改~!");
    if (r.deletedElsewhere == plain.deletedElsewhere)
        r.deletedElsewhere = QStringLiteral("业务单据已被其它操作员删除,本单据已不存在~!");
    return r;
}
} // namespace

ServiceRoad::ServiceRoad(ServiceKind kind, QObject *parent) : Archive(recordOf(kind), parent), service_(std::move(kind))
{
    setAskOnSave(true);
}

void ServiceRoad::Open()
{
    const ServiceKind &k = service_;
    // A pending bill number loads only the record with that number.
    if (G.OpenBillPending == 1) {
        Load(QStringLiteral("select * from %1 where %2=?").arg(Sql::ident(k.record.table), Sql::ident(k.numberColumn)),
             {G.OpenBillNo});
        return;
    }
    // Newest first by date, with autoid breaking ties, or by autoid alone when the kind has no
    // date column.
    const QString order = k.dateColumn.isEmpty() ? QStringLiteral("autoid desc")
                                                 : Sql::ident(k.dateColumn) + QStringLiteral(" desc, autoid desc");
    Load(QStringLiteral("select * from %1 %2 order by %3%4")
             .arg(Sql::ident(k.record.table), G.ShopWhereFilter, order, limitClause(k.openLimit)));
}

void ServiceRoad::ShowView(int index)
{
    const ServiceView &v = service_.views.at(index);
    QVariantList params;
    if (v.beforeServerDate) {
        // A failed server time sync stops the view; otherwise the server date is its one
        // parameter.
        if (ServerTime::Sync())
            return;
        params << G.ServerDate;
    }
    Load(QStringLiteral("select * from %1 where 1=1 %2 %3 order by %4 desc, autoid desc%5")
             .arg(Sql::ident(service_.record.table), v.filter, G.ShopAndFilter,
                  Sql::ident(service_.viewDateColumn.isEmpty() ? service_.dateColumn : service_.viewDateColumn),
                  limitClause(v.limit)),
         params);
}

QString ServiceRoad::SearchSql(int kind, const QString &text, QVariantList *params) const
{
    const ServiceSearch &s = service_.searches.at(kind);
    const QString pattern = Sql::likeContains(text);
    params->clear();
    // Each ? in the condition gets the same contains pattern, so a two-placeholder condition gets
    // two copies of it.
    for (QChar c : s.condition)
        if (c == QLatin1Char('?'))
            *params << pattern;
    return QStringLiteral("select * from %1 where %2 %3 order by autoid desc%4")
        .arg(Sql::ident(service_.record.table), s.condition.isEmpty() ? QStringLiteral("1=1") : s.condition, G.ShopAndFilter,
             limitClause(s.limit));
}

bool ServiceRoad::MayDo(int right)
{
    // A right of 0 means the action needs no right.
    return right == 0 || Session::CheckRight(right);
}

void ServiceRoad::SetNewDefaults()
{
    // a kind without a prefix has its number typed (or none)
    const QString table = service_.numberTable.isEmpty() ? service_.record.table : service_.numberTable;
    // A kind without a prefix gets no generated number; the serial column is filled independently
    // of it.
    if (!service_.prefix.isEmpty())
        list.setValue(service_.numberColumn, Numbers::NewBillNo(service_.prefix, table, service_.numberColumn));
    if (!service_.serialColumn.isEmpty())
        list.setValue(service_.serialColumn, Numbers::NewSerialNo(table, service_.serialColumn));
}

bool ServiceRoad::NewRecord()
{
    if (editing() || !MayDo(service_.rightNew) || ServerTime::Sync())
        return false;
    return BeginNew();
}

bool ServiceRoad::SaveRecord()
{
    // The action word is taken before Save, which changes the state.
    const QString action = state() == New ? QStringLiteral("新增") : QStringLiteral("修改");
    if (!Save())
        return false;
    if (!service_.savedMessage.isEmpty())
        Messages::ShowInfo(service_.savedMessage.contains(QStringLiteral("%1")) ? service_.savedMessage.arg(action) : service_.savedMessage);
    return true;
}

void ServiceRoad::WriteContact(int code, const ContactPick &c)
{
    if (!editing())
        return;
    for (const PickLines::HeaderField &h : PickLines::ContactHeaderFields(code)) {
        const QString field = QString::fromUtf8(h.field);
        if (!list.hasField(field))
            continue;
        // The id goes in as it is; text fields are cut to their column width.
        if (h.from == PickLines::ContactField::Id) {
            setValue(field, c.id);
            continue;
        }
        QString v;
        switch (h.from) {
        case PickLines::ContactField::Name: v = c.name; break;
        case PickLines::ContactField::Contact: v = c.contact; break;
        case PickLines::ContactField::Address: v = c.address; break;
        case PickLines::ContactField::Phone: v = c.phone; break;
        case PickLines::ContactField::Vip: v = c.vip; break;
        default: break;
        }
        // a contact book entry may be wider than the record's column
        if (const int width = ArchivePanel::ColumnWidth(kind().table, field); width > 0)
            v = v.left(width);
        setValue(field, v);
    }
}

bool ServiceRoad::MoneyBlocks(bool deleting)
{
    // Kinds without a money guard message skip the ledger read entirely.
    if (service_.moneyGuardMessage.isEmpty())
        return false;
    QString refusal;
    try {
        refusal = MoneyRefusal(number(), false, deleting);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        // A failed read blocks the action, after reporting it.
        return true;
    }
    if (refusal.isEmpty())
        return false;
    Messages::ShowInfo(refusal);
    return true;
}

QString ServiceRoad::MoneyRefusal(const QString &no, bool lock, bool deleting)
{
    const QString settled = service_.settledColumn;
    if (settled.isEmpty())
        return {};
    const QString forUpdate = lock ? QStringLiteral(" for update") : QString();
    // the settlement rows of the record, then the record's own received amount and flags
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 1 from 借贷结算 where 单号=? and (已收金额<>0 or 已付金额<>0)%1").arg(forUpdate), {no});
    if (q.next())
        return service_.moneyGuardMessage;
    const QString received = service_.receivedColumn.isEmpty() ? QStringLiteral("0") : Sql::ident(service_.receivedColumn);
    // Missing columns read as literals: received as 0, and the completion flag as -1, so a kind
    // without one counts as finished.
    const QString done = service_.completeFlagColumn.isEmpty() ? QStringLiteral("-1") : Sql::ident(service_.completeFlagColumn);
    QSqlQuery r = Sql::exec(DM->CON1(), QStringLiteral("select %1, %5, %6 from %2 where %3=?%4")
                                            .arg(Sql::ident(settled), Sql::ident(service_.record.table), Sql::ident(service_.numberColumn),
                                                 forUpdate, received, done),
                            {no});
    if (!r.next())
        return {};
    // Any received amount on the record refuses, like a ledger row with money.
    if (!Money::fromVariant(r.value(1)).isZero())
        return service_.moneyGuardMessage;
    if (Sql::toInt(r.value(0)) != 0) {
        // settled free: closed once finished; before that it is still to be
        // finished, with nothing to pay
        if (deleting || Sql::toInt(r.value(2)) != 0)
            return service_.freeSettledMessage;
        // While changing an unfinished free-settled record, a non-zero total refuses, since it was
        // settled as having nothing to pay.
        if (state() == Modify && !service_.totalColumn.isEmpty() && !money(service_.totalColumn).isZero())
            return service_.freeSettledTotalMessage;
        return {};
    }
    // a finished record with a fee is refused once its settlement row is settled
    if (!service_.feeColumn.isEmpty() && finished() && money(service_.feeColumn) > Money()) {
        QSqlQuery s = Sql::exec(DM->CON1(), QStringLiteral("select 1 from 借贷结算 where 单号=? and 结算<>0%1").arg(forUpdate), {no});
        if (s.next())
            return service_.moneyGuardMessage;
    }
    return {};
}

void ServiceRoad::RecheckAudit(const QString &no)
{
    const QVariant a = Sql::scalar(DM->CON1(), QStringLiteral("select 审核 from 业务审核 where 单号=? for update"), {no});
    // No audit row means not audited.
    if (a.isValid() && Sql::toInt(a) != 0)
        throw Refusal{QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!")};
}

void ServiceRoad::RecheckGuards(bool audit, bool deleting)
{
    // another workstation may have audited or settled the record since the form
    // looked: the register rows are read again, locked, in this transaction
    const QString no = number();
    // The audit recheck runs only when the caller asks for it; the money recheck runs whenever the
    // kind has a guard message.
    if (audit)
        RecheckAudit(no);
    if (service_.moneyGuardMessage.isEmpty())
        return;
    if (const QString refusal = MoneyRefusal(no, true, deleting); !refusal.isEmpty())
        throw Refusal{refusal};
}

bool ServiceRoad::ChangeRecord(bool audited)
{
    if (editing() || Guards::NoDataToOperate(list) || !MayDo(service_.rightChange))
        return false;
    // Only a completed record that is also audited is refused here; RecheckGuards checks the audit
    // register again when saving.
    const bool completed = !service_.completeFlagColumn.isEmpty() && flag(service_.completeFlagColumn);
    if (completed && audited) {
        Messages::ShowInfo(QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
        return false;
    }
    // The money guard and server time come last, after the cheap checks.
    if (MoneyBlocks() || ServerTime::Sync())
        return false;
    return BeginChange();
}

bool ServiceRoad::Complete(bool audited)
{
    if (editing() || Guards::NoDataToOperate(list))
        return false;
    // The completion flag is read without checking that the kind has one; b5 is shown only for
    // kinds that do.
    if (flag(service_.completeFlagColumn)) {
        Messages::ShowInfo(service_.alreadyCompleteMessage);
        return false;
    }
    // ChangeRecord runs all change checks and starts the edit that the completion values go into.
    if (!ChangeRecord(audited))
        return false;
    if (!service_.completeNumberColumn.isEmpty()) {
        try {
            setValue(service_.completeNumberColumn,
                     Numbers::NewBillNo(service_.completePrefix, service_.record.table, service_.completeNumberColumn));
        } catch (const DbError &) {
            // A failed completion number cancels the edit just started.
            Cancel();
            Messages::ShowSubmitFailed();
            return false;
        }
    }
    setValue(service_.completeFlagColumn, -1);
    // The completion date is the server date at midnight.
    setValue(service_.completeDateColumn, QDateTime(G.ServerDate, QTime(0, 0)));
    // The record is left in edit mode; the user's save stores the completion.
    Completed();
    return true;
}

bool ServiceRoad::DeleteRecord(bool audited)
{
    if (editing() || !MayDo(service_.rightDelete) || Guards::NoDataToOperate(list))
        return false;
    const bool completed = !service_.completeFlagColumn.isEmpty() && flag(service_.completeFlagColumn);
    if (completed && audited) {
        Messages::ShowInfo(QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
        return false;
    }
    if (MoneyBlocks(true))
        return false;
    // The number is kept before deleting so AfterDelete can still name the record.
    deletedName_ = RecordName(Naming::DeleteQuestion);
    return Delete();
}

bool ServiceRoad::FreeSettle()
{
    return FreeSettleSide(service_.totalColumn, service_.settledColumn, service_.freeQuestion, service_.freeLog, service_.freeMessage);
}

bool ServiceRoad::FreeSettleSide(const QString &totalColumn, const QString &settledColumn, const QString &question, const QString &log,
                                 const QString &message)
{
    if (Messages::AskCancelled(question) || ServerTime::Sync())
        return false;
    const QString no = number();
    try {
        // Everything up to commit is in one transaction; a refusal or error leaves before commit.
        Transaction t(DM->CON1());
        // what the form showed is read again, locked: a total changed or a
        // settlement made elsewhere meanwhile is not settled free
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select %1, %2 from %3 where autoid=? for update")
                                                .arg(Sql::ident(totalColumn), Sql::ident(settledColumn),
                                                     Sql::ident(service_.record.table)),
                                {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
        // Already settled, this reports the success message as a refusal rather than settling
        // twice.
        if (Sql::toInt(q.value(1)) != 0)
            throw Refusal{message};
        if (!Money::fromVariant(q.value(0)).isZero())
            throw Refusal{QStringLiteral("本单业务收款金额已不为 0 ,不能免费结算~!")};
        // -1 is the settled value, the same one MoneyRefusal tests as non-zero.
        DM->ExecSql(QStringLiteral("update %1 set %2=-1 where autoid=?").arg(Sql::ident(service_.record.table), Sql::ident(settledColumn)),
                    {key()});
        OperationLog::Write(log, no);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // The record is read again so the form and badges show the settlement.
    RereadCurrent();
    Messages::ShowInfo(message);
    return true;
}

QString ServiceRoad::RecordName(Naming use) const
{
    (void)use;
    // Every use gets the record's number.
    return number();
}

void ServiceRoad::AfterDelete()
{
    // A %1 in the deleted message is replaced by the number kept in DeleteRecord.
    if (!service_.deletedMessage.isEmpty())
        Messages::ShowInfo(service_.deletedMessage.arg(deletedName_));
}

} // namespace services
