#include "ProgramEnd.h"
#include <QCoreApplication>
#include <QTimer>

namespace core {

namespace {
bool terminated = false;
std::function<void()> terminateHook;
} // namespace


void ProgramEnd::Terminate()
{
    terminated = true;
    if (terminateHook) {
        terminateHook();
        return;
    }
    // ends every running event loop now, and any loop that starts before the
    // caller has unwound (a dialog about to be shown)
    QCoreApplication::exit(0);
    if (qApp)
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

bool ProgramEnd::Terminated()
{
    return terminated;
}

void ProgramEnd::ResetTerminated()
{
    terminated = false;
}

void ProgramEnd::SetTerminateHook(std::function<void()> hook)
{
    terminateHook = std::move(hook);
}
} // namespace core
