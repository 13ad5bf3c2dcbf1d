/*
 * Holds the pick in progress in file-level state and writes the common product line. Begin stores
 * the code, the target and the target's owner object. Target hands back the target only while that
 * owner still exists, and End clears all three. A second Begin replaces the first pick.
 */
#include "PickTarget.h"
#include "DataSet.h"

namespace core {

namespace {
int pendingCode = 0;
PickTarget *pendingTarget = nullptr;
// A QPointer becomes null when its object is destroyed, which is how Target notices a caller that
// has closed.
QPointer<QObject> pendingOwner;

void setIfPresent(DataSet &lines, const char *field, const QVariant &v)
{
    const QString f = QString::fromUtf8(field);
    if (lines.hasField(f))
        lines.setValue(f, v);
}
} // namespace

void PickTarget::AppendDetailRow(DataSet &lines, const QString &billNo, const ProductPick &p, bool post)
{
    // The new row stays current, so the setValue calls below fill it.
    lines.append();
    setIfPresent(lines, "商品编号", p.productId);
    setIfPresent(lines, "品名", p.name);
    setIfPresent(lines, "类别", p.category);
    setIfPresent(lines, "料号", p.partNo);
    setIfPresent(lines, "条形码", p.barcode);
    setIfPresent(lines, "规格", p.spec);
    setIfPresent(lines, "件数", p.packs.toVariant());
    setIfPresent(lines, "件数量", p.perPack.toVariant());
    setIfPresent(lines, "件单位", p.packUnit);
    setIfPresent(lines, "数量", p.quantity.toVariant());
    setIfPresent(lines, "单位", p.unit);
    setIfPresent(lines, "价格", p.price.toVariant());
    setIfPresent(lines, "单号", billNo);
    if (post)
        lines.post();
}

namespace Picking {

void Begin(int code, PickTarget *target)
{
    pendingCode = code;
    pendingTarget = target;
    // A null target leaves no owner, so Target answers nullptr.
    pendingOwner = target ? target->pickOwner() : nullptr;
}

int Code()
{
    return pendingCode;
}

PickTarget *Target()
{
    if (!pendingTarget || !pendingOwner)
        return nullptr;
    return pendingTarget;
}

void End()
{
    pendingCode = 0;
    pendingTarget = nullptr;
    pendingOwner = nullptr;
}

} // namespace Picking

} // namespace core
