// Assembly quotations and general quotations against a real account set: a new
// quotation starts from the system template, the save checks, the templates
// panel and 取消, the guards of "0", 销售完成 and the audit, and the turning of
// a sold quotation into a sales outbound document with its stock and receivable.
#include "ArchiveForms.h"
#include "DocumentRoad.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "ServerControl.h"
#include "Sql.h"
#include "TDM.h"
#include "TGGXZ.h"
#include "FormRegistry.h"
#include "Tdiy.h"
#include "TestEnv.h"
#include "Tywbj.h"
#include "Walk.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"
#include "Messages.h"

namespace {
// Turns a UTF-8 literal into a QString. Every Chinese table name, column name and expected message
// in these tests passes through it.
QString L(const char *s) { return QString::fromUtf8(s); }
// The exact message expected when the database refuses a conversion. It is compared whole against
// the last message in the failure-injection step.
const QString Failed = L("提交数据到主机服务器不成功：数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
// Expected twice in theGuards: once for 修改 and once for 删除 on quotation "0".
const QString ZeroRefusal = L("系统新增调用模板,不能修改或删除~!");
// how a question ends when it is shown
const QString Ask = L(" 选择 OK 确定、Cencel 取消！");

// Reads the fixture script named at build time. If the file cannot be opened it aborts the whole
// run through qFatal, since no test can work without the account set.
QString fixtureSql()
{
    QFile f(QStringLiteral(KORVANE_SQL_FIXTURE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    QStringList lines;
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.startsWith(QLatin1Char('\\')))
            lines << l;
    return lines.join(QLatin1Char('\n'));
}

void shot(QWidget &w, const char *name)
{
    // A screenshot is taken only when KORVANE_SHOTS names a directory. Otherwise the call does
    // nothing, so tests may call it freely.
    if (const QByteArray dir = qgetenv("KORVANE_SHOTS"); !dir.isEmpty()) {
        // The short wait lets pending paint events run so the grab shows the finished layout.
        QTest::qWait(30);
        w.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) + L(".png"));
    }
}
} // namespace

class TstQuotations : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // count, money and text each run a single-value query through env and convert the one cell.
    // count reads any integer cell, not only a count(*); the general quotation test uses it to
    // read 数量.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    Money money(const QString &sql, const QVariantList &p = {}) { return Money::fromVariant(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }
    // Passes a label naming the stage of the test to the fixture's t_check function, called after
    // each stage that changes stock or money.
    void check(const char *where) { env->exec(L("select t_check(?)"), {QString::fromUtf8(where)}); }
    Money stock(int product, int warehouse)
    {
        return money(L("select coalesce(sum(数量),0) from 仓库库存 where 商品编号=? and 仓库=?"), {product, warehouse});
    }
    // The product dialog is looked up by form name each time, so this yields null until the dialog
    // exists. Callers test for null before isVisible.
    static TGGXZ *dialog() { return qobject_cast<TGGXZ *>(FormRegistry::FindForm(L("TGGXZ"))); }

    // Fills the focused slot with a product through the selection dialog.
    void fillSlot(Tdiy &f, const QString &category, const QString &product, const char *qty, const char *price)
    {
        // The slot row is found by the text shown in 类别, not by index, so the order of the
        // template's slots does not matter to the helper.
        const int row = Walk::rowShowing(f.gv1, L("类别"), category);
        // A failed QVERIFY here returns only from this helper. The failure is still recorded, but
        // the caller goes on with its next step.
        QVERIFY(row >= 0);
        QVERIFY(Walk::doubleClickRow(f.gv1, row, L("类别")));
        QVERIFY(Walk::pickProduct(product, L(qty), L(price)));
        dialog()->hide();
    }

    // A quotation for 华强电子 entered by mouse and keys: A 2 × 100 in the CPU
    // slot, B 1 × 50 in the memory slot, the other slots left empty.
    QString enterQuotation(Tdiy &f, const QString &status)
    {
        // The first press of b2 starts a new quotation; the same button saves at the end of the
        // helper.
        Walk::click(f.b2);
        Walk::click(f.b_customer);
        // Every step that can fail returns an empty number, and each caller tests isEmpty before
        // going on.
        if (!Walk::pickContact(L("华强电子")))
            return {};
        if (!Walk::chooseByMouse(f.findChild<QComboBox *>(L("c_经手人")), L("张三")))
            return {};
        fillSlot(f, L("CPU"), L("酷睿甲"), "2", "100");
        fillSlot(f, L("内存"), L("内存乙"), "1", "50");
        // Quotes::New needs no choice because a new quotation already shows that status, as the
        // first test checks.
        if (status != Quotes::New && !Walk::chooseByMouse(f.c_status, status))
            return {};
        Walk::click(f.b2);
        // The number is returned only if the save took the form back to Browse; a refused save
        // yields an empty string. The lines total 2 × 100 + 1 × 50 = 250, the amount later
        // expected in diy主表.
        return f.road().state() == DocumentRoad::Browse ? f.road().billNo() : QString();
    }

private slots:
    void initTestCase() { registerArchiveForms(); }
    void init()
    {
        // Each test starts from a fresh environment with the fixture, two products, customer 华强电子
        // with id 5 and handler 张三 with id 2. Those ids reappear in the expected sale header
        // 5/2/2/7/0755-1.
        env = std::make_unique<TestEnv>();
        env->exec(fixtureSql());
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价,进价,平均价) values (11,'酷睿甲','CPU','个',100,60,60),"
                    "(12,'内存乙','内存','条',50,30,30)"));
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别,电话,地址) values (5,'华强电子','李经理','往来客商','0755-1','深圳')"));
        env->exec(L("insert into 雇员资料(编号,名字,shopid) values (2,'张三',1)"));
        G.DefaultWareId = 2;
        G.CollectDays = 7;
        G.ShopName = L("企业总部");
        G.OpenBillPending = 0;
    }
    void cleanup()
    {
        // The product dialog is found by name and deleted here, and deferred deletions are
        // flushed, before the environment is reset.
        delete FormRegistry::FindForm(L("TGGXZ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void aNewQuotationStartsFromTheSystemTemplateAndIsChecked()
    {
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        // A new assembly form opens filtered on 模板, unlike the general quotation form, whose
        // search box starts empty.
        QCOMPARE(f.e_search->text(), L("模板"));
        Walk::click(f.b2);
        const QString no = f.road().billNo();
        QVERIFY(no.startsWith(L("ZD")));
        DataSet &l = f.road().lines;
        // The ten lines are the slots of the system template "0", copied into the new quotation
        // and each restamped with the new number.
        QCOMPARE(l.recordCount(), 10);
        for (int r = 0; r < l.recordCount(); ++r)
            QCOMPARE(l.valueAt(r, L("单号")).toString(), no);
        QCOMPARE(l.valueAt(0, L("类别")).toString(), L("CPU"));
        QCOMPARE(f.road().header.integer(L("仓库")), 2);
        QCOMPARE(f.c_status->currentText(), Quotes::New);

        // the checks in their order
        env->messages().clear();
        // The save checks are met one at a time in this order: customer or template name, handler,
        // then an amount above 0. The empty slots give a total of 0, which trips the third check.
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请先输入装机客户或模板名称~!"));
        Walk::type(f.e_customer, L("散客"));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("请选择经办人员~!"));
        QVERIFY(Walk::chooseByMouse(f.findChild<QComboBox *>(L("c_经手人")), L("张三")));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("报价金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        // lines need a partner unless the quotation is a template
        env->messages().clear();
        // Double-clicking a slot without a partner only asks a question; it never opens the
        // product dialog.
        QVERIFY(Walk::doubleClickRow(f.gv1, 0, L("类别")));
        QVERIFY(env->messages().last().startsWith(L("请先选择装机客户~!")));
        QCOMPARE(env->messages().shown.last().kind, ScriptedMessages::Shown::Question);
        QVERIFY(!dialog() || !dialog()->isVisible());

        // a template: prices without a partner, but a description is required
        QVERIFY(Walk::chooseByMouse(f.c_status, Quotes::Template));
        QCOMPARE(f.l_customer->text(), L("模板名称："));
        fillSlot(f, L("CPU"), L("酷睿甲"), "1", "100");
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("装机模板备注说明不能为空~!"));
        // no lines at all: the total is 0
        while (!l.isEmpty()) {
            env->messages().answer(true);
            f.MenuItem1Click();
        }
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("报价金额不能少于 0 ,请检查业务单据是否正确录入~!"));
        // Nothing was written under the new number despite three save attempts.
        QCOMPARE(count(L("select count(*) from diy主表 where 单号=?"), {no}), 0);
        Walk::click(f.b3);   // 取消
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        // After 取消 the system template still holds its ten lines, so building a quotation from it
        // leaves "0" unchanged.
        QCOMPARE(count(L("select count(*) from diy明细 where 单号='0'")), 10);
    }

    void aSoldQuotationBecomesASaleEachTimeItIsConverted()
    {
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        const QString no = enterQuotation(f, Quotes::Sold);
        QVERIFY2(!no.isEmpty(), qPrintable(env->messages().last()));
        QCOMPARE(env->messages().last(), L("新增DIY业务成功~!"));
        // 250 is 2 × 100 for 酷睿甲 plus 1 × 50 for 内存乙. The ten stored lines include the eight empty
        // slots.
        QCOMPARE(money(L("select 金额 from diy主表 where 单号=?"), {no}), Money::fromInt(250));
        QCOMPARE(count(L("select count(*) from diy明细 where 单号=?"), {no}), 10);
        // The save opens one audit row with 审核 0; theGuards later flips this state to -1 to
        // exercise the audit guard.
        QCOMPARE(count(L("select count(*) from 业务审核 where 单号=? and 审核=0"), {no}), 1);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like '新增DIY业务（%'")), 1);

        // the profit view: cost 2 × 60 + 30 = 150, profit 100
        f.a_profit->trigger();
        QVERIFY(f.gv1->columnVisible(L("利润")));
        // Toggling a_profit shows the 利润 column and the cost and profit boxes, and gives the
        // action its undo text.
        QCOMPARE(f.e_cost->text(), L("￥150.00"));
        QCOMPARE(f.e_profit->text(), L("￥100.00"));
        QCOMPARE(f.a_profit->text(), L("取消组装业务利润"));
        shot(f, "Tdiy-profit");
        {
            // the print carries the lines and the shown cost and profit
            RecordingReportUi ui;
            // RecordingReportUi records which report was opened instead of showing it, so the test
            // can read the variables handed to the report engine.
            f.PrintDocument(L("组装电脑报价单-2.apt"));
            QCOMPARE(ui.opened, QStringList{L("preview:组装电脑报价单-2.apt")});
            const ReportEngine &e = ReportEngine::instance();
            // The title is the ShopName set in init followed by 组装单.
            QCOMPARE(e.variable(L("单据标题")), L("企业总部组装单"));
            QCOMPARE(e.variable(L("报价单号")), no);
            QCOMPARE(e.variable(L("报价仓库")), L("分仓"));
            QCOMPARE(e.variable(L("经办人员")), L("张三"));
            QCOMPARE(e.variable(L("报价总额")), L("￥250.00"));
            QCOMPARE(e.variable(L("成本总额")), L("￥150.00"));
            QCOMPARE(e.variable(L("组装利润")), L("￥100.00"));
            // With the profit view off, the same print sends ¥0.00 as the profit, so cost and
            // profit reach paper only while shown.
            f.a_profit->trigger();   // hidden again: no cost or profit on paper
            f.PrintDocument(L("组装电脑报价单-1.apt"));
            QCOMPARE(e.variable(L("组装利润")), L("￥0.00"));
            QCOMPARE(e.dataSets().size(), 1);
        }

        // a fault after the first sales line leaves no sale and the stock as it was
        env->exec(L("create function t_fail() returns trigger language plpgsql as $$ begin "
                    "if (select count(*) from 销售明细 where 单号 = NEW.单号) > 1 then raise exception 'injected'; end if; "
                    "return null; end $$"));
        env->exec(L("create trigger t_fail after insert on 销售明细 for each row execute function t_fail()"));
        env->messages().clear();
        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), Failed);
        QCOMPARE(count(L("select count(*) from 销售主表")), 0);
        // Money() is zero: nothing left warehouse 2, because the failed run kept nothing.
        QCOMPARE(stock(11, 2), Money());
        env->exec(L("drop trigger t_fail on 销售明细"));

        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), L("成功自动生成销售出仓单,可以销售出仓模块进行出仓商品核实和收款~!"));
        const QString sale = text(L("select 单号 from 销售主表"));
        QVERIFY(sale.startsWith(L("XS")));
        QCOMPARE(text(L("select 备注 from 销售主表")), L("组装报价自动生成(") + no + L(")"));
        // Each field traces to init or the quotation: customer 5, header warehouse 2, handler 张三
        // with id 2, the 7 set as CollectDays, and the customer's phone 0755-1.
        QCOMPARE(text(L("select 客户编号||'/'||销售仓库||'/'||销售员||'/'||收款期限||'/'||联系电话 from 销售主表")),
                 L("5/2/2/7/0755-1"));
        QCOMPARE(money(L("select 实收金额 from 销售主表")), Money::fromInt(250));
        QCOMPARE(money(L("select 销售总额 from 销售主表")), Money::fromInt(250));
        QCOMPARE(money(L("select 销售成本 from 销售主表")), Money::fromInt(150));
        // Each entry reads product:quantity:discount:pieces:cost:amount. Product 11 gives 2 × 100
        // = 200 at cost 60, and product 12 gives 1 × 50 = 50 at cost 30, both at discount 100.
        QCOMPARE(text(L("select string_agg(商品编号||':'||数量::int||':'||折扣::int||':'||件数量::int||':'||进价::int||':'||实收金额::int, ',' "
                        "order by autoid) from 销售明细 where 单号=?"), {sale}),
                 L("11:2:100:1:60:200,12:1:100:1:30:50"));
        // Stock goes negative because warehouse 2 held none of these products before, as the
        // refused run showed.
        QCOMPARE(stock(11, 2), Money::fromInt(-2));
        QCOMPARE(stock(12, 2), Money::fromInt(-1));
        // The receivable equals the sale total, and the customer's debt rises by the same 250.
        QCOMPARE(money(L("select 应收金额 from 借贷结算 where 单号=?"), {sale}), Money::fromInt(250));
        QCOMPARE(money(L("select 欠款 from 联系资料 where 编号=5")), Money::fromInt(250));
        check("converted once");

        // nothing marks the quotation: a second run is a second sale
        f.a_convert->trigger();
        QCOMPARE(count(L("select count(*) from 销售主表")), 2);
        QCOMPARE(stock(11, 2), Money::fromInt(-4));
        check("converted twice");

        // a run whose answer is lost with the connection is told as made, and made once;
        // with the server away the next press only asks, and makes nothing more
        {
            ServerControl server(env->databaseName());
            // The next conversion's reply is dropped, so the form cannot tell whether its commit
            // happened.
            server.loseNextAnswer(true);
            env->messages().clear();
            f.a_convert->trigger();
            QVERIFY2(env->messages().last().contains(L("不能确认")), qPrintable(env->messages().last()));
            server.startServer();
            env->messages().clear();
            env->messages().answer(true);   // the reconnect question, if asked
            f.a_convert->trigger();
            QCOMPARE(env->messages().last(), L("成功自动生成销售出仓单,可以销售出仓模块进行出仓商品核实和收款~!"));
            // Across the lost run and this press, the count moves from 2 to 3 and the stock from
            // -4 to -6, so only one sale was made between them.
            QCOMPARE(count(L("select count(*) from 销售主表")), 3);
            QCOMPARE(stock(11, 2), Money::fromInt(-6));
            check("converted with the answer lost");
        }
        // No conversion changes the quotation's status; it stays 销售完成.
        QCOMPARE(text(L("select 状态 from diy主表 where 单号=?"), {no}), Quotes::Sold);

        // sold: not deleted
        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().last(), L("单据已经完成,不能删除~!"));
        QCOMPARE(count(L("select count(*) from diy主表 where 单号=?"), {no}), 1);
    }

    void conversionRefusals()
    {
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        const QString no = enterQuotation(f, Quotes::New);
        QVERIFY(!no.isEmpty());
        env->messages().clear();
        // Conversion needs 销售完成, so a quotation saved as 新装报价 is refused.
        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), L("业务单据未完成,请先修改单据为销售完成状态~!"));
        Walk::click(f.b3);
        // The first b3 press enters 修改, and conversion is refused while editing. The second b3
        // press is 取消.
        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), L("在新增或修改状态下不能生成销售单~!"));
        Walk::click(f.b3);
        // another workstation took the sold state back after this one read it: refused
        env->exec(L("update diy主表 set 状态='销售完成' where 单号=?"), {no});
        f.road().Open();
        env->exec(L("update diy主表 set 状态='新装报价' where 单号=?"), {no});
        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), L("业务单据未完成,请先修改单据为销售完成状态~!"));
        QCOMPARE(count(L("select count(*) from 销售主表")), 0);
        // without a partner a sale would move stock with no receivable
        env->exec(L("update diy主表 set 状态='销售完成', 客户=0 where 单号=?"), {no});
        f.road().Open();
        f.a_convert->trigger();
        QCOMPARE(env->messages().last(), L("配置单没有装机客户,不能生成销售单,请先修改单据选择装机客户~!"));
        QCOMPARE(count(L("select count(*) from 销售主表")), 0);
    }

    void choosingATemplateClearsTheLinesAndCancelRestoresThem()
    {
        // a template with two lines
        env->exec(L("insert into diy主表(单号,状态,客户,客户名称,金额,备注,shopid) values ('ZD01-T','装机模板',0,'办公机型',150,'办公',2)"));
        env->exec(L("insert into diy明细(单号,类别,商品编号,商品名称,数量,价格,成本) values "
                    "('ZD01-T','CPU',11,'酷睿甲',1,100,60),('ZD01-T','内存',12,'内存乙',1,50,30)"));
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        const QString no = enterQuotation(f, Quotes::New);
        QVERIFY(!no.isEmpty());
        env->messages().clear();
        // The panel refuses to open in Browse; after 修改 it opens.
        f.a_templates->trigger();
        QCOMPARE(env->messages().last(), L("调用模板组装单据状态须在新增或修改状态下 ~!"));
        Walk::click(f.b3);
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        f.a_templates->trigger();
        QVERIFY(f.templatePanel->isVisible());
        env->messages().clear();
        // every organisation's templates, the system's "0" among them
        const int row = Walk::rowShowing(f.gvTemplates, L("客户名称"), L("办公机型"));
        QVERIFY(row >= 0);
        QVERIFY(Walk::clickRow(f.gvTemplates, row, L("客户名称")));
        QCOMPARE(f.gvTemplateLines->dataSet()->recordCount(), 2);
        shot(f, "Tdiy-templates");
        Walk::click(f.b_templateChoose);
        // Importing first asks, warning that the current lines will be cleared, then confirms. The
        // order of the two messages is compared exactly.
        QCOMPARE(env->messages().texts().mid(0, 2),
                 QStringList({L("是否导入模板(办公机型)为配置单数据,数据导入前会自动清空现有数据~!") + Ask, L("模板(办公机型)成功导入~!")}));
        QVERIFY(!f.templatePanel->isVisible());
        QCOMPARE(f.road().lines.recordCount(), 2);
        // The imported lines take this quotation's number, and the amount becomes the template's
        // 100 + 50 = 150.
        QCOMPARE(f.road().lines.text(L("单号")), no);
        QCOMPARE(f.e_amount->text(), L("￥150.00"));
        // 取消: the stored lines as they were
        Walk::click(f.b3);
        QCOMPARE(f.road().lines.recordCount(), 10);
        QCOMPARE(count(L("select count(*) from diy明细 where 单号=?"), {no}), 10);
        QCOMPARE(money(L("select 金额 from diy主表 where 单号=?"), {no}), Money::fromInt(250));

        // a saved change replaces the stored lines
        Walk::click(f.b3);
        f.a_templates->trigger();
        QVERIFY(Walk::clickRow(f.gvTemplates, Walk::rowShowing(f.gvTemplates, L("客户名称"), L("办公机型")), L("客户名称")));
        Walk::click(f.b_templateChoose);
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("修改DIY业务成功~!"));
        QCOMPARE(count(L("select count(*) from diy明细 where 单号=?"), {no}), 2);
        QCOMPARE(money(L("select 金额 from diy主表 where 单号=?"), {no}), Money::fromInt(150));
    }

    void theGuards()
    {
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        const QString no = enterQuotation(f, Quotes::New);
        QVERIFY(!no.isEmpty());
        // audited on another workstation after 修改 began: refused at 确定
        Walk::click(f.b3);
        // Setting 审核 to -1 from outside stands for another workstation's audit during 修改. The save
        // rereads it, refuses and keeps the form in Modify.
        env->exec(L("update 业务审核 set 审核=-1 where 单号=?"), {no});
        env->messages().clear();
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));
        QCOMPARE(f.road().state(), int(DocumentRoad::Modify));
        Walk::click(f.b3);
        env->exec(L("update 业务审核 set 审核=0 where 单号=?"), {no});

        // a template is changed only with right 150, and keeps its status meanwhile
        env->exec(L("insert into diy主表(单号,状态,客户,客户名称,金额,备注,shopid) values ('ZD01-T','装机模板',0,'办公机型',150,'办公',1)"));
        // With OpenBillNo and OpenBillPending set, the next form opens on the named bill, as the
        // later check on z shows for "0".
        G.OpenBillNo = L("ZD01-T");
        G.OpenBillPending = 1;
        {
            Tdiy t;
            t.show();
            // Operator 7 has no rights row yet, so 修改 is refused with a rights message. Adding the
            // gyqxmx row with 150 then lets 修改 through.
            G.OperatorId = 7;
            env->messages().clear();
            Walk::click(t.b3);
            QVERIFY(env->messages().last().startsWith(L("需增加权限")));
            QCOMPARE(t.road().state(), int(DocumentRoad::Browse));
            env->exec(L("insert into gyqxmx(gyno,qxno) values (7,150)"));
            Walk::click(t.b3);
            QCOMPARE(t.road().state(), int(DocumentRoad::Modify));
            // While a template is in Modify its status box stays disabled, so editing cannot turn
            // it into a quotation.
            QVERIFY(!t.c_status->isEnabled());
            Walk::click(t.b3);
            G.OperatorId = 1000;
        }

        // the system template "0" is neither changed nor deleted
        env->exec(L("update diy主表 set shopid=1 where 单号='0'"));
        G.OpenBillNo = L("0");
        G.OpenBillPending = 1;
        Tdiy z;
        QCOMPARE(z.road().billNo(), L("0"));
        env->messages().clear();
        Walk::click(z.b3);
        Walk::click(z.b4);
        // Both 修改 and 删除 on "0" are refused, each with one message, and neither changes the form's
        // state.
        QCOMPARE(env->messages().texts(), QStringList({ZeroRefusal, ZeroRefusal}));
        QCOMPARE(z.road().state(), int(DocumentRoad::Browse));

        // a deletion takes the header and its lines in one go (the badge read again first)
        Walk::click(f.b6);
        env->messages().clear();
        Walk::click(f.b4);
        // Both messages are compared whole, with the bill number inside each.
        QCOMPARE(env->messages().texts(), QStringList({L("是否删除组装业务单（") + no + L("）?") + Ask, L("DIY业务单（") + no + L("）已成功删除~!")}));
        QCOMPARE(count(L("select count(*) from diy主表 where 单号=?"), {no}), 0);
        QCOMPARE(count(L("select count(*) from diy明细 where 单号=?"), {no}), 0);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like '删除DIY业务（%'")), 1);
    }

    void aGeneralQuotationNeedsItsCustomerAndIsDeletedWhole()
    {
        Tywbj f;
        f.resize(1000, 600);
        f.show();
        // The general form starts with an empty search box and b9 hidden, unlike the assembly
        // form.
        QVERIFY(f.e_search->text().isEmpty());
        QVERIFY(f.b9->isHidden());
        Walk::click(f.b2);
        const QString no = f.road().billNo();
        QVERIFY(no.startsWith(L("BJ")));
        QCOMPARE(f.road().lines.recordCount(), 1);   // the one line of quotation "0"
        env->messages().clear();
        // Double-clicking blank grid without a customer is refused with a message and opens no
        // product dialog.
        Walk::doubleClickBlank(f.gv1);
        QCOMPARE(env->messages().last(), L("请录入报价客户~!"));
        QVERIFY(!dialog() || !dialog()->isVisible());
        Walk::click(f.b_customer);
        QVERIFY(Walk::pickContact(L("华强电子")));
        QCOMPARE(f.e_customer->text(), L("华强电子"));
        // Picking the customer also fills 联系人 from the contact's record: 李经理, as inserted in init.
        QCOMPARE(f.road().header.text(L("联系人")), L("李经理"));
        Walk::doubleClickBlank(f.gv1);
        QVERIFY(Walk::pickProduct(L("内存乙"), L("3"), L("50")));
        dialog()->hide();
        QCOMPARE(f.road().lines.recordCount(), 2);
        QCOMPARE(f.road().lines.valueAt(1, L("类别")).toString(), L("内存"));
        // the button of a cell deletes its line: the empty one goes
        env->messages().answer(true);
        // Emitting the cell button signal for row 0 deletes that first, empty line after the
        // scripted yes, leaving only the 内存乙 line.
        emit f.gv1->cellButtonClicked(0, L("单位"));
        QCOMPARE(f.road().lines.recordCount(), 1);
        QVERIFY(Walk::chooseByMouse(f.findChild<QComboBox *>(L("c_经手人")), L("张三")));
        shot(f, "Tywbj");
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("新增业务报价成功~!"));
        QCOMPARE(money(L("select 报价金额 from 报价主表 where 单号=?"), {no}), Money::fromInt(150));
        // The amount is 3 × 50 = 150; count reads the single line's stored 数量, which is 3.
        QCOMPARE(count(L("select 数量 from 报价明细 where 单号=?"), {no}), 3);

        // 查询 by the customer's name
        Walk::type(f.e_search, L("华强"));
        // The search matches part of the customer's name and moves the form to the one quotation
        // found.
        Walk::click(f.b8);
        QCOMPARE(env->messages().last(), L("共查询业务单据共：1 单"));
        QCOMPARE(f.road().billNo(), no);

        env->messages().clear();
        Walk::click(f.b4);
        QCOMPARE(env->messages().texts(), QStringList({L("是否删除业务报价单据（") + no + L("）?") + Ask, L("业务报价单据（") + no + L("）已成功删除~!")}));
        QCOMPARE(count(L("select count(*) from 报价主表 where 单号=?"), {no}), 0);
        QCOMPARE(count(L("select count(*) from 报价明细 where 单号=?"), {no}), 0);
        // Deleting the quotation leaves the one line of quotation "0" in place.
        QCOMPARE(count(L("select count(*) from 报价明细 where 单号='0'")), 1);
    }

    // A product quotes with its whole category and warranty note, however
    // long the archive lets them be.
    void aLongCategoryAndWarrantyAreQuotedWhole()
    {
        // Both texts are sixteen characters long and are compared whole after the save, so any
        // shortening on the way into 报价明细 fails the test.
        const QString category = L("独立显卡图形处理器配件类别名称长"), warranty = L("整机保修三年上门服务另加一年延保");
        env->exec(L("insert into 商品资料(商品编号,品名,类别,单位,销售价,进价,平均价,保修期) values (13,'显卡丙',?,'块',80,50,50,?)"),
                  {category, warranty});
        Tywbj f;
        f.resize(1000, 600);
        f.show();
        Walk::click(f.b2);
        const QString no = f.road().billNo();
        Walk::click(f.b_customer);
        QVERIFY(Walk::pickContact(L("华强电子")));
        Walk::doubleClickBlank(f.gv1);
        QVERIFY(Walk::pickProduct(L("显卡丙"), L("2"), L("80")));
        dialog()->hide();
        QVERIFY(Walk::chooseByMouse(f.findChild<QComboBox *>(L("c_经手人")), L("张三")));
        Walk::click(f.b2);
        QCOMPARE(env->messages().last(), L("新增业务报价成功~!"));
        QCOMPARE(text(L("select 类别||'/'||保修说明 from 报价明细 where 单号=? and 商品编号=13"), {no}), category + L("/") + warranty);
    }

    void lookOfTheAssemblyQuotation()
    {
        Tdiy f;
        f.resize(1000, 640);
        f.show();
        QVERIFY(!enterQuotation(f, Quotes::New).isEmpty());
        Walk::click(f.b3);
        shot(f, "Tdiy");
        // the empty slots show no money; the footer counts the lines
        const int empty = Walk::rowShowing(f.gv1, L("类别"), L("主板"));
        QVERIFY(empty >= 0);
        const QModelIndex idx = f.gv1->model()->index(empty, f.gv1->model()->columnOf(L("价格")));
        QCOMPARE(idx.data().toString(), QString());
        // closing while changing drops the change
        const QString no = f.road().billNo();
        // Removing one line leaves nine in the form. close() succeeds and returns to Browse, while
        // the stored quotation keeps its ten lines.
        f.MenuItem1Click();
        QCOMPARE(f.road().lines.recordCount(), 9);
        QVERIFY(f.close());
        QCOMPARE(f.road().state(), int(DocumentRoad::Browse));
        QCOMPARE(count(L("select count(*) from diy明细 where 单号=?"), {no}), 10);
    }
};

QTEST_MAIN(TstQuotations)
#include "tst_quotations.moc"
