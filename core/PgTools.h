#pragma once
// The PostgreSQL client programs (psql, pg_dump, pg_restore) run as child
// processes. The server address and login reach them through the environment,
// so a password never appears on a command line.

#include "TDM.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

namespace PgTools {

struct Result {
    bool ok = false;
    bool cancelled = false;   // the operator stopped it; nothing was changed
    int exitCode = -1;
    QString errorText;   // what the program wrote to stderr, or why it did not run
};

// Told what a long-running program is doing (its last line of progress) a few
// times a second while it runs; answering false stops the program.
class Progress {
public:
    virtual ~Progress() = default;
    virtual bool Step(const QString &doing) = 0;
    // The program has ended (done, failed or stopped).
    virtual void Finished() {}
};

// Folder of the newest installed client programs; empty when only PATH has them.
QString BinDir();
// Full path of a client program; empty when it cannot be found.
QString Program(const QString &tool);

// Runs a client program against the database a.database; input goes to its stdin.
// With progress, the program reports what it does and can be stopped.
Result Run(const QString &tool, const QStringList &args, const ServerAddress &a, const QByteArray &input = {},
           Progress *progress = nullptr);

// A whole-database backup of a.database in pg_dump's custom format. The file
// is written beside its place (readable by its owner alone from its first
// byte: it holds the operators' password hashes) and moved over an older one
// only when complete; stopped or failed, the older one stays as it was.
Result Dump(const ServerAddress &a, const QString &file, Progress *progress = nullptr);

// The file a backup is written into until it is complete.
QString PartFile(const QString &file);

} // namespace PgTools

} // namespace core
