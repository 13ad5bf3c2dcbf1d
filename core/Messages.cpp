#include "Messages.h"
#include <QApplication>
#include <QMessageBox>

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

void QtMessages::info(const QString &text, bool plainSystemBox)
{
    QWidget *owner = QApplication::activeWindow();
    if (plainSystemBox)
        QMessageBox::information(owner, QStringLiteral("操作提示"), text);
    else
        QMessageBox::information(owner, Messages::title(), text);
}

bool QtMessages::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, Messages::title(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

void QtMessages::titled(const QString &title, const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), title, text);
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
