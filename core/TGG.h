#pragma once
// Operators and organisations, and the small form operations many forms share.
#include "Money.h"
#include <cstdint>

class TGG {
public:
    // Truncates toward zero and adds 1 when the fraction is at least one half;
    // negative numbers are only truncated (the till rounds what it collects).
    static int64_t RoundHalfUp(Money value);
};
