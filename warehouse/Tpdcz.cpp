#include "Tpdcz.h"
#include "FormParts.h"
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

QString GetDelimitedField(const QString &text, int index, QChar separator)
{
    int field = 0;
    QString out;
    for (const QChar c : text) {
        if (field == index)
            out += c;
        if (c == separator)
            ++field;
        if (field > index)
            break;
    }
    if (out.endsWith(separator))
        out.chop(1);
    return out;
}

QStringList ScanFileLines(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gbk("GBK");
        text = gbk.isValid() ? gbk.decode(bytes) : QString::fromLatin1(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

Tpdcz::Tpdcz(QWidget *parent) : QWidget(parent)
{
    setObjectName(L("Tpdcz"));
    setWindowTitle(L("盘点采集录入"));
    auto *main = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(L("盘点仓库"), this));
    f1 = new QComboBox(this);
    f1->setObjectName(L("f1"));
    f1->setMinimumWidth(160);
    b4 = new QPushButton(L("请取盘点机生成文件(TXT)"), this);
    b4->setObjectName(L("b4"));
    b2 = new QPushButton(L("自动生成最新盘点数据"), this);
    b2->setObjectName(L("b2"));
    auto *exit = new QPushButton(L("退出"), this);
    bar->addWidget(f1);
    bar->addWidget(b4);
    bar->addWidget(b2);
    bar->addStretch();
    bar->addWidget(exit);
    main->addLayout(bar);
    gv1 = new Grid(this);
    gv1->setObjectName(L("gv1"));
    gv1->setColumns({GridColumn::text(L("仓库名称"), L("仓库"), 90), GridColumn::number(L("商品编号"), GridColumn::Int, L("商品编号"), 70),
                     GridColumn::text(L("条形码"), L("条形码"), 130), GridColumn::text(L("类别"), L("类别"), 90),
                     GridColumn::text(L("品名"), L("品名（品名为空代表商品库中不存在该条码）"), 280),
                     GridColumn::number(L("数量"), GridColumn::Qty, L("数量"), 70), GridColumn::text(L("单位"), L("单位"), 50),
                     GridColumn::number(L("现有库存"), GridColumn::Qty, L("现有库存"), 80)});
    gv1->setDataSet(&codes);
    main->addWidget(gv1, 1);
    connect(b4, &QPushButton::clicked, this, &Tpdcz::b4Click);
    connect(b2, &QPushButton::clicked, this, [this] { b2Click(); });
    FormParts::closeOnClick(exit, this);
    try {
        DataSet names;
        DM->OpenSql(names, QStringLiteral("select 仓库 from 企业仓库 %1 order by shopid, 编号").arg(G.ShopWhereFilter));
        for (int r = 0; r < names.recordCount(); ++r)
            f1->addItem(names.valueAt(r, 0).toString().trimmed());
        f1->setCurrentIndex(-1);
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
    }
}

Tpdcz::~Tpdcz()
{
    gv1->setDataSet(nullptr);
}

int Tpdcz::WarehouseId() const
{
    const QString name = f1->currentText().trimmed();
    if (name.isEmpty())
        return 0;
    return Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select 编号 from 企业仓库 where 仓库=? order by 编号 limit 1"), {name}));
}

void Tpdcz::b4Click()
{
    if (f1->currentText().trimmed().isEmpty()) {
        TMain::ShowInfo(L("请先选择盘点仓库！"));
        f1->setFocus();
        return;
    }
    const QString path = FileChooser::current().openFileName(QString(), L("盘点文件(*.txt)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TMain::ShowSubmitFailed();
        return;
    }
    Import(ScanFileLines(file.readAll()));
}

bool Tpdcz::Import(const QStringList &lines)
{
    if (f1->currentText().trimmed().isEmpty()) {
        TMain::ShowInfo(L("请先选择盘点仓库！"));
        f1->setFocus();
        return false;
    }
    if (TMain::SyncServerTime())
        return false;
    try {
        const int warehouse = WarehouseId();
        Transaction t(DM->CON1());
        DM->ExecSql(QStringLiteral("delete from lsczmx where 机器号=?"), {G.MachineNo});
        DM->ExecSql(QStringLiteral("delete from 条码采集 where 机器号=?"), {G.MachineNo});
        // the lines go in by the thousand, each code as it stands
        for (qsizetype from = 0; from < lines.size(); from += 1000) {
            const qsizetype n = std::min<qsizetype>(1000, lines.size() - from);
            QStringList rows;
            QVariantList params;
            for (qsizetype i = 0; i < n; ++i) {
                rows << QStringLiteral("(?,?)");
                // an empty line is a scan of the empty code, like one beginning with "~"
                const QString code = GetDelimitedField(lines[from + i], 0, QLatin1Char('~'));
                params << (code.isNull() ? QStringLiteral("") : code) << G.MachineNo;
            }
            DM->ExecSql(QStringLiteral("insert into lsczmx(条形码,机器号) values ") + rows.join(QLatin1Char(',')), params);
        }
        DM->ExecSql(QStringLiteral("insert into 条码采集(条形码,数量,仓库,机器号) select 条形码, sum(数量), ?, 机器号 from lsczmx "
                                   "where 机器号=? group by 条形码, 机器号"),
                    {warehouse, G.MachineNo});
        DM->OpenSql(codes, QStringLiteral("select m.*, w.仓库 as 仓库名称, n.数量 as 现有库存 from 条码采集VIEW m "
                                          "left join 仓库库存 n on n.商品编号=m.商品编号 and n.仓库=m.仓库 "
                                          "left join 企业仓库 w on w.编号=m.仓库 where m.机器号=? order by m.条形码"),
                    {G.MachineNo});
        t.commit();
    } catch (const DbError &) {
        codes.close();
        TMain::ShowSubmitFailed();
        return false;
    }
    return true;
}

QString Tpdcz::b2Click()
{
    if (!codes.isActive() || codes.isEmpty()) {
        TMain::ShowInfo(L("请先采集数据，导入数据后才能生成盘点单据~！"));
        return QString();
    }
    const int warehouse = Sql::toInt(codes.valueAt(0, L("仓库")));
    QString no;
    try {
        const int invalid = Sql::toInt(Sql::scalar(DM->CON1(), QStringLiteral("select count(*) from 条码采集VIEW where 商品编号 is null and 机器号=?"),
                                                   {G.MachineNo}));
        const QString name = Sql::scalar(DM->CON1(), QStringLiteral("select trim(仓库) from 企业仓库 where 编号=?"), {warehouse}).toString();
        if (TMain::AskCancelled(L("是否自动生成盘点单？盘点仓库：") + name + L(" 无效商品：") + QString::number(invalid) + L(" 项")))
            return QString();
        if (TMain::SyncServerTime())
            return QString();
        Transaction t(DM->CON1());
        no = TMain::NewBillNo(QStringLiteral("PD"), QStringLiteral("盘点主表"), QStringLiteral("单号"));
        const QString serial = TMain::NewSerialNo(QStringLiteral("盘点主表"), QStringLiteral("流水号"));
        // the stored lines straight from the grid's rows that have a product
        for (int r = 0; r < codes.recordCount(); ++r) {
            const QVariant product = codes.valueAt(r, L("商品编号"));
            if (product.isNull())
                continue;
            const Money counted = Money::fromVariant(codes.valueAt(r, L("数量")));
            DM->ExecSql(QStringLiteral("insert into 盘点明细(单号,商品编号,数量,现存数量,价格,件数,件数量,件单位) values(?,?,?,?,?,?,1,?)"),
                        {no, product, counted.toVariant(), Money::fromVariant(codes.valueAt(r, L("现有库存"))).toVariant(),
                         Money::fromVariant(codes.valueAt(r, L("平均价"))).toVariant(), counted.toVariant(), L("件")});
        }
        DM->ExecSql(QStringLiteral("insert into 盘点主表(单号,录入日期,盘点日期,盘点仓库,盈亏金额,操作员,shopid,流水号) "
                                   "select ?, ?, ?, 编号, 0, ?, shopid, ? from 企业仓库 where 编号=?"),
                    {no, G.ServerDate, G.ServerDate, G.OperatorId, serial, warehouse});
        t.commit();
    } catch (const DbError &) {
        TMain::ShowSubmitFailed();
        return QString();
    }
    codes.close();
    TMain::ShowInfo(L("成功生成盘点单（") + no + L("）"));
    return no;
}

} // namespace warehouse
