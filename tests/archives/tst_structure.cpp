// Departments, positions, warehouses and money accounts: the protected nodes of
// the department tree, each page's refusals in their order, the shared lookups
// that change only with a commit, and the organisation scope.
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Tbcy.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "Libraries.h"

namespace {

// Breadth-first search of every level, matching the id stored in column 0 under Qt::UserRole; null
// means the node is absent, which is how a deleted department is checked.
QTreeWidgetItem *findNode(QTreeWidget *tree, int id)
{
    QList<QTreeWidgetItem *> todo;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        todo << tree->topLevelItem(i);
    while (!todo.isEmpty()) {
        QTreeWidgetItem *it = todo.takeFirst();
        if (it->data(0, Qt::UserRole).toInt() == id)
            return it;
        for (int i = 0; i < it->childCount(); ++i)
            todo << it->child(i);
    }
    return nullptr;
}

void chooseData(QComboBox *box, int id)
{
    // findData gives -1 for a missing id, which clears the selection.
    box->setCurrentIndex(box->findData(id));
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
    // signal is emitted by hand to run the form's handler.
    emit box->activated(box->currentIndex());
}

} // namespace

class TstStructure : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    ScriptedMessages &messages() { return env->messages(); }
    int count(const QString &sql) { return Sql::toInt(env->scalar(sql)); }
    // SelectCode is set before construction because the form reads it to choose its page: 1
    // departments, 2 positions, 3 warehouses, 4 accounts.
    std::unique_ptr<Tbcy> open(int code)
    {
        G.SelectCode = code;
        return std::make_unique<Tbcy>();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // A second organisation, 2, so organisation scope and the parent list per organisation can
        // be checked.
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'东区分店')"));
        // 业务部 (1) and 仓储部 (2) are organisation nodes; 销售一组 (3) under 业务部, 一组甲班 (4) under it
        env->exec(QStringLiteral("insert into 部门资料(编号,名称,所属,负责人,电话,shopid) values"
                                 "(3,'销售一组',1,'张','1',1),(4,'一组甲班',3,'李','2',1),(5,'东区门店',2,'王','3',2)"));
    }
    void cleanup() { env.reset(); }

    void titleAndOrganisationNodesAreProtected()
    {
        auto f = open(1);
        QCOMPARE(f->windowTitle(), QStringLiteral("部门资料"));
        QCOMPARE(f->pages->currentIndex(), 0);
        QTreeWidgetItem *title = f->tv1->topLevelItem(0);
        // The tree's top node is the title, with id 0.
        QCOMPARE(title->data(0, Qt::UserRole).toInt(), 0);
        QCOMPARE(findNode(f->tv1, 4)->parent(), findNode(f->tv1, 3));
        const struct {
            int id;
            // A pointer to member selects which button of the department page's set each case
            // presses: b2 to modify, b3 to delete.
            QPushButton *Tbcy::Buttons::*button;
            QString message;
        } cases[] = {
            {0, &Tbcy::Buttons::b2, QStringLiteral("企业架构标题不能修改~!")},
            {0, &Tbcy::Buttons::b3, QStringLiteral("企业架构标题不能删除~!")},
            {1, &Tbcy::Buttons::b2, QStringLiteral("机构名称不能修改~!")},
            {2, &Tbcy::Buttons::b3, QStringLiteral("机构名称不能删除~!")},
        };
        for (const auto &c : cases) {
            f->tv1->setCurrentItem(findNode(f->tv1, c.id));
            // Selecting a tree node moves Q1 to that department's key.
            QCOMPARE(f->Q1.key(), c.id);
            (f->buttons[1].*c.button)->click();
            QCOMPARE(messages().last(), c.message);
            // Each refusal leaves the page browsing, so nothing was opened for editing.
            QCOMPARE(f->Q1.state(), int(Archive::Browse));
        }
        // Still the six rows present after init, so no refused delete removed one.
        QCOMPARE(count(QStringLiteral("select count(*) from 部门资料")), 6);
    }

    void deleteRefusalsInOrder()
    {
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,部门代码,shopid) values(1,'员工一',3,1)"));
        env->exec(QStringLiteral("insert into 部门职位(部门,职位) values(3,'组长')"));
        // The shared department lookup is opened before the form, so it can be checked after the
        // delete.
        DM->OpenIfClosed(DM->Qdepar);
        auto f = open(1);
        const auto tryDelete = [&] {
            f->tv1->setCurrentItem(findNode(f->tv1, 3));
            f->buttons[1].b3->click();
            return messages().last();
        };
        // Refusals come in a fixed order: employees first, then child departments, then positions;
        // each blocker is removed to reach the next.
        QCOMPARE(tryDelete(), QStringLiteral("本部门尚有雇员，不能删除!"));
        env->exec(QStringLiteral("delete from 雇员资料"));
        QCOMPARE(tryDelete(), QStringLiteral("本部门下级尚未删除，请先删除下级部门!"));
        env->exec(QStringLiteral("delete from 部门资料 where 编号=4"));
        QCOMPARE(tryDelete(), QStringLiteral("本部门下级尚有岗位名称，请先删除下级部门!"));
        env->exec(QStringLiteral("delete from 部门职位"));
        messages().clear();
        QCOMPARE(tryDelete(), QStringLiteral("成功删除部门资料~!"));
        // The confirmation is asked before anything is deleted, so after the clear it is the first
        // message.
        QCOMPARE(messages().texts().first(), QStringLiteral("是否删除企业部门(销售一组)? 选择 OK 确定、Cencel 取消！"));
        QCOMPARE(count(QStringLiteral("select count(*) from 部门资料 where 编号=3")), 0);
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(),
                 QStringLiteral("删除企业部门（销售一组）"));
        QVERIFY(!findNode(f->tv1, 3));
        // the shared lookup follows the commit
        bool listed = false;
        for (int r = 0; r < DM->Qdepar.recordCount(); ++r)
            listed |= DM->Qdepar.valueAt(r, QStringLiteral("编号")).toInt() == 3;
        QVERIFY(!listed);
    }

    void newDepartmentChecks()
    {
        DM->OpenIfClosed(DM->Qdepar);
        const int shared = DM->Qdepar.recordCount();
        auto f = open(1);
        f->tv1->setCurrentItem(findNode(f->tv1, 3));
        f->buttons[1].b1->click();
        // A new department takes the next key after the largest, 5, giving 6.
        QCOMPARE(f->Q1.key(), 6);
        // The tree is disabled while a record is being edited.
        QVERIFY(!f->tv1->isEnabled());
        f->e1->setText(QStringLiteral("一组乙班"));
        f->e2->setText(QStringLiteral("赵"));
        f->e4->setText(QStringLiteral("020-1"));
        f->buttons[1].b1->click();
        // Save checks in order: no parent, the title as parent, then a parent with the
        // department's own name.
        QCOMPARE(messages().last(), QStringLiteral("所属部门不能为空!"));
        chooseData(f->cb2, 0);
        f->buttons[1].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("部门架构标题不能作为所属部门,请重新选择~!"));
        chooseData(f->cb2, 3);
        f->e1->setText(QStringLiteral("销售一组"));
        f->buttons[1].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("所属部门不能和部门名称同一名字，请修改部门名称或所属部门"));
        // another organisation: the parent must be chosen again, from that organisation
        chooseData(f->cb1, 2);
        // Changing the organisation resets 所属 to -1 and refills the parent list with that
        // organisation's departments only.
        QCOMPARE(f->Q1.integer(QStringLiteral("所属")), -1);
        QCOMPARE(f->cb2->findData(3), -1);
        QVERIFY(f->cb2->findData(5) >= 0);
        chooseData(f->cb1, 1);
        chooseData(f->cb2, 3);
        f->e1->setText(QStringLiteral("一组乙班"));
        // The shared lookup changes only when the save commits: unchanged here, one more row after
        // it.
        QCOMPARE(DM->Qdepar.recordCount(), shared);   // nothing is seen before the commit
        messages().clear();
        f->buttons[1].b1->click();
        QCOMPARE(messages().texts(), (QStringList{QStringLiteral("是否保存部门资料 - 一组乙班 ? 选择 OK 确定、Cencel 取消！"),
                                                 QStringLiteral("已成功更新部门资料!")}));
        QCOMPARE(DM->Qdepar.recordCount(), shared + 1);
        QCOMPARE(findNode(f->tv1, 6)->parent(), findNode(f->tv1, 3));
        QVERIFY(f->tv1->isEnabled());
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(),
                 QStringLiteral("新增企业部门资料（一组乙班）"));

        // a department never goes under its own branch
        f->tv1->setCurrentItem(findNode(f->tv1, 3));
        f->buttons[1].b2->click();
        // While 3 is edited, the parent list leaves out 3 and its child 4.
        QCOMPARE(f->cb2->findData(4), -1);
        QCOMPARE(f->cb2->findData(3), -1);
        // Set on the record directly, past the list, so only the save check can refuse it.
        f->Q1.setValue(QStringLiteral("所属"), 4);
        f->buttons[1].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("所属部门不能是本部门或本部门的下级部门,请重新选择~!"));
        // Pressing b2 while editing cancels, so the database keeps 所属 1.
        f->buttons[1].b2->click();
        QCOMPARE(env->scalar(QStringLiteral("select 所属 from 部门资料 where 编号=3")).toInt(), 1);
    }

    void positionsAreUniqueWithinTheirDepartment()
    {
        env->exec(QStringLiteral("insert into 部门职位(部门,职位) values(3,'组长'),(4,'班长')"));
        auto f = open(2);
        QCOMPARE(f->windowTitle(), QStringLiteral("部门职位设置"));
        f->tv2->setCurrentItem(findNode(f->tv2, 4));
        // Selecting department 4 lists only its positions.
        QCOMPARE(f->Q2.list.recordCount(), 1);
        // the same name in another department is fine
        f->buttons[2].b1->click();
        // b1 opens the editor and saves when pressed again.
        QVERIFY(!f->editor2->isHidden());
        f->e5->setText(QStringLiteral("组长"));
        f->buttons[2].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("已成功保存部门职位资料!"));
        QVERIFY(f->editor2->isHidden());
        QCOMPARE(count(QStringLiteral("select count(*) from 部门职位 where 部门=4")), 2);
        // not twice in one, whichever department the tree shows
        f->buttons[2].b1->click();
        f->e5->setText(QStringLiteral("班长"));
        // The department is chosen in the editor's list, not in the tree, and uniqueness is
        // checked against that department.
        chooseData(f->cb3, 3);
        f->e5->setText(QStringLiteral("组长"));
        f->buttons[2].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("职位已在所选部门已存在,请重新输入"));
        f->e5->clear();
        f->buttons[2].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("职位名称不能为空,请重新输入!"));
        f->buttons[2].b2->click();
        // nor by renaming one
        f->Q2.list.first();
        QCOMPARE(f->Q2.text(QStringLiteral("职位")), QStringLiteral("班长"));
        f->buttons[2].b2->click();
        f->e5->setText(QStringLiteral("组长"));
        f->buttons[2].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("职位已在所选部门已存在,请重新输入"));
        f->buttons[2].b2->click();

        // a position held by an employee stays
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字,部门代码,岗位代码,shopid) "
                                 "select 1,'员工一',4,编号,1 from 部门职位 where 职位='班长'"));
        f->buttons[2].b3->click();
        QCOMPARE(messages().last(), QStringLiteral("本岗位尚有雇员，不能删除!"));
        // The last row, the 组长 added above, holds no employee and is deleted.
        f->Q2.list.last();
        f->buttons[2].b3->click();
        QCOMPARE(messages().last(), QStringLiteral("成功删除部门岗位~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 部门职位 where 部门=4")), 1);
    }

    void warehouseWithLedgerRowsStays()
    {
        env->exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values(2,'分仓',1),(3,'旧仓',1)"));
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名) values(1,'甲')"));
        // Warehouse 2 appears in a 商品流通 row and warehouse 3 only in a 仓库库存 row of quantity 0.
        env->exec(QStringLiteral("insert into 商品流通(类型,单号,商品编号,进数量,进出仓) values('库存调整','X',1,0,2)"));
        env->exec(QStringLiteral("insert into 仓库库存(仓库,商品编号,数量) values(3,1,0)"));
        DM->OpenIfClosed(DM->Qware);
        auto f = open(3);
        QCOMPARE(f->windowTitle(), QStringLiteral("企业仓库设置"));
        QCOMPARE(f->Q3.list.recordCount(), 3);
        QVERIFY(f->Q3.locate(2));
        f->buttons[3].b3->click();
        // The ledger row blocks warehouse 2, but the stock row alone does not block warehouse 3.
        QCOMPARE(messages().last(), QStringLiteral("本仓库已产生业务数据，不能删除!"));
        QVERIFY(f->Q3.locate(3));
        f->buttons[3].b3->click();
        QCOMPARE(messages().last(), QStringLiteral("成功删除企业仓库~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 企业仓库")), 2);
        QCOMPARE(DM->Qware.recordCount(), 2);

        // a new one: the shared lookup sees it only once saved, and never when cancelled
        f->buttons[3].b1->click();
        // After 3 was deleted the largest key is 2, so the new warehouse takes 3 again.
        QCOMPARE(f->Q3.key(), 3);
        f->buttons[3].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("请输入仓库名~!"));
        f->e6->setText(QStringLiteral("O'Neil 50% 仓"));
        QCOMPARE(DM->Qware.recordCount(), 2);
        // Cancelling a new warehouse leaves the shared lookup at two rows.
        f->buttons[3].b2->click();
        QCOMPARE(DM->Qware.recordCount(), 2);
        f->buttons[3].b1->click();
        f->e6->setText(QStringLiteral("O'Neil 50% 仓"));
        f->buttons[3].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("已成功保存企业仓库资料!"));
        QCOMPARE(DM->Qware.recordCount(), 3);
        // The quote and percent sign are stored as typed.
        QCOMPARE(env->scalar(QStringLiteral("select 仓库 from 企业仓库 where 编号=3")).toString(), QStringLiteral("O'Neil 50% 仓"));
        f->buttons[3].b3->click();
        QCOMPARE(count(QStringLiteral("select count(*) from 企业仓库 where 编号=3")), 0);
    }

    void accountInTheJournalStays()
    {
        env->exec(QStringLiteral("insert into 账户流水(单号,款项类别,账户,收入金额) values('SR01-202601011001','其它收入',2,500)"));
        auto f = open(4);
        QCOMPARE(f->windowTitle(), QStringLiteral("企业账户设置"));
        // The footer shows the balance from the journal's 500 of income.
        QCOMPARE(f->gv4->model()->footerText(0), QStringLiteral("结余金额：￥500.00"));
        QVERIFY(f->Q4.locate(2));
        f->buttons[4].b3->click();
        QCOMPARE(messages().last(), QStringLiteral("本账户已存在款项交易记录,不可以删除~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 账户资料 where 编号=2")), 1);
        f->buttons[4].b1->click();
        f->buttons[4].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("请输入账户名称"));
        f->e10->setText(QStringLiteral("工商银行"));
        f->e11->setText(QStringLiteral("6222 0000 1111"));
        f->buttons[4].b1->click();
        QCOMPARE(messages().last(), QStringLiteral("已成功保存企业账户资料!"));
        // A new account starts with an empty Money amount, which compares equal to zero.
        QCOMPARE(Money::fromVariant(env->scalar(QStringLiteral("select 金额 from 账户资料 where 编号=3"))), Money());
        QCOMPARE(f->Q4.list.recordCount(), 3);
        QVERIFY(f->Q4.locate(3));
        f->buttons[4].b3->click();
        QCOMPARE(messages().last(), QStringLiteral("成功删除账户资料~!"));
    }

    void operatorOfOneOrganisation()
    {
        env->exec(QStringLiteral("insert into 企业仓库(编号,仓库,shopid) values(2,'东区仓',2)"));
        // An operator of organisation 2 without the see-all setting, with the shop filter as SQL
        // text.
        G.OperatorId = 1001;
        G.OperatorShopId = 2;
        G.ShopIdText = QStringLiteral("2");
        G.SeeAllShops = 0;
        G.ShopWhereFilter = QStringLiteral(" where  shopid=2 ");
        auto d = open(1);
        QStringList ids;
        for (const DepartmentArchive::Node &n : d->Q1.Nodes())
            ids << QString::number(n.id);
        // Only the title node and organisation 2's department 5 are listed.
        QCOMPARE(ids, (QStringList{QStringLiteral("0"), QStringLiteral("5")}));
        auto w = open(3);
        QCOMPARE(w->Q3.list.recordCount(), 1);
        QCOMPARE(w->cb4->count(), 1);
        w->buttons[3].b1->click();
        // A new warehouse is assigned the operator's organisation, 2.
        QCOMPARE(w->Q3.integer(QStringLiteral("shopid")), 2);
    }
};

QTEST_MAIN(TstStructure)
#include "tst_structure.moc"
