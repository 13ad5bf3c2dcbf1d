/*
 * Lets the user find stock that has gone wrong and trace where it came from. The upper grid
 * (stock) lists rows of 仓库库存VIEW, limited to the organisation's warehouses through
 * G.ShopWhereFilter; the lower grid (ledger) lists one product's movements in one warehouse, taken
 * from 商品流通VIEW. The constructor opens the negative rows at once. b2Click re-runs the upper query
 * by name or category and closes the ledger. b4Click, from the button or a double click on the
 * upper grid, fills the ledger for the current stock row, optionally within the date range. A
 * double click on a ledger row opens that document by its number.
 */
#include "Tspgz.h"
#include "FormParts.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
// The trailing space lets callers append "where …" directly; the left join keeps stock rows whose
// warehouse has no row in 企业仓库, with 仓库名称 left null.
const QString StockColumns = QStringLiteral("select v.数量, v.仓库, w.仓库 as 仓库名称, v.品名, v.类别, v.单位, v.商品编号 "
                                            "from 仓库库存VIEW v left join 企业仓库 w on w.编号=v.仓库 ");
} // namespace

Tspgz::Tspgz(QWidget *parent) : QWidget(parent)
{
    setObjectName(L("Tspgz"));
    setWindowTitle(L("仓库商品异常跟踪"));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    auto *bar = new QHBoxLayout;
    f0 = new QComboBox(this);
    f0->setObjectName(L("f0"));
    f0->addItems({L("商品名称"), L("商品类别")});
    f1 = new QComboBox(this);
    f1->setObjectName(L("f1"));
    f1->setEditable(true);
    f1->setMinimumWidth(180);
    b2 = new QPushButton(L("查询"), this);
    b2->setObjectName(L("b2"));
    c_negative = new QCheckBox(L("只限于负数库存"), this);
    c_negative->setObjectName(L("c_negative"));
    c_negative->setChecked(true);
    c1 = new QCheckBox(L("按日期"), this);
    c1->setObjectName(L("c1"));
    d_from = new QDateEdit(this);
    d_to = new QDateEdit(this);
    for (QDateEdit *d : {d_from, d_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(L("yyyy-MM-dd"));
    }
    d_from->setObjectName(L("d_from"));
    d_to->setObjectName(L("d_to"));
    d_to->setDate(QDate::currentDate());
    d_from->setDate(yearAgo());
    b4 = new QPushButton(L("跟踪"), this);
    b4->setObjectName(L("b4"));
    auto *exit = new QPushButton(L("退出"), this);
    // The 至 label is created inline and parented to the form, so the form owns it like the other
    // widgets.
    for (QWidget *w : std::initializer_list<QWidget *>{f0, f1, b2, c_negative, c1, d_from, new QLabel(L("至"), this), d_to, b4})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(exit);
    main->addLayout(bar);

    auto *split = new QSplitter(Qt::Vertical, this);
    gv1 = new Grid(split);
    gv1->setObjectName(L("gv1"));
    gv1->setColumns({GridColumn::number(L("数量"), GridColumn::Qty, L("数量"), 80), GridColumn::text(L("仓库名称"), L("仓库"), 100),
                     GridColumn::text(L("品名"), L("品名"), 200), GridColumn::text(L("类别"), L("类别"), 100),
                     GridColumn::text(L("单位"), L("单位"), 60), GridColumn::number(L("商品编号"), GridColumn::Int, L("商品编号"), 80)});
    gv2 = new Grid(split);
    gv2->setObjectName(L("gv2"));
    // 业务仓库 is read into the ledger but kept hidden.
    GridColumn where = GridColumn::text(L("业务仓库"), L("业务仓库"), 80);
    where.visible = false;
    gv2->setColumns({GridColumn::text(L("说明"), L("说明"), 100), GridColumn::text(L("单号"), L("单号"), 150),
                     GridColumn::number(L("日期"), GridColumn::DateTime, L("日期"), 140),
                     GridColumn::number(L("进仓"), GridColumn::Qty, L("进仓"), 80),
                     GridColumn::number(L("出仓"), GridColumn::Qty, L("出仓"), 80), where});
    gv2->setFooter({{L("进仓"), GridSummary::Sum, L("#.##")}, {L("出仓"), GridSummary::Sum, L("#.##")}});
    // stocktaking rows stand out: they set the stock rather than move it
    gv2->setRowStyle([](const GridModel &m, int row) {
        const DataSet *d = m.dataSet();
        return d && d->valueAt(row, QStringLiteral("说明")).toString().trimmed() == QStringLiteral("仓库盘点");
    });
    main->addWidget(split, 1);
    gv1->setDataSet(&stock);
    gv2->setDataSet(&ledger);

    connect(b2, &QPushButton::clicked, this, &Tspgz::b2Click);
    connect(f1->lineEdit(), &QLineEdit::returnPressed, this, &Tspgz::b2Click);
    connect(b4, &QPushButton::clicked, this, &Tspgz::b4Click);
    connect(gv1, &Grid::rowDoubleClicked, this, [this](int) { b4Click(); });
    connect(gv2, &Grid::rowDoubleClicked, this, &Tspgz::Gv2DblClick);
    // A single click passes the grid's current row, which may be -1; Gv2CellClick checks the
    // range.
    connect(gv2->view(), &QAbstractItemView::clicked, this, [this] { Gv2CellClick(gv2->currentRow()); });
    connect(f0, &QComboBox::activated, this, &Tspgz::f0CloseUp);
    connect(c1, &QCheckBox::toggled, this, &Tspgz::c1Click);
    FormParts::closeOnClick(exit, this);

    // If either open fails, the submit-failed message is shown and the form still opens.
    try {
        DM->OpenSql(stock, StockColumns + QStringLiteral("where v.数量<0 and v.仓库 in (select 编号 from 企业仓库 %1) order by v.类别, v.品名")
                                              .arg(G.ShopWhereFilter));
        DM->OpenIfClosed(DM->Qware);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

Tspgz::~Tspgz()
{
    // The members stock and ledger are destroyed before QWidget's destructor deletes the child
    // grids, so the grids are detached first to stop them referring to destroyed data sets.
    gv1->setDataSet(nullptr);
    gv2->setDataSet(nullptr);
}

QDate Tspgz::yearAgo() const
{
    // Takes the first ten characters of G.TodayText as yyyy-MM-dd. The system date is used when
    // that text is empty or does not parse.
    const QDate today = G.TodayText.isEmpty() ? QDate::currentDate() : QDate::fromString(G.TodayText.left(10), L("yyyy-MM-dd"));
    return (today.isValid() ? today : QDate::currentDate()).addDays(-366);
}

void Tspgz::f0CloseUp()
{
    // The typed text is kept across clear(). In name mode the list stays empty, and in category
    // mode it holds every non-empty category, trimmed.
    const QString typed = f1->currentText();
    f1->clear();
    if (f0->currentIndex() == 1) {
        DataSet names;
        DM->OpenSql(names, QStringLiteral("select distinct 类别 from 商品资料 where coalesce(类别,'')<>'' order by 类别"));
        for (int r = 0; r < names.recordCount(); ++r)
            f1->addItem(names.valueAt(r, 0).toString().trimmed());
    }
    f1->setEditText(typed);
}

void Tspgz::b2Click()
{
    const QString text = f1->currentText().trimmed();
    if (text.isEmpty()) {
        Messages::ShowInfo(L("请先输入查询内容~!"));
        f1->setFocus();
        return;
    }
    // Index 1 is 商品类别, and anything else searches by 品名.
    const QString column = f0->currentIndex() == 1 ? L("v.类别") : L("v.品名");
    // The 只限于负数库存 box is honoured only here, since the constructor always restricts to negative
    // stock. The ledger is closed so it never shows movements for a row that may no longer be
    // listed.
    DM->OpenSql(stock,
                StockColumns + QStringLiteral("where %1 like ? %2 and v.仓库 in (select 编号 from 企业仓库 %3) order by v.类别, v.品名")
                                   .arg(column, c_negative->isChecked() ? L(" and v.数量<0 ") : QString(), G.ShopWhereFilter),
                {Sql::likeContains(text)});
    ledger.close();
}

void Tspgz::b4Click()
{
    if (Guards::NoDataToOperate(stock))
        return;
    // recNo() is negative when there is no current record, so the first row is traced instead.
    const int row = std::max(0, stock.recNo());
    QString sql = QStringLiteral("select 类型 as 说明,单号,日期,进数量 as 进仓,出数量 as 出仓,仓库 as 业务仓库 from 商品流通VIEW "
                                 "where 商品编号=? and 进出仓=?");
    QVariantList params{stock.valueAt(row, L("商品编号")), stock.valueAt(row, L("仓库"))};
    if (c1->isChecked()) {
        // the whole to-date: rows written by the database carry a time of day
        sql += QStringLiteral(" and 日期 >= ? and 日期 < ?");
        // The upper bound is midnight after d_to, so a movement at any time on d_to is included.
        params << QDateTime(d_from->date(), QTime(0, 0)) << QDateTime(d_to->date().addDays(1), QTime(0, 0));
    }
    // autoid orders movements that share the same date and time.
    DM->OpenSql(ledger, sql + QStringLiteral(" order by 日期, autoid"), params);
}

void Tspgz::c1Click()
{
    // Unchecking resets the start date; checking leaves both dates as they are.
    if (!c1->isChecked())
        d_from->setDate(yearAgo());
}

void Tspgz::Gv2CellClick(int row)
{
    // While filtering by date, clicking a movement moves the start date to it, so the next trace
    // begins there.
    if (c1->isChecked() && row >= 0 && row < ledger.recordCount())
        d_from->setDate(ledger.valueAt(row, L("日期")).toDate());
}

void Tspgz::Gv2DblClick(int row)
{
    if (row < 0 || row >= ledger.recordCount())
        return;
    // Rows without a document number open nothing.
    const QString no = ledger.valueAt(row, L("单号")).toString().trimmed();
    if (!no.isEmpty())
        Session::OpenBillByNumber(no);
}

} // namespace warehouse
