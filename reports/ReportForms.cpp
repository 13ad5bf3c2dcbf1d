// The reports in the main window's registry: one window class made from each descriptor.
#include "FormRegistry.h"
#include "ReportWindow.h"

void registerReportForms()
{
    for (const Report::Kind &k : Report::Kinds()) {
        const QString cls = k.className;
        FormRegistry::Register(cls, FormRegistry::Way::MdiChild, [cls](QWidget *parent) -> QWidget * {
            const Report::Kind *kind = Report::Find(cls);
            return kind ? new ReportWindow(*kind, parent) : nullptr;
        });
    }
}
