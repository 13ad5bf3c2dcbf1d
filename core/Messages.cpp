#include "Messages.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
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
    installed = m ? m : &qtMessages;
}

bool Messages::installQtChinese()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    if (!qApp)
        return false;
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
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

QMessageBox *QtMessages::questionBox(const QString &text, QWidget *owner)
{
    auto *box = new QMessageBox(QMessageBox::Warning, Messages::title(), text, QMessageBox::Ok | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void QtMessages::info(const QString &text, bool plainSystemBox)
{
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

} // namespace core
