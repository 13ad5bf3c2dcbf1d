#pragma once
// The file dialogs of the program behind one small interface, like the
// messages: the Qt implementation shows the dialogs, the scripted one (tests)
// answers from a queue, so no test waits on a dialog.

#include <QString>
#include <QStringList>

namespace core {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file name, empty when cancelled. filter: "Excel文件(*.xlsx)".
    virtual QString saveFileName(const QString &proposed, const QString &filter) = 0;
    virtual QString openFileName(const QString &folder, const QString &filter) = 0;

    static FileChooser &current();
    static void install(FileChooser *c);   // takes no ownership; nullptr: the Qt dialogs
};

class QtFileChooser : public FileChooser {
public:
    QString saveFileName(const QString &proposed, const QString &filter) override;
    QString openFileName(const QString &folder, const QString &filter) override;
};

class ScriptedFileChooser : public FileChooser {
public:
    ScriptedFileChooser() { install(this); }
    ~ScriptedFileChooser() override { install(nullptr); }
    // The next answers, in order; with none queued the dialog counts as cancelled.
    void answer(const QString &fileName) { answers_ << fileName; }
    QString saveFileName(const QString &proposed, const QString &filter) override;
    QString openFileName(const QString &folder, const QString &filter) override;
    QStringList proposed;   // what each dialog offered (file name or folder)

private:
    QStringList answers_;
};

} // namespace core
