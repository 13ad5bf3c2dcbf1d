// The business service forms in the main window's registry.
#include "ServiceForms.h"
#include "FormRegistry.h"
#include "Tdiy.h"
#include "Twjfx.h"
#include "Tgcxm.h"
#include "Tppda.h"
#include "Trcgl.h"
#include "Tywgj.h"
#include "Twx.h"
#include "Tywbj.h"
#include "Tywwb.h"
#include "ServicesNamespace.h"

namespace services {

// Registers nine forms with the registry under their class names; each is created on demand as an
// MDI child of the given parent, so a form name maps to exactly one constructor.
void registerServiceForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Twx"), Way::MdiChild, [](QWidget *parent) { return new Twx(parent); });
    FormRegistry::Register(QStringLiteral("Twjfx"), Way::MdiChild, [](QWidget *parent) { return new Twjfx(parent); });
    FormRegistry::Register(QStringLiteral("Tywwb"), Way::MdiChild, [](QWidget *parent) { return new Tywwb(parent); });
    FormRegistry::Register(QStringLiteral("Tdiy"), Way::MdiChild, [](QWidget *parent) { return new Tdiy(parent); });
    FormRegistry::Register(QStringLiteral("Tywbj"), Way::MdiChild, [](QWidget *parent) { return new Tywbj(parent); });
    FormRegistry::Register(QStringLiteral("Tppda"), Way::MdiChild, [](QWidget *parent) { return new Tppda(parent); });
    FormRegistry::Register(QStringLiteral("Tgcxm"), Way::MdiChild, [](QWidget *parent) { return new Tgcxm(parent); });
    FormRegistry::Register(QStringLiteral("Tywgj"), Way::MdiChild, [](QWidget *parent) { return new Tywgj(parent); });
    FormRegistry::Register(QStringLiteral("Trcgl"), Way::MdiChild, [](QWidget *parent) { return new Trcgl(parent); });
}

} // namespace services
