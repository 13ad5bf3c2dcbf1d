#include "InstanceGuard.h"
#include <QDir>
#include <QStandardPaths>

namespace core {

QString InstanceGuard::LockPath()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/HengYuanTong.lock");
}

InstanceGuard::InstanceGuard() : lock_(LockPath())
{
    // never stale by age: the lock of a running instance stays valid however long it runs
    lock_.setStaleLockTime(0);
}

bool InstanceGuard::Acquire()
{
    if (lock_.tryLock(0))
        return true;
    return lock_.error() != QLockFile::LockFailedError;
}

} // namespace core
