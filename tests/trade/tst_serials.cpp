// Serial numbers of goods: the window of a document line in its three modes,
// against a real account set.
#include "TradeForms.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "FormRegistry.h"
#include "Session.h"
#include "TXlh.h"
#include "TestEnv.h"
#include "Txscc.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "Libraries.h"


class TstSerials : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }
    QString text(const QString &sql, const QVariantList &p = {}) { return env->scalar(sql, p).toString(); }

    static ProductPick product(int id, const char *name, const char *qty, const char *price = "10")
    {
        // Quantity and packs get the same value, and the price defaults to 10.
        ProductPick p;
        p.productId = id;
        p.name = QString::fromUtf8(name);
        p.price = Money::fromString(QString::fromLatin1(price));
        p.quantity = p.packs = Money::fromString(QString::fromLatin1(qty));
        return p;
    }
    QString saveDocument(Txscc &f, std::initializer_list<ProductPick> lines)
    {
        // The first b2Click starts a new document. PickContact fills column 3 with customer 5, and
        // each product goes into column 4. The second b2Click saves it, and an empty string is
        // returned when the road is left outside Browse.
        f.b2Click();
        f.PickContact(3, {5, QStringLiteral("华强电子"), {}, {}, {}, {}});
        for (const ProductPick &p : lines)
            f.PickProduct(4, p);
        const QString no = f.road().billNo();
        f.b2Click();
        return f.road().state() == DocumentRoad::Browse ? no : QString();
    }
    // Null when no TXlh is registered as open.
    static TXlh *window() { return qobject_cast<TXlh *>(FormRegistry::FindForm(QStringLiteral("TXlh"))); }
    // 录入 of one serial in the open window
    void record(TXlh *w, const QString &serial)
    {
        w->e_serial->setText(serial);
        w->b1Click();
    }
    // the grid row of a serial becomes current
    void focus(TXlh *w, const QString &serial)
    {
        // Makes the last row holding the serial current; if none matches, the current row is left
        // as it was.
        DataSet &rows = w->serials().rows;
        for (int r = 0; r < rows.recordCount(); ++r)
            if (rows.valueAt(r, QStringLiteral("序列号")).toString() == serial)
                rows.setRecNo(r);
    }

private slots:
    void initTestCase() { registerTradeForms(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Both products carry 序列 -1, so their document lines take serial numbers.
        env->exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,单位,销售价,序列) values (1,'鼠标','配件','个',50,-1),(2,'键盘','配件','个',80,-1)"));
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,类别) values (5,'华强电子','往来客商'),(6,'深圳配件','采购供应商')"));
        env->exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
        // Default employee and warehouse for the documents saveDocument creates.
        G.DefaultEmpId = 1;
        G.DefaultWareId = 1;
    }
    void cleanup()
    {
        // The serial window is found through FormRegistry rather than held by the test. Closing it
        // and flushing deferred deletes leaves nothing over for the next environment.
        if (TXlh *w = window())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void aLineOfThreeTakesThreeSerials()
    {
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "3")});
        emit f.gv1->rowDoubleClicked(0);   // a double click on a stored line
        TXlh *w = window();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("序列号出仓录入"));
        QCOMPARE(w->e_no->text(), no);
        QCOMPARE(w->e_name->text(), QStringLiteral("鼠标"));
        QCOMPARE(w->e_quantity->text(), QStringLiteral("3"));

        // An empty serial is refused. A repeat of SN-A is refused, and a fourth serial exceeds the
        // line's quantity of 3.
        record(w, QString());
        QCOMPARE(env->messages().last(), QStringLiteral("请先扫描商品序列号~!"));
        record(w, QStringLiteral("SN-A"));
        record(w, QStringLiteral("SN-A"));
        QCOMPARE(env->messages().last(), QStringLiteral("本单已录入相同序列号,不能再次录入~!"));
        record(w, QStringLiteral("SN-B"));
        record(w, QStringLiteral("SN-C"));
        QCOMPARE(w->e_recorded->text(), QStringLiteral("3"));
        QVERIFY(w->e_serial->text().isEmpty());
        record(w, QStringLiteral("SN-D"));
        QCOMPARE(env->messages().last(), QStringLiteral("录入数量不能大于业务传递参数数量~!"));
        // Serials never received are stored as new rows with 出仓单号 set, 完成 -1 and no 进仓单号.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列 where 出仓单号=? and 完成=-1 and 进仓单号 is null"), {no}), 3);

        // with serials recorded neither the line nor the document can go
        f.b4Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本销售单已录入商品序列号,如要删除请先清空商品序列号~!"));
    }

    void outboundTakesAReceivedSerialAndGivesItBack()
    {
        // SN1 is on record as received, with 完成 0 and no 出仓单号.
        env->exec(QStringLiteral("insert into 商品序列(序列号,商品编号,进仓单号,完成) values ('SN1',1,'CG01-202601011001',0)"));
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "2")});
        // OpenSerialNumbers(false) opens the window for the current line, and true opens the whole
        // document's view.
        f.OpenSerialNumbers(false);
        TXlh *w = window();
        QVERIFY(w);
        // the in-stock list offers what was received
        w->PickButtonClick();
        QCOMPARE(w->lw_stock->count(), 1);
        QCOMPARE(w->lw_stock->item(0)->text(), QStringLiteral("SN1"));
        emit w->lw_stock->itemDoubleClicked(w->lw_stock->item(0));
        QCOMPARE(w->e_serial->text(), QStringLiteral("SN1"));
        QVERIFY(w->lw_stock->isHidden());
        // Recording SN1 updates its existing row, setting 出仓单号 and 完成 -1, so there is still one
        // row for it.
        w->b1Click();
        QCOMPARE(text(QStringLiteral("select 出仓单号||'/'||完成 from 商品序列 where 序列号='SN1'")), no + QStringLiteral("/-1"));
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列 where 序列号='SN1'")), 1);
        record(w, QStringLiteral("SN9"));   // never received: a row of its own
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列")), 2);

        // nothing left in stock to pick
        w->PickButtonClick();
        QCOMPARE(env->messages().last(), QStringLiteral("鼠标-进仓序列号不存在，请直接录入~!"));

        // 删除: the unknown one goes completely, the received one back into stock
        focus(w, QStringLiteral("SN9"));
        w->b2Click();
        // Reads the text of the last shown message, the delete confirmation.
        QCOMPARE(env->messages().shown.at(env->messages().shown.size() - 1).text,
                 QStringLiteral("是否删除商品（鼠标）序列号？ 选择 OK 确定、Cencel 取消！"));
        // SN9 had no receipt, so its row is deleted. SN1 gets 出仓单号 cleared, shown empty by
        // coalesce, and 完成 0, keeps its 进仓单号, and the recorded count drops to 0.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列 where 序列号='SN9'")), 0);
        focus(w, QStringLiteral("SN1"));
        w->b2Click();
        QCOMPARE(text(QStringLiteral("select coalesce(出仓单号,'')||'/'||完成||'/'||进仓单号 from 商品序列 where 序列号='SN1'")),
                 QStringLiteral("/0/CG01-202601011001"));
        QCOMPARE(w->e_recorded->text(), QStringLiteral("0"));
    }

    void auditedDocumentKeepsItsSerials()
    {
        Txscc f;
        const QString no = saveDocument(f, {product(1, "鼠标", "1")});
        f.OpenSerialNumbers(false);
        TXlh *w = window();
        record(w, QStringLiteral("SN1"));
        // Marks the document audited straight in 业务审核; the delete is then refused, and the serial
        // row remains.
        env->exec(QStringLiteral("update 业务审核 set 审核=-1, 审核员=1000 where 单号=?"), {no});
        w->b2Click();
        QCOMPARE(env->messages().last(), QStringLiteral("本业务单已审核,不能删除序列号,如要删除请先执行反审核~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列")), 1);
    }

    void everyCallLoadsTheLineItIsCalledFor()
    {
        Txscc f;
        // the product twice in one document: its serials count against both lines
        const QString no = saveDocument(f, {product(1, "鼠标", "2"), product(2, "键盘", "1", "80"), product(1, "鼠标", "1", "12")});
        DataSet &lines = f.road().lines;
        lines.setRecNo(0);
        f.OpenSerialNumbers(false);
        TXlh *w = window();
        QCOMPARE(w->e_quantity->text(), QStringLiteral("3"));
        for (const char *s : {"M1", "M2", "M3"})
            record(w, QString::fromLatin1(s));
        QCOMPARE(w->e_recorded->text(), QStringLiteral("3"));
        record(w, QStringLiteral("M4"));
        QCOMPARE(env->messages().last(), QStringLiteral("录入数量不能大于业务传递参数数量~!"));

        // the open window follows the next line
        lines.setRecNo(1);
        // Calling again reuses the same window and reloads it for the keyboard line: quantity 1,
        // none recorded, and K1 stored under product 2.
        f.OpenSerialNumbers(false);
        QCOMPARE(window(), w);
        QCOMPARE(w->e_name->text(), QStringLiteral("键盘"));
        QCOMPARE(w->e_quantity->text(), QStringLiteral("1"));
        QCOMPARE(w->e_recorded->text(), QStringLiteral("0"));
        record(w, QStringLiteral("K1"));
        QCOMPARE(text(QStringLiteral("select 商品编号 from 商品序列 where 序列号='K1'")), QStringLiteral("2"));

        // the document's view lists every serial of it
        f.OpenSerialNumbers(true);
        QCOMPARE(w->windowTitle(), QStringLiteral("单据(%1)序列号").arg(no));
        // The document view lists M1 to M3 and K1, four rows.
        QCOMPARE(w->gv2->model()->rowCountOfData(), 4);
        const QByteArray dir = qgetenv("KORVANE_SHOTS");
        if (!dir.isEmpty()) {
            w->resize(620, 420);
            w->show();
            QTest::qWait(30);
            w->grab().save(QString::fromUtf8(dir) + QStringLiteral("/txlh-view.png"));
            lines.setRecNo(0);
            f.OpenSerialNumbers(false);
            w->PickButtonClick();
            QTest::qWait(30);
            w->grab().save(QString::fromUtf8(dir) + QStringLiteral("/txlh-entry.png"));
        }
    }

    void inboundEntryKeepsWhatHasGoneOut()
    {
        const QString no = QStringLiteral("CG01-202601011001");
        // The receipt of 2 mice is written straight into 采购主表 and 采购明细.
        env->exec(QStringLiteral("insert into 采购主表(单号,供应商,采购仓库,采购日期,实付金额,录入日期) values(?,6,1,current_date,20,current_date)"), {no});
        env->exec(QStringLiteral("insert into 采购明细(单号,商品编号,数量,价格) values(?,1,2,10)"), {no});
        // Opens the inbound window for this receipt with quantity 2; it has no pick button.
        Session::ShowSerialNumbers(no, QStringLiteral("鼠标"), 2, 0, 1);
        TXlh *w = window();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("序列号进仓录入"));
        QCOMPARE(w->l_no->text(), QStringLiteral("进仓单号："));
        QVERIFY(w->b_pick->isHidden());
        record(w, QStringLiteral("IN1"));
        record(w, QStringLiteral("IN1"));
        QCOMPARE(env->messages().last(), QStringLiteral("本单已录入相同序列号,不能再次录入~!"));
        record(w, QStringLiteral("IN2"));
        // Inbound serials are stored under the receipt's 进仓单号 with 完成 0.
        QCOMPARE(count(QStringLiteral("select count(*) from 商品序列 where 进仓单号=? and 完成=0"), {no}), 2);
        // IN1 has been sold since: removing it from the receipt leaves it on record
        env->exec(QStringLiteral("update 商品序列 set 出仓单号='XS01-202601021001', 完成=-1 where 序列号='IN1'"));
        // FormShow reloads the rows, so IN1's sold state is read before the deletes.
        w->FormShow();
        focus(w, QStringLiteral("IN1"));
        w->b2Click();
        focus(w, QStringLiteral("IN2"));
        w->b2Click();
        // IN2 goes, while IN1, sold in the meantime, stays on record.
        QCOMPARE(text(QStringLiteral("select string_agg(序列号, ',') from 商品序列")), QStringLiteral("IN1"));

        // a quantity of 0 handed over records nothing
        Session::ShowSerialNumbers(QStringLiteral("XX01-202601011001"), QStringLiteral("鼠标"), 0, 0, 1);
        // The same window is reused, and a quantity of 0 refuses any entry.
        record(w, QStringLiteral("IN3"));
        QCOMPARE(env->messages().last(), QStringLiteral("录入数量不能为 0 ,请检查业务传递参数~!"));
    }
};

QTEST_MAIN(TstSerials)
#include "tst_serials.moc"
