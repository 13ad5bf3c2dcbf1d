// The business service forms in the main window's registry.
#include "FormRegistry.h"
#include "Twx.h"

void registerServiceForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Twx"), Way::MdiChild, [](QWidget *parent) { return new Twx(parent); });
}
