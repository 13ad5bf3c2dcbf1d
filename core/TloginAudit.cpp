// The audit toggle behind a document's audit badge.
#include "BillBadge.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include <QAbstractButton>

namespace core {

void Tlogin::ToggleBillAudit(const QString &billNo, BillBadge *badge, const QAbstractButton *saveButton)
{
    // Right 12 is checked before anything is read; a refusal is reported by CheckRight itself.
    if (!CheckRight(12))
        return;
    // A save button reading 新增 is taken as the form being in its browse state; in any other state,
    // or when the server time sync returns true, the toggle does nothing.
    if (saveButton->text() != QStringLiteral("新增") || TMain::SyncServerTime())
        return;
    if (!DM->OpenTempQuery(QStringLiteral("select 审核 from 业务审核 where 单号=?"), {billNo}))
        return;
    if (DM->TempQuery->isEmpty()) {
        TMain::ShowInfo(QStringLiteral("审核单库没有本业务单据资料，请检查~~！"));
        return;
    }
    // A flag of 0 means not audited, so the toggle audits; any other value un-audits. Auditing
    // writes -1 and un-auditing writes 0, and either way the operator is recorded as auditor.
    const bool audit = DM->TempQuery->integer(QStringLiteral("审核")) == 0;
    const QString question = audit
        ? QStringLiteral("是否审核单据-") + billNo + QStringLiteral("-?审核后所有人员不能更改或删除，如需变动请先执行业务单据反审核!")
        : QStringLiteral("是否执行单据-") + billNo + QStringLiteral("-反审核?");
    if (TMain::AskCancelled(question))
        return;
    // the flag and its log line stand or fall together
    try {
        Transaction t(DM->CON1());
        DM->ExecSql(QStringLiteral("update 业务审核 set 审核=?,审核员=? where 单号=?"), {audit ? -1 : 0, G.OperatorId, billNo});
        TMain::LogOperation(audit ? QStringLiteral("单张审核") : QStringLiteral("单张反审核"), QStringLiteral("业务单据-") + billNo);
        t.commit();
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
        return;
    }
    TMain::ShowInfo(QStringLiteral("业务单据-单号：") + billNo + (audit ? QStringLiteral(" 审核成功~！") : QStringLiteral(" 反审核成功~！")));
    // The badge changes only after the commit has succeeded and the success message has been
    // shown.
    badge->setImage(audit ? BillBadge::Audited : BillBadge::Unaudited);
}

} // namespace core
