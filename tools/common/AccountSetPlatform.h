#pragma once
// The work of the database platform tool, without its window: the account-set
// list in the catalogue database, the first installation, new sets made from
// a template database, renaming, deleting, backing up and restoring sets.
// Each operation says what it did through the Messages interface; server
// errors of the plain operations are thrown as DbError for the window to show.

#include "DataSet.h"
#include "PgTools.h"
#include "TDM.h"
#include <QString>
#include <functional>
#include <memory>
#include "ToolsNamespace.h"

namespace tools {

class ServerConnection;

struct PlatformConfig {
    ServerAddress server;   // the settings' login; its database is not used
    QString runMode;        // 单机, 局域网 or 互联网
    QString dataDir;        // the data folder (dump files), with a trailing '/'
    QString catalogDb;
    QString primaryDb;
    QString templateDb;
    QString maintenanceDb = QStringLiteral("postgres");

    // From the globals read out of the local settings row.
    static PlatformConfig FromSettings();
};

class AccountSetPlatform {
public:
    explicit AccountSetPlatform(const PlatformConfig &config);
    ~AccountSetPlatform();

    const PlatformConfig &Config() const { return cfg_; }
    // The list as loaded: 编号, 账套名称, 账套代码, 建账日期; its cursor is the chosen set.
    DataSet &List() { return list_; }
    bool ListLoaded() const { return list_.isActive(); }
    QString VersionText() const;

    // 打开: loads the list (nothing in the 互联网 run mode); false when it is not loaded.
    bool LoadList();
    // The guard of every operation on a set: false (after loading) when the list is closed or empty.
    bool ListReady();
    // 系统数据库: the first installation while no list is loaded, else attach the chosen set.
    void AttachOrInstall();
    void FirstInstall();
    void AttachAccountSet();
    // 添加最新版: puts the primary set into the list when it is missing.
    void AddLatest();
    // 新增账套, 修改名称, 删除账套: true when the change was made.
    bool NewSet(const QString &name);
    bool RenameSet(const QString &name);
    bool DeleteSet();
    // Backup and restore of the chosen set; the window asks for the file in
    // between. With progress they report what they do and can be stopped;
    // stopped (false, after saying so), the old backup file or the old set
    // stays as it was.
    QString ProposedBackupFile() const;
    bool Backup(const QString &file, PgTools::Progress *progress = nullptr);
    bool ConfirmRestore();
    bool Restore(const QString &file, PgTools::Progress *progress = nullptr);

    // The template that new sets are copied from, rebuilt when the schema changed.
    void EnsureTemplate();
    static QString SchemaFingerprint();
    bool DatabaseExists(const QString &name);
    int OtherSessions(const QString &name);
    void DropDatabase(const QString &name, bool endSessions);

    // Yes/No question titled 操作提示; true when the answer is No.
    static bool AskYesNo(const QString &text);

private:
    ServerAddress address(const QString &database) const;
    std::unique_ptr<ServerConnection> maintenance() const;
    void closeList();
    void createEmpty(const QString &name);
    void createFromTemplate(const QString &name);
    void renameDatabase(const QString &from, const QString &to);
    // Fills a fresh database under a passing name and gives it its name only when that worked.
    void buildDatabase(const QString &name, const std::function<void(const QString &)> &fill);
    bool restoreFile(const QString &database, const QString &file, PgTools::Progress *progress = nullptr);
    void applySchema(const QString &database, const QString &folder);
    // Puts the restored copy in the place of the set; false when the user keeps the set's sessions.
    bool swapIn(const QString &name, const QString &replacement);

    PlatformConfig cfg_;
    DataSet list_{QStringLiteral("Q1")};
    std::unique_ptr<ServerConnection> catalog_;
};

} // namespace tools
