/*
 * Builds the customer, supplier and contact-book archives over the one table 联系资料. Each
 * ContactFamily holds the captions, messages and category list of one view, and kindOf turns a
 * family into the ArchiveKind the Archive base uses for its table, key, name column, log texts and
 * ordered save checks. Open and Search build SELECTs whose category values are bound parameters,
 * while G.ContactShopFilter is spliced in as text, and hand them to Load. The overrides fill
 * defaults for a new record, refuse a delete while DM reports the contact in use, and rewrite the
 * mnemonic when the name is edited.
 */
#include "ContactArchive.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "Numbers.h"
#include "ArchivesNamespace.h"

namespace archives {

namespace {

// Column names shared by the checks and the overrides; the checks look fields up by these exact
// strings.
const QString Name = QStringLiteral("名称");
const QString Person = QStringLiteral("联系人");
const QString Category = QStringLiteral("类别");

// Runs the SQL on DM->CON1() and collects the first column of each row, skipping values that are
// empty or only whitespace; kept values are returned untrimmed, in the query's order.
QStringList distinctValues(const QString &sql)
{
    QStringList out;
    QSqlQuery q = Sql::exec(DM->CON1(), sql);
    while (q.next()) {
        const QString v = q.value(0).toString();
        if (!v.trimmed().isEmpty())
            out << v;
    }
    return out;
}

} // namespace

// A fixed list independent of any family; every family's categories and newCategory below appear
// among these six strings.
QStringList ContactFamily::allCategories()
{
    return {QStringLiteral("往来客商"), QStringLiteral("VIP 会员"), QStringLiteral("同行商家"),
            QStringLiteral("采购供应商"), QStringLiteral("物流货运"), QStringLiteral("普通联系")};
}

const ContactFamily &ContactFamily::customers()
{
    // Built by the lambda on the first call and returned by reference afterwards; ContactArchive
    // copies it into family_. Customers list three categories, show the member button and chain
    // Enter through the main boxes.
    static const ContactFamily f = [] {
        ContactFamily c;
        c.className = QStringLiteral("Tkf");
        c.caption = QStringLiteral("往来客商档案");
        c.categories = {QStringLiteral("往来客商"), QStringLiteral("同行商家"), QStringLiteral("VIP 会员")};
        c.allMode = QStringLiteral("查询所有客户数据");
        c.newCategory = QStringLiteral("往来客商");
        c.emptyNameMessage = QStringLiteral("客商名称不能为空,请重新输入!");
        c.saveQuestion = QStringLiteral("是否保存客户档案 - %1 ?");
        c.logNoun = QStringLiteral("客户资料");
        c.deleteQuestion = QStringLiteral("是否删除客户(%1)?");
        c.deleteLog = QStringLiteral("删除客户档案");
        c.deletedMessage = QStringLiteral("成功删除客户资料~!");
        c.exportTitle = QStringLiteral("客户档案");
        c.detailBoxCaption = QStringLiteral("关闭详细栏");
        c.memberButton = true;
        c.enterChain = true;
        return c;
    }();
    return f;
}

const ContactFamily &ContactFamily::suppliers()
{
    // Same pattern as customers(): two categories, no member button, the struct defaults
    // otherwise.
    static const ContactFamily f = [] {
        ContactFamily c;
        c.className = QStringLiteral("Tgys");
        c.caption = QStringLiteral("供应商档案");
        c.categories = {QStringLiteral("采购供应商"), QStringLiteral("同行商家")};
        c.allMode = QStringLiteral("查询所有供应商数据");
        c.newCategory = QStringLiteral("采购供应商");
        c.emptyNameMessage = QStringLiteral("采购商名称不能为空,请重新输入!");
        c.saveQuestion = QStringLiteral("是否保存供应商资料 - %1 ?");
        c.logNoun = QStringLiteral("供应商资料");
        c.deleteQuestion = QStringLiteral("是否删除供应商(%1)?");
        c.deleteLog = QStringLiteral("删除供应商档案");
        c.deletedMessage = QStringLiteral("成功删除供应商资料~!");
        c.exportTitle = QStringLiteral("供应商档案");
        c.detailBoxCaption = QStringLiteral("关闭详细栏");
        return c;
    }();
    return f;
}

const ContactFamily &ContactFamily::contacts()
{
    // No categories are set, so categoryPart adds no filter and Open lists every record but 编号 0.
    // The category drop-down is filled from data, the empty-category check is placed first, the
    // detail box starts closed and the balance boxes are hidden.
    static const ContactFamily f = [] {
        ContactFamily c;
        c.className = QStringLiteral("Tlxr");
        c.caption = QStringLiteral("企业通讯录");
        c.otherCategoriesBox = false;
        c.allMode = QStringLiteral("查询所有通讯录");
        c.newCategory = QStringLiteral("普通联系");
        c.categoriesFromData = true;
        c.categoryCheckFirst = true;
        c.emptyNameMessage = QStringLiteral("联系单位名称不能为空,请重新输入!");
        c.saveQuestion = QStringLiteral("是否保存联系人资料 - %1 ?");
        c.logNoun = QStringLiteral("联系人资料");
        c.deleteQuestion = QStringLiteral("是否删除企业联系人(%1)?");
        c.deleteLog = QStringLiteral("删除企业联系人");
        c.deletedMessage = QStringLiteral("成功删除企业联系人~!");
        c.exportTitle = QStringLiteral("企业通讯录");
        c.detailShownAtOpen = false;
        c.detailBoxCaption = QStringLiteral("打开详细栏");
        c.changeShowsDetail = true;
        c.balances = false;
        return c;
    }();
    return f;
}

// All families share the table, key column 编号 and name column; only the texts differ. The checks
// are appended in order, and categoryCheckFirst puts the 类别 check at the head of the list.
ArchiveKind ContactArchive::kindOf(const ContactFamily &f)
{
    ArchiveKind k;
    k.table = QStringLiteral("联系资料");
    // debts, prepayments and points are the database's
    k.keptElsewhere = {QStringLiteral("欠款"), QStringLiteral("预付款"), QStringLiteral("积分")};
    k.keyColumn = QStringLiteral("编号");
    k.nameColumn = Name;
    k.retakeKeyAtCheck = true;
    k.logNoun = f.logNoun;
    k.saveQuestion = f.saveQuestion;
    k.deleteQuestion = f.deleteQuestion;
    k.deleteLog = f.deleteLog;
    k.deletedMessage = f.deletedMessage;
    k.exportTitle = f.exportTitle;

    if (f.categoryCheckFirst)
        k.checks << ArchiveCheck{Category, [](Archive &a) {
            return a.isBlank(Category) ? QStringLiteral("联系类别不能为空,请输入或选择!") : QString();
        }};
    // names are unique over every category and organisation, as SQL Server compared them
    k.checks << ArchiveCheck{Name, [](Archive &a) {
        // The lookup runs only for a new record with a name, so an edited record is never compared
        // with itself. Case and trailing spaces are ignored on both sides: "Acme " matches "acme".
        if (a.state() != Archive::New || a.isBlank(Name))
            return QString();
        const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 编号 from 联系资料 where lower(rtrim(名称))=lower(rtrim(?)) limit 1"),
                                         {a.text(Name)});
        return hit.isValid() ? a.text(Name) + QStringLiteral(" - 已存在,请重新输入!") : QString();
    }};
    // The same case- and space-insensitive lookup on 联系人 for a new record; unlike the name check
    // it carries a third field set to true.
    k.checks << ArchiveCheck{Person, [](Archive &a) {
        if (a.state() != Archive::New || a.isBlank(Person))
            return QString();
        const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 编号 from 联系资料 where lower(rtrim(联系人))=lower(rtrim(?)) limit 1"),
                                         {a.text(Person)});
        return hit.isValid() ? QStringLiteral("联系人 - ") + a.text(Person) + QStringLiteral(" - 已存在,检查是否同属一人,但联系人允许名字相同~!")
                             : QString();
    }, true};
    // The message is copied so the check holds no reference to f once kindOf returns. The
    // duplicate checks above return nothing for a blank name, which leaves that refusal to this
    // check.
    const QString emptyName = f.emptyNameMessage;
    k.checks << ArchiveCheck{Name, [emptyName](Archive &a) { return a.isBlank(Name) ? emptyName : QString(); }};
    k.checks << ArchiveCheck{Person, [](Archive &a) {
        return a.isBlank(Person) ? QStringLiteral("联系人不能为空,请重新输入!") : QString();
    }};
    k.checks << ArchiveCheck{QStringLiteral("性别"), [](Archive &a) {
        return a.isBlank(QStringLiteral("性别")) ? QStringLiteral("性别不能为空,请重新输入!") : QString();
    }};
    k.checks << ArchiveCheck{QStringLiteral("地区"), [](Archive &a) {
        return a.isBlank(QStringLiteral("地区")) ? QStringLiteral("所属地区不能为空,请重新输入!") : QString();
    }};
    return k;
}

// kindOf runs before the base is built, so the kind comes from the family parameter; family_ is
// only set afterwards.
ContactArchive::ContactArchive(const ContactFamily &family, QObject *parent)
    : Archive(kindOf(family), parent), family_(family)
{
}

// Appends one bound value per category and returns the clause. Suppliers, for example, give " and
// (类别=? or 类别=?) " with params 采购供应商, 同行商家. Callers pass the params list the final SQL is loaded
// with, after any earlier values, so the values line up with the "?" order.
QString ContactArchive::categoryPart(QVariantList &params) const
{
    if (family_.categories.isEmpty())
        return {};
    QStringList parts;
    for (const QString &c : family_.categories) {
        parts << QStringLiteral("类别=?");
        params << c;
    }
    return QStringLiteral(" and (") + parts.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

void ContactArchive::Open()
{
    QVariantList params;
    // the contact book lists every category but the record 0
    const QString cats = family_.categories.isEmpty() ? QStringLiteral("编号<>0") : QStringLiteral("true ") + categoryPart(params);
    Load(QStringLiteral("select * from 联系资料 where %1 %2 order by 编号 desc limit 50").arg(cats, G.ContactShopFilter), params);
}

// Every mode but All needs text. Values are appended in placeholder order: the mode's condition
// first, then the category clause; G.ContactShopFilter adds text only.
bool ContactArchive::Search(int mode, const QString &text, bool includeOtherCategories)
{
    if (mode != All && text.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("查询数据不能为空,请输入内容按查找键或 Enter 键进行查询~!"));
        return false;
    }
    QString condition;
    QVariantList params;
    const QString like = Sql::likeContains(text);
    switch (mode) {
    case ByName:
        condition = QStringLiteral("(名称 ilike ? or 联系人 ilike ? or 助记码 ilike ?)");
        params << like << like << like;
        break;
    case ByMemberOrPhone:
        // the member number exactly, the phone number in part
        condition = QStringLiteral("(lower(VIP号) = lower(?) or 电话 ilike ?)");
        params << text << like;
        break;
    case ByArea:
        condition = QStringLiteral("(地区 ilike ? or 地址 ilike ?)");
        params << like << like;
        break;
    // Any other mode value takes the All condition, which matches every 编号 but -1.
    default:
        condition = QStringLiteral("编号<>-1 ");
        break;
    }
    // includeOtherCategories drops the family's category limit; for the contact book categoryPart
    // is empty either way.
    const QString cats = includeOtherCategories ? QString() : categoryPart(params);
    Load(QStringLiteral("select * from 联系资料 where %1 %2 %3 order by 名称").arg(condition, cats, G.ContactShopFilter), params);
    return true;
}

QStringList ContactArchive::Areas() const
{
    return distinctValues(QStringLiteral("select distinct 地区 from 联系资料 order by 地区"));
}

QStringList ContactArchive::CategoriesInUse() const
{
    return distinctValues(QStringLiteral("select distinct 类别 from 联系资料 order by 类别"));
}

// A new record gets the family's category, stop 0, empty 地址 and 信息, and a default Money for both
// balances.
void ContactArchive::SetNewDefaults()
{
    setValue(Category, family_.newCategory);
    setValue(QStringLiteral("stop"), 0);
    setValue(QStringLiteral("地址"), QStringLiteral(""));
    setValue(QStringLiteral("信息"), QStringLiteral(""));
    setValue(QStringLiteral("欠款"), Money().toVariant());
    setValue(QStringLiteral("预付款"), Money().toVariant());
}

bool ContactArchive::RefuseDelete()
{
    // True refuses the delete; the key is passed to DM as its decimal text.
    return DM->ContactInUse(QString::number(key()));
}

void ContactArchive::FieldChanged(const QString &field)
{
    // Only while editing and only for the name field. 助记码 is rewritten from the name's pinyin
    // initials, so a typed mnemonic is replaced on every name change.
    if (editing() && field == Name)
        setValue(QStringLiteral("助记码"), Numbers::PinyinInitials(text(Name)));
}

} // namespace archives
