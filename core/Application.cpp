#include "Application.h"
#include "Money.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include <QSqlError>

namespace core {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleUncaught(std::current_exception());
        return false;
    }
}

namespace {
bool connectionLost()
{
    if (!DM)
        return false;
    QSqlDatabase db = DM->CON1();
    if (!db.isOpen())
        return true;
    // a trivial statement tells a broken connection from a refused statement
    QSqlQuery q(db);
    return !q.exec(QStringLiteral("select 1"));
}
} // namespace

void Application::HandleUncaught(std::exception_ptr error)
{
    // nothing half-written stays behind
    if (DM) {
        QSqlDatabase db = DM->CON1();
        if (db.isOpen())
            db.rollback();
    }
    try {
        std::rethrow_exception(error);
    } catch (const Refusal &r) {
        TMain::ShowInfo(r.message);
    } catch (const MoneyOverflow &) {
        TMain::ShowInfo(MoneyOverflow::text());
    } catch (const DbError &) {
        if (connectionLost()) {
            if (!TMain::AskCancelled(QStringLiteral("与数据库服务器的连接已断开,是否重新连接？"))) {
                QSqlDatabase db = DM->CON1();
                db.close();
                if (!db.open())
                    TMain::ShowInfo(QStringLiteral("重新连接数据库服务器失败,请检查网络或服务器是否已经启动~!"));
            }
            return;
        }
        TMain::ShowSubmitFailed();
    } catch (const std::exception &) {
        TMain::ShowSubmitFailed();
    } catch (...) {
        TMain::ShowSubmitFailed();
    }
}

} // namespace core
