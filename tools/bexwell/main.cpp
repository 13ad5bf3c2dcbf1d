// Bexwell: the database platform tool.
#include "Messages.h"
#include "Sql.h"
#include "TForm1.h"
#include <QApplication>

namespace core {}
namespace tools {}
using namespace core;
using namespace tools;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("数据库操作平台"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    std::unique_ptr<bexwell::TForm1> form;
    try {
        // Building the window reads the local settings and connects to the server, and either step
        // can throw DbError; the message is shown and the tool exits with code 1 before any event
        // loop starts.
        form = std::make_unique<bexwell::TForm1>();
    } catch (const DbError &e) {
        Messages::current().info(e.text, false);
        return 1;
    }
    form->show();
    return app.exec();
}
