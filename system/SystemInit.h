#pragma once
// Preparing an account set for real use: the one-time initialisation that
// deletes the archives the user does not keep (behind the lock 基本资料.系统初始),
// the unlock, and the four clearing functions. Each change runs in one
// transaction with its log line; the questions and messages go through Messages.

#include <QString>
#include "SystemNamespace.h"

namespace sys {

namespace SystemInit {

// The keep boxes: true keeps that archive.
struct Keep {
    bool goods = false, contacts = false, members = false, employees = false, bank = false,
         warehouses = false, departments = false, organisations = false, operators = false;
    void setAll(bool on);
    bool all() const;
};

// True while an initialisation has been made and not unlocked.
bool Locked();

// The keep-box fixes: kept employees need their departments, any kept archive
// its organisations. The missing box is ticked in keep and the message shown;
// true when the choice was changed (the initialisation then stops).
bool AdjustKeep(Keep &keep);

// 执行初始化: refused while locked; the fixes; two questions; then the
// deletions, the lock and the log line in one transaction, and the end of the
// program. True when it was made.
bool Initialise(Keep &keep);
// 恢复初始设置. True when unlocked.
bool Unlock();

// The four clearing functions, each after two questions. True when done.
bool ClearStock();
bool ClearMoney();
bool ClearPosSales();
bool ClearSalesOutbound();

} // namespace SystemInit

} // namespace sys
