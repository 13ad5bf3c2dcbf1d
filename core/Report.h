#pragma once
// Print templates: the template document (JSON, described in
// core/templates/README.md), its layout into pages for given data sets and
// variables, and the painting of a laid-out page on any device (screen,
// printer, PDF, image). Lengths are millimetres, font sizes points.

#include "Money.h"
#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QPainter;

namespace core {

class DataSet;

namespace Report {

struct Item {
    enum Type { Text, Line, Rect } type = Text;
    double x = 0, y = 0, w = 0, h = 0;        // w 0: to the right edge
    double x2 = -1, y2 = -1;                  // lines; -1: the right edge / y
    QString text;
    double size = 0;                          // 0: the template's font size
    bool bold = false;
    int align = 0;                            // Qt alignment flags
    QString border;                           // "box", or sides: "top,bottom"
    bool wrap = false;
    double lineWidth = 0.2;
    QColor color, fill;
};

struct Column {
    QString caption;
    QString field;      // one value of the row ...
    QString text;       // ... or an expression over the row: "{品名} {规格}"
    double width = 20;  // relative: the columns are scaled to the table's width
    int align = 0;
    QString format;     // number pattern for numeric values
    bool sum = false;
};

struct Band {
    enum Type { PageHeader, PageFooter, Static, Table } type = Static;
    double height = 0;
    QVector<Item> items;
    // tables
    QString dataSet;
    double x = 0, width = 0;                  // width 0: the full width
    double headerHeight = 7, rowHeight = 6;
    double fontSize = 0;
    bool wrap = false;
    QString border = QStringLiteral("grid");  // grid, rows, none
    QColor headerFill;
    QVector<Column> columns;
    bool footer = false;
    QString footerCaption;
    int minRows = 0;
    QString emptyText;
};

struct Template {
    QString description;
    QSizeF pageSize{210, 297};                // height 0: a roll, as long as its content
    double margins[4] = {10, 10, 10, 10};     // left, top, right, bottom
    QString fontFamily = QStringLiteral("Noto Sans CJK SC");
    double fontSize = 9;
    QVector<Band> bands;

    // Names of the data sets and the variables the template uses.
    QStringList dataSetNames() const;
    QStringList variableNames() const;
};

// Parses a template document; false with a reason when it is no template
// (bad JSON, unknown band or item types, no bands).
bool parse(const QByteArray &document, Template *out, QString *error);

// What the layout reads: variables by name and data sets by name.
struct Data {
    QHash<QString, QString> variables;
    QHash<QString, const DataSet *> dataSets;
    // Unbound data sets get a few rows naming their fields (the designer's view).
    bool sampleUnbound = false;
};

struct Op {
    Item::Type type = Item::Text;
    QRectF rect;                // mm on the page
    QString text;               // may still hold {页码} and {总页数}
    double size = 9;
    bool bold = false;
    int align = 0;
    QString border;
    bool wrap = false;
    double lineWidth = 0.2;
    QColor color, fill;
};

struct Page {
    QSizeF size;                // mm
    QVector<Op> ops;
};

struct Document {
    QVector<Page> pages;
    QString fontFamily;
};

Document layout(const Template &t, const Data &data);

// Paints one page with its top left corner at the painter's origin, at
// `pxPerMm` device pixels per millimetre.
void paintPage(QPainter &p, const Document &doc, int page, double pxPerMm);

// Expands {name}, {name|pattern}, {大写:name}, {sum:set.field}, {count:set} of
// a text; `field` answers row fields first (nullptr outside table rows).
QString expand(const QString &text, const Data &data, const std::function<QVariant(const QString &)> &field);

// The amount in Chinese capital numerals, as written on receipts: 壹佰元整.
QString chineseAmount(Money amount);

// A value as a template cell shows it when no pattern is given.
QString plainText(const QVariant &v);

} // namespace Report

} // namespace core
