/*
 * Runs the window for one kind of service record on top of a ServiceRoad, which does the loading,
 * editing, saving and guarding. The constructor and buildToolBar make the widgets. FormCreate must
 * come next: it asks the subclass for its detail boxes and list columns, shapes menus and buttons
 * from the kind, opens shared lookups and then the road's opening list. The road's signals
 * (recordShown, stateChanged, saved, list reset) drive showRecord and ApplyButtons, so button
 * states follow the edit state. Partner names are cached in a shared hash that the partner columns
 * read while painting.
 */
#include "ServiceForm.h"
#include "FormParts.h"
#include "BillBadge.h"
#include "Globals.h"
#include "SettlementDialog.h"
#include "Sql.h"
#include "TDM.h"
#include "BillStates.h"
#include "GridTools.h"
#include "Guards.h"
#include "Messages.h"
#include "Printing.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include "ServicesNamespace.h"

namespace services {

ServiceForm::ServiceForm(ServiceRoad *road, QWidget *parent) : QWidget(parent), road_(road)
{
    // The road becomes a child of the form, so it is destroyed with the window, which deletes
    // itself on close.
    road_->setParent(this);
    setAttribute(Qt::WA_DeleteOnClose);
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(4, 4, 4, 4);
    buildToolBar();

    auto *split = new QSplitter(Qt::Vertical, this);
    gv1 = new Grid(split);
    gv1->setObjectName(QStringLiteral("gv1"));
    detail = new QWidget(split);
    detail->setObjectName(QStringLiteral("detail"));
    detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    split->addWidget(gv1);
    split->addWidget(detail);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    mainLayout->addWidget(split, 1);
    // The detail panel starts hidden; a new or changed record, or a pending bill number in
    // FormCreate, shows it.
    detail->hide();

    panel_ = new ArchivePanel(road_, this);
    // In a change-only kind b2 and b3 act as 修改/取消 and are handled here, not by the panel.
    if (!road_->service().changeOnly)
        panel_->setButtons(b2, b3, {});
    panel_->lockWhileEditing(gv1);

    connect(road_, &Archive::recordShown, this, &ServiceForm::showRecord);
    // a partner picked since the last reading shows by name after the save
    connect(&road_->list, &DataSet::reset, this, &ServiceForm::loadPartnerNames);
    // After a save the names are reloaded and the viewport repainted, because partner columns are
    // computed while painting and would otherwise keep showing the old cells.
    connect(road_, &Archive::saved, this, [this] {
        loadPartnerNames();
        gv1->view()->viewport()->update();
    });
    connect(road_, &Archive::stateChanged, this, [this] { ApplyButtons(); });
    connect(gv1, &Grid::rowDoubleClicked, this, [this](int) { RowDoubleClicked(); });
    // Clicking the audit badge toggles the audit of the record shown, with nothing done without a
    // number; a kind with an unfinished-audit message refuses while the record is not finished.
    connect(auditBadge, &BillBadge::clicked, this, [this] {
        if (road_->number().isEmpty())
            return;
        if (!road_->service().auditUnfinishedMessage.isEmpty() && !road_->finished()) {
            Messages::ShowInfo(road_->service().auditUnfinishedMessage);
            return;
        }
        BillStates::ToggleBillAudit(road_->number(), auditBadge, b2);
    });
    // The settlement badge is a shortcut for b6 and works only when b6 is enabled.
    connect(settleBadge, &BillBadge::clicked, this, [this] {
        if (b6->isEnabled())
            b6Click();
    });
}

ServiceForm::~ServiceForm()
{
    // Detaches the road's list from the grid before the child widgets and the road are destroyed.
    gv1->setDataSet(nullptr);
}

void ServiceForm::buildToolBar()
{
    auto *bar = new QHBoxLayout;
    // Each helper creates the widget, names it and appends it to the bar, in the order the calls
    // appear.
    auto button = [&](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    auto tool = [&](QToolButton *&b, const char *name, const QString &text, QMenu *&menu) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        // InstantPopup makes a click open the menu directly; FormCreate may undo this for b7.
        b->setPopupMode(QToolButton::InstantPopup);
        menu = new QMenu(b);
        b->setMenu(menu);
        bar->addWidget(b);
    };
    button(b2, "b2", QStringLiteral("新增"));
    button(b3, "b3", QStringLiteral("修改"));
    button(b4, "b4", QStringLiteral("删除"));
    button(b5, "b5", QStringLiteral("完成"));
    button(b6, "b6", QStringLiteral("收款"));
    tool(b7, "b7", QStringLiteral("打印"), printMenu);
    tool(b9, "b9", QStringLiteral("更多功能"), moreMenu);
    bar->addSpacing(12);
    cb_search = new QComboBox(this);
    cb_search->setObjectName(QStringLiteral("cb_search"));
    bar->addWidget(cb_search);
    e_search = new QLineEdit(this);
    e_search->setObjectName(QStringLiteral("e_search"));
    e_search->setFixedWidth(150);
    bar->addWidget(e_search);
    button(b8, "b8", QStringLiteral("查询"));
    c1 = new QCheckBox(QStringLiteral("设计"), this);
    c1->setObjectName(QStringLiteral("c1"));
    bar->addWidget(c1);
    auditBadge = new BillBadge(this);
    auditBadge->setObjectName(QStringLiteral("auditBadge"));
    settleBadge = new BillBadge(this);
    settleBadge->setObjectName(QStringLiteral("settleBadge"));
    bar->addWidget(auditBadge);
    bar->addWidget(settleBadge);
    bar->addStretch();
    button(b_exit, "b_exit", QStringLiteral("退出"));
    b_exit->setToolTip(QStringLiteral("退出本操作界面"));
    mainLayout->addLayout(bar);

    connect(b2, &QPushButton::clicked, this, &ServiceForm::b2Click);
    connect(b3, &QPushButton::clicked, this, &ServiceForm::b3Click);
    connect(b4, &QPushButton::clicked, this, &ServiceForm::b4Click);
    connect(b5, &QPushButton::clicked, this, &ServiceForm::b5Click);
    connect(b6, &QPushButton::clicked, this, &ServiceForm::b6Click);
    connect(b8, &QPushButton::clicked, this, &ServiceForm::b8Click);
    // Return in the search box runs the same search as the b8 button.
    connect(e_search, &QLineEdit::returnPressed, this, &ServiceForm::b8Click);
    // Checking 设计 first checks the report design right for the user.
    connect(c1, &QCheckBox::toggled, this, [this] { Printing::CheckReportDesignRight(c1); });
    FormParts::closeOnClick(b_exit, this);
}

void ServiceForm::FormCreate()
{
    const ServiceKind &k = road_->service();
    auto *grid = new QGridLayout;
    // The subclass's grid goes first in the detail panel, above anything the layout already holds.
    detailLayout->insertLayout(0, grid);
    BuildDetail(grid);

    // Columns are set before the data set so the grid builds with them; the saved layout is
    // restored only after both.
    gv1->setColumns(ListColumns());
    if (!k.countFooter.isEmpty())
        gv1->setFooter({{k.numberColumn, GridSummary::Count, k.countFooter}});
    gv1->setDataSet(&road_->list);
    if (!k.layoutName.isEmpty())
        GridTools::RestoreGridLayout(gv1, k.layoutName);

    // With printWithoutMenu, b7 loses its menu and a plain click prints the kind's first template.
    if (k.printWithoutMenu && !k.prints.isEmpty()) {
        b7->setMenu(nullptr);
        b7->setPopupMode(QToolButton::DelayedPopup);
        connect(b7, &QToolButton::clicked, this, [this, t = k.prints.first().templateName] { PrintRecord(t); });
    } else {
        for (const ServicePrint &p : k.prints) {
            QAction *a = printMenu->addAction(p.caption);
            connect(a, &QAction::triggered, this, [this, t = p.templateName] { PrintRecord(t); });
        }
    }
    if (!k.exportTitle.isEmpty()) {
        printMenu->addSeparator();
        connect(printMenu->addAction(k.exportCaption), &QAction::triggered, this, &ServiceForm::ExportList);
    }
    // Each view gets a menu action carrying its index, which ServiceRoad::ShowView uses to pick
    // the view.
    for (int i = 0; i < k.views.size(); ++i)
        connect(moreMenu->addAction(k.views[i].caption), &QAction::triggered, this, [this, i] { road_->ShowView(i); });
    moreMenu->addSeparator();
    detailAction = moreMenu->addAction(QStringLiteral("显示详细资料"));
    connect(detailAction, &QAction::triggered, this, &ServiceForm::ToggleDetail);
    if (!k.layoutName.isEmpty())
        connect(moreMenu->addAction(k.layoutCaption), &QAction::triggered, this,
                [this, n = k.layoutName] { GridTools::SaveGridLayout(gv1, n); });
    for (const ServiceSearch &s : k.searches)
        cb_search->addItem(s.caption);
    // When the box follows the kind, the starting kind's text is applied now and later choices
    // apply theirs; otherwise the first kind is chosen and the box starts with the current month
    // as a six-digit yyyyMM text.
    if (k.searchBoxFollowsKind) {
        cb_search->setCurrentIndex(k.searchStart);
        SearchKindChosen(k.searchStart);
        connect(cb_search, &QComboBox::currentIndexChanged, this, &ServiceForm::SearchKindChosen);
    } else {
        cb_search->setCurrentIndex(0);
        e_search->setText(QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    }
    // the tool bar shows what the kind has
    b4->setVisible(!k.changeOnly);
    b5->setVisible(!k.completeFlagColumn.isEmpty());
    b6->setVisible(k.settlementType != 0);
    b7->setVisible(!k.prints.isEmpty() || !k.exportTitle.isEmpty());
    c1->setVisible(!k.prints.isEmpty());
    b9->setVisible(!k.views.isEmpty());
    auditBadge->setVisible(k.badges);
    settleBadge->setVisible(k.badges);
    // Change-only kinds have no 新增: b2 starts editing and b3 cancels.
    if (k.changeOnly) {
        b2->setText(QStringLiteral("修改"));
        b3->setText(QStringLiteral("取消"));
    }

    // Shared lookups open before the road loads, since detail boxes and columns may read them; a
    // database error is reported but the form still finishes setting up.
    try {
        DM->OpenIfClosed(DM->Qdepar);
        DM->OpenIfClosed(DM->Qczy);
        DM->OpenIfClosed(DM->Qemp);
        DM->OpenIfClosed(DM->Qware);
        DM->OpenIfClosed(DM->QMain);
        // A pending bill number means the road loads only that record, so its details are shown at
        // once.
        if (G.OpenBillPending == 1)
            detail->show();
        road_->Open();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // the number asked for is this form's; the next form opens its usual list
    G.OpenBillPending = 0;
    ApplyButtons();
    showRecord();
}

void ServiceForm::showRecord()
{
    const QString no = road_->number();
    // Badges are read from the registers only for a saved record not being edited; during an edit
    // they keep what b2 set.
    if (road_->service().badges && !road_->editing() && !no.isEmpty()) {
        BillStates::ShowAuditState(auditBadge, no);
        BillStates::ShowSettleState(settleBadge, no);
    }
    RecordShown();
    ApplyButtons();
}

bool ServiceForm::MaySettle() const
{
    return false;
}

void ServiceForm::ApplyButtons()
{
    const bool editing = road_->editing();
    // an entry is finished or cancelled before the window closes
    for (QWidget *w : std::initializer_list<QWidget *>{b4, b7, b9, b_exit})
        w->setEnabled(!editing);
    const ServiceKind &k = road_->service();
    // With a completion number column, a record is open for 完成 while that column is blank;
    // otherwise while it is not finished.
    const bool open = k.completeNumberColumn.isEmpty() ? !road_->finished() : road_->isBlank(k.completeNumberColumn);
    b5->setEnabled(!editing && road_->hasRecord() && !k.completeFlagColumn.isEmpty() && open);
    // MaySettle is false here, so b6 stays disabled unless a subclass allows settling.
    b6->setEnabled(!editing && road_->hasRecord() && MaySettle());
    gv1->setEnabled(!editing);
    if (k.changeOnly) {
        // In change-only kinds b2 reads 保存 while editing and b3 is usable only then.
        b2->setText(editing ? QStringLiteral("保存") : QStringLiteral("修改"));
        b3->setEnabled(editing);
    }
}

void ServiceForm::b2Click()
{
    if (road_->service().changeOnly) {
        if (road_->editing())
            road_->SaveRecord();
        else
            road_->ChangeRecord(false);
        return;
    }
    if (road_->editing()) {
        road_->SaveRecord();
        return;
    }
    // When the road refuses a new record, the badges and detail panel stay as they were.
    if (!road_->NewRecord())
        return;
    // A new record has no audit or settlement yet, so both badges are reset before it is saved.
    BillStates::MarkUnaudited(auditBadge);
    BillStates::MarkUnsettled(settleBadge);
    detail->show();
    detailAction->setText(QStringLiteral("关闭详细资料"));
}

void ServiceForm::b3Click()
{
    // While editing, and always in change-only kinds, b3 is the cancel button.
    if (road_->editing() || road_->service().changeOnly) {
        road_->Cancel();
        return;
    }
    // The audit state comes from the badge on screen; the road rechecks it.
    if (road_->ChangeRecord(auditBadge->image() == BillBadge::Audited)) {
        detail->show();
        detailAction->setText(QStringLiteral("关闭详细资料"));
    }
}

void ServiceForm::b4Click()
{
    // Deleting passes the badge's audit state like a change, for the same completed-and-audited
    // refusal.
    road_->DeleteRecord(auditBadge->image() == BillBadge::Audited);
}

void ServiceForm::b5Click()
{
    // Completing starts an edit that fills the completion fields, so the panel is shown for the
    // user to save.
    if (road_->Complete(auditBadge->image() == BillBadge::Audited)) {
        detail->show();
        detailAction->setText(QStringLiteral("关闭详细资料"));
    }
}

void ServiceForm::b6Click()
{
    const ServiceKind &k = road_->service();
    // Refuses without the kind's settle right, without a record, or while an edit blocks it.
    if (!ServiceRoad::MayDo(k.rightSettle) || Guards::NoDataToOperate(road_->list) || Guards::EditingBlocks(b2))
        return;
    // A record whose total is zero needs no payment: it is settled free without opening the
    // settlement window.
    if (road_->money(k.totalColumn).isZero()) {
        road_->FreeSettle();
        return;
    }
    if (!paymoney) {
        Messages::ShowInfo(Messages::NotInstalledText());
        return;
    }
    // The caller text is the kind's settlement text followed by the partner's name.
    const QString caller = k.settlementText + road_->SettlementPartnerName();
    // When LoadSettlement returns true, no settlement window is shown.
    if (paymoney->LoadSettlement(road_->number(), caller, k.settlementType))
        return;
    // The form may be closed and deleted while the settlement window is open; the guarded pointer
    // keeps the callback from touching it.
    QPointer<ServiceForm> self(this);
    paymoney->ShowSettlement([self] {
        if (self)
            self->road_->RereadCurrent();
    });
}

void ServiceForm::b8Click()
{
    const ServiceKind &k = road_->service();
    // A quiet search is skipped during an edit; a direct one is also blocked by the guard on b2.
    if (k.searchWay == ServiceSearchWay::Quiet && road_->editing())
        return;
    if (k.searchWay == ServiceSearchWay::Direct && (Guards::EditingBlocks(b2) || road_->editing()))
        return;
    QVariantList params;
    // An unset index (-1) counts as the first kind; a kind without searches does nothing.
    const int kind = qMax(0, cb_search->currentIndex());
    if (kind >= k.searches.size())
        return;
    const QString sql = road_->SearchSql(kind, e_search->text(), &params);
    try {
        // Direct kinds load the result into the road; others go through the shared bill search on
        // the same list.
        if (k.searchWay == ServiceSearchWay::Direct)
            road_->Load(sql, params);
        else
            Guards::SearchBills(b2, e_search, road_->list, sql, params);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void ServiceForm::SearchKindChosen(int index)
{
    const QList<ServiceSearch> &searches = road_->service().searches;
    if (index < 0 || index >= searches.size())
        return;
    e_search->setText(searches[index].boxText);
    e_search->setReadOnly(searches[index].boxReadOnly);
    // Focus moves only to an editable box in a visible form, so the first call from FormCreate
    // does not steal focus.
    if (!searches[index].boxReadOnly && isVisible())
        e_search->setFocus();
}

GridColumn ServiceForm::NameColumn(const QString &field, const QString &caption, int width, DataSet *set,
                                   const QString &keyField, const QString &nameField)
{
    GridColumn c = GridColumn::text(field, caption, width);
    // The set pointer is captured: it must outlive the column, and each painted cell scans it
    // through LookupName.
    c.calc = [field, set, keyField, nameField](const DataSet &d, int r) {
        return QVariant(LookupName(*set, keyField, nameField, d.valueAt(r, field)));
    };
    return c;
}

QString ServiceForm::LookupName(const DataSet &set, const QString &keyField, const QString &nameField, const QVariant &id)
{
    // Missing key or name fields, or a null id, give an empty name.
    const int kf = set.fieldIndex(keyField), tf = set.fieldIndex(nameField);
    if (id.isNull() || kf < 0 || tf < 0)
        return {};
    // Ids are compared as integers, so an id of "7" matches a key of 7; the first matching row
    // wins.
    const int wanted = Sql::toInt(id);
    for (int i = 0; i < set.recordCount(); ++i)
        if (Sql::toInt(set.valueAt(i, kf)) == wanted)
            return set.valueAt(i, tf).toString();
    return {};
}

GridColumn ServiceForm::PartnerColumn(const QString &field, const QString &caption, int width)
{
    GridColumn c = GridColumn::text(field, caption, width);
    // The lambda holds the shared hash itself, so names loaded later by loadPartnerNames show
    // without rebuilding the column; ids not in the hash show empty.
    c.calc = [field, names = partnerNames_](const DataSet &d, int r) { return QVariant(names->value(Sql::toInt(d.valueAt(r, field)))); };
    return c;
}

void ServiceForm::loadPartnerNames()
{
    const QString &sql = road_->service().partnerNamesSql;
    // Kinds without partnerNamesSql keep an empty hash.
    if (sql.isEmpty())
        return;
    QHash<int, QString> names;
    try {
        QSqlQuery q = Sql::exec(DM->CON1(), sql);
        // Column 0 of the statement is the id and column 1 the name; a repeated id keeps its last
        // name.
        while (q.next())
            names.insert(Sql::toInt(q.value(0)), q.value(1).toString());
    } catch (const DbError &) {
        return;   // the list keeps the names it had
    }
    *partnerNames_ = std::move(names);
}

GridColumn ServiceForm::OrganisationColumn(const QString &caption, int width)
{
    GridColumn c = GridColumn::text(QStringLiteral("shopid"), caption, width);
    // The organisation is always read from the row's shopid field, whatever caption the column
    // has.
    c.calc = [](const DataSet &d, int r) { return QVariant(ArchivePanel::OrganisationName(Sql::toInt(d.valueAt(r, QStringLiteral("shopid"))))); };
    return c;
}

void ServiceForm::ToggleDetail()
{
    // Flips the panel and makes the menu text name the next action.
    detail->setVisible(detail->isHidden());
    detailAction->setText(!detail->isHidden() ? QStringLiteral("关闭详细资料") : QStringLiteral("显示详细资料"));
}

PrintRequest ServiceForm::MakePrintRequest(const QString &templateName)
{
    PrintRequest r;
    r.templateName = templateName;
    const QString name = road_->service().printDataSet;
    // The list is handed to the report under the kind's printDataSet name, or the record table's
    // name when none is set.
    r.dataSets.append({name.isEmpty() ? road_->kind().table : name, &road_->list});
    return r;
}

void ServiceForm::PrintRecord(const QString &templateName)
{
    if (Guards::NoDataToOperate(road_->list))
        return;
    // The design right is checked again so an unchecked-then-rechecked box cannot skip it before
    // printing.
    Printing::CheckReportDesignRight(c1);
    PrintRequest r = MakePrintRequest(templateName);
    r.design = c1->isChecked();
    Printing::PrintReport(r);
}

void ServiceForm::ExportList()
{
    // An export right of 0 needs no check.
    if (ServiceRoad::MayDo(road_->service().rightExport))
        GridTools::SaveGridAsExcel(gv1, road_->service().exportTitle);
}

void ServiceForm::closeEvent(QCloseEvent *e)
{
    // closing discards an entry without asking
    road_->Cancel();
    // The pending bill flag and the shared employee, warehouse and department filters are reset,
    // so the next form starts unfiltered.
    G.OpenBillPending = 0;
    DM->FilterEmployees(0);
    DM->FilterWarehouses(0);
    DM->FilterDepartments(0);
    e->accept();
}

void ServiceForm::AddCaption(QGridLayout *g, int row, int col, const QString &caption)
{
    auto *l = new QLabel(caption, detail);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(l, row, col);
}

QLineEdit *ServiceForm::AddBox(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                               ArchivePanel::Kind kind, bool readOnly, int span)
{
    AddCaption(g, row, col, caption);
    auto *e = new QLineEdit(detail);
    e->setObjectName(QString::fromLatin1(name));
    // The caption takes column col, so the box sits at col + 1 across span columns.
    g->addWidget(e, row, col + 1, 1, span);
    // A box without a field is not bound and only gets its read-only state.
    if (!field.isEmpty())
        panel_->bind(e, field, kind, readOnly);
    else
        e->setReadOnly(readOnly);
    return e;
}

QComboBox *ServiceForm::AddChoice(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                                  ArchivePanel::Kind kind, const QStringList &items)
{
    AddCaption(g, row, col, caption);
    auto *c = new QComboBox(detail);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    // Nothing is chosen until the bound record writes its value.
    c->setCurrentIndex(-1);
    g->addWidget(c, row, col + 1);
    panel_->bind(c, field, kind);
    return c;
}

QCheckBox *ServiceForm::AddCheck(QGridLayout *g, const char *name, int row, int col, const QString &caption, const QString &field,
                                 bool readOnly)
{
    auto *c = new QCheckBox(caption, detail);
    c->setObjectName(QString::fromLatin1(name));
    // as wide as its caption: a check box takes clicks on its box and caption only
    g->addWidget(c, row, col, Qt::AlignLeft);
    panel_->bind(c, field, ArchivePanel::Check, readOnly);
    return c;
}

QPushButton *ServiceForm::AddPickButton(QGridLayout *g, const char *name, int row, int col)
{
    auto *b = new QPushButton(QStringLiteral("..."), detail);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(28);
    g->addWidget(b, row, col);
    return b;
}

void ServiceForm::FillEmployees(QComboBox *box)
{
    // Signals are blocked while refilling, and the earlier blocking state is restored, so clearing
    // and adding items trigger no handlers.
    const bool blocked = box->blockSignals(true);
    box->clear();
    try {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 编号, 名字 from 雇员资料 order by 编号"));
        while (q.next())
            box->addItem(q.value(1).toString(), Sql::toInt(q.value(0)));
    } catch (const DbError &) {
    }
    box->setCurrentIndex(-1);
    box->blockSignals(blocked);
}

} // namespace services
