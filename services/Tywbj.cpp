/*
 * Shows a general business quote (报价) on the shared QuoteForm. The constructor hides the
 * settlement badge and b9, and registers two print templates. BuildHeader binds the quote's header
 * fields and sets the Enter-key order. A click on a line's product, quantity or unit button
 * deletes that line. MakePrintRequest hands the lines and the trimmed header values, including the
 * handler's name, to the template.
 */
#include "Tywbj.h"
#include "BillBadge.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "ServicesNamespace.h"

namespace services {

namespace {
// Converts a UTF-8 literal, since all the Chinese text is passed as char strings.
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

Tywbj::Tywbj(QWidget *parent) : QuoteForm(Quotes::General(), parent)
{
    settleBadge->hide();
    b9->hide();
    e_search->clear();
    b7->setText(L("打印报价"));
    addPrintEntry(L("打印业务报价单"), L("业务报价单-1.apt"));
    addPrintEntry(L("打印客户普通收据"), L("普通客户收据.apt"));
    FormCreate();
    // Whenever the form leaves Browse, as for a new or edited quote, focus goes to the customer
    // box.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s != DocumentRoad::Browse)
            e_customer->setFocus();
    });
    resize(960, 580);
}

void Tywbj::BuildHeader(QGridLayout *p)
{
    bindText(p, 0, 0, L("报价单号："), L("单号"), true);
    QDateEdit *date = bindDate(p, 0, 2, L("报价日期："), L("报价日期"));
    QComboBox *emp = bindLookup(p, 0, 4, L("经办人员："), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    addCustomerBox(p, 1, 0, L("报价客户："));
    QLineEdit *contact = bindText(p, 1, 2, L("联 系 人："), L("联系人"));
    contact->setMaxLength(20);
    QLineEdit *phone = bindText(p, 1, 4, L("联系电话："), L("电话"));
    phone->setMaxLength(40);
    QLineEdit *address = bindText(p, 2, 0, L("联系地址："), L("地址"));
    address->setMaxLength(60);
    QLineEdit *subject = bindText(p, 2, 2, L("报价项目："), L("报价项目"));
    subject->setMaxLength(100);
    // The subject box is moved to row 2, column 3, spanning three columns so it gets the wide
    // space; the remark box below gets the same treatment.
    p->removeWidget(subject);
    p->addWidget(subject, 2, 3, 1, 3);
    e_amount = bindMoney(p, 3, 0, L("报价金额："), L("报价金额"));
    QLineEdit *remark = bindText(p, 3, 2, L("报价备注："), L("报价备注"));
    remark->setMaxLength(200);
    p->removeWidget(remark);
    p->addWidget(remark, 3, 3, 1, 3);
    setEnterOrder({e_customer, contact, phone, address, subject, date, emp, remark});
}

void Tywbj::LineButtonClick(int row, const QString &field)
{
    // Only the product, quantity and unit buttons delete; other columns' buttons do nothing here.
    if (field != L("商品名称") && field != L("数量") && field != L("单位"))
        return;
    DataSet &l = road().lines;
    // The clicked row becomes current before the question, so remove deletes that row.
    l.setRecNo(row);
    if (Messages::AskCancelled(L("是否删除本行数据~?")))
        return;
    l.remove();
    TotalsChanged();
}

PrintRequest Tywbj::MakePrintRequest(const QString &templateName)
{
    const DataSet &h = road().header;
    QString employee;
    DM->OpenIfClosed(DM->Qemp);
    // Scans the employee list for the handler's code; a later match overwrites an earlier one, and
    // no match leaves the name empty.
    for (int r = 0; r < DM->Qemp.recordCount(); ++r)
        if (Sql::toInt(DM->Qemp.valueAt(r, L("编号"))) == h.integer(L("经手人")))
            employee = DM->Qemp.valueAt(r, L("名字")).toString().trimmed();
    PrintRequest r;
    r.templateName = templateName;
    r.dataSets.append({L("报价明细"), &road().lines});
    r.variables = {{L("单据标题"), G.ShopName + L("销售单据")},
                   {L("报价标题"), G.ShopName + L("报价单")},
                   {L("客户名称"), h.text(L("客户")).trimmed()},
                   {L("联系人"), h.text(L("联系人")).trimmed()},
                   {L("客户电话"), h.text(L("电话")).trimmed()},
                   {L("客户地址"), h.text(L("地址")).trimmed()},
                   {L("报价项目"), h.text(L("报价项目")).trimmed()},
                   {L("报价单号"), h.text(L("单号")).trimmed()},
                   {L("报价日期"), h.value(L("报价日期")).toDate().toString(L("yyyy-MM-dd"))},
                   {L("经办人员"), employee},
                   {L("报价总额"), e_amount->text()}};
    return r;
}

} // namespace services
