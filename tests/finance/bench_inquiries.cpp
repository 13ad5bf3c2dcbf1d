// Benchmark of the finance inquiries (run by hand through bench/inquiry-bench.sh):
// each window's opening and a partner-name (or account, or number) query filled
// into its grid, against the same SQL fetched bare, and a batch audit of 10,000
// documents against its bare statements. The set holds 10,000 partners,
// 1,000,000 settlement rows (100,000 open), 2,000,000 reconciliation rows,
// 2,000,000 journal rows and 1,000,000 audit rows (100,000 unaudited), spread
// over five years up to today.
#include "Globals.h"
#include "Grid.h"
#include "InquiryWindow.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

QString L(const char *s) { return QString::fromUtf8(s); }

// Sorting a copy leaves the caller's samples alone. On even sizes the upper middle is returned,
// and with 3 rounds that is index 1 of the sorted three. An empty vector has no middle.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void seed(TestEnv &env)
{
    // seeding takes longer than the program's statements may
    env.exec(L("set statement_timeout = 0"));
    // In PostgreSQL the replica role keeps ordinary triggers, foreign-key checks among them, from
    // firing during the bulk inserts. The role goes back to origin before anything is measured.
    env.exec(L("set session_replication_role = replica"));
    env.exec(L("insert into 联系资料(编号,名称,类别) select g, '单位'||lpad(g::text,6,'0'), '往来客商' from generate_series(1,10000) g"));
    env.exec(L("insert into 账户资料(编号,名称,shopid) select g, '账户'||g, 1 from generate_series(3,22) g"));
    // g % 10 = 0 leaves a row unpaid and unsettled, so 100,000 of the 1,000,000 are open. g % 1826
    // steps the date back up to about five years, and the due date is 30 days after it. 1 + g %
    // 10000 spreads the rows over partners 1..10000, with g = 10000 going to partner 1.
    env.exec(L("insert into 借贷结算(单号,往来单位,项目,类别,应收金额,已收金额,结算,业务日期,期限日期,shopid) "
               "select 'XS01-'||lpad(g::text,12,'0'), 1 + g % 10000, 10901, '应收', 100, case when g % 10 = 0 then 0 else 100 end, "
               "case when g % 10 = 0 then 0 else -1 end, localtimestamp(0) - (g % 1826) * interval '1 day', "
               "localtimestamp(0) - (g % 1826 - 30) * interval '1 day', 1 from generate_series(1,1000000) g"));
    // Even g gives a debit of 100 with 90202 and odd g a credit of 100 with 90502. The g % 86400
    // seconds spread the rows within each day.
    env.exec(L("insert into 往来对账(单号,业务日期,业务编号,往来单位,借方金额,贷方金额,shopid) "
               "select 'XS01-'||lpad(g::text,12,'0'), localtimestamp(0) - (g % 1826) * interval '1 day' + (g % 86400) * interval '1 second', "
               "case when g % 2 = 0 then 90202 else 90502 end, 1 + g % 10000, case when g % 2 = 0 then 100 else 0 end, "
               "case when g % 2 = 1 then 100 else 0 end, 1 from generate_series(1,2000000) g"));
    // 3 + g % 20 lands on exactly the twenty accounts 3..22 inserted above.
    env.exec(L("insert into 账户流水(单号,录入日期,业务日期,款项类别,收入金额,支出金额,机号,操作员,账户) "
               "select 'SR01-'||lpad(g::text,12,'0'), d, d, '收入', g % 100, 0, 1 + g % 9, 1000, 3 + g % 20 "
               "from (select g, localtimestamp(0) - (g % 1826) * interval '1 day' + (g % 86400) * interval '1 second' d "
               "from generate_series(1,2000000) g) s"));
    // g % 10 = 0 gives 审核 0, which makes the 100,000 unaudited rows. 金额 runs from -20 to 479, and
    // each 单号 matches a settlement row's.
    env.exec(L("insert into 业务审核(单号,审核,审核员,业务编号,业务日期,金额,说明,操作员,shopid) "
               "select 'XS01-'||lpad(g::text,12,'0'), case when g % 10 = 0 then 0 else -1 end, 1000, 90202, "
               "localtimestamp(0) - (g % 1826) * interval '1 day', g % 500 - 20, '销售', 1000, 1 from generate_series(1,1000000) g"));
    env.exec(L("set session_replication_role = origin"));
    // Planner statistics are refreshed after the load so the measured statements are planned on
    // the real table sizes.
    env.exec(L("analyze"));
    env.exec(L("set statement_timeout = 15000"));
}

// The same statement fetched bare: every value of every row read once.
double bare(const Inquiry::Built &b)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = Sql::exec(DM->CON1(), b.sql, b.params);
    int n = 0;
    const int columns = q.record().count();
    while (q.next())
        for (int i = 0; i < columns; ++i)
            n += q.value(i).isNull() ? 0 : 1;
    // n counts the non-null values read and is never below zero, so this term adds nothing; it
    // only ties the result to the reads.
    return t.nsecsElapsed() / 1e6 + (n < 0 ? 1 : 0);
}

struct Case {
    const char *cls;
    const char *what;
    std::function<void(InquiryWindow &)> query;   // empty: the opening
};

void row(const char *cls, const char *what, double ms, double bareMs, int rows)
{
    // The ratio is the window's time over the bare time, so a zero bare time prints as inf.
    std::printf("%-6s %-26s %8.1f ms  bare %8.1f ms  ratio %5.2f  rows %d\n", cls, what, ms, bareMs, ms / bareMs, rows);
    std::fflush(stdout);
}

// An opening is timed from the window's construction through its first event pass. A query is
// timed from b8Click through the next event pass, after the window has been opened and the case
// has set its filter untimed.
void measure(const Case &c, int rounds)
{
    QVector<double> ours, theirs;
    int rows = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        Inquiry::Built built;
        if (!c.query) {
            t.start();
            InquiryWindow w(*Inquiry::Find(L(c.cls)));
            w.resize(1200, 600);
            w.show();
            QApplication::processEvents();
            ours << t.nsecsElapsed() / 1e6;
            rows = w.Q1.recordCount();
            // Rebuilt from the window's kind and current filter, so the bare run repeats the same
            // SQL and parameters.
            built = Inquiry::Opening(w.kind(), w.CurrentFilter());
        } else {
            InquiryWindow w(*Inquiry::Find(L(c.cls)));
            w.resize(1200, 600);
            w.show();
            QApplication::processEvents();
            c.query(w);
            t.start();
            w.b8Click();
            QApplication::processEvents();
            ours << t.nsecsElapsed() / 1e6;
            rows = w.Q1.recordCount();
            built = Inquiry::Query(w.kind(), w.CurrentFilter());
        }
        theirs << bare(built);
    }
    // Both times are medians over the rounds, while the row count is the last round's.
    row(c.cls, c.what, median(ours), median(theirs), rows);
}

void batchAudit()
{
    InquiryWindow w(*Inquiry::Find(L("Tywsk")));
    w.show();
    QApplication::processEvents();
    const int n = w.Q1.recordCount();
    QElapsedTimer t;
    // Both clicks are timed together. Afterwards every row counted at opening must carry 审核员 1001,
    // the OperatorId main sets before this call, or the run stops.
    t.start();
    w.bsSkinXFormButton1Click();
    w.bsSkinXFormButton3Click();
    QApplication::processEvents();
    const double ours = t.nsecsElapsed() / 1e6;
    if (Sql::toInt(Sql::scalar(DM->CON1(), L("select count(*) from 业务审核 where 审核员=1001"))) != n)
        qFatal("the batch was not written");
    // bare: the same rows back with one statement on the table, and the 10,000 rows read again
    t.restart();
    // Setting the batch back to 审核 0 and 审核员 1000, the seed's values, serves as the bare
    // counterpart and also restores the seeded state.
    Sql::exec(DM->CON1(), L("update 业务审核 set 审核=0, 审核员=1000 where 审核员=1001"));
    bare(Inquiry::Opening(w.kind(), w.CurrentFilter()));
    const double bareMs = t.nsecsElapsed() / 1e6;
    row("Tywsk", "批量选择 + 审核 (batch)", ours, bareMs, n);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnv env;
    G.MoneyFormat = L("￥0.00");
    std::printf("seeding ...\n");
    std::fflush(stdout);
    seed(env);
    // These case queries use text taken from the seeded patterns: 004321 occurs in the name
    // 单位004321, 账户7 is an account name, and 0000012 occurs in numbers such as XS01-000000000012.
    auto type = [](const char *text) { return [text](InquiryWindow &w) { w.f2->setEditText(L(text)); }; };
    const int rounds = 3;
    const QVector<Case> cases{
        {"Tlwjd", "opening (open rows)", {}},
        {"Tlwjd", "partner name, all states", type("004321")},
        {"Twldz", "opening (newest 500)", {}},
        {"Twldz", "partner name, this month", type("004321")},
        {"Twldz", "partner name, no dates",
         [](InquiryWindow &w) {
             w.f2->setEditText(L("004321"));
             w.c1->setChecked(false);
         }},
        {"Txjls", "opening (this month)", {}},
        {"Txjls", "account name, this month", type("账户7")},
        {"Tywsk", "opening (10,000 unaudited)", {}},
        {"Tywsk", "number, this month", type("0000012")},
    };
    for (const Case &c : cases)
        measure(c, rounds);
    G.OperatorId = 1001;
    batchAudit();
    return 0;
}
