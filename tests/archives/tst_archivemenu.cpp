// The archive menu items open the archive forms through the main window's
// registry, each with its right and its way (MDI child or modal window).
#include "ArchiveForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "TMain.h"
#include "Tbcy.h"
#include "TestEnv.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

#include "Libraries.h"

// For each menu item it checks the right it needs, which form it opens and how that form is shown.
// A new environment and a new main window are built for every test and every data row.
class TstArchiveMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Owns the main window under test. It is destroyed in cleanup() before the environment.
    std::unique_ptr<TMain> w;

private slots:
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TMain>();
    }
    // The window goes first. Sending the DeferredDelete events then destroys any form scheduled
    // with deleteLater while the environment still exists, and only after that is the environment
    // released.
    void cleanup()
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // Each row lists the menu item, the name of the form in the registry, the expected window
    // title and the right code that the item needs.
    void mdiArchives_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("right");
        QTest::newRow("商品档案") << "qy1" << "Tspgl" << QStringLiteral("商品管理") << 47;
        QTest::newRow("客户档案") << "qy2" << "Tkf" << QStringLiteral("往来客商档案") << 49;
        QTest::newRow("供应商档案") << "qy3" << "Tgys" << QStringLiteral("供应商档案") << 50;
        QTest::newRow("企业通讯录") << "qy4" << "Tlxr" << QStringLiteral("企业通讯录") << 48;
        QTest::newRow("雇员档案") << "qy9" << "Tgy" << QStringLiteral("企业雇员档案") << 52;
    }
    // The operator first lacks the right: running the item shows a message naming the right code
    // and opens no form. Once the right is granted, the form opens as an MDI child with its
    // caption, and a third run does not open a second child.
    void mdiArchives()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, right);
        QVERIFY(w->Item(item)->isEnabled());
        // Operator 1001 has no rows in gyqxmx yet, so the first run is refused.
        G.OperatorId = 1001;
        w->RunItem(item);
        QVERIFY(env->messages().last().contains(QStringLiteral("【代码：%1】").arg(right)));
        QVERIFY(!FormRegistry::FindForm(form));
        // Grants the right by adding the operator/right pair to gyqxmx.
        env->exec(QStringLiteral("insert into gyqxmx(gyno,qxno) values(1001,?)"), {right});
        w->RunItem(item);
        QWidget *f = FormRegistry::FindForm(form);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), caption);
        QVERIFY(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
        // Running the item again while the form is open must leave exactly one sub-window in the
        // MDI area.
        w->RunItem(item);
        QCOMPARE(w->MdiArea->subWindowList().size(), 1);
    }

    // Items qy5 to qy8 each open a modal Tbcy. The titles are collected in the order the items are
    // run.
    void structurePagesOpenModally()
    {
        QStringList seen;
        for (const char *item : {"qy5", "qy6", "qy7", "qy8"}) {
            // the modal window reports its page and closes itself
            QTimer::singleShot(0, [&seen] {
                if (auto *d = qobject_cast<Tbcy *>(QApplication::activeModalWidget())) {
                    seen << d->windowTitle();
                    d->close();
                }
            });
            w->RunItem(QString::fromLatin1(item));
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("部门资料"), QStringLiteral("部门职位设置"), QStringLiteral("企业仓库设置"),
                                    QStringLiteral("企业账户设置")}));
    }
};

QTEST_MAIN(TstArchiveMenu)
#include "tst_archivemenu.moc"
