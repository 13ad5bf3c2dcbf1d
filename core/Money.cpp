/*
 * Implements parsing, formatting and arithmetic of Money, whose value is an int64 count of
 * ten-thousandths. Intermediate results use a 128-bit integer, so products, scaled quotients and
 * long decimal inputs cannot overflow before they are rounded; range checks or narrow then turn
 * anything outside int64 into an empty optional or MoneyOverflow. parse reads machine text and
 * rounds half to even. parseInput first validates and normalizes what a person typed and then
 * calls parse, while fromString and fromVariant wrap parse for database values. Display goes
 * through roundedAway and toFixed, which round half away from zero.
 */
#include "Money.h"

namespace core {

namespace {

__extension__ typedef __int128 Int128;

// n / d rounded to nearest, ties to even; d > 0.
Int128 divRoundEven(Int128 n, Int128 d)
{
    // Works on the magnitude and restores the sign, so rounding is symmetric. Examples: 25/10 has
    // q 2 and r 5, twice equals d and q is even, giving 2; 35/10 gives 4 and -35/10 gives -4.
    bool neg = n < 0;
    if (neg) n = -n;
    Int128 q = n / d, r = n % d;
    Int128 twice = r * 2;
    if (twice > d || (twice == d && (q & 1)))
        ++q;
    return neg ? -q : q;
}

// Only 0-9: other scripts' digits are not read as if they were these.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

std::optional<Money> Money::parse(const QString &text)
{
    QString s = text.trimmed();
    // Commas are dropped wherever they stand, without checking their positions; parseInput checks
    // positions for typed input.
    s.remove(QLatin1Char(','));
    if (s.isEmpty())
        return std::nullopt;
    bool neg = false;
    int i = 0;
    if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) {
        neg = s[0] == QLatin1Char('-');
        i = 1;
    }
    Int128 intPart = 0;
    int digits = 0;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digits) {
        intPart = intPart * 10 + (s[i].unicode() - '0');
        // Checked after each digit: the whole part may not exceed INT64_MAX / Scale,
        // 922337203685477, so the later multiplication by Scale fits.
        if (intPart > (Int128)INT64_MAX / Scale)
            return std::nullopt;
    }
    Int128 frac = 0;
    Int128 fracScale = 1;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digits) {
            // Decimals beyond the eighteenth are read but dropped, which keeps frac and fracScale
            // within 10^18.
            if (fracScale < (Int128)1000000000000000000LL) {
                frac = frac * 10 + (s[i].unicode() - '0');
                fracScale *= 10;
            }
        }
    }
    // Exponent form as PostgreSQL never sends it, but SQLite may ("1e-05").
    int exp10 = 0;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        bool ok = false;
        // The exponent is the whole rest of the text, so nothing may follow it. A sign is accepted
        // there, but an empty or non-integer exponent is refused.
        exp10 = s.mid(i + 1).toInt(&ok);
        if (!ok) return std::nullopt;
        i = s.size();
    }
    // This also refuses a lone sign or '.', which have no digits, and any other trailing
    // character.
    if (i != s.size() || digits == 0)
        return std::nullopt;
    Int128 num = intPart * fracScale + frac;   // value = num / fracScale * 10^exp10
    Int128 den = fracScale;
    // Zero returns before the exponent is checked, so 0e99 is accepted as zero.
    if (num == 0 || exp10 < -30)
        return Money();   // far below a ten-thousandth
    if (exp10 > 19)
        return std::nullopt;
    for (; exp10 > 0; --exp10) {
        num *= 10;
        // The limit is scaled by den, since the value is num / den.
        if (num > (Int128)INT64_MAX / Scale * den)
            return std::nullopt;
    }
    // thirty decimals are more than enough to round to four
    const Int128 enough = (Int128)1000000000000000LL * 1000000000000000LL;
    // den grows up to 10^30; past that, num is divided instead, rounding at each step.
    for (; exp10 < 0; ++exp10) {
        if (den < enough)
            den *= 10;
        else
            num = divRoundEven(num, 10);
    }
    // Example: '1e-05' gives num 1 and den 100000, so raw = round(10000 / 100000) = 0. '1.5e2'
    // gives num 1500 and den 10, so raw is 1500000, i.e. 150.0000.
    Int128 raw = divRoundEven(num * Scale, den);
    if (raw > INT64_MAX)
        return std::nullopt;
    // The sign is applied last, so -INT64_MAX is the lowest value parse returns.
    return fromRaw(static_cast<int64_t>(neg ? -raw : raw));
}

std::optional<Money> Money::parseInput(const QString &text, QString *error, const QStringList &symbols)
{
    // Every refusal goes through refuse, which fills error only when the caller passed one.
    auto refuse = [error](const QString &why) -> std::optional<Money> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QString s = text.trimmed();
    // Each symbol is removed wherever it appears, not only at the ends.
    for (const QString &sym : symbols)
        s.remove(sym);
    s = s.trimmed();
    QString plain;
    bool sign = false, point = false, digit = false, digitAfterPoint = false;
    // Hold -1 while no separator has been seen, or after a point resets it. After a separator it
    // counts digits up to the next separator, point or the end, and each of those needs exactly 3.
    int sinceSeparator = -1;   // digits since the last thousands separator
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') {
            plain += ch;
        } else if (u >= 0xFF10 && u <= 0xFF19) {   // full-width digits of a Chinese input method
            // Full-width digits are stored as ASCII, so parse sees only 0-9.
            plain += QChar(u'0' + (u - 0xFF10));
        } else if (u == u'-' || u == 0xFF0D || u == 0x2212 || u == u'+' || u == 0xFF0B) {
            // A sign is allowed only before any digit or point. The '+' forms are checked but not
            // copied.
            if (sign || digit || point)
                return refuse(inputError());
            sign = true;
            if (u != u'+' && u != 0xFF0B)
                plain += QLatin1Char('-');
            continue;
        } else if (u == u'.' || u == 0xFF0E) {
            if (point || (sinceSeparator >= 0 && sinceSeparator != 3))
                return refuse(inputError());
            point = true;
            sinceSeparator = -1;
            plain += QLatin1Char('.');
            continue;
        } else if (u == u',' || u == 0xFF0C) {
            // A separator needs a digit before it and is refused after the point.
            if (!digit || point || (sinceSeparator >= 0 && sinceSeparator != 3))
                return refuse(inputError());
            sinceSeparator = 0;
            continue;
        } else {
            return refuse(inputError());
        }
        digit = true;
        if (point)
            digitAfterPoint = true;
        // Digits after the point do not count toward a group.
        if (sinceSeparator >= 0 && !point)
            ++sinceSeparator;
    }
    // Example: '1,234.50' passes with a final group of 3 and gives plain 1234.50, while '12,34'
    // ends with a group of 2 and is refused.
    if (sinceSeparator >= 0 && sinceSeparator != 3)
        return refuse(inputError());
    if (!digit)
        return refuse(inputError());
    (void)digitAfterPoint;
    // plain holds only ASCII digits, at most one leading '-' and one point, so parse fails here
    // only on range, which is reported as the overflow text.
    const std::optional<Money> m = parse(plain);
    if (!m)
        return refuse(MoneyOverflow::text());
    return m;
}

Money Money::fromString(const QString &text)
{
    return parse(text).value_or(Money());
}

Money Money::fromVariant(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Integers are whole units, multiplied by Scale.
        return fromInt(v.toLongLong());
    // Doubles are printed with six decimals and then parsed, so they are rounded at six places and
    // again, half to even, at four.
    case QMetaType::Double:
    case QMetaType::Float:
        // Only REAL values stored by a foreign writer come this way.
        return fromString(QString::number(v.toDouble(), 'f', 6));
    default:
        // Other types, text included, go through their string form, and text that does not parse
        // gives zero.
        return fromString(v.toString());
    }
}

QString Money::toFixed(int decimals) const
{
    // decimals is clamped to 0..4, so toFixed(6) gives four places.
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    Money r = roundedAway(decimals);
    // Digits come from the magnitude and the sign is added afterwards, so a value that rounds to
    // zero prints without '-'. Example: raw -123400 with 2 decimals has whole part 12 and
    // remainder 3400, cut to 34, giving -12.34.
    int64_t a = r.raw_ < 0 ? -r.raw_ : r.raw_;
    QString out = QString::number(a / Scale);
    if (decimals > 0) {
        // The remainder is padded to four digits before cutting, so leading zeros survive: raw 500
        // becomes 0500 and, at 2 places, 0.05.
        QString frac = QString::number(a % Scale).rightJustified(4, QLatin1Char('0'));
        out += QLatin1Char('.') + frac.left(decimals);
    }
    if (r.raw_ < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString Money::toString() const
{
    return toFixed(4);
}

Money Money::roundedAway(int decimals) const
{
    if (decimals >= 4)
        return *this;
    int64_t unit = 1;
    // unit is 10^(4-decimals). Negative decimals give larger units, e.g. -1 rounds to tens.
    for (int i = decimals; i < 4; ++i) unit *= 10;
    int64_t a = raw_ < 0 ? -raw_ : raw_;
    int64_t q = a / unit, r = a % unit;
    // Example: raw 12345 with 2 decimals has unit 100, q 123 and r 45, giving 1.23. Raw -12350 has
    // r 50, so q becomes 124 and the result is -1.24.
    if (r * 2 >= unit) ++q;
    return fromRaw((raw_ < 0 ? -q : q) * unit);
}

namespace {
int64_t narrow(Int128 v)
{
    // Called after 128-bit arithmetic to turn a result outside int64 into MoneyOverflow.
    if (v > INT64_MAX || v < INT64_MIN)
        throw MoneyOverflow();
    return static_cast<int64_t>(v);
}
} // namespace

Money Money::operator*(Money o) const
{
    // Both operands carry the scale, so the 128-bit product holds Scale squared and one division
    // by Scale restores it: 1.5 × 2 is 15000 × 20000 / 10000 = 30000, i.e. 3.0000.
    Int128 p = (Int128)raw_ * o.raw_;
    return fromRaw(narrow(divRoundEven(p, Scale)));
}

Money Money::operator/(Money o) const
{
    if (o.raw_ == 0)
        return Money();
    // The dividend is scaled up first to keep four decimals in the quotient. The signs are moved
    // onto it because divRoundEven needs a positive divisor.
    Int128 n = (Int128)raw_ * Scale;
    Int128 d = o.raw_;
    if (d < 0) { n = -n; d = -d; }
    return fromRaw(narrow(divRoundEven(n, d)));
}

} // namespace core
