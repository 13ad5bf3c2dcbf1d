/*
 * Holds a query's result in memory as rows of QVariants, with a name index over the fields, a list
 * of the raw rows that pass the filter, a cursor into that list and an edit buffer. open() runs
 * the SQL, optionally one page at a time with limit and offset appended, and fetchMore() adds
 * later pages. edit() and append() fill the buffer, setValue() changes it, and post() runs the
 * before-post hook, writes an insert or update to the update table when one is set, stores the row
 * and rebuilds the visible list. writeBuffer() and postLocal() split the database write from the
 * in-memory update so a caller can commit in between. Views follow the reset, rowsAppended,
 * rowChanged and currentChanged signals.
 */
#include "DataSet.h"
#include "Sql.h"
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace core {

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::DataSet(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

void DataSet::setSql(const QString &sql, const QVariantList &params)
{
    sql_ = sql;
    params_ = params;
}

// Replaces both fields and rows; q.size() is -1 when the driver does not report a row count, so
// memory is reserved only for a positive count.
void DataSet::loadFrom(QSqlQuery &q)
{
    fields_.clear();
    rows_.clear();
    QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        fields_ << rec.fieldName(i);
    indexFields();
    const int n = int(fields_.size());
    if (q.size() > 0)
        rows_.reserve(q.size());
    while (q.next()) {
        Row r(n);
        for (int i = 0; i < n; ++i)
            r[i] = q.value(i);
        rows_.append(std::move(r));
    }
}

// Reads later pages by column position, assuming the same columns in the same order as the first
// page.
void DataSet::appendFrom(QSqlQuery &q)
{
    const int n = int(fields_.size());
    while (q.next()) {
        Row r(n);
        for (int i = 0; i < n; ++i)
            r[i] = q.value(i);
        rows_.append(std::move(r));
    }
}

void DataSet::setPaging(int pageRows, int cap)
{
    pageRows_ = qMax(0, pageRows);
    cap_ = qMax(0, cap);
}

// The cap shortens the last page: pageRows 100, cap 250, offset 200 gives limit 50. Limit and
// offset are appended after the caller's parameters to match the " limit ? offset ?" added at the
// end of the SQL.
QVariantList DataSet::pageParams(int offset) const
{
    int limit = pageRows_;
    if (cap_ > 0)
        limit = qMin(limit, cap_ - offset);
    return params_ + QVariantList{limit, offset};
}

void DataSet::open()
{
    // A pending edit is discarded here, not posted.
    if (state_ == Edit || state_ == Insert)
        cancel();
    more_ = false;
    fetched_ = 0;
    try {
        if (pageRows_ > 0) {
            QSqlQuery q = Sql::exec(db_, sql_ + QStringLiteral(" limit ? offset ?"), pageParams(0));
            loadFrom(q);
            fetched_ = int(rows_.size());
            // More pages are expected only when a full page came back and the cap is not reached:
            // 100 rows for pageRows 100 with no cap sets more_, while 80 rows does not.
            more_ = fetched_ == pageRows_ && (cap_ == 0 || fetched_ < cap_);
        } else {
            QSqlQuery q = Sql::exec(db_, sql_, params_);
            loadFrom(q);
        }
    } catch (DbError &e) {
        // A failure outside any transaction is marked as a read failure, which the application
        // guard reports differently from a failed save.
        e.duringRead = !Transaction::AnyOpen();
        throw;
    }
    state_ = Browse;
    rebuildVisible();
    first();
    emit reset();
}

void DataSet::openSql(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    close();
    db_ = db;
    setSql(sql, params);
    open();
}

// The rows already held count as the first page, so the next fetchMore() starts at offset
// rows_.size().
void DataSet::continuePaging(const QString &sql, const QVariantList &params, int pageRows, int cap)
{
    setSql(sql, params);
    setPaging(pageRows, cap);
    fetched_ = int(rows_.size());
    more_ = pageRows_ > 0 && fetched_ == pageRows_ && (cap_ == 0 || fetched_ < cap_);
}

void DataSet::fetchMore()
{
    // Nothing is read while a row is being edited or after a short page.
    if (!more_ || state_ != Browse)
        return;
    const int before = int(rows_.size());
    const int shownBefore = int(visible_.size());
    const QVariantList params = pageParams(fetched_);
    // The limit just computed is kept so a page shorter than requested ends the paging.
    const int wanted = params.at(params.size() - 2).toInt();
    QSqlQuery q = Sql::exec(db_, sql_ + QStringLiteral(" limit ? offset ?"), params);
    appendFrom(q);
    const int got = int(rows_.size()) - before;
    fetched_ += got;
    more_ = got == wanted && (cap_ == 0 || fetched_ < cap_);
    // Only the new rows go through the filter and are added to the visible list; existing
    // positions stay put, so views get rowsAppended instead of a full reset.
    for (int i = before; i < rows_.size(); ++i)
        if (!filter_ || filter_(*this, rows_[i]))
            visible_.append(i);
    if (visible_.size() > shownBefore)
        emit rowsAppended(shownBefore, int(visible_.size()) - 1);
}

void DataSet::openEmpty(const QStringList &fields)
{
    openRows(fields, {});
}

void DataSet::openRows(const QStringList &fields, QVector<Row> rows)
{
    close();
    fields_ = fields;
    indexFields();
    for (Row &r : rows)
        r.resize(fields_.size());
    rows_ = std::move(rows);
    state_ = Browse;
    rebuildVisible();
    first();
    emit reset();
}

void DataSet::close()
{
    more_ = false;
    fetched_ = 0;
    rows_.clear();
    visible_.clear();
    buffer_.clear();
    editIndex_ = -1;
    cur_ = -1;
    eof_ = bof_ = true;
    // reset is emitted only when the set was open, so closing a closed set is silent.
    if (state_ != Inactive) {
        state_ = Inactive;
        emit reset();
    }
}

void DataSet::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    // Names are quoted once here; an empty table_ means post() and remove() change memory only.
    table_ = table.isEmpty() ? QString() : Sql::ident(table);
    keys_.clear();
    for (const QString &k : keyFields)
        keys_ << Sql::ident(k);
}

void DataSet::setUnwrittenFields(const QStringList &fields)
{
    unwritten_.clear();
    for (const QString &f : fields)
        unwritten_ << f.toLower();
}

void DataSet::indexFields()
{
    // grids and calculated columns look fields up by name for every cell
    index_.clear();
    // Filling from the last field down lets the first column win when names repeat: with fields Id
    // and ID, "id" maps to 0 while the exact "ID" still maps to 1.
    for (int i = int(fields_.size()) - 1; i >= 0; --i) {
        index_.insert(fields_[i], i);
        index_.insert(fields_[i].toLower(), i);
    }
}

int DataSet::fieldIndex(const QString &name) const
{
    // The exact name is tried first, then its lower-case form, which gives the case-insensitive
    // lookup.
    auto it = index_.constFind(name);
    if (it == index_.constEnd())
        it = index_.constFind(name.toLower());
    return it == index_.constEnd() ? -1 : *it;
}

int DataSet::field(const QString &name) const
{
    int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("no field %1 in %2").arg(name, objectName()));
    return i;
}

void DataSet::rebuildVisible()
{
    visible_.clear();
    for (int i = 0; i < rows_.size(); ++i)
        if (!filter_ || filter_(*this, rows_[i]))
            visible_.append(i);
}

void DataSet::setRecNo(int row)
{
    if (visible_.isEmpty()) {
        cur_ = -1;
        eof_ = bof_ = true;
        return;
    }
    // Out-of-range rows are clamped, e.g. 10 with three visible rows selects 2; currentChanged is
    // emitted even when the row does not change.
    cur_ = std::clamp(row, 0, int(visible_.size()) - 1);
    eof_ = bof_ = false;
    emit currentChanged(cur_);
}

void DataSet::first()
{
    setRecNo(0);
    // setRecNo cleared both flags, so first() sets bof again; eof stays true only for an empty
    // set.
    bof_ = true;
    eof_ = visible_.isEmpty();
}

void DataSet::last()
{
    setRecNo(int(visible_.size()) - 1);
    eof_ = true;
    bof_ = visible_.isEmpty();
}

void DataSet::next()
{
    // Moving the cursor posts a pending edit first, so a write failure or a refusing hook surfaces
    // here.
    if (state_ == Edit || state_ == Insert)
        post();
    if (cur_ + 1 < visible_.size()) {
        setRecNo(cur_ + 1);
    } else {
        // Past the last row the cursor stays where it is and only eof is set.
        eof_ = true;
    }
}

void DataSet::prior()
{
    if (state_ == Edit || state_ == Insert)
        post();
    if (cur_ > 0) {
        setRecNo(cur_ - 1);
    } else {
        bof_ = true;
    }
}

QVariant DataSet::value(const QString &name) const
{
    int f = field(name);
    // While editing, reads come from the buffer, so a before-post hook sees the unposted values.
    if (state_ == Edit || state_ == Insert)
        return buffer_.value(f);
    if (cur_ < 0 || cur_ >= visible_.size())
        return QVariant();
    return rows_[visible_[cur_]].value(f);
}

QString DataSet::text(const QString &name) const
{
    return value(name).toString();
}

int DataSet::integer(const QString &name) const
{
    return Sql::toInt(value(name));
}

Money DataSet::money(const QString &name) const
{
    return Money::fromVariant(value(name));
}

void DataSet::setValue(const QString &name, const QVariant &v)
{
    int f = field(name);
    // Changing a value in browse state starts an edit on the current row.
    if (state_ == Browse) {
        if (cur_ < 0)
            throw DbError(QStringLiteral("no current row in ") + objectName());
        edit();
    }
    if (state_ != Edit && state_ != Insert)
        throw DbError(QStringLiteral("dataset not open: ") + objectName());
    buffer_[f] = Sql::bindable(v);
}

QVariant DataSet::valueAt(int row, int f) const
{
    if (row < 0 || row >= visible_.size() || f < 0 || f >= fields_.size())
        return QVariant();
    return rows_[visible_[row]].value(f);
}

void DataSet::append()
{
    if (state_ == Inactive)
        throw DbError(QStringLiteral("dataset not open: ") + objectName());
    if (state_ == Edit || state_ == Insert)
        post();
    // A fresh buffer holds invalid values, which writeInsert leaves out so the table's defaults
    // apply.
    buffer_ = Row(fields_.size());
    editIndex_ = -1;
    state_ = Insert;
}

void DataSet::edit()
{
    if (state_ == Edit || state_ == Insert)
        return;
    if (state_ != Browse || cur_ < 0 || cur_ >= visible_.size())
        throw DbError(QStringLiteral("no current row in ") + objectName());
    editIndex_ = visible_[cur_];
    buffer_ = rows_[editIndex_];
    state_ = Edit;
}

void DataSet::post()
{
    // A refusing hook drops the edit and emits reset so views redraw the stored values.
    if ((state_ == Insert || state_ == Edit) && beforePost_ && !beforePost_(*this)) {
        cancel();
        emit reset();
        return;
    }
    if (state_ == Insert) {
        Row row = buffer_;
        if (!table_.isEmpty())
            writeInsert(row);
        rows_.append(row);
        state_ = Browse;
        buffer_.clear();
        rebuildVisible();
        // When the filter hides the new row, the cursor goes to the last visible row instead.
        int pos = visible_.indexOf(int(rows_.size()) - 1);
        emit reset();
        setRecNo(pos >= 0 ? pos : int(visible_.size()) - 1);
    } else if (state_ == Edit) {
        Row row = buffer_;
        if (!table_.isEmpty())
            writeUpdate(rows_[editIndex_], row);
        rows_[editIndex_] = row;
        state_ = Browse;
        buffer_.clear();
        int keep = editIndex_;
        editIndex_ = -1;
        // The old visible list is kept to tell whether the change moved or hid any row.
        const QVector<int> before = visible_;
        rebuildVisible();
        int pos = visible_.indexOf(keep);
        // a row that keeps its place is reported alone, so views keep their focus
        if (pos >= 0 && visible_ == before) {
            emit rowChanged(pos);
            if (pos != cur_)
                setRecNo(pos);
            return;
        }
        emit reset();
        // When the changed row is now filtered out, the cursor keeps its old position, clamped by
        // setRecNo.
        setRecNo(pos >= 0 ? pos : cur_);
    }
}

DataSet::Row DataSet::writeBuffer()
{
    if (table_.isEmpty())
        throw DbError(QStringLiteral("no table behind ") + objectName());
    // The set stays in its edit state and the buffer is untouched; the returned row carries the
    // values the database gave back, for postLocal().
    Row row = buffer_;
    if (state_ == Insert)
        writeInsert(row);
    else if (state_ == Edit)
        writeUpdate(rows_[editIndex_], row);
    else
        throw DbError(QStringLiteral("nothing to write in ") + objectName());
    return row;
}

void DataSet::postLocal(const Row &written)
{
    if (state_ != Insert && state_ != Edit)
        return;
    if (!written.isEmpty())
        buffer_ = written;
    const QString table = table_;
    table_.clear();   // the database already has it
    try {
        post();
    } catch (...) {
        // table_ is restored on failure too, so a later post still writes through.
        table_ = table;
        throw;
    }
    table_ = table;
}

void DataSet::removeLocal()
{
    const QString table = table_;
    table_.clear();
    try {
        remove();
    } catch (...) {
        table_ = table;
        throw;
    }
    table_ = table;
}

void DataSet::cancel()
{
    if (state_ == Edit || state_ == Insert) {
        state_ = Browse;
        buffer_.clear();
        editIndex_ = -1;
    }
}

void DataSet::remove()
{
    // Deleting a row not yet posted only drops the buffer.
    if (state_ == Insert) {
        cancel();
        return;
    }
    // A pending edit on another row is cancelled, not posted, before the delete.
    cancel();
    if (state_ != Browse || cur_ < 0 || cur_ >= visible_.size())
        throw DbError(QStringLiteral("no current row in ") + objectName());
    int raw = visible_[cur_];
    if (!table_.isEmpty())
        writeDelete(rows_[raw]);
    rows_.remove(raw);
    int keep = cur_;
    rebuildVisible();
    emit reset();
    // The cursor stays at the same visible position, or moves to the new last row when the last
    // one was deleted.
    setRecNo(std::min(keep, int(visible_.size()) - 1));
    if (visible_.isEmpty())
        eof_ = bof_ = true;
}

void DataSet::setFilter(Predicate p)
{
    filter_ = std::move(p);
    rebuildVisible();
    emit reset();
    first();
}

void DataSet::clearFilter()
{
    filter_ = nullptr;
    rebuildVisible();
    emit reset();
    first();
}

// Database columns are matched to fields by name; unknown columns are ignored and fields the
// record lacks keep their base values.
DataSet::Row DataSet::rowFromRecord(const QSqlRecord &rec, const Row &base) const
{
    Row r = base;
    for (int i = 0; i < rec.count(); ++i) {
        int f = fieldIndex(rec.fieldName(i));
        if (f >= 0)
            r[f] = rec.value(i);
    }
    return r;
}

void DataSet::writeInsert(Row &row)
{
    QStringList cols, marks;
    QVariantList vals;
    for (int i = 0; i < fields_.size(); ++i) {
        // A null or invalid value leaves its column out of the insert, as does any unwritten
        // field.
        if (row[i].isNull() || !row[i].isValid() || unwritten_.contains(fields_[i].toLower()))
            continue;   // leave the column to its default
        cols << Sql::ident(fields_[i]);
        marks << QStringLiteral("?");
        vals << row[i];
    }
    // "returning *" reads the stored row back, so defaults and generated keys reach memory.
    QString sql = cols.isEmpty()
        ? QStringLiteral("insert into %1 default values returning *").arg(table_)
        : QStringLiteral("insert into %1(%2) values(%3) returning *").arg(table_, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery q = Sql::exec(db_, sql, vals);
    if (q.next())
        row = rowFromRecord(q.record(), row);
}

void DataSet::writeUpdate(const Row &before, Row &after)
{
    if (keys_.isEmpty())
        throw DbError(QStringLiteral("no key to change rows of ") + table_);
    QStringList sets, where;
    QVariantList vals;
    for (int i = 0; i < fields_.size(); ++i) {
        // A field counts as unchanged only when both value and nullness match, so a change between
        // null and an empty value is still written.
        if ((before[i] == after[i] && before[i].isNull() == after[i].isNull()) || unwritten_.contains(fields_[i].toLower()))
            continue;
        sets << Sql::ident(fields_[i]) + QStringLiteral("=?");
        vals << after[i];
    }
    // When nothing changed, no statement is sent.
    if (sets.isEmpty())
        return;
    for (const QString &k : keys_) {
        where << k + QStringLiteral("=?");
        // Keys are taken from the row before the edit, so a changed key still finds the stored
        // row.
        vals << before.value(field(k));
    }
    Sql::exec(db_, QStringLiteral("update %1 set %2 where %3").arg(table_, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" and "))), vals);
}

void DataSet::writeDelete(const Row &row)
{
    if (keys_.isEmpty())
        throw DbError(QStringLiteral("no key to delete rows of ") + table_);
    QStringList where;
    QVariantList vals;
    for (const QString &k : keys_) {
        where << k + QStringLiteral("=?");
        vals << row.value(field(k));
    }
    Sql::exec(db_, QStringLiteral("delete from %1 where %2").arg(table_, where.join(QStringLiteral(" and "))), vals);
}

} // namespace core
