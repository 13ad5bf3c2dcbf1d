// Workstation approval: every machine that uses an account set has a row in
// jywjh; its row number is the machine number of its document numbers.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include "Messages.h"
#include "ProgramEnd.h"
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <cstring>
#ifdef Q_OS_LINUX
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include "SystemNamespace.h"

namespace sys {

#endif

QString Tlogin::IdentityOverride;
QString Tlogin::LegacyIdentityOverride;
QString Tlogin::NetRoot = QStringLiteral("/sys/class/net");

namespace {

QString groupsOf(const QString &hex)
{
    QStringList groups;
    for (int k = 0; k < 12; k += 2)
        groups << hex.mid(k, 2);
    return groups.join(QLatin1Char('-'));
}

// Twelve upper-case hexadecimal digits of a hardware address, or empty when
// it is no usable address (all zero, or not six bytes).
QString cleanHex(const QString &address)
{
    static const QRegularExpression twelveHex(QStringLiteral("^[0-9A-F]{12}$"));
    const QString hex = Tlogin::SplitText(QStringLiteral(":"), address.trimmed().toUpper()).join(QString());
    if (!twelveHex.match(hex).hasMatch() || hex == QStringLiteral("000000000000"))
        return {};
    return hex;
}

QString readLine(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// The address burnt into the adapter, which stays when the address in use is
// changed (bonds, MAC randomisation of wireless adapters).
QString permanentAddress(const QString &name)
{
#ifdef Q_OS_LINUX
    constexpr int MaxAddressLength = 32;   // the kernel's MAX_ADDR_LEN
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return {};
    alignas(ethtool_perm_addr) unsigned char buffer[sizeof(ethtool_perm_addr) + MaxAddressLength] = {};
    auto *perm = reinterpret_cast<ethtool_perm_addr *>(buffer);
    perm->cmd = ETHTOOL_GPERMADDR;
    perm->size = MaxAddressLength;
    ifreq req {};
    const QByteArray n = name.toLatin1();
    std::memcpy(req.ifr_name, n.constData(), std::min<size_t>(n.size(), IFNAMSIZ - 1));
    req.ifr_data = reinterpret_cast<char *>(perm);
    const bool ok = ::ioctl(fd, SIOCETHTOOL, &req) == 0 && perm->size == 6;
    ::close(fd);
    if (!ok)
        return {};
    QStringList bytes;
    for (int k = 0; k < 6; ++k)
        bytes << QStringLiteral("%1").arg(perm->data[k], 2, 16, QLatin1Char('0'));
    return bytes.join(QLatin1Char(':'));
#else
    Q_UNUSED(name);
    return {};
#endif
}

// The old choice: the first interface that is not the loopback, one that is
// up before one that is down. It changed with whichever adapter came up, and
// is kept only to recognise a machine registered under it.
QString legacyAdapterHex()
{
    QString firstAny, firstUp;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack) || i.type() == QNetworkInterface::Loopback)
            continue;
        const QString hex = cleanHex(i.hardwareAddress());
        if (hex.isEmpty())
            continue;
        if (firstAny.isEmpty())
            firstAny = hex;
        if (firstUp.isEmpty() && i.flags().testFlag(QNetworkInterface::IsUp) && i.flags().testFlag(QNetworkInterface::IsRunning))
            firstUp = hex;
    }
    return firstUp.isEmpty() ? firstAny : firstUp;
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

QString Tlogin::AdapterAddress()
{
    // Only adapters that are hardware count: a physical adapter has a device
    // behind it, while bridges, container and virtual networks, tunnels and
    // the loopback have none. They are taken in the order of their place on
    // the bus, which neither their names nor their state (up or down, wired
    // or wireless connected first) change.
    QDir root(NetRoot);
    struct Candidate {
        QString place, name, hex;
    };
    QList<Candidate> found;
    const bool realTree = NetRoot == QStringLiteral("/sys/class/net");
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString dir = root.filePath(name);
        const QFileInfo device(dir + QStringLiteral("/device"));
        if (!device.exists() || QFileInfo::exists(dir + QStringLiteral("/bridge")))
            continue;
        QString hex = realTree ? cleanHex(permanentAddress(name)) : QString();
        if (hex.isEmpty()) {
            // an address the kernel made up (random, stolen from another adapter) is no identity
            const QString assign = readLine(dir + QStringLiteral("/addr_assign_type"));
            if (assign.isEmpty() || assign == QStringLiteral("0"))
                hex = cleanHex(readLine(dir + QStringLiteral("/address")));
        }
        if (hex.isEmpty())
            continue;
        found.append({device.canonicalFilePath(), name, hex});
    }
    if (found.isEmpty())
        return {};
    std::sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        return a.place != b.place ? a.place < b.place : a.name < b.name;
    });
    return groupsOf(found.first().hex);
}

QStringList Tlogin::SplitText(const QString &delimiter, const QString &text)
{
    return text.split(delimiter, Qt::SkipEmptyParts);
}

QString Tlogin::AdapterHex()
{
    return SplitText(QStringLiteral("-"), AdapterAddress()).join(QString());
}

QString Tlogin::MachineIdentity()
{
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) {
            const QString id = QString::fromLatin1(f.readAll()).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

QString Tlogin::ComputeWorkstationCode()
{
    return md5Hex(IdentityOverride.isEmpty() ? AdapterHex() + MachineIdentity() : IdentityOverride);
}

QString Tlogin::LegacyWorkstationCode()
{
    return md5Hex(LegacyIdentityOverride.isEmpty() ? legacyAdapterHex() + MachineIdentity() : LegacyIdentityOverride);
}

void Tlogin::KeepRegistration(const QString &code)
{
    // A machine registered under the code of older versions keeps its number
    // and its approval: its row takes the code that stays.
    const QString legacy = LegacyWorkstationCode();
    if (legacy == code)
        return;
    QSqlDatabase db = DM->CON1();
    Transaction t(db);
    if (Sql::scalar(db, QStringLiteral("select 1 from jywjh where jqname=?"), {code}).isValid())
        return;
    Sql::exec(db, QStringLiteral("update jywjh set jqname=? where jqname=?"), {code, legacy});
    t.commit();
}

bool Tlogin::CheckWorkstation()
{
    G.WorkstationCode = ComputeWorkstationCode();
    const QString code = G.WorkstationCode;
    QSqlDatabase db = DM->CON1();
    if (G.RunMode == QStringLiteral("单机")) {
        // the single machine is always machine 1; a row this machine had
        // under another number (from a network mode) would hold its code twice
        Transaction t(db);
        Sql::exec(db, QStringLiteral("delete from jywjh where jqname=? and autoid<>1"), {code});
        Sql::exec(db, QStringLiteral("update jywjh set jqname=? where autoid=1"), {code});
        t.commit();
    } else {
        KeepRegistration(code);
    }
    for (int attempt = 0;; ++attempt) {
        QSqlQuery q = Sql::exec(db, QStringLiteral("select autoid,kr from jywjh where jqname=?"), {code});
        if (q.next()) {
            G.MachineNo = Sql::toInt(q.value(0));
            const int kr = Sql::toInt(q.value(1));
            if (G.MachineNo >= 100) {
                Messages::ShowInfo(QStringLiteral("使用机器不可以超过100台，系统正在清除未经确认机器，程序将在自动关闭,请重新再次登陆~！"));
                DM->ExecSql(QStringLiteral("delete from jywjh where kr=0 and autoid<>1"));
                ProgramEnd::Terminate();
                return false;
            }
            if (Main)
                Main->ShowOperatorPanel();
            if (G.OperatorId != 1000 && G.VerifyWorkstations != 0 && kr != -1) {
                Messages::ShowInfo(QStringLiteral("本机器未经过系统验证，程序将会自动关闭，请与管理员联系~！"));
                ProgramEnd::Terminate();
                return false;
            }
            return true;
        }
        // A new workstation takes the next number. Both the number and the code
        // are unique keys: a machine registering at the same moment makes this
        // insert fail, and the next round reads again.
        try {
            Transaction t(db);
            G.TmpNum = Sql::toInt(Sql::scalar(db, QStringLiteral("select coalesce(max(autoid),0)+1 from jywjh")));
            Sql::exec(db, QStringLiteral("insert into jywjh(jqname,autoid) values(?,?)"), {code, G.TmpNum});
            t.commit();
        } catch (const DbError &) {
            if (attempt >= 4)
                throw;
            continue;
        }
        Messages::ShowInfo(QStringLiteral("使用机器代码刚添加到系统，程序将会自动关闭，请重新登陆~！"));
        DM->ExecLocalSql(QStringLiteral("update 一般数据表 set comid=32"));
        ProgramEnd::Terminate();
        return false;
    }
}

} // namespace sys
