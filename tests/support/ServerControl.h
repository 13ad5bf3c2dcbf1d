#pragma once
// What a server that goes away does to the program, for one test's database
// only: the shared server stays up for the other tests. A connection of the
// test's own to the server's maintenance database cuts the program's
// connections (a server restart), refuses new ones (a server stopped), or
// loses the answer to the next COMMIT after the server has committed it.
#include <QString>

class ServerControl {
public:
    explicit ServerControl(const QString &database);
    ~ServerControl();
    ServerControl(const ServerControl &) = delete;
    ServerControl &operator=(const ServerControl &) = delete;

    int backends() const;
    // The program's connections break, as when the server restarts.
    void cutConnections();
    // The database refuses connections and its connections are cut.
    void stopServer();
    void startServer();
    // The next COMMIT goes through on the server and its answer is lost with
    // the connection; with `stop`, the server is gone after it as well.
    void loseNextAnswer(bool stop = false);

private:
    QString database_, name_;
};
