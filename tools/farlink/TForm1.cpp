/*
 * Builds the alternate-server window with Deployment values read at construction. The first show
 * opens the local settings file and fills the boxes; b1Click saves through SaveFarlink, and
 * b7Click writes the default server back. Both reuse one LocalFile opened lazily by openLocal. On
 * success both call end(), which closes the file, emits programEnded and closes the window.
 */
#include "TForm1.h"
#include "LocalFile.h"
#include "Messages.h"
#include "RootCertBox.h"
#include "Sql.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "ToolsNamespace.h"

namespace tools {

namespace farlink {

using ConnectionSettings::Box;

TForm1::TForm1(const QString &localPath, const QString &appDir, QWidget *parent)
    : QWidget(parent), localPath_(localPath), appDir_(appDir), deployment_(ConnectionSettings::Deployment::Load(appDir))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("请输入你的IP地址或解析域名"));
    resize(420, 300);

    auto make = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    e1 = make("e1");
    e2 = make("e2");
    // Five characters fit any port up to 65535.
    e2->setMaxLength(5);
    e3 = make("e3");
    e4 = make("e4");
    e4->setEchoMode(QLineEdit::Password);

    auto *notes = new QLabel(QStringLiteral("当远程服务器自动检测IP地址失效后，\n可以通过备用IP地址进行再次连接，\n端口对应SQL数据库TCP端口号。"));
    notes->setStyleSheet(QStringLiteral("color:#1f3a68;"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("备用IP地址："), e1);
    form->addRow(QStringLiteral("端口号："), e2);
    form->addRow(QStringLiteral("数据用户名："), e3);
    form->addRow(QStringLiteral("数据用户密码："), e4);
    rootCert = new RootCertBox(appDir_);
    form->addRow(QStringLiteral("服务器根证书："), rootCert);

    b1 = new QPushButton(QStringLiteral("修改连接资料"));
    b1->setObjectName(QStringLiteral("b1"));
    // The label names the deployment's default port, the one RestoreDefaultServer writes back.
    b7 = new QPushButton(QStringLiteral("恢复默认连接-端口") + deployment_.remotePort);
    b7->setObjectName(QStringLiteral("b7"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(b7);
    buttons->addStretch(1);
    buttons->addWidget(b1);

    auto *top = new QVBoxLayout(this);
    top->addWidget(notes);
    top->addLayout(form);
    top->addStretch(1);
    top->addLayout(buttons);

    connect(b1, &QPushButton::clicked, this, &TForm1::b1Click);
    connect(b7, &QPushButton::clicked, this, &TForm1::b7Click);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // shown_ makes FormShow run on the first show only, so a window hidden and shown again keeps
    // what was typed.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool TForm1::openLocal()
{
    try {
        // An open file is reused; after a failure local_ stays empty, so the next click tries
        // again.
        if (!local_)
            local_ = std::make_unique<LocalFile>(localPath_);
        return true;
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
        return false;
    }
}

void TForm1::FormShow()
{
    if (!openLocal())
        return;
    try {
        // On a DbError the boxes stay empty and only the message is shown.
        const ConnectionSettings::FarlinkValues v = ConnectionSettings::LoadFarlink(local_->db(), deployment_);
        e1->setText(v.host);
        e2->setText(v.port);
        e3->setText(v.user);
        e4->setText(v.password);
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
    }
}

void TForm1::end()
{
    // The file is closed before programEnded, so it is released before the program quits.
    local_.reset();
    emit programEnded();
    close();
}

void TForm1::b1Click()
{
    if (!openLocal())
        return;
    Box box = Box::None;
    try {
        // The braces fill FarlinkValues in member order: host, port, user, password, rootCert.
        box = ConnectionSettings::SaveFarlink(local_->db(), {e1->text(), e2->text(), e3->text(), e4->text(), rootCert->chosen()},
                                             deployment_, appDir_);
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
        return;
    }
    // Box::None ends the program; other answers move focus to the box named, with RootCert going
    // to the "..." button.
    switch (box) {
    case Box::None: end(); break;
    case Box::Host: e1->setFocus(); break;
    case Box::Port: e2->setFocus(); break;
    case Box::User: e3->setFocus(); break;
    case Box::Password: e4->setFocus(); break;
    case Box::RootCert: rootCert->b9->setFocus(); break;
    default: break;
    }
}

void TForm1::b7Click()
{
    if (!openLocal())
        return;
    try {
        ConnectionSettings::RestoreDefaultServer(local_->db(), deployment_);
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
        return;
    }
    end();
}

} // namespace farlink

} // namespace tools
