#pragma once
// A small archive of products and contacts, and a caller that takes picks the
// way document forms do: a header row, a line set and a document number.

#include "DataSet.h"
#include "PickLines.h"
#include "PickTarget.h"
#include "TestEnv.h"
#include <QObject>

#include "Libraries.h"

inline void seedArchive(TestEnv &env)
{
    env.exec(QStringLiteral(
        "insert into 商品资料(商品编号,料号,条形码,品名,助记码,类别,规格,产地,单位,进价,销售价,贵宾价,其它价,平均价,库存,保修期,保质期,停用,shopid) values "
        "(1,'LJ-270','6901234567890','罗技无线键盘 K270','ljwxjp','外设','K270','中国','个',80,120,110,115,85,12,'一年',365,0,1),"
        "(2,'MS-185','6901234567891','无线鼠标 M185','wxsb','外设','M185','中国','个',40,69,60,65,42,30,'半年',180,0,1),"
        "(3,'0','0','激光打印机 HP1020','jgdyj','办公设备','1020','中国','台',900,1200,1100,1150,910,0,'一年',0,0,2),"
        "(4,'JJP','6900000000004','旧键盘','jjp','外设','','','个',10,20,0,0,10,0,'',0,-1,1),"
        "(5,'AB-1','6900000000005','abc数据线','ABCsjx','配件','1m','','条',5,10,0,0,5,0,'',0,0,1),"
        "(6,'CM-1','6900000000006','100%纯棉毛巾','cmmj','日用','','','条',6,12,0,0,6,0,'',0,0,1)"));
    env.exec(QStringLiteral(
        "insert into 联系资料(编号,名称,联系人,类别,stop,助记码,地址,电话,地区,VIP号,欠款,shopid) values "
        "(1,'华南电子供应','张三','采购供应商',0,'hndzgy','广州市天河区','020-66661111','广东','V001',0,1),"
        "(2,'客户甲公司','李四','往来客商',0,'khjgs','北京市海淀区','010-88886666','北京','VIP123',150,1),"
        "(3,'顺丰速运','王五','物流货运',0,'sfsy','深圳市','95338','广东','',0,1),"
        "(4,'客户乙停用','赵六','往来客商',-1,'khy','','','','',0,1),"
        "(5,'客户丙分店','钱七','往来客商',0,'khb','上海市','021-55550000','上海','',0,2)"));
}

// Implements PickTarget the way a document form would, over a header with one row and a line set.
class TestCaller : public QObject, public PickTarget {
public:
    DataSet header{QStringLiteral("header")};
    DataSet lines{QStringLiteral("lines")};
    // The document number each written line receives.
    QString billNo = QStringLiteral("XS01-202601011001");
    // AcceptsPick returns this for any code, so setting it false refuses every pick.
    bool editing = true;
    PickLines::LineContext ctx;
    QString box;            // a filter or name box
    // Returned by OrderPartner for any code, as the partner whose orders may be picked.
    int partner = 0;
    QString category;
    int contactCalls = 0, productCalls = 0, orderCalls = 0;

    // The header gets one appended row so setValue and WriteContactHeader have a current record to
    // write to.
    TestCaller()
    {
        header.openEmpty({QStringLiteral("供应商"), QStringLiteral("客户编号"), QStringLiteral("联系人"), QStringLiteral("联系地址"),
                          QStringLiteral("联系电话"), QStringLiteral("地址"), QStringLiteral("电话"), QStringLiteral("客户"),
                          QStringLiteral("客户名称"), QStringLiteral("往来单位"), QStringLiteral("物流"), QStringLiteral("订单号")});
        header.append();
        lines.openEmpty({QStringLiteral("单号"), QStringLiteral("商品编号"), QStringLiteral("品名"), QStringLiteral("类别"),
                         QStringLiteral("料号"), QStringLiteral("条形码"), QStringLiteral("规格"), QStringLiteral("件数"),
                         QStringLiteral("件数量"), QStringLiteral("件单位"), QStringLiteral("数量"), QStringLiteral("单位"),
                         QStringLiteral("价格"), QStringLiteral("质保期"), QStringLiteral("质保天"), QStringLiteral("订单号"),
                         QStringLiteral("折扣"), QStringLiteral("进价"), QStringLiteral("完成"), QStringLiteral("完成数量"),
                         QStringLiteral("成本"), QStringLiteral("现存数量"), QStringLiteral("备注")});
    }

    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int) const override { return editing; }
    void PickContact(int code, const ContactPick &c) override
    {
        ++contactCalls;
        // When WriteContactHeader gives false, the contact's name goes into the box instead.
        if (!PickLines::WriteContactHeader(code, header, c))
            box = c.name;
    }
    bool PickProduct(int code, const ProductPick &p) override
    {
        ++productCalls;
        // Codes 300 to 304 stand for a name box: the name is taken and the pick counts as accepted
        // without adding a line.
        if (code >= 300 && code <= 304) {
            box = p.name;
            return true;
        }
        // Any outcome except Refused counts as accepted.
        return PickLines::WriteProductLine(code, lines, billNo, p, ctx) != PickLines::Outcome::Refused;
    }
    void PickOrderLines(int code, const QString &orderNo, DataSet &orderLines) override
    {
        ++orderCalls;
        PickLines::ImportOrderLines(code, orderLines, lines, billNo);
        header.setValue(QStringLiteral("订单号"), orderNo);
    }
    int OrderPartner(int) const override { return partner; }
    QString ListCategory(int) const override { return category; }

    QVariant line(int row, const char *field) const { return lines.valueAt(row, QString::fromUtf8(field)); }
    QVariant head(const char *field) const { return header.value(QString::fromUtf8(field)); }
};
