// The whole program's menu: every item that names a form has that form in the
// registry once every library has registered, and opens it when chosen; 退出 of
// every form in the working area closes its whole window.
#include "ReportForms.h"
#include "ServiceForms.h"
#include "FinanceForms.h"
#include "WarehouseForms.h"
#include "TradeForms.h"
#include "ArchiveForms.h"
#include "SystemForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MainMenu.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Walk.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "Libraries.h"


class TstWholeMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // The windows of the working area other than the navigation.
    static QList<QMdiSubWindow *> formWindows(const TMain &w)
    {
        QList<QMdiSubWindow *> out;
        for (QMdiSubWindow *s : w.MdiArea->subWindowList())
            if (s->widget() && s->widget()->objectName() != QStringLiteral("TDH"))
                out << s;
        return out;
    }
    static QAbstractButton *exitOf(QWidget *form)
    {
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("退出"))
                return b;
        return nullptr;
    }
    // A menu item by its action, a tool bar item by a click on its button.
    static void choose(TMain &w, const QString &item, bool toolBar)
    {
        QAction *a = w.Item(item);
        QVERIFY2(a && a->isEnabled(), qPrintable(item));
        if (toolBar)
            Walk::click(w.CB1->widgetForAction(a));
        else
            a->trigger();
    }

private slots:
    void initTestCase()
    {
        registerSystemForms();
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
            (void)QTest::qWaitFor([&] { return FormRegistry::FindForm(form) || asked.contains(form); }, 10000);
            closer.stop();
            if (!FormRegistry::FindForm(form) && !asked.contains(form))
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

    // Every item that opens a form in the working area, and the tool bar's
    // buttons that do: 退出 leaves no frame behind, and choosing the item again
    // opens one window, not a second beside an empty one.
    void exitClosesTheWholeWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("toolBar");
        for (const MainMenu::Item &i : MainMenu::Items()) {
            const QString form = QString::fromLatin1(i.form);
            // the set-up help (Tcddh) has no 退出: its frame's own button closes it
            if (form.isEmpty() || form == QLatin1String(MainMenu::NoForm) || !FormRegistry::Has(form)
                || FormRegistry::WayOf(form) != FormRegistry::Way::MdiChild || form == QLatin1String("Tcddh"))
                continue;
            QTest::newRow((QString::fromLatin1(i.name) + QLatin1Char(' ') + QString::fromUtf8(i.caption)).toUtf8().constData())
                << QString::fromLatin1(i.name) << false;
        }
        for (const char *b : {"ba3", "ba7", "ba4", "ba5", "ba6"})
            QTest::newRow(b) << QString::fromLatin1(b) << true;
    }
    void exitClosesTheWholeWindow()
    {
        QFETCH(QString, item);
        QFETCH(bool, toolBar);
        G.ProductKind = 6;   // the edition whose tool bar has 维修管理
        // a window that asks first (a modal dialog) is answered the way a person would
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        closer.start(50);
        TMain w;
        w.FormShow();
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        choose(w, item, toolBar);
        QTRY_COMPARE(formWindows(w).size(), 1);
        QPointer<QMdiSubWindow> frame = formWindows(w).first();
        QWidget *form = frame->widget();
        const QString name = FormRegistry::ClassOf(form);
        QTRY_VERIFY2(exitOf(form), qPrintable(name));
        Walk::click(exitOf(form));   // a question (the counter's) is answered OK
        QTRY_VERIFY2(!frame, qPrintable(name));
        QVERIFY(formWindows(w).isEmpty());
        QVERIFY(!FormRegistry::FindForm(name));
        // chosen again: one window
        choose(w, item, toolBar);
        QTRY_COMPARE(formWindows(w).size(), 1);
        for (QMdiSubWindow *s : formWindows(w))
            s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env->messages().clear();
    }
};

QTEST_MAIN(TstWholeMenu)
#include "tst_wholemenu.moc"
