#pragma once
// The department tree of 部门资料 (编号, 名称, hung by 所属) for choosing a
// department: a double click on a node, or Enter on it, picks it. Any form that needs a
// department shows one, as a panel of its own or in a drop-down.

#include <QTreeWidget>

class DataSet;

class DepartmentTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit DepartmentTree(QWidget *parent = nullptr);

    // Builds the tree from rows of 部门资料, fully expanded. With shopId > 0 only
    // that organisation's rows; a row whose parent is not shown hangs at the top.
    void Load(const DataSet &departments, int shopId = 0);
    // Makes the node of a department current; false when the tree has none.
    bool SelectId(int id);
    // The department of the current node, -1 when none.
    int CurrentId() const;
    // The node of a department, nullptr when the tree has none.
    QTreeWidgetItem *ItemOf(int id) const;
    // The 名称 of a department in rows of 部门资料, empty when it is not there.
    static QString NameOf(const DataSet &departments, int id);

signals:
    void picked(int id, const QString &name);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
