#pragma once
// The one window of the alternate remote server program: host, port, user and
// password of the remote data server for the Internet run mode.

#include "ConnectionSettings.h"
#include <QWidget>
#include <memory>
#include "ToolsNamespace.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tools {

class LocalFile;
class RootCertBox;

namespace farlink {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // localPath: the local settings file; appDir: where data/connection.ini lives.
    TForm1(const QString &localPath, const QString &appDir, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormShow();
    void b1Click();
    void b7Click();

    QLineEdit *e1 = nullptr;   // host (web1)
    QLineEdit *e2 = nullptr;   // port (web6)
    QLineEdit *e3 = nullptr;   // user (web2)
    QLineEdit *e4 = nullptr;   // password (web3)
    RootCertBox *rootCert = nullptr;   // the server's root certificate (data/root.crt)
    QPushButton *b1 = nullptr, *b7 = nullptr;

signals:
    // The settings were saved and the program ends, so the next start reads them.
    void programEnded();

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool openLocal();
    void end();

    QString localPath_, appDir_;
    std::unique_ptr<LocalFile> local_;
    ConnectionSettings::Deployment deployment_;
    bool shown_ = false;
};

} // namespace farlink

} // namespace tools
