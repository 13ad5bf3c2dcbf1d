#pragma once
// One running program per user session: a lock file named "HengYuanTong" in
// the runtime folder, held until the process ends.
#include <QLockFile>
#include <QString>

namespace core {

class InstanceGuard {
public:
    InstanceGuard();
    // False when another instance holds the lock. A lock that cannot be made
    // at all (no folder, no permission) lets the start-up go on.
    bool Acquire();
    static QString LockPath();

private:
    QLockFile lock_;
};

} // namespace core
