/*
 * Binds form widgets to the fields of an Archive and keeps the two in step. bind() records a
 * Binding, wires the widget's change signal to write(), and show() copies the record's value back
 * into the widget. The archive's signals drive the rest: stateChanged swaps the button pair,
 * disables the further buttons and locked widgets, reapplies editability and reloads; recordShown
 * reloads everything; fieldChanged refreshes only that field's boxes. loading_ keeps programmatic
 * updates from being written back into the record, and writing_ keeps the field being written from
 * being redisplayed under the user's typing.
 */
#include "ArchivePanel.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "FormParts.h"
#include "GridTools.h"
#include "Session.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>
#include "ArchivesNamespace.h"

namespace archives {

namespace {

// stateChanged compares the first button's text with this caption to tell whether the pair still
// shows its browse captions.
const QString NewCaption = QStringLiteral("新增");

// Widths of the text columns of a table, so a box never takes more than the column holds.
int columnLength(const QString &table, const QString &field)
{
    // Keyed by the table name as passed; field names inside are lowercased, and columns whose
    // length is null (non-text columns) are not stored, so they read as 0.
    static QHash<QString, QHash<QString, int>> cache;
    auto it = cache.find(table);
    if (it == cache.end()) {
        QHash<QString, int> widths;
        try {
            // The catalog is queried with the table name lowered on the server, so mixed-case
            // table names given by callers still match.
            QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select column_name, character_maximum_length from information_schema.columns "
                                                               "where table_schema = current_schema() and table_name = lower(?)"),
                                    {table});
            while (q.next())
                if (!q.value(1).isNull())
                    widths.insert(q.value(0).toString().toLower(), q.value(1).toInt());
        } catch (const DbError &) {
            // not kept: the next box asks again once the server answers
            return 0;
        }
        it = cache.insert(table, widths);
    }
    // A field the table lacks, or a non-text field, gives 0, which callers treat as "set no
    // maximum length".
    return it->value(field.toLower(), 0);
}

// Formats are tried in order and the first valid parse wins, so an eight-digit string with no
// separators fails the first two and is taken by yyyyMMdd; blank or unmatched text gives an
// invalid QDate, which read() turns into null.
QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *f : {"yyyy-MM-dd", "yyyy-M-d", "yyyyMMdd", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

ArchivePanel::ArchivePanel(Archive *archive, QWidget *owner) : QObject(owner), archive_(archive), owner_(owner)
{
    connect(archive_, &Archive::stateChanged, this, &ArchivePanel::stateChanged);
    connect(archive_, &Archive::recordShown, this, &ArchivePanel::load);
    // A change caused by this panel's own write() is skipped so the box being typed into is not
    // reset; loading_ is saved and restored so the resulting setText does not trigger a write
    // back.
    connect(archive_, &Archive::fieldChanged, this, [this](const QString &field) {
        if (field == writing_)
            return;
        const bool was = loading_;
        loading_ = true;
        for (const Binding &b : bindings_)
            if (b.w && b.field.compare(field, Qt::CaseInsensitive) == 0)
                show(b);
        loading_ = was;
    });
    connect(archive_, &Archive::focusRequested, this, [this](const QString &field) {
        // Only the first binding of the field gets the focus; a deleted widget gives null and
        // nothing happens.
        if (QWidget *w = widgetOf(field))
            w->setFocus();
    });
}

void ArchivePanel::setButtons(QAbstractButton *first, QAbstractButton *second, const QList<QAbstractButton *> &further)
{
    first_ = first;
    second_ = second;
    further_.clear();
    for (QAbstractButton *b : further)
        further_ << b;
}

// The change lambda captures the widget, not the Binding, and looks the binding up each time,
// because appending to bindings_ may move earlier entries; the reference b is only used within
// this call.
void ArchivePanel::bind(QWidget *w, const QString &field, Kind kind, bool readOnly)
{
    bindings_.append({w, field, kind, readOnly});
    const Binding &b = bindings_.last();
    auto changed = [this, w] {
        // Changes are ignored while the panel is loading values or the archive is not editing;
        // read-only and locked boxes never write.
        if (loading_ || !archive_->editing())
            return;
        if (const Binding *x = bindingOf(w))
            if (!x->readOnly && !lockedBoxes_.contains(x->w))
                write(*x);
    };
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        connect(e, &QLineEdit::textChanged, this, changed);
        if (kind == Text) {
            if (const int n = columnLength(archive_->kind().table, field); n > 0)
                e->setMaxLength(n);
        } else if (kind == Int) {
            // At most 9 digits with an optional minus keeps the value within int; Number and Money
            // allow 14 integer digits and up to 4 decimals.
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}")), e));
        } else if (kind == Number || kind == Money) {
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,14}(\\.\\d{0,4})?")), e));
        }
        if (kind != Text && kind != Date)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (kind == Date)
            e->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // a drop-down that may not be changed reads like a read-only box, not greyed out
        QPalette pal = c->palette();
        // The active colours are copied into the disabled group, so disabling the box in
        // applyEditable does not grey its text.
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::Base, QPalette::Button})
            pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
        c->setPalette(pal);
        // A Lookup combo's value is its item data, so it reacts to index changes; other combos
        // store their text.
        if (b.kind == Lookup)
            connect(c, &QComboBox::currentIndexChanged, this, changed);
        else
            connect(c, &QComboBox::currentTextChanged, this, changed);
        if (c->isEditable() && c->lineEdit())
            if (const int n = columnLength(archive_->kind().table, field); n > 0)
                c->lineEdit()->setMaxLength(n);
    } else if (auto *x = qobject_cast<QCheckBox *>(w)) {
        QPalette pal = x->palette();
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::Base})
            pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
        x->setPalette(pal);
        connect(x, &QCheckBox::toggled, this, changed);
    }
    // The first show runs under loading_ so the widget's change signal does not write the value
    // back; applyEditable then sets the new box's editability for the current state.
    const bool was = loading_;
    loading_ = true;
    show(b);
    loading_ = was;
    applyEditable();
}

QWidget *ArchivePanel::widgetOf(const QString &field) const
{
    for (const Binding &b : bindings_)
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return b.w;
    return nullptr;
}

// The pointer refers into bindings_ and stays valid only until the list changes.
const ArchivePanel::Binding *ArchivePanel::bindingOf(const QObject *w) const
{
    for (const Binding &b : bindings_)
        if (b.w == w)
            return &b;
    return nullptr;
}

void ArchivePanel::setLocked(QWidget *w, bool locked)
{
    // Removing before appending keeps at most one entry per widget.
    lockedBoxes_.removeAll(w);
    if (locked)
        lockedBoxes_ << w;
    applyEditable();
}

void ArchivePanel::applyEditable()
{
    const bool editing = archive_->editing();
    for (const Binding &b : bindings_) {
        if (!b.w)
            continue;
        const bool ro = b.readOnly || !editing || lockedBoxes_.contains(b.w);
        // Line edits become read-only so their text stays selectable; other widgets are disabled
        // and rely on the palettes set in bind() to stay readable.
        if (auto *e = qobject_cast<QLineEdit *>(b.w))
            e->setReadOnly(ro);
        else
            b.w->setEnabled(!ro);
    }
}

void ArchivePanel::stateChanged(int state)
{
    // Any state other than Browse counts as editing. The pair is toggled only when its caption
    // disagrees with the state, so repeated calls for the same state leave it alone; the final
    // load() lets Money boxes switch between formatted and plain text.
    const bool editing = state != Archive::Browse;
    if (first_ && second_ && (first_->text() == NewCaption) == editing)
        FormParts::ToggleEditButtons(first_, second_, {});
    for (const QPointer<QAbstractButton> &b : further_)
        if (b)
            b->setEnabled(!editing);
    for (const QPointer<QWidget> &w : locked_)
        if (w)
            w->setEnabled(!editing);
    applyEditable();
    load();
}

int ArchivePanel::ColumnWidth(const QString &table, const QString &field)
{
    return columnLength(table, field);
}

QString ArchivePanel::plainNumber(const QVariant &v)
{
    // Invalid, null or blank values give an empty string.
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return {};
    QString s = core::Money::fromVariant(v).toString();
    // Trailing zeros and then a bare point are chopped, so text such as "12.5000" becomes "12.5";
    // a negative zero left over is shown as "0".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

void ArchivePanel::show(const Binding &b)
{
    if (!b.w)
        return;
    const QVariant v = archive_->value(b.field);
    const bool isNull = !v.isValid() || v.isNull();
    QString text;
    switch (b.kind) {
    case Text:
    case Combo:
        text = v.toString();
        break;
    case Int:
        text = isNull ? QString() : QString::number(Sql::toInt(v));
        break;
    case Number:
        text = plainNumber(v);
        break;
    case Money:
        // An editable Money box shows nothing for null, plain digits while editing so the user can
        // type over them, and otherwise the money format, falling back to "0.00" when
        // G.MoneyFormat is empty.
        if (isNull && !b.readOnly)
            text.clear();
        else if (archive_->editing() && !b.readOnly)
            text = plainNumber(v);
        else
            text = FloatFormat::format(G.MoneyFormat.isEmpty() ? QStringLiteral("0.00") : G.MoneyFormat, core::Money::fromVariant(v));
        break;
    case Date: {
        const QDateTime dt = v.toDateTime();
        // A value that converts to a date-time shows its date part; otherwise a plain date is
        // tried, and anything else shows empty.
        text = dt.isValid() ? dt.date().toString(QStringLiteral("yyyy-MM-dd")) : (v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")) : QString());
        break;
    }
    default:
        break;
    }
    if (auto *e = qobject_cast<QLineEdit *>(b.w)) {
        // Text is set only when it differs, which avoids a change signal and a cursor jump in the
        // box being edited.
        if (e->text() != text)
            e->setText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(b.w)) {
        if (b.kind == Lookup) {
            int found = -1;
            // Items are matched by their data as int; a null value or no match selects index -1,
            // leaving the drop-down blank.
            for (int i = 0; i < c->count() && !isNull; ++i)
                if (Sql::toInt(c->itemData(i)) == Sql::toInt(v)) {
                    found = i;
                    break;
                }
            c->setCurrentIndex(found);
        } else if (c->isEditable()) {
            if (c->currentText() != text)
                c->setCurrentText(text);
        } else {
            // findText gives -1 for text not in the list, so an unknown value clears the
            // selection.
            c->setCurrentIndex(c->findText(text));
        }
    } else if (auto *x = qobject_cast<QCheckBox *>(b.w)) {
        x->setChecked(Sql::toInt(v) != 0);
    }
}

// Reverses show(): Int or Number/Money text that does not parse, or is blank, gives a null
// QVariant; a date is stored as a date-time at midnight; a checked box gives -1 and an unchecked
// one 0.
QVariant ArchivePanel::read(const Binding &b) const
{
    if (auto *e = qobject_cast<QLineEdit *>(b.w)) {
        const QString t = e->text();
        switch (b.kind) {
        case Int: {
            bool ok = false;
            const int n = t.trimmed().toInt(&ok);
            return ok ? QVariant(n) : QVariant();
        }
        case Number:
        case Money: {
            const std::optional<core::Money> m = core::Money::parseInput(t);
            return t.trimmed().isEmpty() || !m ? QVariant() : m->toVariant();
        }
        case Date: {
            const QDate d = parseDate(t);
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
        }
        default:
            return t;
        }
    }
    if (auto *c = qobject_cast<QComboBox *>(b.w)) {
        if (b.kind == Lookup)
            return c->currentIndex() < 0 ? QVariant() : c->itemData(c->currentIndex());
        return c->currentText();
    }
    if (auto *x = qobject_cast<QCheckBox *>(b.w))
        return x->isChecked() ? -1 : 0;
    return {};
}

void ArchivePanel::write(const Binding &b)
{
    // writing_ is set before setValue so the fieldChanged the archive emits for this field is
    // ignored; on DbError it is cleared and the error rethrown, and edited is emitted only after
    // the value was taken.
    writing_ = b.field;
    try {
        archive_->setValue(b.field, read(b));
    } catch (const DbError &) {
        writing_.clear();
        throw;
    }
    writing_.clear();
    emit edited(b.field);
}

void ArchivePanel::load()
{
    // loading_ is restored rather than cleared, so a load inside another loading section keeps the
    // guard on.
    const bool was = loading_;
    loading_ = true;
    for (const Binding &b : bindings_)
        show(b);
    loading_ = was;
}

bool ArchivePanel::firstClick()
{
    return archive_->editing() ? archive_->Save() : archive_->BeginNew();
}

bool ArchivePanel::secondClick()
{
    // Cancel cannot fail, so the second button reports success whenever the archive was editing.
    if (archive_->editing()) {
        archive_->Cancel();
        return true;
    }
    return archive_->BeginChange();
}

void ArchivePanel::addEnterChain(const QList<QWidget *> &chain)
{
    QList<QPointer<QWidget>> c;
    for (QWidget *w : chain) {
        c << w;
        w->installEventFilter(this);
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            // An editable combo's key presses reach its line edit, so that edit is filtered too;
            // eventFilter maps it back to the combo.
            if (box->lineEdit())
                box->lineEdit()->installEventFilter(this);
            // Choosing an item by the user moves on; programmatic selections during loading do
            // not.
            connect(box, &QComboBox::activated, this, [this, box] {
                if (!loading_)
                    focusNext(box);
            });
        }
    }
    chains_ << c;
}

void ArchivePanel::focusNext(QWidget *from)
{
    // The first chain holding the widget with a live widget after it wins; the last widget of a
    // chain, or a deleted successor, moves nothing.
    for (const QList<QPointer<QWidget>> &c : chains_) {
        const int i = c.indexOf(from);
        if (i >= 0 && i + 1 < c.size() && c[i + 1]) {
            c[i + 1]->setFocus();
            return;
        }
    }
}

bool ArchivePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QWidget *w = qobject_cast<QWidget *>(watched);
            if (w && qobject_cast<QComboBox *>(w->parentWidget()))
                w = w->parentWidget();
            for (const QList<QPointer<QWidget>> &c : chains_) {
                // Enter is consumed only on a chain widget that is not its chain's last, so Enter
                // on the last widget reaches its normal handling.
                if (w && c.contains(w) && c.last() != w) {
                    focusNext(w);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ArchivePanel::Export(Grid *grid, const QString &title)
{
    // Without right 235 nothing is exported and false is returned.
    if (!Session::CheckRight(235))
        return false;
    return GridTools::SaveGridAsExcel(grid, title);
}

void ArchivePanel::FillOrganisations(QComboBox *box, bool ownOnly)
{
    // Opens the organisation data set if needed and rebuilds the list: each item shows the shop
    // name and carries the shopid as data; ownOnly keeps only the operator's own shop.
    DM->OpenIfClosed(DM->QMain);
    box->clear();
    DataSet &q = DM->QMain;
    const int shop = q.fieldIndex(QStringLiteral("shopid"));
    const int name = q.fieldIndex(QStringLiteral("shop"));
    for (int r = 0; r < q.recordCount(); ++r) {
        const int id = Sql::toInt(q.valueAt(r, shop));
        if (ownOnly && id != G.OperatorShopId)
            continue;
        box->addItem(q.valueAt(r, name).toString(), id);
    }
}

QString ArchivePanel::OrganisationName(int shopid)
{
    // Does not open the data set; when DM is missing, the set is inactive or the id is not found,
    // the id itself is returned as text, e.g. 7 gives "7".
    if (DM && DM->QMain.isActive()) {
        DataSet &q = DM->QMain;
        const int shop = q.fieldIndex(QStringLiteral("shopid"));
        for (int r = 0; r < q.recordCount(); ++r)
            if (Sql::toInt(q.valueAt(r, shop)) == shopid)
                return q.valueAt(r, q.fieldIndex(QStringLiteral("shop"))).toString();
    }
    return QString::number(shopid);
}

} // namespace archives
