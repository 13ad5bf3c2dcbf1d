// The finance forms in the main window's registry.
#include "FinanceForms.h"
#include "FormRegistry.h"
#include "IncomeBill.h"
#include "Twlgz.h"
#include "InquiryWindow.h"
#include "Tyfk.h"
#include "Tyhzz.h"
#include "Voucher.h"
#include "FinanceNamespace.h"

namespace finance {

void registerFinanceForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Tywfk"), Way::MdiChild, [](QWidget *parent) { return new Tywfk(parent); });
    FormRegistry::Register(QStringLiteral("Tskyw"), Way::MdiChild, [](QWidget *parent) { return new Tskyw(parent); });
    FormRegistry::Register(QStringLiteral("Twlgz"), Way::MdiChild, [](QWidget *parent) { return new Twlgz(parent); });
    // plain windows centred on the main window
    FormRegistry::Register(QStringLiteral("Tyfk"), Way::Shown, [](QWidget *parent) { return new Tyfk(parent); });
    FormRegistry::Register(QStringLiteral("Tsryw"), Way::Shown, [](QWidget *parent) { return new Tsryw(parent); });
    FormRegistry::Register(QStringLiteral("Tkzyw"), Way::Shown, [](QWidget *parent) { return new Tkzyw(parent); });
    FormRegistry::Register(QStringLiteral("Tyhzz"), Way::Shown, [](QWidget *parent) { return new Tyhzz(parent); });
    // the inquiries and the batch audit: one window made from each definition
    for (const Inquiry::Kind &k : Inquiry::Kinds())
        FormRegistry::Register(k.className, Way::MdiChild, [&k](QWidget *parent) { return new InquiryWindow(k, parent); });
}

} // namespace finance
