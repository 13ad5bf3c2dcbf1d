// Benchmark of the encrypted connection (run by hand through bench/tls-bench.sh):
// saving a 20-line sales outbound over TLS with the server's certificate
// verified, as the Internet mode connects, against the same save over loopback
// without TLS, on one server and one account set.
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "TestEnv.h"
#include "Txscc.h"
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "Libraries.h"

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

ProductPick pick(int id)
{
    ProductPick p;
    p.productId = id;
    p.name = QStringLiteral("商品%1").arg(id);
    p.unit = QStringLiteral("个");
    p.price = Money::fromInt(10 + id);
    p.averageCost = Money::fromInt(5);
    return p;
}

// Milliseconds of one 20-line sale's save on the data module's connection.
double saveOne()
{
    auto f = std::make_unique<Txscc>();
    f->b2Click();
    f->PickContact(3, {5, QStringLiteral("客户"), {}, {}, {}, {}});
    for (int i = 1; i <= 20; ++i)
        f->PickProduct(4, pick(i));
    QElapsedTimer t;
    t.start();
    if (!f->road().Save())
        qFatal("the save was refused");
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv env;
    env.exec(QStringLiteral("insert into 商品资料(商品编号,品名,单位) select g, '商品'||g, '个' from generate_series(1,20) g"));
    env.exec(QStringLiteral("insert into 联系资料(编号,名称,类别) values (5,'客户','往来客商')"));
    env.exec(QStringLiteral("insert into 雇员资料(编号,名字) values (1,'张三')"));
    G.DefaultEmpId = 1;
    G.DefaultWareId = 1;

    const ServerAddress plain = env.dm().BusinessAddress();
    ServerAddress tls = plain;
    tls.sslMode = QStringLiteral("verify-full");
    tls.rootCert = TestEnv::rootCertificate();

    // each connection is new for its turn (as a workstation's is after its
    // login) and warmed by one save; the order alternates between rounds
    const int rounds = 15;
    QVector<double> overPlain, overTls;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool encrypted = (round + turn) % 2 == 1;
            env.dm().SetBusinessAddress(encrypted ? tls : plain);
            const bool ssl = Sql::scalar(env.dm().CON1(), QStringLiteral("select ssl from pg_stat_ssl where pid = pg_backend_pid()")).toBool();
            if (ssl != encrypted)
                qFatal("the connection is not what it should be");
            saveOne();
            (encrypted ? overTls : overPlain) << saveOne();
        }
    }
    std::printf("20-line sales outbound, median of %d saves, milliseconds\n", rounds);
    std::printf("%-40s %8.2f\n", "loopback without TLS", median(overPlain));
    std::printf("%-40s %8.2f\n", "TLS, certificate verified (verify-full)", median(overTls));
    std::printf("ratio TLS / without: %.2f\n", median(overTls) / median(overPlain));
    return 0;
}
