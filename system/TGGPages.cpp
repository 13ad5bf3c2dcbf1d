// The pages of the operators and organisations window. The handlers read the
// boxes, call OperatorAdmin / OrganisationAdmin and show the outcome.
#include "TGG.h"
#include "FormParts.h"
#include "Globals.h"
#include "Grid.h"
#include "OrganisationAdmin.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

namespace {

// These must stay in the order the constructor adds the pages, because showPage, Page and FormShow
// use them as stack indices.
enum PageIndex { NewPage, PasswordPage, ListPage, RightsPageIndex, StylePage, ShopsPage };

// Validation results can point at any box; this helper only skips a null widget.
void focus(QWidget *w)
{
    if (w)
        w->setFocus();
}

} // namespace

TGG::TGG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GG"));
    // Pages are added in PageIndex order; adding them in another order would make every page
    // switch show the wrong page.
    pages = new QStackedWidget(this);
    pages->addWidget(buildNewPage());
    pages->addWidget(buildPasswordPage());
    pages->addWidget(buildListPage());
    pages->addWidget(buildRightsPage());
    pages->addWidget(buildStylePage());
    pages->addWidget(buildShopsPage());
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(pages);
    // The page comes from G.SelectCode as it is when the dialog is built; FormShow has to be
    // called again if SelectCode changes afterwards.
    FormShow();
}

TGG::~TGG() = default;

void TGG::showPage(int index)
{
    // the window takes the size of the page shown, not of the largest page
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setSizePolicy(i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                         i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // Hidden pages get the Ignored size policy first, so the stack's size hint comes only from
    // this page; the geometry update and layout activation let the resize calls that follow start
    // from that smaller hint.
    pages->setCurrentIndex(index);
    pages->updateGeometry();
    layout()->activate();
}

// Codes 3 and 6 get no caption: they are the rights and organisations pages, which are reached
// only from pages 4 and 5.
QString TGG::PageCaption(int selectCode)
{
    switch (selectCode) {
    case 1: return QStringLiteral("新增操作员");
    case 2: return QStringLiteral("修改操作员密码");
    case 4: return QStringLiteral("操作员权限分配");
    case 5: return QStringLiteral("企业机构设置");
    default: return {};
    }
}

// The reverse of the mapping in FormShow, with 3 for the rights page and 6 for the organisations
// page added.
int TGG::Page() const
{
    switch (pages->currentIndex()) {
    case NewPage: return 1;
    case PasswordPage: return 2;
    case ListPage: return 4;
    case RightsPageIndex: return 3;
    case StylePage: return 5;
    case ShopsPage: return 6;
    default: return 0;
    }
}

void TGG::FormShow()
{
    // Any SelectCode other than 2, 4 or 5 falls back to 1, so a SelectCode of 0 or 3 opens the
    // new-operator page.
    const int code = G.SelectCode == 2 || G.SelectCode == 4 || G.SelectCode == 5 ? G.SelectCode : 1;
    setWindowTitle(PageCaption(code));
    try {
        switch (code) {
        case 1:
            showPage(NewPage);
            cb1->clear();
            // The shop list is read again on every FormShow; the first shop is preselected when
            // there is one.
            cb1->addItems(OperatorAdmin::ShopNames());
            cb1->setCurrentIndex(cb1->count() > 0 ? 0 : -1);
            resize(460, 340);
            e1->setFocus();
            break;
        case 2:
            showPage(PasswordPage);
            L3->setText(G.ShopName);
            L4->setText(G.OperatorName);
            resize(460, 320);
            e5->setFocus();
            break;
        case 4: {
            showPage(ListPage);
            const QStringList shops = OperatorAdmin::ShopNames();
            // Signals are blocked so that clearing and refilling the box does not run cb2Change;
            // index -1 leaves the shop filter unset until the user picks a shop.
            cb2->blockSignals(true);
            cb2->clear();
            cb2->addItems(shops);
            cb2->setCurrentIndex(-1);
            cb2->blockSignals(false);
            cb3->clear();
            cb3->addItems(shops);
            shopNames_.clear();
            // The shopid-to-name table feeds G1's shop column. It is rebuilt each time page 4
            // opens; if two rows share a shopid, the later row's name wins.
            for (QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select shopid,shop from 企业体系")); q.next();)
                shopNames_.insert(Sql::toInt(q.value(0)), q.value(1).toString().trimmed());
            OperatorAdmin::OpenOperatorList();
            G1->setDataSet(&DM->QUser);
            // UniqueConnection keeps repeated FormShow calls from connecting showOperatorRow more
            // than once.
            connect(&DM->QUser, &DataSet::currentChanged, this, &TGG::showOperatorRow, Qt::UniqueConnection);
            connect(&DM->QUser, &DataSet::reset, this, &TGG::showOperatorRow, Qt::UniqueConnection);
            // showOperatorRow is also called directly, so the boxes match the first row whether or
            // not first() emits a signal.
            DM->QUser.first();
            showOperatorRow();
            setListEditing(false);
            resize(720, 520);
            break;
        }
        case 5:
            showPage(StylePage);
            OrganisationAdmin::Open();
            // r1 stands for a non-zero LoginByCode and r2 for zero, so exactly one of them is
            // checked here.
            r1->setChecked(G.LoginByCode != 0);
            r2->setChecked(G.LoginByCode == 0);
            resize(620, 360);
            break;
        }
    } catch (const DbError &) {
        // A database error in any step only shows the message; the page stays up, perhaps only
        // partly filled.
        Messages::ShowSubmitFailed();
    }
}

void TGG::closeEvent(QCloseEvent *e)
{
    // an edit left open is not written
    if (DM && DM->QUser.state() == DataSet::Edit)
        DM->QUser.cancel();
    // Both Edit and Insert are cancelled on QMain because the organisations page can leave it in
    // either state.
    if (DM && (DM->QMain.state() == DataSet::Edit || DM->QMain.state() == DataSet::Insert))
        DM->QMain.cancel();
    // The filter is cleared on every close, whichever page was shown.
    if (DM)
        DM->QMain.clearFilter();
    QDialog::closeEvent(e);
}

// ---- page 1: new operator -------------------------------------------------------

QWidget *TGG::buildNewPage()
{
    auto *page = new QWidget(this);
    cb1 = new QComboBox(page);
    cb1->setObjectName(QStringLiteral("cb1"));
    e1 = FormParts::edit(page, "e1");
    e2 = FormParts::edit(page, "e2");
    e3 = FormParts::edit(page, "e3", true);
    e4 = FormParts::edit(page, "e4", true);
    b1 = FormParts::button(page, "b1", QStringLiteral("分配代码"));
    b2 = FormParts::button(page, "b2", QStringLiteral("新增操作员"));
    b3 = FormParts::button(page, "b3", QStringLiteral("关闭"));
    auto *code = new QHBoxLayout;
    code->addWidget(e1, 1);
    code->addWidget(b1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("所属机构："), cb1);
    form->addRow(QStringLiteral("登陆代码："), code);
    form->addRow(QStringLiteral("操作员名字："), e2);
    form->addRow(QStringLiteral("登陆口令："), e3);
    form->addRow(QStringLiteral("确认口令："), e4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b2);
    buttons->addWidget(b3);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(FormParts::pageTitle(page, QStringLiteral("新增操作员")));
    lay->addLayout(form);
    lay->addWidget(new QLabel(QStringLiteral("新操作员登陆后可自行修改密码；登陆代码用于代码式登陆。"), page));
    lay->addStretch();
    lay->addLayout(buttons);
    connect(b1, &QPushButton::clicked, this, &TGG::b1Click);
    connect(b2, &QPushButton::clicked, this, &TGG::b2Click);
    // b3 closes the dialog without any check.
    connect(b3, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void TGG::b1Click()
{
    // A new random code replaces whatever the user typed into e1.
    e1->setText(OperatorAdmin::RandomLoginCode());
}

void TGG::b2Click()
{
    using OperatorAdmin::Field;
    // Shop, code and name are trimmed but both passwords are passed as typed, so leading or
    // trailing spaces count.
    const OperatorAdmin::NewOperator op{cb1->currentText().trimmed(), e1->text().trimmed(), e2->text().trimmed(), e3->text(),
                                        e4->text()};
    try {
        // The check reports the first bad field: focus moves there and nothing is saved. A
        // confirmation that fails is also cleared, so it has to be typed again.
        switch (OperatorAdmin::CheckNewOperator(op)) {
        case Field::None: break;
        case Field::Shop: focus(cb1); return;
        case Field::Code: focus(e1); return;
        case Field::Name: focus(e2); return;
        case Field::Password: focus(e3); return;
        case Field::Confirm: e4->clear(); focus(e4); return;
        default: return;
        }
        // The dialog closes only when AddOperator reports success; on failure every box keeps its
        // text.
        if (OperatorAdmin::AddOperator(op))
            close();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// ---- page 2: own password -------------------------------------------------------

QWidget *TGG::buildPasswordPage()
{
    auto *page = new QWidget(this);
    L3 = new QLabel(page);
    L3->setObjectName(QStringLiteral("L3"));
    L4 = new QLabel(page);
    L4->setObjectName(QStringLiteral("L4"));
    e5 = FormParts::edit(page, "e5", true);
    e6 = FormParts::edit(page, "e6", true);
    e7 = FormParts::edit(page, "e7", true);
    b4 = FormParts::button(page, "b4", QStringLiteral("修改登陆密码"));
    b5 = FormParts::button(page, "b5", QStringLiteral("关闭"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("所属机构："), L3);
    form->addRow(QStringLiteral("操作人员："), L4);
    form->addRow(QStringLiteral("原密码："), e5);
    form->addRow(QStringLiteral("新密码："), e6);
    form->addRow(QStringLiteral("确认新密码："), e7);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b4);
    buttons->addWidget(b5);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(FormParts::pageTitle(page, QStringLiteral("修改操作员密码")));
    lay->addLayout(form);
    lay->addStretch();
    lay->addLayout(buttons);
    connect(b4, &QPushButton::clicked, this, &TGG::b4Click);
    connect(b5, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void TGG::b4Click()
{
    using OperatorAdmin::Field;
    // None of the three passwords is trimmed.
    const OperatorAdmin::PasswordChange c{e5->text(), e6->text(), e7->text()};
    try {
        switch (OperatorAdmin::CheckPasswordChange(c)) {
        case Field::None: break;
        case Field::Password: focus(e6); return;
        case Field::Confirm:
            // An empty confirmation box just receives focus; one with text is cleared first.
            if (!c.confirm.isEmpty())
                e7->clear();
            focus(e7);
            return;
        // The old password is selected so that retyping replaces it.
        case Field::OldPassword: e5->selectAll(); focus(e5); return;
        default: return;
        }
        // The dialog closes only when the change succeeded.
        if (OperatorAdmin::ChangeOwnPassword(c))
            close();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

// ---- page 4: operator list ------------------------------------------------------

QWidget *TGG::buildListPage()
{
    auto *page = new QWidget(this);
    cb2 = new QComboBox(page);
    cb2->setObjectName(QStringLiteral("cb2"));
    cb2->setMinimumWidth(200);
    G1 = new Grid(page);
    G1->setObjectName(QStringLiteral("G1"));
    GridColumn shop = GridColumn::text(QStringLiteral("所属机构"), QStringLiteral("所属机构"), 160);
    // The shop column is computed from shopNames_ by the row's shopid; an id missing from the
    // table shows an empty cell.
    shop.calc = [this](const DataSet &d, int row) -> QVariant {
        return shopNames_.value(Sql::toInt(d.valueAt(row, QStringLiteral("shopid"))));
    };
    G1->setColumns({GridColumn::number(QStringLiteral("stop"), GridColumn::Bool, QStringLiteral("暂停"), 44),
                    GridColumn::number(QStringLiteral("userid"), GridColumn::Int, QStringLiteral("编号"), 60),
                    GridColumn::text(QStringLiteral("name"), QStringLiteral("操作人员"), 140), shop});
    G1->setFooter({{QStringLiteral("name"), GridSummary::Count, QStringLiteral("操作员=# 个")}});
    G1->view()->header()->setStretchLastSection(true);

    e8 = FormParts::edit(page, "e8");
    e9 = FormParts::edit(page, "e9");
    c1 = new QCheckBox(QStringLiteral("是否停用"), page);
    c1->setObjectName(QStringLiteral("c1"));
    cb3 = new QComboBox(page);
    cb3->setObjectName(QStringLiteral("cb3"));
    b6 = FormParts::button(page, "b6", QStringLiteral("修改"));
    b7 = FormParts::button(page, "b7", QStringLiteral("删除"));
    b8 = FormParts::button(page, "b8", QStringLiteral("自动分配代码"));
    b9 = FormParts::button(page, "b9", QStringLiteral("恢复密码"));
    b10 = FormParts::button(page, "b10", QStringLiteral("分配权限"));
    b11 = FormParts::button(page, "b11", QStringLiteral("关闭"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("所属机构："), page));
    top->addWidget(cb2);
    top->addStretch();
    auto *box = new QGroupBox(QStringLiteral("操作员资料"), page);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("操作员名字："), box), 0, 0);
    grid->addWidget(e8, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("登陆代码："), box), 0, 2);
    grid->addWidget(e9, 0, 3);
    grid->addWidget(b8, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("所属机构："), box), 1, 0);
    grid->addWidget(cb3, 1, 1);
    grid->addWidget(c1, 1, 3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {b6, b7, b9, b10})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(b11);
    auto *lay = new QVBoxLayout(page);
    lay->addLayout(top);
    lay->addWidget(G1, 1);
    lay->addWidget(box);
    lay->addLayout(buttons);

    // Picking a shop filters the operator list through cb2Change.
    connect(cb2, &QComboBox::currentIndexChanged, this, &TGG::cb2Change);
    connect(b6, &QPushButton::clicked, this, &TGG::b6Click);
    connect(b7, &QPushButton::clicked, this, &TGG::b7Click);
    connect(b8, &QPushButton::clicked, this, &TGG::b8Click);
    connect(b9, &QPushButton::clicked, this, &TGG::b9Click);
    connect(b10, &QPushButton::clicked, this, &TGG::b10Click);
    connect(b11, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void TGG::showOperatorRow()
{
    // While editing, row signals must not overwrite what the user is typing; the e8 test covers
    // signals that arrive before the list page is built.
    if (listEditing_ || !e8)
        return;
    const DataSet &q = DM->QUser;
    // An inactive or empty dataset blanks every box and unticks c1.
    const bool row = q.isActive() && !q.isEmpty();
    e8->setText(row ? q.text(QStringLiteral("name")).trimmed() : QString());
    e9->setText(row ? q.text(QStringLiteral("nameid")).trimmed() : QString());
    c1->setChecked(row && q.integer(QStringLiteral("stop")) != 0);
    // The shop box is matched by name text; a name not in cb3 makes findText return -1, so the box
    // shows nothing.
    cb3->setCurrentIndex(row ? cb3->findText(OperatorAdmin::ShopNameOf(q.integer(QStringLiteral("shopid")))) : -1);
}

// Editing turns b6 and b7 into Confirm and Cancel and enables the detail boxes. The grid, the shop
// filter and the other buttons are disabled, so the current row cannot change in the middle of an
// edit.
void TGG::setListEditing(bool on)
{
    listEditing_ = on;
    b6->setText(on ? QStringLiteral("确定") : QStringLiteral("修改"));
    b7->setText(on ? QStringLiteral("取消") : QStringLiteral("删除"));
    b8->setEnabled(on);
    for (QWidget *w : {static_cast<QWidget *>(e8), static_cast<QWidget *>(e9), static_cast<QWidget *>(c1),
                       static_cast<QWidget *>(cb3)})
        w->setEnabled(on);
    for (QWidget *w : {static_cast<QWidget *>(G1), static_cast<QWidget *>(cb2), static_cast<QWidget *>(b9),
                       static_cast<QWidget *>(b10), static_cast<QWidget *>(b11)})
        w->setEnabled(!on);
}

void TGG::cb2Change()
{
    // Index -1 means no shop is chosen, for example while the box is being filled, so no filter is
    // applied.
    if (cb2->currentIndex() < 0)
        return;
    try {
        // The chosen shop's name is turned into its id for the filter, and the first matching row
        // is shown.
        OperatorAdmin::FilterOperatorList(OperatorAdmin::ShopIdOf(cb2->currentText()));
        DM->QUser.first();
        showOperatorRow();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void TGG::b6Click()
{
    DataSet &q = DM->QUser;
    // The first click puts the row into edit mode; the second click validates the boxes and saves
    // them.
    if (!listEditing_) {
        if (Guards::NoDataToOperate(q))
            return;
        try {
            // If the row cannot be put into edit mode, the page stays in view mode and no message
            // is shown.
            q.edit();
        } catch (const DbError &) {
            return;
        }
        setListEditing(true);
        e8->setFocus();
        return;
    }
    using OperatorAdmin::Field;
    const OperatorAdmin::OperatorEdit e{e8->text().trimmed(), e9->text().trimmed(), cb3->currentText().trimmed(), c1->isChecked()};
    try {
        // As on page 1, focus moves to the first field that failed. A refused stop flag has its
        // tick removed.
        switch (OperatorAdmin::CheckOperatorEdit(q, e)) {
        case Field::None: break;
        case Field::Name: focus(e8); return;
        case Field::Code: focus(e9); return;
        case Field::Shop: focus(cb3); return;
        case Field::Stop: c1->setChecked(false); c1->setFocus(); return;
        default: return;
        }
        // When the save fails the page stays in editing mode, so the user can correct the values
        // or cancel.
        if (!OperatorAdmin::SaveOperator(q, e))
            return;
    } catch (const DbError &) {
        // After a database error the row stays in edit mode and the boxes keep the user's input.
        Messages::ShowSubmitFailed();
        return;
    }
    setListEditing(false);
    showOperatorRow();
}

void TGG::b7Click()
{
    DataSet &q = DM->QUser;
    // In editing mode b7 is Cancel: the dataset edit is dropped and the boxes are reloaded from
    // the row.
    if (listEditing_) {
        q.cancel();
        setListEditing(false);
        showOperatorRow();
        return;
    }
    if (Guards::NoDataToOperate(q))
        return;
    try {
        // After a successful delete the list is read again: filtered by the chosen shop when there
        // is one, otherwise the whole list is reopened.
        if (OperatorAdmin::DeleteOperator(q.integer(QStringLiteral("userid")), q.text(QStringLiteral("name")).trimmed()))
            cb2->currentIndex() >= 0 ? cb2Change() : OperatorAdmin::OpenOperatorList();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    // The boxes are refreshed whether or not the delete succeeded.
    showOperatorRow();
}

void TGG::b8Click()
{
    // The code is replaced only in editing mode; outside it the click does nothing.
    if (listEditing_)
        e9->setText(OperatorAdmin::RandomLoginCode());
}

void TGG::b9Click()
{
    const DataSet &q = DM->QUser;
    if (Guards::NoDataToOperate(q))
        return;
    // The reset uses the current row's id and name; its result is not used here.
    OperatorAdmin::ResetPassword(q.integer(QStringLiteral("userid")), q.text(QStringLiteral("name")).trimmed());
}

// ---- rights page ----------------------------------------------------------------

QWidget *TGG::buildRightsPage()
{
    auto *page = new QWidget(this);
    L1 = FormParts::pageTitle(page, QString());
    L1->setObjectName(QStringLiteral("L1"));
    Gq = new Grid(page);
    Gq->setObjectName(QStringLiteral("Gq"));
    Gq->setColumns({GridColumn::text(QStringLiteral("组别名称"), QStringLiteral("权限组别"), 120)});
    // Gq, Gr and Go are bound to the groups, rights and owned datasets of rights, which
    // rights.Open and ChooseGroup fill.
    Gq->setDataSet(&rights.groups);
    Gr = new Grid(page);
    Gr->setObjectName(QStringLiteral("Gr"));
    Gr->setColumns({GridColumn::number(QStringLiteral("编号"), GridColumn::Int, QStringLiteral("代码"), 50),
                    GridColumn::text(QStringLiteral("明细"), QStringLiteral("权限明细"), 150),
                    GridColumn::text(QStringLiteral("说明"), QStringLiteral("重点说明"), 220)});
    Gr->setDataSet(&rights.rights);
    Go = new Grid(page);
    Go->setObjectName(QStringLiteral("Go"));
    Go->setColumns({GridColumn::number(QStringLiteral("qxno"), GridColumn::Int, QStringLiteral("代码"), 50),
                    GridColumn::text(QStringLiteral("明细"), QStringLiteral("已有权限"), 150),
                    GridColumn::number(QStringLiteral("排列"), GridColumn::Int, QStringLiteral("排列"), 50)});
    // The footer counts the rows in Go's 明细 column.
    Go->setFooter({{QStringLiteral("明细"), GridSummary::Count, QStringLiteral("本组=# 项")}});
    Go->setDataSet(&rights.owned);
    for (Grid *g : {Gr, Go})
        g->view()->header()->setStretchLastSection(true);
    Gq->setMaximumWidth(170);

    b12 = FormParts::button(page, "b12", QStringLiteral("增加单项权限"));
    b13 = FormParts::button(page, "b13", QStringLiteral("删除单项权限"));
    b14 = FormParts::button(page, "b14", QStringLiteral("增加本组权限"));
    b15 = FormParts::button(page, "b15", QStringLiteral("删除本组权限"));
    b16 = FormParts::button(page, "b16", QStringLiteral("增加所有权限"));
    b17 = FormParts::button(page, "b17", QStringLiteral("删除所有权限"));
    b18 = FormParts::button(page, "b18", QStringLiteral("返回操作员选项"));
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {b12, b13, b14, b15, b16, b17})
        middle->addWidget(b);
    middle->addStretch();
    middle->addWidget(b18);
    auto *row = new QHBoxLayout;
    row->addWidget(Gq);
    row->addWidget(Gr, 3);
    row->addLayout(middle);
    row->addWidget(Go, 2);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(L1);
    lay->addLayout(row, 1);
    lay->addWidget(new QLabel(QStringLiteral("双击左边权限增加，双击右边已有权限删除；批量增加不含高级权限（系统默认设置、业务审核、查看所有机构数据、系统备份、导入数据、数据导出），需单项分配。"), page));

    // Every rights action runs through this wrapper, which turns a DbError into the submit-failed
    // message; the action's bool result is ignored.
    auto run = [this](bool (OperatorAdmin::RightsPage::*action)()) {
        try {
            (rights.*action)();
        } catch (const DbError &) {
            Messages::ShowSubmitFailed();
        }
    };
    // Clicking a group row loads that group. Double-clicking a row in Gr grants it and
    // double-clicking a row in Go revokes it, the same actions as b12 and b13.
    connect(Gq->view(), &QAbstractItemView::clicked, this, &TGG::GroupClick);
    connect(b12, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::GrantCurrent); });
    connect(Gr, &Grid::rowDoubleClicked, this, [=] { run(&OperatorAdmin::RightsPage::GrantCurrent); });
    connect(b13, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::RevokeCurrent); });
    connect(Go, &Grid::rowDoubleClicked, this, [=] { run(&OperatorAdmin::RightsPage::RevokeCurrent); });
    connect(b14, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::GrantGroup); });
    connect(b15, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::RevokeGroup); });
    connect(b16, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::GrantAll); });
    connect(b17, &QPushButton::clicked, this, [=] { run(&OperatorAdmin::RightsPage::RevokeAll); });
    connect(b18, &QPushButton::clicked, this, &TGG::b18Click);
    return page;
}

void TGG::b10Click()
{
    const DataSet &q = DM->QUser;
    if (Guards::NoDataToOperate(q))
        return;
    const QString name = q.text(QStringLiteral("name")).trimmed();
    try {
        // The rights are loaded for the current operator's id; if loading fails the window stays
        // on the list page.
        rights.Open(q.integer(QStringLiteral("userid")), name);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    L1->setText(QStringLiteral("获得权限操作员: ") + name);
    showPage(RightsPageIndex);
    // The rights page is shown maximised; b18Click removes that flag again and restores the list
    // page's size.
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1000, 620);
}

void TGG::GroupClick()
{
    // With no groups loaded, or none in the list, a click does nothing.
    if (!rights.groups.isActive() || rights.groups.isEmpty())
        return;
    try {
        // The group id comes from the 权限组别 column of the current row in groups.
        rights.ChooseGroup(rights.groups.integer(QStringLiteral("权限组别")));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void TGG::b18Click()
{
    showPage(ListPage);
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(720, 520);
}

// ---- page 5: login style and organisations ----------------------------------------

QWidget *TGG::buildStylePage()
{
    auto *page = new QWidget(this);
    r1 = new QRadioButton(QStringLiteral("开启代码式登陆"), page);
    r1->setObjectName(QStringLiteral("r1"));
    r2 = new QRadioButton(QStringLiteral("开启选择式登陆"), page);
    r2->setObjectName(QStringLiteral("r2"));
    b19 = FormParts::button(page, "b19", QStringLiteral("进入设置企业架构"));
    b20 = FormParts::button(page, "b20", QStringLiteral("确定保存"));
    b21 = FormParts::button(page, "b21", QStringLiteral("关闭窗口"));
    // picture is a flat icon button that does the same as b19.
    picture = FormParts::button(page, "picture", QString());
    picture->setFlat(true);
    picture->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    picture->setIconSize(QSize(56, 56));
    picture->setFixedSize(72, 72);

    auto *styleBox = new QGroupBox(QStringLiteral("操作员登陆方式"), page);
    auto *sl = new QVBoxLayout(styleBox);
    sl->addWidget(r1);
    sl->addWidget(new QLabel(QStringLiteral("    大企业推荐使用：输入操作员代码或刷卡形式登陆"), styleBox));
    sl->addWidget(r2);
    sl->addWidget(new QLabel(QStringLiteral("    小企业形式：从操作员列表中选择登陆"), styleBox));
    auto *shops = new QHBoxLayout;
    shops->addWidget(picture);
    shops->addWidget(b19);
    shops->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b20);
    buttons->addWidget(b21);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(FormParts::pageTitle(page, QStringLiteral("企业机构设置")));
    lay->addWidget(new QLabel(QStringLiteral("设置您的机构（异地分部或分店为单一机构）"), page));
    lay->addLayout(shops);
    lay->addWidget(styleBox);
    lay->addStretch();
    lay->addLayout(buttons);
    connect(b19, &QPushButton::clicked, this, &TGG::b19Click);
    connect(picture, &QPushButton::clicked, this, &TGG::b19Click);
    connect(b20, &QPushButton::clicked, this, &TGG::b20Click);
    connect(b21, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

void TGG::b20Click()
{
    // Only r1's state is passed to SaveLoginStyle; nothing else on the page is saved here.
    OrganisationAdmin::SaveLoginStyle(r1->isChecked());
}

QWidget *TGG::buildShopsPage()
{
    auto *page = new QWidget(this);
    G2 = new Grid(page);
    G2->setObjectName(QStringLiteral("G2"));
    G2->setColumns({GridColumn::text(QStringLiteral("shop"), QStringLiteral("企业机构名称"), 200),
                    GridColumn::number(QStringLiteral("shopid"), GridColumn::Int, QStringLiteral("编号"), 60)});
    G2->view()->header()->setStretchLastSection(true);
    G2->setMinimumWidth(280);
    e10 = FormParts::edit(page, "e10");
    e11 = FormParts::edit(page, "e11");
    e12 = FormParts::edit(page, "e12");
    e13 = FormParts::edit(page, "e13");
    e14 = FormParts::edit(page, "e14");
    c2 = new QCheckBox(QStringLiteral("共享商品资料"), page);
    c2->setObjectName(QStringLiteral("c2"));
    c3 = new QCheckBox(QStringLiteral("共享联系档案"), page);
    c3->setObjectName(QStringLiteral("c3"));
    c4 = new QCheckBox(QStringLiteral("打印服务器报表"), page);
    c4->setObjectName(QStringLiteral("c4"));
    L2 = new QLabel(QStringLiteral("自动编号"), page);
    L2->setObjectName(QStringLiteral("L2"));
    b22 = FormParts::button(page, "b22", QStringLiteral("新增"));
    b23 = FormParts::button(page, "b23", QStringLiteral("修改"));
    b24 = FormParts::button(page, "b24", QStringLiteral("删除"));
    b25 = FormParts::button(page, "b25", QStringLiteral("返回登陆设置窗品"));

    auto *form = new QFormLayout;
    form->addRow(L2, e10);
    form->addRow(QStringLiteral("机构名称："), e11);
    form->addRow(QStringLiteral("机构地址："), e12);
    form->addRow(QStringLiteral("机构电话："), e13);
    form->addRow(QStringLiteral("机构负责人："), e14);
    form->addRow(QString(), c2);
    form->addRow(QString(), c3);
    form->addRow(QString(), c4);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {b22, b23, b24})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(b25);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(G2, 1);
    row->addLayout(right, 1);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(FormParts::pageTitle(page, QStringLiteral("企业机构架构")));
    lay->addLayout(row, 1);
    lay->addLayout(buttons);
    connect(b22, &QPushButton::clicked, this, &TGG::b22Click);
    connect(b23, &QPushButton::clicked, this, &TGG::b23Click);
    connect(b24, &QPushButton::clicked, this, &TGG::b24Click);
    connect(b25, &QPushButton::clicked, this, &TGG::b25Click);
    return page;
}

void TGG::b19Click()
{
    try {
        // The grid is bound to whatever dataset OrganisationAdmin::Open returns. If Open throws,
        // the window stays on the login-style page.
        G2->setDataSet(&OrganisationAdmin::Open());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    // These connections are made here rather than in the constructor; UniqueConnection keeps
    // repeated visits from connecting showShopRow twice.
    connect(&DM->QMain, &DataSet::currentChanged, this, &TGG::showShopRow, Qt::UniqueConnection);
    connect(&DM->QMain, &DataSet::reset, this, &TGG::showShopRow, Qt::UniqueConnection);
    // The first organisation is made current before the page is shown and filled.
    DM->QMain.first();
    showPage(ShopsPage);
    setShopEditing(false);
    showShopRow();
    resize(760, 460);
}

void TGG::b25Click()
{
    showPage(StylePage);
    resize(620, 360);
}

void TGG::showShopRow()
{
    // The boxes are not reloaded while editing, and the e10 test covers signals that arrive before
    // the page is built.
    if (shopEditing_ || !e10)
        return;
    const OrganisationAdmin::Values v = OrganisationAdmin::CurrentValues();
    e10->setText(v.number);
    e11->setText(v.shop);
    e12->setText(v.address);
    e13->setText(v.phone);
    e14->setText(v.person);
    c2->setChecked(v.goodsShared);
    c3->setChecked(v.contactsShared);
    c4->setChecked(v.reportsInDb);
}

void TGG::setShopEditing(bool on)
{
    shopEditing_ = on;
    for (QWidget *w : {static_cast<QWidget *>(e11), static_cast<QWidget *>(e12), static_cast<QWidget *>(e13),
                       static_cast<QWidget *>(e14), static_cast<QWidget *>(c2), static_cast<QWidget *>(c3),
                       static_cast<QWidget *>(c4)})
        w->setEnabled(on);
    // The number box can be edited only when a new organisation is being entered; when an existing
    // one is being changed, its number stays fixed.
    e10->setEnabled(on && newShop_);
    G2->setEnabled(!on);
    // The label has three states: outside editing, while entering a new organisation, and while
    // changing an existing one.
    L2->setText(!on ? QStringLiteral("自动编号") : newShop_ ? QStringLiteral("编号可自行修改") : QStringLiteral("编号不可修改"));
}

void TGG::b22Click()
{
    // The first click starts a new organisation with the values from NewValues, of which only the
    // number is used; the second click validates and saves.
    if (!shopEditing_) {
        OrganisationAdmin::Values v;
        try {
            v = OrganisationAdmin::NewValues();
        } catch (const DbError &) {
            Messages::ShowSubmitFailed();
            return;
        }
        newShop_ = true;
        // Every call that starts editing here or in b23Click is matched by one call when editing
        // ends, in b22Click or b23Click.
        FormParts::ToggleEditButtons4(b22, b23, b24, b25);
        setShopEditing(true);
        e10->setText(v.number);
        for (QLineEdit *e : {e11, e12, e13, e14})
            e->clear();
        // A new organisation starts with goods and contacts shared and server reports off.
        c2->setChecked(true);
        c3->setChecked(true);
        c4->setChecked(false);
        e11->setFocus();
        return;
    }
    using OrganisationAdmin::Field;
    const OrganisationAdmin::Values v{e10->text().trimmed(), e11->text().trimmed(), e12->text().trimmed(), e13->text().trimmed(),
                                      e14->text().trimmed(), c2->isChecked(), c3->isChecked(), c4->isChecked()};
    try {
        // As on the other pages, focus moves to the first field that failed and nothing is saved.
        switch (OrganisationAdmin::Check(v, newShop_)) {
        case Field::None: break;
        case Field::Number: focus(e10); return;
        case Field::Name: focus(e11); return;
        case Field::Address: focus(e12); return;
        case Field::Phone: focus(e13); return;
        case Field::Person: focus(e14); return;
        }
        // When the save fails, editing mode and the boxes are kept.
        if (!OrganisationAdmin::Save(v, newShop_))
            return;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    FormParts::ToggleEditButtons4(b22, b23, b24, b25);
    newShop_ = false;
    setShopEditing(false);
    showShopRow();
}

void TGG::b23Click()
{
    // Outside editing, b23 starts changing the current organisation; inside editing, it cancels
    // and reloads the boxes from the current row without writing anything.
    if (!shopEditing_) {
        if (Guards::NoDataToOperate(DM->QMain))
            return;
        newShop_ = false;
        FormParts::ToggleEditButtons4(b22, b23, b24, b25);
        setShopEditing(true);
        e11->setFocus();
        return;
    }
    FormParts::ToggleEditButtons4(b22, b23, b24, b25);
    newShop_ = false;
    setShopEditing(false);
    showShopRow();
}

void TGG::b24Click()
{
    DataSet &q = DM->QMain;
    if (Guards::NoDataToOperate(q))
        return;
    try {
        // The organisation is deleted by its id and name; the boxes are refreshed whether or not
        // the delete succeeded.
        OrganisationAdmin::Delete(q.integer(QStringLiteral("shopid")), q.text(QStringLiteral("shop")).trimmed());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    showShopRow();
}

} // namespace sys
