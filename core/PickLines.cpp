/*
 * Turns a pick into writes on a caller's data sets, chosen by the caller code. Contact picks map a
 * code to header columns through ContactHeaderFields. Product picks append one line, mostly
 * through PickTarget::AppendDetailRow left unposted, so that code-specific fields can be added
 * before post. Order imports copy each open order line with its undelivered quantity. Every write
 * goes through setIf, so a column a data set lacks is skipped rather than failing, and one code
 * table can serve forms with different columns.
 */
#include "PickLines.h"
#include "DataSet.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"

namespace core {

namespace PickLines {

namespace {

void setIf(DataSet &ds, const char *field, const QVariant &v)
{
    const QString f = QString::fromUtf8(field);
    // A missing column is skipped silently; the caller is not told which fields were written.
    if (ds.hasField(f))
        ds.setValue(f, v);
}

QVariant contactValue(const ContactPick &c, ContactField from)
{
    switch (from) {
    case ContactField::Id: return c.id;
    case ContactField::Name: return c.name;
    case ContactField::Contact: return c.contact;
    case ContactField::Address: return c.address;
    case ContactField::Phone: return c.phone;
    case ContactField::Vip: return c.vip;
    }
    // Reached only for a ContactField value outside the enumerators, in which case an empty
    // variant is written.
    return {};
}

void warranty(DataSet &lines, const ProductPick &p)
{
    setIf(lines, "质保期", p.warrantyText);
    setIf(lines, "质保天", p.warrantyDays);
}

} // namespace

QVector<HeaderField> ContactHeaderFields(int code)
{
    using F = ContactField;
    switch (code) {
    case 1: case 11: case 13:
        return {{"供应商", F::Id}};
    case 3:
        // Codes differ in the column names used for the same value: code 3 writes the phone into
        // 联系电话, while code 5 writes it into 电话.
        return {{"客户编号", F::Id}, {"联系人", F::Contact}, {"联系地址", F::Address}, {"联系电话", F::Phone}};
    case 5:
        return {{"客户编号", F::Id}, {"联系人", F::Contact}, {"地址", F::Address}, {"电话", F::Phone}};
    case 7:
        return {{"客户编号", F::Id}};
    case 15: case 16: case 17: case 18:
        return {{"往来单位", F::Id}};
    case 20:
        return {{"客户", F::Id}, {"客户名称", F::Name}, {"地址", F::Address}, {"电话", F::Phone}};
    case 21:
        return {{"客户编号", F::Id}, {"联系人", F::Contact}, {"客户名称", F::Name}, {"联系地址", F::Address}, {"联系电话", F::Phone}};
    case 22:
        return {{"客户编号", F::Id}, {"联系人", F::Contact}, {"客户名称", F::Name}, {"地址", F::Address}, {"电话", F::Phone}};
    case 23:
        return {{"外包单位", F::Id}};
    case 24:
        return {{"客户编号", F::Id}, {"客户名称", F::Name}, {"联系人", F::Contact}, {"联系地址", F::Address}, {"联系电话", F::Phone}};
    case 25:
        return {{"返修商", F::Id}};
    case 26:
        return {{"物流", F::Id}};
    case 27:
        return {{"客户编号", F::Id}, {"联系人", F::Contact}, {"联系地址", F::Address}, {"联系电话", F::Phone}};
    case 28:
        // Codes 28 and 29 put the contact's name, not its number, into the customer column.
        return {{"客户", F::Name}, {"联系人", F::Contact}, {"地址", F::Address}, {"电话", F::Phone}};
    case 29:
        return {{"联系人", F::Contact}, {"客户", F::Name}, {"地址", F::Address}, {"电话", F::Phone}};
    default:
        return {};
    }
}

bool WriteContactHeader(int code, DataSet &header, const ContactPick &c)
{
    const QVector<HeaderField> fields = ContactHeaderFields(code);
    for (const HeaderField &f : fields)
        setIf(header, f.field, contactValue(c, f.from));
    // True whenever the code has a mapping, even if the header lacks every listed column and
    // nothing was set.
    return !fields.isEmpty();
}

Outcome WriteProductLine(int code, DataSet &lines, const QString &billNo, const ProductPick &p, const LineContext &ctx)
{
    switch (code) {
    case 2: case 14:
        // These codes need nothing beyond the common fields, so the row is appended and posted in
        // one call.
        PickTarget::AppendDetailRow(lines, billNo, p);
        return Outcome::Written;
    case 12:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        warranty(lines, p);
        // The order number is cleared, so a line picked by hand points at no order.
        setIf(lines, "订单号", QString());
        lines.post();
        return Outcome::Written;
    case 4:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        warranty(lines, p);
        setIf(lines, "折扣", ctx.discount.toVariant());
        setIf(lines, "进价", p.averageCost.toVariant());
        setIf(lines, "订单号", QString());
        lines.post();
        return Outcome::Written;
    case 6:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        setIf(lines, "完成", 0);
        setIf(lines, "完成数量", 0);
        lines.post();
        return Outcome::Written;
    case 8:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        setIf(lines, "成本", p.averageCost.toVariant());
        lines.post();
        return Outcome::Written;
    case 41: case 44:
        // The header product is compared as text with the picked number: "105" against productId
        // 105 is refused, and a blank header product never refuses.
        if (ctx.headerProduct == QString::number(p.productId)) {
            Messages::ShowInfo(code == 44 ? QStringLiteral("装配产品不能和装配用料是同一产品,请重新选择~!")
                                       : QStringLiteral("拆分产品不能和拆分后产品是同一名称,请重新选择~!"));
            return Outcome::Refused;
        }
        // A product different from the header's gets the same line as codes 45 to 49.
        [[fallthrough]];
    case 45: case 46: case 47: case 48: case 49:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        warranty(lines, p);
        lines.post();
        return Outcome::Written;
    case 50:
        PickTarget::AppendDetailRow(lines, billNo, p, false);
        setIf(lines, "现存数量", ctx.bookQuantity.toVariant());
        lines.post();
        return Outcome::Written;
    case 35: case 38: case 40: {
        if (code == 40) {
            if (lines.isEmpty())
                return Outcome::Refused;   // no line to fill
            // Code 40 changes the current line of the set instead of adding a new one.
            lines.edit();
        } else {
            // Codes 35 and 38 build their line from their own field list instead of
            // AppendDetailRow. The name goes into 商品名称, and 品名, 料号, 条形码, 规格 and the pack fields
            // are not written.
            lines.append();
            setIf(lines, "单号", billNo);
        }
        setIf(lines, "商品编号", p.productId);
        if (code == 35)
            setIf(lines, "类别", p.category);
        setIf(lines, "商品名称", p.name);
        setIf(lines, "数量", p.quantity.toVariant());
        setIf(lines, "单位", p.unit);
        setIf(lines, "价格", p.price.toVariant());
        setIf(lines, "成本", p.averageCost.toVariant());
        // The warranty text goes into 保修 for code 38, and into 保修说明 for codes 35 and 40.
        setIf(lines, code == 38 ? "保修" : "保修说明", p.warrantyText);
        lines.post();
        return Outcome::Written;
    }
    default:
        return Outcome::NotALineCode;
    }
}

Money BookQuantity(int productId, int warehouse)
{
    // Only the 数量 of the first matching row is used.
    return Money::fromVariant(Sql::scalar(DM->CON1(), QStringLiteral("select 数量 from 仓库库存 where 商品编号=? and 仓库=? limit 1"),
                                          {productId, warehouse}));
}

int ImportOrderLines(int code, DataSet &orderLines, DataSet &lines, const QString &billNo)
{
    int n = 0;
    for (int row = 0; row < orderLines.recordCount(); ++row) {
        auto v = [&](const char *f) { return orderLines.valueAt(row, QString::fromUtf8(f)); };
        // The quantity still to deliver: 10 ordered with 4 done gives 6, which is written as both
        // 件数 and 数量.
        const Money remaining = Money::fromVariant(v("数量")) - Money::fromVariant(v("完成数量"));
        lines.append();
        setIf(lines, "单号", billNo);
        for (const char *f : {"品名", "类别", "规格", "料号", "单位", "条形码"})
            setIf(lines, f, v(f));
        setIf(lines, "件数", remaining.toVariant());
        setIf(lines, "件数量", Money::fromInt(1).toVariant());
        setIf(lines, "件单位", v("件单位"));
        setIf(lines, "订单号", v("单号"));
        setIf(lines, "商品编号", v("商品编号"));
        if (code == 61) {
            setIf(lines, "折扣", Money::fromInt(100).toVariant());
            // The cost comes from the order line's 平均价 column.
            setIf(lines, "进价", Money::fromVariant(v("平均价")).toVariant());
        }
        setIf(lines, "数量", remaining.toVariant());
        setIf(lines, "价格", Money::fromVariant(v("价格")).toVariant());
        if (code == 61) {
            setIf(lines, "备注", v("备注"));
            setIf(lines, "质保天", v("质保天数"));
            setIf(lines, "质保期", v("质保期"));
        }
        lines.post();
        ++n;
    }
    // Every row is appended, so this equals the row count of orderLines.
    return n;
}

} // namespace PickLines

} // namespace core
