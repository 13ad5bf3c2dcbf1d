// Hostmate: the client connection setup program.
#include "LocalSettings.h"
#include "TForm1.h"
#include <QApplication>

namespace core {}
namespace tools {}
using namespace core;
using namespace tools;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("客户端连接设置"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The application directory is resolved once and gives both the local settings path and the
    // form's appDir.
    const QString appDir = LocalSettings::ResolveAppDir();
    hostmate::TForm1 form(LocalSettings::LocalDbPath(appDir), appDir);
    // Queued, so the handler that emits programEnded returns before the event loop is told to
    // stop.
    QObject::connect(&form, &hostmate::TForm1::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
