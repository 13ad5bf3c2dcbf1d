/*
 * Builds the modal settings dialog as a stack of four pages, then shows the page chosen by
 * G.SelectCode with its caption and data. The constructor adds the pages in the order
 * initialisation, machines, settings, templates, so a code maps to stack index code minus one, and
 * FormShow relies on that order. This part builds the report-template page. Its search edit,
 * buttons and grid double-click all forward to the TemplateStore member, whose dataset Q1 the grid
 * shows.
 */
#include "TGGSZ.h"
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "ReportEngine.h"
#include "Sql.h"
#include "Guards.h"
#include "Messages.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

TGGSZ::TGGSZ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GGSZ"));
    pages = new QStackedWidget(this);
    // The order of these four pages must match PageCaption's codes, because FormShow selects index
    // code-1.
    pages->addWidget(buildInitPage());
    pages->addWidget(buildMachinesPage());
    pages->addWidget(buildSettingsPage());
    pages->addWidget(buildTemplatePage());
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(pages);
    resize(760, 520);
    // FormShow runs from the constructor, so G.SelectCode must be set before the dialog is
    // created; a value set afterwards only takes effect on another FormShow call.
    FormShow();
}

// Codes outside 1 to 4 give an empty caption; FormShow clamps the code first, so it always gets
// one of the four captions.
QString TGGSZ::PageCaption(int selectCode)
{
    switch (selectCode) {
    case 1: return QStringLiteral("期初建账/初始数据");
    case 2: return QStringLiteral("机构操作机器管理");
    case 3: return QStringLiteral("机构操作默认参数设置");
    case 4: return QStringLiteral("系统打印报表管理");
    default: return {};
    }
}

QWidget *TGGSZ::buildTemplatePage()
{
    auto *page = new QWidget(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("报表管理"), page);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    title->setFont(f);
    bar->addWidget(title);
    bar->addSpacing(16);
    e1 = new QLineEdit(page);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setPlaceholderText(QStringLiteral("报表名称或说明"));
    bar->addWidget(e1, 1);
    // Captures page and bar by reference, which is fine because the lambda is only called inside
    // this function; each call writes the new button into the member pointer passed by reference.
    auto button = [&](QPushButton *&b, const char *name, const QString &text, const QString &hint) {
        b = new QPushButton(text, page);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        bar->addWidget(b);
    };
    button(b1, "b1", QStringLiteral("查询"), QStringLiteral("按报表名称或说明查找"));
    button(b2, "b2", QStringLiteral("新增"), QStringLiteral("从文件新增报表"));
    button(b3, "b3", QStringLiteral("导入"), QStringLiteral("用文件更换当前报表的内容"));
    button(b4, "b4", QStringLiteral("删除"), QStringLiteral("删除当前报表"));
    button(b5, "b5", QStringLiteral("预览"), QStringLiteral("在报表编辑器中打开当前报表"));
    button(b6, "b6", QStringLiteral("退出"), QStringLiteral("关闭窗口"));

    G1 = new Grid(page);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setColumns({GridColumn::text(QStringLiteral("RptName"), QStringLiteral("报表名称"), 240),
                    GridColumn::text(QStringLiteral("ShuoMing"), QStringLiteral("报表说明"), 420)});
    G1->setFooter({{QStringLiteral("RptName"), GridSummary::Count, QStringLiteral("报表=# 个")}});
    G1->setDataSet(&store.Q1);
    G1->view()->header()->setStretchLastSection(true);

    auto *lay = new QVBoxLayout(page);
    lay->addLayout(bar);
    lay->addWidget(G1, 1);

    connect(b1, &QPushButton::clicked, this, &TGGSZ::b1Click);
    connect(b2, &QPushButton::clicked, this, &TGGSZ::b2Click);
    connect(b3, &QPushButton::clicked, this, &TGGSZ::b3Click);
    connect(b4, &QPushButton::clicked, this, &TGGSZ::b4Click);
    connect(b5, &QPushButton::clicked, this, &TGGSZ::b5Click);
    connect(b6, &QPushButton::clicked, this, &QDialog::close);
    connect(e1, &QLineEdit::textChanged, this, &TGGSZ::e1Change);
    // Double-clicking a row previews it, the same as pressing b5.
    connect(G1, &Grid::rowDoubleClicked, this, &TGGSZ::b5Click);
    return page;
}

void TGGSZ::FormShow()
{
    // Out-of-range codes are pulled to the nearest end: 0 shows page 1 and 7 shows page 4.
    const int code = std::clamp(G.SelectCode, 1, 4);
    pages->setCurrentIndex(code - 1);
    setWindowTitle(PageCaption(code));
    try {
        switch (code) {
        case 1: ShowLockState(SystemInit::Locked()); break;
        case 2: machines.Open(); break;
        case 3: LoadSettings(); break;
        case 4: store.Open(); break;
        }
    } catch (const DbError &e) {
        // Only the template page shows the database error text; load failures on the other pages
        // show the generic submit-failed message instead.
        if (code == 4)
            Messages::ShowInfo(e.text);
        else
            Messages::ShowSubmitFailed();
    }
}

void TGGSZ::b1Click()
{
    try {
        // Searches with leading and trailing blanks removed; an all-blank entry is passed on as an
        // empty text.
        store.Search(e1->text().trimmed());
    } catch (const DbError &e) {
        Messages::ShowInfo(e.text);
    }
}

// Searches as the user types, except in 互联网 run mode, where the search runs only from the 查询
// button.
void TGGSZ::e1Change()
{
    // over a remote line every key would cost a round trip
    if (G.RunMode != QStringLiteral("互联网"))
        b1Click();
}

void TGGSZ::b2Click()
{
    // the shipped templates are offered from their folder
    ReportEngine::InstallDefaultTemplates();
    const QString file = FileChooser::current().openFileName(ReportEngine::TemplateFolder(), QStringLiteral("报表文件(*.apt)"));
    // An empty name means the chooser was cancelled, and nothing is added.
    if (!file.isEmpty())
        store.AddFromFile(file);
}

void TGGSZ::b3Click()
{
    // Replacing needs a current report, so the store's dataset is checked before any file is asked
    // for.
    if (Guards::NoDataToOperate(store.Q1))
        return;
    const QString file = FileChooser::current().openFileName(ReportEngine::TemplateFolder(), QStringLiteral("报表文件(*.apt)"));
    if (!file.isEmpty())
        store.ReplaceFromFile(file);
}

void TGGSZ::b4Click()
{
    // Delete and preview act on the store's current row and add no check of their own here.
    store.DeleteCurrent();
}

void TGGSZ::b5Click()
{
    store.PreviewCurrent();
}

} // namespace sys
