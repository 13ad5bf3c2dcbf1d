// Opening a document by its number: its two-letter prefix names the form.
#include "FormRegistry.h"
#include "Globals.h"
#include "MainMenu.h"
#include "TGGSZ.h"
#include "TMain.h"
#include "Messages.h"
#include "Session.h"
#include <QVariant>
#include <QWidget>
#include "SystemNamespace.h"

namespace sys {

namespace {

struct BillKind {
    const char *prefix;
    const char *name;       // as the busy message names it
    const char *className;
};

const BillKind billKinds[] = {
    {"XS", "销售业务", "Txscc"},     {"XD", "销售订单", "Txsdj"},       {"XT", "销售退货", "Txsth"},
    {"CD", "采购订单", "Tcgdj"},     {"CG", "采购进仓", "Tcgjc"},       {"CT", "采购退货", "Tcgth"},
    {"PD", "仓库盘点", "Tckpd"},     {"DB", "仓库调拨", "Tckdb"},       {"JC", "仓库进仓", "Tckjc"},
    {"LL", "仓库领料", "Tckll"},     {"TL", "仓库退料", "Tcktl"},       {"SY", "仓库报损报溢", "Tcksy"},
    {"ZP", "仓库产品装配", "Tcpzp"}, {"CF", "仓库产品拆分", "Tcpcf"},   {"GZ", "往来单位挂账", "Twlgz"},
    {"FK", "业务付款", "Tywfk"},     {"SK", "业务收款", "Tskyw"},       {"SR", "收入单", "Tsryw"},
    {"ZC", "支出单", "Tkzyw"},       {"ZZ", "银行转账", "Tyhzz"},       {"YF", "预收预付管理", "Tyfk"},
    {"ZD", "组装DIY管理", "Tdiy"},   {"BZ", "维护业务管理", "Twx"},     {"WB", "外包业务管理", "Tywwb"},
    {"FX", "返修业务管理", "Twjfx"}, {"BJ", "业务报价管理", "Tywbj"},
};

// The right that opens the form from the menu.
int openRight(const QString &className)
{
    for (const MainMenu::Item &i : MainMenu::Items())
        if (QString::fromLatin1(i.form) == className)
            return i.right > 0 ? i.right : 0;
    return 0;
}

bool busy(const BillKind &k, QWidget *open)
{
    const QString prefix = QString::fromLatin1(k.prefix);
    if (prefix == QStringLiteral("FK") && G.PaymentEditing != 0)
        return true;
    if (prefix == QStringLiteral("SK") && G.ReceiptEditing != 0)
        return true;
    return open && open->property("editState").toInt() != 0;
}

} // namespace

QString TGGSZ::BillClassForNumber(const QString &number)
{
    if (number.size() != 17 && number.size() != 12)
        return QString();
    const QString prefix = number.left(2).trimmed();
    for (const BillKind &k : billKinds)
        if (prefix == QString::fromLatin1(k.prefix))
            return QString::fromLatin1(k.className);
    return QString();
}

void TGGSZ::OpenBillByNumber(const QString &number)
{
    const QString className = BillClassForNumber(number);
    if (className.isEmpty())
        return;
    const BillKind *kind = nullptr;
    for (const BillKind &k : billKinds)
        if (className == QString::fromLatin1(k.className))
            kind = &k;
    QWidget *open = FormRegistry::FindForm(className);
    if (busy(*kind, open)) {
        Messages::ShowBusy(QString::fromUtf8(kind->name));
        return;
    }
    if (!FormRegistry::Has(className) || !Main) {
        Messages::ShowInfo(Messages::NotInstalledText());
        return;
    }
    // a document is shown only to whom may open its form
    const int right = openRight(className);
    if (right > 0 && !Session::CheckRight(right))
        return;
    if (open) {
        // an open form keeps the documents it shows
        FormRegistry::ActivateForm(className);
        return;
    }
    G.OpenBillNo = number;
    G.OpenBillPending = 1;
    Main->OpenForm(className);
    // the form takes the number while it opens; nothing else may inherit it
    G.OpenBillPending = 0;
}

} // namespace sys
