// Printing from templates: loading a template for the report engine and the
// print road that every document form follows.
#include "DataSet.h"
#include "Printing.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TDM.h"
#include <QCheckBox>

namespace core {

bool Printing::PrepareReport(const QString &name)
{
    ReportEngine &engine = ReportEngine::instance();
    QString error;
    if (G.ReportsInDb != 0) {
        DataSet RptDoc(QStringLiteral("RptDoc"));
        try {
            // names compare as the old server compared them: without regard to case
            RptDoc.openSql(DM->CON1(), QStringLiteral("select * from AcRpt where lower(RptName)=lower(?)"), {name});
        } catch (const DbError &e) {
            engine.unload();
            Messages::ShowInfo(e.text);
            return false;
        }
        // no row: the print stops here rather than using whatever was loaded before
        if (Guards::NoDataToOperate(RptDoc)) {
            engine.unload();
            return false;
        }
        if (!engine.loadDocument(RptDoc.text(QStringLiteral("RptName")), RptDoc.value(QStringLiteral("AcRptDoc")).toByteArray(), &error)) {
            engine.unload();
            Messages::ShowInfo(QStringLiteral("打印报表（") + name + QStringLiteral("）不能读取：") + error);
            return false;
        }
        engine.bindRow(RptDoc.integer(QStringLiteral("autoid")));
    } else {
        // the templates that come with the program are put in place when missing
        ReportEngine::InstallDefaultTemplate(name);
        if (!engine.loadFile(ReportEngine::TemplateFolder() + name, &error)) {
            engine.unload();
            Messages::ShowInfo(error);
            return false;
        }
    }
    engine.clearVariables();
    engine.setVariable(QStringLiteral("机器号"), QString::number(G.MachineNo));
    engine.setVariable(QStringLiteral("操作员"), G.OperatorName);
    engine.setVariable(QStringLiteral("企业名称"), G.ShopName);
    engine.setVariable(QStringLiteral("企业电话"), G.ShopPhone);
    engine.setVariable(QStringLiteral("企业地址"), G.ShopAddress);
    engine.setVariable(QStringLiteral("打印日期"), G.ServerDateText);
    return true;
}

PrintOutcome Printing::PrintReport(const PrintRequest &request)
{
    if (request.right > 0 && !Session::CheckRight(request.right))
        return PrintOutcome::Refused;
    if (!Printing::PrepareReport(request.templateName))
        return PrintOutcome::NoTemplate;
    ReportEngine &engine = ReportEngine::instance();
    engine.clearDataSets();
    for (const auto &d : request.dataSets)
        engine.addDataSet(d.first, d.second);
    for (const auto &v : request.variables)
        engine.setVariable(v.first, v.second);
    if (request.design && Session::CheckRight(42)) {
        ReportUi::current().design(engine);
        return PrintOutcome::Designed;
    }
    if (request.direct) {
        ReportUi::current().printDirect(engine);
        return PrintOutcome::Printed;
    }
    ReportUi::current().preview(engine);
    return PrintOutcome::Printed;
}


void Printing::CheckReportDesignRight(QCheckBox *box)
{
    if (box->isChecked() && !Session::CheckRight(42))
        box->setChecked(false);
}
} // namespace core
