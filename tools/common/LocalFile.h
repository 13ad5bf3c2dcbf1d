#pragma once
// The workstation's local settings file as the setup tools open it: created
// with its one settings row when missing, held open for the life of the object.

#include <QSqlDatabase>
#include <QString>
#include "ToolsNamespace.h"

namespace tools {

class LocalFile {
public:
    // Throws DbError when the file cannot be created or opened.
    explicit LocalFile(const QString &path);
    ~LocalFile();
    LocalFile(const LocalFile &) = delete;
    LocalFile &operator=(const LocalFile &) = delete;

    QSqlDatabase db() const;
    QString path() const { return path_; }

    // 代理名称 of the agent row followed by a suffix: the tools' window titles.
    QString AgentTitle(const QString &suffix) const;

private:
    QString path_;
    QString name_;
};

} // namespace tools
