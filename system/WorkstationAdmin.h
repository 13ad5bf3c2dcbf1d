#pragma once
// The database side of the workstations page (table jywjh, the machine
// numbers of the login's workstation approval) and of the basic settings page
// (the operator's organisation row of 企业体系 and this machine's POS options
// in the local settings).

#include "DataSet.h"
#include <QString>
#include "SystemNamespace.h"

namespace sys {

namespace WorkstationAdmin {

// The rows of jywjh; every change in the grid is written at once. A machine
// number outside 0..99 is refused with its message and becomes 0; a number
// another row already has is refused.
class Machines {
public:
    Machines();
    DataSet Q1{QStringLiteral("Q1")};
    void Open();
    bool ClearUnconfirmed();   // 清除所有未确认
    bool DeleteCurrent();      // 删除使用机器
    bool SetServerHost();      // 设置本机为服务器主机

private:
    bool checkRow(DataSet &q);
};

} // namespace WorkstationAdmin

namespace BasicSettings {

struct Values {
    // 企业体系 of the operator's organisation
    int empid = 0, cusid = 0, provid = 0, wareid = 0, bankid = 0;
    int skqx = 0, fkqx = 0, wxqx = 0;
    QString hbstr;
    int hbws = 2;
    bool fssell = false, spzjm = false, kdfs = false;
    // 一般数据表 of this machine
    int posCus = 0, posWare = 0, posBank = 0;
    bool posqz = false, postmid = false, posdyid = false, posdycs = false;
};

Values Load();
// Refuses an empty currency symbol (the message shown); true when it may be saved.
bool Check(const Values &v);
// Asks, then writes the organisation row with its log line in one
// transaction and, once that is committed, this machine's row; then the
// program ends so that the next start reads them. True when saved.
bool Save(const Values &v);

} // namespace BasicSettings

} // namespace sys
