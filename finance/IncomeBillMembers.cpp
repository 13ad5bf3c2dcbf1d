// The income and expense vouchers: where they differ.
#include "IncomeBill.h"
#include "FinanceNamespace.h"

namespace finance {

namespace {
// Converts a UTF-8 literal to QString, so the Chinese table, field and message texts below keep
// their characters.
QString L(const char *s) { return QString::fromUtf8(s); }

// What both share; the texts are built around the member's words.
IncomeBillMember common(const QString &className, const QString &caption, const QString &prefix, const QString &word,
                        const QString &lineWord, const QString &lineTable)
{
    IncomeBillMember m;
    m.word = word;
    m.lineWord = lineWord;
    // k aliases m.kind, so every assignment through it lands in the member that is returned.
    DocumentKind &k = m.kind;
    k.className = className;
    k.caption = caption;
    k.prefix = prefix;
    // The header table is the header word plus 主表, e.g. 收入主表. The line view is the line table plus
    // VIEW, and the scratch table is the line table itself.
    k.headerTable = word + L("主表");
    k.lineTable = lineTable;
    k.lineView = lineTable + L("VIEW");
    k.scratchTable = lineTable;
    k.serialColumn = L("流水号");
    k.settleGuardOnChange = k.settleGuardOnDelete = false;   // nothing to settle
    // lines without a product; the shown names ride along in the scratch table
    k.saveGroups.goodsLines = k.changeGroups.goodsLines = false;
    k.saveGroups.fields = {L("类别"), L("部门"), L("说明"), L("金额")};
    // A change writes the four saved fields plus the two shown names, so a changed line keeps 科目名称
    // and 所属部门 with it.
    k.changeGroups.fields = k.saveGroups.fields + QStringList{L("科目名称"), L("所属部门")};
    k.required = {{L("账户"), L("请选择") + word + L("账户~!")}, {L("经手人"), L("请选择经办人员~!")}};
    k.positiveColumn = L("金额");
    k.positiveMessage = word + L("金额不能少于 0 ,请检查业务单据是否正确录入~!");
    k.logNoun = caption;
    k.saveQuestion = L("是否提交（%1）") + word + L("数据（") + word + L("总额：{总额显示}）?");
    k.savedMessage = caption + L("（%1）新增成功~！");
    k.deleteQuestion = L("是否删除") + caption + L("（%1）?");
    k.deletedMessage = caption + L("（%1）已成功删除~!");
    k.searchPartnerColumn = L("账户");
    k.searchNameTable = L("账户资料");
    m.lineQuestion = L("是否删除本行") + lineWord + L("明细数据？");
    m.printDataSet = lineWord + L("明细");
    m.printTitle = lineWord + L("单");
    return m;
}
} // namespace

IncomeBillMember IncomeBillMember::Income()
{
    // Here word and lineWord are both 收入. For the expense voucher they differ (开支 against 支出), so
    // the header messages and the line texts can use different words.
    IncomeBillMember m = common(L("Tsryw"), L("收入单"), L("SR"), L("收入"), L("收入"), L("收入明细"));
    m.kind.setRights(110, 111, 112, 113, 114);
    m.subjects = &TDM::Qincome;
    m.journalCategory = L("其它收入");
    m.income = true;
    m.templateName = L("其它收入票据-1.apt");
    return m;
}

IncomeBillMember IncomeBillMember::Expense()
{
    IncomeBillMember m = common(L("Tkzyw"), L("开支单"), L("ZC"), L("开支"), L("支出"), L("开支明细"));
    m.kind.setRights(105, 106, 107, 108, 109);
    // subjects is a pointer to member, so the voucher reads its subject list from whichever TDM
    // object it is applied to.
    m.subjects = &TDM::Qinout;
    m.journalCategory = L("其它开支");
    m.income = false;
    m.templateName = L("其它支出票据-1.apt");
    return m;
}

} // namespace finance
