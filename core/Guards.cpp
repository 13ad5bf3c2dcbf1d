/*
 * Guards for a form's actions: each check shows its message and returns true when the action must
 * stop, or returns false to let it run. The data set checks go in a fixed order: not open first,
 * then empty, then an unposted edit. Stepping through records and the document search stop the
 * same way, with a message instead of the move or the query.
 */
#include "Guards.h"
#include "DataSet.h"
#include "Messages.h"
#include "TDM.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace core {


bool Guards::NoDataToOperate(const DataSet &q)
{
    // This check comes first, so a data set that was never opened gets its own message rather than
    // the empty one.
    if (!q.isActive()) {
        Messages::ShowInfo(QStringLiteral("查询组件尚未打开~!"));
        return true;
    }
    if (q.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("没有数据可以进行操作,请先录入数据或进行数据查询!"));
        return true;
    }
    return false;
}

bool Guards::DetailNotReady(const DataSet &q)
{
    if (!q.isActive()) {
        Messages::ShowInfo(QStringLiteral("查询组件尚未打开~!"));
        return true;
    }
    // An empty set passes only in Insert state, while its first detail line is being entered.
    if (q.isEmpty() && q.state() != DataSet::Insert) {
        Messages::ShowInfo(QStringLiteral("没有业务明细数据可以进行操作,请先输入明细数据!"));
        return true;
    }
    // An edited row that has not been posted blocks the action, even when the set holds rows.
    if (q.state() == DataSet::Edit) {
        Messages::ShowInfo(QStringLiteral("明细数据在更改后未真正提交,请在更改数据行按 下箭头键 键或用鼠标点击其它行数刷新修改数据!"));
        return true;
    }
    return false;
}

bool Guards::EditEmpty(QLineEdit *edit, const QString &message)
{
    // Only an empty text stops the action; a text of blanks counts as filled. The edit must not be
    // null.
    if (!edit->text().isEmpty())
        return false;
    Messages::ShowInfo(message);
    edit->setFocus();
    return true;
}

bool Guards::LookupEmpty(QComboBox *box, const QString &message)
{
    if (!box->currentText().isEmpty())
        return false;
    Messages::ShowInfo(message);
    box->setFocus();
    return true;
}

bool Guards::SearchTextEmpty(QLineEdit *edit)
{
    return EditEmpty(edit, QStringLiteral("查找数据为空，查询取消，请先输入查找内容!"));
}

bool Guards::EditingBlocks(const QAbstractButton *saveButton)
{
    // The save button reads "确定" only while an entry is in progress; any other caption lets the
    // action run.
    if (saveButton->text() != QStringLiteral("确定"))
        return false;
    Messages::ShowInfo(QStringLiteral("业务正在进行中,请先保存数据,本次操作取消~!"));
    return true;
}

void Guards::GoPrior(DataSet &q)
{
    // Example: with recNo 0 the message shows and the record stays where it is.
    if (q.bof() || q.recNo() <= 0)
        Messages::ShowInfo(QStringLiteral("已经是最上一条记录~!"));
    else
        q.prior();
}

void Guards::GoNext(DataSet &q)
{
    // Example: with recordCount 5 and recNo 4 the message shows instead of a move.
    if (q.eof() || q.recNo() >= q.recordCount() - 1)
        Messages::ShowInfo(QStringLiteral("已经是最后一条记录~!"));
    else
        q.next();
}


void Guards::SearchBills(const QAbstractButton *saveButton, QLineEdit *searchEdit, DataSet &query,
                        const QString &sql, const QVariantList &params)
{
    if (saveButton->text() == QStringLiteral("确定")) {
        Messages::ShowInfo(QStringLiteral("单据在新增或修改状态下不能查询，查询操作取消~！"));
        return;
    }
    if (searchEdit->text().isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请先输入业务查询内容~！"));
        searchEdit->setFocus();
        return;
    }
    // The query is reopened only after both checks above have passed.
    DM->OpenSql(query, sql, params);
    if (query.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("按查找条件没有查找到业务数据，请重新输入查找条件再次查询！"));
        return;
    }
    // The count is shown only after the query has moved to its last record.
    query.last();
    Messages::ShowInfo(QStringLiteral("共查询业务单据共：") + QString::number(query.recordCount()) + QStringLiteral(" 单"));
}
} // namespace core
