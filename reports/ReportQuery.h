#pragma once
// The query of a report from its descriptor and the state of its filter
// controls: every text the operator typed or picked reaches the database as a
// bound value, LIKE patterns with % and _ escaped, and a date range takes
// whole days. No widgets here, so tests run it without a window.

#include "ReportKind.h"
#include <QDate>
#include <QVariantList>
#include "ReportsNamespace.h"

namespace core { class DataSet; }


namespace reports {


// What the filter controls hold at the moment of 查询.
struct Filter {
    int f1 = 0, f2 = 0, f3 = 0;   // the chosen items
    QString name;                 // the name box
    QString f3Text;               // a text f3
    bool byDate = true;           // 按日期
    QDate start, end;
    int scope = 0;                // ScopeShopId, 0 for every organisation
    bool packageMode = false;
    int radio = 0;                // the chosen radio button
    QVector<bool> kinds;          // the kind boxes, ticked or not
};

struct Built {
    QString sql;
    QVariantList params;
    bool capped = false;          // the row cap applies (its message is due)
};

// A check that stops the query before it runs.
struct Refused {
    enum Focus { None, StartDate, NameBox };
    QString message;              // empty: the query may run
    Focus focus = None;
};

// The choice the name box follows (f2, or f1 where the report has no f2).
const Choice *NameChoice(const Kind &k, const Filter &f);
Refused Check(const Kind &k, const Filter &f);
Built Build(const Kind &k, const Filter &f);
// The starting query of a report that opens with its own.
Built StartQuery(const Kind &k);

// Opens the built query into a data set on a connection: with the report's
// `prepare` step, both run in one transaction (rolled back whole on failure).
// Throws DbError.
void Open(const QSqlDatabase &db, const Kind &k, const Filter &f, const Built &b, DataSet &into);

// The items a name box or text list offers for a fill kind.
QStringList FillItems(Fill fill, const QString &oneItem = {});


} // namespace reports
