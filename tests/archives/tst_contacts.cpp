// The partner and contact archives: the family's lists and searches, the
// checks of a new record, the save and delete transactions with their log
// lines, the in-use refusal, and keys of new records under concurrent saves.
#include "ContactArchive.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TestEnv.h"
#include "Numbers.h"
#include "Tkf.h"
#include "Walk.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlError>
#include <QToolButton>
#include <QUuid>
#include <QtTest>
#include <atomic>
#include <thread>

#include "Libraries.h"

namespace {

// Collects the 名称 column of each record, in the order the data set holds them.
QStringList names(const DataSet &d)
{
    QStringList out;
    for (int r = 0; r < d.recordCount(); ++r)
        out << d.valueAt(r, QStringLiteral("名称")).toString();
    return out;
}

// Types a whole new record into the form's boxes.
void fill(Tkf &f, const QString &name, const QString &person = QStringLiteral("张生"))
{
    // Sets the name, the contact person, the sex (index 0) and the region. These are the four
    // fields that the save checks test in checksInOrder, so a record filled this way passes all of
    // them.
    f.e2->setText(name);
    f.e3->setText(person);
    f.cb3->setCurrentIndex(0);
    f.cb4->setCurrentText(QStringLiteral("广州"));
}

} // namespace

// Every test starts from a new environment holding six contacts, one in each category. Contact 1
// has a phone number and a member number, and contact 2 belongs to organisation 2.
class TstContacts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    ScriptedMessages &messages() { return env->messages(); }
    // Inserts one contact. The region is always 广州 and the sex is always 男, which is why the area
    // search below finds every customer.
    void contact(int id, const QString &name, const QString &category, int shop = 1, const QString &phone = {},
                 const QString &vip = {}, const QString &person = QStringLiteral("某人"))
    {
        env->exec(QStringLiteral("insert into 联系资料(编号,名称,类别,shopid,电话,VIP号,联系人,地区,性别) values(?,?,?,?,?,?,?,'广州','男')"),
                  {id, name, category, shop, phone, vip, person});
    }
    // Runs a query and returns its single value as an int, for counting rows.
    int count(const QString &sql, const QVariantList &p = {}) { return Sql::toInt(env->scalar(sql, p)); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // The phone 020-88776655 and the member number V1001 are the values the phone and member
        // searches look for.
        contact(1, QStringLiteral("客户一"), QStringLiteral("往来客商"), 1, QStringLiteral("020-88776655"), QStringLiteral("V1001"));
        contact(2, QStringLiteral("华南供应商"), QStringLiteral("采购供应商"), 2);
        contact(3, QStringLiteral("同行三"), QStringLiteral("同行商家"));
        contact(4, QStringLiteral("会员四"), QStringLiteral("VIP 会员"));
        contact(5, QStringLiteral("货运五"), QStringLiteral("物流货运"));
        contact(6, QStringLiteral("朋友六"), QStringLiteral("普通联系"));
    }
    void cleanup() { env.reset(); }

    void eachFamilyListsItsCategories()
    {
        Tkf customers(ContactFamily::customers());
        // The customer family holds the categories 往来客商, 同行商家 and VIP 会员. The supplier family
        // holds 采购供应商 and 同行商家. 同行三 therefore shows in both families, and contacts 5 and 6 show in
        // neither.
        QCOMPARE(names(customers.Q1.list), (QStringList{QStringLiteral("会员四"), QStringLiteral("同行三"), QStringLiteral("客户一")}));
        Tkf suppliers(ContactFamily::suppliers());
        QCOMPARE(names(suppliers.Q1.list), (QStringList{QStringLiteral("同行三"), QStringLiteral("华南供应商")}));
        Tkf book(ContactFamily::contacts());
        // The contact book lists all six contacts and keeps its detail panel hidden, unlike the
        // customer form.
        QCOMPARE(book.Q1.list.recordCount(), 6);
        QVERIFY(book.detail->isHidden());
        QVERIFY(!customers.detail->isHidden());

        // 包括其它类别 widens the customer search to every category; 查询所有 then unticks it
        customers.cb1->setCurrentIndex(ContactArchive::All);
        // The All mode needs no search text, so the text box is disabled.
        QVERIFY(!customers.e0->isEnabled());
        customers.c1->setChecked(true);
        // With c1 ticked, the search covers all six categories and c1 is cleared afterwards. The
        // next click of b7 is therefore back to the three customers.
        customers.b7->click();
        QCOMPARE(customers.Q1.list.recordCount(), 6);
        QVERIFY(!customers.c1->isChecked());
        customers.b7->click();
        QCOMPARE(customers.Q1.list.recordCount(), 3);
    }

    // A phone number matches by any part of it. A member number matches only as a whole, with case
    // ignored: "V10" finds nothing, while "v1001" finds V1001.
    void searches_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("part of a phone") << int(ContactArchive::ByMemberOrPhone) << QStringLiteral("8877") << QStringList{QStringLiteral("客户一")};
        QTest::newRow("part of a member number") << int(ContactArchive::ByMemberOrPhone) << QStringLiteral("V10") << QStringList{};
        QTest::newRow("the member number") << int(ContactArchive::ByMemberOrPhone) << QStringLiteral("v1001") << QStringList{QStringLiteral("客户一")};
        QTest::newRow("name in part") << int(ContactArchive::ByName) << QStringLiteral("会员") << QStringList{QStringLiteral("会员四")};
        QTest::newRow("area") << int(ContactArchive::ByArea) << QStringLiteral("广州") << QStringList{QStringLiteral("会员四"), QStringLiteral("同行三"), QStringLiteral("客户一")};
    }
    void searches()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        ContactArchive a(ContactFamily::customers());
        a.Open();
        QVERIFY(a.Search(mode, text, false));
        QStringList got = names(a.list);
        got.sort();
        found.sort();
        QCOMPARE(got, found);
    }

    void emptySearchIsRefused()
    {
        ContactArchive a(ContactFamily::customers());
        a.Open();
        // An empty text is refused with a message and the search reports false.
        QVERIFY(!a.Search(ContactArchive::ByName, QString(), false));
        QCOMPARE(messages().last(), QStringLiteral("查询数据不能为空,请输入内容按查找键或 Enter 键进行查询~!"));
        // and not while a record is being edited
        Tkf f(ContactFamily::customers());
        // While a new record is being entered, b7 refuses to search even though the text is not
        // empty.
        f.b1->click();
        f.e0->setText(QStringLiteral("客户"));
        f.b7->click();
        QCOMPARE(messages().last(), QStringLiteral("业务正在进行中,请先保存数据,本次操作取消~!"));
    }

    void organisationsStayApartButNamesAreUnique()
    {
        // contacts not shared: an operator of organisation 2 sees only his own
        G.OperatorShopId = 2;
        G.ShopIdText = QStringLiteral("2");
        G.ContactShopFilter = QStringLiteral(" and shopid=2");
        Tkf f(ContactFamily::suppliers());
        QCOMPARE(names(f.Q1.list), QStringList{QStringLiteral("华南供应商")});
        f.cb1->setCurrentIndex(ContactArchive::ByName);
        f.e0->setText(QStringLiteral("客户"));
        // Searching for 客户 finds nothing, because 客户一 belongs to organisation 1 and is outside the
        // filter.
        f.b7->click();
        QCOMPARE(f.Q1.list.recordCount(), 0);

        // a new customer of organisation 1 may not take the supplier's name of organisation 2
        G.OperatorShopId = 1;
        G.ContactShopFilter = QStringLiteral(" and shopid=1");
        Tkf k(ContactFamily::customers());
        k.b1->click();
        QCOMPARE(k.b1->text(), QStringLiteral("确定"));
        fill(k, QStringLiteral("华南供应商"));
        k.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("华南供应商 - 已存在,请重新输入!"));
        QCOMPARE(k.Q1.state(), int(Archive::New));
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料 where 名称='华南供应商'")), 1);
    }

    // Each click of b1 stops at the first check that fails, in this order: name, contact person,
    // sex, region. An existing contact person only gives a warning and lets the checks go on.
    void checksInOrder()
    {
        Tkf f(ContactFamily::customers());
        f.b1->click();
        QCOMPARE(f.Q1.text(QStringLiteral("类别")), QStringLiteral("往来客商"));
        // The key offered for the new record is 7, one past the highest existing key, 6.
        QCOMPARE(f.Q1.key(), 7);
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("客商名称不能为空,请重新输入!"));
        f.e2->setText(QStringLiteral("新客户"));
        f.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("联系人不能为空,请重新输入!"));
        // an existing contact person is only a warning
        f.e3->setText(QStringLiteral("某人"));
        messages().clear();
        f.b1->click();
        QCOMPARE(messages().texts(), (QStringList{QStringLiteral("联系人 - 某人 - 已存在,检查是否同属一人,但联系人允许名字相同~!"),
                                                 QStringLiteral("性别不能为空,请重新输入!")}));
        f.cb3->setCurrentIndex(1);
        f.b1->click();
        // fill() is not used here, so the region box is still empty and the region check is the
        // one that fails.
        QCOMPARE(messages().last(), QStringLiteral("所属地区不能为空,请重新输入!"));
        // None of the refused saves wrote a row, so the count is still the six rows from init().
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料")), 6);

        // the contact book asks for a category first
        Tkf book(ContactFamily::contacts());
        book.b1->click();
        QVERIFY(!book.detail->isHidden());
        // Clearing the category box makes the contact book refuse the save on its category check
        // first.
        book.cb2->setCurrentText(QString());
        book.b1->click();
        QCOMPARE(messages().last(), QStringLiteral("联系类别不能为空,请输入或选择!"));
    }

    // Names with an apostrophe or a percent sign save, search and delete as they stand.
    void roundTripOfAwkwardNames()
    {
        Tkf f(ContactFamily::customers());
        const QString name = QStringLiteral("O'Brien 100% 商行");
        f.b1->click();
        fill(f, name);
        // The mnemonic box is filled from the name's pinyin initials as soon as the name is typed.
        QCOMPARE(f.e12->text(), Numbers::PinyinInitials(name));   // mnemonic follows the name
        messages().clear();
        f.b1->click();
        // The save asks its confirmation question once and gives no other message. After the save,
        // b1 reads 新增 again and the grid is enabled.
        QCOMPARE(messages().texts(), QStringList{QStringLiteral("是否保存客户档案 - O'Brien 100% 商行 ? 选择 OK 确定、Cencel 取消！")});
        QCOMPARE(f.b1->text(), QStringLiteral("新增"));
        QVERIFY(f.gv1->isEnabled());
        // The record is stored under key 7, and a line naming it is written to 操作流程. The newest
        // line is the one with the highest autoid.
        QCOMPARE(env->scalar(QStringLiteral("select 名称 from 联系资料 where 编号=7")).toString(), name);
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(),
                 QStringLiteral("新增客户资料（O'Brien 100% 商行）"));

        // a percent sign matches itself only
        contact(8, QStringLiteral("1000 商行"), QStringLiteral("往来客商"));
        f.cb1->setCurrentIndex(ContactArchive::ByName);
        f.e0->setText(QStringLiteral("100%"));
        f.b7->click();
        QCOMPARE(names(f.Q1.list), QStringList{name});
        f.e0->setText(QStringLiteral("'"));
        f.b7->click();
        QCOMPARE(names(f.Q1.list), QStringList{name});

        // Deleting writes a log line and then repeats the last search, which was for the
        // apostrophe. That search now finds nothing.
        f.b3->click();
        QCOMPARE(messages().last(), QStringLiteral("成功删除客户资料~!"));
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料 where 编号=7")), 0);
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(),
                 QStringLiteral("删除客户档案（O'Brien 100% 商行）"));
        QCOMPARE(f.Q1.list.recordCount(), 0);   // the last search again
    }

    // Two workstations with the customer archive open on one customer: the one
    // that saves second from what it read is refused and writes nothing; begun
    // again it starts from the other's record.
    void twoWorkstationsOnOneCustomer()
    {
        // b starts its change first, but a saves first. b's save is then checked against the
        // record b had read, so it is refused and nothing of b's change is written: the phone
        // keeps its old value.
        Tkf a(ContactFamily::customers()), b(ContactFamily::customers());
        a.show();
        b.show();
        QVERIFY(a.Q1.locate(1));
        QVERIFY(b.Q1.locate(1));
        Walk::click(b.b2);   // 修改
        Walk::click(a.b2);
        Walk::type(a.e5, QStringLiteral("天河路一号"));
        Walk::click(a.b1);   // 确定
        QCOMPARE(a.Q1.state(), int(Archive::Browse));
        Walk::type(b.e7, QStringLiteral("020-12345678"));
        Walk::click(b.b1);
        QCOMPARE(messages().last(), QStringLiteral("档案资料已被其它操作员修改,请取消后重新打开再修改~!"));
        // After the refusal, b stays in editing with b1 showing 确定, so the typed text is not lost
        // until b cancels.
        QCOMPARE(b.b1->text(), QStringLiteral("确定"));
        QCOMPARE(env->scalar(QStringLiteral("select 地址 from 联系资料 where 编号=1")).toString(), QStringLiteral("天河路一号"));
        QCOMPARE(env->scalar(QStringLiteral("select 电话 from 联系资料 where 编号=1")).toString(), QStringLiteral("020-88776655"));

        Walk::click(b.b2);   // 取消
        // Starting the change again reloads the record as it is stored, with a's address, so b's
        // second save succeeds and keeps both changes.
        Walk::click(b.b2);   // 修改 again: the record as stored now
        QCOMPARE(b.e5->text(), QStringLiteral("天河路一号"));
        Walk::type(b.e7, QStringLiteral("020-12345678"));
        Walk::click(b.b1);
        QCOMPARE(b.Q1.state(), int(Archive::Browse));
        QCOMPARE(env->scalar(QStringLiteral("select 地址||' '||电话 from 联系资料 where 编号=1")).toString(),
                 QStringLiteral("天河路一号 020-12345678"));
    }

    void changeKeepsTheDatabaseColumns()
    {
        Tkf f(ContactFamily::customers());
        QVERIFY(f.Q1.locate(1));
        // a sale elsewhere changes the balance after the list was read
        env->exec(QStringLiteral("update 联系资料 set 欠款=123.45 where 编号=1"));
        f.b2->click();
        QCOMPARE(f.b2->text(), QStringLiteral("取消"));
        // A name that already belongs to another contact is refused in New but accepted in 修改.
        f.e2->setText(QStringLiteral("会员四"));   // a duplicate name is accepted in 修改
        f.b1->click();
        QCOMPARE(env->scalar(QStringLiteral("select 名称 from 联系资料 where 编号=1")).toString(), QStringLiteral("会员四"));
        QCOMPARE(Money::fromVariant(env->scalar(QStringLiteral("select 欠款 from 联系资料 where 编号=1"))), Money::fromString(QStringLiteral("123.45")));
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程 order by autoid desc limit 1")).toString(),
                 QStringLiteral("修改客户资料（会员四）"));

        // 取消 gives the record back unchanged
        f.b2->click();
        f.e2->setText(QStringLiteral("别的名字"));
        // While the form is editing, b2 acts as 取消: it restores the stored name and returns the
        // form to Browse.
        f.b2->click();
        QCOMPARE(f.e2->text(), QStringLiteral("会员四"));
        QCOMPARE(f.Q1.state(), int(Archive::Browse));
    }

    void stopBoxIsLockedFromNewUntilSaved()
    {
        // The trace: after b1 starts New, c3 is disabled. It stays disabled after 取消 and through
        // the following 修改 and its save. Only the next 修改 enables it.
        Tkf f(ContactFamily::suppliers());
        f.b1->click();
        QVERIFY(!f.c3->isEnabled());
        f.b2->click();   // 取消 leaves it locked
        f.b2->click();   // 修改
        QVERIFY(!f.c3->isEnabled());
        f.b1->click();
        QVERIFY(!f.c3->isEnabled() && f.Q1.state() == Archive::Browse);
        f.b2->click();
        QVERIFY(f.c3->isEnabled());
    }

    void contactInUseIsKept()
    {
        // A sale whose 客户编号 is 1 makes contact 1 in use. Deleting it gives this single message,
        // asks no question and removes nothing.
        env->exec(QStringLiteral("insert into 销售主表(单号,客户编号,shopid) values('XS01-202601011001',1,1)"));
        Tkf f(ContactFamily::customers());
        QVERIFY(f.Q1.locate(1));
        messages().clear();
        f.b3->click();
        QCOMPARE(messages().texts(), QStringList{QStringLiteral("系统业务已有本联系人数据,不能删除")});
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料 where 编号=1")), 1);
        // one not named anywhere goes, after the question
        QVERIFY(f.Q1.locate(3));
        // answer(false) makes the delete question be answered no, so that click keeps contact 3.
        // The click after it deletes the contact.
        messages().answer(false);
        f.b3->click();
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料 where 编号=3")), 1);
        f.b3->click();
        QCOMPARE(count(QStringLiteral("select count(*) from 联系资料 where 编号=3")), 0);
    }

    // Two workstations add at once: both are offered the same key; the second save
    // takes a new one inside its transaction.
    void concurrentAddsTakeTheirOwnKeys()
    {
        // Both archives are offered key 7. a saves with 7, and b takes a new key, 8, inside its
        // own save. The result is two distinct keys.
        ContactArchive a(ContactFamily::customers()), b(ContactFamily::customers());
        a.Open();
        b.Open();
        QVERIFY(a.BeginNew() && b.BeginNew());
        QCOMPARE(a.key(), b.key());
        for (ContactArchive *x : {&a, &b}) {
            x->setValue(QStringLiteral("联系人"), QStringLiteral("王"));
            x->setValue(QStringLiteral("性别"), QStringLiteral("男"));
            x->setValue(QStringLiteral("地区"), QStringLiteral("深圳"));
        }
        a.setValue(QStringLiteral("名称"), QStringLiteral("甲方"));
        b.setValue(QStringLiteral("名称"), QStringLiteral("乙方"));
        QVERIFY(a.Save());
        QVERIFY(b.Save());
        QCOMPARE(count(QStringLiteral("select count(distinct 编号) from 联系资料 where 名称 in ('甲方','乙方')")), 2);

        // another workstation's save in flight: ours waits for its key, then takes the next
        std::atomic<int> stage{0};
        std::atomic<int> otherKey{0};
        const QString db = env->databaseName();
        std::thread other([&] {
            // Connections are named per QSqlDatabase, so the thread uses a name of its own that no
            // other connection in the test uses.
            const QString conn = QStringLiteral("other-") + QUuid::createUuid().toString(QUuid::Id128);
            {
                QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
                const ServerAddress s = TestEnv::serverAddress(db);
                c.setHostName(s.host);
                c.setPort(s.port);
                c.setUserName(s.user);
                c.setDatabaseName(s.database);
                if (c.open()) {
                    c.transaction();
                    Sql::exec(c, QStringLiteral("select pg_advisory_xact_lock(hashtext(?))"), {QStringLiteral("archive key 联系资料")});
                    otherKey = Sql::toInt(Sql::scalar(c, QStringLiteral("select max(编号)+1 from 联系资料")));
                    Sql::exec(c, QStringLiteral("insert into 联系资料(编号,名称,类别) values(?, '丙方', '往来客商')"), {int(otherKey)});
                    stage = 1;
                    // committed only once our save waits for the key
                    TestEnv::waitForBlockedSession(c);
                    c.commit();
                    c.close();
                }
                // Stage 2 is set even when the connection fails to open, so the wait loop below
                // ends in either case.
                stage = 2;
            }
            QSqlDatabase::removeDatabase(conn);
        });
        // Waits until the other insert is in flight, that is, until stage leaves 0.
        while (stage == 0)
            QThread::msleep(5);
        QVERIFY(a.BeginNew());
        // The other insert is not committed yet, so BeginNew computes the same next key from the
        // committed rows. After the first part, keys 7 and 8 are taken, so both keys are 9.
        QCOMPARE(a.key(), int(otherKey));   // the other save is not committed yet
        a.setValue(QStringLiteral("名称"), QStringLiteral("丁方"));
        a.setValue(QStringLiteral("联系人"), QStringLiteral("李"));
        a.setValue(QStringLiteral("性别"), QStringLiteral("女"));
        a.setValue(QStringLiteral("地区"), QStringLiteral("深圳"));
        // Save waits on the advisory lock until the thread commits, then takes the next free key.
        // The thread is joined only after that.
        const bool saved = a.Save();
        other.join();
        QVERIFY(saved);
        // 丙方 holds key 9, so 丁方 is stored under 10, and the archive's key is updated to match.
        QCOMPARE(env->scalar(QStringLiteral("select 编号 from 联系资料 where 名称='丁方'")).toInt(), otherKey + 1);
        QCOMPARE(a.key(), otherKey + 1);
    }
};

QTEST_MAIN(TstContacts)
#include "tst_contacts.moc"
