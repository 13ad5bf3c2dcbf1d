/*
 * Fills the form registry with the archive forms by name. Each factory builds its form under the
 * parent it is given, and Tkf serves three names with different ContactFamily settings.
 */
#include "ArchiveForms.h"
#include "FormRegistry.h"
#include "TGGXZ.h"
#include "Tbcy.h"
#include "Tgy.h"
#include "Tkf.h"
#include "Tspcx.h"
#include "Tsjzh.h"
#include "Tspgl.h"
#include "ArchivesNamespace.h"

namespace archives {

// Each name is registered with how it opens: TGGXZ shown, Tbcy modal, and the rest as MDI
// children. main asks FormRegistry::Create for TGGXZ after this has run.
void registerArchiveForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("TGGXZ"), Way::Shown, [](QWidget *parent) { return new TGGXZ(parent); });
    FormRegistry::Register(QStringLiteral("Tspcx"), Way::MdiChild, [](QWidget *parent) { return new Tspcx(parent); });
    FormRegistry::Register(QStringLiteral("Tsjzh"), Way::MdiChild, [](QWidget *parent) { return new Tsjzh(parent); });
    FormRegistry::Register(QStringLiteral("Tspgl"), Way::MdiChild, [](QWidget *parent) { return new Tspgl(parent); });
    // the three contact archives are one form, configured by its family
    FormRegistry::Register(QStringLiteral("Tkf"), Way::MdiChild, [](QWidget *parent) { return new Tkf(ContactFamily::customers(), parent); });
    FormRegistry::Register(QStringLiteral("Tgys"), Way::MdiChild, [](QWidget *parent) { return new Tkf(ContactFamily::suppliers(), parent); });
    FormRegistry::Register(QStringLiteral("Tlxr"), Way::MdiChild, [](QWidget *parent) { return new Tkf(ContactFamily::contacts(), parent); });
    FormRegistry::Register(QStringLiteral("Tgy"), Way::MdiChild, [](QWidget *parent) { return new Tgy(parent); });
    FormRegistry::Register(QStringLiteral("Tbcy"), Way::Modal, [](QWidget *parent) { return new Tbcy(parent); });
}

} // namespace archives
