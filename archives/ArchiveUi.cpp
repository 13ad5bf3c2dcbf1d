/*
 * Builds and configures the widgets the archive forms share, each created under the given parent
 * and returned to the caller. place() lays out a caption with its box, each logical column using
 * two grid columns, and picture() loads an image from the first picture folder that has it.
 * fillDepartmentTree turns the flat department list into a tree under the title node, guarding
 * against parents that are missing or form loops.
 */
#include "ArchiveUi.h"
#include "Globals.h"
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include "ArchivesNamespace.h"

namespace archives {

namespace ArchiveUi {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QComboBox *combo(QWidget *parent, const char *name, bool editable, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->addItems(items);
    // NoInsert keeps typed text from being added to the list as a new item.
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    // No item is preselected, so the box starts blank.
    c->setCurrentIndex(-1);
    return c;
}

QLabel *place(QGridLayout *grid, int row, int col, const QString &caption, QWidget *box, int span)
{
    auto *l = new QLabel(caption, box->parentWidget());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(box);
    // Logical column col uses grid columns col*2 and col*2+1; the box spans span*2-1 columns, e.g.
    // col 1 with span 2 puts the caption in column 2 and the box in columns 3 to 5.
    grid->addWidget(l, row, col * 2);
    grid->addWidget(box, row, col * 2 + 1, 1, span * 2 - 1);
    return l;
}

QLabel *picture(QWidget *parent, const QString &file)
{
    auto *l = new QLabel(parent);
    // G.BmpDir is tried before the program's own images/bmp folder; an empty folder setting is
    // skipped, and the label is hidden when neither folder has the file.
    for (const QString &dir : {G.BmpDir, G.AppDir + QStringLiteral("images/bmp/")}) {
        const QString path = dir + file;
        if (!dir.isEmpty() && QFileInfo::exists(path)) {
            l->setPixmap(QPixmap(path));
            break;
        }
    }
    if (l->pixmap().isNull())
        l->hide();
    return l;
}

void fillDepartmentTree(QTreeWidget *tree, const QList<DepartmentArchive::Node> &nodes, int current)
{
    // Signals are blocked so clearing and selecting do not fire the tree's selection handlers.
    const QSignalBlocker block(tree);
    tree->clear();
    QHash<int, int> parents;
    QHash<int, QTreeWidgetItem *> items;
    for (const DepartmentArchive::Node &n : nodes) {
        auto *item = new QTreeWidgetItem({n.name});
        item->setData(0, Qt::UserRole, n.id);
        items.insert(n.id, item);
        parents.insert(n.id, n.parent);
    }
    // hung by 所属 under the title node; a row whose parents loop or are missing hangs under the title
    auto reaches = [&](int from, int target) {
        QSet<int> seen;
        for (int id = from; items.contains(id) && !seen.contains(id); id = parents.value(id)) {
            if (id == target)
                return true;
            if (id == DepartmentArchive::TitleNode)
                return false;
            seen.insert(id);
        }
        return false;
    };
    // Without a title node, rows whose parent is missing or loops become top-level items.
    QTreeWidgetItem *root = items.value(DepartmentArchive::TitleNode);
    if (root)
        tree->addTopLevelItem(root);
    for (const DepartmentArchive::Node &n : nodes) {
        if (n.id == DepartmentArchive::TitleNode)
            continue;
        QTreeWidgetItem *parent = items.value(n.parent);
        if (!parent || n.parent == n.id || reaches(n.parent, n.id))
            parent = root;
        if (parent)
            parent->addChild(items.value(n.id));
        else
            tree->addTopLevelItem(items.value(n.id));
    }
    // After expanding, the current department is selected; an id not in the list leaves no
    // selection.
    tree->expandAll();
    if (QTreeWidgetItem *c = items.value(current))
        tree->setCurrentItem(c);
}

} // namespace ArchiveUi

} // namespace archives
