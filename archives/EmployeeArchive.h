#pragma once
// The employee archive (雇员资料): each employee belongs to a department and
// holds one of its positions; an employee that any document names is kept.

#include "Archive.h"
#include "StructureArchives.h"
#include "ArchivesNamespace.h"

namespace archives {

class EmployeeArchive : public Archive {
    Q_OBJECT
public:
    enum SearchMode { ByNameOrId = 0, ByPhoneOrAddress = 1, All = 2 };

    explicit EmployeeArchive(QObject *parent = nullptr);

    // Fifty employees of the operator's scope.
    void Open();
    // A search of the tool bar; false when refused (message shown).
    bool Search(int mode, const QString &text);

    // The departments an employee of the record's organisation may join.
    QList<DepartmentArchive::Node> Departments() const;
    struct Position {
        int id = 0;
        QString name;
    };
    // The positions of the record's department (none before one is chosen).
    QList<Position> Positions() const;
    // The choice of a department clears the position; of an organisation, both.
    void ChooseDepartment(int id);
    void ChooseOrganisation(int shopid);

    static QString DepartmentName(int id);
    static QString PositionName(int id);

    // The columns that name an employee, asked in this order before a delete.
    static const QList<ArchiveUse> &Uses();

protected:
    void AfterSave() override;
};

} // namespace archives
