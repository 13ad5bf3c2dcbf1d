/*
 * Reads an .xlsx by having the external unzip tool pipe single archive members to standard output,
 * then parsing them with QXmlStreamReader. The shared-strings table is read first into a list,
 * because sheet cells of type "s" hold only an index into it. The worksheet pass then collects
 * each cell's text at the column named by its reference and appends finished rows. Rows and cells
 * the file leaves out come back as empty lists and empty strings.
 */
#pragma once
// Reads the first sheet of an .xlsx back (through unzip) as rows of cell texts,
// numbers as the file stores them.
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include "Libraries.h"

inline QByteArray unzipMember(const QString &file, const QString &member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    // Waits at most 60 seconds, then returns whatever output has gathered by then.
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// Turns the letters of a cell reference into a zero-based column, stopping at the first digit:
// "AB12" gives A=1, then 1*26+2=28, so 27. Only uppercase letters map correctly.
inline int columnNumber(const QString &ref)
{
    int n = 0;
    for (QChar c : ref) {
        if (!c.isLetter())
            break;
        n = n * 26 + (c.toLatin1() - 'A' + 1);
    }
    return n - 1;
}

inline QVector<QStringList> readXlsx(const QString &file)
{
    QStringList shared;
    {
        QXmlStreamReader x(unzipMember(file, QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            // An si entry may hold several t runs (rich text), and they are joined into one
            // string.
            if (x.isStartElement() && x.name() == QLatin1String("si")) { inSi = true; cur.clear(); }
            else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) cur += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si")) { shared << cur; inSi = false; }
        }
    }
    QVector<QStringList> rows;
    QXmlStreamReader x(unzipMember(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QStringList row;
    QString type, ref, val;
    bool inCell = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            // Row numbers are one-based and rows may be skipped, so for r=3 with nothing read yet
            // two empty rows are added first and this row lands at index 2.
            const int r = x.attributes().value(QLatin1String("r")).toInt();
            while (rows.size() < r - 1) rows.append(QStringList());
            row.clear();
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            type = x.attributes().value(QLatin1String("t")).toString();
            ref = x.attributes().value(QLatin1String("r")).toString();
            val.clear();
            inCell = true;
        } else if (inCell && x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            val += x.readElementText();
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            const int col = columnNumber(ref);
            while (row.size() <= col) row << QString();
            // An index outside the shared list yields an empty string.
            row[col] = type == QLatin1String("s") ? shared.value(val.toInt()) : val;
            inCell = false;
        } else if (x.isEndElement() && x.name() == QLatin1String("row")) {
            rows.append(row);
        }
    }
    return rows;
}
