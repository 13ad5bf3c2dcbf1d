#include "Tlogin.h"
#include "FloatFormat.h"
#include "Globals.h"

Tlogin *login = nullptr;

Tlogin::Tlogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("login"));
    setWindowTitle(QStringLiteral("系统操作登陆平台"));
    if (!login)
        login = this;
}

void Tlogin::BuildMoneyFormats()
{
    const int n = G.MoneyDecimals;
    // with no decimals the grid format keeps its previous value
    if (n >= 1)
        G.MoneyFormatN = FloatFormat::plainPattern(G.CurrencySymbol, n);
    G.MoneyFormatSigned = FloatFormat::signedPattern(G.CurrencySymbol, n);
    G.MoneyFormat = FloatFormat::plainPattern(G.CurrencySymbol, 2);
}
