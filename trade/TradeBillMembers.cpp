// The five trade documents beside the sales outbound: everything in which they differ.
#include "TradeBill.h"
#include "TradeNamespace.h"

namespace trade {

namespace {
// Decodes a literal as UTF-8, so every Chinese table name, column, caption and message in this
// file reaches Qt intact; the source must therefore be saved as UTF-8.
QString L(const char *s) { return QString::fromUtf8(s); }

// Fills what all five kinds share: class name, caption, number prefix and header table, and the
// line table, which also serves as the scratch table; the line view appends VIEW, so 采订明细 gives
// 采订明细VIEW.
TradeBillMember base(const char *className, const char *caption, const char *prefix, const char *header,
                     const char *lines)
{
    TradeBillMember m;
    DocumentKind &k = m.kind;
    k.className = L(className);
    k.caption = L(caption);
    k.prefix = L(prefix);
    k.headerTable = L(header);
    k.lineTable = k.scratchTable = L(lines);
    k.lineView = L(lines) + L("VIEW");
    k.serialColumn = L("流水号");
    // Only a fallback: each of the five factories sets its own remark caption later.
    m.remarkCaption = L("备注");
    return m;
}

// What the two orders share: lines before the header, no stock, no settlement,
// the audit guard only on 修改, the progress columns of the lines.
void order(TradeBillMember &m)
{
    DocumentKind &k = m.kind;
    k.linesFirst = true;
    k.settleGuardOnChange = k.settleGuardOnDelete = false;
    // 完成 and 完成数量 are shown while the order is changed; the database keeps them
    k.changeGroups = {1, 1, 0, 0, 0, 0, {L("完成"), L("完成数量")}};
    // The save groups match the change groups except for a 0 first flag and no extra columns, so
    // 完成 and 完成数量 are shown while editing but are not listed for saving.
    k.saveGroups = {0, 1, 0, 0, 0, 0, {}};
    k.positiveMessage = L("订单金额不能少于 0 ,请检查业务单据是否正确录入~!");
    m.personCaption = L("跟单人员");
    // Turns on the 已完成 and 终止执行 boxes, and with them the refusal to delete a finished or stopped
    // order.
    m.orderFlags = true;
    m.lineExtras = {L("完成"), L("完成数量")};
    m.dueDateCaption = L("交货日期");
    // Neither order factory sets a number caption of its own, so both show 订单单号; the three stock
    // kinds set no due date column and so get no delivery date.
    m.numberCaption = L("订单单号");
}

// What the stock-moving kinds share.
void stockKind(TradeBillMember &m, const char *noun)
{
    // Builds the log noun and the delete and close texts from one noun; for 采购进仓 the log noun is
    // 采购进仓单 and the question is 是否删除采购进仓单（%1）?, with %1 left open for the number.
    DocumentKind &k = m.kind;
    const QString n = L(noun);
    k.logNoun = n + L("单");
    k.deleteQuestion = L("是否删除") + n + L("单（%1）?");
    k.deletedMessage = n + L("单（%1）已删除~!");
    k.closeQuestion = n + L("正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    // Each stock kind also sets a more-hint, so the 更多功能 button that holds the serial number entry
    // is always present for these kinds.
    m.serialNumbers = true;
}
} // namespace

TradeBillMember TradeBillMember::PurchaseOrder()
{
    // base comes first and order() next, so the lines after them can override both; the order's
    // positive message from order() is kept here.
    TradeBillMember m = base("Tcgdj", "采购订单", "CD", "采订主表", "采订明细");
    order(m);
    DocumentKind &k = m.kind;
    k.setRights(1, 2, 3, 4, 5);
    k.partnerColumn = k.searchPartnerColumn = L("供应商");
    // Of the five kinds, only the purchase order sets this flag.
    k.deleteNeedsServerTime = true;
    k.required = {{L("供应商"), L("请选择供应商~!")}, {L("跟单员"), L("请选择跟单人员~!")}};
    // The checked column is also the total column, and with no tax rate that total is just Σ 数量 ×
    // 价格 over the lines.
    k.positiveColumn = L("金额");
    k.logNoun = L("采购订单");
    k.saveQuestion = L("是否提交采购订单并保存数据？");
    k.savedMessage = L("保存采购订单数据成功~!");
    k.deleteQuestion = L("是否删除采购订单（%1）?");
    k.deletedMessage = L("采购订单（%1）已成功删除~!");
    k.closeQuestion = L("采购订单正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    k.layoutName = L("采购订单");
    m.partnerCaption = L("供  应  商");
    // Each kind has its own pair of caller codes: 1/2, 5/6, 11/12, 13/14 and 7/8. The price mode
    // is 0 for the three purchase kinds and 1 for the two sales kinds.
    m.partnerCode = 1;
    m.goodsCode = 2;
    m.priceMode = 0;
    m.noPartnerMessage = L("请选择供应商~!");
    // Only the purchase order shows the partner's phone and address beside the partner. The sales
    // order keeps 联系人, 电话 and 地址 as its own header text boxes instead.
    m.partnerContactBoxes = true;
    m.personColumn = L("跟单员");
    m.dateColumn = L("订货日期");
    m.dateCaption = L("订单日期");
    m.dueDateColumn = L("收货日期");
    m.remarkCaption = L("采购备注");
    m.totalColumn = L("金额");
    m.totalCaption = L("订单金额");
    // A single entry gives the plain 票据打印 button; the sales order and the purchase receipt list
    // two templates each.
    m.prints = {{L("打印采购订单"), L("采购订单票据-1.apt")}};
    // Every ? takes the search text, so the first kind binds it twice and matches it against
    // either 单号 or 流水号. The second kind matches the supplier through the names and contacts in
    // 联系资料.
    m.searchKinds = {{L("流水号或订单号"), L("(单号 ilike ? or 流水号 ilike ?)")},
                     {L("采购商名称查询"), L("供应商 in (select 编号 from 联系资料 where 名称 ilike ? or 联系人 ilike ?)")}};
    return m;
}

TradeBillMember TradeBillMember::SalesOrder()
{
    TradeBillMember m = base("Txsdj", "销售订单", "XD", "销订主表", "销订明细");
    order(m);
    DocumentKind &k = m.kind;
    k.setRights(13, 14, 15, 16, 22);
    k.partnerColumn = k.searchPartnerColumn = L("客户编号");
    k.required = {{L("客户编号"), L("请选择来往客商~!")}, {L("业务员"), L("请选择跟单人员~!")}};
    k.positiveColumn = L("订单金额");
    k.logNoun = L("销售订单");
    k.saveQuestion = L("是否提交销售订单并保存数据？");
    k.savedMessage = L("保存销售订单数据成功~!");
    k.deleteQuestion = L("是否删除销售订单（%1）?");
    k.deletedMessage = L("销售订单（%1）已删除~!");
    k.closeQuestion = L("销售订单正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    k.layoutName = L("销售订单");
    m.partnerCaption = L("往来客户");
    m.partnerCode = 5;
    m.goodsCode = 6;
    m.priceMode = 1;
    m.noPartnerMessage = L("请选择往来客商~!");
    m.personColumn = L("业务员");
    m.dateColumn = L("订单日期");
    m.dateCaption = L("订单日期");
    m.dueDateColumn = L("交货日期");
    // Each pair is a column and its caption; the 客户订单号 column is captioned 客户单号 and is also
    // searched by the first search kind below.
    m.textBoxes = {{L("联系人"), L("联系人")}, {L("电话"), L("电话")}, {L("地址"), L("地址")}, {L("客户订单号"), L("客户单号")}};
    m.remarkCaption = L("订单备注");
    m.totalColumn = L("订单金额");
    m.totalCaption = L("订单金额");
    // Only the sales order turns this off, so it alone has no 删除本行商品 button.
    m.removeLines = false;
    m.prints = {{L("打印销售订单-1"), L("销售订单票据-1.apt")}, {L("打印销售订单-2"), L("销售订单票据-2.apt")}};
    // the organisation filter holds for the whole condition, whichever branch matches
    m.searchKinds = {{L("流水号或订单号"), L("(单号 ilike ? or 流水号 ilike ? or 客户订单号 ilike ?)")},
                     {L("客商名称查询"), L("(客户编号 in (select 编号 from 联系资料 where 名称 ilike ?) or 联系人 ilike ?)")}};
    return m;
}

TradeBillMember TradeBillMember::PurchaseReceipt()
{
    TradeBillMember m = base("Tcgjc", "商品采购进仓", "CG", "采购主表", "采购明细");
    stockKind(m, "采购进仓");
    DocumentKind &k = m.kind;
    k.setRights(6, 7, 8, 9, 22);
    k.partnerColumn = k.searchPartnerColumn = L("供应商");
    k.warehouseColumn = L("采购仓库");
    // Only the purchase receipt sets this flag.
    k.newNeedsServerTime = true;
    k.reversalDirection = 2;   // the goods came in: a change or deletion takes them out again
    k.reversalWithOrder = true;
    k.changeGroups = {1, 1, 1, 0, 0, 1, {L("订单号")}};
    k.saveGroups = {0, 1, 1, 0, 0, 1, {L("订单号")}};
    k.required = {{L("供应商"), L("请选择往来采购供应商~!")},
                  {L("采购员"), L("请选择采购人员~!")},
                  {L("采购仓库"), L("请选择进仓仓库~!")}};
    k.positiveColumn = L("实付金额");
    k.positiveMessage = L("采购业务实付金额不能少于 0 ,请检查业务单据是否正确录入~!");
    // The order link points at the purchase order's own tables, 采订主表 and 采订明细. Together with the
    // import code below, this lets the 订单号 box's button pull in an open purchase order's lines.
    k.orderColumn = L("订单号");
    k.orderHeaderTable = L("采订主表");
    k.orderLineTable = L("采订明细");
    k.serialNumberColumn = L("进仓单号");
    k.serialNumberRefusal = L("本进仓单已录入商品序列号,如要删除请先清空商品序列号~!");
    k.settlementType = 2;   // we pay the supplier
    k.settlementText = L("(采购付款)");
    k.saveQuestion = L("是否提交采购业务并保存数据？");
    k.savedMessage = L("保存采购进仓（%1）单据成功~!");
    k.deleteQuestion = L("是否删除采购进仓单（%1）?");
    k.layoutName = L("采购进仓");
    m.numberCaption = L("采购单号");
    m.partnerCaption = L("供  应  商");
    // Only this kind starts a new document with the default supplier; the others start with no
    // partner.
    m.partnerIsDefaultSupplier = true;
    m.partnerCode = 11;
    m.goodsCode = 12;
    m.priceMode = 0;
    m.noPartnerMessage = L("请选择采购供应商~!");
    m.personColumn = L("采购员");
    m.personCaption = L("采购人员");
    m.warehouseCaption = L("进仓仓库");
    m.dateColumn = L("采购日期");
    m.dateCaption = L("采购日期");
    m.termColumn = L("付款期限");
    m.termCaption = L("付款期限");
    m.termDefault = PayDays;
    m.remarkCaption = L("采购备注");
    m.newValues = {{L("采购方式"), 9}, {L("订单号"), L("-")}};
    // With a tax rate, the line sum goes to 采购金额 and the tax on it to 税款金额, and 实付金额 takes both; a
    // sum of 1000 with 130 tax gives 实付金额 1130.
    m.taxRateColumn = L("开票税率");
    m.grossColumn = L("采购金额");
    m.grossCaption = L("采购金额");
    m.taxAmountColumn = L("税款金额");
    m.taxAmountCaption = L("税票金额");
    m.totalColumn = L("实付金额");
    m.totalCaption = L("实付金额");
    m.orderImportCode = 51;
    m.noOrderMessage = L("本供应商没有未完成订单,请检查订单数据是否录入系统~!");
    // Only the purchase receipt leaves the focus off the partner box on 新增 and 修改.
    m.focusPartnerOnEdit = false;
    m.lineExtras = {L("订单号"), L("备注"), L("质保期"), L("质保天"), L("序列")};
    m.prints = {{L("打印采购进仓票据-1"), L("采购进仓票据-1.apt")}, {L("打印采购进仓票据-2"), L("采购进仓票据-2.apt")}};
    m.moreHint = L("更多和采购有关的实用性功能");
    // The voucher follows the settlement type: types 2 (this kind and the sales return) pair with
    // Payment, and type 1 (the purchase return) with Receipt. The orders stay NoVoucher.
    m.lockedWhile = Payment;
    return m;
}

TradeBillMember TradeBillMember::PurchaseReturn()
{
    TradeBillMember m = base("Tcgth", "采购商品退回", "CT", "采退主表", "采退明细");
    stockKind(m, "采购退货");
    DocumentKind &k = m.kind;
    k.setRights(26, 27, 28, 29, 5);
    k.partnerColumn = k.searchPartnerColumn = L("供应商");
    k.warehouseColumn = L("退货仓库");
    k.reversalDirection = 1;   // the goods went back to the supplier: a change or deletion brings them in again
    k.changeGroups = {1, 1, 1, 0, 0, 0, {}};
    k.saveGroups = {0, 1, 1, 0, 0, 0, {}};
    k.required = {{L("供应商"), L("请选择退回采购供应商~!")},
                  {L("经手人"), L("请选择经手人员~!")},
                  {L("退货仓库"), L("请选择退货所在仓库~!")}};
    k.positiveColumn = L("金额");
    k.positiveMessage = L("退货金额不能少于 0 ,请检查业务单据是否正确录入~!");
    // The serial number column follows the reversal direction: 出仓单号 where the goods went out
    // (direction 1), 进仓单号 where they came in (direction 2).
    k.serialNumberColumn = L("出仓单号");
    k.serialNumberRefusal = L("本退货单已录入商品序列号,如要删除请先清空商品序列号~!");
    k.settlementType = 1;   // the supplier pays us back
    k.settlementText = L("(采购退货)");
    k.saveQuestion = L("是否提交采购退货业务并保存数据？");
    k.savedMessage = L("保存采购退货（%1）单据成功~!");
    k.layoutName = L("采购退回");
    m.numberCaption = L("退回单号");
    m.partnerCaption = L("供  应  商");
    m.partnerCode = 13;
    m.goodsCode = 14;
    m.priceMode = 0;
    m.noPartnerMessage = L("请选择供应商~!");
    m.personColumn = L("经手人");
    m.personCaption = L("经手人员");
    m.warehouseCaption = L("退货仓库");
    m.dateColumn = L("退货日期");
    m.dateCaption = L("退回日期");
    // The purchase return stores its term in 收款期限 and shows it as days to collect.
    m.termColumn = L("收款期限");
    m.termCaption = L("收款期限");
    m.termDefault = CollectDays;
    m.remarkCaption = L("退货备注");
    m.totalColumn = L("金额");
    m.totalCaption = L("退货金额");
    m.lineExtras = {L("备注"), L("序列")};
    m.prints = {{L("打印采购退货票据"), L("采购退货票据-1.apt")}};
    m.moreHint = L("更多和采购商品退货有关的实用性功能");
    m.lockedWhile = Receipt;
    return m;
}

TradeBillMember TradeBillMember::SalesReturn()
{
    TradeBillMember m = base("Txsth", "销售退回", "XT", "销退主表", "销退明细");
    stockKind(m, "销售退货");
    DocumentKind &k = m.kind;
    k.setRights(31, 32, 33, 34, 35);
    k.partnerColumn = k.searchPartnerColumn = L("客户编号");
    k.warehouseColumn = L("退货仓库");
    k.reversalDirection = 2;   // the goods came back from the customer: a change or deletion takes them out again
    // 销售单号 is both the extra column in the change and save groups and a line extra below.
    k.changeGroups = {1, 1, 1, 1, 0, 0, {L("销售单号")}};
    k.saveGroups = {0, 1, 1, 1, 0, 0, {L("销售单号")}};
    k.required = {{L("客户编号"), L("请选择退回商品的客户~!")},
                  {L("业务员"), L("请选择经手人员~!")},
                  {L("退货仓库"), L("请选择商品退回所在仓库~!")}};
    k.positiveColumn = L("金额");
    k.positiveMessage = L("退货金额不能少于 0 ,请检查业务单据是否正确录入~!");
    k.serialNumberColumn = L("进仓单号");
    k.serialNumberRefusal = L("本退货单已录入商品序列号,如要删除请先清空商品序列号~!");
    k.settlementType = 2;   // we pay the customer back
    k.settlementText = L("(销售退货)");
    k.saveQuestion = L("是否提交销售退货业务并保存数据？");
    k.savedMessage = L("保存销售退货（%1）单据成功~!");
    k.layoutName = L("销售退回");
    m.numberCaption = L("退货单号");
    // The caption here is the column name itself rather than a spaced label.
    m.partnerCaption = L("客户编号");
    m.partnerCode = 7;
    m.goodsCode = 8;
    m.priceMode = 1;
    m.noPartnerMessage = L("请选择来往客商~!");
    m.personColumn = L("业务员");
    m.personCaption = L("经手人员");
    m.warehouseCaption = L("退回仓库");
    m.dateColumn = L("退货日期");
    m.dateCaption = L("退货日期");
    // the collection term of the organisation, as the document has always taken it
    m.termColumn = L("付款期限");
    m.termCaption = L("付款期限");
    m.termDefault = CollectDays;
    m.remarkCaption = L("退货备注");
    m.totalColumn = L("金额");
    m.totalCaption = L("退货金额");
    // Only the sales return shows a 成本 column on its lines.
    m.lineExtras = {L("销售单号"), L("成本"), L("备注"), L("序列")};
    m.prints = {{L("打印销售退货票据"), L("销售退货票据-1.apt")}};
    m.moreHint = L("更多和销售退货有关的实用性功能");
    m.lockedWhile = Payment;
    return m;
}

} // namespace trade
