#pragma once
// A client-side table: rows of a query held in memory with a cursor, an edit
// buffer and an optional filter. Bound to a database table it writes every
// posted insert, change and deletion straight through (inside whatever
// transaction the caller has open), reading defaults back from the database.

#include "Money.h"
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class QSqlQuery;
class QSqlRecord;

namespace core {

class DataSet : public QObject {
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };
    using Row = QVector<QVariant>;
    using Predicate = std::function<bool(const DataSet &, const Row &)>;

    explicit DataSet(QObject *parent = nullptr);
    DataSet(const QString &name, QObject *parent = nullptr);

    // The SQL that open() runs; shared lookup queries set it once.
    void setDatabase(const QSqlDatabase &db) { db_ = db; }
    QSqlDatabase database() const { return db_; }
    void setSql(const QString &sql, const QVariantList &params = {});
    QString sql() const { return sql_; }
    void open();
    void openSql(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
    void close();
    bool isActive() const { return state_ != Inactive; }
    // An in-memory table with these fields and no rows (no database behind it).
    void openEmpty(const QStringList &fields);
    // The same with these rows (values in the order of the fields), in one go.
    void openRows(const QStringList &fields, QVector<Row> rows);

    // Paging: open() reads the first pageRows rows (of at most cap, 0: no cap)
    // and fetchMore() the next page, as a grid scrolls towards its end; the
    // SQL must order its rows completely. pageRows 0: every row at once.
    void setPaging(int pageRows, int cap = 0);
    bool canFetchMore() const { return more_; }
    // The rows held are the first page of this SQL: further pages come from it.
    void continuePaging(const QString &sql, const QVariantList &params, int pageRows, int cap = 0);
    void fetchMore();

    // Posts, changes and deletions go to this table, rows found by the key fields.
    void setUpdateTable(const QString &table, const QStringList &keyFields);
    QString updateTable() const { return table_; }
    // Fields the rows show but the table never takes from this data set:
    // columns a view joins in, columns only the database writes.
    void setUnwrittenFields(const QStringList &fields);

    int fieldCount() const { return int(fields_.size()); }
    QString fieldName(int i) const { return fields_.value(i); }
    QStringList fieldNames() const { return fields_; }
    int fieldIndex(const QString &name) const;   // case-insensitive; -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Rows as they pass the filter.
    int recordCount() const { return int(visible_.size()); }
    bool isEmpty() const { return visible_.isEmpty(); }
    int recNo() const { return cur_; }
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }

    // Values of the current row (the edit buffer while editing).
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    int integer(const QString &field) const;
    Money money(const QString &field) const;
    void setValue(const QString &field, const QVariant &v);
    QVariant valueAt(int row, int field) const;
    QVariant valueAt(int row, const QString &field) const { return valueAt(row, fieldIndex(field)); }

    State state() const { return state_; }
    void append();      // a new row at the end, in the edit buffer
    void edit();        // start changing the current row
    void post();        // writes the edit buffer (and through to the table)
    void cancel();
    void remove();      // deletes the current row

    // For saves that must survive a rolled-back transaction: write the edit
    // buffer to the table without leaving the edit state, and take it into
    // the rows (with the values the database gave back) only after the commit.
    Row writeBuffer();
    void postLocal(const Row &written = Row());
    // Two values read the same way from the database hold the same stored value
    // (a check that another workstation has not changed a row meanwhile).
    static bool sameStored(const QVariant &a, const QVariant &b)
    {
        return a.isNull() == b.isNull() && a.toString() == b.toString();
    }
    void removeLocal();   // drops the current row from memory only

    // Checked before a row is posted: it may change the edit buffer; false
    // abandons the post and the edit (the hook has said why).
    using BeforePost = std::function<bool(DataSet &)>;
    void setBeforePost(BeforePost hook) { beforePost_ = std::move(hook); }

    void setFilter(Predicate p);
    void clearFilter();
    bool isFiltered() const { return bool(filter_); }

signals:
    void reset();
    // Rows (visible indexes first..last) added at the end by fetchMore().
    void rowsAppended(int first, int last);
    void rowChanged(int row);
    void currentChanged(int row);

private:
    int field(const QString &name) const;   // throws on unknown names
    void rebuildVisible();
    void indexFields();
    void loadFrom(QSqlQuery &q);
    void appendFrom(QSqlQuery &q);
    QVariantList pageParams(int offset) const;
    void writeInsert(Row &row);
    void writeUpdate(const Row &before, Row &after);
    void writeDelete(const Row &row);
    Row rowFromRecord(const QSqlRecord &rec, const Row &base) const;

    QSqlDatabase db_;
    QString sql_;
    QVariantList params_;
    QString table_;
    QStringList keys_;
    QStringList unwritten_;   // lower case
    QStringList fields_;
    QHash<QString, int> index_;   // field names as given and in lower case
    QVector<Row> rows_;
    QVector<int> visible_;
    Predicate filter_;
    BeforePost beforePost_;
    int cur_ = -1;
    bool eof_ = true, bof_ = true;
    State state_ = Inactive;
    Row buffer_;
    int editIndex_ = -1;   // raw row being changed
    int pageRows_ = 0, cap_ = 0;
    int fetched_ = 0;      // rows read from the database so far
    bool more_ = false;
};

} // namespace core
