#pragma once
// The one grid of the program: a model over a DataSet with column definitions,
// a footer of sums and counts whose kind the operator may change, grouping by
// one or more columns with group sums and a group-by box, row styles
// chosen by predicates, saved layouts and spreadsheet export. Lists, document
// line grids and reports all use it; nothing is drawn per cell as a widget, so
// a hundred thousand rows stay smooth.

#include "Money.h"
#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <QTreeView>
#include <QVector>
#include <QWidget>
#include <functional>

class QMenu;

namespace core {

class DataSet;
class Grid;
class GridFooter;
class GridGroupBox;

struct GridColumn {
    enum Kind { Text, Int, Money, Qty, Date, DateTime, Bool, Percent };
    QString field;
    QString caption;
    int width = 80;
    Kind kind = Text;
    // A number pattern (FloatFormat) for the number kinds, a date pattern for
    // the date kinds. Empty: the kind's default (money: the login's signed format).
    QString format;
    bool readOnly = false;
    bool visible = true;
    bool blankZero = false;    // a zero (a text column: "0") shows as an empty cell
    // A calculated column: its value per data set row (visible index).
    std::function<QVariant(const DataSet &, int row)> calc;
    // A list column: the field holds a key, the cell shows its text and is
    // edited with a drop-down list of the texts (employees of a line, say).
    QVector<QPair<QVariant, QString>> choices;
    // While the grid is editable the cell shows a small "..." button at its
    // right; a click on it is reported by Grid::cellButtonClicked.
    bool button = false;

    static GridColumn text(const QString &field, const QString &caption = {}, int width = 80);
    static GridColumn number(const QString &field, Kind kind, const QString &caption = {}, int width = 80,
                             const QString &format = {});
    static GridColumn list(const QString &field, const QString &caption, int width,
                           const QVector<QPair<QVariant, QString>> &choices);
};

// A product without a bar code holds "0" in 条形码 (what a new product gets):
// every window shows it as no bar code. A text column of 条形码 blanks it by itself.
inline const QString BarcodeField = QStringLiteral("条形码");
QString ShownBarcode(const QString &stored);

struct GridSummary {
    enum Kind { Sum, Count, Min, Max, Average, None };   // None: the item shows nothing
    QString field;      // the column it sums and under which it shows
    Kind kind = Sum;
    QString format;     // a number pattern with its text: "合计：#.##", "商品=#（项）"
};

// A content style of rows.
struct GridStyle {
    QColor background;
    QColor text;
};
// Light yellow with maroon text: rows that need attention (negative profit,
// overdue, stocktaking lines), one style for the whole program.
const GridStyle &ProfitAlertStyle();

class GridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using RowPredicate = std::function<bool(const GridModel &, int row)>;

    explicit GridModel(QObject *parent = nullptr);

    void setDataSet(DataSet *ds);
    DataSet *dataSet() const { return ds_; }

    // columns
    void setColumns(const QVector<GridColumn> &columns);
    void addColumn(const GridColumn &column);
    const QVector<GridColumn> &columns() const { return cols_; }
    int columnOf(const QString &field) const;   // -1 when absent
    GridColumn *column(const QString &field);
    void setFieldFormat(const QString &field, const QString &pattern);
    QString fieldFormat(const QString &field) const;
    void setEditable(bool on) { editable_ = on; }
    bool editable() const { return editable_; }

    // values of data set rows (visible index), calculated columns included
    QVariant value(int row, const QString &field) const;
    Money money(int row, const QString &field) const { return Money::fromVariant(value(row, field)); }
    QString displayText(int row, int column) const;
    int rowCountOfData() const;

    // footer and groups
    void setFooter(const QVector<GridSummary> &items);
    const QVector<GridSummary> &footer() const { return footer_; }
    void setGroupSummaries(const QVector<GridSummary> &items);
    const QVector<GridSummary> &groupSummaries() const { return groupItems_; }
    Money footerValue(int item) const;
    QString footerText(int item) const;
    // The texts of the footer cell under a column (several items join with a blank).
    QString footerTextForColumn(int column) const;
    // The kind of the footer under a column: that of its first item; None when it has none.
    GridSummary::Kind footerKindForColumn(int column) const;
    // The operator's choice for a column: its items take the kind (the words
    // they were declared with come back with their own kind); a column without
    // an item gets one at the end, so the positions of the others stay.
    void setFooterKindForColumn(int column, GridSummary::Kind kind);

    // Grouping: one level per field, in order; a date column groups by day.
    void groupBy(const QString &field);   // that one field; empty: no grouping
    void setGroupFields(const QStringList &fields);
    QStringList groupFields() const { return groupFields_; }
    QString groupField() const { return groupFields_.value(0); }
    void setGroupOrder(Qt::SortOrder order) { groupOrder_ = order; rebuild(); }
    // Groups of every level in the order shown (a group, then the groups inside it).
    int groupCount() const { return int(groups_.size()); }
    int groupLevel(int group) const { return groups_.value(group).level; }
    int groupDepth() const { return int(shownGroupFields_.size()); }   // the levels shown
    QString groupText(int group) const;
    // The data set rows of a group, those of its inner groups included.
    QVector<int> groupRows(int group) const { return groups_.value(group).rows; }
    Money groupValue(int group, int item) const;

    void sortBy(const QString &field, Qt::SortOrder order);   // empty: data set order
    QString sortField() const { return sortField_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    void addRowStyle(RowPredicate when, const GridStyle &style);
    void clearRowStyles() { styles_.clear(); }
    // The style a data row is drawn in; nullptr for the default.
    const GridStyle *rowStyle(int row) const;

    // The data set rows in shown order (grouped: group by group).
    QVector<int> shownRows() const;

    // index <-> data set row
    int dataRow(const QModelIndex &index) const;          // -1 for a group row
    int groupOf(const QModelIndex &index) const;          // -1 for a data row
    QModelIndex indexOfDataRow(int row, int column = 0) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A paged data set reads its next rows as the view scrolls towards the end.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Parses an edited text for a column kind; false when it is no valid value.
    static bool parseInput(const GridColumn &c, const QString &text, QVariant *out);
    // The text of a value as the column shows it.
    QString formatValue(const GridColumn &c, const QVariant &v) const;

signals:
    void summariesChanged();

private:
    struct Group {
        QString text;
        QVariant key;
        int level = 0;
        int parent = -1;          // the enclosing group, -1 at the top
        int pos = 0;              // its row under the parent
        QVector<int> children;    // inner groups (every level but the last)
        QVector<int> rows;        // data rows, shown order
    };
    bool isLeaf(int group) const { return groups_[group].level == shownGroupFields_.size() - 1; }
    int childCount(int group) const;
    void rebuild();
    void invalidateSums();
    void computeSums() const;
    Money summaryOver(const GridSummary &s, const QVector<int> *rows) const;
    QString patternFor(const GridColumn &c) const;
    QString summaryText(const GridSummary &s, Money v) const;

    QPointer<DataSet> ds_;
    QVector<GridColumn> cols_;
    mutable QHash<QString, int> colIndex_;   // field names as given and in lower case
    QHash<QString, QString> fieldFormats_;   // lower-case field -> pattern
    QVector<GridSummary> footer_, declaredFooter_, groupItems_;
    QStringList groupFields_;
    QStringList shownGroupFields_;   // those of them the columns or the data know
    QString sortField_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    Qt::SortOrder groupOrder_ = Qt::AscendingOrder;
    bool editable_ = false;
    bool inSetData_ = false;
    QVector<int> order_;        // shown order of data rows (ungrouped)
    QVector<Group> groups_;
    QVector<int> topGroups_;
    QVector<int> leafOf_;       // data row -> its innermost group (grouped)
    QVector<QPair<RowPredicate, GridStyle>> styles_;
    mutable bool sumsValid_ = false;
    mutable QVector<Money> footerValues_;
    mutable QVector<QVector<Money>> groupValues_;
};

// The grid widget: a tree view (groups open as branches), a footer row aligned
// with the columns, and a header menu for sorting, grouping and columns.
class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    GridModel *model() const { return model_; }
    QTreeView *view() const { return view_; }
    GridFooter *footerBar() const { return footer_; }

    void setDataSet(DataSet *ds);
    DataSet *dataSet() const { return model_->dataSet(); }
    void setColumns(const QVector<GridColumn> &columns);
    void addColumn(const GridColumn &column) { model_->addColumn(column); applyColumns(); }
    void setColumnVisible(const QString &field, bool visible);
    bool columnVisible(const QString &field) const;
    void setColumnWidth(const QString &field, int width);
    int columnWidth(const QString &field) const;
    // Fields of the visible columns in the order shown.
    QStringList shownFields() const;
    void moveColumn(const QString &field, int visualPosition);

    void setEditable(bool on);
    void setFooter(const QVector<GridSummary> &items) { model_->setFooter(items); }
    void setGroupSummaries(const QVector<GridSummary> &items) { model_->setGroupSummaries(items); }
    void groupBy(const QString &field);
    void setGroupFields(const QStringList &fields);
    // Adds a field as the innermost level; removes one level.
    void addGroupField(const QString &field);
    void removeGroupField(const QString &field);
    // The box above the header that names the grouping; a header dragged into it groups by its column.
    GridGroupBox *groupBox() const { return groupBox_; }
    void setGroupBoxVisible(bool on);
    bool groupBoxVisible() const;
    void expandGroups();
    void setRowStyle(GridModel::RowPredicate when, const GridStyle &style = ProfitAlertStyle());
    // Rows whose value in the field is below zero take the alert style.
    void alertWhenNegative(const QString &field);

    // Layout file (QSettings ini): shown columns, widths, order and grouping.
    void saveLayout(const QString &path) const;
    bool restoreLayout(const QString &path);

    // Every row (groups expanded) with the captions, group rows and footer to
    // an .xlsx file, overwritten when it exists. False with a reason on failure.
    bool exportXlsx(const QString &path, const QString &sheetTitle, QString *error) const;

    // The data set row under the cursor, -1 on a group row or nothing.
    int currentRow() const;
    // Where the "..." button of a cell is drawn (an empty rect when the cell has none).
    QRect cellButtonRect(const QModelIndex &index) const;

signals:
    void rowDoubleClicked(int row);
    // A double click on the part of the grid that holds no row (below the last, or on an empty grid).
    void blankDoubleClicked();
    // The "..." button of a button column was clicked (data set row, field).
    void cellButtonClicked(int row, const QString &field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColumns();
    void syncFromDataSet(int row);
    void showHeaderMenu(const QPoint &pos);
    void expandGroup(const QModelIndex &index);
    bool headerEvent(QEvent *event);

    GridModel *model_;
    QTreeView *view_;
    GridFooter *footer_;
    GridGroupBox *groupBox_;
    bool syncing_ = false;
    int dragLogical_ = -1;       // the header section pressed, while the button is down
    int dragVisual_ = -1;
    friend class GridFooter;
};

class GridGroupBox : public QWidget {
    Q_OBJECT
public:
    GridGroupBox(Grid *grid, QWidget *parent);
    QSize sizeHint() const override;
    // Where the level of a field is drawn (empty when it is not grouped).
    QRect fieldRect(const QString &field) const;
    void setHighlighted(bool on);

protected:
    void paintEvent(QPaintEvent *) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QVector<QPair<QString, QRect>> chips() const;
    Grid *grid_;
    bool highlighted_ = false;
};

class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(Grid *grid, QWidget *parent);
    QSize sizeHint() const override;
    // The model column under a point of the footer; -1 when none.
    int columnAt(const QPoint &pos) const;
    // The menu of summary kinds for the column under the point (what a right click opens).
    void showMenu(const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    Grid *grid_;
};

} // namespace core
