#pragma once
// Small builders the dialog pages share: named buttons, edits, check boxes
// and page titles in the program's one look.

#include <QString>
#include <QVariantList>
#include <initializer_list>

class QAbstractButton;
class QCheckBox;
class QComboBox;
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
// 新增/修改 become 确定/取消 and the further buttons are disabled, or back.
void ToggleEditButtons(QAbstractButton *first, QAbstractButton *second,
                       std::initializer_list<QAbstractButton *> further);
inline void ToggleEditButtons6(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                               QAbstractButton *b4, QAbstractButton *b5, QAbstractButton *b6)
{
    ToggleEditButtons(first, second, {b3, b4, b5, b6});
}
inline void ToggleEditButtons5(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                               QAbstractButton *b4, QAbstractButton *b5)
{
    ToggleEditButtons(first, second, {b3, b4, b5});
}
inline void ToggleEditButtons4(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                               QAbstractButton *b4)
{
    ToggleEditButtons(first, second, {b3, b4});
}
// Refills a combo box with one column of a query, optionally after a first item.
void FillComboFromSql(QComboBox *box, const QString &sql, const QVariantList &params,
                      bool addFirst, const QString &firstItem, const QString &field);
// The arrow picture of the report and query forms (drawn when not installed).
void LoadArrowImage(QLabel *image);
} // namespace FormParts

} // namespace core
