/*
 * Searches purchase or sales document lines by product name or partner, optionally within a date
 * range, and shows them read-only. b1Click checks the input, builds a LineSearch from the controls
 * and opens Q1 on the statement TradeLines returns for the chosen side; G1 shows Q1. The partner
 * column's caption follows the side through SideClick and the subtotal column is computed per row.
 * A click copies the product name to the quick search box, and a double-click opens the line's
 * document.
 */
#include "Tjxcx.h"
#include "FormParts.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "Session.h"
#include "TradeQuery.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

using namespace TradeQuery;

Tjxcx::Tjxcx(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tjxcx"));
    setWindowTitle(QStringLiteral("进销商品查询"));
    Q1.setParent(this);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    auto radio = [this](const char *name, const QString &text, QButtonGroup *group) {
        auto *r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(name));
        group->addButton(r);
        return r;
    };
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setMinimumWidth(150);
    c1 = new QCheckBox(QStringLiteral("按日期"), this);
    c1->setObjectName(QStringLiteral("c1"));
    t1 = new QDateEdit(this);
    t1->setObjectName(QStringLiteral("t1"));
    t2 = new QDateEdit(this);
    t2->setObjectName(QStringLiteral("t2"));
    for (QDateEdit *d : {t1, t2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    // Two groups keep side and search kind as separate exclusive choices; the defaults are
    // purchase by product name.
    auto *sides = new QButtonGroup(this);
    r1 = radio("r1", QStringLiteral("采购"), sides);
    r2 = radio("r2", QStringLiteral("销售"), sides);
    auto *kinds = new QButtonGroup(this);
    r3 = radio("r3", QStringLiteral("商品名称"), kinds);
    r4 = radio("r4", QStringLiteral("来往单位"), kinds);
    r1->setChecked(true);
    r3->setChecked(true);
    b1 = button("b1", QStringLiteral("查询"));
    b2 = button("b2", QStringLiteral("导出数据"));
    bExit = button("bExit", QStringLiteral("退出"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    auto *bar = new QHBoxLayout;
    bar->addWidget(e1);
    bar->addWidget(c1);
    bar->addWidget(t1);
    bar->addWidget(new QLabel(QStringLiteral("至"), this));
    bar->addWidget(t2);
    bar->addSpacing(8);
    bar->addWidget(r1);
    bar->addWidget(r2);
    bar->addSpacing(8);
    bar->addWidget(r3);
    bar->addWidget(r4);
    bar->addWidget(b1);
    bar->addWidget(b2);
    bar->addStretch(1);
    bar->addWidget(bExit);
    root->addLayout(bar);

    G1 = new Grid(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->view()->setObjectName(QStringLiteral("gv1"));
    GridColumn subtotal = GridColumn::number(QStringLiteral("小计"), GridColumn::Money, QStringLiteral("小计"), 90);
    // Not read from the query: each row's 数量 times 价格, so 3 at 12.50 shows 37.50.
    subtotal.calc = [](const DataSet &ds, int row) {
        return QVariant::fromValue(Money::fromVariant(ds.valueAt(row, QStringLiteral("数量")))
                                   * Money::fromVariant(ds.valueAt(row, QStringLiteral("价格"))));
    };
    G1->setColumns({GridColumn::text(QStringLiteral("单号"), QStringLiteral("单号"), 145),
                    GridColumn::number(QStringLiteral("业务日期"), GridColumn::Date, QStringLiteral("业务日期"), 85),
                    GridColumn::text(QStringLiteral("名称"), Side::Purchase().linePartnerCaption, 160),
                    GridColumn::text(QStringLiteral("类别"), QStringLiteral("类别"), 80),
                    GridColumn::text(QStringLiteral("品名"), QStringLiteral("品名"), 180),
                    GridColumn::number(QStringLiteral("数量"), GridColumn::Qty, QStringLiteral("数量"), 70),
                    GridColumn::text(QStringLiteral("单位"), QStringLiteral("单位"), 45),
                    GridColumn::number(QStringLiteral("价格"), GridColumn::Money, QStringLiteral("价格"), 80), subtotal});
    G1->setDataSet(&Q1);
    root->addWidget(G1, 1);
    resize(1000, 560);

    const QDate today = QDate::currentDate();
    // The range starts at the stored month start when it is valid, else at Numbers::MonthStart of
    // today, and ends today.
    t1->setDate(G.MonthStartDate.isValid() ? G.MonthStartDate : Numbers::MonthStart(today));
    t2->setDate(today);

    connect(b1, &QPushButton::clicked, this, &Tjxcx::b1Click);
    connect(e1, &QLineEdit::returnPressed, this, &Tjxcx::b1Click);
    connect(b2, &QPushButton::clicked, this, &Tjxcx::b2Click);
    // r1 and r2 share an exclusive group, so r1's toggle fires on every change of side.
    connect(r1, &QRadioButton::toggled, this, &Tjxcx::SideClick);
    connect(G1->view(), &QTreeView::clicked, this, &Tjxcx::G1Click);
    connect(G1, &Grid::rowDoubleClicked, this, &Tjxcx::G1DblClick);
    FormParts::closeOnClick(bExit, this);
}

void Tjxcx::SideClick()
{
    const Side &side = r2->isChecked() ? Side::Sales() : Side::Purchase();
    if (GridColumn *c = G1->model()->column(QStringLiteral("名称"))) {
        c->caption = side.linePartnerCaption;
        // Headers are refreshed across all columns after the caption changes in place.
        G1->model()->headerDataChanged(Qt::Horizontal, 0, G1->model()->columnCount() - 1);
    }
}

void Tjxcx::b1Click()
{
    // NeedsText decides from the text and the date switch whether the search may run; a refusal
    // returns focus to the search box.
    if (NeedsText(e1->text(), c1->isChecked())) {
        Messages::ShowInfo(QStringLiteral("不组合日期查询需输入查询条件~!"));
        e1->setFocus();
        return;
    }
    // Keeps the caption in step with the side this query uses.
    SideClick();
    LineSearch s;
    s.text = e1->text();
    s.byPartner = r4->isChecked();
    s.byDate = c1->isChecked();
    s.from = t1->date();
    s.to = t2->date();
    try {
        const Statement st = TradeLines(r2->isChecked() ? Side::Sales() : Side::Purchase(), s);
        Q1.openSql(DM->CON1(), st.sql, st.params);
        Q1.first();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tjxcx::b2Click()
{
    if (!Session::CheckRight(235))
        return;
    GridTools::SaveGridAsExcel(G1, QStringLiteral("进销商品查询资料"));
}

void Tjxcx::G1DblClick()
{
    if (Guards::NoDataToOperate(Q1))
        return;
    // Opens the document whose number is on the current row, with padding trimmed.
    Session::OpenBillByNumber(Q1.text(QStringLiteral("单号")).trimmed());
}

void Tjxcx::G1Click()
{
    // Does nothing before a search or when the search found no lines.
    if (!Q1.isActive() || Q1.isEmpty())
        return;
    // Only when the main window provides a quick search box.
    if (Session::QuickSearchBox())
        Session::QuickSearchBox()->setText(Q1.text(QStringLiteral("品名")).trimmed());
}

} // namespace trade
