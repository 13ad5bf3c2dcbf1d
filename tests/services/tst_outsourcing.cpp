// Outsourcing against a real account set: the checks of a finished job, a fee
// needing its partner, payment through the instant settlement dialog, the free
// settlement, and a fault after the post changing nothing.
#include "Globals.h"
#include "Grid.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tpaymoney.h"
#include "Tywwb.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
// Expected text when an outsourcing job with money already paid is edited or deleted.
const QString MoneyGuard = L("本单业务已收取部份或全部金额,如需修改或删除,请先删除收款单~!");
// The text the form shows when the database raises an exception. P0001 is PostgreSQL's SQLSTATE
// for a plain raise exception, which is what the injected trigger below produces.
const QString Refused = L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
// Expected text for both edit and delete of a job that was settled free and then finished.
const QString FreeSettled = L("本单业务已免费结算,不能修改或删除~!");

QString fixtureSql()
{
    return TestEnv::readPsqlScript(QStringLiteral(KORVANE_SQL_FIXTURE));
}
void type(QWidget *w, const QString &s)
{
    // Sends one key click per character, so the widget handles the text as typed input rather than
    // a direct setText.
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TstOutsourcing : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    // Like count, but reads the scalar as Money, so amounts are compared exactly.
    Money money(const QString &sql, const QVariantList &p = {}) { return Money::fromVariant(env->scalar(sql, p)); }
    void check(const char *where) { env->exec(L("select t_check(?)"), {QString::fromUtf8(where)}); }

    // A job handed out through the form: customer, handler, description and fee.
    void start(Tywwb &f, const char *fee)
    {
        // Opens a new job but does not save it; each caller presses b2 itself.
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(Archive::New));
        ContactPick c;
        c.id = 1;
        c.name = L("客户一");
        c.contact = L("一位名字非常非常长的联系人先生");
        // The contact name is 15 characters and the phone number 28. The first test expects the
        // record to keep the name whole and cut the phone to 25 characters.
        c.phone = L("0755-12345678-12345678-12345");
        f.PickContact(22, c);
        f.cb_emp->setCurrentIndex(f.cb_emp->findData(1));
        type(f.findChild<QLineEdit *>(L("e_desc")), L("外墙清洗"));
        f.e_fee->clear();
        type(f.e_fee, QString::fromLatin1(fee));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(fixtureSql());
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        G.OpenBillPending = 0;
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void aFeeNeedsItsPartnerAndFinishingNeedsDatesAndNotes()
    {
        Tywwb f;
        QVERIFY(f.e_search->text().isEmpty());
        start(f, "80");
        QVERIFY(f.road().number().startsWith(L("WB")));
        QVERIFY(!f.road().isBlank(L("流水号")));
        QCOMPARE(f.road().text(L("联系人")).size(), 15);
        QCOMPARE(f.road().text(L("电话")).size(), 25);
        // The save succeeds without a partner; the partner is only required later, when the job is
        // finished.
        QTest::mouseClick(f.b2, Qt::LeftButton);   // handed out before the partner is known
        QCOMPARE(env->messages().last(), L("新增外包业务成功~!"));
        const QString no = f.road().number();

        // b5 marks the job finished and opens it for editing. The next saves then require a
        // partner first, then a note, one message at a time.
        QTest::mouseClick(f.b5, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(Archive::Modify));
        QVERIFY(f.road().flag(L("完成")));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("外包单位名称不能为空,请选择~!"));
        f.PickContact(23, {2, L("供应商二"), {}, {}, {}, {}});
        QCOMPARE(f.e_partner->text(), L("供应商二"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("外包说明不能为空,请录入数据~!"));
        type(f.findChild<QLineEdit *>(L("e_note")), L("已验收"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("修改外包业务成功~!"));
        // Finishing with fee 80 records a payable of 80 for the job's number.
        QCOMPARE(money(L("select 应付金额 from 借贷结算 where 单号=?"), {no}), Money::fromInt(80));
        check("finished");

        // 50 paid through the dialog: the account moves, the job is frozen
        Tpaymoney pay;
        const Money cash = money(L("select 金额 from 账户资料 where 名称='现金'"));
        QTest::mouseClick(f.b6, Qt::LeftButton);
        QVERIFY(pay.isVisible());
        QCOMPARE(pay.settlement().Confirm(L("现金"), L("50")), InstantSettlement::Outcome::Settled);
        QCOMPARE(money(L("select 金额 from 账户资料 where 名称='现金'")), cash - Money::fromInt(50));
        env->messages().clear();
        QTest::mouseClick(f.b3, Qt::LeftButton);
        QTest::mouseClick(f.b4, Qt::LeftButton);
        // Both the edit and the delete are refused, each with the same guard message, so exactly
        // two messages appear.
        QCOMPARE(env->messages().texts(), QStringList({MoneyGuard, MoneyGuard}));
        // the database refuses to move the paid payable to another partner
        QVERIFY_THROWS_EXCEPTION(DbError, env->exec(L("update 业务外包 set 外包单位=4 where 单号=?"), {no}));
        check("paid 50");
    }

    // Settled free before it is finished: it can still be finished (its fee
    // staying 0), never deleted; once finished it is closed.
    void aFreeSettledJobIsFinishedThenFrozenAndAFaultChangesNothing()
    {
        Tywwb f;
        start(f, "0");
        QTest::mouseClick(f.b2, Qt::LeftButton);
        const QString no = f.road().number();
        // a fault after the post: nothing of the change stays
        env->exec(L("create function t_fail() returns trigger language plpgsql as $$ begin raise exception 'injected'; end $$"));
        env->exec(L("create trigger t_fail after insert on 操作流程 for each row execute function t_fail()"));
        QTest::mouseClick(f.b3, Qt::LeftButton);
        type(f.findChild<QLineEdit *>(L("e_desc")), L("加急"));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), Refused);
        QCOMPARE(env->scalar(L("select 项目说明 from 业务外包 where 单号=?"), {no}).toString(), L("外墙清洗"));
        QTest::mouseClick(f.b3, Qt::LeftButton);   // 取消
        env->exec(L("drop trigger t_fail on 操作流程"));

        QTest::mouseClick(f.b6, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("本单外包业务已免费结算完成~!"));
        // A free settlement sets 付款 to -1.
        QCOMPARE(count(L("select 付款 from 业务外包 where 单号=?"), {no}), -1);
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().last(), FreeSettled);
        // b5 stays enabled after a free settlement, so the job can still be finished, as long as
        // its fee stays 0.
        QVERIFY(f.b5->isEnabled());
        QTest::mouseClick(f.b5, Qt::LeftButton);
        QCOMPARE(f.road().state(), int(Archive::Modify));
        f.PickContact(23, {2, L("供应商二"), {}, {}, {}, {}});
        type(f.findChild<QLineEdit *>(L("e_note")), L("已验收"));
        f.e_fee->clear();
        type(f.e_fee, L("80"));   // nothing is owed on a free settlement
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QCOMPARE(env->messages().last(), L("本单业务已免费结算,金额不能修改~!"));
        // After the refused fee the form stays in Modify, so the fee can be corrected and saved
        // again.
        QCOMPARE(f.road().state(), int(Archive::Modify));
        f.e_fee->clear();
        type(f.e_fee, L("0"));
        env->messages().clear();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // A fee of 0 asks for confirmation before the save goes through.
        QVERIFY(env->messages().texts().contains(L("外包费用是否为 0 ？ 选择 OK 确定、Cencel 取消！")));
        QCOMPARE(env->messages().last(), L("修改外包业务成功~!"));
        // Finishing sets 完成 to -1. From here on both edit and delete are refused.
        QCOMPARE(count(L("select 完成 from 业务外包 where 单号=?"), {no}), -1);
        env->messages().clear();
        QTest::mouseClick(f.b3, Qt::LeftButton);
        QTest::mouseClick(f.b4, Qt::LeftButton);
        QCOMPARE(env->messages().texts(), QStringList({FreeSettled, FreeSettled}));
        QCOMPARE(f.road().state(), int(Archive::Browse));
        check("free settled");
    }

    // 打印 prints its one template at a click; the list names the handler;
    // the layout entry reads as the window's own.
    void printButtonHandlerColumnAndLayoutEntry()
    {
        Tywwb f;
        f.resize(1100, 600);
        f.show();
        start(f, "0");
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // The list shows the handler chosen in start through cb_emp data 1.
        QCOMPARE(f.gv1->model()->value(0, L("经办人")).toString(), L("员工一"));
        // With no menu on b7, a click prints straight away. RecordingReportUi records the one
        // template opened as a preview.
        QVERIFY(!f.b7->menu());
        RecordingReportUi ui;
        QTest::mouseClick(f.b7, Qt::LeftButton);
        QCOMPARE(ui.opened, QStringList{L("preview:业务外包票据-1.apt")});
        QCOMPARE(ReportEngine::instance().variable(L("单据标题")), G.ShopName + L("业务外包单"));
        QStringList entries;
        // The entries of the b9 menu are collected to check which layout actions the window
        // offers.
        for (QAction *a : f.b9->menu()->actions())
            entries << a->text();
        QVERIFY(entries.contains(L("保存表单明细数据")));
        QVERIFY(!entries.contains(L("保存明细表单布局")));
    }

    void lookOfTheForm()
    {
        Tywwb f;
        start(f, "0");
        f.resize(1100, 600);
        f.show();
        // The wait lets the window paint before the screenshot, which is taken only when
        // KORVANE_SHOTS is set.
        QTest::qWait(30);
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty())
            f.grab().save(QString::fromUtf8(dir) + L("/Tywwb.png"));
        QVERIFY(!f.detail->isHidden());
    }
};

// QTEST_MAIN runs the slots with init and cleanup around each one. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstOutsourcing)
#include "tst_outsourcing.moc"
