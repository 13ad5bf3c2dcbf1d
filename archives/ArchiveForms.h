#pragma once
#include "ArchivesNamespace.h"

namespace archives {

// Registers the archive forms (and the selection dialog) with the form
// registry; the program entry calls it with every library's own.
void registerArchiveForms();

} // namespace archives
