/*
 * Builds the two quotation documents, assembly and general, from one shared DocumentKind plus a
 * QuoteMember each, and implements both the document road's hooks and the quotation window.
 * QuoteForm creates a QuoteRoad from the member and reads it back through quote(); the member's
 * hasStatus flag switches on the assembly-only behaviour: status, templates, the warehouse check
 * and the protected template "0". The road keeps lines in memory, fills them from template "0"
 * when a new quotation opens, and checks and refuses saves, changes and deletes. ConvertToSale
 * turns a finished assembly quotation into a sales header and lines in one transaction, using a
 * WriteToken so a sale whose commit outcome was lost is reported rather than made twice.
 */
#include "Quotation.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "FormRegistry.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "ServerTime.h"
#include "Session.h"
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QHash>
#include <QTreeView>
#include <algorithm>
#include "ServicesNamespace.h"

namespace services {

namespace {
// Every Chinese text built at run time goes through this UTF-8 conversion.
QString L(const char *s) { return QString::fromUtf8(s); }
const QString No = QStringLiteral("单号");
const QString Qty = QStringLiteral("数量");
const QString Price = QStringLiteral("价格");
const QString Cost = QStringLiteral("成本");
const QString Product = QStringLiteral("商品编号");
const QString Category = QStringLiteral("类别");
const QString StatusField = QStringLiteral("状态");
// Bill number of the system template: every new quotation's lines are copied from it, and for the
// assembly quotation it can be neither changed nor deleted.
const QString SystemTemplate = QStringLiteral("0");
const QString SystemTemplateRefusal = QStringLiteral("系统新增调用模板,不能修改或删除~!");

// The line columns both quotations copy: into a new quotation from a template
// and from the held lines into the stored ones at the save.
const QStringList LineFields{QStringLiteral("类别"), QStringLiteral("商品名称"), QStringLiteral("单位"),
                             QStringLiteral("成本"), QStringLiteral("保修说明")};

// Settings both quotations share: the line table also serves as the line view, lines stay in
// memory until the save, and the change and save groups compare LineFields with no goods group.
DocumentKind quoteKind(const char *cls, const char *caption, const char *prefix, const char *header, const char *lines)
{
    DocumentKind k;
    k.className = L(cls);
    k.caption = L(caption);
    k.prefix = L(prefix);
    k.headerTable = L(header);
    k.lineTable = k.lineView = L(lines);
    k.linesInMemory = true;
    k.newNeedsServerTime = true;
    k.settleGuardOnChange = k.settleGuardOnDelete = false;
    k.changeGroups.goods = k.saveGroups.goods = 0;
    k.changeGroups.fields = k.saveGroups.fields = LineFields;
    return k;
}
} // namespace

const QString Quotes::New = QStringLiteral("新装报价");
const QString Quotes::Sold = QStringLiteral("销售完成");
const QString Quotes::Void = QStringLiteral("业务作废");
const QString Quotes::Template = QStringLiteral("装机模板");

QuoteMember Quotes::Assembly()
{
    QuoteMember m;
    DocumentKind &k = m.kind;
    k = quoteKind("Tdiy", "DIY电脑组装报价", "ZD", "diy主表", "diy明细");
    k.serialColumn = L("流水号");
    k.setRights(206, 0, 0, 141, 0);
    k.moreMenuWhileEditing = true;   // the templates are called while editing
    k.logNoun = L("DIY业务");
    k.deleteLogText = L("删除DIY业务");
    k.savedMessage = L("{动作}DIY业务成功~!");
    k.deleteQuestion = L("是否删除组装业务单（%1）?");
    k.deletedMessage = L("DIY业务单（%1）已成功删除~!");
    m.customerColumn = L("客户名称");
    m.amountColumn = L("金额");
    // Both columns get the server date when a new quotation is started (SetNewDefaults).
    m.serverDateColumns = {L("日期"), L("录入日期")};
    m.hasStatus = true;
    m.contactCode = 20;
    m.productCode = 40;
    m.blankZeroMoney = true;
    m.footerCount = L("组装商品= # 项");
    m.customerMissing = L("请先输入装机客户或模板名称~!");
    m.noCustomerForLines = L("请先选择装机客户~!");
    return m;
}

QuoteMember Quotes::General()
{
    QuoteMember m;
    DocumentKind &k = m.kind;
    k = quoteKind("Tywbj", "业务报价", "BJ", "报价主表", "报价明细");
    k.setRights(140, 0, 0, 0, 0);
    k.logNoun = L("业务报价");
    k.deleteLogText = L("删除业务报价");
    k.savedMessage = L("{动作}业务报价成功~!");
    k.deleteQuestion = L("是否删除业务报价单据（%1）?");
    k.deletedMessage = L("业务报价单据（%1）已成功删除~!");
    m.customerColumn = L("客户");
    m.amountColumn = L("报价金额");
    m.serverDateColumns = {L("报价日期"), L("录入日期")};
    m.contactCode = 29;
    m.productCode = 35;
    m.footerCount = L("按价商品= # 项");
    m.customerMissing = L("请先输入报价客户名称~!");
    m.noCustomerForLines = L("请录入报价客户~!");
    return m;
}

// ---------------------------------------------------------------- the road

QuoteRoad::QuoteRoad(QuoteMember member, QObject *parent) : DocumentRoad(member.kind, parent), m_(std::move(member))
{
    // quantities are whole pieces
    lines.setBeforePost([](DataSet &d) {
        // Runs before each line is posted: a non-null quantity is rounded half up to a whole
        // number, so 2.5 becomes 3 and 2.4 becomes 2; a null quantity is left as it is.
        if (d.hasField(Qty) && !d.value(Qty).isNull())
            d.setValue(Qty, qint64(Numbers::RoundHalfUp(d.money(Qty))));
        return true;
    });
}

QString QuoteRoad::Status() const
{
    // Empty when no header record is there, and always empty for the general quotation, so
    // IsTemplate is false for it and ConvertToSale's Sold check never passes.
    const bool has = header.isActive() && (header.state() != DataSet::Browse || !header.isEmpty());
    return has && m_.hasStatus ? header.text(StatusField).trimmed() : QString();
}

bool QuoteRoad::IsTemplate() const
{
    return Status() == Quotes::Template;
}

void QuoteRoad::SetNewDefaults()
{
    // Falls back to the local date when no server date is known.
    const QVariant today = G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate();
    for (const QString &c : m_.serverDateColumns)
        header.setValue(c, today);
    // Assembly only: a new quotation starts as 新装报价 with no customer id and the default warehouse.
    if (m_.hasStatus) {
        header.setValue(StatusField, Quotes::New);
        header.setValue(L("客户"), 0);
        header.setValue(L("仓库"), G.DefaultWareId);
    }
}

void QuoteRoad::NewLinesOpened()
{
    LoadTemplateLines(SystemTemplate);
}

void QuoteRoad::LoadTemplateLines(const QString &sourceNo)
{
    DataSet source;
    // Ordered by autoid so the appended lines keep the source's order; a source with no lines
    // appends nothing.
    DM->OpenSql(source, QStringLiteral("select * from %1 where 单号=? order by autoid").arg(kind().lineTable), {sourceNo});
    const QString no = billNo();
    for (source.first(); !source.eof(); source.next()) {
        lines.append();
        lines.setValue(No, no);
        // The lines take this quotation's number in place of the source's.
        for (const QString &f : {Category, Product, L("商品名称"), L("单位"), Qty, Price, Cost, L("保修说明")})
            lines.setValue(f, source.value(f));
        lines.post();
    }
    lines.first();
}

void QuoteRoad::AppendCustomLine()
{
    // Product 0 marks a line with no stored product; ConvertToSale skips such lines.
    lines.append();
    lines.setValue(No, billNo());
    lines.setValue(Category, L("自定义"));
    lines.setValue(Product, 0);
    lines.setValue(Qty, 1);
    lines.setValue(Price, Money().toVariant());
    lines.setValue(Cost, Money().toVariant());
    lines.post();
}

void QuoteRoad::WriteTotals()
{
    // In Browse the stored amount is left untouched.
    if (state() != Browse)
        header.setValue(m_.amountColumn, Total().toVariant());
}

// Checks run in this order and the first failure stops the save. The amount must be above zero, so
// a quotation whose lines all have price 0 is refused.
bool QuoteRoad::Validate()
{
    if (header.text(m_.customerColumn).trimmed().isEmpty()) {
        refuseAt(m_.customerColumn, m_.customerMissing);
        return false;
    }
    if (m_.hasStatus && header.integer(L("仓库")) == 0) {
        refuseAt(L("仓库"), L("请选择组装仓库~!"));
        return false;
    }
    if (header.integer(L("经手人")) == 0) {
        refuseAt(L("经手人"), L("请选择经办人员~!"));
        return false;
    }
    if (header.money(m_.amountColumn) <= Money()) {
        Messages::ShowInfo(L("报价金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        return false;
    }
    if (m_.hasStatus && IsTemplate() && header.text(L("备注")).trimmed().isEmpty()) {
        refuseAt(L("备注"), L("装机模板备注说明不能为空~!"));
        return false;
    }
    return true;
}

QString QuoteRoad::SaveQuestion() const
{
    // The assembly question names the status, the general one the customer.
    const QString what = m_.hasStatus ? Status() : header.text(m_.customerColumn).trimmed();
    return L("是否提交 ") + what + L(" 业务数据？");
}

QString QuoteRoad::Term(const QString &name) const
{
    // Fills the {动作} placeholder of savedMessage: 新增 for a new quotation, 修改 otherwise.
    if (name == L("动作"))
        return state() == New ? L("新增") : L("修改");
    return QString();
}

bool QuoteRoad::RefuseChangeFirst()
{
    if (m_.hasStatus && billNo() == SystemTemplate) {
        Messages::ShowInfo(SystemTemplateRefusal);
        return true;
    }
    return false;
}

bool QuoteRoad::RefuseChange()
{
    // templates are changed only with their own right
    return IsTemplate() && !Session::CheckRight(150);
}

bool QuoteRoad::RefuseDeleteFirst()
{
    if (m_.hasStatus && billNo() == SystemTemplate) {
        Messages::ShowInfo(SystemTemplateRefusal);
        return true;
    }
    return false;
}

bool QuoteRoad::RefuseDelete()
{
    // A finished (销售完成) quotation cannot be deleted; other cases fall through to the base check.
    if (Status() == Quotes::Sold) {
        Messages::ShowInfo(L("单据已经完成,不能删除~!"));
        return true;
    }
    return DocumentRoad::RefuseDelete();
}

void QuoteRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    // One pattern is matched against both the customer column and the bill number; G.ShopAndFilter
    // is appended to the condition, and at most 1000 headers are read, in autoid order.
    const QString pattern = Sql::likeContains(edit->text());
    const QString sql = QStringLiteral("select * from %1 where (%2 ilike ? or 单号 ilike ?) %3 order by autoid limit 1000")
                            .arg(kind().headerTable, Sql::ident(m_.customerColumn), G.ShopAndFilter);
    Guards::SearchBills(saveButton, edit, header, sql, {pattern, pattern});
    // Loads the lines of the header the search landed on.
    ShowLines();
}

// Cheap checks on the shown data come first, each returning empty; the state, status and lines are
// checked again inside the transaction against the stored rows.
QString QuoteRoad::ConvertToSale()
{
    if (state() != Browse) {
        Messages::ShowInfo(L("在新增或修改状态下不能生成销售单~!"));
        return {};
    }
    if (Guards::NoDataToOperate(header))
        return {};
    if (Status() != Quotes::Sold) {
        Messages::ShowInfo(L("业务单据未完成,请先修改单据为销售完成状态~!"));
        return {};
    }
    if (!Session::CheckRight(18))
        return {};
    // Refused while the sales outbound window is open with a nonzero editState.
    if (QWidget *sales = FormRegistry::FindForm(L("Txscc")); sales && sales->property("editState").toInt() != 0) {
        Messages::ShowInfo(L("销售出仓业务正在进行中,请先保存数据~!"));
        return {};
    }
    const QString quoteNo = billNo();
    // a sale needs its customer and at least one product, else it would move
    // stock without a receivable, or be an empty document
    if (header.integer(L("客户")) == 0) {
        Messages::ShowInfo(L("配置单没有装机客户,不能生成销售单,请先修改单据选择装机客户~!"));
        return {};
    }
    bool anyProduct = false;
    // The loop stops at the first line with a nonzero product.
    for (int r = 0; r < lines.recordCount() && !anyProduct; ++r)
        anyProduct = Sql::toInt(lines.valueAt(r, Product)) != 0;
    if (!anyProduct) {
        Messages::ShowInfo(L("配置单没有商品编号不为 0 的商品,不能生成销售单~!"));
        return {};
    }
    if (Messages::AskCancelled(L("是否自动将配置单生成销售单（") + quoteNo + L("）? 重要提示：")
                            + L("商品编号为 0 的商品将不作销售数据生成，生成销售单后请核对补全~！")))
        return {};
    // A true result from the sync stops the conversion before anything is written.
    if (ServerTime::Sync())
        return {};
    const QString made = L("成功自动生成销售出仓单,可以销售出仓模块进行出仓商品核实和收款~!");
    // an earlier run whose answer never came may have made the sale already:
    // told as made, not made again by this press
    switch (convertToken_.Begin(quoteNo)) {
    // Stored: an earlier run already made the sale, so its number is returned; Unknown returns
    // empty without writing; only NotStored goes on to write.
    case WriteToken::Outcome::Stored: {
        const QString stored = convertToken_.storedNo();
        convertToken_.Clear();
        Messages::ShowInfo(made);
        return stored;
    }
    case WriteToken::Outcome::Unknown:
        return {};
    case WriteToken::Outcome::NotStored:
        break;
    }
    QString saleNo;
    try {
        Transaction t(DM->CON1());
        // what is stored is what is sold: the header and lines as saved
        DataSet h;
        // The header is read again under a share lock, so a delete or status change by another
        // operator is seen here rather than acted on from stale data.
        DM->OpenSql(h, QStringLiteral("select * from diy主表 where 单号=? for share"), {quoteNo});
        if (h.isEmpty())
            throw Refusal{L("业务单据已被其它操作员删除,本单据已不存在~!")};
        if (h.text(StatusField).trimmed() != Quotes::Sold)
            throw Refusal{L("业务单据未完成,请先修改单据为销售完成状态~!")};
        // Only stored lines with a product are sold, in their entry order.
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 商品编号,数量,价格,保修说明 from diy明细 where 单号=? and 商品编号<>0 order by autoid"),
                                {quoteNo});
        struct Line {
            int product;
            Money qty, price;
            QString warranty;
        };
        QList<Line> sold;
        QList<int> ids;
        while (q.next()) {
            sold.append({Sql::toInt(q.value(0)), Money::fromVariant(q.value(1)), Money::fromVariant(q.value(2)), q.value(3).toString()});
            ids << sold.last().product;
        }
        if (sold.isEmpty())
            throw Refusal{L("配置单没有商品编号不为 0 的商品,不能生成销售单~!")};
        // the products in one fixed order, with their average cost
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QStringList idTexts;
        for (int id : ids)
            idTexts << QString::number(id);
        QHash<int, Money> average;
        QSqlQuery a = Sql::exec(DM->CON1(), QStringLiteral("select 商品编号,平均价 from 商品资料 where 商品编号 = any(cast(? as integer[])) order by 商品编号 for update"),
                                {QLatin1Char('{') + idTexts.join(QLatin1Char(',')) + QLatin1Char('}')});
        while (a.next())
            average.insert(Sql::toInt(a.value(0)), Money::fromVariant(a.value(1)));
        // A product with no 商品资料 row costs zero. Example: lines (2 × 100) and (1 × 50) with
        // averages 60 and 30 give total 250 and cost 150.
        Money total, cost;
        for (const Line &l : sold) {
            total += l.qty * l.price;
            cost += l.qty * average.value(l.product);
        }
        saleNo = Numbers::NewBillNo(L("XS"), L("销售主表"), No);
        // The sale number is recorded in the token before the inserts, so a failure after the
        // commit was sent can be resolved to this number by AfterFailure.
        convertToken_.Record(saleNo, L("组装报价生成销售"));
        const QString serial = Numbers::NewSerialNo(L("销售主表"), L("流水号"));
        // 实收金额 equals 销售总额; 录入日期 is the server date, the sale date is the quotation's 录入日期, and
        // the phone and address are cut to the sales header widths.
        Sql::exec(DM->CON1(),
                  L("insert into 销售主表(shopid,单号,流水号,录入日期,销售日期,销售仓库,销售员,操作员,客户编号,联系电话,联系地址,收款期限,备注,"
                    "销售总额,实收金额,销售成本)values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {G.OperatorShopId, saleNo, serial, G.ServerDate, h.value(L("录入日期")), h.value(L("仓库")), h.value(L("经手人")),
                   G.OperatorId, h.integer(L("客户")), h.text(L("电话")).left(Quotes::PhoneWidth),
                   h.text(L("地址")).left(Quotes::AddressWidth), G.CollectDays, L("组装报价自动生成(") + quoteNo + L(")"),
                   total.toVariant(), total.toVariant(), cost.toVariant()});
        for (const Line &l : sold) {
            // Each sales line is quantity × price at discount 100 with no discount amount; its 进价
            // is the product's average cost, and the warranty is cut to 质保期's width.
            const Money amount = l.qty * l.price;
            Sql::exec(DM->CON1(),
                      L("insert into 销售明细(单号,商品编号,数量,价格,实收金额,质保期,进价,件数,件数量,折扣,折扣金额)"
                        "values(?,?,?,?,?,?,?,?,?,?,?)"),
                      {saleNo, l.product, l.qty.toVariant(), l.price.toVariant(), amount.toVariant(), l.warranty.left(Quotes::SaleWarrantyWidth),
                       average.value(l.product).toVariant(), l.qty.toVariant(), Money::fromInt(1).toVariant(),
                       Money::fromInt(100).toVariant(), Money().toVariant()});
        }
        t.commit();
    } catch (const Refusal &r) {
        // A refusal wrote nothing, so the token is dropped before the message.
        convertToken_.Clear();
        Messages::ShowInfo(r.message);
        return {};
    } catch (const DbError &e) {
        // A database error ends the conversion unless the token finds the sale was stored after
        // all; in that case the stored number is reported as success.
        if (convertToken_.AfterFailure(e, L("销售单没有生成")) != WriteToken::Outcome::Stored)
            return {};
        saleNo = convertToken_.storedNo();
    }
    convertToken_.Clear();
    Messages::ShowInfo(made);
    return saleNo;
}

// ---------------------------------------------------------------- the form

QuoteForm::QuoteForm(QuoteMember member, QWidget *parent) : DocumentForm(new QuoteRoad(std::move(member)), parent)
{
    // Cell buttons act only while editing.
    connect(gv1, &Grid::cellButtonClicked, this, [this](int row, const QString &field) {
        if (road().state() != DocumentRoad::Browse)
            LineButtonClick(row, field);
    });
    // a click on a line offers its product's name to the main window's search
    connect(gv1->view(), &QTreeView::clicked, this, [this] {
        const DataSet &l = road().lines;
        // Only in Browse, and only when a line is there.
        if (road().state() == DocumentRoad::Browse && l.isActive() && !l.isEmpty())
            shareName(l.text(L("商品名称")).trimmed());
    });
}

void QuoteForm::shareName(const QString &name)
{
    if (Session::QuickSearchBox() && !name.isEmpty())
        Session::QuickSearchBox()->setText(name);
}

bool QuoteForm::eventFilter(QObject *watched, QEvent *event)
{
    // In Browse a press on the customer box shares its name; the base filter still sees every
    // event.
    if (watched == e_customer && event->type() == QEvent::MouseButtonPress && road().state() == DocumentRoad::Browse)
        shareName(e_customer->text().trimmed());
    return DocumentForm::eventFilter(watched, event);
}

void QuoteForm::closeEvent(QCloseEvent *e)
{
    DocumentForm::closeEvent(e);
    // closing drops what was entered: the stored quotation stays as it was
    if (e->isAccepted())
        road().Cancel();
}

void QuoteForm::addCustomerBox(QGridLayout *panel, int row, int col, const QString &caption)
{
    // bindText's box is taken out of the layout and placed with its "..." button in one row at col
    // + 1; the length of 50 matches the name cut in PickContact.
    const QuoteMember &m = quote().member();
    e_customer = bindText(panel, row, col, caption, m.customerColumn);
    e_customer->setObjectName(L("e_customer"));
    e_customer->setMaxLength(50);
    panel->removeWidget(e_customer);
    auto *box = new QHBoxLayout;
    box->setSpacing(2);
    b_customer = new QPushButton(QStringLiteral("..."), this);
    b_customer->setObjectName(L("b_customer"));
    b_customer->setFixedWidth(28);
    box->addWidget(e_customer);
    box->addWidget(b_customer);
    panel->addLayout(box, row, col + 1);
    e_customer->installEventFilter(this);
    connect(b_customer, &QPushButton::clicked, this, &QuoteForm::CustomerButtonClick);
}

void QuoteForm::CustomerButtonClick()
{
    // Ignored in Browse.
    if (road().state() == DocumentRoad::Browse)
        return;
    Session::ShowSelectDialog(quote().member().contactCode, this);
}

void QuoteForm::PickContact(int code, const ContactPick &c)
{
    // Picks for another code are ignored. Each field is cut to the width the header and a later
    // sale can hold: name 50, contact 20, phone and address by the Quotes widths.
    if (code != quote().member().contactCode)
        return;
    // the contact as far as the header (and a sale made from it) holds it
    ContactPick cut = c;
    cut.name = c.name.left(50);
    cut.contact = c.contact.left(20);
    cut.phone = c.phone.left(Quotes::PhoneWidth);
    cut.address = c.address.left(Quotes::AddressWidth);
    PickLines::WriteContactHeader(code, road().header, cut);
    RefreshHeader();
}

void QuoteForm::OpenGoodsPicker()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    const QuoteMember &m = quote().member();
    const DataSet &h = road().header;
    // The assembly quotation needs a picked customer id, the general one only a typed name; a
    // template needs neither.
    const bool hasCustomer = m.hasStatus ? h.integer(L("客户")) != 0 : !h.text(m.customerColumn).trimmed().isEmpty();
    if (!hasCustomer && !quote().IsTemplate()) {
        if (m.hasStatus)
            Messages::AskCancelled(m.noCustomerForLines);   // either answer only returns
        else
            Messages::ShowInfo(m.noCustomerForLines);
        e_customer->setFocus();
        return;
    }
    // Code 40 fills the current line, so nothing opens without a current line.
    if (m.productCode == 40 && (road().lines.isEmpty() || gv1->currentRow() < 0))
        return;   // a slot to fill is needed
    // PriceMode is set before the product dialog opens.
    G.PriceMode = 1;
    Session::ShowSelectDialog(m.productCode, this);
}

QString QuoteForm::ListCategory(int code) const
{
    // Gives the current line's category for code 40 only; otherwise empty.
    const DataSet &l = road().lines;
    if (code != 40 || !l.isActive() || l.isEmpty())
        return {};
    return l.text(Category).trimmed();
}

bool QuoteForm::PickProduct(int code, const ProductPick &p)
{
    // A pick for another code is left alone and answered true; false only when the line was not
    // written.
    if (code != quote().member().productCode)
        return true;
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p) != PickLines::Outcome::Written)
        return false;
    TotalsChanged();
    return true;
}

QVector<GridColumn> QuoteForm::LineColumns()
{
    using C = GridColumn;
    const QuoteMember &m = quote().member();
    // Builds a read-only computed column: quantity × field a, or minus quantity × field b when
    // difference is set. Quantity 2, price 100, cost 60 give 小计 200, 成本总计 120 and 利润 80.
    auto calc = [](C c, const char *a, const char *b, bool difference) {
        const QString fa = L(a), fb = L(b);
        c.readOnly = true;
        c.calc = [fa, fb, difference](const DataSet &d, int r) {
            const Money q = Money::fromVariant(d.valueAt(r, Qty));
            const Money x = q * Money::fromVariant(d.valueAt(r, fa));
            return (difference ? x - q * Money::fromVariant(d.valueAt(r, fb)) : x).toVariant();
        };
        return c;
    };
    C cat = C::text(Category, Category, 110);
    C name = C::text(L("商品名称"), L("商品名称"), 230);
    name.button = true;
    C qty = C::number(Qty, C::Int, Qty, 60);
    qty.button = true;
    C unit = C::text(L("单位"), L("单位"), 50);
    unit.button = !m.hasStatus;   // the general quotation deletes a line from this button too
    C price = C::number(Price, C::Money, Price, 90);
    C sub = calc(C::number(L("小计"), C::Money, L("小计"), 100), "价格", "", false);
    C cost = C::number(Cost, C::Money, Cost, 90);
    C costSum = calc(C::number(L("成本总计"), C::Money, L("成本总计"), 100), "成本", "", false);
    C profit = calc(C::number(L("利润"), C::Money, L("利润"), 90), "价格", "成本", true);
    // The cost and profit columns start hidden.
    cost.visible = costSum.visible = profit.visible = false;
    for (C *c : {&price, &sub, &cost, &costSum, &profit})
        c->blankZero = m.blankZeroMoney;
    QVector<QPair<QVariant, QString>> warranties;
    for (const char *w : {"保修三个月", "保修半年", "保修一年", "保修两年", "保修三年", "保修五年", "赠品无保修"})
        warranties.append({L(w), L(w)});
    C warranty = C::list(L("保修说明"), L("保修说明"), 100, warranties);
    return {cat, name, qty, unit, price, sub, cost, costSum, profit, warranty};
}

QVector<GridSummary> QuoteForm::LineFooter()
{
    // every line counts, an empty slot too: 类别 is never empty
    return {{Category, GridSummary::Count, quote().member().footerCount},
            {L("小计"), GridSummary::Sum, L("#.##")},
            {L("成本总计"), GridSummary::Sum, L("#.##")},
            {L("利润"), GridSummary::Sum, L("#.##")}};
}

void QuoteForm::LineChanged(int row)
{
    (void)row;
    TotalsChanged();
}

// The header amount is rewritten only while editing; the profit boxes get cost total and total
// minus cost, or zeros when profit is not shown.
void QuoteForm::TotalsChanged()
{
    const QuoteMember &m = quote().member();
    const Money total = quote().Total();
    if (road().state() != DocumentRoad::Browse) {
        SetHeader(m.amountColumn, total.toVariant());
        RefreshHeader();
    }
    if (ProfitShown())
        ProfitTotalsChanged(quote().CostTotal(), total - quote().CostTotal());
    else
        ProfitTotalsChanged(Money(), Money());
}

} // namespace services
