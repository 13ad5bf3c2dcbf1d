#include "Application.h"
#include "Money.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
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

void Application::HandleUncaught(std::exception_ptr error)
{
    // nothing half-written stays behind
    if (DM) {
        // never opens a connection that is gone: the question below does that
        QSqlDatabase db = QSqlDatabase::database(DM->CON1Name(), false);
        if (db.isOpen())
            db.rollback();
    }
    try {
        std::rethrow_exception(error);
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
    } catch (const MoneyOverflow &) {
        Messages::ShowInfo(MoneyOverflow::text());
    } catch (const DbError &e) {
        if (e.duringRead)
            Messages::ShowReadFailed(e);
        else if (e.timedOut())
            Messages::ShowLockedElsewhere();
        else
            Messages::ShowSubmitFailed();   // a lost connection is asked about there
    } catch (const std::exception &) {
        Messages::ShowSubmitFailed();
    } catch (...) {
        Messages::ShowSubmitFailed();
    }
}

} // namespace core
