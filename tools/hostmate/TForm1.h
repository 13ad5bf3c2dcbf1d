#pragma once
// The one window of the client connection setup program: run mode, edition,
// data server, login, password, database and company name of the workstation.

#include "ConnectionSettings.h"
#include <QWidget>
#include <memory>
#include "ToolsNamespace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools {

class LocalFile;
class RootCertBox;

namespace hostmate {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // localPath: the local settings file; appDir: where data/connection.ini lives.
    TForm1(const QString &localPath, const QString &appDir, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormShow();
    void e1Change();
    void b1Click();
    void b2Click();

    QLineEdit *e5 = nullptr;   // company name (web5)
    QLineEdit *e1 = nullptr;   // data server (web1)
    QLineEdit *e2 = nullptr;   // login (web2)
    QLineEdit *e3 = nullptr;   // password (web3)
    QLineEdit *e4 = nullptr;   // database (web4)
    RootCertBox *rootCert = nullptr;   // the server's root certificate (data/root.crt)
    QComboBox *c1 = nullptr;   // run mode
    QComboBox *c2 = nullptr;   // edition
    QPushButton *b1 = nullptr, *b2 = nullptr;
    QLabel *Hint = nullptr, *HelpHost = nullptr, *HelpPassword = nullptr;

signals:
    // The settings were saved and the program ends, so the next start reads them.
    void programEnded();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusBox(ConnectionSettings::Box box);

    QString localPath_, appDir_;
    std::unique_ptr<LocalFile> local_;
    ConnectionSettings::Deployment deployment_;
    int storedBbid_ = 0;
    bool shown_ = false;
};

} // namespace hostmate

} // namespace tools
