#pragma once
// Driving a form as a person does: mouse clicks and key strokes on the real
// widgets, never a handler called directly. The walk tests of every form use
// these; questions are answered through the scripted messages of TestEnv.
//
// Every step returns once Qt has handled its events; a step that cannot be
// done (no such item, no dialog) returns false or nullptr so the test can say so.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include "Libraries.h"

namespace core { class Grid; }
class QAbstractItemView;
class QComboBox;
class QWidget;

namespace Walk {

// The left button in the middle of a widget (buttons, check boxes, boxes).
void click(QWidget *w);
void doubleClick(QWidget *w);
// A key on the widget that has it (the focused one when w is nullptr).
void key(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void enter(QWidget *w);
// Clicks into a box, selects what it holds and types the text over it.
void type(QWidget *box, const QString &text);

// Grids. A row is a data row of the grid's data set; field names its column
// (empty: the first shown column).
bool clickRow(Grid *g, int row, const QString &field = {});
bool doubleClickRow(Grid *g, int row, const QString &field = {});
// The empty part of the grid below its last row.
void doubleClickBlank(Grid *g);
// Clicks a cell of the current row, types over it and confirms with Enter.
bool editCell(Grid *g, int row, const QString &field, const QString &text);
// The data row whose cell in field shows text; -1 when none does.
int rowShowing(const Grid *g, const QString &field, const QString &text);

// Drop-downs: the pop-up opened with the mouse and the item clicked, or opened
// with Alt+Down and walked with the arrow keys to the item and Enter.
bool chooseByMouse(QComboBox *c, const QString &text);
bool chooseByKeys(QComboBox *c, const QString &text);
// A list or tree item by its text: clicked, double clicked, or clicked and Enter.
bool clickItem(QAbstractItemView *v, const QString &text);
bool doubleClickItem(QAbstractItemView *v, const QString &text);
bool enterOnItem(QAbstractItemView *v, const QString &text);

// The shared selection dialog once a form has opened it (waits a moment for it).
QWidget *selectionDialog();
// In the selection dialog's product page: the product searched by its name,
// its row double clicked, the quantity (and price, when given) typed, and
// 选择 clicked. False when the product is not listed or the dialog is not open.
bool pickProduct(const QString &name, const QString &quantity = QStringLiteral("1"), const QString &price = {});
// In the contact page: the contact's row double clicked.
bool pickContact(const QString &name);

// The right button on a point of a widget, and in the pop-up menu that opens
// the entry with that text clicked. entries (when given) receives the menu's
// entries as shown, a ticked one as "[x]text" and a disabled one as "(text)".
// False when no menu opened or it has no such enabled entry (it is then closed).
bool contextMenu(QWidget *w, const QPoint &at, const QString &entry, QStringList *entries = nullptr);
// A grid's header of a column dragged with the mouse and let go on a point of another widget.
bool dragHeader(Grid *g, const QString &field, QWidget *onto, const QPoint &at);

// A visible top-level window of a class (a dialog a form opened), waiting a moment for it.
QWidget *window(const char *className);

} // namespace Walk
