/*
 * Backs the form of an income or expense bill, configured by an IncomeBillMember (its line word,
 * subject set, journal category, income flag and print names). IncomeBillRoad holds the header and
 * the lines. AddLine checks and appends a line; WriteTotals keeps the header's total equal to the
 * lines' sum while editing; AfterSave, inside the save, rewrites the stored total from the stored
 * lines and writes the account flow. IncomeBill builds an entry panel above the grid. Its two tree
 * popups set subject_ and department_, and 提交 (b12Click) passes the panel to AddLine, then
 * refreshes the total and clears the panel for the next line.
 */
#include "IncomeBill.h"
#include "BillBadge.h"
#include "DepartmentTree.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "Guards.h"
#include "Messages.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "FinanceNamespace.h"

namespace finance {

namespace {
// L turns a UTF-8 literal into a QString; Amount and Account name columns used by both the header
// and the lines.
QString L(const char *s) { return QString::fromUtf8(s); }
const QString Amount = QStringLiteral("金额");
const QString Account = QStringLiteral("账户");
} // namespace

// ---------------------------------------------------------------- the road

IncomeBillRoad::IncomeBillRoad(const IncomeBillMember &member, QObject *parent)
    : DocumentRoad(member.kind, parent), m_(member)
{
}

// Only the term 总额显示 is answered, as the header's amount in G.MoneyFormat; any other name gives an
// empty text.
QString IncomeBillRoad::Term(const QString &name) const
{
    if (name == L("总额显示"))
        return FloatFormat::format(G.MoneyFormat, header.money(Amount));
    return QString();
}

// Writes only when the total is null or differs from the lines' sum, so an unchanged sum leaves
// the header untouched; nothing is done while browsing or with no active header.
void IncomeBillRoad::WriteTotals()
{
    if (state() == Browse || !header.isActive())
        return;
    const Money sum = LinesSum(Amount);
    if (header.value(Amount).isNull() || header.money(Amount) != sum)
        header.setValue(Amount, sum.toVariant());
}

bool IncomeBillRoad::AddLine(int subject, const QString &subjectName, int department, const QString &departmentName,
                             const QString &note, const QString &amountText, Box *where)
{
    // Each refusal shows its message and reports through *where which box the form should focus.
    auto refuse = [where](Box box, const QString &text) {
        Messages::ShowInfo(text);
        *where = box;
        return false;
    };
    if (state() == Browse)
        return false;
    // Checks run in this order: category, department, then amount; subject and department are -1
    // until picked from a tree.
    if (subject < 0)
        return refuse(SubjectBox, L("请先选择") + m_.lineWord + L("类别~!"));
    if (department < 0)
        return refuse(DepartmentBox, L("请先选择") + m_.lineWord + L("所属部门~!"));
    const QString zeroText = m_.lineWord + L("金额不能少于 0 ,请检查业务单据是否正确录入~!");
    QString why;
    // A blank amount becomes a zero Money, so it fails the check below with the same message as an
    // entered 0; a text that cannot be parsed is refused with parseInput's reason.
    const std::optional<Money> amount = amountText.trimmed().isEmpty()
        ? std::optional<Money>(Money())
        : Money::parseInput(amountText, &why, {G.CurrencySymbol, QStringLiteral("%")});
    if (!amount)
        return refuse(AmountBox, why);
    if (*amount <= Money())
        return refuse(AmountBox, zeroText);
    lines.append();
    lines.setValue(L("类别"), subject);
    lines.setValue(L("部门"), department);
    // The note is cut to 40 characters, the same as a3's maximum length.
    lines.setValue(L("说明"), note.left(40));
    lines.setValue(Amount, amount->toVariant());
    // The bill number ties the line to its header; the category and department names are kept for
    // the grid's read-only columns.
    lines.setValue(L("单号"), billNo());
    lines.setValue(L("科目名称"), subjectName);
    lines.setValue(L("所属部门"), departmentName);
    lines.post();
    return true;
}

void IncomeBillRoad::AfterSave()
{
    // The journal row carries what the stored lines add up to, read here in the
    // transaction: the header's total is made to agree, so the account, the
    // voucher and its lines never tell different sums.
    const QString no = billNo();
    // coalesce gives 0 when the bill has no stored lines.
    const Money total = Money::fromVariant(
        Sql::scalar(DM->CON1(), QStringLiteral("select coalesce(sum(金额),0) from %1 where 单号=?").arg(kind().lineTable), {no}));
    // "is distinct from" skips the update when the stored total already matches, and still updates
    // a null total.
    DM->ExecSql(QStringLiteral("update %1 set 金额=? where 单号=? and 金额 is distinct from ?").arg(kind().headerTable),
                {total.toVariant(), no, total.toVariant()});
    const int account = header.integer(Account);
    const QString name = Sql::scalar(DM->CON1(), L("select 名称 from 账户资料 where 编号=?"), {account}).toString().trimmed();
    // a changed voucher finds its row by number and category: the row moves with the account
    DM->SaveAccountFlow(no, m_.journalCategory, name, header.value(L("日期")).toDate(), G.MachineNo, G.OperatorId, account,
                        m_.income ? total : Money(), m_.income ? Money() : total);
}

// ---------------------------------------------------------------- the form

IncomeBill::IncomeBill(const IncomeBillMember &member, QWidget *parent)
    : DocumentForm(new IncomeBillRoad(member), parent), m_(member)
{
    // The settlement badge and b9 are hidden for this kind of bill.
    settleBadge->hide();   // nothing to settle
    b9->hide();
    addPrintEntry(L("打印") + m_.kind.caption, m_.templateName);

    // the entry panel between the header and the lines
    entryPanel = new QWidget(this);
    entryPanel->setObjectName(L("entryPanel"));
    auto *row = new QHBoxLayout(entryPanel);
    row->setContentsMargins(0, 2, 0, 2);
    // Each pick builds a label, a read-only box and a "..." button named b_ plus the box's name;
    // being read-only, the box only changes through a tree pick, which also sets the id.
    auto pick = [&](const QString &caption, QLineEdit *&box, QPushButton *&button, const char *name, int width) {
        row->addWidget(new QLabel(caption, entryPanel));
        box = new QLineEdit(entryPanel);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setMinimumWidth(width);
        button = new QPushButton(L("..."), entryPanel);
        button->setObjectName(QStringLiteral("b_") + QString::fromLatin1(name));
        button->setFixedWidth(28);
        row->addWidget(box);
        row->addWidget(button);
    };
    pick(m_.lineWord + L("类别"), a1, b_a1, "a1", 120);
    pick(L("所属部门"), a2, b_a2, "a2", 110);
    row->addWidget(new QLabel(L("说明"), entryPanel));
    a3 = new QLineEdit(entryPanel);
    a3->setObjectName(L("a3"));
    a3->setMaxLength(40);
    row->addWidget(a3, 1);
    row->addWidget(new QLabel(m_.lineWord + L("金额"), entryPanel));
    a4 = new QLineEdit(entryPanel);
    a4->setObjectName(L("a4"));
    a4->setAlignment(Qt::AlignRight);
    a4->setFixedWidth(100);
    row->addWidget(a4);
    b12 = new QPushButton(L("提交"), entryPanel);
    b12->setObjectName(L("b12"));
    row->addWidget(b12);
    // The entry panel goes directly above the lines grid gv1.
    mainLayout->insertWidget(mainLayout->indexOf(gv1), entryPanel);
    // Enter in the note and amount boxes is handled by eventFilter.
    a3->installEventFilter(this);
    a4->installEventFilter(this);

    // dt1 lists the subjects and dt2 the departments; both stay hidden until showTree places one
    // under its box.
    dt1 = new DepartmentTree(this, TreeFields::Subjects());
    dt1->setObjectName(L("dt1"));
    dt1->hide();
    dt2 = new DepartmentTree(this);
    dt2->setObjectName(L("dt2"));
    dt2->hide();

    FormCreate();

    connect(b12, &QPushButton::clicked, this, &IncomeBill::b12Click);
    connect(b_a1, &QPushButton::clicked, this, &IncomeBill::a1ButtonClick);
    connect(b_a2, &QPushButton::clicked, this, &IncomeBill::a2ButtonClick);
    connect(dt1, &DepartmentTree::picked, this, &IncomeBill::dt1DblClick);
    connect(dt2, &DepartmentTree::picked, this, &IncomeBill::dt2DblClick);
    // Every state change clears the entry panel; a new bill focuses the ticket number, a modified
    // one the account.
    connect(&road(), &DocumentRoad::stateChanged, this, [this](int s) {
        ClearEntryPanel();
        if (s == DocumentRoad::New)
            boundWidget(L("票号"))->setFocus();
        else if (s == DocumentRoad::Modify)
            c_account->setFocus();
    });

    // popup of the lines: 删除本行数据
    gv1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    QAction *n3 = popup->addAction(L("删除本行数据"));
    n3->setObjectName(L("N3"));
    connect(n3, &QAction::triggered, this, &IncomeBill::N3Click);
    connect(gv1->view(), &QWidget::customContextMenuRequested, this, [this, popup, n3](const QPoint &at) {
        // Deletion is offered only while editing; N3Click checks the state again.
        n3->setEnabled(road().state() != DocumentRoad::Browse);
        popup->popup(gv1->view()->viewport()->mapToGlobal(at));
    });
    connect(gv1, &Grid::cellButtonClicked, this, [this](int row, const QString &field) {
        if (field == L("说明") && row >= 0) {
            // N3Click removes the current line, so the clicked row is made current first.
            road().lines.setRecNo(row);
            N3Click();
        }
    });
    resize(900, 520);
    applyState();
}

void IncomeBill::BuildHeader(QGridLayout *p)
{
    bindText(p, 0, 0, L("单据编号"), L("单号"), true);
    bindText(p, 0, 2, L("流水单号"), L("流水号"), true);
    bindDate(p, 0, 4, m_.lineWord + L("日期"), L("日期"));
    c_account = bindLookup(p, 1, 0, m_.lineWord + L("账户"), Account, &DM->Qbank, L("编号"), L("名称"));
    bindText(p, 1, 2, L("票号"), L("票号"))->setMaxLength(30);
    c_handler = bindLookup(p, 1, 4, L("经办人员"), L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    e_amount = bindMoney(p, 2, 0, m_.lineWord + L("总额"), Amount, true);
    QLineEdit *remark = bindText(p, 2, 2, L("备注"), L("备注"));
    remark->setMaxLength(100);
    p->removeWidget(remark);
    p->addWidget(remark, 2, 3, 1, 3);
    // The Enter order ends at a1, leading from the header into the entry panel.
    setEnterOrder({boundWidget(L("票号")), boundWidget(L("日期")), c_account, c_handler, remark, a1}, false);
}

QVector<GridColumn> IncomeBill::LineColumns()
{
    using C = GridColumn;
    // ro makes a copy read-only; only the amount column stays editable in the grid.
    auto ro = [](C c) { c.readOnly = true; return c; };
    // the note's cell carries the button that removes the line
    C note = ro(C::text(L("说明"), L("说明"), 280));
    note.button = true;
    return {ro(C::text(L("科目名称"), m_.lineWord + L("类别"), 160)),
            ro(C::text(L("所属部门"), L("所属部门"), 130)),
            note,
            C::number(Amount, C::Money, L("金额"), 110)};
}

QVector<GridSummary> IncomeBill::LineFooter()
{
    // The footer counts the lines by category and sums the amounts.
    return {{L("科目名称"), GridSummary::Count, L("明细=#（项）")}, {Amount, GridSummary::Sum, L("合计：#.##")}};
}

void IncomeBill::StateApplied()
{
    const bool editing = road().state() != DocumentRoad::Browse;
    entryPanel->setVisible(editing);
    if (!editing) {
        dt1->hide();
        dt2->hide();
    }
}

void IncomeBill::ClearEntryPanel()
{
    // -1 marks no pick, which AddLine refuses.
    subject_ = department_ = -1;
    for (QLineEdit *e : {a1, a2, a3, a4})
        e->clear();
    dt1->hide();
    dt2->hide();
}

void IncomeBill::UpdateTotal()
{
    // the header's total follows the lines while editing
    if (road().state() == DocumentRoad::Browse)
        return;
    // RefreshHeader follows so the header's widgets show the recomputed total.
    road().RecomputeTotals();
    RefreshHeader();
}

void IncomeBill::TotalsChanged()
{
    UpdateTotal();
}

void IncomeBill::showTree(DepartmentTree *tree, QWidget *under)
{
    // The tree opens 2 pixels below the box, in the form's coordinates, at least 240 wide and 260
    // high.
    const QPoint at = under->mapTo(this, QPoint(0, under->height() + 2));
    tree->setGeometry(at.x(), at.y(), std::max(240, under->width() + 30), 260);
    tree->show();
    tree->raise();
    tree->setFocus();
}

void IncomeBill::a1ButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // The button toggles its tree; opening one tree hides the other.
    if (dt1->isVisible()) {
        dt1->hide();
        return;
    }
    dt2->hide();
    // The member names which data set of DM holds the subjects; it is opened if closed and the
    // earlier pick is selected again.
    DataSet &subjects = DM->*m_.subjects;
    DM->OpenIfClosed(subjects);
    dt1->Load(subjects);
    if (subject_ >= 0)
        dt1->SelectId(subject_);
    showTree(dt1, a1);
}

void IncomeBill::a2ButtonClick()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    if (dt2->isVisible()) {
        dt2->hide();
        return;
    }
    dt1->hide();
    DM->OpenIfClosed(DM->Qdepar);
    DM->FilterDepartments(1);
    // The department tree is loaded with the operator's shop id.
    dt2->Load(DM->Qdepar, G.OperatorShopId);
    if (department_ >= 0)
        dt2->SelectId(department_);
    showTree(dt2, a2);
}

void IncomeBill::dt1DblClick(int id, const QString &name)
{
    subject_ = id;
    a1->setText(name);
    dt1->hide();
    // Focus walks through the panel: category, department, note, amount, then 提交.
    b_a2->setFocus();
}

void IncomeBill::dt2DblClick(int id, const QString &name)
{
    department_ = id;
    a2->setText(name);
    dt2->hide();
    a3->setFocus();
}

void IncomeBill::b12Click()
{
    if (road().state() == DocumentRoad::Browse)
        return;
    // where starts at the category box; a refusal sends focus to the category or department
    // button, or to the amount box.
    IncomeBillRoad::Box where = IncomeBillRoad::SubjectBox;
    if (!bill().AddLine(subject_, a1->text(), department_, a2->text(), a3->text(), a4->text(), &where)) {
        (where == IncomeBillRoad::SubjectBox ? static_cast<QWidget *>(b_a1)
         : where == IncomeBillRoad::DepartmentBox ? static_cast<QWidget *>(b_a2) : a4)->setFocus();
        return;
    }
    // After an added line the total is updated and the panel cleared, and focus goes back to the
    // category button for the next line.
    UpdateTotal();
    ClearEntryPanel();
    b_a1->setFocus();
}

void IncomeBill::N3Click()
{
    DataSet &l = road().lines;
    // Nothing happens while browsing or when there is no line to remove; the member's question is
    // asked before removing.
    if (road().state() == DocumentRoad::Browse || Guards::NoDataToOperate(l))
        return;
    if (Messages::AskCancelled(m_.lineQuestion))
        return;
    l.remove();
    UpdateTotal();
}

bool IncomeBill::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the note moves to the amount; Enter in the amount presses 提交
    if (event->type() == QEvent::KeyPress && (watched == a3 || watched == a4)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == a3)
                a4->setFocus();
            else
                b12Click();
            // Returning true keeps the Enter key from going on to the box or the form.
            return true;
        }
    }
    return DocumentForm::eventFilter(watched, event);
}

PrintRequest IncomeBill::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.right = m_.kind.rightPrint;
    r.templateName = templateName;
    // The lines are handed to the print under the member's data set name; the variables mix header
    // fields with the text the widgets show.
    r.dataSets.append({m_.printDataSet, &road().lines});
    const DataSet &h = road().header;
    const QString &w = m_.lineWord;
    r.variables = {{L("单据标题"), G.ShopName + m_.printTitle},
                   {L("流水号"), h.text(L("流水号")).trimmed()},
                   {w + L("单号"), road().billNo()},
                   {L("票号"), h.text(L("票号")).trimmed()},
                   {w + L("账户"), c_account->currentText()},
                   {w + L("总额"), e_amount->text()},
                   {w + L("日期"), qobject_cast<QDateEdit *>(boundWidget(L("日期")))->text()},
                   {L("经办人员"), c_handler->currentText()},
                   {w + L("备注"), h.text(L("备注")).trimmed()}};
    return r;
}

} // namespace finance
