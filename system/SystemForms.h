#pragma once

namespace sys {

// Registers the program's own forms (navigation, set-up help, organisation
// scope, settings, the operator log) with the form registry and lends the
// libraries the session of these windows; the program entry calls it with
// every library's own.
void registerSystemForms();

} // namespace sys
