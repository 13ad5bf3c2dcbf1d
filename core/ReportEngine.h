#pragma once
// The report engine of the program (the main window's AcR1): one object for
// the whole run holding the loaded template, where it came from (a file under
// AppDir/系统报表 or a row of AcRpt), the data sets and variables of the print
// under way. Preview and template editor are reached through ReportUi, so
// tests record them instead of waiting on a window.

#include "Report.h"
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

class QWidget;

namespace core {

class DataSet;
class ReportEngine;

class ReportUi {
public:
    virtual ~ReportUi() = default;
    virtual void preview(ReportEngine &engine) = 0;   // the print road: preview, printer, PDF
    virtual void design(ReportEngine &engine) = 0;    // the template editor with its live preview
    // Straight to the default printer, no dialog (a till's second copy).
    virtual void printDirect(ReportEngine &engine);

    static ReportUi &current();
    static void install(ReportUi *ui);   // takes no ownership; nullptr: the windows
};

class QtReportUi : public ReportUi {
public:
    void preview(ReportEngine &engine) override;
    void design(ReportEngine &engine) override;
};

// Tests: records what would have opened and lays the report out.
class RecordingReportUi : public ReportUi {
public:
    RecordingReportUi() { install(this); }
    ~RecordingReportUi() override { install(nullptr); }
    void preview(ReportEngine &engine) override;
    void design(ReportEngine &engine) override;
    void printDirect(ReportEngine &engine) override;
    QStringList opened;           // "preview:<name>", "design:<name>" or "print:<name>"
    Report::Document lastDocument;
};

// One print of a form: its right, template, data sets and variables.
struct PrintRequest {
    int right = 0;                                        // 0: none asked
    QString templateName;                                 // "销售票据-1.apt"
    QVector<QPair<QString, const DataSet *>> dataSets;    // display name -> lines
    QVector<QPair<QString, QString>> variables;
    bool design = false;                                  // the form's 报表设计 box
    bool direct = false;                                  // printed without preview or dialog
};

enum class PrintOutcome : int { Refused, NoTemplate, Designed, Printed };

class ReportEngine {
public:
    enum class Source { None, File, Row };

    static ReportEngine &instance();

    // The folder of template files and the templates shipped with the program.
    static QString TemplateFolder();                 // AppDir/系统报表/
    static QStringList DefaultTemplateNames();
    static QByteArray DefaultTemplate(const QString &name);   // empty when none ships
    // Copies a shipped template into the folder when the file is missing.
    static bool InstallDefaultTemplate(const QString &name);
    static int InstallDefaultTemplates();

    void unload();
    bool loadDocument(const QString &name, const QByteArray &document, QString *error);
    bool loadFile(const QString &path, QString *error);
    bool isLoaded() const { return loaded_; }
    QString name() const { return name_; }
    QByteArray document() const { return document_; }
    const Report::Template &reportTemplate() const { return template_; }

    // Where a saved change of the template goes.
    void bindFile(const QString &path);
    void bindRow(int autoid);
    Source source() const { return source_; }
    QString filePath() const { return filePath_; }
    int rowId() const { return rowId_; }
    // Writes a changed document to its file or AcRpt row and loads it.
    bool saveDocument(const QByteArray &document, QString *error);

    void clearVariables() { variables_.clear(); }
    void setVariable(const QString &name, const QString &value);
    QString variable(const QString &name) const;
    const QVector<QPair<QString, QString>> &variables() const { return variables_; }

    void clearDataSets() { dataSets_.clear(); }
    void addDataSet(const QString &name, const DataSet *ds);
    const QVector<QPair<QString, const DataSet *>> &dataSets() const { return dataSets_; }

    Report::Data data(bool samples = false) const;
    Report::Document layout(bool samples = false) const;

    static bool exportPdf(const Report::Document &doc, const QString &path, QString *error);
    // The system print dialog (pages 1 to the count, one copy), or without
    // it every page on the default printer; a missing printer is told and
    // nothing is printed.
    static bool print(const Report::Document &doc, QWidget *parent, bool withDialog = true);

private:
    bool loaded_ = false;
    QString name_;
    QByteArray document_;
    Report::Template template_;
    Source source_ = Source::None;
    QString filePath_;
    int rowId_ = 0;
    QVector<QPair<QString, QString>> variables_;
    QVector<QPair<QString, const DataSet *>> dataSets_;
};

} // namespace core
