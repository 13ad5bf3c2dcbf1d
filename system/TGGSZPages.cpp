// Pages 1 to 3 of the settings window: initialisation and clearing,
// workstations, basic settings. Their database work is in SystemInit and
// WorkstationAdmin; the handlers only read the boxes and show the outcome.
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TGGSZ.h"
#include "FormParts.h"
#include "TMain.h"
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
#include <QSpinBox>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

// Resets the shared DM filters on contacts, accounts, warehouses and employees to 0, undoing the
// value 1 that LoadSettings sets for its lists. This is skipped when DM is null.
void TGGSZ::closeEvent(QCloseEvent *e)
{
    if (DM) {
        DM->FilterContacts(0, QString());
        DM->FilterAccounts(0);
        DM->FilterWarehouses(0);
        DM->FilterEmployees(0);
    }
    // Hands on to QDialog so the close goes ahead as usual.
    QDialog::closeEvent(e);
}

// ---- page 1 ------------------------------------------------------------------------

QWidget *TGGSZ::buildInitPage()
{
    // Builds page 1 (stack index 0): the initialise, restore and backup buttons, the nine keep
    // boxes and the four clear buttons. ShowLockState later switches which of these groups is
    // enabled.
    auto *page = new QWidget(this);
    t1 = FormParts::button(page, "t1", QStringLiteral("执行初始化"));
    t2 = FormParts::button(page, "t2", QStringLiteral("恢复初始设置"));
    t3 = FormParts::button(page, "t3", QStringLiteral("备份数据库"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(FormParts::pageTitle(page, QStringLiteral("期初建账/初始数据")));
    bar->addStretch();
    for (QPushButton *b : {t1, t2, t3})
        bar->addWidget(b);

    auto *warning = new QLabel(QStringLiteral("重要提示：执行初始化操作后，将会删掉所有数据，请慎重选择~！"), page);
    warning->setObjectName(QStringLiteral("warning"));
    warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    keepPanel = new QGroupBox(QStringLiteral("保留的档案资料（打勾的数据将会保留）"), page);
    keepPanel->setObjectName(QStringLiteral("keepPanel"));
    k1 = FormParts::check(keepPanel, "k1", QStringLiteral("商品档案"));
    k2 = FormParts::check(keepPanel, "k2", QStringLiteral("联系资料"));
    k3 = FormParts::check(keepPanel, "k3", QStringLiteral("会员档案"));
    k4 = FormParts::check(keepPanel, "k4", QStringLiteral("员工档案"));
    k5 = FormParts::check(keepPanel, "k5", QStringLiteral("银行账户"));
    k6 = FormParts::check(keepPanel, "k6", QStringLiteral("仓库资料"));
    k7 = FormParts::check(keepPanel, "k7", QStringLiteral("部门资料"));
    k8 = FormParts::check(keepPanel, "k8", QStringLiteral("机构资料"));
    k9 = FormParts::check(keepPanel, "k9", QStringLiteral("操作员档案"));
    b11 = FormParts::button(keepPanel, "b11", QStringLiteral("选择全部(打勾的数据将会保留)"));
    auto *kl = new QGridLayout(keepPanel);
    QCheckBox *boxes[] = {k1, k2, k3, k4, k5, k6, k7, k8, k9};
    // Lays out the boxes three per row, so i=4 lands in row 1, column 1; the select-all button
    // spans all three columns of row 3 below them.
    for (int i = 0; i < 9; ++i)
        kl->addWidget(boxes[i], i / 3, i % 3);
    kl->addWidget(b11, 3, 0, 1, 3, Qt::AlignLeft);

    clearPanel = new QGroupBox(QStringLiteral("清空业务数据（已初始化后可用）"), page);
    clearPanel->setObjectName(QStringLiteral("clearPanel"));
    b7 = FormParts::button(clearPanel, "b7", QStringLiteral("清空系统库存"));
    b8 = FormParts::button(clearPanel, "b8", QStringLiteral("清空财务数据"));
    b9 = FormParts::button(clearPanel, "b9", QStringLiteral("清空POS销售数据"));
    b10 = FormParts::button(clearPanel, "b10", QStringLiteral("清空销售出仓数据"));
    auto *cl = new QHBoxLayout(clearPanel);
    for (QPushButton *b : {b7, b8, b9, b10})
        cl->addWidget(b);

    auto *lay = new QVBoxLayout(page);
    lay->addLayout(bar);
    lay->addWidget(warning);
    lay->addWidget(keepPanel);
    lay->addWidget(clearPanel);
    lay->addStretch();

    connect(t1, &QPushButton::clicked, this, &TGGSZ::t1Click);
    connect(t2, &QPushButton::clicked, this, &TGGSZ::t2Click);
    connect(t3, &QPushButton::clicked, this, &TGGSZ::t3Click);
    connect(b11, &QPushButton::clicked, this, &TGGSZ::b11Click);
    // The clear buttons call SystemInit straight away; this page adds no refresh or message around
    // them.
    connect(b7, &QPushButton::clicked, this, [] { SystemInit::ClearStock(); });
    connect(b8, &QPushButton::clicked, this, [] { SystemInit::ClearMoney(); });
    connect(b9, &QPushButton::clicked, this, [] { SystemInit::ClearPosSales(); });
    connect(b10, &QPushButton::clicked, this, [] { SystemInit::ClearSalesOutbound(); });
    return page;
}

// Reads k1 to k9 into a SystemInit::Keep in field order; SetKeep is its exact inverse, so the two
// must change together.
SystemInit::Keep TGGSZ::Keep() const
{
    SystemInit::Keep k;
    k.goods = k1->isChecked();
    k.contacts = k2->isChecked();
    k.members = k3->isChecked();
    k.employees = k4->isChecked();
    k.bank = k5->isChecked();
    k.warehouses = k6->isChecked();
    k.departments = k7->isChecked();
    k.organisations = k8->isChecked();
    k.operators = k9->isChecked();
    return k;
}

void TGGSZ::SetKeep(const SystemInit::Keep &k)
{
    k1->setChecked(k.goods);
    k2->setChecked(k.contacts);
    k3->setChecked(k.members);
    k4->setChecked(k.employees);
    k5->setChecked(k.bank);
    k6->setChecked(k.warehouses);
    k7->setChecked(k.departments);
    k8->setChecked(k.organisations);
    k9->setChecked(k.operators);
}

// Makes the two groups exclusive. When locked, only restore and the clear panel (titled as usable
// after initialisation) work; when unlocked, only initialise and the keep boxes do.
void TGGSZ::ShowLockState(bool locked)
{
    t2->setEnabled(locked);
    clearPanel->setEnabled(locked);
    t1->setEnabled(!locked);
    keepPanel->setEnabled(!locked);
}

void TGGSZ::t1Click()
{
    // The keep choices are read before the call and written back after it, whether or not
    // Initialise threw, so the boxes show whatever k holds at that point.
    SystemInit::Keep k = Keep();
    try {
        SystemInit::Initialise(k);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    SetKeep(k);   // the fixes show as ticked boxes
}

void TGGSZ::t2Click()
{
    // Only a true result from Unlock re-enables initialisation; on false the page stays locked.
    if (SystemInit::Unlock())
        ShowLockState(false);
}

void TGGSZ::t3Click()
{
    // Backup runs through the main window's xt6 item, so its right check and refusals apply;
    // nothing happens when there is no main window.
    if (Main)
        Main->RunItem(QStringLiteral("xt6"));
}

void TGGSZ::b11Click()
{
    // Alternates on each click: the first sets every keep field true, the next sets them all
    // false, and so on, since keepAllNext_ starts true and flips after each use.
    SystemInit::Keep k;
    k.setAll(keepAllNext_);
    keepAllNext_ = !keepAllNext_;
    SetKeep(k);
}

// ---- page 2 ------------------------------------------------------------------------

QWidget *TGGSZ::buildMachinesPage()
{
    // Builds page 2: an editable grid over machines.Q1 showing number, confirmed flag, description
    // and machine code, with buttons that call WorkstationAdmin directly on that dataset.
    auto *page = new QWidget(this);
    G2 = new Grid(page);
    G2->setObjectName(QStringLiteral("G2"));
    G2->setColumns({GridColumn::number(QStringLiteral("autoid"), GridColumn::Int, QStringLiteral("机号"), 60),
                    GridColumn::number(QStringLiteral("kr"), GridColumn::Bool, QStringLiteral("确认"), 50),
                    GridColumn::text(QStringLiteral("bz"), QStringLiteral("使用机器说明"), 220),
                    GridColumn::text(QStringLiteral("jqname"), QStringLiteral("使用设备提交机器码"), 280)});
    G2->setFooter({{QStringLiteral("autoid"), GridSummary::Count, QStringLiteral("#台")}});
    G2->setDataSet(&machines.Q1);
    // Editing lets the 确认 tick and the description be changed in place in machines.Q1.
    G2->setEditable(true);
    G2->view()->header()->setStretchLastSection(true);
    b12 = FormParts::button(page, "b12", QStringLiteral("清除所有未确认"));
    b13 = FormParts::button(page, "b13", QStringLiteral("删除使用机器"));
    b14 = FormParts::button(page, "b14", QStringLiteral("设置本机为服务器主机"));
    b15 = FormParts::button(page, "b15", QStringLiteral("关闭"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(FormParts::pageTitle(page, QStringLiteral("机构操作机器管理")));
    bar->addStretch();
    for (QPushButton *b : {b12, b13, b14, b15})
        bar->addWidget(b);
    auto *lay = new QVBoxLayout(page);
    lay->addLayout(bar);
    lay->addWidget(G2, 1);
    lay->addWidget(new QLabel(QStringLiteral("机号 1 为服务器主机；勾选【确认】的机器才可在要求验证机器时登陆；机号不能大于99。"), page));
    connect(b12, &QPushButton::clicked, this, [this] { machines.ClearUnconfirmed(); });
    connect(b13, &QPushButton::clicked, this, [this] { machines.DeleteCurrent(); });
    connect(b14, &QPushButton::clicked, this, [this] { machines.SetServerHost(); });
    connect(b15, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

// ---- page 3 ------------------------------------------------------------------------

QWidget *TGGSZ::buildSettingsPage()
{
    auto *page = new QWidget(this);
    // These lambdas write each new widget into the member pointer passed by reference; page is
    // captured by value, so they hold no reference to locals.
    auto combo = [page](QComboBox *&c, const char *name) {
        c = new QComboBox(page);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(170);
    };
    combo(d1, "d1");
    combo(d2, "d2");
    combo(d3, "d3");
    combo(d4, "d4");
    combo(d5, "d5");
    combo(d6, "d6");
    combo(d7, "d7");
    combo(d8, "d8");
    auto spin = [page](QSpinBox *&s, const char *name, int max) {
        s = new QSpinBox(page);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, max);
    };
    spin(s1, "s1", 9999);
    spin(s2, "s2", 9999);
    spin(s3, "s3", 9999);
    // The three day limits range from 0 to 9999 and the currency decimals from 0 to 4.
    spin(s4, "s4", 4);
    e3 = new QLineEdit(page);
    e3->setObjectName(QStringLiteral("e3"));
    // Run mode and machine number only display values from G and cannot be edited on this page.
    e3->setReadOnly(true);
    e4 = new QLineEdit(page);
    e4->setObjectName(QStringLiteral("e4"));
    e4->setReadOnly(true);
    e5 = new QLineEdit(page);
    e5->setObjectName(QStringLiteral("e5"));
    // The currency symbol takes at most four characters.
    e5->setMaxLength(4);
    x1 = FormParts::check(page, "x1", QStringLiteral("是否允许负数库存存出仓"));
    x2 = FormParts::check(page, "x2", QStringLiteral("商品录入自己助记码(推荐)"));
    x3 = FormParts::check(page, "x3", QStringLiteral("企业常用形式（件数开单）方式"));
    x4 = FormParts::check(page, "x4", QStringLiteral("本机收款取整（四写五入）"));
    x5 = FormParts::check(page, "x5", QStringLiteral("默认销售是条码扫描选择商品"));
    x6 = FormParts::check(page, "x6", QStringLiteral("收款完毕自动打印小票"));
    x7 = FormParts::check(page, "x7", QStringLiteral("小票自动打印2次（不选打1次）"));
    b16 = FormParts::button(page, "b16", QStringLiteral("保存后，默认设置将自动生效~！"));
    b17 = FormParts::button(page, "b17", QStringLiteral("关闭"));

    // a 清空 button beside a list sets it to none (0); the employee's does nothing
    auto withClear = [page](QComboBox *box, const char *name, bool clears) {
        auto *row = new QHBoxLayout;
        row->addWidget(box, 1);
        QPushButton *b = FormParts::button(page, name, QStringLiteral("清空"));
        if (clears)
            QObject::connect(b, &QPushButton::clicked, box, [box] { box->setCurrentIndex(box->findData(0)); });
        row->addWidget(b);
        return row;
    };

    settingsBox = new QGroupBox(page);
    settingsBox->setObjectName(QStringLiteral("settingsBox"));
    auto *left = new QFormLayout;
    left->addRow(QStringLiteral("系统版本："), e3);
    left->addRow(QStringLiteral("机器编号："), e4);
    left->addRow(QStringLiteral("业务默认员工："), withClear(d1, "q1", false));
    left->addRow(QStringLiteral("业务默认客户："), withClear(d2, "q2", true));
    left->addRow(QStringLiteral("业务默认供应商："), withClear(d3, "q3", true));
    left->addRow(QStringLiteral("业务默认仓库："), withClear(d4, "q4", true));
    left->addRow(QStringLiteral("业务默认账户："), withClear(d5, "q5", true));
    auto *right = new QFormLayout;
    right->addRow(QStringLiteral("收款期限（天）："), s1);
    right->addRow(QStringLiteral("付款期限（天）："), s2);
    right->addRow(QStringLiteral("维修完成期限（天）："), s3);
    right->addRow(QStringLiteral("货币符号："), e5);
    right->addRow(QStringLiteral("货币小数："), s4);
    right->addRow(x1);
    right->addRow(x2);
    right->addRow(x3);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addSpacing(16);
    top->addLayout(right, 1);
    // The POS options group is a child of settingsBox, so it sits inside the box whose title
    // LoadSettings sets.
    auto *pos = new QGroupBox(QStringLiteral("POS销售功能选项（限本机调用,操作员所属机构不对将会自动关闭）"), settingsBox);
    auto *pl = new QGridLayout(pos);
    pl->addWidget(new QLabel(QStringLiteral("Pos 销售默认客户："), pos), 0, 0);
    pl->addLayout(withClear(d6, "q6", true), 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Pos 销售默认仓库："), pos), 1, 0);
    pl->addLayout(withClear(d7, "q7", true), 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("Pos 销售收款账户："), pos), 2, 0);
    pl->addLayout(withClear(d8, "q8", true), 2, 1);
    pl->addWidget(x4, 0, 2);
    pl->addWidget(x5, 1, 2);
    pl->addWidget(x6, 2, 2);
    pl->addWidget(x7, 3, 2);
    auto *bl = new QVBoxLayout(settingsBox);
    bl->addLayout(top);
    bl->addWidget(pos);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b16);
    buttons->addWidget(b17);
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(settingsBox, 1);
    lay->addLayout(buttons);
    connect(b16, &QPushButton::clicked, this, &TGGSZ::b16Click);
    connect(b17, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

// Fills box with a blank item of data 0, then one item per record of q, showing textField trimmed
// and holding 编号 as int data, and selects the item whose data equals current. If current is 0, the
// blank item is selected. If current is 7 and no record has 编号 7, an item "7" is appended and
// selected, so saving keeps 7 unchanged.
void TGGSZ::fillLookup(QComboBox *box, DataSet &q, const QString &textField, int current)
{
    // Clearing first stops each LoadSettings call from adding duplicate items.
    box->clear();
    box->addItem(QString(), 0);
    const QString idField = QStringLiteral("编号");
    for (int i = 0; i < q.recordCount(); ++i)
        box->addItem(q.valueAt(i, textField).toString().trimmed(), Sql::toInt(q.valueAt(i, idField)));
    int at = box->findData(current);
    if (at < 0) {
        // a value of another organisation or a stopped one still shows what it is
        box->addItem(QString::number(current), current);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

// Each DM filter must be set before the fillLookup calls that read it, because Qtxl serves both
// lists. d2 and d6 read it filtered to 往来客商, and d3 reads it after refiltering to 采购供应商.
// closeEvent puts these filters back to 0.
void TGGSZ::LoadSettings()
{
    settingsBox->setTitle(QStringLiteral("机构（") + G.ShopName + QStringLiteral("）系统操作默认参数设置"));
    e3->setText(G.RunMode);
    e4->setText(QString::number(G.MachineNo));
    const BasicSettings::Values v = BasicSettings::Load();
    // Opens the four shared datasets only when they are closed; unlike closeEvent, this code needs
    // DM to be non-null.
    for (DataSet *q : {&DM->Qemp, &DM->Qtxl, &DM->Qware, &DM->Qbank})
        DM->OpenIfClosed(*q);
    DM->FilterEmployees(1);
    fillLookup(d1, DM->Qemp, QStringLiteral("名字"), v.empid);
    DM->FilterContacts(1, QStringLiteral("往来客商"));
    fillLookup(d2, DM->Qtxl, QStringLiteral("名称"), v.cusid);
    fillLookup(d6, DM->Qtxl, QStringLiteral("名称"), v.posCus);
    DM->FilterContacts(1, QStringLiteral("采购供应商"));
    fillLookup(d3, DM->Qtxl, QStringLiteral("名称"), v.provid);
    DM->FilterWarehouses(1);
    fillLookup(d4, DM->Qware, QStringLiteral("仓库"), v.wareid);
    fillLookup(d7, DM->Qware, QStringLiteral("仓库"), v.posWare);
    DM->FilterAccounts(1);
    fillLookup(d5, DM->Qbank, QStringLiteral("名称"), v.bankid);
    fillLookup(d8, DM->Qbank, QStringLiteral("名称"), v.posBank);
    s1->setValue(v.skqx);
    s2->setValue(v.fkqx);
    s3->setValue(v.wxqx);
    e5->setText(v.hbstr);
    s4->setValue(v.hbws);
    x1->setChecked(v.fssell);
    x2->setChecked(v.spzjm);
    x3->setChecked(v.kdfs);
    x4->setChecked(v.posqz);
    x5->setChecked(v.postmid);
    x6->setChecked(v.posdyid);
    x7->setChecked(v.posdycs);
}

// Reads the widgets back into BasicSettings::Values. Each list yields its item's data, so the
// blank item gives 0 and an unknown value kept by fillLookup gives its own number.
BasicSettings::Values TGGSZ::SettingsValues() const
{
    BasicSettings::Values v;
    v.empid = d1->currentData().toInt();
    v.cusid = d2->currentData().toInt();
    v.provid = d3->currentData().toInt();
    v.wareid = d4->currentData().toInt();
    v.bankid = d5->currentData().toInt();
    v.posCus = d6->currentData().toInt();
    v.posWare = d7->currentData().toInt();
    v.posBank = d8->currentData().toInt();
    v.skqx = s1->value();
    v.fkqx = s2->value();
    v.wxqx = s3->value();
    v.hbstr = e5->text().trimmed();
    v.hbws = s4->value();
    v.fssell = x1->isChecked();
    v.spzjm = x2->isChecked();
    v.kdfs = x3->isChecked();
    v.posqz = x4->isChecked();
    v.postmid = x5->isChecked();
    v.posdyid = x6->isChecked();
    v.posdycs = x7->isChecked();
    return v;
}

// Nothing is saved when Check rejects the values, and focus always goes to the currency symbol
// box. No exception is caught here, so a DbError from Save goes to the caller.
void TGGSZ::b16Click()
{
    const BasicSettings::Values v = SettingsValues();
    if (!BasicSettings::Check(v)) {
        e5->setFocus();
        return;
    }
    BasicSettings::Save(v);
}

} // namespace sys
