/*
 * Finds and runs the PostgreSQL client programs. Program prefers the newest version folder under
 * /usr/lib/postgresql that holds an executable pg_dump, and otherwise falls back to PATH. Run
 * drops every PG variable inherited from the environment and passes the address through fresh
 * ones, then feeds stdin. It either waits silently, or polls every 100 ms, handing Progress the
 * last stderr line and killing the child when Step answers false. Dump runs pg_dump into a side
 * file and moves it into place only after success.
 */
#include "PgTools.h"
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace core {

namespace PgTools {

QString BinDir()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    // Numeric collation sorts folder names as numbers, newest first: "16" comes before "9", where
    // plain text order would put "9" first.
    std::sort(versions.begin(), versions.end(), [&](const QString &a, const QString &b) { return numeric.compare(a, b) > 0; });
    for (const QString &v : versions) {
        const QString bin = root.filePath(v + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/pg_dump")).isExecutable())
            return bin;
    }
    return QString();
}

QString Program(const QString &tool)
{
    const QString bin = BinDir();
    if (!bin.isEmpty() && QFileInfo(bin + QLatin1Char('/') + tool).isExecutable())
        return bin + QLatin1Char('/') + tool;
    // Empty when PATH has no such program either; Run then reports it as not found.
    return QStandardPaths::findExecutable(tool);
}

Result Run(const QString &tool, const QStringList &args, const ServerAddress &a, const QByteArray &input, Progress *progress)
{
    Result r;
    const QString program = Program(tool);
    if (program.isEmpty()) {
        r.errorText = tool + QStringLiteral(": 找不到数据库工具程序");
        return r;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // settings of the caller's shell must not redirect the tool elsewhere
    for (const QString &k : env.keys())
        if (k.startsWith(QStringLiteral("PG")))
            env.remove(k);
    env.insert(QStringLiteral("PGHOST"), a.host);
    env.insert(QStringLiteral("PGPORT"), QString::number(a.port));
    env.insert(QStringLiteral("PGUSER"), a.user);
    env.insert(QStringLiteral("PGDATABASE"), a.database);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("20"));
    env.insert(QStringLiteral("PGCLIENTENCODING"), QStringLiteral("UTF8"));
    if (!a.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), a.password);
    // the tools cross the network as the program does
    if (!a.sslMode.isEmpty())
        env.insert(QStringLiteral("PGSSLMODE"), a.sslMode);
    if (!a.rootCert.isEmpty())
        env.insert(QStringLiteral("PGSSLROOTCERT"), a.rootCert);

    QProcess p;
    p.setProcessEnvironment(env);
    // --no-password makes the tool fail rather than wait at a password prompt that nobody can
    // answer.
    QStringList all{QStringLiteral("--no-password")};
    // the programs name each object as they reach it: that is the progress shown
    if (progress)
        all << QStringLiteral("--verbose");
    p.start(program, all + args);
    if (!p.waitForStarted()) {
        r.errorText = tool + QStringLiteral(": ") + p.errorString();
        return r;
    }
    if (!input.isEmpty())
        p.write(input);
    // Closing stdin tells a tool that reads it, such as psql with a script, that the input has
    // ended; without this such a tool would wait forever.
    p.closeWriteChannel();
    QByteArray errors;
    if (!progress) {
        // -1 waits with no time limit; stderr is read in one piece once the tool has exited.
        p.waitForFinished(-1);
        errors = p.readAllStandardError();
    } else {
        QString doing;
        bool go = progress->Step(doing);
        // the progress window lets events run: the program's end may be handled
        // there, after which waitForFinished answers false for good
        while (go && p.state() != QProcess::NotRunning && !p.waitForFinished(100)) {
            const QByteArray more = p.readAllStandardError();
            errors += more;
            // Only the last line of this chunk is shown; a chunk with no text keeps the previous
            // line on display.
            const QList<QByteArray> lines = more.trimmed().split('\n');
            if (!more.trimmed().isEmpty())
                doing = QString::fromUtf8(lines.last()).trimmed();
            go = progress->Step(doing);
        }
        // A stopped tool is killed and then waited for before Finished is called, so the progress
        // window closes only after the child has gone.
        if (!go)
            p.kill();
        p.waitForFinished(-1);
        progress->Finished();
        if (!go) {
            r.cancelled = true;
            r.errorText = tool + QStringLiteral(": 已取消");
            return r;
        }
        errors += p.readAllStandardError();
    }
    // A crash counts as exit code -1, so it is never taken as success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.ok = r.exitCode == 0;
    if (!r.ok) {
        QStringList lines = QString::fromUtf8(errors).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (progress) {
            // the verbose lines are progress, not the reason
            QStringList reasons;
            for (const QString &line : lines)
                if (line.contains(QStringLiteral("error"), Qt::CaseInsensitive) || line.contains(QStringLiteral("fatal"), Qt::CaseInsensitive))
                    reasons << line;
            // With verbose output, the lines mentioning error or fatal become the reason. If none
            // do, only the last line is kept.
            if (!reasons.isEmpty() || !lines.isEmpty())
                lines = reasons.isEmpty() ? QStringList{lines.last()} : reasons;
        }
        r.errorText = lines.join(QLatin1Char('\n')).trimmed();
        // A failing tool that wrote nothing still yields a message with its exit code.
        if (r.errorText.isEmpty())
            r.errorText = tool + QStringLiteral(" 运行失败 (") + QString::number(r.exitCode) + QLatin1Char(')');
    }
    return r;
}

QString PartFile(const QString &file)
{
    return file + QStringLiteral(".part");
}

Result Dump(const ServerAddress &a, const QString &file, Progress *progress)
{
    const QString part = PartFile(file);
    // A leftover side file from an earlier attempt would make the NewOnly open fail, so it is
    // removed first.
    QFile::remove(part);
    {
        // made owner-only as it is created; pg_dump writes into it and keeps its mode
        QFile f(part);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            Result r;
            r.errorText = QStringLiteral("备份文件不能写入：") + file + QStringLiteral("（") + f.errorString() + QStringLiteral("）");
            return r;
        }
    }
    Result r = Run(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + part}, a, {}, progress);
    if (!r.ok) {
        QFile::remove(part);
        return r;
    }
    // QFile::rename does not replace an existing file, so the old backup is removed first. Between
    // that removal and the rename there is briefly no file at the final name.
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        QFile::remove(part);
        r.ok = false;
        r.errorText = QStringLiteral("备份文件不能覆盖：") + file;
        return r;
    }
    if (!QFile::rename(part, file)) {
        QFile::remove(part);
        r.ok = false;
        r.errorText = QStringLiteral("备份文件不能写入：") + file;
    }
    return r;
}

} // namespace PgTools

} // namespace core
