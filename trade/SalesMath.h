#pragma once
// The arithmetic of a sales line and of the totals of a sales document.
// Every product and quotient is rounded to 0.0001 (ties to even); with the
// workstation's rounding switch the amounts collected are whole currency units.

#include "Money.h"
#include "TradeNamespace.h"

namespace trade {

struct SalesLine {
    Money quantity, price, discountPercent, cost;   // 数量, 价格, 折扣 (percent paid), 进价
    Money subtotal, discountAmount, received;        // 小计, 折扣金额, 实收金额
    Money costTotal, profit;                         // 成本总计, 销售利润
};

struct SalesTotals {
    Money gross, discount, tax, received;   // 销售总额, 折扣金额, 税款金额, 实收金额
};

namespace SalesMath {

// Fills the computed fields of a line; roundToUnits: the workstation collects whole units.
void Recalculate(SalesLine &line, bool roundToUnits);

// Header totals from the line sums; with no lines everything is 0.
SalesTotals Totals(int lineCount, Money sumSubtotal, Money sumDiscount, Money sumReceived, Money taxRatePercent,
                   bool roundToUnits);

Money WholeUnits(Money value);   // Numbers::RoundHalfUp as an amount

} // namespace SalesMath

} // namespace trade
