#pragma once
// The numbers the program hands out and derives: document and serial numbers,
// the next key of a table, mnemonics, automatic barcodes, the first day of a
// month and the whole units of an amount.

#include "Money.h"
#include <QDate>
#include <QString>
#include <cstdint>

namespace core {

class Numbers {
public:
    // <prefix><machine>-<yyyyMMdd><serial>: the day's next document number of the table.
    static QString NewBillNo(const QString &prefix, const QString &table, const QString &column);
    // №：<organisation><serial>: the next serial number of the table.
    static QString NewSerialNo(const QString &table, const QString &column);
    // The largest key of the table plus one (1 for an empty table).
    static int NextId(const QString &table, const QString &column);
    // The pinyin initials of the GB2312 characters; Latin letters and digits stay.
    static QString PinyinInitials(const QString &text);
    static QString MakeAutoBarcode(const QString &code);
    static QDate MonthStart(const QDate &d);
    // Truncates toward zero and adds 1 when the fraction is at least one half;
    // negative numbers are only truncated (the till rounds what it collects).
    static int64_t RoundHalfUp(Money value);
};

} // namespace core
