#pragma once
// The set-up help: fixed guidance pages on how to set up an account set.
#include <QWidget>
#include "SystemNamespace.h"

class QTabWidget;


namespace sys {

class Tcddh : public QWidget {
    Q_OBJECT
public:
    explicit Tcddh(QWidget *parent = nullptr);
    QTabWidget *pages = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
};

} // namespace sys
