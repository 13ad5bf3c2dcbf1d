/*
 * Handles the stocktake sheet: StocktakeRoad keeps the Stocktake member's database side, and Tckpd
 * is its form. A sheet's amount is the profit Σ(counted − book) × price, and it moves no stock
 * until Apply. Apply turns the stored flag 更新 from 0 to -1 in one transaction, then posts the
 * stored lines to stock. Once the flag is non-zero, a change, a deletion or a queued reversal of
 * the sheet is refused. Generate writes a new sheet whose lines copy a warehouse's current stock.
 * The form adds a two-template print menu, the 更新商品库存 and 自动生成盘点单 actions in 更多功能, a hidden
 * generation panel and a 未更新 button that lists the unapplied sheets.
 */
#include "Stocktake.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QToolButton>
#include <algorithm>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
// One refusal text shared by RefuseChangeFirst, RefuseDelete, QueueReversal and Apply.
const QString AppliedRefusal = QStringLiteral("本盘点单已更正库存数量,不能修改或删除~!");
const QString Warehouse = QStringLiteral("盘点仓库");

QString warehouseName(int id)
{
    // Used only by SaveQuestion, to put the warehouse's trimmed name into the question.
    return Sql::scalar(DM->CON1(), QStringLiteral("select trim(仓库) from 企业仓库 where 编号=?"), {id}).toString();
}

// The first product that is on two lines: the database keeps only one count per
// product, and the profit would count its book quantity twice.
QString twiceCounted(const DataSet &lines)
{
    // Products are compared by id. For lines with ids 7, 9, 7, the check returns at the third row,
    // naming product 7.
    QSet<int> seen;
    for (int r = 0; r < lines.recordCount(); ++r) {
        const int id = Sql::toInt(lines.valueAt(r, QStringLiteral("商品编号")));
        if (seen.contains(id)) {
            // The name comes from the line's own 品名 when that column exists and is filled,
            // otherwise from 商品资料, and as a last resort the message shows the id.
            QString name = lines.hasField(QStringLiteral("品名")) ? lines.valueAt(r, QStringLiteral("品名")).toString().trimmed() : QString();
            if (name.isEmpty())
                name = Sql::scalar(DM->CON1(), QStringLiteral("select trim(品名) from 商品资料 where 商品编号=?"), {id}).toString();
            return QStringLiteral("商品（%1）在盘点单中有多行,请合并为一行~!").arg(name.isEmpty() ? QString::number(id) : name);
        }
        seen.insert(id);
    }
    return QString();
}
} // namespace

StocktakeRoad::StocktakeRoad(QObject *parent) : StockBillRoad(StockBillMember::Stocktake(), parent) {}

// Overrides the base Σ 数量 × 价格 with the profit. A line counted at 8 with a book quantity of 10 and
// a price of 5 adds -10; counted at 12 it adds +10. An inactive line set gives 0.
Money StocktakeRoad::LinesTotal() const
{
    Money sum;
    const int n = lines.isActive() ? lines.recordCount() : 0;
    for (int r = 0; r < n; ++r)
        sum += (Money::fromVariant(lines.valueAt(r, QStringLiteral("数量"))) - Money::fromVariant(lines.valueAt(r, QStringLiteral("现存数量"))))
             * Money::fromVariant(lines.valueAt(r, QStringLiteral("价格")));
    return sum;
}

void StocktakeRoad::SetNewDefaults()
{
    StockBillRoad::SetNewDefaults();
    // Warehouse 0 stands for none chosen, which Apply rejects. 更新 0 marks the new sheet as
    // unapplied, which DocumentShown needs before it enables 更新商品库存.
    header.setValue(Warehouse, 0);
    header.setValue(QStringLiteral("更新"), 0);
    // Falls back to the workstation's date when the server date is not valid.
    header.setValue(QStringLiteral("录入日期"), G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate());
}

bool StocktakeRoad::Validate()
{
    // The base checks run first, so their messages come before the duplicate-product message.
    if (!StockBillRoad::Validate())
        return false;
    const QString twice = twiceCounted(lines);
    if (!twice.isEmpty()) {
        Messages::ShowInfo(twice);
        return false;
    }
    return true;
}

QString StocktakeRoad::SaveQuestion() const
{
    // Say handles the bill number; then %2 becomes the name read by the header's 盘点仓库 id.
    return Say(kind().saveQuestion, billNo()).replace(QStringLiteral("%2"), warehouseName(header.integer(Warehouse)));
}

bool StocktakeRoad::AppliedAsStored() const
{
    // The local flag answers first without a query; otherwise the stored 更新 decides. Any non-zero
    // value counts as applied, and Apply writes -1.
    if (Applied())
        return true;
    try {
        return Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select 更新 from 盘点主表 where 单号=?"), {billNo()})) != 0;
    } catch (const DbError &) {
        return false;   // the change or delete itself meets the failure and says so
    }
}

bool StocktakeRoad::RefuseChangeFirst()
{
    // Returning true means refused. Unlike RefuseDelete, a sheet that is not applied has nothing
    // further checked here.
    if (!AppliedAsStored())
        return false;
    Messages::ShowInfo(AppliedRefusal);
    return true;
}

bool StocktakeRoad::RefuseDelete()
{
    // When the sheet is not applied, the base's own delete checks decide.
    if (!AppliedAsStored())
        return StockBillRoad::RefuseDelete();
    Messages::ShowInfo(AppliedRefusal);
    return true;
}

// The DataSet is not touched, since a sheet has no stock to reverse; only the stored 更新 is read
// again, and a Refusal stops the change or the delete.
void StocktakeRoad::QueueReversal(DataSet &)
{
    // the sheet is locked by now: applied elsewhere meanwhile, it stays as it is
    if (Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select 更新 from 盘点主表 where 单号=?"), {billNo()})) != 0)
        throw Refusal{AppliedRefusal};
}

bool StocktakeRoad::Apply()
{
    // Apply needs browsing, a loaded header, a local flag that is still 0, and the change right.
    if (state() != Browse || header.isEmpty() || Applied() || !Session::CheckRight(kind().rightChange))
        return false;
    if (header.integer(Warehouse) == 0) {
        Messages::ShowInfo(L("请选择盘点仓库~!"));
        return false;
    }
    if (header.integer(QStringLiteral("经手人")) == 0) {
        Messages::ShowInfo(L("请选择经手人员~!"));
        return false;
    }
    const QString no = billNo();
    // AskCancelled returns true when the user declines, and then nothing is written.
    if (Messages::AskCancelled(L("是否更新库存为盘点单据（") + no + L("）的盘点数量,本功能确定后将不会恢复,请认真确认~!")))
        return false;
    // A true result from the time sync stops Apply before the transaction.
    if (ServerTime::Sync())
        return false;
    // Every throw below leaves the block before t.commit(), so the flag update and the stock
    // posting are committed together or not at all.
    try {
        Transaction t(DM->CON1());
        // only one workstation turns a sheet into stock, and only once
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("update 盘点主表 set 更新=-1 where 单号=? and 更新=0 returning 盘点仓库, 经手人"), {no});
        if (!q.next())
            throw Refusal{AppliedRefusal};
        const int warehouse = Sql::toInt(q.value(0));
        if (warehouse == 0)
            throw Refusal{L("请选择盘点仓库~!")};
        if (Sql::toInt(q.value(1)) == 0)
            throw Refusal{L("请选择经手人员~!")};
        DataSet stored;
        // The lines are read again from the database, not taken from the grid, so the posting uses
        // exactly what was saved.
        DM->OpenSql(stored, QStringLiteral("select * from 盘点明细 where 单号=? order by autoid"), {no});
        if (const QString twice = twiceCounted(stored); !twice.isEmpty())
            throw Refusal{twice};
        DM->PostStockBatch(stored, 1, warehouse, 0);
        OperationLog::Write(L("更新盘点库存"), no);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // The local header gets the same -1 without a reload, so Applied() and the 更新商品库存 action agree
    // with the database.
    header.edit();
    header.setValue(QStringLiteral("更新"), -1);
    header.postLocal();
    Messages::ShowInfo(L("盘点数量更新库存成功~!"));
    emit documentChanged();
    return true;
}

void StocktakeRoad::ListUnapplied(const QAbstractButton *saveButton)
{
    // EditingBlocks is given the save button and is asked first, so the header is not reloaded
    // while a document is being edited.
    if (Guards::EditingBlocks(saveButton))
        return;
    // The header is replaced by every unapplied sheet within the shop filter, in autoid order;
    // last() then shows the newest. With three open sheets, the message reports 3.
    DM->OpenSql(header, QStringLiteral("select * from 盘点主表 where 更新=0 %1 order by autoid").arg(G.ShopAndFilter));
    header.last();
    ShowLines();
    Messages::ShowInfo(L("机构（") + G.ShopName + L("）尚有盘点单业务 ") + QString::number(header.recordCount()) + L(" 单尚未更新库存~!"));
}

QString StocktakeRoad::Generate(int warehouseId, const QString &warehouse, const QString &category, int filter,
                                const QString &filterText)
{
    if (warehouseId <= 0 || warehouse.trimmed().isEmpty()) {
        Messages::ShowInfo(L("请选择盘点仓库!"));
        return QString();
    }
    if (ServerTime::Sync())
        return QString();
    if (Messages::AskCancelled(L("是否生成盘点单？【仓库-") + warehouse + L("】【商品类别=") + category + L("】【") + filterText + L("】")))
        return QString();
    // The filter index matches the order of g_filter's items. clamp sends -1 to all stock and 7 to
    // stock below zero.
    static const char *const filters[] = {"", " and m.数量>0 ", " and m.数量=0 ", " and m.数量<0 "};
    QString no;
    try {
        Transaction t(DM->CON1());
        // The warehouse row is locked for share and checked against the shop filter. Its shopid is
        // stored in the new header.
        QSqlQuery w = Sql::exec(DM->CON1(), QStringLiteral("select 编号, shopid from 企业仓库 where 编号=? %1 for share").arg(G.ShopAndFilter),
                                {warehouseId});
        if (!w.next())
            throw Refusal{L("请选择盘点仓库!")};
        no = Numbers::NewBillNo(QStringLiteral("PD"), QStringLiteral("盘点主表"), QStringLiteral("单号"));
        const QString serial = Numbers::NewSerialNo(QStringLiteral("盘点主表"), QStringLiteral("流水号"));
        // The amount starts at 0, which matches lines whose counted and book quantities are equal.
        DM->ExecSql(QStringLiteral("insert into 盘点主表 (单号,录入日期,盘点日期,盘点仓库,盈亏金额,操作员,shopid,流水号) values(?,?,?,?,0,?,?,?)"),
                    {no, G.ServerDate, G.ServerDate, w.value(0), G.OperatorId, w.value(1), serial});
        // a product without a pack size counts in pieces
        DM->ExecSql(QStringLiteral("insert into 盘点明细 (单号,商品编号,件数,件数量,数量,现存数量,价格) "
                                   "select ?, m.商品编号, case when coalesce(n.件数量,0)=0 then m.数量 else round(m.数量/n.件数量,4) end, "
                                   "case when coalesce(n.件数量,0)=0 then 1 else n.件数量 end, m.数量, m.数量, n.平均价 "
                                   "from 仓库库存 m join 商品资料 n on n.商品编号=m.商品编号 "
                                   "where m.仓库=? and coalesce(n.停用,0)=0 and coalesce(n.类别,'') like ? %1 order by m.商品编号")
                        .arg(QString::fromUtf8(filters[std::clamp(filter, 0, 3)])),
                    {no, w.value(0), Sql::likeContains(category)});
        OperationLog::Write(L("生成盘点单-"), no);
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return QString();
    } catch (const DbError &) {
        Messages::ShowInfo(L("操作失败"));
        return QString();
    }
    // After the commit, the header holds only the new sheet. On any failure, an empty string is
    // returned and the header is left unchanged.
    DM->OpenSql(header, QStringLiteral("select * from 盘点主表 where 单号=?"), {no});
    header.last();
    ShowLines();
    return no;
}

// ---------------------------------------------------------------- the form

Tckpd::Tckpd(QWidget *parent) : StockBill(StockBillMember::Stocktake(), new StocktakeRoad, parent)
{
    // two prints, and the sheet's own work in 更多功能
    disconnect(b7, nullptr, this, nullptr);
    // Without the base print connection, pressing b7 only opens this menu, and each entry prints
    // its own template.
    auto *prints = new QMenu(b7);
    connect(prints->addAction(L("打印库存点算单")), &QAction::triggered, this, [this] { PrintClick(L("盘点库存点算单.apt")); });
    connect(prints->addAction(L("打印仓库盘点表")), &QAction::triggered, this, [this] { PrintClick(L("仓库盘点明细表.apt")); });
    b7->setMenu(prints);
    b7->setPopupMode(QToolButton::InstantPopup);
    QMenu *more = moreMenu();
    N3 = new QAction(L("更新商品库存"), this);
    N7 = new QAction(L("自动生成盘点单"), this);
    // value() returns null on an empty list, and insertAction then appends. The result is N3, then
    // N7, then the menu's original actions.
    more->insertAction(more->actions().value(0), N3);
    more->insertAction(more->actions().value(1), N7);
    connect(N3, &QAction::triggered, this, &Tckpd::N3Click);
    connect(N7, &QAction::triggered, this, &Tckpd::N7Click);

    // b10 is created after FormCreate() and placed right after b8 in the first layout item's bar.
    // If that item is not a QHBoxLayout, the button is connected but not placed.
    FormCreate();

    b10 = new QPushButton(L("未更新"), this);
    b10->setObjectName(L("b10"));
    b10->setToolTip(L("直接查询未更新库存数量的的盘点单据"));
    if (auto *bar = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout()))
        bar->insertWidget(bar->indexOf(b8) + 1, b10);
    connect(b10, &QPushButton::clicked, this, &Tckpd::b10Click);
    connect(c_warehouse, &QComboBox::activated, this, &Tckpd::warehouseChosen);
    // Entering an edit state records the current warehouse, which warehouseChosen compares
    // against. New and Modify also close the generation panel.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s != DocumentRoad::Browse)
            shownWarehouse_ = road().header.integer(QStringLiteral("盘点仓库"));
        if (s == DocumentRoad::New || s == DocumentRoad::Modify) {
            generation->hide();
            N7->setText(L("自动生成盘点单"));
        }
        DocumentShown();
    });
    DocumentShown();
}

void Tckpd::BuildHeader(QGridLayout *p)
{
    const StockBillMember &m = member();
    // The true argument is given only to the number and serial boxes.
    bindText(p, 0, 0, L("盘点单号"), L("单号"), true);
    bindText(p, 0, 2, L("流水单号"), L("流水号"), true);
    bindDate(p, 0, 4, L("盘点日期"), m.dateColumn);
    c_warehouse = bindLookup(p, 1, 0, L("盘点仓库"), Warehouse, &DM->Qware, L("编号"), L("仓库"));
    c_handler = bindLookup(p, 1, 2, L("经手人"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    addRemarkAmountRow(p, 2);

    // the generation panel, hidden until 自动生成盘点单
    generation = new QFrame(this);
    generation->setObjectName(L("generation"));
    generation->setFrameShape(QFrame::StyledPanel);
    auto *g = new QHBoxLayout(generation);
    g->setContentsMargins(6, 2, 6, 2);
    // Each generation box gets its caption label followed by the box itself, on one horizontal
    // row.
    auto box = [&](const char *caption, QComboBox *&c, const char *name, bool editable) {
        g->addWidget(new QLabel(L(caption), generation));
        c = new QComboBox(generation);
        c->setObjectName(L(name));
        c->setEditable(editable);
        c->setMinimumWidth(120);
        g->addWidget(c);
    };
    box("盘点仓库", g_warehouse, "g_warehouse", false);
    // The category box is editable, so a category typed in is taken as well.
    box("商品类别", g_category, "g_category", true);
    box("库存", g_filter, "g_filter", false);
    // The order of these items is the index that Generate maps through its filters array.
    g_filter->addItems({L("全部库存"), L("库存>0"), L("库存=0"), L("库存<0")});
    g_run = new QPushButton(L("生成盘点表"), generation);
    g_run->setObjectName(L("g_run"));
    g->addWidget(g_run);
    g->addStretch();
    // The panel spans row 3, across eight columns, under the remark and amount row.
    p->addWidget(generation, 3, 0, 1, 8);
    generation->hide();
    connect(g_run, &QPushButton::clicked, this, &Tckpd::GenerateClick);
    addPicture(p, 3);
    setEnterOrder({c_warehouse, c_handler, e_remark});
}

QVector<GridColumn> Tckpd::LineColumns()
{
    // The base 小计 column is reused as the profit column, and the read-only book quantity is
    // inserted just before it.
    QVector<GridColumn> cols = StockBill::LineColumns();
    for (int i = 0; i < cols.size(); ++i) {
        GridColumn &c = cols[i];
        if (c.field == QStringLiteral("小计")) {
            c.caption = L("盘点盈亏");
            c.blankZero = true;
            // With counted 8, book 10 and price 5, the cell shows -10. The same formula as
            // LinesTotal keeps the footer and the cells in step.
            c.calc = [](const DataSet &d, int r) {
                return ((Money::fromVariant(d.valueAt(r, QStringLiteral("数量"))) - Money::fromVariant(d.valueAt(r, QStringLiteral("现存数量"))))
                        * Money::fromVariant(d.valueAt(r, QStringLiteral("价格"))))
                    .toVariant();
            };
            GridColumn book = GridColumn::number(QStringLiteral("现存数量"), GridColumn::Qty, L("现存数量"), 70);
            book.readOnly = true;
            cols.insert(i, book);
            // Stopping here matters: after the insert, 小计 moves to i + 1, and the loop would meet
            // it again and insert another book column.
            break;
        }
    }
    return cols;
}

void Tckpd::EditBegun()
{
    c_warehouse->setFocus();
}

void Tckpd::DocumentShown()
{
    const DataSet &h = road().header;
    const bool shown = road().state() == DocumentRoad::Browse && h.isActive() && !h.isEmpty();
    // 更新商品库存 is enabled only while browsing a loaded sheet whose 更新 is 0.
    N3->setEnabled(shown && h.integer(QStringLiteral("更新")) == 0);
}

void Tckpd::warehouseChosen()
{
    // Outside editing, choosing a warehouse changes nothing. When the warehouse chosen equals the
    // one recorded, the lines are kept.
    if (road().state() == DocumentRoad::Browse)
        return;
    const int now = road().header.integer(Warehouse);
    if (now == shownWarehouse_)
        return;
    shownWarehouse_ = now;
    // the book quantities belong to the warehouse they were read in
    DataSet &l = road().lines;
    // Lines are removed one at a time from the first until none are left; TotalsChanged then
    // brings the amount back to 0.
    while (l.recordCount() > 0) {
        l.first();
        l.remove();
    }
    TotalsChanged();
}

void Tckpd::N3Click()
{
    // DocumentShown runs whatever Apply returns, so after a success the action is disabled.
    sheet().Apply();
    DocumentShown();
}

void Tckpd::N7Click()
{
    // The action toggles the panel: a second use closes it without needing any right.
    if (!generation->isHidden()) {
        generation->hide();
        N7->setText(L("自动生成盘点单"));
        return;
    }
    if (road().state() != DocumentRoad::Browse || !Session::CheckRight(member().kind.rightNew))
        return;
    try {
        g_warehouse->clear();
        DataSet names;
        DM->OpenSql(names, QStringLiteral("select 仓库, 编号 from 企业仓库 %1 order by shopid, 编号").arg(G.ShopWhereFilter));
        for (int r = 0; r < names.recordCount(); ++r)
            g_warehouse->addItem(names.valueAt(r, 0).toString().trimmed(), names.valueAt(r, 1));
        g_category->clear();
        DM->OpenSql(names, QStringLiteral("select distinct 类别 from 商品资料 where coalesce(类别,'')<>'' order by 类别"));
        // The empty first entry leaves no category chosen at first.
        g_category->addItem(QString());
        for (int r = 0; r < names.recordCount(); ++r)
            g_category->addItem(names.valueAt(r, 0).toString().trimmed());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    g_filter->setCurrentIndex(0);
    generation->show();
    N7->setText(L("关闭生成盘点单"));
    g_warehouse->setFocus();
}

void Tckpd::b10Click()
{
    // b2 is handed over as the save button, so an edit in progress blocks the listing.
    sheet().ListUnapplied(b2);
    DocumentShown();
}

void Tckpd::GenerateClick()
{
    if (Guards::EditingBlocks(b2))
        return;
    // The filter's index chooses the condition, and its text only goes into the confirmation
    // question.
    sheet().Generate(g_warehouse->currentData().toInt(), g_warehouse->currentText(), g_category->currentText().trimmed(), g_filter->currentIndex(), g_filter->currentText());
    DocumentShown();
}

bool Tckpd::PickProduct(int code, const ProductPick &p)
{
    // Any other pick code returns true without writing a line.
    if (code != member().pickerCode)
        return true;
    PickLines::LineContext ctx;
    try {
        // The book quantity is read for the header's warehouse at the moment of the pick. If that
        // read fails, no line is written.
        ctx.bookQuantity = PickLines::BookQuantity(p.productId, road().header.integer(Warehouse));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // The totals are recalculated only when the line was actually written.
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p, ctx) != PickLines::Outcome::Written)
        return false;
    TotalsChanged();
    return true;
}

void Tckpd::PrintClick(const QString &templateName)
{
    // Each entry of the print menu passes its own template name.
    PrintDocument(templateName);
}

PrintRequest Tckpd::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = member().kind.rightPrint;
    r.templateName = templateName;
    r.dataSets.append({member().printDataSet, &road().lines});
    const DataSet &h = road().header;
    // The title always names 仓库盘点明细表, whichever template prints. The warehouse, handler, amount
    // and remark are taken as the boxes show them, and the date is formatted as yyyy-MM-dd.
    r.variables = {{L("标题"), G.ShopName + L("仓库盘点明细表")},
                   {L("仓库编号"), QString::number(h.integer(Warehouse))},
                   {L("仓库名字"), c_warehouse->currentText()},
                   {L("盘点日期"), h.value(L("盘点日期")).toDate().toString(L("yyyy-MM-dd"))},
                   {L("点算员工"), c_handler->currentText()},
                   {L("盘点单号"), h.text(L("单号")).trimmed()},
                   {L("流水单号"), h.text(L("流水号")).trimmed()},
                   {L("盈亏总额"), e_amount->text()},
                   {L("备注"), e_remark->text()},
                   {L("机器号"), QString::number(G.MachineNo)},
                   {L("制单员"), G.OperatorName}};
    return r;
}

} // namespace warehouse
