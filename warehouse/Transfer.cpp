#include "Transfer.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
const QString Target = QStringLiteral("调入仓");

// The organisation's condition on a header (empty when the operator sees every organisation).
bool seesAll() { return G.ShopWhereFilter.trimmed().isEmpty(); }
} // namespace

TransferRoad::TransferRoad(QObject *parent) : StockBillRoad(StockBillMember::Transfer(), parent) {}

QString TransferRoad::ListQuery() const
{
    // two index reads joined, rather than one pass over every transfer
    return QStringLiteral("select * from 调拨主表 where autoid in ("
                          "select autoid from (select autoid from 调拨主表 %1 order by autoid desc limit 30) newest "
                          "union select autoid from 调拨主表 where 调入仓 in (select 编号 from 企业仓库 %1)) order by autoid")
        .arg(G.ShopWhereFilter);
}

void TransferRoad::SetNewDefaults()
{
    StockBillRoad::SetNewDefaults();
    header.setValue(Target, 0);   // none chosen yet
}

bool TransferRoad::Validate()
{
    const QList<RequiredField> &r = kind().required;   // 调出仓, 调入仓, 经手人
    for (int i = 0; i < 2; ++i)
        if (header.integer(r[i].column) == 0) {
            refuseAt(r[i].column, r[i].message);
            return false;
        }
    // two warehouses that show the same name cannot be told apart on the paper
    const QString sql = QStringLiteral("select trim(仓库) from 企业仓库 where 编号=?");
    const QString from = Sql::scalar(DM->CON1(), sql, {header.integer(kind().warehouseColumn)}).toString();
    const QString to = Sql::scalar(DM->CON1(), sql, {header.integer(Target)}).toString();
    if (from == to) {
        refuseAt(Target, L("调出仓库不能和调入仓库相同,请重新选择~!"));
        return false;
    }
    if (header.integer(r[2].column) == 0) {
        refuseAt(r[2].column, r[2].message);
        return false;
    }
    return true;
}

void TransferRoad::RememberStored(const DataSet &storedHeader)
{
    rememberedTarget_ = storedHeader.integer(Target);   // 0 for a document deleted meanwhile
}

void TransferRoad::QueueReversal(DataSet &storedLines)
{
    DM->PostStockBatch(storedLines, 1, rememberedWarehouse(), 0);
    DM->PostStockBatch(storedLines, 2, rememberedTarget_, 0);
}

void TransferRoad::Search(const QAbstractButton *saveButton, QLineEdit *edit)
{
    if (Guards::EditingBlocks(saveButton))
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        Messages::ShowInfo(member().searchEmptyMessage);
        edit->setFocus();
        return;
    }
    // what the opening list shows: the organisation's transfers and those into its warehouses
    const QString mine = seesAll() ? QString()
                                   : QStringLiteral(" and (true %1 or 调入仓 in (select 编号 from 企业仓库 %2))")
                                         .arg(G.ShopAndFilter, G.ShopWhereFilter);
    // by number, or by the source's or the target's name: each way through its
    // own index, the organisation's condition on its matches only, and the
    // newest 500 of each; of these the newest 500, shown oldest first
    const QString way = QStringLiteral("(select * from 调拨主表 where %1 %2 order by autoid desc limit 500)");
    const QString byNumber = way.arg(QStringLiteral("单号 like ?"), mine);
    const QString bySource = way.arg(QStringLiteral("调出仓 in (select 编号 from 企业仓库 where 仓库=? %1)").arg(G.ShopAndFilter), mine);
    const QString byTarget = way.arg(QStringLiteral("调入仓 in (select 编号 from 企业仓库 where 仓库=? %1)").arg(G.ShopAndFilter), mine);
    DM->OpenSql(header,
                QStringLiteral("select * from (select distinct on (autoid) * from (%1 union all %2 union all %3) m "
                               "order by autoid desc limit 500) s order by autoid")
                    .arg(byNumber, bySource, byTarget),
                {NumberPattern(text), text, text});
    header.last();
    ShowLines();
}

// ---------------------------------------------------------------- the form

Tckdb::Tckdb(QWidget *parent) : StockBill(StockBillMember::Transfer(), new TransferRoad, parent)
{
    FormCreate();
    connect(c2, &QCheckBox::toggled, this, &Tckdb::c2Click);
}

void Tckdb::BuildHeader(QGridLayout *p)
{
    const StockBillMember &m = member();
    const StockBillMember::Captions &c = m.captions;
    bindText(p, 0, 0, c.number, L("单号"), true);
    bindText(p, 0, 2, c.serial, L("流水号"), true);
    bindDate(p, 0, 4, c.date, m.dateColumn);
    c_warehouse = bindLookup(p, 1, 0, c.warehouse, m.kind.warehouseColumn, &DM->Qware, L("编号"), L("仓库"));
    c_target = bindLookup(p, 1, 2, L("调入仓库"), Target, &DM->Qware, L("编号"), L("仓库"));
    c2 = new QCheckBox(L("调入到其它机构仓库(在选择仓库前请先打勾)"), this);
    c2->setObjectName(L("c2"));
    p->addWidget(c2, 1, 4, 1, 4);
    c_handler = bindLookup(p, 0, 6, c.handler, L("经手人"), &DM->Qemp, L("编号"), L("名字"));
    addRemarkAmountRow(p, 2);
    addPicture(p, 3);
    setEnterOrder({c_warehouse, c_target, c_handler, e_remark});
}

void Tckdb::c2Click()
{
    if (c2->isChecked() && !Session::CheckRight(237)) {
        const QSignalBlocker quiet(c2);
        c2->setChecked(false);
    }
    static_cast<LookupCombo *>(c_target)->setOfferAll(c2->isChecked());
}

void Tckdb::EditBegun()
{
    c_warehouse->setFocus();
}

PrintRequest Tckdb::MakePrintRequest(const QString &templateName)
{
    PrintRequest r = StockBill::MakePrintRequest(templateName);
    r.variables.append({L("调入仓库"), c_target->currentText()});
    return r;
}

} // namespace warehouse
