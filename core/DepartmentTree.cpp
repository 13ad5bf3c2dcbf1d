/*
 * Builds a one-column tree of departments from a DataSet, using the field names in TreeFields for
 * id, parent and name, and keeps each id in its item's user role. Load() optionally keeps only one
 * shop's rows, drops null and repeated ids, makes top items of nodes without a shown parent and
 * grows their children recursively. A double-click or Enter emits picked with the id and name. The
 * other methods find items or names by id.
 */
#include "DepartmentTree.h"
#include "DataSet.h"
#include "Sql.h"
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>

namespace core {

namespace {
// Looked up through fieldIndex, so the column's case does not matter.
const QString Shop = QStringLiteral("shopid");
} // namespace

DepartmentTree::DepartmentTree(QWidget *parent, TreeFields fields) : QTreeWidget(parent), fields_(std::move(fields))
{
    setObjectName(QStringLiteral("departmentTree"));
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit picked(item->data(0, Qt::UserRole).toInt(), item->text(0));
    });
}

void DepartmentTree::keyPressEvent(QKeyEvent *e)
{
    // Enter picks the current item and is not passed on to the tree's own key handling.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        emit picked(currentItem()->data(0, Qt::UserRole).toInt(), currentItem()->text(0));
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void DepartmentTree::Load(const DataSet &departments, int shopId)
{
    clear();
    struct Node {
        int id, parent;
        QString name;
    };
    QVector<Node> nodes;
    QSet<int> ids;
    const bool hasShop = departments.hasField(Shop);
    for (int r = 0; departments.isActive() && r < departments.recordCount(); ++r) {
        // The shop filter applies only when shopId is positive and the data set has the column;
        // otherwise every row is taken.
        if (shopId > 0 && hasShop && Sql::toInt(departments.valueAt(r, Shop)) != shopId)
            continue;
        const QVariant id = departments.valueAt(r, fields_.id);
        // The first row with a given id wins; later rows with the same id are skipped.
        if (id.isNull() || ids.contains(Sql::toInt(id)))
            continue;
        nodes.append({Sql::toInt(id), Sql::toInt(departments.valueAt(r, fields_.parent)),
                      departments.valueAt(r, fields_.name).toString().trimmed()});
        ids.insert(nodes.last().id);
    }
    // children by parent; a node that is its own parent, or whose parent is not
    // shown, is a top node; nodes caught in a loop of parents end up on top too
    QHash<int, QVector<int>> children;
    QVector<int> tops;
    for (int i = 0; i < nodes.size(); ++i) {
        const Node &n = nodes[i];
        if (n.parent == n.id || !ids.contains(n.parent))
            tops.append(i);
        else
            children[n.parent].append(i);
    }
    QHash<int, QTreeWidgetItem *> made;
    // The lambda passes itself in to recurse; the made check keeps an id from getting a second
    // item.
    auto grow = [&](auto &&self, QTreeWidgetItem *item, int id) -> void {
        for (int c : children.value(id)) {
            if (made.contains(nodes[c].id))
                continue;
            auto *child = new QTreeWidgetItem(item, {nodes[c].name});
            child->setData(0, Qt::UserRole, nodes[c].id);
            made.insert(nodes[c].id, child);
            self(self, child, nodes[c].id);
        }
    };
    auto plant = [&](int i) {
        auto *item = new QTreeWidgetItem(this, {nodes[i].name});
        item->setData(0, Qt::UserRole, nodes[i].id);
        made.insert(nodes[i].id, item);
        grow(grow, item, nodes[i].id);
    };
    for (int i : tops)
        plant(i);
    // Nodes never reached from a top node are planted here. With A's parent B and B's parent A,
    // neither is a top node; this loop plants A and grows B under it.
    for (int i = 0; i < nodes.size(); ++i)
        if (!made.contains(nodes[i].id))
            plant(i);
    expandAll();
}

QTreeWidgetItem *DepartmentTree::ItemOf(int id) const
{
    // A linear walk in tree order returning the first match; const_cast is needed because the
    // iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<DepartmentTree *>(this)); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id)
            return *it;
    return nullptr;
}

bool DepartmentTree::SelectId(int id)
{
    QTreeWidgetItem *item = ItemOf(id);
    if (item)
        setCurrentItem(item);
    return item != nullptr;
}

int DepartmentTree::CurrentId() const
{
    const QTreeWidgetItem *item = currentItem();
    // -1 when nothing is current.
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

QString DepartmentTree::NameOf(const DataSet &departments, int id, const TreeFields &fields)
{
    // Reads the data set directly, so the shop filter of Load() does not apply; the first matching
    // row gives the name, and an unknown id gives an empty string.
    for (int r = 0; departments.isActive() && r < departments.recordCount(); ++r) {
        const QVariant v = departments.valueAt(r, fields.id);
        if (!v.isNull() && Sql::toInt(v) == id)
            return departments.valueAt(r, fields.name).toString().trimmed();
    }
    return QString();
}

} // namespace core
