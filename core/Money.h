#pragma once
// Exact fixed-point amount: money and quantities, 64-bit, four decimals.
// No double ever touches an amount: values come in and go out as decimal text.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace core {

// An amount outside what the type can hold (about ±922 trillion): refused
// rather than wrapped round to a wrong figure.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("amount out of range") {}
    static QString text() { return QStringLiteral("数值超出允许的范围,请检查输入的数量和金额~!"); }
};

class Money {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(int64_t raw) { Money m; m.raw_ = raw; return m; }
    static constexpr Money fromInt(int64_t units) { return fromRaw(units * Scale); }

    // Parses "123", "-1,234.5", " 0.12345 " (extra decimals rounded half to even).
    static std::optional<Money> parse(const QString &text);
    // A number typed by a person: digits in their half- or full-width forms,
    // one sign (also the minus signs "－" and "−"), one decimal point,
    // thousands separators in the whole part, and the symbols in `symbols`
    // (the currency sign, %). No exponent, no letters. On refusal `error`
    // gets the message for the operator.
    static std::optional<Money> parseInput(const QString &text, QString *error = nullptr,
                                           const QStringList &symbols = {QStringLiteral("￥"), QStringLiteral("¥"),
                                                                         QStringLiteral("%")});
    static QString inputError() { return QStringLiteral("输入的数据格式不正确,请重新输入~!"); }
    // Parses or gives zero for empty/invalid text.
    static Money fromString(const QString &text);
    // Reads a database value: decimal text, integer, NULL (zero). A double is
    // accepted only as a last resort for columns that were stored as REAL.
    static Money fromVariant(const QVariant &v);

    constexpr int64_t raw() const { return raw_; }
    bool isZero() const { return raw_ == 0; }

    // Plain decimal text with exactly four decimals, "-12.3400"; what the database gets.
    QString toString() const;
    // Decimal text with `decimals` places (0..4), rounded half away from zero.
    QString toFixed(int decimals) const;
    QVariant toVariant() const { return QVariant(toString()); }

    // Rounds to `decimals` places half away from zero (display rounding).
    Money roundedAway(int decimals) const;
    Money abs() const { return fromRaw(raw_ < 0 ? -raw_ : raw_); }
    int64_t truncatedUnits() const { return raw_ / Scale; }

    // Every operation that would leave the range throws MoneyOverflow.
    Money operator-() const { return fromRaw(checked(raw_ == INT64_MIN, -raw_)); }
    Money operator+(Money o) const
    {
        int64_t r = 0;
        const bool over = __builtin_add_overflow(raw_, o.raw_, &r);
        return fromRaw(checked(over, r));
    }
    Money operator-(Money o) const
    {
        int64_t r = 0;
        const bool over = __builtin_sub_overflow(raw_, o.raw_, &r);
        return fromRaw(checked(over, r));
    }
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    // Products and quotients are rounded to 0.0001, ties to even.
    Money operator*(Money o) const;
    Money operator/(Money o) const;   // division by zero gives zero
    Money operator*(int64_t n) const
    {
        int64_t r = 0;
        const bool over = __builtin_mul_overflow(raw_, n, &r);
        return fromRaw(checked(over, r));
    }

    constexpr auto operator<=>(const Money &) const = default;
    constexpr bool operator==(const Money &) const = default;

private:
    static int64_t checked(bool overflowed, int64_t value)
    {
        if (overflowed)
            throw MoneyOverflow();
        return value;
    }
    int64_t raw_ = 0;
};

} // namespace core

Q_DECLARE_METATYPE(core::Money)
