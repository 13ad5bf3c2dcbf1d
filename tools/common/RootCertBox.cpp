/*
 * Builds a read-only box and a "..." button. choose() asks FileChooser for a .crt or .pem file
 * starting in the home directory and keeps it only when CheckRootCertFile accepts it. refresh()
 * shows, in this order of preference, the chosen file, the imported data/root.crt path, or 未导入.
 * Nothing is copied here: the save functions import chosen().
 */
#include "RootCertBox.h"
#include "ConnectionSettings.h"
#include "FileChooser.h"
#include "LocalSettings.h"
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include "ToolsNamespace.h"

namespace tools {

RootCertBox::RootCertBox(const QString &appDir, QWidget *parent) : QWidget(parent), appDir_(appDir)
{
    e9 = new QLineEdit;
    e9->setObjectName(QStringLiteral("e9"));
    e9->setReadOnly(true);
    b9 = new QPushButton(QStringLiteral("..."));
    b9->setObjectName(QStringLiteral("b9"));
    b9->setFixedWidth(28);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(e9, 1);
    row->addWidget(b9);
    connect(b9, &QPushButton::clicked, this, &RootCertBox::choose);
    refresh();
}

void RootCertBox::choose()
{
    const QString file = FileChooser::current().openFileName(QDir::homePath(), QStringLiteral("证书文件(*.crt *.pem)"));
    // A cancelled or refused choice keeps the earlier one.
    if (file.isEmpty() || !ConnectionSettings::CheckRootCertFile(file))
        return;
    chosen_ = file;
    refresh();
}

void RootCertBox::refresh()
{
    if (!chosen_.isEmpty())
        e9->setText(chosen_);
    else if (ConnectionSettings::HasRootCert(appDir_))
        e9->setText(QStringLiteral("已导入 ") + LocalSettings::RootCertPath(appDir_));
    else
        e9->setText(QStringLiteral("未导入"));
}

} // namespace tools
