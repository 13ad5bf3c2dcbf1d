/*
 * Registers a QPSQL connection under a name unique to each object, sets it up through
 * ApplyServerAddress and opens it at once. On failure the registration is removed and the driver's
 * error text is thrown as DbError; the destructor closes the connection and removes it.
 */
#include "ServerConnection.h"
#include "Sql.h"
#include <QSqlError>
#include <QUuid>
#include "ToolsNamespace.h"

namespace tools {

ServerConnection::ServerConnection(const ServerAddress &a)
    : name_(QStringLiteral("tool-") + QUuid::createUuid().toString(QUuid::Id128))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    // the list query of the platform tool gives up after 20 seconds
    ApplyServerAddress(db, a, 20);
    if (!db.open()) {
        const QString error = db.lastError().text();
        // The handle is dropped first so removeDatabase finds no copy in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw DbError(error);
    }
}

ServerConnection::~ServerConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase ServerConnection::db() const
{
    return QSqlDatabase::database(name_, false);
}

} // namespace tools
