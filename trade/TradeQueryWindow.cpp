/*
 * Shows purchase or sales documents read-only, driven by the TradeQuery::Side given at
 * construction. A search bar builds a Search for Listing; G1 lists Q1's documents with their
 * settlement flag, and the right side holds read-only detail boxes keyed by column plus G2 over Q2
 * with the current document's lines. Every list load goes through open, which keeps ShowCurrent
 * silent until Q1 stands on its first row; ShowCurrent then fills the detail, reopens Q2 with
 * Lines and copies the partner name to the quick search box when it changes. Warehouse and
 * employee names are read once in FormCreate.
 */
#include "TradeQueryWindow.h"
#include "FormParts.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

using namespace TradeQuery;

namespace {

// Auto-default is switched off; Enter in e1 reaches b2Click through its returnPressed connection.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Maps column 0, read as int, to the trimmed column 1; a repeated id keeps the last row's name.
// FormCreate calls it inside its DbError handler.
QHash<int, QString> names(const QString &sql)
{
    QHash<int, QString> out;
    QSqlQuery q = Sql::exec(DM->CON1(), sql);
    while (q.next())
        out.insert(Sql::toInt(q.value(0)), q.value(1).toString().trimmed());
    return out;
}

} // namespace

// side_ is kept by reference, so side must outlive the window; Side::Purchase and Side::Sales
// return statics that do.
TradeQueryWindow::TradeQueryWindow(const Side &side, QWidget *parent) : QWidget(parent), side_(side)
{
    setObjectName(side_.className);
    setWindowTitle(side_.caption);
    Q1.setParent(this);
    Q2.setParent(this);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    auto *bar = new QHBoxLayout;
    bExit = button(this, "bExit", QStringLiteral("退出"));
    b1 = button(this, "b1", QStringLiteral("选择查询机构"));
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setMinimumWidth(150);
    cb1 = new QComboBox(this);
    cb1->setObjectName(QStringLiteral("cb1"));
    // Item order must match SearchKind: index 0 is the partner search, index 1 the number search,
    // as b2Click maps it.
    cb1->addItems({side_.partnerKindCaption, side_.numberKindCaption});
    c1 = new QCheckBox(QStringLiteral("按日期"), this);
    c1->setObjectName(QStringLiteral("c1"));
    auto dateEdit = [this](const char *name) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return d;
    };
    t1 = dateEdit("t1");
    t2 = dateEdit("t2");
    b2 = button(this, "b2", QStringLiteral("查询"));
    bar->addWidget(bExit);
    bar->addWidget(b1);
    bar->addWidget(e1);
    bar->addWidget(cb1);
    bar->addWidget(c1);
    bar->addWidget(t1);
    bar->addWidget(new QLabel(QStringLiteral("至"), this));
    bar->addWidget(t2);
    bar->addWidget(b2);
    bar->addStretch(1);
    root->addLayout(bar);

    auto *split = new QSplitter(Qt::Horizontal, this);
    G1 = new Grid(split);
    G1->setObjectName(QStringLiteral("G1"));
    G1->view()->setObjectName(QStringLiteral("gv1"));
    GridColumn settled = GridColumn::number(QStringLiteral("结算"), GridColumn::Bool, QStringLiteral("结算"), 40);
    G1->setColumns({GridColumn::text(QStringLiteral("单号"), QStringLiteral("单号"), 145),
                    GridColumn::text(QStringLiteral("名称"), QStringLiteral("名称"), 100),
                    GridColumn::number(side_.dateColumn, GridColumn::Date, side_.dateColumn, 80),
                    GridColumn::number(side_.paidColumn, GridColumn::Money, side_.paidColumn, 85), settled});
    G1->setFooter({{side_.paidColumn, GridSummary::Sum, QStringLiteral("#.00")},
                   {QStringLiteral("单号"), GridSummary::Count, QStringLiteral("业务= # 单")}});
    G1->setDataSet(&Q1);

    auto *right = new QWidget(split);
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QGridLayout;
    // Each pair is a column of Q1 and its caption; the column is also the key in detail, which
    // ShowCurrent uses to choose a format.
    const QList<QPair<QString, QString>> boxes = {
        {QStringLiteral("单号"), QStringLiteral("单号")},           {QStringLiteral("流水号"), QStringLiteral("流水号")},
        {QStringLiteral("名称"), QStringLiteral("名称")},           {side_.warehouseColumn, side_.warehouseCaption},
        {side_.personColumn, side_.personCaption},               {side_.dateColumn, side_.dateColumn},
        {side_.termColumn, side_.termColumn},                    {QStringLiteral("开票税率"), QStringLiteral("开票税率")},
        {side_.totalColumn, side_.totalColumn},                  {side_.paidColumn, side_.paidColumn},
        {QStringLiteral("备注"), QStringLiteral("备注")},
    };
    for (int i = 0; i < boxes.size(); ++i) {
        auto *e = new QLineEdit(right);
        e->setReadOnly(true);
        e->setObjectName(QStringLiteral("d_") + boxes[i].first);
        detail.insert(boxes[i].first, e);
        // Two boxes per row: i = 3 lands on row 1 with its label in column 2 and box in column 3;
        // the eleventh, 备注 (i = 10), is alone on row 5 and spans three columns.
        const int row = i / 2, col = (i % 2) * 2;
        panel->addWidget(new QLabel(boxes[i].second, right), row, col);
        panel->addWidget(e, row, col + 1, 1, i == boxes.size() - 1 ? 3 : 1);
    }
    rl->addLayout(panel);
    G2 = new Grid(right);
    G2->setObjectName(QStringLiteral("G2"));
    G2->view()->setObjectName(QStringLiteral("gv2"));
    // An empty lineAmountColumn marks the purchase side: its lines carry no amount, so 小计 is
    // computed per row, e.g. 数量 3 × 价格 12.50 = 37.50, and the footer sums that field.
    const bool sales = !side_.lineAmountColumn.isEmpty();
    GridColumn amount = sales ? GridColumn::number(side_.lineAmountColumn, GridColumn::Money, side_.lineAmountColumn, 80)
                              : GridColumn::number(QStringLiteral("小计"), GridColumn::Money, QStringLiteral("小计"), 80);
    if (!sales)
        amount.calc = [](const DataSet &ds, int row) {
            return QVariant::fromValue(Money::fromVariant(ds.valueAt(row, QStringLiteral("数量")))
                                       * Money::fromVariant(ds.valueAt(row, QStringLiteral("价格"))));
        };
    auto t = [](const char *f, int w) { return GridColumn::text(QString::fromUtf8(f), QString::fromUtf8(f), w); };
    auto n = [](const char *f, GridColumn::Kind k, int w) { return GridColumn::number(QString::fromUtf8(f), k, QString::fromUtf8(f), w); };
    G2->setColumns({t("类别", 70), t("品名", 140), n("件数", GridColumn::Qty, 50), t("件单位", 45), n("件数量", GridColumn::Qty, 50),
                    n("数量", GridColumn::Qty, 60), t("单位", 40), n("价格", GridColumn::Money, 70), amount, t("备注", 80),
                    t("订单号", 120), n("质保天", GridColumn::Int, 50), t("质保期", 70), n("商品编号", GridColumn::Int, 60),
                    t("料号", 70), t("条形码", 100), t("规格", 70)});
    G2->setFooter({{QStringLiteral("数量"), GridSummary::Sum, QStringLiteral("数量=#.##")},
                   {QStringLiteral("品名"), GridSummary::Count, QStringLiteral("商品种类=#")},
                   {amount.field, GridSummary::Sum, QStringLiteral("金额=#.##")}});
    G2->setDataSet(&Q2);
    rl->addWidget(G2, 1);
    split->addWidget(G1);
    split->addWidget(right);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({490, 610});   // the list shows all its columns
    root->addWidget(split, 1);
    resize(1100, 600);

    FormParts::closeOnClick(bExit, this);
    connect(b1, &QPushButton::clicked, this, &TradeQueryWindow::b1Click);
    connect(b2, &QPushButton::clicked, this, &TradeQueryWindow::b2Click);
    connect(e1, &QLineEdit::returnPressed, this, &TradeQueryWindow::b2Click);
    // Both a row change and a reset of Q1 refresh the detail; open keeps them silent while
    // loading.
    connect(&Q1, &DataSet::currentChanged, this, &TradeQueryWindow::ShowCurrent);
    connect(&Q1, &DataSet::reset, this, &TradeQueryWindow::ShowCurrent);
    connect(G1, &Grid::rowDoubleClicked, this, &TradeQueryWindow::G1DblClick);
    // With partnerOnClick a click copies the partner even on the current row, whereas ShowCurrent
    // copies only when the partner changes.
    if (side_.partnerOnClick)
        connect(G1->view(), &QTreeView::clicked, this, [this] { copyPartner(); });

    FormCreate();
}

void TradeQueryWindow::FormCreate()
{
    const QDate today = QDate::currentDate();
    // The range starts at G.MonthStartDate when valid, else at the first of this month, and ends
    // today.
    t1->setDate(G.MonthStartDate.isValid() ? G.MonthStartDate : Numbers::MonthStart(today));
    t2->setDate(today);
    try {
        // Read once here: ids added later show as blank in the detail until the window is built
        // again.
        warehouses_ = names(QStringLiteral("select 编号,仓库 from 企业仓库"));
        persons_ = names(QStringLiteral("select 编号,名字 from 雇员资料"));
        open(Opening(side_));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void TradeQueryWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only program-driven shows reset the scope; spontaneous ones from the window system, such as
    // restoring a minimised window, leave the chosen scope alone.
    if (side_.defaultScopeOnShow && !e->spontaneous())
        Session::SetDefaultScopeFilter();
}

void TradeQueryWindow::b1Click()
{
    Session::ShowScopeDialog(1);
}

void TradeQueryWindow::b2Click()
{
    if (NeedsText(e1->text(), c1->isChecked())) {
        Messages::ShowInfo(QStringLiteral("不组合日期查询需输入查询条件~!"));
        e1->setFocus();
        return;
    }
    Search s;
    s.text = e1->text();
    // Index 1 is ByNumber; anything else, including -1 for an empty combo, searches by partner.
    s.kind = cb1->currentIndex() == 1 ? ByNumber : ByPartner;
    s.byDate = c1->isChecked();
    s.from = t1->date();
    s.to = t2->date();
    try {
        open(Listing(side_, s));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// Lets errors from Q1 reach the caller; opening_ is cleared before rethrowing, otherwise
// ShowCurrent would stay silent for good.
void TradeQueryWindow::open(const Statement &st)
{
    // the detail follows once the new list stands, not at each signal on the way
    opening_ = true;
    try {
        Q1.openSql(DM->CON1(), st.sql, st.params);
        Q1.first();
    } catch (...) {
        opening_ = false;
        throw;
    }
    opening_ = false;
    // No trimmed bill number, nor the empty one of an empty list, can equal a lone newline, which
    // is what forces the reload.
    shownBill_ = QStringLiteral("\n");   // lines read again even for the same document
    ShowCurrent();
}

void TradeQueryWindow::ShowCurrent()
{
    if (opening_)
        return;
    const bool any = Q1.isActive() && !Q1.isEmpty();
    const QString bill = any ? Q1.text(QStringLiteral("单号")).trimmed() : QString();
    // A repeated signal for the bill already shown does nothing.
    if (bill == shownBill_)
        return;
    shownBill_ = bill;
    auto money = [](const QVariant &v) { return FloatFormat::format(G.MoneyFormat, Money::fromVariant(v)); };
    for (auto it = detail.begin(); it != detail.end(); ++it) {
        if (!any) {
            it.value()->clear();
            continue;
        }
        const QString &f = it.key();
        const QVariant v = Q1.value(f);
        QString text;
        // Warehouse and person columns hold ids shown by name from the maps read in FormCreate; an
        // unknown id gives an empty box.
        if (f == side_.warehouseColumn)
            text = warehouses_.value(Sql::toInt(v));
        else if (f == side_.personColumn)
            text = persons_.value(Sql::toInt(v));
        else if (f == side_.dateColumn)
            text = v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
        else if (f == side_.termColumn)
            text = FloatFormat::format(QStringLiteral("#天"), Money::fromVariant(v));
        else if (f == QStringLiteral("开票税率"))
            text = FloatFormat::format(QStringLiteral("#.##"), Money::fromVariant(v)) + QLatin1Char('%');
        else if (f == side_.totalColumn || f == side_.paidColumn)
            text = money(v);
        else
            text = v.toString().trimmed();
        it.value()->setText(text);
    }
    // A failure reading the lines only closes Q2 and shows no message, so the detail stays filled
    // while the line grid is empty.
    try {
        if (any) {
            const Statement st = Lines(side_, bill);
            Q2.openSql(DM->CON1(), st.sql, st.params);
        } else {
            Q2.close();
        }
    } catch (const DbError &) {
        Q2.close();
    }
    const QString partner = any ? Q1.text(QStringLiteral("名称")).trimmed() : QString();
    // Copying only on change lets the operator edit the quick search box while moving through
    // documents of the same partner.
    if (partner != lastPartner_) {
        lastPartner_ = partner;
        copyPartner();
    }
}

void TradeQueryWindow::copyPartner()
{
    // Nothing is copied from an empty or closed list, nor when there is no quick search box.
    if (!Q1.isActive() || Q1.isEmpty())
        return;
    if (Session::QuickSearchBox())
        Session::QuickSearchBox()->setText(Q1.text(QStringLiteral("名称")).trimmed());
}

void TradeQueryWindow::G1DblClick()
{
    // Opens the current bill by its trimmed 单号 unless Guards::NoDataToOperate(Q1) holds.
    if (Guards::NoDataToOperate(Q1))
        return;
    Session::OpenBillByNumber(Q1.text(QStringLiteral("单号")).trimmed());
}

} // namespace trade
