/*
 * Locates the program's folder and its data files, and creates, checks, upgrades and reads the
 * local SQLite settings file and data/main.ini. EnsureLocalFile builds a new file from the SQL
 * scripts under :/db/local, split by SplitStatements, in a temporary file that is renamed into
 * place only after the schema committed. CheckLocalFile, ProblemText and AsideName let a caller
 * judge an existing file and name a copy to set aside. UpgradeWeb7 and ReadSettingsRow work on a
 * connection the caller already opened, and ReadSettingsRow copies the row's columns into fields
 * of G. The ini readers each open their own QSettings and fall back to fixed values.
 */
#include "LocalSettings.h"
#include "Globals.h"
#include "Sql.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

namespace core {

namespace LocalSettings {

QString ResolveAppDir()
{
    // An explicit variable wins over every other rule. The executable's folder is used only when
    // it already has a data subfolder, so a copy without one falls through to the per-user
    // location.
    QString dir = qEnvironmentVariable("KORVANE_HOME");
    if (dir.isEmpty()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (QFileInfo(exeDir + QStringLiteral("/data")).isDir()) {
            dir = exeDir;
        } else {
            // Example: with XDG_DATA_HOME unset and a home of /home/op, the result is
            // /home/op/.local/share/korvane/.
            QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
            if (xdg.isEmpty())
                xdg = QDir::homePath() + QStringLiteral("/.local/share");
            dir = xdg + QStringLiteral("/korvane");
        }
    }
    // cleanPath drops any trailing slash and collapses .. and //, so the slash is added back
    // afterwards.
    dir = QDir::cleanPath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString LocalDbPath(const QString &appDir)
{
    // appDir must end in '/', as ResolveAppDir guarantees, because the name is appended without a
    // separator.
    return appDir + QStringLiteral("data/VOZI.db");
}

QString MainIniPath(const QString &appDir)
{
    return appDir + QStringLiteral("data/main.ini");
}

QString RootCertPath(const QString &appDir)
{
    return appDir + QStringLiteral("data/root.crt");
}

QStringList SplitStatements(const QString &script)
{
    QStringList out;
    QString cur;
    // There are three states: inside a '...' literal, inside a $$...$$ body, and inside a --
    // comment running to the end of the line. A semicolon splits only when none of them holds.
    bool inQuote = false, inDollar = false, inComment = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        const QChar n = i + 1 < script.size() ? script[i + 1] : QChar();
        // Comment text is dropped, its closing newline included.
        if (inComment) {
            if (c == QLatin1Char('\n'))
                inComment = false;
            continue;
        }
        if (!inQuote && !inDollar && c == QLatin1Char('-') && n == QLatin1Char('-')) {
            inComment = true;
            continue;
        }
        // A doubled quote '' inside a literal toggles twice, so the state comes back to inside the
        // literal.
        if (!inDollar && c == QLatin1Char('\''))
            inQuote = !inQuote;
        // Both characters are consumed at once, so the second $ cannot start another pair.
        if (!inQuote && c == QLatin1Char('$') && n == QLatin1Char('$')) {
            inDollar = !inDollar;
            cur += QStringLiteral("$$");
            ++i;
            continue;
        }
        // Empty statements, as from ';;' or a trailing ';', are skipped, and each kept statement
        // is trimmed.
        if (!inQuote && !inDollar && c == QLatin1Char(';')) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    // A last statement without a closing semicolon is still kept.
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

QStringList SchemaStatements(const QString &folder)
{
    QStringList out;
    QDir d(folder);
    // Files run in name order, so a schema folder orders its scripts by file name, e.g.
    // 01_tables.sql before 02_rows.sql.
    QStringList files = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        QFile file(d.filePath(f));
        // A file that cannot be opened adds no statements.
        if (file.open(QIODevice::ReadOnly))
            out += SplitStatements(QString::fromUtf8(file.readAll()));
    }
    return out;
}

bool EnsureLocalFile(const QString &path, QString *error)
{
    // An existing file is left as it is, whatever its state; judging it is CheckLocalFile's part.
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The schema is built in path.new so that a half-built file never stands under the real name.
    // A leftover .new from an earlier run is removed first.
    const QString tmp = path + QStringLiteral(".new");
    QFile::remove(tmp);
    {
        // owner-only before anything is written into it
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly)) {
            if (error) *error = f.errorString();
            return false;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A unique connection name keeps this temporary connection from replacing any other named
    // connection open at the same time.
    const QString conn = QStringLiteral("local-create-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = true;
    {
        // The QSqlDatabase lives in this inner block so that no handle remains when removeDatabase
        // runs; otherwise Qt reports the connection as still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(tmp);
        if (!db.open()) {
            ok = false;
            if (error) *error = db.lastError().text();
        } else {
            try {
                // All statements run in one transaction. commit is reached only when every
                // Sql::exec returned, and a DbError from any of them skips it.
                Transaction t(db);
                for (const QString &st : SchemaStatements(QStringLiteral(":/db/local")))
                    Sql::exec(db, st);
                t.commit();
            } catch (const DbError &e) {
                ok = false;
                if (error) *error = e.text;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    // QFile::rename refuses to overwrite, so if a file appeared under path meanwhile the result is
    // false and the .new file stays.
    if (ok)
        ok = QFile::rename(tmp, path);
    else
        QFile::remove(tmp);
    return ok;
}

FileCheck CheckLocalFile(const QString &path)
{
    const QFileInfo info(path);
    // A missing file gives the default FileCheck, problem None.
    if (!info.exists())
        return {};
    // A zero-length file is caught before opening. SQLite would open it as a new, empty database,
    // and the table query below would then report Damaged instead of Empty.
    if (info.size() == 0)
        return {FileProblem::Empty, {}};
    // SQLite writes its journal beside the file: the folder must take it too
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        return {FileProblem::Unwritable, {}};
    const QString conn = QStringLiteral("local-check-") + QUuid::createUuid().toString(QUuid::Id128);
    FileCheck out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(path);
        // Opened read-only so the check never creates or changes the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            out = {FileProblem::Damaged, db.lastError().text()};
        } else {
            QSqlQuery q(db);
            // quick_check answers a single row 'ok' when it finds no damage. Otherwise its first
            // row describes the damage and becomes the detail, unless the query itself failed.
            if (!q.exec(QStringLiteral("pragma quick_check")) || !q.next() || q.value(0).toString() != QStringLiteral("ok")) {
                out = {FileProblem::Damaged, q.lastError().isValid() ? q.lastError().text() : q.value(0).toString()};
            } else if (!q.exec(QStringLiteral("select count(*) from 一般数据表")) || !q.next()) {
                out = {FileProblem::Damaged, q.lastError().text()};
            } else if (q.value(0).toInt() == 0) {
                out = {FileProblem::Empty, {}};
            }
            // The query is finished before close so the connection has no active statement.
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    return out;
}

QString ProblemText(const QString &path, const FileCheck &check)
{
    switch (check.problem) {
    case FileProblem::Damaged:
        return QStringLiteral("本机设置文件已损坏，不能读取：") + path;
    case FileProblem::Empty:
        return QStringLiteral("本机设置文件是空的，没有本机设置数据：") + path;
    case FileProblem::Unwritable:
        return QStringLiteral("本机设置文件不能写入，请检查该文件及其所在文件夹的权限：") + path;
    case FileProblem::None:
        break;
    }
    // None, or any value outside the enum, gives an empty string.
    return {};
}

QString AsideName(const QString &path)
{
    // The time has one-second resolution, so two calls within the same second give the same name.
    return path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool UpgradeWeb7(const QSqlDatabase &db, const QString &supportAddress)
{
    QSqlQuery probe(db);
    // The probe succeeds only when the web7 column already exists, so the upgrade runs at most
    // once per file.
    if (probe.exec(QStringLiteral("select web7 from 一般数据表")))
        return false;
    Transaction t(db);
    Sql::exec(db, QStringLiteral("alter table 一般数据表 add web7 char(50)"));
    // The update has no where clause: every row gets web6 7005 and the address, cut to the 50
    // characters the new column holds.
    Sql::exec(db, QStringLiteral("update 一般数据表 set web6=?, web7=?"), {QStringLiteral("7005"), supportAddress.left(50)});
    t.commit();
    return true;
}

void ReadSettingsRow(const QSqlDatabase &db)
{
    // Only the row with the lowest 编号 is read; any further rows are ignored.
    QSqlQuery q = Sql::exec(db, QStringLiteral("select * from 一般数据表 order by 编号 limit 1"));
    // An empty table is an error for the caller, not a row of zeros.
    if (!q.next())
        throw DbError(QStringLiteral("一般数据表 has no row"));
    const QSqlRecord r = q.record();
    auto num = [&](const char *name) { return Sql::toInt(r.value(QString::fromLatin1(name))); };
    auto str = [&](const char *name) { return r.value(QString::fromLatin1(name)).toString().trimmed(); };
    G.PosTmid = num("postmid");
    G.PosDyid = num("posdyid");
    G.PosDycs = num("posdycs");
    G.PosQz = num("posqz");
    G.LocalBankId = num("bankid");
    G.LocalWareId = num("wareid");
    G.LocalCusId = num("cusid");
    G.ServerName = str("web1");
    G.DbUser = str("web2");
    // The password is the one text column read untrimmed, so spaces at its ends are kept.
    G.DbPassword = r.value(QStringLiteral("web3")).toString();
    G.DbName = str("web4");
    G.ServerPort = str("web6");
    G.ProductKind = num("bbid");
    G.RunMode = str("type");
}

QString ReadLocalPassword(const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    // QSettings reads a missing file as empty, so the default also covers a missing main.ini.
    return ini.value(QStringLiteral("local/password"), QStringLiteral("573915")).toString();
}

int ReadSkinIndex(const QString &iniPath)
{
    if (!QFileInfo::exists(iniPath))
        return 0;
    QSettings ini(iniPath, QSettings::IniFormat);
    bool ok = false;
    // The value is read as text and trimmed before conversion, so ' 3 ' gives 3. Anything that is
    // not an integer gives 0.
    const int n = ini.value(QStringLiteral("mainform/showint"), G.TmpText1).toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString ReadPasswordSalt(const QString &iniPath)
{
    const QString fallback = QStringLiteral("573915");
    if (!QFileInfo::exists(iniPath))
        return fallback;
    QSettings ini(iniPath, QSettings::IniFormat);
    const QString salt = ini.value(QStringLiteral("login/salt")).toString();
    // An empty salt value counts as missing.
    return salt.isEmpty() ? fallback : salt;
}

int ReadPasswordIterations(const QString &iniPath)
{
    const int fallback = 310000;
    if (!QFileInfo::exists(iniPath))
        return fallback;
    QSettings ini(iniPath, QSettings::IniFormat);
    bool ok = false;
    const int n = ini.value(QStringLiteral("login/iterations")).toString().trimmed().toInt(&ok);
    // Examples: 400000 gives 400000, 5000 is raised to 100000, and 'abc' or an absent key gives
    // 310000.
    return ok ? qMax(n, 100000) : fallback;
}

} // namespace LocalSettings

} // namespace core
