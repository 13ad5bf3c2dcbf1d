// The grid services every list, document and report uses.
#include "DataSet.h"
#include "GridTools.h"
#include "Messages.h"
#include "ServerTime.h"
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include <QDir>
#include <QFileInfo>

namespace core {

// The parts are joined as they stand: G.AppDir gets no separator added, so the path is right only
// when AppDir already ends with one.
QString GridTools::GridLayoutPath(const QString &name)
{
    return G.AppDir + QStringLiteral("data/") + name + QStringLiteral(".ini");
}

bool GridTools::RestoreGridLayout(Grid *view, const QString &name)
{
    // A null grid gives false without touching any file; otherwise the answer is that of the
    // grid's restoreLayout.
    return view && view->restoreLayout(GridLayoutPath(name));
}

bool GridTools::SaveGridLayout(Grid *view, const QString &name)
{
    if (!view)
        return false;
    // A cancelled question returns false and writes nothing.
    if (Messages::AskCancelled(QStringLiteral("是否保存现有的表格模式(显示栏目、宽度等)，下次打开表格将以此布局模式显示~！")))
        return false;
    const QString path = GridLayoutPath(name);
    // mkpath's result is not checked and saveLayout reports nothing, so true means only that the
    // operator agreed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    view->saveLayout(path);
    return true;
}

void GridTools::SetMoneyFormat(Grid *view, int fieldIndex)
{
    if (!view || !view->dataSet())
        return;
    // An index that yields no field name changes no format.
    const QString field = view->dataSet()->fieldName(fieldIndex);
    if (!field.isEmpty())
        view->model()->setFieldFormat(field, G.MoneyFormatSigned);
}

bool GridTools::SaveGridAsExcel(Grid *grid, const QString &title)
{
    // A true answer from ServerTime::Sync stops the export before the file dialog opens.
    if (!grid || ServerTime::Sync())
        return false;
    // a title such as 变动/流通 must not turn into a folder
    QString proposed = title + QStringLiteral(" (") + G.ShopName + QStringLiteral(") ") + G.ServerDateText;
    // For example "变动/流通" becomes "变动-流通 (shop) date".
    proposed.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString file = FileChooser::current().saveFileName(proposed + QStringLiteral(".xlsx"), QStringLiteral("Excel文件(*.xlsx)"));
    if (file.isEmpty())
        return false;
    // The suffix check ignores case: "a.XLSX" stays as it is, "a" becomes "a.xlsx" and "a.xls"
    // becomes "a.xls.xlsx".
    if (QFileInfo(file).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
        file += QStringLiteral(".xlsx");
    // The chosen path is kept here even when the export below fails.
    G.TmpText5 = file;
    QString error;
    if (!grid->exportXlsx(file, title, &error)) {
        Messages::ShowInfo(QStringLiteral("导出EXCEL文件不成功：") + error);
        return false;
    }
    return true;
}

} // namespace core
