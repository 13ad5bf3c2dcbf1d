// Organisations and the login style, and the shared form operations of TGG
// that other forms call (serial numbers, arrow picture, menu icons, skins).
#include "AdminFixture.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "OrganisationAdmin.h"
#include "Skins.h"
#include "TGG.h"
#include "FormParts.h"
#include "Messages.h"
#include "Session.h"
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include "Libraries.h"

using namespace OrganisationAdmin;

// Tests OrganisationAdmin's organisation records and login style, then shared helpers of Session,
// FormParts and TGG, each against a new TestEnv. Checks use Values built by shop(), which fills
// every required text, so a case can spoil exactly one field. Each refusal must show a single
// message and ask nothing. Saves and deletions are followed by reads of 企业体系, the dependent
// tables, QMain and the log. The helper tests register a form, write image, style-sheet and ini
// files under env->home(), and compare the application's state.
class TstOrganisations : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    int n(const QString &sql, const QVariantList &p = {}) { return count(*env, sql, p); }
    // Fills every text Check requires; the boolean settings keep Values' defaults unless a caller
    // sets them.
    static Values shop(const QString &number, const QString &name)
    {
        Values v;
        v.number = number;
        v.shop = name;
        v.address = QStringLiteral("中山路1号");
        v.phone = QStringLiteral("123");
        v.person = QStringLiteral("陈");
        return v;
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void addAndChange()
    {
        // With only organisation 1 present, the proposal is number 2, with goods and contacts
        // shared and reports not in the database.
        Open();
        const Values proposal = NewValues();
        QCOMPARE(proposal.number, QStringLiteral("2"));
        QVERIFY(proposal.goodsShared && proposal.contactsShared && !proposal.reportsInDb);

        struct Case {
            Values v;
            Field field;
            const char *message;
        };
        Values blank = shop(QStringLiteral("2"), QStringLiteral("分店"));
        // Each copy blanks or spoils one field of an otherwise valid organisation.
        Values noNumber = blank, letters = blank, noName = blank, noAddress = blank, noPhone = blank, noPerson = blank;
        noNumber.number.clear();
        letters.number = QStringLiteral("2a");
        noName.shop.clear();
        noAddress.address.clear();
        noPhone.phone.clear();
        noPerson.person.clear();
        const Case cases[] = {
            {noNumber, Field::Number, "机构编号不能为空！"},
            {letters, Field::Number, "机构编号必须是1至32767的整数，请重新输入！"},
            {noName, Field::Name, "机构名称不能为空！"},
            {noAddress, Field::Address, "机构地址不能为空！"},
            {noPhone, Field::Phone, "机构电话不能为空！"},
            {noPerson, Field::Person, "机构负责人不能为空！"},
            {shop(QStringLiteral("1"), QStringLiteral("重号")), Field::Number, "机构编号已存在，请重新输入！"},
        };
        for (const Case &c : cases) {
            env->messages().clear();
            // Check with true judges a new organisation; each case must stop at its own field with
            // a single message.
            QCOMPARE(Check(c.v, true), c.field);
            QCOMPARE(env->messages().texts(), QStringList{QString::fromUtf8(c.message)});   // refused before any question
        }

        env->messages().clear();
        Values v = shop(QStringLiteral("5"), QStringLiteral("分店"));
        v.goodsShared = false;
        QCOMPARE(Check(v, true), Field::None);
        // Saving a new organisation asks once, warning that the number cannot change later, and
        // shows no success text.
        QVERIFY(Save(v, true));
        QCOMPARE(env->messages().texts(),
                 QStringList{QStringLiteral("是否新增机构：分店 资料? 注意：机构编号提交后不能修改！ 选择 OK 确定、Cencel 取消！")});
        // goodsShared false is stored as 0, and the untouched contactsShared as -1.
        QCOMPARE(env->scalar(QStringLiteral("select shop||'/'||spgxint||'/'||lxrgxint||'/'||hbstr||'/'||skqx from 企业体系 where shopid=5")).toString(),
                 QStringLiteral("分店/0/-1/￥/30"));   // the other settings take their defaults
        // QMain is reloaded and now holds organisations 1 and 5.
        QCOMPARE(env->dm().QMain.recordCount(), 2);

        // a change keeps the number
        Values changed = v;
        changed.number = QStringLiteral("9");
        changed.shop = QStringLiteral("二分店");
        // Save with false updates organisation 5: its name changes and no row 9 appears.
        QVERIFY(Save(changed, false));
        QCOMPARE(n(QStringLiteral("select count(*) from 企业体系 where shopid=5 and shop='二分店'")), 1);
        QCOMPARE(n(QStringLiteral("select count(*) from 企业体系 where shopid=9")), 0);
    }

    void deletionRefusals()
    {
        env->exec(QStringLiteral("insert into 企业体系(shopid,shop) values(2,'分店')"));
        // Both organisations have 企业状况 rows; deleting 2 must take only its own.
        env->exec(QStringLiteral("insert into 企业状况(shopid,项目) values(2,'x'),(1,'y')"));
        QVERIFY(!Delete(1, QStringLiteral("企业总部")));
        QCOMPARE(env->messages().last(), QStringLiteral("企业总部架构，不能删除！"));

        struct Owner {
            const char *insert;
            const char *remove;
            const char *message;
        };
        const Owner owners[] = {
            {"insert into userfiles(name,nameid,shopid) values('甲','j',2)", "delete from userfiles where shopid=2", "尚有操作员属于本机构，请先行删除"},
            {"insert into 账户资料(编号,名称,shopid) values(9,'a',2)", "delete from 账户资料 where shopid=2", "尚有账户属于本机构，请先行删除"},
            {"insert into 部门资料(编号,名称,shopid) values(9,'d',2)", "delete from 部门资料 where shopid=2", "尚有部门属于本机构，请先行删除"},
            {"insert into 企业仓库(编号,仓库,shopid) values(9,'w',2)", "delete from 企业仓库 where shopid=2", "尚有仓库属于本机构，请先行删除"},
            {"insert into 商品资料(商品编号,品名,shopid) values(9,'g',2)", "delete from 商品资料 where shopid=2", "尚有商品属于本机构，请先行删除"},
            {"insert into 联系资料(编号,名称,shopid) values(9,'c',2)", "delete from 联系资料 where shopid=2", "尚有联系人属于本机构，请先行删除"},
            {"insert into 雇员资料(编号,名字,shopid) values(9,'e',2)", "delete from 雇员资料 where shopid=2", "尚有员工属于本机构，请先行删除"},
            {"insert into 采订主表(单号,shopid) values('CD01-202601011001',2)", "delete from 采订主表 where shopid=2", "尚有业务单据属于本机构，请先行删除"},
            {"insert into 日常备忘(shopid) values(2)", "delete from 日常备忘 where shopid=2", "尚有业务单据属于本机构，请先行删除"},
        };
        // Each owner row blocks the deletion with its own message and is removed again, so the
        // next case meets only its own table; 采订主表 and 日常备忘 share the business-documents message.
        for (const Owner &o : owners) {
            env->exec(QString::fromUtf8(o.insert));
            env->messages().clear();
            QVERIFY(!Delete(2, QStringLiteral("分店")));
            QCOMPARE(env->messages().texts(), QStringList{QString::fromUtf8(o.message)});
            env->exec(QString::fromUtf8(o.remove));
        }

        Open();
        QCOMPARE(env->dm().QMain.recordCount(), 2);
        env->messages().clear();
        // With no owners left, the deletion asks, reports success, drops organisation 2's 企业状况
        // row, reloads QMain and logs the deletion.
        QVERIFY(Delete(2, QStringLiteral("分店")));
        QCOMPARE(env->messages().texts(), (QStringList{QStringLiteral("是否删除企业架构 -分店 ? 选择 OK 确定、Cencel 取消！"),
                                                       QStringLiteral("删除机构资料成功！")}));
        QCOMPARE(n(QStringLiteral("select count(*) from 企业体系 where shopid=2")), 0);
        QCOMPARE(n(QStringLiteral("select count(*) from 企业状况")), 1);
        QCOMPARE(env->dm().QMain.recordCount(), 1);
        QCOMPARE(env->scalar(QStringLiteral("select 操作流程 from 操作流程")).toString(), QStringLiteral("删除企业架构（分店）"));
    }

    void loginStyleChangesEveryOperator()
    {
        env->exec(QStringLiteral("insert into userfiles(name,nameid,stop) values('甲','j',0),('乙','y',-1)"));
        // Switching to code login sets dmdl -1 on every operator, stopped ones included, and
        // G.LoginByCode follows.
        QVERIFY(SaveLoginStyle(true));
        QCOMPARE(env->messages().texts(),
                 (QStringList{QStringLiteral("是否开启操作员代码登陆方式，在开启前请先确定操作人员是否已经分配各自的登陆代码！（大企业推荐使用-输入代码或刷卡形式登陆） 选择 OK 确定、Cencel 取消！"),
                              QStringLiteral("操作员登陆方式修改成功~！")}));
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where dmdl<>-1")), 0);   // stopped ones too
        QCOMPARE(G.LoginByCode, -1);
        env->messages().answer(false);
        // Cancel returns false and leaves G.LoginByCode at -1; the OK that follows sets 0 on every
        // row.
        QVERIFY(!SaveLoginStyle(false));
        QCOMPARE(G.LoginByCode, -1);
        QVERIFY(SaveLoginStyle(false));
        QCOMPARE(n(QStringLiteral("select count(*) from userfiles where dmdl<>0")), 0);
        QCOMPARE(G.LoginByCode, 0);
    }

    void serialNumbersGoToTheirWindow()
    {
        // The arguments land in TmpText1, TmpText2, TmpMoney, SelectCode and TmpNum even with no
        // TXlh form registered; then the not-installed message appears.
        Session::ShowSerialNumbers(QStringLiteral("XS01-202601011001"), QStringLiteral("甲"), 3, 2, 17);
        QCOMPARE(G.TmpText1, QStringLiteral("XS01-202601011001"));
        QCOMPARE(G.TmpText2, QStringLiteral("甲"));
        QCOMPARE(G.TmpMoney, Money::fromInt(3));
        QCOMPARE(G.SelectCode, 2);
        QCOMPARE(G.TmpNum, 17);
        QCOMPARE(env->messages().last(), Messages::NotInstalledText());   // the window is not part of this build yet

        int created = 0;
        // The counting factory shows that two calls create one widget, while the second call still
        // overwrites the globals.
        FormRegistry::Register(QStringLiteral("TXlh"), FormRegistry::Way::Shown, [&](QWidget *) {
            ++created;
            return new QWidget;
        });
        Session::ShowSerialNumbers(QStringLiteral("XS01-202601011001"), QStringLiteral("甲"), 1, 1, 1);
        Session::ShowSerialNumbers(QStringLiteral("XS01-202601011002"), QStringLiteral("乙"), 2, 1, 2);
        QCOMPARE(created, 1);   // the open window comes to the front
        QCOMPARE(G.TmpText1, QStringLiteral("XS01-202601011002"));
        // The form and its registration are removed so they do not outlive this test.
        delete FormRegistry::FindForm(QStringLiteral("TXlh"));
        FormRegistry::Unregister(QStringLiteral("TXlh"));
    }

    void picturesAndSkins()
    {
        QLabel arrow;
        FormParts::LoadArrowImage(&arrow);
        QVERIFY(!arrow.pixmap().isNull());   // drawn when the picture is not installed
        // A red jt.png and a red 12.png are written under Images/png32 in the test home; the arrow
        // then shows jt.png, and menu icon 12 comes from 12.png.
        QDir().mkpath(env->home() + QStringLiteral("Images/png32"));
        QPixmap red(32, 32);
        red.fill(Qt::red);
        QVERIFY(red.save(env->home() + QStringLiteral("Images/png32/jt.png")));
        QVERIFY(red.save(env->home() + QStringLiteral("Images/png32/12.png")));
        FormParts::LoadArrowImage(&arrow);
        QCOMPARE(arrow.pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        TGG::LoadMenuIcons();
        QVERIFY(!TGG::MenuIcon(12).isNull());
        // No 24.png exists, so icon 24 stays null.
        QVERIFY(TGG::MenuIcon(24).isNull());

        const QString qss = env->home() + QStringLiteral("mine.QSS");
        QFile f(qss);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("QLabel { color: #123456; }");
        f.close();
        QVERIFY(TGG::LoadSkinFile(qss));   // the extension in any case
        // The style-sheet text becomes the application style sheet unchanged.
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #123456; }"));
        const QString ini = env->home() + QStringLiteral("skin.ini");
        {
            // The QSettings object is scoped so that it writes skin.ini before LoadSkinFile reads
            // it.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("mainform/showint"), QStringLiteral("3"));
        }
        QVERIFY(TGG::LoadSkinFile(ini));
        // An ini skin is applied through its mainform/showint value as Skins::StyleSheet(3).
        QCOMPARE(qApp->styleSheet(), Skins::StyleSheet(3));
        // Another extension is refused, and the current style sheet stays.
        QVERIFY(!TGG::LoadSkinFile(env->home() + QStringLiteral("skin.bmp")));
        QCOMPARE(qApp->styleSheet(), Skins::StyleSheet(3));
    }
};

QTEST_MAIN(TstOrganisations)
#include "tst_organisations.moc"
