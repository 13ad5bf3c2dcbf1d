#pragma once
// What the benchmarks share: the median of a series of timings, and a
// statement read bare (every value of every row) for the window's path to be
// compared with.
#include "Sql.h"
#include "TDM.h"
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QVector>
#include <algorithm>

#include "Libraries.h"

namespace Bench {

inline double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double bare(const QString &sql, const QVariantList &params)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = Sql::exec(DM->CON1(), sql, params);
    const int n = q.record().count();
    while (q.next())
        for (int i = 0; i < n; ++i)
            (void)q.value(i);
    return t.nsecsElapsed() / 1e6;
}

} // namespace Bench
