/*
 * Builds a management panel for account sets: a list grid, name and code boxes, install steps and
 * buttons that each forward to an AccountSetPlatform. The default constructor reads local settings
 * into globals and a config, then delegates to the config constructor; the platform owns the list
 * DataSet, whose reset and row signals refill the grid and whose current-row signal reselects it,
 * so the widgets mirror the platform's cursor. Most clicks run their platform call inside guarded,
 * which turns a DbError into an info message. Backup and restore file names come from the
 * AskBackupFile and AskRestoreFile members, set here to file dialogs.
 */
#include "TForm1.h"
#include "ProgressWindow.h"
#include "Globals.h"
#include "LocalFile.h"
#include "LocalSettings.h"
#include "Messages.h"
#include "Sql.h"
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "ToolsNamespace.h"

namespace tools {

namespace bexwell {

namespace {

// Order matters: the app dir is resolved before the local db path derived from it, and the
// settings row is read before FromSettings builds the config.
PlatformConfig configFromLocalSettings()
{
    G.AppDir = LocalSettings::ResolveAppDir();
    G.LocalDbPath = LocalSettings::LocalDbPath(G.AppDir);
    G.ComputerName = QSysInfo::machineHostName();
    LocalFile local(G.LocalDbPath);
    LocalSettings::ReadSettingsRow(local.db());
    return PlatformConfig::FromSettings();
}

// Step captions in bold dark red; the label has no parent until a layout adopts it.
QLabel *stepLabel(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color:#8b0000;font-weight:bold;"));
    return l;
}

} // namespace

// Delegating means the settings are read before the platform is created.
TForm1::TForm1(QWidget *parent) : TForm1(configFromLocalSettings(), parent) {}

TForm1::TForm1(const PlatformConfig &config, QWidget *parent)
    : QWidget(parent), platform_(std::make_unique<AccountSetPlatform>(config))
{
    // Both dialogs filter to .bak files; an empty return means cancelled, and the callers stop on
    // it.
    AskBackupFile = [this](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, QString(), proposed, QStringLiteral("bak(*.bak)"), nullptr);
    };
    AskRestoreFile = [this](const QString &folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder, QStringLiteral("bak(*.bak)"), nullptr);
    };
    build();
}

TForm1::~TForm1() = default;

// Widgets are created without parents and adopted by their layouts; object names let them be found
// by name.
void TForm1::build()
{
    setObjectName(QStringLiteral("TForm1"));
    resize(820, 560);

    Title = new QLabel;
    Title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold;color:#1f3a68;"));
    Version = new QLabel;
    Version->setStyleSheet(QStringLiteral("color:#1f3a68;"));

    // the installation steps
    auto *install = new QGroupBox(QStringLiteral("系统安装"));
    auto *il = new QGridLayout(install);
    il->addWidget(stepLabel(QStringLiteral("第 1 步骤")), 0, 0);
    // The data folder is shown as it was in the config at build time.
    auto *folder = new QLabel(QStringLiteral("将行业管理软件数据文件放在数据文件夹：") + platform_->Config().dataDir);
    folder->setWordWrap(true);
    il->addWidget(folder, 0, 1);
    il->addWidget(stepLabel(QStringLiteral("第 2 步骤")), 1, 0);
    il->addWidget(new QLabel(QStringLiteral("安装SQL数据库平台")), 1, 1);
    il->addWidget(stepLabel(QStringLiteral("第 3 步骤")), 2, 0);
    auto *attachRow = new QHBoxLayout;
    b1 = new QPushButton(QStringLiteral("系统数据库"));
    b1->setObjectName(QStringLiteral("b1"));
    Step3Host = new QLabel;
    attachRow->addWidget(b1);
    attachRow->addWidget(Step3Host, 1);
    il->addLayout(attachRow, 2, 1);
    il->setColumnStretch(1, 1);

    // the list
    g3 = new QTableWidget(0, 4);
    g3->setObjectName(QStringLiteral("g3"));
    g3->setHorizontalHeaderLabels({QStringLiteral("编号"), QStringLiteral("账套名称"), QStringLiteral("账套代码"), QStringLiteral("建账日期")});
    g3->setSelectionBehavior(QAbstractItemView::SelectRows);
    g3->setSelectionMode(QAbstractItemView::SingleSelection);
    g3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g3->verticalHeader()->hide();
    g3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g3->setColumnWidth(0, 50);
    g3->setColumnWidth(2, 130);
    g3->setColumnWidth(3, 100);
    B7 = new QPushButton(QStringLiteral("打开"));
    B7->setObjectName(QStringLiteral("B7"));
    bsSkinButton1 = new QPushButton(QStringLiteral("添加最新版"));
    bsSkinButton1->setObjectName(QStringLiteral("bsSkinButton1"));
    auto *listBox = new QGroupBox(QStringLiteral("账套列表"));
    auto *ll = new QVBoxLayout(listBox);
    ll->addWidget(g3, 1);
    auto *lb = new QHBoxLayout;
    lb->addWidget(B7);
    lb->addWidget(bsSkinButton1);
    lb->addStretch(1);
    ll->addLayout(lb);

    // the chosen set
    e1 = new QLineEdit;
    e1->setObjectName(QStringLiteral("e1"));
    // Names are limited to 50 characters; the code box only shows the list's value.
    e1->setMaxLength(50);
    e2 = new QLineEdit;
    e2->setObjectName(QStringLiteral("e2"));
    e2->setReadOnly(true);
    bxz = new QPushButton(QStringLiteral("新增账套"));
    bxz->setObjectName(QStringLiteral("bxz"));
    bxg = new QPushButton(QStringLiteral("修改名称"));
    bxg->setObjectName(QStringLiteral("bxg"));
    bcc = new QPushButton(QStringLiteral("删除账套"));
    bcc->setObjectName(QStringLiteral("bcc"));
    auto *setBox = new QGroupBox(QStringLiteral("账套管理"));
    auto *sl = new QGridLayout(setBox);
    sl->addWidget(new QLabel(QStringLiteral("账套名称：")), 0, 0);
    sl->addWidget(e1, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("账套代码：")), 1, 0);
    sl->addWidget(e2, 1, 1);
    auto *sb = new QHBoxLayout;
    sb->addWidget(bxz);
    sb->addWidget(bxg);
    sb->addWidget(bcc);
    sl->addLayout(sb, 2, 0, 1, 2);

    b2 = new QPushButton(QStringLiteral("系统数据"));
    b2->setObjectName(QStringLiteral("b2"));
    auto *backupBox = new QGroupBox(QStringLiteral("账套备份"));
    (new QHBoxLayout(backupBox))->addWidget(b2);
    b3 = new QPushButton(QStringLiteral("系统数据"));
    b3->setObjectName(QStringLiteral("b3"));
    auto *restoreBox = new QGroupBox(QStringLiteral("账套恢复"));
    (new QHBoxLayout(restoreBox))->addWidget(b3);
    auto *br = new QHBoxLayout;
    br->addWidget(backupBox);
    br->addWidget(restoreBox);

    b5 = new QPushButton(QStringLiteral("正式投入使用"));
    b5->setObjectName(QStringLiteral("b5"));

    auto *right = new QVBoxLayout;
    right->addWidget(setBox);
    right->addLayout(br);
    right->addStretch(1);
    right->addWidget(b5);

    auto *middle = new QHBoxLayout;
    middle->addWidget(listBox, 3);
    middle->addLayout(right, 2);

    auto *top = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(Title);
    head->addStretch(1);
    head->addWidget(Version);
    top->addLayout(head);
    top->addWidget(install);
    top->addLayout(middle, 1);

    connect(B7, &QPushButton::clicked, this, &TForm1::B7Click);
    connect(bsSkinButton1, &QPushButton::clicked, this, &TForm1::bsSkinButton1Click);
    connect(bxz, &QPushButton::clicked, this, &TForm1::bxzClick);
    connect(bxg, &QPushButton::clicked, this, &TForm1::bxgClick);
    connect(bcc, &QPushButton::clicked, this, &TForm1::bccClick);
    connect(b1, &QPushButton::clicked, this, &TForm1::b1Click);
    connect(b2, &QPushButton::clicked, this, &TForm1::b2Click);
    connect(b3, &QPushButton::clicked, this, &TForm1::b3Click);
    connect(b5, &QPushButton::clicked, this, &TForm1::b5Click);
    // Only the row of the clicked cell is used.
    connect(g3, &QTableWidget::cellClicked, this, [this](int row, int) { g3CellClick(row); });

    DataSet &list = platform_->List();
    connect(&list, &DataSet::reset, this, &TForm1::fillGrid);
    connect(&list, &DataSet::rowChanged, this, &TForm1::fillGrid);
    connect(&list, &DataSet::currentChanged, this, &TForm1::followCursor);
}

// FormShow runs once, on the first show; later shows only do the base work.
void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Only DbError is caught and shown, ending the work; any other exception propagates.
void TForm1::guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
    }
}

void TForm1::FormShow()
{
    QString title = QStringLiteral("软件数据库操作管理平台");
    // With no local db path the default title stays; if the read throws, guarded catches it before
    // title is assigned, so the default stays then too.
    if (!G.LocalDbPath.isEmpty()) {
        guarded([&] {
            LocalFile local(G.LocalDbPath);
            title = local.AgentTitle(title);
        });
    }
    setWindowTitle(title);
    Title->setText(title);
    Version->setText(platform_->VersionText());
    // The host name captured at start is preferred, with the system name as fallback.
    const QString host = G.ComputerName.isEmpty() ? QSysInfo::machineHostName() : G.ComputerName;
    Step3Host->setText(QStringLiteral("附加系统数据库（本机：") + host + QStringLiteral("）"));
    layout()->activate();
}

void TForm1::fillGrid()
{
    DataSet &list = platform_->List();
    // The current row is taken before the rows are rebuilt, so the selection and boxes are
    // restored afterwards.
    const int current = list.recNo();
    // An inactive list empties the grid.
    g3->setRowCount(list.isActive() ? list.recordCount() : 0);
    for (int r = 0; r < g3->rowCount(); ++r) {
        const QStringList cells{
            list.valueAt(r, QStringLiteral("编号")).toString(),
            list.valueAt(r, QStringLiteral("账套名称")).toString(),
            list.valueAt(r, QStringLiteral("账套代码")).toString(),
            list.valueAt(r, QStringLiteral("建账日期")).toDate().toString(QStringLiteral("yyyy-MM-dd")),
        };
        // An invalid date in 建账日期 formats as empty text.
        for (int c = 0; c < cells.size(); ++c)
            g3->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    followCursor(current);
}

void TForm1::followCursor(int row)
{
    // the grid and the boxes follow the set the list stands on
    DataSet &list = platform_->List();
    // Rows outside the grid, such as -1 for no current record, leave the widgets as they are.
    if (!list.isActive() || row < 0 || row >= g3->rowCount())
        return;
    g3->selectRow(row);
    e1->setText(list.text(QStringLiteral("账套名称")));
    e2->setText(list.text(QStringLiteral("账套代码")));
}

void TForm1::B7Click()
{
    platform_->LoadList();
}

void TForm1::g3CellClick(int row)
{
    DataSet &list = platform_->List();
    if (!list.isActive() || row < 0 || row >= list.recordCount())
        return;
    // The cursor is moved first, because followCursor reads the boxes' values from the current
    // record.
    list.setRecNo(row);
    followCursor(row);
}

void TForm1::bxzClick()
{
    guarded([&] {
        // Focus returns to the name box only when creating fails while a list is loaded.
        if (!platform_->NewSet(e1->text()) && platform_->ListLoaded())
            e1->setFocus();
    });
}

void TForm1::bxgClick()
{
    guarded([&] { platform_->RenameSet(e1->text()); });
}

void TForm1::bccClick()
{
    guarded([&] {
        // The boxes are cleared only when the platform reports a deletion.
        if (platform_->DeleteSet()) {
            e1->clear();
            e2->clear();
        }
    });
}

void TForm1::b1Click()
{
    guarded([&] { platform_->AttachOrInstall(); });
}

void TForm1::b2Click()
{
    guarded([&] {
        // Nothing happens until the list is ready, not even the file dialog.
        if (!platform_->ListReady())
            return;
        const QString file = AskBackupFile(platform_->ProposedBackupFile());
        if (file.isEmpty())
            return;
        // The progress window lives for the whole backup and is passed in for its updates.
        ProgressWindow progress(this, QStringLiteral("账套备份"), QStringLiteral("正在备份账套数据，请稍候……"));
        // .bak is appended unless the name ends with it in any case: "a" becomes "a.bak", "a.BAK"
        // is kept.
        platform_->Backup(file.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".bak"), &progress);
    });
}

void TForm1::b3Click()
{
    guarded([&] {
        // Restore asks for confirmation before any file is chosen, and the dialog opens in the
        // data folder.
        if (!platform_->ListReady() || !platform_->ConfirmRestore())
            return;
        const QString file = AskRestoreFile(platform_->Config().dataDir);
        if (file.isEmpty())
            return;
        ProgressWindow progress(this, QStringLiteral("账套恢复"), QStringLiteral("正在恢复账套数据，请稍候……"));
        platform_->Restore(file, &progress);
    });
}

void TForm1::bsSkinButton1Click()
{
    guarded([&] { platform_->AddLatest(); });
}

void TForm1::b5Click()
{
    // Opens the support address with the desktop's default handler; this click has no guarded
    // wrapper.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(LocalSettings::SupportAddress)));
}

} // namespace bexwell

} // namespace tools
