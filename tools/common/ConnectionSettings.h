#pragma once
// What the two connection tools read from and write into the settings row of
// the local settings file, with their checks. The checks speak through the
// Messages interface and answer which box needs the user's attention.

#include <QSqlDatabase>
#include <QString>
#include "ToolsNamespace.h"

namespace tools {

namespace ConnectionSettings {

// Deployment values of the connection tools, kept in data/connection.ini
// ([remote] host, user, password, port; [lan] server), each with its default.
struct Deployment {
    QString remoteHost = QStringLiteral("remote.korvane.example");
    QString remoteUser = QStringLiteral("hyt");
    QString remotePassword = QStringLiteral("qmrtkkpxah");
    QString remotePort = QStringLiteral("5432");
    // the conventional computer name of the local-network data server
    QString lanServer = QStringLiteral("hytserver");

    static QString Path(const QString &appDir);
    static Deployment Load(const QString &appDir);
};

// ---- the server's root certificate ----

// The Internet run mode connects only to a server whose certificate chains to
// the root certificate kept in data/root.crt. A file chosen in a tool is
// checked and copied there when the settings are saved.
bool HasRootCert(const QString &appDir);
// Checks that a chosen file holds a PEM certificate and nothing secret; the
// message is shown and false answered when it does not.
bool CheckRootCertFile(const QString &file);
// Copies the checked file into data/root.crt (replacing it whole). Throws DbError.
void ImportRootCert(const QString &appDir, const QString &file);

// ---- Hostmate ----

enum class Box { None, RunMode, Password, Company, Host, Login, Database, Edition, Port, User, RootCert };

struct HostmateValues {
    QString company, host, login, database, runMode, password;
    int bbid = 0;          // the stored edition id
    QString rootCert;      // a root certificate file chosen to import, empty for none
};

// The row as the window shows it at start; the password is not shown.
HostmateValues LoadHostmate(const QSqlDatabase &local);
QString EditionName(int bbid);     // "" for an unknown id
int EditionId(const QString &name); // 0 for no edition
// The host box takes at most this many characters in the run mode shown (0: no limit).
int HostLimit(const QString &runMode);

// Checks the boxes in order and writes the row; Box::None when it was written.
// edition: the edition chosen, empty for none (the stored bbid stays).
// appDir: where data/root.crt is kept.
Box SaveHostmate(const QSqlDatabase &local, const HostmateValues &in, const QString &edition, const Deployment &d,
                 const QString &appDir);

// ---- Farlink ----

struct FarlinkValues {
    QString host, port, user, password;
    QString rootCert;      // a root certificate file chosen to import, empty for none
};

// The alternate server as stored; empty when the row holds the default server.
FarlinkValues LoadFarlink(const QSqlDatabase &local, const Deployment &d);
Box SaveFarlink(const QSqlDatabase &local, const FarlinkValues &in, const Deployment &d, const QString &appDir);
// Points the row back at the default remote server.
void RestoreDefaultServer(const QSqlDatabase &local, const Deployment &d);

} // namespace ConnectionSettings

} // namespace tools
