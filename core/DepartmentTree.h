#pragma once
// A tree of rows hung by their parent for choosing one: by default the
// departments of 部门资料 (编号, 名称, hung by 所属), or any rows with an id, a
// name and a parent (the accounting subjects of 会计科目 by 所属科目). A double
// click on a node, or Enter on it, picks it. Any form that needs a department
// or a subject shows one, as a panel of its own or in a drop-down.

#include <QTreeWidget>

namespace core {

class DataSet;

// The columns a tree is built from.
struct TreeFields {
    QString id = QStringLiteral("编号");
    QString name = QStringLiteral("名称");
    QString parent = QStringLiteral("所属");
    static TreeFields Departments() { return {}; }
    static TreeFields Subjects() { return {QStringLiteral("科目编号"), QStringLiteral("科目名称"), QStringLiteral("所属科目")}; }
};

class DepartmentTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit DepartmentTree(QWidget *parent = nullptr, TreeFields fields = TreeFields::Departments());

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
    static QString NameOf(const DataSet &departments, int id, const TreeFields &fields = TreeFields::Departments());

signals:
    void picked(int id, const QString &name);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    TreeFields fields_;
};

} // namespace core
