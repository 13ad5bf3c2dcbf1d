#pragma once
#include "FinanceNamespace.h"

namespace finance {

// Registers the library's forms with the form registry; the program entry
// calls it with every library's own.
void registerFinanceForms();

} // namespace finance
