#include "Globals.h"

namespace core {

Globals G;

} // namespace core
