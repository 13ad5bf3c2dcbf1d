#pragma once
// Small builders the archive forms share: tool buttons with their short codes,
// captioned boxes in a grid layout, and showing an MDI child maximised.

#include "StructureArchives.h"
#include <QString>
#include <QStyle>
#include "ArchivesNamespace.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QWidget;


namespace archives {

namespace ArchiveUi {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, QStyle::StandardPixmap icon);
QLineEdit *edit(QWidget *parent, const char *name);
QComboBox *combo(QWidget *parent, const char *name, bool editable, const QStringList &items = {});
// A caption and its box at (row, column pair) of a grid layout; span: columns of the box.
QLabel *place(QGridLayout *grid, int row, int col, const QString &caption, QWidget *box, int span = 1);
// The picture of a page from the program's picture folder, when it is there.
QLabel *picture(QWidget *parent, const QString &file);

// The department tree: hung by 所属 under the title node, fully expanded, on `current`.
void fillDepartmentTree(QTreeWidget *tree, const QList<DepartmentArchive::Node> &nodes, int current);

} // namespace ArchiveUi

} // namespace archives
