/*
 * Builds each skin from one row of colour texts. The row fills a style-sheet template and a
 * QPalette, and Apply installs both on the application. Every public entry point clamps its index
 * first, so a bad index falls back to skin 0. A skin file replaces the sheet outright and resets
 * the palette to the style's standard one. The program icon is painted in code at three sizes.
 */
#include "Skins.h"
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>

namespace core {

namespace Skins {

namespace {
// One skin: its display name and six colours as hex text, read both by build() and by paletteOf().
struct Palette {
    const char *name;
    const char *window;     // window and dialog background
    const char *bar;        // menu bar, tool bar and status bar
    const char *barText;
    const char *accent;     // selection, button border, headers
    const char *button;     // button face
    const char *text;
};

// The row order is the skin index; there are Count rows, so clamp() keeps every lookup inside the
// array.
const Palette palettes[Count] = {
    {"蓝色经典", "#eef3fa", "#d6e4f5", "#15345a", "#3a78c2", "#f7faff", "#1b1b1b"},
    {"银灰商务", "#f1f1f1", "#dcdcdc", "#262626", "#6d6d6d", "#fafafa", "#1b1b1b"},
    {"深夜黑", "#2b2d31", "#1f2023", "#e6e6e6", "#4e8cd9", "#3a3c41", "#e6e6e6"},
    {"翠竹绿", "#eef7ef", "#cfe8d2", "#1d4a25", "#3f9a4e", "#f7fcf7", "#1b1b1b"},
    {"酒红", "#f8efef", "#e8cfcf", "#5a1b1b", "#a83a3a", "#fdf7f7", "#1b1b1b"},
    {"暖橙", "#fbf3ea", "#f3dcc0", "#5a3410", "#d9822b", "#fffaf3", "#1b1b1b"},
    {"紫罗兰", "#f4f0fa", "#ddd3ef", "#36205a", "#7a55b8", "#fbf9ff", "#1b1b1b"},
    {"湖水青", "#ecf7f7", "#cbe9e9", "#124848", "#2b9a9a", "#f6fcfc", "#1b1b1b"},
};

// Fills %1 to %6 in field order: %1 window, %2 bar, %3 barText, %4 accent, %5 button, %6 text. For
// skin 0 the hover colour of a push button (%4) becomes #3a78c2. Edit boxes and tables stay white
// with dark text in every skin, index 2 (window #2b2d31) included.
QString build(const Palette &p)
{
    return QStringLiteral(
               "QMainWindow, QDialog { background: %1; }\n"
               "QMdiArea { background: %1; }\n"
               "QMenuBar { background: %2; color: %3; }\n"
               "QMenuBar::item:selected { background: %4; color: white; }\n"
               "QMenu { background: %5; color: %6; border: 1px solid %4; }\n"
               "QMenu::item:selected { background: %4; color: white; }\n"
               "QMenu::item:disabled { color: #9a9a9a; }\n"
               "QToolBar { background: %2; border: none; spacing: 4px; padding: 2px; }\n"
               "QToolBar QToolButton { color: %3; padding: 3px 6px; border-radius: 3px; }\n"
               "QToolBar QToolButton:hover { background: %4; color: white; }\n"
               "QToolBar QToolButton:disabled { color: #9a9a9a; }\n"
               "QStatusBar { background: %2; color: %3; }\n"
               "QStatusBar QLabel { color: %3; }\n"
               "QPushButton { background: %5; color: %6; border: 1px solid %4; border-radius: 3px; padding: 4px 14px; }\n"
               "QPushButton:hover { background: %4; color: white; }\n"
               "QPushButton:disabled { color: #9a9a9a; border-color: #b8b8b8; }\n"
               "QLabel, QCheckBox, QRadioButton { color: %6; }\n"
               // drop-down lists, date and number boxes keep the style's own frame and
               // buttons (a bordered one would lose its arrows): the palette colours them
               "QLineEdit, QTextEdit, QPlainTextEdit { background: white; color: #1b1b1b; "
               "border: 1px solid %4; border-radius: 2px; padding: 2px; }\n"
               "QLineEdit:disabled { background: #e9e9e9; color: #707070; }\n"
               // the small buttons beside a box ("...") have no room for the padding of the others
               "QPushButton[text=\"...\"] { padding: 2px 0px; }\n"
               "QTabWidget::pane { border: 1px solid %4; }\n"
               "QTabBar::tab { background: %2; color: %3; padding: 4px 12px; }\n"
               "QTabBar::tab:selected { background: %4; color: white; }\n"
               "QHeaderView::section { background: %2; color: %3; border: 1px solid %1; padding: 2px; }\n"
               "QTableView, QTreeView, QListWidget { background: white; color: #1b1b1b; selection-background-color: %4; }\n")
        .arg(QLatin1String(p.window), QLatin1String(p.bar), QLatin1String(p.barText), QLatin1String(p.accent),
             QLatin1String(p.button), QLatin1String(p.text));
}

// Out-of-range indexes go to 0: clamp(8) and clamp(-1) both give 0, while clamp(3) gives 3.
int clamp(int index)
{
    return index >= 0 && index < Count ? index : 0;
}
} // namespace

// The colours the style draws with where the sheet says nothing: the frames,
// buttons and arrows of drop-down lists, date and number boxes, the window
// behind a form.
static QPalette paletteOf(const Palette &p)
{
    // QPalette(button, window) derives the other roles from these two; the lines below then set
    // the roles the skins need.
    const QColor window(QLatin1String(p.window)), text(QLatin1String(p.text)), button(QLatin1String(p.button)),
        accent(QLatin1String(p.accent));
    QPalette pal(button, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xfb));
    pal.setColor(QPalette::Text, QColor(0x1b, 0x1b, 0x1b));
    pal.setColor(QPalette::Highlight, accent);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Link, accent);
    pal.setColor(QPalette::ToolTipBase, button);
    pal.setColor(QPalette::ToolTipText, text);
    const QColor greyed(0x9a, 0x9a, 0x9a);
    // Disabled text of every kind gets the same #9a9a9a grey the sheet uses for disabled menu
    // items and buttons.
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, r, greyed);
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0xe9, 0xe9, 0xe9));
    return pal;
}

QString StyleSheet(int index)
{
    return build(palettes[clamp(index)]);
}

QString Name(int index)
{
    return QString::fromUtf8(palettes[clamp(index)].name);
}

QPalette PaletteOf(int index)
{
    return paletteOf(palettes[clamp(index)]);
}

// Without an application object nothing is set. The palette goes in before the sheet; wherever the
// sheet names a colour it wins, so the palette shows only where the sheet is silent.
void Apply(int index)
{
    if (!qApp)
        return;
    QApplication::setPalette(PaletteOf(index));
    qApp->setStyleSheet(StyleSheet(index));
}

bool LoadSkinFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (qApp) {
        // a skin file brings its own colours
        QApplication::setPalette(QApplication::style()->standardPalette());
        qApp->setStyleSheet(QString::fromUtf8(f.readAll()));
    }
    // True once the file opened, even when there is no application to apply it to.
    return true;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Each size is painted separately and added, so QIcon can pick a pixmap of exactly 16, 32 or
    // 64 pixels.
    for (int size : {16, 32, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The corner radius is a fifth of the side: 12.8 px at 64.
        path.addRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
        p.fillPath(path, QColor(0x1f, 0x4e, 0x8c));
        p.setPen(Qt::white);
        QFont f = p.font();
        // Integer arithmetic gives pixel sizes of 11, 22 and 44 for the three sizes.
        f.setPixelSize(size * 7 / 10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("恒"));
        // The painter must end before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace Skins

} // namespace core
