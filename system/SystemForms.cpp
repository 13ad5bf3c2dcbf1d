/*
 * Registers six forms by name with FormRegistry after WindowSession::Install, each with a factory
 * that builds a new form under the given parent. TDH, Tcddh and Tczrz open as MDI children; Tjgxz,
 * TGGSZ and TGG open as modal windows.
 */
#include "SystemForms.h"
#include "FormRegistry.h"
#include "TGG.h"
#include "TGGSZ.h"
#include "Tczrz.h"
#include "TDH.h"
#include "Tcddh.h"
#include "Tjgxz.h"
#include "WindowSession.h"
#include "SystemNamespace.h"

namespace sys {

void registerSystemForms()
{
    WindowSession::Install();
    using Way = FormRegistry::Way;
    // The string is the key the registry finds the form by, and each request creates a fresh form.
    FormRegistry::Register(QStringLiteral("TDH"), Way::MdiChild, [](QWidget *parent) { return new TDH(parent); });
    FormRegistry::Register(QStringLiteral("Tcddh"), Way::MdiChild, [](QWidget *parent) { return new Tcddh(parent); });
    FormRegistry::Register(QStringLiteral("Tjgxz"), Way::Modal, [](QWidget *parent) { return new Tjgxz(parent); });
    FormRegistry::Register(QStringLiteral("TGGSZ"), Way::Modal, [](QWidget *parent) { return new TGGSZ(parent); });
    FormRegistry::Register(QStringLiteral("TGG"), Way::Modal, [](QWidget *parent) { return new TGG(parent); });
    FormRegistry::Register(QStringLiteral("Tczrz"), Way::MdiChild, [](QWidget *parent) { return new Tczrz(parent); });
}

} // namespace sys
