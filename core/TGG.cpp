/*
 * Shared helpers for the forms. They round money to whole units, switch a pair of edit buttons
 * between their browse and entry captions, and fill a combo box from a query. They also untick a
 * report-design box the operator has no right to, open the serial-number form for a document line,
 * and load the arrow picture, menu icons and skins from the application's Images folder. The
 * serial-number form gets its arguments only through the globals in G. LoadMenuIcons caches the
 * menu icons in one 14-slot static vector, which MenuIcon then reads.
 */
#include "TGG.h"
#include "DataSet.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Skins.h"
#include "TDM.h"
#include "TMain.h"
#include "Tlogin.h"
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QSettings>
#include <QToolBar>

namespace core {

// With Money::Scale as S, a value of 2.5 has whole 2 and frac S/2, so frac*2 equals S and the
// result is 3. A value of 2.4 stays 2. A value of -2.5 returns -2, because negative values skip
// the half test.
int64_t TGG::RoundHalfUp(Money value)
{
    const int64_t whole = value.truncatedUnits();
    if (value < Money())
        return whole;
    // frac is the raw remainder below one whole unit. Comparing frac*2 with Scale tests for one
    // half without dividing.
    const int64_t frac = value.raw() - whole * Money::Scale;
    return frac * 2 >= Money::Scale ? whole + 1 : whole;
}

void TGG::ToggleEditButtons(QAbstractButton *first, QAbstractButton *second,
                            std::initializer_list<QAbstractButton *> further)
{
    // The first button's caption alone decides the direction. 新增 starts an entry; any other
    // caption ends it, so two calls bring the buttons back where they were. Null entries in
    // further are skipped.
    const bool starting = first->text() == QStringLiteral("新增");
    for (QAbstractButton *b : further)
        if (b)
            b->setEnabled(!starting);
    first->setText(starting ? QStringLiteral("确定") : QStringLiteral("新增"));
    second->setText(starting ? QStringLiteral("取消") : QStringLiteral("修改"));
}

void TGG::FillComboFromSql(QComboBox *box, const QString &sql, const QVariantList &params,
                           bool addFirst, const QString &firstItem, const QString &field)
{
    box->clear();
    DM->OpenSql(DM->Query, sql, params);
    if (addFirst)
        box->addItem(firstItem);
    // This walks the data module's shared Query, so whatever that query held before is replaced.
    for (DM->Query.first(); !DM->Query.eof(); DM->Query.next())
        box->addItem(DM->Query.text(field));
}

void TGG::CheckReportDesignRight(QCheckBox *box)
{
    if (box->isChecked() && !Tlogin::CheckRight(42))
        box->setChecked(false);
}

void TGG::ShowSerialNumbers(const QString &billNo, const QString &productName, qint64 quantity, int mode, int productId)
{
    // These globals are the only way the line reaches the TXlh form, so they are set before any of
    // the opening paths below.
    G.TmpText1 = billNo;
    G.TmpText2 = productName;
    G.TmpMoney = Money::fromInt(quantity);
    G.SelectCode = mode;
    G.TmpNum = productId;
    const QString cls = QStringLiteral("TXlh");
    QWidget *w = nullptr;
    // There are three ways to open the form: through the main window, by bringing an open form
    // forward when there is no main window, or by creating a registered form that deletes itself
    // on close. When none applies, the not-installed message is shown and FormShow is not called.
    if (Main) {
        w = Main->OpenForm(cls);
    } else if (TMain::ActivateForm(cls)) {
        w = TMain::FindForm(cls);
    } else if ((w = FormRegistry::Create(cls, nullptr))) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    } else {
        TMain::ShowInfo(TMain::NotInstalledText());
        return;
    }
    // an open window is loaded again for the line it is called for now, so
    // serials are never recorded against the line it was opened for before
    if (w && w->metaObject()->indexOfMethod("FormShow()") >= 0)
        QMetaObject::invokeMethod(w, "FormShow");
}

namespace {
// The arrow of the report forms when the picture is not installed.
QPixmap drawnArrow()
{
    // This is a 32x32 transparent picture with a filled seven-point arrow, used when jt.png is
    // missing or cannot be loaded.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x78, 0xc2));
    const QPointF arrow[] = {{4, 12}, {18, 12}, {18, 5}, {29, 16}, {18, 27}, {18, 20}, {4, 20}};
    p.drawPolygon(arrow, 7);
    return pm;
}

QVector<QIcon> &menuIcons()
{
    // The 14 slots hold 10.png to 23.png at index n-10. A missing file leaves its slot as an empty
    // icon.
    static QVector<QIcon> icons(14);
    return icons;
}
} // namespace

void TGG::LoadArrowImage(QLabel *image)
{
    if (!image)
        return;
    QPixmap pm;
    const QString file = LocalSettings::ResolveAppDir() + QStringLiteral("Images/png32/jt.png");
    if (!QFileInfo::exists(file) || !pm.load(file))
        pm = drawnArrow();
    image->setPixmap(pm);
}

void TGG::LoadMenuIcons()
{
    const QString folder = LocalSettings::ResolveAppDir() + QStringLiteral("Images/png32/");
    for (int n = 10; n <= 23; ++n) {
        const QString file = folder + QString::number(n) + QStringLiteral(".png");
        if (QFileInfo::exists(file))
            menuIcons()[n - 10] = QIcon(file);
    }
    // The icon files are cached even when there is no main window or tool bar to put them on.
    if (!Main || !Main->CB1)
        return;
    // Numbers go out in tool-bar order, only to actions whose object name Main->Item knows. The
    // first such action gets 10.png, the second 11.png, and so on. From the fifteenth on, MenuIcon
    // answers null and the action keeps its icon.
    int n = 10;
    for (QAction *a : Main->CB1->actions()) {
        if (a->isSeparator() || a->objectName().isEmpty() || !Main->Item(a->objectName()))
            continue;
        const QIcon icon = MenuIcon(n++);
        if (!icon.isNull())
            a->setIcon(icon);
    }
}

QIcon TGG::MenuIcon(int n)
{
    return n >= 10 && n <= 23 ? menuIcons()[n - 10] : QIcon();
}

bool TGG::LoadSkinFile(const QString &fileName)
{
    // The extension is compared in lower case, so .INI and .ini are treated alike. Any extension
    // other than ini, qss or skn returns false.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QStringLiteral("ini")) {
        QSettings ini(fileName, QSettings::IniFormat);
        bool ok = false;
        const int index = ini.value(QStringLiteral("mainform/showint")).toString().trimmed().toInt(&ok);
        // mainform/showint must parse as an integer in 0..Skins::Count-1. Text such as "x", or a
        // value equal to Count, rejects the file without changing the skin.
        if (!ok || index < 0 || index >= Skins::Count)
            return false;
        // With a main window the index goes through it; otherwise the skin is applied directly.
        if (Main)
            Main->SetSkinIndex(index);
        else
            Skins::Apply(index);
        return true;
    }
    if (ext == QStringLiteral("qss") || ext == QStringLiteral("skn"))
        return Skins::LoadSkinFile(fileName);
    return false;
}

} // namespace core
