/*
 * Keeps the print templates of table AcRpt in the dataset Q1 and changes them for the settings
 * page. Search opens Q1 with an optional name-or-description filter and remembers it, so reopen
 * can reload the same list after a failed write or after the editor has run. Adding and replacing
 * first read and parse a template file through readTemplate. Each write runs in a transaction
 * together with its operation-log line, and on a database error the user is told and the list is
 * reloaded.
 */
#include "TemplateStore.h"
#include "Globals.h"
#include "Report.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "OperationLog.h"
#include "ServerTime.h"
#include <QFile>
#include <QFileInfo>

namespace core {

TemplateStore::TemplateStore()
{
    // Edits posted through Q1 go to AcRpt and find their row by autoid; Search sets this again
    // after each query it opens.
    Q1.setUpdateTable(QStringLiteral("AcRpt"), {QStringLiteral("autoid")});
}

void TemplateStore::Open()
{
    Search(QString());
}

void TemplateStore::Search(const QString &text)
{
    // Remembered so that reopen repeats the same filter; an empty text lists every row in autoid
    // order.
    search_ = text;
    if (text.isEmpty()) {
        Q1.openSql(DM->CON1(), QStringLiteral("select  * from AcRpt order by autoid"));
    } else {
        // The same contains-pattern is bound to both placeholders, so a row matches when either
        // its name or its description holds the text, ignoring case through ilike.
        const QString like = Sql::likeContains(text);
        Q1.openSql(DM->CON1(), QStringLiteral("select  * from AcRpt where RptName ilike ? or ShuoMing ilike ? order by autoid"),
                   {like, like});
    }
    Q1.setUpdateTable(QStringLiteral("AcRpt"), {QStringLiteral("autoid")});
}

void TemplateStore::reopen()
{
    // A database error while reloading leaves Q1 closed with no rows, instead of escaping from the
    // error handlers that call this.
    try {
        Search(search_);
    } catch (const DbError &) {
        Q1.close();
    }
}

// Reads the whole file into doc and accepts it only when Report::parse takes it. Each failure
// shows its own message and returns false, and doc may already be filled by then. The description
// is the template's own, cut to its first 50 characters.
bool TemplateStore::readTemplate(const QString &path, QByteArray *doc, QString *description)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Messages::ShowInfo(QStringLiteral("打开报表文件失败：") + path);
        return false;
    }
    *doc = f.readAll();
    Report::Template t;
    QString error;
    // a file that is no template (no pages) adds nothing
    if (!Report::parse(*doc, &t, &error)) {
        Messages::ShowInfo(QStringLiteral("报表文件不能导入（") + QFileInfo(path).fileName() + QStringLiteral("）：") + error);
        return false;
    }
    *description = t.description.left(50);
    return true;
}

bool TemplateStore::AddFromFile(const QString &path)
{
    // An empty path or a true result from ServerTime::Sync ends the call before the file is read.
    if (path.isEmpty() || ServerTime::Sync())
        return false;
    QByteArray doc;
    QString description;
    if (!readTemplate(path, &doc, &description))
        return false;
    const QString name = QFileInfo(path).fileName();
    // The whole file name, extension included, counts: a 21-character stem plus a four-character
    // extension makes 25 and passes.
    if (name.size() > 25) {
        Messages::ShowInfo(QStringLiteral("报表名称（") + name + QStringLiteral("）不能超过 25 个字符，请改短文件名后再新增~!"));
        return false;
    }
    // printing finds a template by its name, so a name is kept once
    if (Sql::scalar(DM->CON1(), QStringLiteral("select autoid from AcRpt where lower(RptName)=lower(?)"), {name}).isValid()) {
        Messages::ShowInfo(QStringLiteral("报表（") + name + QStringLiteral("）已经存在，请选中该报表后用【导入】更换报表内容~!"));
        return false;
    }
    try {
        // Posting the row and writing its log line both come before the commit, so the commit is
        // reached only when both succeeded.
        Transaction t(DM->CON1());
        Q1.append();
        Q1.setValue(QStringLiteral("RptName"), name);
        Q1.setValue(QStringLiteral("AcRptDoc"), doc);
        if (!description.isEmpty())
            Q1.setValue(QStringLiteral("ShuoMing"), description);
        Q1.post();
        OperationLog::Write(QStringLiteral("新增系统报表"), name);
        t.commit();
    } catch (const DbError &) {
        Q1.cancel();
        Messages::ShowSubmitFailed();
        reopen();
        return false;
    }
    return true;
}

bool TemplateStore::ReplaceFromFile(const QString &path)
{
    if (Guards::NoDataToOperate(Q1) || path.isEmpty() || ServerTime::Sync())
        return false;
    QByteArray doc;
    QString description;
    if (!readTemplate(path, &doc, &description))
        return false;
    // Only AcRptDoc changes: the name and the stored description stay, and the description read
    // from the file is not used here.
    const QString name = Q1.text(QStringLiteral("RptName"));
    try {
        Transaction t(DM->CON1());
        Q1.setValue(QStringLiteral("AcRptDoc"), doc);
        Q1.post();
        OperationLog::Write(QStringLiteral("更换系统报表"), name);
        t.commit();
    } catch (const DbError &) {
        Q1.cancel();
        Messages::ShowSubmitFailed();
        reopen();
        return false;
    }
    return true;
}

bool TemplateStore::DeleteCurrent()
{
    if (Guards::NoDataToOperate(Q1))
        return false;
    // A null delid counts as deletable; only a value of 0 marks a system template, and any other
    // value may be deleted.
    const QVariant delid = Q1.value(QStringLiteral("delid"));
    if (!delid.isNull() && Sql::toInt(delid) == 0) {
        Messages::ShowInfo(QStringLiteral("系统调用报表,不能删除~!"));
        return false;
    }
    const QString name = Q1.text(QStringLiteral("RptName"));
    if (Messages::AskCancelled(QStringLiteral("是否删除报表(") + name + QStringLiteral(")?")))
        return false;
    // The time sync runs only after the user has confirmed, so a cancelled question never reaches
    // the server.
    if (ServerTime::Sync())
        return false;
    try {
        Transaction t(DM->CON1());
        // The log line is written before the row is removed, inside the same transaction, and the
        // commit follows both.
        OperationLog::Write(QStringLiteral("删除系统报表"), name);
        Q1.remove();
        t.commit();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        reopen();
        return false;
    }
    return true;
}

bool TemplateStore::PreviewCurrent()
{
    if (Guards::NoDataToOperate(Q1))
        return false;
    ReportEngine &engine = ReportEngine::instance();
    QString error;
    // The document is loaded under the row's name; one the engine cannot load is reported with the
    // engine's reason and nothing else happens.
    if (!engine.loadDocument(Q1.text(QStringLiteral("RptName")), Q1.value(QStringLiteral("AcRptDoc")).toByteArray(), &error)) {
        Messages::ShowInfo(QStringLiteral("报表（") + Q1.text(QStringLiteral("RptName")) + QStringLiteral("）不能打开：") + error);
        return false;
    }
    engine.bindRow(Q1.integer(QStringLiteral("autoid")));
    // Data sets and variables from an earlier print are cleared first, so the editor sees only the
    // six common variables set below from the global session values.
    engine.clearDataSets();
    engine.clearVariables();
    engine.setVariable(QStringLiteral("机器号"), QString::number(G.MachineNo));
    engine.setVariable(QStringLiteral("操作员"), G.OperatorName);
    engine.setVariable(QStringLiteral("企业名称"), G.ShopName);
    engine.setVariable(QStringLiteral("企业电话"), G.ShopPhone);
    engine.setVariable(QStringLiteral("企业地址"), G.ShopAddress);
    engine.setVariable(QStringLiteral("打印日期"), G.ServerDateText);
    ReportUi::current().design(engine);
    // what the editor saved is shown the next time the row is read
    const int keep = Q1.recNo();
    reopen();
    Q1.setRecNo(keep);
    return true;
}

} // namespace core
