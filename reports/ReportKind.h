#pragma once
// What a report is, as data: its source and filters, its lists and name box,
// its columns, sums and boxes. One window (ReportWindow) and one query builder
// (ReportQuery) serve every report; adding a report is adding one of these.

#include "Grid.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include "ReportsNamespace.h"

namespace core { class DataSet; }


namespace reports {


struct Filter;

// How a name box, or the goods text box, is filled when its list item is chosen.
enum class Fill {
    Keep,         // left as it is (a typed number, say)
    Item,         // the one item of the choice ("查询往来客商")
    Persons,      // employees still employed, of the operator's organisations
    Warehouses,   // warehouses of the operator's organisations
    Operators,    // operators still active, of the operator's organisations
    AllOperators, // every operator of the operator's organisations
    Machines,     // the machine numbers 1 to 99
    Categories,   // the product categories
};

// One item of a filter list (f1, f2 or the date-column list f3).
struct Choice {
    QString caption;
    // An SQL condition. Each '?' takes the item's value (the text of its text
    // box; a LIKE pattern unless `value` says otherwise). Empty: no condition.
    QString filter;
    enum Value { Contains, Exact, Number, Caption } value = Contains;   // Caption: the item's own caption
    bool dropWhenEmpty = false;   // an empty text drops the condition
    // What the name box offers while this item is chosen (name lists only).
    Fill fill = Fill::Keep;
    QString item;                 // the one item of Fill::Item
    int pickCode = 0;             // selection dialog caller code; 0 none
    int priceMode = -1;           // PriceMode set before a product pick; -1 untouched
    QString required;             // message when the name box is empty
    QString numberMessage;        // message when the text is no number (Value::Number)
    QString dateColumn;           // date-column lists: the column the range applies to
    QString hides;                // radio buttons: the column hidden while chosen
};

enum class Lookup { None, User, Person, Shop, Warehouse, Account, Settlement, SalesWay };

struct Column {
    GridColumn grid;
    Lookup lookup = Lookup::None;
    bool packOnly = false;      // shown only in the package mode
    bool profitOnly = false;    // shown only while 显示利润 is ticked
};

// A summary box that repeats a footer value.
struct Box {
    QString caption;
    int footerItem;             // counted from 1
    QString format;             // "0", "#.##"; empty: the money format
    bool profitOnly = false;    // filled only while 显示利润 is ticked
};

enum class DateMode { Always, None, CheckTicked, CheckUnticked, CheckLocked };
enum class Start { Query, Empty, OwnQuery };
enum class TextSource { F3, Name };

struct Cap {
    int rows = 0;               // 0: no cap
    QString message;            // shown when the cap applies; empty: none
    bool needsFirstF1 = false;  // only with the first item of f1 (全部订单)
    bool newest = false;        // the newest rows by autoid, listed oldest first
};

struct Kind {
    // identity
    QString className, caption, picture;
    int right = 0;
    QString exportTitle, layoutName;
    bool moreMenu = false;      // 更多功能 with 导出EXCEL数据 and 保存明细显示模板
    QString exportCaption = QStringLiteral("导出报表");
    QString orgButton = QStringLiteral("选择机构");
    bool scoped = true;         // the organisation scope (button, default at creation, filter)

    // source: select <select> from <from> where <filters and join> <tail>
    QString select, from, join, tail;
    QString dateColumn;         // the range's column unless the f3 list chooses it
    DateMode dateMode = DateMode::Always;
    bool dateOrderCheck = false;
    bool monthStart = false;    // t1 starts at the month's first day, else today
    QString shopColumn;         // organisation scope column
    Cap cap;
    Start start = Start::Query;
    QString ownQuery;           // Start::OwnQuery: condition over `from` (the organisation of the operator added)

    // lists
    QVector<Choice> f1, f2, f3;
    TextSource f1Text = TextSource::F3;   // the text the f1 item's '?' takes
    QString f3Label;                      // caption before a text f3
    Fill f3Fill = Fill::Keep;             // a text f3 is filled at creation with ...
    bool f3EnterQueries = false;
    // name box: a list (typed text allowed) or an edit with a "..." button
    bool nameEdit = false;
    Fill nameFill = Fill::Item;           // filled at creation with ...
    QString nameFirst;                    // ... or this one item
    bool nameFromF1 = false;              // the name box follows f1 (no f2)
    QVector<Choice> name;                 // a name filter of its own (f2 serves another purpose)
    QString namePlaceholder;              // a text the name box holds at start; while it does, no name filter
    bool departmentTree = false;          // the name box button shows the department tree
    // radio buttons: a further condition each; clicking one queries at once when radiosQuery
    QVector<Choice> radios;
    bool radiosQuery = false;
    // check boxes of kinds, all ticked at start, handed to `prepare`
    QStringList kindBoxes;
    // Work done in the query's own transaction just before its select (a
    // parameter row the view reads, say); the server time is checked first.
    std::function<void(const QSqlDatabase &, const Filter &)> prepare;
    bool profitToggle = false;            // 显示利润 check box

    // grid
    QVector<Column> columns;
    QVector<GridSummary> footer, groups;
    QStringList groupBy;                  // preset grouping, outermost first (the group-by box is then shown)
    bool groupsNewestFirst = false;
    QString alertField;                   // rows whose value is below 0 take ProfitAlertStyle
    bool fillWidth = false;
    bool autoWidthWhenWide = false;
    QVector<Box> boxes;
    bool boxesZeroFirst = false;          // the boxes are set to 0 before being filled
    QString openColumn;                   // double click opens the document of this column
    bool openChecks = true;               // ... after NoDataToOperate
};

// Opens the document of a number in its form; tests put their own here.
extern std::function<void(const QString &)> OpenBillByNumber;

// Every report, in the order of the menu.
const QVector<Kind> &Kinds();
const Kind *Find(const QString &className);


} // namespace reports
