#pragma once
#include "WarehouseNamespace.h"

namespace warehouse {

// Registers the library's forms with the form registry; the program entry
// calls it with every library's own.
void registerWarehouseForms();

} // namespace warehouse
