/*
 * Keeps the brand-sale register. BrandSaleRoad reads rows through the view 品牌档案VIEW but locks,
 * numbers and prints against 品牌档案, and after each write it hands the saved values to
 * DM->SaveFollowUp under the 品牌销售 item. The partner and product names are held in partner_ and
 * product_ rather than in fields. They are taken from the view row while browsing, looked up from
 * 客户编号 and 商品编号 while editing, and read by the checks, the save question and the follow-up row.
 * Tppda lays out the boxes and list, shows those names in two unbound boxes and sends picks into
 * the record.
 */
#include "Tppda.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Session.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include "ServicesNamespace.h"

namespace services {

namespace {
const QString View = QStringLiteral("品牌档案VIEW");
const QString Base = QStringLiteral("品牌档案");
const QString FollowUpItem = QStringLiteral("品牌销售");
const QString Partner = QStringLiteral("往来客商");   // the view's name column: the box of the partner
const QString Goods = QStringLiteral("商品名称");
} // namespace

ServiceKind BrandSaleRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    // Records are read from the view, which carries the partner and product names with each row.
    r.table = View;
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("单号");
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("品牌商品档案");
    r.saveQuestion = QStringLiteral("是否%2品牌商品档案数据 %1 ？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 品牌业务单据？");
    r.deleteLog = QStringLiteral("删除品牌商品档案");
    r.checks = {
        RequiredCheck("单号", "请录入销售单号~!"),
        ServiceCheck("往来客商", [](Archive &a) {
            return static_cast<BrandSaleRoad &>(a).PartnerName().trimmed().isEmpty() ? QStringLiteral("请先录入客商名称~!") : QString();
        }),
        RequiredCheck("联系人", "请录入联系人~!"),
        ServiceCheck("商品名称", [](Archive &a) {
            return static_cast<BrandSaleRoad &>(a).ProductName().trimmed().isEmpty() ? QStringLiteral("请先录入商品名称~!") : QString();
        }),
        RequiredCheck("销售人员", "请选择销售人员~!", true),
    };
    k.className = QStringLiteral("Tppda");
    k.numberColumn = QStringLiteral("单号");
    k.serialColumn = QStringLiteral("流水号");
    // Numbers are made against the base table, not the view.
    k.numberTable = Base;
    k.rightExport = 0;
    k.savedMessage = QStringLiteral("成功%1品牌商品档案数据~!");
    k.deletedMessage = QStringLiteral("成功删除单号(%1)品牌业务单据~!");
    k.searches = {
        {QStringLiteral("按回执单号或备注"), QStringLiteral("(回执单号 ilike ? or 备注 ilike ?)")},
        {QStringLiteral("按序列号查询"), QStringLiteral("(序列号1 ilike ? or 序列号2 ilike ?)")},
        // the names are matched in their archives, not computed for every record of the view
        {QStringLiteral("按商品名称查询"), QStringLiteral("商品编号 in (select 商品编号 from 商品资料 where 品名 ilike ?)")},
        {QStringLiteral("按往来客户或联系人"), QStringLiteral("(客户编号 in (select 编号 from 联系资料 where 名称 ilike ?) or 联系人 ilike ?)")},
        {QStringLiteral("查询所有业务数据"), QString(), 0, QStringLiteral("查询所有")},
    };
    k.searchWay = ServiceSearchWay::Quiet;
    k.searchBoxFollowsKind = true;
    k.prints = {{QStringLiteral("品牌商品保修卡"), QStringLiteral("品牌商品保修卡.apt")},
                {QStringLiteral("客户资料登记卡"), QStringLiteral("客户品牌登记卡.apt")}};
    k.printDataSet = QStringLiteral("品牌档案");
    k.exportTitle = QStringLiteral("品牌商品档案");
    k.exportCaption = QStringLiteral("导出档案数据");
    k.badges = false;
    return k;
}

BrandSaleRoad::BrandSaleRoad(QObject *parent) : ServiceRoad(Kind(), parent)
{
    // browsing, the boxes show the names the view read with the row
    connect(this, &Archive::recordShown, this, [this] {
        if (!editing())
            namesFromRow();
    });
}

void BrandSaleRoad::namesFromRow()
{
    partner_ = text(Partner);
    product_ = text(Goods);
}

void BrandSaleRoad::SetNewDefaults()
{
    ServiceRoad::SetNewDefaults();
    const QDateTime today(G.ServerDate, QTime(0, 0));
    list.setValue(QStringLiteral("销售日期"), today);
    // 录入日期 is set only for a new record. WriteExtra leaves it as it is on later saves.
    list.setValue(QStringLiteral("录入日期"), today);
    // 客户编号 starts at 0 and the price at zero. Both names are cleared so the previous record's
    // names cannot carry into a new one.
    list.setValue(QStringLiteral("客户编号"), 0);
    list.setValue(QStringLiteral("销售价格"), Money().toVariant());
    partner_.clear();
    product_.clear();
}

void BrandSaleRoad::FieldChanged(const QString &field)
{
    // Outside editing the names stay as namesFromRow set them.
    if (!editing())
        return;
    // the names follow the ids while editing; an id the archive does not know empties its name
    try {
        if (field == QStringLiteral("客户编号")) {
            // Each name is cleared before its lookup, so a failed or unknown id never leaves the
            // previous name behind.
            partner_.clear();
            // LoadContact leaves its result in the global G.TmpText1, which is read right after
            // the call.
            DM->LoadContact(text(field));
            partner_ = G.TmpText1;
        } else if (field == QStringLiteral("商品编号")) {
            product_.clear();
            // A blank product id skips the query and leaves the name empty.
            if (!isBlank(field))
                product_ = Sql::scalar(DM->CON1(), QStringLiteral("select 品名 from 商品资料 where 商品编号=?"), {integer(field)}).toString();
        }
    } catch (const DbError &) {
        // an unread name stays empty, and the save refuses it
    }
}

void BrandSaleRoad::WriteExtra()
{
    if (state() == Modify) {
        // The lock goes on the base table row, since the record itself is read through the view. A
        // row deleted since it was read stops the save.
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 1 from 品牌档案 where autoid=? for update"), {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    }
    // An emptied price is stored as zero.
    if (value(QStringLiteral("销售价格")).isNull())
        setValue(QStringLiteral("销售价格"), Money().toVariant());
}

void BrandSaleRoad::WrittenExtra(const DataSet::Row &written)
{
    // The item's own follow-up row (other items of the same sale have theirs)
    // takes the record as saved; what the follow-up staff wrote on it stays.
    const int id = Sql::toInt(written.value(list.fieldIndex(QStringLiteral("autoid"))));
    // The names passed are partner_ and product_, not view columns, so the follow-up row gets the
    // names the user saw.
    DM->SaveFollowUp(number(), FollowUpItem, id, product_, value(QStringLiteral("销售日期")).toDate(), partner_,
                     text(QStringLiteral("联系人")), text(QStringLiteral("联系电话")), text(QStringLiteral("联系地址")),
                     integer(QStringLiteral("销售人员")), money(QStringLiteral("销售价格")));
}

void BrandSaleRoad::AfterSave()
{
    // the list is read again with the names of the view; the saved record stays current
    const int id = key();
    Reload();
    locate(id);
}

QString BrandSaleRoad::RecordName(Naming use) const
{
    // The save question and save log name the product. Every other use, such as the delete
    // question, names the partner.
    if (use == Naming::SaveQuestion || use == Naming::SaveLog)
        return product_;
    return partner_;
}

// ---------------------------------------------------------------------------

Tppda::Tppda(QWidget *parent) : ServiceForm(new BrandSaleRoad, parent)
{
    setObjectName(QStringLiteral("Tppda"));
    setWindowTitle(QStringLiteral("品牌商品客户档案"));
    b7->setText(QStringLiteral("打印导出"));
    FormCreate();
}

void Tppda::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    AddBox(g, "e_serial", 0, 0, QStringLiteral("流水号"), QStringLiteral("流水号"), ArchivePanel::Text, true);
    e_no = AddBox(g, "e_no", 0, 3, QStringLiteral("销售单号"), QStringLiteral("单号"), ArchivePanel::Text);
    // the number is written into the follow-up list, whose column is narrower than the record's
    if (const int width = ArchivePanel::ColumnWidth(QStringLiteral("业务跟进"), QStringLiteral("业务单号")); width > 0)
        e_no->setMaxLength(width);
    AddBox(g, "e_saledate", 0, 5, QStringLiteral("销售日期"), QStringLiteral("销售日期"), ArchivePanel::Date);
    // e_partner and e_goodsName are bound to no field. RecordShown and the fieldChanged handler
    // fill them from the road's names.
    e_partner = AddBox(g, "e_partner", 1, 0, QStringLiteral("往来客商"), QString(), ArchivePanel::Text, true);
    b_partner = AddPickButton(g, "b_partner", 1, 2);
    QLineEdit *e_contact = AddBox(g, "e_contact", 1, 3, QStringLiteral("联系人"), QStringLiteral("联系人"), ArchivePanel::Text);
    QLineEdit *e_phone = AddBox(g, "e_phone", 1, 5, QStringLiteral("联系电话"), QStringLiteral("联系电话"), ArchivePanel::Text);
    QLineEdit *e_address = AddBox(g, "e_address", 2, 0, QStringLiteral("联系地址"), QStringLiteral("联系地址"), ArchivePanel::Text, false, 4);
    e_goods = AddBox(g, "e_goods", 3, 0, QStringLiteral("商品编号"), QStringLiteral("商品编号"), ArchivePanel::Int);
    e_goodsName = AddBox(g, "e_goodsName", 3, 3, QStringLiteral("商品名称"), QString(), ArchivePanel::Text, true);
    b_goods = AddPickButton(g, "b_goods", 3, 5);
    e_price = AddBox(g, "e_price", 4, 0, QStringLiteral("销售价格"), QStringLiteral("销售价格"), ArchivePanel::Money);
    cb_sales = AddChoice(g, "cb_sales", 4, 3, QStringLiteral("销售人员"), QStringLiteral("销售人员"), ArchivePanel::Lookup);
    // The warranty is chosen from five fixed texts.
    cb_warranty = AddChoice(g, "cb_warranty", 4, 5, QStringLiteral("保修期限"), QStringLiteral("保修期限"), ArchivePanel::Combo,
                            {QStringLiteral("保修三个月"), QStringLiteral("保修六个月"), QStringLiteral("保修一年"),
                             QStringLiteral("保修两年"), QStringLiteral("保修三年")});
    QLineEdit *e_receipt = AddBox(g, "e_receipt", 5, 0, QStringLiteral("回执单号"), QStringLiteral("回执单号"), ArchivePanel::Text);
    QLineEdit *e_sn1 = AddBox(g, "e_sn1", 5, 3, QStringLiteral("序列号1"), QStringLiteral("序列号1"), ArchivePanel::Text);
    QLineEdit *e_sn2 = AddBox(g, "e_sn2", 5, 5, QStringLiteral("序列号2"), QStringLiteral("序列号2"), ArchivePanel::Text);
    QLineEdit *e_remark = AddBox(g, "e_remark", 6, 0, QStringLiteral("备注"), QStringLiteral("备注"), ArchivePanel::Text, false, 4);
    AddBox(g, "e_entered", 6, 5, QStringLiteral("录入日期"), QStringLiteral("录入日期"), ArchivePanel::Date, true);
    detailLayout->addStretch(1);

    FillEmployees(cb_sales);
    p->load();
    // Enter skips the serial, the partner name, the product name and the entry date.
    p->addEnterChain({e_no, e_contact, e_phone, e_address, e_goods, e_price, cb_sales, cb_warranty, e_receipt, e_sn1, e_sn2, e_remark});

    connect(b_partner, &QPushButton::clicked, this, [this] {
        if (road().editing())
            Session::ShowSelectDialog(27, this);
    });
    connect(b_goods, &QPushButton::clicked, this, [this] {
        if (road().editing()) {
            // G.PriceMode is set to 1 before dialog 36 opens, and the chosen product comes back
            // through PickProduct.
            G.PriceMode = 1;
            Session::ShowSelectDialog(36, this);
        }
    });
    // Both name boxes follow their ids by reading PartnerName or ProductName when the id field
    // changes.
    connect(&road(), &Archive::fieldChanged, this, [this](const QString &f) {
        if (f == QStringLiteral("客户编号"))
            e_partner->setText(sale().PartnerName());
        if (f == QStringLiteral("商品编号"))
            e_goodsName->setText(sale().ProductName());
    });
    // the two name boxes are no fields of the record: the checks send the focus to them here
    connect(&road(), &Archive::focusRequested, this, [this](const QString &f) {
        if (f == QStringLiteral("往来客商"))
            e_partner->setFocus();
        if (f == QStringLiteral("商品名称"))
            e_goodsName->setFocus();
    });
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        // Insert or edit starts at the sale number.
        if (s != Archive::Browse)
            e_no->setFocus();
    });
}

QVector<GridColumn> Tppda::ListColumns()
{
    using C = GridColumn;
    auto t = [](const char *f, int w) { return C::text(QString::fromUtf8(f), QString::fromUtf8(f), w); };
    // The list shows the view's own name columns, so it needs no per-row lookup.
    return {t("流水号", 90), t("单号", 130), t("往来客商", 150), t("联系人", 70), t("联系电话", 100), t("商品名称", 150),
            C::number(QStringLiteral("销售价格"), C::Money, QStringLiteral("销售价格"), 80),
            C::number(QStringLiteral("销售日期"), C::Date, QStringLiteral("销售日期"), 86),
            NameColumn(QStringLiteral("销售人员"), QStringLiteral("销售人员"), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字")),
            t("保修期限", 80), t("回执单号", 100), t("序列号1", 110), t("序列号2", 110), t("联系地址", 160), t("备注", 160),
            C::number(QStringLiteral("录入日期"), C::Date, QStringLiteral("录入日期"), 86), OrganisationColumn(QStringLiteral("所属机构"), 90)};
}

void Tppda::RecordShown()
{
    // The shown names come from the road, so they match what a save would check and write.
    e_partner->setText(sale().PartnerName());
    e_goodsName->setText(sale().ProductName());
}

bool Tppda::PickProduct(int code, const ProductPick &p)
{
    // Returns false for any other code and outside editing, leaving the record unchanged.
    if (code != 36 || !road().editing())
        return false;
    // Setting 商品编号 goes through the road, so its FieldChanged looks up the product name.
    road().setValue(QStringLiteral("商品编号"), p.productId);
    return true;
}

PrintRequest Tppda::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = ServiceForm::MakePrintRequest(templateName);
    // Replaces the base variables with the shop's title and the sales person's shown name.
    r.variables = {{QStringLiteral("单据标题"), G.ShopName + QStringLiteral("品牌档案")}, {QStringLiteral("销售人员"), cb_sales->currentText()}};
    return r;
}

} // namespace services
