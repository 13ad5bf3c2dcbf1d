// The finance inquiries and the batch audit against a real account set, driven
// as a person drives them: what each lists, computes, sums and highlights, the
// organisation a list covers, and what the batch audit writes or leaves alone.
#include "ArchiveForms.h"
#include "FinanceForms.h"
#include "TradeForms.h"
#include "FileChooser.h"
#include "FloatFormat.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "InquiryWindow.h"
#include "Sql.h"
#include "TMain.h"
#include "TestEnv.h"
#include "Walk.h"
#include "Numbers.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest>

#include "Libraries.h"


namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
}

class TstInquiries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }

    static std::unique_ptr<InquiryWindow> window(const char *cls)
    {
        auto w = std::make_unique<InquiryWindow>(*Inquiry::Find(L(cls)));
        w->resize(1300, 460);
        w->show();
        (void)QTest::qWaitForWindowExposed(w.get());
        return w;
    }
    static void shoot(QWidget *w, const char *name)
    {
        if (const QString dir = qEnvironmentVariable("KORVANE_SHOTS"); !dir.isEmpty()) {
            QApplication::processEvents();
            w->grab().save(dir + L("/") + L(name) + L(".png"));
        }
    }
    static QStringList column(const InquiryWindow &w, const char *field)
    {
        QStringList out;
        for (int r = 0; r < w.Q1.recordCount(); ++r)
            out << w.Q1.valueAt(r, L(field)).toString();
        return out;
    }
    static QString shown(const InquiryWindow &w, int row, const char *field)
    {
        return w.G1->model()->displayText(row, w.G1->model()->columnOf(L(field)));
    }
    // Every box equals the footer sum of its field over the rows shown, summed here again.
    static void boxesSumTheRowsShown(const InquiryWindow &w)
    {
        const auto &boxes = w.kind().boxes;
        for (int i = 0; i < boxes.size(); ++i) {
            Money sum;
            for (int r = 0; r < w.Q1.recordCount(); ++r)
                sum += w.G1->model()->money(r, boxes[i].field);
            QCOMPARE(w.boxes[i]->text(), FloatFormat::format(L("￥0.00"), sum));
        }
    }
    // An operator of organisation 1 who may not see the others (no right 234).
    void clerkOfShop1()
    {
        env->exec(L("insert into userfiles(userid,name,shopid) values (1001,'李会计',1)"));
        G.OperatorId = 1001;
        G.OperatorName = L("李会计");
        G.SeeAllShops = 0;
        G.ShopAndFilter = L(" and shopid=1 ");
        G.ShopWhereFilter = L(" where  shopid=1 ");
    }

private slots:
    void initTestCase()
    {
        QApplication::setDoubleClickInterval(20);
        registerArchiveForms();
        registerTradeForms();
        registerFinanceForms();
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        G.MoneyFormat = L("￥0.00");
        G.ServerDate = QDate::currentDate();
        env->exec(L("insert into 企业体系(shopid,shop) values (2,'南山分店')"));
        env->exec(L("insert into 联系资料(编号,名称,联系人,类别,shopid) values (5,'华强电子','李经理','往来客商',1),"
                    "(6,'华南电子','王经理','采购供应商',1),(7,'华强配件','赵经理','往来客商',2)"));
    }
    void cleanup()
    {
        delete FormRegistry::FindForm(L("TGGXZ"));
        env.reset();
    }

    // 来往借贷: balances by the two rules, the overdue rows, the kind filter kept
    // through 查询 and the boxes summing what is shown.
    void receivables()
    {
        const QDate today = QDate::currentDate();
        const QString ins = L("insert into 借贷结算(单号,往来单位,项目,类别,应付金额,已付金额,应收金额,已收金额,结算,业务日期,期限日期,shopid) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,1)");
        env->exec(ins, {L("CG01-202605011001"), 6, 20301, L("应付"), 500, 200, 0, 0, 0, QDate(2026, 5, 1), today.addDays(-1)});
        env->exec(ins, {L("XS01-202605021001"), 5, 10901, L("应收"), 0, 0, 800, 800, -1, QDate(2026, 5, 2), today.addDays(30)});
        env->exec(ins, {L("XS01-202605031001"), 5, 10901, L("应收"), 0, 0, 1000, 250, 0, QDate(2026, 5, 3), today});
        env->exec(ins, {L("FX01-202605041001"), 5, 20306, L("应付"), 120, 0, 0, 0, 0, QDate(2026, 5, 4), QVariant()});
        env->exec(ins, {L("XS01-202605051001"), 7, 10901, L("应收"), 0, 0, 60, 0, 0, QDate(2026, 5, 5), today});

        auto w = window("Tlwjd");
        // the open rows, newest first
        QCOMPARE(column(*w, "单号"), (QStringList{L("XS01-202605051001"), L("FX01-202605041001"), L("XS01-202605031001"),
                                                L("CG01-202605011001")}));
        const int payable = Walk::rowShowing(w->G1, L("单号"), L("CG01-202605011001"));
        QCOMPARE(w->G1->model()->money(payable, L("结余金额")), Money::fromInt(-300));
        QCOMPARE(shown(*w, payable, "业务项目"), L("采购应付款项"));
        QCOMPARE(shown(*w, Walk::rowShowing(w->G1, L("单号"), L("XS01-202605031001")), "结余金额"), L("￥750.00"));
        // overdue: yesterday's due date; today's and a return without one are not
        auto alert = [&](const char *no) { return w->G1->model()->rowStyle(Walk::rowShowing(w->G1, L("单号"), L(no))) != nullptr; };
        QVERIFY(alert("CG01-202605011001"));
        QVERIFY(!alert("XS01-202605031001"));
        QVERIFY(!alert("FX01-202605041001"));
        QCOMPARE(w->G1->model()->footerText(0), L("往来业务=4项"));
        boxesSumTheRowsShown(*w);

        // 应收款项 filters the rows loaded; 查询 by partner keeps the filter
        Walk::click(w->radios[0][2]);
        QCOMPARE(w->Q1.recordCount(), 2);
        boxesSumTheRowsShown(*w);
        QCOMPARE(w->boxes[0]->text(), L("￥0.00"));
        Walk::click(w->radios[1][0]);   // 全部 of the settlement state
        Walk::type(w->f2, L("华强"));
        Walk::enter(w->f2->lineEdit());
        QCOMPARE(column(*w, "单号"), (QStringList{L("XS01-202605051001"), L("XS01-202605031001"), L("XS01-202605021001")}));
        QVERIFY(w->radios[0][2]->isChecked());
        // paid in full: a balance of nothing shows blank
        const int paid = Walk::rowShowing(w->G1, L("单号"), L("XS01-202605021001"));
        QVERIFY(w->G1->model()->money(paid, L("结余金额")).isZero());
        QCOMPARE(shown(*w, paid, "结余金额"), QString());
        boxesSumTheRowsShown(*w);
        shoot(w.get(), "Tlwjd");

        // 已结算 only; then a row click gives the name to the search box
        Walk::click(w->radios[1][2]);
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), QStringList{L("XS01-202605021001")});
        Walk::click(w->radios[0][0]);
        Walk::type(w->f2, QString());
        QVERIFY(Walk::clickRow(w->G1, 0));
        QCOMPARE(w->f2->currentText(), L("华强电子"));

        // the number mode ticks 全部 in both groups and empties the box
        Walk::click(w->radios[0][1]);
        QVERIFY(Walk::chooseByMouse(w->f1, L("按业务单号查询")));
        QVERIFY(w->radios[0][0]->isChecked() && w->radios[1][0]->isChecked());
        QCOMPARE(w->f2->currentText(), QString());
        Walk::click(w->b8);
        QCOMPARE(env->messages().last(), L("请输入查询内容~!"));
        // a search text is a text: % and _ match themselves
        Walk::type(w->f2, L("%"));
        Walk::click(w->b8);
        QCOMPARE(w->Q1.recordCount(), 0);
        QCOMPARE(w->boxes[0]->text(), L("￥0.00"));
        Walk::type(w->f2, L("fx01-20260504"));   // whatever the letter case
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), QStringList{L("FX01-202605041001")});
    }

    // 往来对账: the partner is required; the organisation as the operator may see it.
    void reconciliationShops()
    {
        const QString ins = L("insert into 往来对账(单号,业务日期,业务编号,往来单位,借方金额,贷方金额,shopid) values (?,?,?,?,?,?,?)");
        const QDate first = Numbers::MonthStart(QDate::currentDate());
        env->exec(ins, {L("XS01-1"), first.startOfDay(), 90202, 5, 300, 0, 1});
        env->exec(ins, {L("SK01-1"), QDateTime(first, QTime(18, 30)), 90506, 5, 100, 100, 1});
        env->exec(ins, {L("XS02-1"), first.startOfDay(), 90202, 7, 80, 0, 2});
        env->exec(ins, {L("CG01-1"), first.addDays(-40).startOfDay(), 90102, 5, 0, 50, 1});

        auto w = window("Twldz");
        QCOMPARE(w->Q1.recordCount(), 4);   // the newest, of every organisation for the administrator
        QCOMPARE(column(*w, "单号").first(), L("CG01-1"));
        // no partner: no query
        Walk::click(w->b8);
        QCOMPARE(env->messages().last(), L("请输入往来单位~!"));
        QCOMPARE(w->Q1.recordCount(), 4);

        // 所有机构往来 ticked covers every organisation, unticked the own
        Walk::type(w->f2, L("华强"));
        Walk::click(w->allShops);
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), (QStringList{L("XS01-1"), L("XS02-1"), L("SK01-1")}));
        Walk::click(w->allShops);
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), (QStringList{L("XS01-1"), L("SK01-1")}));
        // a receipt paid from prepayment; the balance of the rows; the boxes
        const int pre = Walk::rowShowing(w->G1, L("单号"), L("SK01-1"));
        QCOMPARE(shown(*w, pre, "业务说明"), L("收款结算(预付款)"));
        QCOMPARE(shown(*w, 0, "业务说明"), L("销售出仓开单"));
        QCOMPARE(w->G1->model()->footerText(0), L("往来业务=2 单"));
        QCOMPARE(w->boxes[2]->text(), L("￥300.00"));
        boxesSumTheRowsShown(*w);
        // without the date range the older row is in
        Walk::click(w->c1);
        Walk::click(w->b8);
        QCOMPARE(w->Q1.recordCount(), 3);
        shoot(w.get(), "Twldz");

        // exported under the partner's name, and logged
        ScriptedFileChooser files;
        files.answer(env->home() + L("dz.xlsx"));
        Walk::click(w->b7);
        QVERIFY(QFile::exists(env->home() + L("dz.xlsx")));
        QVERIFY(files.proposed.value(0).startsWith(L("华强往来对账 (")));
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程=?"), {L("导出往来对账（华强）")}), 1);
        w.reset();

        // a clerk without right 234 sees his own organisation's rows only, from the opening on
        clerkOfShop1();
        w = window("Twldz");
        QCOMPARE(w->Q1.recordCount(), 3);
        Walk::type(w->f2, L("华强"));
        for (int i = 0; i < 2; ++i) {
            Walk::click(w->allShops);
            Walk::click(w->b8);
            QCOMPARE(column(*w, "单号"), (QStringList{L("XS01-1"), L("SK01-1")}));
        }
    }

    // The partner chooser of 往来对账 and a row click fill the partner box.
    void reconciliationPartner()
    {
        env->exec(L("insert into 往来对账(单号,业务日期,业务编号,往来单位,借方金额,shopid) values ('XS01-1',now(),90202,6,10,1)"));
        std::unique_ptr<TMain> main = std::make_unique<TMain>();
        auto w = window("Twldz");
        Walk::click(w->f2Button);
        QVERIFY(Walk::pickContact(L("华强电子")));
        QCOMPARE(w->f2->currentText(), L("华强电子"));
        QVERIFY(Walk::clickRow(w->G1, 0));
        QCOMPARE(w->f2->currentText(), L("华南电子"));
        QCOMPARE(main->be1->text(), L("华南电子"));
        w.reset();
        main.reset();
    }

    // 现金流水: whole days, the organisation's accounts only, the cap without dates.
    void journal()
    {
        env->exec(L("insert into 账户资料(编号,名称,shopid) values (3,'工行',1),(4,'分店现金',2)"));
        const QDate today = QDate::currentDate();
        const QString ins = L("insert into 账户流水(单号,录入日期,业务日期,款项类别,收入金额,支出金额,机号,操作员,账户) values (?,?,?,?,?,?,?,?,?)");
        env->exec(ins, {L("SR01-1"), QDateTime(today, QTime(23, 30)), QDateTime(today, QTime(23, 30)), L("收入"), 500, 0, 1, 1000, 1});
        env->exec(ins, {L("ZC01-1"), today.startOfDay(), today.startOfDay(), L("支出"), 0, 120, 2, 1000, 3});
        env->exec(ins, {L("SR02-1"), today.startOfDay(), today.startOfDay(), L("收入"), 70, 0, 3, 1000, 4});
        clerkOfShop1();

        auto w = window("Txjls");
        QCOMPARE(w->f1->currentText(), L("按账户名称查询"));
        QCOMPARE(w->f2->count(), 3);   // the three accounts of the organisation
        QCOMPARE(column(*w, "单号"), (QStringList{L("ZC01-1"), L("SR01-1")}));
        QCOMPARE(w->boxes[2]->text(), L("￥380.00"));
        QCOMPARE(w->G1->model()->footerText(0), L("收支业务=2 项"));
        QCOMPARE(shown(*w, 0, "账户"), L("工行"));
        boxesSumTheRowsShown(*w);
        shoot(w.get(), "Txjls");

        QVERIFY(Walk::chooseByMouse(w->f2, L("现金")));
        w->t1->setDate(today);
        w->t2->setDate(today);
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), QStringList{L("SR01-1")});
        // by machine number: another organisation's account never shows
        QVERIFY(Walk::chooseByMouse(w->f1, L("按操作机号查询")));
        QCOMPARE(w->f2->count(), 3);
        Walk::type(w->f2, L("3"));
        Walk::click(w->b8);
        QCOMPARE(w->Q1.recordCount(), 0);

        // without 按日期 at most 10000 rows
        env->exec(L("insert into 账户流水(单号,录入日期,业务日期,收入金额,操作员,账户,机号) "
                    "select 'SR01-'||i, now(), now(), 1, 1000, 1, 1 from generate_series(2, 10001) i"));
        QVERIFY(Walk::chooseByMouse(w->f1, L("按操作员查询")));
        QVERIFY(Walk::chooseByMouse(w->f2, L("系统管理员")) || (Walk::type(w->f2, L("系统管理员")), true));
        Walk::click(w->c1);
        Walk::click(w->b8);
        QCOMPARE(w->Q1.recordCount(), 10000);
        QCOMPARE(w->Q1.valueAt(0, L("单号")).toString(), L("ZC01-1"));   // the oldest entered first

        // the export is logged with the value box's text
        ScriptedFileChooser files;
        files.answer(env->home() + L("ls.xlsx"));
        Walk::click(w->b7);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程=?"), {L("导出现金流水（系统管理员）")}), 1);
    }

    // 业务审核: the whole list audited in one batch by the operator, the document
    // then refused a change; unticking un-audits; a number search ignores the state.
    void batchAudit()
    {
        std::unique_ptr<TMain> main = std::make_unique<TMain>();
        const QString sale = L("insert into 销售主表(单号,客户编号,实收金额,销售日期,销售仓库,shopid,录入日期) values (?,5,?,?,1,1,now())");
        const QDate today = QDate::currentDate();
        env->exec(sale, {L("XS01-202605011001"), 300, today});
        env->exec(sale, {L("XS01-202605011002"), -40, today});
        env->exec(sale, {L("XS01-202605011003"), 90, today.addDays(-1)});
        clerkOfShop1();

        main->resize(1200, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->OpenForm(L("Tywsk"));
        auto *w = qobject_cast<InquiryWindow *>(FormRegistry::FindForm(L("Tywsk")));
        QVERIFY(w);
        QCOMPARE(w->Q1.recordCount(), 3);
        QCOMPARE(w->f1->currentText(), L("按单据号查询"));
        // a negative amount stands out
        QVERIFY(w->G1->model()->rowStyle(Walk::rowShowing(w->G1, L("单号"), L("XS01-202605011002"))));
        QVERIFY(!w->G1->model()->rowStyle(Walk::rowShowing(w->G1, L("单号"), L("XS01-202605011001"))));
        QVERIFY(Walk::chooseByMouse(w->f1, L("按科目名称查询")));
        QVERIFY(w->f2->findText(L("销售出仓开单")) >= 0);
        QVERIFY(Walk::chooseByMouse(w->f1, L("按单据号查询")));

        Walk::click(w->batchSelect);
        shoot(w->window(), "Tywsk");
        env->messages().answer(true);
        Walk::click(w->batchWrite);
        QCOMPARE(count(L("select count(*) from 业务审核 where 审核<>0 and 审核员=1001")), 3);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程=?"), {L("批量审核单据（）")}), 1);
        QCOMPARE(w->Q1.recordCount(), 0);   // reopened: nothing left unaudited

        // a number search finds audited documents whatever the state says
        Walk::click(w->radios[0][1]);
        Walk::type(w->f2, L("1001"));
        w->c1->setChecked(false);
        Walk::click(w->b8);
        QCOMPARE(column(*w, "单号"), QStringList{L("XS01-202605011001")});
        // ... and its 修改 is refused (the administrator may open sales documents)
        G.OperatorId = 1000;
        QVERIFY(Walk::doubleClickRow(w->G1, 0, L("单号")));
        auto *bill = FormRegistry::FindForm(L("Txscc"));
        QVERIFY(bill);
        Walk::click(bill->findChild<QPushButton *>(L("b3")));
        QCOMPARE(env->messages().last(), L("业务单据已审核,如要修改或删除须先执行业务反审核操作~!"));

        // unticked and written: un-audited, by whoever unticked it
        QVERIFY(Walk::clickRow(w->G1, 0, L("审核")));
        Walk::key(w->G1->view(), Qt::Key_Space);
        QCOMPARE(Sql::toInt(w->Q1.valueAt(0, L("审核"))), 0);
        env->messages().answer(true);
        Walk::click(w->batchWrite);
        QCOMPARE(count(L("select 审核员 from 业务审核 where 单号='XS01-202605011001' and 审核=0")), 1000);
        QCOMPARE(count(L("select count(*) from 业务审核 where 审核<>0")), 2);
        // an empty number lists every number within the state
        Walk::type(w->f2, QString());
        Walk::click(w->b8);
        QCOMPARE(w->Q1.recordCount(), 1);
        main.reset();
    }

    // A row the database refuses rolls the whole batch back: nothing written,
    // no log line, the ticks kept; declining the question writes nothing either.
    void batchAuditRefused()
    {
        const QString sale = L("insert into 销售主表(单号,客户编号,实收金额,销售日期,销售仓库,shopid,录入日期) values (?,5,10,now(),1,1,now())");
        for (const char *no : {"XS01-1", "XS01-2", "XS01-3"})
            env->exec(sale, {L(no)});
        env->exec(L("create function refuse_audit() returns trigger language plpgsql as $$ begin "
                    "if new.单号 = 'XS01-2' then raise exception '不能审核' using errcode = 'check_violation'; end if; return new; end $$"));
        env->exec(L("create trigger refuse_audit before update on 业务审核 for each row execute function refuse_audit()"));
        const QString before = env->scalar(L("select string_agg(t::text, '|' order by autoid) from 业务审核 t")).toString();

        auto w = window("Tywsk");
        shoot(w.get(), "Tywsk-open");
        Walk::click(w->batchSelect);
        env->messages().answer(false);
        Walk::click(w->batchWrite);
        env->messages().answer(true);
        Walk::click(w->batchWrite);
        QCOMPARE(env->messages().last(), L("不能审核"));
        QCOMPARE(env->scalar(L("select string_agg(t::text, '|' order by autoid) from 业务审核 t")).toString(), before);
        QCOMPARE(count(L("select count(*) from 操作流程 where 操作流程 like '批量审核%'")), 0);
        for (int r = 0; r < w->Q1.recordCount(); ++r)
            QVERIFY(Sql::toInt(w->Q1.valueAt(r, L("审核"))) != 0);
        // nothing listed: nothing to select
        w->Q1.close();
        Walk::click(w->batchSelect);
        QCOMPARE(env->messages().last(), L("查询组件尚未打开~!"));
    }
};

QTEST_MAIN(TstInquiries)
#include "tst_inquiries.moc"
