// Exact amounts, their roundings and the display patterns of money.
#include "FloatFormat.h"
#include "Globals.h"
#include "Money.h"
#include "Numbers.h"
#include "Tlogin.h"
#include <QtTest>

#include "Libraries.h"

class TstMoney : public QObject {
    Q_OBJECT
private slots:
    // Text is read to four decimals with ties to even: 0.00005 gives 0.0000 and 0.00015 gives
    // 0.0002. Thousands commas and exponent text are accepted, and 99999999999999.9999 comes back
    // unchanged.
    void parseAndPrint_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("integer") << "12" << "12.0000";
        QTest::newRow("negative") << "-0.5" << "-0.5000";
        QTest::newRow("thousands") << "1,234.5" << "1234.5000";
        QTest::newRow("fifth decimal ties to even down") << "0.00005" << "0.0000";
        QTest::newRow("fifth decimal ties to even up") << "0.00015" << "0.0002";
        QTest::newRow("postgres numeric text") << "99999999999999.9999" << "99999999999999.9999";
        QTest::newRow("sqlite exponent") << "1e-04" << "0.0001";
    }
    void parseAndPrint()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Money::fromString(in).toString(), out);
    }

    // A trailing letter, a null string and a 17-digit integer all give no value instead of a
    // partial one.
    void rejectsGarbage()
    {
        QVERIFY(!Money::parse(QStringLiteral("12a")).has_value());
        QVERIFY(!Money::parse(QString()).has_value());
        QVERIFY(!Money::parse(QStringLiteral("99999999999999999")).has_value());
    }

    // Products and quotients are kept to four decimals with ties to even; 1 / 3 is 0.3333, and
    // -2.5 / 0.0001 is -25000.
    void productsRoundTiesToEven_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("quotient");
        // 0.0125 * 0.5 = 0.00625 -> 0.0062 (tie, even); 0.0135 * 0.5 = 0.00675 -> 0.0068
        QTest::newRow("tie down") << "0.0125" << "0.5" << "0.0062" << "0.0250";
        QTest::newRow("tie up") << "0.0135" << "0.5" << "0.0068" << "0.0270";
        QTest::newRow("price times qty") << "3.3333" << "3" << "9.9999" << "1.1111";
        QTest::newRow("negative") << "-2.5" << "0.0001" << "-0.0002" << "-25000.0000";
        QTest::newRow("third") << "1" << "3" << "3.0000" << "0.3333";
    }
    void productsRoundTiesToEven()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, product);
        QFETCH(QString, quotient);
        QCOMPARE((Money::fromString(a) * Money::fromString(b)).toString(), product);
        QCOMPARE((Money::fromString(a) / Money::fromString(b)).toString(), quotient);
    }

    // Dividing by a zero Money gives 0.0000 instead of throwing.
    void divisionByZeroGivesZero()
    {
        QCOMPARE((Money::fromInt(5) / Money()).toString(), QStringLiteral("0.0000"));
    }

    // Positive halves go up (2.5 to 3), while negative values move toward zero: -2.5 gives -2 and
    // -2.7 also gives -2.
    void roundHalfUp_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qlonglong>("rounded");
        QTest::newRow("2.5") << "2.5" << 3LL;
        QTest::newRow("2.49") << "2.49" << 2LL;
        QTest::newRow("-2.5") << "-2.5" << -2LL;
        QTest::newRow("-2.7 truncated") << "-2.7" << -2LL;
        QTest::newRow("0.4999") << "0.4999" << 0LL;
        QTest::newRow("whole") << "7" << 7LL;
    }
    void roundHalfUp()
    {
        QFETCH(QString, value);
        QFETCH(qlonglong, rounded);
        QCOMPARE(qlonglong(Numbers::RoundHalfUp(Money::fromString(value))), rounded);
    }

    // The sections after ';' serve positive, negative and zero values, and a negative section
    // prints the absolute value after its own text. A comma turns on grouping only above three
    // digits, and '#' drops trailing zeros. Quoted text is copied as is. Here halves round away
    // from zero, so 0.125 gives 0.13, unlike Money's own ties to even.
    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("signed positive") << "￥,0.00;￥-,0.00" << "1234567.891" << "￥1,234,567.89";
        QTest::newRow("signed negative shows absolute after its section") << "￥,0.00;￥-,0.00" << "-1234.5" << "￥-1,234.50";
        QTest::newRow("three decimals") << "￥,0.000;￥-,0.000" << "12.3456" << "￥12.346";
        QTest::newRow("half away from zero") << "0.00" << "0.125" << "0.13";
        QTest::newRow("negative without section") << "0.00" << "-0.125" << "-0.13";
        QTest::newRow("optional digits footer") << "合计：#.##" << "12.5" << "合计：12.5";
        QTest::newRow("zero section") << "0.00;-0.00;零" << "0" << "零";
        QTest::newRow("quoted literal") << "\"共\"0\"件\"" << "3" << "共3件";
        QTest::newRow("small thousands") << ",0.00" << "999" << "999.00";
    }
    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(FloatFormat::format(pattern, Money::fromString(value)), shown);
    }

    void loginFormatsFollowTheOrganisation()
    {
        // G is reset so that values left by earlier code do not reach the formats.
        G = Globals();
        G.CurrencySymbol = QStringLiteral("￥");
        G.MoneyDecimals = 2;
        // MoneyFormatSigned has grouping and a negative section. At 3 decimals the signed format
        // and MoneyFormatN use three places, while MoneyFormat stays at two, so 1234.5678 shows as
        // ￥1234.57. At 0 decimals MoneyFormatN keeps the ￥0.000 of the previous call, and the
        // signed format drops its decimals, giving ￥1,235.
        Tlogin::BuildMoneyFormats();
        QCOMPARE(G.MoneyFormatSigned, QStringLiteral("￥,0.00;￥-,0.00"));
        QCOMPARE(G.MoneyFormat, QStringLiteral("￥0.00"));
        QCOMPARE(G.MoneyFormatN, QStringLiteral("￥0.00"));

        // three decimals in grid columns, still two in edits and totals
        G.MoneyDecimals = 3;
        Tlogin::BuildMoneyFormats();
        const Money v = Money::fromString(QStringLiteral("1234.5678"));
        QCOMPARE(FloatFormat::format(G.MoneyFormatSigned, v), QStringLiteral("￥1,234.568"));
        QCOMPARE(FloatFormat::format(G.MoneyFormatN, v), QStringLiteral("￥1234.568"));
        QCOMPARE(FloatFormat::format(G.MoneyFormat, v), QStringLiteral("￥1234.57"));
        QCOMPARE(FloatFormat::format(G.MoneyFormatSigned, -v), QStringLiteral("￥-1,234.568"));

        // no decimals: the grid text format keeps its previous value
        G.MoneyDecimals = 0;
        Tlogin::BuildMoneyFormats();
        QCOMPARE(G.MoneyFormatN, QStringLiteral("￥0.000"));
        QCOMPARE(FloatFormat::format(G.MoneyFormatSigned, v), QStringLiteral("￥1,235"));
    }

    // What a person may type, and what each gives: the value, or no value with the message.
    void typedInput_data()
    {
        // parseInput takes a currency sign, a percent sign, full-width digits and point, and the
        // Unicode or full-width minus. It refuses exponents, letters, a second point or sign, a
        // trailing sign, groups other than three digits, values out of range and a bare currency
        // sign.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");   // empty: refused
        QTest::newRow("plain") << QStringLiteral("12.5") << QStringLiteral("12.5000");
        QTest::newRow("thousands") << QStringLiteral("1,234.50") << QStringLiteral("1234.5000");
        QTest::newRow("currency") << QStringLiteral("￥-1,234.5") << QStringLiteral("-1234.5000");
        QTest::newRow("percent") << QStringLiteral("95%") << QStringLiteral("95.0000");
        QTest::newRow("full-width digits") << QStringLiteral("１２") << QStringLiteral("12.0000");
        QTest::newRow("full-width point") << QStringLiteral("３．５") << QStringLiteral("3.5000");
        QTest::newRow("minus sign") << QStringLiteral("−5") << QStringLiteral("-5.0000");
        QTest::newRow("full-width minus") << QStringLiteral("－5") << QStringLiteral("-5.0000");
        QTest::newRow("exponent") << QStringLiteral("1e-200") << QString();
        QTest::newRow("big exponent") << QStringLiteral("1e40") << QString();
        QTest::newRow("words") << QStringLiteral("3 x 4") << QString();
        QTest::newRow("letter O") << QStringLiteral("1O0") << QString();
        QTest::newRow("two points") << QStringLiteral("1.2.3") << QString();
        QTest::newRow("two signs") << QStringLiteral("--5") << QString();
        QTest::newRow("sign inside") << QStringLiteral("5-") << QString();
        QTest::newRow("bad grouping") << QStringLiteral("12,34") << QString();
        QTest::newRow("too large") << QStringLiteral("99999999999999999") << QString();
        QTest::newRow("nothing") << QStringLiteral("￥") << QString();
    }
    void typedInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QString why;
        const std::optional<Money> m = Money::parseInput(typed, &why);
        QCOMPARE(m ? m->toString() : QString(), value);
        // The message and the value exclude each other: every refusal fills why, and every
        // accepted value leaves it empty.
        QCOMPARE(why.isEmpty(), !value.isEmpty());
    }

    // Stored text goes through parse, which works differently from parseInput. It reads exponents,
    // and tiny ones round to 0.0000 (1e-200 as well), while 1e40 is out of range and full-width
    // digits are refused.
    void storedTextNeverCrashesOrMisreads()
    {
        // exponent forms a foreign writer may have left in the local file
        QCOMPARE(Money::parse(QStringLiteral("1e-05"))->toString(), QStringLiteral("0.0000"));
        QCOMPARE(Money::parse(QStringLiteral("1.5e2"))->toString(), QStringLiteral("150.0000"));
        QCOMPARE(Money::parse(QStringLiteral("1e-200"))->toString(), QStringLiteral("0.0000"));
        QVERIFY(!Money::parse(QStringLiteral("1e40")));
        QVERIFY(!Money::parse(QStringLiteral("１２")));
    }

    // 1e8 times 1e8 is 1e16, which is beyond the range, so MoneyOverflow is thrown; the raw
    // INT64_MAX cases also throw instead of wrapping, and dividing by 0.0001 multiplies by 10000.
    // 10000 times 10000 still fits.
    void arithmeticRefusesToWrap()
    {
        const Money big = Money::fromInt(100000000);   // 1e8
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, big * big);
        const Money max = Money::fromRaw(INT64_MAX);
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, max + Money::fromRaw(1));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, -max - Money::fromRaw(2));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, max * qint64(2));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, max / Money::fromRaw(1));
        QCOMPARE((Money::fromInt(10000) * Money::fromInt(10000)).toString(), QStringLiteral("100000000.0000"));
        // fromRaw(1) is 0.0001, so 2 + 3 - 0.0001 = 4.9999; then + 10 gives 14.9999 and - 1 gives
        // 13.9999. Negated and doubled, that is -27.9998.
        Money sum = Money::fromInt(2) + Money::fromInt(3) - Money::fromRaw(1);
        sum += Money::fromInt(10);
        sum -= Money::fromInt(1);
        QCOMPARE(sum.toString(), QStringLiteral("13.9999"));
        QCOMPARE((-sum * qint64(2)).toString(), QStringLiteral("-27.9998"));
    }
};

QTEST_GUILESS_MAIN(TstMoney)
#include "tst_money.moc"
