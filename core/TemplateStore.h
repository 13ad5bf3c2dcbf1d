#pragma once
// The print templates kept in the account set (table AcRpt): listing,
// searching, adding and replacing from files, deleting and opening one in the
// template editor. The page of the settings window only calls these.

#include "DataSet.h"
#include <QString>

namespace core {

class TemplateStore {
public:
    TemplateStore();

    DataSet Q1{QStringLiteral("Q1")};   // the rows of AcRpt shown

    void Open();
    // Rows whose name or description contains the text (all for an empty text).
    void Search(const QString &text);
    // 新增: a template file becomes a new row. True when added.
    bool AddFromFile(const QString &path);
    // 导入: the current row's document is replaced from a file; its name stays.
    bool ReplaceFromFile(const QString &path);
    // 删除: system templates (delid 0) are refused; asks first.
    bool DeleteCurrent();
    // 预览: the current template in the editor with the common print variables.
    bool PreviewCurrent();

private:
    bool readTemplate(const QString &path, QByteArray *doc, QString *description);
    void reopen();
    QString search_;
};

} // namespace core
