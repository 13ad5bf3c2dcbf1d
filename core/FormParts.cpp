#include "FormParts.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace core {

namespace FormParts {

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton *exitButton(QWidget *form, const char *name)
{
    QPushButton *b = button(form, name, QStringLiteral("退出"));
    QObject::connect(b, &QPushButton::clicked, form, [form] {
        QWidget *parent = form->parentWidget();
        if (parent && parent->inherits("QMdiSubWindow"))
            parent->close();
        else
            form->close();
    });
    return b;
}

QLineEdit *edit(QWidget *parent, const char *name, bool password)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (password)
        e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(200);
    return e;
}

QCheckBox *check(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel *pageTitle(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace FormParts

} // namespace core
