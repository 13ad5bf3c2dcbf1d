// The shared operations of the data module on a real account set and a real local file.
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "TestEnv.h"
#include <QSqlDatabase>
#include <QtTest>

#include "Libraries.h"


// Tests the data module's shared operations against a real server connection (CON1) and a local
// file (reached with execLocal and CON2). fillScratchLines puts three sales lines in the local
// 销售明细 table. The tests then post them as stock, copy them field group by field group, or write
// them to the server inside a Transaction, and check what the server holds afterwards. Other tests
// cover account flow rows, lookups, whether a contact is in use, loading a contact into G,
// follow-ups, contact filters and guards. The rest check how a database error becomes a message: a
// refusal gets a reason of its own, and a lost connection gets an offer to reconnect.
class TstDataModule : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Three scratch lines of a sales outbound in the local file.
    void fillScratchLines()
    {
        // Clearing first makes every call leave exactly three lines, whatever a test put there
        // before.
        env->dm().ClearLocalTable(QStringLiteral("销售明细"));
        // The 22 placeholders match the 22 columns; line i gets product i, quantity i.5 (1.5, 2.5,
        // 3.5), price 10.0001 and order number XD01-202612121001, the order that postStockBatch
        // fills.
        const char *sql = "insert into 销售明细(单号,商品编号,数量,价格,品名,类别,单位,规格,料号,条形码,件数,件数量,件单位,"
                          "备注,成本,进价,折扣,折扣金额,实收金额,订单号,质保期,质保天) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        for (int i = 1; i <= 3; ++i)
            env->execLocal(QString::fromUtf8(sql),
                           {QStringLiteral("XS01-202612121001"), i, QStringLiteral("%1.5").arg(i), QStringLiteral("10.0001"),
                            QStringLiteral("品%1").arg(i), QStringLiteral("类"), QStringLiteral("个"), QStringLiteral("规"),
                            QStringLiteral("料"), QStringLiteral("690000%1").arg(i), QStringLiteral("1"), QStringLiteral("12"),
                            QStringLiteral("箱"), QStringLiteral("备注%1").arg(i), QStringLiteral("8"), QStringLiteral("7"),
                            QStringLiteral("95"), QStringLiteral("0.5"), QStringLiteral("9.5"), QStringLiteral("XD01-202612121001"),
                            QStringLiteral("一年"), 365});
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // Direction 1 is in; the test negates the quantity for any other direction, so both 2 and the
    // 0 of the order row are expected to go out.
    void postStockBatch_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("withOrder");
        QTest::newRow("in") << 1 << 0;
        QTest::newRow("out") << 2 << 0;
        QTest::newRow("out with order") << 0 << 1;
    }
    // The database applies each queued row as it is inserted and keeps none.
    void postStockBatch()
    {
        QFETCH(int, direction);
        QFETCH(int, withOrder);
        // A row queued straight into lskcb is applied at once: product 99 in warehouse 1 already
        // shows 1.0000.
        env->exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库) values(99,1,1)"));   // another document's row
        QCOMPARE(env->scalar(QStringLiteral("select 数量::text from 仓库库存 where 仓库=1 and 商品编号=99")).toString(),
                 QStringLiteral("1.0000"));
        // the order the lines came from, 5 of 10 delivered on each line
        for (int i = 1; i <= 3; ++i)
            env->exec(QStringLiteral("insert into 销订明细(单号,商品编号,数量) values('XD01-202612121001',?,10)"), {i});
        // Every order line now has 5 of its 10 delivered.
        env->exec(QStringLiteral("update 销订明细 set 完成数量=5"));
        fillScratchLines();
        env->dm().OpenSql(env->dm().Query2, QStringLiteral("select * from 销售明细 order by autoid"));
        Transaction t(env->dm().CON1());
        // Posts the lines into warehouse 4 inside the transaction; eof afterwards shows the batch
        // walked every line of Query2.
        env->dm().PostStockBatch(env->dm().Query2, direction, 4, withOrder);
        t.commit();
        QVERIFY(env->dm().Query2.eof());

        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from lskcb"))), 0);
        DataSet rows;
        // For each product in warehouse 4 the query also sums 商品流通 in minus out, and reads the
        // 完成数量 of its order line, so stock, ledger and order can be checked together.
        rows.openSql(env->dm().CON1(), QStringLiteral("select s.商品编号, s.数量, "
                                                      "(select sum(进数量-出数量) from 商品流通 l where l.进出仓=s.仓库 and l.商品编号=s.商品编号) as 流通, "
                                                      "(select 完成数量 from 销订明细 o where o.商品编号=s.商品编号) as 完成数量 "
                                                      "from 仓库库存 s where 仓库=4 order by 商品编号"));
        QCOMPARE(rows.recordCount(), 3);
        for (int i = 1; i <= 3; ++i, rows.next()) {
            QCOMPARE(rows.integer(QStringLiteral("商品编号")), i);
            Money qty = Money::fromString(QStringLiteral("%1.5").arg(i));
            if (direction != 1)
                qty = Money() - qty;
            QCOMPARE(rows.money(QStringLiteral("数量")), qty);
            QCOMPARE(rows.money(QStringLiteral("流通")), qty);   // the ledger adds up to the stock
            // With the order, delivered drops by the posted quantity: product 1 gives 5 - 1.5 =
            // 3.5, product 3 gives 5 - 3.5 = 1.5, which is what (4 - i).5 yields; without it, 5
            // stays.
            const Money ordered = Money::fromString(withOrder ? QStringLiteral("%1.5").arg(4 - i) : QStringLiteral("5"));
            QCOMPARE(rows.money(QStringLiteral("完成数量")), ordered);
        }
    }

    // An empty batch queues nothing, and the earlier row for 99 is already applied, so the only
    // stock row is 1/99/1.0000.
    void postStockBatchOfNoLinesLeavesTheQueueEmpty()
    {
        env->exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库) values(99,1,1)"));
        env->dm().ClearLocalTable(QStringLiteral("销售明细"));
        env->dm().OpenSql(env->dm().Query2, QStringLiteral("select * from 销售明细"));
        env->dm().PostStockBatch(env->dm().Query2, 1, 1, 0);
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from lskcb"))), 0);
        QCOMPARE(env->scalar(QStringLiteral("select string_agg(仓库||'/'||商品编号||'/'||数量, ',') from 仓库库存")).toString(),
                 QStringLiteral("1/99/1.0000"));
    }

    // The six flags switch on, in order, goods info, packing, remark, cost, sales and warranty;
    // the four core fields are expected in every row.
    void copyDetailRows_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("copied");
        const QStringList core{"单号", "商品编号", "数量", "价格"};
        QTest::newRow("core only") << QList<int>{0, 0, 0, 0, 0, 0} << core;
        QTest::newRow("goods info") << QList<int>{1, 0, 0, 0, 0, 0} << core + QStringList{"品名", "类别", "单位", "规格", "料号", "条形码"};
        QTest::newRow("packing") << QList<int>{0, 1, 0, 0, 0, 0} << core + QStringList{"件数", "件数量", "件单位"};
        QTest::newRow("remark") << QList<int>{0, 0, 1, 0, 0, 0} << core + QStringList{"备注"};
        QTest::newRow("cost") << QList<int>{0, 0, 0, 1, 0, 0} << core + QStringList{"成本"};
        QTest::newRow("sales") << QList<int>{0, 0, 0, 0, 1, 0} << core + QStringList{"进价", "折扣", "折扣金额", "实收金额", "订单号"};
        QTest::newRow("warranty") << QList<int>{0, 0, 0, 0, 0, 1} << core + QStringList{"质保期", "质保天"};
    }
    void copyDetailRows()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, copied);
        fillScratchLines();
        DataSet source;
        source.openSql(env->dm().CON2(), QStringLiteral("select * from 销售明细 order by autoid"));
        DataSet target;
        target.openEmpty(source.fieldNames());
        env->dm().CopyDetailRows(source, target, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
        QCOMPARE(target.recordCount(), 3);
        // Target and source are walked in step: a copied field must equal the source, and any
        // other field must stay null, with the field's name shown on failure.
        for (target.first(), source.first(); !target.eof(); target.next(), source.next()) {
            for (const QString &f : source.fieldNames()) {
                if (copied.contains(f))
                    QCOMPARE(target.value(f), source.value(f));
                else
                    QVERIFY2(target.value(f).isNull(), qPrintable(f));
            }
        }
    }

    // Quantities 1.5, 2.5 and 3.5 at 10.0001 sum to 7.5 × 10.0001 = 75.00075, so the exact text
    // 75.00075000 shows that no amount was rounded on the way to the server.
    void copyDetailRowsToTheServerKeepsExactAmounts()
    {
        fillScratchLines();
        DataSet source, target;
        source.openSql(env->dm().CON2(), QStringLiteral("select * from 销售明细 order by autoid"));
        target.openSql(env->dm().CON1(), QStringLiteral("select autoid,单号,商品编号,数量,价格 from 销售明细 where 1=0"));
        target.setUpdateTable(QStringLiteral("销售明细"), {QStringLiteral("autoid")});
        Transaction t(env->dm().CON1());
        env->dm().CopyDetailRows(source, target, 0, 0, 0, 0, 0, 0);
        t.commit();
        QCOMPARE(env->scalar(QStringLiteral("select sum(数量*价格)::text from 销售明细")).toString(),
                 QStringLiteral("75.00075000"));
        // A positive autoid on the target after the copy shows the row took the key the database
        // assigned.
        QVERIFY(target.integer(QStringLiteral("autoid")) > 0);   // read back from the database
    }

    // Two saves with the same number and category leave one row holding the second call's text,
    // account and amount; a third with category 预收款 adds a second row, and its entry date is
    // G.ServerDate, not the day passed in.
    void saveAccountFlowRewritesItsCategory()
    {
        const QDate day(2026, 12, 1);
        G.ServerDate = QDate(2026, 12, 12);
        env->dm().SaveAccountFlow(QStringLiteral("SK01-202612121001"), QStringLiteral("业务收款"), QStringLiteral("first"), day,
                                  1, 1000, 2, Money::fromString(QStringLiteral("100.25")), Money());
        env->dm().SaveAccountFlow(QStringLiteral("SK01-202612121001"), QStringLiteral("业务收款"), QStringLiteral("second"), day,
                                  1, 1000, 3, Money::fromString(QStringLiteral("80")), Money());
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 账户流水"))), 1);
        QCOMPARE(env->scalar(QStringLiteral("select 款项说明||'/'||账户||'/'||收入金额 from 账户流水")).toString(),
                 QStringLiteral("second/3/80.0000"));

        env->dm().SaveAccountFlow(QStringLiteral("SK01-202612121001"), QStringLiteral("预收款"), QStringLiteral("other"), day,
                                  1, 1000, 3, Money(), Money::fromString(QStringLiteral("5")));
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 账户流水"))), 2);
        QCOMPARE(env->scalar(QStringLiteral("select 款项说明 from 账户流水 where 款项类别='业务收款'")).toString(),
                 QStringLiteral("second"));
        QCOMPARE(env->scalar(QStringLiteral("select 录入日期::date from 账户流水 where 款项类别='预收款'")).toDate(), G.ServerDate);
    }

    // A key with no row gives 0; the quoted text in the last call is compared as a value, matches
    // nothing and also gives 0.
    void lookupIntOfNoRowIsZero()
    {
        QCOMPARE(env->dm().LookupInt(QStringLiteral("hbws"), QStringLiteral("企业体系"), QStringLiteral("shopid"), 1), 2);
        QCOMPARE(env->dm().LookupInt(QStringLiteral("hbws"), QStringLiteral("企业体系"), QStringLiteral("shopid"), 77), 0);
        // a key value is a value, never SQL
        QCOMPARE(env->dm().LookupInt(QStringLiteral("hbws"), QStringLiteral("企业体系"), QStringLiteral("shop"),
                                     QStringLiteral("x' or '1'='1")), 0);
    }

    // Contact 5 counts as in use once any row names it as partner, customer, supplier, carrier or
    // repairer; rows for 6, or for carrier 15, do not count, so the match is on the whole value.
    void contactInUse_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("unused") << QString() << false;
        QTest::newRow("settlement") << "insert into 借贷结算(往来单位) values(5)" << true;
        QTest::newRow("only as carrier of a return repair") << "insert into 返修管理(单号,物流) values('FX01-202612121001',5)" << true;
        QTest::newRow("repairer") << "insert into 返修管理(单号,返修商) values('FX01-202612121001',5)" << true;
        QTest::newRow("sales outbound") << "insert into 销售主表(单号,客户编号) values('XS01-202612121001',5)" << true;
        QTest::newRow("purchase receipt") << "insert into 采购主表(单号,供应商) values('CG01-202612121001',5)" << true;
        QTest::newRow("payment") << "insert into 付款主表(单号,往来单位) values('FK01-202612121001',5)" << true;
        QTest::newRow("loan") << "insert into 往来挂账(单号,往来单位) values('GZ01-202612121001',5)" << true;
        QTest::newRow("another partner") << "insert into 销售主表(单号,客户编号) values('XS01-202612121001',6)" << false;
        QTest::newRow("carrier 15 is not 5") << "insert into 返修管理(单号,物流) values('FX01-202612121001',15)" << false;
    }
    void contactInUse()
    {
        QFETCH(QString, insert);
        QFETCH(bool, inUse);
        if (!insert.isEmpty())
            env->exec(insert);
        QCOMPARE(env->dm().ContactInUse(QStringLiteral("5")), inUse);
        // In use means exactly one message was shown; not in use means none at all.
        QCOMPARE(env->messages().texts(), inUse ? QStringList{QStringLiteral("系统业务已有本联系人数据,不能删除")} : QStringList{});
    }

    // A known contact fills G's name, VIP number, points and prepayment; an unknown one (6) clears
    // them to empty and zero without showing any message.
    void loadContactOfUnknownPartnerClearsThePrepayment()
    {
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,电话,地址,VIP号,积分,预付款) values(5,'甲','乙','123','地址','V9',12,300.5)"));
        env->dm().LoadContact(QStringLiteral("5"));
        QCOMPARE(G.TmpText1, QStringLiteral("甲"));
        QCOMPARE(G.TmpText5, QStringLiteral("V9"));
        QCOMPARE(G.ContactPoints, 12);
        QCOMPARE(G.ContactPrepaid.toString(), QStringLiteral("300.5000"));
        env->dm().LoadContact(QStringLiteral("6"));
        QCOMPARE(G.TmpText1, QString());
        QCOMPARE(G.ContactPoints, 0);
        QCOMPARE(G.ContactPrepaid, Money());
        QVERIFY(env->messages().shown.isEmpty());
    }

    // The follow-up row takes its shopid from G.OperatorShopId, here 2, and stores the amount as
    // 120.0000.
    void addFollowUpCarriesTheOrganisation()
    {
        G.OperatorShopId = 2;
        env->dm().AddFollowUp(QStringLiteral("BZ01-202612121001"), QStringLiteral("维护业务"), QStringLiteral("换主板"),
                              QDate(2026, 12, 12), QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("1"),
                              QStringLiteral("地"), 3, Money::fromString(QStringLiteral("120")));
        QCOMPARE(env->scalar(QStringLiteral("select shopid||'/'||业务金额 from 业务跟进")).toString(), QStringLiteral("2/120.0000"));
    }

    // A failed read returns false and leaves TempQuery unset.
    void openTempQueryFailureSaysTheReadFailed()
    {
        QVERIFY(!env->dm().OpenTempQuery(QStringLiteral("select * from 不存在的表")));
        QVERIFY(!env->dm().TempQuery);
        // a read that failed says so, with the server's reason, and is no submit failure
        const QString said = env->messages().last();
        QVERIFY2(said.startsWith(QStringLiteral("从主机服务器读取数据不成功（")) && said.contains(QStringLiteral("不存在的表")),
                 qPrintable(said));
    }

    // A statement the database refuses is told as what it is, wherever it is
    // handled; only a connection that is gone is told as a network fault.
    void aRefusalIsNeverANetworkFault_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        const QString head = QStringLiteral("提交数据到主机服务器不成功：");
        const QString check = QStringLiteral(",数据没有保存,请检查录入的数据~!");
        QTest::newRow("value too long") << QStringLiteral("insert into 报价明细(单号,单位) values('BJ1','一二三四五六七')")
                                        << head + QStringLiteral("录入的内容超出数据库允许的长度") + check;
        QTest::newRow("number out of range") << QStringLiteral("insert into 报价明细(单号,数量) values('BJ1',99999999999)")
                                             << head + QStringLiteral("录入的数值超出数据库允许的范围或格式不正确") + check;
        QTest::newRow("same number twice") << QStringLiteral("insert into 报价主表(单号) values('BJ1'),('BJ1')")
                                           << head + QStringLiteral("单号或编号与已有数据重复") + check;
        QTest::newRow("missing value") << QStringLiteral("insert into 报价明细(单号) values(null)")
                                       << head + QStringLiteral("必须录入的数据没有录入") + check;
        QTest::newRow("raised by a function") << QStringLiteral("do $$ begin raise exception 'refused'; end $$")
                                              << head + QStringLiteral("数据库拒绝执行本次操作(代码 P0001),请检查操作是否适当~!");
    }
    void aRefusalIsNeverANetworkFault()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        // The same text is required twice: once from ShowSubmitFailed with no argument inside the
        // catch, and once with the caught error passed in.
        try {
            Transaction t(env->dm().CON1());
            Sql::exec(env->dm().CON1(), sql);
            t.commit();
            QFAIL("the statement was not refused");
        } catch (const DbError &) {
            Messages::ShowSubmitFailed();
        }
        QCOMPARE(env->messages().last(), message);
        // a save's own handler that hands the error over says the same
        try {
            Sql::exec(env->dm().CON1(), sql);
        } catch (const DbError &e) {
            Messages::ShowSubmitFailed(e);
        }
        QCOMPARE(env->messages().last(), message);
    }
    void aConnectionEndedByTheServerIsANetworkFault()
    {
        // A cloned connection ends this connection's backend by its pid, and is closed and removed
        // before the old connection is used again.
        QSqlDatabase con = env->dm().CON1();
        const int pid = Sql::toInt(Sql::scalar(con, QStringLiteral("select pg_backend_pid()")));
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(con, QStringLiteral("terminator"));
            QVERIFY(other.open());
            Sql::exec(other, QStringLiteral("select pg_terminate_backend(?)"), {pid});
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("terminator"));
        bool failed = false;
        try {
            Sql::exec(con, QStringLiteral("select 1"));
        } catch (const DbError &e) {
            failed = true;
            // The error must report connectionLost; the state and text are shown if it does not.
            QVERIFY2(e.connectionLost(), qPrintable(e.sqlState + QLatin1Char(' ') + e.text));
            Messages::ShowSubmitFailed();
        }
        QVERIFY(failed);
        // never told as a refusal of the database: the lost connection is offered again
        const QStringList said = env->messages().texts();
        // The reconnect question must be among the messages, none may speak of a refusal, and the
        // last one says the connection was made again; CON1 is then fetched afresh and must be
        // open or openable.
        QVERIFY2(said.join(QLatin1Char('|')).contains(QStringLiteral("与数据库服务器的连接已断开,是否重新连接？")),
                 qPrintable(said.join(QLatin1Char('|'))));
        for (const QString &t : said)
            QVERIFY2(!t.contains(QStringLiteral("数据库拒绝")), qPrintable(t));
        QCOMPARE(env->messages().last(), QStringLiteral("已重新连接数据库服务器,请再操作一次~!"));
        con = env->dm().CON1();
        QVERIFY(con.isOpen() || con.open());
    }

    // The batch is posted and then a statement on a table that does not exist throws before the
    // commit; afterwards lskcb, 仓库库存 and 商品流通 must all be empty, so none of the batch was kept.
    void failedSaveRollsBackWhole()
    {
        fillScratchLines();
        env->dm().OpenSql(env->dm().Query2, QStringLiteral("select * from 销售明细 order by autoid"));
        try {
            Transaction t(env->dm().CON1());
            env->dm().PostStockBatch(env->dm().Query2, 1, 1, 0);
            env->dm().ExecSql(QStringLiteral("insert into 不存在的表 values(1)"));
            t.commit();
            QFAIL("the save should have failed");
        } catch (const DbError &) {
        }
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from lskcb"))), 0);
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 仓库库存"))), 0);
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select count(*) from 商品流通"))), 0);
    }

    // Of the four contacts, only 1 is 往来客商, not stopped and in shop 1, so FilterContacts(1, 往来客商)
    // leaves it alone; FilterContacts(0, empty) brings all four back.
    void sharedFiltersNarrowToTheOrganisation()
    {
        env->exec(QStringLiteral("insert into 联系资料(编号,类别,名称,stop,shopid) values "
                                 "(1,'往来客商','a',0,1),(2,'往来客商','b',-1,1),(3,'往来客商','c',0,2),(4,'采购供应商','d',0,1)"));
        env->dm().OpenIfClosed(env->dm().Qtxl);
        QCOMPARE(env->dm().Qtxl.recordCount(), 4);
        env->dm().FilterContacts(1, QStringLiteral("往来客商"));
        QCOMPARE(env->dm().Qtxl.recordCount(), 1);
        QCOMPARE(env->dm().Qtxl.text(QStringLiteral("名称")), QStringLiteral("a"));
        env->dm().FilterContacts(0, QString());
        QCOMPARE(env->dm().Qtxl.recordCount(), 4);
    }

    // A line appended but not posted passes the guard; a line under edit is refused with a
    // message; a DataSet never opened counts as having no data.
    void detailGuardLetsANewLinePassButNotAChangedOne()
    {
        fillScratchLines();
        DataSet &q = env->dm().Query2;
        env->dm().OpenSql(q, QStringLiteral("select * from 销售明细"));
        q.append();
        QVERIFY(!Guards::DetailNotReady(q));
        q.cancel();
        q.edit();
        QVERIFY(Guards::DetailNotReady(q));
        QVERIFY(env->messages().last().startsWith(QStringLiteral("明细数据在更改后未真正提交")));
        q.cancel();
        DataSet closed;
        QVERIFY(Guards::NoDataToOperate(closed));
        QCOMPARE(env->messages().last(), QStringLiteral("查询组件尚未打开~!"));
    }

    // With a scripted answer of false, AskCancelled returns true and shows the question with a
    // fixed suffix appended; in 互联网 mode an info message is shown as a plain info box and a
    // question is still shown as a question.
    void questionsAndTheInternetBox()
    {
        env->messages().answer(false);
        QVERIFY(Messages::AskCancelled(QStringLiteral("是否删除")));
        QCOMPARE(env->messages().last(), QStringLiteral("是否删除 选择 OK 确定、Cencel 取消！"));
        QVERIFY(!Messages::AskCancelled(QStringLiteral("是否保存")));
        G.RunMode = QStringLiteral("互联网");
        Messages::ShowInfo(QStringLiteral("x"));
        QCOMPARE(env->messages().shown.last().kind, ScriptedMessages::Shown::PlainInfo);
        Messages::AskCancelled(QStringLiteral("y"));
        QCOMPARE(env->messages().shown.last().kind, ScriptedMessages::Shown::Question);
    }
};

QTEST_MAIN(TstDataModule)
#include "tst_datamodule.moc"
