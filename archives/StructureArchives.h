#pragma once
// The four small archives of the company's structure: the department tree,
// the positions of each department, the warehouses and the money accounts.
// Each edits its own list; the shared lookups of the data module are reopened
// after a commit, so other forms never see a row that is not saved.

#include "Archive.h"
#include "ArchivesNamespace.h"

namespace archives {

class DepartmentArchive : public Archive {
    Q_OBJECT
public:
    explicit DepartmentArchive(QObject *parent = nullptr);

    // The title node, named by its row 0.
    static constexpr int TitleNode = 0;

    // Every department (an operator limited to his organisation: his own and the title node).
    void Open();
    bool isTitle() const { return hasRecord() && key() == TitleNode; }
    bool isOrganisationNode() const { return hasRecord() && key() != TitleNode && integer(QStringLiteral("所属")) == 0; }

    struct Node {
        int id = 0;
        int parent = 0;
        QString name;
        int shopid = 0;
    };
    // The listed departments (the one being added included).
    QList<Node> Nodes() const;
    // Parents the current record may hang under: its organisation's departments
    // and the title node, never itself nor one of its own descendants.
    QList<Node> ParentChoices() const;
    // 所属机构 chosen while editing: the parent must be chosen again.
    void ChooseOrganisation(int shopid);

protected:
    bool RefuseChange() override;
    bool RefuseDelete() override;
    void AfterSave() override;
    void AfterDelete() override;

private:
    bool descends(int id, int ancestor) const;
};

class PositionArchive : public Archive {
    Q_OBJECT
public:
    explicit PositionArchive(QObject *parent = nullptr);
    // The positions of a department; a new position starts in it.
    void ShowDepartment(int department);
    int department() const { return department_; }

protected:
    void SetNewDefaults() override;
    void AfterSave() override;
    void AfterDelete() override;

private:
    int department_ = -1;
};

class WarehouseArchive : public Archive {
    Q_OBJECT
public:
    explicit WarehouseArchive(QObject *parent = nullptr);
    void Open();

protected:
    void AfterSave() override;
    void AfterDelete() override;
};

class AccountArchive : public Archive {
    Q_OBJECT
public:
    explicit AccountArchive(QObject *parent = nullptr);
    void Open();

protected:
    void SetNewDefaults() override;
    void AfterSave() override;
    void AfterDelete() override;
};

// Reopens a shared lookup of the data module that is open, so it shows what was committed.
void ReopenShared(DataSet &q);

} // namespace archives
