// Audit and settlement badges, their guards, and the document search.
#include "BillBadge.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include <QAbstractButton>
#include <QLineEdit>

namespace core {

void TMain::MarkUnaudited(BillBadge *badge)
{
    badge->setImage(BillBadge::Unaudited);
}

void TMain::MarkUnsettled(BillBadge *badge)
{
    badge->setImage(BillBadge::Unsettled);
}

// Only a row with 审核=0 for the number shows it as unaudited. If the query fails, the badge is left
// unchanged.
void TMain::ShowAuditState(BillBadge *badge, const QString &billNo)
{
    // a document the register does not know counts as audited
    if (DM->OpenTempQuery(QStringLiteral("select 1 from 业务审核 where 单号=? and 审核=0"), {billNo}))
        badge->setImage(DM->TempQuery->isEmpty() ? BillBadge::Audited : BillBadge::Unaudited);
}

void TMain::ShowSettleState(BillBadge *badge, const QString &billNo)
{
    // This follows the same rule for settlement: a number with no 结算=0 row shows as settled, and a
    // failed query leaves the badge unchanged.
    if (DM->OpenTempQuery(QStringLiteral("select 1 from 借贷结算 where 单号=? and 结算=0"), {billNo}))
        badge->setImage(DM->TempQuery->isEmpty() ? BillBadge::Settled : BillBadge::Unsettled);
}

// This decides from the badge image alone, without reading the database, so ShowAuditState must
// have set the badge first.
bool TMain::AuditedBlocksChange(const BillBadge *badge)
{
    if (badge->image() != BillBadge::Audited)
        return false;
    ShowInfo(QStringLiteral("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
    return true;
}

// A failed query also blocks the change. The checks run in order: a missing row, the settled flag,
// then any paid or received amount above zero or a badge already showing settled.
bool TMain::SettledBlocksChange(const BillBadge *badge, const QString &billNo)
{
    if (!DM->OpenTempQuery(QStringLiteral("select 结算,已付金额,已收金额 from 借贷结算 where 单号=?"), {billNo}))
        return true;
    const DataSet &t = *DM->TempQuery;
    if (t.isEmpty()) {
        ShowInfo(QStringLiteral("借贷欠款记录没有本单业务,请查询~!"));
        return true;
    }
    if (t.integer(QStringLiteral("结算")) != 0) {
        ShowInfo(QStringLiteral("本单业务已结算,如需修改或删除需先删除结算单据~!"));
        return true;
    }
    if (t.money(QStringLiteral("已付金额")) > Money() || t.money(QStringLiteral("已收金额")) > Money()
        || badge->image() == BillBadge::Settled) {
        ShowInfo(QStringLiteral("业务单据已结算全部结算或部份结算,如要修改或删除请先删除结算单据~!"));
        return true;
    }
    return false;
}

void TMain::SearchBills(const QAbstractButton *saveButton, QLineEdit *searchEdit, DataSet &query,
                        const QString &sql, const QVariantList &params)
{
    // 确定 is the caption ToggleEditButtons gives the first button while an entry is open.
    if (saveButton->text() == QStringLiteral("确定")) {
        ShowInfo(QStringLiteral("单据在新增或修改状态下不能查询，查询操作取消~！"));
        return;
    }
    if (searchEdit->text().isEmpty()) {
        ShowInfo(QStringLiteral("请先输入业务查询内容~！"));
        searchEdit->setFocus();
        return;
    }
    DM->OpenSql(query, sql, params);
    if (query.isEmpty()) {
        ShowInfo(QStringLiteral("按查找条件没有查找到业务数据，请重新输入查找条件再次查询！"));
        return;
    }
    // The query is left on its last row when the count is reported.
    query.last();
    ShowInfo(QStringLiteral("共查询业务单据共：") + QString::number(query.recordCount()) + QStringLiteral(" 单"));
}

} // namespace core
