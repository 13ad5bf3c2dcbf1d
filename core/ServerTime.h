#pragma once
// The server's clock: every save reads it first, so documents carry the
// server's date and time, never the workstation's.

namespace core {

class ServerTime {
public:
    // Reads the server's time into the globals (ServerNow, ServerDate, ...).
    // True when the server could not be read (the message has been shown).
    static bool Sync();
};

} // namespace core
