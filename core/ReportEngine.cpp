/*
 * Implements the single report engine and the hooks for its windows. A template document is parsed
 * and kept together with where its saves go (a file or an AcRpt row). Data sets and variables are
 * collected as ordered name pairs, and layout turns them into pages through Report::layout. Pages
 * are painted with Report::paintPage onto a PDF writer or a printer, one at a time, each at its
 * own size. ReportUi::current sends preview and design to whichever UI is installed, falling back
 * to the Qt windows, while the recording UI only lays out and logs the call.
 */
#include "ReportEngine.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace core {

namespace {
// Built-in fallback UI, so current() has an object to return even after install(nullptr).
QtReportUi qtUi;
// Points at the active UI without owning it; RecordingReportUi resets it in its destructor so the
// pointer does not outlive the object.
ReportUi *installedUi = &qtUi;
}

ReportUi &ReportUi::current()
{
    return *installedUi;
}

void ReportUi::install(ReportUi *ui)
{
    // A null argument restores the built-in Qt windows instead of leaving the pointer empty.
    installedUi = ui ? ui : &qtUi;
}

void RecordingReportUi::preview(ReportEngine &engine)
{
    opened << QStringLiteral("preview:") + engine.name();
    // Laid out with the bound data only, so unbound data sets stay empty, unlike design.
    lastDocument = engine.layout();
}

void RecordingReportUi::design(ReportEngine &engine)
{
    opened << QStringLiteral("design:") + engine.name();
    // samples=true gives unbound data sets a few rows naming their fields, as the designer shows
    // them.
    lastDocument = engine.layout(true);
}

void RecordingReportUi::printDirect(ReportEngine &engine)
{
    opened << QStringLiteral("print:") + engine.name();
    lastDocument = engine.layout();
}

void ReportUi::printDirect(ReportEngine &engine)
{
    // Default for every UI: no dialog and no parent, so print() keeps the range 1 to the page
    // count and prints every page.
    ReportEngine::print(engine.layout(), nullptr, false);
}

ReportEngine &ReportEngine::instance()
{
    // Function-local static, created on first use and shared for the whole run.
    static ReportEngine engine;
    return engine;
}

QString ReportEngine::TemplateFolder()
{
    return G.AppDir + QStringLiteral("系统报表/");
}

QStringList ReportEngine::DefaultTemplateNames()
{
    return QDir(QStringLiteral(":/系统报表")).entryList(QDir::Files, QDir::Name);
}

QByteArray ReportEngine::DefaultTemplate(const QString &name)
{
    // A name with a slash gives empty bytes, so only files directly in the resource folder can be
    // read.
    if (name.contains(QLatin1Char('/')))
        return {};
    QFile f(QStringLiteral(":/系统报表/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ReportEngine::InstallDefaultTemplate(const QString &name)
{
    const QString path = TemplateFolder() + name;
    // An existing file counts as success and is left as it is; shipped content never overwrites
    // it.
    if (QFileInfo::exists(path))
        return true;
    const QByteArray doc = DefaultTemplate(name);
    if (doc.isEmpty())
        return false;
    // The folder is made on demand; if that fails, the open below fails and false is returned.
    QDir().mkpath(TemplateFolder());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write leaves no partial template.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size())
        return false;
    return f.commit();
}

int ReportEngine::InstallDefaultTemplates()
{
    int n = 0;
    for (const QString &name : DefaultTemplateNames())
        if (!QFileInfo::exists(TemplateFolder() + name) && InstallDefaultTemplate(name))
            ++n;
    return n;
}

void ReportEngine::unload()
{
    // Resets everything of the template and its binding, but keeps the variables and data sets,
    // which have their own clear methods.
    loaded_ = false;
    name_.clear();
    document_.clear();
    template_ = Report::Template();
    source_ = Source::None;
    filePath_.clear();
    rowId_ = 0;
}

bool ReportEngine::loadDocument(const QString &name, const QByteArray &document, QString *error)
{
    Report::Template t;
    // Parsing first means a bad document leaves the loaded template, its name and its binding
    // untouched.
    if (!Report::parse(document, &t, error))
        return false;
    // unload resets the binding to None, so a caller must bind a file or row after loading before
    // saveDocument can succeed.
    unload();
    template_ = t;
    name_ = name;
    document_ = document;
    loaded_ = true;
    return true;
}

bool ReportEngine::loadFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("打开报表文件失败：") + path;
        return false;
    }
    if (!loadDocument(QFileInfo(path).fileName(), f.readAll(), error))
        return false;
    // Bound only after a successful parse; a failed load keeps the earlier binding.
    bindFile(path);
    return true;
}

void ReportEngine::bindFile(const QString &path)
{
    // File and row bindings exclude each other: each one clears the other's key.
    source_ = Source::File;
    filePath_ = path;
    rowId_ = 0;
}

void ReportEngine::bindRow(int autoid)
{
    source_ = Source::Row;
    rowId_ = autoid;
    filePath_.clear();
}

bool ReportEngine::saveDocument(const QByteArray &document, QString *error)
{
    Report::Template t;
    // Validated before writing, so neither the file nor the row is given a document that does not
    // parse.
    if (!Report::parse(document, &t, error))
        return false;
    if (source_ == Source::File) {
        QDir().mkpath(QFileInfo(filePath_).absolutePath());
        QSaveFile f(filePath_);
        if (!f.open(QIODevice::WriteOnly) || f.write(document) != document.size() || !f.commit()) {
            if (error)
                *error = QStringLiteral("保存报表文件失败：") + filePath_;
            return false;
        }
    } else if (source_ == Source::Row) {
        try {
            // The bytes go into the AcRpt row with the bound autoid; a database failure arrives as
            // DbError and its text becomes the error.
            Sql::exec(DM->CON1(), QStringLiteral("update AcRpt set AcRptDoc=? where autoid=?"), {document, rowId_});
        } catch (const DbError &e) {
            if (error)
                *error = e.text;
            return false;
        }
    } else {
        if (error)
            *error = QStringLiteral("报表没有保存位置");
        return false;
    }
    // Memory changes only after the write succeeded, so it matches what was stored; the name stays
    // unchanged.
    template_ = t;
    document_ = document;
    return true;
}

void ReportEngine::setVariable(const QString &name, const QString &value)
{
    // A repeated name overwrites its value in place, so each name occurs once and insertion order
    // is kept.
    for (auto &v : variables_) {
        if (v.first == name) {
            v.second = value;
            return;
        }
    }
    variables_.append({name, value});
}

QString ReportEngine::variable(const QString &name) const
{
    for (const auto &v : variables_)
        if (v.first == name)
            return v.second;
    // An unknown name gives an empty string, the same as a variable set to empty.
    return {};
}

void ReportEngine::addDataSet(const QString &name, const DataSet *ds)
{
    // Same replace-or-append rule as setVariable; a null pointer is stored as given.
    for (auto &d : dataSets_) {
        if (d.first == name) {
            d.second = ds;
            return;
        }
    }
    dataSets_.append({name, ds});
}

Report::Data ReportEngine::data(bool samples) const
{
    Report::Data d;
    // Names are unique here because setVariable and addDataSet replace duplicates, so no hash
    // entry is lost.
    for (const auto &v : variables_)
        d.variables.insert(v.first, v.second);
    for (const auto &s : dataSets_)
        d.dataSets.insert(s.first, s.second);
    d.sampleUnbound = samples;
    return d;
}

Report::Document ReportEngine::layout(bool samples) const
{
    // With no template loaded the result has no pages, which exportPdf and print both reject.
    if (!loaded_)
        return {};
    return Report::layout(template_, data(samples));
}

bool ReportEngine::exportPdf(const Report::Document &doc, const QString &path, QString *error)
{
    if (doc.pages.isEmpty()) {
        if (error)
            *error = QStringLiteral("没有可以输出的页面");
        return false;
    }
    QPdfWriter writer(path);
    // At 600 dpi, pxPerMm below is 600 / 25.4 ≈ 23.6 device pixels per millimetre.
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Korvane"));
    // Zero margins plus an exact custom size put the page origin at the paper corner, so
    // millimetres in the layout map directly onto the sheet.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(doc.pages[0].size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    QPainter p;
    if (!p.begin(&writer)) {
        if (error)
            *error = QStringLiteral("不能写入文件：") + path;
        return false;
    }
    const double pxPerMm = writer.resolution() / 25.4;
    for (int i = 0; i < doc.pages.size(); ++i) {
        // The next page's size must be set before newPage so that page gets it; the first page
        // uses the size set above.
        if (i > 0) {
            writer.setPageSize(QPageSize(doc.pages[i].size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
            writer.newPage();
        }
        Report::paintPage(p, doc, i, pxPerMm);
    }
    p.end();
    return true;
}

bool ReportEngine::print(const Report::Document &doc, QWidget *parent, bool withDialog)
{
    if (doc.pages.isEmpty())
        return false;
    // Checked before a QPrinter is built, so a machine without printers gets a message instead of
    // an empty dialog.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        Messages::ShowInfo(QStringLiteral("系统没有安装打印机,不能打印~!"));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Full-page mode puts the origin at the paper corner, not at the printable area; the template
    // supplies its own margins.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(doc.pages[0].size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setCopyCount(1);
    printer.setFromTo(1, int(doc.pages.size()));
    if (withDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, int(doc.pages.size()));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // A range that is not positive counts as all pages: with 3 pages that gives from=1, to=3.
    int from = printer.fromPage(), to = printer.toPage();
    if (from <= 0 || to <= 0) {
        from = 1;
        to = int(doc.pages.size());
    }
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const double pxPerMm = printer.resolution() / 25.4;
    // The loop index is zero-based: from=2, to=3 paints pages 1 and 2 of the document, and the
    // size bound stops a range that runs past the end.
    for (int i = from - 1; i < to && i < doc.pages.size(); ++i) {
        if (i > from - 1) {
            printer.setPageSize(QPageSize(doc.pages[i].size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
            printer.newPage();
        }
        Report::paintPage(p, doc, i, pxPerMm);
    }
    p.end();
    return true;
}

} // namespace core
