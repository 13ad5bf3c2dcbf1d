#pragma once
// The window shown while a backup or a restore runs: what the database
// program is doing, and 取消 to stop it. Stopping leaves everything as it was
// before (the caller's promise, PgTools::Dump and the restore).

#include "PgTools.h"
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;


namespace core {

class ProgressWindow : public PgTools::Progress {
public:
    ProgressWindow(QWidget *owner, const QString &title, const QString &what);
    ~ProgressWindow() override;
    bool Step(const QString &doing) override;
    void Finished() override;
    QProgressDialog *dialog() const { return dialog_.get(); }

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString what_;
};

} // namespace core
