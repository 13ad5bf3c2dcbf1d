/*
 * Registers four forms with FormRegistry under their class names, each with a factory taking the
 * parent widget: TDH and Tcddh open as MDI children, Tjgxz and TGGSZ as modal dialogs.
 */
#include "CoreForms.h"
#include "FormRegistry.h"
#include "TGGSZ.h"
#include "TDH.h"
#include "Tcddh.h"
#include "Tjgxz.h"

void registerCoreForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("TDH"), Way::MdiChild, [](QWidget *parent) { return new TDH(parent); });
    FormRegistry::Register(QStringLiteral("Tcddh"), Way::MdiChild, [](QWidget *parent) { return new Tcddh(parent); });
    FormRegistry::Register(QStringLiteral("Tjgxz"), Way::Modal, [](QWidget *parent) { return new Tjgxz(parent); });
    FormRegistry::Register(QStringLiteral("TGGSZ"), Way::Modal, [](QWidget *parent) { return new TGGSZ(parent); });
}
