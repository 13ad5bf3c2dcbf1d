#include "SettlementDialog.h"

SettlementDialog *paymoney = nullptr;
