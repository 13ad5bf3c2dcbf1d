// The employee archive: department and position choice, the checks in their
// order, the save with its log line, the organisation scope of lists and
// searches, and the columns that keep an employee from deletion.
#include "FileChooser.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tgy.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "Libraries.h"

class TstEmployees : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    ScriptedMessages &messages() { return env->messages(); }
    int count(const QString &sql) { return Sql::toInt(env->scalar(sql)); }
    QString lastLog() { return env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Shop 2 is added so that department 5 and the second employee can belong to an
        // organisation other than the record's own.
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'东区分店')"));
        env->exec(QStringLiteral("insert into 部门资料(编号,名称,所属,负责人,电话,shopid) values(3,'销售一组',1,'张','1',1),(5,'东区门店',2,'王','3',2)"));
        // overriding system value lets the position keys be given by hand, so the tests can refer
        // to positions 1, 2 and 3 by number: two under department 3, one under department 5.
        env->exec(QStringLiteral("insert into 部门职位(编号,部门,职位) overriding system value values(1,3,'组长'),(2,3,'业务员'),(3,5,'店长')"));
        // Employee 1 sits in department 3 of shop 1 and employee 2 in department 5 of shop 2, so
        // the employee saved in the first test is expected to take key 3.
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,部门代码,岗位代码,联系电话,家庭地址,shopid) values"
                                 "(1,'陈一',3,1,'13800001111','广州天河',1),(2,'林二',5,3,'13900002222','东莞',2)"));
    }
    // Releasing the environment after each test keeps one test's rows and messages from reaching
    // the next, since init builds a fresh one before every test.
    void cleanup() { env.reset(); }

    void newEmployeeChecksInOrder()
    {
        // Opened before the form is built, so the record count compared after the save takes in
        // the new row.
        DM->OpenIfClosed(DM->Qemp);
        Tgy f;
        QVERIFY(f.detail->isHidden());
        f.b1->click();
        QVERIFY(!f.detail->isHidden());
        // The new record starts at key 3, one past the two employees inserted by init.
        QCOMPARE(f.Q1.key(), 3);
        QCOMPARE(f.cb6->count(), 0);   // no position before a department
        // Clicks once more and returns the latest message, so each step reads the one check that
        // now stops the save; the order of the steps below is the order the checks run in.
        const auto refusal = [&] {
            f.b1->click();
            return messages().last();
        };
        QCOMPARE(refusal(), QStringLiteral("雇员名字不能为空,请重新输入!"));
        f.e2->setText(QStringLiteral("陈一"));
        messages().clear();
        QCOMPARE(refusal(), QStringLiteral("婚姻状况不能为空,请重新输入!"));
        // A name that already exists only warns: the duplicate notice comes first, and the save
        // still stops at the next empty field.
        QCOMPARE(messages().texts().first(), QStringLiteral("雇员 - 陈一 - 已存在,检查是否同属一人,系统允许雇员名字相同~!"));
        f.cb4->setCurrentIndex(0);
        QCOMPARE(refusal(), QStringLiteral("学历不能为空,请重新输入!"));
        f.cb3->setCurrentIndex(4);
        QCOMPARE(refusal(), QStringLiteral("性别不能为空,请重新输入!"));
        f.cb2->setCurrentIndex(0);
        QCOMPARE(refusal(), QStringLiteral("入职日期不能为空,请重新输入!"));
        f.e4->setText(QStringLiteral("2024-03-01"));
        QCOMPARE(refusal(), QStringLiteral("出生日期不能为空,请重新输入!"));
        // Month 13 is no date, so the field counts as empty and the same refusal comes back.
        f.e3->setText(QStringLiteral("1990-13-01"));   // no such date
        QCOMPARE(refusal(), QStringLiteral("出生日期不能为空,请重新输入!"));
        f.e3->setText(QStringLiteral("1990-12-01"));
        QCOMPARE(refusal(), QStringLiteral("入职部门不能为空,请重新输入!"));

        // the tree offers the record's organisation; its choice filters the positions
        f.b7->click();
        QVERIFY(!f.tv1->isHidden());
        // Department 5 belongs to shop 2, so the tree built for this shop-1 record must not list
        // it.
        QVERIFY(f.tv1->findItems(QStringLiteral("东区门店"), Qt::MatchRecursive).isEmpty());
        f.ChooseDepartment(3);
        QVERIFY(f.tv1->isHidden());
        QCOMPARE(f.e16->text(), QStringLiteral("销售一组"));
        // Choosing department 3 fills the positions with its two rows from init.
        QCOMPARE(f.cb6->count(), 2);
        QCOMPARE(refusal(), QStringLiteral("工作职务不能为空,请重新输入!"));
        // Index 1 ends up as position key 2, as the stored row checked after the save shows.
        f.cb6->setCurrentIndex(1);
        f.c2->setChecked(true);
        // With the tick set, an empty leaving date is refused; unticking and then typing a date
        // shows the date is still stored.
        QCOMPARE(refusal(), QStringLiteral("离职日期不能为空,请重新输入!"));
        f.c2->setChecked(false);
        f.e13->setText(QStringLiteral("2025-01-31"));   // a date without the tick is kept
        messages().clear();
        f.b1->click();
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        QCOMPARE(messages().texts().last(), QStringLiteral("是否保存雇员资料 - 陈一 ? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(lastLog(), QStringLiteral("新增雇员资料（陈一）"));
        // One row with key 3, department 3, position 2 and the date typed without the tick proves
        // every chosen value reached the table.
        QCOMPARE(count(QStringLiteral("select count(*) from 雇员资料 where 编号=3 and 部门代码=3 and 岗位代码=2 and 离职日期='2025-01-31'")), 1);
        QCOMPARE(DM->Qemp.recordCount(), 3);
        QVERIFY(f.c1->isChecked());
    }

    void anotherOrganisationClearsDepartmentAndPosition()
    {
        Tgy f;
        QVERIFY(f.Q1.locate(1));
        f.b2->click();
        QCOMPARE(f.cb6->count(), 2);   // the positions of the employee's own department
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // handler that a user's choice would run.
        f.cb5->setCurrentIndex(f.cb5->findData(2));
        emit f.cb5->activated(f.cb5->currentIndex());
        // A change of organisation clears both codes to -1 and blanks the department text, since
        // the old department belongs to shop 1.
        QCOMPARE(f.Q1.integer(QStringLiteral("部门代码")), -1);
        QCOMPARE(f.Q1.integer(QStringLiteral("岗位代码")), -1);
        QCOMPARE(f.e16->text(), QString());
        f.b7->click();
        // Only department 5 of shop 2 is offered after the change.
        QCOMPARE(f.tv1->topLevelItemCount(), 1);
        QCOMPARE(f.tv1->topLevelItem(0)->text(0), QStringLiteral("东区门店"));
        f.b2->click();
        // After the second b2 click the record shows department 3 again, so the cleared codes
        // never reached the table.
        QCOMPARE(f.Q1.integer(QStringLiteral("部门代码")), 3);
    }

    // The opening list shows the operator's organisation; the searches follow
    // the sharing of contacts between organisations, whatever the operator may see.
    void searchesFollowContactSharing()
    {
        // an operator who sees every organisation, contacts not shared: the
        // list shows both, a search only his own organisation's employees
        G.ContactShopFilter = QStringLiteral(" and shopid=1");
        Tgy f;
        // Both employees are listed although ContactShopFilter names shop 1: the opening list does
        // not use that filter.
        QCOMPARE(f.Q1.list.recordCount(), 2);
        f.cb1->setCurrentIndex(EmployeeArchive::ByPhoneOrAddress);
        f.e0->setText(QStringLiteral("东莞"));
        f.b6->click();
        // Only shop 1 is searched, and the matching address belongs to the shop-2 employee, so
        // nothing is found.
        QCOMPARE(f.Q1.list.recordCount(), 0);
        f.cb1->setCurrentIndex(EmployeeArchive::All);
        // The All mode disables the search text and still keeps to shop 1, which gives one row.
        QVERIFY(!f.e0->isEnabled());
        f.b6->click();
        QCOMPARE(f.Q1.list.recordCount(), 1);
        QCOMPARE(f.Q1.text(QStringLiteral("名字")), QStringLiteral("陈一"));

        // an operator of organisation 2, contacts shared: his own in the list,
        // every organisation's in a search
        G.OperatorShopId = 2;
        G.SeeAllShops = 0;
        G.ShopWhereFilter = QStringLiteral(" where  shopid=2 ");
        G.ShopAndFilter = QStringLiteral(" and shopid=2 ");
        // An empty ContactShopFilter lifts the organisation limit from searches, while the shop
        // filters above still limit the opening list.
        G.ContactShopFilter = QString();
        Tgy g;
        QCOMPARE(g.Q1.list.recordCount(), 1);
        QCOMPARE(g.Q1.text(QStringLiteral("名字")), QStringLiteral("林二"));
        g.cb1->setCurrentIndex(EmployeeArchive::ByNameOrId);
        g.e0->setText(QStringLiteral("陈"));
        g.b6->click();
        // The name search finds the shop-1 employee, whom this operator's list never shows.
        QCOMPARE(g.Q1.list.recordCount(), 1);
        QCOMPARE(g.Q1.text(QStringLiteral("名字")), QStringLiteral("陈一"));
    }

    void exportNeedsItsRight()
    {
        // Records the file names offered to the chooser and returns the scripted answer, so no
        // dialog is shown.
        ScriptedFileChooser files;
        Tgy f;
        G.OperatorId = 1001;
        f.b4->click();
        // Operator 1001 lacks the right: the refusal carries code 235 and no file name is ever
        // proposed.
        QVERIFY(messages().last().contains(QStringLiteral("【代码：235】")));
        QVERIFY(files.proposed.isEmpty());
        G.OperatorId = 1000;
        files.answer(env->home() + QStringLiteral("雇员.xlsx"));
        f.b4->click();
        // With the right, the proposed name starts with the archive title and the file is written
        // at the answered path.
        QVERIFY(files.proposed.value(0).startsWith(QStringLiteral("企业雇员档案")));
        QVERIFY(QFileInfo::exists(env->home() + QStringLiteral("雇员.xlsx")));
    }

    // Every listed column keeps an employee; a transfer's handler does not.
    void employeeNamedByADocumentStays()
    {
        Tgy f;
        QVERIFY(f.Q1.locate(1));
        // Each use gets one row naming employee 1 inside its own transaction, rolled back after
        // the delete attempt, so each use is tested alone and no row is left behind.
        for (const ArchiveUse &u : EmployeeArchive::Uses()) {
            Transaction t(DM->CON1());
            try {
                // the column names the employee; required columns get a plain value
                QStringList cols{u.column};
                QVariantList values{1};
                // Required columns are those that are not nullable, have no default and are not
                // identity; filling only these lets one insert serve every table without knowing
                // its layout.
                QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select column_name, data_type from information_schema.columns "
                                                                   "where table_name=lower(?) and is_nullable='NO' and column_default is null "
                                                                   "and is_identity='NO'"), {u.table});
                while (q.next()) {
                    // The use's own column is already first in the list with the value 1, so it is
                    // skipped here to avoid naming it twice.
                    if (q.value(0).toString().compare(u.column, Qt::CaseInsensitive) == 0)
                        continue;
                    cols << q.value(0).toString();
                    const QString type = q.value(1).toString();
                    // Text types get T1, timestamps the current time and any other type 0; an
                    // insert that still fails stops the test with the table and the database text.
                    values << (type.contains(QStringLiteral("char")) || type == QStringLiteral("text") ? QVariant(QStringLiteral("T1"))
                               : type.startsWith(QStringLiteral("timestamp")) ? QVariant(QDateTime::currentDateTime()) : QVariant(0));
                }
                QStringList marks;
                // One placeholder per column, so the values bind in the same order as the columns.
                for (int i = 0; i < cols.size(); ++i)
                    marks << QStringLiteral("?");
                env->exec(QStringLiteral("insert into %1(%2) values(%3)").arg(u.table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), values);
            } catch (const DbError &e) {
                QFAIL(qPrintable(u.table + QLatin1Char(' ') + e.text));
            }
            messages().clear();
            f.b3->click();
            // Exactly this one message and no other: a refusal for each use, with nothing added.
            QVERIFY2(messages().texts() == QStringList{QStringLiteral("系统业务已有本雇员工数据,不能删除")}, qPrintable(u.table + u.column));
            t.rollback();
        }
        // The count pins the list at 28 uses, so a use added or removed means updating this test.
        QCOMPARE(EmployeeArchive::Uses().size(), 28);
        // 经手人 of 调拨主表 is not among the uses, so this row does not block the delete that follows.
        env->exec(QStringLiteral("insert into 调拨主表(单号,经手人) values('DB01-202601011001',1)"));
        f.b3->click();
        QCOMPARE(messages().last(), QStringLiteral("成功删除员工资料~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 雇员资料 where 编号=1")), 0);
        // The delete leaves its own log line naming the employee.
        QCOMPARE(lastLog(), QStringLiteral("删除员工档案（陈一）"));
    }
};

QTEST_MAIN(TstEmployees)
#include "tst_employees.moc"
