#include "SettlementDialog.h"

namespace core {

SettlementDialog *paymoney = nullptr;

} // namespace core
