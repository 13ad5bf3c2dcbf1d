#pragma once
// Every message and question of the program passes through one small
// interface: the Qt implementation shows dialogs, the scripted one (tests)
// records what was said and answers from a queue, so no test waits on a dialog.

#include <QString>
#include <QStringList>
#include <QList>

class QMessageBox;
class QWidget;


namespace core {

class Messages {
public:
    virtual ~Messages() = default;
    // An information message; plainSystemBox: the plain box titled "操作提示".
    virtual void info(const QString &text, bool plainSystemBox) = 0;
    // A warning question with OK and Cancel; true when OK was chosen.
    virtual bool ask(const QString &text) = 0;
    // A plain information box with its own title.
    virtual void titled(const QString &title, const QString &text) = 0;
    // A question with Yes and No under its own title; true when Yes was chosen.
    virtual bool askYesNo(const QString &title, const QString &text) { (void)title; return ask(text); }

    static Messages &current();
    static void install(Messages *m);   // takes no ownership

    // The application title the message boxes carry ("【organisation】" after a login).
    static QString title();
    static void setTitle(const QString &title);

    // Qt's own texts in Chinese (确定 and 取消 on the message boxes, the menus of
    // edit boxes), from Qt's translations (Debian: qt6-translations-l10n); false
    // when they are not installed, and Qt's English texts stay.
    static bool installQtChinese();

    // The program's own messages, through the current implementation.
    static void ShowInfo(const QString &text);
    // A question; true when the operator cancelled.
    static bool AskCancelled(const QString &text);
    static void ShowSubmitFailed();
    // A failed save or delete: a refusal of the database's own checks is shown
    // in its words, any other failure as the submit-failed message.
    static void ShowSubmitFailed(const class DbError &error);
    // A read that failed: said as such, with why, never as an empty list; a lost
    // connection is put to the operator as the reconnect question instead.
    static void ShowReadFailed(const class DbError &error);
    // A save or delete that waited too long for a row another workstation holds.
    static void ShowLockedElsewhere();
    static void ShowDeleted();
    static void ShowBusy(const QString &name);
    // The message of a menu item whose form is not part of this installation.
    static QString NotInstalledText();
};

class QtMessages : public Messages {
public:
    void info(const QString &text, bool plainSystemBox) override;
    bool ask(const QString &text) override;
    void titled(const QString &title, const QString &text) override;
    bool askYesNo(const QString &title, const QString &text) override;

    // The boxes as they are shown (the caller owns them).
    static QMessageBox *informationBox(const QString &title, const QString &text, QWidget *owner);
    static QMessageBox *questionBox(const QString &text, QWidget *owner);
};

class ScriptedMessages : public Messages {
public:
    struct Shown {
        enum Kind { Info, PlainInfo, Question, Titled } kind;
        QString text;
        QString title;
    };
    void info(const QString &text, bool plainSystemBox) override;
    bool ask(const QString &text) override;
    void titled(const QString &title, const QString &text) override;

    // Answers for the next questions, in order; when none is queued, OK.
    void answer(bool ok) { answers_.append(ok); }
    QList<Shown> shown;
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); answers_.clear(); }

private:
    QList<bool> answers_;
};

// Installs a scripted implementation for the lifetime of the object.
class ScopedScriptedMessages : public ScriptedMessages {
public:
    ScopedScriptedMessages() : previous_(&Messages::current()) { Messages::install(this); }
    ~ScopedScriptedMessages() override { Messages::install(previous_); }

private:
    Messages *previous_;
};

} // namespace core
