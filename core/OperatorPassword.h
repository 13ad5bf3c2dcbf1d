#pragma once
// How operator passwords are kept: PBKDF2-HMAC-SHA256 with a random salt per
// operator, stored with its parameters as
//   pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>
// so the iteration count can grow without touching stored rows. Rows written
// by older versions hold the MD5 of the fixed salt and the password; they
// still match, and the login replaces them (NeedsUpgrade).
// An empty password is kept as the password "0", as the login has always
// checked it.

#include <QString>

namespace core {

namespace OperatorPassword {

// A new stored value for a password, with a fresh salt.
QString Hash(const QString &password);
// Does the password match the stored value (either form, blanks trimmed)?
bool Matches(const QString &stored, const QString &password);
// A stored value in the old form, to be replaced at the next login.
bool NeedsUpgrade(const QString &stored);
// The old form: MD5 of the fixed salt (G.PasswordSalt) and the password, in hex.
QString LegacyHash(const QString &password);

// The pause before the next try after `wrongTries` wrong passwords in a row:
// nothing after none, then growing, capped so that nobody is ever locked out.
int PauseMs(int wrongTries);

} // namespace OperatorPassword

} // namespace core
