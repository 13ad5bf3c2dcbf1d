// Sales line and document arithmetic.
#include "SalesMath.h"
#include <QtTest>

#include "Libraries.h"

class TstSalesMath : public QObject {
    Q_OBJECT
    static Money m(const char *s) { return Money::fromString(QString::fromLatin1(s)); }

private slots:
    void line_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<bool>("units");
        QTest::addColumn<QString>("expected");   // 小计/折扣金额/实收金额/成本总计/销售利润
        // 2 × 50 = 100, and 10% off is 10, leaving 90; cost 2 × 40 = 80 gives a profit of 10.
        QTest::newRow("ninety percent") << "2" << "50" << "90" << "40" << false << "100.0000/10.0000/90.0000/80.0000/10.0000";
        // 3 × 3.35 = 10.05, rounded to whole units as 10; with cost 0 the profit equals the amount
        // received.
        QTest::newRow("whole units") << "3" << "3.35" << "100" << "0" << true << "10.0500/0.0000/10.0000/0.0000/10.0000";
        // 3 × 3.3333 = 9.9999, and 5% of it is 0.49995, kept as 0.5000, leaving 9.4999; cost 3 × 3
        // = 9 gives 0.4999.
        QTest::newRow("exact fractions") << "3" << "3.3333" << "95" << "3" << false << "9.9999/0.5000/9.4999/9.0000/0.4999";
        // A cost of 12.5 above the 10 received gives a profit of -2.5.
        QTest::newRow("loss") << "1" << "10" << "100" << "12.5" << false << "10.0000/0.0000/10.0000/12.5000/-2.5000";
    }
    void line()
    {
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, cost);
        QFETCH(bool, units);
        QFETCH(QString, expected);
        // The trailing members start empty and are filled in by Recalculate.
        SalesLine l{Money::fromString(qty), Money::fromString(price), Money::fromString(discount), Money::fromString(cost), {}, {}, {}, {}, {}};
        SalesMath::Recalculate(l, units);
        QCOMPARE(QStringList({l.subtotal.toString(), l.discountAmount.toString(), l.received.toString(), l.costTotal.toString(), l.profit.toString()})
                     .join(QLatin1Char('/')),
                 expected);
    }

    void totals()
    {
        // a line sum of 10.00 with a 5% invoice rate collected in whole units
        SalesTotals t = SalesMath::Totals(1, m("10.05"), m("0"), m("10"), m("5"), true);
        // 5% of 10 is 0.5, and 10.5 collected in whole units becomes 11.
        QCOMPARE(t.tax.toString(), QStringLiteral("0.5000"));
        QCOMPARE(t.received.toString(), QStringLiteral("11.0000"));
        t = SalesMath::Totals(2, m("100"), m("10"), m("90"), m("13"), false);
        // Gross stays 100, tax is 13% of the net 90 = 11.7, and 90 + 11.7 = 101.7.
        QCOMPARE(t.gross.toString(), QStringLiteral("100.0000"));
        QCOMPARE(t.tax.toString(), QStringLiteral("11.7000"));
        QCOMPARE(t.received.toString(), QStringLiteral("101.7000"));
        // no lines: nothing, whatever the rate
        t = SalesMath::Totals(0, m("5"), m("0"), m("5"), m("5"), false);
        // Compared against a default-constructed Money.
        QCOMPARE(t.tax, Money());
        QCOMPARE(t.received, Money());
    }
};

QTEST_GUILESS_MAIN(TstSalesMath)
#include "tst_salesmath.moc"
