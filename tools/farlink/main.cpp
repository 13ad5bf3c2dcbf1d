// Farlink: the alternate remote server address program.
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
    QApplication::setApplicationDisplayName(QStringLiteral("备用远程IP修改程序"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString appDir = LocalSettings::ResolveAppDir();
    // The form lives on the stack for the whole event loop; the settings file path is derived from
    // the resolved appDir.
    farlink::TForm1 form(LocalSettings::LocalDbPath(appDir), appDir);
    // Queued, so quit runs after the emitting handler has returned rather than in the middle of
    // end().
    QObject::connect(&form, &farlink::TForm1::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
