/*
 * Opens the local settings file as a SQLite connection registered under a name unique to each
 * object, after LocalSettings::EnsureLocalFile has created the file when needed. db() finds the
 * connection by that name, and the destructor closes it and removes the registration.
 */
#include "LocalFile.h"
#include "LocalSettings.h"
#include "Sql.h"
#include <QSqlError>
#include <QUuid>
#include "ToolsNamespace.h"

namespace tools {

LocalFile::LocalFile(const QString &path)
    : path_(path), name_(QStringLiteral("local-tool-") + QUuid::createUuid().toString(QUuid::Id128))
{
    QString error;
    if (!LocalSettings::EnsureLocalFile(path, &error))
        throw DbError(QStringLiteral("本机设置文件不能建立：") + path + QStringLiteral("（") + error + QStringLiteral("）"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    if (!db.open()) {
        const QString reason = db.lastError().text();
        // The handle is dropped before removeDatabase, since Qt warns when a connection is removed
        // while a copy is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw DbError(QStringLiteral("本机设置文件不能打开：") + path + QStringLiteral("（") + reason + QStringLiteral("）"));
    }
}

LocalFile::~LocalFile()
{
    {
        // The inner scope ends the handle's life before removeDatabase, for the same reason as in
        // the constructor.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase LocalFile::db() const
{
    return QSqlDatabase::database(name_, false);
}

QString LocalFile::AgentTitle(const QString &suffix) const
{
    // Reads 代理名称 from the dlzl row with 编号=2, trimmed, before appending the suffix.
    return Sql::scalar(db(), QStringLiteral("select 代理名称 from dlzl where 编号=2")).toString().trimmed() + suffix;
}

} // namespace tools
