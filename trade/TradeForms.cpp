// The purchase, sales and POS forms in the main window's registry.
#include "FormRegistry.h"
#include "Txscc.h"

void registerTradeForms()
{
    FormRegistry::Register(QStringLiteral("Txscc"), FormRegistry::Way::MdiChild, [](QWidget *parent) { return new Txscc(parent); });
}
