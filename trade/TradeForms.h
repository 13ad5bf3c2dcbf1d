#pragma once
#include "TradeNamespace.h"

namespace trade {

// Registers the library's forms with the form registry; the program entry
// calls it with every library's own.
void registerTradeForms();

} // namespace trade
