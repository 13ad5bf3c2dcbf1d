/*
 * Assembly and disassembly share one road and one form, and the member's headerProduct.splits
 * chooses the direction. The road sets defaults and derives 产品总值 and 成本价格 from the header quantity
 * and the lines. Its validation refuses a bill with no header product, a quantity that is not
 * positive, or the header product among its own lines. On reversal it writes the stored header
 * product's stock row into lskcb before the base class adds the stored lines. RememberStored must
 * run before QueueReversal, because the reversal reads only what RememberStored kept. The form
 * lays out the header product's boxes, picks the header product and the lines under separate
 * caller codes, and adds the product's values to the print variables.
 */
#include "Assembly.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
// Builds QStrings from UTF-8 literals, so the Chinese captions and column names keep their
// characters.
QString L(const char *s) { return QString::fromUtf8(s); }
const QString Goods = QStringLiteral("商品编号");
const QString Price = QStringLiteral("成本价格");
const QString Total = QStringLiteral("产品总值");

// Returns an empty name for id 0 without querying; Validate treats any empty name as a missing
// product.
QString productName(int id)
{
    return id == 0 ? QString()
                   : Sql::scalar(DM->CON1(), QStringLiteral("select trim(品名) from 商品资料 where 商品编号=?"), {id}).toString();
}
} // namespace

AssemblyRoad::AssemblyRoad(const StockBillMember &member, QObject *parent) : StockBillRoad(member, parent) {}

void AssemblyRoad::SetNewDefaults()
{
    StockBillRoad::SetNewDefaults();
    // A new bill starts at one set and a zero cost price.
    header.setValue(member().headerProduct.quantityColumn, Money::fromInt(1).toVariant());
    header.setValue(Price, Money().toVariant());
}

void AssemblyRoad::WriteTotals()
{
    // Totals are written only while the document is being edited.
    if (state() == Browse)
        return;
    const Money quantity = header.money(member().headerProduct.quantityColumn);
    // Disassembly takes the value from the header alone: 拆分数量 2 × 成本价格 15 gives 产品总值 30. The
    // parts' own value is shown apart, through PartsTotal.
    if (member().headerProduct.splits) {
        header.setValue(Total, (quantity * header.money(Price)).toVariant());
        return;
    }
    // Assembly: the lines' value becomes 产品总值, and 成本价格 is the value per set. For example, lines
    // worth 120 for 装配数量 4 give 30. A zero quantity leaves the price at zero instead of dividing.
    const Money total = LinesTotal();
    header.setValue(Total, total.toVariant());
    header.setValue(Price, (quantity.isZero() ? Money() : total / quantity).toVariant());
}

bool AssemblyRoad::Validate()
{
    if (!StockBillRoad::Validate())   // the warehouse, then 经手人
        return false;
    const StockBillMember::HeaderProduct &h = member().headerProduct;
    // A number of 0, or one whose name comes back empty, is refused at 商品编号 with the member's
    // missingProduct message.
    const int product = header.integer(Goods);
    if (productName(product).isEmpty()) {
        refuseAt(Goods, h.missingProduct);
        return false;
    }
    // a negative quantity would make goods out of nothing
    if (header.money(h.quantityColumn) <= Money()) {
        // Zero is refused as well as negatives, because the test is <=.
        refuseAt(h.quantityColumn, h.missingQuantity);
        return false;
    }
    // the header product may have been changed after the lines were picked
    for (int r = 0; r < lines.recordCount(); ++r)
        if (Sql::toInt(lines.valueAt(r, Goods)) == product) {
            Messages::ShowInfo(h.sameProduct);
            return false;
        }
    return true;
}

void AssemblyRoad::RememberStored(const DataSet &storedHeader)
{
    // empty when the document was deleted meanwhile: nothing of it to take back
    stored_ = storedHeader.state() != DataSet::Browse || !storedHeader.isEmpty();
    // These are read even when stored_ is false, but QueueReversal uses them only when stored_ is
    // set and the product is non-zero.
    product_ = storedHeader.integer(Goods);
    quantity_ = storedHeader.money(member().headerProduct.quantityColumn);
    price_ = storedHeader.money(Price);
}

void AssemblyRoad::QueueReversal(DataSet &storedLines)
{
    const StockBillMember::HeaderProduct &h = member().headerProduct;
    // lskcb is emptied first. The header product's row then goes in before the base class queues
    // the stored lines.
    if (stored_ && product_ != 0) {
        DM->ClearTable(QStringLiteral("lskcb"));
        // assembly took the product in: it goes out again; disassembly the other way
        const Money in = h.splits ? quantity_ : Money();
        const Money out = h.splits ? Money() : quantity_;
        DM->ExecSql(QStringLiteral("insert into lskcb (商品编号,加数量,减数量,仓库,价格,单号,订单号) values(?,?,?,?,?,?,?)"),
                    {product_, in.toVariant(), out.toVariant(), rememberedWarehouse(), price_.toVariant(), billNo(), h.reversalNote});
    }
    StockBillRoad::QueueReversal(storedLines);
}

// ---------------------------------------------------------------- the form

AssemblyBill::AssemblyBill(const StockBillMember &member, QWidget *parent)
    : StockBill(member, new AssemblyRoad(member), parent)
{
    // This constructor goes through the StockBill constructor that neither calls FormCreate nor
    // creates the department tree, so FormCreate is called here. The connections below come after
    // it.
    FormCreate();
    connect(b_goods, &QPushButton::clicked, this, &AssemblyBill::HeaderProductClick);
    // the product's name and category follow its number, in every state
    connect(e_goodsNo, &QLineEdit::textChanged, this, &AssemblyBill::showProduct);
    // The quantity box is writable only outside Browse; BuildHeader starts it read-only.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) { e_quantity->setReadOnly(s == DocumentRoad::Browse); });
    // Fills the name and category for the number shown at construction.
    showProduct();
}

void AssemblyBill::BuildHeader(QGridLayout *p)
{
    const StockBillMember &m = member();
    const StockBillMember::Captions &c = m.captions;
    // This prefix is used in the captions here and in the print variables: 拆分 for disassembly, 装配
    // for assembly.
    const QString noun = m.headerProduct.splits ? L("拆分") : L("装配");
    bindText(p, 0, 0, c.number, L("单号"), true);
    bindText(p, 0, 2, c.serial, L("流水号"), true);
    bindDate(p, 0, 4, c.date, m.dateColumn);
    c_warehouse = bindLookup(p, 0, 6, c.warehouse, m.kind.warehouseColumn, &DM->Qware, L("编号"), L("仓库"));

    e_goodsNo = bindText(p, 1, 0, L("商品编号"), Goods, true);
    e_goodsName = addPickBox(p, 1, 2, noun + L("商品"), L("e_goodsName"), &b_goods);
    captionLabel(p, 1, 4, L("商品类别"));
    e_category = new QLineEdit(this);
    e_category->setObjectName(L("e_category"));
    e_category->setReadOnly(true);
    p->addWidget(e_category, 1, 5);
    e_quantity = bindMoney(p, 1, 6, noun + L("数量"), m.headerProduct.quantityColumn, false);
    e_quantity->setProperty("format", L("0.####"));
    e_quantity->setReadOnly(true);
    auto *unit = new QLabel(L("套"), this);
    unit->setObjectName(L("l_unit"));
    p->addWidget(unit, 1, 8);

    e_price = bindMoney(p, 2, 0, L("成本价格"), Price);
    c_handler = bindLookup(p, 2, 6, c.handler, L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    if (m.headerProduct.splits) {
        captionLabel(p, 2, 4, L("拆分总值"));
        e_splitTotal = new QLineEdit(this);
        e_splitTotal->setObjectName(L("e_splitTotal"));
        e_splitTotal->setReadOnly(true);
        e_splitTotal->setAlignment(Qt::AlignRight);
        p->addWidget(e_splitTotal, 2, 5);
    }
    // remark, 产品总值 and the remove button; the 产品总值 box sits beside 成本价格
    addRemarkAmountRow(p, 3);
    // addRemarkAmountRow put the amount box and its caption in row 3. They move up beside 成本价格,
    // into columns 3 and 2, and the caption is renamed 产品总值. Row 3 from column 4 then holds the
    // panel note.
    p->removeWidget(e_amount);
    p->addWidget(e_amount, 2, 3);
    if (QLayoutItem *caption = p->itemAtPosition(3, 4))
        if (auto *l = qobject_cast<QLabel *>(caption->widget())) {
            p->removeWidget(l);
            l->setText(L("产品总值"));
            p->addWidget(l, 2, 2);
        }
    auto *note = new QLabel(m.headerProduct.panelText, this);
    note->setObjectName(L("l_note"));
    note->setStyleSheet(L("QLabel { color: #1f4e79; }"));
    p->addWidget(note, 3, 4, 1, 3);
    addPicture(p, 4);
    // Enter skips the header product, which is chosen only through its button.
    setEnterOrder({c_warehouse, e_quantity, c_handler, e_remark});
}

void AssemblyBill::showProduct()
{
    // A number of 0 clears both boxes without a query. A database error also leaves them empty.
    const int id = Sql::toInt(e_goodsNo->text());
    QString name, category;
    if (id != 0) {
        try {
            DataSet g;
            DM->OpenSql(g, QStringLiteral("select 品名,类别 from 商品资料 where 商品编号=?"), {id});
            name = g.text(L("品名")).trimmed();
            category = g.text(L("类别")).trimmed();
        } catch (const DbError &) {
        }
    }
    e_goodsName->setText(name);
    e_category->setText(category);
}

void AssemblyBill::showSplitTotal()
{
    // Only disassembly builds this box; for assembly the pointer stays null and nothing is shown.
    if (e_splitTotal)
        e_splitTotal->setText(FloatFormat::format(G.MoneyFormat, static_cast<AssemblyRoad &>(road()).PartsTotal()));
}

void AssemblyBill::TotalsChanged()
{
    // The base recomputes and refreshes the header first, so PartsTotal sees the current lines.
    StockBill::TotalsChanged();
    showSplitTotal();
}

void AssemblyBill::DocumentShown()
{
    StockBill::DocumentShown();
    showSplitTotal();
}

void AssemblyBill::EditBegun()
{
    // Editing starts at the header product instead of the base's 类型 or department box.
    e_goodsName->setFocus();
}

void AssemblyBill::HeaderProductClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    G.PriceMode = 2;   // the product's average cost
    Session::ShowSelectDialog(member().headerProduct.pickCode, this);
}

void AssemblyBill::OpenGoodsPicker()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // Lines can be picked only once the header product's name box is filled; the member's
    // pickFirst message covers the empty case.
    if (Guards::EditEmpty(e_goodsName, member().headerProduct.pickFirst))
        return;
    StockBill::OpenGoodsPicker();
}

bool AssemblyBill::PickProduct(int code, const ProductPick &p)
{
    const StockBillMember::HeaderProduct &h = member().headerProduct;
    // The header pick sets the product and quantity. Only disassembly takes the pick's price;
    // assembly's price comes from the lines in WriteTotals.
    if (code == h.pickCode) {
        SetHeader(Goods, p.productId);
        SetHeader(h.quantityColumn, p.quantity.toVariant());
        if (h.splits)
            SetHeader(Price, p.price.toVariant());
        TotalsChanged();
        e_quantity->setFocus();
        return true;
    }
    // Caller codes other than the two pickers are passed over with true.
    if (code != member().pickerCode)
        return true;
    PickLines::LineContext ctx;
    // The line context carries the header product's number to the line writer.
    ctx.headerProduct = e_goodsNo->text().trimmed();
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p, ctx) != PickLines::Outcome::Written)
        return false;
    TotalsChanged();
    return true;
}

PrintRequest AssemblyBill::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = StockBill::MakePrintRequest(templateName);
    const bool splits = member().headerProduct.splits;
    const QString noun = splits ? L("拆分") : L("装配");
    // These are added to the base variables. The price is captioned 成本价格 for disassembly and 成本金额
    // for assembly; the unit is always 套.
    r.variables.append({L("商品类别"), e_category->text()});
    r.variables.append({noun + L("商品"), e_goodsName->text()});
    r.variables.append({L("商品单位"), L("套")});
    r.variables.append({noun + L("数量"), e_quantity->text()});
    r.variables.append({splits ? L("成本价格") : L("成本金额"), e_price->text()});
    if (splits)
        r.variables.append({L("拆分总金额"), e_splitTotal->text()});
    return r;
}

} // namespace warehouse
