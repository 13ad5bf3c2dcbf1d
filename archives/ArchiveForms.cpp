#include "ArchiveForms.h"
#include "FormRegistry.h"
#include "TGGXZ.h"
#include "Tspcx.h"

void registerArchiveForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("TGGXZ"), Way::Shown, [](QWidget *parent) { return new TGGXZ(parent); });
    FormRegistry::Register(QStringLiteral("Tspcx"), Way::MdiChild, [](QWidget *parent) { return new Tspcx(parent); });
}
