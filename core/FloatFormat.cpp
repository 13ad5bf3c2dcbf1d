/*
 * Formats a Money value with a spreadsheet-like pattern. The pattern is split at semicolons
 * outside quotes, each section is parsed into prefix, suffix and digit counts, and render fills in
 * the rounded digits. format takes the zero section when the value rounds to zero at the positive
 * section's precision, then the negative section or a minus sign for negative values, and
 * otherwise the positive section.
 */
#include "FloatFormat.h"
#include <QStringList>

namespace core {

namespace {

// Semicolons inside single or double quotes stay in the section, and the quote characters are kept
// so parseSection can strip them: 0;"a;b"0 gives the sections 0 and "a;b"0.
QStringList splitSections(const QString &pattern)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

struct Section {
    QString prefix, suffix;
    int minInt = 0;       // '0' placeholders before the point
    int minFrac = 0;      // '0' placeholders after the point
    int maxFrac = 0;      // '0' and '#' after the point
    bool thousands = false;
    bool hasDigits = false;
};

Section parseSection(const QString &s)
{
    Section sec;
    bool seenDigit = false, afterPoint = false;
    QString pendingLiteral;   // literal text seen after a placeholder
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote) { quote = QChar(); continue; }
            (seenDigit ? pendingLiteral : sec.prefix) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) { quote = c; continue; }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // literal text between placeholders is kept after the number
            sec.suffix += pendingLiteral;
            pendingLiteral.clear();
            seenDigit = true;
            sec.hasDigits = true;
            if (afterPoint) {
                ++sec.maxFrac;
                // minFrac is the position of the last '0' after the point, so "0.#0" keeps both
                // places: maxFrac 2, minFrac 2.
                if (c == QLatin1Char('0')) sec.minFrac = sec.maxFrac;
            } else if (c == QLatin1Char('0')) {
                ++sec.minInt;
            }
        } else if (c == QLatin1Char('.')) {
            // The point alone marks the section as numeric and sends later literal text to the
            // suffix.
            afterPoint = true;
            seenDigit = true;
            sec.hasDigits = true;
        } else if (c == QLatin1Char(',')) {
            // A comma anywhere only switches grouping on; its position is not recorded.
            sec.thousands = true;
        } else {
            (seenDigit ? pendingLiteral : sec.prefix) += c;
        }
    }
    sec.suffix += pendingLiteral;
    return sec;
}

QString groupThousands(const QString &digits)
{
    QString out;
    int n = digits.size();
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        // rest counts the digits still to come, and a comma follows each digit that leaves a
        // multiple of three: "1234567" becomes "1,234,567".
        int rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0)
            out += QLatin1Char(',');
    }
    return out;
}

QString render(const Section &sec, Money absValue)
{
    if (!sec.hasDigits)
        return sec.prefix + sec.suffix;
    // Rounds to maxFrac places first, then drops trailing zeros down to minFrac: "0.0#" on 2.50
    // gives "2.50", the fraction "50" is cut to "5", and the result is "2.5".
    QString fixed = absValue.toFixed(sec.maxFrac);
    QString intPart = fixed.section(QLatin1Char('.'), 0, 0);
    QString fracPart = sec.maxFrac > 0 ? fixed.section(QLatin1Char('.'), 1, 1) : QString();
    while (fracPart.size() > sec.minFrac && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    // With no '0' before the point a zero integer part is dropped, so "#.00" renders 0.5 as ".50".
    if (intPart == QLatin1String("0") && sec.minInt == 0)
        intPart.clear();
    while (intPart.size() < sec.minInt)
        intPart.prepend(QLatin1Char('0'));
    if (sec.thousands)
        intPart = groupThousands(intPart);
    QString num = intPart;
    if (!fracPart.isEmpty())
        num += QLatin1Char('.') + fracPart;
    return sec.prefix + num + sec.suffix;
}

} // namespace

namespace FloatFormat {

QString format(const QString &pattern, Money value)
{
    // An empty pattern falls back to four fixed decimals.
    if (pattern.isEmpty())
        return value.toFixed(4);
    const QStringList sections = splitSections(pattern);
    Section pos = parseSection(sections.value(0));
    bool negative = value < Money();
    if (sections.size() >= 3 && !sections[2].isEmpty()) {
        Section zero = parseSection(sections[2]);
        // This test comes before the negative branch, so a small negative value that rounds to
        // zero also takes the zero section.
        if (value.abs().roundedAway(pos.maxFrac).isZero())
            return render(zero, Money());
    }
    if (negative) {
        // The negative section gets the absolute value; a minus shows only if its own text holds
        // one, as signedPattern's second section does.
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return render(parseSection(sections[1]), value.abs());
        QString s = render(pos, value.abs());
        // a value that rounds to zero shows no sign
        if (value.abs().roundedAway(pos.maxFrac).isZero())
            return s;
        return QLatin1Char('-') + s;
    }
    return render(pos, value);
}

QString signedPattern(const QString &symbol, int decimals)
{
    QString zeros(decimals, QLatin1Char('0'));
    // For symbol "$" and 2 decimals this gives "$,0.00;$-,0.00", so -1234.5 shows as "$-1,234.50".
    return symbol + QLatin1String(",0.") + zeros + QLatin1Char(';') + symbol + QLatin1String("-,0.") + zeros;
}

QString plainPattern(const QString &symbol, int decimals)
{
    return symbol + QLatin1String("0.") + QString(decimals, QLatin1Char('0'));
}

} // namespace FloatFormat

} // namespace core
