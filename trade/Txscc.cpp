/*
 * Implements the 销售出仓 sales document in two parts. TxsccRoad, a DocumentRoad, is built from a
 * DocumentKind naming its tables, rights, required fields, reversal and settlement settings and
 * messages, and adds the sales rules: defaults for a new document, recalculation of the current
 * line and header totals from every line. Txscc, a DocumentForm built on a new TxsccRoad, lays out
 * the header panel, line columns, footer, print and menu entries, and answers the picking dialogs
 * by writing into the road's header and lines. LineChanged, PickProduct and PickOrderLines run
 * RecalculateCurrentLine before ComputeTotals and RefreshHeader, so the header sums lines already
 * recalculated.
 */
#include "Txscc.h"
#include "FormParts.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "SalesMath.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Messages.h"
#include "Session.h"
#include <QComboBox>
#include <QEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

namespace {
// Source literals are UTF-8, so the Chinese table, column and message names need fromUtf8.
const QString L(const char *s) { return QString::fromUtf8(s); }

// Reads by row position, so the totals can walk all lines without moving the current record.
Money lineMoney(const DataSet &d, int row, const char *field)
{
    return Money::fromVariant(d.valueAt(row, L(field)));
}
} // namespace

// ---------------------------------------------------------------- the road

DocumentKind TxsccRoad::Kind()
{
    DocumentKind k;
    k.className = L("Txscc");
    k.caption = L("销售出仓");
    k.prefix = L("XS");
    k.headerTable = L("销售主表");
    k.lineTable = L("销售明细");
    k.lineView = L("销售明细VIEW");
    k.scratchTable = L("销售明细");
    k.serialColumn = L("流水号");
    k.partnerColumn = k.searchPartnerColumn = L("客户编号");
    k.warehouseColumn = L("销售仓库");
    k.rightOpen = 18;
    k.rightNew = 19;
    k.rightChange = 20;
    k.rightDelete = 21;
    k.rightPrint = 22;
    k.reversalDirection = 1;   // the goods come back into stock
    k.reversalWithOrder = true;
    k.changeGroups = {1, 1, 1, 0, 1, 1};
    k.saveGroups = {0, 1, 1, 0, 1, 1};
    k.required = {{L("客户编号"), L("请选择往来客户~!")},
                  {L("销售方式"), L("请选择销售方式~!")},
                  {L("销售员"), L("请选择销售人员~!")},
                  {L("销售仓库"), L("请选择出仓仓库~!")}};
    k.positiveColumn = L("实收金额");
    k.positiveMessage = L("销售业务实收金额不能少于 0 ,请检查业务单据是否正确录入~!");
    k.orderColumn = L("订单号");
    k.orderHeaderTable = L("销订主表");
    k.orderLineTable = L("销订明细");
    k.serialNumberColumn = L("出仓单号");
    k.serialNumberRefusal = L("本销售单已录入商品序列号,如要删除请先清空商品序列号~!");
    k.settlementType = 1;   // the customer pays
    k.settlementText = L("(销售收款)");
    k.logNoun = L("销售出仓单");
    k.saveQuestion = L("是否提交销售业务并保存数据？");
    k.savedMessage = L("保存销售出仓（%1）单据成功~!");
    k.deleteQuestion = L("是否删除销售出仓单（%1）?");
    k.deletedMessage = L("销售出仓单（%1）已删除~!");
    k.closeQuestion = L("销售出仓正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    k.layoutName = L("销售出仓");
    return k;
}

// Kind() builds a fresh DocumentKind for each road.
TxsccRoad::TxsccRoad(QObject *parent) : DocumentRoad(Kind(), parent) {}

void TxsccRoad::SetNewDefaults()
{
    // 订单号 starts as - rather than empty; PickOrderLines later sets it from the chosen order.
    header.setValue(L("订单号"), L("-"));
    header.setValue(L("客户编号"), G.DefaultCusId);
    header.setValue(L("销售员"), G.DefaultEmpId);
    // The sales date prefers G.ServerDate and falls back to the local date only when that is
    // invalid.
    header.setValue(L("销售日期"), G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate());
    header.setValue(L("销售方式"), 18);
    header.setValue(L("销售仓库"), G.DefaultWareId);
    header.setValue(L("预付款"), Money().toVariant());
    header.setValue(L("收款期限"), G.CollectDays);
    header.setValue(L("默认折扣"), G.DefaultDiscount.toVariant());
}

void TxsccRoad::RecalculateCurrentLine()
{
    // A browsed, empty line set has no current line to write to; in insert or edit state an empty
    // set still has one.
    if (!lines.isActive() || (lines.state() == DataSet::Browse && lines.isEmpty()))
        return;
    // pack entry: the quantity follows the packs, or the packs the quantity
    if (G.PackageMode != 0) {
        // Pack mode: 3 packs (件数) of 12 (件数量) give 数量 36.
        lines.setValue(L("数量"), (lines.money(L("件数")) * lines.money(L("件数量"))).toVariant());
    } else {
        // Otherwise 数量 36 is mirrored as 36 packs of 1.
        lines.setValue(L("件数"), lines.money(L("数量")).toVariant());
        lines.setValue(L("件数量"), Money::fromInt(1).toVariant());
    }
    // Only 数量, 价格, 折扣 and 进价 go in; Recalculate fills the rest, of which 折扣金额 and 实收金额 are written
    // back.
    SalesLine l{lines.money(L("数量")), lines.money(L("价格")), lines.money(L("折扣")), lines.money(L("进价")), {}, {}, {}, {}, {}};
    SalesMath::Recalculate(l, G.PosQz != 0);
    lines.setValue(L("折扣金额"), l.discountAmount.toVariant());
    lines.setValue(L("实收金额"), l.received.toVariant());
    // post ends the line's edit before the totals are summed.
    lines.post();
}

void TxsccRoad::ComputeTotals()
{
    // In Browse the stored totals of a saved document are left as read.
    if (state() == Browse)
        return;
    Money subtotal, discount, received, cost;
    const int n = lines.isActive() ? lines.recordCount() : 0;
    for (int r = 0; r < n; ++r) {
        subtotal += lineMoney(lines, r, "数量") * lineMoney(lines, r, "价格");
        discount += lineMoney(lines, r, "折扣金额");
        received += lineMoney(lines, r, "实收金额");
        cost += lineMoney(lines, r, "数量") * lineMoney(lines, r, "进价");
    }
    // Cost is written as summed; gross, discount, tax and received come from SalesMath::Totals,
    // which also gets the line count and the header's 开票税率.
    const SalesTotals t = SalesMath::Totals(n, subtotal, discount, received, header.money(L("开票税率")), G.PosQz != 0);
    header.setValue(L("销售总额"), t.gross.toVariant());
    header.setValue(L("折扣金额"), t.discount.toVariant());
    header.setValue(L("税款金额"), t.tax.toVariant());
    header.setValue(L("实收金额"), t.received.toVariant());
    header.setValue(L("销售成本"), cost.toVariant());
}

// ---------------------------------------------------------------- the form

Txscc::Txscc(QWidget *parent) : DocumentForm(new TxsccRoad, parent)
{
    QSettings ini(G.AppDir + L("data/main.ini"), QSettings::IniFormat);
    // Only the text 1, spaces ignored, turns on the detailed panel; a missing key or any other
    // value gives the simple one.
    detailed_ = ini.value(L("sellfrom/showint")).toString().trimmed() == L("1");
    setWindowTitle(L("销售出仓"));

    b9->setToolTip(L("更多和销售有关的实用性功能"));
    for (const auto &[caption, name] : std::initializer_list<std::pair<const char *, const char *>>{
             {"打印销售票据-1", "销售票据-1.apt"},
             {"打印销售票据-2", "销售票据-2.apt"},
             {"打印销售票据-3", "销售票据-3.apt"},
             {"打印销售票据(税)", "销售票据(税).apt"},
             {"打印销售小票(58MM)", "销售出仓小票(58MM).apt"},
             {"打印销售小票(80MM)", "销售出仓小票(80MM).apt"},
             {"打印商品出仓序列号清单", "销售出仓序列号清单.apt"},
             {"打印客户货运发货标签", "客户货运发货标签.apt"}})
        addPrintEntry(L(caption), L(name));
    QMenu *more = moreMenu();
    connect(more->addAction(L("显示销售业务利润")), &QAction::triggered, this, &Txscc::ShowProfitView);
    addSerialNumberEntries();
    connect(more->addAction(L("保存明细显示模板")), &QAction::triggered, this, [this] { GridTools::SaveGridLayout(gv1, L("销售出仓")); });
    // The caption offers the other mode; SwitchPanel builds the same text for its question.
    connect(more->addAction(detailed_ ? L("转换（简单）录入面板") : L("转换（详细）录入面板")), &QAction::triggered, this, &Txscc::SwitchPanel);

    // gv2 is the profit view, hidden until ShowProfitView; a double-click on it brings gv1 back.
    gv2 = new Grid(this);
    gv2->setObjectName(L("gv2"));
    gv2->hide();
    mainLayout->addWidget(gv2, 1);
    connect(gv2, &Grid::rowDoubleClicked, this, [this] { gv2->hide(); gv1->show(); });

    FormCreate();
    gv1->alertWhenNegative(L("销售利润"));
    // a line's name goes into the main window's quick search
    connect(gv1->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        // dataRow maps the view index to a row of the lines; a negative row means no data row and
        // is ignored.
        const int row = gv1->model()->dataRow(i);
        if (Session::QuickSearchBox() && row >= 0)
            Session::QuickSearchBox()->setText(road().lines.valueAt(row, L("品名")).toString());
    });
    e_customer->installEventFilter(this);
}

bool Txscc::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the read-only customer box puts its text in the quick search; the event is then
    // handed on to DocumentForm, not consumed here.
    if (watched == e_customer && event->type() == QEvent::MouseButtonPress && Session::QuickSearchBox())
        Session::QuickSearchBox()->setText(e_customer->text());
    return DocumentForm::eventFilter(watched, event);
}

void Txscc::BuildHeader(QGridLayout *p)
{
    // Records a detailed-only box together with whatever widget sits at its caption cell (row,
    // col), so simple mode hides the label too; empty cells give null, skipped below.
    auto detailedOnly = [&](int row, int col, QWidget *w) {
        detailedOnly_ << w;
        if (QLayoutItem *it = p->itemAtPosition(row, col))
            detailedOnly_ << it->widget();
    };
    bindText(p, 0, 0, L("销售单号"), L("单号"), true);
    detailedOnly(0, 2, bindText(p, 0, 2, L("流水号"), L("流水号"), true));
    bindDate(p, 0, 4, L("销售日期"), L("销售日期"));
    auto *ways = new DataSet(L("销售方式"), this);
    ways->setSql(L("select 编号,类别名字 from 公共数据 where 类别=4 order by 排列编号"));
    bindLookup(p, 0, 6, L("销售方式"), L("销售方式"), ways, L("编号"), L("类别名字"));

    captionLabel(p, 1, 0, L("往来客户"));
    auto *customer = new QHBoxLayout;
    e_customer = new QLineEdit(this);
    e_customer->setObjectName(L("e_customer"));
    e_customer->setReadOnly(true);
    b_customer = new QPushButton(L("..."), this);
    b_customer->setObjectName(L("b_customer"));
    b_customer->setFixedWidth(28);
    customer->addWidget(e_customer);
    customer->addWidget(b_customer);
    p->addLayout(customer, 1, 1);
    captionLabel(p, 1, 2, L("VIP号"));
    e_vip = new QLineEdit(this);
    e_vip->setReadOnly(true);
    p->addWidget(e_vip, 1, 3);
    detailedOnly(1, 2, e_vip);
    bindLookup(p, 1, 4, L("销售人员"), L("销售员"), &DM->Qemp, L("编号"), L("名字"));
    bindLookup(p, 1, 6, L("出仓仓库"), L("销售仓库"), &DM->Qware, L("编号"), L("仓库"));

    QLineEdit *order = bindText(p, 2, 0, L("订单号"), L("订单号"), true);
    // The order box is taken out of the grid and put back at cell (2, 1) in a row with b_order.
    p->removeWidget(order);
    auto *orderBox = new QHBoxLayout;
    b_order = new QPushButton(L("..."), this);
    b_order->setObjectName(L("b_order"));
    b_order->setFixedWidth(28);
    orderBox->addWidget(order);
    orderBox->addWidget(b_order);
    p->addLayout(orderBox, 2, 1);
    detailedOnly(2, 2, bindText(p, 2, 2, L("联系人"), L("联系人")));
    detailedOnly(2, 4, bindText(p, 2, 4, L("联系电话"), L("联系电话")));
    detailedOnly(2, 6, bindText(p, 2, 6, L("联系地址"), L("联系地址")));

    QLineEdit *discount = bindMoney(p, 3, 0, L("默认折扣"), L("默认折扣"), false);
    discount->setProperty("format", L("0.##%"));
    QLineEdit *tax = bindMoney(p, 3, 2, L("开票税率"), L("开票税率"), false);
    tax->setProperty("format", L("0.##%"));
    detailedOnly(3, 4, bindMoney(p, 3, 4, L("预付款"), L("预付款"), false));
    detailedOnly(3, 6, bindText(p, 3, 6, L("收款期限"), L("收款期限")));

    bindText(p, 4, 0, L("备注"), L("备注"));
    bindMoney(p, 4, 2, L("销售总额"), L("销售总额"));
    bindMoney(p, 4, 4, L("折扣金额"), L("折扣金额"));
    QLineEdit *received = bindMoney(p, 4, 6, L("实收金额"), L("实收金额"));
    received->setStyleSheet(L("QLineEdit { color: #b03a2e; font-weight: bold; }"));
    bindMoney(p, 5, 6, L("税款金额"), L("税款金额"));
    b_removeLine = new QPushButton(L("删除本行商品"), this);
    b_removeLine->setObjectName(L("b_removeLine"));
    p->addWidget(b_removeLine, 5, 0, 1, 2, Qt::AlignLeft);

    for (QWidget *w : detailedOnly_)
        if (w)
            w->setVisible(detailed_);

    auto box = [this](const char *name) { return findChild<QWidget *>(QString::fromUtf8(name)); };
    // box() finds a child by object name and yields null when none has it.
    setEnterOrder({box("c_销售方式"), box("e_预付款"), e_customer, box("e_联系人"), box("e_联系电话"), box("e_联系地址"),
                   box("e_订单号"), box("c_销售仓库"), box("e_默认折扣"), box("e_开票税率")});
    setEnterOrder({box("e_备注"), box("c_销售员"), box("d_销售日期"), box("e_收款期限"), box("e_订单号")}, false);

    connect(b_customer, &QPushButton::clicked, this, &Txscc::CustomerButtonClick);
    connect(b_order, &QPushButton::clicked, this, &Txscc::OrderButtonClick);
    connect(b_removeLine, &QPushButton::clicked, this, &Txscc::RemoveLineClick);
}

QVector<GridColumn> Txscc::LineColumns()
{
    using C = GridColumn;
    // Calculated columns are made read-only too, since their values come from other fields.
    auto ro = [](C c) { c.readOnly = true; return c; };
    auto calc = [](C c, std::function<QVariant(const DataSet &, int)> f) { c.calc = std::move(f); c.readOnly = true; return c; };
    QVector<C> cols = GoodsLineColumns();
    C discount = C::number(L("折扣"), C::Percent, L("折扣"), 56, L("#%"));
    discount.blankZero = true;
    cols << discount;
    C discountAmount = ro(C::number(L("折扣金额"), C::Money, L("折扣金额"), 80));
    C received = ro(C::number(L("实收金额"), C::Money, L("实收金额"), 90));
    discountAmount.blankZero = received.blankZero = true;
    cols << discountAmount << received;
    // 进价 is captioned 单件成本 and hidden, yet it feeds both calculated columns and ComputeTotals.
    C cost = ro(C::number(L("进价"), C::Money, L("单件成本"), 80));
    cost.visible = false;
    cols << cost;
    // Per line: 数量 4 at 进价 7.50 costs 30.00; with 实收金额 40.00 the profit is 10.00. Both stay hidden
    // until ShowProfitView.
    C costTotal = calc(C::number(L("成本总计"), C::Money, L("成本总计"), 90), [](const DataSet &d, int r) {
        return (lineMoney(d, r, "数量") * lineMoney(d, r, "进价")).toVariant();
    });
    C profit = calc(C::number(L("销售利润"), C::Money, L("销售利润"), 90), [](const DataSet &d, int r) {
        return (lineMoney(d, r, "实收金额") - lineMoney(d, r, "数量") * lineMoney(d, r, "进价")).toVariant();
    });
    costTotal.visible = profit.visible = false;
    cols << costTotal << profit;
    cols << ro(C::text(L("订单号"), L("订单号"), 130)) << C::text(L("备注"), L("备注"), 100)
         << C::text(L("质保期"), L("质保期"), 70) << C::number(L("质保天"), C::Int, L("质保/天"), 56);
    C serial = ro(C::number(L("序列"), C::Bool, L("序列"), 40));
    cols << serial << ro(C::text(L("类别"), L("类别"), 80)) << ro(C::text(L("料号"), L("料号"), 80));
    return cols;
}

QVector<GridSummary> Txscc::LineFooter()
{
    return {{L("小计"), GridSummary::Sum, L("合计：#.##")},
            {L("数量"), GridSummary::Sum, L("总量：#.##")},
            {L("品名"), GridSummary::Count, L("商品=#（项）")},
            {L("折扣金额"), GridSummary::Sum, L("折扣=#.##")},
            {L("实收金额"), GridSummary::Sum, L("实收=#.##")}};
}

void Txscc::LineChanged(int row)
{
    DataSet &lines = road().lines;
    // The row is made current only in Browse and within range; while a line is being edited the
    // current record is kept so the edit is not moved.
    if (row >= 0 && row < lines.recordCount() && lines.state() == DataSet::Browse)
        lines.setRecNo(row);
    xs()->RecalculateCurrentLine();
    TotalsChanged();
}

void Txscc::TotalsChanged()
{
    xs()->ComputeTotals();
    RefreshHeader();
}

void Txscc::DocumentShown()
{
    const DataSet &h = road().header;
    // A header being inserted or edited counts even when empty, so a new document keeps its boxes;
    // only a closed or empty browsed header clears them.
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    if (!has) {
        e_customer->clear();
        e_vip->clear();
        return;
    }
    // e_customer and e_vip are filled from G.TmpText1 and G.TmpText5 as DM->LoadContact leaves
    // them, so that call must come first.
    DM->LoadContact(QString::number(h.integer(L("客户编号"))));
    e_customer->setText(G.TmpText1);
    e_vip->setText(G.TmpText5);
}

bool Txscc::VoucherEditing() const
{
    return G.ReceiptEditing != 0;
}

void Txscc::CustomerButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    Session::ShowSelectDialog(3, this);
}

void Txscc::OpenGoodsPicker()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // Products need a customer first; G.PriceMode is set to 1 just before select dialog 4 opens.
    if (e_customer->text().isEmpty()) {
        Messages::ShowInfo(L("请选择往来客户~!"));
        return;
    }
    G.PriceMode = 1;
    Session::ShowSelectDialog(4, this);
}

void Txscc::OrderButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // Only checks that the customer has at least one order with 完成=0 and 终止=0; an invalid result
    // means none and the dialog is not opened.
    const QVariant open = Sql::scalar(DM->CON1(), L("select 单号 from 销订主表 where 客户编号=? and 完成=0 and 终止=0 limit 1"),
                                      {road().header.integer(L("客户编号"))});
    if (!open.isValid()) {
        Messages::ShowInfo(L("本客户没有未完成订单,请检查订单数据是否录入系统~!"));
        return;
    }
    Session::ShowSelectDialog(61, this);
}

void Txscc::RemoveLineClick()
{
    RemoveCurrentLine();
}

void Txscc::PickContact(int code, const ContactPick &c)
{
    // Answers only code 3, the code CustomerButtonClick opens the dialog with.
    if (code != 3)
        return;
    SetHeader(L("客户编号"), c.id);
    SetHeader(L("联系人"), c.contact);
    SetHeader(L("联系地址"), c.address);
    SetHeader(L("联系电话"), c.phone);
    e_customer->setText(c.name);
    e_vip->setText(c.vip);
    RefreshHeader();
}

// Returns true whatever the outcome; the line and totals are recalculated only when
// WriteProductLine reports Written. The header's 默认折扣 goes in through the context.
bool Txscc::PickProduct(int code, const ProductPick &p)
{
    PickLines::LineContext ctx;
    ctx.discount = road().header.money(L("默认折扣"));
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p, ctx) != PickLines::Outcome::Written)
        return true;
    xs()->RecalculateCurrentLine();
    TotalsChanged();
    return true;
}

int Txscc::OrderPartner(int code) const
{
    (void)code;
    // code is not used; the partner is always the header's 客户编号.
    return road().header.integer(L("客户编号"));
}

void Txscc::PickOrderLines(int code, const QString &orderNo, DataSet &orderLines)
{
    DataSet &lines = road().lines;
    // Only rows appended by the import are recalculated: with 2 lines before and 3 imported, rows
    // 2, 3 and 4. When nothing is imported 订单号 stays as it was.
    const int before = lines.recordCount();
    if (PickLines::ImportOrderLines(code, orderLines, lines, road().billNo()) <= 0)
        return;
    SetHeader(L("订单号"), orderNo);
    for (int r = before; r < lines.recordCount(); ++r) {
        lines.setRecNo(r);
        xs()->RecalculateCurrentLine();
    }
    TotalsChanged();
}

void Txscc::ShowProfitView()
{
    using C = GridColumn;
    QVector<C> cols;
    // Copies of the line columns in LineColumns order, filtered by the shown list; each copy is
    // made visible, read-only and blank-zero, leaving gv1's own columns untouched.
    for (const C &c : LineColumns()) {
        static const QStringList shown{L("类别"), L("品名"), L("数量"), L("单位"), L("价格"), L("小计"), L("折扣"),
                                       L("折扣金额"), L("实收金额"), L("进价"), L("销售利润")};
        if (shown.contains(c.field)) {
            C v = c;
            v.visible = true;
            v.readOnly = true;
            v.blankZero = true;
            cols << v;
        }
    }
    gv2->setColumns(cols);
    // The profit view shares road().lines with gv1, so it shows the document's current lines, and
    // its footer adds the profit sum.
    gv2->setFooter(LineFooter() << GridSummary{L("销售利润"), GridSummary::Sum, L("利润=#.##")});
    gv2->setDataSet(&road().lines);
    gv2->alertWhenNegative(L("销售利润"));
    gv1->hide();
    gv2->show();
}

void Txscc::SwitchPanel()
{
    const QString caption = detailed_ ? L("转换（简单）录入面板") : L("转换（详细）录入面板");
    if (Messages::AskCancelled(L("是否") + caption + L("？")))
        return;
    QSettings ini(G.AppDir + L("data/main.ini"), QSettings::IniFormat);
    // The opposite of the current mode is saved; the form reads it only when built, hence the
    // reopen message.
    ini.setValue(L("sellfrom/showint"), detailed_ ? L("0") : L("1"));
    ini.sync();
    Messages::ShowInfo(L("成功转换开单面板,关闭后重新打开便进行转换"));
    // The form closes itself only in Browse; with a document being edited it stays open.
    if (road().state() == DocumentRoad::Browse)
        FormParts::closeForm(this);
}

PrintRequest Txscc::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = road().kind().rightPrint;
    r.templateName = templateName;
    const DataSet &h = road().header;
    // serials_ is reopened on each print with the serial rows whose 出仓单号 is this bill.
    DM->OpenSql(serials_, L("select * from 商品序列VIEW where 出仓单号=? order by 类别,品名"), {road().billNo()});
    r.dataSets.append({L("序列号明细"), &serials_});
    r.dataSets.append({L("销售出仓"), &road().lines});
    // Looks up one name by id, the id bound as a parameter.
    auto lookupName = [](const char *sql, int id) {
        return Sql::scalar(DM->CON1(), L(sql), {id}).toString();
    };
    auto money = [&](const char *field) { return FloatFormat::format(G.MoneyFormat, h.money(L(field))); };
    // Percentages get a % appended, money fields use G.MoneyFormat, and the date is shown as
    // yyyy-MM-dd.
    r.variables = {
        {L("单据标题"), G.ShopName + L("商品销售单")},
        {L("序号单据标题"), G.ShopName + L("销售商品序列号条码明细表")},
        {L("客户名称"), e_customer->text()},
        {L("客户编号"), h.text(L("客户编号"))},
        {L("客户电话"), h.text(L("联系电话"))},
        {L("客户地址"), h.text(L("联系地址"))},
        {L("联系人"), h.text(L("联系人"))},
        {L("流水单号"), h.text(L("流水号"))},
        {L("销售单号"), h.text(L("单号"))},
        {L("销售日期"), h.value(L("销售日期")).toDate().toString(L("yyyy-MM-dd"))},
        {L("销售人员"), lookupName("select 名字 from 雇员资料 where 编号=?", h.integer(L("销售员")))},
        {L("销售仓库"), lookupName("select 仓库 from 企业仓库 where 编号=?", h.integer(L("销售仓库")))},
        {L("默认折扣"), FloatFormat::format(L("#.##"), h.money(L("默认折扣"))) + L("%")},
        {L("税票比率"), FloatFormat::format(L("#.##"), h.money(L("开票税率"))) + L("%")},
        {L("折扣金额"), money("折扣金额")},
        {L("税票金额"), money("税款金额")},
        {L("销售金额"), money("销售总额")},
        {L("实收金额"), money("实收金额")},
    };
    return r;
}

} // namespace trade
