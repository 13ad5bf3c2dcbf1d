// The payment and the receipt voucher: everything in which they differ.
#include "Voucher.h"
#include "FinanceNamespace.h"

namespace finance {

namespace {
// Turns a UTF-8 literal into a QString, so every Chinese table, column and message name below
// comes through as the same text the database and layouts use.
QString L(const char *s) { return QString::fromUtf8(s); }

// Fills in what both vouchers share, with most messages built around `word`; for example, 付款 gives
// the log noun 业务付款单, the layout 业务付款 and the template 业务付款票据-1.apt.
VoucherMember base(const char *className, const char *caption, const char *prefix, const char *header,
                   const char *lines, const char *word)
{
    VoucherMember m;
    m.word = L(word);
    DocumentKind &k = m.kind;
    k.className = L(className);
    k.caption = L(caption);
    k.prefix = L(prefix);
    k.headerTable = L(header);
    // The stored lines and the scratch lines use one table, and the view is that name plus VIEW,
    // for example 付款明细VIEW.
    k.lineTable = k.scratchTable = L(lines);
    k.lineView = L(lines) + L("VIEW");
    k.serialColumn = L("流水号");
    k.partnerColumn = L("往来单位");
    k.hasChange = false;
    k.storedLineAmount = L("本次结算");
    k.newNeedsServerTime = true;
    k.deleteNeedsServerTime = true;
    // a voucher has no settlement row of its own; it is audited like any document
    k.settleGuardOnChange = k.settleGuardOnDelete = false;
    k.auditGuardOnDelete = true;
    k.saveGroups.goodsLines = false;
    // Only these settlement columns are saved with the lines, since goodsLines is off.
    k.saveGroups.fields = QStringList{L("结算金额"), L("已结金额"), L("本次结算"), L("结算单据")};
    k.logNoun = L("业务") + m.word + L("单");
    k.saveQuestion = L("是否提交（{往来单位名称}）") + m.word + L("业务数据?");
    k.savedMessage = L("业务") + m.word + L("单（%1）新增成功~！");
    k.deleteQuestion = L("是否删除业务") + m.word + L("单（%1）?");
    k.deletedMessage = L("业务") + m.word + L("单（%1）删除成功~！");
    k.layoutName = L("业务") + m.word;
    m.templateName = L("业务") + m.word + L("票据-1.apt");
    m.printTitle = L("业务") + m.word + L("凭证");
    m.printDataSet = L(lines);
    return m;
}
} // namespace

// For example, text("是否删除", "单") on the payment gives 是否删除付款单.
QString VoucherMember::text(const char *before, const char *after) const
{
    return QString::fromUtf8(before) + word + QString::fromUtf8(after);
}

VoucherMember VoucherMember::Payment()
{
    VoucherMember m = base("Tywfk", "业务付款", "FK", "付款主表", "付款明细", "付款");
    DocumentKind &k = m.kind;
    k.rightNew = 102;
    k.rightDelete = 103;
    k.rightPrint = 104;
    k.rightOpen = 58;
    k.closeQuestion = L("业务付款正在新增或修改数据？选择 OK 窗口将自动关闭,数据将不保存~！");
    m.dateColumn = L("付款日期");
    m.dueColumn = L("应付金额");
    m.paidColumn = L("已付金额");
    m.prepaidSign = -1;
    // These are pointers to members of Globals, so the shared voucher code reads and writes the
    // payment's own scope shop and editing flag without knowing which voucher it serves.
    m.scopeShop = &Globals::PayScopeShopId;
    m.editing = &Globals::PaymentEditing;
    m.journalPlain = L("付款业务结算");
    m.journalPrepaid = L("付款业务(预付款结算)");
    m.journalIncome = false;
    m.emptyPartnerList = L("系统暂没有应付款数据~!");
    return m;
}

VoucherMember VoucherMember::Receipt()
{
    VoucherMember m = base("Tskyw", "业务收款", "SK", "收款主表", "收款明细", "收款");
    DocumentKind &k = m.kind;
    k.rightNew = 99;
    k.rightDelete = 100;
    k.rightPrint = 101;
    k.rightOpen = 57;
    // the receipt closes without a question
    m.dateColumn = L("收款日期");
    m.dueColumn = L("应收金额");
    m.paidColumn = L("已收金额");
    // With +1 the available prepayment is 联系资料.预付款 itself, while the payment's −1 negates it.
    m.prepaidSign = 1;
    m.scopeShop = &Globals::ReceiptScopeShopId;
    m.editing = &Globals::ReceiptEditing;
    m.journalPlain = L("收款业务结算");
    m.journalPrepaid = L("收款业务(预付款结算)");
    m.journalIncome = true;
    m.emptyPartnerList = L("系统暂没有应收款数据~!");
    return m;
}

} // namespace finance
