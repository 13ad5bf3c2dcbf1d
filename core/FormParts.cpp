/*
 * Builds the widgets the dialog pages share and a few helpers around them: named buttons that
 * Enter does not press, edits, check boxes and enlarged bold titles, closing a form through its
 * sub-window, swapping the edit-button captions, filling a combo box from the shared query, and
 * loading the arrow picture with a drawn fallback.
 */
#include "FormParts.h"
#include "LocalSettings.h"
#include "TDM.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace core {

namespace {
// The arrow of the report forms when the picture is not installed.
QPixmap drawnArrow()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x78, 0xc2));
    // Seven points of a right-pointing arrow, with a shaft from x 4 to 18 and a head reaching x 29
    // inside the 32-pixel square.
    const QPointF arrow[] = {{4, 12}, {18, 12}, {18, 5}, {29, 16}, {18, 27}, {18, 20}, {4, 20}};
    p.drawPolygon(arrow, 7);
    return pm;
}
} // namespace

namespace FormParts {

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void closeForm(QWidget *form)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

void closeOnClick(QAbstractButton *button, QWidget *form)
{
    QObject::connect(button, &QAbstractButton::clicked, form, [form] { closeForm(form); });
}

QPushButton *exitButton(QWidget *form, const char *name)
{
    QPushButton *b = button(form, name, QStringLiteral("退出"));
    closeOnClick(b, form);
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
    // The title is four points larger than the label's default font, and bold.
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

void ToggleEditButtons(QAbstractButton *first, QAbstractButton *second,
                            std::initializer_list<QAbstractButton *> further)
{
    // The first button's caption decides the direction: 新增 means editing starts, so the further
    // buttons are disabled and the captions become 确定/取消; any other caption restores 新增/修改 and
    // enables them again. Null entries in further are skipped.
    const bool starting = first->text() == QStringLiteral("新增");
    for (QAbstractButton *b : further)
        if (b)
            b->setEnabled(!starting);
    first->setText(starting ? QStringLiteral("确定") : QStringLiteral("新增"));
    second->setText(starting ? QStringLiteral("取消") : QStringLiteral("修改"));
}


void FillComboFromSql(QComboBox *box, const QString &sql, const QVariantList &params,
                           bool addFirst, const QString &firstItem, const QString &field)
{
    box->clear();
    // Rows are read through the shared DM->Query; the optional first item goes in before them, and
    // each row adds the text of field.
    DM->OpenSql(DM->Query, sql, params);
    if (addFirst)
        box->addItem(firstItem);
    for (DM->Query.first(); !DM->Query.eof(); DM->Query.next())
        box->addItem(DM->Query.text(field));
}


void LoadArrowImage(QLabel *image)
{
    // A null label is ignored, so forms without the picture can call this unconditionally.
    if (!image)
        return;
    QPixmap pm;
    const QString file = LocalSettings::ResolveAppDir() + QStringLiteral("Images/png32/jt.png");
    // A missing or unreadable file falls back to the drawn arrow.
    if (!QFileInfo::exists(file) || !pm.load(file))
        pm = drawnArrow();
    image->setPixmap(pm);
}


} // namespace FormParts

} // namespace core
