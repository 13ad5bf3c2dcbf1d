// The reports in the main window's registry: one window class made from each descriptor.
#include "ReportForms.h"
#include "FormRegistry.h"
#include "ReportWindow.h"
#include "ReportsNamespace.h"

namespace reports {

void registerReportForms()
{
    for (const reports::Kind &k : reports::Kinds()) {
        const QString cls = k.className;
        FormRegistry::Register(cls, FormRegistry::Way::MdiChild, [cls](QWidget *parent) -> QWidget * {
            const reports::Kind *kind = reports::Find(cls);
            return kind ? new ReportWindow(*kind, parent) : nullptr;
        });
    }
}

} // namespace reports
