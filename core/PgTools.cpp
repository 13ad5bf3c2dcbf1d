#include "PgTools.h"
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace PgTools {

QString BinDir()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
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
    return QStandardPaths::findExecutable(tool);
}

Result Run(const QString &tool, const QStringList &args, const ServerAddress &a, const QByteArray &input)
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
    p.start(program, QStringList{QStringLiteral("--no-password")} + args);
    if (!p.waitForStarted()) {
        r.errorText = tool + QStringLiteral(": ") + p.errorString();
        return r;
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errorText = QString::fromUtf8(p.readAllStandardError()).trimmed();
    r.ok = r.exitCode == 0;
    if (!r.ok && r.errorText.isEmpty())
        r.errorText = tool + QStringLiteral(" 运行失败 (") + QString::number(r.exitCode) + QLatin1Char(')');
    return r;
}

Result Dump(const ServerAddress &a, const QString &file)
{
    const QString part = file + QStringLiteral(".part");
    QFile::remove(part);
    Result r = Run(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + part}, a);
    if (!r.ok) {
        QFile::remove(part);
        return r;
    }
    // a dump holds the operators' password hashes: its owner alone reads it
    QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
