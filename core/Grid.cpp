/*
 * Shows a DataSet as a business grid. GridModel maps data set rows through an optional sort and
 * nested grouping onto tree indexes, formats cells by column kind, parses edits back into the data
 * set, and caches footer and group summaries until invalidateSums marks them stale. Grid wraps a
 * QTreeView around the model, with a group-by box above it and a footer strip below, and keeps the
 * view's current row and the data set's record in step both ways, using syncing_ to stop each side
 * echoing the other. It also saves and restores the column layout in an INI file and exports the
 * shown rows to xlsx.
 */
#include "Grid.h"
#include <QMouseEvent>
#include "DataSet.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "Messages.h"
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <xlsxwriter.h>

namespace core {

namespace {

// The four kinds whose values pass through Money: they right-align, take number patterns, edit as
// plain numbers and export as spreadsheet numbers.
bool isNumberKind(GridColumn::Kind k)
{
    return k == GridColumn::Int || k == GridColumn::Money || k == GridColumn::Qty || k == GridColumn::Percent;
}

// An invalid variant, a null one and an empty string all count as no value. A blank text cell is
// therefore skipped by summaries, sorts first and formats as empty text.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

// A bool is read directly; anything else goes through Sql::toInt and is true when non-zero, so
// both -1 and 1 count as checked, and no value is false.
bool truthy(const QVariant &v)
{
    if (isNull(v))
        return false;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    return Sql::toInt(v) != 0;
}

// A QDate becomes midnight of that day. Other values go through QVariant's own conversion, and
// when that fails the first ten characters are read as yyyy-MM-dd, giving that day at midnight;
// otherwise the result is invalid and callers fall back to the raw text.
QDateTime toDateTime(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    QDateTime dt = v.toDateTime();
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// The text a list column shows for a key.
QString choiceText(const GridColumn &c, const QVariant &v)
{
    // The value is turned into an integer by Sql::toInt and then into text, and compared with the
    // text of each choice key. The first match wins; no match, or no value, gives empty text.
    for (const auto &choice : c.choices)
        if (!isNull(v) && choice.first.toString() == QString::number(Sql::toInt(v)))
            return choice.second;
    return {};
}

// Lines between the cells, as a business grid has them.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // On a button column the value is drawn only in the part of the cell left of the button, and
    // then the button is drawn with the application style. Either way the right and bottom edges
    // get a light line; save and restore keep that pen out of later painting.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect b = buttonRect(option.rect, index);
        if (b.isEmpty()) {
            QStyledItemDelegate::paint(p, option, index);
        } else {
            // the value keeps the part of the cell left of its button
            QStyleOptionViewItem o(option);
            o.rect.setRight(b.left() - 1);
            QStyledItemDelegate::paint(p, o, index);
            QStyleOptionButton button;
            button.rect = b;
            button.text = QStringLiteral("...");
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            QApplication::style()->drawControl(QStyle::CE_PushButton, &button, p);
        }
        p->save();
        p->setPen(QColor(0xd6, 0xd9, 0xde));
        const QRect r = option.rect;
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

    // The cell's "..." button: shown on button columns while the grid is editable.
    static QRect buttonRect(const QRect &cell, const QModelIndex &index)
    {
        // There is no button outside a GridModel, on a read-only grid, on a column without button
        // set, or on a group row (dataRow is -1 there). Grid::eventFilter uses the same rectangle
        // for hit testing, so painting and clicking agree.
        const auto *m = qobject_cast<const GridModel *>(index.model());
        if (!m || !m->editable() || index.column() < 0 || index.column() >= m->columns().size()
            || !m->columns()[index.column()].button || m->dataRow(index) < 0)
            return {};
        // The button is 20 pixels wide, or half the cell when the cell is narrower than 40: a
        // 30-pixel cell gets a 15-pixel button at its right edge, one pixel in from the top and
        // the bottom.
        const int w = qMin(20, cell.width() / 2);
        return QRect(cell.right() - w, cell.top() + 1, w, cell.height() - 2);
    }

    // list columns edit with a drop-down of their texts
    static const GridColumn *listColumn(const QModelIndex &index)
    {
        // Gives the column only when it has choices; the three editor overrides fall back to the
        // default editor for every other column.
        const auto *m = qobject_cast<const GridModel *>(index.model());
        if (!m || index.column() < 0 || index.column() >= m->columns().size())
            return nullptr;
        const GridColumn &c = m->columns()[index.column()];
        return c.choices.isEmpty() ? nullptr : &c;
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const GridColumn *c = listColumn(index);
        if (!c)
            return QStyledItemDelegate::createEditor(parent, option, index);
        // Each item shows the choice text and carries the key as its data, which setModelData
        // hands to the model.
        auto *box = new QComboBox(parent);
        for (const auto &choice : c->choices)
            box->addItem(choice.second, choice.first);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = qobject_cast<QComboBox *>(editor);
        if (!box || !listColumn(index))
            return QStyledItemDelegate::setEditorData(editor, index);
        // The current entry is found by the shown text, which displayText produced through
        // choiceText; a value that matches no choice leaves the box with no current entry.
        box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString()));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *box = qobject_cast<QComboBox *>(editor);
        if (!box || !listColumn(index))
            return QStyledItemDelegate::setModelData(editor, model, index);
        // Nothing is written when no entry is selected. The key goes to the model as a string,
        // which parseInput then reads as the Int column's number.
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentData().toString(), Qt::EditRole);
    }
};

} // namespace

// The caption falls back to the field name. The barcode field blanks a stored zero by default, as
// ShownBarcode does for single values.
GridColumn GridColumn::text(const QString &field, const QString &caption, int width)
{
    GridColumn c;
    c.field = field;
    c.caption = caption.isEmpty() ? field : caption;
    c.width = width;
    c.blankZero = field == BarcodeField;
    return c;
}

// Trims the stored code and gives empty text for a lone "0", matching what a blankZero text column
// shows.
QString ShownBarcode(const QString &stored)
{
    const QString t = stored.trimmed();
    return t == QLatin1String("0") ? QString() : t;
}

// Built on text(), so a number column on the barcode field also blanks zero. A format given here
// overrides the kind's default pattern in patternFor.
GridColumn GridColumn::number(const QString &field, Kind kind, const QString &caption, int width, const QString &format)
{
    GridColumn c = text(field, caption, width);
    c.kind = kind;
    c.format = format;
    return c;
}

// List columns are Int, so setData parses the key chosen in the combo box as a whole number.
GridColumn GridColumn::list(const QString &field, const QString &caption, int width,
                            const QVector<QPair<QVariant, QString>> &choices)
{
    GridColumn c = text(field, caption, width);
    c.kind = Int;
    c.choices = choices;
    return c;
}

// One shared style, created on first use, for rows a caller marks through setRowStyle.
const GridStyle &ProfitAlertStyle()
{
    static const GridStyle style{QColor(255, 255, 128), QColor(128, 0, 0)};
    return style;
}

// ---------------------------------------------------------------- model

GridModel::GridModel(QObject *parent) : QAbstractItemModel(parent) {}

// Every connection from the previous data set to this model is dropped before the new one is
// connected, so an old data set's signals no longer rebuild this model.
void GridModel::setDataSet(DataSet *ds)
{
    if (ds_)
        disconnect(ds_, nullptr, this, nullptr);
    ds_ = ds;
    if (ds_) {
        // A reset raised while setData is posting is deferred by a queued call, so the model is
        // not reset while the view is still inside its own setData call.
        connect(ds_, &DataSet::reset, this, [this] {
            if (inSetData_)
                QMetaObject::invokeMethod(this, &GridModel::rebuild, Qt::QueuedConnection);
            else
                rebuild();
        });
        // A changed row makes the cached sums stale. When the grid is sorted or grouped the row
        // may have to move, so a full rebuild is queued; otherwise only that row's cells repaint.
        connect(ds_, &DataSet::rowChanged, this, [this](int row) {
            invalidateSums();
            if (!groupFields_.isEmpty() || !sortField_.isEmpty()) {
                // the row may belong elsewhere now
                QMetaObject::invokeMethod(this, &GridModel::rebuild, Qt::QueuedConnection);
                return;
            }
            const QModelIndex first = indexOfDataRow(row, 0);
            if (first.isValid())
                emit dataChanged(first, indexOfDataRow(row, int(cols_.size()) - 1));
            emit summariesChanged();
        });
        connect(ds_, &DataSet::rowsAppended, this, [this](int first, int last) {
            // Rows can be added in place only when the grid is unsorted, ungrouped and the new
            // rows come right after those already known; anything else rebuilds the whole order.
            // With 50 rows known, rows 50 to 99 appended extend order_ with the indexes 50 to 99.
            if (!groupFields_.isEmpty() || !sortField_.isEmpty() || first != order_.size()) {
                rebuild();
                return;
            }
            beginInsertRows({}, first, last);
            for (int i = first; i <= last; ++i)
                order_.append(i);
            endInsertRows();
            invalidateSums();
            emit summariesChanged();
        });
        connect(ds_, &QObject::destroyed, this, [this] { rebuild(); });
    }
    // Rebuilt at once, so the view reflects the new data set, or shows no rows when ds is null.
    rebuild();
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    // a grid that is not on screen shows no rows, so it needs no more of them
    if (const auto *shown = qobject_cast<const QWidget *>(QObject::parent()); shown && !shown->isVisible())
        return false;
    // Only the top level fetches, and only when the data set says more records are waiting.
    return !parent.isValid() && ds_ && ds_->canFetchMore();
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && ds_)
        ds_->fetchMore();
}

void GridModel::setColumns(const QVector<GridColumn> &columns)
{
    // Replacing the columns resets the model and empties the name table, which columnOf refills on
    // its next call. Cached sums are dropped because they were computed against the old columns.
    beginResetModel();
    cols_ = columns;
    colIndex_.clear();
    sumsValid_ = false;
    endResetModel();
}

void GridModel::addColumn(const GridColumn &column)
{
    // The new column goes at the end, and the name table is cleared so that columnOf sees it.
    beginInsertColumns({}, int(cols_.size()), int(cols_.size()));
    cols_.append(column);
    colIndex_.clear();
    endInsertColumns();
}

int GridModel::columnOf(const QString &field) const
{
    // asked for every cell drawn and every row summed: a table of the names
    if (colIndex_.size() == 0 && !cols_.isEmpty())
        for (int i = int(cols_.size()) - 1; i >= 0; --i) {
            // The table is filled from the last column back, so for two columns with the same name
            // the earlier one is inserted last and wins. The lower-case key gives a
            // case-insensitive fallback.
            colIndex_.insert(cols_[i].field, i);
            colIndex_.insert(cols_[i].field.toLower(), i);
        }
    // The exact name is tried first, then its lower-case form, so "Price" finds a column named
    // "price" through the second key.
    auto it = colIndex_.constFind(field);
    if (it == colIndex_.constEnd())
        it = colIndex_.constFind(field.toLower());
    return it == colIndex_.constEnd() ? -1 : *it;
}

GridColumn *GridModel::column(const QString &field)
{
    int i = columnOf(field);
    // The pointer points into cols_, so it holds only until the columns are replaced or another
    // column is appended.
    return i < 0 ? nullptr : &cols_[i];
}

void GridModel::setFieldFormat(const QString &field, const QString &pattern)
{
    // Patterns are keyed by lower-case field name, so they override a column's own format whatever
    // the case. Every cell is repainted and the summaries are recomputed.
    fieldFormats_.insert(field.toLower(), pattern);
    invalidateSums();
    if (!cols_.isEmpty() && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(cols_.size()) - 1));
    emit summariesChanged();
}

QString GridModel::fieldFormat(const QString &field) const
{
    return fieldFormats_.value(field.toLower());
}

int GridModel::rowCountOfData() const
{
    // Zero whenever there is no data set or it is not open, which leaves the grid empty.
    return ds_ && ds_->isActive() ? ds_->recordCount() : 0;
}

QVariant GridModel::value(int row, const QString &field) const
{
    if (!ds_ || !ds_->isActive())
        return {};
    const int c = columnOf(field);
    // A calc column's function wins over a data set field of the same name; other fields are read
    // from the data set by index.
    if (c >= 0 && cols_[c].calc)
        return cols_[c].calc(*ds_, row);
    return ds_->valueAt(row, ds_->fieldIndex(field));
}

QString GridModel::patternFor(const GridColumn &c) const
{
    // Chooses a pattern in this order: a field format set at run time, then the column's own
    // format, then a default by kind. Money uses the login's signed money format, or ",0.00" when
    // that is unset; Text, dates and Bool get an empty pattern.
    const auto it = fieldFormats_.constFind(c.field.toLower());
    if (it != fieldFormats_.constEnd())
        return *it;
    if (!c.format.isEmpty())
        return c.format;
    switch (c.kind) {
    case GridColumn::Money:
        return G.MoneyFormatSigned.isEmpty() ? QStringLiteral(",0.00") : G.MoneyFormatSigned;
    case GridColumn::Qty:
        return QStringLiteral("0.####");
    case GridColumn::Percent:
        return QStringLiteral("#.##%");
    case GridColumn::Int:
        return QStringLiteral("0");
    default:
        return {};
    }
}

QString GridModel::formatValue(const GridColumn &c, const QVariant &v) const
{
    // No value shows as empty text for every kind.
    if (isNull(v))
        return {};
    switch (c.kind) {
    case GridColumn::Text:
        // codes kept as "0" mean none
        if (c.blankZero && v.toString().trimmed() == QLatin1String("0"))
            return {};
        return v.toString();
    case GridColumn::Int:
    case GridColumn::Money:
    case GridColumn::Qty:
    case GridColumn::Percent: {
        // Numbers are read as Money, so integers, decimals and amounts all format through the same
        // FloatFormat pattern.
        const Money m = Money::fromVariant(v);
        if (c.blankZero && m.isZero())
            return {};
        return FloatFormat::format(patternFor(c), m);
    }
    case GridColumn::Date: {
        // A value that cannot be read as a date shows its raw text instead.
        const QDateTime dt = toDateTime(v);
        return dt.isValid() ? dt.date().toString(c.format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : c.format) : v.toString();
    }
    case GridColumn::DateTime: {
        const QDateTime dt = toDateTime(v);
        return dt.isValid() ? dt.toString(c.format.isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : c.format) : v.toString();
    }
    case GridColumn::Bool:
        // The yes or no word is used only by group texts and callers of formatValue; displayText
        // blanks Bool cells because the check box shows them.
        return truthy(v) ? QStringLiteral("是") : QStringLiteral("否");
    }
    return v.toString();
}

QString GridModel::displayText(int row, int column) const
{
    if (column < 0 || column >= cols_.size())
        return {};
    const GridColumn &c = cols_[column];
    if (c.kind == GridColumn::Bool)
        return {};
    // List columns show the choice text for the stored key; a key that matches no choice shows
    // nothing.
    if (!c.choices.isEmpty())
        return choiceText(c, value(row, c.field));
    return formatValue(c, value(row, c.field));
}

bool GridModel::parseInput(const GridColumn &c, const QString &input, QVariant *out)
{
    // Text keeps the untrimmed input. Every other kind is trimmed first, and an empty entry stores
    // no value.
    QString text = input.trimmed();
    switch (c.kind) {
    case GridColumn::Text:
        *out = input;
        return true;
    case GridColumn::Int:
    case GridColumn::Money:
    case GridColumn::Qty:
    case GridColumn::Percent: {
        if (text.isEmpty()) {
            *out = QVariant();
            return true;
        }
        // what the cell showed may come back: symbol, separators, percent sign
        const auto m = Money::parseInput(text, nullptr,
                                         {G.CurrencySymbol, QStringLiteral("￥"), QStringLiteral("¥"), QStringLiteral("%")});
        // An entry Money cannot read is refused, and setData then shows the input error.
        if (!m)
            return false;
        if (c.kind == GridColumn::Int) {
            // Int columns refuse a value with a remainder against Money::Scale, so 2.5 fails while
            // 2 or 2.0 becomes the whole number 2.
            if (m->raw() % Money::Scale != 0)
                return false;
            *out = QVariant(qlonglong(m->truncatedUnits()));
        } else {
            *out = QVariant::fromValue(*m);
        }
        return true;
    }
    case GridColumn::Date:
    case GridColumn::DateTime: {
        if (text.isEmpty()) {
            *out = QVariant();
            return true;
        }
        // A full date and time is tried first, then a bare date at midnight. A Date column keeps
        // only the day.
        QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            return false;
        *out = c.kind == GridColumn::Date ? QVariant(dt.date()) : QVariant(dt);
        return true;
    }
    // The yes word, 1, -1 or true in any case become -1 and anything else 0, the same -1/0 pair
    // that setData writes for a check box.
    case GridColumn::Bool:
        *out = (text == QStringLiteral("是") || text == QStringLiteral("1") || text == QStringLiteral("-1")
                || text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) ? -1 : 0;
        return true;
    }
    return false;
}

void GridModel::setFooter(const QVector<GridSummary> &items)
{
    // The declared list is kept apart so that setFooterKindForColumn can bring back a declared
    // summary's format when the operator picks its kind again.
    footer_ = items;
    declaredFooter_ = items;
    invalidateSums();
    emit summariesChanged();
}

void GridModel::setGroupSummaries(const QVector<GridSummary> &items)
{
    groupItems_ = items;
    invalidateSums();
    // Group texts appear only in the first column, so that column over the top-level rows is
    // signalled.
    if (!groups_.isEmpty())
        emit dataChanged(index(0, 0), index(int(topGroups_.size()) - 1, 0));
}

void GridModel::invalidateSums()
{
    // Only marks the cache stale; the next footerValue or groupValue recomputes every summary at
    // once.
    sumsValid_ = false;
}

Money GridModel::summaryOver(const GridSummary &s, const QVector<int> *rows) const
{
    if (s.kind == GridSummary::None)
        return {};
    // Walks the given data rows, or every data set row when rows is null, and skips rows with no
    // value. Count therefore counts filled cells, and Average divides by that count rather than by
    // all rows: the values 10, empty and 20 give Sum 30, Count 2, Average 15, Min 10 and Max 20.
    const int n = rows ? int(rows->size()) : rowCountOfData();
    Money sum, best;
    int64_t count = 0;
    bool any = false;
    // the column or field is found once, not once per row
    const int c = columnOf(s.field);
    const GridColumn *calc = c >= 0 && cols_[c].calc ? &cols_[c] : nullptr;
    const int f = ds_ ? ds_->fieldIndex(s.field) : -1;
    for (int i = 0; i < n; ++i) {
        const int r = rows ? rows->at(i) : i;
        // A field that neither a calc column nor the data set knows reads as no value, so its
        // summary is zero.
        const QVariant v = calc ? calc->calc(*ds_, r) : (f >= 0 ? ds_->valueAt(r, f) : QVariant());
        if (isNull(v))
            continue;
        ++count;
        if (s.kind == GridSummary::Count)
            continue;
        const Money m = Money::fromVariant(v);
        sum += m;
        // The first value seeds best for both Min and Max; later values replace it only when
        // smaller or larger, as the kind asks.
        if (!any || (s.kind == GridSummary::Min && m < best) || (s.kind == GridSummary::Max && m > best))
            best = m;
        any = true;
    }
    switch (s.kind) {
    case GridSummary::None:
        return {};
    case GridSummary::Sum:
        return sum;
    case GridSummary::Count:
        return Money::fromInt(count);
    case GridSummary::Min:
    case GridSummary::Max:
        return best;
    case GridSummary::Average:
        // With no values the average is zero rather than a division by zero.
        return count ? sum / Money::fromInt(count) : Money();
    }
    return {};
}

void GridModel::computeSums() const
{
    // Footer values are computed over every data row, and each group's values over that group's
    // own rows. The results stay until invalidateSums or a rebuild clears sumsValid_.
    if (sumsValid_)
        return;
    footerValues_.clear();
    for (const GridSummary &s : footer_)
        footerValues_.append(summaryOver(s, nullptr));
    groupValues_.clear();
    for (const Group &g : groups_) {
        QVector<Money> vals;
        for (const GridSummary &s : groupItems_)
            vals.append(summaryOver(s, &g.rows));
        groupValues_.append(vals);
    }
    sumsValid_ = true;
}

Money GridModel::footerValue(int item) const
{
    computeSums();
    // An item out of range gives a default Money through QVector::value.
    return footerValues_.value(item);
}

QString GridModel::summaryText(const GridSummary &s, Money v) const
{
    const int c = columnOf(s.field);
    // The pattern is chosen in this order: the summary's own format, then a plain "0" for Count or
    // an unknown field, then the column's cell pattern, then "0.##".
    QString pattern = s.format;
    if (pattern.isEmpty()) {
        pattern = (s.kind == GridSummary::Count || c < 0) ? QStringLiteral("0") : patternFor(cols_[c]);
        if (pattern.isEmpty())
            pattern = QStringLiteral("0.##");
    }
    // an amount under a money column shows as the column's cells show money
    // (the login's currency and decimals); the summary keeps its words around it
    if (s.kind != GridSummary::Count && c >= 0 && cols_[c].kind == GridColumn::Money && !s.format.isEmpty()
        && !s.format.contains(QLatin1Char(';'))) {
        auto digit = [](QChar ch) { return ch == QLatin1Char('#') || ch == QLatin1Char('0'); };
        auto numberPart = [&](QChar ch) { return digit(ch) || ch == QLatin1Char('.') || ch == QLatin1Char(','); };
        // The number inside the summary's format is the run from the first # or 0 through the
        // digits, points and commas that follow it. Only that run is replaced by the amount in the
        // column's pattern, so a format "Total=0.00" keeps "Total=" and shows the amount as the
        // money cells do. A format with sections (';') is left to FloatFormat.
        int from = 0;
        while (from < pattern.size() && !digit(pattern[from]))
            ++from;
        int to = from;
        while (to < pattern.size() && numberPart(pattern[to]))
            ++to;
        // A format with no digit placeholder falls through to FloatFormat with the whole pattern.
        if (from < pattern.size())
            return pattern.left(from) + FloatFormat::format(patternFor(cols_[c]), v) + pattern.mid(to);
    }
    return FloatFormat::format(pattern, v);
}

QString GridModel::footerText(int item) const
{
    // No text for an unknown item or a None kind.
    if (item < 0 || item >= footer_.size() || footer_[item].kind == GridSummary::None)
        return {};
    return summaryText(footer_[item], footerValue(item));
}

QString GridModel::footerTextForColumn(int column) const
{
    if (column < 0 || column >= cols_.size())
        return {};
    QStringList parts;
    // Every summary on the column is joined with spaces, matched by field name ignoring case, so a
    // column can show both a sum and a count.
    for (int i = 0; i < footer_.size(); ++i)
        if (footer_[i].field.compare(cols_[column].field, Qt::CaseInsensitive) == 0 && footer_[i].kind != GridSummary::None)
            parts << footerText(i);
    return parts.join(QLatin1Char(' '));
}

GridSummary::Kind GridModel::footerKindForColumn(int column) const
{
    if (column < 0 || column >= cols_.size())
        return GridSummary::None;
    // The first summary on the column decides which kind the footer menu shows checked.
    for (const GridSummary &s : footer_)
        if (s.field.compare(cols_[column].field, Qt::CaseInsensitive) == 0)
            return s.kind;
    return GridSummary::None;
}

void GridModel::setFooterKindForColumn(int column, GridSummary::Kind kind)
{
    // Every footer entry on the column takes the new kind. An entry that goes back to its declared
    // kind also gets back its declared format; otherwise it gets a generated one. None clears the
    // format, and a column without an entry gets a new one only for a real kind.
    if (column < 0 || column >= cols_.size())
        return;
    const QString field = cols_[column].field;
    // a kind the operator chose says what it is; the declared one keeps its words
    auto chosenFormat = [&](GridSummary::Kind k) -> QString {
        // A generated format is a word for the kind followed by a number pattern: Count a bare
        // integer, money columns two decimals, other columns the positive section of their cell
        // pattern, or two decimals when that is empty.
        if (k == GridSummary::Count)
            return QStringLiteral("计数=0");
        QString number = patternFor(cols_[column]).section(QLatin1Char(';'), 0, 0);
        if (number.isEmpty() || cols_[column].kind == GridColumn::Money)
            number = QStringLiteral("0.00");
        const char *word = k == GridSummary::Sum ? "合计=" : k == GridSummary::Min ? "最小=" : k == GridSummary::Max ? "最大=" : "平均=";
        return QString::fromUtf8(word) + number;
    };
    bool found = false;
    for (int i = 0; i < footer_.size(); ++i) {
        if (footer_[i].field.compare(field, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        footer_[i].kind = kind;
        // declaredFooter_ lines up with footer_ by position; entries appended later lie past its
        // end and have no declared format.
        const GridSummary *declared = i < declaredFooter_.size() ? &declaredFooter_[i] : nullptr;
        footer_[i].format = declared && declared->kind == kind ? declared->format
                          : kind == GridSummary::None ? QString() : chosenFormat(kind);
    }
    if (!found && kind != GridSummary::None)
        footer_.append({field, kind, chosenFormat(kind)});
    invalidateSums();
    emit summariesChanged();
}

Money GridModel::groupValue(int group, int item) const
{
    // Same bounds rule as footerValue: an unknown group or item gives zero.
    computeSums();
    return groupValues_.value(group).value(item);
}

QString GridModel::groupText(int group) const
{
    if (group < 0 || group >= groups_.size())
        return {};
    // Built from the level's caption, the group's key text and its row count in brackets, followed
    // by each group summary separated by spaces.
    const QString field = shownGroupFields_.value(groups_[group].level);
    const int c = columnOf(field);
    const QString caption = c >= 0 ? cols_[c].caption : field;
    QString text = caption + QStringLiteral("：") + groups_[group].text
                 + QStringLiteral("（%1 项）").arg(groups_[group].rows.size());
    for (int i = 0; i < groupItems_.size(); ++i)
        text += QStringLiteral("   ") + summaryText(groupItems_[i], groupValue(group, i));
    return text;
}

void GridModel::groupBy(const QString &field)
{
    // An empty field clears the grouping; any other field replaces all levels with this one.
    setGroupFields(field.isEmpty() ? QStringList() : QStringList{field});
}

void GridModel::setGroupFields(const QStringList &fields)
{
    // Empty names and duplicates (ignoring case) are dropped and the order is kept; that order is
    // the nesting from outer to inner.
    groupFields_.clear();
    for (const QString &f : fields)
        if (!f.isEmpty() && !groupFields_.contains(f, Qt::CaseInsensitive))
            groupFields_ << f;
    rebuild();
}

int GridModel::childCount(int group) const
{
    // The children of a last-level group are data rows; the children of an inner group are its
    // sub-groups.
    return isLeaf(group) ? int(groups_[group].rows.size()) : int(groups_[group].children.size());
}

void GridModel::sortBy(const QString &field, Qt::SortOrder order)
{
    // An empty field removes the sort; either way the model is rebuilt.
    sortField_ = field;
    sortOrder_ = order;
    rebuild();
}

void GridModel::addRowStyle(RowPredicate when, const GridStyle &style)
{
    // Styles are checked in the order they were added, and the first predicate that matches wins
    // (rowStyle).
    styles_.append({std::move(when), style});
}

const GridStyle *GridModel::rowStyle(int row) const
{
    for (const auto &s : styles_)
        if (s.first && s.first(*this, row))
            return &s.second;
    return nullptr;
}

QVector<int> GridModel::shownRows() const
{
    // Gives the data rows in shown order: the sorted order when the grid is ungrouped, otherwise
    // the rows of each top-level group in turn, which already follow the group sort.
    if (groups_.isEmpty())
        return order_;
    QVector<int> out;
    out.reserve(rowCountOfData());
    for (int g : topGroups_)
        out += groups_[g].rows;
    return out;
}

void GridModel::rebuild()
{
    // Starts from data set order, sorts by sortField_, then groups with a stable sort so the field
    // sort survives inside each group, and builds the group tree in one pass. The whole model
    // resets, so the view loses its expansion and current index, which Grid restores on
    // modelReset.
    beginResetModel();
    const int n = rowCountOfData();
    order_.resize(n);
    for (int i = 0; i < n; ++i)
        order_[i] = i;

    // Keys of one field, compared by the column's kind; empty values first.
    struct Keys {
        QVector<int64_t> num;
        QVector<QString> text;
        QVector<bool> null;
        bool numeric = false;
    };
    // Every row's value is read once, so the sorts compare ready keys instead of variants. Dates
    // grouped byDay are keyed by Julian day, so times within one day fall into one group. Other
    // dates and times are keyed by milliseconds, Bool by 0 or 1, and numbers by Money's raw value;
    // only Text, or a field with no column, is keyed by string.
    auto keysOf = [&](const QString &field, bool byDay) {
        Keys k;
        const int c = columnOf(field);
        const GridColumn::Kind kind = c >= 0 ? cols_[c].kind : GridColumn::Text;
        k.numeric = kind != GridColumn::Text;
        k.null.resize(n);
        if (k.numeric)
            k.num.resize(n);
        else
            k.text.resize(n);
        for (int i = 0; i < n; ++i) {
            const QVariant v = value(i, field);
            k.null[i] = isNull(v);
            if (k.null[i])
                continue;
            if (kind == GridColumn::Date && byDay)
                k.num[i] = toDateTime(v).date().toJulianDay();
            else if (kind == GridColumn::Date || kind == GridColumn::DateTime)
                k.num[i] = toDateTime(v).toMSecsSinceEpoch();
            else if (kind == GridColumn::Bool)
                k.num[i] = truthy(v) ? 1 : 0;
            else if (k.numeric)
                k.num[i] = Money::fromVariant(v).raw();
            else
                k.text[i] = v.toString();
        }
        return k;
    };
    auto less = [](const Keys &k, int a, int b) {
        // An empty key sorts before any value, and two empty keys are equal, which keeps the empty
        // values together as one group.
        if (k.null[a] || k.null[b])
            return k.null[a] && !k.null[b];
        if (k.numeric)
            return k.num[a] < k.num[b];
        // Text compares case-sensitively by code unit, not by locale.
        return QString::compare(k.text[a], k.text[b], Qt::CaseSensitive) < 0;
    };

    // A sort field that neither a column nor the data set knows leaves data set order.
    if (n > 0 && !sortField_.isEmpty() && ds_ && (columnOf(sortField_) >= 0 || ds_->hasField(sortField_))) {
        const Keys k = keysOf(sortField_, false);
        const bool desc = sortOrder_ == Qt::DescendingOrder;
        // Descending swaps the arguments, so stable_sort still keeps equal rows in data set order.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return desc ? less(k, b, a) : less(k, a, b); });
    }
    groups_.clear();
    topGroups_.clear();
    leafOf_.clear();
    // a field that neither the columns nor the data know groups nothing
    QStringList fields;
    for (const QString &f : groupFields_)
        if (ds_ && (columnOf(f) >= 0 || ds_->hasField(f)))
            fields << f;
    shownGroupFields_ = fields;
    if (n > 0 && !fields.isEmpty()) {
        const int depth = int(fields.size());
        QVector<Keys> keys;
        for (const QString &f : fields)
            keys << keysOf(f, true);
        // groupOrder_ orders the group keys; rows with equal keys keep the field sort from the
        // sort above.
        const bool desc = groupOrder_ == Qt::DescendingOrder;
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            for (const Keys &k : keys) {
                if (less(k, a, b))
                    return !desc;
                if (less(k, b, a))
                    return desc;
            }
            return false;
        });
        // After the sort, the rows of one key path are next to each other. A new group opens at a
        // level whenever the row's key differs from the key of the first row in the group open
        // there, and every deeper level then opens anew.
        auto same = [&](int level, int a, int b) { return !less(keys[level], a, b) && !less(keys[level], b, a); };
        QVector<int> open(depth, -1);
        leafOf_.fill(-1, n);
        for (int i = 0; i < n; ++i) {
            const int r = order_[i];
            int level = 0;
            // Levels are shared while the open group has the same key as this row. Grouping by
            // shop then day, a row with the same shop but a new day keeps the level 0 group and
            // opens a new level 1 group.
            while (level < depth && open[level] >= 0 && same(level, groups_[open[level]].rows.first(), r))
                ++level;
            for (; level < depth; ++level) {
                Group g;
                g.level = level;
                g.parent = level > 0 ? open[level - 1] : -1;
                // A group's key and text come from the row that opened it; list columns show the
                // choice text, other columns the formatted value.
                g.key = value(r, fields[level]);
                const int c = columnOf(fields[level]);
                g.text = c < 0 ? g.key.toString()
                       : cols_[c].choices.isEmpty() ? formatValue(cols_[c], g.key) : choiceText(cols_[c], g.key);
                const int id = int(groups_.size());
                // Groups are stored flat in groups_, where the id is the index and pos is the
                // place among siblings; parent() uses pos to build the parent's index.
                QVector<int> &siblings = g.parent >= 0 ? groups_[g.parent].children : topGroups_;
                g.pos = int(siblings.size());
                siblings.append(id);
                groups_.append(g);
                open[level] = id;
            }
            // Every enclosing group lists the row, so summaries at any level cover all rows below
            // it.
            for (int l = 0; l < depth; ++l)
                groups_[open[l]].rows.append(r);
            // leafOf_ maps a data row to its last-level group, so indexOfDataRow finds the row
            // without searching every group.
            leafOf_[r] = open[depth - 1];
        }
    }
    // Sums are dropped because the groups and rows have changed.
    sumsValid_ = false;
    endResetModel();
    emit summariesChanged();
}

// Indexes: a top-level row has the id 0; a row inside group g has the id g + 1
// and is an inner group unless g is of the last level.
int GridModel::dataRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // Ungrouped, an index with id 0 gives a place in order_. Grouped, only rows under a last-level
    // group are data rows, and top-level rows are groups.
    if (groups_.isEmpty())
        return index.internalId() == 0 ? order_.value(index.row(), -1) : -1;
    if (index.internalId() == 0)
        return -1;
    const int g = int(index.internalId()) - 1;
    if (g >= groups_.size() || !isLeaf(g))
        return -1;
    return groups_[g].rows.value(index.row(), -1);
}

int GridModel::groupOf(const QModelIndex &index) const
{
    // The reverse of dataRow: a top-level row of a grouped model, or a child of an inner group,
    // names a group; data rows give -1.
    if (!index.isValid() || groups_.isEmpty())
        return -1;
    if (index.internalId() == 0)
        return topGroups_.value(index.row(), -1);
    const int g = int(index.internalId()) - 1;
    if (g >= groups_.size() || isLeaf(g))
        return -1;
    return groups_[g].children.value(index.row(), -1);
}

QModelIndex GridModel::indexOfDataRow(int row, int column) const
{
    // Maps a data set row to the index at which the view shows it; a row out of range or not
    // placed gives an invalid index.
    if (row < 0 || row >= rowCountOfData() || column < 0 || column >= cols_.size())
        return {};
    if (groups_.isEmpty()) {
        // unsorted: the shown row is the data set row
        if (sortField_.isEmpty() && order_.size() == rowCountOfData())
            return index(row, column);
        // When sorted, the row is found by a linear search of order_.
        const int pos = int(order_.indexOf(row));
        return pos < 0 ? QModelIndex() : index(pos, column);
    }
    // When grouped, the row's leaf group gives the index's id, and its place in that group's rows
    // gives the index's row.
    const int g = leafOf_.value(row, -1);
    if (g < 0)
        return {};
    const int pos = int(groups_[g].rows.indexOf(row));
    return pos < 0 ? QModelIndex() : createIndex(pos, column, quintptr(g + 1));
}

QModelIndex GridModel::index(int row, int column, const QModelIndex &parent) const
{
    // Children of a group carry the id g + 1, so any index tells which group holds it without a
    // pointer.
    if (row < 0 || column < 0 || column >= cols_.size())
        return {};
    if (!parent.isValid()) {
        const int n = groups_.isEmpty() ? int(order_.size()) : int(topGroups_.size());
        return row < n ? createIndex(row, column, quintptr(0)) : QModelIndex();
    }
    const int g = groupOf(parent);
    if (g < 0 || row >= childCount(g))
        return {};
    return createIndex(row, column, quintptr(g + 1));
}

QModelIndex GridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // The parent is group g itself, placed by its pos among its siblings and given its own
    // parent's id; a top-level group's parent is -1, which gives the id 0.
    const int g = int(child.internalId()) - 1;
    if (g >= groups_.size())
        return {};
    const Group &p = groups_[g];
    return createIndex(p.pos, 0, quintptr(p.parent + 1));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return groups_.isEmpty() ? int(order_.size()) : int(topGroups_.size());
    // Only column 0 has children, so group rows open from the first column.
    if (parent.column() != 0)
        return 0;
    const int g = groupOf(parent);
    return g < 0 ? 0 : childCount(g);
}

int GridModel::columnCount(const QModelIndex &) const
{
    return int(cols_.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= cols_.size())
        return {};
    const int g = groupOf(index);
    // Group rows show their text only in column 0, which Grid spans across the row, in bold on a
    // tinted background.
    if (g >= 0) {
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? groupText(g) : QVariant();
        case Qt::FontRole: {
            QFont f = QApplication::font();
            f.setBold(true);
            return f;
        }
        case Qt::BackgroundRole:
            return QColor(0xe9, 0xee, 0xf5);
        default:
            return {};
        }
    }
    const int row = dataRow(index);
    if (row < 0)
        return {};
    const GridColumn &c = cols_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    // Numbers edit as plain digits: trailing zeros and then a bare point are trimmed from Money's
    // text, so "12.500" becomes "12.5" and "3.000" becomes "3".
    case Qt::EditRole: {
        const QVariant v = value(row, c.field);
        if (isNull(v))
            return QString();
        if (isNumberKind(c.kind)) {
            // the plain number, without symbol or separators
            const Money m = Money::fromVariant(v);
            QString s = m.toString();
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
            return s;
        }
        return formatValue(c, v);
    }
    // Bool cells are check boxes, which is why displayText leaves them without text.
    case Qt::CheckStateRole:
        if (c.kind == GridColumn::Bool)
            return truthy(value(row, c.field)) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (isNumberKind(c.kind))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c.kind == GridColumn::Bool)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Row styles colour a whole data row; the first matching style gives both the background and
    // the text colour.
    case Qt::BackgroundRole:
        if (const GridStyle *s = rowStyle(row))
            return s->background;
        return {};
    case Qt::ForegroundRole:
        if (const GridStyle *s = rowStyle(row))
            return s->text;
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &input, int role)
{
    const int row = dataRow(index);
    // Refused on group rows, without a data set, on a read-only grid and on a column that is not
    // editable. A check box writes -1 or 0. Typed text is parsed by column kind, and an entry that
    // fails shows the input error and leaves the data set untouched.
    if (row < 0 || !ds_ || !editable_ || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const GridColumn &c = cols_[index.column()];
    QVariant v;
    if (role == Qt::CheckStateRole && c.kind == GridColumn::Bool) {
        v = input.toInt() == Qt::Checked ? -1 : 0;
    } else if (role == Qt::EditRole) {
        if (!parseInput(c, input.toString(), &v)) {
            Messages::ShowInfo(Money::inputError());
            return false;
        }
    } else {
        return false;
    }
    // inSetData_ makes a reset raised by the post wait for a queued rebuild, since the view is
    // still inside this call.
    inSetData_ = true;
    try {
        // An edit pending on another row is posted before the data set moves; a row already in
        // edit just takes the new value.
        if (ds_->state() == DataSet::Browse || ds_->recNo() != row) {
            if (ds_->state() != DataSet::Browse)
                ds_->post();
            ds_->setRecNo(row);
        }
        ds_->setValue(c.field, v);
        ds_->post();
    } catch (const DbError &) {
        ds_->cancel();
        inSetData_ = false;
        Messages::ShowSubmitFailed();
        return false;
    }
    inSetData_ = false;
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group rows can be selected but never edited. Calc and readOnly columns are never editable,
    // and Bool columns also get a check box.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (groupOf(index) >= 0)
        return f;
    const GridColumn &c = cols_[index.column()];
    if (editable_ && !c.readOnly && !c.calc) {
        f |= Qt::ItemIsEditable;
        if (c.kind == GridColumn::Bool)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= cols_.size())
        return {};
    if (role == Qt::DisplayRole)
        return cols_[section].caption;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

// ---------------------------------------------------------------- widget

Grid::Grid(QWidget *parent) : QWidget(parent)
{
    model_ = new GridModel(this);
    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("gv1"));
    view_->setModel(model_);
    // GridDelegate draws the cell lines and "..." buttons and gives list columns a drop-down.
    view_->setItemDelegate(new GridDelegate(view_));
    view_->setUniformRowHeights(true);
    // The tree decoration appears only when the grid is grouped (see the modelReset handler
    // below).
    view_->setRootIsDecorated(false);
    view_->setAlternatingRowColors(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setAllColumnsShowFocus(true);
    // Editing starts off; setEditable turns the triggers on.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setExpandsOnDoubleClick(true);
    QHeaderView *h = view_->header();
    h->setSectionsMovable(true);
    h->setStretchLastSection(false);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setSectionsClickable(true);
    // The sort indicator appears only once a sort is chosen.
    h->setSortIndicatorShown(false);
    h->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(h, &QHeaderView::customContextMenuRequested, this, &Grid::showHeaderMenu);
    // A header click sorts ascending, or descending when the column is already the ascending sort
    // field. A further click goes back to ascending and never to unsorted.
    connect(h, &QHeaderView::sectionClicked, this, [this](int logical) {
        const QString field = model_->columns().value(logical).field;
        Qt::SortOrder order = Qt::AscendingOrder;
        if (model_->sortField().compare(field, Qt::CaseInsensitive) == 0 && model_->sortOrder() == Qt::AscendingOrder)
            order = Qt::DescendingOrder;
        model_->sortBy(field, order);
        view_->header()->setSortIndicatorShown(true);
        view_->header()->setSortIndicator(logical, order);
    });

    footer_ = new GridFooter(this, this);
    groupBox_ = new GridGroupBox(this, this);
    groupBox_->hide();
    // The header viewport's events go to headerEvent, which turns a drag into the group-by box
    // into a group level.
    h->viewport()->installEventFilter(this);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(groupBox_);
    lay->addWidget(view_, 1);
    lay->addWidget(footer_);

    auto refreshFooter = [this] { footer_->update(); };
    connect(model_, &GridModel::summariesChanged, footer_, refreshFooter);
    // A resized section's width is written back into its column, so saveLayout keeps it; the zero
    // size of a hidden section is not stored.
    connect(h, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (size > 0 && logical < model_->columns().size())
            if (GridColumn *c = model_->column(model_->columns()[logical].field))
                c->width = size;
        footer_->update();
    });
    // The footer draws under the header sections, so it repaints whenever they move, change
    // geometry or scroll.
    connect(h, &QHeaderView::sectionMoved, footer_, refreshFooter);
    connect(h, &QHeaderView::geometriesChanged, footer_, refreshFooter);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, refreshFooter);

    // After every reset the new groups are expanded, the chips redrawn and the data set's current
    // record selected again, since the reset clears the view's current index.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        const bool grouped = model_->groupCount() > 0;
        view_->setRootIsDecorated(grouped);
        if (grouped)
            expandGroups();
        groupBox_->update();
        if (DataSet *ds = model_->dataSet(); ds && ds->isActive())
            syncFromDataSet(ds->recNo());
        footer_->update();
    });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { applyColumns(); });
    // Moving the view's current row moves the data set: a pending edit is posted first, and a
    // failed post is cancelled and reported. syncing_ keeps the data set's currentChanged from
    // moving the view back.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (syncing_)
            return;
        DataSet *ds = model_->dataSet();
        const int row = model_->dataRow(cur);
        if (!ds || row < 0 || row == ds->recNo())
            return;
        syncing_ = true;
        try {
            if (ds->state() == DataSet::Edit || ds->state() == DataSet::Insert)
                ds->post();
            ds->setRecNo(row);
        } catch (const DbError &) {
            ds->cancel();
            Messages::ShowSubmitFailed();
        }
        syncing_ = false;
    });
    // Double clicks on group rows expand or collapse them; only data rows emit rowDoubleClicked.
    connect(view_, &QTreeView::doubleClicked, this, [this](const QModelIndex &idx) {
        const int row = model_->dataRow(idx);
        if (row >= 0)
            emit rowDoubleClicked(row);
    });
    // eventFilter handles the cell button, resizes and blank double clicks on the view's viewport.
    view_->viewport()->installEventFilter(this);
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    // Header events are never swallowed, since headerEvent returns false, so the header's own
    // moving and clicking still run.
    if (watched == view_->header()->viewport())
        return headerEvent(event) || QWidget::eventFilter(watched, event);
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        footer_->update();
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        const QPoint at = m->position().toPoint();
        const QModelIndex idx = view_->indexAt(at);
        // A left press on a cell button makes that row current, emits the button signal and is
        // consumed, so the view starts no edit and no selection drag.
        if (m->button() == Qt::LeftButton && idx.isValid()
            && GridDelegate::buttonRect(view_->visualRect(idx), idx).contains(at)) {
            view_->setCurrentIndex(idx);
            emit cellButtonClicked(model_->dataRow(idx), model_->columns()[idx.column()].field);
            return true;
        }
    }
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto *m = static_cast<QMouseEvent *>(event);
        // Emits blankDoubleClicked only for a left double click where there is no row.
        if (m->button() == Qt::LeftButton && !view_->indexAt(m->position().toPoint()).isValid())
            emit blankDoubleClicked();
    }
    return QWidget::eventFilter(watched, event);
}

QRect Grid::cellButtonRect(const QModelIndex &index) const
{
    return GridDelegate::buttonRect(view_->visualRect(index), index);
}

void Grid::setDataSet(DataSet *ds)
{
    // The old data set's connections to the grid are cut before the model switches, so its
    // currentChanged no longer moves this view.
    if (DataSet *old = model_->dataSet())
        disconnect(old, nullptr, this, nullptr);
    model_->setDataSet(ds);
    if (ds)
        connect(ds, &DataSet::currentChanged, this, &Grid::syncFromDataSet);
}

void Grid::syncFromDataSet(int row)
{
    // Ignored while the view is moving the data set itself. While the record count differs from
    // the model's, the row numbers may not match, so nothing moves.
    if (syncing_)
        return;
    DataSet *ds = model_->dataSet();
    if (!ds || model_->rowCountOfData() != ds->recordCount())
        return;   // the model catches up at its reset
    const QModelIndex idx = model_->indexOfDataRow(row, 0);
    // Nothing happens when the row has no index or is already current.
    if (!idx.isValid() || view_->currentIndex().siblingAtColumn(0) == idx)
        return;
    // syncing_ stops the currentRowChanged handler from writing the row back to the data set.
    syncing_ = true;
    view_->setCurrentIndex(idx);
    view_->scrollTo(idx);
    syncing_ = false;
}

void Grid::setColumns(const QVector<GridColumn> &columns)
{
    // Hiding and widths are applied after the model reset, so they hold for the new columns.
    model_->setColumns(columns);
    applyColumns();
}

void Grid::applyColumns()
{
    const auto &cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i) {
        // A hidden column keeps its stored width, which comes back when it is shown.
        view_->setColumnHidden(i, !cols[i].visible);
        if (cols[i].visible)
            view_->header()->resizeSection(i, cols[i].width);
    }
    footer_->update();
}

void Grid::setColumnVisible(const QString &field, bool visible)
{
    // The column and the view change together; an unknown field does nothing.
    if (GridColumn *c = model_->column(field)) {
        c->visible = visible;
        const int i = model_->columnOf(field);
        view_->setColumnHidden(i, !visible);
        if (visible)
            view_->header()->resizeSection(i, c->width);
        footer_->update();
    }
}

bool Grid::columnVisible(const QString &field) const
{
    const int i = model_->columnOf(field);
    return i >= 0 && model_->columns()[i].visible;
}

void Grid::setColumnWidth(const QString &field, int width)
{
    if (GridColumn *c = model_->column(field)) {
        // A hidden column just keeps the new width for when it is shown.
        c->width = width;
        if (c->visible)
            view_->header()->resizeSection(model_->columnOf(field), width);
    }
}

int Grid::columnWidth(const QString &field) const
{
    const int i = model_->columnOf(field);
    return i < 0 ? 0 : model_->columns()[i].width;
}

QStringList Grid::shownFields() const
{
    // Gives the visible fields in the header's visual order, which the operator may have changed
    // by dragging; exportXlsx writes its columns in this order.
    QStringList out;
    const QHeaderView *h = view_->header();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical >= 0 && logical < model_->columns().size() && model_->columns()[logical].visible)
            out << model_->columns()[logical].field;
    }
    return out;
}

void Grid::moveColumn(const QString &field, int visualPosition)
{
    const int logical = model_->columnOf(field);
    if (logical < 0)
        return;
    QHeaderView *h = view_->header();
    // The position is clamped to the header, so a position past the end puts the column last.
    h->moveSection(h->visualIndex(logical), std::clamp(visualPosition, 0, h->count() - 1));
}

void Grid::setEditable(bool on)
{
    model_->setEditable(on);
    // Editable grids start editing on a click on the selected cell, on the edit key, or on any
    // typed key.
    view_->setEditTriggers(on ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
}

void Grid::expandGroups()
{
    // group by group: a whole-tree expand lays every row out again, which is slow with many rows
    for (int g = 0; g < model_->rowCount(); ++g)
        expandGroup(model_->index(g, 0));
}

void Grid::expandGroup(const QModelIndex &index)
{
    if (model_->groupOf(index) < 0)
        return;
    // Group rows span all columns so their text is not cut at the first column, and every nested
    // group is expanded too.
    view_->setFirstColumnSpanned(index.row(), index.parent(), true);
    view_->expand(index);
    for (int i = 0; i < model_->rowCount(index); ++i)
        expandGroup(model_->index(i, 0, index));
}

void Grid::groupBy(const QString &field)
{
    model_->groupBy(field);
}

void Grid::setGroupFields(const QStringList &fields)
{
    model_->setGroupFields(fields);
}

void Grid::addGroupField(const QString &field)
{
    QStringList fields = model_->groupFields();
    // Adds an inner level; a field that already groups is ignored.
    if (!field.isEmpty() && !fields.contains(field, Qt::CaseInsensitive))
        model_->setGroupFields(fields << field);
}

void Grid::removeGroupField(const QString &field)
{
    QStringList fields = model_->groupFields();
    // Removing a level keeps the other levels in their order.
    fields.removeIf([&](const QString &f) { return f.compare(field, Qt::CaseInsensitive) == 0; });
    model_->setGroupFields(fields);
}

void Grid::setGroupBoxVisible(bool on)
{
    groupBox_->setVisible(on);
}

bool Grid::groupBoxVisible() const
{
    // isHidden rather than isVisible, so the answer holds while the grid itself is not on screen.
    return !groupBox_->isHidden();
}

// A header section dragged into the group-by box groups by its column. The
// header moves sections itself while the button is down; a drag that ends in
// the box puts the section back where it was.
bool Grid::headerEvent(QEvent *event)
{
    QHeaderView *h = view_->header();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton) {
            // The section under a left press is remembered with its visual place, so it can be put
            // back if the drag ends in the box.
            dragLogical_ = h->logicalIndexAt(m->position().toPoint());
            dragVisual_ = dragLogical_ >= 0 ? h->visualIndex(dragLogical_) : -1;
        }
        break;
    }
    case QEvent::MouseMove:
        // While a section is dragged over a shown box, the box is highlighted as a drop target.
        if (dragLogical_ >= 0 && groupBoxVisible()) {
            const QPoint at = groupBox_->mapFromGlobal(h->viewport()->mapToGlobal(static_cast<QMouseEvent *>(event)->position().toPoint()));
            groupBox_->setHighlighted(groupBox_->rect().contains(at));
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || dragLogical_ < 0)
            break;
        const int logical = dragLogical_, visual = dragVisual_;
        // The drag state is cleared on every left release, whether or not the drag ends in the
        // box.
        dragLogical_ = dragVisual_ = -1;
        groupBox_->setHighlighted(false);
        const QPoint at = groupBox_->mapFromGlobal(h->viewport()->mapToGlobal(m->position().toPoint()));
        // A release outside the box is an ordinary header move or click and is left alone.
        if (!groupBoxVisible() || !groupBox_->rect().contains(at) || logical >= model_->columns().size())
            break;
        const QString field = model_->columns()[logical].field;
        // once the header has finished with the release
        QTimer::singleShot(0, this, [this, logical, visual, field] {
            QHeaderView *hv = view_->header();
            // If the header moved the section meanwhile, it goes back to its old visual place
            // before the group level is added.
            if (visual >= 0 && hv->visualIndex(logical) != visual)
                hv->moveSection(hv->visualIndex(logical), visual);
            addGroupField(field);
        });
        break;
    }
    default:
        break;
    }
    // Always false, so the header still sees every event.
    return false;
}

void Grid::setRowStyle(GridModel::RowPredicate when, const GridStyle &style)
{
    // Styles add up; the viewport repaints so the shown rows take the new colours at once.
    model_->addRowStyle(std::move(when), style);
    view_->viewport()->update();
}

void Grid::alertWhenNegative(const QString &field)
{
    // Reads through GridModel::value, so calc columns can be checked too.
    setRowStyle([field](const GridModel &m, int row) {
        const QVariant v = m.value(row, field);
        if (!v.isValid() || v.isNull())
            return false;   // a value that cannot be compared keeps the default style
        return Money::fromVariant(v) < Money();
    });
}

int Grid::currentRow() const
{
    // -1 when no row is current or a group row is current.
    return model_->dataRow(view_->currentIndex());
}

void Grid::showHeaderMenu(const QPoint &pos)
{
    // The sort and group entries appear only over a column; a right click past the last section
    // offers the rest.
    const int logical = view_->header()->logicalIndexAt(pos);
    const QString field = model_->columns().value(logical).field;
    QMenu menu(this);
    if (logical >= 0) {
        menu.addAction(QStringLiteral("升序排列"), this, [this, field, logical] {
            model_->sortBy(field, Qt::AscendingOrder);
            view_->header()->setSortIndicatorShown(true);
            view_->header()->setSortIndicator(logical, Qt::AscendingOrder);
        });
        menu.addAction(QStringLiteral("降序排列"), this, [this, field, logical] {
            model_->sortBy(field, Qt::DescendingOrder);
            view_->header()->setSortIndicatorShown(true);
            view_->header()->setSortIndicator(logical, Qt::DescendingOrder);
        });
    }
    menu.addAction(QStringLiteral("取消排序"), this, [this] {
        model_->sortBy({}, Qt::AscendingOrder);
        view_->header()->setSortIndicatorShown(false);
    });
    menu.addSeparator();
    // grouped looks at the requested fields, not at the groups built, so the clear and expand
    // entries show even when the data has no rows.
    const bool grouped = !model_->groupFields().isEmpty();
    const bool byThis = logical >= 0 && model_->groupFields().contains(field, Qt::CaseInsensitive);
    // a further column groups inside the groups there are
    if (logical >= 0 && !byThis)
        menu.addAction(QStringLiteral("按此栏分组"), this, [this, field] { addGroupField(field); });
    if (byThis)
        menu.addAction(QStringLiteral("取消此栏分组"), this, [this, field] { removeGroupField(field); });
    if (grouped) {
        menu.addAction(QStringLiteral("取消分组"), this, [this] { groupBy({}); });
        menu.addAction(QStringLiteral("全部展开"), this, &Grid::expandGroups);
        menu.addAction(QStringLiteral("全部折叠"), view_, &QTreeView::collapseAll);
    }
    menu.addAction(groupBoxVisible() ? QStringLiteral("隐藏分组栏") : QStringLiteral("显示分组栏"), this,
                   [this] { setGroupBoxVisible(!groupBoxVisible()); });
    menu.addSeparator();
    QMenu *cols = menu.addMenu(QStringLiteral("显示栏目"));
    // One checkable entry per column, in design order; toggling one shows or hides the column at
    // once.
    for (const GridColumn &c : model_->columns()) {
        QAction *a = cols->addAction(c.caption);
        a->setCheckable(true);
        a->setChecked(c.visible);
        const QString f = c.field;
        connect(a, &QAction::toggled, this, [this, f](bool on) { setColumnVisible(f, on); });
    }
    // exec blocks until the menu closes, so the local menu lives as long as any of its actions can
    // run.
    menu.exec(view_->header()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- layout file

void Grid::saveLayout(const QString &path) const
{
    QSettings s(path, QSettings::IniFormat);
    // The file is cleared first, so a column no longer in the header leaves no stale entry.
    s.clear();
    s.setValue(QStringLiteral("grid/version"), 1);
    s.setValue(QStringLiteral("grid/group"), model_->groupFields().join(QLatin1Char(',')));
    const QHeaderView *h = view_->header();
    const auto &cols = model_->columns();
    s.beginWriteArray(QStringLiteral("columns"));
    int n = 0;
    // Columns are written in visual order, hidden ones included, so restoreLayout can replay the
    // order by moving each one in turn.
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical < 0 || logical >= cols.size())
            continue;
        s.setArrayIndex(n++);
        s.setValue(QStringLiteral("field"), cols[logical].field);
        s.setValue(QStringLiteral("width"), cols[logical].width);
        s.setValue(QStringLiteral("visible"), cols[logical].visible);
    }
    s.endArray();
    s.sync();
}

bool Grid::restoreLayout(const QString &path)
{
    // False only when the file is missing or unreadable; missing keys default to a width of 80 and
    // visible.
    if (!QFile::exists(path))
        return false;
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return false;
    const int n = s.beginReadArray(QStringLiteral("columns"));
    struct Entry { QString field; int width; bool visible; };
    QVector<Entry> entries;
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        Entry e{s.value(QStringLiteral("field")).toString(), s.value(QStringLiteral("width"), 80).toInt(),
                s.value(QStringLiteral("visible"), true).toBool()};
        if (!e.field.isEmpty())
            entries.append(e);
    }
    s.endArray();
    for (const Entry &e : entries) {
        if (model_->columnOf(e.field) < 0) {
            // a column the layout knows and the design does not: created as plain text
            model_->addColumn(GridColumn::text(e.field, e.field, e.width));
        }
        GridColumn *c = model_->column(e.field);
        // Widths under 8 are raised to 8, so a restored column is never too narrow to grab.
        c->width = std::max(e.width, 8);
        c->visible = e.visible;
    }
    applyColumns();
    // Moving each listed field to the next position in turn rebuilds the saved order; design
    // columns not in the file end up after them.
    int pos = 0;
    for (const Entry &e : entries)
        moveColumn(e.field, pos++);
    // The group list is read after endArray, at the top level of the file, and is applied only
    // when it differs, which saves a rebuild.
    const QStringList group = s.value(QStringLiteral("grid/group")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (group != model_->groupFields())
        setGroupFields(group);
    return true;
}

// ---------------------------------------------------------------- export

namespace {

// The spreadsheet number format for a display pattern: its decimals, thousands
// separators and the text before the number (a currency symbol).
QByteArray excelNumberFormat(const QString &pattern, GridColumn::Kind kind)
{
    // Int columns always export as whole numbers.
    if (kind == GridColumn::Int)
        return "0";
    // Only the positive section, the part before ';', is converted.
    const QString positive = pattern.section(QLatin1Char(';'), 0, 0);
    int decimals = 0, optional = 0;
    bool thousands = positive.contains(QLatin1Char(','));
    const int point = int(positive.indexOf(QLatin1Char('.')));
    QString prefix;
    // The characters before the first placeholder, separator or point become a quoted literal
    // prefix: ",0.00" gives "#,##0.00", and a currency symbol in front of it is kept in quotes
    // ahead of that.
    for (QChar ch : positive) {
        if (ch == QLatin1Char('0') || ch == QLatin1Char('#') || ch == QLatin1Char(',') || ch == QLatin1Char('.'))
            break;
        prefix += ch;
    }
    // Required (0) and optional (#) decimals are counted separately: "0.####" gives "0.####", and
    // "#.##%" on a Percent column gives "0.##" followed by a quoted percent sign, so the
    // spreadsheet shows the sign without multiplying by 100.
    if (point >= 0) {
        for (int i = point + 1; i < positive.size(); ++i) {
            if (positive[i] == QLatin1Char('0'))
                ++decimals;
            else if (positive[i] == QLatin1Char('#'))
                ++optional;
            else
                break;
        }
    }
    QString f = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals + optional > 0)
        f += QLatin1Char('.') + QString(decimals, QLatin1Char('0')) + QString(optional, QLatin1Char('#'));
    if (kind == GridColumn::Percent && positive.contains(QLatin1Char('%')))
        f += QStringLiteral("\"%\"");
    if (!prefix.isEmpty())
        f = QLatin1Char('"') + prefix + QLatin1Char('"') + f;
    return f.toUtf8();
}

QByteArray sheetName(const QString &title)
{
    // Characters a sheet name may not hold are dropped and the name is cut to 31 characters; an
    // empty result becomes Sheet1.
    QString s;
    for (QChar ch : title)
        if (!QStringLiteral("[]:*?/\\").contains(ch))
            s += ch;
    s = s.left(31).trimmed();
    return s.isEmpty() ? QByteArray("Sheet1") : s.toUtf8();
}

} // namespace

bool Grid::exportXlsx(const QString &path, const QString &sheetTitle, QString *error) const
{
    // Exports the visible columns in their shown order, the rows as the grid arranges them, and
    // the footer texts. Returns false, with a message in error, when the file cannot be made or
    // closed.
    const QStringList fields = shownFields();
    QVector<int> cols;
    for (const QString &f : fields)
        cols << model_->columnOf(f);

    lxw_workbook_options options{};
    // constant_memory writes each row as it goes, which needs rows written in increasing order, as
    // the loops below do.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = nullptr;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *wb = workbook_new_opt(file.constData(), &options);
    if (!wb) {
        if (error)
            *error = QStringLiteral("不能建立文件：") + path;
        return false;
    }
    const QByteArray name = sheetName(sheetTitle);
    lxw_worksheet *ws = workbook_add_worksheet(wb, name.constData());
    // A name the library refuses falls back to the library's default sheet name.
    if (!ws)
        ws = workbook_add_worksheet(wb, nullptr);

    lxw_format *head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_bg_color(head, 0xDDE4EE);
    format_set_border(head, LXW_BORDER_THIN);
    format_set_align(head, LXW_ALIGN_CENTER);
    lxw_format *groupFmt = workbook_add_format(wb);
    format_set_bold(groupFmt);
    format_set_bg_color(groupFmt, 0xE9EEF5);
    lxw_format *footFmt = workbook_add_format(wb);
    format_set_bold(footFmt);
    format_set_top(footFmt, LXW_BORDER_THIN);
    lxw_format *dateFmt = workbook_add_format(wb);
    format_set_num_format(dateFmt, "yyyy-mm-dd");
    lxw_format *dateTimeFmt = workbook_add_format(wb);
    format_set_num_format(dateTimeFmt, "yyyy-mm-dd hh:mm:ss");
    QVector<lxw_format *> numFmt(cols.size(), nullptr);
    for (int i = 0; i < cols.size(); ++i) {
        const GridColumn &c = model_->columns()[cols[i]];
        // Pixel widths become spreadsheet character widths at about seven pixels each, kept
        // between 4 and 80: 100 pixels gives about 14.3.
        const double width = std::clamp(c.width / 7.0, 4.0, 80.0);
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), width, nullptr);
        if (isNumberKind(c.kind)) {
            numFmt[i] = workbook_add_format(wb);
            // The same order as patternFor, except that a Percent or Int column with no pattern
            // falls to "0.##"; Int exports as "0" in any case.
            QString pattern = model_->fieldFormat(c.field);
            if (pattern.isEmpty())
                pattern = c.format;
            if (pattern.isEmpty())
                pattern = c.kind == GridColumn::Money ? (G.MoneyFormatSigned.isEmpty() ? QStringLiteral(",0.00") : G.MoneyFormatSigned)
                        : c.kind == GridColumn::Qty ? QStringLiteral("0.####") : QStringLiteral("0.##");
            const QByteArray nf = excelNumberFormat(pattern, c.kind);
            format_set_num_format(numFmt[i], nf.constData());
        }
    }

    lxw_row_t r = 0;
    for (int i = 0; i < cols.size(); ++i)
        worksheet_write_string(ws, r, lxw_col_t(i), model_->columns()[cols[i]].caption.toUtf8().constData(), head);
    ++r;

    // Empty values leave blank cells. Numbers go out as doubles read from Money's text, dates as
    // spreadsheet dates so they sort and filter, Bool as a boolean, and everything else as text.
    auto writeRow = [&](int row) {
        for (int i = 0; i < cols.size(); ++i) {
            const GridColumn &c = model_->columns()[cols[i]];
            const QVariant v = model_->value(row, c.field);
            if (isNull(v))
                continue;
            const lxw_col_t col = lxw_col_t(i);
            if (isNumberKind(c.kind)) {
                const Money m = Money::fromVariant(v);
                if (c.blankZero && m.isZero())
                    continue;
                // a spreadsheet keeps binary numbers; the exact value ends here
                worksheet_write_number(ws, r, col, m.toString().toDouble(), numFmt[i]);
            } else if (c.kind == GridColumn::Date || c.kind == GridColumn::DateTime) {
                const QDateTime dt = toDateTime(v);
                if (!dt.isValid()) {
                    worksheet_write_string(ws, r, col, v.toString().toUtf8().constData(), nullptr);
                    continue;
                }
                // Date columns drop the time, so the cell holds the day alone.
                lxw_datetime d{dt.date().year(), dt.date().month(), dt.date().day(),
                               c.kind == GridColumn::Date ? 0 : dt.time().hour(),
                               c.kind == GridColumn::Date ? 0 : dt.time().minute(),
                               c.kind == GridColumn::Date ? 0.0 : double(dt.time().second())};
                worksheet_write_datetime(ws, r, col, &d, c.kind == GridColumn::Date ? dateFmt : dateTimeFmt);
            } else if (c.kind == GridColumn::Bool) {
                worksheet_write_boolean(ws, r, col, truthy(v), nullptr);
            } else {
                worksheet_write_string(ws, r, col, v.toString().toUtf8().constData(), nullptr);
            }
        }
        ++r;
    };

    // Groups are written in the flat order of groups_, which is depth-first, so each group row
    // comes before its sub-groups; two spaces of indent per level show the nesting.
    if (model_->groupCount() > 0) {
        // each group row, and after a group of the last level its lines
        const int last = model_->groupDepth() - 1;
        for (int g = 0; g < model_->groupCount(); ++g) {
            const QString indent(2 * model_->groupLevel(g), QLatin1Char(' '));
            worksheet_write_string(ws, r, 0, (indent + model_->groupText(g)).toUtf8().constData(), groupFmt);
            ++r;
            if (model_->groupLevel(g) == last)
                for (int row : model_->groupRows(g))
                    writeRow(row);
        }
    } else {
        for (int row : model_->shownRows())
            writeRow(row);
    }
    // The footer row holds each shown column's footer text as text, not as a number.
    if (!model_->footer().isEmpty()) {
        for (int i = 0; i < cols.size(); ++i) {
            const QString t = model_->footerTextForColumn(cols[i]);
            if (!t.isEmpty())
                worksheet_write_string(ws, r, lxw_col_t(i), t.toUtf8().constData(), footFmt);
        }
    }
    // The file is written at close, so errors in creating it surface here.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(err)) + QStringLiteral("：") + path;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- group-by box

GridGroupBox::GridGroupBox(Grid *grid, QWidget *parent) : QWidget(parent), grid_(grid)
{
    setObjectName(QStringLiteral("groupBox"));
    setToolTip(QStringLiteral("右键点击分组栏目可取消该栏分组"));
}

QSize GridGroupBox::sizeHint() const
{
    return {100, fontMetrics().height() + 14};
}

QVector<QPair<QString, QRect>> GridGroupBox::chips() const
{
    // One chip per group field is laid out from the left, each as wide as its caption plus
    // padding, with a 14-pixel gap that paintEvent fills with the arrow between levels.
    QVector<QPair<QString, QRect>> out;
    const GridModel *m = grid_->model();
    int x = 6;
    for (const QString &f : m->groupFields()) {
        const int c = m->columnOf(f);
        const QString caption = c >= 0 ? m->columns()[c].caption : f;
        // A caption 40 pixels wide gives a 56-pixel chip, and the next chip starts 70 pixels
        // further right.
        const int w = fontMetrics().horizontalAdvance(caption) + 16;
        out.append({f, QRect(x, 3, w, height() - 6)});
        x += w + 14;
    }
    return out;
}

QRect GridGroupBox::fieldRect(const QString &field) const
{
    for (const auto &c : chips())
        if (c.first.compare(field, Qt::CaseInsensitive) == 0)
            return c.second;
    return {};
}

void GridGroupBox::setHighlighted(bool on)
{
    if (highlighted_ != on) {
        highlighted_ = on;
        update();
    }
}

void GridGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The highlight tint marks a header drag over the box; an empty box shows a hint instead of
    // chips.
    p.fillRect(rect(), highlighted_ ? QColor(0xd6, 0xe6, 0xfa) : QColor(0xf4, 0xf6, 0xf9));
    p.setPen(QColor(0xc0, 0xc6, 0xd0));
    p.drawLine(0, height() - 1, width(), height() - 1);
    const auto list = chips();
    if (list.isEmpty()) {
        p.setPen(QColor(0x80, 0x88, 0x96));
        p.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("拖动栏目标题到此处，按该栏分组"));
        return;
    }
    const GridModel *m = grid_->model();
    for (int i = 0; i < list.size(); ++i) {
        const QRect r = list[i].second;
        p.setPen(QColor(0x9a, 0xa6, 0xb8));
        p.setBrush(QColor(0xe9, 0xee, 0xf5));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x20, 0x30, 0x50));
        const int c = m->columnOf(list[i].first);
        p.drawText(r, Qt::AlignCenter, c >= 0 ? m->columns()[c].caption : list[i].first);
        if (i + 1 < list.size())
            p.drawText(QRect(r.right() + 1, r.top(), 14, r.height()), Qt::AlignCenter, QStringLiteral("›"));
    }
}

void GridGroupBox::contextMenuEvent(QContextMenuEvent *e)
{
    QString field;
    // The chip under the pointer, if there is one, adds an entry that removes just that level.
    for (const auto &c : chips())
        if (c.second.contains(e->pos()))
            field = c.first;
    QMenu menu(this);
    if (!field.isEmpty())
        menu.addAction(QStringLiteral("取消此栏分组"), grid_, [this, field] { grid_->removeGroupField(field); });
    if (!grid_->model()->groupFields().isEmpty())
        menu.addAction(QStringLiteral("取消分组"), grid_, [this] { grid_->groupBy({}); });
    menu.addAction(QStringLiteral("隐藏分组栏"), grid_, [this] { grid_->setGroupBoxVisible(false); });
    menu.exec(e->globalPos());
}

void GridGroupBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // a level double clicked leaves the grouping
    for (const auto &c : chips())
        if (c.second.contains(e->position().toPoint())) {
            grid_->removeGroupField(c.first);
            return;
        }
}

// ---------------------------------------------------------------- footer

GridFooter::GridFooter(Grid *grid, QWidget *parent) : QWidget(parent), grid_(grid)
{
    setObjectName(QStringLiteral("footer"));
    setAutoFillBackground(false);
}

QSize GridFooter::sizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

int GridFooter::columnAt(const QPoint &pos) const
{
    const QTreeView *v = grid_->view();
    // The footer shares the grid's coordinates, so the view viewport's offset is taken off before
    // asking the header; positions past the last section give -1.
    const int offset = v->viewport()->mapTo(grid_, QPoint(0, 0)).x();
    const int logical = v->header()->logicalIndexAt(pos.x() - offset);
    return logical >= 0 && logical < grid_->model()->columnCount() ? logical : -1;
}

void GridFooter::contextMenuEvent(QContextMenuEvent *e)
{
    showMenu(e->pos());
}

void GridFooter::showMenu(const QPoint &pos)
{
    const int column = columnAt(pos);
    if (column < 0)
        return;
    GridModel *m = grid_->model();
    const GridColumn &c = m->columns()[column];
    // a number column sums; any column counts its filled cells
    const bool number = isNumberKind(c.kind);
    const GridSummary::Kind current = m->footerKindForColumn(column);
    QMenu menu(this);
    const struct {
        const char *text;
        GridSummary::Kind kind;
        bool numbers;
    } items[] = {{"求和", GridSummary::Sum, true},      {"计数", GridSummary::Count, false},
                 {"最小值", GridSummary::Min, true},    {"最大值", GridSummary::Max, true},
                 {"平均值", GridSummary::Average, true}, {"无", GridSummary::None, false}};
    for (const auto &i : items) {
        QAction *a = menu.addAction(QString::fromUtf8(i.text));
        a->setCheckable(true);
        a->setChecked(current == i.kind);
        // Number columns offer every kind; other columns offer only Count and None, with the rest
        // shown disabled.
        a->setEnabled(number || !i.numbers);
        const GridSummary::Kind kind = i.kind;
        // Choosing a kind rewrites the footer entry for this column; summariesChanged then
        // repaints the footer.
        connect(a, &QAction::triggered, this, [m, column, kind] { m->setFooterKindForColumn(column, kind); });
    }
    menu.exec(mapToGlobal(pos));
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xee, 0xf1, 0xf5));
    p.setPen(QColor(0xc0, 0xc6, 0xd0));
    p.drawLine(0, 0, width(), 0);
    const GridModel *m = grid_->model();
    if (m->footer().isEmpty())
        return;
    const QTreeView *v = grid_->view();
    const QHeaderView *h = v->header();
    const int offset = v->viewport()->mapTo(grid_, QPoint(0, 0)).x();
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // the shown columns in their order, with their footer texts
    struct Cell {
        int logical, x, width;
        QString text;
    };
    QVector<Cell> cells;
    // Cells follow the header's visual order and live positions, so footer texts stay lined up
    // with their columns as these move, resize and scroll.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical < 0 || logical >= m->columnCount() || h->isSectionHidden(logical))
            continue;
        cells.append({logical, offset + h->sectionViewportPosition(logical), h->sectionSize(logical), m->footerTextForColumn(logical)});
    }
    p.setPen(QColor(0x20, 0x30, 0x50));
    for (int i = 0; i < cells.size(); ++i) {
        const Cell &c = cells[i];
        if (c.text.isEmpty())
            continue;
        // Anything but a text column is right aligned, like the cells above it.
        const bool right = m->columns()[c.logical].kind != GridColumn::Text;
        // a text wider than its column takes the room of empty neighbours: a
        // number those before it first, a text those after it first
        int from = c.x, to = c.x + c.width;
        const int wanted = p.fontMetrics().horizontalAdvance(c.text) + 6;
        auto widenLeft = [&] {
            // Widening stops at the first neighbour that has its own text. A 60-pixel money column
            // whose sum needs 100 pixels takes the empty column on its left, and then, if still
            // short, the one on its right.
            for (int j = i - 1; to - from < wanted && j >= 0 && cells[j].text.isEmpty(); --j)
                from = cells[j].x;
        };
        auto widenRight = [&] {
            for (int j = i + 1; to - from < wanted && j < cells.size() && cells[j].text.isEmpty(); ++j)
                to = cells[j].x + cells[j].width;
        };
        if (right) {
            widenLeft();
            widenRight();
        } else {
            widenRight();
            widenLeft();
        }
        // Three pixels of margin on each side; a text still too wide is elided at its right.
        const QRect cell(from + 3, 1, to - from - 6, height() - 2);
        p.drawText(cell, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(c.text, Qt::ElideRight, cell.width()));
    }
}

} // namespace core
