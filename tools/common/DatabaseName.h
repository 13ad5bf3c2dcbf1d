#pragma once
// Database names reach SQL only as checked, quoted identifiers: a plain Latin
// name (letter or underscore first, then letters, digits, underscores), at
// most 63 bytes. Quoting keeps the letter case, so the database is named
// exactly as the account-set list writes it.

#include <QString>
#include "ToolsNamespace.h"

namespace tools {

namespace DatabaseName {

bool IsValid(const QString &name);
// The quoted identifier; throws DbError for a name that is not valid.
QString Quoted(const QString &name);

} // namespace DatabaseName

} // namespace tools
