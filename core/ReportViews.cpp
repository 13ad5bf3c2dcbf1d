/*
 * Provides the screen side of reports. A page widget stacks laid-out pages vertically on a grey
 * ground and paints each one with Report::paintPage. A preview dialog shows a finished document in
 * that widget, with paging, zoom, printing and PDF export. The template editor holds the JSON text
 * in a plain text editor, parses it again 300 ms after typing stops, and shows the sample-data
 * layout beside it, saving through ReportEngine::saveDocument. QtReportUi opens each dialog
 * modally over the active window.
 */
#include "ReportViews.h"
#include "DataSet.h"
#include "FileChooser.h"
#include "Globals.h"
#include "ReportEngine.h"
#include "Messages.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace core {

namespace {
constexpr int Gap = 16;   // grey space around and between pages, px
}

// ---------------------------------------------------------------- pages

ReportPageView::ReportPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pages"));
    // The grey ground and the page shadows are painted entirely in paintEvent.
    setAutoFillBackground(false);
    // Sizes the widget even with no document: no pages give a 100 px tall canvas.
    relayout();
}

void ReportPageView::setDocument(const Report::Document &doc)
{
    doc_ = doc;
    relayout();
}

void ReportPageView::setZoom(double zoom, int fitWidth)
{
    zoom_ = zoom;
    fitWidth_ = fitWidth;
    relayout();
}

void ReportPageView::relayout()
{
    const double screenPxPerMm = logicalDpiX() / 25.4;
    // Starts at 1 mm so an empty document never divides by zero.
    double widest = 1;
    for (const Report::Page &p : doc_.pages)
        widest = std::max(widest, p.size.width());
    // Fit-width example: an 832 px viewport and a 210 mm page give (832 − 32) / 210 ≈ 3.81 px/mm,
    // never less than 0.5. Otherwise the scale is logical dpi times zoom: 96 dpi at 100% ≈ 3.78
    // px/mm.
    pxPerMm_ = fitWidth_ > 0 ? std::max(0.5, (fitWidth_ - 2.0 * Gap) / widest) : screenPxPerMm * zoom_;
    rects_.clear();
    int y = Gap;
    // The canvas fits the widest page plus one gap on each side; narrower pages are centred in it.
    int width = int(widest * pxPerMm_) + 2 * Gap;
    for (const Report::Page &p : doc_.pages) {
        const int w = int(p.size.width() * pxPerMm_);
        const int h = int(p.size.height() * pxPerMm_);
        rects_.append(QRect((width - w) / 2, y, w, h));
        y += h + Gap;
    }
    // At least the fit width so pages stay centred in the viewport, and at least 100 px tall.
    resize(std::max(width, fitWidth_ > 0 ? fitWidth_ : 0), std::max(y, 100));
    update();
}

int ReportPageView::pageTop(int page) const
{
    // Half a gap above the page, so its top edge shows when scrolled there; an index out of range
    // uses an empty QRect with top 0.
    return rects_.value(page).top() - Gap / 2;
}

int ReportPageView::pageAt(int y) const
{
    // A y belongs to the first page whose bottom plus half a gap lies below it, so each gap is
    // split between neighbours; past the end the last page is returned, and 0 when there are none.
    for (int i = 0; i < rects_.size(); ++i)
        if (y < rects_[i].bottom() + Gap / 2)
            return i;
    return std::max(0, int(rects_.size()) - 1);
}

QSize ReportPageView::sizeHint() const
{
    // relayout already sizes the widget, so the hint reports that size.
    return size();
}

void ReportPageView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the damaged region is filled, and only pages touching it are painted.
    p.fillRect(event->rect(), QColor(0x6e, 0x76, 0x82));
    for (int i = 0; i < rects_.size(); ++i) {
        const QRect r = rects_[i];
        // Widened by the 4 px shadow offset so that a shadow reaching into the region is still
        // drawn.
        if (!r.adjusted(-4, -4, 6, 6).intersects(event->rect()))
            continue;
        p.fillRect(r.translated(4, 4), QColor(0x3a, 0x40, 0x48));
        p.fillRect(r, Qt::white);
        p.save();
        // paintPage draws from the painter's origin, so it is clipped to the page and moved to the
        // page's corner; restore undoes both for the next page.
        p.setClipRect(r);
        p.translate(r.topLeft());
        Report::paintPage(p, doc_, i, pxPerMm_);
        p.restore();
    }
}

// ---------------------------------------------------------------- preview

ReportPreview::ReportPreview(const Report::Document &doc, const QString &name, QWidget *parent)
    : QDialog(parent), doc_(doc), name_(name)
{
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(QStringLiteral("打印预览 - ") + name);
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Printing goes through the system dialog, and the preview closes only when printing happened.
    QAction *printAct = bar->addAction(QStringLiteral("打印"), this, [this] {
        if (ReportEngine::print(doc_, this))
            accept();
    });
    printAct->setObjectName(QStringLiteral("b1"));
    bar->addAction(QStringLiteral("导出PDF"), this, &ReportPreview::exportPdf)->setObjectName(QStringLiteral("b2"));
    bar->addSeparator();
    bar->addAction(QStringLiteral("上一页"), this, [this] {
        // The current page is the one near the top of the viewport; the step back stops at page 0.
        const int cur = view_->pageAt(scroll_->verticalScrollBar()->value() + 1);
        scroll_->verticalScrollBar()->setValue(view_->pageTop(std::max(0, cur - 1)));
    });
    bar->addAction(QStringLiteral("下一页"), this, [this] {
        const int cur = view_->pageAt(scroll_->verticalScrollBar()->value() + 1);
        // Stops at the last page; with no pages the index is −1 and pageTop falls back to the
        // empty rectangle.
        scroll_->verticalScrollBar()->setValue(view_->pageTop(std::min(int(doc_.pages.size()) - 1, cur + 1)));
    });
    pageLabel_ = new QLabel(this);
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    zoom_ = new QComboBox(this);
    // Entry 0 is fit to width; applyZoom reads the others back as percentages.
    zoom_->addItems({QStringLiteral("适合页宽"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                     QStringLiteral("150%"), QStringLiteral("200%")});
    bar->addWidget(zoom_);
    bar->addSeparator();
    bar->addAction(QStringLiteral("关闭"), this, &QDialog::reject)->setObjectName(QStringLiteral("b0"));

    view_ = new ReportPageView;
    view_->setDocument(doc_);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // a bar that comes and goes would change the width the pages fit
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(bar);
    lay->addWidget(scroll_, 1);
    connect(zoom_, &QComboBox::currentIndexChanged, this, &ReportPreview::applyZoom);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::updatePageLabel);

    // Default 900×1000 px, shrunk to 90% of the primary screen when that is smaller.
    QSize s(900, 1000);
    if (QScreen *screen = QApplication::primaryScreen())
        s = s.boundedTo(screen->availableSize() * 0.9);
    resize(s);
    // Applied after resizing, so fit to width uses the dialog's real viewport width.
    applyZoom();
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only fit to width depends on the window width; fixed zooms keep their scale.
    if (zoom_ && zoom_->currentIndex() == 0)
        applyZoom();
}

void ReportPreview::applyZoom()
{
    const int i = zoom_->currentIndex();
    // Index −1 (no selection) also fits to width.
    if (i <= 0) {
        view_->setZoom(1.0, scroll_->viewport()->width());
    } else {
        // "150%" loses its last character and gives 1.5; the default first argument stands for no
        // fit width.
        const double z = zoom_->currentText().chopped(1).toDouble() / 100.0;
        view_->setZoom(z);
    }
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    // The page under a point a third of the way down the viewport counts as current, so a page
    // mostly scrolled in counts before it reaches the top.
    const int cur = view_->pageAt(scroll_->verticalScrollBar()->value() + scroll_->viewport()->height() / 3);
    pageLabel_->setText(QStringLiteral("第 %1 / %2 页").arg(cur + 1).arg(doc_.pages.size()));
}

void ReportPreview::exportPdf()
{
    // Suggests the template's name with .pdf, e.g. 销售票据-1.apt becomes 销售票据-1.pdf.
    const QString base = QFileInfo(name_).completeBaseName();
    QString file = FileChooser::current().saveFileName(base + QStringLiteral(".pdf"), QStringLiteral("PDF文件(*.pdf)"));
    if (file.isEmpty())
        return;
    // Appends .pdf when the chosen name lacks it in any letter case.
    if (QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".pdf");
    QString error;
    if (!ReportEngine::exportPdf(doc_, file, &error))
        Messages::ShowInfo(QStringLiteral("导出PDF文件不成功：") + error);
}

// ---------------------------------------------------------------- designer

ReportDesigner::ReportDesigner(ReportEngine &engine, QWidget *parent) : QDialog(parent), engine_(engine)
{
    setObjectName(QStringLiteral("designer"));
    setWindowTitle(QStringLiteral("报表编辑器 - ") + engine.name());
    // current_ follows each template that parses; the engine's own template changes only on save.
    current_ = engine.reportTemplate();

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(QStringLiteral("保存"), this, &ReportDesigner::save)->setObjectName(QStringLiteral("b1"));
    bar->addAction(QStringLiteral("另存为文件"), this, &ReportDesigner::saveAs)->setObjectName(QStringLiteral("b2"));
    bar->addAction(QStringLiteral("打印预览"), this, [this] {
        refresh();
        // The preview shows the page view's current document, the sample-data layout; while the
        // text does not parse nothing opens.
        if (!valid_)
            return;
        ReportPreview preview(view_->document(), engine_.name(), this);
        preview.exec();
    })->setObjectName(QStringLiteral("b3"));
    bar->addSeparator();
    // close rather than reject, so closeEvent runs and can offer to save changes.
    bar->addAction(QStringLiteral("关闭"), this, &QDialog::close)->setObjectName(QStringLiteral("b0"));

    e1_ = new QPlainTextEdit(this);
    e1_->setObjectName(QStringLiteral("e1"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(10);
    e1_->setFont(mono);
    e1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // closeEvent compares the editor's UTF-8 bytes with these stored bytes to detect changes.
    e1_->setPlainText(QString::fromUtf8(engine.document()));

    l1_ = new QListWidget(this);
    l1_->setObjectName(QStringLiteral("l1"));
    l1_->setToolTip(QStringLiteral("双击插入到模板的光标处"));
    fillNames();
    connect(l1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        // Each entry carries its insertion text under Qt::UserRole; an empty one inserts nothing.
        const QString token = it->data(Qt::UserRole).toString();
        if (!token.isEmpty())
            e1_->insertPlainText(token);
    });

    auto *left = new QWidget(this);
    auto *ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(e1_, 3);
    auto *namesTitle = new QLabel(QStringLiteral("可用变量与数据集栏目（双击插入）"), left);
    ll->addWidget(namesTitle);
    ll->addWidget(l1_, 1);

    view_ = new ReportPageView;
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(scroll_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    L1_ = new QLabel(this);
    L1_->setObjectName(QStringLiteral("L1"));
    L1_->setContentsMargins(6, 3, 6, 3);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(bar);
    lay->addWidget(split, 1);
    lay->addWidget(L1_);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    // Single-shot and restarted on every edit, so parsing and layout run once, 300 ms after typing
    // pauses.
    timer_->setInterval(300);
    connect(timer_, &QTimer::timeout, this, &ReportDesigner::refresh);
    connect(e1_, &QPlainTextEdit::textChanged, timer_, qOverload<>(&QTimer::start));

    QSize s(1300, 900);
    if (QScreen *screen = QApplication::primaryScreen())
        s = s.boundedTo(screen->availableSize() * 0.92);
    resize(s);
    // Editor 45%, preview 55%: a 1300 px window gives 585 and 715.
    split->setSizes({s.width() * 9 / 20, s.width() * 11 / 20});
    // First layout at once, without waiting for an edit.
    refresh();
}

void ReportDesigner::fillNames()
{
    auto add = [this](const QString &label, const QString &token) {
        auto *it = new QListWidgetItem(label, l1_);
        it->setData(Qt::UserRole, token);
    };
    QStringList vars;
    for (const auto &v : engine_.variables())
        vars << v.first;
    // The engine's variables come first, then names only the template uses; removeDuplicates keeps
    // each first occurrence.
    vars += engine_.reportTemplate().variableNames();
    vars.removeDuplicates();
    for (const QString &v : vars)
        add(QStringLiteral("变量  ") + v + QStringLiteral(" = ") + engine_.variable(v), QLatin1Char('{') + v + QLatin1Char('}'));
    add(QStringLiteral("页码"), QStringLiteral("{页码}"));
    add(QStringLiteral("总页数"), QStringLiteral("{总页数}"));
    add(QStringLiteral("行号（表格栏目内）"), QStringLiteral("{行号}"));
    QStringList sets;
    for (const auto &d : engine_.dataSets())
        sets << d.first;
    sets += engine_.reportTemplate().dataSetNames();
    sets.removeDuplicates();
    for (const QString &name : sets) {
        add(QStringLiteral("数据集  ") + name, name);
        // Fields are listed only for bound, active data sets; a name known only from the template
        // shows as a bare heading.
        for (const auto &d : engine_.dataSets())
            if (d.first == name && d.second && d.second->isActive())
                for (const QString &f : d.second->fieldNames())
                    add(QStringLiteral("      ") + f, QLatin1Char('{') + f + QLatin1Char('}'));
    }
}

void ReportDesigner::refresh()
{
    Report::Template t;
    QString error;
    // On a parse failure the previous preview stays and the reason shows in red in the status
    // line.
    valid_ = Report::parse(e1_->toPlainText().toUtf8(), &t, &error);
    if (!valid_) {
        L1_->setStyleSheet(QStringLiteral("color:#a00000"));
        L1_->setText(error);
        return;
    }
    current_ = t;
    // Sample rows stand in for unbound data sets, so a template can be seen without real data.
    Report::Data d = engine_.data(true);
    const Report::Document doc = Report::layout(t, d);
    view_->setDocument(doc);
    // Fitted again because the new document may have a different widest page.
    view_->setZoom(1.0, scroll_->viewport()->width());
    L1_->setStyleSheet(QString());
    L1_->setText(QStringLiteral("共 %1 页%2").arg(doc.pages.size())
                     .arg(t.description.isEmpty() ? QString() : QStringLiteral("　") + t.description));
}

void ReportDesigner::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the preview fitted to the new viewport width.
    if (view_)
        view_->setZoom(1.0, scroll_->viewport()->width());
}

bool ReportDesigner::save()
{
    QString error;
    const QByteArray doc = e1_->toPlainText().toUtf8();
    // saveDocument parses again, writes to the bound file or AcRpt row, and only then updates the
    // engine's document.
    if (!engine_.saveDocument(doc, &error)) {
        Messages::ShowInfo(QStringLiteral("报表保存不成功：") + error);
        return false;
    }
    L1_->setStyleSheet(QString());
    L1_->setText(QStringLiteral("已保存：") + (engine_.source() == ReportEngine::Source::Row
                                                 ? QStringLiteral("服务器报表 ") + engine_.name()
                                                 : engine_.filePath()));
    return true;
}

void ReportDesigner::saveAs()
{
    // Validated first so a template that does not parse is never written; the message repeats the
    // status line's error.
    refresh();
    if (!valid_) {
        Messages::ShowInfo(QStringLiteral("报表保存不成功：") + L1_->text());
        return;
    }
    // The engine's binding is left alone, so a later save still goes to the original file or row.
    const QString file = FileChooser::current().saveFileName(ReportEngine::TemplateFolder() + engine_.name(),
                                                             QStringLiteral("报表文件(*.apt)"));
    if (file.isEmpty())
        return;
    QSaveFile f(file);
    const QByteArray doc = e1_->toPlainText().toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size() || !f.commit())
        Messages::ShowInfo(QStringLiteral("报表保存不成功：") + file);
}

void ReportDesigner::closeEvent(QCloseEvent *event)
{
    // Unchanged text closes at once. Otherwise, unless AskCancelled returns true, the text is
    // saved, and a failed save ignores the event so the dialog and its edits stay.
    if (e1_->toPlainText().toUtf8() != engine_.document()
        && !Messages::AskCancelled(QStringLiteral("报表模板已经修改，是否保存修改？"))) {
        if (!save()) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------- the windows of the engine

void QtReportUi::preview(ReportEngine &engine)
{
    // Laid out with the engine's bound data; exec blocks until the preview closes.
    ReportPreview dialog(engine.layout(), engine.name(), QApplication::activeWindow());
    dialog.exec();
}

void QtReportUi::design(ReportEngine &engine)
{
    // The designer edits the engine's own template and saves through it.
    ReportDesigner dialog(engine, QApplication::activeWindow());
    dialog.exec();
}

} // namespace core
