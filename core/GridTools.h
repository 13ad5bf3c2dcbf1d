#pragma once
// What every list, document and report does with its grid: the saved layout,
// money formats, and the export to a spreadsheet file.

#include <QString>

namespace core {

class Grid;

class GridTools {
public:
    // The layout file of a grid: AppDir/data/<name>.ini.
    static QString GridLayoutPath(const QString &name);
    // Restores a saved layout; a missing file leaves the grid as designed.
    static bool RestoreGridLayout(Grid *view, const QString &name);
    // Asks first; on OK the layout replaces the file. True when written.
    static bool SaveGridLayout(Grid *view, const QString &name);
    // The field at that position of the grid's data set shows MoneyFormatSigned.
    static void SetMoneyFormat(Grid *view, int fieldIndex);
    // Every row of the grid to a spreadsheet file the operator names. True when written.
    static bool SaveGridAsExcel(Grid *grid, const QString &title);
};

} // namespace core
