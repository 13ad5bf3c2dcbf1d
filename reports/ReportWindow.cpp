/*
 * Builds a report window from its descriptor: a toolbar with only the filter controls the
 * descriptor asks for, a summary panel of up to four read-only boxes, and a grid bound to the data
 * set Q1. 查询 (b8Click) reads the controls into a Filter, passes it through Check and Build, and
 * openBuilt loads the result into Q1. Model resets and summary changes then refresh the boxes
 * through ShowBoxes. The name box is either a line edit with a button or an editable list.
 * NameChoice decides which choice governs it, and the close-up handlers refill its list or open a
 * picker whose pick returns through PickContact or PickProduct.
 */
#include "ReportWindow.h"
#include "FloatFormat.h"
#include "FormParts.h"
#include "DepartmentTree.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include "ServerTime.h"
#include "Session.h"
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include "ReportsNamespace.h"

namespace reports {


void ReportCombo::showPopup()
{
    // dropDown is emitted before the list appears, so a handler such as f2DropDown can clear the
    // name text first.
    emit dropDown();
    QComboBox::showPopup();
    // Records whether a list really opened, so hidePopup can tell a real close-up from a hide.
    listOpen_ = count() > 0;   // an empty box opens no list
}

void ReportCombo::hidePopup()
{
    // the box hides its list whenever it is hidden itself (its window closed,
    // or the frame laid out anew): only a list that was open closes up
    const bool wasOpen = listOpen_;
    // The flag is reset before the base call, so a second hide in a row emits no second closeUp.
    listOpen_ = false;
    QComboBox::hidePopup();
    if (!wasOpen)
        return;
    // the list hides before the clicked item becomes current: say so once it has
    QMetaObject::invokeMethod(this, &ReportCombo::closeUp, Qt::QueuedConnection);
}

namespace {

// The names behind the id columns, read once when the window is made.
QVector<QPair<QVariant, QString>> lookupChoices(Lookup l)
{
    QString sql;
    switch (l) {
    case Lookup::None:
        return {};
    case Lookup::User:
        sql = QStringLiteral("select userid,name from userfiles");
        break;
    case Lookup::Person:
        sql = QStringLiteral("select 编号,名字 from 雇员资料");
        break;
    case Lookup::Shop:
        sql = QStringLiteral("select shopid,shop from 企业体系");
        break;
    case Lookup::Warehouse:
        sql = QStringLiteral("select 编号,仓库 from 企业仓库");
        break;
    case Lookup::Account:
        sql = QStringLiteral("select 编号,名称 from 账户资料");
        break;
    case Lookup::Settlement:
        sql = QStringLiteral("select 编号,类别名字 from 公共数据 where 类别=7");
        break;
    case Lookup::SalesWay:
        sql = QStringLiteral("select 编号,类别名字 from 公共数据 where 类别=4");
        break;
    }
    QVector<QPair<QVariant, QString>> out;
    QSqlQuery q = Sql::exec(DM->CON1(), sql);
    while (q.next())
        out.append({QString::number(Sql::toInt(q.value(0))), q.value(1).toString()});
    return out;
}

QPushButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps the button from becoming a default button that Enter would press inside a dialog.
    b->setAutoDefault(false);
    return b;
}

ReportCombo *list(QWidget *parent, const char *name, const QVector<Choice> &items, int width)
{
    auto *c = new ReportCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    // One entry per choice, in order, so a combo index is the same index Build uses into the
    // choice vector.
    for (const Choice &i : items)
        c->addItem(i.caption);
    c->setMinimumWidth(width);
    return c;
}

// Double clicks anywhere in the grid, on rows or on its empty part.
class DoubleClicks : public QObject {
public:
    DoubleClicks(ReportWindow *w) : QObject(w), w_(w) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returns false, so the grid still handles the double click itself after the window is
        // told of it.
        if (e->type() == QEvent::MouseButtonDblClick)
            w_->gv1DblClick();
        return false;
    }

private:
    ReportWindow *w_;
};

} // namespace

ReportWindow::ReportWindow(const Kind &kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    // The toolbar is built before anything reads the controls, because it creates t1, t2 and the
    // optional boxes that the start query reads.
    setObjectName(kind_.className);
    setWindowTitle(kind_.caption);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    auto *bar = new QHBoxLayout;
    buildToolBar(bar);
    root->addLayout(bar);

    // the summary panel: the report's picture and up to four boxes
    auto *panel = new QHBoxLayout;
    bt1 = new QLabel(this);
    bt1->setObjectName(QStringLiteral("bt1"));
    QPixmap picture;
    if (picture.load(G.BmpDir + kind_.picture))
        bt1->setPixmap(picture);
    else {
        bt1->setText(kind_.caption);
        bt1->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;color:#1f4e79;"));
    }
    panel->addWidget(bt1);
    panel->addStretch(1);
    // At most four boxes, matching the m and mLabel arrays.
    for (int i = 0; i < kind_.boxes.size() && i < 4; ++i) {
        mLabel[i] = new QLabel(kind_.boxes[i].caption, this);
        m[i] = new QLineEdit(this);
        m[i]->setObjectName(QStringLiteral("m%1").arg(i + 1));
        m[i]->setReadOnly(true);
        m[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m[i]->setFixedWidth(120);
        panel->addWidget(mLabel[i]);
        panel->addWidget(m[i]);
    }
    root->addLayout(panel);

    buildGrid();
    root->addWidget(G1, 1);

    // creation, in the pattern's order
    FormParts::LoadArrowImage(jt);
    if (!kind_.layoutName.isEmpty())
        GridTools::RestoreGridLayout(G1, kind_.layoutName);
    // Runs after the saved layout is restored, so the descriptor's show and hide rules are the
    // ones in force.
    applyColumnVisibility();
    const QDate today = QDate::currentDate();
    t1->setDate(kind_.monthStart ? Numbers::MonthStart(today) : today);
    t2->setDate(today);
    // Runs before the start query, which reads G.ScopeShopId through CurrentFilter.
    if (kind_.scoped)
        Session::SetDefaultScope();
    if (kind_.dateMode == DateMode::None)
        for (QWidget *w : {static_cast<QWidget *>(t1), static_cast<QWidget *>(t2), static_cast<QWidget *>(dateTo_)})
            w->hide();
    // Build skips the report's own name choice while the box still holds this placeholder.
    if (fnrEdit && !kind_.namePlaceholder.isEmpty())
        fnrEdit->setText(kind_.namePlaceholder);

    // Query goes through the full 查询 path with its checks and messages. OwnQuery opens StartQuery
    // with no Filter, so no prepare step runs. Empty only zeroes the boxes.
    switch (kind_.start) {
    case Start::Query:
        b8Click();
        break;
    case Start::OwnQuery:
        openBuilt(StartQuery(kind_));
        break;
    case Start::Empty:
        ShowBoxes();
        break;
    }
    // The lists are filled after the start query, so that query sees an empty name. Index -1 with
    // empty text leaves nothing chosen.
    if (f3 && kind_.f3.isEmpty() && kind_.f3Fill != Fill::Keep) {
        f3->addItems(FillItems(kind_.f3Fill));
        f3->setCurrentIndex(-1);
        f3->setEditText(QString());
    }
    if (fnrList) {
        if (kind_.nameFill == Fill::Item)
            fnrList->addItem(kind_.nameFirst);
        else
            fnrList->addItems(FillItems(kind_.nameFill));
        fnrList->setCurrentIndex(-1);
        fnrList->setEditText(QString());
    }
}

ReportWindow::~ReportWindow()
{
    // the grid outlives the result and the descriptor: it must not call back
    disconnect(G1->model(), nullptr, this, nullptr);
    // Detaches the grid from Q1 before the data-set member is destroyed after this body.
    G1->setDataSet(nullptr);
}

void ReportWindow::buildToolBar(QHBoxLayout *bar)
{
    exitButton = FormParts::exitButton(this, "bsSkinSpeedButton1");
    exitButton->setToolTip(QStringLiteral("退出本操作界面"));
    bar->addWidget(exitButton);
    jt = new QLabel(this);
    jt->setObjectName(QStringLiteral("jt"));
    bar->addWidget(jt);

    b7 = new QToolButton(this);
    b7->setObjectName(QStringLiteral("b7"));
    b7->setToolTip(QStringLiteral("打印报表、导出资料到 EXCEL 表格"));
    // With moreMenu, b7 opens a menu of export and save-layout; otherwise it exports on click.
    if (kind_.moreMenu) {
        b7->setText(QStringLiteral("更多功能"));
        auto *menu = new QMenu(b7);
        N3 = menu->addAction(QStringLiteral("导出EXCEL数据"));
        N3->setObjectName(QStringLiteral("N3"));
        N5 = menu->addAction(QStringLiteral("保存明细显示模板"));
        N5->setObjectName(QStringLiteral("N5"));
        connect(N3, &QAction::triggered, this, &ReportWindow::N3Click);
        connect(N5, &QAction::triggered, this, &ReportWindow::N5Click);
        b7->setMenu(menu);
        b7->setPopupMode(QToolButton::InstantPopup);
    } else {
        b7->setText(kind_.exportCaption);
        connect(b7, &QToolButton::clicked, this, &ReportWindow::N3Click);
    }
    bar->addWidget(b7);

    b1 = toolButton(this, "b1", kind_.orgButton);
    connect(b1, &QPushButton::clicked, this, &ReportWindow::b1Click);
    bar->addWidget(b1);
    // The organisation button shows only for scoped reports; b1Click changes the scope for later
    // queries.
    b1->setVisible(kind_.scoped);

    auto dateEdit = [this](const char *name) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return d;
    };
    t1 = dateEdit("t1");
    t2 = dateEdit("t2");
    bar->addWidget(t1);
    dateTo_ = new QLabel(QStringLiteral("至"), this);
    bar->addWidget(dateTo_);
    bar->addWidget(t2);
    // The date box exists only in the checkbox modes. CheckLocked shows it ticked and disabled,
    // and CurrentFilter counts a missing box as ticked.
    if (kind_.dateMode == DateMode::CheckTicked || kind_.dateMode == DateMode::CheckUnticked
        || kind_.dateMode == DateMode::CheckLocked) {
        c1 = new QCheckBox(QStringLiteral("按日期"), this);
        c1->setObjectName(QStringLiteral("c1"));
        c1->setChecked(kind_.dateMode != DateMode::CheckUnticked);
        c1->setEnabled(kind_.dateMode != DateMode::CheckLocked);
        bar->addWidget(c1);
    }

    if (!kind_.f1.isEmpty()) {
        f1 = list(this, "f1", kind_.f1, 90);
        connect(f1, &ReportCombo::closeUp, this, &ReportWindow::f1CloseUp);
        bar->addWidget(f1);
    }
    // f3 becomes a free-text box when the report has no f3 items, f1 reads its text from f3, and
    // some f1 filter has a '?' to bind that text.
    const bool f3IsText = kind_.f3.isEmpty() && kind_.f1Text == TextSource::F3
                       && std::any_of(kind_.f1.begin(), kind_.f1.end(), [](const Choice &c) { return c.filter.contains(QLatin1Char('?')); });
    if (!kind_.f3.isEmpty() || f3IsText) {
        f3 = list(this, "f3", kind_.f3, f3IsText ? 110 : 90);
        f3->setEditable(f3IsText);
        if (f3IsText) {
            f3->setEditText(QString());
            // Enter in the f3 text runs 查询 directly.
            if (kind_.f3EnterQueries)
                connect(f3->lineEdit(), &QLineEdit::returnPressed, this, &ReportWindow::b8Click);
        }
        bar->addWidget(f3);
    }
    if (!kind_.f2.isEmpty()) {
        f2 = list(this, "f2", kind_.f2, 100);
        connect(f2, &ReportCombo::dropDown, this, &ReportWindow::f2DropDown);
        connect(f2, &ReportCombo::closeUp, this, &ReportWindow::f2CloseUp);
        bar->addWidget(f2);
    }
    // A line edit with a button when nameEdit is set; otherwise an editable list when f2 or f1
    // drives the name. With neither there is no name box and NameText is empty.
    if (kind_.nameEdit) {
        fnrEdit = new QLineEdit(this);
        fnrEdit->setObjectName(QStringLiteral("fnr"));
        fnrEdit->setMinimumWidth(130);
        fnrButton = toolButton(this, "fnrButton", QStringLiteral("..."));
        fnrButton->setFixedWidth(26);
        connect(fnrButton, &QPushButton::clicked, this, &ReportWindow::fnrButtonClick);
        bar->addWidget(fnrEdit);
        bar->addWidget(fnrButton);
    } else if (!kind_.f2.isEmpty() || kind_.nameFromF1) {
        fnrList = new ReportCombo(this);
        fnrList->setObjectName(QStringLiteral("fnr"));
        fnrList->setEditable(true);
        // Typed text is not added to the list as a new item.
        fnrList->setInsertPolicy(QComboBox::NoInsert);
        fnrList->setMinimumWidth(130);
        connect(fnrList, &ReportCombo::closeUp, this, &ReportWindow::fnrCloseUp);
        bar->addWidget(fnrList);
    }
    for (const QString &caption : kind_.kindBoxes) {
        auto *box = new QCheckBox(caption, this);
        // Named k1, k2 and so on, and all start ticked; their states reach Filter.kinds in this
        // order.
        box->setObjectName(QStringLiteral("k%1").arg(kindBoxes.size() + 1));
        box->setChecked(true);
        kindBoxes << box;
        bar->addWidget(box);
    }
    for (const Choice &c : kind_.radios) {
        auto *r = new QRadioButton(c.caption, this);
        r->setObjectName(QStringLiteral("r%1").arg(radios.size() + 1));
        // Only the first radio starts checked, so Filter.radio starts at 0.
        r->setChecked(radios.isEmpty());
        connect(r, &QRadioButton::clicked, this, &ReportWindow::RadioClick);
        radios << r;
        bar->addWidget(r);
    }
    if (kind_.profitToggle) {
        c2 = new QCheckBox(QStringLiteral("显示利润"), this);
        c2->setObjectName(QStringLiteral("c2"));
        connect(c2, &QCheckBox::clicked, this, &ReportWindow::ProfitClick);
        bar->addWidget(c2);
    }
    b8 = toolButton(this, "b8", QStringLiteral("查询"));
    connect(b8, &QPushButton::clicked, this, &ReportWindow::b8Click);
    bar->addWidget(b8);
    bar->addStretch(1);
}

void ReportWindow::buildGrid()
{
    G1 = new Grid(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->view()->setObjectName(QStringLiteral("gv1"));
    QVector<GridColumn> cols;
    for (const Column &c : kind_.columns) {
        GridColumn g = c.grid;
        // Every column is read-only, and lookup columns get their id-to-name choices from one read
        // made here.
        g.readOnly = true;
        if (c.lookup != Lookup::None)
            g.choices = lookupChoices(c.lookup);
        cols << g;
    }
    G1->setColumns(cols);
    G1->setFooter(kind_.footer);
    G1->setGroupSummaries(kind_.groups);
    if (!kind_.alertField.isEmpty())
        G1->alertWhenNegative(kind_.alertField);
    G1->setDataSet(&Q1);
    if (kind_.groupsNewestFirst)
        G1->model()->setGroupOrder(Qt::DescendingOrder);
    if (!kind_.groupBy.isEmpty()) {
        G1->setGroupFields(kind_.groupBy);
        G1->setGroupBoxVisible(true);
    }
    if (kind_.fillWidth)
        G1->view()->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Both connections keep the summary boxes in step with the grid after each load or change.
    connect(G1->model(), &GridModel::summariesChanged, this, &ReportWindow::ShowBoxes);
    connect(G1->model(), &QAbstractItemModel::modelReset, this, &ReportWindow::ShowBoxes);
    G1->view()->viewport()->installEventFilter(new DoubleClicks(this));
}

void ReportWindow::applyColumnVisibility()
{
    // Without c2, profit-only columns stay hidden.
    const bool profit = c2 && c2->isChecked();
    for (const Column &c : kind_.columns) {
        if (c.packOnly)
            G1->setColumnVisible(c.grid.field, G.PackageMode != 0);
        // A column flagged both packOnly and profitOnly ends up following the profit setting,
        // which is applied second.
        if (c.profitOnly)
            G1->setColumnVisible(c.grid.field, profit);
    }
    for (int i = 0; i < radios.size(); ++i)
        if (!kind_.radios[i].hides.isEmpty())
            G1->setColumnVisible(kind_.radios[i].hides, !radios[i]->isChecked());
}

void ReportWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // a wide grid gives its columns the whole width
    if (kind_.autoWidthWhenWide)
        G1->view()->header()->setSectionResizeMode(G1->width() > 1024 ? QHeaderView::Stretch : QHeaderView::Interactive);
}

void ReportWindow::RadioClick()
{
    applyColumnVisibility();
    if (kind_.radiosQuery)
        b8Click();
}

Filter ReportWindow::CurrentFilter() const
{
    Filter f;
    // A missing combo or an index of -1 gives 0, so Build's clamped lookup picks the first item.
    f.f1 = f1 ? std::max(0, f1->currentIndex()) : 0;
    f.f2 = f2 ? std::max(0, f2->currentIndex()) : 0;
    if (f3) {
        // An editable f3 supplies text and leaves f.f3 at 0.
        if (f3->isEditable())
            f.f3Text = f3->currentText();
        else
            f.f3 = std::max(0, f3->currentIndex());
    }
    f.name = NameText();
    f.byDate = c1 ? c1->isChecked() : true;
    f.start = t1->date();
    f.end = t2->date();
    f.scope = G.ScopeShopId;
    f.packageMode = G.PackageMode != 0;
    // The radios are exclusive, so at most one index is set; with none checked it stays 0.
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            f.radio = i;
    for (QCheckBox *box : kindBoxes)
        f.kinds << box->isChecked();
    return f;
}

QString ReportWindow::NameText() const
{
    // The raw text is returned; Check and Build trim it themselves.
    if (fnrEdit)
        return fnrEdit->text();
    return fnrList ? fnrList->currentText() : QString();
}

void ReportWindow::SetNameText(const QString &text)
{
    if (fnrEdit)
        fnrEdit->setText(text);
    else if (fnrList)
        fnrList->setEditText(text);
}

void ReportWindow::focusName()
{
    if (fnrEdit)
        fnrEdit->setFocus();
    else if (fnrList)
        fnrList->setFocus();
}

void ReportWindow::b1Click()
{
    // the new scope applies from the next 查询 of any report
    Session::ShowScopeDialog(1);
}

void ReportWindow::b8Click()
{
    const Filter f = CurrentFilter();
    const Refused r = Check(kind_, f);
    // A refusal shows its message and moves focus to the field it names, and no query runs.
    if (!r.message.isEmpty()) {
        Messages::ShowInfo(r.message);
        if (r.focus == Refused::StartDate)
            t1->setFocus();
        else if (r.focus == Refused::NameBox)
            focusName();
        return;
    }
    const Built b = Build(kind_, f);
    // The cap message is shown before the query runs, and the capped query still runs.
    if (b.capped && !kind_.cap.message.isEmpty())
        Messages::ShowInfo(kind_.cap.message);
    // For reports with a prepare step, a true result from ServerTime::Sync stops the query.
    if (kind_.prepare && ServerTime::Sync())
        return;
    openBuilt(b, &f);
}

void ReportWindow::openBuilt(const Built &b, const Filter *f)
{
    try {
        QSqlDatabase db = DM->CON1();
        // With a Filter the query goes through reports::Open and its prepare step. The start query
        // has no Filter and opens directly.
        if (f)
            reports::Open(db, kind_, *f, b, Q1);
        else
            DM->OpenSql(Q1, b.sql, b.params);
    } catch (const DbError &e) {
        // Closing Q1 makes ShowBoxes show 0 rather than totals from an earlier result.
        Q1.close();
        qWarning("report query failed: %s", qPrintable(e.text));
        Messages::ShowInfo(QStringLiteral("数据查询不成功,请检查查询条件后重新查询~!"));
    }
    // Grouping and boxes are refreshed after a failure too, so the window shows the closed result.
    if (!kind_.groupBy.isEmpty())
        G1->expandGroups();
    ShowBoxes();
}

void ReportWindow::ShowBoxes()
{
    const bool active = Q1.isActive();
    const bool profit = !c2 || c2->isChecked();
    for (int i = 0; i < kind_.boxes.size() && i < 4; ++i) {
        const Box &box = kind_.boxes[i];
        // The box's own format comes first, then G.MoneyFormat, then "0.00".
        const QString pattern = box.format.isEmpty() ? (G.MoneyFormat.isEmpty() ? QStringLiteral("0.00") : G.MoneyFormat) : box.format;
        Money v;
        // a closed result (a failed query, or a report that opens empty) shows 0
        if (active && !Q1.isEmpty() && (!box.profitOnly || profit))
            v = G1->model()->footerValue(box.footerItem - 1);
        m[i]->setText(FloatFormat::format(pattern, v));
    }
}

void ReportWindow::ProfitClick()
{
    applyColumnVisibility();
    ShowBoxes();
}

void ReportWindow::N3Click()
{
    GridTools::SaveGridAsExcel(G1, kind_.exportTitle);
}

void ReportWindow::N5Click()
{
    if (!kind_.layoutName.isEmpty())
        GridTools::SaveGridLayout(G1, kind_.layoutName);
}

void ReportWindow::f2DropDown()
{
    // only where f2 says what the name box holds
    if (kind_.name.isEmpty())
        SetNameText(QString());
}

void ReportWindow::fillNameBox(const Choice &c)
{
    // Keep leaves the list as it is; without an editable list there is nothing to fill.
    if (!fnrList || c.fill == Fill::Keep)
        return;
    const QString text = fnrList->currentText();
    fnrList->clear();
    fnrList->addItems(FillItems(c.fill, c.item));
    fnrList->setCurrentIndex(-1);
    // Text typed before the refill is put back after clear and addItems.
    fnrList->setEditText(text);
}

void ReportWindow::f2CloseUp()
{
    if (const Choice *c = NameChoice(kind_, CurrentFilter()))
        fillNameBox(*c);
}

void ReportWindow::f1CloseUp()
{
    // Only reports whose name follows f1 clear and refill the name box here.
    if (!kind_.nameFromF1)
        return;
    SetNameText(QString());
    if (const Choice *c = NameChoice(kind_, CurrentFilter()))
        fillNameBox(*c);
}

void ReportWindow::fnrCloseUp()
{
    const Choice *c = NameChoice(kind_, CurrentFilter());
    if (!c || !c->pickCode)
        return;
    // A negative priceMode leaves G.PriceMode unchanged.
    if (c->priceMode >= 0)
        G.PriceMode = c->priceMode;
    Session::ShowSelectDialog(c->pickCode, this);
}

void ReportWindow::fnrButtonClick()
{
    // Without a department tree the button acts like closing the name list, opening the choice's
    // picker.
    if (!kind_.departmentTree) {
        fnrCloseUp();
        return;
    }
    // The tree is created once, on first use, at a fixed place in the window. Picking a department
    // writes its name and hides the tree.
    if (!dt2) {
        dt2 = new DepartmentTree(this);
        dt2->setObjectName(QStringLiteral("dt2"));
        dt2->setGeometry(288, 35, 220, 260);
        connect(dt2, &DepartmentTree::picked, this, [this](int, const QString &name) {
            SetNameText(name);
            dt2->hide();
        });
    }
    // A second press while the tree shows hides it.
    if (dt2->isVisible()) {
        dt2->hide();
        return;
    }
    DM->OpenIfClosed(DM->Qdepar);
    // Operators who may see all shops get the whole tree (0); others get their own shop's part
    // only.
    dt2->Load(DM->Qdepar, G.SeeAllShops ? 0 : G.OperatorShopId);
    SetNameText(QString());
    dt2->show();
    dt2->raise();
}

bool ReportWindow::AcceptsPick(int code) const
{
    // A pick is taken only when the choice now governing the name box asks for that picker code.
    const Choice *c = NameChoice(kind_, CurrentFilter());
    return c && c->pickCode == code;
}

void ReportWindow::PickContact(int, const ContactPick &c)
{
    SetNameText(c.name);
}

bool ReportWindow::PickProduct(int, const ProductPick &p)
{
    SetNameText(p.name);
    return true;
}

void ReportWindow::gv1DblClick()
{
    if (kind_.openColumn.isEmpty())
        return;
    // With openChecks set, Guards::NoDataToOperate can stop the open.
    if (kind_.openChecks && Guards::NoDataToOperate(Q1))
        return;
    const int row = G1->currentRow();
    // With no current row or a closed result, an empty number is passed on.
    const QString no = row >= 0 && Q1.isActive() ? Q1.valueAt(row, kind_.openColumn).toString() : QString();
    reports::OpenBillByNumber(no);
}

} // namespace reports
