#pragma once
// The instant settlement dialog as the document forms see it. It is created
// once at start-up by the trade library (the registry's "Tpaymoney") and
// kept hidden between uses; core reaches it through this interface only.

#include <QString>
#include <functional>

namespace core {

class SettlementDialog {
public:
    virtual ~SettlementDialog() = default;
    // Loads one document for settlement: type 1 receipt (收款), 2 payment (付款).
    // True when nothing is to be shown (a message has been given or the
    // operator declined); false when the caller may show the dialog.
    virtual bool LoadSettlement(const QString &billNo, const QString &callerText, int type) = 0;
    // Shows the loaded document modelessly; `settled` runs after a settlement
    // of it has been committed.
    virtual void ShowSettlement(std::function<void()> settled) = 0;
};

// The one instance of the run (nullptr until the trade library created it).
extern SettlementDialog *paymoney;

} // namespace core
