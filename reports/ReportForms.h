#pragma once
#include "ReportsNamespace.h"

namespace reports {

// Registers the library's forms with the form registry; the program entry
// calls it with every library's own.
void registerReportForms();

} // namespace reports
