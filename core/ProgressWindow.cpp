#include "ProgressWindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

namespace core {

ProgressWindow::ProgressWindow(QWidget *owner, const QString &title, const QString &what)
    : dialog_(std::make_unique<QProgressDialog>(owner)), what_(what)
{
    dialog_->setObjectName(QStringLiteral("progress"));
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // how long a dump takes is not known beforehand: the bar only shows that it runs
    dialog_->setRange(0, 0);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(420);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    auto *cancel = new QPushButton(QStringLiteral("取消"), dialog_.get());
    cancel->setObjectName(QStringLiteral("cancel"));
    dialog_->setCancelButton(cancel);
    dialog_->setLabelText(what_);
    dialog_->show();
    QApplication::processEvents();
}

ProgressWindow::~ProgressWindow()
{
    dialog_->hide();
}

bool ProgressWindow::Step(const QString &doing)
{
    if (!doing.isEmpty())
        dialog_->setLabelText(what_ + QLatin1Char('\n') + doing.left(80));
    dialog_->setValue(0);
    QApplication::processEvents();
    return !dialog_->wasCanceled();
}

void ProgressWindow::Finished()
{
    // the message that follows is not covered by a finished progress window
    dialog_->hide();
}

} // namespace core
