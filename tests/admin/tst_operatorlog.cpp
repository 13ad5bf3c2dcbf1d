// The operator log window: whose lines it lists, the text search, the
// deletions, and the number a double-clicked line opens.
#include "AdminFixture.h"
#include "Globals.h"
#include "Grid.h"
#include "Tczrz.h"
#include <QLineEdit>
#include <QtTest>

#include "Libraries.h"

// Exercises the operator log: OperatorLog's static queries, its NumberOfLine extraction and the
// Tczrz window built on them, each test against a new TestEnv. init adds organisation 2 and two
// operators, 1001 in organisation 1 and 1002 in organisation 2. It also writes four log lines on
// successive days, from 1000, 1001, 1002 and 1002, so each expected count traces back to those
// rows. The window test swaps the global OpenBillByNumber hook for a recording lambda and puts the
// previous one back before the deletions.
class TstOperatorLog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int n(const QString &sql) { return count(*env, sql); }
    // Writes one log line straight into the table; the distinct times give the newest-first order
    // a single answer.
    void log(int op, const QString &text, const QString &at)
    {
        env->exec(QStringLiteral("insert into 操作流程(操作员ID,操作流程,操作时间) values(?,?,?)"),
                  {op, text, QDateTime::fromString(at, Qt::ISODate)});
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'分店')"));
        env->exec(QStringLiteral("insert into userfiles(userid,name,nameid,shopid) overriding system value "
                                 "values(1001,'本店甲','a',1),(1002,'分店乙','b',2)"));
        log(1000, QStringLiteral("单张审核（业务单据-XS01-202601011001）"), QStringLiteral("2026-01-01T09:00:00"));
        log(1001, QStringLiteral("新增销售出仓（业务单据-XS01-202601011002）"), QStringLiteral("2026-01-02T09:00:00"));
        log(1002, QStringLiteral("新增采购进仓（业务单据-CG01-202601011001）"), QStringLiteral("2026-01-03T09:00:00"));
        log(1002, QStringLiteral("折扣100%_特价（备注）"), QStringLiteral("2026-01-04T09:00:00"));
    }
    void cleanup() { env.reset(); }

    void listsFollowTheOrganisation()
    {
        DataSet ops, lines;
        // With SeeAllShops 0 and shop 1, organisation 2's operator and his two lines drop out,
        // leaving 2 operators and the two lines of 1000 and 1001.
        G.SeeAllShops = 0;
        G.OperatorShopId = 1;
        OperatorLog::OpenOperators(ops);
        QCOMPARE(ops.recordCount(), 2);
        OperatorLog::OpenLatest(lines);
        QCOMPARE(lines.recordCount(), 2);
        QCOMPARE(lines.text(QStringLiteral("操作人员")), QStringLiteral("本店甲"));   // newest first, with the name
        // the text search covers every organisation
        OperatorLog::Search(lines, QStringLiteral("业务单据"));
        QCOMPARE(lines.recordCount(), 3);
        // % and _ are plain text; letters in any case
        OperatorLog::Search(lines, QStringLiteral("100%_"));
        // Read as wildcards, 100%_ would match all four lines, since each of them holds 100
        // followed by more text; the expected 1 leaves only the 折扣 line.
        QCOMPARE(lines.recordCount(), 1);
        OperatorLog::Search(lines, QStringLiteral("xs01"));
        // Lower-case xs01 still finds both XS01 lines, those of 1000 and 1001.
        QCOMPARE(lines.recordCount(), 2);
        OperatorLog::OpenForOperator(lines, 1002);
        // 1002's two lines come back although organisation 2 lies outside the own shop.
        QCOMPARE(lines.recordCount(), 2);
        G.SeeAllShops = 1;
        OperatorLog::OpenOperators(ops);
        // Seeing all shops adds 1002 to the operators and his two lines to the others, four in
        // all.
        QCOMPARE(ops.recordCount(), 3);
        OperatorLog::OpenLatest(lines);
        QCOMPARE(lines.recordCount(), 4);
    }

    // The expected values show the rule: a line of at least 18 characters yields the 17 characters
    // before its last one, trimmed. 单张审核（业务单据-XS01-202601011001） has 28, so the cut gives exactly
    // the number. The blanks row has 21, so the cut gives two spaces and 15 characters, and
    // trimming leaves the number.
    void numberOfALine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");
        QTest::newRow("a document") << QStringLiteral("单张审核（业务单据-XS01-202601011001）") << QStringLiteral("XS01-202601011001");
        QTest::newRow("blanks trimmed") << QStringLiteral("新增（  CD01-2026010110）") << QStringLiteral("CD01-2026010110");
        // shorter than 18 characters: the whole line, which the opener then refuses
        QTest::newRow("no number") << QStringLiteral("修改操作密码（王五）") << QStringLiteral("修改操作密码（王五）");
        // A long line without a number is cut the same way and yields the tail of its description.
        QTest::newRow("long detail") << QStringLiteral("新增操作员（一个很长的操作员名字而且没有单号的说明文字）")
                                     << QStringLiteral("的操作员名字而且没有单号的说明文字");
    }
    void numberOfALine()
    {
        QFETCH(QString, line);
        QFETCH(QString, number);
        QCOMPARE(OperatorLog::NumberOfLine(line), number);
    }

    void theWindow()
    {
        G.SeeAllShops = 0;
        Tczrz w;
        QCOMPARE(w.windowTitle(), QStringLiteral("操作员日志查询"));
        // The window opens with the same counts as the own-organisation case above: 2 operators
        // and 2 lines.
        QCOMPARE(w.Q1.recordCount(), 2);
        QCOMPARE(w.Q2.recordCount(), 2);

        // an operator's lines
        w.Q1.first();
        w.Q1.next();
        w.OperatorClick();
        QCOMPARE(w.Q2.recordCount(), 1);

        // the search needs a text
        env->messages().clear();
        w.b3Click();
        QCOMPARE(env->messages().last(), QStringLiteral("查找数据为空，查询取消，请先输入查找内容!"));
        w.e1->setText(QStringLiteral("CG01"));
        w.b3Click();
        // CG01 matches only 1002's purchase line, although 1002 belongs to organisation 2.
        QCOMPARE(w.Q2.recordCount(), 1);

        // a double click opens the number the line ends with
        QString opened;
        const auto keep = OperatorLog::OpenBillByNumber;
        // The lambda captures opened by reference, so keep must be put back before opened goes out
        // of scope, or a later double click would write to a dead local.
        OperatorLog::OpenBillByNumber = [&](const QString &no) { opened = no; };
        // The current Q2 row is the CG01 line found above, so the opened number is its 17
        // characters before the closing bracket.
        w.LogDblClick();
        QCOMPARE(opened, QStringLiteral("CG01-202601011001"));
        OperatorLog::OpenBillByNumber = keep;

        // deleting one operator's lines, then all
        env->messages().clear();
        w.Q1.first();   // 本店甲
        // The question names the operator; the default OK answer lets the deletion run and report
        // success.
        w.b1Click();
        QCOMPARE(env->messages().texts(),
                 (QStringList{QStringLiteral("是否删除操作员【本店甲】的所有操作日志记录？ 选择 OK 确定、Cencel 取消！"),
                              QStringLiteral("删除数据成功,按 OK 键返回！")}));
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程 where 操作员ID=1001")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 3);
        // After the deletion the lines view is closed rather than reloaded.
        QVERIFY(!w.Q2.isActive());
        // answer(false) covers only the next question: this b2Click keeps all three rows, and the
        // following one, answered OK, empties the table.
        env->messages().answer(false);
        w.b2Click();
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 3);
        w.b2Click();
        QCOMPARE(n(QStringLiteral("select count(*) from 操作流程")), 0);
    }
};

QTEST_MAIN(TstOperatorLog)
#include "tst_operatorlog.moc"
