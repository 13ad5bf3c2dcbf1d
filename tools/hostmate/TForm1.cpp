/*
 * Builds the window that edits the settings row: company, run mode, edition, host, login,
 * password, database and root certificate. The first show loads the Deployment values, opens the
 * local settings file, fills the boxes and sets the title from the agent name. b1Click, also
 * reached by Enter in the password box, saves through SaveHostmate and focuses the box it names.
 * On success it closes the file, emits programEnded and closes the window; b2Click closes without
 * saving.
 */
#include "TForm1.h"
#include "LocalFile.h"
#include "LocalSettings.h"
#include "Messages.h"
#include "RootCertBox.h"
#include "Sql.h"
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include "ToolsNamespace.h"

namespace tools {

namespace hostmate {

using ConnectionSettings::Box;

TForm1::TForm1(const QString &localPath, const QString &appDir, QWidget *parent)
    : QWidget(parent), localPath_(localPath), appDir_(appDir)
{
    setObjectName(QStringLiteral("TForm1"));
    resize(460, 370);

    auto make = [this](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    e5 = make("e5");
    e1 = make("e1");
    e2 = make("e2");
    e3 = make("e3");
    e3->setEchoMode(QLineEdit::Password);
    e4 = make("e4");
    c1 = new QComboBox;
    c1->setObjectName(QStringLiteral("c1"));
    // These texts must equal the stored type values: an unknown one makes findText give -1, which
    // clears the selection, and the empty run mode is then refused on save.
    c1->addItems({QStringLiteral("单机"), QStringLiteral("局域网"), QStringLiteral("互联网")});
    c2 = new QComboBox;
    c2->setObjectName(QStringLiteral("c2"));
    // The names match EditionName; an unknown bbid selects nothing, so the empty text saves as
    // edition 0 and the stored bbid stays.
    c2->addItems({QStringLiteral("基础版"), QStringLiteral("高级版"), QStringLiteral("行业版")});

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("软件名称："), e5);
    form->addRow(QStringLiteral("运行模式："), c1);
    form->addRow(QStringLiteral("软件版本："), c2);
    form->addRow(QStringLiteral("数据主机："), e1);
    form->addRow(QStringLiteral("用户账号："), e2);
    form->addRow(QStringLiteral("连接密码："), e3);
    form->addRow(QStringLiteral("数据库名："), e4);
    rootCert = new RootCertBox(appDir_);
    form->addRow(QStringLiteral("服务器根证书："), rootCert);

    Hint = new QLabel(QStringLiteral("SQL连接密码是安装SQL数据库时输入的密码"));
    Hint->setStyleSheet(QStringLiteral("color:#8b0000;"));
    const QString support = QString::fromLatin1(LocalSettings::SupportAddress);
    // The link is SupportAddress with "host-name" appended, so SupportAddress must end where a
    // page name can follow.
    HelpHost = new QLabel(QStringLiteral("<a href=\"%1host-name\">如何修改数据主机名字</a>").arg(support));
    HelpPassword = new QLabel(QStringLiteral("<a href=\"%1host-password\">如何修改数据主机连接密码</a>").arg(support));
    for (QLabel *l : {HelpHost, HelpPassword}) {
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // Clicking a link opens it with the system's default handler.
        connect(l, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    }

    b1 = new QPushButton(QStringLiteral("修改连接资料"));
    b1->setObjectName(QStringLiteral("b1"));
    b2 = new QPushButton(QStringLiteral("退出"));
    b2->setObjectName(QStringLiteral("b2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b1);
    buttons->addWidget(b2);

    auto *links = new QHBoxLayout;
    links->addWidget(HelpHost);
    links->addStretch(1);
    links->addWidget(HelpPassword);

    auto *top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(Hint);
    top->addLayout(links);
    top->addStretch(1);
    top->addLayout(buttons);

    // Recomputed on host edits and on run-mode changes; setMaxLength cuts a longer host, so 30
    // characters become 25 when 单机 is changed to 局域网.
    connect(e1, &QLineEdit::textChanged, this, &TForm1::e1Change);
    connect(c1, &QComboBox::currentTextChanged, this, &TForm1::e1Change);
    connect(b1, &QPushButton::clicked, this, &TForm1::b1Click);
    connect(b2, &QPushButton::clicked, this, &TForm1::b2Click);
    // The filter turns Enter in the password box into a save.
    e3->installEventFilter(this);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // e3KeyPress: Enter in the password box saves
    if (watched == e3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            b1Click();
            // Consuming the key keeps it from reaching the line edit.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormShow()
{
    try {
        deployment_ = ConnectionSettings::Deployment::Load(appDir_);
        // When the file cannot be opened, local_ stays empty and b1Click tries again.
        local_ = std::make_unique<LocalFile>(localPath_);
        const ConnectionSettings::HostmateValues v = ConnectionSettings::LoadHostmate(local_->db());
        e5->setText(v.company);
        c1->setCurrentIndex(c1->findText(v.runMode));
        e1->setText(v.host);
        e2->setText(v.login);
        e4->setText(v.database);
        // The password is never loaded, so the box starts empty and must be typed before each
        // save.
        e3->clear();
        // Kept so a save without a selected edition writes the stored bbid back.
        storedBbid_ = v.bbid;
        c2->setCurrentIndex(c2->findText(ConnectionSettings::EditionName(v.bbid)));
        setWindowTitle(local_->AgentTitle(QStringLiteral("软件数据库连接程序")));
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
    }
}

void TForm1::e1Change()
{
    const int limit = ConnectionSettings::HostLimit(c1->currentText());
    // 32767 is QLineEdit's default maximum, used here for no limit.
    e1->setMaxLength(limit > 0 ? limit : 32767);
}

void TForm1::focusBox(Box box)
{
    switch (box) {
    case Box::RunMode: c1->setFocus(); break;
    case Box::Password: e3->setFocus(); break;
    case Box::Company: e5->setFocus(); break;
    case Box::Host: e1->setFocus(); break;
    case Box::Login: e2->setFocus(); break;
    case Box::Database: e4->setFocus(); break;
    case Box::Edition: c2->setFocus(); break;
    case Box::RootCert: rootCert->b9->setFocus(); break;
    default: break;
    }
}

void TForm1::b1Click()
{
    try {
        // FormShow may have failed to open the file; this attempt throws DbError again if it still
        // cannot be opened.
        if (!local_)
            local_ = std::make_unique<LocalFile>(localPath_);
        ConnectionSettings::HostmateValues v;
        v.company = e5->text();
        v.host = e1->text();
        v.login = e2->text();
        v.password = e3->text();
        v.database = e4->text();
        v.runMode = c1->currentText();
        v.bbid = storedBbid_;
        v.rootCert = rootCert->chosen();
        const Box box = ConnectionSettings::SaveHostmate(local_->db(), v, c2->currentText(), deployment_, appDir_);
        // A refused box keeps the window open with the file still held.
        if (box != Box::None) {
            focusBox(box);
            return;
        }
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
        return;
    }
    // Released before programEnded, as the alternate-server window does.
    local_.reset();
    emit programEnded();
    close();
}

void TForm1::b2Click()
{
    // Closes without saving and without emitting programEnded.
    close();
}

} // namespace hostmate

} // namespace tools
