#pragma once
// The PostgreSQL client programs (psql, pg_dump, pg_restore) run as child
// processes. The server address and login reach them through the environment,
// so a password never appears on a command line.

#include "TDM.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PgTools {

struct Result {
    bool ok = false;
    int exitCode = -1;
    QString errorText;   // what the program wrote to stderr, or why it did not run
};

// Folder of the newest installed client programs; empty when only PATH has them.
QString BinDir();
// Full path of a client program; empty when it cannot be found.
QString Program(const QString &tool);

// Runs a client program against the database a.database; input goes to its stdin.
Result Run(const QString &tool, const QStringList &args, const ServerAddress &a, const QByteArray &input = {});

// A whole-database backup of a.database in pg_dump's custom format. The file
// is written beside its place and moved over an older one only when complete.
Result Dump(const ServerAddress &a, const QString &file);

} // namespace PgTools
