#pragma once

namespace core {

// Registers core's own forms (navigation, set-up help, organisation scope) with
// the form registry; the program entry calls it with every library's own.
void registerCoreForms();

} // namespace core
