/*
 * Holds the database work and the dialog for a repair job's parts. RepairParts::Save and DeleteAll
 * expect the caller's open transaction on CON1. Each one locks the job row, checks that the job is
 * not already paid, and updates the job's parts charge, cost and total. It then gives the stored
 * lines back to the warehouse the row held and deletes the job's 商品流通 rows. Twxyj edits lines in
 * the local scratch table on CON2, where product picks arrive through PickProduct. Its save and
 * delete buttons open the transaction, call RepairParts, log the action, commit, and then refresh
 * the job form through PartsSaved.
 */
#include "Twxyj.h"
#include "DataSet.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "ServiceRoad.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include "Twx.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "ServicesNamespace.h"

namespace services {

namespace {
// One table name serves both the local scratch table the dialog edits and the server table
// RepairParts writes.
const QString Parts = QStringLiteral("维护用件");

struct LockedJob {
    int warehouse = 0;
};

// The job row, locked until the commit, and its guards read under the lock.
LockedJob lockJob(const QString &jobNo)
{
    // "for update" holds the row lock until the caller's commit, so this must run inside a
    // transaction. The columns are read by index: 0 warehouse, 1 done, 2 paid flag, 3 amount
    // received.
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 仓库, 完成, 收款, 已收金额 from 维护资料 where 报障单号=? for update"), {jobNo});
    if (!q.next())
        throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    // Only a completed job goes through ServiceRoad::RecheckAudit; an unfinished job skips it.
    if (Sql::toInt(q.value(1)) != 0)
        ServiceRoad::RecheckAudit(jobNo);
    // A job counts as paid if its paid flag is set or its received amount is nonzero. It also
    // counts as paid if any 借贷结算 row for the job shows money received or paid; that row is locked
    // too.
    const bool paid = Sql::toInt(q.value(2)) != 0 || !Money::fromVariant(q.value(3)).isZero()
        || Sql::scalar(DM->CON1(), QStringLiteral("select 1 from 借贷结算 where 单号=? and (已收金额<>0 or 已付金额<>0) for update"), {jobNo}).isValid();
    if (paid)
        throw Refusal{QStringLiteral("本单业务已收取部份或全部金额,如需修改或删除,请先删除收款单~!")};
    // This is the warehouse as stored before Save changes it, so giveBack returns stock to where
    // it was taken from.
    return {Sql::toInt(q.value(0))};
}

// The stored lines of the job go back to the warehouse they were taken from.
void giveBack(const QString &jobNo, int warehouse)
{
    DataSet stored;
    DM->OpenSql(stored, QStringLiteral("select * from 维护用件 where 单号=? order by autoid"), {jobNo});
    // A job with no stored lines has nothing to post or delete.
    if (stored.isEmpty())
        return;
    DM->PostStockBatch(stored, 1, warehouse, 0);
    DM->DeleteByKey(Parts, QStringLiteral("单号"), jobNo);
}
} // namespace

void RepairParts::Save(const QString &jobNo, int warehouse, DataSet &lines)
{
    // This text is compared verbatim in b2Click to move focus to the warehouse box, so both must
    // change together.
    if (warehouse == 0)
        throw Refusal{QStringLiteral("请选择维护用件出仓仓库~!")};
    Money charge, cost;
    // Everything is validated before the lock, so a refused save writes nothing. For example,
    // lines (2 × 15, cost 10) and (1 × 30, cost 20) give a charge of 60 and a cost of 40.
    for (int r = 0; r < lines.recordCount(); ++r) {
        const Money qty = Money::fromVariant(lines.valueAt(r, QStringLiteral("数量")));
        // Written as !(qty > 0), so zero and negative quantities are refused alike.
        if (!(qty > Money()))
            throw Refusal{QStringLiteral("维护用件数量必须大于 0 ,请检查~!")};
        charge += qty * Money::fromVariant(lines.valueAt(r, QStringLiteral("价格")));
        cost += qty * Money::fromVariant(lines.valueAt(r, QStringLiteral("成本")));
    }
    const LockedJob job = lockJob(jobNo);
    // The total is rebuilt on the server from the stored labour and call-out fees plus the new
    // charge; a null fee counts as 0. For example, labour 50, call-out null and charge 60 store
    // 110. The entry date is the server date at midnight.
    DM->ExecSql(QStringLiteral("update 维护资料 set 录入日期=?, 操作员=?, 仓库=?, 配件收费=?, 配件成本=?, "
                               "收款总额=coalesce(人工收费,0)+coalesce(上门服务费,0)+? where 报障单号=?"),
                {QDateTime(G.ServerDate, QTime(0, 0)), G.OperatorId, warehouse, charge.toVariant(), cost.toVariant(),
                 charge.toVariant(), jobNo});
    // the job's ledger rows go first; the give-back then finds none to shrink
    DM->DeleteByKey(QStringLiteral("商品流通"), QStringLiteral("单号"), jobNo);
    giveBack(jobNo, job.warehouse);
    // Every grid line is inserted anew, with amounts normalised through Money and the warranty
    // text cut to 10 characters.
    for (int r = 0; r < lines.recordCount(); ++r)
        DM->ExecSql(QStringLiteral("insert into 维护用件(单号,商品编号,数量,价格,成本,保修) values(?,?,?,?,?,?)"),
                    {jobNo, lines.valueAt(r, QStringLiteral("商品编号")),
                     Money::fromVariant(lines.valueAt(r, QStringLiteral("数量"))).toVariant(),
                     Money::fromVariant(lines.valueAt(r, QStringLiteral("价格"))).toVariant(),
                     Money::fromVariant(lines.valueAt(r, QStringLiteral("成本"))).toVariant(),
                     lines.valueAt(r, QStringLiteral("保修")).toString().left(10)});
}

void RepairParts::DeleteAll(const QString &jobNo)
{
    const LockedJob job = lockJob(jobNo);
    // Clears the charge, cost and warehouse, and drops the total back to labour plus call-out. A
    // later lockJob then reads warehouse 0.
    DM->ExecSql(QStringLiteral("update 维护资料 set 录入日期=?, 操作员=?, 收款总额=coalesce(人工收费,0)+coalesce(上门服务费,0), "
                               "配件收费=0, 配件成本=0, 仓库=0 where 报障单号=?"),
                {QDateTime(G.ServerDate, QTime(0, 0)), G.OperatorId, jobNo});
    giveBack(jobNo, job.warehouse);
    DM->DeleteByKey(QStringLiteral("商品流通"), QStringLiteral("单号"), jobNo);
}

// ---------------------------------------------------------------------------

Twxyj::Twxyj(Twx *job, QWidget *parent) : QDialog(parent ? parent : job), job_(job), lines_(new DataSet(this))
{
    setObjectName(QStringLiteral("Twxyj"));
    setWindowTitle(QStringLiteral("维修用件"));
    // The job number is read once here; save and delete both act on it.
    jobNo_ = job_->road().number();

    auto *layout = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    auto caption = [&](int r, int c, const QString &t) {
        auto *l = new QLabel(t, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        head->addWidget(l, r, c);
    };
    caption(0, 0, QStringLiteral("报障单号"));
    l_no = new QLabel(jobNo_, this);
    l_no->setObjectName(QStringLiteral("l_no"));
    head->addWidget(l_no, 0, 1);
    caption(0, 2, QStringLiteral("客户名称"));
    l_name = new QLabel(job_->road().text(QStringLiteral("客户名称")), this);
    l_name->setObjectName(QStringLiteral("l_name"));
    head->addWidget(l_name, 0, 3);
    caption(1, 0, QStringLiteral("用件所属仓库"));
    cb_ware = new QComboBox(this);
    cb_ware->setObjectName(QStringLiteral("cb_ware"));
    head->addWidget(cb_ware, 1, 1);
    caption(1, 2, QStringLiteral("金额"));
    e_amount = new QLineEdit(this);
    e_amount->setObjectName(QStringLiteral("e_amount"));
    e_amount->setReadOnly(true);
    e_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(e_amount, 1, 3);
    layout->addLayout(head);

    gv2 = new Grid(this);
    gv2->setObjectName(QStringLiteral("gv2"));
    layout->addWidget(gv2, 1);
    auto *bar = new QHBoxLayout;
    auto button = [&](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
    };
    button(b_delline, "b_delline", QStringLiteral("删除本行"));
    bar->addStretch();
    button(b2, "b2", QStringLiteral("确定保存"));
    button(bsSkinSpeedButton1, "bsSkinSpeedButton1", QStringLiteral("删除单据"));
    button(b3, "b3", QStringLiteral("取消录入"));
    layout->addLayout(bar);
    resize(720, 420);

    // warehouses in use of the organisation; the job's own stays listed
    const int current = job_->road().integer(QStringLiteral("仓库"));
    // Lists the operator's shop warehouses that are not stopped, plus the job's own warehouse even
    // if it is stopped or belongs elsewhere. On a failure the box stays empty.
    try {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 编号, 仓库 from 企业仓库 where (shopid=? and coalesce(stop,0)=0) or 编号=? order by 编号"),
                                {G.OperatorShopId, current});
        while (q.next())
            cb_ware->addItem(q.value(1).toString(), Sql::toInt(q.value(0)));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // findData returns -1 when the job's warehouse is not listed, for instance when it is 0. That
    // leaves no selection, so picking is refused until the user chooses one.
    cb_ware->setCurrentIndex(cb_ware->findData(current));

    using C = GridColumn;
    // Takes the column by value and returns a read-only copy.
    auto ro = [](C c) { c.readOnly = true; return c; };
    C subtotal = ro(C::number(QStringLiteral("小计"), C::Money, QStringLiteral("小计"), 90));
    // The row subtotal is computed from the row, never stored: 3 × 12.5 gives 37.5.
    subtotal.calc = [](const DataSet &d, int r) {
        return (Money::fromVariant(d.valueAt(r, QStringLiteral("数量"))) * Money::fromVariant(d.valueAt(r, QStringLiteral("价格")))).toVariant();
    };
    QVector<QPair<QVariant, QString>> terms;
    // Each warranty term is both the stored value and the shown label.
    for (const char *t : {"保修三个月", "保修半年", "保修一年", "保修两年", "保修三年", "保修五年", "赠品无保修"})
        terms.append({QString::fromUtf8(t), QString::fromUtf8(t)});
    C warranty = C::list(QStringLiteral("保修"), QStringLiteral("保修说明"), 100, terms);
    gv2->setColumns({ro(C::text(QStringLiteral("商品名称"), QStringLiteral("商品名称"), 220)),
                     C::number(QStringLiteral("数量"), C::Qty, QStringLiteral("数量"), 70, QStringLiteral("0.00")),
                     ro(C::text(QStringLiteral("单位"), QStringLiteral("单位"), 50)),
                     C::number(QStringLiteral("价格"), C::Money, QStringLiteral("价格"), 80), subtotal, warranty});
    gv2->setFooter({{QStringLiteral("商品名称"), GridSummary::Count, QStringLiteral("维护用件= # 项")},
                    {QStringLiteral("小计"), GridSummary::Sum, QStringLiteral("0.00")}});

    try {
        // The scratch table is emptied first, so opening all of it yields only the lines appended
        // below. Its key for updates is autoid.
        DM->ClearLocalTable(Parts);
        lines_->setDatabase(DM->CON2());
        DM->OpenSql(*lines_, QStringLiteral("select * from 维护用件 order by autoid"));
        lines_->setUpdateTable(Parts, {QStringLiteral("autoid")});
        DataSet stored;
        DM->OpenSql(stored, QStringLiteral("select * from 维护用件VIEW where 单号=? order by autoid"), {jobNo_});
        // Copies the view's rows, which include name and unit for display, field by field into the
        // scratch table; the view's autoid is not copied.
        for (stored.first(); !stored.eof(); stored.next()) {
            lines_->append();
            for (const char *f : {"单号", "商品编号", "商品名称", "数量", "单位", "价格", "成本", "保修"})
                lines_->setValue(QString::fromUtf8(f), stored.value(QString::fromUtf8(f)));
            lines_->post();
        }
        lines_->first();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    gv2->setDataSet(lines_);
    gv2->setEditable(true);
    connect(gv2->model(), &GridModel::summariesChanged, this, &Twxyj::showAmount);
    connect(gv2, &Grid::rowDoubleClicked, this, [this](int) { gv2DblClick(); });
    connect(b2, &QPushButton::clicked, this, &Twxyj::b2Click);
    connect(bsSkinSpeedButton1, &QPushButton::clicked, this, &Twxyj::bsSkinSpeedButton1Click);
    // Cancel writes nothing to the server; the scratch lines stay local until the next open clears
    // them.
    connect(b3, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_delline, &QPushButton::clicked, this, &Twxyj::DeleteLineClick);
    // Shows the amount once for the loaded lines, since no summary change has fired yet.
    showAmount();
}

Twxyj::~Twxyj()
{
    // Detaches the grid first, so it holds no pointer to lines_ while the dialog's children are
    // deleted.
    gv2->setDataSet(nullptr);
}

void Twxyj::showAmount()
{
    // Sums quantity × price directly from the lines, the same as the 小计 footer. It falls back to
    // "0.00" when no money format is set.
    Money sum;
    for (int r = 0; r < lines_->recordCount(); ++r)
        sum += Money::fromVariant(lines_->valueAt(r, QStringLiteral("数量"))) * Money::fromVariant(lines_->valueAt(r, QStringLiteral("价格")));
    e_amount->setText(FloatFormat::format(G.MoneyFormat.isEmpty() ? QStringLiteral("0.00") : G.MoneyFormat, sum));
}

void Twxyj::gv2DblClick()
{
    // Picking needs a nonzero warehouse, the same rule Save enforces.
    if (cb_ware->currentIndex() < 0 || Sql::toInt(cb_ware->currentData()) == 0) {
        Messages::ShowInfo(QStringLiteral("请选择维护用件出仓仓库~!"));
        cb_ware->setFocus();
        return;
    }
    // Sets the global price mode to 1 before opening pick dialog 38, whose result returns through
    // PickProduct.
    G.PriceMode = 1;
    Session::ShowSelectDialog(38, this);
}

bool Twxyj::PickProduct(int code, const ProductPick &p)
{
    // Other pick codes are left for other targets by returning false.
    if (code != 38)
        return false;
    try {
        PickLines::WriteProductLine(38, *lines_, jobNo_, p);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    showAmount();
    return true;
}

void Twxyj::DeleteLineClick()
{
    if (Guards::NoDataToOperate(*lines_) || Messages::AskCancelled(QStringLiteral("是否删除本行商品数据？")))
        return;
    try {
        // Removes the current row from the scratch table only; the server changes only when the
        // dialog saves.
        lines_->remove();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    showAmount();
}

void Twxyj::b2Click()
{
    // Stops if ServerTime::Sync returns true or the lines are not ready.
    if (ServerTime::Sync() || Guards::DetailNotReady(*lines_))
        return;
    if (Messages::AskCancelled(QStringLiteral("是否保存单号(") + jobNo_ + QStringLiteral(")维护用件数据?")))
        return;
    try {
        // The commit is reached only if Save and the log both succeed; a Refusal or DbError skips
        // it.
        Transaction t(DM->CON1());
        RepairParts::Save(jobNo_, Sql::toInt(cb_ware->currentData()), *lines_);
        OperationLog::Write(QStringLiteral("录入维修用件"), jobNo_);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        if (r.message == QStringLiteral("请选择维护用件出仓仓库~!"))
            cb_ware->setFocus();
        return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    // The job form is refreshed only after a successful commit, so it shows the stored totals.
    job_->PartsSaved();
    Messages::ShowInfo(QStringLiteral("成功保存单号(") + jobNo_ + QStringLiteral(")维护用件数据~!"));
    accept();
}

void Twxyj::bsSkinSpeedButton1Click()
{
    // Deleting needs right 145; saving does not check it.
    if (ServerTime::Sync() || !Session::CheckRight(145))
        return;
    if (Messages::AskCancelled(QStringLiteral("是否删除单号(") + jobNo_ + QStringLiteral(")维护用件数据~?")))
        return;
    try {
        Transaction t(DM->CON1());
        RepairParts::DeleteAll(jobNo_);
        OperationLog::Write(QStringLiteral("删除维修用件"), jobNo_);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    job_->PartsSaved();
    Messages::ShowInfo(QStringLiteral("成功删除单号(") + jobNo_ + QStringLiteral(")维护用件数据~!"));
    accept();
}

} // namespace services
