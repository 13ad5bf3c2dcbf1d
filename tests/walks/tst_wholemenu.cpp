// The whole program's menu: every item that names a form has that form in the
// registry once every library has registered, and opens it when chosen.
#include "ReportForms.h"
#include "ServiceForms.h"
#include "FinanceForms.h"
#include "WarehouseForms.h"
#include "TradeForms.h"
#include "ArchiveForms.h"
#include "CoreForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MainMenu.h"
#include "TMain.h"
#include "TestEnv.h"
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

namespace core {}
namespace archives {}
namespace trade {}
namespace warehouse {}
namespace finance {}
namespace services {}
namespace reports {}
using namespace core;
using namespace archives;
using namespace trade;
using namespace warehouse;
using namespace finance;
using namespace services;
using namespace reports;


class TstWholeMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
private slots:
    void initTestCase()
    {
        registerCoreForms();
        registerArchiveForms();
        registerTradeForms();
        registerWarehouseForms();
        registerFinanceForms();
        registerServiceForms();
        registerReportForms();
        env = std::make_unique<TestEnv>();
        // the counter opens only on this machine's own account and retail customer
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别,shopid) values (1,'零售客户','-','往来客商',1)"));
        G.DefaultWareId = 1;
        G.LocalWareId = 1;
        G.LocalBankId = 1;
        G.LocalCusId = 1;
    }
    void cleanupTestCase() { env.reset(); }

    void everyItemOpensItsForm()
    {
        TMain w;
        w.FormShow();
        w.resize(1280, 860);
        QStringList missing, notOpened;
        for (const MainMenu::Item &i : MainMenu::Items()) {
            const QString form = QString::fromLatin1(i.form);
            // items that act themselves, and the one report bound to none
            if (form.isEmpty() || form == QLatin1String(MainMenu::NoForm))
                continue;
            if (!FormRegistry::Has(form)) {
                missing << QString::fromLatin1(i.name) + QLatin1Char('=') + form;
                continue;
            }
            QAction *a = w.Item(QString::fromLatin1(i.name));
            QVERIFY2(a && a->isEnabled(), i.name);
            // a window that asks first (a modal dialog) is closed the way a person would
            QTimer closer;
            QStringList asked;
            QObject::connect(&closer, &QTimer::timeout, [&asked] {
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    asked << FormRegistry::ClassOf(d);
                    d->reject();
                }
            });
            closer.start(50);
            a->trigger();
            (void)QTest::qWaitFor([&] { return TMain::FindForm(form) || asked.contains(form); }, 10000);
            closer.stop();
            if (!TMain::FindForm(form) && !asked.contains(form))
                notOpened << QString::fromLatin1(i.name) + QLatin1Char('=') + form + QLatin1Char('(')
                                 + env->messages().texts().join(QLatin1Char('|')) + QLatin1Char(')');
            env->messages().clear();
            for (QMdiSubWindow *s : w.MdiArea->subWindowList())
                if (s->widget() && s->widget()->objectName() != QStringLiteral("TDH"))
                    s->close();
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t != &w && t->isVisible() && t->objectName() == form)
                    t->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        QVERIFY2(notOpened.isEmpty(), qPrintable(notOpened.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TstWholeMenu)
#include "tst_wholemenu.moc"
