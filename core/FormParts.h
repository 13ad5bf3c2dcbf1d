#pragma once
// Small builders the dialog pages share: named buttons, edits, check boxes
// and page titles in the program's one look.

#include <QString>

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
// 退出 of a list window: closes the form, or the sub-window that holds it in the main window.
QPushButton *exitButton(QWidget *form, const char *name);
} // namespace FormParts

} // namespace core
