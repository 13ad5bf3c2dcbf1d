/*
 * Builds a read-only help window of fixed set-up guidance. Each entry of the page table becomes
 * one tab holding a text browser that renders the entry's HTML, in table order. When the window is
 * hosted in an MDI sub-window, showing it also maximises that sub-window.
 */
#include "Tcddh.h"
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

namespace {
// Both fields are UTF-8 literals and are decoded with QString::fromUtf8 when the tabs are built.
struct Page {
    const char *title;
    const char *text;
};
// The seven entries become seven tabs in this order, so adding a page needs only a new entry here.
const Page helpPages[] = {
    {"建账前须知",
     "<h3>建账前须知</h3>"
     "<p>管理的根本在于数据准确、流程清楚、责任到人。电子化管理不是把纸上的单据搬到电脑里，"
     "而是让每一笔采购、销售、库存和资金的变化都有据可查，让经营者随时看清企业的真实状况。</p>"
     "<p>建账之前，请先理清企业的机构、仓库、资金账户和商品分类，确定谁负责录入、谁负责审核，"
     "并准备好期初库存和往来欠款的资料。</p>"},
    {"建立系统数据",
     "<h3>建立系统数据的顺序</h3><ol>"
     "<li>系统数据初始：清空试用数据。</li><li>企业机构设置：总部与各分支机构。</li>"
     "<li>新增操作员，并为每位操作员分配权限。</li><li>仓库设置、账户设置。</li>"
     "<li>部门资料、职位设置、雇员档案。</li><li>客户档案、供应商档案。</li>"
     "<li>商品档案、企业通讯录。</li><li>系统默认设置、登陆方式与使用机器管理。</li></ol>"},
    {"账前数据录入",
     "<h3>账前数据录入</h3>"
     "<p>期初库存：用 仓库盘点 录入各仓库的实际数量和成本价，审核后即成为期初库存。</p>"
     "<p>期初往来：客户欠款、欠供应商的款项用 借贷挂账 录入；账户的期初余额在 账户设置 中填写。</p>"},
    {"采购业务管理",
     "<h3>采购业务</h3>"
     "<p>采购订单 → 采购进仓 → 业务付款。进仓单保存后库存和平均成本自动更新；"
     "退货用 采购退回。未付清的货款可在 应收应付 中查询。</p>"},
    {"销售业务管理",
     "<h3>销售业务</h3>"
     "<p>销售订单 → 销售出仓 → 业务收款；门店零售使用 POS销售。"
     "退货用 销售退回；客户欠款在 应收应付 与 往来对账 中查询。</p>"},
    {"仓库业务管理",
     "<h3>仓库业务</h3>"
     "<p>仓库调拨、产品进仓、领料、退料、报溢报损、装配与拆分都会自动改变库存；"
     "定期用 仓库盘点 核对实物，异常情况在 产品异常查询 中跟踪。</p>"},
    {"财务业务管理",
     "<h3>财务业务</h3>"
     "<p>收款、付款按单据结算；日常收入与支出用 收入单、支出单 记录；账户之间的资金往来用 银行转账。"
     "现金流水 反映每个账户的收支明细，业务审核 用于核对已完成的单据。</p>"},
};
} // namespace

Tcddh::Tcddh(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tcddh"));
    setWindowTitle(QStringLiteral("建账帮助-如何为自己建立一门好账"));
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    for (const Page &p : helpPages) {
        auto *view = new QTextBrowser(pages);
        view->setHtml(QString::fromUtf8(p.text));
        pages->addTab(view, QString::fromUtf8(p.title));
    }
    auto *l = new QVBoxLayout(this);
    l->addWidget(pages);
    resize(800, 560);
}

// The base handler runs first. The parent is a QMdiSubWindow only when the form sits in an MDI
// area, and otherwise nothing more happens. The isMaximized check means a sub-window that is
// already maximised is left alone.
void Tcddh::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        if (!sub->isMaximized())
            sub->showMaximized();
}

} // namespace sys
