#pragma once
// The token of a write a person may press again: a save, a delete, a
// settlement, a sale. Each try carries a token of its own, stored with the work
// in its transaction (Record). When a try fails, AfterFailure finds out whether
// it was stored after all; when even that cannot be told, the token is kept and
// Begin settles it before the next try, so a second press never stores the
// work twice. Every form that writes something a person may repeat uses one.

#include "TDM.h"
#include <QString>

namespace core {

class DbError;

class WriteToken {
public:
    using Outcome = TDM::WriteOutcome;

    WriteToken() = default;
    ~WriteToken();
    WriteToken(const WriteToken &) = delete;
    WriteToken &operator=(const WriteToken &) = delete;

    // Before a try. `subject` names what the write is about where it may
    // change between presses (the document deleted, the row settled): a token
    // left from another subject is dropped. Stored: the last try, left
    // unknown, is stored after all (storedNo()); Unknown: it still cannot be
    // told (the message has been shown), the try must not go on; NotStored:
    // a new token is taken and the try goes on.
    Outcome Begin(const QString &subject = QString());
    // Only the settling of Begin: NotStored when nothing is pending. For a
    // form whose checks would refuse the entry once it is stored (a code
    // already taken), before those checks.
    Outcome Settle();
    // Inside the transaction of the work: the number or key it is stored under.
    void Record(const QString &no, const QString &action);
    // After the try failed with this error: Stored (storedNo()) when it was
    // stored after all; otherwise the message has been shown.
    Outcome AfterFailure(const DbError &error, const QString &unsaved);
    // The work is stored, or the entry dropped: nothing is left to settle.
    void Clear();

    QString storedNo() const { return storedNo_; }

    // The tokens older than the age kept (days) are cleared when a new token
    // is taken, once for each database in a session (ClearOld); a token of
    // this workstation still pending is kept. ClearOldNow clears at once.
    static constexpr int KeptDays = 30;
    static void ClearOld();
    static void ClearOldNow();

private:
    void take(const QString &token);
    QString token_, subject_, storedNo_;
};

} // namespace core
