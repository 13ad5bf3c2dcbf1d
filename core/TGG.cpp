#include "TGG.h"

int64_t TGG::RoundHalfUp(Money value)
{
    const int64_t whole = value.truncatedUnits();
    if (value < Money())
        return whole;
    const int64_t frac = value.raw() - whole * Money::Scale;
    return frac * 2 >= Money::Scale ? whole + 1 : whole;
}
