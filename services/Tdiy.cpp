/*
 * The assembly quotation form built on QuoteForm. It builds the header grid and a hidden templates
 * panel that takes the line grid's place, and it routes menu actions to the quotation object
 * behind quote(). Templates are quotations whose status is Quotes::Template. The panel lists them
 * with their lines, and choosing one empties the current lines and loads the template's. The
 * profit toggle profit_ is shared by the grid's cost columns, the header's cost and profit boxes
 * and the printout. Removing, adding and importing lines are refused in Browse, and when they
 * succeed they end with TotalsChanged.
 */
#include "Tdiy.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include "ServicesNamespace.h"

namespace services {

namespace {
// The Chinese literals in this file are UTF-8; this turns them into QString for captions, column
// names and SQL.
QString L(const char *s) { return QString::fromUtf8(s); }

// Finds the display name of an id in a lookup list by a linear scan, opening the list first if it
// is closed. The first row whose key matches wins; an id with no row gives an empty name.
QString lookupName(DataSet &lookup, const QString &key, int id, const QString &name)
{
    DM->OpenIfClosed(lookup);
    for (int r = 0; r < lookup.recordCount(); ++r)
        if (Sql::toInt(lookup.valueAt(r, key)) == id)
            return lookup.valueAt(r, name).toString().trimmed();
    return QString();
}
} // namespace

Tdiy::Tdiy(QWidget *parent) : QuoteForm(Quotes::Assembly(), parent)
{
    settleBadge->hide();
    e_search->setText(L("模板"));
    addPrintEntry(L("打印客户报价单-1"), L("组装电脑报价单-1.apt"));
    addPrintEntry(L("打印客户报价单-2"), L("组装电脑报价单-2.apt"));
    b7->setText(L("打印报价"));
    QMenu *more = moreMenu();
    a_profit = more->addAction(L("显示组装业务利润"));
    a_templates = more->addAction(L("调用系统装机模板"));
    a_convert = more->addAction(L("自动生成销售单据"));
    connect(a_profit, &QAction::triggered, this, &Tdiy::N1Click);
    connect(a_templates, &QAction::triggered, this, &Tdiy::N3Click);
    connect(a_convert, &QAction::triggered, this, &Tdiy::N7Click);

    // the line grid's own menu
    auto *lineMenu = new QMenu(this);
    a_pick = lineMenu->addAction(L("选择商品"));
    a_removeLine = lineMenu->addAction(L("删除行"));
    a_addLine = lineMenu->addAction(L("新增行"));
    connect(a_pick, &QAction::triggered, this, &Tdiy::OpenGoodsPicker);
    connect(a_removeLine, &QAction::triggered, this, &Tdiy::MenuItem1Click);
    connect(a_addLine, &QAction::triggered, this, &Tdiy::N2Click);
    // The popup is placed at the click point, mapped from the viewport to screen coordinates, so
    // it opens where the user right-clicked.
    gv1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gv1->view(), &QWidget::customContextMenuRequested, this,
            [this, lineMenu](const QPoint &at) { lineMenu->popup(gv1->view()->viewport()->mapToGlobal(at)); });

    buildTemplatePanel();
    FormCreate();
    // c_status is only set by BuildHeader, so the header must already be built when this connect
    // runs.
    connect(c_status, &QComboBox::currentTextChanged, this, &Tdiy::updateLabels);
    // Entering 新增 or 修改 puts the cursor in the customer box.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s != DocumentRoad::Browse)
            e_customer->setFocus();
    });
    // the profit boxes follow the footer in every state
    connect(gv1->model(), &GridModel::summariesChanged, this, [this] {
        // Only in Browse: in the edit states the line actions call TotalsChanged themselves.
        if (road().state() == DocumentRoad::Browse)
            TotalsChanged();
    });
    resize(980, 620);
}

void Tdiy::BuildHeader(QGridLayout *p)
{
    // Captions sit in columns 0, 2 and 4 with their boxes one column to the right; the label
    // lookups below rely on this layout.
    bindText(p, 0, 0, L("报价单号："), L("单号"), true);
    bindText(p, 0, 2, L("流水单号："), L("流水号"), true);
    c_status = bindChoice(p, 0, 4, L("业务状态："), L("状态"), {Quotes::New, Quotes::Sold, Quotes::Void, Quotes::Template}, false);
    addCustomerBox(p, 1, 0, L("装机客户："));
    e_phone = bindText(p, 1, 2, L("联系电话："), L("电话"));
    e_phone->setMaxLength(Quotes::PhoneWidth);
    e_address = bindText(p, 1, 4, L("联系地址："), L("地址"));
    e_address->setMaxLength(Quotes::AddressWidth);
    // The caption labels are kept so that updateLabels can rename them for a template;
    // qobject_cast gives null if a cell holds no label.
    l_customer = qobject_cast<QLabel *>(p->itemAtPosition(1, 0)->widget());
    l_phone = qobject_cast<QLabel *>(p->itemAtPosition(1, 2)->widget());
    l_address = qobject_cast<QLabel *>(p->itemAtPosition(1, 4)->widget());
    QComboBox *ware = bindLookup(p, 2, 0, L("组装仓库："), L("仓库"), &DM->Qware, L("编号"), L("仓库"));
    QComboBox *emp = bindLookup(p, 2, 2, L("经办人员："), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    d_date = bindDate(p, 2, 4, L("报价日期："), L("录入日期"));
    e_amount = bindMoney(p, 3, 0, L("报价金额："), L("金额"));
    captionLabel(p, 3, 2, L("装机成本："));
    // Cost and profit are shown but not bound to any column: ProfitTotalsChanged writes them, and
    // they stay read-only.
    e_cost = new QLineEdit(this);
    e_cost->setObjectName(L("e_cost"));
    e_cost->setReadOnly(true);
    e_cost->setAlignment(Qt::AlignRight);
    p->addWidget(e_cost, 3, 3);
    captionLabel(p, 3, 4, L("利　　润："));
    e_profit = new QLineEdit(this);
    e_profit->setObjectName(L("e_profit"));
    e_profit->setReadOnly(true);
    e_profit->setAlignment(Qt::AlignRight);
    p->addWidget(e_profit, 3, 5);
    QLineEdit *remark = bindText(p, 4, 0, L("备注说明："), L("备注"));
    remark->setMaxLength(200);
    // The remark is moved so that it spans columns 1 to 5 of its row instead of a single cell.
    p->removeWidget(remark);
    p->addWidget(remark, 4, 1, 1, 5);
    // Enter moves through these boxes in this order; the number, status, date and amount boxes are
    // left out.
    setEnterOrder({e_customer, e_phone, e_address, ware, emp, remark});
}

void Tdiy::buildTemplatePanel()
{
    templatePanel = new QFrame(this);
    templatePanel->setObjectName(L("templatePanel"));
    templatePanel->setFrameShape(QFrame::StyledPanel);
    templatePanel->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(templatePanel);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(L("系统装机模板"), templatePanel);
    title->setStyleSheet(L("font-weight: bold;"));
    bar->addWidget(title);
    bar->addStretch();
    e_templateSearch = new QLineEdit(templatePanel);
    e_templateSearch->setObjectName(L("e_templateSearch"));
    e_templateSearch->setFixedWidth(160);
    bar->addWidget(e_templateSearch);
    b_templateSearch = new QPushButton(L("查询"), templatePanel);
    b_templateSearch->setObjectName(L("b_templateSearch"));
    b_templateChoose = new QPushButton(L("选择"), templatePanel);
    b_templateChoose->setObjectName(L("b_templateChoose"));
    b_templateClose = new QPushButton(L("关闭"), templatePanel);
    b_templateClose->setObjectName(L("b_templateClose"));
    bar->addWidget(b_templateSearch);
    bar->addWidget(b_templateChoose);
    bar->addWidget(b_templateClose);
    v->addLayout(bar);
    using C = GridColumn;
    gvTemplates = new Grid(templatePanel);
    gvTemplates->setObjectName(L("gvTemplates"));
    gvTemplates->setColumns({C::text(L("单号"), L("模板单号"), 140), C::text(L("客户名称"), L("模板名称"), 200),
                             C::text(L("备注"), L("模板说明"), 320), C::number(L("金额"), C::Money, L("模板金额"), 100)});
    gvTemplates->setDataSet(&qTemplates_);
    v->addWidget(gvTemplates, 1);
    gvTemplateLines = new Grid(templatePanel);
    gvTemplateLines->setObjectName(L("gvTemplateLines"));
    gvTemplateLines->setColumns({C::text(L("类别"), L("类别"), 70), C::text(L("商品名称"), L("商品名称"), 260),
                                 C::number(L("数量"), C::Int, L("数量"), 60), C::text(L("单位"), L("单位"), 50),
                                 C::number(L("价格"), C::Money, L("价格"), 90), C::text(L("保修说明"), L("保修说明"), 100)});
    gvTemplateLines->setDataSet(&qTemplateLines_);
    v->addWidget(gvTemplateLines, 1);
    mainLayout->addWidget(templatePanel, 1);
    templatePanel->hide();
    connect(b_templateSearch, &QPushButton::clicked, this, &Tdiy::TemplateSearchClick);
    connect(e_templateSearch, &QLineEdit::returnPressed, this, &Tdiy::TemplateSearchClick);
    connect(gvTemplates->view(), &QTreeView::clicked, this, &Tdiy::TemplateClick);
    connect(b_templateChoose, &QPushButton::clicked, this, &Tdiy::TemplateChooseClick);
    connect(b_templateClose, &QPushButton::clicked, this, [this] {
        templatePanel->hide();
        gv1->show();
    });
}

void Tdiy::updateLabels()
{
    // While the status box shows the template status, the customer caption names the template and
    // phone and address read 免填; any other status restores the customer captions.
    const bool isTemplate = c_status->currentText() == Quotes::Template;
    l_customer->setText(isTemplate ? L("模板名称：") : L("装机客户："));
    l_phone->setText(isTemplate ? L("免    填：") : L("联系电话："));
    l_address->setText(isTemplate ? L("免    填：") : L("联系地址："));
}

void Tdiy::DocumentShown()
{
    // When a document is shown, the captions follow its status and the cost and profit boxes
    // follow its lines.
    updateLabels();
    TotalsChanged();
}

void Tdiy::StateApplied()
{
    const bool editing = road().state() != DocumentRoad::Browse;
    // a template keeps its status while it is changed; the date is the last save's
    c_status->setEnabled(!(road().state() == DocumentRoad::Modify && quote().IsTemplate()));
    // The date box is disabled in every state.
    d_date->setEnabled(false);
    // Leaving the edit states closes the templates panel and brings back the line grid.
    if (!editing) {
        templatePanel->hide();
        gv1->show();
    }
    updateLabels();
}

void Tdiy::ProfitTotalsChanged(Money cost, Money profit)
{
    e_cost->setText(FloatFormat::format(G.MoneyFormat, cost));
    e_profit->setText(FloatFormat::format(G.MoneyFormat, profit));
}

void Tdiy::N1Click()
{
    // Toggles the cost, cost total and profit columns together with the menu caption. The new
    // profit_ also decides what TotalsChanged passes on and what the printout shows.
    profit_ = !profit_;
    for (const char *f : {"成本", "成本总计", "利润"})
        gv1->setColumnVisible(L(f), profit_);
    a_profit->setText(profit_ ? L("取消组装业务利润") : L("显示组装业务利润"));
    TotalsChanged();
}

void Tdiy::LineButtonClick(int row, const QString &field)
{
    // Only the product name and quantity cells open the picker; the clicked row is made current
    // before it opens.
    if (field != L("商品名称") && field != L("数量"))
        return;
    road().lines.setRecNo(row);
    OpenGoodsPicker();
}

void Tdiy::MenuItem1Click()
{
    DataSet &l = road().lines;
    // Nothing is removed in Browse or from an empty line list, and the question can still cancel.
    if (road().state() == DocumentRoad::Browse || Guards::NoDataToOperate(l))
        return;
    if (Messages::AskCancelled(L("是否删除本行数据~?")))
        return;
    l.remove();
    TotalsChanged();
}

void Tdiy::N2Click()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    if (Messages::AskCancelled(L("是否新增行数据~?")))
        return;
    quote().AppendCustomLine();
    TotalsChanged();
}

void Tdiy::N3Click()
{
    if (road().state() == DocumentRoad::Browse) {
        Messages::ShowInfo(L("调用模板组装单据状态须在新增或修改状态下 ~!"));
        return;
    }
    // Templates import only into a quotation whose status is Quotes::New; the focus goes to the
    // status box so it can be changed.
    if (quote().Status() != Quotes::New) {
        Messages::ShowInfo(L("调用模板组装单据状态须为 新装报价 ~!"));
        c_status->setFocus();
        return;
    }
    try {
        // the templates of every organisation
        DM->OpenSql(qTemplates_, L("select * from diy主表 where 状态=? order by autoid"), {Quotes::Template});
        // The lines grid follows the current template row. On a database error the panel is not
        // shown and the line grid stays.
        showTemplateLines();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    gv1->hide();
    templatePanel->show();
    templatePanel->raise();
}

void Tdiy::TemplateSearchClick()
{
    // The text is wrapped for a contains match, and ilike makes the match on name or remark
    // case-insensitive, still only among templates. On an error the panel keeps its last rows.
    const QString pattern = Sql::likeContains(e_templateSearch->text());
    try {
        DM->OpenSql(qTemplates_, L("select * from diy主表 where (客户名称 ilike ? or 备注 ilike ?) and 状态=? order by autoid"),
                    {pattern, pattern, Quotes::Template});
        showTemplateLines();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tdiy::TemplateClick()
{
    try {
        showTemplateLines();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tdiy::showTemplateLines()
{
    // The number of the current template row selects its lines, in autoid order. Any DbError
    // passes to the caller, which reports it.
    const QString no = qTemplates_.isEmpty() ? QString() : qTemplates_.text(L("单号")).trimmed();
    DM->OpenSql(qTemplateLines_, L("select * from diy明细 where 单号=? order by autoid"), {no});
}

void Tdiy::TemplateChooseClick()
{
    // Refused in Browse or with no template rows. The name and number are read from the current
    // template row before the question.
    if (road().state() == DocumentRoad::Browse || Guards::NoDataToOperate(qTemplates_))
        return;
    const QString name = qTemplates_.text(L("客户名称")).trimmed();
    const QString source = qTemplates_.text(L("单号")).trimmed();
    if (Messages::AskCancelled(L("是否导入模板(") + name + L(")为配置单数据,数据导入") + L("前会自动清空现有数据~!")))
        return;
    DataSet &l = road().lines;
    // Every current line is removed, taking the first row each time, before the template's lines
    // are loaded.
    while (!l.isEmpty()) {
        l.first();
        l.remove();
    }
    templatePanel->hide();
    gv1->show();
    try {
        // The quotation loads the lines of the chosen template number into the document.
        quote().LoadTemplateLines(source);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    TotalsChanged();
    Messages::ShowInfo(L("模板(") + name + L(")成功导入~!"));
}

void Tdiy::N7Click()
{
    try {
        // The quotation builds the sales document; a database error shows only the submit-failed
        // message.
        quote().ConvertToSale();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

PrintRequest Tdiy::MakePrintRequest(const QString &templateName)
{
    const DataSet &h = road().header;
    PrintRequest r;
    r.templateName = templateName;
    // The template sees the document lines under the name 组装明细.
    r.dataSets.append({L("组装明细"), &road().lines});
    // With profit hidden, cost and profit print as zero. When shown, profit is the total less the
    // cost: a 5000 quotation costing 4200 prints 800.
    const Money cost = profit_ ? quote().CostTotal() : Money();
    const Money profit = profit_ ? quote().Total() - quote().CostTotal() : Money();
    // Warehouse and employee names come from the lookup lists by the header's ids. The date prints
    // as yyyy-MM-dd and the total as the amount box shows it.
    r.variables = {{L("单据标题"), G.ShopName + L("组装单")},
                   {L("客户名称"), h.text(L("客户名称")).trimmed()},
                   {L("客户电话"), h.text(L("电话")).trimmed()},
                   {L("客户地址"), h.text(L("地址")).trimmed()},
                   {L("报价仓库"), lookupName(DM->Qware, L("编号"), h.integer(L("仓库")), L("仓库"))},
                   {L("备注"), h.text(L("备注")).trimmed()},
                   {L("流水单号"), h.text(L("流水号")).trimmed()},
                   {L("报价单号"), h.text(L("单号")).trimmed()},
                   {L("报价日期"), d_date->date().toString(L("yyyy-MM-dd"))},
                   {L("经办人员"), lookupName(DM->Qemp, L("编号"), h.integer(L("经手人")), L("名字"))},
                   {L("报价总额"), e_amount->text()},
                   {L("成本总额"), FloatFormat::format(G.MoneyFormat, cost)},
                   {L("组装利润"), FloatFormat::format(G.MoneyFormat, profit)}};
    return r;
}

} // namespace services
