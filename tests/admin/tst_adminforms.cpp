// The administration windows driven as a user would: the pages of TGG and of
// TGGSZ, the log window, and the menu items that open them. With
// KORVANE_SHOTS set, each page is also saved there as a picture.
#include "AdminFixture.h"
#include "SystemForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "TGG.h"
#include "TGGSZ.h"
#include "TMain.h"
#include "Tczrz.h"
#include "Tlogin.h"
#include "OperationLog.h"
#include "ProgramEnd.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QSqlQuery>
#include <QtTest>

#include "Libraries.h"

namespace {
// Does nothing unless KORVANE_SHOTS names a directory. Otherwise it makes that directory if needed
// and saves the widget in it as name.png.
void shot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("KORVANE_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class TstAdminForms : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Shorthand for count on this test's environment.
    int n(const QString &sql, const QVariantList &p = {}) { return count(*env, sql, p); }

private slots:
    // Forms are registered once for all tests, so menu items and FormRegistry can find them.
    void initTestCase() { registerSystemForms(); }
    void init()
    {
        // Each test gets a fresh TestEnv, and cleanup resets it, so rows inserted here never carry
        // over to the next test.
        env = std::make_unique<TestEnv>();
        G.ShopName = QStringLiteral("企业总部");
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop,phone,address,name) values(2,'东门分店','8888','东门路2号','刘')"));
        // Two operators with the same password: one in 企业总部 (shop 1) and one in the 东门分店 added
        // above. Overriding system value lets the ids 2001 and 2002 be given explicitly.
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,password,shopid) overriding system value "
                                 "values(2001,'张三','zs',md5('5739150'),1),(2002,'李四','ls',md5('5739150'),2)"));
    }
    void cleanup() { env.reset(); }

    void newOperatorPage()
    {
        // SelectCode chooses the page the dialog opens on.
        G.SelectCode = 1;
        TGG d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("新增操作员"));
        QCOMPARE(d.Page(), 1);
        QCOMPARE(d.cb1->count(), 2);
        // Clicking b1 must put a value into e1 before the rest is typed.
        QTest::mouseClick(d.b1, Qt::LeftButton);
        QVERIFY(!d.e1->text().isEmpty());
        d.e2->setText(QStringLiteral("王五"));
        d.e3->setText(QStringLiteral("abc"));
        d.e4->setText(QStringLiteral("abd"));
        shot(&d, QStringLiteral("tgg-1-new"));
        QTest::mouseClick(d.b2, Qt::LeftButton);
        // A mismatched confirmation is refused, and only e4 is cleared for retyping.
        QCOMPARE(env->messages().last(), QStringLiteral("确认操作口令不对，请重新输入!"));
        QVERIFY(d.e4->text().isEmpty());
        d.e4->setText(QStringLiteral("abc"));
        QTest::mouseClick(d.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("新增操作员成功,操作员自行登陆后可修改密码！!"));
        QVERIFY(!d.isVisible());
        // The stored password is checked through PasswordMatches, not compared as text.
        QVERIFY(Tlogin::PasswordMatches(env->scalar(QStringLiteral("select password from userfiles where name='王五'")).toString(), QStringLiteral("abc")));
    }

    void passwordPage()
    {
        G.SelectCode = 2;
        G.OperatorId = 2001;
        G.OperatorName = QStringLiteral("张三");
        TGG d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("修改操作员密码"));
        QCOMPARE(d.L4->text(), QStringLiteral("张三"));
        d.e5->setText(QStringLiteral("nope"));
        d.e6->setText(QStringLiteral("new1"));
        d.e7->setText(QStringLiteral("new1"));
        shot(&d, QStringLiteral("tgg-2-password"));
        QTest::mouseClick(d.b4, Qt::LeftButton);
        // A wrong old password is refused and the dialog stays open.
        QCOMPARE(env->messages().last(), QStringLiteral("原密码不正确，请重新输入!"));
        d.e5->clear();   // an empty password is checked as "0"
        QTest::mouseClick(d.b4, Qt::LeftButton);
        QVERIFY(Tlogin::PasswordMatches(env->scalar(QStringLiteral("select password from userfiles where userid=2001")).toString(), QStringLiteral("new1")));
        QVERIFY(!d.isVisible());
    }

    void operatorListAndRights()
    {
        G.SelectCode = 4;
        TGG d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("操作员权限分配"));
        DataSet &q = env->dm().QUser;
        // Three rows: user 1000 and the two operators from init.
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(d.G1->model()->displayText(1, 3), QStringLiteral("企业总部"));
        // Moving the data set's current row updates e8, which stays disabled until 修改 is pressed.
        q.setRecNo(1);
        QCOMPARE(d.e8->text(), QStringLiteral("张三"));
        QVERIFY(!d.e8->isEnabled());
        shot(&d, QStringLiteral("tgg-4-list"));

        // 修改 then 确定
        QTest::mouseClick(d.b6, Qt::LeftButton);
        QCOMPARE(d.b6->text(), QStringLiteral("确定"));
        QCOMPARE(d.b7->text(), QStringLiteral("取消"));
        // While editing, the grid is disabled, so the current row stays the one being edited.
        QVERIFY(d.b8->isEnabled() && !d.G1->isEnabled());
        d.e8->setText(QStringLiteral("张三丰"));
        d.cb3->setCurrentIndex(d.cb3->findText(QStringLiteral("东门分店")));
        shot(&d, QStringLiteral("tgg-4-editing"));
        QTest::mouseClick(d.b6, Qt::LeftButton);
        QCOMPARE(d.b6->text(), QStringLiteral("修改"));
        // The new name and the new organisation are both written on 确定.
        QCOMPARE(env->scalar(QStringLiteral("select name||'/'||shopid from userfiles where userid=2001")).toString(), QStringLiteral("张三丰/2"));

        // an organisation chosen shows its operators
        d.cb2->setCurrentIndex(d.cb2->findText(QStringLiteral("东门分店")));
        // Two rows: 李四 and 张三丰, who has just been moved to 东门分店.
        QCOMPARE(q.recordCount(), 2);

        // rights of the current operator
        q.first();
        // b10 opens page 3 for q's current row. After b16 that operator owns at least one right,
        // and b18 goes back to page 4.
        QTest::mouseClick(d.b10, Qt::LeftButton);
        QCOMPARE(d.Page(), 3);
        QVERIFY(d.L1->text().startsWith(QStringLiteral("获得权限操作员: ")));
        QTest::mouseClick(d.b16, Qt::LeftButton);
        QVERIFY(d.rights.owned.recordCount() > 0);
        shot(&d, QStringLiteral("tgg-3-rights"));
        QTest::mouseClick(d.b18, Qt::LeftButton);
        QCOMPARE(d.Page(), 4);

        // 1000 cannot be deleted
        d.cb2->setCurrentIndex(d.cb2->findText(QStringLiteral("企业总部")));
        // Walks the rows until user 1000, so 1000 must be among the rows shown for 企业总部.
        for (q.first(); q.integer(QStringLiteral("userid")) != 1000; q.next()) {}
        QTest::mouseClick(d.b7, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("系统数据,不能删除~!"));
        // nor stopped: nobody could log in to undo it
        QTest::mouseClick(d.b6, Qt::LeftButton);
        QVERIFY(d.c1->isEnabled());
        QTest::mouseClick(d.c1, Qt::LeftButton, {}, QPoint(8, d.c1->height() / 2));   // on its box
        QVERIFY(d.c1->isChecked());
        QTest::mouseClick(d.b6, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("系统数据,不能停用~!"));
        // The refusal unticks c1 and leaves the page in edit mode, so the next 确定 saves with stop
        // unchanged.
        QVERIFY(!d.c1->isChecked());
        QCOMPARE(d.b6->text(), QStringLiteral("确定"));
        QTest::mouseClick(d.b6, Qt::LeftButton);
        QCOMPARE(d.b6->text(), QStringLiteral("修改"));
        QCOMPARE(n(QStringLiteral("select stop from userfiles where userid=1000")), 0);
        // the database refuses it too, whoever asks
        for (const char *sql : {"update userfiles set stop=-1 where userid=1000", "delete from userfiles where userid=1000"}) {
            QSqlQuery r(env->dm().CON1());
            QVERIFY2(!r.exec(QString::fromLatin1(sql)), sql);
        }
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where userid=1000 and stop=0")), 1);
    }

    void organisationsPage()
    {
        G.SelectCode = 5;
        // With LoginByCode 0 the style page is expected to have r2 selected.
        G.LoginByCode = 0;
        TGG d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("企业机构设置"));
        QVERIFY(d.r2->isChecked());
        shot(&d, QStringLiteral("tgg-5-style"));
        QTest::mouseClick(d.b19, Qt::LeftButton);
        QCOMPARE(d.Page(), 6);
        QCOMPARE(d.e11->text(), QStringLiteral("企业总部"));
        QTest::mouseClick(d.b22, Qt::LeftButton);
        QCOMPARE(d.b22->text(), QStringLiteral("确定"));
        // The next free number: shops 1 and 2 exist, so 3 is offered.
        QCOMPARE(d.e10->text(), QStringLiteral("3"));
        QCOMPARE(d.L2->text(), QStringLiteral("编号可自行修改"));
        // The move buttons are disabled while a new row is being added.
        QVERIFY(!d.b24->isEnabled() && !d.b25->isEnabled());
        d.e11->setText(QStringLiteral("西门分店"));
        d.e12->setText(QStringLiteral("西门路3号"));
        d.e13->setText(QStringLiteral("9999"));
        QTest::mouseClick(d.b22, Qt::LeftButton);
        QCOMPARE(env->messages().last(), QStringLiteral("机构负责人不能为空！"));
        // Focus on the empty field is checked only when the dialog is the active window.
        QVERIFY(d.e14->hasFocus() || !d.isActiveWindow());
        d.e14->setText(QStringLiteral("周"));
        QTest::mouseClick(d.b22, Qt::LeftButton);
        QCOMPARE(d.b22->text(), QStringLiteral("新增"));
        QCOMPARE(n(QStringLiteral("select count(*) from 企业体系 where shopid=3 and shop='西门分店'")), 1);
        shot(&d, QStringLiteral("tgg-6-organisations"));
        // 修改 locks the number
        QTest::mouseClick(d.b23, Qt::LeftButton);
        QVERIFY(!d.e10->isEnabled() && d.e11->isEnabled());
        QCOMPARE(d.L2->text(), QStringLiteral("编号不可修改"));
        QTest::mouseClick(d.b23, Qt::LeftButton);   // 取消
        QCOMPARE(d.b23->text(), QStringLiteral("修改"));
        QTest::mouseClick(d.b25, Qt::LeftButton);
        QCOMPARE(d.Page(), 5);
        d.r1->setChecked(true);
        // With r1 chosen, b20 sets dmdl to -1 for every operator.
        QTest::mouseClick(d.b20, Qt::LeftButton);
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where dmdl<>-1")), 0);
    }

    void initialisationPage()
    {
        G.SelectCode = 1;
        TGGSZ d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("期初建账/初始数据"));
        // Before 系统初始 is set, t1 and the keep panel are usable, and t2 and the clear panel are
        // not.
        QVERIFY(d.t1->isEnabled() && d.keepPanel->isEnabled());
        QVERIFY(!d.t2->isEnabled() && !d.clearPanel->isEnabled());
        // b11 toggles the keep boxes: the first click checks all of them, and the second clears
        // k1.
        QTest::mouseClick(d.b11, Qt::LeftButton);
        QVERIFY(d.Keep().all());
        QTest::mouseClick(d.b11, Qt::LeftButton);
        QVERIFY(!d.k1->isChecked());
        d.k4->setChecked(true);
        // With k4 checked, the first t1 click ticks k7 and the second shows k8 ticked.
        QTest::mouseClick(d.t1, Qt::LeftButton);
        QVERIFY(d.k7->isChecked());   // the fix shows
        QTest::mouseClick(d.t1, Qt::LeftButton);
        QVERIFY(d.k8->isChecked());
        shot(&d, QStringLiteral("tggsz-1-init"));
        env->exec(QStringLiteral("update 基本资料 set 系统初始=1"));
        // FormShow rereads the flag, so the page switches to its locked state without being
        // reopened.
        d.FormShow();
        QVERIFY(!d.t1->isEnabled() && d.t2->isEnabled() && d.clearPanel->isEnabled());
        shot(&d, QStringLiteral("tggsz-1-locked"));
        // t2 brings back t1 and disables the clear panel again.
        QTest::mouseClick(d.t2, Qt::LeftButton);
        QVERIFY(d.t1->isEnabled() && !d.clearPanel->isEnabled());
    }

    void workstationsPage()
    {
        // With the fixture's machine 1, the grid holds three rows, ordered 1, 2, 3.
        env->exec(QStringLiteral("insert into jywjh(autoid,jqname,kr,bz) values(2,'3f2a9c0d5e7b4a1c8d6e0f9a2b3c4d5e',-1,'前台收银'),(3,'77aa',0,'')"));
        G.SelectCode = 2;
        TGGSZ d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("机构操作机器管理"));
        QCOMPARE(d.machines.Q1.recordCount(), 3);
        // a number typed into the grid
        GridModel *m = d.G2->model();
        // Data row 2 is machine 3, jqname 77aa. Typing 100 shows the range message and checkRow
        // resets the value to 0. No other row holds 0, so setData succeeds and the row is saved at
        // once as 0.
        QVERIFY(m->setData(m->indexOfDataRow(2, 0), QStringLiteral("100"), Qt::EditRole));
        QCOMPARE(env->messages().last(), QStringLiteral("输入机器号有误,不能大于100,请重新输入!"));
        QCOMPARE(n(QStringLiteral("select count(*) from jywjh where autoid=0 and jqname='77aa'")), 1);
        shot(&d, QStringLiteral("tggsz-2-machines"));
    }

    void settingsPage()
    {
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,shopid) values(1,'员工一',1)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,类别,shopid) values(1,'客户一','往来客商',1),(2,'供应商二','采购供应商',1)"));
        env->exec(QStringLiteral("update 企业体系 set cusid=1 where shopid=1"));
        G.SelectCode = 3;
        G.RunMode = QStringLiteral("单机");
        G.MachineNo = 1;
        TGGSZ d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("机构操作默认参数设置"));
        QCOMPARE(d.settingsBox->title(), QStringLiteral("机构（企业总部）系统操作默认参数设置"));
        // d2 shows the customer set by the cusid update above.
        QCOMPARE(d.d2->currentText(), QStringLiteral("客户一"));
        QCOMPARE(d.d3->count(), 2);   // none and the one supplier
        QCOMPARE(d.e5->text(), QStringLiteral("￥"));
        shot(&d, QStringLiteral("tggsz-3-settings"));
        d.e5->clear();
        QTest::mouseClick(d.b16, Qt::LeftButton);
        // Exactly one message shows that Save stopped at Check, before any question was asked.
        QCOMPARE(env->messages().texts(), QStringList{QStringLiteral("请输入系统使用的货币符号~!")});
        d.e5->setText(QStringLiteral("$"));
        d.d4->setCurrentIndex(d.d4->findText(QStringLiteral("总仓")));
        QTest::mouseClick(d.b16, Qt::LeftButton);
        // Terminated reports that Save ended the program, while the test itself carries on.
        QVERIFY(ProgramEnd::Terminated());
        // $ for the currency, wareid 1 from 总仓, and the unchanged cusid 1.
        QCOMPARE(env->scalar(QStringLiteral("select hbstr||'/'||wareid||'/'||cusid from 企业体系 where shopid=1")).toString(), QStringLiteral("$/1/1"));
        d.close();
        QVERIFY(!env->dm().Qtxl.isFiltered());   // closing switches the lookup filters off
    }

    void logWindowAndMenuItems()
    {
        // A fixed server date and time, so the log line is written at a known moment.
        G.ServerDate = QDate(2026, 2, 3);
        G.ServerTime = QTime(10, 0);
        {
            // Write is called inside a transaction, as Save calls it.
            Transaction t(env->dm().CON1());
            OperationLog::Write(QStringLiteral("单张审核"), QStringLiteral("业务单据-XS01-202602032001"));
            t.commit();
        }
        TMain w;
        w.show();
        G.OperatorId = 1000;
        w.RunItem(QStringLiteral("xt3"));
        // The log form is found by class name after xt3 opened it, and it shows the one line just
        // written.
        auto *log = qobject_cast<Tczrz *>(FormRegistry::FindForm(QStringLiteral("Tczrz")));
        QVERIFY(log);
        QCOMPARE(log->Q2.recordCount(), 1);
        shot(log, QStringLiteral("tczrz"));

        // the number of the line opens its document's form through its prefix
        QString handed;
        // Registers a Txscc factory that records the bill number handed over through G when
        // OpenBillPending is 1. It is unregistered afterwards unless one was already registered.
        const bool installed = FormRegistry::Has(QStringLiteral("Txscc"));
        FormRegistry::Register(QStringLiteral("Txscc"), FormRegistry::Way::MdiChild, [&](QWidget *) {
            handed = G.OpenBillPending == 1 ? G.OpenBillNo : QString();
            return new QWidget;
        });
        // Double-clicking the line opens the form chosen by the XS prefix of its document number.
        log->LogDblClick();
        QCOMPARE(handed, QStringLiteral("XS01-202602032001"));
        QVERIFY(FormRegistry::FindForm(QStringLiteral("Txscc")));
        if (!installed)
            FormRegistry::Unregister(QStringLiteral("Txscc"));

        // the modal window opens on the page of its item and frees itself
        QStringList seen;
        for (const char *item : {"xt1", "xt2", "xt4", "xt9"}) {
            // Queued before RunItem, so it runs inside the modal dialog's event loop. It records
            // the title and closes the dialog, which lets RunItem return.
            QTimer::singleShot(0, this, [&] {
                auto *d = qobject_cast<TGG *>(QApplication::activeModalWidget());
                seen << (d ? d->windowTitle() : QString());
                if (d)
                    d->close();
            });
            w.RunItem(QString::fromLatin1(item));
        }
        // xt1, xt2, xt4 and xt9 open 修改操作员密码, 操作员权限分配, 新增操作员 and 企业机构设置, in that order.
        QCOMPARE(seen, (QStringList{QStringLiteral("修改操作员密码"), QStringLiteral("操作员权限分配"), QStringLiteral("新增操作员"),
                                    QStringLiteral("企业机构设置")}));
        // Runs the pending deferred deletes, so the closed dialogs are freed before the registry
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormRegistry::FindForm(QStringLiteral("TGG")));
    }
};

// QTEST_MAIN supplies main with the QApplication the widgets need.
QTEST_MAIN(TstAdminForms)
#include "tst_adminforms.moc"
