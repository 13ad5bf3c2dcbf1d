#include "FormRegistry.h"
#include <QHash>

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
} // namespace

void FormRegistry::Register(const QString &className, Way way, Factory factory)
{
    forms().insert(className, {way, std::move(factory)});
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
    return it->factory(parent);
}

QStringList FormRegistry::Names()
{
    return forms().keys();
}

void FormRegistry::RegisterPrefix(const QString &prefix, const QString &className)
{
    prefixes().insert(prefix.toUpper(), className);
}

QString FormRegistry::ClassForPrefix(const QString &prefix)
{
    return prefixes().value(prefix.toUpper());
}
