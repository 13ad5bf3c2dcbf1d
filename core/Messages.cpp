/*
 * Holds the current Messages implementation in file-level state, a QtMessages instance by default,
 * and routes every program message through Messages::current(). QtMessages builds QMessageBox
 * dialogs parented to the active window and runs them modally. ScriptedMessages only records each
 * message in shown and takes answers from a queue. The static Show... helpers choose the text, for
 * example turning a DbError into an operator message, and then call ShowInfo so that the current
 * implementation decides how it appears. The application title is also file-level state, which the
 * boxes read each time they are built.
 */
#include "Messages.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>
#include <memory>

namespace core {

namespace {
QtMessages qtMessages;
Messages *installed = &qtMessages;
QString appTitle = QStringLiteral("恒远通企业管理程序");
}

QString Messages::title()
{
    return appTitle;
}

void Messages::setTitle(const QString &title)
{
    appTitle = title;
}

Messages &Messages::current()
{
    return *installed;
}

void Messages::install(Messages *m)
{
    // A null pointer restores the built-in Qt implementation. The previous implementation is never
    // deleted here.
    installed = m ? m : &qtMessages;
}

bool Messages::installQtChinese()
{
    // This static shadows the file-level installed pointer. Once it is set, later calls return
    // true without loading again.
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    if (!qApp)
        return false;
    // qApp owns the translator, so it lives as long as the application. A failed load deletes it
    // at once.
    auto *t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

QMessageBox *QtMessages::informationBox(const QString &title, const QString &text, QWidget *owner)
{
    // The box is heap-allocated and returned unshown. The callers below run exec and let a
    // unique_ptr delete it.
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

QMessageBox *QtMessages::questionBox(const QString &text, QWidget *owner)
{
    // Questions always carry the current application title and the Warning icon. OK is the
    // default, so Enter confirms.
    auto *box = new QMessageBox(QMessageBox::Warning, Messages::title(), text, QMessageBox::Ok | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void QtMessages::info(const QString &text, bool plainSystemBox)
{
    // plainSystemBox picks the fixed title 操作提示 instead of the application title.
    std::unique_ptr<QMessageBox> box(informationBox(plainSystemBox ? QStringLiteral("操作提示") : Messages::title(), text,
                                                    QApplication::activeWindow()));
    box->exec();
}

bool QtMessages::ask(const QString &text)
{
    std::unique_ptr<QMessageBox> box(questionBox(text, QApplication::activeWindow()));
    return box->exec() == QMessageBox::Ok;
}

void QtMessages::titled(const QString &title, const QString &text)
{
    std::unique_ptr<QMessageBox> box(informationBox(title, text, QApplication::activeWindow()));
    box->exec();
}

bool QtMessages::askYesNo(const QString &title, const QString &text)
{
    // Yes is the default button, so Enter answers Yes.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void ScriptedMessages::info(const QString &text, bool plainSystemBox)
{
    shown.append({plainSystemBox ? Shown::PlainInfo : Shown::Info, text, {}});
}

bool ScriptedMessages::ask(const QString &text)
{
    shown.append({Shown::Question, text, {}});
    // With the queue empty every question is answered OK.
    return answers_.isEmpty() ? true : answers_.takeFirst();
}

void ScriptedMessages::titled(const QString &title, const QString &text)
{
    shown.append({Shown::Titled, text, title});
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}


namespace {
// What the operator is told when the database refused a statement, by the
// class of the server's SQLSTATE: the data, not the network, is to be checked.
QString refusalText(const DbError &error)
{
    // Specific codes are tested before their class prefix, so 22001 gets the length text and every
    // other 22xxx code the range text. Example: 23505 gives the duplicate text. 40001 or 55P03 ask
    // for a retry later, without the not-saved suffix. An unlisted code such as 42501 is quoted in
    // the text.
    const QString &s = error.sqlState;
    const QString notSaved = QStringLiteral(",数据没有保存,请检查录入的数据");
    QString why;
    if (s == QLatin1String("22001"))
        why = QStringLiteral("录入的内容超出数据库允许的长度") + notSaved;
    else if (s.startsWith(QLatin1String("22")))
        why = QStringLiteral("录入的数值超出数据库允许的范围或格式不正确") + notSaved;
    else if (s == QLatin1String("23505"))
        why = QStringLiteral("单号或编号与已有数据重复") + notSaved;
    else if (s == QLatin1String("23503"))
        why = QStringLiteral("所用的资料不存在或仍被其它数据使用") + notSaved;
    else if (s == QLatin1String("23502"))
        why = QStringLiteral("必须录入的数据没有录入") + notSaved;
    else if (s.startsWith(QLatin1String("23")))
        why = QStringLiteral("录入的数据不符合数据库的规定") + notSaved;
    else if (s.startsWith(QLatin1String("40")) || s == QLatin1String("55P03"))
        why = QStringLiteral("其它操作员正在处理相同的数据,请稍后重新提交");
    else
        why = QStringLiteral("数据库拒绝执行本次操作(代码 ") + s + QStringLiteral("),请检查操作是否适当");
    return QStringLiteral("提交数据到主机服务器不成功：") + why + QStringLiteral("~!");
}
} // namespace

void Messages::ShowInfo(const QString &text)
{
    // When G.RunMode is 互联网 the box gets the plain 操作提示 title.
    Messages::current().info(text, G.RunMode == QStringLiteral("互联网"));
}

bool Messages::AskCancelled(const QString &text)
{
    // The OK/Cancel hint is appended to every question, and the answer is inverted so that true
    // means cancelled.
    return !Messages::current().ask(text + QStringLiteral(" 选择 OK 确定、Cencel 取消！"));
}

void Messages::ShowSubmitFailed()
{
    // called while a database error is being handled: that error says what happened
    if (std::exception_ptr current = std::current_exception()) {
        // Rethrowing is how the type behind an exception_ptr is tested. A DbError goes to the
        // overload; anything else falls through to the generic text.
        try {
            std::rethrow_exception(current);
        } catch (const DbError &e) {
            ShowSubmitFailed(e);
            return;
        } catch (...) {
        }
    }
    // a lost connection is said as such, and may be opened again
    if (DM && DM->AnswerLostConnection())
        return;
    ShowInfo(QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
}

void Messages::ShowSubmitFailed(const DbError &error)
{
    // A failure during a read is reported as a read failure even when a submit path reached it.
    if (error.duringRead) {
        ShowReadFailed(error);
        return;
    }
    // Order matters. A refusal from the database's own checks shows the server's words. Any other
    // failure with the connection still up gets the SQLSTATE-based text. Only a lost connection
    // reaches AnswerLostConnection, and the generic text appears when that returns false or DM is
    // null.
    if (error.isDatabaseRefusal())
        ShowInfo(error.serverMessage);
    else if (!error.connectionLost())
        ShowInfo(refusalText(error));
    else if (!DM || !DM->AnswerLostConnection())
        ShowInfo(QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
}

void Messages::ShowReadFailed(const DbError &error)
{
    // The lost-connection question comes first, with a read-specific prefix; when it returns true
    // nothing else is shown.
    if (DM && DM->AnswerLostConnection(QStringLiteral("读取数据不成功：")))
        return;
    QString why;
    // A timeout wins over the server's message. With neither, the text says the server did not
    // answer.
    if (error.timedOut())
        why = QStringLiteral("服务器繁忙,等待超时");
    else if (!error.serverMessage.isEmpty())
        why = error.serverMessage;
    else
        why = QStringLiteral("服务器没有回答");
    ShowInfo(QStringLiteral("从主机服务器读取数据不成功（") + why + QStringLiteral("），请检查网络或服务器后再试~!"));
}

void Messages::ShowLockedElsewhere()
{
    ShowInfo(QStringLiteral("其它操作员正在修改本单据,请稍候再试~!"));
}

void Messages::ShowDeleted()
{
    ShowInfo(QStringLiteral("删除数据成功,按 OK 键返回！"));
}

void Messages::ShowBusy(const QString &name)
{
    ShowInfo(QStringLiteral("（") + name + QStringLiteral("）业务正在进行中,不能执行本操作~!"));
}

QString Messages::NotInstalledText()
{
    return QStringLiteral("本功能模块尚未开通，操作取消~!");
}
} // namespace core
