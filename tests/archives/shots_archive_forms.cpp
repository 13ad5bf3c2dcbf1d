// Renders the archive forms with a few records into PNG files, to look at them
// as a user would. Run by hand while the test PostgreSQL is up:
//   tests/support/pgcluster.sh start build/testdb db
//   QT_QPA_PLATFORM=offscreen build/tests/archives/shots_archive_forms /tmp/shots
#include "Globals.h"
#include "TestEnv.h"
#include "Tbcy.h"
#include "Tgy.h"
#include "Tkf.h"
#include "Tspgl.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QToolButton>
#include <QTreeWidget>

#include "Libraries.h"

namespace {
// Sizes the widget to 1100 by 650, shows it and runs pending events so that layout and painting
// are done before grab(). The picture is written as `<dir>/<name>.png`.
void save(QWidget &w, const QString &dir, const QString &name)
{
    // Every picture taken through this function has the same size, so pictures of different forms
    // can be compared side by side.
    w.resize(1100, 650);
    w.show();
    // Without this step the pending show, layout and paint events have not run yet, and grab()
    // could capture a widget that is not laid out.
    QApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument names the output folder and defaults to /tmp/shots. mkpath creates any
    // missing parent folders and also succeeds when the folder already exists.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    QDir().mkpath(dir);
    TestEnv env;
    // Three partners, each in a different category, so the list shows a positive balance (1200), a
    // zero balance and a negative balance (-300), plus one row with no VIP number.
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,联系人,类别,电话,地区,地址,性别,VIP号,欠款) values"
                            "(1,'广州华联电脑城','陈先生','往来客商','020-88776655','广州','天河路 208 号','男','V1001',1200),"
                            "(2,'深圳讯达科技','李小姐','采购供应商','0755-6612345','深圳','华强北路 12 号','女',null,0),"
                            "(3,'佛山同行数码','王生','同行商家','0757-8123456','佛山','祖庙路 3 号','男',null,-300)"));
    {
        // The first picture shows the customer family as it is browsed. Clicking b1 then starts a
        // new record, so Tkf-new shows the empty entry boxes.
        Tkf f(ContactFamily::customers());
        save(f, dir, QStringLiteral("Tkf"));
        f.b1->click();
        save(f, dir, QStringLiteral("Tkf-new"));
    }
    {
        // The contacts family of the same form, saved under the name Tlxr.
        Tkf f(ContactFamily::contacts());
        save(f, dir, QStringLiteral("Tlxr"));
    }
    // Department 4 belongs to department 3 (所属=3), which gives the department tree a nested level.
    // Department 3 is the one that the positions below are added for.
    env.exec(QStringLiteral("insert into 部门资料(编号,名称,所属,负责人,电话,shopid) values"
                            "(3,'销售一组',1,'张','1',1),(4,'一组甲班',3,'李','2',1)"));
    env.exec(QStringLiteral("insert into 部门职位(部门,职位) values(3,'组长'),(3,'业务员')"));
    env.exec(QStringLiteral("insert into 账户流水(单号,款项类别,账户,收入金额) values('SR01-202601011001','其它收入',2,1500)"));
    // G.SelectCode is set before each Tbcy is built. A new form is built for each of the four
    // codes, and each one gets its own picture named Tbcy-1 to Tbcy-4.
    for (int code = 1; code <= 4; ++code) {
        G.SelectCode = code;
        Tbcy f;
        f.resize(760, 480);
        f.show();
        QApplication::processEvents();
        // On page 2 the department 销售一组 is made current in tv2. That picture therefore shows the
        // department that the two positions (组长 and 业务员) were inserted for.
        if (code == 2)
            for (QTreeWidgetItem *it : f.tv2->findItems(QStringLiteral("销售一组"), Qt::MatchRecursive))
                f.tv2->setCurrentItem(it);
        // A second round of events lets the form redraw after the selection changes, before the
        // grab.
        QApplication::processEvents();
        f.grab().save(dir + QStringLiteral("/Tbcy-%1.png").arg(code));
    }
    // The employee is inserted from a select on 部门职位, so his 岗位代码 is the 编号 that the 组长 row
    // actually received, whatever number that is.
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字,性别,学历,婚姻,部门代码,岗位代码,联系电话,入职时间,出生日期,家庭地址,shopid) "
                            "select 1,'陈小明','男','大专','未婚',3,编号,'13800001111','2023-05-01','1995-02-03','广州天河',1 from 部门职位 where 职位='组长'"));
    {
        // c1 is clicked before the browse picture is taken. The second picture is taken after b1
        // and then b7 are clicked.
        Tgy f;
        f.c1->click();
        save(f, dir, QStringLiteral("Tgy"));
        f.b1->click();
        f.b7->click();
        save(f, dir, QStringLiteral("Tgy-new"));
    }
    // Product 1 is a case of 24 bottles (散比例 24, unit 箱). Product 2 is the single bottle of the
    // same drink, with 件数量 24 and 关联 '1'. Product 3 is an unrelated office item.
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,类别,条形码,料号,助记码,单位,规格,散比例,散单位,件数量,进价,销售价,贵宾价,库存,关联) values"
                            "(1,'可口可乐 330ml 24瓶装','饮料','6901001001','P-001','KKKL','箱','330ml×24',24,'瓶',1,40,52,50,12,'0'),"
                            "(2,'可口可乐 330ml','饮料','0','2','KKKL','瓶','330ml',1,'-',24,1.6667,2.5,2.3,0,'1'),"
                            "(3,'得力 A4 复印纸 70g','办公','6921734900012','DL-A4','DLFYZ','包','500张',1,'-',10,18,25,24,40,'0')"));
    {
        Tspgl f;
        save(f, dir, QStringLiteral("Tspgl"));
        // Both the editor picture and the modify picture are taken on product 2, the single
        // bottle.
        f.Q1.locate(2);
        f.b5->click();
        save(f, dir, QStringLiteral("Tspgl-editor"));
        f.b2->click();
        save(f, dir, QStringLiteral("Tspgl-modify"));
    }
    return 0;
}
