#pragma once
// Printing from templates: loading a template into the report engine with the
// common print variables, and the print road every document form follows.

#include <QString>

class QCheckBox;

namespace core {

struct PrintRequest;
enum class PrintOutcome : int;

class Printing {
public:
    // False (the message shown) when the template cannot be had, so the print stops.
    static bool PrepareReport(const QString &name);
    // Right, template, data sets, variables, then the template editor (报表设计,
    // right 42) or the print preview.
    static PrintOutcome PrintReport(const PrintRequest &request);
    // 报表设计 stays ticked only for an operator holding right 42.
    static void CheckReportDesignRight(QCheckBox *box);
};

} // namespace core
