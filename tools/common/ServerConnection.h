#pragma once
// One connection of its own to a database of the server, open for the life of
// the object. The setup tools use it for the catalogue and for the statements
// that create, rename and drop databases.

#include "TDM.h"
#include <QSqlDatabase>
#include "ToolsNamespace.h"

namespace tools {

class ServerConnection {
public:
    // Connects at once; throws DbError when the server does not answer.
    explicit ServerConnection(const ServerAddress &a);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    QSqlDatabase db() const;

private:
    QString name_;
};

} // namespace tools
