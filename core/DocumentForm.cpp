/*
 * Runs one kind of business document, such as a bill with a header and goods lines. The form shows
 * a button bar, a header panel of bound widgets, audit and settle badges, and a line grid, all
 * over a DocumentRoad that owns the data and decides the edit state. FormCreate calls the
 * BuildHeader, LineColumns and LineFooter hooks and then opens the road. From then on, writeBack
 * copies widget edits into road_->header, and RefreshHeader copies the header back under the
 * refreshing_ flag. applyState sets buttons and editability from the road's state after each
 * action, while line edits reach LineChanged and TotalsChanged under the recalculating_ flag.
 * LookupCombo narrows its rows only while it is dropped down.
 */
#include "DocumentForm.h"
#include "FormParts.h"
#include "BillBadge.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "SettlementDialog.h"
#include "Sql.h"
#include "TDM.h"
#include "BillStates.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "Printing.h"
#include "Session.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace core {

// The toolbar is built first so that it sits above the header row and the grid in mainLayout.
DocumentForm::DocumentForm(DocumentRoad *road, QWidget *parent) : QWidget(parent), road_(road)
{
    // Reparenting makes the road a child of the form; the destructor still deletes it itself,
    // after the grids have let go of its data sets.
    road_->setParent(this);
    setObjectName(road_->kind().className);
    setWindowTitle(road_->kind().caption);
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(6, 6, 6, 6);
    buildToolBar();

    auto *headerRow = new QHBoxLayout;
    headerLayout = new QGridLayout;
    headerLayout->setHorizontalSpacing(8);
    headerLayout->setVerticalSpacing(4);
    headerRow->addLayout(headerLayout, 1);
    auto *badges = new QVBoxLayout;
    auditBadge = new BillBadge(this);
    auditBadge->setObjectName(QStringLiteral("auditBadge"));
    settleBadge = new BillBadge(this);
    settleBadge->setObjectName(QStringLiteral("settleBadge"));
    settleBadge->setImage(BillBadge::Unsettled);
    badges->addWidget(auditBadge);
    badges->addWidget(settleBadge);
    badges->addStretch();
    headerRow->addLayout(badges);
    mainLayout->addLayout(headerRow);

    gv1 = new Grid(this);
    gv1->setObjectName(QStringLiteral("gv1"));
    mainLayout->addWidget(gv1, 1);

    connect(auditBadge, &BillBadge::clicked, this, &DocumentForm::AuditBadgeClick);
    connect(settleBadge, &BillBadge::clicked, this, &DocumentForm::SettleBadgeClick);
    // Every documentChanged from the road, such as after a move, a save or a search, refreshes the
    // header boxes and the badges.
    connect(road_, &DocumentRoad::documentChanged, this, [this] { showDocument(); });
    connect(&road_->lines, &DataSet::rowChanged, this, [this](int row) {
        // LineChanged may write to the lines again, which fires rowChanged once more;
        // recalculating_ stops that re-entry, and browsing never recalculates.
        if (road_->state() != DocumentRoad::Browse && !recalculating_) {
            recalculating_ = true;
            LineChanged(row);
            recalculating_ = false;
        }
    });
    // Footer sums that change while LineChanged runs are skipped here, so TotalsChanged is not
    // called in the middle of a line recalculation.
    connect(gv1->model(), &GridModel::summariesChanged, this, [this] {
        if (road_->state() != DocumentRoad::Browse && !recalculating_)
            TotalsChanged();
    });
    connect(gv1, &Grid::rowDoubleClicked, this, [this](int) {
        if (road_->state() != DocumentRoad::Browse)
            OpenGoodsPicker();
        else if (!road_->kind().serialNumberColumn.isEmpty())
            OpenSerialNumbers(false);   // browsing: the line's serial numbers
    });
    // the first line has no row to double click: the empty part of the grid opens the picker too
    connect(gv1, &Grid::blankDoubleClicked, this, [this] {
        if (road_->state() != DocumentRoad::Browse)
            OpenGoodsPicker();
    });
    gv1->view()->installEventFilter(this);
    // checkFailed names a header column; focus moves to the first widget bound to it, or stays put
    // when no widget is bound.
    connect(road_, &DocumentRoad::checkFailed, this, [this](const QString &column) {
        if (QWidget *w = boundWidget(column))
            w->setFocus(Qt::OtherFocusReason);
    });
}

// Linear search of bindings_; with two bindings to one field the earlier one is returned.
QWidget *DocumentForm::boundWidget(const QString &field) const
{
    for (const Binding &b : bindings_)
        if (b.field == field)
            return b.widget;
    return nullptr;
}

// Watches the header boxes registered by setEnterOrder and the grid's view; a handled key returns
// true so the widget never sees it.
bool DocumentForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter walks the header boxes in the form's order, the last one to the lines
    if (event->type() == QEvent::KeyPress && road_->state() != DocumentRoad::Browse) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && enterNext_.contains(w) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // skip boxes the panel hides or locks; the chain's end is the line grid
            QWidget *next = enterNext_.value(w);
            // The walk skips hidden or disabled successors and stops after 64 steps, so a cycle of
            // hidden boxes cannot hang. A box with no entry falls back to the grid view. Example:
            // with A→B→C and B hidden, Enter on A focuses C.
            for (int guard = 0; next && (!next->isVisible() || !next->isEnabled()) && guard < 64; ++guard)
                next = enterNext_.value(next, gv1->view());
            (next ? next : gv1->view())->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Insert anywhere, and Down on the last line or on an empty grid, add lines through the picker
    if (gv1 && !listInGrid_ && watched == gv1->view() && event->type() == QEvent::KeyPress && road_->state() != DocumentRoad::Browse) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Lines that are not open count as empty, so Down then opens the picker.
        const int n = road_->lines.isActive() ? road_->lines.recordCount() : 0;
        // Example: with 3 lines and current row 2, Down is at the end; on row 1 it just moves
        // down.
        const bool atEnd = n == 0 || gv1->currentRow() == n - 1;
        // Keys with Shift, Ctrl or Alt fall through to the grid's own handling.
        const bool plain = !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (plain && (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && atEnd))) {
            OpenGoodsPicker();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each widget gets the next one in the list as its Enter target. A null entry is skipped but still
// becomes its predecessor's target, and Enter then lands on the grid. The last widget goes to the
// grid when endsInLines; otherwise it keeps a target set by an earlier call and only gets the grid
// when it had none.
void DocumentForm::setEnterOrder(const QList<QWidget *> &widgets, bool endsInLines)
{
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets[i];
        if (!w)
            continue;
        w->installEventFilter(this);
        if (i + 1 < widgets.size())
            enterNext_.insert(w, widgets[i + 1]);
        else if (endsInLines)
            enterNext_.insert(w, gv1->view());
        else if (!enterNext_.contains(w))
            enterNext_.insert(w, gv1->view());
    }
}

// A lookup list that offers only the usable rows of the operator's
// organisation while it is dropped down, and shows every row otherwise (so a
// document of another organisation still shows its names).
LookupCombo::LookupCombo(QWidget *parent, DataSet *lookup, const QString &keyField, const QString &displayField)
    : QComboBox(parent), lookup_(lookup), key_(keyField), display_(displayField)
{
}

// Rebuilds the items from the lookup rows. With usableOnly, a row stays only if its shopid equals
// G.OperatorShopId and its stop (or 离职) value is 0; a column that is missing passes. The current
// key is always kept so the selection survives. Signals are blocked so that clearing and refilling
// emit no index changes.
void LookupCombo::fill(bool usableOnly)
{
    if (!lookup_)
        return;
    const QVariant current = currentData();
    const bool wasBlocked = blockSignals(true);
    clear();
    const int shop = lookup_->fieldIndex(QStringLiteral("shopid"));
    int stop = lookup_->fieldIndex(QStringLiteral("stop"));
    if (stop < 0)
        stop = lookup_->fieldIndex(QStringLiteral("离职"));
    for (int r = 0; r < lookup_->recordCount(); ++r) {
        const QVariant key = lookup_->valueAt(r, key_);
        const bool usable = (shop < 0 || Sql::toInt(lookup_->valueAt(r, shop)) == G.OperatorShopId)
                         && (stop < 0 || Sql::toInt(lookup_->valueAt(r, stop)) == 0);
        if (!usableOnly || usable || key == current)
            addItem(lookup_->valueAt(r, display_).toString(), key);
    }
    // The previous key is selected again; findData gives -1 when it is gone, and an invalid key
    // gives no selection.
    setCurrentIndex(current.isValid() ? findData(current) : -1);
    blockSignals(wasBlocked);
}

void LookupCombo::showPopup()
{
    // With offerAll_ set, the drop-down lists every row as well.
    fill(!offerAll_);
    QComboBox::showPopup();
}

void LookupCombo::hidePopup()
{
    QComboBox::hidePopup();
    // Qt reports the row chosen in the pop-up only after it is closed, as a row
    // of the narrowed list: every row comes back once that choice is taken
    QPointer<LookupCombo> self(this);
    // Deferred to the next event-loop turn so that Qt reports the choice first. The QPointer
    // covers a combo destroyed in between, and the visibility check skips the refill when the
    // pop-up has been opened again.
    QTimer::singleShot(0, this, [self] {
        if (self && !self->view()->isVisible())
            self->fill(false);
    });
}

DocumentForm::~DocumentForm()
{
    // the grids let go of the lines before the road and its data go
    for (Grid *g : findChildren<Grid *>())
        g->setDataSet(nullptr);
    // The road goes before QWidget's own teardown deletes the remaining children.
    delete road_;
}

void DocumentForm::buildToolBar()
{
    auto *bar = new QHBoxLayout;
    // Makes a push button, gives it the object name and adds it to the bar in call order.
    auto button = [&](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    button(b2, "b2", QStringLiteral("新增"));
    button(b3, "b3", QStringLiteral("修改"));
    button(b4, "b4", QStringLiteral("删除"));
    button(b5, "b5", QStringLiteral("上一单"));
    button(b6, "b6", QStringLiteral("下一单"));
    b7 = new QToolButton(this);
    b7->setObjectName(QStringLiteral("b7"));
    b7->setText(QStringLiteral("票据打印"));
    b7->setToolTip(QStringLiteral("打印报表、导出资料到 EXCEL 表格"));
    b7->setPopupMode(QToolButton::InstantPopup);
    printMenu_ = new QMenu(b7);
    b7->setMenu(printMenu_);
    bar->addWidget(b7);
    b9 = new QToolButton(this);
    b9->setObjectName(QStringLiteral("b9"));
    b9->setText(QStringLiteral("更多功能"));
    b9->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(b9);
    bar->addSpacing(12);
    e_search = new QLineEdit(this);
    e_search->setObjectName(QStringLiteral("e_search"));
    e_search->setFixedWidth(150);
    // The search box starts with the current year and month as six digits.
    e_search->setText(QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    bar->addWidget(e_search);
    button(b8, "b8", QStringLiteral("查询"));
    c_design = new QCheckBox(QStringLiteral("报表设计"), this);
    c_design->setObjectName(QStringLiteral("c_design"));
    bar->addWidget(c_design);
    bar->addStretch();
    button(b_exit, "b_exit", QStringLiteral("退出"));
    b_exit->setToolTip(QStringLiteral("退出本操作界面"));
    mainLayout->addLayout(bar);

    connect(b2, &QPushButton::clicked, this, &DocumentForm::b2Click);
    connect(b3, &QPushButton::clicked, this, &DocumentForm::b3Click);
    connect(b4, &QPushButton::clicked, this, &DocumentForm::b4Click);
    connect(b5, &QPushButton::clicked, this, &DocumentForm::b5Click);
    connect(b6, &QPushButton::clicked, this, &DocumentForm::b6Click);
    connect(b8, &QPushButton::clicked, this, &DocumentForm::b8Click);
    // Enter in the search box runs the same search as 查询.
    connect(e_search, &QLineEdit::returnPressed, this, &DocumentForm::b8Click);
    connect(c_design, &QCheckBox::toggled, this, [this] { Printing::CheckReportDesignRight(c_design); });
    FormParts::closeOnClick(b_exit, this);
}

// Called after construction. The header must be built before anything refreshes it, and the
// columns must be set before the grid gets its data set.
void DocumentForm::FormCreate()
{
    BuildHeader(headerLayout);
    gv1->setColumns(LineColumns());
    gv1->setFooter(LineFooter());
    // With listInGrid_ the grid lists the document headers rather than the current document's
    // lines.
    gv1->setDataSet(listInGrid_ ? &road_->header : &road_->lines);
    if (listInGrid_) {
        // the header shown follows the row of the list
        connect(&road_->header, &DataSet::currentChanged, this, [this] {
            // Lines are reloaded only when both the road and the header rows are browsing, so
            // moving through the list during an edit does not replace the lines being entered.
            if (road_->state() == DocumentRoad::Browse && road_->header.state() == DataSet::Browse)
                road_->ShowLines();
        });
    }
    // The saved layout is applied after the columns exist.
    if (!road_->kind().layoutName.isEmpty())
        GridTools::RestoreGridLayout(gv1, road_->kind().layoutName);
    road_->Open();
    // the number asked for is this form's; the next form opens its usual list
    G.OpenBillPending = 0;
    applyState();
}

void DocumentForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // while a payment or receipt voucher is entered this form only shows documents
    const bool locked = VoucherEditing();
    // Enabled is ANDed with the current state, so this only turns widgets off; when unlocked,
    // applyState sets them again.
    for (QWidget *w : std::initializer_list<QWidget *>{b2, b3, b4, b5, b6, b7, b9, b8, e_search})
        w->setEnabled(!locked && w->isEnabled());
    if (!locked)
        applyState();
}

// The code is ignored: any pick is accepted while a document is entered or changed, and none while
// browsing.
bool DocumentForm::AcceptsPick(int code) const
{
    (void)code;
    return road_->state() != DocumentRoad::Browse;
}

// b2 becomes 确定 and b3 取消 while editing. Navigation, delete and print are disabled then, and b9
// stays on only when the kind allows its menu during edits.
void DocumentForm::applyState()
{
    const bool editing = road_->state() != DocumentRoad::Browse;
    const bool changes = road_->kind().hasChange;
    b2->setText(editing ? QStringLiteral("确定") : QStringLiteral("新增"));
    b3->setText(editing ? QStringLiteral("取消") : QStringLiteral("修改"));
    for (QWidget *w : std::initializer_list<QWidget *>{b4, b5, b6, b7})
        w->setEnabled(!editing);
    b9->setEnabled(!editing || road_->kind().moreMenuWhileEditing);
    b2->setEnabled(true);
    b3->setEnabled(true);
    // a kind that is never changed has no 修改: 删除 turns into 取消 while entering
    b3->setVisible(changes);
    if (!changes) {
        b4->setText(editing ? QStringLiteral("取消") : QStringLiteral("删除"));
        b4->setEnabled(true);
    }
    // A kind without lines hides the grid unless the grid lists the documents.
    gv1->setVisible(road_->hasLines() || listInGrid_);
    gv1->setEditable(editing && !listInGrid_);
    // The document list is locked while editing so the current header row cannot move away from
    // the document being entered.
    if (listInGrid_)
        gv1->setEnabled(!editing);
    for (const Binding &b : bindings_) {
        // Money boxes keep the read-only state fixed at creation, and text boxes marked
        // alwaysReadOnly never open. Other line edits follow editing, and lookups, dates, choices
        // and checks are enabled only while editing.
        if (auto *e = qobject_cast<QLineEdit *>(b.widget); e && b.kind != Binding::Money && !e->property("alwaysReadOnly").toBool())
            e->setReadOnly(!editing);
        else if (b.kind == Binding::Lookup || b.kind == Binding::Date || b.kind == Binding::Choice || b.kind == Binding::Check)
            b.widget->setEnabled(editing);
    }
    // Subclass hook, run after the shared widgets are set.
    StateApplied();
}

// Badges are read only for a saved document being browsed; a new or empty one leaves them as they
// are.
void DocumentForm::showDocument()
{
    RefreshHeader();
    const QString no = road_->billNo();
    if (road_->state() == DocumentRoad::Browse && !no.isEmpty()) {
        BillStates::ShowAuditState(auditBadge, no);
        // a kind that settles nothing hides the badge: no need to read the ledger for it
        if (!(settleBadge->isHidden() && settleBadge->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            BillStates::ShowSettleState(settleBadge, no);
    }
    DocumentShown();
}

// In browse mode this starts a new document, and the badges are marked unaudited and unsettled
// before the header is refreshed. Otherwise it saves. applyState then matches the bar to whatever
// state BeginNew or Save left.
void DocumentForm::b2Click()
{
    if (road_->state() == DocumentRoad::Browse) {
        if (!road_->BeginNew())
            return;
        BillStates::MarkUnaudited(auditBadge);
        BillStates::MarkUnsettled(settleBadge);
        RefreshHeader();
        DocumentShown();
    } else {
        road_->Save();
    }
    applyState();
}

// A false result from BeginChange leaves the form as it was; both badges go to it along with the
// document.
void DocumentForm::b3Click()
{
    if (road_->state() == DocumentRoad::Browse) {
        if (!road_->BeginChange(auditBadge, settleBadge))
            return;
        RefreshHeader();
    } else {
        road_->Cancel();
    }
    applyState();
}

// While editing, only a kind without 修改 cancels here, because b4 then reads 取消; for other kinds b4
// is disabled during edits.
void DocumentForm::b4Click()
{
    if (road_->state() != DocumentRoad::Browse) {
        if (!road_->kind().hasChange)
            road_->Cancel();
    } else {
        road_->Delete(auditBadge, settleBadge);
    }
    applyState();
}

// After the move, ShowLines loads the lines of the new header row.
void DocumentForm::b5Click()
{
    Guards::GoPrior(road_->header);
    road_->ShowLines();
}

void DocumentForm::b6Click()
{
    Guards::GoNext(road_->header);
    road_->ShowLines();
}

void DocumentForm::b8Click()
{
    road_->Search(b2, e_search);
}

// Only a document with a number can be toggled; b2 is passed along with the number.
void DocumentForm::AuditBadgeClick()
{
    if (!road_->billNo().isEmpty())
        BillStates::ToggleBillAudit(road_->billNo(), auditBadge, b2);
}

// Editing blocks settlement. A kind with settlementType 0, or a form without paymoney, shows the
// not-installed text, but only for a saved document.
void DocumentForm::SettleBadgeClick()
{
    if (Guards::EditingBlocks(b2))
        return;
    const QString no = road_->billNo();
    if (no.isEmpty() || road_->kind().settlementType == 0 || !paymoney) {
        if (!no.isEmpty())
            Messages::ShowInfo(Messages::NotInstalledText());
        return;
    }
    QString caller;
    try {
        caller = SettlementCaller();
        // A true result ends here without showing the settlement.
        if (paymoney->LoadSettlement(no, caller, road_->kind().settlementType))
            return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    // The form may close while the settlement is open; the callback checks that it still exists
    // and that the same document is still browsed.
    QPointer<DocumentForm> self(this);
    paymoney->ShowSettlement([self, no] {
        // the badge follows a settlement committed while this document is shown
        if (self && self->road_->state() == DocumentRoad::Browse && self->road_->billNo() == no)
            BillStates::ShowSettleState(self->settleBadge, no);
    });
}

// Builds the caller text as the kind's settlementText followed by the partner's 名称 from 联系资料. The
// name is empty when the kind has no partner column or the header lacks it. A DbError from the
// query reaches SettlementCaller's caller.
QString DocumentForm::SettlementCaller()
{
    const DocumentKind &k = road_->kind();
    QString name;
    if (!k.partnerColumn.isEmpty() && road_->header.hasField(k.partnerColumn))
        name = Sql::scalar(DM->CON1(), QStringLiteral("select 名称 from 联系资料 where 编号=?"),
                           {road_->header.integer(k.partnerColumn)}).toString();
    return k.settlementText + name;
}

// Works only while browsing a saved document of a kind with a serial column. The view mode passes
// the bill number alone; entry mode needs a current line.
void DocumentForm::OpenSerialNumbers(bool view)
{
    const DocumentKind &k = road_->kind();
    const QString no = road_->billNo();
    if (k.serialNumberColumn.isEmpty() || no.isEmpty() || road_->state() != DocumentRoad::Browse)
        return;
    if (view) {
        Session::ShowSerialNumbers(no, QString(), 0, 2, 0);
        return;
    }
    DataSet &l = road_->lines;
    if (Guards::NoDataToOperate(l))
        return;
    // Mode is 1 only for kinds whose serial column is 出仓单号, and 0 for others.
    const int mode = k.serialNumberColumn == QStringLiteral("出仓单号") ? 1 : 0;
    // The quantity is rounded half up to a whole number, so 2.5 becomes 3.
    Session::ShowSerialNumbers(no, l.text(QStringLiteral("品名")), Numbers::RoundHalfUp(l.money(QStringLiteral("数量"))), mode,
                           l.integer(QStringLiteral("商品编号")));
}

void DocumentForm::addSerialNumberEntries()
{
    // moreMenu creates the 更多功能 menu on first use.
    QMenu *m = moreMenu();
    connect(m->addAction(QStringLiteral("录入商品序列号")), &QAction::triggered, this, [this] { OpenSerialNumbers(false); });
    connect(m->addAction(QStringLiteral("查看商品序列号")), &QAction::triggered, this, [this] { OpenSerialNumbers(true); });
}

// MayClose can refuse, which keeps the form open. An accepted close clears OpenBillPending and
// passes 0 to each of the four DM filters.
void DocumentForm::closeEvent(QCloseEvent *e)
{
    if (!road_->MayClose()) {
        e->ignore();
        return;
    }
    G.OpenBillPending = 0;
    DM->FilterEmployees(0);
    DM->FilterWarehouses(0);
    DM->FilterAccounts(0);
    DM->FilterDepartments(0);
    e->accept();
}

// The caption goes right-aligned in col; each bind helper puts its widget in col + 1.
QLabel *DocumentForm::captionLabel(QGridLayout *panel, int row, int col, const QString &caption)
{
    auto *l = new QLabel(caption, this);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->addWidget(l, row, col);
    return l;
}

// The box starts read-only whatever readOnly says; applyState opens it for editing unless
// alwaysReadOnly is set.
QLineEdit *DocumentForm::bindText(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                                  bool readOnly)
{
    captionLabel(panel, row, col, caption);
    auto *e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("e_") + field);
    e->setReadOnly(true);
    e->setProperty("alwaysReadOnly", readOnly);
    panel->addWidget(e, row, col + 1);
    bindings_.append({e, field, Binding::Text, nullptr, {}, {}});
    // The binding is copied into the lambda because bindings_ can reallocate as more bindings are
    // appended.
    const Binding b = bindings_.last();
    // textEdited fires only on typing, not on the setText calls of RefreshHeader.
    connect(e, &QLineEdit::textEdited, this, [this, b] { writeBack(b); });
    return e;
}

// Money boxes are read-only or not from creation on, and applyState never changes them;
// editingFinished writes back once, when Enter is pressed or focus leaves.
QLineEdit *DocumentForm::bindMoney(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                                   bool readOnly)
{
    captionLabel(panel, row, col, caption);
    auto *e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("e_") + field);
    e->setReadOnly(readOnly);
    e->setProperty("alwaysReadOnly", readOnly);
    e->setAlignment(Qt::AlignRight);
    panel->addWidget(e, row, col + 1);
    bindings_.append({e, field, Binding::Money, nullptr, {}, {}});
    const Binding b = bindings_.last();
    connect(e, &QLineEdit::editingFinished, this, [this, b] { writeBack(b); });
    return e;
}

QComboBox *DocumentForm::bindLookup(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                                    DataSet *lookup, const QString &keyField, const QString &displayField)
{
    captionLabel(panel, row, col, caption);
    auto *c = new LookupCombo(this, lookup, keyField, displayField);
    c->setObjectName(QStringLiteral("c_") + field);
    c->setEnabled(false);
    panel->addWidget(c, row, col + 1);
    bindings_.append({c, field, Binding::Lookup, lookup, keyField, displayField});
    const Binding b = bindings_.last();
    // activated fires only on a user's choice, never when RefreshHeader fills or selects.
    connect(c, &QComboBox::activated, this, [this, b] { writeBack(b); });
    return c;
}

QDateEdit *DocumentForm::bindDate(QGridLayout *panel, int row, int col, const QString &caption, const QString &field)
{
    captionLabel(panel, row, col, caption);
    auto *d = new QDateEdit(this);
    d->setObjectName(QStringLiteral("d_") + field);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setEnabled(false);
    panel->addWidget(d, row, col + 1);
    bindings_.append({d, field, Binding::Date, nullptr, {}, {}});
    const Binding b = bindings_.last();
    // dateChanged also fires on RefreshHeader's setDate; writeBack drops those through
    // refreshing_.
    connect(d, &QDateEdit::dateChanged, this, [this, b] { writeBack(b); });
    return d;
}

QComboBox *DocumentForm::bindChoice(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                                    const QStringList &items, bool editable)
{
    captionLabel(panel, row, col, caption);
    auto *c = new QComboBox(this);
    c->setObjectName(QStringLiteral("c_") + field);
    c->setEditable(editable);
    c->addItems(items);
    c->setEnabled(false);
    panel->addWidget(c, row, col + 1);
    bindings_.append({c, field, Binding::Choice, nullptr, {}, {}});
    const Binding b = bindings_.last();
    // currentTextChanged fires on refreshes as well, and on each keystroke when the box is
    // editable.
    connect(c, &QComboBox::currentTextChanged, this, [this, b] { writeBack(b); });
    return c;
}

// The caption is the check box's own text, so it takes a single cell at col.
QCheckBox *DocumentForm::bindCheck(QGridLayout *panel, int row, int col, const QString &caption, const QString &field)
{
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(QStringLiteral("c_") + field);
    c->setEnabled(false);
    panel->addWidget(c, row, col);
    bindings_.append({c, field, Binding::Check, nullptr, {}, {}});
    const Binding b = bindings_.last();
    connect(c, &QCheckBox::toggled, this, [this, b] { writeBack(b); });
    return c;
}

// Ignored during RefreshHeader, while browsing, or when the header has no such field. Each kind
// reads its widget in its own way.
void DocumentForm::writeBack(const Binding &b)
{
    if (refreshing_ || road_->state() == DocumentRoad::Browse || !road_->header.hasField(b.field))
        return;
    QVariant v;
    switch (b.kind) {
    case Binding::Text:
        v = qobject_cast<QLineEdit *>(b.widget)->text();
        break;
    case Binding::Money: {
        const QString typed = qobject_cast<QLineEdit *>(b.widget)->text().trimmed();
        QString why;
        // An empty box counts as a zero amount. Other text goes to Money::parseInput along with
        // the currency symbol and "%"; a failure shows the reason and leaves the header unchanged.
        const auto m = typed.isEmpty() ? std::optional<Money>(Money())
                                       : Money::parseInput(typed, &why, {G.CurrencySymbol, QStringLiteral("%")});
        if (!m) {
            Messages::ShowInfo(why);
            RefreshHeader();   // the box shows what the document holds again
            return;
        }
        v = m->toVariant();
        break;
    }
    case Binding::Lookup:
        v = qobject_cast<QComboBox *>(b.widget)->currentData();
        break;
    case Binding::Date:
        v = qobject_cast<QDateEdit *>(b.widget)->date();
        break;
    case Binding::Choice:
        v = qobject_cast<QComboBox *>(b.widget)->currentText().trimmed();
        break;
    case Binding::Check:
        // A checked box is stored as -1 and an unchecked one as 0; RefreshHeader treats any
        // nonzero value as checked.
        v = qobject_cast<QCheckBox *>(b.widget)->isChecked() ? -1 : 0;
        break;
    }
    road_->header.setValue(b.field, v);
    // Amounts and choices can change the totals, so the subclass recomputes them.
    if (b.kind == Binding::Money || b.kind == Binding::Choice)
        TotalsChanged();
}

// Same gate as writeBack, minus the refreshing_ check, so it can be used during a refresh.
void DocumentForm::SetHeader(const QString &field, const QVariant &v)
{
    if (road_->state() == DocumentRoad::Browse || !road_->header.hasField(field))
        return;
    road_->header.setValue(field, v);
}

void DocumentForm::RefreshHeader()
{
    refreshing_ = true;
    const DataSet &h = road_->header;
    // A header counts as shown when it is open and either being entered or not empty; otherwise
    // every widget is blanked.
    const bool has = h.isActive() && (h.state() != DataSet::Browse || !h.isEmpty());
    for (const Binding &b : bindings_) {
        const QVariant v = has && h.hasField(b.field) ? h.value(b.field) : QVariant();
        switch (b.kind) {
        case Binding::Text:
            qobject_cast<QLineEdit *>(b.widget)->setText(v.toString().trimmed());
            break;
        case Binding::Money: {
            // A box's "format" property overrides G.MoneyFormat. The box is left empty only when
            // there is no document.
            const QString fmt = b.widget->property("format").toString();
            qobject_cast<QLineEdit *>(b.widget)->setText(v.isNull() && !has ? QString()
                                                          : FloatFormat::format(fmt.isEmpty() ? G.MoneyFormat : fmt, Money::fromVariant(v)));
            break;
        }
        case Binding::Lookup: {
            auto *c = qobject_cast<QComboBox *>(b.widget);
            // Refilled with every lookup row, opening the lookup first if it is closed, so a
            // document of another organisation still shows its names.
            c->clear();
            if (b.lookup) {
                DM->OpenIfClosed(*b.lookup);
                for (int r = 0; r < b.lookup->recordCount(); ++r)
                    c->addItem(b.lookup->valueAt(r, b.displayField).toString(), b.lookup->valueAt(r, b.keyField));
            }
            // The value is turned into an int so it matches the stored keys; an unknown key
            // selects nothing (-1).
            const int i = c->findData(v.isNull() ? QVariant() : QVariant(Sql::toInt(v)));
            c->setCurrentIndex(i);
            break;
        }
        case Binding::Date:
            // A missing or invalid date shows today's date.
            qobject_cast<QDateEdit *>(b.widget)->setDate(v.toDate().isValid() ? v.toDate() : QDate::currentDate());
            break;
        case Binding::Choice: {
            auto *c = qobject_cast<QComboBox *>(b.widget);
            const QString t = v.toString().trimmed();
            if (c->isEditable())
                c->setEditText(t);
            else
                c->setCurrentIndex(c->findText(t));
            break;
        }
        case Binding::Check:
            qobject_cast<QCheckBox *>(b.widget)->setChecked(Sql::toInt(v) != 0);
            break;
        }
    }
    refreshing_ = false;
}

// Each entry prints with its own template name.
void DocumentForm::addPrintEntry(const QString &caption, const QString &templateName)
{
    QAction *a = printMenu_->addAction(caption);
    connect(a, &QAction::triggered, this, [this, templateName] { PrintDocument(templateName); });
}

// The menu is created on first use and attached to b9.
QMenu *DocumentForm::moreMenu()
{
    if (!moreMenu_) {
        moreMenu_ = new QMenu(b9);
        b9->setMenu(moreMenu_);
    }
    return moreMenu_;
}

// The lines go to the report under the kind's caption, and the title variable is the shop name
// followed by the caption.
PrintRequest DocumentForm::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = road_->kind().rightPrint;
    r.templateName = templateName;
    r.dataSets.append({road_->kind().caption, &road_->lines});
    r.variables.append({QStringLiteral("单据标题"), G.ShopName + road_->kind().caption});
    return r;
}

// Nothing prints without a current header row. The design flag is read after the design right has
// been checked.
void DocumentForm::PrintDocument(const QString &templateName)
{
    if (Guards::NoDataToOperate(road_->header))
        return;
    Printing::CheckReportDesignRight(c_design);
    PrintRequest r = MakePrintRequest(templateName);
    r.design = c_design->isChecked();
    Printing::PrintReport(r);
}

// A read-only box with a "..." button beside it. The button is named "b" plus the box's name
// without its first character, so "e_x" gives "b_x". It is returned through button when that is
// non-null.
QLineEdit *DocumentForm::addPickBox(QGridLayout *panel, int row, int col, const QString &caption, const QString &name,
                                    QPushButton **button)
{
    captionLabel(panel, row, col, caption);
    auto *box = new QHBoxLayout;
    box->setSpacing(2);
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    auto *b = new QPushButton(QStringLiteral("..."), this);
    b->setObjectName(QStringLiteral("b") + name.mid(1));
    b->setFixedWidth(28);
    box->addWidget(e);
    box->addWidget(b);
    panel->addLayout(box, row, col + 1);
    if (button)
        *button = b;
    return e;
}

QVector<GridColumn> DocumentForm::GoodsLineColumns()
{
    using C = GridColumn;
    auto ro = [](C c) { c.readOnly = true; return c; };
    // In package mode the three pack columns are shown and 数量 turns read-only.
    const bool packs = G.PackageMode != 0;
    QVector<C> cols{ro(C::text(QStringLiteral("条形码"), QStringLiteral("条形码"), 110)),
                    ro(C::text(QStringLiteral("品名"), QStringLiteral("品名"), 160)),
                    ro(C::text(QStringLiteral("规格"), QStringLiteral("规格"), 90)),
                    ro(C::text(QStringLiteral("单位"), QStringLiteral("单位"), 44))};
    C packsCol = C::number(QStringLiteral("件数"), C::Qty, QStringLiteral("件数"), 56);
    C perPack = C::number(QStringLiteral("件数量"), C::Qty, QStringLiteral("件数量"), 56);
    C packUnit = C::text(QStringLiteral("件单位"), QStringLiteral("件单位"), 50);
    packsCol.visible = perPack.visible = packUnit.visible = packs;
    C qty = C::number(QStringLiteral("数量"), C::Qty, QStringLiteral("数量"), 70);
    qty.readOnly = packs;
    qty.blankZero = true;
    C price = C::number(QStringLiteral("价格"), C::Money, QStringLiteral("价格"), 80);
    price.blankZero = true;
    C subtotal = ro(C::number(QStringLiteral("小计"), C::Money, QStringLiteral("小计"), 90));
    // The subtotal is computed per row rather than stored: 数量 3 × 价格 2.50 gives 7.50.
    subtotal.calc = [](const DataSet &d, int r) {
        return (Money::fromVariant(d.valueAt(r, QStringLiteral("数量"))) * Money::fromVariant(d.valueAt(r, QStringLiteral("价格"))))
            .toVariant();
    };
    cols << packsCol << perPack << packUnit << qty << price << subtotal;
    return cols;
}

QVector<GridSummary> DocumentForm::GoodsLineFooter()
{
    // Sums of 小计 and 数量, and a count of 品名 rows, each with its own format.
    return {{QStringLiteral("小计"), GridSummary::Sum, QStringLiteral("合计：#.##")},
            {QStringLiteral("数量"), GridSummary::Sum, QStringLiteral("总量：#.##")},
            {QStringLiteral("品名"), GridSummary::Count, QStringLiteral("商品=#（项）")}};
}

// Only while editing, and only with a current line.
void DocumentForm::RemoveCurrentLine()
{
    DataSet &lines = road_->lines;
    if (road_->state() == DocumentRoad::Browse || Guards::NoDataToOperate(lines))
        return;
    const QString &serial = road_->kind().serialNumberColumn;
    if (!serial.isEmpty()) {
        QVariant hit;
        try {
            // Refused while 商品序列 has any row for this bill number and goods; the column name is
            // quoted through Sql::ident.
            hit = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from 商品序列 where %1=? and 商品编号=? limit 1").arg(Sql::ident(serial)),
                              {road_->billNo(), lines.integer(QStringLiteral("商品编号"))});
        } catch (const DbError &) {
            Messages::ShowSubmitFailed();
            return;
        }
        if (hit.isValid()) {
            Messages::ShowInfo(QStringLiteral("本商品已录入商品序列号,如要删除请先删除商品序列档案~!"));
            return;
        }
    }
    // Asks with the kind's own question, then removes the current line and recomputes the totals.
    if (Messages::AskCancelled(road_->kind().lineDeleteQuestion))
        return;
    lines.remove();
    TotalsChanged();
}

} // namespace core
