/*
 * Turns a report descriptor (Kind) and a snapshot of its filter controls (Filter) into SQL text
 * with bound values, and opens the result into a data set. Check runs first and refuses input that
 * must not reach the query. Build then adds conditions in a fixed order: the f2 name choice, the
 * date range, f1, the report's own name choice, the radio choice, scope and join. Values go into
 * params in that same order, so each '?' meets its own value. StartQuery builds the opening query
 * limited to the operator's organisation, Open runs an optional prepare step together with the
 * select, and FillItems supplies the entries of the name and text lists.
 */
#include "ReportQuery.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Session.h"
#include <QSqlQuery>
#include "ReportsNamespace.h"

namespace reports {


namespace {

// Only these two modes let the operator untick 按日期; CheckLocked keeps its box ticked, so Build
// dates it like Always.
bool usesCheckBox(DateMode m)
{
    return m == DateMode::CheckTicked || m == DateMode::CheckUnticked;
}

// Adds the condition of a list item with the text it applies to.
void addChoice(const Choice &c, const QString &text, QStringList &conds, QVariantList &params)
{
    // A choice with no filter, such as an item meaning everything, adds no condition.
    if (c.filter.isEmpty())
        return;
    // Each '?' takes its own copy of the same value, so "a like ? or b like ?" binds two
    // parameters.
    const int holes = int(c.filter.count(QLatin1Char('?')));
    // A filter with no '?' is a fixed condition and applies whatever the text, even when it is
    // empty.
    if (holes == 0) {
        conds << c.filter;
        return;
    }
    // Without dropWhenEmpty, empty text is still bound, so a Contains filter keeps every row that
    // has a value in that column.
    if (c.dropWhenEmpty && text.isEmpty())
        return;
    QVariant v;
    switch (c.value) {
    case Choice::Contains:
        v = Sql::likeContains(text);
        break;
    case Choice::Exact:
        v = text;
        break;
    case Choice::Number:
        // toInt gives 0 for text that is not a number; Check refuses such text for the name choice
        // before Build runs.
        v = text.trimmed().toInt();
        break;
    // Binds the item's own caption and ignores the text, which suits radio choices that are given
    // empty text.
    case Choice::Caption:
        v = c.caption;
        break;
    }
    conds << c.filter;
    for (int i = 0; i < holes; ++i)
        params << v;
}

// Clamps the index into range: with three items, -1 picks the first and 5 picks the third. An
// empty list gives nullptr.
const Choice *item(const QVector<Choice> &list, int i)
{
    return list.isEmpty() ? nullptr : &list[qBound(0, i, int(list.size()) - 1)];
}

// The operator's own organisation, for the lists of names.
QString ownShop(const QString &head, QVariantList &params)
{
    // Callers pass the joining word as head and collect any bound values in the same params list
    // as the rest of the query.
    return Session::OwnShopCondition(head, params);
}

} // namespace

// The report's own name choice comes first. Otherwise f1 or f2 governs the name box, depending on
// nameFromF1.
const Choice *NameChoice(const Kind &k, const Filter &f)
{
    if (!k.name.isEmpty())
        return &k.name[0];
    return k.nameFromF1 ? item(k.f1, f.f1) : item(k.f2, f.f2);
}

Refused Check(const Kind &k, const Filter &f)
{
    // Equal dates pass and select a single day. Only an end before the start is refused.
    if (k.dateOrderCheck && f.end < f.start)
        return {QStringLiteral("开始日期不能大于结束日期,请重新输入!"), Refused::StartDate};
    if (const Choice *c = NameChoice(k, f)) {
        // Whitespace alone counts as empty, both for the required message and for the number test.
        const QString text = f.name.trimmed();
        if (!c->required.isEmpty() && text.isEmpty())
            return {c->required, Refused::NameBox};
        // An empty box passes here; whether it may be empty is decided by required above.
        if (c->value == Choice::Number && !text.isEmpty()) {
            bool ok = false;
            text.toInt(&ok);
            if (!ok)
                return {c->numberMessage, Refused::NameBox};
        }
    }
    return {};
}

Built Build(const Kind &k, const Filter &f)
{
    Built b;
    QStringList conds;
    // the name filter always takes part: an empty box keeps every row with a name
    if (!k.nameFromF1)
        if (const Choice *c = item(k.f2, f.f2))
            addChoice(*c, f.name.trimmed(), conds, b.params);
    // Always and CheckLocked date every query, the two checkbox modes follow 按日期, and None never
    // dates.
    const bool dated = k.dateMode == DateMode::Always || k.dateMode == DateMode::CheckLocked
                    || (usesCheckBox(k.dateMode) && f.byDate);
    QString dateColumn = k.dateColumn;
    // The chosen f3 item may date by a different column than the report's default one.
    if (const Choice *c = item(k.f3, f.f3); c && !c->dateColumn.isEmpty())
        dateColumn = c->dateColumn;
    if (dated && !dateColumn.isEmpty()) {
        // whole days: a document of the end date counts whatever its time
        conds << dateColumn + QStringLiteral(">=? and ") + dateColumn + QStringLiteral("<?");
        // The end is exclusive and one day later: 1 Mar to 31 Mar binds >= 1 Mar and < 1 Apr.
        b.params << f.start << f.end.addDays(1);
    }
    // f1 reads its text from the f3 text box or from the name box, as f1Text says.
    if (const Choice *c = item(k.f1, f.f1))
        addChoice(*c, (k.f1Text == TextSource::F3 ? f.f3Text : f.name).trimmed(), conds, b.params);
    // a name filter of its own, left out while the box still holds its placeholder
    if (!k.name.isEmpty() && (k.namePlaceholder.isEmpty() || f.name != k.namePlaceholder))
        addChoice(k.name[0], f.name.trimmed(), conds, b.params);
    if (const Choice *c = item(k.radios, f.radio))
        addChoice(*c, QString(), conds, b.params);
    // Scope 0 stands for every organisation and adds no condition.
    if (f.scope != 0 && !k.shopColumn.isEmpty()) {
        conds << k.shopColumn + QStringLiteral("=?");
        b.params << f.scope;
    }
    // The join goes last as a fixed condition and binds no value.
    if (!k.join.isEmpty())
        conds << k.join;

    QString where = conds.isEmpty() ? QString() : QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    const QString body = QStringLiteral("select ") + k.select + QStringLiteral(" from ") + k.from + where;
    // The cap applies only to an open-ended query: 按日期 unticked in a checkbox mode, a blank name
    // box and, where needsFirstF1 is set, the first f1 item chosen.
    b.capped = k.cap.rows > 0 && usesCheckBox(k.dateMode) && !f.byDate && f.name.trimmed().isEmpty()
            && (!k.cap.needsFirstF1 || f.f1 == 0);
    if (!b.capped)
        b.sql = body + QLatin1Char(' ') + k.tail;
    else if (k.cap.newest)
        b.sql = QStringLiteral("select * from (") + body + QStringLiteral(" order by autoid desc limit %1) t order by autoid").arg(k.cap.rows);
    else
        b.sql = body + QLatin1Char(' ') + k.tail + QStringLiteral(" limit %1").arg(k.cap.rows);
    return b;
}

Built StartQuery(const Kind &k)
{
    Built b;
    QString where = k.ownQuery;
    // " and " is used only when ownQuery already holds a condition; otherwise the organisation
    // condition stands alone.
    const QString shop = ownShop(where.isEmpty() ? QString() : QStringLiteral(" and "), b.params);
    // the operator's own organisation, not the report's scope
    if (!shop.isEmpty())
        where += shop;
    b.sql = QStringLiteral("select ") + k.select + QStringLiteral(" from ") + k.from
          + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where) + QLatin1Char(' ') + k.tail;
    return b;
}

void Open(const QSqlDatabase &db, const Kind &k, const Filter &f, const Built &b, DataSet &into)
{
    if (!k.prepare) {
        into.openSql(db, b.sql, b.params);
        return;
    }
    // what the select reads is written in its own transaction: a failure leaves
    // what stood before, and another workstation waits for its turn
    Transaction t(db);
    // prepare runs first so the select reads what it wrote. If either step throws, commit is never
    // reached.
    k.prepare(db, f);
    into.openSql(db, b.sql, b.params);
    t.commit();
}

// Keep gives nothing, Item gives the one caller-supplied entry, Machines counts 1 to 99, and the
// other kinds read the database.
QStringList FillItems(Fill fill, const QString &oneItem)
{
    QString sql;
    QVariantList params;
    switch (fill) {
    case Fill::Keep:
        return {};
    case Fill::Item:
        return {oneItem};
    case Fill::Machines: {
        QStringList out;
        for (int i = 1; i <= 99; ++i)
            out << QString::number(i);
        return out;
    }
    case Fill::Persons:
        sql = QStringLiteral("select 名字 from 雇员资料 where 离职=0") + ownShop(QStringLiteral(" and "), params)
            + QStringLiteral(" order by 名字");
        break;
    case Fill::Warehouses:
        sql = QStringLiteral("select 仓库 from 企业仓库") + ownShop(QStringLiteral(" where "), params)
            + QStringLiteral(" order by 编号");
        break;
    case Fill::Operators:
        sql = QStringLiteral("select name from userfiles where stop=0") + ownShop(QStringLiteral(" and "), params)
            + QStringLiteral(" order by name");
        break;
    case Fill::AllOperators:
        sql = QStringLiteral("select name from userfiles") + ownShop(QStringLiteral(" where "), params)
            + QStringLiteral(" order by name");
        break;
    case Fill::Categories:
        // Categories are not limited to the operator's organisation and bind no values.
        sql = QStringLiteral("select distinct 类别 from 商品资料 where 类别 is not null order by 类别");
        break;
    }
    QStringList out;
    // Runs on CON1 with whatever values ownShop added to params.
    QSqlQuery q = Sql::exec(DM->CON1(), sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}


} // namespace reports
