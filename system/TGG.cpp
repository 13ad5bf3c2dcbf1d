/*
 * Keeps the main window's 32-pixel pictures 10 to 23 in one lazily built table, puts them on the
 * main tool bar's actions, and loads a skin chosen by file extension. LoadMenuIcons fills the
 * table first and then dresses the tool bar, so MenuIcon can also be called later for any number
 * in range. An .ini skin goes through the main window when there is one; a style sheet goes
 * straight to Skins.
 */
#include "TGG.h"
#include "DataSet.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LocalSettings.h"
#include "Skins.h"
#include "TDM.h"
#include "TMain.h"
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
#include "SystemNamespace.h"

namespace sys {

namespace {
QVector<QIcon> &menuIcons()
{
    // Fourteen slots for pictures 10 to 23, picture n at index n - 10; a slot whose file never
    // existed holds a null icon.
    static QVector<QIcon> icons(14);
    return icons;
}
} // namespace

void TGG::LoadMenuIcons()
{
    const QString folder = LocalSettings::ResolveAppDir() + QStringLiteral("Images/png32/");
    for (int n = 10; n <= 23; ++n) {
        const QString file = folder + QString::number(n) + QStringLiteral(".png");
        if (QFileInfo::exists(file))
            menuIcons()[n - 10] = QIcon(file);
    }
    // Without a main window or its tool bar, only the table is filled.
    if (!Main || !Main->CB1)
        return;
    int n = 10;
    // Separators, unnamed actions and actions that Main->Item does not find are skipped without
    // using a number, so the third usable action gets picture 12. From the fifteenth usable action
    // on, MenuIcon returns a null icon and the action keeps its own.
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
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QStringLiteral("ini")) {
        QSettings ini(fileName, QSettings::IniFormat);
        bool ok = false;
        // The value is trimmed before parsing, so " 3 " gives index 3; text that is not a number
        // fails through ok.
        const int index = ini.value(QStringLiteral("mainform/showint")).toString().trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= Skins::Count)
            return false;
        // When the main window exists the index goes through its SetSkinIndex; otherwise Skins
        // applies it directly.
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

} // namespace sys
