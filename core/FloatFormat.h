#pragma once
// Number display patterns: "0" a digit, "#" an optional digit, "." the decimal
// point, a "," anywhere asks for thousands separators, ";" separates the
// positive section from the negative one (which shows the absolute value) and
// from the zero section; text in quotes and every other character is shown as
// it stands (so a currency symbol is a literal).

#include "Money.h"
#include <QString>

namespace core {

namespace FloatFormat {

QString format(const QString &pattern, Money value);
inline QString format(const QString &pattern, int64_t value) { return format(pattern, Money::fromInt(value)); }

// The money display formats of the login: symbol + ",0.00;" ... (see Tlogin).
QString signedPattern(const QString &symbol, int decimals);
QString plainPattern(const QString &symbol, int decimals);

} // namespace FloatFormat

} // namespace core
