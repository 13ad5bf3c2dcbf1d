/*
 * Reads and writes the one settings row of the local settings file (一般数据表) for the two connection
 * tools. Loads take the row with the lowest 编号. Saves check the boxes in a fixed order, show a
 * message through Messages::current() on the first failure and answer the Box to focus. Only after
 * every check passes do they copy a chosen root certificate into place and update the row with
 * 编号=1. Deployment values from data/connection.ini tell the default remote server from an
 * alternate one and supply what RestoreDefaultServer writes back.
 */
#include "ConnectionSettings.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Messages.h"
#include "Sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QSqlRecord>
#include "ToolsNamespace.h"

namespace tools {

namespace ConnectionSettings {

namespace {

// Used by the SaveHostmate checks: each message appears under the title 提示信息.
void hostmateSays(const QString &text)
{
    Messages::current().titled(QStringLiteral("提示信息"), text);
}

// Used by the Farlink functions: a plain info message rather than a titled one.
void farlinkSays(const QString &text)
{
    Messages::current().info(text, false);
}

// The named column as trimmed text; a column absent from the record gives an invalid value and so
// an empty string.
QString textOf(const QSqlRecord &r, const char *column)
{
    return r.value(QString::fromLatin1(column)).toString().trimmed();
}

// Throwing on an empty table means every Load function works on a real record rather than on blank
// values.
QSqlRecord settingsRow(const QSqlDatabase &local)
{
    QSqlQuery q = Sql::exec(local, QStringLiteral("select * from 一般数据表 order by 编号 limit 1"));
    if (!q.next())
        throw DbError(QStringLiteral("一般数据表 has no row"));
    return q.record();
}

// Only a whole number from 1 to 65535 passes: "5433" is true, while "0", "65536" and "54a" are
// false.
bool isPort(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 && n < 65536;
}

// Farlink passes this mode for every save, so its saves need a certificate just as the Internet
// mode does.
const QString InternetMode = QStringLiteral("互联网");

// The root certificate of a save: refuses an unusable file and the Internet
// mode without any certificate. Answers false after the message.
bool rootCertReady(const QString &runMode, const QString &chosen, const QString &appDir, void (*says)(const QString &))
{
    // A chosen file is judged on its content alone; whether data/root.crt already exists does not
    // matter then.
    if (!chosen.isEmpty())
        return CheckRootCertFile(chosen);
    // With nothing chosen, only the Internet mode needs a certificate already imported; 单机 and 局域网
    // pass.
    if (runMode == InternetMode && !HasRootCert(appDir)) {
        says(QStringLiteral("互联网版须导入数据服务器的根证书(root.crt)~!请向服务器管理员索取。"));
        return false;
    }
    return true;
}

} // namespace

bool HasRootCert(const QString &appDir)
{
    // Only the file's existence counts here; its content is checked just when a file is chosen.
    return QFileInfo::exists(LocalSettings::RootCertPath(appDir));
}

bool CheckRootCertFile(const QString &file)
{
    QFile f(file);
    QByteArray text;
    // At most the first 1 MiB (1 << 20 bytes) is read; a file that cannot be opened leaves the
    // text empty and is refused with the same message as a wrong file.
    if (f.open(QIODevice::ReadOnly))
        text = f.read(1 << 20);
    // a private key has no place on a workstation: whoever holds it can pose as the server
    if (!text.contains("-----BEGIN CERTIFICATE-----") || text.contains("PRIVATE KEY-----")) {
        Messages::current().info(QStringLiteral("所选文件不是数据服务器的根证书(PEM格式的root.crt)~!"), false);
        return false;
    }
    return true;
}

void ImportRootCert(const QString &appDir, const QString &file)
{
    // The bytes are copied unchanged, so the file is expected to have passed CheckRootCertFile
    // already.
    const QString target = LocalSettings::RootCertPath(appDir);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw DbError(file + QStringLiteral(": ") + in.errorString());
    const QByteArray text = in.readAll();
    // Creates the data directory when it is missing so the save file can be opened.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QSaveFile writes to a temporary file and only commit() replaces the target, so an existing
    // root.crt stays whole when any write fails.
    QSaveFile out(target);
    // A short write counts as a failure along with an open or commit error; the thrown text names
    // the target path.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        throw DbError(target + QStringLiteral(": ") + out.errorString());
}

QString Deployment::Path(const QString &appDir)
{
    // appDir is joined without a separator, so it must end with one: "/opt/app/" gives
    // "/opt/app/data/connection.ini".
    return appDir + QStringLiteral("data/connection.ini");
}

Deployment Deployment::Load(const QString &appDir)
{
    Deployment d;
    // A missing file or key leaves the struct's default in place, since each read passes the
    // current member as the fallback.
    QSettings ini(Path(appDir), QSettings::IniFormat);
    d.remoteHost = ini.value(QStringLiteral("remote/host"), d.remoteHost).toString().trimmed();
    d.remoteUser = ini.value(QStringLiteral("remote/user"), d.remoteUser).toString().trimmed();
    // The password is not trimmed, so leading or trailing spaces stay part of it.
    d.remotePassword = ini.value(QStringLiteral("remote/password"), d.remotePassword).toString();
    d.remotePort = ini.value(QStringLiteral("remote/port"), d.remotePort).toString().trimmed();
    d.lanServer = ini.value(QStringLiteral("lan/server"), d.lanServer).toString().trimmed();
    return d;
}

// ---- Hostmate ----

HostmateValues LoadHostmate(const QSqlDatabase &local)
{
    // The password column web3 is not read, so the window starts with an empty password box.
    const QSqlRecord r = settingsRow(local);
    HostmateValues v;
    v.company = textOf(r, "web5");
    v.host = textOf(r, "web1");
    v.login = textOf(r, "web2");
    v.database = textOf(r, "web4");
    v.runMode = textOf(r, "type");
    v.bbid = Sql::toInt(r.value(QStringLiteral("bbid")));
    return v;
}

QString EditionName(int bbid)
{
    // EditionName and EditionId map 1, 2 and 6 to and from their names; any other id gives an
    // empty name, any other name gives 0.
    switch (bbid) {
    case 1: return QStringLiteral("基础版");
    case 2: return QStringLiteral("高级版");
    case 6: return QStringLiteral("行业版");
    default: return QString();
    }
}

int EditionId(const QString &name)
{
    if (name == QStringLiteral("基础版")) return 1;
    if (name == QStringLiteral("高级版")) return 2;
    if (name == QStringLiteral("行业版")) return 6;
    // 0 tells SaveHostmate to keep the stored bbid.
    return 0;
}

int HostLimit(const QString &runMode)
{
    // 单机 gives 0, meaning no limit; every other mode, 局域网 or 互联网, limits the host to 25
    // characters.
    return runMode == QStringLiteral("单机") ? 0 : 25;
}

Box SaveHostmate(const QSqlDatabase &local, const HostmateValues &in, const QString &edition, const Deployment &d,
                 const QString &appDir)
{
    // The trimmed host is both checked and written, so surrounding spaces never reach the row.
    const QString host = in.host.trimmed();
    // The first failing check wins, so the user fixes one box at a time in this order.
    if (in.runMode.trimmed().isEmpty()) {
        hostmateSays(QStringLiteral("请选择合适的版本~!"));
        return Box::RunMode;
    }
    // Only an empty password fails; spaces count and are stored as typed.
    if (in.password.isEmpty()) {
        hostmateSays(QStringLiteral("请选输入数据库连接密码~!"));
        return Box::Password;
    }
    if (in.company.trimmed().isEmpty()) {
        hostmateSays(QStringLiteral("请输入用户软件名称~!"));
        return Box::Company;
    }
    if (host.isEmpty()) {
        hostmateSays(QStringLiteral("请输入IP~!"));
        return Box::Host;
    }
    if (in.login.trimmed().isEmpty()) {
        hostmateSays(QStringLiteral("请输入用户账号~!"));
        return Box::Login;
    }
    if (in.database.trimmed().isEmpty()) {
        hostmateSays(QStringLiteral("请输入数据名~!"));
        return Box::Database;
    }
    // A host equal to the deployment's lanServer, lowercased, is refused in the 互联网 mode, since
    // that name denotes the local-network server.
    if (in.runMode == QStringLiteral("互联网") && !d.lanServer.isEmpty() && host == d.lanServer.toLower()) {
        hostmateSays(QStringLiteral("局域网服务器名称(") + host + QStringLiteral(")不能作为互联网版的连接线路,请输入服务器的IP地址或域名~!"));
        return Box::Host;
    }
    // The certificate is checked after every box, so its message comes only once the fields are
    // filled.
    if (!rootCertReady(in.runMode, in.rootCert, appDir, hostmateSays))
        return Box::RootCert;
    const int chosen = EditionId(edition);
    // Example: edition "高级版" writes bbid 2; an empty edition gives 0, and the stored in.bbid is
    // written back.
    const int bbid = chosen != 0 ? chosen : in.bbid;
    // The certificate is copied before the row update, so a failed copy throws and leaves the row
    // unchanged.
    if (!in.rootCert.isEmpty())
        ImportRootCert(appDir, in.rootCert);
    Sql::exec(local,
              QStringLiteral("update 一般数据表 set web1=?,web2=?,web3=?,web4=?,web5=?,type=?,bbid=? where 编号=1"),
              {host, in.login.trimmed(), in.password, in.database.trimmed(), in.company.trimmed(), in.runMode, bbid});
    hostmateSays(QStringLiteral("连接资料成功输入~!"));
    return Box::None;
}

// ---- Farlink ----

FarlinkValues LoadFarlink(const QSqlDatabase &local, const Deployment &d)
{
    const QSqlRecord r = settingsRow(local);
    FarlinkValues v;
    v.host = textOf(r, "web1");
    // A row still pointing at the deployment's default host gives all-empty values, so the window
    // shows blank boxes instead of the default server as an alternate.
    if (v.host == d.remoteHost)
        return FarlinkValues();
    v.port = textOf(r, "web6");
    v.user = textOf(r, "web2");
    // The password is kept untrimmed, as it was stored.
    v.password = r.value(QStringLiteral("web3")).toString();
    return v;
}

Box SaveFarlink(const QSqlDatabase &local, const FarlinkValues &in, const Deployment &d, const QString &appDir)
{
    const QString host = in.host.trimmed();
    // Example with remotePort "5432": port "5432" is refused as the default's port, "5433" passes,
    // and "70000" fails isPort.
    const QString port = in.port.trimmed();
    if (host.isEmpty()) {
        farlinkSays(QStringLiteral("请输入备用IP地址~！"));
        return Box::Host;
    }
    // the alternate server needs a port of its own: the default server has its port already
    if (port.isEmpty() || port == d.remotePort || !isPort(port)) {
        farlinkSays(QStringLiteral("请输入正确的端口号~！"));
        return Box::Port;
    }
    if (in.user.trimmed().isEmpty()) {
        farlinkSays(QStringLiteral("请输入数据用户名~！"));
        return Box::User;
    }
    if (in.password.isEmpty()) {
        farlinkSays(QStringLiteral("请输入数据用户密码~！"));
        return Box::Password;
    }
    // Passing InternetMode makes every save here need a chosen certificate or one already
    // imported.
    if (!rootCertReady(InternetMode, in.rootCert, appDir, farlinkSays))
        return Box::RootCert;
    if (!in.rootCert.isEmpty())
        ImportRootCert(appDir, in.rootCert);
    // Saving forces the run mode to 互联网 and sets web4 to PrimaryAccountDb; web5 and bbid are left
    // as they are.
    Sql::exec(local, QStringLiteral("update 一般数据表 set type=?,web1=?,web6=?,web2=?,web3=?,web4=? where 编号=1"),
              {QStringLiteral("互联网"), host, port, in.user.trimmed(), in.password, QString::fromLatin1(PrimaryAccountDb)});
    // The message announces closing; the closing itself is left to the caller.
    farlinkSays(QStringLiteral("远程连接IP地址修改成功~！本程序自动关闭"));
    return Box::None;
}

void RestoreDefaultServer(const QSqlDatabase &local, const Deployment &d)
{
    // Only host, user, password and port go back to the deployment values; type and web4 keep what
    // the last save wrote.
    Sql::exec(local, QStringLiteral("update 一般数据表 set web1=?,web2=?,web3=?,web6=? where 编号=1"),
              {d.remoteHost, d.remoteUser, d.remotePassword, d.remotePort});
    farlinkSays(QStringLiteral("默认连接修改成功~！本程序自动关闭"));
}

} // namespace ConnectionSettings

} // namespace tools
