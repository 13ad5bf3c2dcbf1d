// The four warehouse documents: everything in which they differ.
#include "StockBill.h"
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
// Reads the byte literal as UTF-8, so the Chinese table, column and message names below keep their
// characters in the QString.
QString L(const char *s) { return QString::fromUtf8(s); }

// What the members share: the line copies, the close question, the texts of
// the save and the delete built from the document's name.
StockBillMember base(const char *className, const char *caption, const char *prefix, const char *header,
                     const char *lines, const char *noun)
{
    // One stored line table serves both as the line table and the scratch table, and the view
    // appends VIEW: for Receipt these are 进仓明细, 进仓明细 and 进仓明细VIEW.
    StockBillMember m;
    DocumentKind &k = m.kind;
    k.className = L(className);
    k.caption = L(caption);
    k.prefix = L(prefix);
    k.headerTable = L(header);
    k.lineTable = k.scratchTable = L(lines);
    k.lineView = L(lines) + L("VIEW");
    k.serialColumn = L("流水号");
    // Every member starts with the audit guard on both change and delete; the settle guards stay
    // off for all of them.
    k.auditGuardOnChange = k.auditGuardOnDelete = true;
    k.settleGuardOnChange = k.settleGuardOnDelete = false;   // no partner, nothing to settle
    // Shared starting groups; LossOverflow, the header-product members and Stocktake then set
    // single fields on these groups instead of replacing them.
    k.changeGroups = {1, 1, 0, 0, 0, 0};
    k.saveGroups = {0, 1, 0, 0, 0, 0};
    const QString n = L(noun);   // 进仓, 领料, 退料, {类型}
    // With noun 进仓 these give 仓库进仓单据, 删除仓库进仓单 and 是否删除仓库进仓单（%1）?; the %1 is left in the text for
    // the bill number.
    k.logNoun = L("仓库") + n + L("单据");
    k.deleteLogText = L("删除仓库") + n + L("单");
    k.saveQuestion = L("是否提交仓库") + n + L("单据并保存数据？");
    k.savedMessage = L("保存仓库") + n + L("单据成功~!");
    k.deleteQuestion = L("是否删除仓库") + n + L("单（%1）?");
    k.deletedMessage = L("仓库") + n + L("单（%1）已删除~!");
    // The close question starts with the caption, so it does not depend on the noun; Transfer and
    // Stocktake keep it even though they replace the other texts.
    k.closeQuestion = k.caption + L("正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    // Default handler caption; Transfer, Assembly, Disassembly and Stocktake overwrite it.
    m.captions.handler = L("经手人员");
    return m;
}
} // namespace

StockBillMember StockBillMember::Receipt()
{
    // Receipt sets no kindColumn and no remarkColumn, so it has no kind box and its remark goes
    // only to the print. Its amount column is 进仓金额, while the other members use 金额.
    StockBillMember m = base("Tckjc", "产品进仓", "JC", "进仓主表", "进仓明细", "进仓");
    DocumentKind &k = m.kind;
    k.setRights(82, 83, 84, 85, 86);
    k.warehouseColumn = L("进仓仓库");
    m.dateColumn = L("进仓日期");
    m.departmentColumn = L("送料部门");
    m.personColumn = L("送料员");
    m.amountColumn = L("进仓金额");
    k.reversalDirection = 2;   // the goods came in: a change or deletion takes them out again
    m.pickerCode = 48;
    // Unlike Issue and Return, Receipt needs both the department and the warehouse before goods
    // can be picked.
    m.pickerRequired = {{L("送料部门"), L("请选择送料部门~!"), true}, {L("进仓仓库"), L("请选择进仓仓库~!")}};
    // Each entry pairs a header column with the message shown when it is empty. Only the
    // department entries carry the third value true.
    k.required = {{L("送料部门"), L("请选择送料部门~!"), true},
                  {L("进仓仓库"), L("请选择进仓仓库~!")},
                  {L("送料员"), L("请选择送料人员~!")},
                  {L("经手人"), L("请选择经手人员~!")}};
    m.searchEmptyMessage = L("请输入查询内容或选择进仓仓库~!");
    k.layoutName = L("仓库进仓");
    m.templateName = L("仓库进仓票据-1.apt");
    m.printDataSet = L("仓库进仓明细");
    m.printTitle = L("产品进仓单");
    m.picture = L("y13.bmp");
    m.captions.number = L("进仓单号");
    m.captions.serial = L("流水单号");
    m.captions.date = L("进仓日期");
    m.captions.warehouse = L("进仓仓库");
    m.captions.department = L("送料部门");
    m.captions.person = L("送料人员");
    m.captions.remark = L("进仓备注");
    m.captions.amount = L("进仓金额");
    return m;
}

StockBillMember StockBillMember::Issue()
{
    StockBillMember m = base("Tckll", "仓库领料", "LL", "领料主表", "领料明细", "领料");
    DocumentKind &k = m.kind;
    k.setRights(66, 67, 68, 69, 70);
    k.warehouseColumn = L("领料仓库");
    m.dateColumn = L("领料日期");
    m.departmentColumn = L("领料部门");
    m.personColumn = L("领料人");
    m.amountColumn = L("金额");
    m.kindColumn = L("类别");
    // The default is the first entry of the list. kindEditable keeps its default of true here,
    // unlike LossOverflow.
    m.kindList = QStringList{L("内部使用"), L("生产领用"), L("客户礼品"), L("其它用途")};
    m.kindDefault = L("内部使用");
    // With remarkColumn set, the remark box is bound to 备注 and is also printed.
    m.remarkColumn = L("备注");
    k.reversalDirection = 1;   // the goods went out: a change or deletion brings them back
    // inwardKind stays empty, so Issue is one-way: the stored amount is the plain lines' total and
    // is not made negative, even though the goods go out.
    m.pickerCode = 47;
    m.pickerRequired = {{L("领料仓库"), L("请选择领料仓库~!")}};
    k.required = {{L("领料部门"), L("请选择领料部门~!"), true},
                  {L("领料仓库"), L("请选择领料仓库~!")},
                  {L("领料人"), L("请选择领料人员~!")},
                  {L("经手人"), L("请选择经手人员~!")}};
    m.searchEmptyMessage = L("请输入查询内容或选择领料仓库~!");
    k.layoutName = L("仓库领料");
    m.templateName = L("仓库领料票据-1.apt");
    m.printDataSet = L("领料明细");
    m.printTitle = L("仓库领料单");
    m.picture = L("y14.bmp");
    m.captions.kind = L("领料类别");
    m.captions.number = L("领料单号");
    m.captions.serial = L("流水单号");
    m.captions.date = L("领料日期");
    m.captions.warehouse = L("领料仓库");
    m.captions.department = L("领料部门");
    m.captions.person = L("领料人员");
    m.captions.remark = L("领料备注");
    m.captions.amount = L("领料金额");
    return m;
}

StockBillMember StockBillMember::Return()
{
    StockBillMember m = base("Tcktl", "仓库退料", "TL", "退料主表", "退料明细", "退料");
    DocumentKind &k = m.kind;
    k.setRights(72, 73, 74, 75, 76);
    k.warehouseColumn = L("退料仓库");
    m.dateColumn = L("退料日期");
    m.departmentColumn = L("退料部门");
    m.personColumn = L("退料人");
    m.amountColumn = L("金额");
    m.kindColumn = L("类别");
    m.kindList = QStringList{L("内部退回"), L("生产退回"), L("外包退回"), L("其它用途")};
    m.kindDefault = L("内部退回");
    m.remarkColumn = L("备注");
    // The value is 2, as for Receipt: the stored lines came into the warehouse, so a change or a
    // deletion takes them out again.
    k.reversalDirection = 2;
    m.pickerCode = 46;
    // Like Issue, only the warehouse is needed before picking. The department is checked only at
    // save.
    m.pickerRequired = {{L("退料仓库"), L("请选择退料仓库~!")}};
    k.required = {{L("退料部门"), L("请选择退料部门~!"), true},
                  {L("退料仓库"), L("请选择退料仓库~!")},
                  {L("退料人"), L("请选择退料人员~!")},
                  {L("经手人"), L("请选择经手人员~!")}};
    m.searchEmptyMessage = L("请输入查询内容或选择退料仓库~!");
    k.layoutName = L("仓库退料");
    m.templateName = L("仓库退料票据-1.apt");
    m.printDataSet = L("退料明细");
    m.printTitle = L("仓库退料单");
    m.picture = L("y15.bmp");
    m.captions.kind = L("退料类别");
    m.captions.number = L("退料单号");
    m.captions.serial = L("流水单号");
    m.captions.date = L("退料日期");
    m.captions.warehouse = L("退料仓库");
    m.captions.department = L("退料部门");
    m.captions.person = L("退料人员");
    m.captions.remark = L("退料备注");
    m.captions.amount = L("退料金额");
    return m;
}

StockBillMember StockBillMember::LossOverflow()
{
    // The noun is the {类型} placeholder, so every text base builds carries the header column's name
    // in braces, in the same way printTitle does below.
    StockBillMember m = base("Tcksy", "仓库报损报溢", "SY", "损溢主表", "损溢明细", "{类型}");
    DocumentKind &k = m.kind;
    k.setRights(203, 210, 211, 212, 213);
    k.warehouseColumn = L("所属仓库");
    k.changeGroups.warranty = 1;
    m.dateColumn = L("业务日期");
    m.departmentColumn = L("所属部门");
    m.amountColumn = L("金额");
    m.kindColumn = L("类型");
    // kindEditable is false, so 类型 can only be one of these two values.
    m.kindList = QStringList{L("报溢"), L("报损")};
    m.kindDefault = L("报损");
    m.kindEditable = false;
    // This is the only two-way member in this file. A lines' total of 120.00 is stored as 120.00
    // under 报溢 and as -120.00 under 报损. The default 报损 makes a new document outward.
    m.inwardKind = L("报溢");
    m.remarkColumn = L("备注");
    k.reversalDirection = 1;   // by the stored 类型 (see StockBillRoad::ReversalDirection)
    m.pickerCode = 45;
    m.pickerRequired = {{L("所属仓库"), L("请选择业务仓库~!")}};
    // There is no personColumn and no person caption, so the required list has no person entry.
    k.required = {{L("所属部门"), L("请选择损溢部门~!"), true},
                  {L("所属仓库"), L("请选择损溢仓库~!")},
                  {L("经手人"), L("请选择经手人员~!")}};
    m.searchEmptyMessage = L("请输入查询内容或选择业务所属仓库~!");
    k.layoutName = L("仓库损溢");
    m.templateName = L("仓库报溢报损票据-1.apt");
    m.printDataSet = L("产品报溢报损明细");
    m.printTitle = L("商品{类型}单");
    // LossOverflow prints the plain amount and spreads its columns over a wide grid.
    m.plainAmountInPrint = true;
    m.fitWideGrid = true;
    m.picture = L("y16.bmp");
    m.captions.kind = L("单据类型");
    m.captions.number = L("业务单号");
    m.captions.serial = L("流水号");
    m.captions.date = L("业务日期");
    m.captions.warehouse = L("所属仓库");
    m.captions.department = L("所属部门");
    m.captions.remark = L("业务备注");
    m.captions.amount = L("总金额");
    m.captions.operatorName = L("制单人员");
    return m;
}

QList<StockBillMember> StockBillMember::All()
{
    // Only the four documents that move goods into or out of one warehouse are listed, in this
    // order. Transfer, Assembly, Disassembly and Stocktake are reached only through their own
    // factories.
    return {Receipt(), Issue(), Return(), LossOverflow()};
}

StockBillMember StockBillMember::Transfer()
{
    StockBillMember m = base("Tckdb", "仓库调拨", "DB", "调拨主表", "调拨明细", "调拨");
    DocumentKind &k = m.kind;
    k.setRights(77, 78, 79, 80, 81);
    k.warehouseColumn = L("调出仓");
    // The more-menu stays available while a transfer is being edited.
    k.moreMenuWhileEditing = true;
    // the stored lines come back into the source warehouse (and leave the target, see TransferRoad)
    k.reversalDirection = 1;
    m.dateColumn = L("调仓日期");
    m.amountColumn = L("金额");
    m.remarkColumn = L("备注");
    m.pickerCode = 49;
    // 调出仓 is the kind's warehouse column. 调入仓 appears only in these checks, so both warehouses
    // must be chosen before picking and before saving.
    m.pickerRequired = {{L("调出仓"), L("请选择调出仓库~!")}, {L("调入仓"), L("请选择调入仓库~!")}};
    k.required = {{L("调出仓"), L("请选择调出仓库~!")}, {L("调入仓"), L("请选择调入仓库~!")}, {L("经手人"), L("请选择经手人员~!")}};
    // The texts base built are all replaced, because the transfer texts do not follow its 仓库 +
    // noun pattern; for example, the save question has no 仓库.
    k.logNoun = L("仓库调拨单据");
    k.deleteLogText = L("删除仓库调拨单");
    k.saveQuestion = L("是否提交调拨单据并保存数据？");
    k.savedMessage = L("保存仓库调拨单据成功~!");
    k.deleteQuestion = L("是否删除仓库调拨单（%1）?");
    k.deletedMessage = L("仓库调拨单（%1）已删除~!");
    m.searchEmptyMessage = L("请输入查询内容或选择调出、调入仓库~!");
    k.layoutName = L("仓库调拨");
    m.templateName = L("仓库调拨票据-1.apt");
    m.printDataSet = L("仓库调拨明细");
    m.printTitle = L("调仓单");
    m.plainAmountInPrint = true;
    m.picture = L("y12.bmp");
    m.captions.number = L("调拨单号");
    m.captions.serial = L("流水单号");
    m.captions.date = L("调拨日期");
    m.captions.warehouse = L("调出仓库");
    // The handler caption is 经手人 here, replacing base's 经手人员.
    m.captions.handler = L("经手人");
    m.captions.remark = L("备注");
    m.captions.amount = L("总金额");
    m.captions.operatorName = L("操作员");
    return m;
}

namespace {
// What assembly and disassembly share: the header product and its panel.
StockBillMember headerProductMember(bool splits)
{
    // The noun drives the derived column names: with splits true they become 拆分仓库, 拆分日期 and 拆分数量;
    // with false they become 装配仓库, 装配日期 and 装配数量.
    const char *noun = splits ? "拆分" : "装配";
    StockBillMember m = splits ? base("Tcpcf", "产品拆分", "CF", "拆分主表", "拆分明细", "拆分")
                               : base("Tcpzp", "产品装配", "ZP", "装配主表", "装配明细", "装配");
    DocumentKind &k = m.kind;
    const QString n = L(noun);
    k.warehouseColumn = n + L("仓库");
    k.changeGroups.warranty = 1;
    // the components went out (back in), the parts came in (back out)
    k.reversalDirection = splits ? 2 : 1;
    m.dateColumn = n + L("日期");
    m.amountColumn = L("产品总值");
    m.remarkColumn = L("备注");
    // Two picker codes are used: pickerCode for the line goods, and headerProduct.pickCode for the
    // single product in the header.
    m.pickerCode = splits ? 41 : 44;
    m.fitWideGrid = true;
    StockBillMember::HeaderProduct &h = m.headerProduct;
    // A non-zero pickCode is what marks a member as having a header product.
    h.pickCode = splits ? 42 : 43;
    h.quantityColumn = n + L("数量");
    h.splits = splits;
    h.missingProduct = L("请选择") + n + L("产品~!");
    h.missingQuantity = L("请输入") + n + L("产品数量~!");
    h.pickFirst = L("请先选择") + n + L("产品和") + n + L("数量~!");
    h.sameProduct = splits ? L("拆分产品不能和拆分后产品是同一名称,请重新选择~!") : L("装配产品不能和装配用料是同一产品,请重新选择~!");
    h.reversalNote = splits ? L("拆分删除") : L("组装删除");
    h.panelText = splits ? L("产品拆分指将某些产品拆分成多种的不同其它产品") : L("产品组合装配指将库存中现有的某些产品组合成另一种其它产品");
    k.required = {{k.warehouseColumn, splits ? L("请选择拆分仓库~!") : L("请选择装配仓库~!")}, {L("经手人"), L("请选择经手人员~!")}};
    k.logNoun = L("仓库") + n + L("单据");
    k.deleteLogText = L("删除仓库") + n + L("单据");
    k.saveQuestion = L("是否提交仓库产品") + n + L("单据并保存数据？");
    k.savedMessage = L("保存仓库") + n + L("单据成功~!");
    k.deleteQuestion = L("是否删除仓库产品") + n + L("单（%1）?");
    k.deletedMessage = L("仓库产品") + n + L("单（%1）已删除~!");
    // Only these two members set a question for deleting one line.
    k.lineDeleteQuestion = L("是否删除本行产品数据？");
    m.searchEmptyMessage = L("请输入查询内容或选择业务所属仓库~!");
    k.layoutName = L("仓库") + n;
    m.templateName = splits ? L("仓库产品拆分票据-1.apt") : L("仓库产品组装票据-1.apt");
    m.printDataSet = splits ? L("产品拆分明细") : L("产品组装明细");
    m.printTitle = splits ? L("商品拆分单") : L("产品装配单");
    // Rights are not set here; Assembly and Disassembly each set their own after this call.
    m.picture = splits ? L("y18.bmp") : L("y17.bmp");
    m.captions.number = n + L("单号");
    m.captions.serial = L("流水号");
    m.captions.date = n + L("日期");
    m.captions.warehouse = n + L("仓库");
    m.captions.handler = L("经办人员");
    m.captions.remark = L("业务备注");
    m.captions.amount = L("成本总金额");
    m.captions.operatorName = L("制单人员");
    return m;
}
} // namespace

StockBillMember StockBillMember::Assembly()
{
    // Assembly is the shared member with splits false, so the lines are the components taken out
    // to make the header product.
    StockBillMember m = headerProductMember(false);
    m.kind.setRights(218, 219, 220, 221, 222);
    return m;
}

StockBillMember StockBillMember::Disassembly()
{
    // Disassembly is the shared member with splits true: the header product goes out and the lines
    // come in.
    StockBillMember m = headerProductMember(true);
    m.kind.setRights(214, 215, 216, 217, 218);
    return m;
}

StockBillMember StockBillMember::Stocktake()
{
    StockBillMember m = base("Tckpd", "仓库盘点", "PD", "盘点主表", "盘点明细", "盘点");
    DocumentKind &k = m.kind;
    k.setRights(61, 62, 63, 64, 65);
    k.warehouseColumn = L("盘点仓库");
    // Stocktake is the only member with a scratch key and with linesFirst set.
    k.scratchKey = L("自动编号");
    k.linesFirst = true;
    k.reversalDirection = 0;   // a sheet moves no stock until it is applied
    // the book quantity rides along with the lines both ways
    k.changeGroups.fields = QStringList{L("现存数量")};
    k.saveGroups.fields = QStringList{L("现存数量")};
    m.dateColumn = L("盘点日期");
    // StocktakeRoad::LinesTotal fills 盈亏金额 with (counted − book) × price, not with quantity ×
    // price.
    m.amountColumn = L("盈亏金额");
    m.remarkColumn = L("备注");
    m.pickerCode = 50;
    m.pickerRequired = {{L("盘点仓库"), L("请选择盘点仓库~!")}};
    k.required = {{L("盘点仓库"), L("请选择盘点仓库~!")}, {L("经手人"), L("请选择经手人员~!")}};
    k.logNoun = L("仓库盘点");
    k.deleteLogText = L("删除仓库盘点单");
    // Besides %1, this question holds %2, which StocktakeRoad::SaveQuestion replaces with the
    // warehouse's name.
    k.saveQuestion = L("是否提交仓库（%2）盘点单据并保存数据？");
    k.savedMessage = L("保存仓库盘点数据成功~!");
    k.deleteQuestion = L("是否删除仓库盘点单（%1）?");
    k.deletedMessage = L("仓库盘点单（%1）已删除~!");
    m.searchEmptyMessage = L("请输入查询内容或选择盘点仓库~!");
    k.layoutName = L("仓库盘点");
    // This is the same template file named by the first entry of Tckpd's print menu.
    m.templateName = L("盘点库存点算单.apt");
    m.printDataSet = L("仓库盘点明细");
    m.printTitle = L("仓库盘点明细表");
    m.picture = L("y11.bmp");
    m.captions.number = L("盘点单号");
    m.captions.serial = L("流水单号");
    m.captions.date = L("盘点日期");
    m.captions.warehouse = L("仓库名字");
    m.captions.handler = L("点算员工");
    m.captions.remark = L("备注");
    m.captions.amount = L("盈亏总额");
    m.captions.operatorName = L("制单员");
    return m;
}

} // namespace warehouse
