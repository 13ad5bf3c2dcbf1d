/*
 * Maps form class names to a way of showing and a factory, and maps number prefixes to class names
 * case-insensitively. Create tags each widget it makes with its class name as a dynamic property;
 * ClassOf reads that property back, and FindForm and ActivateForm use it to pick an open form out
 * of all the application's widgets.
 */
#include "FormRegistry.h"
#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace core {

namespace {
struct Entry {
    FormRegistry::Way way;
    FormRegistry::Factory factory;
};
QHash<QString, Entry> &forms()
{
    // Built on first use, so Register works even when called from other static initializers.
    static QHash<QString, Entry> f;
    return f;
}
QHash<QString, QString> &prefixes()
{
    static QHash<QString, QString> p;
    return p;
}
const char *const classProperty = "korvaneFormClass";
} // namespace

void FormRegistry::Register(const QString &className, Way way, Factory factory)
{
    forms().insert(className, {way, std::move(factory)});
}

void FormRegistry::Unregister(const QString &className)
{
    forms().remove(className);
}

bool FormRegistry::Has(const QString &className)
{
    return forms().contains(className);
}

FormRegistry::Way FormRegistry::WayOf(const QString &className)
{
    // An unregistered class reports MdiChild.
    return forms().value(className, {Way::MdiChild, {}}).way;
}

QWidget *FormRegistry::Create(const QString &className, QWidget *parent)
{
    auto it = forms().constFind(className);
    // Unknown names and entries registered with an empty factory both yield nullptr.
    if (it == forms().constEnd() || !it->factory)
        return nullptr;
    QWidget *w = it->factory(parent);
    // A factory may return null, and then no property is set.
    if (w)
        w->setProperty(classProperty, className);
    return w;
}

QStringList FormRegistry::Names()
{
    return forms().keys();
}

QString FormRegistry::ClassOf(const QWidget *form)
{
    return form ? form->property(classProperty).toString() : QString();
}

void FormRegistry::RegisterPrefix(const QString &prefix, const QString &className)
{
    // Prefixes are stored and looked up upper-cased, so "ab" and "AB" share one entry; an unknown
    // prefix gives an empty class name.
    prefixes().insert(prefix.toUpper(), className);
}

QString FormRegistry::ClassForPrefix(const QString &prefix)
{
    return prefixes().value(prefix.toUpper());
}


QWidget *FormRegistry::FindForm(const QString &className)
{
    // When several forms of one class are open, the first one in allWidgets order is returned.
    for (QWidget *w : QApplication::allWidgets()) {
        if (FormRegistry::ClassOf(w) != className)
            continue;
        // a closed form waits for its deferred deletion: it no longer counts as open
        QWidget *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()) ? w->parentWidget() : w;
        // Only hidden frames that delete on close are skipped; a frame that is merely hidden is
        // still returned, and ActivateForm shows it again.
        if (frame->isHidden() && frame->testAttribute(Qt::WA_DeleteOnClose))
            continue;
        return w;
    }
    return nullptr;
}

bool FormRegistry::ActivateForm(const QString &className)
{
    QWidget *w = FindForm(className);
    if (!w)
        return false;
    // A minimized window is restored and any other is shown, then it is made the active sub-window
    // and raised.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        else
            sub->show();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        if (w->isMinimized())
            w->showNormal();
        else
            w->show();
        w->raise();
        w->activateWindow();
    }
    w->setFocus();
    return true;
}
} // namespace core
