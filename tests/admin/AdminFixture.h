/*
 * Builds test data through the SQL fixture's helper functions and opens extra PostgreSQL
 * connections. makeBusiness loads the fixture script and then runs one PL/pgSQL block whose random
 * choices are seeded, so two runs with the same steps give the same documents.
 */
#pragma once
// Helpers of the administration tests: the SQL tests' fixture (archives and the
// helpers that write documents the way the forms do), a day of business made
// with it, and a second connection for another workstation.
#include "Sql.h"
#include "TestEnv.h"
#include <QFile>
#include <QSqlError>
#include <QUuid>

#include "Libraries.h"

inline QString fixtureSql()
{
    // The script path is fixed at build time by KORVANE_SQL_FIXTURE.
    return TestEnv::readPsqlScript(QStringLiteral(KORVANE_SQL_FIXTURE));
}

// Documents of every stock kind, orders, vouchers, POS sales and journal rows.
inline void makeBusiness(TestEnv &env, int steps = 120)
{
    // Loaded first because the block below calls t_ins, t_new, t_order, t_voucher, t_rand, t_kind
    // and t_check from it.
    env.exec(fixtureSql());
    // %1 takes steps. Document numbers pad the loop counter to five digits, so step 7 as an order
    // gives XD01-202607000007 or CD01-202607000007. An op up to 4 makes a stock document of a
    // random kind, 5 an order, 6 a voucher, and any other value a POS sale. Making all constraints
    // immediate makes deferred ones fail here, before t_check.
    env.exec(QStringLiteral(R"(do $$
declare
    i integer;
    op integer;
    v_kind text;
    v_no text;
begin
    perform setseed(0.1313);
    for g in 1 .. 5 loop
        perform t_ins('进仓主表', jsonb_build_object('单号', 'JC00-2026010' || g || '1001', '进仓仓库', 1));
        perform t_ins('进仓明细', jsonb_build_object('单号', 'JC00-2026010' || g || '1001', '商品编号', g, '数量', 50, '价格', 5));
    end loop;
    for i in 1 .. %1 loop
        op := t_rand(8);
        if op <= 4 then
            select k into v_kind from t_kind order by random() limit 1;
            perform t_new(v_kind, v_kind || '01-2026070' || lpad(i::text, 5, '0'));
        elsif op = 5 then
            perform t_order(case when random() < 0.5 then 'XD' else 'CD' end || '01-2026070' || lpad(i::text, 5, '0'));
        elsif op = 6 then
            perform t_voucher(case when random() < 0.5 then 'SK' else 'FK' end || '01-2026070' || lpad(i::text, 5, '0'));
        else
            v_no := 'PS01-2026070' || lpad(i::text, 5, '0');
            perform t_ins('POS主表', jsonb_build_object('单号', v_no, '销售仓库', t_rand(2), '客户编号', 1, '实收金额', 5));
            perform t_ins('POS明细', jsonb_build_object('单号', v_no, '商品编号', t_rand(5), '数量', t_rand(3), '价格', 5));
        end if;
    end loop;
    -- a sale with money received on it, which only the clearing may remove
    perform t_new('XS', 'XS01-202607099999');
    update 销售主表 set 实收金额 = 80, 客户编号 = 1 where 单号 = 'XS01-202607099999';
    perform t_ins('收款主表', jsonb_build_object('单号', 'SK01-202607099999', '往来单位', 1, '金额', 30, '账户', 1));
    perform t_ins('收款明细', jsonb_build_object('单号', 'SK01-202607099999', '结算单据', 'XS01-202607099999', '本次结算', 30));
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额, 支出金额) values ('SK01-202607099999', '结算', 1, 30, 0);
    set constraints all immediate;
    perform t_check('business');
end $$)").arg(steps));
}

inline int count(TestEnv &env, const QString &sql, const QVariantList &params = {})
{
    // Converts the query's single value to an int.
    return Sql::toInt(env.scalar(sql, params));
}

// Another workstation's own connection to the test's account set, as a login of choice.
class Station {
public:
    // A fresh UUID per instance gives each Station its own Qt connection name, so several can be
    // open at once.
    explicit Station(const QString &database, const QString &user = QString())
        : name_(QStringLiteral("station-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        const ServerAddress a = TestEnv::serverAddress(database);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setHostName(a.host);
        db.setPort(a.port);
        // An empty user means the server address's own user.
        db.setUserName(user.isEmpty() ? a.user : user);
        db.setDatabaseName(a.database);
        // A failed open throws, so a constructed Station holds an open connection.
        if (!db.open())
            throw DbError(db.lastError().text());
    }
    ~Station()
    {
        {
            // The handle is scoped so it is destroyed before removeDatabase runs, which Qt needs
            // for the connection to be dropped while nothing still uses it.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // With false, the connection is looked up without being opened again.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    void exec(const QString &sql, const QVariantList &p = {}) { Sql::exec(db(), sql, p); }

private:
    QString name_;
};
