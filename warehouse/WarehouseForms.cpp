// The warehouse forms in the main window's registry.
#include "FormRegistry.h"
#include "StockBill.h"

void registerWarehouseForms()
{
    for (const StockBillMember &m : StockBillMember::All())
        FormRegistry::Register(m.kind.className, FormRegistry::Way::MdiChild,
                               [m](QWidget *parent) { return new StockBill(m, parent); });
}
