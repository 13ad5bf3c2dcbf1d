/*
 * Carries out the account-set operations of the platform tool against a PostgreSQL server. The
 * list of sets lives in the catalogue database, read into list_ over the catalog_ connection, and
 * the list's cursor names the set that rename, delete, attach, backup and restore work on. New
 * databases are created under a passing name, filled, and renamed into place only once filling
 * worked; on a DbError the passing database is dropped and the error is rethrown. Server-wide
 * steps (create, rename, drop, session counts) each open their own connection to the maintenance
 * database. Outcomes are reported through Messages, and failures of the plain operations reach the
 * caller as DbError.
 */
#include "AccountSetPlatform.h"
#include "DatabaseName.h"
#include "Globals.h"
#include "Messages.h"
#include "PgTools.h"
#include "ServerConnection.h"
#include "Sql.h"
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>
#include "ToolsNamespace.h"

namespace tools {

namespace {

const QString kInfoTitle = QStringLiteral("提示信息");
// Prefix of the comment stored on the template database; followed by SchemaFingerprint(), it lets
// EnsureTemplate tell whether the template matches the shipped schema.
const QString kSchemaMark = QStringLiteral("korvane account schema ");

// A box without a title of its own.
void plain(const QString &text)
{
    Messages::current().info(text, false);
}

void titled(const QString &text)
{
    Messages::current().titled(kInfoTitle, text);
}

// A passing name next to a database: the name, a tag and a random part, within 63 bytes.
QString passingName(const QString &base, const QString &tag)
{
    // With tag "r" the suffix is '_' + "r" + 6 hex digits, 9 characters in all, so the base keeps
    // at most its first 54; the random digits keep two passing copies of the same name apart.
    const QString suffix = QLatin1Char('_') + tag + QUuid::createUuid().toString(QUuid::Id128).left(6);
    return base.left(63 - suffix.size()) + suffix;
}

} // namespace

PlatformConfig PlatformConfig::FromSettings()
{
    PlatformConfig c;
    c.server = TDM::AddressFromSettings(QString());
    c.runMode = G.RunMode;
    c.dataDir = G.AppDir + QStringLiteral("data/");
    c.catalogDb = QString::fromLatin1(CatalogDb);
    c.primaryDb = QString::fromLatin1(PrimaryAccountDb);
    c.templateDb = QStringLiteral("korvane_template");
    return c;
}

AccountSetPlatform::AccountSetPlatform(const PlatformConfig &config) : cfg_(config)
{
    // "C:/data" becomes "C:/data/", so later joins such as dataDir + code + ".bak" land inside the
    // folder; an empty dataDir stays empty and leaves bare file names.
    if (!cfg_.dataDir.isEmpty() && !cfg_.dataDir.endsWith(QLatin1Char('/')))
        cfg_.dataDir += QLatin1Char('/');
}

AccountSetPlatform::~AccountSetPlatform()
{
    closeList();
}

ServerAddress AccountSetPlatform::address(const QString &database) const
{
    // Keeps the configured login and replaces only the database, so one setting serves the
    // catalogue, each set and the maintenance database.
    ServerAddress a = cfg_.server;
    a.database = database;
    return a;
}

std::unique_ptr<ServerConnection> AccountSetPlatform::maintenance() const
{
    // Each call opens a separate connection that the caller owns; it ends with the caller's scope.
    return std::make_unique<ServerConnection>(address(cfg_.maintenanceDb));
}

void AccountSetPlatform::closeList()
{
    // The DataSet is closed and detached from its database before catalog_ is released, so it
    // never refers to a connection that is gone.
    list_.close();
    list_.setDatabase(QSqlDatabase());
    catalog_.reset();
}

QString AccountSetPlatform::VersionText() const
{
    if (cfg_.runMode == QStringLiteral("单机"))
        return QStringLiteral("本软件版本是单机版");
    if (cfg_.runMode == QStringLiteral("局域网"))
        return QStringLiteral("本软件版本是局域网");
    if (cfg_.runMode == QStringLiteral("互联网"))
        return QStringLiteral("本软件版本是互联网版");
    // An unknown run mode gives an empty version text.
    return QString();
}

bool AccountSetPlatform::AskYesNo(const QString &text)
{
    // The answer is inverted so that callers can write "if (AskYesNo(...)) return false;" and
    // abandon the operation on No.
    return !Messages::current().askYesNo(QStringLiteral("操作提示"), text);
}

// ---- the list ---------------------------------------------------------------

bool AccountSetPlatform::LoadList()
{
    if (cfg_.runMode == QStringLiteral("互联网"))
        return false;
    // The chosen row's 编号 is remembered so that the cursor returns to the same set after the
    // reload; 0 (no open list) skips the search below.
    const int keep = list_.isActive() ? list_.integer(QStringLiteral("编号")) : 0;
    closeList();
    try {
        catalog_ = std::make_unique<ServerConnection>(address(cfg_.catalogDb));
        // Rows whose 账套代码 is 网上提交 never appear; setUpdateTable keys edits on 编号, which RenameSet's
        // edit and post rely on.
        list_.openSql(catalog_->db(),
                      QStringLiteral("select 编号,账套名称,账套代码,建账日期 from sjkname where 账套代码<>? order by 编号"),
                      {QStringLiteral("网上提交")});
        list_.setUpdateTable(QStringLiteral("sjkname"), {QStringLiteral("编号")});
    } catch (const DbError &) {
        // After a failure the list stays closed, so ListLoaded() is false and AttachOrInstall
        // takes the first-installation path.
        closeList();
        plain(QStringLiteral("SQL数据库未安装或未附加系统所需数据库！"));
        return false;
    }
    // If the remembered row is gone, the loop finds nothing and the cursor stays where openSql put
    // it.
    for (int i = 0; keep && i < list_.recordCount(); ++i) {
        if (Sql::toInt(list_.valueAt(i, QStringLiteral("编号"))) == keep) {
            list_.setRecNo(i);
            break;
        }
    }
    return true;
}

bool AccountSetPlatform::ListReady()
{
    if (list_.isActive() && !list_.isEmpty())
        return true;
    // The reload lets the next click find a list, but this call still reports failure.
    titled(QStringLiteral("请先打开账套~!"));
    LoadList();
    return false;
}

// ---- installation and attaching ---------------------------------------------

void AccountSetPlatform::AttachOrInstall()
{
    if (!ListLoaded())
        FirstInstall();
    else
        AttachAccountSet();
}

void AccountSetPlatform::FirstInstall()
{
    // 1. the catalogue: from a shipped dump in the data folder, else from its schema
    bool catalogReady = false;
    try {
        // The catalogue is built only when it is missing; an existing one counts as ready and gets
        // the same success message.
        if (!DatabaseExists(cfg_.catalogDb)) {
            const QString dump = cfg_.dataDir + cfg_.catalogDb + QStringLiteral(".bak");
            buildDatabase(cfg_.catalogDb, [&](const QString &db) {
                if (QFileInfo(dump).isFile())
                    restoreFile(db, dump);
                else
                    applySchema(db, QStringLiteral(":/db/catalog"));
            });
            ServerConnection c(address(cfg_.catalogDb));
            // Only a freshly built catalogue gets today's date written into the 建账日期 of row 1.
            Sql::exec(c.db(), QStringLiteral("update sjkname set 建账日期=? where 编号=1"), {QDate::currentDate()});
        }
        catalogReady = true;
        titled(QStringLiteral("账套档案数据库附加成功~!"));
    } catch (const DbError &) {
        titled(QStringLiteral("账套档案数据库附加失败~!请检查SQL数据库平台是否正确安装。"));
    }

    // 2. the primary set: already there, or from a shipped dump
    const QString dump = cfg_.dataDir + cfg_.primaryDb + QStringLiteral(".bak");
    bool fromTemplate = false;
    try {
        if (DatabaseExists(cfg_.primaryDb)) {
            titled(QStringLiteral("重新附加正式帐数据库成功~!"));
        } else if (QFileInfo(dump).isFile()) {
            buildDatabase(cfg_.primaryDb, [&](const QString &db) { restoreFile(db, dump); });
            titled(QStringLiteral("重新附加正式帐数据库成功~!"));
        } else {
            fromTemplate = true;
        }
    } catch (const DbError &) {
        titled(QStringLiteral("重新附加正式帐数据库失败~!请检查SQL数据库平台是否正确安装。"));
        return;
    }

    // 3. otherwise a new, empty primary set from the template
    if (fromTemplate) {
        try {
            EnsureTemplate();
            createFromTemplate(cfg_.primaryDb);
        } catch (const DbError &) {
            titled(QStringLiteral("新安装时设置账套失败~!。"));
            return;
        }
        LoadList();
        plain(QStringLiteral("新套账增设成功"));
        return;
    }
    // A failed catalogue is not loaded, because LoadList would only add its own error message.
    if (catalogReady)
        LoadList();
}

void AccountSetPlatform::AttachAccountSet()
{
    try {
        // This and every other DbError below end in the same generic failure message; the error
        // text is not shown.
        if (list_.isEmpty())
            throw DbError(QStringLiteral("no account set chosen"));
        const QString code = list_.text(QStringLiteral("账套代码")).trimmed();
        DatabaseName::Quoted(code);
        const QString dump = cfg_.dataDir + code + QStringLiteral(".bak");
        // Attaching is only for a listed set whose database is missing and whose dump
        // dataDir/<code>.bak exists, e.g. code "ABC" needs dataDir + "ABC.bak".
        if (DatabaseExists(code))
            throw DbError(QStringLiteral("the database is there already"));
        if (!QFileInfo(dump).isFile())
            throw DbError(QStringLiteral("no dump file ") + dump);
        buildDatabase(code, [&](const QString &db) { restoreFile(db, dump); });
        titled(QStringLiteral("数据库附加成功~!"));
    } catch (const DbError &) {
        titled(QStringLiteral("数据库附加失败~!请检查SQL数据库平台是否正确安装。"));
    }
}

void AccountSetPlatform::AddLatest()
{
    if (cfg_.runMode == QStringLiteral("互联网"))
        return;
    bool added = false;
    try {
        ServerConnection c(address(cfg_.catalogDb));
        // lower() on both sides means a row whose code differs only in letter case counts as
        // present, so no second row is added.
        const int found = Sql::toInt(Sql::scalar(c.db(), QStringLiteral("select count(*) from sjkname where lower(账套代码)=lower(?)"),
                                                 {cfg_.primaryDb}));
        if (found == 0) {
            Sql::exec(c.db(), QStringLiteral("insert into sjkname(账套名称,账套代码,建账日期) values(?,?,?)"),
                      {QStringLiteral("恒远通(最新版)"), cfg_.primaryDb, QDate::currentDate()});
            added = true;
        }
    } catch (const DbError &) {
        // Any catalogue error, including a catalogue database that does not exist yet, gets this
        // message.
        titled(QStringLiteral("请先附加数据库~!"));
        return;
    }
    if (added) {
        LoadList();
        titled(QStringLiteral("成功添加最新版本数据库列表~!"));
    } else {
        titled(QStringLiteral("最新版本在数据列表忆存在~!"));
    }
}

// ---- keeping the list -------------------------------------------------------

bool AccountSetPlatform::NewSet(const QString &typedName)
{
    if (!ListReady())
        return false;
    const QString name = typedName.trimmed();
    // The duplicate test uses lower() and runs before the empty-name test.
    if (Sql::toInt(Sql::scalar(catalog_->db(), QStringLiteral("select count(*) from sjkname where lower(账套名称)=lower(?)"), {name})) > 0) {
        plain(QStringLiteral("账套名称已存在,请重新输入!"));
        return false;
    }
    if (name.isEmpty()) {
        plain(QStringLiteral("账套名称不能为空,请重新输入!"));
        return false;
    }
    if (AskYesNo(QStringLiteral("是否新增账套-") + name + QStringLiteral("?")))
        return false;

    // Run before the transaction so that the copy below is made from a template matching the
    // current schema; its DbError propagates to the caller.
    EnsureTemplate();
    const QDate today = QDate::currentDate();
    {
        // the row is committed only once its database exists
        const QSqlDatabase cat = catalog_->db();
        Transaction t(cat);
        // The number is drawn inside the transaction but a sequence never rolls back, so an
        // abandoned attempt leaves a gap in 编号. With n = 17 the code is "N", the day as eight
        // digits yyyyMMdd, then "17".
        const int n = Sql::toInt(Sql::scalar(cat, QStringLiteral("select nextval(pg_get_serial_sequence('sjkname','编号'))")));
        const QString code = QStringLiteral("N") + today.toString(QStringLiteral("yyyyMMdd")) + QString::number(n);
        Sql::exec(cat, QStringLiteral("insert into sjkname(编号,账套名称,账套代码,建账日期) values(?,?,?,?)"), {n, name, code, today});
        // If the copy throws, commit is never reached and the row is not committed.
        createFromTemplate(code);
        try {
            t.commit();
        } catch (const DbError &) {
            // A failed commit would leave a database with no row, so it is dropped (with force)
            // and the error passed on.
            DropDatabase(code, true);
            throw;
        }
    }
    LoadList();
    // The list is ordered by 编号 and the new row carries the latest sequence value, so the last row
    // is the new set.
    list_.last();
    plain(QStringLiteral("新套账增设成功"));
    return true;
}

bool AccountSetPlatform::RenameSet(const QString &typedName)
{
    if (!ListReady())
        return false;
    const QString name = typedName.trimmed();
    if (name.isEmpty()) {
        plain(QStringLiteral("账套名称不能为空,请重新输入!"));
        return false;
    }
    const int no = list_.integer(QStringLiteral("编号"));
    // The chosen row itself is excluded, so a name that only changes letter case is accepted.
    if (Sql::toInt(Sql::scalar(catalog_->db(), QStringLiteral("select count(*) from sjkname where lower(账套名称)=lower(?) and 编号<>?"),
                               {name, no})) > 0) {
        plain(QStringLiteral("账套名称已存在,请重新输入!"));
        return false;
    }
    if (AskYesNo(QStringLiteral("是否修改账套-") + list_.text(QStringLiteral("账套名称")) + QStringLiteral("?")))
        return false;
    // Only the display name changes; 账套代码, and with it the database name, stays the same. On a
    // failed post, cancel drops the edit before the error is rethrown.
    list_.edit();
    list_.setValue(QStringLiteral("账套名称"), name);
    try {
        list_.post();
    } catch (const DbError &) {
        list_.cancel();
        throw;
    }
    return true;
}

bool AccountSetPlatform::DeleteSet()
{
    if (!ListReady())
        return false;
    const QString code = list_.text(QStringLiteral("账套代码")).trimmed();
    const QString name = list_.text(QStringLiteral("账套名称"));
    const int no = list_.integer(QStringLiteral("编号"));
    // Sets are protected by code (VOZI or the primary set, in any letter case) and by 编号 1 and 2.
    if (code.compare(QStringLiteral("VOZI"), Qt::CaseInsensitive) == 0 || code.compare(cfg_.primaryDb, Qt::CaseInsensitive) == 0) {
        plain(QStringLiteral("系统必需账套，不能删除!"));
        return false;
    }
    if (no == 1 || no == 2) {
        plain(QStringLiteral("系统数据，不能删除!"));
        return false;
    }
    if (AskYesNo(QStringLiteral("是否删除账套-") + name + QStringLiteral("? 请在执行删除前先备份，以免数据永久掉失!")))
        return false;
    DatabaseName::Quoted(code);
    // Sessions are counted after the confirmation; with none, the drop runs without force, and a
    // session opened in the meantime makes it throw, which leaves the row in place.
    const int others = OtherSessions(code);
    if (others > 0 && AskYesNo(QStringLiteral("账套-") + name + QStringLiteral(" 还有 ") + QString::number(others) +
                               QStringLiteral(" 个连接正在使用,删除将断开这些连接,是否继续?")))
        return false;
    // the database first: a drop that fails leaves the set listed and reachable
    DropDatabase(code, others > 0);
    // The row is removed only after the drop succeeded.
    Sql::exec(catalog_->db(), QStringLiteral("delete from sjkname where 编号=?"), {no});
    LoadList();
    plain(QStringLiteral("删除数据库成功"));
    return true;
}

// ---- backup and restore -----------------------------------------------------

QString AccountSetPlatform::ProposedBackupFile() const
{
    QString name = list_.isActive() && !list_.isEmpty() ? list_.text(QStringLiteral("账套名称")).trimmed() : QString();
    // A name "A/B" becomes "A_B", so the file stays in the data folder; with no list the name is
    // empty and the file is named by the date alone.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return cfg_.dataDir + name + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".bak");
}

bool AccountSetPlatform::Backup(const QString &file, PgTools::Progress *progress)
{
    // The database dumped is the one named by the cursor's 账套代码.
    const QString code = list_.text(QStringLiteral("账套代码")).trimmed();
    DatabaseName::Quoted(code);
    const PgTools::Result r = PgTools::Dump(address(code), file, progress);
    if (r.cancelled) {
        titled(QStringLiteral("账套备份已取消，原有备份文件保持不变~!"));
        return false;
    }
    // A failed dump throws with the tool's own error text.
    if (!r.ok)
        throw DbError(r.errorText);
    titled(QStringLiteral("账套备份成功~!"));
    return true;
}

bool AccountSetPlatform::ConfirmRestore()
{
    return !AskYesNo(QStringLiteral("是否还原-") + list_.text(QStringLiteral("账套名称")) + QStringLiteral(" 的账套数据"));
}

bool AccountSetPlatform::Restore(const QString &file, PgTools::Progress *progress)
{
    const QString code = list_.text(QStringLiteral("账套代码")).trimmed();
    DatabaseName::Quoted(code);
    // Checked before anything is created on the server.
    if (!QFileInfo(file).isFile())
        throw DbError(QStringLiteral("备份文件不存在：") + file);
    // into a new database first: the set stays as it is unless the whole file restores
    const QString fresh = passingName(code, QStringLiteral("r"));
    createEmpty(fresh);
    try {
        if (!restoreFile(fresh, file, progress)) {
            DropDatabase(fresh, true);
            titled(QStringLiteral("账套恢复已取消，原有账套数据保持不变~!"));
            return false;
        }
        // A set whose database is missing takes the restored copy by a plain rename; otherwise the
        // copy is swapped in. If the user keeps the sessions, the copy is dropped and false is
        // returned without a message.
        if (!DatabaseExists(code))
            renameDatabase(fresh, code);
        else if (!swapIn(code, fresh)) {
            DropDatabase(fresh, true);
            return false;
        }
    } catch (const DbError &) {
        // Any DbError from restoring, renaming or swapping drops the copy, leaving the set as it
        // was unless the swap committed.
        DropDatabase(fresh, true);
        throw;
    }
    titled(QStringLiteral("数据库恢复成功~!"));
    return true;
}

bool AccountSetPlatform::swapIn(const QString &name, const QString &replacement)
{
    const int others = OtherSessions(name);
    if (others > 0 && AskYesNo(QStringLiteral("账套-") + list_.text(QStringLiteral("账套名称")) + QStringLiteral(" 还有 ") +
                               QString::number(others) + QStringLiteral(" 个连接正在使用,恢复将断开这些连接,是否继续?")))
        return false;
    // The current database is moved aside to this name and dropped only after both renames
    // committed.
    const QString old = passingName(name, QStringLiteral("o"));
    auto m = maintenance();
    for (int attempt = 0;; ++attempt) {
        // Sessions are ended again on every attempt, because clients may reconnect between tries;
        // this connection is excluded by pg_backend_pid().
        if (others > 0)
            Sql::exec(m->db(), QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where datname=? and pid<>pg_backend_pid()"),
                      {name});
        try {
            // both names change together or neither does
            Transaction t(m->db());
            Sql::exec(m->db(), QStringLiteral("alter database %1 rename to %2").arg(DatabaseName::Quoted(name), DatabaseName::Quoted(old)));
            Sql::exec(m->db(), QStringLiteral("alter database %1 rename to %2").arg(DatabaseName::Quoted(replacement), DatabaseName::Quoted(name)));
            t.commit();
            break;
        } catch (const DbError &) {
            // ended sessions take a moment to go
            if (attempt >= 50)
                throw;
            QThread::msleep(100);
        }
    }
    DropDatabase(old, true);
    return true;
}

// ---- databases on the server ------------------------------------------------

bool AccountSetPlatform::DatabaseExists(const QString &name)
{
    auto m = maintenance();
    // Compares datname exactly, with letter case, unlike the lower() comparisons used on the
    // catalogue.
    return Sql::toInt(Sql::scalar(m->db(), QStringLiteral("select count(*) from pg_database where datname=?"), {name})) > 0;
}

int AccountSetPlatform::OtherSessions(const QString &name)
{
    auto m = maintenance();
    return Sql::toInt(Sql::scalar(m->db(), QStringLiteral("select count(*) from pg_stat_activity where datname=? and pid<>pg_backend_pid()"),
                                  {name}));
}

void AccountSetPlatform::DropDatabase(const QString &name, bool endSessions)
{
    auto m = maintenance();
    // "if exists" turns dropping an absent database into a no-op, so the cleanup paths do not
    // throw a second error; "with (force)" ends the database's sessions first.
    Sql::exec(m->db(), QStringLiteral("drop database if exists %1%2")
                           .arg(DatabaseName::Quoted(name), endSessions ? QStringLiteral(" with (force)") : QString()));
}

void AccountSetPlatform::createEmpty(const QString &name)
{
    auto m = maintenance();
    // Copying template0 with UTF8 gives an empty database whose content and encoding do not depend
    // on template1, a clean target for pg_restore and the schema scripts.
    Sql::exec(m->db(), QStringLiteral("create database %1 template template0 encoding 'UTF8'").arg(DatabaseName::Quoted(name)));
}

void AccountSetPlatform::createFromTemplate(const QString &name)
{
    auto m = maintenance();
    // PostgreSQL refuses to copy a template while other sessions are connected to it; that refusal
    // arrives here as DbError.
    Sql::exec(m->db(), QStringLiteral("create database %1 template %2").arg(DatabaseName::Quoted(name), DatabaseName::Quoted(cfg_.templateDb)));
}

void AccountSetPlatform::renameDatabase(const QString &from, const QString &to)
{
    auto m = maintenance();
    Sql::exec(m->db(), QStringLiteral("alter database %1 rename to %2").arg(DatabaseName::Quoted(from), DatabaseName::Quoted(to)));
}

void AccountSetPlatform::buildDatabase(const QString &name, const std::function<void(const QString &)> &fill)
{
    DatabaseName::Quoted(name);
    const QString fresh = passingName(name, QStringLiteral("n"));
    createEmpty(fresh);
    try {
        // fill receives the passing name; the real name is given only after fill returned without
        // an error.
        fill(fresh);
        renameDatabase(fresh, name);
    } catch (const DbError &) {
        DropDatabase(fresh, true);
        throw;
    }
}

bool AccountSetPlatform::restoreFile(const QString &database, const QString &file, PgTools::Progress *progress)
{
    // the restored objects belong to the login that restores them
    const PgTools::Result r = PgTools::Run(QStringLiteral("pg_restore"),
                                           {QStringLiteral("--exit-on-error"), QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                            QStringLiteral("--dbname=") + database, file},
                                           address(database), {}, progress);
    // A stopped run is reported as false rather than thrown.
    if (r.cancelled)
        return false;
    if (!r.ok)
        throw DbError(r.errorText);
    return true;
}

void AccountSetPlatform::applySchema(const QString &database, const QString &folder)
{
    QDir dir(folder);
    // Scripts run in file-name order, each handed to psql as input ("-f -"); -X skips the user's
    // psqlrc and ON_ERROR_STOP=1 makes the first failing statement a failed run.
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("cannot read ") + file.fileName());
        const PgTools::Result r = PgTools::Run(QStringLiteral("psql"),
                                               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                                QStringLiteral("-f"), QStringLiteral("-")},
                                               address(database), file.readAll());
        if (!r.ok)
            throw DbError(f + QStringLiteral(": ") + r.errorText);
    }
}

QString AccountSetPlatform::SchemaFingerprint()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    QDir dir(QStringLiteral(":/db/account"));
    // Name, a NUL separator and content are hashed per file in name order, so an edited, added,
    // removed or renamed script changes the result; files that cannot be opened are skipped.
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly)) {
            h.addData(f.toUtf8());
            h.addData(QByteArrayView("\0", 1));
            h.addData(file.readAll());
        }
    }
    return QString::fromLatin1(h.result().toHex());
}

void AccountSetPlatform::EnsureTemplate()
{
    const QString mark = kSchemaMark + SchemaFingerprint();
    const QString tpl = cfg_.templateDb;
    DatabaseName::Quoted(tpl);
    {
        auto m = maintenance();
        // coalesce turns a template without a comment into '', which never equals the mark.
        QSqlQuery q = Sql::exec(m->db(), QStringLiteral("select coalesce(shobj_description(oid,'pg_database'),'') from pg_database where datname=?"), {tpl});
        if (q.next() && q.value(0).toString() == mark)
            return;
    }
    // built under a passing name; the old template goes only once the new one is complete
    const QString fresh = passingName(tpl, QStringLiteral("n"));
    createEmpty(fresh);
    try {
        applySchema(fresh, QStringLiteral(":/db/account"));
        // The old template is dropped without force; if it still has sessions the drop throws, the
        // new copy is dropped, and the old template remains.
        if (DatabaseExists(tpl))
            DropDatabase(tpl, false);
        renameDatabase(fresh, tpl);
    } catch (const DbError &) {
        DropDatabase(fresh, true);
        throw;
    }
    auto m = maintenance();
    // COMMENT takes no bind parameters, so the server's format() quotes the name (%I) and the mark
    // (%L) into the statement. Should this step fail, the template stays unmarked and is rebuilt
    // on the next call.
    const QString comment = Sql::scalar(m->db(), QStringLiteral("select format('comment on database %I is %L', ?::text, ?::text)"), {tpl, mark}).toString();
    Sql::exec(m->db(), comment);
}

} // namespace tools
