/*
 * Builds the employee archive over 雇员资料. employeeKind assembles the table, texts, ordered save
 * checks and the Uses list of document columns that name an employee, and the Archive base works
 * through them. Department and position pickers read 部门资料 and 部门职位 for the current record, and
 * choosing an organisation or department resets the choices below it to -1. Names for ids come
 * from DM's loaded Qdepar and Qjob, which Open opens when closed; after a save the shared Qemp is
 * reopened.
 */
#include "EmployeeArchive.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "ArchivesNamespace.h"

namespace archives {

namespace {

const QString Dept = QStringLiteral("部门代码");
const QString Job = QStringLiteral("岗位代码");

// Refuses with message when field is blank; field and message are captured by value.
ArchiveCheck required(const QString &field, const QString &message)
{
    return {field, [field, message](Archive &a) { return a.isBlank(field) ? message : QString(); }};
}

// No department or position: never chosen, cleared (-1) or the title node.
ArchiveCheck chosen(const QString &field, const QString &message)
{
    // An id of 5 passes, while 0 and -1 are both refused.
    return {field, [field, message](Archive &a) {
        const QVariant v = a.value(field);
        return !v.isValid() || v.isNull() || Sql::toInt(v) <= 0 ? message : QString();
    }};
}

// Scans the already loaded dataset for the row whose 编号 equals id and returns its nameField. An
// inactive dataset or no match gives an empty string. No query is run, so a row added since the
// dataset was opened is not found until it is reopened.
QString nameIn(DataSet &q, const QString &nameField, int id)
{
    if (!q.isActive())
        return {};
    const int key = q.fieldIndex(QStringLiteral("编号")), name = q.fieldIndex(nameField);
    for (int r = 0; r < q.recordCount(); ++r)
        if (Sql::toInt(q.valueAt(r, key)) == id)
            return q.valueAt(r, name).toString();
    return {};
}

ArchiveKind employeeKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("雇员资料");
    k.keyColumn = QStringLiteral("编号");
    k.nameColumn = QStringLiteral("名字");
    k.logNoun = QStringLiteral("雇员资料");
    k.saveQuestion = QStringLiteral("是否保存雇员资料 - %1 ?");
    k.deleteQuestion = QStringLiteral("是否删除员工(%1)?");
    k.deleteLog = QStringLiteral("删除员工档案");
    k.deletedMessage = QStringLiteral("成功删除员工资料~!");
    k.exportTitle = QStringLiteral("企业雇员档案");
    k.checks << ArchiveCheck{QStringLiteral("名字"), [](Archive &a) {
        // Only a new record with a name is compared, ignoring case and trailing spaces; the
        // trailing true is the same third field the contact-person check sets.
        if (a.state() != Archive::New || a.isBlank(QStringLiteral("名字")))
            return QString();
        const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 编号 from 雇员资料 where lower(rtrim(名字))=lower(rtrim(?)) limit 1"),
                                         {a.text(QStringLiteral("名字"))});
        return hit.isValid() ? QStringLiteral("雇员 - ") + a.text(QStringLiteral("名字")) + QStringLiteral(" - 已存在,检查是否同属一人,系统允许雇员名字相同~!")
                             : QString();
    }, true};
    k.checks << required(QStringLiteral("名字"), QStringLiteral("雇员名字不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("婚姻"), QStringLiteral("婚姻状况不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("学历"), QStringLiteral("学历不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("性别"), QStringLiteral("性别不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("入职时间"), QStringLiteral("入职日期不能为空,请重新输入!"));
    k.checks << required(QStringLiteral("出生日期"), QStringLiteral("出生日期不能为空,请重新输入!"));
    k.checks << chosen(Dept, QStringLiteral("入职部门不能为空,请重新输入!"));
    k.checks << chosen(Job, QStringLiteral("工作职务不能为空,请重新输入!"));
    // 离职日期 is required only while the 离职 flag is set.
    k.checks << ArchiveCheck{QStringLiteral("离职日期"), [](Archive &a) {
        return a.flag(QStringLiteral("离职")) && a.isBlank(QStringLiteral("离职日期")) ? QStringLiteral("离职日期不能为空,请重新输入!") : QString();
    }};
    // Every kind built here shares the one static list.
    k.uses = EmployeeArchive::Uses();
    return k;
}

} // namespace

const QList<ArchiveUse> &EmployeeArchive::Uses()
{
    // Built once; each pair is a table then a column, and every entry gets the same refusal
    // message. A table may appear twice with different columns, as 进仓主表 and 领料主表 do.
    static const QList<ArchiveUse> uses = [] {
        const char *pairs[][2] = {
            {"采购主表", "采购员"}, {"采订主表", "跟单员"}, {"采退主表", "经手人"}, {"销订主表", "业务员"},
            {"销退主表", "业务员"}, {"销售主表", "销售员"}, {"往来挂账", "经手人"}, {"付款主表", "经手人"},
            {"收款主表", "经手人"}, {"预付管理", "经手人"}, {"收入主表", "经手人"}, {"开支主表", "经手人"},
            {"银行转账", "经手人"}, {"盘点主表", "经手人"}, {"装配主表", "经手人"}, {"损溢主表", "经手人"},
            {"拆分主表", "经手人"}, {"进仓主表", "经手人"}, {"进仓主表", "送料员"}, {"退料主表", "经手人"},
            {"领料主表", "领料人"}, {"领料主表", "经手人"}, {"维护资料", "维护员ID"}, {"DIY主表", "经手人"},
            {"业务外包", "经办人"}, {"报价主表", "经手人"}, {"品牌档案", "销售人员"}, {"返修管理", "经手人"},
        };
        QList<ArchiveUse> out;
        for (const auto &p : pairs)
            out << ArchiveUse{QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QStringLiteral("系统业务已有本雇员工数据,不能删除")};
        return out;
    }();
    return uses;
}

EmployeeArchive::EmployeeArchive(QObject *parent) : Archive(employeeKind(), parent) {}

void EmployeeArchive::Open()
{
    // Opens the department and position datasets when closed, so DepartmentName and PositionName
    // have rows to search.
    DM->OpenIfClosed(DM->Qdepar);
    DM->OpenIfClosed(DM->Qjob);
    Load(QStringLiteral("select * from 雇员资料 %1 order by 编号 limit 50").arg(G.ShopWhereFilter));
}

bool EmployeeArchive::Search(int mode, const QString &text)
{
    if (mode != All && text.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("查询数据不能为空,请输入内容按查找键或 Enter 键进行查询~!"));
        return false;
    }
    const QString like = Sql::likeContains(text);
    QString condition;
    QVariantList params;
    if (mode == ByNameOrId) {
        condition = QStringLiteral("(名字 ilike ? or 身份证号 ilike ?)");
        params << like << like;
    } else if (mode == ByPhoneOrAddress) {
        condition = QStringLiteral("(家庭地址 ilike ? or 籍贯地址 ilike ? or 联系电话 ilike ?)");
        params << like << like << like;
    } else {
        condition = QStringLiteral("编号<>-1 ");
    }
    // the opening list shows the operator's organisation; searches follow the
    // sharing of contacts between organisations
    Load(QStringLiteral("select * from 雇员资料 where %1 %2 order by 名字").arg(condition, G.ContactShopFilter), params);
    return true;
}

// Only departments of the record's shopid, ordered by 编号. Each row becomes a Node from 编号, 所属, 名称
// and shopid, in that column order.
QList<DepartmentArchive::Node> EmployeeArchive::Departments() const
{
    QList<DepartmentArchive::Node> out;
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 编号,所属,名称,shopid from 部门资料 where shopid=? order by 编号"),
                            {integer(QStringLiteral("shopid"))});
    while (q.next())
        out << DepartmentArchive::Node{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt()};
    return out;
}

QList<EmployeeArchive::Position> EmployeeArchive::Positions() const
{
    QList<Position> out;
    // The lookup is bound to the record's current 部门代码, so the list follows the department chosen
    // last.
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 编号,职位 from 部门职位 where 部门=? order by 编号"), {integer(Dept)});
    while (q.next())
        out << Position{q.value(0).toInt(), q.value(1).toString()};
    return out;
}

// The position goes to -1 so one from the previous department cannot remain. The chosen check then
// refuses the save until a new position is picked.
void EmployeeArchive::ChooseDepartment(int id)
{
    setValue(Dept, id);
    setValue(Job, -1);
}

// Both are cleared because Departments() depends on shopid and Positions() depends on the
// department.
void EmployeeArchive::ChooseOrganisation(int shopid)
{
    setValue(QStringLiteral("shopid"), shopid);
    setValue(Dept, -1);
    setValue(Job, -1);
}

QString EmployeeArchive::DepartmentName(int id)
{
    return nameIn(DM->Qdepar, QStringLiteral("名称"), id);
}

QString EmployeeArchive::PositionName(int id)
{
    return nameIn(DM->Qjob, QStringLiteral("职位"), id);
}

// Reopens DM->Qemp after every save so the shared employee dataset reflects the change.
void EmployeeArchive::AfterSave()
{
    ReopenShared(DM->Qemp);
}

} // namespace archives
