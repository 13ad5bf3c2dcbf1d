// The warehouse forms in the main window's registry.
#include "WarehouseForms.h"
#include "FormRegistry.h"
#include "Assembly.h"
#include "StockBill.h"
#include "Stocktake.h"
#include "Transfer.h"
#include "Tpdcz.h"
#include "Tspgz.h"
#include "WarehouseNamespace.h"

namespace warehouse {

void registerWarehouseForms()
{
    // Each member is captured by value, so every registered factory builds its form from its own
    // member under that kind's className.
    for (const StockBillMember &m : StockBillMember::All())
        FormRegistry::Register(m.kind.className, FormRegistry::Way::MdiChild,
                               [m](QWidget *parent) { return new StockBill(m, parent); });
    // These four forms have their own classes and fixed registry names.
    FormRegistry::Register(QStringLiteral("Tpdcz"), FormRegistry::Way::MdiChild, [](QWidget *parent) { return new Tpdcz(parent); });
    FormRegistry::Register(QStringLiteral("Tspgz"), FormRegistry::Way::MdiChild, [](QWidget *parent) { return new Tspgz(parent); });
    FormRegistry::Register(QStringLiteral("Tckpd"), FormRegistry::Way::MdiChild, [](QWidget *parent) { return new Tckpd(parent); });
    FormRegistry::Register(QStringLiteral("Tckdb"), FormRegistry::Way::MdiChild, [](QWidget *parent) { return new Tckdb(parent); });
    // Assembly and disassembly share the AssemblyBill form; only the member passed in differs.
    for (const StockBillMember &m : {StockBillMember::Assembly(), StockBillMember::Disassembly()})
        FormRegistry::Register(m.kind.className, FormRegistry::Way::MdiChild,
                               [m](QWidget *parent) { return new AssemblyBill(m, parent); });
}

} // namespace warehouse
