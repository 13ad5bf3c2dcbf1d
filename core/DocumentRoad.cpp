/*
 * Drives one document kind through browsing, entering a new document, changing a stored one,
 * saving and deleting, using the header and lines data sets the form binds to. BeginNew or
 * BeginChange leaves Browse and points the lines at a scratch table or in-memory copy. Save or
 * Cancel must follow to return to Browse. Save and Delete each run one database transaction,
 * retried once on a deadlock. Inside it they lock the header row and the products, reverse the
 * stock of the stored lines, rewrite or remove the rows, log, and mark the source orders complete
 * or open. A write token per action lets a press whose answer was lost be recognised as already
 * stored. storedAtChange_ and rememberedWarehouse_ carry what BeginChange or Delete saw into the
 * transaction that checks and reverses it.
 */
#include "DocumentRoad.h"
#include "BillBadge.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "BillStates.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace core {

namespace {
// The number column that ties a header to its lines; every query here selects by it.
const QString No = QStringLiteral("单号");

// Thrown as a Refusal when the locked header row no longer equals what the change started from.
const QString ChangedElsewhere = QStringLiteral("单据已被其它操作员修改,请取消后重新打开再修改~!");
const QString DeletedElsewhere = QStringLiteral("业务单据已被其它操作员删除,本单据已不存在~!");

// The current row's values in field order. sameValues compares by position, so both lists must
// follow the same column order.
QVariantList rowValues(const DataSet &d)
{
    QVariantList out;
    for (int i = 0; i < d.fieldCount(); ++i)
        out << d.value(d.fieldName(i));
    return out;
}

// Lists of different length never match; otherwise each pair is compared with DataSet::sameStored
// rather than QVariant equality.
bool sameValues(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!DataSet::sameStored(a[i], b[i]))
            return false;
    return true;
}

// Right 0: the step needs no right beyond the one that opened the form.
bool mayUse(int right)
{
    return right == 0 || Session::CheckRight(right);
}

// Blank means invalid, null, whitespace only, or a number equal to zero. For example "0.00" is
// blank, while "0A" is not numeric and so counts as a value.
bool isBlank(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return true;
    bool numeric = false;
    const double d = t.toDouble(&numeric);
    return numeric && d == 0;
}
} // namespace

// The header writes back to the header table keyed by autoid. Columns only the list view has are
// never written.
DocumentRoad::DocumentRoad(DocumentKind kind, QObject *parent) : QObject(parent), kind_(std::move(kind))
{
    header.setObjectName(kind_.headerTable);
    lines.setObjectName(kind_.lineTable);
    header.setUpdateTable(kind_.headerTable, {QStringLiteral("autoid")});
    header.setUnwrittenFields(kind_.listOnlyFields);
}

DocumentRoad::~DocumentRoad() = default;

// Empty when the header is closed or when browsing an empty set. A row being appended into an
// empty set still gives its new number.
QString DocumentRoad::billNo() const
{
    return header.isActive() && (header.state() != DataSet::Browse || !header.isEmpty()) ? header.text(No).trimmed() : QString();
}

// The token is cleared only on leaving Browse, so pressing 确定 again within one entry reuses the
// same token.
void DocumentRoad::setState(int s)
{
    // a new entry saves under a token of its own
    if (state_ == Browse && s != Browse)
        saveToken_.Clear();
    state_ = s;
    emit stateChanged(s);
}

// With a pending open request, only the asked-for number is read from the list source. Otherwise
// the newest documents are read and the cursor goes to the last, newest one.
void DocumentRoad::Open()
{
    const QString h = listSource();
    if (G.OpenBillPending == 1) {
        DM->OpenSql(header, QStringLiteral("select * from %1 where 单号=?").arg(h), {G.OpenBillNo});
    } else {
        DM->OpenSql(header, ListQuery());
    }
    header.last();
    ShowLines();
}

// The inner select keeps the 30 highest autoids under the shop filter. The outer select orders
// them ascending, so last() lands on the newest.
QString DocumentRoad::ListQuery() const
{
    return QStringLiteral("select * from %1 where autoid in (select autoid from %1 %2 order by autoid desc limit 30) order by autoid")
        .arg(kind_.headerTable, G.ShopWhereFilter);
}

// checkFailed carries the column so the form can focus the box bound to it.
void DocumentRoad::refuseAt(const QString &column, const QString &message)
{
    Messages::ShowInfo(message);
    emit checkFailed(column);
}

// Lines are reloaded only in Browse; while editing they are the scratch lines and must stay.
// Clearing the update table makes the shown lines read-only. A kind without lines only signals the
// change.
void DocumentRoad::ShowLines()
{
    if (state_ != Browse)
        return;
    lines.close();
    lines.setUpdateTable(QString(), {});
    if (!hasLines()) {
        emit documentChanged();
        return;
    }
    lines.setDatabase(DM->CON1());
    DM->OpenSql(lines, QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind_.lineView), {billNo()});
    emit documentChanged();
}

// There are two edit sources. In-memory kinds read the stored lines on CON1 with no update table,
// so nothing is written before the save. Other kinds clear and open the local scratch table on
// CON2, writable by the scratch key.
void DocumentRoad::openScratch()
{
    if (!hasLines())
        return;
    if (kind_.linesInMemory) {
        // changes stay in memory until the save writes the lines in its transaction
        lines.close();
        lines.setUpdateTable(QString(), {});
        lines.setDatabase(DM->CON1());
        DM->OpenSql(lines, QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind_.lineTable), {billNo()});
        return;
    }
    // Emptied first so lines left from an earlier entry never join this document.
    DM->ClearLocalTable(kind_.scratchTable);
    lines.close();
    lines.setDatabase(DM->CON2());
    DM->OpenSql(lines, QStringLiteral("select * from %1 order by %2").arg(kind_.scratchTable, kind_.scratchKey));
    lines.setUpdateTable(kind_.scratchTable, {kind_.scratchKey});
}

namespace {
// Lines that carry no product: the number and the kind's fields, row by row.
void copyPlainLines(DataSet &from, DataSet &to, const QString &no, const QStringList &fields)
{
    for (from.first(); !from.eof(); from.next()) {
        to.append();
        to.setValue(No, no);
        for (const QString &f : fields)
            to.setValue(f, from.value(f));
        to.post();
    }
}
} // namespace

// In-memory kinds already hold their stored lines from openScratch. Others copy them from the line
// view into the scratch table, with the product group forced to 1.
void DocumentRoad::copyStoredIntoScratch()
{
    if (!hasLines() || kind_.linesInMemory)
        return;
    DataSet stored;
    DM->OpenSql(stored, QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind_.lineView), {billNo()});
    const CopyGroups &g = kind_.changeGroups;
    if (!g.goodsLines) {
        copyPlainLines(stored, lines, billNo(), g.fields);
        lines.first();
        return;
    }
    DM->CopyDetailRows(stored, lines, 1, g.packing, g.remark, g.cost, g.sales, g.warranty, g.fields);
    // the serial flag rides along with the product columns
    if (stored.hasField(QStringLiteral("序列")) && lines.hasField(QStringLiteral("序列"))) {
        stored.first();
        for (lines.first(); !lines.eof() && !stored.eof(); lines.next(), stored.next())
            lines.setValue(QStringLiteral("序列"), stored.value(QStringLiteral("序列")));
        lines.post();
    }
    lines.first();
}

// A true result from ServerTime::Sync stops the entry only for kinds that need the server time.
// The header is opened if needed so append has a set to add to.
bool DocumentRoad::BeginNew()
{
    if (state_ != Browse || !mayUse(kind_.rightNew))
        return false;
    if (ServerTime::Sync() && kind_.newNeedsServerTime)
        return false;
    if (!header.isActive())
        Open();
    try {
        header.append();
        header.setValue(No, Numbers::NewBillNo(kind_.prefix, kind_.headerTable, No));
        if (!kind_.serialColumn.isEmpty())
            header.setValue(kind_.serialColumn, Numbers::NewSerialNo(kind_.headerTable, kind_.serialColumn));
        if (header.hasField(QStringLiteral("shopid")))
            header.setValue(QStringLiteral("shopid"), G.OperatorShopId);
        SetNewDefaults();
        setState(New);
        openScratch();
        NewLinesOpened();
    } catch (const DbError &) {
        header.cancel();
        if (state_ != Browse) {
            setState(Browse);
            ShowLines();
        }
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

// The checks run in order: state and right (0 skips the right), data present, then the audit and
// settle guards, each only when the kind enables it and a badge is given.
bool DocumentRoad::mayTouchStored(int right, bool auditGuard, bool settleGuard, const BillBadge *audit,
                                  const BillBadge *settle)
{
    if (state_ != Browse || !mayUse(right))
        return false;
    if (Guards::NoDataToOperate(header))
        return false;
    if (auditGuard && audit && BillStates::AuditedBlocksChange(audit))
        return false;
    if (settleGuard && settle && BillStates::SettledBlocksChange(settle, billNo()))
        return false;
    return true;
}

// A kind hook, RefuseChangeFirst, runs before the rights and guards, and only when a document is
// shown. RefuseChange runs after them.
bool DocumentRoad::BeginChange(const BillBadge *audit, const BillBadge *settle)
{
    if (!kind_.hasChange)
        return false;
    if (state_ == Browse && !header.isEmpty() && RefuseChangeFirst())
        return false;
    if (!mayTouchStored(kind_.rightChange, kind_.auditGuardOnChange, kind_.settleGuardOnChange, audit, settle))
        return false;
    if (RefuseChange())
        return false;
    try {
        // May replace the shown values with what another workstation stored, or drop the row when
        // it was deleted.
        if (!refreshFromStored())
            return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // The warehouse and stored values are taken before editing, so a later reversal acts on what
    // was stored rather than on the edits.
    rememberedWarehouse_ = kind_.warehouseColumn.isEmpty() ? 0 : header.integer(kind_.warehouseColumn);
    RememberStored(header);
    // The result is ignored here; the save checks the server time itself.
    ServerTime::Sync();
    try {
        header.edit();
        setState(Modify);
        openScratch();
        copyStoredIntoScratch();
    } catch (const DbError &) {
        header.cancel();
        setState(Browse);
        ShowLines();
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

void DocumentRoad::Cancel()
{
    if (state_ == Browse)
        return;
    // The lines are cancelled before the header, and the state returns to Browse before ShowLines
    // so the stored lines are read again.
    lines.cancel();
    header.cancel();
    setState(Browse);
    ShowLines();
}

// In pack mode 数量 = 件数 × 件数量, so 3 packs of 12 give 36. Otherwise 件数 copies 数量 and 件数量 is set to
// 1. A null value counts as changed, so a fresh line gets filled, and the line is posted only when
// something changed.
void DocumentRoad::ApplyPackEntry()
{
    if (!lines.isActive() || lines.isEmpty() || lines.recNo() < 0)
        return;
    const Money one = Money::fromInt(1);
    bool changed = false;
    auto set = [&](const QString &field, Money v) {
        if (lines.value(field).isNull() || lines.money(field) != v) {
            lines.setValue(field, v.toVariant());
            changed = true;
        }
    };
    if (G.PackageMode != 0) {
        set(QStringLiteral("数量"), lines.money(QStringLiteral("件数")) * lines.money(QStringLiteral("件数量")));
    } else {
        set(QStringLiteral("件数"), lines.money(QStringLiteral("数量")));
        set(QStringLiteral("件数量"), one);
    }
    if (changed)
        lines.post();
}

// Rows are read by index, so the cursor does not move. With a second column each row adds a × b:
// rows (2,5) and (3,4) give 22. Inactive lines give zero.
Money DocumentRoad::LinesSum(const QString &a, const QString &b) const
{
    Money sum;
    const int n = lines.isActive() ? lines.recordCount() : 0;
    for (int r = 0; r < n; ++r) {
        const Money x = Money::fromVariant(lines.valueAt(r, a));
        sum += b.isEmpty() ? x : x * Money::fromVariant(lines.valueAt(r, b));
    }
    return sum;
}

// The required fields stop at the first that is missing. With zeroIsAValue only null or empty text
// is missing, so 0 passes. The positive check refuses ≤ 0 without signalling a column.
bool DocumentRoad::Validate()
{
    for (const RequiredField &r : kind_.required) {
        const QVariant v = header.value(r.column);
        if (r.zeroIsAValue ? (v.isNull() || v.toString().trimmed().isEmpty()) : isBlank(v)) {
            refuseAt(r.column, r.message);
            return false;
        }
    }
    if (!kind_.positiveColumn.isEmpty() && header.money(kind_.positiveColumn) <= Money()) {
        Messages::ShowInfo(kind_.positiveMessage);
        return false;
    }
    return true;
}

namespace {
// The extra order comes first, then each distinct 订单号 of the rows in row order. Entries equal to
// "-" are removed. Lines without the column give only the extra.
QStringList ordersOf(DataSet &lines, const QString &extra)
{
    QStringList out;
    if (!extra.trimmed().isEmpty())
        out << extra.trimmed();
    if (lines.hasField(QStringLiteral("订单号"))) {
        for (int r = 0; r < lines.recordCount(); ++r) {
            const QString o = lines.valueAt(r, QStringLiteral("订单号")).toString().trimmed();
            if (!o.isEmpty() && !out.contains(o))
                out << o;
        }
    }
    out.removeAll(QStringLiteral("-"));
    return out;
}
} // namespace

// For audit, a missing 业务审核 row or a non-zero 审核 refuses. For settlement, no 借贷结算 row refuses, and
// so does any row with 结算 set or with a paid or received amount above zero. A Refusal thrown here
// rolls the transaction back.
void DocumentRoad::recheckGuards(bool audit, bool settle, const QString &no)
{
    // another workstation may have audited or settled the document since the
    // form checked: the register rows are read again, locked, in this transaction
    if (audit) {
        const QVariant a = Sql::scalar(DM->CON1(), QStringLiteral("select 审核 from 业务审核 where 单号=? for update"), {no});
        if (!a.isValid() || Sql::toInt(a) != 0)
            throw Refusal{QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!")};
    }
    if (settle) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 结算,已付金额,已收金额 from 借贷结算 where 单号=? for update"), {no});
        if (!q.next())
            throw Refusal{QStringLiteral("借贷欠款记录没有本单业务,请查询~!")};
        do {
            if (Sql::toInt(q.value(0)) != 0)
                throw Refusal{QStringLiteral("本单业务已结算,如需修改或删除需先删除结算单据~!")};
            if (Money::fromVariant(q.value(1)) > Money() || Money::fromVariant(q.value(2)) > Money())
                throw Refusal{QStringLiteral("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!")};
        } while (q.next());
    }
}

// The stored row becomes storedAtChange_, which lockStored later compares against. When the
// document was deleted, the local row is removed and false is returned.
bool DocumentRoad::refreshFromStored()
{
    DataSet stored;
    DM->OpenSql(stored, QStringLiteral("select * from %1 where 单号=?").arg(kind_.headerTable), {billNo()});
    if (stored.isEmpty()) {
        Messages::ShowInfo(DeletedElsewhere);
        header.removeLocal();
        ShowLines();
        return false;
    }
    storedAtChange_ = rowValues(stored);
    // compared column by column: a list read from a view shows more columns than the table has
    QVariantList shown;
    // Header columns the table row lacks are skipped. Table columns the header lacks compare as an
    // invalid QVariant.
    for (int i = 0; i < stored.fieldCount(); ++i)
        shown << (header.hasField(stored.fieldName(i)) ? header.value(stored.fieldName(i)) : QVariant());
    if (!sameValues(storedAtChange_, shown)) {
        // what another workstation saved is what this change starts from
        for (int i = 0; i < stored.fieldCount(); ++i)
            if (header.hasField(stored.fieldName(i)))
                header.setValue(stored.fieldName(i), storedAtChange_[i]);
        // Posted locally only; the stored values are what the change starts from and are not
        // written back.
        header.postLocal();
        ShowLines();
    }
    return true;
}

// FOR UPDATE holds the header row until commit. When mustBeUnchanged is set, the whole row must
// still equal the snapshot taken at BeginChange.
void DocumentRoad::lockStored(const QString &no, bool mustBeUnchanged, DataSet &stored)
{
    DM->OpenSql(stored, QStringLiteral("select * from %1 where 单号=? for update").arg(kind_.headerTable), {no});
    if (stored.isEmpty())
        throw Refusal{DeletedElsewhere};
    if (mustBeUnchanged && !sameValues(storedAtChange_, rowValues(stored)))
        throw Refusal{ChangedElsewhere};
}

void DocumentRoad::rereadStored(const QString &no)
{
    // another workstation may have changed the document since it was read: its
    // stored lines are reversed where it stands now, locked until the commit
    DataSet stored;
    // Only a change requires the row to be unchanged; a delete, run in Browse, only requires that
    // it still exists.
    lockStored(no, state_ == Modify, stored);
    if (kind_.warehouseColumn.isEmpty() || ReversalDirection() == 0)
        return;
    // The locked row replaces what BeginChange or Delete remembered, so the reversal uses the
    // warehouse as stored now. Kinds without a warehouse or a reversal keep the earlier values.
    rememberedWarehouse_ = stored.integer(kind_.warehouseColumn);
    RememberStored(stored);
}

namespace {
// Runs a transaction's work; when the server broke a deadlock or could not
// order two transactions, the whole work is run once more before it counts as failed.
void runRetrying(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DbError &e) {
        if (!e.retryable())
            throw;
        work();
    }
}

// Takes the products of the lines in one fixed order before any stock is
// touched, so two documents of the same products wait for each other instead
// of deadlocking whatever the order of their lines.
void lockProducts(std::initializer_list<const DataSet *> sets)
{
    QList<int> ids;
    for (const DataSet *d : sets)
        if (d && d->isActive() && d->hasField(QStringLiteral("商品编号")))
            for (int r = 0; r < d->recordCount(); ++r)
                ids << Sql::toInt(d->valueAt(r, QStringLiteral("商品编号")));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.isEmpty())
        return;
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    Sql::exec(DM->CON1(), QStringLiteral("select 1 from 商品资料 where 商品编号 = any(cast(? as integer[])) order by 商品编号 for update"),
              {QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}')});
}
} // namespace

// An order stays open (完成 0) while any of its lines has 完成=0; otherwise it is marked -1. Kinds
// without order tables skip this.
void DocumentRoad::completeOrders(const QStringList &orders)
{
    if (kind_.orderHeaderTable.isEmpty())
        return;
    for (const QString &order : orders) {
        const bool open = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from %1 where 完成=0 and 单号=? limit 1").arg(kind_.orderLineTable),
                                      {order}).isValid();
        DM->ExecSql(QStringLiteral("update %1 set 完成=? where 单号=?").arg(kind_.orderHeaderTable), {open ? 0 : -1, order});
    }
}

// Direction 0 queues nothing. The remembered warehouse and the order flag (1 or 0) go along with
// the stored lines.
void DocumentRoad::QueueReversal(DataSet &stored)
{
    if (const int direction = ReversalDirection(); direction != 0)
        DM->PostStockBatch(stored, direction, rememberedWarehouse_, kind_.reversalWithOrder ? 1 : 0);
}

// "%1" becomes the number, and "{列}" becomes the header column's trimmed text, or Term(列) when the
// header lacks that column. With 类型 = 进仓, "删除仓库{类型}单据%1" and number N give 删除仓库进仓单据N.
QString DocumentRoad::Say(const QString &text, const QString &no) const
{
    // one pass, so that a value never has its own text replaced again
    static const QRegularExpression token(QStringLiteral("%1|\\{([^{}]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString column = m.captured(1);
        if (column.isEmpty())
            out += no;
        else if (header.isActive() && header.hasField(column))
            out += header.text(column).trimmed();
        else
            out += Term(column);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

// A number still free is kept. Otherwise a new one is drawn inside the transaction and written
// into the header and every line's 单号, so the lines follow it.
QString DocumentRoad::takeFreeNumber(const QString &no)
{
    // another workstation entering the same kind took the number meanwhile:
    // the document is stored under the next free one
    const QVariant taken = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from %1 where 单号=?").arg(kind_.headerTable), {no});
    if (!taken.isValid())
        return no;
    const QString next = Numbers::NewBillNo(kind_.prefix, kind_.headerTable, No);
    header.setValue(No, next);
    if (hasLines() && lines.isActive() && lines.hasField(No)) {
        for (int r = 0; r < lines.recordCount(); ++r) {
            lines.setRecNo(r);
            lines.edit();
            lines.setValue(No, next);
            lines.post();
        }
    }
    return next;
}

// Totals are written before Validate so the checks see them. A failed server-time read stops the
// save for every kind. An inserted line still open is posted so it is saved too.
bool DocumentRoad::Save()
{
    if (state_ == Browse)
        return false;
    WriteTotals();
    if (!Validate() || (hasLines() && Guards::DetailNotReady(lines)))
        return false;
    QString no = billNo();
    if (Messages::AskCancelled(SaveQuestion()))
        return false;
    const QString label = state_ == New ? QStringLiteral("新增") : QStringLiteral("修改");
    if (ServerTime::Sync())
        return false;
    DataSet::Row written;
    if (lines.isActive() && lines.state() == DataSet::Insert)
        lines.post();
    const bool movesStock = !kind_.warehouseColumn.isEmpty();
    // an earlier press whose answer never came may be stored already
    switch (saveToken_.Begin()) {
    case WriteToken::Outcome::Stored:
        return concludeSaved(saveToken_.storedNo());
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    const QString firstNo = no;
    try {
        runRetrying([&] {
            Transaction t(DM->CON1());
            // Each run starts from the entered number, so a retry draws a free number again
            // instead of reusing one from the rolled-back run.
            no = firstNo;
            if (state_ == New)
                no = takeFreeNumber(no);
            saveToken_.Record(no, label);
            if (state_ == Modify) {
                // When the reread refuses, the guards are checked first so their message wins; if
                // they pass, the original refusal is rethrown.
                try {
                    rereadStored(no);
                } catch (const Refusal &) {
                    // a settlement saved meanwhile also changes the header it settles
                    // (a loan's 结算金额): the guard says why, before "changed elsewhere"
                    recheckGuards(kind_.auditGuardOnChange, kind_.settleGuardOnChange, no);
                    throw;
                }
                recheckGuards(kind_.auditGuardOnChange, kind_.settleGuardOnChange, no);
            }
            DataSet stored;
            QStringList orders;
            // The old lines are read, their products locked together with the new lines' products,
            // and their orders noted. On a change they are then reversed, deleted, and reopened
            // empty as the copy target.
            if (hasLines()) {
                const QString storedSql = QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind_.lineTable);
                DM->OpenSql(stored, storedSql, {no});
                if (movesStock)
                    lockProducts({&stored, &lines});
                orders = ordersOf(stored, QString());
                if (state_ == Modify) {
                    QueueReversal(stored);
                    DM->DeleteByKey(kind_.lineTable, No, no);
                    DM->OpenSql(stored, storedSql, {no});
                }
                stored.setUpdateTable(kind_.lineTable, {QStringLiteral("autoid")});
            }
            // 录入日期 and 操作员 are stamped inside the transaction, then totals are written again
            // before the rows are copied.
            if (header.hasField(QStringLiteral("录入日期")))
                header.setValue(QStringLiteral("录入日期"), G.ServerDate);
            if (header.hasField(QStringLiteral("操作员")))
                header.setValue(QStringLiteral("操作员"), G.OperatorId);
            WriteTotals();
            const CopyGroups &g = kind_.saveGroups;
            auto copy = [&] {
                if (g.goodsLines) {
                    DM->CopyDetailRows(lines, stored, g.goods, g.packing, g.remark, g.cost, g.sales, g.warranty, g.fields);
                    return;
                }
                copyPlainLines(lines, stored, no, g.fields);
            };
            auto writeLines = [&] {
                if (!hasLines())
                    return;
                if (kind_.storedLineAmount.isEmpty()) {
                    copy();
                    return;
                }
                // only the lines that carry an amount are stored; the scratch lines stay as entered
                const QString amount = kind_.storedLineAmount;
                // The filter hides zero-amount lines only while copying and is cleared on both
                // paths, so the entered lines stay visible.
                lines.setFilter([amount](const DataSet &d, const DataSet::Row &r) {
                    return Money::fromVariant(r.value(d.fieldIndex(amount))) != Money();
                });
                try {
                    copy();
                } catch (...) {
                    lines.clearFilter();
                    throw;
                }
                lines.clearFilter();
            };
            // Orders and stocktaking write their lines before the header; other kinds write the
            // header first.
            if (kind_.linesFirst) {
                writeLines();
                written = header.writeBuffer();
            } else {
                written = header.writeBuffer();
                writeLines();
            }
            OperationLog::Write(label + Say(kind_.logNoun, no), no);
            // every order the old or the new lines came from, and the header's
            const QString headerOrder = kind_.orderColumn.isEmpty() ? QString() : header.text(kind_.orderColumn);
            // The orders of the old lines are joined with those of the new lines and the header's
            // order, each once, so every affected order is rechecked.
            for (const QString &o : hasLines() ? ordersOf(lines, headerOrder) : QStringList())
                if (!orders.contains(o))
                    orders << o;
            completeOrders(orders);
            AfterSave();
            t.commit();
        });
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &e) {
        if (saveToken_.AfterFailure(e, QStringLiteral("单据没有保存")) != WriteToken::Outcome::Stored)
            return false;
        return concludeSaved(saveToken_.storedNo());
    }
    saveToken_.Clear();
    // The message is built before the row is posted and the state changes, while the header still
    // holds the saved values.
    const QString saved = Say(kind_.savedMessage, no);
    header.postLocal(written);
    setState(Browse);
    ShowLines();
    AfterCommit(no);
    // shown once the document is safely stored, never while the transaction waits
    Messages::ShowInfo(saved);
    return true;
}

// A document with serial numbers recorded against it in the kind's column cannot be deleted.
bool DocumentRoad::RefuseDelete()
{
    if (kind_.serialNumberColumn.isEmpty())
        return false;
    const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from 商品序列 where %1=? limit 1").arg(Sql::ident(kind_.serialNumberColumn)),
                                     {billNo()});
    if (!hit.isValid())
        return false;
    Messages::ShowInfo(kind_.serialNumberRefusal);
    return true;
}

// The delete right is checked here, so mayTouchStored gets right 0 and skips it. RefuseDeleteFirst
// runs only when a document is shown.
bool DocumentRoad::Delete(const BillBadge *audit, const BillBadge *settle)
{
    if (state_ != Browse || !mayUse(kind_.rightDelete))
        return false;
    if (!header.isEmpty() && RefuseDeleteFirst())
        return false;
    if (!mayTouchStored(0, kind_.auditGuardOnDelete, kind_.settleGuardOnDelete, audit, settle))
        return false;
    try {
        if (RefuseDelete())
            return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // for the log line; a failure stops the delete only where the kind says so
    if (ServerTime::Sync() && kind_.deleteNeedsServerTime)
        return false;
    const QString no = billNo();
    rememberedWarehouse_ = kind_.warehouseColumn.isEmpty() ? 0 : header.integer(kind_.warehouseColumn);
    RememberStored(header);
    const QString logText = kind_.deleteLogText.isEmpty() ? QStringLiteral("删除") + kind_.logNoun : kind_.deleteLogText;
    // Built before the delete because Say reads header columns that removeLocal takes away.
    const QString deleted = Say(kind_.deletedMessage, no);
    if (Messages::AskCancelled(Say(kind_.deleteQuestion, no)))
        return false;
    auto concludeDeleted = [&] {
        deleteToken_.Clear();
        header.removeLocal();
        ShowLines();
        AfterCommit(no);
        Messages::ShowInfo(deleted);
        return true;
    };
    // an earlier press whose answer never came may have deleted it already
    switch (deleteToken_.Begin(no)) {
    case WriteToken::Outcome::Stored:
        return concludeDeleted();
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    try {
        runRetrying([&] {
            Transaction t(DM->CON1());
            // The state is Browse, so the reread only needs the row to exist and locks it.
            rereadStored(no);
            deleteToken_.Record(no, QStringLiteral("删除"));
            recheckGuards(kind_.auditGuardOnDelete, kind_.settleGuardOnDelete, no);
            QStringList orders;
            if (hasLines()) {
                DataSet stored;
                DM->OpenSql(stored, QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind_.lineTable), {no});
                if (!kind_.warehouseColumn.isEmpty())
                    lockProducts({&stored});
                orders = ordersOf(stored, QString());
                // Stock is reversed before the lines are deleted, and the header goes last, after
                // the log line.
                QueueReversal(stored);
                DM->DeleteByKey(kind_.lineTable, No, no);
            }
            OperationLog::Write(Say(logText, no), kind_.deleteLogDetail.isEmpty() ? no : Say(kind_.deleteLogDetail, no));
            DM->DeleteByKey(kind_.headerTable, No, no);
            completeOrders(orders);
            t.commit();
        });
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &e) {
        if (deleteToken_.AfterFailure(e, QStringLiteral("单据没有删除")) != WriteToken::Outcome::Stored)
            return false;
        return concludeDeleted();
    }
    return concludeDeleted();
}

// The entry is dropped, and the header is reopened holding only the stored number, so the form
// shows what the earlier press committed.
bool DocumentRoad::concludeSaved(const QString &no)
{
    saveToken_.Clear();
    lines.cancel();
    header.cancel();
    setState(Browse);
    DM->OpenSql(header, QStringLiteral("select * from %1 where 单号=?").arg(listSource()), {no});
    ShowLines();
    AfterCommit(no);
    Messages::ShowInfo(Say(kind_.savedMessage, no));
    return true;
}

bool DocumentRoad::MayClose()
{
    // a kind without a close question closes while entering, the entry dropped
    if (state_ == Browse || kind_.closeQuestion.isEmpty())
        return true;
    return !Messages::AskCancelled(Say(kind_.closeQuestion));
}

// Text that starts with the kind's prefix is matched as a number prefix; anything else is matched
// anywhere in the number.
QString DocumentRoad::NumberPattern(const QString &text) const
{
    if (!kind_.prefix.isEmpty() && text.startsWith(kind_.prefix))
        return Sql::likePrefix(text);
    return Sql::likeContains(text);
}

void DocumentRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    QString sql;
    QVariantList params{NumberPattern(edit->text())};
    // With a partner column, the second parameter also matches partner names case-insensitively
    // through 名称 of the name table.
    if (kind_.searchPartnerColumn.isEmpty()) {
        sql = QStringLiteral("select * from %1 where (单号 like ?) %2 order by autoid").arg(kind_.headerTable, G.ShopAndFilter);
    } else {
        sql = QStringLiteral("select * from %1 where (单号 like ? or %2 in (select 编号 from %4 where 名称 ilike ?)) %3 order by autoid")
                  .arg(kind_.headerTable, kind_.searchPartnerColumn, G.ShopAndFilter, kind_.searchNameTable);
        params << Sql::likeContains(edit->text());
    }
    Guards::SearchBills(saveButton, edit, header, sql, params);
    ShowLines();
}

} // namespace core
