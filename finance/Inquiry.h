#pragma once
// The finance inquiries as data: the settlement ledger (Tlwjd), the partner
// reconciliation (Twldz), the account journal (Txjls) and the audit register
// (Tywsk) are one window (InquiryWindow) made from a definition each. A
// definition says where the rows come from, how the opening and 查询 filter
// them, what the search modes offer, which columns are calculated, what the
// footer and the boxes sum, which rows stand out, and how the list is exported.
// The queries are built here without widgets: every typed or picked text is a
// bound value, LIKE patterns escaped, date ranges whole days.

#include "Grid.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include "FinanceNamespace.h"

namespace core { class DataSet; }


namespace finance {

namespace Inquiry {

// What the value box offers while a search mode is chosen.
enum class List {
    Free,        // a free text
    Accounts,    // the names of the organisation's money accounts
    Operators,   // the names of the organisation's operators
    Machines,    // the machine numbers the journal holds
    Subjects,    // the names of the audited document kinds
};

// One entry of the search-mode list.
struct Mode {
    QString caption;
    QString condition;            // one '?' for the value box's text
    bool contains = false;        // the text is bound as a LIKE pattern (matched anywhere), else exactly
    List list = List::Free;
    int pickCode = 0;             // the "..." button opens the selection dialog with this caller code
    bool anyState = false;        // with a text given the state radios are left out
    bool clearsRadios = false;    // choosing it ticks the first radio of every group and empties the box
    bool takesRowClick = false;   // a click on a row writes the row's rowField into the box
};

// One radio button of a group. A server group adds its condition to 查询; a
// local group filters the rows already loaded, keeping those whose nonZero
// field is not 0 (empty: every row).
struct Radio {
    QString caption;
    QString condition;
    QString nonZero;
};
struct RadioGroup {
    QVector<Radio> radios;
    bool local = false;
};

// A column that shows the name behind an id.
enum class Lookup { None, User, Shop, Account };

struct Column {
    GridColumn grid;
    Lookup lookup = Lookup::None;
};

// A box under the tool bar that repeats the footer sum of a field.
struct Box {
    QString caption;
    QString field;
};

struct Kind {
    QString className, caption;
    QString from;                 // the view or table listed

    // Opening: select * from <from> where <openCondition> [date range]
    // [organisation] order by <openOrder> limit <openLimit>.
    QString openCondition;
    bool openDated = false;
    QString openOrder;
    int openLimit = 0;

    // 查询: select * from <from> where <mode> [radios] [date range]
    // [organisation] order by <order> limit <limit | undatedLimit>.
    QVector<Mode> modes;
    int startMode = 0;
    QString valueRequired;        // an empty value box stops 查询 with this message
    bool enterQueries = false;    // Enter in the value box runs 查询
    QVector<RadioGroup> groups;
    QString dateColumn;           // empty: no date range (and no 按日期 box)
    QString order;
    int limit = 0;
    int undatedLimit = 0;         // the cap while 按日期 is not ticked
    // The organisation: rows of the operator's own, unless he sees all
    // organisations (right 234). With allShopsBox he then chooses with the box
    // 所有机构往来: ticked all, unticked his own.
    QString shopCondition = QStringLiteral("shopid=?");
    bool allShopsBox = false;

    // grid
    QVector<Column> columns;
    QVector<GridSummary> footer;
    QVector<Box> boxes;
    GridModel::RowPredicate alert;   // rows drawn in ProfitAlertStyle
    QString openColumn = QStringLiteral("单号");
    QString rowField;             // a click on a row puts this into the main window's quick search
    bool autoWidthWhenWide = false;

    // export
    QString exportCaption = QStringLiteral("导出EXCEL");
    QString exportTitle;
    bool exportTitleAfterValue = false;   // the title follows the value box's text
    QString exportLog;            // the operator-log action after the export; empty none

    // The batch audit: 审核 is ticked in the grid and written in one batch.
    bool audit = false;
};

// What the controls hold at the moment of 查询.
struct Filter {
    int mode = 0;
    QString value;
    QVector<int> radios;          // the ticked radio of each group
    bool byDate = true;
    QDate start, end;
    bool allShops = false;
};

struct Built {
    QString sql;
    QVariantList params;
};

Built Opening(const Kind &k, const Filter &f);
Built Query(const Kind &k, const Filter &f);

// The items of a value list.
QStringList ListItems(List list);

// The local filter of the ticked radios (none: every row).
std::function<bool(const DataSet &, const QVector<QVariant> &)> LocalFilter(const Kind &k, const Filter &f);

// The batch audit's write: 审核 and 审核员 of the rows whose 审核 changed
// since they were read, by 自动编号, with the log line, in one transaction.
// Answers the number of rows written; throws DbError (nothing written).
struct AuditChange {
    int id;             // 自动编号
    bool audited;
    int auditor;
};
int WriteAudits(const QSqlDatabase &db, const QVector<AuditChange> &changes);

// The four inquiries, in the order of the menu.
const QVector<Kind> &Kinds();
const Kind *Find(const QString &className);

// Opens the document of a number in its form; tests put their own here.
extern std::function<void(const QString &)> OpenBillByNumber;

} // namespace Inquiry

} // namespace finance
