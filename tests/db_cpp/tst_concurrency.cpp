// The account set's own work under several connections at once: saves on separate
// connections never wait on each other because of the shared stock queue, two
// settlements of one document cannot settle more than is due, and random work of
// several workstations at once keeps every invariant.
#include "Sql.h"
#include "TestEnv.h"
#include <QFile>
#include <QSqlError>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <thread>

#include "Libraries.h"

namespace {

// One workstation's own connection to the test's account set.
class Station {
public:
    explicit Station(const QString &database)
        : name_(QStringLiteral("station-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        const ServerAddress a = TestEnv::serverAddress(database);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setHostName(a.host);
        db.setPort(a.port);
        db.setUserName(a.user);
        db.setPassword(a.password);
        db.setDatabaseName(a.database);
        if (!db.open())
            throw DbError(db.lastError().text());
    }
    ~Station()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    void exec(const QString &sql, const QVariantList &p = {}) { Sql::exec(db(), sql, p); }

private:
    QString name_;
};

// The SQL tests' fixture (archives and the helpers that write documents the way
// the forms do), without its psql commands.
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

} // namespace

class TstConcurrency : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(fixtureSql());
        // stock to work with: 100 of each product in both warehouses
        env->exec(QStringLiteral("do $$ begin for g in 1..5 loop "
                                 "perform t_ins('进仓主表', jsonb_build_object('单号','JC00-2026010' || g || '1001','进仓仓库',1)); "
                                 "perform t_ins('进仓明细', jsonb_build_object('单号','JC00-2026010' || g || '1001','商品编号',g,'数量',100,'价格',5)); "
                                 "perform t_ins('进仓主表', jsonb_build_object('单号','JC00-2026020' || g || '1001','进仓仓库',2)); "
                                 "perform t_ins('进仓明细', jsonb_build_object('单号','JC00-2026020' || g || '1001','商品编号',g,'数量',100,'价格',5)); "
                                 "end loop; end $$"));
    }
    void cleanup() { env.reset(); }

    // While one workstation's change of a sale is still open, another one queues its
    // own reversal rows and deletes its sale: sharing the queue does not make it wait
    // (the two touch different products, warehouses and customers).
    void queueDoesNotMakeSavesWait()
    {
        env->exec(QStringLiteral("select t_ins('销售主表', '{\"单号\":\"XS01-202601011001\",\"客户编号\":1,\"销售仓库\":1,\"实收金额\":10}'), "
                                 "t_ins('销售明细', '{\"单号\":\"XS01-202601011001\",\"商品编号\":1,\"数量\":2,\"价格\":5}'), "
                                 "t_ins('销售主表', '{\"单号\":\"XS02-202601011001\",\"客户编号\":4,\"销售仓库\":2,\"实收金额\":10}'), "
                                 "t_ins('销售明细', '{\"单号\":\"XS02-202601011001\",\"商品编号\":2,\"数量\":2,\"价格\":5}')"));
        Station a(env->databaseName()), b(env->databaseName());
        a.exec(QStringLiteral("begin"));
        a.exec(QStringLiteral("select t_reverse('XS', 'XS01-202601011001')"));   // empties lskcb and refills it
        a.exec(QStringLiteral("select t_ins('销售明细', '{\"单号\":\"XS01-202601011001\",\"商品编号\":1,\"数量\":3,\"价格\":5}')"));
        b.exec(QStringLiteral("set lock_timeout = 3000"));   // waiting on one of a's locks fails it
        b.exec(QStringLiteral("begin"));
        b.exec(QStringLiteral("select t_reverse('XS', 'XS02-202601011001')"));
        b.exec(QStringLiteral("delete from 销售主表 where 单号 = 'XS02-202601011001'"));
        b.exec(QStringLiteral("commit"));
        a.exec(QStringLiteral("commit"));
        QCOMPARE(env->scalar(QStringLiteral("select 数量::text from 仓库库存 where 仓库=1 and 商品编号=1")).toString(),
                 QStringLiteral("97.0000"));
        QCOMPARE(env->scalar(QStringLiteral("select 数量::text from 仓库库存 where 仓库=2 and 商品编号=2")).toString(),
                 QStringLiteral("100.0000"));
        env->exec(QStringLiteral("select t_check('after both')"));
    }

    // Two workstations settle the whole open amount of one sale at the same time:
    // the second waits for the first and then fails; the sale is paid once.
    void oneDocumentCannotBeSettledTwice()
    {
        env->exec(QStringLiteral("select t_ins('销售主表', '{\"单号\":\"XS01-202601011001\",\"客户编号\":1,\"实收金额\":100}')"));
        Station a(env->databaseName());
        a.exec(QStringLiteral("begin"));
        a.exec(QStringLiteral("select t_ins('收款主表', '{\"单号\":\"SK01-202601011001\",\"往来单位\":1,\"金额\":100}')"));
        a.exec(QStringLiteral("select t_ins('收款明细', '{\"单号\":\"SK01-202601011001\",\"结算单据\":\"XS01-202601011001\",\"本次结算\":100}')"));
        std::atomic<int> outcome{0};   // 1 stored, 2 refused
        std::thread other([&] {
            Station b(env->databaseName());
            try {
                b.exec(QStringLiteral("begin"));
                b.exec(QStringLiteral("select t_ins('收款主表', '{\"单号\":\"SK02-202601011001\",\"往来单位\":1,\"金额\":100}')"));
                b.exec(QStringLiteral("select t_ins('收款明细', '{\"单号\":\"SK02-202601011001\",\"结算单据\":\"XS01-202601011001\",\"本次结算\":100}')"));
                b.exec(QStringLiteral("commit"));
                outcome = 1;
            } catch (const DbError &) {
                outcome = 2;
            }
        });
        QVERIFY(TestEnv::waitForBlockedSession(a.db()));
        QCOMPARE(outcome.load(), 0);   // the second waits on the first's lock
        a.exec(QStringLiteral("commit"));
        other.join();
        QCOMPARE(outcome.load(), 2);
        QCOMPARE(env->scalar(QStringLiteral("select 已收金额::text from 借贷结算 where 单号='XS01-202601011001'")).toString(),
                 QStringLiteral("100.0000"));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 收款主表"))), 1);
        env->exec(QStringLiteral("select t_check('settled once')"));
    }

    // A sale is deleted while a voucher settling part of it is still open on
    // another workstation: the delete waits for the voucher, then sees the
    // payment and is refused. Deleted anyway, the voucher's settlement would
    // have gone with the sale's ledger rows.
    void settledMeanwhileIsNotDeleted()
    {
        env->exec(QStringLiteral("select t_ins('销售主表', '{\"单号\":\"XS01-202601011001\",\"客户编号\":1,\"实收金额\":100}')"));
        Station a(env->databaseName());
        a.exec(QStringLiteral("begin"));
        a.exec(QStringLiteral("select t_ins('收款主表', '{\"单号\":\"SK01-202601011001\",\"往来单位\":1,\"金额\":40}')"));
        a.exec(QStringLiteral("select t_ins('收款明细', '{\"单号\":\"SK01-202601011001\",\"结算单据\":\"XS01-202601011001\",\"本次结算\":40}')"));
        std::atomic<int> outcome{0};   // 1 deleted, 2 refused
        QString refusal;
        std::thread other([&] {
            Station b(env->databaseName());
            try {
                b.exec(QStringLiteral("begin"));
                b.exec(QStringLiteral("select t_delete('XS', 'XS01-202601011001')"));
                b.exec(QStringLiteral("commit"));
                outcome = 1;
            } catch (const DbError &e) {
                refusal = e.text;
                outcome = 2;
            }
        });
        // the delete waits on the voucher's lock
        QTRY_VERIFY_WITH_TIMEOUT(Sql::toInt(env->scalar(QStringLiteral(
                                     "select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'"))) == 1,
                                 30000);
        a.exec(QStringLiteral("commit"));
        other.join();
        QCOMPARE(outcome.load(), 2);
        QVERIFY2(refusal.contains(QStringLiteral("业务单据(XS01-202601011001)已结算全部或部份金额,不能删除")), qPrintable(refusal));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 销售主表"))), 1);
        QCOMPARE(env->scalar(QStringLiteral("select 已收金额::text from 借贷结算 where 单号='XS01-202601011001'")).toString(),
                 QStringLiteral("40.0000"));
        // every voucher line settles a ledger row that holds it
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 收款明细 m where not exists "
                                                       "(select 1 from 借贷结算 b where b.单号 = m.结算单据 and b.类别 = '应收')"))), 0);
        env->exec(QStringLiteral("select t_check('delete refused')"));
    }

    // Several workstations save, change and delete documents of many kinds at once;
    // whatever commits, every invariant holds afterwards.
    void randomWorkOfSeveralStations()
    {
        const int stations = 3, steps = 50;
        std::atomic<int> committed{0};
        std::vector<std::thread> threads;
        for (int s = 0; s < stations; ++s) {
            threads.emplace_back([&, s] {
                Station st(env->databaseName());
                st.exec(QStringLiteral("select setseed(?)"), {0.1 * (s + 1)});
                for (int i = 0; i < steps; ++i) {
                    const QString no = QStringLiteral("%1-20260301%2").arg(s + 10).arg(i + 1000);   // 2 + 15 = 17 characters
                    try {
                        st.exec(QStringLiteral("begin"));
                        st.exec(QStringLiteral(
                            "do $$ declare k text; d text; op integer := t_rand(10); begin "
                            "select t_kind.k into k from t_kind order by random() limit 1; "
                            "if op <= 5 then perform t_new(k, k || '%1'); "
                            "elsif op <= 8 then "
                            "  select 单号 into d from 业务审核 where 单号 like k || '%' order by random() limit 1; "
                            "  if d is not null and not exists (select 1 from 借贷结算 where 单号 = d and (已收金额 <> 0 or 已付金额 <> 0)) then "
                            "    if op <= 6 then perform t_change(k, d); else perform t_delete(k, d); end if; "
                            "  end if; "
                            "elsif op = 9 then perform t_order(case when random() < 0.5 then 'XD' else 'CD' end || '%1'); "
                            "else perform t_voucher(case when random() < 0.5 then 'SK' else 'FK' end || '%1'); "
                            "end if; end $$").arg(no));
                        st.exec(QStringLiteral("commit"));
                        ++committed;
                    } catch (const DbError &) {
                        // a deadlock or a refused settlement: this save rolls back whole
                        try {
                            st.exec(QStringLiteral("rollback"));
                        } catch (const DbError &) {
                        }
                    }
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        QVERIFY2(committed.load() > stations * steps / 2, qPrintable(QString::number(committed.load())));
        env->exec(QStringLiteral("select t_check('after the stations')"));
    }
};

QTEST_MAIN(TstConcurrency)
#include "tst_concurrency.moc"
