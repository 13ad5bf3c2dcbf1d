/*
 * Builds the login dialog and two static services used across the program: the money format
 * strings derived from the global currency settings, and a permission check for the logged-in
 * operator.
 */
#include "Tlogin.h"
#include "FloatFormat.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include <QSqlQuery>

Tlogin *login = nullptr;

Tlogin::Tlogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("login"));
    setWindowTitle(QStringLiteral("系统操作登陆平台"));
    // Only the first dialog built becomes the global login; later ones leave it pointing at the
    // first.
    if (!login)
        login = this;
}

void Tlogin::BuildMoneyFormats()
{
    const int n = G.MoneyDecimals;
    // with no decimals the grid format keeps its previous value
    if (n >= 1)
        G.MoneyFormatN = FloatFormat::plainPattern(G.CurrencySymbol, n);
    // The signed and the fixed two-decimal formats are rebuilt on every call, whatever the decimal
    // count.
    G.MoneyFormatSigned = FloatFormat::signedPattern(G.CurrencySymbol, n);
    G.MoneyFormat = FloatFormat::plainPattern(G.CurrencySymbol, 2);
}

bool Tlogin::CheckRight(int right)
{
    if (G.OperatorId == 1000)
        return true;
    const QVariant held = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from gyqxmx where gyno=? and qxno=? limit 1"),
                                      {G.OperatorId, right});
    if (held.isValid())
        return true;
    // Reached only for a missing right: the view supplies the right's name, group, code and order
    // for the message, which shows empty parts when the right is not in the view.
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 明细,组别名称,编号,排列 from 权限组别VIEW where 编号=?"), {right});
    QString name, group, code, order;
    if (q.next()) {
        name = q.value(0).toString();
        group = q.value(1).toString();
        code = q.value(2).toString();
        order = q.value(3).toString();
    }
    TMain::ShowInfo(QStringLiteral("需增加权限：【组别：") + group + QStringLiteral("】-【权限明细：") + name
                    + QStringLiteral("】【代码：") + code + QStringLiteral("】") + QStringLiteral("【排列序号：") + order
                    + QStringLiteral("】,请与管理员联系获取相应权限~!"));
    return false;
}
