#include "TDM.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Sql.h"
#include "Messages.h"
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QSqlError>
#include <QTimer>
#include <QUuid>

namespace core {

TDM *DM = nullptr;

namespace {

// Partner columns that keep a contact in use, in the order they are asked.
struct PartnerColumn {
    const char *table;
    const char *column;
};
const PartnerColumn partnerColumns[] = {
    {"借贷结算", "往来单位"},
    {"POS主表", "客户编号"},
    {"采订主表", "供应商"},
    {"销订主表", "客户编号"},
    {"维护资料", "客户编号"},
    {"业务外包", "客户编号"},
    {"业务外包", "外包单位"},
    {"品牌档案", "客户编号"},
    {"返修管理", "客户编号"},
    {"返修管理", "物流"},
    {"返修管理", "返修商"},
    // documents that name the partner too: deleting it would lose them from every list
    {"销售主表", "客户编号"},
    {"采购主表", "供应商"},
    {"采退主表", "供应商"},
    {"销退主表", "客户编号"},
    {"付款主表", "往来单位"},
    {"收款主表", "往来单位"},
    {"预付管理", "往来单位"},
    {"往来挂账", "往来单位"},
};

bool truthy(const QVariant &v)
{
    return Sql::toInt(v) != 0;
}

} // namespace

TDM::TDM(QObject *parent) : QObject(parent)
{
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    con1Name_ = QStringLiteral("CON1-") + tag;
    con2Name_ = QStringLiteral("CON2-") + tag;
    QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), con1Name_);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), con2Name_);

    const QSqlDatabase c1 = QSqlDatabase::database(con1Name_, false);
    const QSqlDatabase c2 = QSqlDatabase::database(con2Name_, false);
    for (DataSet *q : {&Query, &QUser, &QMain, &Qdepar, &Qware, &Qbank, &Qjob, &Qemp, &Qtxl, &QBatch,
                       &Qfpro, &Qczy, &Qjstype, &Qincome, &Qinout, &Qyflb})
        q->setDatabase(c1);
    Query2.setDatabase(c2);

    QUser.setSql(QStringLiteral("select * from userfiles order by userid"));
    QMain.setSql(QStringLiteral("select shop,shopid,phone,address,name,lxrgxint,spgxint,kdfsint,gxbaostr from 企业体系 order by shopid"));
    Qdepar.setSql(QStringLiteral("select * from 部门资料 order by shopid,编号"));
    Qware.setSql(QStringLiteral("select * from 企业仓库 order by shopid,编号"));
    Qbank.setSql(QStringLiteral("select * from 账户资料 order by shopid,编号"));
    Qjob.setSql(QStringLiteral("select * from 部门职位 order by 编号"));
    Qemp.setSql(QStringLiteral("select shopid,离职,编号,名字,部门代码 from 雇员资料 order by 编号"));
    Qtxl.setSql(QStringLiteral("select shopid,stop,编号,类别,名称 from 联系资料 order by 类别,名称"));
    Qfpro.setSql(QStringLiteral("select 商品编号,料号,品名,类别,规格,产地,停用,进价,平均价,销售价,贵宾价,其它价,单位,散单位,散比例,库存,保修期,关联,助记码,条形码,打折 from 商品资料 order by 类别,品名"));
    Qczy.setSql(QStringLiteral("select userid as 编号,name as 操作员 from userfiles order by userid"));
    Qjstype.setSql(QStringLiteral("select * from 公共数据 where 类别=7 order by 排列编号"));
    Qincome.setSql(QStringLiteral("select * from 会计科目 where 对应业务=90306 order by 科目编号"));
    Qinout.setSql(QStringLiteral("select * from 会计科目 where 对应业务=90307 order by 科目编号"));
    Qyflb.setSql(QStringLiteral("select 编号,类别名字 from 公共数据 where 类别=6 order by 排列编号"));
}

TDM::~TDM()
{
    TempQuery.reset();
    for (DataSet *q : {&Query, &Query2, &QUser, &QMain, &Qdepar, &Qware, &Qbank, &Qjob, &Qemp, &Qtxl,
                       &QBatch, &Qfpro, &Qczy, &Qjstype, &Qincome, &Qinout, &Qyflb}) {
        q->close();
        q->setDatabase(QSqlDatabase());
    }
    {
        QSqlDatabase c1 = QSqlDatabase::database(con1Name_, false);
        c1.close();
        QSqlDatabase c2 = QSqlDatabase::database(con2Name_, false);
        c2.close();
    }
    QSqlDatabase::removeDatabase(con1Name_);
    QSqlDatabase::removeDatabase(con2Name_);
    if (DM == this)
        DM = nullptr;
}

ServerAddress TDM::AddressFromSettings(const QString &database)
{
    ServerAddress a;
    // The single-user mode works on the server of this machine, reached on loopback.
    a.host = G.RunMode == QStringLiteral("单机") || G.ServerName.isEmpty() ? QStringLiteral("127.0.0.1") : G.ServerName;
    bool ok = false;
    int port = G.ServerPort.trimmed().toInt(&ok);
    a.port = ok && port > 0 ? port : 5432;
    a.user = G.DbUser;
    a.password = G.DbPassword;
    a.database = database;
    // The local network takes TLS whenever the server offers it; over the
    // Internet the server must prove its name with a certificate that chains
    // to the root certificate kept in this machine's settings. No setting
    // lowers either.
    if (G.RunMode == QStringLiteral("局域网")) {
        a.sslMode = QStringLiteral("prefer");
    } else if (G.RunMode == QStringLiteral("互联网")) {
        a.sslMode = QStringLiteral("verify-full");
        a.rootCert = LocalSettings::RootCertPath(G.AppDir);
    }
    return a;
}

ServerAddress TDM::AddressOf(const QString &database) const
{
    ServerAddress a = con1Address_;
    a.database = database;
    return a;
}

void TDM::DataModuleCreate()
{
    QSqlDatabase::database(con1Name_, false).close();
    SetLocalFile(G.LocalDbPath);
    if (G.RunMode == QStringLiteral("单机")) {
        G.ServerName = G.ComputerName;
        G.MachineNo = 1;
    }
    SetBusinessAddress(AddressFromSettings(G.DbName.isEmpty() ? QString::fromLatin1(PrimaryAccountDb) : G.DbName));
}

QSqlDatabase TDM::CON1() const
{
    openConnection(con1Name_);
    return QSqlDatabase::database(con1Name_, false);
}

QSqlDatabase TDM::CON2() const
{
    openConnection(con2Name_);
    return QSqlDatabase::database(con2Name_, false);
}

void TDM::SetBusinessAddress(const ServerAddress &a)
{
    con1Address_ = a;
    con1Opened_ = false;
    QSqlDatabase c = QSqlDatabase::database(con1Name_, false);
    ApplyServerAddress(c, a);
}

namespace {

QString connInfoValue(const QString &value)
{
    // the driver turns every ';' of the options into a blank, so the path is
    // quoted as a libpq value and a ';' in it cannot be passed at all
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

} // namespace

void ApplyServerAddress(QSqlDatabase &db, const ServerAddress &a, int connectTimeout)
{
    db.close();
    db.setHostName(a.host);
    db.setPort(a.port);
    db.setUserName(a.user);
    db.setPassword(a.password);
    db.setDatabaseName(a.database);
    // a server that is off answers nothing: keepalives find an idle dead
    // connection within about half a minute instead of the system's two hours,
    // and a statement sent to it is given up after 15 seconds
    QString options = QStringLiteral("connect_timeout=%1;application_name=Korvane;"
                                     "keepalives=1;keepalives_idle=10;keepalives_interval=5;keepalives_count=3;"
                                     "tcp_user_timeout=15000")
                          .arg(connectTimeout);
    if (!a.sslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + a.sslMode;
    if (!a.rootCert.isEmpty())
        options += QStringLiteral(";sslrootcert=") + connInfoValue(a.rootCert);
    db.setConnectOptions(options);
}

QString TlsRefusal(const ServerAddress &a, const QString &error)
{
    // libpq's words for a failed encryption: the root certificate missing, the
    // chain or the host name not verified, a server without TLS where it is
    // required, a broken handshake. A refused password or a missing database
    // say none of them.
    if (!error.contains(QLatin1String("certificate")) && !error.contains(QLatin1String("SSL")))
        return QString();
    const QString server = a.host + QLatin1Char(':') + QString::number(a.port);
    if (a.sslMode == QStringLiteral("verify-full") && !QFileInfo::exists(a.rootCert))
        return QStringLiteral("(5)本机没有服务器【") + server + QStringLiteral("】的根证书，不能建立加密连接~!请向管理员索取服务器的根证书(root.crt)，用连接设置程序导入后再登陆。");
    return QStringLiteral("(5)服务器【") + server + QStringLiteral("】的证书未通过验证，加密连接被拒绝~!请检查服务器名称是否正确，或向管理员索取服务器的根证书(root.crt)重新导入。");
}

void TDM::SetLocalFile(const QString &path)
{
    QSqlDatabase c = QSqlDatabase::database(con2Name_, false);
    c.close();
    c.setDatabaseName(path);
    c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
}

namespace {

// A server that does not answer (a machine that is off) keeps an attempt to
// connect waiting until the connect timeout. In the window's thread the same
// attempt runs first on a worker; when it takes longer than a moment, the
// windows go on repainting while it waits (input waits, so nothing starts
// twice). A server that answers is opened at once with no event handled in
// between. The connection itself is opened only when the server answered.
// The error is the driver's text of the failed attempt.
QString tryFromWorker(const QSqlDatabase &c)
{
    static bool trying = false;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (trying || !app || QThread::currentThread() != app->thread() || c.driverName() != QStringLiteral("QPSQL"))
        return QString();
    trying = true;
    const QString original = c.connectionName();
    const QString probe = original + QStringLiteral("-trial");
    QString failure;
    QThread *worker = QThread::create([&] {
        {
            QSqlDatabase p = QSqlDatabase::cloneDatabase(original, probe);
            if (!p.open())
                failure = p.lastError().text();
            p.close();
        }
        QSqlDatabase::removeDatabase(probe);
    });
    QEventLoop wait;
    QObject::connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    if (!worker->wait(QDeadlineTimer(1000))) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
        worker->wait();
    }
    delete worker;
    trying = false;
    return failure;
}

} // namespace

void OpenConnection(QSqlDatabase db)
{
    const QString unreachable = tryFromWorker(db);
    if (!unreachable.isEmpty())
        throw DbError(unreachable);
    if (!db.open())
        throw DbError(db.lastError().text());
}

void TDM::openConnection(const QString &name) const
{
    QSqlDatabase c = QSqlDatabase::database(name, false);
    if (c.isOpen())
        return;
    OpenConnection(c);
    if (name == con1Name_)
        con1Opened_ = true;
    if (c.driverName() == QStringLiteral("QPSQL")) {
        // statements stop after 15 seconds, as the original command time-out; a
        // row another workstation holds is waited for a few seconds only, then
        // the save ends with its message
        QSqlQuery q(c);
        q.exec(QStringLiteral("set statement_timeout = 15000"));
        q.exec(QStringLiteral("set lock_timeout = %1").arg(LockTimeoutMs));
    } else if (c.driverName() == QStringLiteral("QSQLITE")) {
        // the scratch tables take a write per scanned or picked line: a write-ahead
        // log without a disk flush per statement keeps that instant, and the file
        // stays consistent after a crash (at worst the last lines are lost)
        QSqlQuery q(c);
        q.exec(QStringLiteral("pragma journal_mode=wal"));
        q.exec(QStringLiteral("pragma synchronous=normal"));
    }
}

bool TDM::ConnectionLost() const
{
    QSqlDatabase c = QSqlDatabase::database(con1Name_, false);
    if (!c.isValid())
        return false;
    // the driver closes a connection whose server went away at the first
    // statement that finds it so
    if (!c.isOpen())
        return con1Opened_;
    // a trivial statement tells a broken connection from a refused statement;
    // the client's own errors (no connection, server closed it) carry no SQLSTATE
    QSqlQuery q(c);
    if (q.exec(QStringLiteral("select 1")))
        return false;
    const QString state = q.lastError().nativeErrorCode().trimmed();
    return state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P"));
}

bool TDM::Reconnect()
{
    QSqlDatabase c = QSqlDatabase::database(con1Name_, false);
    c.close();
    try {
        openConnection(con1Name_);
        return true;
    } catch (const DbError &) {
        // told once: the next actions open it quietly when the server is back
        con1Opened_ = false;
        return false;
    }
}

bool TDM::AnswerLostConnection(const QString &context)
{
    if (!ConnectionLost())
        return false;
    // one question per failed action: the handlers further up see the same failure
    if (askingReconnect_ || reconnectAnswered_)
        return true;
    askingReconnect_ = true;
    const bool cancelled = Messages::AskCancelled(context + QStringLiteral("与数据库服务器的连接已断开,是否重新连接？"));
    askingReconnect_ = false;
    reconnectAnswered_ = true;
    QTimer::singleShot(0, this, [this] { reconnectAnswered_ = false; });
    if (cancelled)
        return true;
    if (Reconnect())
        Messages::ShowInfo(QStringLiteral("已重新连接数据库服务器,请再操作一次~!"));
    else
        Messages::ShowInfo(QStringLiteral("重新连接数据库服务器失败,请检查网络或服务器是否已经启动~!"));
    return true;
}

QString TDM::NewWriteToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void TDM::RecordWriteToken(const QString &token, const QString &no, const QString &action)
{
    ExecSql(QStringLiteral("insert into 提交令牌(令牌,单号,动作) values(?,?,?)"), {token, no, action});
}

QString TDM::SettleWriteToken(const QString &token)
{
    if (ConnectionLost() && !Reconnect())
        throw DbError(QStringLiteral("the server cannot be reached"));
    // taking the token waits for a transaction that holds it still: its commit
    // makes the token taken, its rollback leaves it to this spent row
    QSqlQuery q = Sql::exec(CON1(), QStringLiteral("insert into 提交令牌(令牌,单号,动作) values(?,null,'未提交') "
                                                   "on conflict (令牌) do nothing returning 令牌"),
                            {token});
    if (q.next())
        return QString();
    return Sql::scalar(CON1(), QStringLiteral("select coalesce(单号,'') from 提交令牌 where 令牌=? and 动作<>'未提交'"), {token})
        .toString();
}

TDM::WriteOutcome TDM::SettlePendingToken(QString &token, QString &storedNo)
{
    if (token.isEmpty())
        return WriteOutcome::NotStored;
    try {
        storedNo = SettleWriteToken(token);
    } catch (const DbError &e) {
        if (!AnswerLostConnection())
            Messages::ShowSubmitFailed(e);
        return WriteOutcome::Unknown;
    }
    token.clear();
    return storedNo.isEmpty() ? WriteOutcome::NotStored : WriteOutcome::Stored;
}

TDM::WriteOutcome TDM::OutcomeAfterFailure(const DbError &error, QString &token, QString &storedNo, const QString &unsaved)
{
    // nothing was changed: another workstation held the row too long
    if (error.timedOut()) {
        token.clear();
        Messages::ShowLockedElsewhere();
        return WriteOutcome::NotStored;
    }
    const bool lost = ConnectionLost();
    try {
        storedNo = SettleWriteToken(token);
    } catch (const DbError &) {
        // the server is gone: whether the work reached it is told at the next try
        Messages::ShowInfo(QStringLiteral("与数据库服务器的连接已断开,不能确认单据是否已经提交。请在服务器恢复后再按一次：已经提交的单据不会重复保存~!"));
        return WriteOutcome::Unknown;
    }
    token.clear();
    if (!storedNo.isEmpty())
        return WriteOutcome::Stored;
    if (lost)
        Messages::ShowInfo(QStringLiteral("与数据库服务器的连接已断开,") + unsaved + QStringLiteral("。连接已经恢复,请再按一次~!"));
    else
        Messages::ShowSubmitFailed(error);
    return WriteOutcome::NotStored;
}

void TDM::OpenIfClosed(DataSet &q)
{
    if (q.isActive())
        return;
    if (!q.database().isValid())
        q.setDatabase(CON1());
    openConnection(q.database().connectionName());
    q.open();
}

void TDM::OpenSql(DataSet &q, const QString &sql, const QVariantList &params)
{
    // a form's own query works on the business database unless told otherwise
    if (!q.database().isValid())
        q.setDatabase(CON1());
    openConnection(q.database().connectionName());
    q.close();
    q.setSql(sql, params);
    q.open();
}

bool TDM::OpenTempQuery(const QString &sql, const QVariantList &params)
{
    TempQuery = std::make_unique<DataSet>(QStringLiteral("TempQuery"));
    try {
        TempQuery->openSql(CON1(), sql, params);
        return true;
    } catch (const DbError &e) {
        TempQuery.reset();
        Messages::ShowReadFailed(e);
        return false;
    }
}

void TDM::ExecSql(const QString &sql, const QVariantList &params)
{
    Sql::exec(CON1(), sql, params);
}

void TDM::ExecLocalSql(const QString &sql, const QVariantList &params)
{
    Sql::exec(CON2(), sql, params);
}

int TDM::LookupInt(const QString &field, const QString &table, const QString &keyColumn, const QVariant &keyValue)
{
    QSqlQuery q = Sql::exec(CON1(), QStringLiteral("select %1 from %2 where %3=? limit 1")
                                        .arg(Sql::ident(field), Sql::ident(table), Sql::ident(keyColumn)),
                            {keyValue});
    return q.next() ? Sql::toInt(q.value(0)) : 0;
}

void TDM::DeleteByKey(const QString &table, const QString &keyColumn, const QVariant &keyValue)
{
    ExecSql(QStringLiteral("delete from %1 where %2=?").arg(Sql::ident(table), Sql::ident(keyColumn)), {keyValue});
}

void TDM::ClearTable(const QString &table)
{
    ExecSql(QStringLiteral("delete from %1").arg(Sql::ident(table)));
}

void TDM::ClearLocalTable(const QString &table)
{
    ExecLocalSql(QStringLiteral("delete from %1").arg(Sql::ident(table)));
}

void TDM::DeleteQueryRows(const QString &table, const QString &where, const QVariantList &params)
{
    // one statement: the row triggers still see every deleted row
    ExecSql(QStringLiteral("delete from %1 where %2").arg(Sql::ident(table), where), params);
}

bool TDM::RecordExists(const QString &table, const QString &field, int value)
{
    OpenSql(Query, QStringLiteral("select * from %1 where %2=? limit 1").arg(Sql::ident(table), Sql::ident(field)), {value});
    return !Query.isEmpty();
}

bool TDM::FindGoodsByCode(const QString &text)
{
    if (text.isEmpty())
        return false;
    OpenSql(Qfpro,
            QStringLiteral("select 商品编号,料号,品名,类别,规格,产地,停用,进价,平均价,销售价,贵宾价,其它价,单位,散单位,散比例,库存,保修期,关联,助记码,条形码,打折 "
                           "from 商品资料 where 停用=0 and (条形码=? or 助记码 ilike ? or 品名 ilike ?) order by 类别,品名"),
            {text, Sql::likeContains(text), Sql::likeContains(text)});
    return true;
}

bool TDM::ContactInUse(const QString &contactId)
{
    G.LastId = contactId.trimmed().toInt();
    for (const PartnerColumn &pc : partnerColumns) {
        if (RecordExists(QString::fromUtf8(pc.table), QString::fromUtf8(pc.column), G.LastId)) {
            Messages::ShowInfo(QStringLiteral("系统业务已有本联系人数据,不能删除"));
            return true;
        }
    }
    return false;
}

void TDM::PostStockBatch(DataSet &source, int direction, int warehouse, int withOrderNo)
{
    ClearTable(QStringLiteral("lskcb"));
    const bool withOrder = withOrderNo != 0;
    const QString sql = direction == 1
        ? QStringLiteral("insert into lskcb(商品编号,加数量,仓库,价格,单号,订单号) values(?,?,?,?,?,?)")
        : QStringLiteral("insert into lskcb(商品编号,减数量,仓库,价格,单号,订单号) values(?,?,?,?,?,?)");
    for (source.first(); !source.eof(); source.next()) {
        ExecSql(sql, {source.value(QStringLiteral("商品编号")),
                      source.money(QStringLiteral("数量")).toVariant(),
                      warehouse,
                      source.money(QStringLiteral("价格")).toVariant(),
                      source.value(QStringLiteral("单号")),
                      withOrder ? source.value(QStringLiteral("订单号")) : QVariant()});
    }
}

void TDM::CopyDetailRows(DataSet &source, DataSet &target, int goodsInfo, int packing, int remark,
                         int cost, int sales, int warranty)
{
    CopyDetailRows(source, target, goodsInfo, packing, remark, cost, sales, warranty, {});
}

void TDM::CopyDetailRows(DataSet &source, DataSet &target, int goodsInfo, int packing, int remark,
                         int cost, int sales, int warranty, const QStringList &moreFields)
{
    QStringList names{QStringLiteral("单号"), QStringLiteral("商品编号"), QStringLiteral("数量"), QStringLiteral("价格")};
    auto add = [&](int flag, std::initializer_list<const char *> group) {
        if (flag == 1)
            for (const char *n : group)
                names << QString::fromUtf8(n);
    };
    add(goodsInfo, {"品名", "类别", "单位", "规格", "料号", "条形码"});
    add(packing, {"件数", "件数量", "件单位"});
    add(remark, {"备注"});
    add(cost, {"成本"});
    add(sales, {"进价", "折扣", "折扣金额", "实收金额", "订单号"});
    add(warranty, {"质保期", "质保天"});
    for (const QString &f : moreFields)
        if (!names.contains(f))
            names << f;
    for (source.first(); !source.eof(); source.next()) {
        target.append();
        for (const QString &n : names)
            target.setValue(n, source.value(n));
        target.post();
    }
}

void TDM::LoadContact(const QString &contactId)
{
    bool ok = false;
    const int id = contactId.trimmed().toInt(&ok);
    const bool found = ok && OpenTempQuery(QStringLiteral("select 名称,联系人,电话,地址,VIP号,积分,欠款,预付款 from 联系资料 where 编号=?"), {id})
                       && !TempQuery->isEmpty();
    if (!found) {
        G.TmpText1.clear();
        G.TmpText2.clear();
        G.TmpText3.clear();
        G.TmpText4.clear();
        G.TmpText5.clear();
        G.ContactPoints = 0;
        // an unknown partner has no prepayment to draw on
        G.ContactPrepaid = Money();
        return;
    }
    DataSet &t = *TempQuery;
    G.TmpText1 = t.text(QStringLiteral("名称"));
    G.TmpText2 = t.text(QStringLiteral("联系人"));
    G.TmpText3 = t.text(QStringLiteral("电话"));
    G.TmpText4 = t.text(QStringLiteral("地址"));
    G.TmpText5 = t.text(QStringLiteral("VIP号"));
    G.ContactPoints = t.integer(QStringLiteral("积分"));
    G.ContactPrepaid = t.money(QStringLiteral("预付款"));
}

void TDM::SaveAccountFlow(const QString &billNo, const QString &category, const QString &note,
                          const QDate &businessDate, int machineNo, int operatorId, int account,
                          Money income, Money expense)
{
    const QVariant entered = G.ServerDate.isValid() ? QVariant(G.ServerDate) : QVariant(QDate::currentDate());
    const QVariantList values{category, note, machineNo, entered, businessDate, operatorId,
                              income.toVariant(), expense.toVariant(), account};
    QVariant existing = Sql::scalar(CON1(), QStringLiteral("select count(*) from 账户流水 where 单号=? and 款项类别=?"),
                                    {billNo, category});
    if (Sql::toInt(existing) == 0) {
        QVariantList p{billNo};
        p += values;
        ExecSql(QStringLiteral("insert into 账户流水(单号,款项类别,款项说明,机号,录入日期,业务日期,操作员,收入金额,支出金额,账户)"
                               "values(?,?,?,?,?,?,?,?,?,?)"), p);
    } else {
        QVariantList p = values;
        p << billNo << category;
        ExecSql(QStringLiteral("update 账户流水 set 款项类别=?,款项说明=?,机号=?,录入日期=?,业务日期=?,操作员=?,收入金额=?,支出金额=?,账户=? "
                               "where 单号=? and 款项类别=?"), p);
    }
}

void TDM::AddFollowUp(const QString &billNo, const QString &item, const QString &content,
                      const QDate &businessDate, const QString &customer, const QString &contact,
                      const QString &phone, const QString &address, int employee, Money amount, int source)
{
    ExecSql(QStringLiteral("insert into 业务跟进(业务单号,跟进项目,跟进内容,业务日期,客户,联系人,电话,地址,业务人员,业务金额,shopid,来源)"
                           "values(?,?,?,?,?,?,?,?,?,?,?,?)"),
            {billNo, item, content, businessDate, customer, contact, phone, address, employee,
             amount.toVariant(), G.OperatorShopId, source != 0 ? QVariant(source) : QVariant(QMetaType::fromType<int>())});
}

void TDM::SaveFollowUp(const QString &billNo, const QString &item, int source, const QString &content,
                       const QDate &businessDate, const QString &customer, const QString &contact,
                       const QString &phone, const QString &address, int employee, Money amount)
{
    // the row is found by its source record, or by the number where there is none
    QVariantList update{billNo, content, businessDate, customer, contact, phone, address, employee, amount.toVariant(), item};
    QString where;
    if (source != 0) {
        where = QStringLiteral("跟进项目=? and 来源=?");
        update << source;
    } else {
        where = QStringLiteral("跟进项目=? and 业务单号=? and 来源 is null");
        update << billNo;
    }
    QSqlQuery q = Sql::exec(CON1(), QStringLiteral("update 业务跟进 set 业务单号=?,跟进内容=?,业务日期=?,客户=?,联系人=?,电话=?,地址=?,"
                                                   "业务人员=?,业务金额=? where ") + where,
                            update);
    if (q.numRowsAffected() <= 0)
        AddFollowUp(billNo, item, content, businessDate, customer, contact, phone, address, employee, amount, source);
}

void TDM::FilterContacts(int on, const QString &kind)
{
    if (!on) {
        Qtxl.clearFilter();
        return;
    }
    const int shop = G.OperatorShopId;
    Qtxl.setFilter([kind, shop](const DataSet &d, const DataSet::Row &r) {
        return !truthy(r.value(d.fieldIndex(QStringLiteral("stop"))))
            && r.value(d.fieldIndex(QStringLiteral("类别"))).toString() == kind
            && Sql::toInt(r.value(d.fieldIndex(QStringLiteral("shopid")))) == shop;
    });
}

namespace {
DataSet::Predicate shopFilter(int shop, const char *stopColumn)
{
    const QString stop = stopColumn ? QString::fromUtf8(stopColumn) : QString();
    return [shop, stop](const DataSet &d, const DataSet::Row &r) {
        if (!stop.isEmpty() && truthy(r.value(d.fieldIndex(stop))))
            return false;
        return Sql::toInt(r.value(d.fieldIndex(QStringLiteral("shopid")))) == shop;
    };
}
} // namespace

void TDM::FilterWarehouses(int on)
{
    on ? Qware.setFilter(shopFilter(G.OperatorShopId, "stop")) : Qware.clearFilter();
}

void TDM::FilterDepartments(int on)
{
    on ? Qdepar.setFilter(shopFilter(G.OperatorShopId, nullptr)) : Qdepar.clearFilter();
}

void TDM::FilterAccounts(int on)
{
    on ? Qbank.setFilter(shopFilter(G.OperatorShopId, "stop")) : Qbank.clearFilter();
}

void TDM::FilterEmployees(int on)
{
    on ? Qemp.setFilter(shopFilter(G.OperatorShopId, "离职")) : Qemp.clearFilter();
}

} // namespace core
