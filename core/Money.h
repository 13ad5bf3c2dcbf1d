#pragma once
// Exact fixed-point amount: money and quantities, 64-bit, four decimals.
// No double ever touches an amount: values come in and go out as decimal text.

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

class Money {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(int64_t raw) { Money m; m.raw_ = raw; return m; }
    static constexpr Money fromInt(int64_t units) { return fromRaw(units * Scale); }

    // Parses "123", "-1,234.5", " 0.12345 " (extra decimals rounded half to even).
    static std::optional<Money> parse(const QString &text);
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

    constexpr Money operator-() const { return fromRaw(-raw_); }
    constexpr Money operator+(Money o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Money operator-(Money o) const { return fromRaw(raw_ - o.raw_); }
    Money &operator+=(Money o) { raw_ += o.raw_; return *this; }
    Money &operator-=(Money o) { raw_ -= o.raw_; return *this; }
    // Products and quotients are rounded to 0.0001, ties to even.
    Money operator*(Money o) const;
    Money operator/(Money o) const;   // division by zero gives zero
    Money operator*(int64_t n) const { return fromRaw(raw_ * n); }

    constexpr auto operator<=>(const Money &) const = default;
    constexpr bool operator==(const Money &) const = default;

private:
    int64_t raw_ = 0;
};

Q_DECLARE_METATYPE(Money)
