/*
 * Runs a counter sale. PosSale holds the sale being rung up: bill number, customer, sale-wide
 * discount, the line being typed (entry) and the scratch dataset lines. Tposxs is the screen: it
 * builds the widgets, forwards keys and edits to PosSale, and redraws from the saleStarted,
 * customerChanged and entryChanged signals and from the dataset's reset and rowChanged signals.
 * Open checks the terminal's defaults and starts the first sale. Goods found by barcode or
 * mnemonic fill the entry, and AddEntryLine merges it into a line or appends it. The cash and
 * member buttons check the sale and open Tposjs, whose callback SettleSale stores the sale in one
 * transaction guarded by a write token, prints the receipt and begins the next sale.
 */
#include "Tposxs.h"
#include "FormParts.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "Printing.h"
#include "ServerTime.h"
#include "Session.h"
#include "Tposjs.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

namespace {
const QString L(const char *s) { return QString::fromUtf8(s); }
// Discounts are percentages, so 100 means full price and is the default for each new sale.
const Money Hundred = Money::fromInt(100);

// 数量 and the two percent boxes show plainly: no trailing zeros
QString plain(Money m)
{
    // Shows at most four decimals and drops trailing zeros, e.g. 2.5000 shows as 2.5 and 3 as 3.
    return FloatFormat::format(L("0.####"), m);
}

QString storedValueMessage(Money value)
{
    return L("会员储值金额【") + plain(value) + L("】少于付款金额,请充值后才能扣账~!");
}
} // namespace

// ---------------------------------------------------------------- the sale

PosSale::PosSale(QObject *parent) : QObject(parent)
{
    lines.setObjectName(QStringLiteral("POS明细"));
}

PosSale::~PosSale() = default;

Money PosSale::LineAmount(Money quantity, Money price, Money discountPercent)
{
    // Quantity times price times discount percent over 100. When G.PosQz is nonzero the amount is
    // rounded half up to a whole unit, e.g. 3 × 4.15 at 90% gives 11.205, which becomes 11 with
    // PosQz set and stays 11.205 without it.
    const Money amount = (quantity * price * discountPercent) / Hundred;
    return G.PosQz != 0 ? Money::fromInt(Numbers::RoundHalfUp(amount)) : amount;
}

PosSale::Opening PosSale::Open()
{
    // When ServerTime::Sync returns true, Open stops with NoServer: no message is given here, no
    // lookup is opened and no sale is started, so lines stays inactive.
    if (ServerTime::Sync())
        return Opening::NoServer;
    // the screen does not open; the program goes on, other windows keep what is entered in them
    const QString tail = L("为免操作错误，POS销售窗口将不会打开，请重新设置本系统POS默认资料或更换操作员登录后再进入");
    // Both the default warehouse and the default account must belong to the operator's shop; a
    // missing row gives an invalid variant and counts as a mismatch.
    const QVariant wareShop = Sql::scalar(DM->CON1(), L("select shopid from 企业仓库 where 编号=?"), {G.LocalWareId});
    if (!wareShop.isValid() || Sql::toInt(wareShop) != G.OperatorShopId) {
        Messages::ShowInfo(L("POS默认销售仓库非属本机构，") + tail);
        return Opening::Refused;
    }
    const QVariant bankShop = Sql::scalar(DM->CON1(), L("select shopid from 账户资料 where 编号=?"), {G.LocalBankId});
    if (!bankShop.isValid() || Sql::toInt(bankShop) != G.OperatorShopId) {
        Messages::ShowInfo(L("POS默认收款账户非属本机构，") + tail);
        return Opening::Refused;
    }
    // These lookups are opened here so that the screen's constructor can fill the warehouse and
    // account combo boxes from them.
    DM->OpenIfClosed(DM->Qware);
    DM->OpenIfClosed(DM->Qbank);
    DM->OpenIfClosed(DM->Qczy);
    warehouse = G.LocalWareId;
    account = G.LocalBankId;
    warehouseName = Sql::scalar(DM->CON1(), L("select 仓库 from 企业仓库 where 编号=?"), {warehouse}).toString();
    accountName = Sql::scalar(DM->CON1(), L("select 名称 from 账户资料 where 编号=?"), {account}).toString();
    employees.clear();
    // The entry with id 0 and no name comes first, so the 业务员 column of a new line, which is
    // written as 0, shows blank in the grid.
    employees.append({0, QString()});
    QSqlQuery q = Sql::exec(DM->CON1(), L("select 编号,名字 from 雇员资料 where 离职=0 and 标志<>0 and shopid=? order by 名字"),
                            {G.OperatorShopId});
    while (q.next())
        employees.append({Sql::toInt(q.value(0)), q.value(1).toString()});
    StartNewSale();
    return Opening::Ready;
}

void PosSale::openLines()
{
    // the scratch table holds only the sale on screen
    DM->ClearLocalTable(L("POS明细"));
    lines.openSql(DM->CON2(), L("select * from POS明细 where 单号=? order by autoid"), {billNo});
    // Edits made in the grid are written back to POS明细 row by row, keyed on autoid.
    lines.setUpdateTable(L("POS明细"), {L("autoid")});
}

void PosSale::StartNewSale()
{
    // Each sale takes a fresh PS number, so the settled bill's number is never reused by the next
    // one.
    billNo = Numbers::NewBillNo(L("PS"), L("POS主表"), L("单号"));
    saleTime = QDateTime::currentDateTime();
    // The discount and the customer go back to their defaults for every sale; SetCustomer also
    // clears memberChosen and reloads points.
    discount = Hundred;
    SetCustomer(G.LocalCusId);
    memberChosen = false;
    points = 0;
    openLines();
    ClearEntryLine();
    emit saleStarted();
}

void PosSale::ClearEntryLine()
{
    // The fresh entry takes the sale-wide discount as its starting percentage.
    entry = PosEntry();
    entry.discount = discount;
    emit entryChanged();
}

bool PosSale::FindByBarcode(const QString &input)
{
    const QString code = input.trimmed();
    if (code.isEmpty()) {
        Messages::ShowInfo(L("请输入条形码~!"));
        return false;
    }
    // Only goods not stopped (停用=0) are searched. ShowFoundGoods reads whichever record the
    // dataset is positioned on.
    DM->OpenSql(DM->Qfpro,
                L("select 商品编号,料号,品名,类别,规格,产地,停用,进价,平均价,销售价,贵宾价,其它价,单位,散单位,散比例,库存,保修期,关联,助记码,条形码,打折 "
                  "from 商品资料 where 停用=0 and 条形码=? order by 商品编号"),
                {code});
    if (DM->Qfpro.isEmpty()) {
        Messages::ShowInfo(L("本条形码不存在商品档案库~!"));
        return false;
    }
    ShowFoundGoods(DM->Qfpro);
    return true;
}

bool PosSale::FindByMnemonic(const QString &text)
{
    // FindGoodsByCode fills DM->Qfpro. Its false passes straight through; otherwise the result is
    // true only when at least one row came back, and no message is given for an empty list.
    if (!DM->FindGoodsByCode(text.trimmed()))
        return false;
    return !DM->Qfpro.isEmpty();
}

void PosSale::ShowFoundGoods(const DataSet &goods)
{
    // The price is always the 销售价 and the cost the 平均价; quantity and discount stay as they were in
    // the entry.
    entry.name = goods.text(L("品名"));
    entry.price = goods.money(L("销售价"));
    entry.productId = goods.integer(L("商品编号"));
    entry.unit = goods.text(L("单位"));
    entry.cost = goods.money(L("平均价"));
    entry.spec = goods.text(L("规格"));
    entry.barcode = goods.text(L("条形码"));
    entry.category = goods.text(L("类别"));
    RecalcEntry();
}

void PosSale::RecalcEntry()
{
    entry.received = LineAmount(entry.quantity, entry.price, entry.discount);
    emit entryChanged();
}

PosSale::AddOutcome PosSale::AddEntryLine()
{
    // The checks run in order: no goods chosen, a negative price, an amount of zero or less that
    // the operator declines, and finally a sale never started.
    if (entry.name.isEmpty()) {
        Messages::ShowInfo(L("请输入销售商品资料~!"));
        return AddOutcome::Refused;
    }
    if (entry.price < Money()) {
        Messages::ShowInfo(L("销售价格不能少于 0 ~!"));
        return AddOutcome::BackToPrice;
    }
    RecalcEntry();
    // Continuing past this question adds the line with a zero or negative amount, e.g. a free gift
    // at price 0.
    if (entry.received <= Money() && Messages::AskCancelled(L("商品销售价格少于 0 ,请检查是否属于免费赠送或退货商品~!")))
        return AddOutcome::BackToPrice;
    if (!lines.isActive()) {   // no sale was started (the server did not answer at opening)
        Guards::NoDataToOperate(lines);
        return AddOutcome::Refused;
    }
    // a line of the same product at the same price and discount takes the quantity
    int same = -1;
    // Only the first line matching on product, price and discount is taken, e.g. the same barcode
    // scanned twice at 100% becomes one line of quantity 2.
    for (int r = 0; r < lines.recordCount() && same < 0; ++r)
        if (Sql::toInt(lines.valueAt(r, L("商品编号"))) == entry.productId
            && Money::fromVariant(lines.valueAt(r, L("价格"))) == entry.price
            && Money::fromVariant(lines.valueAt(r, L("折扣"))) == entry.discount)
            same = r;
    try {
        if (same >= 0) {
            lines.setRecNo(same);
            lines.edit();
            const Money quantity = lines.money(L("数量")) + entry.quantity;
            lines.setValue(L("数量"), quantity.toVariant());
            // the merged line's amount is its own again, not the sum of two roundings
            lines.setValue(L("实收金额"), LineAmount(quantity, entry.price, entry.discount).toVariant());
            lines.post();
        } else {
            lines.append();
            lines.setValue(L("商品编号"), entry.productId);
            lines.setValue(L("单号"), billNo);
            lines.setValue(L("单位"), entry.unit);
            lines.setValue(L("数量"), entry.quantity.toVariant());
            lines.setValue(L("价格"), entry.price.toVariant());
            lines.setValue(L("进价"), entry.cost.toVariant());
            lines.setValue(L("折扣"), entry.discount.toVariant());
            lines.setValue(L("实收金额"), entry.received.toVariant());
            lines.setValue(L("品名"), entry.name);
            // New lines start with no salesperson; the operator may choose one in the grid's 业务员
            // list.
            lines.setValue(L("业务员"), 0);
            lines.setValue(L("类别"), entry.category);
            lines.setValue(L("条形码"), entry.barcode);
            lines.setValue(L("规格"), entry.spec);
            lines.post();
        }
    } catch (const DbError &) {
        // The pending edit or append is dropped, so the dataset is back in browse with its earlier
        // rows.
        lines.cancel();
        Messages::ShowSubmitFailed();
        return AddOutcome::Refused;
    }
    // The entry is cleared only once the line is in, so a refused entry keeps what was typed.
    ClearEntryLine();
    return AddOutcome::Added;
}

void PosSale::RecalcCurrentLine()
{
    if (!lines.isActive() || lines.isEmpty())
        return;
    // Recomputes from the row's own values. When the stored amount already matches, nothing is
    // posted, which ends the loop set off by post raising rowChanged again.
    const Money amount = LineAmount(lines.money(L("数量")), lines.money(L("价格")), lines.money(L("折扣")));
    if (amount == lines.money(L("实收金额")))
        return;
    // A row already being edited in the grid is continued rather than put into edit a second time.
    if (lines.state() == DataSet::Browse)
        lines.edit();
    lines.setValue(L("实收金额"), amount.toVariant());
    lines.post();
}

Money PosSale::Total() const
{
    Money sum;
    // Sums the stored 实收金额 of every row; an inactive dataset gives zero.
    for (int r = 0; lines.isActive() && r < lines.recordCount(); ++r)
        sum += Money::fromVariant(lines.valueAt(r, L("实收金额")));
    return sum;
}

Money PosSale::TotalQuantity() const
{
    Money sum;
    for (int r = 0; lines.isActive() && r < lines.recordCount(); ++r)
        sum += Money::fromVariant(lines.valueAt(r, L("数量")));
    return sum;
}

QString PosSale::LedText() const
{
    // Always shows two decimals whatever MoneyFormat says, e.g. a total of 11.2 shows as the
    // currency symbol, 11.20 and a trailing space.
    return G.CurrencySymbol + Total().toFixed(2) + L(" ");
}

bool PosSale::ChooseMember(const QString &vipNo)
{
    // When several contacts share a VIP number, the one with the lowest 编号 is taken.
    const QVariant id = Sql::scalar(DM->CON1(), L("select 编号 from 联系资料 where VIP号=? order by 编号 limit 1"), {vipNo.trimmed()});
    if (!id.isValid()) {
        Messages::ShowInfo(L("没有此VIP号码会员,请重新输入~!"));
        return false;
    }
    // SetCustomer clears memberChosen, so the flag has to be set after the call.
    SetCustomer(Sql::toInt(id));
    memberChosen = true;
    return true;
}

void PosSale::SetCustomer(int id)
{
    customerId = id;
    // LoadContact returns its results through the G.TmpText and G.Contact globals, which are read
    // straight after the call.
    DM->LoadContact(QString::number(id));
    customerName = G.TmpText1;
    contact = G.TmpText2;
    phone = G.TmpText3;
    address = G.TmpText4;
    vip = G.TmpText5;
    points = G.ContactPoints;
    storedValue = G.ContactPrepaid;
    // A customer set any way other than ChooseMember cannot pay from stored value.
    memberChosen = false;
    emit customerChanged();
}

bool PosSale::RemoveCurrentLine()
{
    // An empty or inactive sale stops here with false.
    if (Guards::NoDataToOperate(lines))
        return false;
    if (Messages::AskCancelled(L("是否删除本行商品数据？")))
        return false;
    try {
        lines.remove();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

bool PosSale::ClearSale()
{
    // Declining keeps the sale as it is. Confirming starts a new bill, and its openLines empties
    // the scratch table.
    if (Messages::AskCancelled(L("是否放弃现有数据重新开单?")))
        return false;
    StartNewSale();
    return true;
}

bool PosSale::MayPayCash()
{
    if (Guards::NoDataToOperate(lines))
        return false;
    // A sale whose lines add up to zero is refused too, e.g. one holding only free gifts.
    if (Total().isZero()) {
        Messages::ShowInfo(L("收款金额不能为 0 ,请输入销售明细~!"));
        return false;
    }
    return true;
}

bool PosSale::MayPayMember()
{
    if (!MayPayCash())
        return false;
    // stored value is drawn only from a member chosen by his VIP number
    if (!memberChosen) {
        Messages::ShowInfo(L("请先输入会员VIP号码~!"));
        return false;
    }
    // The stored value is read fresh from the server, not taken from when the customer was loaded,
    // e.g. 50.00 stored against a total of 62.50 gives the message. SettleSale reads it again
    // under a lock.
    storedValue = Money::fromVariant(Sql::scalar(DM->CON1(), L("select 预付款 from 联系资料 where 编号=?"), {customerId}));
    if (storedValue < Total()) {
        Messages::ShowInfo(storedValueMessage(storedValue));
        return false;
    }
    return true;
}

void PosSale::PostSale(bool member, Money total)
{
    // 储值扣款 is -1 for a member sale and 0 for a cash sale. The insert runs on CON1, so it belongs
    // to the transaction that SettleSale has opened.
    Sql::exec(DM->CON1(),
              L("insert into POS主表(单号,shopid,客户编号,销售时间,录入日期,销售仓库,收款账户,机号,默认折扣,收款员,储值扣款,实收金额) "
                "values(?,?,?,?,?,?,?,?,?,?,?,?)"),
              {billNo, G.OperatorShopId, customerId, G.ServerNow, G.ServerDate, warehouse, account, G.MachineNo,
               discount.toVariant(), G.OperatorId, member ? -1 : 0, total.toVariant()});
    // Every scratch line, including the salesperson chosen in the grid, is copied into the
    // server's POS明细 under the same bill number.
    for (int r = 0; r < lines.recordCount(); ++r) {
        auto v = [&](const char *f) { return lines.valueAt(r, L(f)); };
        auto m = [&](const char *f) { return Money::fromVariant(v(f)).toVariant(); };
        Sql::exec(DM->CON1(),
                  L("insert into POS明细(单号,商品编号,数量,价格,进价,业务员,实收金额,折扣) values(?,?,?,?,?,?,?,?)"),
                  {billNo, Sql::toInt(v("商品编号")), m("数量"), m("价格"), m("进价"), Sql::toInt(v("业务员")), m("实收金额"),
                   m("折扣")});
    }
}

bool PosSale::SettleSale(bool member)
{
    // No active sale, or Sync returning true, gives false without writing anything.
    if (!lines.isActive() || ServerTime::Sync())
        return false;
    // An edit still open in the grid is posted first, so the total includes it.
    if (lines.state() != DataSet::Browse)
        lines.post();
    const Money total = Total();
    // an earlier press whose answer never came may have stored the sale already
    switch (token_.Begin(billNo)) {
    // The sale is already on the server, so it is concluded without being written twice.
    case WriteToken::Outcome::Stored:
        return concludeSettled(member, total);
    // Nothing is written while an earlier try's outcome is still unknown.
    case WriteToken::Outcome::Unknown:
        return false;
    case WriteToken::Outcome::NotStored:
        break;
    }
    try {
        // Commit is called only at the end, so a refusal or a database error thrown inside leaves
        // nothing committed by this try.
        Transaction t(DM->CON1());
        // The token is written inside the same transaction as the sale, so a later Begin can tell
        // whether this write reached the server.
        token_.Record(billNo, L("POS销售"));
        if (member) {
            // the balance as it stands now, locked until the sale is stored
            const QVariant left = Sql::scalar(DM->CON1(), L("select 预付款 from 联系资料 where 编号=? for update"), {customerId});
            storedValue = Money::fromVariant(left);
            // A customer not chosen by VIP number, or a contact row that has gone, is refused with
            // the same stored-value message.
            if (!memberChosen || !left.isValid() || storedValue < total)
                throw Refusal{storedValueMessage(storedValue)};
        }
        PostSale(member, total);
        // Only a cash sale records an account flow, for the terminal's account; the member branch
        // writes no flow here.
        if (!member)
            DM->SaveAccountFlow(billNo, L("POS销售收款"), customerName.left(50), G.ServerDate, G.MachineNo, G.OperatorId,
                                account, total, Money());
        t.commit();
    } catch (const Refusal &r) {
        // A refusal stores nothing, so the token is cleared and the next press starts afresh.
        token_.Clear();
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &e) {
        // Any outcome other than Stored returns false; the token is not cleared, so the next press
        // starts with Begin again.
        if (token_.AfterFailure(e, L("销售没有结算")) != WriteToken::Outcome::Stored)
            return false;
    }
    return concludeSettled(member, total);
}

bool PosSale::concludeSettled(bool member, Money total)
{
    token_.Clear();
    // the sale is stored: only now is it told, its receipt printed and the next one begun
    saleTime = G.ServerNow;
    if (member)
        storedValue -= total;
    Messages::ShowInfo(L("成功结算收款~!"));
    // The receipt must print before StartNewSale, because it reads lines and billNo, which the new
    // sale replaces.
    PrintReceipt();
    try {
        // A failure to start the next sale does not undo this one: the result is still true.
        StartNewSale();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    return true;
}

PrintRequest PosSale::ReceiptRequest() const
{
    PrintRequest r;
    r.templateName = L("POS销售票据.apt");
    r.dataSets.append({L("销售出仓"), &lines});
    r.variables = {
        {L("单据标题"), G.ShopName + L("商品销售单")},
        {L("客户名称"), customerName},
        {L("VIP卡号"), vip},
        {L("客户电话"), phone},
        {L("客户地址"), address},
        {L("联系人"), contact},
        {L("销售单号"), billNo},
        {L("销售日期"), G.ServerDateText + L(" ") + G.ServerTimeText},
        {L("销售人员"), G.OperatorName},
        {L("销售仓库"), warehouseName},
        {L("默认折扣"), FloatFormat::format(L("#.##"), discount) + L("%")},
        {L("实收金额"), FloatFormat::format(G.MoneyFormat, Total())},
    };
    return r;
}

void PosSale::PrintReceipt()
{
    if (!printReceipt)
        return;
    PrintRequest r = ReceiptRequest();
    // The second copy is printed only when printTwice is set and the first copy was printed.
    if (Printing::PrintReport(r) != PrintOutcome::Printed || !printTwice)
        return;
    // the second copy goes straight to the printer
    r.direct = true;
    Printing::PrintReport(r);
}

// ---------------------------------------------------------------- the screen

Tposxs::Tposxs(QWidget *parent) : QWidget(parent)
{
    setObjectName(L("Tposxs"));
    setWindowTitle(L("POS 销售系统"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    // header panel and the total
    auto *top = new QHBoxLayout;
    auto *head = new QGridLayout;
    head->setHorizontalSpacing(6);
    head->setVerticalSpacing(4);
    auto caption = [&](int row, int col, const char *text) {
        auto *l = new QLabel(L(text), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        head->addWidget(l, row, col);
    };
    auto readOnly = [&](int row, int col, const char *text, const char *name) {
        caption(row, col, text);
        auto *e = new QLineEdit(this);
        e->setObjectName(L(name));
        e->setReadOnly(true);
        head->addWidget(e, row, col + 1);
        return e;
    };
    e_no = readOnly(0, 0, "销售单号", "e_no");
    e_date = readOnly(0, 2, "销售日期", "e_date");
    e_machine = readOnly(0, 4, "机号", "e_machine");
    e_machine->setMaximumWidth(50);
    caption(0, 6, "销售仓库");
    cb_ware = new QComboBox(this);
    // The warehouse and account are fixed by Open to the terminal's defaults, so these boxes only
    // show them.
    cb_ware->setEnabled(false);
    head->addWidget(cb_ware, 0, 7);
    caption(0, 8, "收款账户");
    cb_bank = new QComboBox(this);
    cb_bank->setEnabled(false);
    head->addWidget(cb_bank, 0, 9);
    caption(1, 0, "会员VIP");
    e_vip = new QLineEdit(this);
    e_vip->setObjectName(L("e_vip"));
    e_vip->setPlaceholderText(L("输入VIP号回车"));
    head->addWidget(e_vip, 1, 1);
    e_customer = readOnly(1, 2, "销售客商", "e_customer");
    e_points = readOnly(1, 4, "累计积分", "e_points");
    e_points->setMaximumWidth(80);
    e_cashier = readOnly(1, 6, "收款人员", "e_cashier");
    caption(1, 8, "折扣");
    e_discount = new QLineEdit(this);
    e_discount->setObjectName(L("e_discount"));
    head->addWidget(e_discount, 1, 9);

    auto *checks = new QHBoxLayout;
    c_scan = new QCheckBox(L("条码扫描录入"), this);
    c_print = new QCheckBox(L("小票是否打印"), this);
    c_auto = new QCheckBox(L("自动数量价格"), this);
    c_twice = new QCheckBox(L("小票打印两次"), this);
    for (QCheckBox *c : {c_scan, c_print, c_auto, c_twice})
        checks->addWidget(c);
    checks->addStretch();
    auto button = [&](QPushButton *&b, const char *name, const char *text) {
        b = new QPushButton(L(text), this);
        b->setObjectName(L(name));
        b->setAutoDefault(false);
        // Clicking a button does not take the focus, so typing carries on in the box that had it.
        b->setFocusPolicy(Qt::NoFocus);
        checks->addWidget(b);
    };
    button(b_cash, "b_cash", "现款结账");
    button(b_member, "b_member", "会员账户结账");
    button(b_design, "b_design", "打印票据设计");
    button(b_draft, "b_draft", "暂存草稿");
    button(b_recall, "b_recall", "调出数据");
    button(b_exit, "b_exit", "退出");
    b_draft->setEnabled(false);
    b_recall->setEnabled(false);
    b_cash->setStyleSheet(L("QPushButton { font-weight: bold; color: #1d6b2f; }"));
    head->addLayout(checks, 2, 0, 1, 10);
    top->addLayout(head, 1);

    led = new QLabel(this);
    led->setObjectName(L("led"));
    led->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    led->setMinimumWidth(260);
    led->setStyleSheet(L("QLabel { background: #101510; color: #3cff5a; font-family: 'DejaVu Sans Mono', monospace; "
                         "font-size: 40px; font-weight: bold; padding: 4px 12px; border: 2px solid #2d3a2d; border-radius: 4px; }"));
    top->addWidget(led);
    v->addLayout(top);

    // the entry line
    auto *entryBox = new QHBoxLayout;
    l_code = new QLabel(L("条形码"), this);
    e_code = new QLineEdit(this);
    e_code->setObjectName(L("e_code"));
    e_code->setMinimumWidth(170);
    e_name = new QLineEdit(this);
    e_name->setObjectName(L("e_name"));
    e_name->setReadOnly(true);
    e_name->setMinimumWidth(200);
    e_qty = new QLineEdit(this);
    e_qty->setObjectName(L("e_qty"));
    e_qty->setMaximumWidth(70);
    l_unit = new QLabel(this);
    l_unit->setMinimumWidth(24);
    e_price = new QLineEdit(this);
    e_price->setObjectName(L("e_price"));
    e_price->setMaximumWidth(90);
    e_disc = new QLineEdit(this);
    e_disc->setObjectName(L("e_disc"));
    e_disc->setMaximumWidth(60);
    e_recv = new QLineEdit(this);
    e_recv->setObjectName(L("e_recv"));
    e_recv->setReadOnly(true);
    e_recv->setMaximumWidth(100);
    for (QLineEdit *e : {e_code, e_name, e_qty, e_price, e_disc, e_recv})
        e->setStyleSheet(L("QLineEdit { font-size: 15px; min-height: 26px; }"));
    entryBox->addWidget(l_code);
    entryBox->addWidget(e_code);
    entryBox->addWidget(new QLabel(L("品名"), this));
    entryBox->addWidget(e_name, 1);
    entryBox->addWidget(new QLabel(L("数量"), this));
    entryBox->addWidget(e_qty);
    entryBox->addWidget(l_unit);
    entryBox->addWidget(new QLabel(L("销售价"), this));
    entryBox->addWidget(e_price);
    entryBox->addWidget(new QLabel(L("折扣"), this));
    entryBox->addWidget(e_disc);
    entryBox->addWidget(new QLabel(L("实收"), this));
    entryBox->addWidget(e_recv);
    v->addLayout(entryBox);

    // the goods found by mnemonic, shown while typing
    gv_goods = new Grid(this);
    gv_goods->setObjectName(L("gv_goods"));
    using C = GridColumn;
    auto ro = [](C c) { c.readOnly = true; return c; };
    gv_goods->setColumns({ro(C::text(L("料号"), L("料号"), 80)), ro(C::text(L("类别"), L("类别"), 80)),
                          ro(C::text(L("品名"), L("品名"), 180)), ro(C::number(L("库存"), C::Qty, L("库存"), 60, L("0.##"))),
                          ro(C::text(L("单位"), L("单位"), 40)), ro(C::number(L("销售价"), C::Money, L("销售价"), 80)),
                          ro(C::number(L("贵宾价"), C::Money, L("贵宾价"), 80)), ro(C::number(L("其它价"), C::Money, L("其它价"), 80)),
                          ro(C::text(L("规格"), L("规格"), 80)), ro(C::text(L("产地"), L("产地"), 70)),
                          ro(C::text(L("关联"), L("关联"), 70)), ro(C::text(L("条形码"), L("条形码"), 110)),
                          ro(C::number(L("打折"), C::Bool, L("打折"), 40))});
    gv_goods->setMaximumHeight(200);
    // The list stays hidden until a mnemonic search finds goods.
    gv_goods->hide();
    v->addWidget(gv_goods);

    gv1 = new Grid(this);
    gv1->setObjectName(L("gv1"));
    v->addWidget(gv1, 1);

    auto *keys = new QLabel(L("F1-转到商品查找状态， F2-扫描或助记码互换，F3-修改价格数量，F4-选择客户，F11-会员储值付款，"
                              "F12-执行现金收款，Delete-删除单行，Ctrl+Delete-清空本单"), this);
    keys->setObjectName(L("keys"));
    keys->setStyleSheet(L("QLabel { color: #1f4e8c; padding: 2px; }"));
    v->addWidget(keys);

    // keys of the screen
    auto key = [this](const QKeySequence &k, void (Tposxs::*slot)()) {
        auto *s = new QShortcut(k, this, this, slot);
        // These keys act only while the focus is inside this screen, so other windows keep their
        // own F keys.
        s->setContext(Qt::WidgetWithChildrenShortcut);
    };
    key(QKeySequence(Qt::Key_F1), &Tposxs::F1Click);
    key(QKeySequence(Qt::Key_F2), &Tposxs::F2Click);
    key(QKeySequence(Qt::Key_F3), &Tposxs::F3Click);
    key(QKeySequence(Qt::Key_F4), &Tposxs::F4Click);
    key(QKeySequence(Qt::Key_F11), &Tposxs::MemberClick);
    key(QKeySequence(Qt::Key_F12), &Tposxs::CashClick);
    key(QKeySequence(Qt::Key_Delete), &Tposxs::DeleteLineClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Delete), &Tposxs::ClearSaleClick);

    connect(e_code, &QLineEdit::returnPressed, this, &Tposxs::CodeEntered);
    // textEdited fires only for typing, so setting the code box from code, as ChooseGoods does,
    // does not start a search.
    connect(e_code, &QLineEdit::textEdited, this, &Tposxs::CodeChanged);
    connect(e_vip, &QLineEdit::returnPressed, this, &Tposxs::VipEntered);
    connect(e_vip, &QLineEdit::textChanged, this, [this] { b_member->setEnabled(!e_vip->text().isEmpty()); });
    for (QLineEdit *e : {e_qty, e_price, e_disc})
        connect(e, &QLineEdit::textEdited, this, &Tposxs::readEntry);
    // Enter walks through quantity, price and discount to the amount box, where Enter adds the
    // line.
    connect(e_qty, &QLineEdit::returnPressed, this, [this] { e_price->setFocus(); e_price->selectAll(); });
    connect(e_price, &QLineEdit::returnPressed, this, [this] { e_disc->setFocus(); e_disc->selectAll(); });
    connect(e_disc, &QLineEdit::returnPressed, this, [this] { e_recv->setFocus(); });
    connect(e_recv, &QLineEdit::returnPressed, this, &Tposxs::AddLineClick);
    connect(e_discount, &QLineEdit::editingFinished, this, [this] {
        const auto d = Money::parseInput(e_discount->text());
        // Text that cannot be read keeps the old discount. A new one applies to the entry line and
        // to later lines; lines already in the sale keep theirs.
        if (d && *d != s_.discount) {
            s_.discount = *d;
            s_.entry.discount = *d;
            s_.RecalcEntry();
        }
        // The box is rewritten from s_.discount, so input that could not be read reverts to the
        // discount in force.
        showHeader();
    });
    connect(c_scan, &QCheckBox::toggled, this, &Tposxs::setScanMode);
    connect(c_print, &QCheckBox::toggled, this, [this](bool on) { s_.printReceipt = on; });
    connect(c_twice, &QCheckBox::toggled, this, [this](bool on) { s_.printTwice = on; });
    connect(b_cash, &QPushButton::clicked, this, &Tposxs::CashClick);
    connect(b_member, &QPushButton::clicked, this, &Tposxs::MemberClick);
    connect(b_design, &QPushButton::clicked, this, &Tposxs::DesignClick);
    connect(b_exit, &QPushButton::clicked, this, &Tposxs::ExitClick);
    connect(gv_goods, &Grid::rowDoubleClicked, this, &Tposxs::ChooseGoods);
    // The filters let the Down arrow move from the code box into the goods list, and Enter choose
    // the goods there.
    e_code->installEventFilter(this);
    gv_goods->view()->installEventFilter(this);

    connect(&s_, &PosSale::saleStarted, this, &Tposxs::showHeader);
    connect(&s_, &PosSale::customerChanged, this, &Tposxs::showHeader);
    connect(&s_, &PosSale::entryChanged, this, &Tposxs::showEntry);
    connect(&s_.lines, &DataSet::reset, this, &Tposxs::showTotal);
    connect(&s_.lines, &DataSet::rowChanged, this, [this] {
        // a line changed in the grid: its amount follows 数量, 价格 and 折扣
        if (!recalculating_) {
            recalculating_ = true;
            try {
                s_.RecalcCurrentLine();
            } catch (const DbError &) {
                s_.lines.cancel();
                Messages::ShowSubmitFailed();
            }
            recalculating_ = false;
        }
        showTotal();
    });

    // opening: the terminal's checks, then the first sale
    PosSale::Opening opening = PosSale::Opening::NoServer;
    try {
        opening = s_.Open();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    for (const auto &[box, lookup, key, text] : {std::tuple{cb_ware, &DM->Qware, "编号", "仓库"},
                                                 std::tuple{cb_bank, &DM->Qbank, "编号", "名称"}}) {
        // The lookups are open only when Open got past its checks; otherwise the boxes stay empty.
        if (!lookup->isActive())
            continue;
        for (int r = 0; r < lookup->recordCount(); ++r)
            box->addItem(lookup->valueAt(r, L(text)).toString(), lookup->valueAt(r, L(key)));
    }
    // A default not found in a box leaves it at index -1, so it shows blank.
    cb_ware->setCurrentIndex(cb_ware->findData(G.LocalWareId));
    cb_bank->setCurrentIndex(cb_bank->findData(G.LocalBankId));

    C qty = C::number(L("数量"), C::Qty, L("数量"), 60, L("0.##"));
    C price = C::number(L("价格"), C::Money, L("价格"), 80);
    C disc = C::number(L("折扣"), C::Percent, L("折扣"), 50, L("#%"));
    C amount = ro(C::number(L("实收金额"), C::Money, L("实收金额"), 90));
    gv1->setColumns({ro(C::text(L("品名"), L("品名"), 200)), qty, ro(C::text(L("单位"), L("单位"), 40)), price, disc, amount,
                     C::list(L("业务员"), L("业务员"), 80, s_.employees), ro(C::text(L("类别"), L("类别"), 80)),
                     ro(C::number(L("商品编号"), C::Int, L("商品编号"), 70)), ro(C::text(L("条形码"), L("条形码"), 110)),
                     ro(C::text(L("规格"), L("规格"), 80))});
    gv1->setFooter({{L("数量"), GridSummary::Sum, L("数量=#.##")},
                    {L("品名"), GridSummary::Count, L("商品种类=#")},
                    {L("实收金额"), GridSummary::Sum, L("金额=#.##")}});
    gv1->setDataSet(&s_.lines);
    gv1->setEditable(true);

    // A Refused opening still builds the whole screen before it is closed.
    if (opening == PosSale::Opening::Refused) {
        // the terminal belongs to another organisation: this screen closes, the program goes on
        refused_ = true;
        // The close is queued and runs from the event loop after the constructor has returned.
        QTimer::singleShot(0, this, &Tposxs::closeRefused);
        return;
    }
    // The four check boxes start from the terminal's settings; setScanMode is also called directly
    // so the caption is right even when the checked state does not change.
    c_scan->setChecked(G.PosTmid != 0);
    setScanMode(G.PosTmid != 0);
    c_print->setChecked(G.PosDyid != 0);
    c_twice->setChecked(G.PosDycs != 0);
    showHeader();
    showEntry();
    showTotal();
    e_code->setFocus();
}

Tposxs::~Tposxs()
{
    // The destroyed connection is removed first, so deleting the dialog does not run the lambda
    // that sets focus on a screen being torn down.
    if (dialog_) {
        disconnect(dialog_, nullptr, this, nullptr);
        delete dialog_;
    }
    // s_ is destroyed before the QWidget base deletes the child grids, so both grids are detached
    // here and never hold a dataset that is gone.
    gv1->setDataSet(nullptr);
    gv_goods->setDataSet(nullptr);
}

void Tposxs::closeRefused()
{
    FormParts::closeForm(this);
}

void Tposxs::closeEvent(QCloseEvent *e)
{
    // A refused screen, or one already confirmed through ExitClick, closes without asking again.
    if (!refused_ && !closing_ && Messages::AskCancelled(L("是否退出POS销售系统?"))) {
        e->ignore();
        return;
    }
    closing_ = true;
    // DM->Qfpro outlives this screen, so the goods grid lets go of it on close.
    gv_goods->setDataSet(nullptr);
    // the main window's tool bar comes back with the other windows
    Session::ShowToolBar();
    e->accept();
}

void Tposxs::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // the counter screen takes the whole working area
    if (!shownOnce_) {
        shownOnce_ = true;
        // Maximizing is queued so that it runs once the sub-window is on screen, and only on the
        // first show.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            QTimer::singleShot(0, sub, &QMdiSubWindow::showMaximized);
    }
}

void Tposxs::ExitClick()
{
    if (Messages::AskCancelled(L("是否退出POS销售系统?")))
        return;
    closing_ = true;
    closeRefused();
}

bool Tposxs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Down goes to the goods list only while it is showing, and selects its first row.
        if (watched == e_code && k->key() == Qt::Key_Down && gv_goods->isVisible()) {
            gv_goods->view()->setFocus();
            gv_goods->view()->setCurrentIndex(gv_goods->model()->indexOfDataRow(0, 0));
            return true;
        }
        if (watched == gv_goods->view() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            ChooseGoods(gv_goods->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tposxs::showHeader()
{
    e_no->setText(s_.billNo);
    e_date->setText(s_.saleTime.toString(L("yyyy-MM-dd HH:mm:ss")));
    e_machine->setText(QString::number(G.MachineNo));
    // The VIP box is left alone while the operator is typing in it, unless a member has just been
    // chosen.
    if (!e_vip->hasFocus() || s_.memberChosen)
        e_vip->setText(s_.vip);
    e_customer->setText(s_.customerName);
    e_points->setText(FloatFormat::format(L("0 分"), Money::fromInt(s_.points)));
    e_cashier->setText(G.OperatorName);
    e_discount->setText(FloatFormat::format(L("#%"), s_.discount));
    b_member->setEnabled(!e_vip->text().isEmpty());
}

void Tposxs::showEntry()
{
    showing_ = true;
    const PosEntry &en = s_.entry;
    e_name->setText(en.name);
    // A box that has the focus is not rewritten, so typing such as "1." in the quantity is not
    // turned into "1" mid-entry.
    if (!e_qty->hasFocus())
        e_qty->setText(plain(en.quantity));
    l_unit->setText(en.unit);
    if (!e_price->hasFocus())
        e_price->setText(FloatFormat::format(L("0.00##"), en.price));   // exact, so reading it back changes nothing
    if (!e_disc->hasFocus())
        e_disc->setText(FloatFormat::format(L("0.####%"), en.discount));
    e_recv->setText(en.received.toFixed(2));
    // After the entry is cleared the code box is emptied too, unless the operator is typing in it.
    if (en.name.isEmpty() && en.productId == 0 && !e_code->hasFocus())
        e_code->clear();
    showing_ = false;
}

void Tposxs::readEntry()
{
    if (showing_)
        return;
    // what cannot be read counts as nothing until it is typed right
    s_.entry.quantity = Money::parseInput(e_qty->text()).value_or(Money());
    s_.entry.price = Money::parseInput(e_price->text(), nullptr, {G.CurrencySymbol, QStringLiteral("￥"), QStringLiteral("¥")}).value_or(Money());
    s_.entry.discount = Money::parseInput(e_disc->text()).value_or(Money());
    s_.RecalcEntry();
}

void Tposxs::showTotal()
{
    led->setText(s_.LedText());
}

void Tposxs::setScanMode(bool scan)
{
    l_code->setText(scan ? L("条形码") : L("助记码"));
    // A change of mode hides any list left over from the other mode.
    gv_goods->hide();
}

void Tposxs::F1Click()
{
    e_code->setFocus();
    e_code->selectAll();
}

void Tposxs::F2Click()
{
    c_scan->setChecked(!c_scan->isChecked());
    e_code->setFocus();
}

void Tposxs::F3Click()
{
    c_auto->setChecked(!c_auto->isChecked());
}

void Tposxs::F4Click()
{
    e_vip->setFocus();
    e_vip->selectAll();
}

void Tposxs::CodeEntered()
{
    // A refused screen takes no input while it waits to close.
    if (refused_)
        return;
    try {
        // In mnemonic mode Enter only searches, and moves the focus into the list when goods were
        // found.
        if (!c_scan->isChecked()) {
            SearchGoods();
            if (gv_goods->isVisible()) {
                gv_goods->view()->setFocus();
                gv_goods->view()->setCurrentIndex(gv_goods->model()->indexOfDataRow(0, 0));
            }
            return;
        }
        if (!s_.FindByBarcode(e_code->text())) {
            e_code->clear();
            e_code->setFocus();
            return;
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    if (c_auto->isChecked()) {
        // the counter's fast path: one piece at the shown price, straight into the sale
        s_.entry.quantity = Money::fromInt(1);
        AddLineClick();
        return;
    }
    e_qty->setFocus();
    e_qty->selectAll();
}

void Tposxs::CodeChanged()
{
    // over the internet the list is searched on Enter only
    if (G.RunMode == L("互联网"))
        return;
    SearchGoods();
}

void Tposxs::SearchGoods()
{
    if (c_scan->isChecked())
        return;
    const QString text = e_code->text();
    bool found = false;
    try {
        found = s_.FindByMnemonic(text);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    // Empty text hides the list even when the search returned rows.
    if (found && !text.isEmpty()) {
        // The grid is attached to DM->Qfpro once and then follows it as the searches refill it.
        if (gv_goods->dataSet() != &DM->Qfpro)
            gv_goods->setDataSet(&DM->Qfpro);
        gv_goods->show();
    } else {
        gv_goods->hide();
    }
}

void Tposxs::ChooseGoods(int row)
{
    DataSet &goods = DM->Qfpro;
    // Rows outside the goods dataset, such as -1 when no row is current, are ignored.
    if (row < 0 || row >= goods.recordCount())
        return;
    goods.setRecNo(row);
    s_.ShowFoundGoods(goods);
    gv_goods->hide();
    e_code->setText(ShownBarcode(s_.entry.barcode));
    e_qty->setFocus();
    e_qty->selectAll();
}

void Tposxs::VipEntered()
{
    try {
        if (!s_.ChooseMember(e_vip->text())) {
            // An unknown VIP number leaves the customer as it was and empties the box.
            e_vip->clear();
            return;
        }
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    e_code->setFocus();
}

void Tposxs::AddLineClick()
{
    readEntry();
    const PosSale::AddOutcome o = s_.AddEntryLine();
    // A bad price sends the operator back to the price box with its text selected.
    if (o == PosSale::AddOutcome::BackToPrice) {
        e_price->setFocus();
        e_price->selectAll();
        return;
    }
    if (o == PosSale::AddOutcome::Added)
        e_code->clear();
    e_code->setFocus();
}

void Tposxs::DeleteLineClick()
{
    s_.RemoveCurrentLine();
}

void Tposxs::ClearSaleClick()
{
    try {
        // The VIP box is cleared only when the operator confirms starting a new bill.
        if (s_.ClearSale())
            e_vip->clear();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    showHeader();
    e_code->setFocus();
}

void Tposxs::CashClick()
{
    try {
        if (!s_.MayPayCash())
            return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    openSettlement(Tposjs::Cash);
}

void Tposxs::MemberClick()
{
    try {
        if (!s_.MayPayMember())
            return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    openSettlement(Tposjs::Member);
}

void Tposxs::openSettlement(int mode)
{
    // the screen keeps the sale; the dialog is handed what it settles
    G.SelectCode = mode;
    // The dialog gets the total and the stored value as they stand now, and settles through s_. It
    // is a child of this screen and deletes itself on close; the destroyed handler then clears
    // dialog_ and returns focus to the code box.
    dialog_ = new Tposjs(s_.Total(), s_.storedValue, [this](bool member) { return s_.SettleSale(member); }, this);
    connect(dialog_, &QObject::destroyed, this, [this] { dialog_ = nullptr; e_code->setFocus(); });
    // open() shows the dialog window-modal and returns at once, so the screen learns of the end
    // only through destroyed.
    dialog_->open();
}

void Tposxs::DesignClick()
{
    // The template is opened for design with the current sale's data, so the fields can be placed
    // against a real receipt.
    PrintRequest r = s_.ReceiptRequest();
    r.right = 42;
    r.design = true;
    Printing::PrintReport(r);
}

} // namespace trade
