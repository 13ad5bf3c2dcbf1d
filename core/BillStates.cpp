// Audit and settlement badges, their guards, and the audit toggle.
#include "BillBadge.h"
#include "BillStates.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include <QAbstractButton>

namespace core {

void BillStates::MarkUnaudited(BillBadge *badge)
{
    badge->setImage(BillBadge::Unaudited);
}

void BillStates::MarkUnsettled(BillBadge *badge)
{
    badge->setImage(BillBadge::Unsettled);
}

void BillStates::ShowAuditState(BillBadge *badge, const QString &billNo)
{
    // a document the register does not know counts as audited
    if (DM->OpenTempQuery(QStringLiteral("select 1 from 业务审核 where 单号=? and 审核=0"), {billNo}))
        badge->setImage(DM->TempQuery->isEmpty() ? BillBadge::Audited : BillBadge::Unaudited);
}

// With no unsettled row for the number, including no row at all, the badge shows settled; when the
// query cannot be opened the badge keeps its image.
void BillStates::ShowSettleState(BillBadge *badge, const QString &billNo)
{
    if (DM->OpenTempQuery(QStringLiteral("select 1 from 借贷结算 where 单号=? and 结算=0"), {billNo}))
        badge->setImage(DM->TempQuery->isEmpty() ? BillBadge::Settled : BillBadge::Unsettled);
}

bool BillStates::AuditedBlocksChange(const BillBadge *badge)
{
    if (badge->image() != BillBadge::Audited)
        return false;
    Messages::ShowInfo(QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
    return true;
}

bool BillStates::SettledBlocksChange(const BillBadge *badge, const QString &billNo)
{
    // A query that cannot be opened counts as blocking, so no change goes ahead unchecked.
    if (!DM->OpenTempQuery(QStringLiteral("select 结算,已付金额,已收金额 from 借贷结算 where 单号=?"), {billNo}))
        return true;
    const DataSet &t = *DM->TempQuery;
    if (t.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("借贷欠款记录没有本单业务,请查询~!"));
        return true;
    }
    if (t.integer(QStringLiteral("结算")) != 0) {
        Messages::ShowInfo(QStringLiteral("本单业务已结算,如需修改或删除需先删除结算单据~!"));
        return true;
    }
    // A row still marked unsettled also blocks once any amount has been paid or received (above
    // zero), or when the badge already shows settled.
    if (t.money(QStringLiteral("已付金额")) > Money() || t.money(QStringLiteral("已收金额")) > Money()
        || badge->image() == BillBadge::Settled) {
        Messages::ShowInfo(QStringLiteral("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!"));
        return true;
    }
    return false;
}


void BillStates::ToggleBillAudit(const QString &billNo, BillBadge *badge, const QAbstractButton *saveButton)
{
    if (!Session::CheckRight(12))
        return;
    // The toggle runs only while the save button shows its browse caption, and only when
    // ServerTime::Sync() returns false.
    if (saveButton->text() != QStringLiteral("新增") || ServerTime::Sync())
        return;
    if (!DM->OpenTempQuery(QStringLiteral("select 审核 from 业务审核 where 单号=?"), {billNo}))
        return;
    if (DM->TempQuery->isEmpty()) {
        Messages::ShowInfo(QStringLiteral("审核单库没有本业务单据资料，请检查~~！"));
        return;
    }
    // 审核 equal to 0 means not yet audited, so this call audits and writes -1; any other value
    // un-audits and writes 0.
    const bool audit = DM->TempQuery->integer(QStringLiteral("审核")) == 0;
    const QString question = audit
        ? QStringLiteral("是否审核单据-") + billNo + QStringLiteral("-?审核后所有人员不能更改或删除，如需变动请先执行业务单据反审核!")
        : QStringLiteral("是否执行单据-") + billNo + QStringLiteral("-反审核?");
    if (Messages::AskCancelled(question))
        return;
    // the flag and its log line stand or fall together
    try {
        Transaction t(DM->CON1());
        // The operator is recorded on both audit and un-audit.
        DM->ExecSql(QStringLiteral("update 业务审核 set 审核=?,审核员=? where 单号=?"), {audit ? -1 : 0, G.OperatorId, billNo});
        OperationLog::Write(audit ? QStringLiteral("单张审核") : QStringLiteral("单张反审核"), QStringLiteral("业务单据-") + billNo);
        t.commit();
    } catch (const DbError &) {
        // Only database errors are handled here; any other exception reaches the application's
        // uncaught-error guard.
        Messages::ShowSubmitFailed();
        return;
    }
    Messages::ShowInfo(QStringLiteral("业务单据-单号：") + billNo + (audit ? QStringLiteral(" 审核成功~！") : QStringLiteral(" 反审核成功~！")));
    // The badge changes only after the commit went through, so a failed save leaves it showing the
    // stored state.
    badge->setImage(audit ? BillBadge::Audited : BillBadge::Unaudited);
}
} // namespace core
