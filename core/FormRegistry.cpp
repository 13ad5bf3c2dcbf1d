#include "FormRegistry.h"
#include <QHash>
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
    return forms().value(className, {Way::MdiChild, {}}).way;
}

QWidget *FormRegistry::Create(const QString &className, QWidget *parent)
{
    auto it = forms().constFind(className);
    if (it == forms().constEnd() || !it->factory)
        return nullptr;
    QWidget *w = it->factory(parent);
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
    prefixes().insert(prefix.toUpper(), className);
}

QString FormRegistry::ClassForPrefix(const QString &prefix)
{
    return prefixes().value(prefix.toUpper());
}

} // namespace core
