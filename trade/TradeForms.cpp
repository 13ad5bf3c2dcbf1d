// The purchase, sales and POS forms in the main window's registry.
#include "FormRegistry.h"
#include "TXlh.h"
#include "Tpaymoney.h"
#include "Tposxs.h"
#include "Txscc.h"

void registerTradeForms()
{
    using Way = FormRegistry::Way;
    FormRegistry::Register(QStringLiteral("Txscc"), Way::MdiChild, [](QWidget *parent) { return new Txscc(parent); });
    // created once at start-up and kept hidden between settlements
    FormRegistry::Register(QStringLiteral("Tpaymoney"), Way::Shown, [](QWidget *parent) { return new Tpaymoney(parent); });
    FormRegistry::Register(QStringLiteral("TXlh"), Way::MdiChild, [](QWidget *parent) { return new TXlh(parent); });
    FormRegistry::Register(QStringLiteral("Tposxs"), Way::MdiChild, [](QWidget *parent) { return new Tposxs(parent); });
}
