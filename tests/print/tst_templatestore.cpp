// The template store page of the settings window: list, search, add, replace,
// delete and preview, each logged; system templates stay.
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TGGSZ.h"
#include "Printing.h"
#include "TestEnv.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "Libraries.h"

class TstTemplateStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Creates the in folder under the test home if needed and writes the bytes to a file there,
    // replacing any earlier file of that name, so several cases can reuse one path; returns the
    // full path for AddFromFile and ReplaceFromFile.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(env->home() + QStringLiteral("in"));
        const QString path = env->home() + QStringLiteral("in/") + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // Builds a minimal template document with one band holding one text item; its description is
    // what AddFromFile stores in ShuoMing, as the check on the new row shows.
    static QByteArray templ(const QString &text)
    {
        return (QStringLiteral(R"({"format":"korvane-report/1","description":"自定义收据","bands":[{"type":"band","height":10,"items":[{"text":")")
                + text + QStringLiteral(R"("}]}]})")).toUtf8();
    }
    // The where text is appended to the SQL as it stands; the default of true counts every row of
    // AcRpt.
    int count(const QString &where = QStringLiteral("true"))
    {
        return Sql::toInt(env->scalar(QStringLiteral("select count(*) from AcRpt where ") + where));
    }
    // Returned in autoid order, so last() is the newest log entry and size() lets a case prove an
    // action logged nothing.
    QStringList log()
    {
        QStringList out;
        QSqlQuery q = Sql::exec(env->dm().CON1(), QStringLiteral("select 操作流程 from 操作流程 order by autoid"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // Scans the rows Q1 holds now and moves the current record to the first match, because
    // DeleteCurrent, ReplaceFromFile and PreviewCurrent all act on the current row; on no match
    // the position is left as it was and false is returned.
    bool locate(TemplateStore &s, const QString &name)
    {
        for (int i = 0; i < s.Q1.recordCount(); ++i)
            if (s.Q1.valueAt(i, QStringLiteral("RptName")).toString() == name) {
                s.Q1.setRecNo(i);
                return true;
            }
        return false;
    }

private slots:
    // Each case gets a fresh TestEnv, and with it a fresh account set; SelectCode picks the
    // settings page a new TGGSZ opens, where 4 gives the template page at index 3 and 2 gives the
    // machines page at index 1.
    void init()
    {
        env = std::make_unique<TestEnv>();
        G.ShopName = QStringLiteral("恒远通电脑城");
        G.SelectCode = 4;
    }
    void cleanup() { env.reset(); }

    void pageAndSearch()
    {
        TGGSZ w;
        QCOMPARE(w.windowTitle(), QStringLiteral("系统打印报表管理"));
        QCOMPARE(w.pages->currentIndex(), 3);
        const int all = count();
        QCOMPARE(w.store.Q1.recordCount(), all);
        // typing searches at once, in names and descriptions, % and _ taken as themselves
        w.e1->setText(QStringLiteral("小票"));
        // The expected number comes from the database with the same words matched in both columns,
        // so the page must search descriptions as well as names.
        QCOMPARE(w.store.Q1.recordCount(), count(QStringLiteral("RptName like '%小票%' or ShuoMing like '%小票%'")));
        QVERIFY(w.store.Q1.recordCount() >= 4);
        w.e1->setText(QStringLiteral("卷纸"));
        QVERIFY(w.store.Q1.recordCount() >= 4);
        w.e1->setText(QStringLiteral("%"));
        // A lone % matches no row, which proves it is not used as a wildcard.
        QCOMPARE(w.store.Q1.recordCount(), 0);
        // not in the 互联网 mode: only 查询 searches there
        G.RunMode = QStringLiteral("互联网");
        w.e1->setText(QString());
        // Still 0: clearing the box in this mode did not search again, so the list still holds the
        // empty result of the % search.
        QCOMPARE(w.store.Q1.recordCount(), 0);
        // Pressing 查询 searches with the now empty text and lists all rows again.
        w.b1->click();
        QCOMPARE(w.store.Q1.recordCount(), all);

        G.SelectCode = 2;
        TGGSZ machines;
        QCOMPARE(machines.windowTitle(), QStringLiteral("机构操作机器管理"));
        QCOMPARE(machines.pages->currentIndex(), 1);

        // The picture is only taken when this variable names a folder; without it the case only
        // runs the checks above.
        const QString dir = qEnvironmentVariable("KORVANE_SHOTS");
        if (!dir.isEmpty()) {
            w.resize(860, 560);
            // Selects the third row so the saved picture shows a highlighted row.
            w.G1->view()->setCurrentIndex(w.G1->model()->index(2, 0));
            w.grab().save(dir + QStringLiteral("/系统打印报表管理.png"));
        }
    }

    void addReplaceAndDelete()
    {
        TemplateStore s;
        s.Open();
        const int before = count();
        ScriptedFileChooser files;
        const QString path = writeFile(QStringLiteral("本店收据.apt"), templ(QStringLiteral("第一版")));
        // A new name is added; Q1 is refreshed and positioned on the new row, as the RptName check
        // below shows.
        QVERIFY(s.AddFromFile(path));
        QCOMPARE(count(), before + 1);
        QCOMPARE(s.Q1.recordCount(), before + 1);
        QCOMPARE(s.Q1.text(QStringLiteral("RptName")), QStringLiteral("本店收据.apt"));
        // a new row takes the database's default delid, so it may be deleted later
        QCOMPARE(Sql::toInt(env->scalar(QStringLiteral("select delid from AcRpt where RptName='本店收据.apt'"))), -1);
        QCOMPARE(env->scalar(QStringLiteral("select ShuoMing from AcRpt where RptName='本店收据.apt'")).toString(), QStringLiteral("自定义收据"));
        QVERIFY(log().last().startsWith(QStringLiteral("新增系统报表（本店收据.apt）")));

        // the same name again would make printing ambiguous
        QVERIFY(!s.AddFromFile(path));
        QCOMPARE(env->messages().last(), QStringLiteral("报表（本店收据.apt）已经存在，请选中该报表后用【导入】更换报表内容~!"));
        QCOMPARE(count(), before + 1);
        // a file that is no template adds nothing
        QVERIFY(!s.AddFromFile(writeFile(QStringLiteral("旧格式.apt"), QByteArray("\x01\x02" "AcReport", 10))));
        QVERIFY(env->messages().last().startsWith(QStringLiteral("报表文件不能导入（旧格式.apt）：")));
        // This one parses but has no bands, so it is refused with its own message.
        QVERIFY(!s.AddFromFile(writeFile(QStringLiteral("空报表.apt"), R"({"format":"korvane-report/1","bands":[]})")));
        QCOMPARE(env->messages().last(), QStringLiteral("报表文件不能导入（空报表.apt）：报表模板没有任何内容"));
        // a name longer than the column holds
        QVERIFY(!s.AddFromFile(writeFile(QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二.apt"), templ(QStringLiteral("x")))));
        QVERIFY(env->messages().last().contains(QStringLiteral("不能超过 25 个字符")));
        QCOMPARE(count(), before + 1);

        // 导入 replaces the document and keeps the name; system templates may be replaced too
        QVERIFY(locate(s, QStringLiteral("销售票据-1.apt")));
        // The file's own name plays no part: the selected row keeps its name and only its document
        // changes.
        QVERIFY(s.ReplaceFromFile(writeFile(QStringLiteral("别的名字.apt"), templ(QStringLiteral("本店版式")))));
        // AcRptDoc is stored as bytes, so convert_from reads it back as UTF-8 text to look for the
        // new item.
        QVERIFY(env->scalar(QStringLiteral("select convert_from(AcRptDoc,'UTF8') from AcRpt where RptName='销售票据-1.apt'"))
                    .toString().contains(QStringLiteral("本店版式")));
        QCOMPARE(count(QStringLiteral("RptName='别的名字.apt'")), 0);
        QVERIFY(log().last().startsWith(QStringLiteral("更换系统报表（销售票据-1.apt）")));
        // and printing uses it
        G.ReportsInDb = 1;
        RecordingReportUi ui;
        // With ReportsInDb set, printing is expected to take the template from AcRpt, so the first
        // drawing op on page one must carry the replaced text.
        QCOMPARE(Printing::PrintReport({0, QStringLiteral("销售票据-1.apt"), {}, {}, false}), PrintOutcome::Printed);
        QCOMPARE(ui.lastDocument.pages[0].ops[0].text, QStringLiteral("本店版式"));

        // a system template cannot be deleted
        const int logged = log().size();
        // The current row is still the system template replaced above.
        QVERIFY(!s.DeleteCurrent());
        QCOMPARE(env->messages().last(), QStringLiteral("系统调用报表,不能删除~!"));
        // another one: asked first; Cancel keeps it
        QVERIFY(locate(s, QStringLiteral("本店收据.apt")));
        // Scripts the next confirmation to be answered with Cancel.
        env->messages().answer(false);
        QVERIFY(!s.DeleteCurrent());
        QCOMPARE(env->messages().last(), QStringLiteral("是否删除报表(本店收据.apt)? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(count(QStringLiteral("RptName='本店收据.apt'")), 1);
        QCOMPARE(log().size(), logged);
        // Asked again, this time without a scripted Cancel, the row is deleted and the list
        // shrinks back to its first count.
        QVERIFY(s.DeleteCurrent());
        QCOMPARE(count(QStringLiteral("RptName='本店收据.apt'")), 0);
        QCOMPARE(s.Q1.recordCount(), before);
        QVERIFY(log().last().startsWith(QStringLiteral("删除系统报表（本店收据.apt）")));
        // a row without delid may be deleted
        env->exec(QStringLiteral("insert into AcRpt(RptName,AcRptDoc,delid) values('无标记.apt','{}',null)"));
        // Reopened so Q1 holds the row inserted directly into the table.
        s.Open();
        QVERIFY(locate(s, QStringLiteral("无标记.apt")));
        QVERIFY(s.DeleteCurrent());

        // an empty list: the no-data message
        s.Search(QStringLiteral("没有这样的报表"));
        QVERIFY(!s.DeleteCurrent());
        QVERIFY(!s.ReplaceFromFile(path));
        QVERIFY(!s.PreviewCurrent());
        QCOMPARE(env->messages().last(), QStringLiteral("没有数据可以进行操作,请先录入数据或进行数据查询!"));
    }

    void addThroughTheDialog()
    {
        TGGSZ w;
        ScriptedFileChooser files;
        const int before = count();
        // No answer is scripted, so the chooser returns nothing and no row is added.
        w.b2->click();   // cancelled
        QCOMPARE(count(), before);
        // the shipped templates were put beside the program to choose from
        QCOMPARE(files.proposed.value(0), ReportEngine::TemplateFolder());
        QVERIFY(QFile::exists(ReportEngine::TemplateFolder() + QStringLiteral("销售票据-2.apt")));
        QFile::copy(ReportEngine::TemplateFolder() + QStringLiteral("销售票据-2.apt"), env->home() + QStringLiteral("分店票据.apt"));
        // Scripts the chooser to return the copied file on the next click.
        files.answer(env->home() + QStringLiteral("分店票据.apt"));
        w.b2->click();
        QCOMPARE(count(), before + 1);
        // The page moves its current row to the template just added.
        QCOMPARE(w.store.Q1.text(QStringLiteral("RptName")), QStringLiteral("分店票据.apt"));
    }

    void previewOpensTheEditor()
    {
        TemplateStore s;
        s.Open();
        QVERIFY(locate(s, QStringLiteral("销售票据-1.apt")));
        RecordingReportUi ui;
        // MachineNo and ServerDateText feed the engine's variables checked below.
        G.MachineNo = 7;
        G.ServerDateText = QStringLiteral("2026-03-05");
        QVERIFY(s.PreviewCurrent());
        // The preview opens the designer, named with the design: prefix and the template name.
        QCOMPARE(ui.opened, QStringList({QStringLiteral("design:销售票据-1.apt")}));
        ReportEngine &e = ReportEngine::instance();
        // Row as source means the engine reads the document from the AcRpt row whose autoid is the
        // current one.
        QCOMPARE(e.source(), ReportEngine::Source::Row);
        QCOMPARE(e.rowId(), s.Q1.integer(QStringLiteral("autoid")));
        // Exactly six variables are set; only machine number and company name are checked by
        // value.
        QCOMPARE(e.variables().size(), 6);
        QCOMPARE(e.variable(QStringLiteral("机器号")), QStringLiteral("7"));
        QCOMPARE(e.variable(QStringLiteral("企业名称")), QStringLiteral("恒远通电脑城"));
        // Previewing leaves the current row where it was.
        QCOMPARE(s.Q1.text(QStringLiteral("RptName")), QStringLiteral("销售票据-1.apt"));
    }
};

// Creates the application and runs every private slot, with init and cleanup around each case.
QTEST_MAIN(TstTemplateStore)
#include "tst_templatestore.moc"
