// The finance forms in the main window's registry.
#include "FormRegistry.h"
#include "InquiryWindow.h"
#include "Tyfk.h"
#include "Voucher.h"

void registerFinanceForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Tywfk"), Way::MdiChild, [](QWidget *parent) { return new Tywfk(parent); });
    FormRegistry::Register(QStringLiteral("Tskyw"), Way::MdiChild, [](QWidget *parent) { return new Tskyw(parent); });
    // a plain window centred on the main window
    FormRegistry::Register(QStringLiteral("Tyfk"), Way::Shown, [](QWidget *parent) { return new Tyfk(parent); });
    // the inquiries and the batch audit: one window made from each definition
    for (const Inquiry::Kind &k : Inquiry::Kinds())
        FormRegistry::Register(k.className, Way::MdiChild, [&k](QWidget *parent) { return new InquiryWindow(k, parent); });
}
