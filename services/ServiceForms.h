#pragma once
#include "ServicesNamespace.h"

namespace services {

// Registers the library's forms with the form registry; the program entry
// calls it with every library's own.
void registerServiceForms();

} // namespace services
