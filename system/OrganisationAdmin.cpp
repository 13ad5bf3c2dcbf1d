/*
 * Edits the organisation rows of 企业体系 through the dataset DM->QMain, and sets how operators log
 * in. Open routes that dataset's posts to 企业体系, keyed by shopid. NewValues and CurrentValues fill
 * a Values for the form, Check tests it field by field, and Save asks, appends or edits the
 * current row and posts it through write. Save checks nothing itself, so Check has to pass first.
 * Delete refuses while any owning or document table still has rows with the shopid; otherwise it
 * removes the 企业状况 and 企业体系 rows with a log line in one transaction, then drops the row from QMain
 * locally.
 */
#include "OrganisationAdmin.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "SystemNamespace.h"

namespace sys {

namespace OrganisationAdmin {

namespace {

// Pairs a table with the refusal Delete shows while that table still holds rows of the
// organisation.
struct Owner {
    const char *table;
    const char *message;
};
// What an organisation may still own; deleting it would hide these rows from
// every list filtered by organisation.
const Owner owners[] = {
    {"userfiles", "尚有操作员属于本机构，请先行删除"},
    {"账户资料", "尚有账户属于本机构，请先行删除"},
    {"部门资料", "尚有部门属于本机构，请先行删除"},
    {"企业仓库", "尚有仓库属于本机构，请先行删除"},
    {"商品资料", "尚有商品属于本机构，请先行删除"},
    {"联系资料", "尚有联系人属于本机构，请先行删除"},
    {"雇员资料", "尚有员工属于本机构，请先行删除"},
};
// Business document tables share a single refusal message, unlike the per-table messages of
// owners.
const char *const documentTables[] = {
    "采订主表", "采购主表", "采退主表", "销订主表", "销售主表", "销退主表", "POS主表", "盘点主表", "调拨主表",
    "进仓主表", "领料主表", "退料主表", "损溢主表", "装配主表", "拆分主表", "付款主表", "收款主表", "收入主表",
    "开支主表", "银行转账", "预付管理", "往来挂账", "diy主表", "报价主表", "维护资料", "返修管理", "业务外包",
    "品牌档案", "项目工程", "业务跟进", "日常备忘",
};

// The table name goes through Sql::ident before it is spliced in, and limit 1 stops at the first
// match. The scalar is valid only when at least one row has this shopid.
bool owns(const char *table, int shopId)
{
    return Sql::scalar(DM->CON1(), QStringLiteral("select 1 from %1 where shopid=? limit 1").arg(Sql::ident(QString::fromUtf8(table))),
                       {shopId})
        .isValid();
}

// The current row of q must already be in append or edit state. The three flags are stored as -1
// or 0, and CurrentValues reads any non-zero value as true.
void write(DataSet &q, const Values &v)
{
    // Text that is not a number gives 0 here, which is why Check limits the number to 1..32767
    // beforehand.
    q.setValue(QStringLiteral("shopid"), v.number.toInt());
    q.setValue(QStringLiteral("shop"), v.shop);
    q.setValue(QStringLiteral("address"), v.address);
    q.setValue(QStringLiteral("phone"), v.phone);
    q.setValue(QStringLiteral("name"), v.person);
    q.setValue(QStringLiteral("spgxint"), v.goodsShared ? -1 : 0);
    q.setValue(QStringLiteral("lxrgxint"), v.contactsShared ? -1 : 0);
    q.setValue(QStringLiteral("gxbaostr"), v.reportsInDb ? -1 : 0);
}

} // namespace

// Save calls this on every submit, so the update table and key are set again before each append or
// edit.
DataSet &Open()
{
    DataSet &q = DM->QMain;
    DM->OpenIfClosed(q);
    q.setUpdateTable(QStringLiteral("企业体系"), {QStringLiteral("shopid")});
    return q;
}

Values NewValues()
{
    Values v;
    // The number is kept as text so the form can show and change it; the other fields stay empty
    // and the flags keep the defaults of Values.
    v.number = QString::number(Numbers::NextId(QStringLiteral("企业体系"), QStringLiteral("shopid")));
    return v;
}

// An inactive or empty dataset gives a default Values whose number is empty, so Check would stop
// at Field::Number.
Values CurrentValues()
{
    const DataSet &q = DM->QMain;
    Values v;
    if (!q.isActive() || q.isEmpty())
        return v;
    v.number = q.text(QStringLiteral("shopid")).trimmed();
    v.shop = q.text(QStringLiteral("shop")).trimmed();
    v.address = q.text(QStringLiteral("address")).trimmed();
    v.phone = q.text(QStringLiteral("phone")).trimmed();
    v.person = q.text(QStringLiteral("name")).trimmed();
    v.goodsShared = q.integer(QStringLiteral("spgxint")) != 0;
    v.contactsShared = q.integer(QStringLiteral("lxrgxint")) != 0;
    v.reportsInDb = q.integer(QStringLiteral("gxbaostr")) != 0;
    return v;
}

// Shows only the first refusal and returns the field to focus; Field::None means every check
// passed. For example, "40000" parses but exceeds 32767, and "12a" fails toInt; both return
// Field::Number with the same message.
Field Check(const Values &v, bool isNew)
{
    if (v.number.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("机构编号不能为空！"));
        return Field::Number;
    }
    bool numeric = false;
    const int number = v.number.toInt(&numeric);
    if (!numeric || number < 1 || number > 32767) {
        Messages::ShowInfo(QStringLiteral("机构编号必须是1至32767的整数，请重新输入！"));
        return Field::Number;
    }
    if (v.shop.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("机构名称不能为空！"));
        return Field::Name;
    }
    if (v.address.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("机构地址不能为空！"));
        return Field::Address;
    }
    if (v.phone.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("机构电话不能为空！"));
        return Field::Phone;
    }
    if (v.person.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("机构负责人不能为空！"));
        return Field::Person;
    }
    // Uniqueness is checked only for new rows, since Save keeps an existing row's number
    // unchanged.
    if (isNew && Sql::scalar(DM->CON1(), QStringLiteral("select shop from 企业体系 where shopid=? limit 1"), {number}).isValid()) {
        Messages::ShowInfo(QStringLiteral("机构编号已存在，请重新输入！"));
        return Field::Number;
    }
    return Field::None;
}

bool Save(const Values &v, bool isNew)
{
    const QString question = isNew
        ? QStringLiteral("是否新增机构：") + v.shop + QStringLiteral(" 资料? 注意：机构编号提交后不能修改！")
        : QStringLiteral("是否修改机构：") + v.shop + QStringLiteral(" 资料?");
    if (Messages::AskCancelled(question))
        return false;
    DataSet &q = Open();
    try {
        if (isNew) {
            q.append();
        } else {
            // With no current row there is nothing to edit, and false returns without a message.
            if (q.isEmpty())
                return false;
            q.edit();
        }
        // Whatever number the form sends for an existing row, the stored shopid stays, so rows
        // elsewhere linked by shopid remain attached.
        Values keep = v;
        if (!isNew)   // the number of an existing organisation stays
            keep.number = q.text(QStringLiteral("shopid")).trimmed();
        write(q, keep);
        q.post();
    } catch (const DbError &) {
        // Drops the pending append or edit so QMain keeps its previous contents.
        q.cancel();
        Messages::ShowSubmitFailed();
        return false;
    }
    // When the edited row is the one G.OperatorShopId names, G.ShopName takes the new name;
    // TDH::showEvent builds its greeting from it.
    if (!isNew && q.integer(QStringLiteral("shopid")) == G.OperatorShopId)
        G.ShopName = v.shop;
    return true;
}

bool Delete(int shopId, const QString &shop)
{
    // Row 1 is also the only 企业体系 row SystemInit::Initialise always keeps.
    if (shopId == 1) {
        Messages::ShowInfo(QStringLiteral("企业总部架构，不能删除！"));
        return false;
    }
    // Owners are tried in array order and the first one with rows decides the message. With both
    // operators and goods present, the userfiles message shows.
    for (const Owner &o : owners) {
        if (owns(o.table, shopId)) {
            Messages::ShowInfo(QString::fromUtf8(o.message));
            return false;
        }
    }
    for (const char *t : documentTables) {
        if (owns(t, shopId)) {
            Messages::ShowInfo(QStringLiteral("尚有业务单据属于本机构，请先行删除"));
            return false;
        }
    }
    // A cancelled question or a true result from ServerTime::Sync stops before anything is
    // deleted.
    if (Messages::AskCancelled(QStringLiteral("是否删除企业架构 -") + shop + QStringLiteral(" ?")) || ServerTime::Sync())
        return false;
    try {
        // Commit is reached only when the log line and both deletes have succeeded.
        Transaction t(DM->CON1());
        OperationLog::Write(QStringLiteral("删除企业架构"), shop);
        DM->ExecSql(QStringLiteral("delete from 企业状况 where shopid=?"), {shopId});
        DM->ExecSql(QStringLiteral("delete from 企业体系 where shopid=?"), {shopId});
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // Instead of reopening the dataset, the deleted row is removed from QMain locally; the scan
    // stops at the first row with this shopid.
    DataSet &q = DM->QMain;
    if (q.isActive()) {
        for (q.first(); !q.eof(); q.next()) {
            if (q.integer(QStringLiteral("shopid")) == shopId) {
                q.removeLocal();
                break;
            }
        }
    }
    Messages::ShowInfo(QStringLiteral("删除机构资料成功！"));
    return true;
}

// Sets dmdl of every userfiles row at once. G.LoginByCode follows only after the update succeeded.
bool SaveLoginStyle(bool byCode)
{
    const int value = byCode ? -1 : 0;
    const QString text = byCode
        ? QStringLiteral("开启操作员代码登陆方式，在开启前请先确定操作人员是否已经分配各自的登陆代码！（大企业推荐使用-输入代码或刷卡形式登陆）")
        : QStringLiteral("开启操作员选择登陆方式（小企业形式）");
    if (Messages::AskCancelled(QStringLiteral("是否") + text))
        return false;
    try {
        DM->ExecSql(QStringLiteral("update userfiles set dmdl=?"), {value});
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    G.LoginByCode = value;
    Messages::ShowInfo(QStringLiteral("操作员登陆方式修改成功~！"));
    return true;
}

} // namespace OrganisationAdmin

} // namespace sys
