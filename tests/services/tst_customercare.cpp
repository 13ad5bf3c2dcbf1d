// The brand-sale register, projects, the daily memo and the customer
// follow-up list against a real account set, each driven with mouse and keys:
// the checks in their order, the follow-up rows a brand sale and a repair job
// leave, deleting exactly the record shown, and a follow-up on a row its
// source has replaced meanwhile.
#include "ArchiveForms.h"
#include "ServiceForms.h"
#include "DepartmentTree.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Tgcxm.h"
#include "Tppda.h"
#include "Trcgl.h"
#include "Twx.h"
#include "Tywgj.h"
#include "Walk.h"
#include "ServerTime.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "Libraries.h"


namespace {
// Drives the brand-sale, project, memo and follow-up windows through Walk's mouse and key helpers,
// each test against a fresh TestEnv database, and checks the messages shown and the rows left
// behind. init seeds two products, two partners, one employee in one department, and the shop-1
// filters. cleanup deletes any TGGXZ form, flushes deferred deletes and then drops the
// environment. sell, repairJob and memo build records step by step. count, text and last read a
// first query value or the newest message. Many checks depend on order: each refused save is
// checked before the next field is filled.
QString L(const char *s) { return QString::fromUtf8(s); }
// The road's message for a row replaced after editing began, compared in the last test.
const QString Gone = FollowUpRoad::GoneMessage();
// Keys into a box of a form that is not on screen (the source windows set up beside the walk).
void keys(QWidget *w, const QString &s)
{
    // Each character is sent as its own key click with Key_unknown and the character as text,
    // delivered straight to the widget.
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TstCustomerCare : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Converts the query's first value to int, so several checks also use it to read a single
    // autoid or product id.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Empty when no message has been recorded yet.
    QString last() { return env->messages().texts().isEmpty() ? QString() : env->messages().last(); }

    static void shot(QWidget &f, const char *name)
    {
        // Screenshots are saved only when the shots variable names a directory. The 30 ms wait
        // lets pending paint events run before the grab.
        if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
            QTest::qWait(30);
            f.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) + L(".png"));
        }
    }

    // A brand sale entered through the form: number, partner picked, product
    // by its id, salesperson and warranty chosen; saved. Returns the autoid.
    int sell(Tppda &f, const QString &no, const char *product = "2")
    {
        // The first b2 click starts a new record. If the form is not in New state, or the partner
        // pick fails, the sale returns 0.
        Walk::click(f.b2);
        if (f.road().state() != Archive::New)
            return 0;
        Walk::type(f.e_no, no);
        Walk::click(f.b_partner);
        if (!Walk::pickContact(L("华强电子")))
            return 0;
        Walk::type(f.e_goods, QString::fromLatin1(product));
        Walk::type(f.e_price, L("4999"));
        Walk::chooseByMouse(f.cb_sales, L("张三"));
        Walk::chooseByMouse(f.cb_warranty, L("保修六个月"));
        Walk::click(f.b2);
        // The second b2 click saves. Browse state means the save went through and the autoid is
        // returned; otherwise the result is 0.
        return f.road().state() == Archive::Browse ? f.road().key() : 0;
    }

    // A repair job taken in and completed (set up beside the walk, not on
    // screen): its 维护业务 follow-up row written.
    QString repairJob(Twx &f)
    {
        QTest::mouseClick(f.b2, Qt::LeftButton);
        ContactPick c;
        // The contact is handed to PickContact directly, with id 5 as seeded in init, instead of
        // through the pick dialog.
        c.id = 5;
        c.name = L("华强电子");
        c.contact = L("李经理");
        f.PickContact(21, c);
        keys(f.e_model, L("联想 E14"));
        keys(f.findChild<QLineEdit *>(L("e_fault")), L("不开机"));
        // The labour box is cleared so 50 replaces its content instead of being appended.
        f.e_labour->clear();
        keys(f.e_labour, L("50"));
        // The number is taken before the first save, while the new record holds it.
        const QString no = f.road().number();
        QTest::mouseClick(f.b2, Qt::LeftButton);
        QTest::mouseClick(f.b5, Qt::LeftButton);
        f.DepartmentPicked(3);
        // The technician is the combo entry whose data is 1, the seeded employee, chosen after
        // department 3.
        f.cb_tech->setCurrentIndex(f.cb_tech->findData(1));
        QTest::mouseClick(f.b2, Qt::LeftButton);
        // An empty result lets the caller's QVERIFY2 print the last message as the reason.
        return f.road().state() == Archive::Browse ? no : QString();
    }

    // A memo entered through the form.
    void memo(Trcgl &f, const QString &title, const char *kind = "工作")
    {
        // The first b2 click starts a memo and the second saves it; the outcome is not checked
        // here.
        Walk::click(f.b2);
        Walk::type(f.e_title, title);
        Walk::chooseByMouse(f.cb_kind, QString::fromUtf8(kind));
        Walk::click(f.b2);
    }

private slots:
    void initTestCase()
    {
        registerArchiveForms();
        registerServiceForms();
    }
    void init()
    {
        // A new environment per test keeps one test's rows and messages out of the next.
        env = std::make_unique<TestEnv>();
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价) values (1,'鼠标','配件','个',50),(2,'笔记本电脑','电脑','台',4999)"));
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别,电话,地址) values (5,'华强电子','李经理','往来客商','0755-1','深圳'),"
                    "(6,'华南电子','王经理','往来客商','020-1','广州')"));
        // Employee 1 sits in department 3, the department repairJob picks.
        env->exec(L("insert into 雇员资料(编号,名字,shopid,部门代码) values (1,'张三',1,3)"));
        env->exec(L("insert into 部门资料(编号,名称,所属,shopid) values (3,'工程部',0,1)"));
        G.ShopWhereFilter = L(" where  shopid=1 ");
        G.ShopAndFilter = L(" and shopid=1 ");
        G.OpenBillPending = 0;
        G.ShopName = L("企业总部");
        G.RepairDays = 3;
    }
    void cleanup()
    {
        delete FormRegistry::FindForm(L("TGGXZ"));
        // Objects scheduled with deleteLater are destroyed now, while the environment they use
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void brandSaleChecksInOrderAndKeepsOneFollowUpRowOfItsKind()
    {
        Tppda f;
        f.resize(1100, 640);
        f.show();
        QCOMPARE(f.cb_search->currentText(), L("按回执单号或备注"));
        Walk::click(f.b2);
        QCOMPARE(f.road().state(), int(Archive::New));
        // A new record gets its serial at once, before any field is typed.
        QVERIFY(f.road().text(L("流水号")).startsWith(L("№：01")));
        // Synced first, so both dates are compared with a fresh G.ServerDate.
        ServerTime::Sync();
        QCOMPARE(f.road().value(L("销售日期")).toDate(), G.ServerDate);
        QCOMPARE(f.road().value(L("录入日期")).toDate(), G.ServerDate);
        // the number box takes no more than the follow-up list's number holds
        Walk::type(f.e_no, L("XS01-20261212100199"));
        // Nineteen characters are typed and seventeen are kept.
        QCOMPARE(f.e_no->text().size(), 17);
        f.e_no->clear();
        QLineEdit *e_contact = f.findChild<QLineEdit *>(L("e_contact"));
        // Each step clicks save, expects the message for the first missing field, then fills that
        // field. The array order is therefore the order in which the form checks.
        const struct {
            std::function<void()> fill;
            const char *message;
        } steps[] = {
            {[&] { Walk::type(f.e_no, L("XS01-202612121001")); }, "请录入销售单号~!"},
            // the pick brings the partner's contact along: cleared to see the next check
            {[&] { Walk::click(f.b_partner); QVERIFY(Walk::pickContact(L("华强电子"))); e_contact->clear(); }, "请先录入客商名称~!"},
            {[&] { Walk::type(e_contact, L("李经理")); }, "请录入联系人~!"},
            {[&] { Walk::type(f.e_goods, L("2")); }, "请先录入商品名称~!"},
            {[&] { Walk::chooseByMouse(f.cb_sales, L("张三")); }, "请选择销售人员~!"},
        };
        for (const auto &s : steps) {
            Walk::click(f.b2);
            QCOMPARE(last(), QString::fromUtf8(s.message));
            s.fill();
        }
        QCOMPARE(f.e_partner->text(), L("华强电子"));
        // Typing product id 2 filled the name from the products table.
        QCOMPARE(f.e_goodsName->text(), L("笔记本电脑"));
        // the warranty list as the register has it
        QCOMPARE(f.cb_warranty->itemText(1), L("保修六个月"));
        Walk::chooseByMouse(f.cb_warranty, L("保修六个月"));
        Walk::type(f.e_price, L("4999"));
        // Cleared so the list holds only this save's confirmation and success.
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().texts(), QStringList({L("是否新增品牌商品档案数据 笔记本电脑 ？ 选择 OK 确定、Cencel 取消！"),
                                                       L("成功新增品牌商品档案数据~!")}));
        QCOMPARE(f.road().state(), int(Archive::Browse));
        QCOMPARE(f.gv1->model()->rowCount(), 1);
        QCOMPARE(text(L("select 往来客商||'/'||商品名称||'/'||保修期限 from 品牌档案VIEW")), L("华强电子/笔记本电脑/保修六个月"));
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("新增品牌商品档案（笔记本电脑）"));
        const QString no = L("XS01-202612121001");
        // Saving writes a follow-up row with kind, product name, partner and amount, the amount
        // cast to two decimals.
        QCOMPARE(text(L("select 跟进项目||'/'||跟进内容||'/'||客户||'/'||业务金额::numeric(10,2) from 业务跟进 where 业务单号=?"), {no}),
                 L("品牌销售/笔记本电脑/华强电子/4999.00"));

        // a repair job carries the same number: its row stays when the sale is saved again
        env->exec(L("insert into 业务跟进(业务单号,跟进项目,客户) values(?,'维护业务','华强电子')"), {no});
        Walk::click(f.b3);
        Walk::type(f.e_price, L("4800"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("成功修改品牌商品档案数据~!"));
        // The second save rewrites only its own kind's row and leaves the repair row beside it.
        QCOMPARE(count(L("select count(*) from 业务跟进 where 业务单号=? and 跟进项目='品牌销售'"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 业务跟进 where 业务单号=? and 跟进项目='维护业务'"), {no}), 1);
        QCOMPARE(text(L("select 业务金额::numeric(10,2) from 业务跟进 where 业务单号=? and 跟进项目='品牌销售'"), {no}), L("4800.00"));
        shot(f, "Tppda");
    }

    // Each item of a sale has its own follow-up row, and saving the item again
    // keeps what the follow-up staff wrote on its row.
    void twoItemsOfOneSaleKeepTheirRowsAndTheAnswers()
    {
        Tppda f;
        f.resize(1100, 640);
        f.show();
        const QString no = L("XS01-202612121001");
        // Both items share one sale number; only the product differs.
        const int laptop = sell(f, no, "2");
        const int mouse = sell(f, no, "1");
        QVERIFY(laptop && mouse);
        QCOMPARE(text(L("select string_agg(跟进内容, ',' order by 跟进内容) from 业务跟进 where 业务单号=? and 跟进项目='品牌销售'"), {no}),
                 L("笔记本电脑,鼠标"));
        // The follow-up staff's answers are written directly on the laptop's row.
        env->exec(L("update 业务跟进 set 完成=-1, 跟进人员=1000, 满意程度='十分满意', 跟进说明='客户很满意' where 跟进内容='笔记本电脑'"));

        // The laptop's row is selected by its product name, so the edit targets that record.
        QVERIFY(Walk::clickRow(f.gv1, Walk::rowShowing(f.gv1, L("商品名称"), L("笔记本电脑"))));
        QCOMPARE(f.road().key(), laptop);
        Walk::click(f.b3);
        Walk::type(f.e_price, L("4800"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("成功修改品牌商品档案数据~!"));
        QCOMPARE(count(L("select count(*) from 业务跟进 where 业务单号=? and 跟进项目='品牌销售'"), {no}), 2);
        // The answers survive the re-save while the amount follows the new price.
        QCOMPARE(text(L("select concat_ws('/', 完成, 跟进人员, 满意程度, 跟进说明, 业务金额::numeric(10,2)) from 业务跟进 "
                        "where 跟进内容='笔记本电脑'")),
                 L("-1/1000/十分满意/客户很满意/4800.00"));
        // The other item's row keeps its original amount.
        QCOMPARE(text(L("select 业务金额::numeric(10,2) from 业务跟进 where 跟进内容='鼠标'")), L("4999.00"));

        // the item moved to another sale takes its row along
        Walk::click(f.b3);
        Walk::type(f.e_no, L("XS01-202612121009"));
        Walk::click(f.b2);
        QCOMPARE(text(L("select concat_ws('/', 业务单号, 满意程度) from 业务跟进 where 跟进内容='笔记本电脑'")),
                 L("XS01-202612121009/十分满意"));
        // The move re-labels the row; no third row appears.
        QCOMPARE(count(L("select count(*) from 业务跟进 where 跟进项目='品牌销售'")), 2);
    }

    void anUnknownProductEmptiesTheNameAndTheSaveIsRefused()
    {
        Tppda f;
        f.show();
        QVERIFY(sell(f, L("XS01-202612121001")) > 0);
        Walk::click(f.b3);
        QCOMPARE(f.e_goodsName->text(), L("笔记本电脑"));
        // Product 99 does not exist, so the name box empties.
        Walk::type(f.e_goods, L("99"));
        QVERIFY(f.e_goodsName->text().isEmpty());
        Walk::click(f.b2);
        QCOMPARE(last(), L("请先录入商品名称~!"));
        // The refused save leaves the form editing.
        QCOMPARE(f.road().state(), int(Archive::Modify));
        Walk::click(f.b3);   // 取消
        QCOMPARE(f.e_goodsName->text(), L("笔记本电脑"));
        // The one-row query returns the stored product id, still 2, so the cancelled edit wrote
        // nothing.
        QCOMPARE(count(L("select 商品编号 from 品牌档案")), 2);
    }

    void aModifiedRecordStaysCurrentAndDeleteTakesOnlyTheRecordShown()
    {
        Tppda f;
        f.show();
        const int first = sell(f, L("XS01-202612121001"));
        const int second = sell(f, L("XS01-202612121002"), "1");
        const int third = sell(f, L("XS01-202612121003"));
        QVERIFY(first && second && third);
        // a second workstation took the same serial
        env->exec(L("update 品牌档案 set 流水号=(select 流水号 from 品牌档案 where autoid=?) where autoid=?"), {first, second});
        // Reloaded so the list reflects the changed serial.
        f.road().Reload();
        QVERIFY(Walk::clickRow(f.gv1, Walk::rowShowing(f.gv1, L("单号"), L("XS01-202612121002"))));
        Walk::click(f.b3);
        Walk::type(f.findChild<QLineEdit *>(L("e_receipt")), L("HZ-7"));
        Walk::click(f.b2);
        // After the save the current record is still the second one, found by autoid.
        QCOMPARE(f.road().key(), second);
        QCOMPARE(f.road().text(L("回执单号")), L("HZ-7"));
        QCOMPARE(f.road().list.recordCount(), 3);

        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().texts(), QStringList({L("是否删除 华强电子 品牌业务单据？ 选择 OK 确定、Cencel 取消！"),
                                                       L("成功删除单号(华强电子)品牌业务单据~!")}));
        // The first record, which shares the deleted one's serial, survives.
        QCOMPARE(count(L("select count(*) from 品牌档案 where autoid=?"), {first}), 1);
        QCOMPARE(count(L("select count(*) from 品牌档案")), 2);
        // the deleted record's follow-up row stays
        QCOMPARE(count(L("select count(*) from 业务跟进 where 业务单号='XS01-202612121002'")), 1);
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("删除品牌商品档案（华强电子）"));

        // the search kinds put their texts into the box; 查询所有 lists the organisation's records
        env->exec(L("insert into 品牌档案(单号,客户编号,商品编号,shopid) values('XS09-202612121001',6,1,2)"));
        QVERIFY(Walk::chooseByMouse(f.cb_search, L("查询所有业务数据")));
        QCOMPARE(f.e_search->text(), L("查询所有"));
        Walk::click(f.b8);
        // Two: the shop-1 records left after the delete; the shop-2 one is excluded.
        QCOMPARE(f.road().list.recordCount(), 2);
        QVERIFY(Walk::chooseByMouse(f.cb_search, L("按往来客户或联系人")));
        // Choosing this kind clears the text the previous kind had put in.
        QVERIFY(f.e_search->text().isEmpty());
        Walk::type(f.e_search, L("华南"));
        Walk::enter(f.e_search);
        // Partner 6's only record belongs to shop 2, so nothing is found.
        QCOMPARE(last(), L("按查找条件没有查找到业务数据，请重新输入查找条件再次查询！"));
    }

    void aFinishedProjectNeedsDepartmentAndCompletionDate()
    {
        Tgcxm f;
        f.resize(1100, 640);
        f.show();
        QCOMPARE(f.e_search->text(), L("未完成"));
        Walk::click(f.b2);
        QVERIFY(f.road().number().startsWith(L("GC")));
        // The new project gets its serial immediately.
        QVERIFY(!f.road().isBlank(L("流水号")));
        Walk::type(f.findChild<QLineEdit *>(L("e_project")), L("机房布线"));
        Walk::click(f.b_customer);
        QVERIFY(Walk::pickContact(L("华南电子")));
        QCOMPARE(f.e_customer->text(), L("华南电子"));
        // Picking the customer also brings over its address.
        QCOMPARE(f.road().text(L("地址")), L("广州"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("请选择经办人员~!"));
        Walk::chooseByMouse(f.cb_handler, L("张三"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("项目说明不能为空,请选择~!"));
        Walk::type(f.findChild<QLineEdit *>(L("e_desc")), L("三层布线"));
        Walk::type(f.e_amount, L("12000"));
        env->messages().clear();
        Walk::click(f.b2);   // unfinished: no department, date or person in charge asked
        QCOMPARE(last(), L("成功新增项目工程档案~!"));
        // The confirmation names the road's new number.
        QVERIFY(env->messages().texts().first().startsWith(L("是否新增工程档案 %1 ？").arg(f.road().number())));
        // The operator is stored as 1000.
        QCOMPARE(text(L("select 金额::numeric(10,2)||'/'||操作员 from 项目工程")), L("12000.00/1000"));

        Walk::click(f.b3);
        Walk::click(f.findChild<QCheckBox *>(L("c_done")));
        // The done date is cleared so the date check can fire.
        f.e_donedate->clear();
        Walk::click(f.b2);
        // The department is checked before the completion date.
        QCOMPARE(last(), L("工程所属部门不能为空,请录入~!"));
        Walk::click(f.b_depar);
        QVERIFY(f.dt1->isVisible());
        QVERIFY(Walk::doubleClickItem(f.dt1, L("工程部")));
        QCOMPARE(f.e_depar->text(), L("工程部"));
        // A double click on the tree fills the box and hides the tree.
        QVERIFY(!f.dt1->isVisible());
        Walk::click(f.b2);
        QCOMPARE(last(), L("完成日期不能为空,请录入~!"));
        Walk::type(f.e_donedate, L("2026-12-20"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("成功修改项目工程档案~!"));
        // The department is stored by its id 3, and done as -1.
        QCOMPARE(text(L("select 部门||'/'||完成||'/'||完成日期::date from 项目工程")), L("3/-1/2026-12-20"));
        shot(f, "Tgcxm");

        // 查询所有未完成项目 no longer lists it; the newest hundred do
        Walk::click(f.b8);
        // The default unfinished search no longer finds the finished project.
        QCOMPARE(last(), L("按查找条件没有查找到业务数据，请重新输入查找条件再次查询！"));
        QVERIFY(Walk::chooseByMouse(f.cb_search, L("查询最近100项工程")));
        QCOMPARE(f.e_search->text(), L("最近100项"));
        Walk::click(f.b8);
        QCOMPARE(f.road().list.recordCount(), 1);
    }

    void memoDeleteTakesItsAutoidAndTheSearchStaysInTheOrganisation()
    {
        Trcgl f;
        f.resize(1000, 560);
        f.show();
        QCOMPARE(f.cb_search->currentText(), L("按标题/简介查询"));
        QCOMPARE(f.cb_kind->findText(L("日常")), 0);
        // Eleven kinds, with 日常 only at index 0.
        QCOMPARE(f.cb_kind->count(), 11);   // 日常 once
        QVERIFY(!f.b7->isVisible());         // no export button that does nothing
        Walk::click(f.b2);
        // Saving a new memo with nothing entered.
        Walk::click(f.b2);
        QCOMPARE(last(), L("请录入备注标题~!"));
        Walk::type(f.e_title, L("回访客户"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("请先选择备忘录名称~!"));
        Walk::chooseByMouse(f.cb_kind, L("工作"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("成功新增日常备忘~!"));
        // The log line carries empty parentheses.
        QCOMPARE(text(L("select 操作流程 from 操作流程 order by autoid desc limit 1")), L("新增日常备忘（）"));
        memo(f, L("回访客户"));
        // Both memos are stored with operator 1000 as 经手人.
        QCOMPARE(count(L("select count(*) from 日常备忘 where 标题='回访客户' and 经手人=1000")), 2);
        // A shop-2 memo with the same title, which the searches must skip.
        env->exec(L("insert into 日常备忘(标题,类别,shopid) values('回访客户','工作',2)"));

        // searching while a memo is entered is refused with the editing message
        Walk::click(f.b2);
        Walk::click(f.b8);
        QCOMPARE(last(), L("业务正在进行中,请先保存数据,本次操作取消~!"));
        // b3 cancels the entry so the search can run.
        Walk::click(f.b3);
        Walk::type(f.e_search, L("回访"));
        Walk::click(f.b8);
        // Two of the three matching memos; the shop-2 one is excluded.
        QCOMPARE(f.road().list.recordCount(), 2);
        f.e_search->clear();
        Walk::click(f.b8);   // an empty text matches every memo of the organisation
        QCOMPARE(f.road().list.recordCount(), 2);
        QVERIFY(Walk::chooseByMouse(f.cb_search, L("查询所有未完成")));
        // This kind locks the box and leaves it empty.
        QVERIFY(f.e_search->isReadOnly());
        QVERIFY(f.e_search->text().isEmpty());

        // The autoid is taken before the delete, to check that exactly that row went.
        const int shown = f.road().key();
        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("成功删除(回访客户)日常备忘~!"));
        QCOMPARE(count(L("select count(*) from 日常备忘 where autoid=?"), {shown}), 0);
        // The remaining same-title memos: one in shop 1 and one in shop 2.
        QCOMPARE(count(L("select count(*) from 日常备忘 where 标题='回访客户'")), 2);
        shot(f, "Trcgl");
    }

    void aDoneFollowUpNeedsSatisfactionAndNote()
    {
        // Four rows: two open in shop 1, one done in shop 1, and one done in shop 2.
        env->exec(L("insert into 业务跟进(业务单号,跟进项目,跟进内容,客户,联系人,shopid,完成) values "
                    "('XS01-202612121001','品牌销售','笔记本电脑','华强电子','李经理',1,0),"
                    "('XS01-202612121002','品牌销售','鼠标','华南电子','王经理',1,0),"
                    "('XS01-202612121003','品牌销售','鼠标','华强电子','李经理',1,-1),"
                    "('XS01-202612121004','品牌销售','鼠标','华强电子','李经理',2,-1)"));
        Tywgj f;
        f.resize(1100, 640);
        f.show();
        // Two of the four rows are listed at start.
        QCOMPARE(f.road().list.recordCount(), 2);
        QCOMPARE(f.road().number(), L("XS01-202612121002"));   // the last open row
        // While browsing, b3 is disabled and b2 reads 修改.
        QVERIFY(!f.b3->isEnabled());
        QCOMPARE(f.b2->text(), L("修改"));
        QVERIFY(f.c_all->isChecked());

        // an open row saves with neither satisfaction nor note
        Walk::click(f.b2);
        QCOMPARE(f.b2->text(), L("保存"));
        QVERIFY(f.b3->isEnabled());
        QVERIFY(f.findChild<QLineEdit *>(L("e_customer"))->isReadOnly());
        // Starting an edit sets the follow-up person to operator 1000.
        QCOMPARE(f.road().integer(L("跟进人员")), 1000);
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().texts(), QStringList({L("是否保存 品牌销售(鼠标) 客户跟进数据? 选择 OK 确定、Cencel 取消！"),
                                                       L("跟进数据保存成功~!")}));
        // One row now has both a follow-up person and a date.
        QCOMPARE(count(L("select count(*) from 业务跟进 where 跟进人员=1000 and 跟进日期 is not null")), 1);

        Walk::click(f.b2);
        // Marking the row finished adds the checks for satisfaction, then note.
        Walk::click(f.c_finished);
        Walk::click(f.b2);
        QCOMPARE(last(), L("请先选择客户的满意程度~!"));
        Walk::chooseByMouse(f.cb_satisfaction, L("十分满意"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("请填写跟进说明或录入客户意见~!"));
        Walk::type(f.e_note, L("客户很满意"));
        Walk::click(f.b2);
        QCOMPARE(last(), L("跟进数据保存成功~!"));
        QCOMPARE(text(L("select 满意程度||'/'||跟进说明 from 业务跟进 where 业务单号='XS01-202612121002'")), L("十分满意/客户很满意"));
        // nothing but the follow-up columns was written, and no log line
        QCOMPARE(text(L("select 客户||'/'||跟进内容 from 业务跟进 where 业务单号='XS01-202612121002'")), L("华南电子/鼠标"));
        QCOMPARE(count(L("select count(*) from 操作流程")), 0);

        // text and 已跟进: only the done rows of that customer, in the organisation
        Walk::click(f.c_done);
        Walk::type(f.e_search, L("华强"));
        Walk::click(f.b8);
        QCOMPARE(f.road().list.recordCount(), 1);
        // The shop-2 row of the same customer stays out.
        QCOMPARE(f.road().number(), L("XS01-202612121003"));
        Walk::click(f.c_open);   // 未跟进 wins
        Walk::click(f.b8);
        QCOMPARE(f.road().list.recordCount(), 1);
        // With 未跟进 set, the open row of that customer is listed instead.
        QCOMPARE(f.road().number(), L("XS01-202612121001"));
        shot(f, "Tywgj");
    }

    void aReplacedRowIsReportedGoneAndABzRowOpensItsJob()
    {
        TMain w;
        Twx job;
        const QString no = repairJob(job);
        QVERIFY2(!no.isEmpty(), qPrintable(last()));
        // The completed job writes one follow-up row.
        QCOMPARE(count(L("select count(*) from 业务跟进 where 业务单号=? and 跟进项目='维护业务'"), {no}), 1);

        Tywgj f;
        f.show();
        QCOMPARE(f.road().number(), no);
        // The autoid of the row being edited.
        const int row = f.road().key();
        Walk::click(f.b2);
        Walk::type(f.e_note, L("已电话回访"));
        // meanwhile the job is saved again: its row stays, and so does the follow-up
        QTest::mouseClick(job.b3, Qt::LeftButton);
        QTest::mouseClick(job.b2, Qt::LeftButton);
        QCOMPARE(job.road().state(), int(Archive::Browse));
        // The one-row query returns the autoid, unchanged by the job's re-save, so the edit still
        // targets the same row.
        QCOMPARE(count(L("select autoid from 业务跟进 where 业务单号=?"), {no}), row);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("跟进数据保存成功~!"));
        QTest::mouseClick(job.b3, Qt::LeftButton);
        QTest::mouseClick(job.b2, Qt::LeftButton);
        // Saving the job yet again keeps the note written on its row.
        QCOMPARE(text(L("select 跟进说明 from 业务跟进 where 业务单号=?"), {no}), L("已电话回访"));

        // a row replaced meanwhile (deleted and written anew) is reported gone
        Walk::click(f.b2);
        Walk::type(f.e_note, L("第二次回访"));
        env->exec(L("delete from 业务跟进 where 业务单号=?"), {no});
        // Delete and insert give the same number a new autoid.
        env->exec(L("insert into 业务跟进(业务单号,跟进项目,客户) values(?,'维护业务','华强电子')"), {no});
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), Gone);
        QVERIFY(!env->messages().texts().contains(L("跟进数据保存成功~!")));
        // The form leaves editing and reloads onto the new row.
        QCOMPARE(f.road().state(), int(Archive::Browse));
        QCOMPARE(f.road().list.recordCount(), 1);
        QCOMPARE(f.road().key(), count(L("select autoid from 业务跟进 where 业务单号=?"), {no}));
        // The note was written to no row.
        QCOMPARE(count(L("select count(*) from 业务跟进 where 跟进说明 is not null")), 0);

        // a double click on the row opens its repair job on that number
        QVERIFY(Walk::doubleClickRow(f.gv1, 0));
        auto *opened = qobject_cast<Twx *>(FormRegistry::FindForm(L("Twx")));
        // A new Twx window, not the one repairJob used.
        QVERIFY(opened && opened != &job);
        QCOMPARE(opened->road().number(), no);
        QCOMPARE(opened->road().list.recordCount(), 1);
    }
};

QTEST_MAIN(TstCustomerCare)
#include "tst_customercare.moc"
