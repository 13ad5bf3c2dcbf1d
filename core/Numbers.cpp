/*
 * Hands out the next number of a table and derives small values from others. The bill and serial
 * numbers are built from the highest or latest value already stored, read through DM->CON1(), plus
 * one. Both also keep the serial they read in G.LastSerial, and NextId keeps its result in
 * G.LastId. The other methods work only on their argument, apart from the barcode prefix taken
 * from G.
 */
#include "Numbers.h"
#include "Gbk.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"

namespace core {


QString Numbers::NewBillNo(const QString &prefix, const QString &table, const QString &column)
{
    const QString day = G.ServerDate.toString(QStringLiteral("yyyyMMdd"));
    // The machine number is padded to two digits: prefix "XS" on machine 3 gives the head "XS03-".
    const QString head = prefix + QString::number(G.MachineNo).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-');
    // The day is part of the number, so the day's numbers are found by their head.
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select max(%1) as ss from %2 where %1 like ?")
                                             .arg(Sql::ident(column), Sql::ident(table)),
                             {Sql::likePrefix(head + day)});
    const QString last = v.toString().trimmed();
    // No number exists yet for this machine and day, so the first serial is 1001.
    if (v.isNull() || last.isEmpty())
        return head + day + QStringLiteral("1001");
    // The serial is read from character 13, which is just after the day when the prefix has two
    // characters: "XS03-" plus eight day digits is 13 characters, so a stored "XS03-<day>1007"
    // yields 1007 and the result ends in 1008.
    G.LastSerial = last.mid(13, 4).trimmed().toInt();
    return head + day + QString::number(G.LastSerial + 1);
}

QString Numbers::NewSerialNo(const QString &table, const QString &column)
{
    const int shop = G.OperatorShopId;
    // Shops 0 to 9 get a leading zero (7 gives "07"), shops 10 to 99 stand as they are, and 100 or
    // more fall back to "00".
    const QString org = shop < 10 ? QStringLiteral("0") + QString::number(shop)
                      : shop < 100 ? QString::number(shop) : QStringLiteral("00");
    const QString head = QStringLiteral("№：") + org;
    // The last serial is taken from the latest row by autoid, not from the largest value. These
    // serials are not padded, so as text "№：079" would rank above "№：0710".
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select %1 as ss from %2 where %1 like ? order by autoid desc limit 1")
                                             .arg(Sql::ident(column), Sql::ident(table)),
                             {Sql::likePrefix(head)});
    const QString last = v.toString().trimmed();
    if (!v.isValid() || v.isNull() || last.isEmpty())
        return head + QStringLiteral("1");
    // Everything after the head, up to ten characters, is the serial: "№：0712" gives 12 and the
    // result "№：0713".
    G.LastSerial = last.mid(head.size(), 10).trimmed().toInt();
    return head + QString::number(G.LastSerial + 1);
}

int Numbers::NextId(const QString &table, const QString &column)
{
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select max(%1) as ss from %2").arg(Sql::ident(column), Sql::ident(table)));
    // An empty table gives a null max, so the first key is 1; otherwise the result is the largest
    // key plus one.
    G.LastId = (!v.isValid() || v.isNull()) ? 1 : Sql::toInt(v) + 1;
    return G.LastId;
}

QString Numbers::PinyinInitials(const QString &text)
{
    struct Zone { char letter; int from, to; };
    static const Zone zones[] = {
        {'A', 1601, 1636}, {'B', 1637, 1832}, {'C', 1833, 2077}, {'D', 2078, 2273}, {'E', 2274, 2301},
        {'F', 2302, 2432}, {'G', 2433, 2593}, {'H', 2594, 2786}, {'J', 2787, 3105}, {'K', 3106, 3211},
        {'L', 3212, 3471}, {'M', 3472, 3634}, {'N', 3635, 3722}, {'O', 3723, 3729}, {'P', 3730, 3857},
        {'Q', 3858, 4026}, {'R', 4027, 4085}, {'S', 4086, 4389}, {'T', 4390, 4557}, {'W', 4558, 4683},
        {'X', 4684, 4924}, {'Y', 4925, 5248}, {'Z', 5249, 5589},
    };
    // Each character becomes either one byte below 128 or two bytes led by one of 128 or above;
    // the loop skips the second byte with ++i.
    const QByteArray b = Gbk::encode(text, 0);
    QString out;
    for (int i = 0; i < b.size(); ++i) {
        const int c1 = static_cast<unsigned char>(b[i]);
        const int c2 = i + 1 < b.size() ? static_cast<unsigned char>(b[i + 1]) : 0;
        if (c1 < 128) {            // Latin letters, digits and signs stay as they are
            out += QChar(c1);
            continue;
        }
        // c2 is 0 past the end of the bytes, so a lone lead byte at the end is also dropped here.
        if (c2 < 160) {            // a GBK character outside GB2312: no initial
            ++i;
            continue;
        }
        // Both bytes less 160 form a four-digit code. Bytes 176 and 161 give 16*100+1 = 1601,
        // which lies in the first zone and yields 'A'. A code in no zone adds nothing.
        const int code = (c1 - 160) * 100 + (c2 - 160);
        for (const Zone &z : zones) {
            if (code >= z.from && code <= z.to) {
                out += QLatin1Char(z.letter);
                break;
            }
        }
        ++i;
    }
    return out;
}

QString Numbers::MakeAutoBarcode(const QString &code)
{
    QString padded = code;
    // Codes of one to four characters are padded with zeros to five, so "42" becomes "00042". An
    // empty code, or one of five or more characters, is kept as it is.
    if (code.size() >= 1 && code.size() <= 4)
        padded = code.rightJustified(5, QLatin1Char('0'));
    return G.BarcodePrefix + padded;
}

QDate Numbers::MonthStart(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

int64_t Numbers::RoundHalfUp(Money value)
{
    const int64_t whole = value.truncatedUnits();
    // Negative amounts come back truncated toward zero and are never rounded: -2.7 gives -2.
    if (value < Money())
        return whole;
    const int64_t frac = value.raw() - whole * Money::Scale;
    // The remainder in raw units decides. For 2.5 the remainder is half of Money::Scale, so
    // doubled it reaches Scale and the result is 3; 2.49 gives 2.
    return frac * 2 >= Money::Scale ? whole + 1 : whole;
}
} // namespace core
