#pragma once
// The program's eight skins: Qt style sheets and palettes over the Fusion style, chosen by
// index (data/main.ini [mainform] showint), and skin files chosen by the user.

#include <QIcon>
#include <QPalette>
#include <QString>

namespace core {

namespace Skins {

inline constexpr int Count = 8;

// The style sheet of skin index i (any index outside 0..7 gives skin 0).
QString StyleSheet(int index);
// The colours of skin index i for what the style sheet leaves to the style.
QPalette PaletteOf(int index);
QString Name(int index);
// Applies skin index i to the whole program.
void Apply(int index);
// Applies a style sheet file; false when it cannot be read.
bool LoadSkinFile(const QString &path);

// The program's icon, drawn (no picture files need to be installed).
QIcon ProgramIcon();

} // namespace Skins

} // namespace core
