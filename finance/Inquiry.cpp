/*
 * Turns an inquiry definition and the state of the controls into SQL with bound values. It also
 * fills the value lists, builds the row filter for local radio groups and writes the batch audit.
 * Opening and Query build a condition list and a parameter list side by side, and each helper
 * appends its condition and its values together, so placeholders and values line up in order.
 * select joins the conditions with and, then adds the order and the limit. Find looks up
 * definitions by class name in the list that Kinds gives.
 */
#include "Inquiry.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "OperationLog.h"
#include "Session.h"
#include <QSqlQuery>
#include "FinanceNamespace.h"

namespace finance {

namespace Inquiry {

std::function<void(const QString &)> OpenBillByNumber = &Session::OpenBillByNumber;

namespace {

// The organisation part: the operator's own rows unless he sees all
// organisations, and then, where the window has the box, as the box says.
void addShop(const Kind &k, const Filter &f, QStringList &conds, QVariantList &params)
{
    // A definition with an empty shopCondition is never restricted by organisation.
    if (k.shopCondition.isEmpty())
        return;
    // With the see-all right and no 所有机构往来 box there is no restriction. With the box, only a
    // ticked box lifts it; unticked, the condition is added and bound to G.OperatorShopId.
    if (G.SeeAllShops && (!k.allShopsBox || f.allShops))
        return;
    conds << k.shopCondition;
    params << G.OperatorShopId;
}

void addDates(const Kind &k, const Filter &f, QStringList &conds, QVariantList &params)
{
    if (k.dateColumn.isEmpty() || !f.byDate)
        return;
    // whole days: a row stamped late on the last day is in
    conds << QStringLiteral("(%1>=? and %1<?)").arg(Sql::ident(k.dateColumn));
    // Day D to day E binds the start of D and the start of the day after E, so the half-open range
    // takes every time of day on E.
    params << f.start.startOfDay() << f.end.addDays(1).startOfDay();
}

QString select(const Kind &k, const QStringList &conds, const QString &order, int limit)
{
    QString sql = QStringLiteral("select * from ") + Sql::ident(k.from);
    if (!conds.isEmpty())
        sql += QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    if (!order.isEmpty())
        sql += QStringLiteral(" order by ") + order;
    if (limit > 0)
        sql += QStringLiteral(" limit %1").arg(limit);
    return sql;
}

const Mode *modeOf(const Kind &k, const Filter &f)
{
    // An out-of-range mode index is clamped: mode 5 with two modes picks the second, and -1 picks
    // the first. A definition without modes gives null.
    return k.modes.isEmpty() ? nullptr : &k.modes[qBound(0, f.mode, int(k.modes.size()) - 1)];
}

const Radio *radioOf(const RadioGroup &g, const Filter &f, int group)
{
    if (g.radios.isEmpty())
        return nullptr;
    // QVector::value gives 0 for a group that the filter has no entry for, so such a group uses
    // its first radio.
    return &g.radios[qBound(0, f.radios.value(group), int(g.radios.size()) - 1)];
}

} // namespace

Built Opening(const Kind &k, const Filter &f)
{
    Built b;
    QStringList conds;
    if (!k.openCondition.isEmpty())
        conds << k.openCondition;
    if (k.openDated)
        addDates(k, f, conds, b.params);
    // the opening covers what the operator may see: every organisation with right 234
    Filter all = f;
    all.allShops = true;
    // Forcing allShops drops the restriction for an operator with the see-all right even where the
    // window has the box. Anyone else still gets only his own organisation.
    addShop(k, all, conds, b.params);
    b.sql = select(k, conds, k.openOrder, k.openLimit);
    return b;
}

Built Query(const Kind &k, const Filter &f)
{
    Built b;
    QStringList conds;
    const QString value = f.value.trimmed();
    const Mode *mode = modeOf(k, f);
    if (mode && !mode->condition.isEmpty()) {
        conds << mode->condition;
        // A contains mode binds the trimmed text as a LIKE pattern made by Sql::likeContains. Any
        // other mode binds the text as it is, possibly empty.
        b.params << (mode->contains ? Sql::likeContains(value) : value);
    }
    // With an anyState mode and some text given, every server radio group is skipped, so a
    // document number is found whatever its state.
    const bool anyState = mode && mode->anyState && !value.isEmpty();
    for (int i = 0; i < k.groups.size(); ++i) {
        if (k.groups[i].local || anyState)
            continue;
        if (const Radio *r = radioOf(k.groups[i], f, i); r && !r->condition.isEmpty())
            conds << r->condition;
    }
    addDates(k, f, conds, b.params);
    addShop(k, f, conds, b.params);
    // undatedLimit replaces limit only while 按日期 is unticked. The journal, for example, is capped
    // at 10000 rows then, and with a date range its limit of 0 means no cap.
    const int limit = k.undatedLimit > 0 && !f.byDate ? k.undatedLimit : k.limit;
    b.sql = select(k, conds, k.order, limit);
    return b;
}

std::function<bool(const DataSet &, const QVector<QVariant> &)> LocalFilter(const Kind &k, const Filter &f)
{
    QStringList fields;
    for (int i = 0; i < k.groups.size(); ++i)
        if (k.groups[i].local)
            if (const Radio *r = radioOf(k.groups[i], f, i); r && !r->nonZero.isEmpty())
                fields << r->nonZero;
    if (fields.isEmpty())
        return {};
    return [fields](const DataSet &ds, const QVector<QVariant> &row) {
        for (const QString &field : fields)
            if (Money::fromVariant(row.value(ds.fieldIndex(field))).isZero())
                return false;
        return true;
    };
}

QStringList ListItems(List list)
{
    QString sql;
    QVariantList params;
    switch (list) {
    case List::Free:
        return {};
    case List::Accounts:
        sql = QStringLiteral("select 名称 from 账户资料") + Session::OwnShopCondition(QStringLiteral(" where "), params) + QStringLiteral(" order by 名称");
        break;
    case List::Operators:
        sql = QStringLiteral("select name from userfiles") + Session::OwnShopCondition(QStringLiteral(" where "), params) + QStringLiteral(" order by name");
        break;
    case List::Machines:
        sql = QStringLiteral("select distinct 机号 from 账户流水 where 机号 is not null order by 机号");
        break;
    case List::Subjects:
        sql = QStringLiteral("select 科目名称 from 会计科目 where 对应类别=9 order by 科目编号");
        break;
    }
    QStringList out;
    for (QSqlQuery q = Sql::exec(DM->CON1(), sql, params); q.next();)
        out << q.value(0).toString();
    return out;
}

int WriteAudits(const QSqlDatabase &db, const QVector<AuditChange> &changes)
{
    // one statement for the whole batch: the rows travel as three arrays of numbers
    QStringList ids, audited, auditors;
    for (const AuditChange &c : changes) {
        ids << QString::number(c.id);
        // 审核 is written as -1 for audited and 0 for not audited.
        audited << (c.audited ? QStringLiteral("-1") : QStringLiteral("0"));
        auditors << QString::number(c.auditor);
    }
    auto array = [](const QStringList &items) { return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}'); };
    Transaction t(db);
    // An empty batch runs no update but still writes the log line and commits, answering 0. With
    // rows, the count check comes before the log line and the commit, so a missing row throws
    // before either.
    if (!changes.isEmpty()) {
        QSqlQuery q = Sql::exec(db, QStringLiteral("update 业务审核VIEW v set 审核 = c.a, 审核员 = c.b "
                                                   "from unnest(?::integer[], ?::smallint[], ?::integer[]) as c(id, a, b) "
                                                   "where v.自动编号 = c.id"),
                                {array(ids), array(audited), array(auditors)});
        // a document deleted meanwhile has no audit row left to write
        if (q.numRowsAffected() != changes.size())
            throw DbError(QStringLiteral("%1 of %2 audit rows are gone").arg(changes.size() - q.numRowsAffected()).arg(changes.size()));
    }
    OperationLog::Write(QStringLiteral("批量审核单据"), QString());
    t.commit();
    return int(changes.size());
}

const Kind *Find(const QString &className)
{
    for (const Kind &k : Kinds())
        if (k.className == className)
            return &k;
    // No match gives null. A match points into the static list from Kinds, which lives until the
    // program ends.
    return nullptr;
}

} // namespace Inquiry

} // namespace finance
