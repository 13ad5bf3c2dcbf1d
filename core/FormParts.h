#pragma once
// Small builders the dialog pages share: named buttons, edits, check boxes
// and page titles in the program's one look.

#include <QString>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;


namespace core {

namespace FormParts {
// A button that Enter in a box of its dialog does not press.
QPushButton *button(QWidget *parent, const char *name, const QString &text);
QLineEdit *edit(QWidget *parent, const char *name, bool password = false);
QCheckBox *check(QWidget *parent, const char *name, const QString &text);
QLabel *pageTitle(QWidget *parent, const QString &text);
// Closes a form the way its 退出 does: in the main window the whole sub-window
// that holds it goes (the form's own close question still asks first), so no
// empty frame stays behind; a form standing alone closes itself.
void closeForm(QWidget *form);
// Makes a click on the button close the form as above.
void closeOnClick(QAbstractButton *button, QWidget *form);
// 退出 of a list window.
QPushButton *exitButton(QWidget *form, const char *name);
} // namespace FormParts

} // namespace core
