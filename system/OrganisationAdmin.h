#pragma once
// The database side of the organisations page and the login style: the
// organisations of the account set (QMain of the data module) and how
// operators identify themselves at login.

#include "DataSet.h"
#include <QString>
#include "SystemNamespace.h"

namespace sys {

namespace OrganisationAdmin {

enum class Field { None, Number, Name, Address, Phone, Person };

struct Values {
    QString number, shop, address, phone, person;
    bool goodsShared = true, contactsShared = true, reportsInDb = false;
};

// QMain opened when closed, its posts going to 企业体系.
DataSet &Open();
// A new organisation's proposal: the next number, both archives shared.
Values NewValues();
Values CurrentValues();

// The checks of 确定 in their order; the refusal is shown.
Field Check(const Values &v, bool isNew);
// Asks, then adds or changes the row of QMain. True when saved.
bool Save(const Values &v, bool isNew);
// The refusals, the question, then the organisation's rows with the log line.
bool Delete(int shopId, const QString &shop);

// 确定保存 of the login style: -1 operators type their code, 0 they choose their name.
bool SaveLoginStyle(bool byCode);

} // namespace OrganisationAdmin

} // namespace sys
