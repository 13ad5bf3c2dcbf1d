// The purchase, sales and POS forms in the main window's registry.
#include "TradeForms.h"
#include "FormRegistry.h"
#include "TXlh.h"
#include "Tpaymoney.h"
#include "Tposxs.h"
#include "TradeBill.h"
#include "TradeQueryWindow.h"
#include "Tjxcx.h"
#include "Txscc.h"
#include "TradeNamespace.h"

namespace trade {

// Registers each trade form under a name with a way of showing and a factory lambda that builds it
// on the parent it is given; the lambdas are not called here, so no form is created by this call.
// All but Tpaymoney open as MDI children.
void registerTradeForms()
{
    using Way = FormRegistry::Way;
    // Each name equals the class its factory builds, except for the two query windows below.
    FormRegistry::Register(QStringLiteral("Txscc"), Way::MdiChild, [](QWidget *parent) { return new Txscc(parent); });
    FormRegistry::Register(QStringLiteral("Tcgdj"), Way::MdiChild, [](QWidget *parent) { return new Tcgdj(parent); });
    FormRegistry::Register(QStringLiteral("Txsdj"), Way::MdiChild, [](QWidget *parent) { return new Txsdj(parent); });
    FormRegistry::Register(QStringLiteral("Tcgjc"), Way::MdiChild, [](QWidget *parent) { return new Tcgjc(parent); });
    FormRegistry::Register(QStringLiteral("Tcgth"), Way::MdiChild, [](QWidget *parent) { return new Tcgth(parent); });
    FormRegistry::Register(QStringLiteral("Txsth"), Way::MdiChild, [](QWidget *parent) { return new Txsth(parent); });
    // created once at start-up and kept hidden between settlements
    FormRegistry::Register(QStringLiteral("Tpaymoney"), Way::Shown, [](QWidget *parent) { return new Tpaymoney(parent); });
    FormRegistry::Register(QStringLiteral("TXlh"), Way::MdiChild, [](QWidget *parent) { return new TXlh(parent); });
    // Tcgcs and Txscs are one window class fed different sides; the sides are function-local
    // statics, so the reference each window keeps stays valid.
    FormRegistry::Register(QStringLiteral("Tcgcs"), Way::MdiChild,
                           [](QWidget *parent) { return new TradeQueryWindow(TradeQuery::Side::Purchase(), parent); });
    FormRegistry::Register(QStringLiteral("Txscs"), Way::MdiChild,
                           [](QWidget *parent) { return new TradeQueryWindow(TradeQuery::Side::Sales(), parent); });
    FormRegistry::Register(QStringLiteral("Tjxcx"), Way::MdiChild, [](QWidget *parent) { return new Tjxcx(parent); });
    FormRegistry::Register(QStringLiteral("Tposxs"), Way::MdiChild, [](QWidget *parent) { return new Tposxs(parent); });
}

} // namespace trade
