/*
 * Implements a trade bill (purchase and sales orders, receipts, returns) whose columns, captions,
 * boxes and print templates all come from a TradeBillMember description. TradeBillRoad owns the
 * header and lines data: it fills a new bill's defaults, recomputes totals with optional tax,
 * refuses to delete finished orders and runs searches by search kind. TradeBill builds the header
 * grid and buttons from the same description, and receives the picks of the contact, goods and
 * order dialogs. Each pick writes into the road's header or lines, then TotalsChanged recomputes
 * the amounts and refreshes the boxes. Tcgdj, Txsdj, Tcgjc, Tcgth and Txsth add the print
 * variables of their own kind.
 */
#include "TradeBill.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include "TradeNamespace.h"

namespace trade {

namespace {
// Turns a UTF-8 literal into a QString; every Chinese column name and caption below passes through
// it.
QString L(const char *s) { return QString::fromUtf8(s); }
// The bill-number column of the header, shared by the delete check, the search and the print
// variables.
const QString No = QStringLiteral("单号");
} // namespace

// ---------------------------------------------------------------- the road

TradeBillRoad::TradeBillRoad(const TradeBillMember &member, QObject *parent)
    : DocumentRoad(member.kind, parent), m_(member)
{
}

// The member's newValues are written after the built-in defaults, so any column listed there
// overrides them. ComputeTotals runs last, so a new header starts with amounts that match its
// lines.
void TradeBillRoad::SetNewDefaults()
{
    // An invalid server date (not yet read) falls back to the workstation's date.
    const QDate today = G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate();
    header.setValue(kind().partnerColumn, m_.partnerIsDefaultSupplier ? G.DefaultProvId : 0);
    header.setValue(m_.dateColumn, today);
    if (!m_.dueDateColumn.isEmpty())
        header.setValue(m_.dueDateColumn, today);
    if (!kind().warehouseColumn.isEmpty())
        header.setValue(kind().warehouseColumn, G.DefaultWareId);
    // The term is the global payment days or collection days, depending on the member's term kind.
    if (m_.termDefault != TradeBillMember::NoTerm)
        header.setValue(m_.termColumn, m_.termDefault == TradeBillMember::PayDays ? G.PayDays : G.CollectDays);
    for (const auto &[column, value] : m_.newValues)
        header.setValue(column, value);
    if (m_.orderFlags) {
        header.setValue(L("完成"), 0);
        header.setValue(L("终止"), 0);
    }
    ComputeTotals();
}

void TradeBillRoad::ComputeTotals()
{
    // Amounts are only rewritten while the bill is being edited; a browsed bill keeps the totals
    // stored with it.
    if (state() == Browse)
        return;
    // An inactive or empty lines set gives a zero sum, so a new bill gets zero totals instead of
    // an error.
    const bool any = lines.isActive() && lines.recordCount() > 0;
    const Money sum = any ? LinesSum(L("数量"), L("价格")) : Money();
    if (m_.taxRateColumn.isEmpty()) {
        header.setValue(m_.totalColumn, sum.toVariant());
        return;
    }
    // The rate is a percentage: a sum of 200 at rate 13 gives tax 26, gross 200 and total 226.
    const Money tax = sum * header.money(m_.taxRateColumn) / Money::fromInt(100);
    header.setValue(m_.grossColumn, sum.toVariant());
    header.setValue(m_.taxAmountColumn, tax.toVariant());
    header.setValue(m_.totalColumn, (sum + tax).toVariant());
}

bool TradeBillRoad::RefuseDelete()
{
    // Reads the flags from the server instead of the loaded header.
    if (m_.orderFlags) {
        // what the order is now, not what the list read: a receipt may have completed it since
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 终止,完成 from %1 where 单号=?").arg(kind().headerTable), {billNo()});
        if (q.next()) {
            // 终止 is checked before 完成, so an order that is both shows the stopped message. When no
            // row is found, the decision passes on to the base check.
            if (Sql::toInt(q.value(0)) != 0) {
                Messages::ShowInfo(L("订单已终止执行,不能删除~!"));
                return true;
            }
            if (Sql::toInt(q.value(1)) != 0) {
                Messages::ShowInfo(L("订单已完成,不能删除~!"));
                return true;
            }
        }
    }
    return DocumentRoad::RefuseDelete();
}

void TradeBillRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    // Kinds without search kinds use the base search unchanged.
    if (m_.searchKinds.isEmpty()) {
        DocumentRoad::Search(saveButton, edit);
        return;
    }
    // A searchKind outside the list falls back to the first kind.
    const TradeBillMember::SearchKind &k = m_.searchKinds.value(searchKind, m_.searchKinds.first());
    QVariantList params;
    // One parameter per '?' in the condition, each the box text as a contains pattern. For
    // example, "单号 like ? or 备注 like ?" receives the same pattern twice.
    for (int i = k.condition.count(QLatin1Char('?')); i > 0; --i)
        params << Sql::likeContains(edit->text());
    // The condition is put in parentheses so that an "or" inside it cannot escape the shop filter
    // appended after it.
    Guards::SearchBills(saveButton, edit, header,
                       QStringLiteral("select * from %1 where (%2) %3 order by autoid").arg(kind().headerTable, k.condition, G.ShopAndFilter),
                       params);
    // Loads the lines of the bill that the search settled on.
    ShowLines();
}

// ---------------------------------------------------------------- the form

TradeBill::TradeBill(const TradeBillMember &member, QWidget *parent)
    : DocumentForm(new TradeBillRoad(member), parent), m_(member)
{
    // Kinds with settlement type 0 show no settlement badge.
    if (m_.kind.settlementType == 0)
        settleBadge->hide();
    // With exactly one template, the menu is removed and a click prints directly. Otherwise each
    // template becomes a menu entry.
    if (m_.prints.size() == 1) {
        // one template: a plain button
        b7->setMenu(nullptr);
        b7->setPopupMode(QToolButton::DelayedPopup);
        const QString name = m_.prints.first().templateName;
        connect(b7, &QToolButton::clicked, this, [this, name] { PrintDocument(name); });
    } else {
        for (const TradeBillMember::Print &p : m_.prints)
            addPrintEntry(p.caption, p.templateName);
    }
    // An empty hint hides the more button, together with its serial-number entries and the
    // layout-save action.
    if (m_.moreHint.isEmpty()) {
        b9->hide();
    } else {
        b9->setToolTip(m_.moreHint);
        if (m_.serialNumbers)
            addSerialNumberEntries();
        connect(moreMenu()->addAction(L("保存明细显示模板")), &QAction::triggered, this,
                [this] { GridTools::SaveGridLayout(gv1, m_.kind.layoutName); });
    }
    if (!m_.searchKinds.isEmpty()) {
        c_searchKind = new QComboBox(this);
        c_searchKind->setObjectName(L("c_searchKind"));
        for (const TradeBillMember::SearchKind &k : m_.searchKinds)
            c_searchKind->addItem(k.caption);
        // The combo goes right after b8, but only when the first item of the main layout is a
        // horizontal bar.
        if (auto *bar = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout()))
            bar->insertWidget(bar->indexOf(b8) + 1, c_searchKind);
        // A cleared combo reports index -1; it is clamped to the first kind.
        connect(c_searchKind, &QComboBox::currentIndexChanged, this, [this](int i) { bill().searchKind = std::max(0, i); });
    }

    FormCreate();

    // These buttons exist only for kinds whose header has the matching box or option, hence the
    // null checks.
    if (b_partner)
        connect(b_partner, &QPushButton::clicked, this, &TradeBill::PartnerButtonClick);
    if (b_order)
        connect(b_order, &QPushButton::clicked, this, &TradeBill::OrderButtonClick);
    if (b_removeLine)
        connect(b_removeLine, &QPushButton::clicked, this, &TradeBill::RemoveLineClick);
    connect(b2, &QPushButton::clicked, this, &TradeBill::editBegun);
    connect(b3, &QPushButton::clicked, this, &TradeBill::editBegun);
    // a line's name goes into the main window's quick search
    connect(gv1->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        // The view index is mapped to a data row; -1 (no data row) leaves the quick search
        // untouched.
        const int row = gv1->model()->dataRow(i);
        if (Session::QuickSearchBox() && row >= 0)
            Session::QuickSearchBox()->setText(road().lines.valueAt(row, L("品名")).toString());
    });
}

// Places the header boxes by slot number and collects the editable ones into the Enter-key order.
void TradeBill::BuildHeader(QGridLayout *p)
{
    // the boxes fill four caption/box pairs a row, in the order of entry
    int slot = 0;
    // Slot n sits at row n/4 and caption column (n%4)*2, with its box in the next column. For
    // example, slot 5 lands in row 1, caption column 2, box column 3. A span reserves that many
    // slots.
    auto next = [&slot](int span = 1) {
        const std::pair<int, int> at{slot / 4, (slot % 4) * 2};
        slot += span;
        return at;
    };
    // Skips to the next multiple of four, e.g. slot 6 becomes 8; a slot that is already at a row
    // start stays.
    auto newRow = [&slot] {
        if (slot % 4)
            slot += 4 - slot % 4;
    };
    const DocumentKind &k = m_.kind;
    QList<QWidget *> enter;

    auto [r, c] = next();
    // The number and serial boxes are read-only (true) and so are left out of the Enter order.
    bindText(p, r, c, m_.numberCaption, No, true);
    std::tie(r, c) = next();
    bindText(p, r, c, L("流水号"), k.serialColumn, true);
    std::tie(r, c) = next();
    enter << bindDate(p, r, c, m_.dateCaption, m_.dateColumn);
    if (!m_.dueDateColumn.isEmpty()) {
        std::tie(r, c) = next();
        enter << bindDate(p, r, c, m_.dueDateCaption, m_.dueDateColumn);
    }
    std::tie(r, c) = next();
    e_partner = addPickBox(p, r, c, m_.partnerCaption, L("e_partner"), &b_partner);
    enter << e_partner;
    if (m_.partnerContactBoxes) {
        std::tie(r, c) = next();
        captionLabel(p, r, c, L("联系电话"));
        e_phone = new QLineEdit(this);
        e_phone->setObjectName(L("e_phone"));
        e_phone->setReadOnly(true);
        p->addWidget(e_phone, r, c + 1);
        std::tie(r, c) = next();
        captionLabel(p, r, c, L("联系地址"));
        e_address = new QLineEdit(this);
        e_address->setObjectName(L("e_address"));
        e_address->setReadOnly(true);
        p->addWidget(e_address, r, c + 1);
    }
    std::tie(r, c) = next();
    c_person = bindLookup(p, r, c, m_.personCaption, m_.personColumn, &DM->Qemp, L("编号"), L("名字"));
    enter << c_person;
    if (!k.warehouseColumn.isEmpty()) {
        std::tie(r, c) = next();
        c_warehouse = bindLookup(p, r, c, m_.warehouseCaption, k.warehouseColumn, &DM->Qware, L("编号"), L("仓库"));
        enter << c_warehouse;
    }
    if (!m_.termColumn.isEmpty()) {
        std::tie(r, c) = next();
        QLineEdit *term = bindText(p, r, c, m_.termCaption, m_.termColumn);
        // Term days are limited to 0..32767. The box is then moved into a small layout with a 天
        // label beside it.
        term->setValidator(new QIntValidator(0, 32767, term));
        p->removeWidget(term);
        auto *days = new QHBoxLayout;
        days->setSpacing(2);
        days->addWidget(term);
        days->addWidget(new QLabel(L("天"), this));
        p->addLayout(days, r, c + 1);
        enter << term;
    }
    // The order box is only shown for kinds that import orders, and it is not in the Enter order.
    if (m_.orderImportCode != 0) {
        std::tie(r, c) = next();
        e_order = addPickBox(p, r, c, L("订单号"), L("e_订单号"), &b_order);
        // the box shows the header's 订单号; only an import writes it
    }
    if (!m_.taxRateColumn.isEmpty()) {
        std::tie(r, c) = next();
        QLineEdit *rate = bindMoney(p, r, c, L("开票税率"), m_.taxRateColumn, false);
        rate->setProperty("format", L("0.##%"));
        enter << rate;
    }
    for (const TradeBillMember::TextBox &t : m_.textBoxes) {
        std::tie(r, c) = next();
        enter << bindText(p, r, c, t.caption, t.column);
    }
    if (m_.orderFlags) {
        std::tie(r, c) = next();
        auto *flags = new QHBoxLayout;
        // Both checks are bound in the same slot, then taken out and put side by side in one
        // layout that spans the caption and box columns.
        QCheckBox *done = bindCheck(p, r, c, L("已完成"), L("完成"));
        QCheckBox *stopped = bindCheck(p, r, c, L("终止执行"), L("终止"));
        p->removeWidget(done);
        p->removeWidget(stopped);
        flags->addWidget(done);
        flags->addWidget(stopped);
        flags->addStretch();
        p->addLayout(flags, r, c, 1, 2);
    }
    // The remark always starts a fresh row and takes two slots; its box spans the three columns
    // after its caption.
    newRow();
    std::tie(r, c) = next(2);
    QLineEdit *remark = bindText(p, r, c, m_.remarkCaption, L("备注"));
    p->removeWidget(remark);
    p->addWidget(remark, r, c + 1, 1, 3);
    enter << remark;
    // Puts gross on the remark's row, then moves to the next row and skips two slots, so tax
    // amount and total sit at columns 4 and 6 under the right half. Without gross, the total
    // follows the remark on the same row.
    if (!m_.grossColumn.isEmpty()) {
        std::tie(r, c) = next();
        bindMoney(p, r, c, m_.grossCaption, m_.grossColumn);
        newRow();
        std::tie(r, c) = next(2);
        std::tie(r, c) = next();
        bindMoney(p, r, c, m_.taxAmountCaption, m_.taxAmountColumn);
    }
    std::tie(r, c) = next();
    e_total = bindMoney(p, r, c, m_.totalCaption, m_.totalColumn);
    e_total->setStyleSheet(L("QLineEdit { color: #b03a2e; font-weight: bold; }"));
    if (m_.removeLines) {
        b_removeLine = new QPushButton(L("删除本行商品"), this);
        b_removeLine->setObjectName(L("b_removeLine"));
        // The button sits on the row below the total, at the left over the first caption and box
        // columns.
        p->addWidget(b_removeLine, r + 1, 0, 1, 2, Qt::AlignLeft);
    }
    // Only the box columns (odd) stretch, so captions keep their natural width.
    for (int i = 1; i < 8; i += 2)
        p->setColumnStretch(i, 1);
    setEnterOrder(enter);
}

QVector<GridColumn> TradeBill::LineColumns()
{
    using C = GridColumn;
    auto ro = [](C c) { c.readOnly = true; return c; };
    QVector<C> cols = GoodsLineColumns();
    // Extras are appended in the member's order after the goods columns; a name not listed below
    // adds no column.
    for (const QString &f : m_.lineExtras) {
        if (f == L("完成"))
            cols << ro(C::number(f, C::Bool, L("完成"), 40));
        else if (f == L("完成数量"))
            cols << ro(C::number(f, C::Qty, L("完成数量"), 70));
        else if (f == L("订单号") || f == L("销售单号"))
            cols << ro(C::text(f, f, 130));
        else if (f == L("备注"))
            cols << C::text(f, f, 100);
        else if (f == L("质保期"))
            cols << C::text(f, f, 70);
        else if (f == L("质保天"))
            cols << C::number(f, C::Int, L("质保/天"), 56);
        else if (f == L("序列"))
            cols << ro(C::number(f, C::Bool, f, 40));
        else if (f == L("成本"))
            cols << ro(C::number(f, C::Money, f, 80));
    }
    // 类别 and 料号 always come last and read-only.
    cols << ro(C::text(L("类别"), L("类别"), 80)) << ro(C::text(L("料号"), L("料号"), 80));
    return cols;
}

QVector<GridSummary> TradeBill::LineFooter()
{
    // Tax kinds sum 小计 in the footer instead of the goods footer.
    if (!m_.taxRateColumn.isEmpty())
        return {{L("数量"), GridSummary::Sum, L("数量=#.##")},
                {L("品名"), GridSummary::Count, L("商品种类=#")},
                {L("小计"), GridSummary::Sum, L("金额=#.##")}};
    return GoodsLineFooter();
}

void TradeBill::LineChanged(int row)
{
    DataSet &lines = road().lines;
    // While a line is being appended or edited, nothing is recalculated.
    if (lines.state() != DataSet::Browse)
        return;   // a line being appended keeps what the picker gave it
    // Makes the changed row current before the pack entry is applied, so the pack entry acts on
    // that row; a row out of range leaves the current record as it is.
    if (row >= 0 && row < lines.recordCount())
        lines.setRecNo(row);
    road().ApplyPackEntry();
    TotalsChanged();
}

void TradeBill::TotalsChanged()
{
    bill().ComputeTotals();
    RefreshHeader();
    if (e_order)
        e_order->setText(road().header.isActive() ? road().header.text(L("订单号")).trimmed() : QString());
}

void TradeBill::DocumentShown()
{
    const DataSet &h = road().header;
    // A header counts as shown when it is being edited or holds a record; otherwise all contact
    // boxes end up empty.
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    phone_.clear();
    address_.clear();
    e_partner->clear();
    if (has) {
        // The contact's name, phone and address are read back from the global scratch texts 1, 3
        // and 4 after this call.
        DM->LoadContact(QString::number(h.integer(m_.kind.partnerColumn)));
        e_partner->setText(G.TmpText1);
        phone_ = G.TmpText3;
        address_ = G.TmpText4;
    }
    if (e_phone) {
        e_phone->setText(phone_);
        e_address->setText(address_);
    }
    if (e_order)
        e_order->setText(has ? h.text(L("订单号")).trimmed() : QString());
}

void TradeBill::editBegun()
{
    // Focuses the partner only when the button actually started an edit; a refused edit leaves the
    // form in Browse.
    if (road().state() != DocumentRoad::Browse && m_.focusPartnerOnEdit)
        e_partner->setFocus();
}

bool TradeBill::VoucherEditing() const
{
    // True while the global editing counter of the voucher kind named by lockedWhile is nonzero;
    // kinds without a voucher are never locked.
    switch (m_.lockedWhile) {
    case TradeBillMember::Payment: return G.PaymentEditing != 0;
    case TradeBillMember::Receipt: return G.ReceiptEditing != 0;
    case TradeBillMember::NoVoucher: break;
    }
    return false;
}

void TradeBill::PartnerButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    Session::ShowSelectDialog(m_.partnerCode, this);
}

void TradeBill::OpenGoodsPicker()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // Goods can only be picked once a partner is chosen. The price mode is set globally before the
    // dialog opens.
    if (e_partner->text().isEmpty()) {
        Messages::ShowInfo(m_.noPartnerMessage);
        return;
    }
    G.PriceMode = m_.priceMode;
    Session::ShowSelectDialog(m_.goodsCode, this);
}

void TradeBill::OrderButtonClick()
{
    if (road().state() == DocumentRoad::Browse || m_.orderImportCode == 0)
        return;
    const DocumentKind &k = m_.kind;
    QVariant open;
    try {
        // Looks for at least one open order of this partner (neither completed nor stopped) before
        // the import dialog is offered.
        open = Sql::scalar(DM->CON1(), QStringLiteral("select 单号 from %1 where %2=? and 完成=0 and 终止=0 limit 1")
                                           .arg(k.orderHeaderTable, Sql::ident(k.partnerColumn)),
                           {road().header.integer(k.partnerColumn)});
    } catch (const DbError &) {
        // A database error ends the click with the submit-failed message and no dialog.
        Messages::ShowSubmitFailed();
        return;
    }
    if (!open.isValid()) {
        Messages::ShowInfo(m_.noOrderMessage);
        return;
    }
    Session::ShowSelectDialog(m_.orderImportCode, this);
}

void TradeBill::RemoveLineClick()
{
    RemoveCurrentLine();
}

void TradeBill::PickContact(int code, const ContactPick &c)
{
    // Picks from other dialogs are ignored; only the partner dialog's code writes the header.
    if (code != m_.partnerCode)
        return;
    PickLines::WriteContactHeader(code, road().header, c);
    e_partner->setText(c.name);
    phone_ = c.phone;
    address_ = c.address;
    if (e_phone) {
        e_phone->setText(phone_);
        e_address->setText(address_);
    }
    RefreshHeader();
}

bool TradeBill::PickProduct(int code, const ProductPick &p)
{
    // Another dialog's code is not a failure, so it answers true. False comes back only when the
    // line was not written, and then totals are left alone.
    if (code != m_.goodsCode)
        return true;
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p) != PickLines::Outcome::Written)
        return false;
    TotalsChanged();
    return true;
}

int TradeBill::OrderPartner(int code) const
{
    (void)code;
    // The code is not used; every order dialog gets the partner of the header.
    return road().header.integer(m_.kind.partnerColumn);
}

void TradeBill::PickOrderLines(int code, const QString &orderNo, DataSet &orderLines)
{
    if (code != m_.orderImportCode)
        return;
    // When nothing was imported, the header's 订单号 and the totals stay as they were.
    if (PickLines::ImportOrderLines(code, orderLines, road().lines, road().billNo()) <= 0)
        return;
    // the lines name their own order; the header the order they came from
    SetHeader(L("订单号"), orderNo);
    TotalsChanged();
}

// ---------------------------------------------------------------- printing

QString TradeBill::partnerName() const
{
    return e_partner->text();
}

QString TradeBill::personName() const
{
    return c_person ? c_person->currentText() : QString();
}

QString TradeBill::warehouseName() const
{
    return c_warehouse ? c_warehouse->currentText() : QString();
}

QString TradeBill::dateText(const QString &column) const
{
    // An empty or invalid date gives an empty text.
    return road().header.value(column).toDate().toString(L("yyyy-MM-dd"));
}

QString TradeBill::boxText(const QString &column) const
{
    // Finds the box by the object name "e_" plus the column, e.g. e_金额 for 金额. The text is taken
    // as shown on screen, and a missing box gives an empty string.
    const auto *e = findChild<QLineEdit *>(QStringLiteral("e_") + column);
    return e ? e->text() : QString();
}

PrintRequest TradeBill::basePrint(const QString &templateName, const QString &linesName)
{
    PrintRequest r;
    r.right = m_.kind.rightPrint;
    r.templateName = templateName;
    // The lines go to the report under the given data-set name, which the templates refer to.
    r.dataSets.append({linesName, &road().lines});
    return r;
}

PrintRequest TradeBill::MakePrintRequest(const QString &templateName)
{
    return basePrint(templateName, m_.kind.caption);
}

namespace {
// An amount as a plain decimal number, without the currency or trailing zeros.
QString plainAmount(const Money &m)
{
    // At most four decimals, with trailing zeros dropped.
    return FloatFormat::format(QStringLiteral("0.####"), m);
}
} // namespace

PrintRequest Tcgdj::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = basePrint(templateName, L("采购订单明细"));
    const DataSet &h = road().header;
    r.variables = {{L("单据标题"), G.ShopName + L("采购订单")},
                   {L("采购订单号"), h.text(No).trimmed()},
                   {L("供货商名称"), partnerName()},
                   {L("联系电话"), partnerPhone()},
                   {L("联系地址"), partnerAddress()},
                   {L("订单备注"), h.text(L("备注")).trimmed()},
                   {L("订单日期"), dateText(L("订货日期"))},
                   {L("交货日期"), dateText(L("收货日期"))},
                   {L("订单总金额"), boxText(L("金额"))},
                   {L("跟单人员"), personName()}};
    return r;
}

PrintRequest Txsdj::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = basePrint(templateName, L("销售订单"));
    const DataSet &h = road().header;
    r.variables = {{L("单据标题"), G.ShopName + L("销售订单")},
                   {L("客户订单号"), h.text(L("客户订单号")).trimmed()},
                   {L("客户名称"), partnerName()},
                   {L("联系人"), h.text(L("联系人")).trimmed()},
                   {L("联系电话"), h.text(L("电话")).trimmed()},
                   {L("送货地址"), h.text(L("地址")).trimmed()},
                   {L("订单单号"), h.text(No).trimmed()},
                   {L("订单日期"), dateText(L("订单日期"))},
                   {L("交货日期"), dateText(L("交货日期"))},
                   {L("总金额"), plainAmount(h.money(L("订单金额")))},
                   {L("跟单人员"), personName()}};
    return r;
}

PrintRequest Tcgjc::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = member().kind.rightPrint;
    r.templateName = templateName;
    const DataSet &h = road().header;
    // Reopens the serial numbers of this bill on each print, sorted by category and name, so the
    // report gets them alongside the lines.
    DM->OpenSql(serials_, L("select * from 商品序列VIEW where 进仓单号=? order by 类别,品名"), {road().billNo()});
    r.dataSets.append({L("序列号明细"), &serials_});
    r.dataSets.append({L("采购进仓"), &road().lines});
    r.variables = {{L("单据标题"), G.ShopName + L("商品采购单")},
                   {L("序号单据标题"), G.ShopName + L("采购商品序列号条码明细表")},
                   {L("供应商名称"), partnerName()},
                   {L("供应商编号"), h.text(L("供应商")).trimmed()},
                   {L("供应商电话"), partnerPhone()},
                   {L("供应商地址"), partnerAddress()},
                   {L("采购单号"), h.text(No).trimmed()},
                   {L("采购仓库"), warehouseName()},
                   {L("采购员"), personName()},
                   {L("采购日期"), dateText(L("采购日期"))},
                   {L("付款期限"), h.text(L("付款期限")).trimmed()},
                   {L("采购金额"), boxText(L("采购金额"))},
                   {L("税票比率"), boxText(L("开票税率"))},
                   {L("税票金额"), boxText(L("税款金额"))},
                   {L("实付金额"), boxText(L("实付金额"))}};
    return r;
}

PrintRequest Tcgth::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = basePrint(templateName, L("采购退回明细"));
    const DataSet &h = road().header;
    r.variables = {{L("单据标题"), G.ShopName + L("采购退货单")},
                   {L("供货商名称"), partnerName()},
                   {L("退回单号"), h.text(No).trimmed()},
                   {L("退回日期"), dateText(L("退货日期"))},
                   {L("退货金额"), boxText(L("金额"))},
                   {L("经手人员"), personName()},
                   {L("退货仓库"), warehouseName()}};
    return r;
}

PrintRequest Txsth::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = basePrint(templateName, L("销售退货"));
    const DataSet &h = road().header;
    r.variables = {{L("单据标题"), G.ShopName + L("销售退货单")},
                   {L("退货客户名称"), partnerName()},
                   {L("退货单号"), h.text(No).trimmed()},
                   {L("退货日期"), dateText(L("退货日期"))},
                   {L("退货金额"), plainAmount(h.money(L("金额")))},
                   {L("经手人员"), personName()},
                   {L("退货仓库"), warehouseName()}};
    return r;
}

} // namespace trade
