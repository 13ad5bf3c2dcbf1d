#pragma once
// What the selection dialog writes into the form that asked for a pick. A
// caller implements PickTarget and hands itself over with its caller code;
// the dialog remembers both for that one opening and writes nothing into a
// caller that has closed or left its edit state.

#include "Money.h"
#include <QObject>
#include <QPointer>
#include <QString>

namespace core {

class DataSet;

struct ContactPick {
    int id = 0;          // 联系资料.编号
    QString name;        // 名称
    QString contact;     // 联系人
    QString address;     // 地址
    QString phone;       // 电话
    QString vip;         // VIP号
};

struct ProductPick {
    int productId = 0;           // 商品编号
    QString name, category, partNo, barcode, spec, unit;   // 品名, 类别, 料号, 条形码, 规格, 单位
    QString warrantyText;        // 保修期, carried as the line's 质保期
    int warrantyDays = 0;        // 保质期, carried as the line's 质保天
    Money packs = Money::fromInt(1), perPack = Money::fromInt(1), quantity = Money::fromInt(1);   // 件数, 件数量, 数量
    QString packUnit = QStringLiteral("件");                   // 件单位
    Money price;                 // the entry panel's price
    Money averageCost;           // 平均价
};

class PickTarget {
public:
    virtual ~PickTarget() = default;
    // The form object behind the target, so that a closed caller is noticed.
    virtual QObject *pickOwner() = 0;
    // Is the caller still in the state a pick of this code needs (editing)?
    virtual bool AcceptsPick(int code) const = 0;
    virtual void PickContact(int code, const ContactPick &c) { (void)code; (void)c; }
    // False when the caller refuses the product (its message shown; the dialog stays open).
    virtual bool PickProduct(int code, const ProductPick &p) { (void)code; (void)p; return true; }
    // Open order lines chosen for import: the dialog hands the chosen order's lines.
    virtual void PickOrderLines(int code, const QString &orderNo, DataSet &lines) { (void)code; (void)orderNo; (void)lines; }

    // What the lists of some codes depend on: the partner whose open orders
    // are listed (51, 61), and the category the product list is limited to
    // (40: the quotation line's).
    virtual int OrderPartner(int code) const { (void)code; return 0; }
    virtual QString ListCategory(int code) const { (void)code; return {}; }

    // The common line append of a picked product: one posted line carrying
    // 商品编号, 品名, 类别, 料号, 条形码, 规格, 件数, 件数量, 件单位, 数量, 单位, 价格 and 单号.
    // Fields the line set does not have are skipped. Returns with the line still
    // in its insert buffer when `post` is false, so a caller may add fields.
    static void AppendDetailRow(DataSet &lines, const QString &billNo, const ProductPick &p, bool post = true);
};

// The pick in progress: the caller code and the caller, kept with the dialog
// for one opening (the program-wide SelectCode is shared scratch).
namespace Picking {
void Begin(int code, PickTarget *target);
int Code();
// The caller, or nullptr when there is none or it has closed.
PickTarget *Target();
void End();
} // namespace Picking

} // namespace core
