/*
 * Builds one configurable inquiry window from an Inquiry::Kind definition: a tool bar of filter
 * controls, a row of read-only boxes that mirror footer sums, and a grid G1 bound to the data set
 * Q1. The constructor sets the dates and mode and then runs the kind's opening query. After that,
 * 查询 builds a query from CurrentFilter() and runs it through open(), which remembers it as last_.
 * In audit kinds, open() also snapshots each row's 审核 and 审核员 into readAudits_. The batch write
 * sends only the rows that differ from that snapshot, then reopens last_, which takes a fresh
 * snapshot. Radio groups marked local filter the loaded rows in place, and ShowBoxes refreshes the
 * boxes whenever the grid's sums or rows change.
 */
#include "InquiryWindow.h"
#include "FloatFormat.h"
#include "FormParts.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include "Session.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QTreeView>
#include <QVBoxLayout>
#include "FinanceNamespace.h"

namespace finance {

using namespace Inquiry;

namespace {

// Turns a UTF-8 literal into a QString; every Chinese caption, field name and SQL text in this
// file passes through it.
QString S(const char *s) { return QString::fromUtf8(s); }

// The names behind an id column, read when the window is made.
QVector<QPair<QVariant, QString>> namesOf(Lookup l)
{
    // Indexed by int(l), so the entries must follow the order of the Lookup values; the null first
    // slot belongs to None, which returns before the array is read.
    static const char *const sql[] = {nullptr, "select userid, name from userfiles", "select shopid, shop from 企业体系",
                                      "select 编号, 名称 from 账户资料"};
    QVector<QPair<QVariant, QString>> out;
    if (l == Lookup::None)
        return out;
    // Ids become decimal text keys (7 becomes "7") whatever type the column returns, so the grid's
    // choices always compare as strings.
    for (QSqlQuery q = Sql::exec(DM->CON1(), S(sql[int(l)])); q.next();)
        out.append({QString::number(Sql::toInt(q.value(0))), q.value(1).toString()});
    return out;
}

} // namespace

InquiryWindow::InquiryWindow(const Kind &kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setObjectName(kind_.className);
    setWindowTitle(kind_.caption);

    // the tool bar, the boxes that repeat the footer's sums, and the grid
    auto *bar = new QHBoxLayout;
    buildToolBar(bar);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->addLayout(bar);
    if (!kind_.boxes.isEmpty()) {
        auto *panel = new QHBoxLayout;
        for (const Box &b : kind_.boxes) {
            auto *edit = new QLineEdit(this);
            // Boxes are named m1, m2, … by position, in the same order as kind_.boxes, which
            // ShowBoxes indexes in parallel.
            edit->setObjectName(QStringLiteral("m%1").arg(boxes.size() + 1));
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setFixedWidth(120);
            panel->addWidget(new QLabel(b.caption, this));
            panel->addWidget(edit);
            boxes << edit;
        }
        panel->addStretch(1);
        root->addLayout(panel);
    }
    buildGrid();
    // A stretch factor of 1 gives the grid all the spare height under the tool bar and boxes.
    root->addWidget(G1, 1);

    // opening, in the order of the window's creation
    const QDate today = QDate::currentDate();
    // t1 and t2 are created together only when the kind has a date column, so checking t1 covers
    // both.
    if (t1) {
        // The start date is the global month start when that is valid, otherwise the first of the
        // current month.
        t1->setDate(G.MonthStartDate.isValid() ? G.MonthStartDate : Numbers::MonthStart(today));
        t2->setDate(today);
    }
    if (f1)
        f1->setCurrentIndex(kind_.startMode);
    // Called even without f1, so that f2 is filled with the only mode's list; mode() falls back to
    // index 0.
    f1CloseUp();
    // The kind's opening query runs at construction, so the window shows rows before any 查询.
    open(Opening(kind_, CurrentFilter()));
}

InquiryWindow::~InquiryWindow()
{
    // the grid outlives the rows: it must not call back
    disconnect(G1->model(), nullptr, this, nullptr);
    // Detaching here matters because Q1, a member, is destroyed right after this body, before the
    // QWidget base deletes G1 as a child.
    G1->setDataSet(nullptr);
}

// Each control exists only when the kind asks for it; the pointer stays null otherwise, and the
// handlers test these pointers before use.
void InquiryWindow::buildToolBar(QHBoxLayout *bar)
{
    exitButton = FormParts::exitButton(this, "bsSkinSpeedButton1");
    bar->addWidget(exitButton);
    if (!kind_.exportCaption.isEmpty()) {
        b7 = FormParts::button(this, "b7", kind_.exportCaption);
        connect(b7, &QPushButton::clicked, this, &InquiryWindow::b7Click);
        bar->addWidget(b7);
    }
    if (!kind_.dateColumn.isEmpty()) {
        for (QDateEdit **d : {&t1, &t2}) {
            *d = new QDateEdit(this);
            (*d)->setCalendarPopup(true);
            (*d)->setDisplayFormat(S("yyyy-MM-dd"));
        }
        t1->setObjectName(S("t1"));
        t2->setObjectName(S("t2"));
        // Starts ticked, so the date range applies until the user unticks it.
        c1 = new QCheckBox(S("按日期"), this);
        c1->setObjectName(S("c1"));
        c1->setChecked(true);
        bar->addWidget(t1);
        bar->addWidget(new QLabel(S("至"), this));
        bar->addWidget(t2);
        bar->addWidget(c1);
    }
    // A combo appears only when there is a choice; a single mode shows its caption as a plain
    // label instead.
    if (kind_.modes.size() > 1) {
        f1 = new QComboBox(this);
        f1->setObjectName(S("f1"));
        for (const Mode &m : kind_.modes)
            f1->addItem(m.caption);
        // activated fires only on a user choice, so the programmatic setCurrentIndex in the
        // constructor does not call f1CloseUp twice.
        connect(f1, &QComboBox::activated, this, &InquiryWindow::f1CloseUp);
        bar->addWidget(f1);
    } else if (!kind_.modes.isEmpty()) {
        bar->addWidget(new QLabel(kind_.modes[0].caption + S("："), this));
    }
    if (!kind_.modes.isEmpty()) {
        f2 = new QComboBox(this);
        f2->setObjectName(S("f2"));
        f2->setEditable(true);
        // Typed values are never added to the list.
        f2->setInsertPolicy(QComboBox::NoInsert);
        f2->setMinimumWidth(150);
        if (kind_.enterQueries)
            connect(f2->lineEdit(), &QLineEdit::returnPressed, this, &InquiryWindow::b8Click);
        bar->addWidget(f2);
        // The "..." button appears if any mode has a pick code; f2ButtonClick still checks the
        // current mode.
        if (std::any_of(kind_.modes.begin(), kind_.modes.end(), [](const Mode &m) { return m.pickCode != 0; })) {
            f2Button = FormParts::button(this, "f2Button", S("..."));
            f2Button->setFixedWidth(26);
            connect(f2Button, &QPushButton::clicked, this, &InquiryWindow::f2ButtonClick);
            bar->addWidget(f2Button);
        }
    }
    for (int g = 0; g < kind_.groups.size(); ++g) {
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(4, 0, 4, 0);
        auto *group = new QButtonGroup(frame);
        QVector<QRadioButton *> buttons;
        for (const Radio &r : kind_.groups[g].radios) {
            auto *b = new QRadioButton(r.caption, frame);
            // Named r<group><button>, e.g. r12 for the second radio of the first group.
            b->setObjectName(QStringLiteral("r%1%2").arg(g + 1).arg(buttons.size() + 1));
            // The first radio of every group starts checked, which CurrentFilter reports as index
            // 0.
            b->setChecked(buttons.isEmpty());
            group->addButton(b);
            connect(b, &QRadioButton::clicked, this, &InquiryWindow::RadioClick);
            row->addWidget(b);
            buttons << b;
        }
        // radios is indexed like kind_.groups; CurrentFilter and LocalFilter rely on that order.
        radios << buttons;
        bar->addWidget(frame);
    }
    if (kind_.allShopsBox) {
        allShops = new QCheckBox(S("所有机构往来"), this);
        allShops->setObjectName(S("c2"));
        bar->addWidget(allShops);
    }
    b8 = FormParts::button(this, "b8", S("查询"));
    connect(b8, &QPushButton::clicked, this, &InquiryWindow::b8Click);
    bar->addWidget(b8);
    if (kind_.audit) {
        batchSelect = FormParts::button(this, "bsSkinXFormButton1", S("批量选择"));
        batchWrite = FormParts::button(this, "bsSkinXFormButton3", S("审核/反审核"));
        connect(batchSelect, &QPushButton::clicked, this, &InquiryWindow::bsSkinXFormButton1Click);
        connect(batchWrite, &QPushButton::clicked, this, &InquiryWindow::bsSkinXFormButton3Click);
        bar->addWidget(batchSelect);
        bar->addWidget(batchWrite);
    }
    bar->addStretch(1);
}

void InquiryWindow::buildGrid()
{
    G1 = new Grid(this);
    G1->setObjectName(S("G1"));
    G1->view()->setObjectName(S("gv1"));
    QVector<GridColumn> cols;
    for (const Column &c : kind_.columns) {
        GridColumn g = c.grid;
        // only the audit tick is ever changed in the grid
        g.readOnly = !(kind_.audit && g.field == S("审核"));
        if (c.lookup != Lookup::None)
            g.choices = namesOf(c.lookup);
        cols << g;
    }
    G1->setColumns(cols);
    G1->setFooter(kind_.footer);
    if (kind_.alert)
        G1->setRowStyle(kind_.alert);
    G1->setDataSet(&Q1);
    G1->setEditable(kind_.audit);
    if (kind_.audit)
        // whoever ticks or unticks a row is its auditor
        Q1.setBeforePost([](DataSet &ds) {
            ds.setValue(S("审核员"), G.OperatorId);
            return true;
        });
    // Both signals are needed: filtering changes the sums, while a new query resets the model.
    connect(G1->model(), &GridModel::summariesChanged, this, &InquiryWindow::ShowBoxes);
    connect(G1->model(), &QAbstractItemModel::modelReset, this, &InquiryWindow::ShowBoxes);
    connect(G1, &Grid::rowDoubleClicked, this, &InquiryWindow::gv1CellDblClick);
    connect(G1->view(), &QTreeView::clicked, this, [this](const QModelIndex &i) { gv1CellClick(G1->model()->dataRow(i)); });
}

void InquiryWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // a wide grid gives its columns the whole width
    if (kind_.autoWidthWhenWide)
        G1->view()->header()->setSectionResizeMode(G1->width() > 1024 ? QHeaderView::Stretch : QHeaderView::Interactive);
}

const Mode *InquiryWindow::mode() const
{
    if (kind_.modes.isEmpty())
        return nullptr;
    // An index of -1 (nothing chosen) or one past the list is clamped into the modes; null only
    // when there are no modes.
    return &kind_.modes[qBound(0, f1 ? f1->currentIndex() : 0, int(kind_.modes.size()) - 1)];
}

Filter InquiryWindow::CurrentFilter() const
{
    Filter f;
    // A combo with no selection reports -1, which is taken as mode 0.
    f.mode = f1 ? std::max(0, f1->currentIndex()) : 0;
    f.value = f2 ? f2->currentText() : QString();
    for (const auto &group : radios) {
        // A group with no checked button reports index 0.
        int ticked = 0;
        for (int i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                ticked = i;
        f.radios << ticked;
    }
    // Without the 按日期 box the date range always applies; start and end stay default when there are
    // no date edits.
    f.byDate = !c1 || c1->isChecked();
    if (t1) {
        f.start = t1->date();
        f.end = t2->date();
    }
    f.allShops = allShops && allShops->isChecked();
    return f;
}

void InquiryWindow::f1CloseUp()
{
    const Mode *m = mode();
    if (!m || !f2)
        return;
    // a free-text mode keeps what was typed; a mode with a list starts from an empty box
    const QString typed = m->list == List::Free && !m->clearsRadios ? f2->currentText() : QString();
    f2->clear();
    f2->addItems(ListItems(m->list));
    // No list item is preselected, so only the restored text shows.
    f2->setCurrentIndex(-1);
    f2->setEditText(typed);
    if (m->clearsRadios) {
        for (const auto &group : radios)
            if (!group.isEmpty())
                group[0]->setChecked(true);
        applyLocalFilter();
        f2->setFocus();
    }
}

void InquiryWindow::b8Click()
{
    // valueRequired doubles as the message shown; a value made only of spaces counts as empty.
    if (!kind_.valueRequired.isEmpty() && f2 && f2->currentText().trimmed().isEmpty()) {
        Messages::ShowInfo(kind_.valueRequired);
        f2->setFocus();
        return;
    }
    open(Query(kind_, CurrentFilter()));
}

void InquiryWindow::open(const Built &b)
{
    // Stored before running, so a batch write reopens this query even if it failed.
    last_ = b;
    // Cleared first, so a failed query leaves no stale snapshot for auditChanges to compare
    // against.
    readAudits_.clear();
    try {
        DM->OpenSql(Q1, b.sql, b.params);
    } catch (const DbError &e) {
        // On failure the set is closed, so the grid is empty and ShowBoxes writes 0 into each box.
        Q1.close();
        qWarning("inquiry failed: %s", qPrintable(e.text));
        Messages::ShowInfo(S("数据查询不成功,请检查查询条件后重新查询~!"));
    }
    // This snapshot is the baseline that auditChanges compares the edited rows against.
    if (kind_.audit && Q1.isActive())
        for (int r = 0; r < Q1.recordCount(); ++r)
            readAudits_.insert(Sql::toInt(Q1.valueAt(r, S("自动编号"))),
                               {Sql::toInt(Q1.valueAt(r, S("审核"))) != 0, Sql::toInt(Q1.valueAt(r, S("审核员")))});
    // Called directly as well, since a failed query may emit no model signal.
    ShowBoxes();
}

void InquiryWindow::RadioClick()
{
    applyLocalFilter();
}

void InquiryWindow::applyLocalFilter()
{
    // Only kinds with at least one local radio group filter in place; other radio choices take
    // effect at the next 查询.
    if (!std::any_of(kind_.groups.begin(), kind_.groups.end(), [](const RadioGroup &g) { return g.local; }))
        return;
    // the filter stays with the rows through every 查询 until another radio is ticked
    if (auto p = LocalFilter(kind_, CurrentFilter()))
        Q1.setFilter(p);
    else
        Q1.clearFilter();
    ShowBoxes();
}

void InquiryWindow::ShowBoxes()
{
    const QString pattern = G.MoneyFormat.isEmpty() ? S("0.00") : G.MoneyFormat;
    for (int i = 0; i < boxes.size(); ++i) {
        Money v;
        // the footer sums the rows shown; nothing listed shows 0
        if (Q1.isActive() && !Q1.isEmpty())
            for (int item = 0; item < kind_.footer.size(); ++item)
                if (kind_.footer[item].field == kind_.boxes[i].field && kind_.footer[item].kind == GridSummary::Sum)
                    v = G1->model()->footerValue(item);
        boxes[i]->setText(FloatFormat::format(pattern, v));
    }
}

void InquiryWindow::b7Click()
{
    const QString value = f2 ? f2->currentText() : QString();
    // With exportTitleAfterValue, a value A and a title T give the title "AT"; otherwise only T.
    GridTools::SaveGridAsExcel(G1, kind_.exportTitleAfterValue ? value + kind_.exportTitle : kind_.exportTitle);
    // The log is skipped when the kind names none, and whenever ServerTime::Sync() returns true.
    if (kind_.exportLog.isEmpty() || ServerTime::Sync())
        return;
    try {
        OperationLog::Write(kind_.exportLog, value);
    } catch (const DbError &e) {
        // A failed log write only warns; the file has already been saved.
        qWarning("export log failed: %s", qPrintable(e.text));
    }
}

void InquiryWindow::f2ButtonClick()
{
    // The current mode may have no pick code even though another mode made the button appear.
    if (const Mode *m = mode(); m && m->pickCode)
        Session::ShowSelectDialog(m->pickCode, this);
}

bool InquiryWindow::AcceptsPick(int code) const
{
    const Mode *m = mode();
    // A pick arriving after the mode changed to one with another code is refused.
    return m && m->pickCode == code;
}

void InquiryWindow::PickContact(int, const ContactPick &c)
{
    // The code is not checked here; only the name goes into the value box.
    if (f2)
        f2->setEditText(c.name);
}

void InquiryWindow::gv1CellClick(int row)
{
    if (row < 0 || kind_.rowField.isEmpty() || !Q1.isActive())
        return;
    // The clicked row's rowField value is copied to the session's quick search box when one
    // exists, and into f2 for modes that take row clicks.
    const QString text = Q1.valueAt(row, kind_.rowField).toString();
    if (Session::QuickSearchBox())
        Session::QuickSearchBox()->setText(text);
    if (const Mode *m = mode(); m && m->takesRowClick && f2)
        f2->setEditText(text);
}

void InquiryWindow::gv1CellDblClick(int row)
{
    if (row < 0 || !Q1.isActive() || kind_.openColumn.isEmpty())
        return;
    // ticking the audit box is no request to open the document
    if (kind_.audit && G1->view()->currentIndex().column() == G1->model()->columnOf(S("审核")))
        return;
    Inquiry::OpenBillByNumber(Q1.valueAt(row, kind_.openColumn).toString().trimmed());
}

void InquiryWindow::bsSkinXFormButton1Click()
{
    // Posts any pending edit first, so moving between rows does not lose it.
    if (Guards::NoDataToOperate(Q1))
        return;
    if (Q1.state() != DataSet::Browse)
        Q1.post();
    for (int r = 0; r < Q1.recordCount(); ++r) {
        Q1.setRecNo(r);
        Q1.edit();
        // Ticks are written as -1; auditChanges treats any non-zero value as audited. Each post
        // also stamps 审核员 through the before-post hook.
        Q1.setValue(S("审核"), -1);
        Q1.post();
    }
    Q1.first();
}

QVector<AuditChange> InquiryWindow::auditChanges() const
{
    QVector<AuditChange> out;
    for (int r = 0; r < Q1.recordCount(); ++r) {
        const int id = Sql::toInt(Q1.valueAt(r, S("自动编号")));
        const bool audited = Sql::toInt(Q1.valueAt(r, S("审核"))) != 0;
        const int auditor = Sql::toInt(Q1.valueAt(r, S("审核员")));
        // A row missing from the snapshot defaults to its own values, so it is never reported.
        // Example: read as (false, 0), ticked by operator 5, it becomes (true, 5) and is reported;
        // ticked and unticked again, it reads (false, 5), which still differs because the auditor
        // changed.
        const auto read = readAudits_.value(id, {audited, auditor});
        if (read.first != audited || read.second != auditor)
            out.append({id, audited, auditor});
    }
    return out;
}

void InquiryWindow::bsSkinXFormButton3Click()
{
    if (Guards::NoDataToOperate(Q1) || ServerTime::Sync()
        || Messages::AskCancelled(S("是否批量审核或反审核所查询的业务单据?")))
        return;
    // Posts the last tick still being edited, so auditChanges sees it.
    if (Q1.state() != DataSet::Browse)
        Q1.post();
    try {
        WriteAudits(DM->CON1(), auditChanges());
    } catch (const DbError &e) {
        // nothing was written: the ticks stay for another try
        Messages::ShowSubmitFailed(e);
        return;
    }
    // Reopening reads the written rows back and takes a new snapshot, so the same changes are not
    // sent twice.
    open(last_);
}

} // namespace finance
