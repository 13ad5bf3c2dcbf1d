/*
 * Builds the navigation window: a greeting bar with three small buttons, a list of areas on the
 * left, and a stack of button pages on the right, one page per list entry. Every page button runs
 * a main-menu item by name through Main->RunItem. The statistics page is built from the MainMenu
 * items under 报表管理/, the area pages from the fixed table Areas, and the final list entry 退出系统 has
 * no page and runs CloseItem instead. A colour style from 0 to 2, read from and saved to
 * data/main.ini, drives the style sheets and the gradient drawn when no background picture is
 * loaded.
 */
#include "TDH.h"
#include "Globals.h"
#include "MainMenu.h"
#include "TMain.h"
#include "Messages.h"
#include "ProgramEnd.h"
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

namespace {
// These names are list entries too; ShowArea finds pages by an objectName equal to the list text,
// so both must match exactly.
const char *const StatsArea = "进入数据统计中心";
const char *const AboutArea = "关于我们";
const char *const ExitArea = "退出系统";
const char *const ServicesArea = "业务管理";

// from and to are the gradient ends for paintEvent; panel and text feed the style sheets. styles
// is indexed by style_, which the constructor and SetStyle keep within 0..2.
struct Colours {
    const char *from, *to, *panel, *text;
};
const Colours styles[3] = {
    {"#1f4e8c", "#6aa6e0", "rgba(255,255,255,215)", "#15345a"},
    {"#2f6b3a", "#8cc98f", "rgba(255,255,255,215)", "#1d4a25"},
    {"#5a3410", "#e0a35c", "rgba(255,255,255,215)", "#5a3410"},
};
} // namespace

// Built once on the first call and shared by every TDH. The second string of each button is the
// main-menu item name passed to RunItem.
const std::vector<TDH::Area> &TDH::Areas()
{
    static const std::vector<Area> areas = {
        {"企业档案", {{"客户档案", "qy2"}, {"会员资料", "qy2"}, {"供应商档案", "qy3"}, {"企业通讯录", "qy4"},
                      {"商品档案", "qy1"}, {"雇员档案", "qy9"}, {"账户资料", "qy8"}, {"仓库资料", "qy7"},
                      {"企业机构设置", "xt9"}, {"基本参数设置", "xt15"}, {"机构部门设置", "qy5"}, {"部门岗位设置", "qy6"}}},
        {"业务管理", {{"日常记录", "yw9"}, {"售后维护", "yw2"}, {"DIY装机", "yw1"}, {"业务报价", "yw5"}, {"业务外包", "yw3"},
                      {"坏件返修", "yw4"}, {"品牌档案", "yw6"}, {"项目工程", "yw7"}, {"客户跟进", "yw8"}}},
        {"采购管理", {{"采购预付款", "cw8"}, {"采购订单", "jx1"}, {"采购退回", "jx3"}, {"采购进仓", "jx2"}, {"采购付款", "cw4"},
                      {"退回收款", "cw3"}, {"采购查询", "jx8"}, {"采购欠款查询", "cw1"}, {"库存商品上下限", "N82"}}},
        {"销售管理", {{"POS现金销售", "jx4"}, {"销售订单", "jx5"}, {"销售退回", "jx7"}, {"退回付款", "cw4"}, {"销售出仓", "jx6"},
                      {"销售收款", "cw3"}, {"销售预收款", "cw8"}, {"销售欠款查询", "cw1"}, {"客户查询", "qy2"},
                      {"商品查询", "ba3"}, {"销售查询", "jx9"}, {"库存上下限", "N82"}}},
        {"仓库管理", {{"产品进仓", "ck3"}, {"仓库盘点", "ck1"}, {"仓库调拨", "ck2"}, {"报溢报损", "ck6"}, {"产品领料", "ck4"},
                      {"产品退料", "ck5"}, {"产品装配", "ck7"}, {"产品拆分", "ck8"}, {"仓库资料", "qy7"}, {"商品管理", "qy1"},
                      {"异常跟踪", "ck11"}, {"盘点采集", "ck10"}}},
        {"财务管理", {{"收款业务", "cw3"}, {"付款业务", "cw4"}, {"预付充值", "cw8"}, {"银行转账", "cw7"}, {"收入单", "cw5"},
                      {"支出单", "cw6"}, {"借贷挂账", "cw2"}, {"应收应付", "cw1"}, {"往来对账", "cw9"}, {"现金流水", "cw11"},
                      {"业务审核", "cw10"}, {"企业账户", "qy8"}}},
        {"系统设置", {{"新增操作员", "xt4"}, {"修改密码", "xt1"}, {"权限分配", "xt2"}, {"设置使用机器", "xt10"},
                      {"打印报表管理", "xt11"}, {"系统数据初始", "xt8"}, {"系统备份", "xt6"}, {"系统恢复", "xt7"},
                      {"数据导入", "xt12"}}},
    };
    return areas;
}

// Puts one space between characters, so "日常记录" becomes "日 常 记 录"; only the area pages use it.
QString TDH::Spaced(const QString &caption)
{
    QStringList parts;
    for (const QChar c : caption)
        parts << QString(c);
    return parts.join(QLatin1Char(' '));
}

TDH::TDH(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TDH"));
    setWindowTitle(QStringLiteral("业务导航"));
    {
        QSettings ini(G.AppDir + QStringLiteral("data/main.ini"), QSettings::IniFormat);
        bool ok = false;
        // Anything other than an integer from 0 to 2 falls back to 0, so "5" or an empty value
        // gives style 0.
        const int s = ini.value(QStringLiteral("mainform/menuint")).toString().trimmed().toInt(&ok);
        style_ = ok && s >= 0 && s <= 2 ? s : 0;
    }

    top_ = new QWidget(this);
    top_->setObjectName(QStringLiteral("top"));
    greeting = new QLabel(top_);
    greeting->setObjectName(QStringLiteral("greeting"));
    auto *small = new QHBoxLayout;
    const char *smallButtons[][2] = {{"返回企业登陆欢迎页面", "menuButton"},
                                     {"最少化程序到电脑右下角", "minimiseButton"},
                                     {"更换欢迎界面肤色", "styleButton"}};
    QToolButton *tb[3];
    for (int i = 0; i < 3; ++i) {
        tb[i] = new QToolButton(top_);
        tb[i]->setText(QString::fromUtf8(smallButtons[i][0]));
        tb[i]->setObjectName(QString::fromLatin1(smallButtons[i][1]));
        tb[i]->setAutoRaise(true);
        small->addWidget(tb[i]);
    }
    small->addStretch();
    // tb[0] shows or hides the area list, and tb[2] moves to the next colour style.
    connect(tb[0], &QToolButton::clicked, this, &TDH::ToggleMenu);
    connect(tb[1], &QToolButton::clicked, this, [] {
        if (Main)
            Main->showMinimized();
    });
    connect(tb[2], &QToolButton::clicked, this, &TDH::NextStyle);
    auto *topLayout = new QVBoxLayout(top_);
    topLayout->addWidget(greeting);
    topLayout->addLayout(small);

    menu = new QListWidget(this);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setFixedWidth(150);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));

    // The page's objectName and its list entry share one name, and list order equals stack order
    // because both are appended here together.
    auto addPage = [this](const QString &name, QWidget *page) {
        page->setObjectName(name);
        pages_->addWidget(page);
        menu->addItem(name);
    };
    // 进入数据统计中心: the report menus as buttons
    {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        int n = 0;
        for (const MainMenu::Item &i : MainMenu::Items()) {
            if (!QString::fromUtf8(i.menu).startsWith(QStringLiteral("报表管理/")))
                continue;
            auto *b = new QPushButton(QString::fromUtf8(i.caption), page);
            b->setObjectName(QString::fromLatin1(i.name));
            b->setMinimumHeight(34);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            const QString item = QString::fromLatin1(i.name);
            connect(b, &QPushButton::clicked, this, [item] {
                if (Main)
                    Main->RunItem(item);
            });
            // Buttons run three to a row: button n goes to row n/3, column n%3. For example, n=6
            // lands at row 2, column 0.
            grid->addWidget(b, n / 3, n % 3);
            ++n;
        }
        // The stretch row after the last used one keeps the buttons at the top; with 12 buttons it
        // is row 5.
        grid->setRowStretch(n / 3 + 1, 1);
        addPage(QString::fromUtf8(StatsArea), page);
    }
    {
        auto *page = new QWidget;
        auto *l = new QVBoxLayout(page);
        auto *text = new QLabel(QStringLiteral("恒远通企业管理程序\n\n进销存、仓库、财务、售后服务与分析报表的一体化管理。\n"
                                               "使用中的问题请通过 系统帮助 → 联系我们 与我们交流。"),
                                page);
        text->setWordWrap(true);
        l->addWidget(text);
        l->addStretch();
        addPage(QString::fromUtf8(AboutArea), page);
    }
    for (const Area &a : Areas()) {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->setSpacing(14);
        int n = 0;
        for (const Button &b : a.buttons) {
            auto *btn = new QPushButton(Spaced(QString::fromUtf8(b.caption)), page);
            btn->setObjectName(QString::fromLatin1(b.item));
            btn->setMinimumSize(110, 60);
            btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            const QString item = QString::fromLatin1(b.item);
            connect(btn, &QPushButton::clicked, this, [item] {
                if (Main)
                    Main->RunItem(item);
            });
            grid->addWidget(btn, n / 3, n % 3);
            ++n;
        }
        grid->setRowStretch(n / 3 + 1, 1);
        addPage(QString::fromUtf8(a.name), page);
    }
    // Added after every page, so this entry has no page of its own.
    menu->addItem(QString::fromUtf8(ExitArea));
    // ShowArea blocks the list's signals when it selects an entry itself, so this handler does not
    // run again from that.
    connect(menu, &QListWidget::currentTextChanged, this, [this](const QString &t) {
        if (t == QString::fromUtf8(ExitArea)) {
            if (Main)
                Main->RunItem(QStringLiteral("CloseItem"));
            return;
        }
        ShowArea(t);
    });

    auto *body = new QHBoxLayout;
    body->addWidget(menu);
    body->addWidget(pages_, 1);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->addWidget(top_);
    root->addLayout(body, 1);

    LoadBackground();
    applyStyle();
    ShowArea(QStringLiteral("企业档案"));
}

// Activated may have disabled ba1 while this window was in front; it is enabled again once the
// window is gone.
TDH::~TDH()
{
    if (Main)
        if (QAction *a = Main->Item(QStringLiteral("ba1")))
            a->setEnabled(true);
}

// An area with no matching page changes nothing. The list entry is selected with signals blocked
// so that currentTextChanged does not call back in here.
void TDH::ShowArea(const QString &area)
{
    for (int i = 0; i < pages_->count(); ++i) {
        if (pages_->widget(i)->objectName() == area) {
            pages_->setCurrentIndex(i);
            const auto found = menu->findItems(area, Qt::MatchExactly);
            if (!found.isEmpty() && menu->currentItem() != found.first()) {
                menu->blockSignals(true);
                menu->setCurrentItem(found.first());
                menu->blockSignals(false);
            }
            return;
        }
    }
}

QString TDH::CurrentArea() const
{
    // Returns an empty string while the stack has no current page.
    return pages_->currentWidget() ? pages_->currentWidget()->objectName() : QString();
}

// Out-of-range values become 0. Only NextStyle writes the choice to main.ini.
void TDH::SetStyle(int style)
{
    style_ = style >= 0 && style <= 2 ? style : 0;
    applyStyle();
}

void TDH::NextStyle()
{
    // Cycles 0 → 1 → 2 → 0 and saves the result. The list is hidden until showEvent or ToggleMenu
    // shows it again.
    SetStyle(style_ == 0 ? 1 : style_ == 1 ? 2 : 0);
    QSettings ini(G.AppDir + QStringLiteral("data/main.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("mainform/menuint"), QString::number(style_));
    menu->setVisible(false);
}

void TDH::ToggleMenu()
{
    menu->setVisible(!menu->isVisible());
}

void TDH::LoadBackground()
{
    // The pixmap is cleared first, so a missing file leaves it null and paintEvent falls back to
    // the gradient.
    background_ = QPixmap();
    const QString file = TMain::BackgroundPath();
    if (QFileInfo::exists(file))
        background_.load(file);
    update();
}

void TDH::applyStyle()
{
    const Colours &c = styles[style_];
    // In these sheets %1 is the panel colour, %2 the text colour, and in the list sheet %3 the
    // gradient start used for the selected entry.
    top_->setStyleSheet(QStringLiteral("#top { background: %1; border-radius: 6px; } QLabel { color: %2; font-size: 15px; } "
                                       "QToolButton { color: %2; }")
                            .arg(QLatin1String(c.panel), QLatin1String(c.text)));
    menu->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; font-size: 14px; border-radius: 6px; } "
                                       "QListWidget::item { padding: 8px; } "
                                       "QListWidget::item:selected { background: %3; color: white; }")
                            .arg(QLatin1String(c.panel), QLatin1String(c.text), QLatin1String(c.from)));
    pages_->setStyleSheet(QStringLiteral("QStackedWidget > QWidget { background: %1; border-radius: 6px; } "
                                         "QPushButton { font-size: 15px; color: %2; }")
                              .arg(QLatin1String(c.panel), QLatin1String(c.text)));
    update();
}

void TDH::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    G.NavShown = 1;
    // The greeting is rebuilt on every show, so a new G.OperatorName or G.ShopName appears the
    // next time the window is shown.
    greeting->setText(QStringLiteral("亲爱的（") + G.OperatorName + QStringLiteral("）") + G.ShopName
                      + QStringLiteral("感谢您一向对我们的支持,祝工作愉快~!"));
    // The 业务管理 entry is shown only when G.ProductKind is 6.
    const bool services = G.ProductKind == 6;
    for (QListWidgetItem *i : menu->findItems(QString::fromUtf8(ServicesArea), Qt::MatchExactly))
        i->setHidden(!services);
    menu->setVisible(true);
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Outside an MDI subwindow there is no activation to follow, so every show counts as active.
    if (!sub) {
        Activated(true);
        return;
    }
    // it is shown again behind every form the operator opens: only its own
    // activation may maximise it, or it would come in front of that form
    if (!watchingActivation_) {
        // The flag keeps this to one connection per TDH, although showEvent runs on every show.
        watchingActivation_ = true;
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
            Activated(now.testFlag(Qt::WindowActive));
        });
        Activated(true);
    }
}

void TDH::Activated(bool active)
{
    // the tool button that brings the navigation forward has nothing to do while
    // it is in front, and brings it back from behind the other forms
    if (Main)
        if (QAction *a = Main->Item(QStringLiteral("ba1")))
            a->setEnabled(!active);
    // Maximises only when active, inside a subwindow, and not already maximised.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); active && sub && !sub->isMaximized())
        sub->showMaximized();
}

void TDH::closeEvent(QCloseEvent *e)
{
    // the navigation never closes by itself: it ends the program or stays
    e->ignore();
    // Cancelling keeps the window open; otherwise ProgramEnd::Terminate ends the program.
    if (!Messages::AskCancelled(QStringLiteral("否关闭管理程序？选择 OK 程序将会自动关闭~！")))
        ProgramEnd::Terminate();
}

void TDH::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!background_.isNull()) {
        // The picture is scaled to fill the whole widget; the gradient below runs diagonally from
        // the top-left to the bottom-right corner.
        p.drawPixmap(rect(), background_);
        return;
    }
    const Colours &c = styles[style_];
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(QLatin1String(c.from)));
    g.setColorAt(1, QColor(QLatin1String(c.to)));
    p.fillRect(rect(), g);
}

} // namespace sys
