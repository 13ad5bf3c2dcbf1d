// Benchmark of the income and expense vouchers, bank transfers and partner
// loans (run by hand through bench/money-bench.sh): save, change and delete of
// each, and the loan list's 所有未结算 and 查询, on a small set and on one with
// 2,000,000 journal rows, 100,000 partners and 100,000 loans.
#include "Globals.h"
#include "IncomeBill.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Twlgz.h"
#include "Tyhzz.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"
#include "Messages.h"

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }

// Sorting a copy leaves the samples alone. With 5 rounds the median is index 2 of the sorted five,
// and an empty vector has no middle.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Holds one kind's samples, one of each step per round, appended by add in round order.
struct Steps {
    QVector<double> save, change, remove;
    void add(double s, double c, double r) { save << s; change << c; remove << r; }
};

// Returns the milliseconds since the last start or restart and then restarts the timer, so
// back-to-back calls time back-to-back steps.
double ms(QElapsedTimer &t)
{
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

void must(bool ok, const char *what)
{
    // Stops the run, naming the step and the last message the scripted message sink recorded. The
    // cast requires that sink to be the current one.
    if (!ok)
        qFatal("%s failed: %s", what, qPrintable(static_cast<ScriptedMessages &>(Messages::current()).last()));
}

// Journal rows up to `journal`, partners up to `partners` and loans up to
// `loans` (nine in ten settled, with their settlement, reconciliation and audit rows).
void seed(TestEnv &env, int journalFrom, int journal, int partnerFrom, int partners, int loanFrom, int loans)
{
    env.exec(L("set statement_timeout = 0"));
    // The replica role keeps ordinary triggers from firing during these inserts, so the derived
    // totals are recomputed directly once the role is back to origin.
    env.exec(L("set session_replication_role = replica"));
    // Ranges are inclusive. Each call starts where the previous one ended, so the large seed adds
    // to the small one instead of repeating its numbers.
    env.exec(L("insert into 联系资料(编号,名称,类别) select g, '单位'||lpad(g::text,6,'0'), '往来客商' from generate_series(?::int,?::int) g"),
             {partnerFrom, partners});
    env.exec(L("insert into 账户流水(单号,录入日期,业务日期,款项类别,款项说明,账户,收入金额,支出金额) "
               "select 'SR01-2025'||lpad(g::text,8,'0'), timestamp '2025-01-01' + (g % 365) * interval '1 day', "
               "timestamp '2025-01-01' + (g % 365) * interval '1 day', '其它收入', '现金', 1 + g % 2, 10, 0 "
               "from generate_series(?::int,?::int) g"),
             {journalFrom, journal});
    // Loans go to partners 2 + g % (partners - 1), which is 2..100 on the small set. g % 10 = 0
    // leaves a loan open, with 结算金额 0 and 结算 0, and its due date's base is one month after the
    // loan date's.
    env.exec(L("insert into 往来挂账(单号,流水号,挂账日期,往来单位,业务类别,借出金额,结算金额,结算,结算期限,期限日期,账户,挂账账户,经手人,操作员,shopid) "
               "select 'GZ01-2025'||lpad(g::text,8,'0'), 'N'||g, timestamp '2025-01-01' + (g % 365) * interval '1 day', 2 + g % (?::int - 1), '借出', "
               "100, case when g % 10 = 0 then 0 else 100 end, case when g % 10 = 0 then 0 else -1 end, 30, "
               "timestamp '2025-02-01' + (g % 365) * interval '1 day', 0, 0, 1, 1000, 1 from generate_series(?::int,?::int) g"),
             {partners, loanFrom, loans});
    // Only this call's loans get settlement rows. The bounds are the numbers of loanFrom - 1 and
    // loans padded to eight digits, ending in 00000100 and 00100000 for the large set, and the
    // equal width makes string order match numeric order.
    env.exec(L("insert into 借贷结算(单号,往来单位,项目,类别,应收金额,已收金额,结算,业务日期,shopid) "
               "select 单号, 往来单位, 10906, '应收', 借出金额, 结算金额, 结算, 挂账日期, 1 from 往来挂账 where 单号 > ? and 单号 <= ?"),
             {L("GZ01-2025") + QString::number(loanFrom - 1).rightJustified(8, QLatin1Char('0')),
              L("GZ01-2025") + QString::number(loans).rightJustified(8, QLatin1Char('0'))});
    // The not exists check, like the on conflict do nothing below, skips loans that a previous
    // call already covered.
    env.exec(L("insert into 往来对账(单号,业务日期,业务编号,往来单位,借方金额,shopid) "
               "select 单号, 挂账日期, 90504, 往来单位, 借出金额, 1 from 往来挂账 where 单号 like 'GZ01-2025%' "
               "and not exists (select 1 from 往来对账 r where r.单号 = 往来挂账.单号)"));
    env.exec(L("insert into 业务审核(单号,审核,业务编号,业务日期,金额) "
               "select 单号, 0, 90504, 挂账日期, 借出金额 from 往来挂账 where 单号 like 'GZ01-2025%' on conflict do nothing"));
    env.exec(L("set session_replication_role = origin"));
    // Account balances and partner debts are set straight from the seeded journal and settlement
    // rows, since those rows were inserted with ordinary triggers off.
    env.exec(L("update 账户资料 a set 金额 = coalesce((select sum(收入金额-支出金额) from 账户流水 j where j.账户=a.编号),0)"));
    env.exec(L("update 联系资料 c set 欠款 = s.open from (select 往来单位, sum(应收金额-已收金额) open from 借贷结算 group by 1) s "
               "where s.往来单位 = c.编号"));
    env.exec(L("analyze"));
}

// Each array is indexed by kind in the order income, expense, transfer, loan, which is also the
// order main prints.
struct Figures {
    double save[4], change[4], remove[4];
    double unsettled = 0, search = 0;
    int unsettledRows = 0, searchRows = 0;
};

void measureIncome(Steps &s, bool income)
{
    // Tsryw is used for income and Tkzyw for expense. Both go through the same IncomeBill path,
    // with subjects 301 or 401, which main inserts.
    std::unique_ptr<IncomeBill> f(income ? static_cast<IncomeBill *>(new Tsryw) : new Tkzyw);
    IncomeBillRoad &r = f->bill();
    f->b2Click();
    r.header.setValue(L("账户"), 1);
    r.header.setValue(L("经手人"), 1);
    IncomeBillRoad::Box where;
    for (int i = 0; i < 5; ++i)
        must(r.AddLine(income ? 301 : 401, L("科目"), 1, L("业务部"), L("说明"), L("12.5"), &where), "line");
    // Only Save is timed for the first figure. The timer restarts after BeginChange and the edits,
    // so neither of them is counted in the change.
    QElapsedTimer t;
    t.start();
    must(r.Save(), "save");
    const double save = ms(t);
    must(r.BeginChange(nullptr, nullptr), "begin change");
    r.header.setValue(L("账户"), 2);
    r.lines.last();
    // The change drops the last of the five lines and moves the voucher to account 2, so the
    // changed save writes a different account and line count.
    r.lines.remove();
    t.restart();
    must(r.Save(), "change");
    const double change = ms(t);
    // ms restarted the timer after the change, so this figure is the delete alone.
    must(r.Delete(nullptr, nullptr), "delete");
    s.add(save, change, ms(t));
}

void measureTransfer(Steps &s)
{
    Tyhzz f;
    DocumentRoad &r = f.road();
    f.b2Click();
    r.header.setValue(L("转出账户"), 1);
    r.header.setValue(L("转入账户"), 2);
    r.header.setValue(L("经手人"), 1);
    r.header.setValue(L("金额"), Money::fromInt(40).toVariant());
    QElapsedTimer t;
    t.start();
    must(r.Save(), "save");
    const double save = ms(t);
    must(r.BeginChange(nullptr, nullptr), "begin change");
    // The change swaps the two accounts and keeps the amount of 40.
    r.header.setValue(L("转出账户"), 2);
    r.header.setValue(L("转入账户"), 1);
    t.restart();
    must(r.Save(), "change");
    const double change = ms(t);
    must(r.Delete(nullptr, nullptr), "delete");
    s.add(save, change, ms(t));
}

void measureLoan(Steps &s)
{
    Twlgz f;
    LoanRoad &r = f.loan();
    f.b2Click();
    r.SetKind(L("借出"));
    r.header.setValue(L("往来单位"), 1);
    r.SetPosting(true);
    r.header.setValue(L("挂账账户"), 1);
    r.header.setValue(L("经手人"), 1);
    r.header.setValue(L("借出金额"), Money::fromInt(1000).toVariant());
    QElapsedTimer t;
    t.start();
    must(r.Save(), "save");
    const double save = ms(t);
    // Unlike the other kinds, the loan's change and delete are passed the form's two badges.
    must(r.BeginChange(f.auditBadge, f.settleBadge), "begin change");
    r.header.setValue(L("借出金额"), Money::fromInt(900).toVariant());
    t.restart();
    must(r.Save(), "change");
    const double change = ms(t);
    must(r.Delete(f.auditBadge, f.settleBadge), "delete");
    s.add(save, change, ms(t));
}

Figures measure(int rounds)
{
    Steps steps[4];
    QVector<double> unsettled, search;
    Figures out;
    for (int round = 0; round < rounds; ++round) {
        measureIncome(steps[0], true);
        measureIncome(steps[1], false);
        measureTransfer(steps[2]);
        measureLoan(steps[3]);
        // A fresh loan list window is used each round. 所有未结算 and 查询 are timed separately, and
        // their row counts are the last round's.
        Twlgz f;
        QElapsedTimer t;
        t.start();
        f.b_unsettledClick();
        unsettled << ms(t);
        out.unsettledRows = f.road().header.recordCount();
        // The search text follows the seeded partner names, '单位' followed by six digits.
        f.e_search->setText(L("单位00012"));
        t.restart();
        f.b8Click();
        search << ms(t);
        out.searchRows = f.road().header.recordCount();
    }
    for (int k = 0; k < 4; ++k) {
        out.save[k] = median(steps[k].save);
        out.change[k] = median(steps[k].change);
        out.remove[k] = median(steps[k].remove);
    }
    out.unsettled = median(unsettled);
    out.search = median(search);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(L("insert into 联系资料(编号,名称,类别) values (1,'目标单位','往来客商')"));
    env.exec(L("insert into 雇员资料(编号,名字) values (1,'张三')"));
    env.exec(L("insert into 会计科目(科目编号,科目名称,所属科目,对应业务) values (301,'营业外收入',0,90306),(401,'办公费用',0,90307)"));
    const int rounds = 5;
    // The small set has journal rows 1..2000, partners 2..100 and loans 1..100; partner 1 and both
    // subjects already exist.
    seed(env, 1, 2000, 2, 100, 1, 100);
    const Figures small = measure(rounds);
    // The large seed continues from where the small one stopped, so the large figures run on the
    // small rows plus the new ones.
    seed(env, 2001, 2000000, 101, 100000, 101, 100000);
    const Figures large = measure(rounds);

    std::printf("median of %d rounds, milliseconds\n", rounds);
    std::printf("%-40s %10s %10s %8s\n", "", "small", "large", "ratio");
    auto line = [](const QString &what, double a, double b) {
        // The ratio is large over small, so 1.00 means the bigger set cost nothing extra.
        std::printf("%-40s %10.1f %10.1f %8.2f\n", qPrintable(what), a, b, b / a);
    };
    const char *kinds[] = {"income", "expense", "transfer", "loan"};
    for (int k = 0; k < 4; ++k) {
        line(QString::fromLatin1(kinds[k]) + QStringLiteral(": save"), small.save[k], large.save[k]);
        line(QString::fromLatin1(kinds[k]) + QStringLiteral(": change"), small.change[k], large.change[k]);
        line(QString::fromLatin1(kinds[k]) + QStringLiteral(": delete"), small.remove[k], large.remove[k]);
    }
    line(QStringLiteral("loans: all unsettled (%1 / %2 rows)").arg(small.unsettledRows).arg(large.unsettledRows), small.unsettled,
         large.unsettled);
    line(QStringLiteral("loans: search (%1 / %2 rows)").arg(small.searchRows).arg(large.searchRows), small.search, large.search);
    return 0;
}
