// Pictures of the selection dialog (contacts, products with both entry
// panels, an open order) and the product browser, for looking at them.
// Not part of ctest; with the test PostgreSQL running (as bench/search-bench.sh
// starts it) run:  QT_QPA_PLATFORM=offscreen build/tests/archives/shots_archives <folder>
#include "ArchiveForms.h"
#include "Globals.h"
#include "Grid.h"
#include "PickFixture.h"
#include "TGGXZ.h"
#include "FormRegistry.h"
#include "Session.h"
#include "Tspcx.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeView>

#include "Libraries.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The output folder defaults to the current folder when no argument is given. Missing parent
    // folders are created.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    // The archive forms are registered before any dialog is shown, because the selection dialog is
    // looked up by name in FormRegistry below.
    registerArchiveForms();
    TestEnv env;
    seedArchive(env);
    // An open purchase order for supplier 1. Its total of 1300 is the sum of its lines: 10×80 +
    // 5×40 + 60×5.
    env.exec(QStringLiteral("insert into 采订主表(单号,供应商,收货日期,金额,完成,终止,shopid) values ('CD01-202601011001',1,'2026-01-05',1300,0,0,1)"));
    // The third line holds 60 units counted as 5 packs of 12 (数量 60, 件数 5, 件数量 12).
    env.exec(QStringLiteral("insert into 采订明细(单号,商品编号,数量,价格,件数,件数量,件单位) values "
                            "('CD01-202601011001',1,10,80,10,1,'件'),('CD01-202601011001',2,5,40,5,1,'件'),('CD01-202601011001',5,60,5,5,12,'箱')"));
    TestCaller caller;
    // The caller's partner is contact 1, the same contact that is named as the order's supplier
    // above.
    caller.partner = 1;
    // Pending events are processed before every grab, so each picture shows the state set just
    // before it.
    auto shot = [&](QWidget *w, const char *name) {
        QApplication::processEvents();
        w->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    };

    // The dialog is found once after the first call. Each later ShowSelectDialog call below is
    // made through the same pointer d, and each one is closed with reject() before the next.
    Session::ShowSelectDialog(3, &caller);
    auto *d = qobject_cast<TGGXZ *>(FormRegistry::FindForm(QStringLiteral("TGGXZ")));
    shot(d, "select-contacts");
    d->reject();

    // The price mode is set to 1 for the simple product panel. The pack panel further down is
    // shown with PackageMode 1 and PriceMode back at 0.
    G.PriceMode = 1;
    Session::ShowSelectDialog(4, &caller);
    // Typing 无线 narrows the goods list. The first row is then taken into the entry panel by a
    // double click, and a quantity of 2 is typed.
    d->eGoodsSearch->setText(QStringLiteral("无线"));
    d->qGoods.first();
    d->Gv2DblClick();
    d->eQty->setText(QStringLiteral("2"));
    shot(d, "select-products-simple");
    d->reject();

    G.PackageMode = 1;
    G.PriceMode = 0;
    Session::ShowSelectDialog(12, &caller);
    d->qGoods.first();
    d->Gv2DblClick();
    // The pack panel is filled with 3 packs of 12 each.
    d->ePacks->setText(QStringLiteral("3"));
    d->ePerPack->setText(QStringLiteral("12"));
    shot(d, "select-products-pack");
    d->reject();

    // OrderClick opens the order panel, where the purchase order inserted above is the open order.
    Session::ShowSelectDialog(51, &caller);
    d->OrderClick();
    shot(d, "select-order");
    d->reject();

    Tspcx browser;
    browser.resize(1280, 600);
    // cVip is clicked before the browser is shown, so the picture is taken with that box changed.
    browser.cVip->click();
    browser.show();
    shot(&browser, "product-browser");
    return 0;
}
