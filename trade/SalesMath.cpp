/*
 * Derives a sales line's computed amounts from its quantity, price, percent paid and cost, and a
 * document's tax and collected total from its line sums.
 */
#include "SalesMath.h"
#include "Numbers.h"
#include "TradeNamespace.h"

namespace trade {

namespace SalesMath {

namespace {
const Money Hundred = Money::fromInt(100);
}

Money WholeUnits(Money value)
{
    return Money::fromInt(Numbers::RoundHalfUp(value));
}

void Recalculate(SalesLine &l, bool roundToUnits)
{
    l.subtotal = l.quantity * l.price;
    // discountPercent is the share paid: quantity 3 at 10.00 with 90 gives subtotal 30.00,
    // discountAmount 3.00 and received 27.00.
    l.discountAmount = ((Hundred - l.discountPercent) / Hundred) * l.subtotal;
    l.received = (l.subtotal * l.discountPercent) / Hundred;
    if (roundToUnits)
        l.received = WholeUnits(l.received);
    l.costTotal = l.quantity * l.cost;
    l.profit = l.received - l.costTotal;
}

SalesTotals Totals(int lineCount, Money sumSubtotal, Money sumDiscount, Money sumReceived, Money taxRatePercent,
                   bool roundToUnits)
{
    SalesTotals t;
    if (lineCount <= 0)
        return t;
    t.gross = sumSubtotal;
    t.discount = sumDiscount;
    // Tax is charged on the collected sum: 6 percent of 27.00 is 1.62, so received becomes 28.62.
    t.tax = (taxRatePercent * sumReceived) / Hundred;
    t.received = sumReceived + t.tax;
    if (roundToUnits)
        t.received = WholeUnits(t.received);
    return t;
}

} // namespace SalesMath

} // namespace trade
