#pragma once
// The per-machine settings: where the program's folder is, data/main.ini, and
// the local settings file data/VOZI.db with its one settings row.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace core {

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

// What keeps an existing settings file from being used.
enum class FileProblem { None, Damaged, Empty, Unwritable };
struct FileCheck {
    FileProblem problem = FileProblem::None;
    QString detail;   // the database's own words, for the damaged case (not shown)
};
// Reads the file without changing it; a missing file is no problem (it is created).
FileCheck CheckLocalFile(const QString &path);
// What is wrong and where, in the program's words.
QString ProblemText(const QString &path, const FileCheck &check);
// The name a damaged file is set aside under: beside it, with the time.
QString AsideName(const QString &path);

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

// The iteration count of passwords stored from now on: data/main.ini [login]
// iterations; never fewer than 100,000, 310,000 when not set.
int ReadPasswordIterations(const QString &iniPath);

inline const char *SupportAddress = "https://support.korvane.example/";

} // namespace LocalSettings

} // namespace core
