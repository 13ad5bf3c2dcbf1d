#pragma once
// The windows of the report engine: the print preview (print, PDF) and the
// small template editor with its live preview.

#include "Report.h"
#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTimer;

namespace core {

class ReportEngine;

// Pages of a laid-out report, one under the other, at a zoom.
class ReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget *parent = nullptr);
    void setDocument(const Report::Document &doc);
    const Report::Document &document() const { return doc_; }
    // 0: fit the width of `fitWidth` pixels
    void setZoom(double zoom, int fitWidth = 0);
    double pxPerMm() const { return pxPerMm_; }
    int pageTop(int page) const;
    int pageAt(int y) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();
    Report::Document doc_;
    double zoom_ = 1.0;
    double pxPerMm_ = 3.78;
    int fitWidth_ = 0;
    QVector<QRect> rects_;
};

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const Report::Document &doc, const QString &name, QWidget *parent = nullptr);
    ReportPageView *pages() const { return view_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyZoom();
    void updatePageLabel();
    void exportPdf();
    Report::Document doc_;
    QString name_;
    ReportPageView *view_;
    QScrollArea *scroll_;
    QComboBox *zoom_;
    QLabel *pageLabel_;
};

class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    ReportDesigner(ReportEngine &engine, QWidget *parent = nullptr);
    QPlainTextEdit *editor() const { return e1_; }
    ReportPageView *pages() const { return view_; }
    QLabel *status() const { return L1_; }
    // Re-lays the preview out from the editor's text now.
    void refresh();
    bool save();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillNames();
    void saveAs();
    ReportEngine &engine_;
    QPlainTextEdit *e1_;
    QListWidget *l1_;
    ReportPageView *view_;
    QScrollArea *scroll_;
    QLabel *L1_;
    QTimer *timer_;
    Report::Template current_;
    bool valid_ = true;
};

} // namespace core
