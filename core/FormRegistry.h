#pragma once
// Where the main window finds the forms of every library: a class name to a
// factory and the way the form is shown, and a document-number prefix to the
// class of the form that opens such documents. core never includes a
// subsystem header; each library registers its forms at start-up through a
// function the program entry calls.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;


namespace core {

class FormRegistry {
public:
    enum class Way { MdiChild, Modal, Shown };
    using Factory = std::function<QWidget *(QWidget *parent)>;

    static void Register(const QString &className, Way way, Factory factory);
    static bool Has(const QString &className);
    static void Unregister(const QString &className);
    static Way WayOf(const QString &className);
    // A new instance, tagged with its class name (ClassOf) so that the main
    // window finds it again; nullptr when nothing is registered under the name.
    static QWidget *Create(const QString &className, QWidget *parent);
    static QStringList Names();
    // The registered class name a form was created under; empty for others.
    static QString ClassOf(const QWidget *form);
    // The open form of a class (a closed one waiting for its deletion does not
    // count); nullptr when none is open.
    static QWidget *FindForm(const QString &className);
    // Brings an open form of the class forward; false when none is open.
    static bool ActivateForm(const QString &className);

    // Document numbers: their two-letter prefix names the form that opens them.
    static void RegisterPrefix(const QString &prefix, const QString &className);
    static QString ClassForPrefix(const QString &prefix);
};

} // namespace core
