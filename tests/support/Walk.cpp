/*
 * Drives widgets in the test's own process the way a person would: mouse clicks at computed
 * points, key strokes, input-method commits for non-Latin text, combo box pop-ups, context menus,
 * header drags, and finding top-level windows by class. Most actions make the target's window
 * active first, as a real press would, and end with settle(), so posted events are handled before
 * the caller looks at the result. Functions that return bool give false when the row, item, widget
 * or pop-up they need was not found or did not appear.
 */
#include "Walk.h"
#include "DataSet.h"
#include "Grid.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"

namespace Walk {

namespace {

void settle()
{
    // Events posted while the first batch is handled are delivered by the second and third calls.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A mouse press on a window makes it the active one, as the window system does.
void activate(QWidget *w)
{
    QWidget *top = w->window();
    // Activation only happens when the top-level window differs, so repeated actions on one window
    // send no extra activation events.
    if (QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        settle();
    }
}

int columnOf(const Grid *g, const QString &field)
{
    // A named field goes through the model, which may give -1, and callers treat that as failure.
    // With no field, the first visible column in visual order is used, falling back to 0 when
    // every column is hidden.
    if (!field.isEmpty())
        return g->model()->columnOf(field);
    const QHeaderView *h = g->view()->header();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

// The centre of a data row's cell in the grid's viewport, scrolled into view.
bool cellPoint(Grid *g, int row, const QString &field, QPoint *at)
{
    const int column = columnOf(g, field);
    // The std::max keeps -1 out of the lookup; the check below rejects that case anyway.
    const QModelIndex idx = g->model()->indexOfDataRow(row, std::max(column, 0));
    if (column < 0 || !idx.isValid())
        return false;
    g->view()->scrollTo(idx);
    settle();
    const QRect r = g->view()->visualRect(idx);
    // An index that is not laid out, for instance a hidden row, has no valid rectangle.
    if (!r.isValid())
        return false;
    *at = r.center();
    return true;
}

QModelIndex itemIndex(QAbstractItemView *v, const QString &text)
{
    // Searches the whole tree below the root for the first item whose display text matches
    // exactly.
    const QModelIndexList found = v->model()->match(v->model()->index(0, 0, v->rootIndex()), Qt::DisplayRole, text, 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

QModelIndex comboIndex(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    // Uses the combo's model column and root, so the index is the one its pop-up view shows.
    return i < 0 ? QModelIndex() : c->model()->index(i, c->modelColumn(), c->rootModelIndex());
}

bool popupShown(QComboBox *c)
{
    return QTest::qWaitFor([c] { return c->view()->isVisible(); }, 10000);
}

bool popupGone(QComboBox *c)
{
    const bool gone = QTest::qWaitFor([c] { return !c->view()->isVisible(); }, 10000);
    settle();
    return gone;
}

// Latin text as key strokes; Chinese text as a person enters it, committed by the input method.
void keyIn(QWidget *target, const QString &text)
{
    QString run;
    bool latin = true;
    // Sends the pending run either as key clicks or as one input-method commit, then starts a new
    // run.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (latin) {
            QTest::keyClicks(target, run);
        } else {
            QInputMethodEvent e;
            e.setCommitString(run);
            QCoreApplication::sendEvent(target, &e);
        }
        run.clear();
    };
    // Text is cut into runs at each change between ASCII and other characters. "AB货号1" becomes
    // keys "AB", a commit of "货号", then key "1".
    for (const QChar ch : text) {
        const bool l = ch.unicode() < 0x80;
        if (l != latin) {
            flush();
            latin = l;
        }
        run += ch;
    }
    flush();
}

} // namespace

void click(QWidget *w)
{
    activate(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

void doubleClick(QWidget *w)
{
    activate(w);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    // A null widget means whatever has focus; with no focus nothing is sent.
    QWidget *target = w ? w : QApplication::focusWidget();
    if (!target)
        return;
    QTest::keyClick(target, k, modifiers);
    settle();
}

void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

void type(QWidget *box, const QString &text)
{
    QWidget *target = box;
    // An editable combo is typed into through its line edit.
    if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        target = c->lineEdit();
    activate(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    // Ctrl+A selects the old text so the new text replaces it; an empty text deletes the selection
    // instead.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        keyIn(target, text);
    settle();
}

bool clickRow(Grid *g, int row, const QString &field)
{
    QPoint at;
    if (!cellPoint(g, row, field, &at))
        return false;
    activate(g);
    // Mouse events of an item view are taken by its viewport, and the point is in viewport
    // coordinates.
    QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return true;
}

bool doubleClickRow(Grid *g, int row, const QString &field)
{
    QPoint at;
    if (!cellPoint(g, row, field, &at))
        return false;
    activate(g);
    // The single click first makes the row current, as the first press of a real double click
    // would.
    QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return true;
}

void doubleClickBlank(Grid *g)
{
    activate(g);
    QWidget *vp = g->view()->viewport();
    const int rows = g->model()->rowCount();
    // An empty grid is double-clicked 8 px from the top. Otherwise the point is below the last row
    // by half a row height, at least 4 px: last row bottom 119 and height 20 give y 129. The point
    // is then clamped inside the viewport, with x at most 40.
    int y = 8;
    if (rows > 0) {
        const QRect last = g->view()->visualRect(g->model()->index(rows - 1, 0));
        y = last.bottom() + std::max(4, last.height() / 2);
    }
    const QPoint at(std::min(40, vp->width() / 2), std::min(y, vp->height() - 2));
    QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

bool editCell(Grid *g, int row, const QString &field, const QString &text)
{
    if (!clickRow(g, row, field))
        return false;
    // F2 opens the cell's editor, which takes focus. If the focus is still on the view, no editor
    // opened and the edit fails.
    QTest::keyClick(g->view(), Qt::Key_F2);
    settle();
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == g->view())
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    keyIn(editor, text);
    // Return commits the edit.
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    return true;
}

int rowShowing(const Grid *g, const QString &field, const QString &text)
{
    const GridModel *m = g->model();
    const int column = m->columnOf(field);
    if (column < 0)
        return -1;
    // Only data rows are searched, and each displayed text is compared trimmed. The first match
    // wins; -1 means an unknown field or no match.
    for (int r = 0; r < m->rowCountOfData(); ++r)
        if (m->displayText(r, column).trimmed() == text)
            return r;
    return -1;
}

bool chooseByMouse(QComboBox *c, const QString &text)
{
    // the item is looked for once the list is dropped down: some lists offer other rows then
    activate(c);
    // on the arrow: a click in the text of an editable list only puts the cursor there
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.subControls = QStyle::SC_All;
    // The arrow's place depends on the style; when the style gives none, the centre of the combo
    // is clicked.
    const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, arrow.isValid() ? arrow.center() : c->rect().center());
    if (!popupShown(c))
        return false;
    const QModelIndex idx = comboIndex(c, text);
    if (!idx.isValid()) {
        c->hidePopup();
        return false;
    }
    QAbstractItemView *v = c->view();
    v->scrollTo(idx);
    // a release right after the pop-up opened belongs to the opening click
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QPoint at = v->visualRect(idx).center();
    // The pointer moves onto the item first, so the view's hover follows it as it would under a
    // real mouse.
    QTest::mouseMove(v->viewport(), at);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return popupGone(c);
}

bool chooseByKeys(QComboBox *c, const QString &text)
{
    activate(c);
    // Alt+Down opens the pop-up without the mouse.
    QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
    if (!popupShown(c))
        return false;
    const QModelIndex idx = comboIndex(c, text);
    if (!idx.isValid()) {
        // With no matching item, Escape closes the pop-up before false is returned.
        QTest::keyClick(c->view(), Qt::Key_Escape);
        popupGone(c);
        return false;
    }
    QAbstractItemView *v = c->view();
    // Each key moves one row toward the target; with no current row it starts with Down. The guard
    // stops after 500 keys if the target row is never reached.
    for (int guard = 0; guard < 500 && v->currentIndex().row() != idx.row(); ++guard)
        QTest::keyClick(v, v->currentIndex().row() < idx.row() || !v->currentIndex().isValid() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(v, Qt::Key_Return);
    return popupGone(c);
}

// The centre of the item showing text, scrolled into view in an active window.
bool itemPoint(QAbstractItemView *v, const QString &text, QPoint *at)
{
    const QModelIndex idx = itemIndex(v, text);
    if (!idx.isValid())
        return false;
    v->scrollTo(idx);
    // Scrolling, activation and settling come before the rectangle is measured, so the point
    // matches the laid-out view.
    activate(v);
    settle();
    *at = v->visualRect(idx).center();
    return true;
}

bool clickItem(QAbstractItemView *v, const QString &text)
{
    QPoint at;
    if (!itemPoint(v, text, &at))
        return false;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return true;
}

bool doubleClickItem(QAbstractItemView *v, const QString &text)
{
    QPoint at;
    if (!itemPoint(v, text, &at))
        return false;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return true;
}

bool enterOnItem(QAbstractItemView *v, const QString &text)
{
    QPoint at;
    if (!itemPoint(v, text, &at))
        return false;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The click makes the item current, so Return acts on it.
    QTest::keyClick(v, Qt::Key_Return);
    settle();
    return true;
}

// A class named without its library's namespace (TGGXZ for archives::TGGXZ).
static bool isA(const QObject *o, const char *className)
{
    // Base classes are walked as well, so a subclass of the named class matches. The "::" prefix
    // keeps XTGGXZ from matching TGGXZ.
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        const QByteArray name(m->className());
        if (name == className || name.endsWith(QByteArray("::") + className))
            return true;
    }
    return false;
}

bool contextMenu(QWidget *w, const QPoint &at, const QString &entry, QStringList *entries)
{
    // the menu runs its own loop: it is answered from a timer while it shows
    bool clicked = false, seen = false;
    // The menu's own loop blocks sendEvent below, so a 20 ms timer answers it. After 250 ticks
    // (about 5 s) with no menu, the timer stops and gives up. Disabled entries are listed as
    // "(text)" and checked ones as "[x]text". Only an enabled entry with exactly the given text is
    // clicked, the last such one if several; otherwise the menu is closed so its loop ends. The
    // result is true only when a menu was seen and an entry clicked.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            if (++ticks > 250)
                timer.stop();
            return;
        }
        timer.stop();
        seen = true;
        QAction *target = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (entries)
                *entries << (!a->isEnabled() ? QLatin1Char('(') + a->text() + QLatin1Char(')')
                             : a->isChecked() ? QStringLiteral("[x]") + a->text() : a->text());
            if (a->text() == entry && a->isEnabled())
                target = a;
        }
        if (target) {
            QTest::mouseMove(menu, menu->actionGeometry(target).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
            clicked = true;
        } else {
            menu->close();
        }
    });
    timer.start();
    activate(w);
    // The point is in w's coordinates; its global position is mapped from it.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    // a menu shown without its own loop is still open here
    (void)QTest::qWaitFor([&] { return !timer.isActive(); }, 6000);
    settle();
    return seen && clicked;
}

bool dragHeader(Grid *g, const QString &field, QWidget *onto, const QPoint &at)
{
    const int c = columnOf(g, field);
    if (c < 0 || !onto)
        return false;
    QHeaderView *h = g->view()->header();
    QWidget *vp = h->viewport();
    // The press starts in the middle of the column's section. The drop point is converted from
    // onto's coordinates through global ones into the header viewport's.
    const QPoint from(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    const QPoint to = vp->mapFromGlobal(onto->mapToGlobal(at));
    activate(vp);
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    // the way there in a few steps, the button held
    for (int i = 1; i <= 4; ++i) {
        // From (50,10) to (250,90) this moves through (100,30), (150,50), (200,70) and (250,90).
        // Each move reports no changed button but the left one held.
        const QPoint p = from + (to - from) * i / 4;
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    settle();
    return true;
}

QWidget *window(const char *className)
{
    QWidget *found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (isA(w, className) && w->isVisible()) {
                found = w;
                return true;
            }
        return false;
    }, 2000);
    settle();
    return found;
}

QWidget *selectionDialog()
{
    return window("TGGXZ");
}

bool pickProduct(const QString &name, const QString &quantity, const QString &price)
{
    // Searches for the name, double-clicks the row whose 品名 shows it exactly, fills the quantity
    // and, if given, the price, then presses b7. An empty price leaves the price box as it is.
    QWidget *d = selectionDialog();
    if (!d)
        return false;
    auto *goods = d->findChild<Grid *>(QStringLiteral("gvGoods"));
    auto *search = d->findChild<QLineEdit *>(QStringLiteral("eGoodsSearch"));
    if (!goods || !search || !goods->isVisible())
        return false;
    type(search, name);
    const int row = rowShowing(goods, QStringLiteral("品名"), name);
    if (row < 0 || !doubleClickRow(goods, row, QStringLiteral("品名")))
        return false;
    // the simple or the pack half of the entry panel, whichever is shown
    auto *qty = d->findChild<QLineEdit *>(QStringLiteral("eQty"));
    auto *priceBox = d->findChild<QLineEdit *>(QStringLiteral("ePrice"));
    // When the plain quantity box is hidden, the pack quantity and pack price boxes are used
    // instead.
    if (qty && !qty->isVisible()) {
        qty = d->findChild<QLineEdit *>(QStringLiteral("ePacks"));
        priceBox = d->findChild<QLineEdit *>(QStringLiteral("ePackPrice"));
    }
    if (!qty || !priceBox)
        return false;
    type(qty, quantity);
    if (!price.isEmpty())
        type(priceBox, price);
    auto *choose = d->findChild<QPushButton *>(QStringLiteral("b7"));
    if (!choose)
        return false;
    click(choose);
    return true;
}

bool pickContact(const QString &name)
{
    QWidget *d = selectionDialog();
    if (!d)
        return false;
    auto *contacts = d->findChild<Grid *>(QStringLiteral("gvContacts"));
    if (!contacts || !contacts->isVisible())
        return false;
    // The contacts already listed are looked at first; a search is typed only when the name is not
    // among them.
    int row = rowShowing(contacts, QStringLiteral("名称"), name);
    if (row < 0) {
        type(d->findChild<QLineEdit *>(QStringLiteral("eContactSearch")), name);
        row = rowShowing(contacts, QStringLiteral("名称"), name);
    }
    return row >= 0 && doubleClickRow(contacts, row, QStringLiteral("名称"));
}

} // namespace Walk
