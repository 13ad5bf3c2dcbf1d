// The product archive: defaults of a new product, the checks in their order,
// the link to a whole-piece product with its price and split, the delete
// refusals, searches, and the batch page (rows saved through the same checks,
// the batch mnemonic update).
#include "Globals.h"
#include "Grid.h"
#include "PickTarget.h"
#include "Sql.h"
#include "TDM.h"
#include "Numbers.h"
#include "TestEnv.h"
#include "Tspgl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "Libraries.h"

namespace {

// Collects 品名 of every record in list order, so a comparison against it checks both which products
// are listed and their order.
QStringList names(const DataSet &d)
{
    QStringList out;
    for (int r = 0; r < d.recordCount(); ++r)
        out << d.valueAt(r, QStringLiteral("品名")).toString();
    return out;
}

// Typing into the search box: each change searches.
void type(QLineEdit *e, const QString &text)
{
    // Appends to what the box already holds, so successive calls build the text like keystrokes
    // and each partial text gets its own search.
    e->setText(e->text() + text);
    // QLineEdit::setText emits textChanged but not textEdited, so the signal is emitted by hand to
    // reach the search connected to user edits.
    emit e->textEdited(e->text());
}

// Linear scan for the record whose 商品编号 equals id; gives -1 when no record matches, and callers
// pass the result straight on as a row.
int rowOf(const DataSet &d, int id)
{
    for (int r = 0; r < d.recordCount(); ++r)
        if (d.valueAt(r, QStringLiteral("商品编号")).toInt() == id)
            return r;
    return -1;
}

} // namespace

// Each test gets a fresh TestEnv from init, seeded with three products, and drops it in cleanup,
// so no test sees rows or messages left by another.
class TstProducts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    ScriptedMessages &messages() { return env->messages(); }
    QVariant scalar(const QString &sql) { return env->scalar(sql); }
    // Runs the query through scalar and converts the single value with Sql::toInt, for the
    // count(*) checks.
    int count(const QString &sql) { return Sql::toInt(scalar(sql)); }
    // The newest 操作流程 row by autoid, so a check after a save or delete sees the log line that
    // action wrote.
    QString lastLog() { return scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(); }
    // Writes a row straight into 商品资料, bypassing the editor's checks; fixed columns are mnemonic
    // 'M', unit 个, split ratio 1, split unit '-', piece count 1, zero prices and 关联 '0', and an
    // empty part falls back to the id as text.
    void product(int id, const QString &name, const QString &category, const QString &barcode = QStringLiteral("0"),
                 const QString &part = QString(), int shop = 1)
    {
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,条形码,料号,助记码,单位,散比例,散单位,件数量,进价,销售价,关联,shopid) "
                                 "values(?,?,?,?,?,'M','个',1,'-',1,0,0,'0',?)"),
                  {id, name, category, barcode, part.isEmpty() ? QString::number(id) : part, shop});
    }
    // A new product with every required box filled.
    void fillNew(Tspgl &f, const QString &name)
    {
        // From Browse, b1 starts a new record (the tests then see page 1 and state New); the same
        // button saves while editing.
        f.b1->click();
        f.cb3->setCurrentText(QStringLiteral("饮料"));
        f.e1->setText(name);
        f.cb4->setCurrentText(QStringLiteral("瓶"));
        // A sale price is given because a zero 销售价 is the last check and refuses the save.
        f.e15->setText(QStringLiteral("3.5"));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        product(1, QStringLiteral("可乐 24瓶装"), QStringLiteral("饮料"), QStringLiteral("6901001"), QStringLiteral("P-001"));
        product(2, QStringLiteral("雪碧"), QStringLiteral("饮料"), QStringLiteral("6901002"));
        product(3, QStringLiteral("打印纸 A4"), QStringLiteral("办公"), QStringLiteral("0"), QStringLiteral("0"));
        // Product 1's purchase price of 240 is what linkToTheWholePiece divides by its ratio of 24
        // to get 10.
        env->exec(QStringLiteral("update 商品资料 set 进价=240 where 商品编号=1"));
    }
    void cleanup() { env.reset(); }

    void newProductKeepsBarcodeZero()
    {
        Tspgl f;
        QCOMPARE(f.pages->currentIndex(), 0);
        // The opening list puts the highest 商品编号 first: 3, 2, 1.
        QCOMPARE(names(f.Q1.list), (QStringList{QStringLiteral("打印纸 A4"), QStringLiteral("雪碧"), QStringLiteral("可乐 24瓶装")}));
        // Two rounds, so the defaults are checked again after a save has moved the next key on.
        for (int n = 0; n < 2; ++n) {
            fillNew(f, QStringLiteral("矿泉水%1").arg(n));
            QCOMPARE(f.pages->currentIndex(), 1);
            QCOMPARE(f.b5->text(), QStringLiteral("批量操作"));
            QVERIFY(!f.b5->isEnabled() && !f.gv2->isEnabled());
            // Defaults of a new product: bar code "0", item number equal to the new key, split
            // ratio 1, purchase price 0 and the unlinked text in e18.
            QCOMPARE(f.e2->text(), QStringLiteral("0"));
            QCOMPARE(f.e3->text(), QString::number(f.Q1.key()));
            QCOMPARE(f.e12->text(), QStringLiteral("1"));
            QCOMPARE(f.e14->text(), QStringLiteral("0"));
            QCOMPARE(f.e18->text(), QStringLiteral("本商品未关联件数商品"));
            // With 自动 ticked, the mnemonic is derived from the name as its pinyin initials.
            QCOMPARE(f.e5->text(), Numbers::PinyinInitials(QStringLiteral("矿泉水%1").arg(n)));
            f.b1->click();
            QCOMPARE(f.Q1.state(), int(Archive::Browse));
        }
        // Product 3 plus both new ones: a bar code of "0" is exempt from the uniqueness check and
        // may repeat.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 条形码='0'")), 3);
        // a code of "0", no stock and a zero price show as empty cells
        GridModel *m = f.gv1->model();
        const int row = rowOf(f.Q1.list, 3);
        for (const char *field : {"条形码", "料号", "库存", "销售价"})
            QCOMPARE(m->displayText(row, m->columnOf(QString::fromUtf8(field))), QString());
        QCOMPARE(m->displayText(rowOf(f.Q1.list, 1), m->columnOf(QStringLiteral("条形码"))), QStringLiteral("6901001"));
        // Products 1–3 exist, so the two new ones get keys 4 and 5, and the second's item number
        // defaulted to its key 5.
        QCOMPARE(scalar(QStringLiteral("select 料号 from 商品资料 where 品名='矿泉水1'")).toString(), QStringLiteral("5"));
        QCOMPARE(lastLog(), QStringLiteral("新增商品资料（矿泉水1）"));
        // the lookups know the new values
        QVERIFY(f.cb4->findText(QStringLiteral("瓶")) >= 0);

        // the mnemonic follows the name only with 自动, and on a double click of its label
        f.b1->click();
        // With 自动 cleared, changing the name leaves the mnemonic empty until the label is
        // double-clicked.
        f.c1->setChecked(false);
        f.e1->setText(QStringLiteral("橙汁"));
        QCOMPARE(f.e5->text(), QString());
        QTest::mouseDClick(f.l5, Qt::LeftButton);
        QCOMPARE(f.e5->text(), Numbers::PinyinInitials(QStringLiteral("橙汁")));
        f.b10->click();
        QCOMPARE(f.e2->text(), QStringLiteral("6900006"));
        f.b2->click();
    }

    void checksInOrder()
    {
        Tspgl f;
        fillNew(f, QStringLiteral("红茶"));
        // Each case empties one required field while all fields before it are valid, so the
        // message proves both the check and its place in the order.
        const struct {
            QLineEdit *box;
            QComboBox *combo;
            const char *message;
        } cases[] = {
            {nullptr, f.cb3, "商品类别不能为空,请重新输入!"},
            {f.e1, nullptr, "品名不能为空,请重新输入!"},
            {f.e2, nullptr, "商品条形码不能为空,请重新输入!"},
            {f.e3, nullptr, "物料编号不能为空,请重新输入!"},
            {f.e5, nullptr, "助记码不能为空,请重新输入!"},
            {nullptr, f.cb4, "商品计量单位不能为空,请重新输入或选择!"},
            {f.e12, nullptr, "商品拆分比例不能为空或为零,请重新输入!"},
            {nullptr, f.cb5, "商品拆分单位不能为空,请重新输入或选择!"},
            {f.e13, nullptr, "商品打包件比例不能为空或为零,请重新输入!"},
            {f.e14, nullptr, "进货价不能为空,请重新输入!"},
            {f.e15, nullptr, "销售价格为 0 ,请确认!"},
        };
        for (const auto &c : cases) {
            // Keeps the current value so the field can be put back and the next case fails only on
            // its own field.
            const QString keep = c.box ? c.box->text() : c.combo->currentText();
            // The two ratio boxes get "0" rather than empty, since their check refuses zero as
            // well.
            if (c.box)
                c.box->setText(c.box == f.e12 || c.box == f.e13 ? QStringLiteral("0") : QString());
            else
                c.combo->setCurrentText(QString());
            f.b1->click();
            QCOMPARE(messages().last(), QString::fromUtf8(c.message));
            // A refused save leaves the record in New, ready to be corrected.
            QCOMPARE(f.Q1.state(), int(Archive::New));
            if (c.box)
                c.box->setText(keep);
            else
                c.combo->setCurrentText(keep);
            // Clearing the name may have cleared the auto mnemonic too, so it is set again from
            // the restored name.
            if (c.box == f.e1)
                f.e5->setText(Numbers::PinyinInitials(keep));
        }
        // codes are unique over every organisation; "0" may repeat
        product(9, QStringLiteral("他店商品"), QStringLiteral("饮料"), QStringLiteral("6909999"), QStringLiteral("X-9"), 2);
        // Product 9 belongs to organisation 2, yet its bar code is still refused: uniqueness spans
        // every organisation.
        f.e2->setText(QStringLiteral("6909999"));
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("条形码已经存在,请重新输入!"));
        f.e2->setText(QStringLiteral("0"));
        // "x-9" is refused against the stored "X-9", so the item-number check ignores case.
        f.e3->setText(QStringLiteral("x-9"));
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("商品物料号已经存在,请重新输入!"));
        // With both codes at "0" every check passes and the record returns to Browse.
        f.e3->setText(QStringLiteral("0"));
        f.b1->click();
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        // a changed product keeps its own codes
        QVERIFY(f.Q1.locate(1));
        // b2 from Browse opens the located product for change; saving it must not trip the
        // uniqueness checks on its own codes.
        f.b2->click();
        f.e4->setText(QStringLiteral("330ml"));
        f.b1->click();
        QCOMPARE(scalar(QStringLiteral("select 规格 from 商品资料 where 商品编号=1")).toString(), QStringLiteral("330ml"));
        QCOMPARE(lastLog(), QStringLiteral("修改商品资料（可乐 24瓶装）"));
    }

    void linkToTheWholePiece()
    {
        Tspgl f;
        fillNew(f, QStringLiteral("可乐 单瓶"));
        f.e12->setText(QStringLiteral("1"));
        // With a ratio of 1 the chosen split unit is not stored; the row keeps '-'.
        f.cb5->setCurrentText(QStringLiteral("箱"));   // a ratio of 1 stores no split unit
        // the selection dialog writes the pick through the caller's pick target
        PickTarget *target = &f;
        // 304 is the pick code the editor accepts while a record is being edited.
        QVERIFY(target->AcceptsPick(304));
        ProductPick p;
        p.productId = 1;
        p.name = QStringLiteral("可乐 24瓶装");
        QVERIFY(target->PickProduct(304, p));
        QCOMPARE(f.e18->text(), QStringLiteral("可乐 24瓶装"));
        // A link ratio of 1 is refused.
        f.e19->setText(QStringLiteral("1"));
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("关联主商品比例不正确，请重新输入~！!"));
        f.e19->setText(QStringLiteral("24"));
        // A linked product needs a real split unit for the whole piece; '-' is refused.
        f.cb7->setCurrentText(QStringLiteral("-"));
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("请输入商品拆零单位~！"));
        f.cb7->setCurrentText(QStringLiteral("瓶"));
        // The typed 99 is ignored: purchase and average price come from the whole piece, 240 / 24
        // = 10.
        f.e14->setText(QStringLiteral("99"));   // the whole piece's price decides
        f.b1->click();
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        const int a = f.Q1.key();
        QCOMPARE(Money::fromVariant(scalar(QStringLiteral("select 进价 from 商品资料 where 商品编号=%1").arg(a))), Money::fromInt(10));
        QCOMPARE(Money::fromVariant(scalar(QStringLiteral("select 平均价 from 商品资料 where 商品编号=%1").arg(a))), Money::fromInt(10));
        QCOMPARE(scalar(QStringLiteral("select 散单位 from 商品资料 where 商品编号=%1").arg(a)).toString(), QStringLiteral("-"));
        // Saving the link writes back to the whole piece: product 1 gets 散比例 24 and 散单位 瓶.
        QCOMPARE(Money::fromVariant(scalar(QStringLiteral("select 散比例 from 商品资料 where 商品编号=1"))), Money::fromInt(24));
        QCOMPARE(scalar(QStringLiteral("select 散单位 from 商品资料 where 商品编号=1")).toString(), QStringLiteral("瓶"));
        // browsing shows the link from the whole piece
        QCOMPARE(f.e18->text(), QStringLiteral("可乐 24瓶装"));
        QCOMPARE(f.e19->text(), QStringLiteral("24"));

        // no pick outside editing; 取消关联 asks for 修改 first
        QVERIFY(!target->AcceptsPick(304));
        f.b9->click();
        QCOMPARE(messages().last(), QStringLiteral("请先按修改再进行取消关联~!"));
        // a product may not be its own whole piece
        f.b2->click();
        // Linking a product to itself is refused on save; b9 then removes the link while editing.
        p.productId = a;
        target->PickProduct(304, p);
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("关联产品不能是同一种商品，输入有误，请重新选择!"));
        f.b9->click();
        QCOMPARE(f.e18->text(), QStringLiteral("本商品未关联件数商品"));
        f.b2->click();

        // the whole piece is kept while a product is split from it
        QVERIFY(f.Q1.locate(1));
        // Product 1 is now the whole piece of product a, so its delete is refused.
        f.b3->click();
        QCOMPARE(messages().last(), QStringLiteral("本商品下有关联商品，不能删除"));
    }

    void deleteRefusals()
    {
        // Product 2 gets a 商品流通 row, product 3 a 报价明细 row, and product 4 is flagged 关联='1'; each
        // of the first three products then has a reason to refuse deletion.
        env->exec(QStringLiteral("insert into 商品流通(类型,单号,商品编号,进数量,进出仓) values('库存调整','X',2,0,1)"));
        env->exec(QStringLiteral("insert into 报价明细(单号,商品编号,数量,价格) values('BJ01-202601011001',3,1,5)"));
        product(4, QStringLiteral("50% 折扣 O'Neil"), QStringLiteral("杂项"));
        env->exec(QStringLiteral("update 商品资料 set 关联='1' where 商品编号=4"));
        Tspgl f;
        const struct {
            int id;
            const char *message;
        } cases[] = {
            {1, "本商品下有关联商品，不能删除"},
            {2, "本商品已产生交易数据，不能删除"},
            {3, "本商品已产生交易数据，不能删除"},
        };
        for (const auto &c : cases) {
            QVERIFY(f.Q1.locate(c.id));
            f.b3->click();
            QCOMPARE(messages().last(), QString::fromUtf8(c.message));
        }
        // an apostrophe and a percent sign: found, and deleted
        f.cb1->setCurrentIndex(ProductArchive::ByNameOrMnemonic);
        type(f.e0, QStringLiteral("50% 折扣 O'"));
        QCOMPARE(names(f.Q1.list), QStringList{QStringLiteral("50% 折扣 O'Neil")});
        // Cleared so texts() holds just the confirmation question and the success message.
        messages().clear();
        f.b3->click();
        QCOMPARE(messages().texts(), (QStringList{QStringLiteral("是否删除商品(50% 折扣 O'Neil)? 选择 OK 确定、Cencel 取消！"),
                                                 QStringLiteral("成功删除商品资料~!")}));
        // Only products 1–3 remain after product 4 is deleted.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料")), 3);
        QCOMPARE(lastLog(), QStringLiteral("删除商品档案（50% 折扣 O'Neil）"));
    }

    void searches()
    {
        // Product 0 is missing from the All listing below but appears once its category is chosen.
        product(0, QStringLiteral("系统商品"), QStringLiteral("办公"));
        Tspgl f;
        f.cb1->setCurrentIndex(ProductArchive::All);
        // The All mode puts the placeholder text 查询所有 in the box; other modes clear it.
        QCOMPARE(f.e0->text(), QStringLiteral("查询所有"));
        f.b7->click();
        QCOMPARE(names(f.Q1.list), (QStringList{QStringLiteral("打印纸 A4"), QStringLiteral("可乐 24瓶装"), QStringLiteral("雪碧")}));
        f.cb1->setCurrentIndex(ProductArchive::ByBarcodeOrPart);
        QCOMPARE(f.e0->text(), QString());
        // A bar code must match whole; after the next keystroke the box holds all of 6901002.
        type(f.e0, QStringLiteral("690100"));   // part of a bar code finds nothing
        QCOMPARE(f.Q1.list.recordCount(), 0);
        type(f.e0, QStringLiteral("2"));
        QCOMPARE(names(f.Q1.list), QStringList{QStringLiteral("雪碧")});
        f.e0->clear();
        // An item number matches in part and regardless of case: "p-0" finds P-001.
        type(f.e0, QStringLiteral("p-0"));        // part of an item number
        QCOMPARE(names(f.Q1.list), QStringList{QStringLiteral("可乐 24瓶装")});
        // Choosing a category clears the search box and lists that category.
        f.cb2->setCurrentIndex(f.cb2->findText(QStringLiteral("办公")));
        emit f.cb2->activated(f.cb2->currentIndex());
        QCOMPARE(f.e0->text(), QString());
        QCOMPARE(names(f.Q1.list), (QStringList{QStringLiteral("打印纸 A4"), QStringLiteral("系统商品")}));
        // not while a product is edited
        f.b1->click();
        f.b7->click();
        QCOMPARE(messages().last(), QStringLiteral("业务正在进行中,请先保存数据,本次操作取消~!"));
        f.b2->click();
    }

    // A row changed in the batch grid is written when the cursor leaves it,
    // through the editor's checks, in its own transaction, with a log line.
    void batchRowsGoThroughTheChecks()
    {
        Tspgl f;
        GridModel *m = f.gv1->model();
        // Maps a product id and field name to the model index of that cell in the current list.
        const auto cell = [&](int id, const QString &field) { return m->indexOfDataRow(rowOf(f.Q1.list, id), m->columnOf(field)); };
        // Moving the current cell to another row triggers the write of the row left; the wait and
        // event processing let that write finish before the checks.
        const auto leave = [&](int toId) {
            f.gv1->view()->setCurrentIndex(cell(toId, QStringLiteral("品名")));
            QTest::qWait(1);
            QCoreApplication::processEvents();
        };
        f.gv1->view()->setCurrentIndex(cell(3, QStringLiteral("品名")));
        // Cells refuse edits until bb1 switches batch editing on.
        QVERIFY(!m->setData(cell(3, QStringLiteral("规格")), QStringLiteral("80g"), Qt::EditRole));   // not before 开始批量修改
        f.bb1->click();
        QCOMPARE(f.bb1->text(), QStringLiteral("取消批量修改"));
        QVERIFY(m->setData(cell(3, QStringLiteral("规格")), QStringLiteral("80g"), Qt::EditRole));
        QVERIFY(m->setData(cell(3, QStringLiteral("散比例")), QStringLiteral("1"), Qt::EditRole));
        // Nothing reaches the database while the cursor stays on the edited row.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 规格='80g'")), 0);
        leave(1);
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 规格='80g' and 商品编号=3")), 1);
        QCOMPARE(lastLog(), QStringLiteral("修改商品资料（打印纸 A4）"));

        // refused: the message, and the row gets its values back
        QVERIFY(m->setData(cell(1, QStringLiteral("品名")), QString(), Qt::EditRole));
        leave(2);
        QCOMPARE(messages().last(), QStringLiteral("品名不能为空,请重新输入!"));
        QCOMPARE(f.Q1.list.valueAt(rowOf(f.Q1.list, 1), QStringLiteral("品名")).toString(), QStringLiteral("可乐 24瓶装"));
        QCOMPARE(scalar(QStringLiteral("select 品名 from 商品资料 where 商品编号=1")).toString(), QStringLiteral("可乐 24瓶装"));
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
        QCOMPARE(f.pages->currentIndex(), 0);

        // a product with stock cannot be stopped: the stock the database holds
        // now counts, not the one listed (goods received elsewhere meanwhile)
        env->exec(QStringLiteral("insert into lskcb(商品编号,加数量,仓库,价格,单号) values(2,5,1,3,'JC01-202607011001')"));
        QVERIFY(m->setData(cell(2, QStringLiteral("停用")), Qt::Checked, Qt::CheckStateRole));
        leave(3);
        QCOMPARE(messages().last(), QStringLiteral("商品尚有库存，不能停用,请重新输入!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 停用<>0")), 0);
        // After the refusal the list shows the stock now stored, 5.
        QCOMPARE(Money::fromVariant(f.Q1.list.valueAt(rowOf(f.Q1.list, 2), QStringLiteral("库存"))), Money::fromInt(5));   // shown as stored now
        // and once the goods have gone out elsewhere it may be stopped, whatever the list says
        env->exec(QStringLiteral("insert into lskcb(商品编号,减数量,仓库,价格,单号) values(2,5,1,3,'XS01-202607011001')"));
        f.gv1->view()->setCurrentIndex(cell(2, QStringLiteral("品名")));
        QVERIFY(m->setData(cell(2, QStringLiteral("停用")), Qt::Checked, Qt::CheckStateRole));
        leave(3);
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 停用<>0 and 商品编号=2")), 1);

        // a search first writes the row in hand
        QVERIFY(m->setData(cell(2, QStringLiteral("规格")), QStringLiteral("500ml"), Qt::EditRole));
        // Starting a search first writes the edited row, so 500ml is saved.
        f.cb1->setCurrentIndex(ProductArchive::All);
        f.b7->click();
        QCOMPARE(scalar(QStringLiteral("select 规格 from 商品资料 where 商品编号=2")).toString(), QStringLiteral("500ml"));
        f.gv1->view()->setCurrentIndex(cell(3, QStringLiteral("品名")));

        // a bar code another product has is refused here too
        QVERIFY(m->setData(cell(3, QStringLiteral("条形码")), QStringLiteral("6901002"), Qt::EditRole));
        // Switching batch editing off writes the row in hand; the duplicate bar code is refused,
        // the old "0" stays, and cells are read-only again.
        f.bb1->click();   // switching off writes the row in hand
        QCOMPARE(messages().last(), QStringLiteral("条形码已经存在,请重新输入!"));
        QCOMPARE(scalar(QStringLiteral("select 条形码 from 商品资料 where 商品编号=3")).toString(), QStringLiteral("0"));
        QVERIFY(!m->setData(cell(3, QStringLiteral("规格")), QStringLiteral("x"), Qt::EditRole));
    }

    void batchMnemonicUpdate()
    {
        // A second 雪碧 in organisation 2, outside the shop filter set below.
        product(5, QStringLiteral("雪碧"), QStringLiteral("饮料"), QStringLiteral("0"), QStringLiteral("0"), 2);   // another organisation
        product(6, QStringLiteral("芬达"), QStringLiteral("饮料"));
        G.GoodsShopFilter = QStringLiteral(" and shopid=1");
        Tspgl f;
        // A category is chosen and then the combo is set back to index 0.
        f.cb2->setCurrentIndex(f.cb2->findText(QStringLiteral("饮料")));
        emit f.cb2->activated(f.cb2->currentIndex());
        f.cb2->setCurrentIndex(0);
        f.cb1->setCurrentIndex(ProductArchive::ByNameOrMnemonic);
        // The shop filter leaves one match for 雪.
        type(f.e0, QStringLiteral("雪"));
        QCOMPARE(f.Q1.list.recordCount(), 1);
        // without right 11 nothing happens
        G.OperatorId = 1001;
        f.bb3->click();
        QVERIFY(messages().last().startsWith(QStringLiteral("需增加权限")));
        G.OperatorId = 1000;
        // The first click is declined and changes nothing; the second, asked the same question,
        // goes ahead.
        messages().answer(false);
        f.bb3->click();
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 助记码='XB'")), 0);
        f.bb3->click();
        QCOMPARE(messages().last(), QStringLiteral("批量更改助记码需最高权限支持，请问是否开始批量更改助记码？"));
        // Both 雪碧 rows get XB, including organisation 2's, though the list showed one row.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品资料 where 助记码='XB'")), 2);
        // 芬达, in the same category and organisation, keeps 'M', so not every product is rewritten.
        QCOMPARE(scalar(QStringLiteral("select 助记码 from 商品资料 where 商品编号=6")).toString(), QStringLiteral("M"));
    }
};

QTEST_MAIN(TstProducts)
#include "tst_products.moc"
