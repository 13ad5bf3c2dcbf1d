// The purchase, sales and POS forms in the main window's registry.
#include "FormRegistry.h"

void registerTradeForms()
{
}
