/*
 * Sends every file dialog through one installed chooser; a file-scope Qt chooser is the fallback,
 * which install restores when given null, and the scripted chooser records each offer and returns
 * queued answers.
 */
#include "FileChooser.h"
#include <QApplication>
#include <QFileDialog>

namespace core {

namespace {
QtFileChooser qtChooser;
// Points at the Qt chooser until install is called, so current() has a target from the start.
FileChooser *installed = &qtChooser;
}

FileChooser &FileChooser::current()
{
    return *installed;
}

void FileChooser::install(FileChooser *c)
{
    installed = c ? c : &qtChooser;
}

QString QtFileChooser::saveFileName(const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposed, filter);
}

QString QtFileChooser::openFileName(const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder, filter);
}

QString ScriptedFileChooser::saveFileName(const QString &p, const QString &)
{
    proposed << p;
    // An empty queue yields an empty name, which callers read as a cancelled dialog.
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

QString ScriptedFileChooser::openFileName(const QString &folder, const QString &)
{
    proposed << folder;
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

} // namespace core
