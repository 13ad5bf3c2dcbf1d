// Workstation approval: every machine that uses an account set has a row in
// jywjh; its row number is the machine number of its document numbers.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

QString Tlogin::IdentityOverride;

QString Tlogin::AdapterAddress()
{
    // The first interface that is not the loopback and has a real hardware
    // address; one that is up wins over one that is down (virtual interfaces
    // that are down get a new address at every boot).
    static const QRegularExpression twelveHex(QStringLiteral("^[0-9A-F]{12}$"));
    QString firstAny, firstUp;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack) || i.type() == QNetworkInterface::Loopback)
            continue;
        const QString hex = SplitText(QStringLiteral(":"), i.hardwareAddress().toUpper()).join(QString());
        if (!twelveHex.match(hex).hasMatch() || hex == QStringLiteral("000000000000"))
            continue;
        QStringList groups;
        for (int k = 0; k < 12; k += 2)
            groups << hex.mid(k, 2);
        const QString address = groups.join(QLatin1Char('-'));
        if (firstAny.isEmpty())
            firstAny = address;
        if (firstUp.isEmpty() && i.flags().testFlag(QNetworkInterface::IsUp) && i.flags().testFlag(QNetworkInterface::IsRunning))
            firstUp = address;
    }
    return firstUp.isEmpty() ? firstAny : firstUp;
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
    const QString identity = IdentityOverride.isEmpty() ? AdapterHex() + MachineIdentity() : IdentityOverride;
    return QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Md5).toHex());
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
    }
    for (int attempt = 0;; ++attempt) {
        QSqlQuery q = Sql::exec(db, QStringLiteral("select autoid,kr from jywjh where jqname=?"), {code});
        if (q.next()) {
            G.MachineNo = Sql::toInt(q.value(0));
            const int kr = Sql::toInt(q.value(1));
            if (G.MachineNo >= 100) {
                TMain::ShowInfo(QStringLiteral("使用机器不可以超过100台，系统正在清除未经确认机器，程序将在自动关闭,请重新再次登陆~！"));
                DM->ExecSql(QStringLiteral("delete from jywjh where kr=0 and autoid<>1"));
                TMain::Terminate();
                return false;
            }
            if (Main)
                Main->ShowOperatorPanel();
            if (G.OperatorId != 1000 && G.VerifyWorkstations != 0 && kr != -1) {
                TMain::ShowInfo(QStringLiteral("本机器未经过系统验证，程序将会自动关闭，请与管理员联系~！"));
                TMain::Terminate();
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
        TMain::ShowInfo(QStringLiteral("使用机器代码刚添加到系统，程序将会自动关闭，请重新登陆~！"));
        DM->ExecLocalSql(QStringLiteral("update 一般数据表 set comid=32"));
        TMain::Terminate();
        return false;
    }
}
