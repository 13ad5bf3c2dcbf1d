#pragma once
// The per-machine settings: where the program's folder is, data/main.ini, and
// the local settings file data/VOZI.db with its one settings row.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LocalSettings {

// AppDir: $KORVANE_HOME, else the executable's folder when it holds data/,
// else $XDG_DATA_HOME/korvane/ (always with a trailing '/').
QString ResolveAppDir();

QString LocalDbPath(const QString &appDir);
QString MainIniPath(const QString &appDir);
// The root certificate of the data server (data/root.crt): connections over
// the Internet accept only a server whose certificate chains to it.
QString RootCertPath(const QString &appDir);

// Statements of the SQL files of a schema folder (":/db/local", ...), in order.
QStringList SchemaStatements(const QString &folder);
// Splits a script into statements at semicolons outside quotes and $$ bodies.
QStringList SplitStatements(const QString &script);

// Creates the local settings file with its one row when it is missing; the
// file holds the database password, so only its owner may read it.
// Answers false (with a reason) when it cannot be created.
bool EnsureLocalFile(const QString &path, QString *error = nullptr);

// Adds web7 to an old settings table (and sets web6 and web7), once.
// Answers true when the upgrade ran.
bool UpgradeWeb7(const QSqlDatabase &db, const QString &supportAddress);

// Copies the first settings row into the globals; a NULL number reads as 0.
void ReadSettingsRow(const QSqlDatabase &db);

// The password of the local settings file, a setting of data/main.ini
// (section "local", key "password") with the program's old value as default.
// SQLite files carry none: the file is protected by its permissions instead.
QString ReadLocalPassword(const QString &iniPath);

// The skin index from data/main.ini; 0 for any failure.
int ReadSkinIndex(const QString &iniPath);

// The salt of the operators' password hashes: data/main.ini [login] salt,
// "573915" when the file or the key is missing.
QString ReadPasswordSalt(const QString &iniPath);

inline const char *SupportAddress = "https://support.korvane.example/";

} // namespace LocalSettings
