#pragma once
// What a pick writes for each caller code, as data the callers share: the
// header fields a chosen contact fills, the line a chosen product becomes, and
// the lines an open order brings in. A caller's PickTarget calls these on its
// own data sets; the boxes a code names (filter boxes, name boxes) stay with
// the caller.

#include "Money.h"
#include "PickTarget.h"
#include <QString>
#include <QVector>

namespace core {

class DataSet;

namespace PickLines {

enum class ContactField { Id, Name, Contact, Address, Phone, Vip };
struct HeaderField {
    const char *field;     // the caller's header column
    ContactField from;
};

// The header columns a contact pick of this code fills (empty: the code
// writes only boxes, or nothing).
QVector<HeaderField> ContactHeaderFields(int code);
// Writes those columns that the header has; the header must be editing.
// False when the code fills no header column.
bool WriteContactHeader(int code, DataSet &header, const ContactPick &c);

// What the caller knows beyond the product: its header's default discount
// (code 4), its header product number as shown (codes 41 and 44) and the book
// quantity of the counted warehouse (code 50, see BookQuantity).
struct LineContext {
    Money discount = Money::fromInt(100);
    QString headerProduct;
    Money bookQuantity;
};

enum class Outcome { Written, Refused, NotALineCode };
// The line of a product pick for the line codes (2, 4, 6, 8, 12, 14, 35, 38,
// 40, 41, 44-50): appended and posted with the code's extra fields (code 40
// changes the current line instead). Refused: the same product as the header's
// (41, 44), with its message shown; nothing is written.
Outcome WriteProductLine(int code, DataSet &lines, const QString &billNo, const ProductPick &p,
                         const LineContext &ctx = {});

// The stock of a product in a warehouse (0 when it has none there).
Money BookQuantity(int productId, int warehouse);

// The lines of an open order into a receipt (code 51) or an outbound (61):
// every line, from the first, with what is still to deliver (数量 - 完成数量)
// as 件数 and 数量, 件数量 1 and the order number in 订单号. The sales side
// adds 折扣 100, the product's present 平均价 as 进价 and the warranty fields.
// Returns the number of lines appended.
int ImportOrderLines(int code, DataSet &orderLines, DataSet &lines, const QString &billNo);

} // namespace PickLines

} // namespace core
