// The finance forms in the main window's registry.
#include "FormRegistry.h"
#include "Tyfk.h"
#include "Voucher.h"

void registerFinanceForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Tywfk"), Way::MdiChild, [](QWidget *parent) { return new Tywfk(parent); });
    FormRegistry::Register(QStringLiteral("Tskyw"), Way::MdiChild, [](QWidget *parent) { return new Tskyw(parent); });
    // a plain window centred on the main window
    FormRegistry::Register(QStringLiteral("Tyfk"), Way::Shown, [](QWidget *parent) { return new Tyfk(parent); });
}
