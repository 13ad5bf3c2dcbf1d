#pragma once
// The program's application object. Its one addition is the last guard of the
// event loop: an error that no handler caught (a database that failed under a
// button, an amount out of range) is shown in the system's own way, whatever
// transaction was open is rolled back, and the program with its open windows
// goes on. A lost connection is said as such and may be opened again.

#include <QApplication>
#include <exception>

namespace core {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // What the guard does with an error that reached it (also for tests).
    static void HandleUncaught(std::exception_ptr error);
};

} // namespace core
