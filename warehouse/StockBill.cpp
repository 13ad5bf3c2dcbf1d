/*
 * Stock bills are warehouse documents shaped by a StockBillMember, which supplies their columns,
 * captions, 类型 list, picker code and print template. StockBillRoad fills new-bill defaults and
 * writes the lines' Σ 数量 × 价格 into the amount column, signed by the 类型. It also picks the reversal
 * direction from the 类型 the bill was stored under, checks the header fields the goods picker
 * needs, and searches by number or warehouse name. StockBill builds the header panel, a department
 * tree that drops under the department box, a single print button and the print variables. After
 * each line change or pick it recomputes the totals and refreshes the header. Subclasses such as
 * AssemblyBill use the second constructor and the row helpers for their own layout.
 */
#include "StockBill.h"
#include "BillBadge.h"
#include "DepartmentTree.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "PickLines.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }

// Counts invalid or null values, blank text and numbers equal to zero as blank. For example,
// "0.00" is blank but "A1" is not.
bool blank(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    const QString t = v.toString().trimmed();
    bool numeric = false;
    const double d = t.toDouble(&numeric);
    return t.isEmpty() || (numeric && d == 0);
}
} // namespace

// ---------------------------------------------------------------- the road

StockBillRoad::StockBillRoad(const StockBillMember &member, QObject *parent)
    : DocumentRoad(member.kind, parent), m_(member)
{
}

void StockBillRoad::SetNewDefaults()
{
    // The 类型 default applies only to members that have a 类型 column.
    if (!m_.kindColumn.isEmpty())
        header.setValue(m_.kindColumn, m_.kindDefault);
    header.setValue(kind().warehouseColumn, G.DefaultWareId);
    // Uses the server date when it is known, else the local date.
    header.setValue(m_.dateColumn, G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate());
    header.setValue(m_.amountColumn, Money().toVariant());
}

Money StockBillRoad::LinesTotal() const
{
    return LinesSum(L("数量"), L("价格"));
}

bool StockBillRoad::Inward() const
{
    // With no inwardKind every bill counts as inward; otherwise only a trimmed 类型 equal to
    // inwardKind does.
    return m_.inwardKind.isEmpty() || header.text(m_.kindColumn).trimmed() == m_.inwardKind;
}

Money StockBillRoad::Amount() const
{
    // the sign follows the 类型 the document is saved with, whatever the box showed before
    const Money total = LinesTotal();
    // For example, lines worth 200 under a 类型 other than inwardKind give an amount of -200.
    return m_.inwardKind.isEmpty() || Inward() ? total : -total;
}

void StockBillRoad::WriteTotals()
{
    if (state() == Browse)
        return;
    header.setValue(m_.amountColumn, Amount().toVariant());
}

void StockBillRoad::RememberStored(const DataSet &storedHeader)
{
    // Kept so the reversal follows the stored 类型, even after the box is changed during editing.
    rememberedKind_ = m_.kindColumn.isEmpty() ? QString() : storedHeader.text(m_.kindColumn).trimmed();
}

int StockBillRoad::ReversalDirection() const
{
    // Members without an inwardKind use the kind's fixed direction.
    if (m_.inwardKind.isEmpty())
        return kind().reversalDirection;
    // what the stored lines did, by the 类型 they were stored under
    return rememberedKind_ == m_.inwardKind ? 2 : 1;
}

bool StockBillRoad::PickerReady() const
{
    // The first missing field shows its message and stops. With zeroIsAValue only null or blank
    // text counts as missing, so 0 is accepted.
    for (const RequiredField &r : m_.pickerRequired) {
        const QVariant v = header.value(r.column);
        if (r.zeroIsAValue ? (v.isNull() || v.toString().trimmed().isEmpty()) : blank(v)) {
            Messages::ShowInfo(r.message);
            return false;
        }
    }
    return true;
}

void StockBillRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    if (Guards::EditingBlocks(saveButton))
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        Messages::ShowInfo(m_.searchEmptyMessage);
        edit->setFocus();
        return;
    }
    // the organisation filter holds for both ways of finding
    DM->OpenSql(header,
                QStringLiteral("select * from (select * from %1 where (单号 like ? or %2 in (select 编号 from 企业仓库 where 仓库=?)) %3 "
                               "order by autoid desc limit 500) s order by autoid")
                    .arg(kind().headerTable, Sql::ident(kind().warehouseColumn), G.ShopAndFilter),
                {NumberPattern(text), text});
    header.last();
    ShowLines();
}

// ---------------------------------------------------------------- the form

StockBill::StockBill(const StockBillMember &member, QWidget *parent) : StockBill(member, new StockBillRoad(member), parent)
{
    // Only this constructor creates dt1. The subclass path leaves it null, and
    // DepartmentButtonClick and DepartmentPicked both test for that.
    dt1 = new DepartmentTree(this);
    dt1->hide();
    connect(dt1, &DepartmentTree::picked, this, [this](int id) { DepartmentPicked(id); });

    FormCreate();

    connect(b_depar, &QPushButton::clicked, this, &StockBill::DepartmentButtonClick);
    // The tree closes when editing ends and when the grid's summaries change.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        if (s == DocumentRoad::Browse)
            dt1->hide();
    });
    connect(gv1->model(), &GridModel::summariesChanged, dt1, &QWidget::hide);
}

StockBill::StockBill(const StockBillMember &member, StockBillRoad *r, QWidget *parent)
    : DocumentForm(r, parent), m_(member)
{
    settleBadge->hide();   // nothing to settle
    // one print, the member's template
    b7->setMenu(nullptr);
    b7->setPopupMode(QToolButton::DelayedPopup);
    connect(b7, &QToolButton::clicked, this, &StockBill::PrintClick);
    // Saves gv1's column layout under the kind's layout name.
    connect(moreMenu()->addAction(L("保存明细模板")), &QAction::triggered, this,
            [this] { GridTools::SaveGridLayout(gv1, m_.kind.layoutName); });
    // the search box offers the organisation's warehouses
    QAction *pick = e_search->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setObjectName(L("a_searchWarehouse"));
    connect(pick, &QAction::triggered, this, &StockBill::chooseSearchWarehouse);
    connect(b2, &QPushButton::clicked, this, [this] {
        if (road().state() != DocumentRoad::Browse)
            EditBegun();
    });
    connect(b3, &QPushButton::clicked, this, [this] {
        if (road().state() != DocumentRoad::Browse)
            EditBegun();
    });
    // a line's name goes into the main window's quick search
    connect(gv1->view(), &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        // Only data rows are copied, and only when the main window offers a quick search box.
        const int row = gv1->model()->dataRow(i);
        if (Session::QuickSearchBox() && row >= 0)
            Session::QuickSearchBox()->setText(road().lines.valueAt(row, L("品名")).toString());
    });
}

void StockBill::BuildHeader(QGridLayout *p)
{
    const StockBillMember::Captions &c = m_.captions;
    bindText(p, 0, 0, c.number, L("单号"), true);
    bindText(p, 0, 2, c.serial, L("流水号"), true);
    bindDate(p, 0, 4, c.date, m_.dateColumn);
    if (!m_.kindColumn.isEmpty())
        c_kind = bindChoice(p, 0, 6, c.kind, m_.kindColumn, m_.kindList, m_.kindEditable);

    // An editable 类型 box takes at most 20 characters.
    if (c_kind && c_kind->isEditable())
        c_kind->lineEdit()->setMaxLength(20);
    c_warehouse = bindLookup(p, 1, 0, c.warehouse, m_.kind.warehouseColumn, &DM->Qware, L("编号"), L("仓库"));
    captionLabel(p, 1, 2, c.department);
    auto *depar = new QHBoxLayout;
    e_depar = new QLineEdit(this);
    e_depar->setObjectName(L("e_depar"));
    e_depar->setReadOnly(true);
    b_depar = new QPushButton(L("..."), this);
    b_depar->setObjectName(L("b_depar"));
    b_depar->setFixedWidth(28);
    depar->addWidget(e_depar);
    depar->addWidget(b_depar);
    p->addLayout(depar, 1, 3);
    // With a person column, that lookup takes columns 4 to 5 and the handler moves to 6; otherwise
    // the handler sits at 4.
    int col = 4;
    if (!m_.personColumn.isEmpty()) {
        c_person = bindLookup(p, 1, col, c.person, m_.personColumn, &DM->Qemp, L("编号"), L("名字"));
        col += 2;
    }
    c_handler = bindLookup(p, 1, col, c.handler, L("经手人"), &DM->Qemp, L("编号"), L("名字"));

    addRemarkAmountRow(p, 2);
    addPicture(p, 3);
}

void StockBill::addRemarkAmountRow(QGridLayout *p, int row)
{
    const StockBillMember::Captions &c = m_.captions;
    // Without a remark column the box is a plain, unbound edit. A bound box is taken out of its
    // place and re-added spanning three columns.
    if (m_.remarkColumn.isEmpty()) {
        captionLabel(p, row, 0, c.remark);
        e_remark = new QLineEdit(this);
        e_remark->setObjectName(L("e_remark"));
    } else {
        e_remark = bindText(p, row, 0, c.remark, m_.remarkColumn);
        p->removeWidget(e_remark);
    }
    e_remark->setMaxLength(100);
    p->addWidget(e_remark, row, 1, 1, 3);
    // The amount goes at column 4 and the remove-line button at column 7, right-aligned.
    e_amount = bindMoney(p, row, 4, c.amount, m_.amountColumn);
    e_amount->setStyleSheet(L("QLineEdit { color: #b03a2e; font-weight: bold; }"));
    b_removeLine = new QPushButton(L("删除本行商品"), this);
    b_removeLine->setObjectName(L("b_removeLine"));
    p->addWidget(b_removeLine, row, 7, Qt::AlignRight);
    connect(b_removeLine, &QPushButton::clicked, this, &StockBill::RemoveLineClick);
}

void StockBill::addPicture(QGridLayout *p, int rows)
{
    // The picture appears only when BmpDir is set and the file exists. It is scaled to 72 px high
    // and spans the given rows in column 8.
    const QString picture = G.BmpDir + m_.picture;
    if (!G.BmpDir.isEmpty() && QFile::exists(picture)) {
        auto *l = new QLabel(this);
        l->setPixmap(QPixmap(picture).scaledToHeight(72, Qt::SmoothTransformation));
        p->addWidget(l, 0, 8, rows, 1, Qt::AlignRight | Qt::AlignTop);
    }
    // The box columns 1, 3, 5 and 7 take the spare width.
    for (int i = 1; i < 8; i += 2)
        p->setColumnStretch(i, 1);
}

QVector<GridColumn> StockBill::LineColumns()
{
    using C = GridColumn;
    auto ro = [](C c) { c.readOnly = true; return c; };
    QVector<C> cols = GoodsLineColumns();
    // Money columns follow G.MoneyFormat; the five added columns are read-only.
    for (C &c : cols)
        if (c.kind == C::Money)
            c.format = G.MoneyFormat;
    cols << ro(C::text(L("质保期"), L("质保期"), 70)) << ro(C::number(L("质保天"), C::Int, L("质保/天"), 56))
         << ro(C::number(L("序列"), C::Bool, L("序列"), 40)) << ro(C::text(L("类别"), L("类别"), 80))
         << ro(C::text(L("料号"), L("料号"), 80));
    return cols;
}

QVector<GridSummary> StockBill::LineFooter()
{
    return GoodsLineFooter();
}

void StockBill::LineChanged(int row)
{
    DataSet &lines = road().lines;
    if (lines.state() != DataSet::Browse)
        return;   // a line being appended keeps what the picker gave it
    // A row out of range leaves the current record as it is. The pack entry is then applied to the
    // current line before the totals.
    if (row >= 0 && row < lines.recordCount())
        lines.setRecNo(row);
    bill().ApplyPackEntry();
    TotalsChanged();
}

void StockBill::TotalsChanged()
{
    // Subclass overrides call this first, so the header shows the new totals before their own
    // boxes read them.
    road().RecomputeTotals();
    RefreshHeader();
}

void StockBill::DocumentShown()
{
    showDepartmentName();
}

void StockBill::showDepartmentName()
{
    if (!e_depar)
        return;
    const DataSet &h = road().header;
    // A record exists when the header is open and either being edited or not empty. Otherwise, or
    // when no department is set, the box is cleared.
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    const QVariant id = has ? h.value(m_.departmentColumn) : QVariant();
    if (id.isNull()) {
        e_depar->clear();
        return;
    }
    DM->OpenIfClosed(DM->Qdepar);
    e_depar->setText(DepartmentTree::NameOf(DM->Qdepar, Sql::toInt(id)));
}

void StockBill::EditBegun()
{
    // A new bill with a 类型 box starts there; otherwise it starts at the department box, when there
    // is one.
    if (c_kind && road().state() == DocumentRoad::New)
        c_kind->setFocus();
    else if (e_depar)
        e_depar->setFocus();
}

void StockBill::DepartmentButtonClick()
{
    if (!dt1 || road().state() == DocumentRoad::Browse)
        return;
    // A second click while the tree is open closes it.
    if (dt1->isVisible()) {
        dt1->hide();
        return;
    }
    DM->OpenIfClosed(DM->Qdepar);
    dt1->Load(DM->Qdepar, G.OperatorShopId);
    const QVariant current = road().header.value(m_.departmentColumn);
    if (!current.isNull())
        dt1->SelectId(Sql::toInt(current));
    // a panel under the department box
    const QPoint at = e_depar->mapTo(this, QPoint(0, e_depar->height() + 2));
    dt1->setGeometry(at.x(), at.y(), std::max(240, e_depar->width() + b_depar->width()), 260);
    dt1->show();
    dt1->raise();
    dt1->setFocus();
}

void StockBill::DepartmentPicked(int id)
{
    if (!dt1 || road().state() == DocumentRoad::Browse)
        return;
    // Writes the picked id into the department column, then shows its name.
    SetHeader(m_.departmentColumn, id);
    showDepartmentName();
    dt1->hide();
}

void StockBill::OpenGoodsPicker()
{
    // The picker stays closed in Browse, or when PickerReady has refused.
    if (road().state() == DocumentRoad::Browse || !bill().PickerReady())
        return;
    G.PriceMode = 2;   // lines at the product's average cost
    Session::ShowSelectDialog(m_.pickerCode, this);
}

bool StockBill::PickProduct(int code, const ProductPick &p)
{
    // Other caller codes return true untouched. A failed write returns false and leaves the totals
    // as they were.
    if (code != m_.pickerCode)
        return true;
    if (PickLines::WriteProductLine(code, road().lines, road().billNo(), p) != PickLines::Outcome::Written)
        return false;
    TotalsChanged();
    return true;
}

void StockBill::RemoveLineClick()
{
    RemoveCurrentLine();
}

void StockBill::PrintClick()
{
    PrintDocument(m_.templateName);
}

void StockBill::chooseSearchWarehouse()
{
    QMenu menu(this);
    DataSet names;
    try {
        // Warehouse names come under G.ShopWhereFilter, ordered by shopid and 编号. A database error
        // shows no menu.
        DM->OpenSql(names, QStringLiteral("select 仓库 from 企业仓库 %1 order by shopid,编号").arg(G.ShopWhereFilter));
    } catch (const DbError &) {
        return;
    }
    for (int r = 0; r < names.recordCount(); ++r) {
        const QString name = names.valueAt(r, 0).toString().trimmed();
        // A choice puts the name in the search box, where Search's warehouse branch can match it.
        connect(menu.addAction(name), &QAction::triggered, this, [this, name] { e_search->setText(name); });
    }
    menu.exec(e_search->mapToGlobal(QPoint(0, e_search->height())));
}

PrintRequest StockBill::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = m_.kind.rightPrint;
    r.templateName = templateName;
    r.dataSets.append({m_.printDataSet, &road().lines});
    const DataSet &h = road().header;
    const StockBillMember::Captions &c = m_.captions;
    const Money amount = h.money(m_.amountColumn);
    // An empty caption leaves its variable out of the print.
    auto add = [&](const QString &name, const QString &value) {
        if (!name.isEmpty())
            r.variables.append({name, value});
    };
    // The shop name comes first, then the member's title through Say.
    add(L("单据标题"), G.ShopName + road().Say(m_.printTitle));
    if (c_kind)
        add(c.kind, c_kind->currentText());
    if (c_warehouse)
        add(c.warehouse, c_warehouse->currentText());
    if (e_depar)
        add(c.department, e_depar->text());
    if (c_person)
        add(c.person, c_person->currentText());
    if (c_handler)
        add(c.handler, c_handler->currentText());
    add(c.date, h.value(m_.dateColumn).toDate().toString(L("yyyy-MM-dd")));
    add(c.number, h.text(L("单号")).trimmed());
    add(c.serial, h.text(L("流水号")).trimmed());
    if (e_remark)
        add(c.remark, e_remark->text());
    if (e_amount)
        add(c.amount, m_.plainAmountInPrint ? FloatFormat::format(L("0.00"), amount) : e_amount->text());
    add(c.operatorName, G.OperatorName);
    return r;
}

void StockBill::resizeEvent(QResizeEvent *e)
{
    DocumentForm::resizeEvent(e);
    // On each resize, grids wider than 1024 px stretch their columns; narrower ones stay
    // user-sized.
    if (m_.fitWideGrid)
        gv1->view()->header()->setSectionResizeMode(gv1->width() > 1024 ? QHeaderView::Stretch : QHeaderView::Interactive);
}

} // namespace warehouse
