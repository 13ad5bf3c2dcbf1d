#pragma once
// The root certificate row of the connection tools: a read-only box telling
// whether this machine holds the server's root certificate, and a "..." button
// that chooses a certificate file to import when the settings are saved.

#include <QWidget>
#include "ToolsNamespace.h"

class QLineEdit;
class QPushButton;


namespace tools {

class RootCertBox : public QWidget {
    Q_OBJECT
public:
    explicit RootCertBox(const QString &appDir, QWidget *parent = nullptr);

    // The file chosen to import, empty when none was chosen.
    QString chosen() const { return chosen_; }
    void choose();
    void refresh();

    QLineEdit *e9 = nullptr;     // what is kept, or the file chosen
    QPushButton *b9 = nullptr;   // "..."

private:
    QString appDir_, chosen_;
};

} // namespace tools
