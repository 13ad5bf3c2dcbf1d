/*
 * Accepts only a letter or underscore followed by up to 62 letters, digits or underscores, so
 * "acct_01" passes and "1acct" fails. Quoted throws DbError rather than quoting a name that fails.
 */
#include "DatabaseName.h"
#include "Sql.h"
#include <QRegularExpression>
#include "ToolsNamespace.h"

namespace tools {

namespace DatabaseName {

bool IsValid(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return plain.match(name).hasMatch();
}

QString Quoted(const QString &name)
{
    if (!IsValid(name))
        throw DbError(QStringLiteral("账套代码不能作为数据库名称：") + name);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace DatabaseName

} // namespace tools
