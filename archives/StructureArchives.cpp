/*
 * Defines four archives on top of the generic Archive. Each has a kind function naming its table,
 * key and name columns, save checks and the tables that block a delete. Departments form a tree
 * through 所属: Nodes reads it from the loaded list, descends walks it upward, and ParentChoices and
 * the parent checks use both to keep a department in its organisation and out of its own branch.
 * After each save or delete, each archive reopens its lookup in the data module through
 * ReopenShared. Warehouses and accounts load only the operator's organisation unless every
 * organisation may be seen.
 */
#include "StructureArchives.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "ArchivesNamespace.h"

namespace archives {

namespace {

// Column names shared by the kind functions, the tree walk and the scoped loads.
const QString No = QStringLiteral("编号");
const QString Parent = QStringLiteral("所属");
const QString Shop = QStringLiteral("shopid");

// Returns a check that yields `message` when the field is blank and an empty string otherwise.
ArchiveCheck required(const QString &field, const QString &message)
{
    return {field, [field, message](Archive &a) { return a.isBlank(field) ? message : QString(); }};
}

// The parent of a department record, -1 when none is chosen.
int parentOf(const Archive &a)
{
    // Invalid, null or blank gives -1, which means no parent chosen; otherwise the integer, so "3"
    // gives 3 and 0 gives the title node.
    const QVariant v = a.value(Parent);
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() ? -1 : Sql::toInt(v);
}

ArchiveKind departmentKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("部门资料");
    k.keyColumn = No;
    k.nameColumn = QStringLiteral("名称");
    k.logNoun = QStringLiteral("企业部门资料");
    k.saveQuestion = QStringLiteral("是否保存部门资料 - %1 ?");
    k.savedMessage = QStringLiteral("已成功更新部门资料!");
    k.deleteQuestion = QStringLiteral("是否删除企业部门(%1)?");
    k.deleteLog = QStringLiteral("删除企业部门");
    k.deletedMessage = QStringLiteral("成功删除部门资料~!");
    // An organisation id of 0 or below counts as not chosen.
    k.checks << ArchiveCheck{Shop, [](Archive &a) { return a.integer(Shop) <= 0 ? QStringLiteral("所属机构不能为空!") : QString(); }};
    // A department may not share its trimmed name with the parent it is placed under. No parent
    // passes here and is refused by a later check.
    k.checks << ArchiveCheck{Parent, [](Archive &a) {
        const int p = parentOf(a);
        if (p < 0)
            return QString();
        for (const DepartmentArchive::Node &n : static_cast<DepartmentArchive &>(a).Nodes())
            if (n.id == p && n.name.trimmed() == a.trimmed(QStringLiteral("名称")))
                return QStringLiteral("所属部门不能和部门名称同一名字，请修改部门名称或所属部门");
        return QString();
    }};
    k.checks << ArchiveCheck{Parent, [](Archive &a) {
        // Parent 0 is the title node and is refused as a parent.
        return parentOf(a) == DepartmentArchive::TitleNode ? QStringLiteral("部门架构标题不能作为所属部门,请重新选择~!") : QString();
    }};
    // ChooseOrganisation leaves -1 here, so a changed organisation forces a new parent choice.
    k.checks << ArchiveCheck{Parent, [](Archive &a) { return parentOf(a) < 0 ? QStringLiteral("所属部门不能为空!") : QString(); }};
    // a department under itself or under one of its own would cut its branch off the tree
    k.checks << ArchiveCheck{Parent, [](Archive &a) {
        auto &d = static_cast<DepartmentArchive &>(a);
        // The parent must be among ParentChoices, so it must also belong to the record's
        // organisation.
        for (const DepartmentArchive::Node &n : d.ParentChoices())
            if (n.id == parentOf(a))
                return QString();
        return QStringLiteral("所属部门不能是本部门或本部门的下级部门,请重新选择~!");
    }};
    k.checks << required(QStringLiteral("名称"), QStringLiteral("部门名称不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("负责人"), QStringLiteral("部门负责人不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("电话"), QStringLiteral("部门电话不能为空,请重新输入!"));
    // A department is kept while employees, child departments or positions refer to it.
    k.uses = {{QStringLiteral("雇员资料"), QStringLiteral("部门代码"), QStringLiteral("本部门尚有雇员，不能删除!")},
              {QStringLiteral("部门资料"), Parent, QStringLiteral("本部门下级尚未删除，请先删除下级部门!")},
              {QStringLiteral("部门职位"), QStringLiteral("部门"), QStringLiteral("本部门下级尚有岗位名称，请先删除下级部门!")}};
    return k;
}

ArchiveKind positionKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("部门职位");
    k.keyColumn = No;
    k.keyFromDatabase = true;
    k.nameColumn = QStringLiteral("职位");
    k.logNoun = QStringLiteral("部门职位资料");
    k.saveQuestion = QStringLiteral("是否保存部门职位 - %1?");
    k.savedMessage = QStringLiteral("已成功保存部门职位资料!");
    k.deleteQuestion = QStringLiteral("是否删除部门岗位(%1)?");
    k.deleteLog = QStringLiteral("删除部门岗位");
    k.deletedMessage = QStringLiteral("成功删除部门岗位~!");
    // Missing or negative refuses; -1 is department_'s value before ShowDepartment, so a new
    // position needs a department first.
    k.checks << ArchiveCheck{QStringLiteral("部门"), [](Archive &a) {
        const QVariant v = a.value(QStringLiteral("部门"));
        return !v.isValid() || v.isNull() || Sql::toInt(v) < 0 ? QStringLiteral("请先选择所属部门~!") : QString();
    }};
    k.checks << required(QStringLiteral("职位"), QStringLiteral("职位名称不能为空,请重新输入!"));
    // within the record's own department, also when a position is renamed or moved
    k.checks << ArchiveCheck{QStringLiteral("职位"), [](Archive &a) {
        // Case-insensitive and right-trimmed, within the same department, excluding the record's
        // own key, so saving a position under its own name passes.
        const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 编号 from 部门职位 where lower(rtrim(职位))=lower(rtrim(?)) "
                                                                    "and 部门=? and 编号<>? limit 1"),
                                         {a.text(QStringLiteral("职位")), a.integer(QStringLiteral("部门")), a.key()});
        return hit.isValid() ? QStringLiteral("职位已在所选部门已存在,请重新输入") : QString();
    }};
    k.uses = {{QStringLiteral("雇员资料"), QStringLiteral("岗位代码"), QStringLiteral("本岗位尚有雇员，不能删除!")}};
    return k;
}

ArchiveKind warehouseKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("企业仓库");
    k.keyColumn = No;
    k.nameColumn = QStringLiteral("仓库");
    k.logNoun = QStringLiteral("企业仓库资料");
    k.saveQuestion = QStringLiteral("是否保存企业仓库 - %1?");
    k.savedMessage = QStringLiteral("已成功保存企业仓库资料!");
    k.deleteQuestion = QStringLiteral("是否删除企业仓库(%1)?");
    k.deleteLog = QStringLiteral("删除企业仓库");
    k.deletedMessage = QStringLiteral("成功删除企业仓库~!");
    // An organisation id of 0 or below counts as not chosen.
    k.checks << ArchiveCheck{Shop, [](Archive &a) { return a.integer(Shop) <= 0 ? QStringLiteral("请选择仓库所属机构~!") : QString(); }};
    k.checks << required(QStringLiteral("仓库"), QStringLiteral("请输入仓库名~!"));
    // A warehouse is kept once any 商品流通 row names it in 进出仓.
    k.uses = {{QStringLiteral("商品流通"), QStringLiteral("进出仓"), QStringLiteral("本仓库已产生业务数据，不能删除!")}};
    return k;
}

ArchiveKind accountKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("账户资料");
    // 金额 is set to zero for a new account in SetNewDefaults.
    k.keptElsewhere = {QStringLiteral("金额")};   // the balance is the journal's
    k.keyColumn = No;
    k.nameColumn = QStringLiteral("名称");
    k.logNoun = QStringLiteral("企业账户资料");
    k.saveQuestion = QStringLiteral("是否保存企业账户 - %1?");
    k.savedMessage = QStringLiteral("已成功保存企业账户资料!");
    k.deleteQuestion = QStringLiteral("是否删除企业账户(%1)?");
    k.deleteLog = QStringLiteral("删除企业账户");
    k.deletedMessage = QStringLiteral("成功删除账户资料~!");
    k.checks << required(QStringLiteral("名称"), QStringLiteral("请输入账户名称"));
    // An account is kept once any 账户流水 row names it.
    k.uses = {{QStringLiteral("账户流水"), QStringLiteral("账户"), QStringLiteral("本账户已存在款项交易记录,不可以删除~!")}};
    return k;
}

// The own organisation's rows for an operator who may not see them all.
void openScoped(Archive &a, const QString &table)
{
    // An operator who may see every organisation gets all rows; otherwise only rows with his
    // shopid.
    if (G.SeeAllShops)
        a.Load(QStringLiteral("select * from %1 order by 编号").arg(Sql::ident(table)));
    else
        a.Load(QStringLiteral("select * from %1 where shopid=? order by 编号").arg(Sql::ident(table)), {G.OperatorShopId});
}

} // namespace

void ReopenShared(DataSet &q)
{
    // A lookup that is closed stays closed; only one already in use is reopened with the committed
    // rows.
    if (!q.isActive())
        return;
    q.close();
    DM->OpenIfClosed(q);
}

// ---------------------------------------------------------------- departments

DepartmentArchive::DepartmentArchive(QObject *parent) : Archive(departmentKind(), parent) {}

void DepartmentArchive::Open()
{
    // A limited operator sees his organisation's departments plus row 0, the title node, so the
    // tree keeps its root.
    if (G.SeeAllShops)
        Load(QStringLiteral("select * from 部门资料 order by 编号"));
    else
        Load(QStringLiteral("select * from 部门资料 where shopid=? or 编号=0 order by 编号"), {G.OperatorShopId});
}

// Empty when no list is open; otherwise one Node per listed row, in list order.
QList<DepartmentArchive::Node> DepartmentArchive::Nodes() const
{
    QList<Node> out;
    if (!list.isActive())
        return out;
    const int id = list.fieldIndex(No), parent = list.fieldIndex(Parent), name = list.fieldIndex(QStringLiteral("名称")),
              shop = list.fieldIndex(Shop);
    for (int r = 0; r < list.recordCount(); ++r)
        out << Node{Sql::toInt(list.valueAt(r, id)), Sql::toInt(list.valueAt(r, parent)), list.valueAt(r, name).toString(),
                    Sql::toInt(list.valueAt(r, shop))};
    return out;
}

// Builds the id-to-parent map at each call and walks up from `id`. The walk ends at the title
// node, at an id not listed, or after 1000 steps if stored parents loop. With 5 under 3 under 0,
// descends(5, 3) goes 5, then 3, and returns true.
bool DepartmentArchive::descends(int id, int ancestor) const
{
    QHash<int, int> parents;
    for (const Node &n : Nodes())
        parents.insert(n.id, n.parent);
    for (int step = 0; step < 1000 && id != TitleNode; ++step) {
        if (id == ancestor)
            return true;
        if (!parents.contains(id))
            return false;
        id = parents.value(id);
    }
    return false;
}

QList<DepartmentArchive::Node> DepartmentArchive::ParentChoices() const
{
    QList<Node> out;
    // A new record has no key yet, so nothing is excluded as itself or a descendant.
    const int self = state() == New ? -1 : key();
    const int shop = integer(Shop);
    for (const Node &n : Nodes()) {
        // The title node is always offered; other departments only when they belong to the
        // record's organisation.
        if (n.id != TitleNode && n.shopid != shop)
            continue;
        // descends(self, self) is true at the first step, so the record itself is excluded along
        // with its descendants.
        if (self >= 0 && descends(n.id, self))
            continue;
        out << n;
    }
    return out;
}

void DepartmentArchive::ChooseOrganisation(int shopid)
{
    // The parent is reset to -1, so the empty-parent check refuses a save until a parent of the
    // new organisation is chosen.
    setValue(Shop, shopid);
    setValue(Parent, -1);
}

bool DepartmentArchive::RefuseChange()
{
    // The title node and organisation nodes (parent 0) cannot be changed; true means refused,
    // after a message.
    if (isTitle()) {
        Messages::ShowInfo(QStringLiteral("企业架构标题不能修改~!"));
        return true;
    }
    if (isOrganisationNode()) {
        Messages::ShowInfo(QStringLiteral("机构名称不能修改~!"));
        return true;
    }
    return false;
}

bool DepartmentArchive::RefuseDelete()
{
    // Row 0 is also refused by key even when it is not the current title check's case.
    if (isTitle()) {
        Messages::ShowInfo(QStringLiteral("企业架构标题不能删除~!"));
        return true;
    }
    if (isOrganisationNode()) {
        Messages::ShowInfo(QStringLiteral("机构名称不能删除~!"));
        return true;
    }
    if (key() == 0) {
        Messages::ShowInfo(QStringLiteral("系统数据,不可删除~!"));
        return true;
    }
    return false;
}

void DepartmentArchive::AfterSave()
{
    // Each archive reopens its own shared lookup after a commit.
    ReopenShared(DM->Qdepar);
}

void DepartmentArchive::AfterDelete()
{
    ReopenShared(DM->Qdepar);
}

// ---------------------------------------------------------------- positions

PositionArchive::PositionArchive(QObject *parent) : Archive(positionKind(), parent) {}

void PositionArchive::ShowDepartment(int department)
{
    // Kept for new defaults and to tell in AfterSave whether the saved position left this
    // department.
    department_ = department;
    Load(QStringLiteral("select * from 部门职位 where 部门=? order by 编号"), {department});
}

void PositionArchive::SetNewDefaults()
{
    // A new position starts in the department being shown.
    setValue(QStringLiteral("部门"), department_);
}

void PositionArchive::AfterSave()
{
    ReopenShared(DM->Qjob);
    // a position moved to another department leaves this list
    if (integer(QStringLiteral("部门")) != department_)
        Reload();
}

void PositionArchive::AfterDelete()
{
    ReopenShared(DM->Qjob);
}

// ---------------------------------------------------------------- warehouses

WarehouseArchive::WarehouseArchive(QObject *parent) : Archive(warehouseKind(), parent) {}

void WarehouseArchive::Open()
{
    // Only the operator's organisation unless all may be seen.
    openScoped(*this, QStringLiteral("企业仓库"));
}

void WarehouseArchive::AfterSave()
{
    ReopenShared(DM->Qware);
}

void WarehouseArchive::AfterDelete()
{
    ReopenShared(DM->Qware);
}

// ---------------------------------------------------------------- accounts

AccountArchive::AccountArchive(QObject *parent) : Archive(accountKind(), parent) {}

void AccountArchive::Open()
{
    // Only the operator's organisation unless all may be seen.
    openScoped(*this, QStringLiteral("账户资料"));
}

void AccountArchive::SetNewDefaults()
{
    // A new account starts with a zero balance.
    setValue(QStringLiteral("金额"), Money().toVariant());
}

void AccountArchive::AfterSave()
{
    ReopenShared(DM->Qbank);
}

void AccountArchive::AfterDelete()
{
    ReopenShared(DM->Qbank);
}

} // namespace archives
