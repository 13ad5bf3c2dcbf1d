/*
 * Carries out the operators window's work on the business connection DM->CON1(). Check functions
 * show a refusal and return the box to focus; the matching write functions ask first, sync the
 * server time and run the change with its OperationLog line in one Transaction through logged().
 * Rights changes first lock the operator's userfiles row with select … for update, so grants to
 * one operator run one after another. After an operator is added or deleted, QUser is rerun if it
 * was open. Rights changes refresh RightsPage::owned through Reload.
 */
#include "OperatorAdmin.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Tlogin.h"
#include <QRandomGenerator>
#include <QSqlQuery>
#include "SystemNamespace.h"

namespace sys {

namespace OperatorAdmin {

namespace {

// Joins HighRights into "11,44,234,38,39,235" for the not in(%1) clause of the bulk grants. The
// numbers come from the compiled array, not from input, which is why they are formatted into the
// SQL rather than bound.
QString highRightsList()
{
    QStringList n;
    for (int r : HighRights)
        n << QString::number(r);
    return n.join(QLatin1Char(','));
}

// True when the query yields a value. This relies on Sql::scalar giving an invalid QVariant when
// no row comes back, as lockOperator does too.
bool exists(const QString &sql, const QVariantList &params)
{
    return Sql::scalar(DM->CON1(), sql, params).isValid();
}

// Rights changes of one operator wait for each other: two administrators
// granting the same operator at once cannot leave a right twice.
void lockOperator(int userId)
{
    // The row lock lasts until the caller's transaction ends, so this must run inside one. An id
    // with no row throws DbError, which logged() reports as the submit-failed message.
    if (!Sql::scalar(DM->CON1(), QStringLiteral("select userid from userfiles where userid=? for update"), {userId}).isValid())
        throw DbError(QStringLiteral("no operator ") + QString::number(userId));
}

// One change of an operator's rights or password with its log line, in one
// transaction after the server time; false (the message shown) when it failed.
template <typename Work>
bool logged(const QString &action, const QString &detail, Work work)
{
    // A true result from ServerTime::Sync() ends the call with false before any transaction is
    // opened.
    if (ServerTime::Sync())
        return false;
    try {
        // commit() is reached only when both work() and the log line succeed. A DbError from
        // either skips the commit and is reported in the catch.
        Transaction t(DM->CON1());
        work();
        OperationLog::Write(action, detail);
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

void reopenUsers()
{
    // Only an open QUser is rerun; an unopened one is left for OpenOperatorList. Closing it and
    // then calling OpenIfClosed reruns the query, so added or removed operators show.
    if (DM->QUser.isActive()) {
        DM->QUser.close();
        DM->OpenIfClosed(DM->QUser);
    }
}

} // namespace

QString RandomLoginCode()
{
    // bounded(n) returns a value from 0 up to n−1, written out in decimal. Uniqueness is not
    // checked here; CheckNewOperator refuses a code already in use.
    return QString::number(QRandomGenerator::global()->bounded(1410065407u));
}

QStringList ShopNames()
{
    // An operator with SeeAllShops gets every organisation; any other operator gets only the one
    // matching G.OperatorShopId. Names are trimmed before they are returned.
    QSqlQuery q = G.SeeAllShops
        ? Sql::exec(DM->CON1(), QStringLiteral("select shop from 企业体系 order by shopid"))
        : Sql::exec(DM->CON1(), QStringLiteral("select shop from 企业体系 where shopid=? order by shopid"), {G.OperatorShopId});
    QStringList out;
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

int ShopIdOf(const QString &shop)
{
    // Of several organisations with one name, the lowest shopid wins. Sql::toInt gives 0 when
    // there is none, which CheckOperatorEdit reads as no organisation chosen.
    return Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select shopid from 企业体系 where shop=? order by shopid limit 1"), {shop}));
}

QString ShopNameOf(int shopId)
{
    // An unknown id gives an invalid value, whose toString() is empty.
    return Sql::scalar(DM->CON1(), QStringLiteral("select shop from 企业体系 where shopid=?"), {shopId}).toString().trimmed();
}

// ---- new operator -----------------------------------------------------------

Field CheckNewOperator(const NewOperator &op)
{
    // The checks stop at the first refusal, top box first. The two database look-ups come last, so
    // incomplete entries never reach the server.
    if (op.shop.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请选择操作员所属企业机构!"));
        return Field::Shop;
    }
    if (op.code.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请为系统操作员分配登陆代码！!"));
        return Field::Code;
    }
    if (op.name.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请输入新操作员名字!"));
        return Field::Name;
    }
    if (op.password.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请输入操作员口令!"));
        return Field::Password;
    }
    // Compared exactly, letter case included, unlike the code and name look-ups below.
    if (op.confirm != op.password) {
        Messages::ShowInfo(QStringLiteral("确认操作口令不对，请重新输入!"));
        return Field::Confirm;
    }
    // codes and names are compared without regard to letter case, as the login finds them
    if (exists(QStringLiteral("select nameid from userfiles where lower(nameid)=lower(?)"), {op.code})) {
        Messages::ShowInfo(QStringLiteral("操作代码已存在，请另行分配，请重新更改!"));
        return Field::Code;
    }
    // A name that differs from an existing one only in case is refused: "abc" blocks "ABC".
    if (exists(QStringLiteral("select nameid from userfiles where lower(name)=lower(?)"), {op.name})) {
        Messages::ShowInfo(QStringLiteral("操作员名字和现有操作员不能相同，请重新更改!"));
        return Field::Name;
    }
    return Field::None;
}

bool AddOperator(const NewOperator &op)
{
    // Answering no returns false with nothing written and no server-time sync.
    if (Messages::AskCancelled(QStringLiteral("是否新增操作人员 - ") + op.name + QStringLiteral("？")))
        return false;
    const bool added = logged(QStringLiteral("新增操作员"), op.name, [&] {
        // The organisation is looked up again inside the transaction. If it is gone, the DbError
        // drops both the insert and the log line.
        const QVariant shopId = Sql::scalar(DM->CON1(), QStringLiteral("select shopid from 企业体系 where shop=? order by shopid limit 1"),
                                            {op.shop});
        if (!shopId.isValid())
            throw DbError(QStringLiteral("no organisation ") + op.shop);
        // the login style and the workstation check are the same in every row
        Sql::exec(DM->CON1(),
                  QStringLiteral("insert into userfiles(name,password,shopid,nameid,dmdl,jqyz) "
                                 "select ?,?,?,?,coalesce(max(dmdl),0),coalesce(max(jqyz),0) from userfiles where userid=1000"),
                  {op.name, Tlogin::PasswordHash(op.password), shopId, op.code});
    });
    if (!added)
        return false;
    // Runs only after a committed add; a cancelled or failed add leaves QUser untouched.
    reopenUsers();
    Messages::ShowInfo(QStringLiteral("新增操作员成功,操作员自行登陆后可修改密码！!"));
    return true;
}

// ---- own password -----------------------------------------------------------

Field CheckPasswordChange(const PasswordChange &c)
{
    // Local checks come first, and the stored password is read only once they all pass.
    if (c.password.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请输入新密码!"));
        return Field::Password;
    }
    if (c.confirm.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请确认密码!"));
        return Field::Confirm;
    }
    if (c.confirm != c.password) {
        Messages::ShowInfo(QStringLiteral("确认新密码不对，请重新输入!"));
        return Field::Confirm;
    }
    // The logged-in operator's stored form. Tlogin::PasswordMatches compares the typed old
    // password against it.
    const QString stored = Sql::scalar(DM->CON1(), QStringLiteral("select password from userfiles where userid=?"), {G.OperatorId})
                               .toString();
    if (!Tlogin::PasswordMatches(stored, c.oldPassword)) {
        Messages::ShowInfo(QStringLiteral("原密码不正确，请重新输入!"));
        return Field::OldPassword;
    }
    return Field::None;
}

bool ChangeOwnPassword(const PasswordChange &c)
{
    if (Messages::AskCancelled(QStringLiteral("是否执行修改密码操作？")))
        return false;
    if (!logged(QStringLiteral("修改操作密码"), G.OperatorName, [&] {
            // Stored as Tlogin::PasswordHash, the same form AddOperator and ResetPassword write.
            Sql::exec(DM->CON1(), QStringLiteral("update userfiles set password=? where userid=?"),
                      {Tlogin::PasswordHash(c.password), G.OperatorId});
        }))
        return false;
    Messages::ShowInfo(QStringLiteral("操作员密码修改成功，下次登陆就会生效!"));
    return true;
}

// ---- operator list ----------------------------------------------------------

void OpenOperatorList()
{
    // setUpdateTable names userfiles with key userid, so SaveOperator's post() writes the row back
    // there. The filter captures SeeAllShops and the shop id by value now; a later change of G
    // reaches it only when this runs again.
    DataSet &q = DM->QUser;
    DM->OpenIfClosed(q);
    q.setUpdateTable(QStringLiteral("userfiles"), {QStringLiteral("userid")});
    const bool all = G.SeeAllShops != 0;
    const int own = G.OperatorShopId;
    q.setFilter([all, own](const DataSet &d, const DataSet::Row &r) {
        // SaveOperator stores stop as -1 or 0, so only rows with 0 pass.
        return Sql::toInt(r.value(d.fieldIndex(QStringLiteral("stop")))) == 0
               && (all || Sql::toInt(r.value(d.fieldIndex(QStringLiteral("shopid")))) == own);
    });
}

void FilterOperatorList(int shopId)
{
    // Replaces the whole filter: stopped operators of that shop show too, and the own-shop limit
    // no longer applies.
    DM->QUser.setFilter([shopId](const DataSet &d, const DataSet::Row &r) {
        return Sql::toInt(r.value(d.fieldIndex(QStringLiteral("shopid")))) == shopId;
    });
}

Field CheckOperatorEdit(const DataSet &q, const OperatorEdit &e)
{
    if (e.name.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("操作员名字不能为空，请重新输入~！!"));
        return Field::Name;
    }
    if (e.code.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("操作员代码不能为空，请重新输入~！!"));
        return Field::Code;
    }
    // The duplicate look-ups exclude this userid, so the row never clashes with itself.
    const int userId = q.integer(QStringLiteral("userid"));
    // a stopped administrator could no longer log in to undo it, nor could anyone else
    if (userId == 1000 && e.stop) {
        Messages::ShowInfo(QStringLiteral("系统数据,不能停用~!"));
        return Field::Stop;
    }
    // The server is asked only when the name differs from the stored, trimmed one. Changing "abc"
    // to "ABC" still asks, and passes unless another operator has that name.
    if (e.name != q.text(QStringLiteral("name")).trimmed()
        && exists(QStringLiteral("select userid from userfiles where lower(name)=lower(?) and userid<>?"), {e.name, userId})) {
        Messages::ShowInfo(QStringLiteral("操作员名字已经存在,请重新输入!"));
        return Field::Name;
    }
    if (e.code != q.text(QStringLiteral("nameid")).trimmed()
        && exists(QStringLiteral("select userid from userfiles where lower(nameid)=lower(?) and userid<>?"), {e.code, userId})) {
        Messages::ShowInfo(QStringLiteral("操作员代码已经存在,请重新输入!"));
        return Field::Code;
    }
    // An empty or unknown organisation name gives 0 here.
    if (ShopIdOf(e.shop) == 0) {
        Messages::ShowInfo(QStringLiteral("请选择操作员所属企业机构!"));
        return Field::Shop;
    }
    return Field::None;
}

bool SaveOperator(DataSet &q, const OperatorEdit &e)
{
    // || short-circuits: the server time is synced only after a yes, and a true Sync result stops
    // the save.
    if (Messages::AskCancelled(QStringLiteral("是否提交操作员资料?")) || ServerTime::Sync())
        return false;
    try {
        // A DbError from edit, setValue or post lands in the catch; the row is then left as post()
        // left it.
        if (q.state() != DataSet::Edit)
            q.edit();
        q.setValue(QStringLiteral("name"), e.name);
        q.setValue(QStringLiteral("nameid"), e.code);
        // Written as -1 or 0, the values the list filter tests.
        q.setValue(QStringLiteral("stop"), e.stop ? -1 : 0);
        // Looked up again rather than taken from the check, so an organisation gone since then
        // gives 0.
        q.setValue(QStringLiteral("shopid"), ShopIdOf(e.shop));
        q.post();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

bool DeleteOperator(int userId, const QString &name)
{
    // The refusals come before the server-time sync and the question: first the administrator row
    // 1000, then any operator with rows in 账户流水.
    if (userId == 1000) {
        Messages::ShowInfo(QStringLiteral("系统数据,不能删除~!"));
        return false;
    }
    if (exists(QStringLiteral("select 1 from 账户流水 where 操作员=? limit 1"), {userId})) {
        Messages::ShowInfo(QStringLiteral("本操作员已产生业务数据,不能删除"));
        return false;
    }
    if (ServerTime::Sync())
        return false;
    if (Messages::AskCancelled(QStringLiteral("是否删除操作员(") + name + QStringLiteral(")?")))
        return false;
    try {
        Transaction t(DM->CON1());
        // The log line is written before the delete. commit() follows both, so a failed delete
        // drops the log line too.
        OperationLog::Write(QStringLiteral("删除操作员"), name);
        DM->DeleteByKey(QStringLiteral("userfiles"), QStringLiteral("userid"), userId);
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // Only after a committed delete, so the list drops the operator.
    reopenUsers();
    Messages::ShowInfo(QStringLiteral("成功删除操作员~!"));
    return true;
}

bool ResetPassword(int userId, const QString &name)
{
    // Stores the hash of an empty string, so the next login takes an empty password.
    if (Messages::AskCancelled(QStringLiteral("是否清空操作员 ") + name + QStringLiteral(" 的密码,成功执行后登陆密码为：空")))
        return false;
    if (!logged(QStringLiteral("清空操作员密码"), name, [&] {
            Sql::exec(DM->CON1(), QStringLiteral("update userfiles set password=? where userid=?"),
                      {Tlogin::PasswordHash(QString()), userId});
        }))
        return false;
    Messages::ShowInfo(QStringLiteral("操作员密码重置成功,操作员自行登陆后可修改密码~！"));
    return true;
}

// ---- rights -----------------------------------------------------------------

void GrantGroupRows(QSqlDatabase db, int userId, int group)
{
    // Revoking first keeps the grant repeatable: granting group 3 twice leaves each of its rights
    // in gyqxmx once, not twice.
    RevokeGroupRows(db, userId, group);
    // the operator's number goes in with the rows: never a moment without it
    Sql::exec(db, QStringLiteral("insert into gyqxmx(gyno,qxno) select ?,编号 from 权限明细 where 组别=? and 编号 not in(%1)")
                      .arg(highRightsList()),
              {userId, group});
}

void RevokeGroupRows(QSqlDatabase db, int userId, int group)
{
    // Deletes by membership in the group in 权限明细, so the operator's rights of other groups stay.
    Sql::exec(db, QStringLiteral("delete from gyqxmx where gyno=? and qxno in (select 编号 from 权限明细 where 组别=?)"), {userId, group});
}

void GrantAllRows(QSqlDatabase db, int userId)
{
    // The same revoke-then-insert step over every right in 权限明细 except HighRights.
    RevokeAllRows(db, userId);
    Sql::exec(db, QStringLiteral("insert into gyqxmx(gyno,qxno) select ?,编号 from 权限明细 where 编号 not in(%1)").arg(highRightsList()),
              {userId});
}

void RevokeAllRows(QSqlDatabase db, int userId)
{
    // Removes every gyqxmx row of the operator, of every group.
    Sql::exec(db, QStringLiteral("delete from gyqxmx where gyno=?"), {userId});
}

RightsPage::RightsPage() = default;

void RightsPage::Open(int id, const QString &operatorName)
{
    // The operator is set before any set is opened, because ChooseGroup and Reload bind userId.
    userId = id;
    name = operatorName;
    DM->OpenSql(groups, QStringLiteral("select * from 权限类别 order by 排列"));
    // Opens group 0's rights and, through Reload, the operator's rights in it. rights and owned
    // therefore follow the same group value.
    ChooseGroup(0);
}

void RightsPage::ChooseGroup(int g)
{
    group = g;
    DM->OpenSql(rights, QStringLiteral("select * from 权限明细 where 组别=? order by 排列"), {group});
    Reload();
}

void RightsPage::Reload()
{
    // The join keeps only rights of the chosen group and brings their text. The order by 排列
    // matches the rights list beside it.
    DM->OpenSql(owned,
                QStringLiteral("select g.gyno,g.qxno,m.明细,m.排列 from gyqxmx g join 权限明细 m on m.编号=g.qxno "
                               "where g.gyno=? and m.组别=? order by m.排列,g.qxno"),
                {userId, group});
}

namespace {
QString rightText(const DataSet &q)
{
    // Text "X" and number 12 give "X（12）" with full-width brackets; RevokeCurrent builds the same
    // form from owned.
    return q.text(QStringLiteral("明细")).trimmed() + QStringLiteral("（") + QString::number(q.integer(QStringLiteral("编号"))) + QStringLiteral("）");
}
QString groupText(int group)
{
    // The group caption for the log detail; an unknown group gives an empty text.
    return Sql::scalar(DM->CON1(), QStringLiteral("select 组别名称 from 权限类别 where 权限组别=?"), {group}).toString().trimmed();
}
} // namespace

bool RightsPage::GrantCurrent()
{
    // With no current right nothing happens, and a single grant asks no question.
    if (!rights.isActive() || rights.isEmpty())
        return false;
    const int right = rights.integer(QStringLiteral("编号"));
    if (ServerTime::Sync())
        return false;
    // The lock comes before the existence test. A second administrator granting the same right
    // waits until this transaction ends, then finds the row.
    bool already = false;
    try {
        Transaction t(DM->CON1());
        lockOperator(userId);
        // When the right is already held, no insert and no log line are made; the message follows
        // after the try.
        if (exists(QStringLiteral("select 1 from gyqxmx where gyno=? and qxno=?"), {userId, right})) {
            already = true;
        } else {
            Sql::exec(DM->CON1(), QStringLiteral("insert into gyqxmx(gyno,qxno) values(?,?)"), {userId, right});
            OperationLog::Write(QStringLiteral("增加单项权限"), name + QStringLiteral("-") + rightText(rights));
            t.commit();
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    if (already) {
        Messages::ShowInfo(QStringLiteral("本条权限已添加，操作取消！"));
        return false;
    }
    // Refreshes owned so the new right shows.
    Reload();
    return true;
}

bool RightsPage::RevokeCurrent()
{
    // Acts on the current row of owned. Its text is read before the delete, because the row goes
    // away.
    if (!owned.isActive() || owned.isEmpty())
        return false;
    const int right = owned.integer(QStringLiteral("qxno"));
    const QString text = owned.text(QStringLiteral("明细")).trimmed() + QStringLiteral("（") + QString::number(right) + QStringLiteral("）");
    if (!logged(QStringLiteral("删除单项权限"), name + QStringLiteral("-") + text, [&] {
            lockOperator(userId);
            Sql::exec(DM->CON1(), QStringLiteral("delete from gyqxmx where gyno=? and qxno=?"), {userId, right});
        }))
        return false;
    Reload();
    return true;
}

bool RightsPage::GrantGroup()
{
    // groupText is evaluated for the log detail before logged() starts its transaction.
    if (Messages::AskCancelled(QStringLiteral("是否添加操作员-") + name + QStringLiteral(" 本组操作权限？")))
        return false;
    if (!logged(QStringLiteral("增加本组权限"), name + QStringLiteral("-") + groupText(group), [&] {
            lockOperator(userId);
            GrantGroupRows(DM->CON1(), userId, group);
        }))
        return false;
    Reload();
    return true;
}

bool RightsPage::RevokeGroup()
{
    if (Messages::AskCancelled(QStringLiteral("是否删除本组权限")))
        return false;
    if (!logged(QStringLiteral("删除本组权限"), name + QStringLiteral("-") + groupText(group), [&] {
            lockOperator(userId);
            RevokeGroupRows(DM->CON1(), userId, group);
        }))
        return false;
    Reload();
    return true;
}

bool RightsPage::GrantAll()
{
    if (Messages::AskCancelled(QStringLiteral("是添加操作员-") + name + QStringLiteral(" 所有操作权限？")))
        return false;
    // GrantAllRows leaves out HighRights, which the message after the grant points out.
    if (!logged(QStringLiteral("增加所有权限"), name, [&] {
            lockOperator(userId);
            GrantAllRows(DM->CON1(), userId);
        }))
        return false;
    Reload();
    Messages::ShowInfo(QStringLiteral("操作员-") + name + QStringLiteral(" 成功增加所有权限,几个比够重要的高级权限需人手分配！"));
    return true;
}

bool RightsPage::RevokeAll()
{
    if (Messages::AskCancelled(QStringLiteral("是否删除操作员-") + name + QStringLiteral(" 所有操作权限？")))
        return false;
    if (!logged(QStringLiteral("删除所有权限"), name, [&] {
            // The lock makes a concurrent grant to this operator wait until the delete commits or
            // fails.
            lockOperator(userId);
            RevokeAllRows(DM->CON1(), userId);
        }))
        return false;
    Reload();
    Messages::ShowInfo(QStringLiteral("删除操作员-") + name + QStringLiteral(" 所有操作权限成功！"));
    return true;
}

} // namespace OperatorAdmin

} // namespace sys
