/*
 * Loads a workbook sheet of products, customers or suppliers into a preview grid and hands it to
 * ArchiveImport. A choose button sets kind_, swaps in that kind's skip options, hint and grid
 * columns, and asks for a file. OpenWorkbook then reads the sheet named for the kind into sheet_
 * and copies the matching columns into Q1 for display. b4 needs an open sheet; it runs the import
 * over sheet_ with a two-pass progress dialog and reports the outcome. Every outcome except a
 * cancel closes the sheet, so a second import needs the file chosen again. b5 runs
 * ArchiveImport::CompleteProducts inside a transaction.
 */
#include "Tsjzh.h"
#include "FormParts.h"
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

using ArchiveImport::Kind;

namespace {

const char *const OpenFailed = "打开数据表错误,请检查EXECL表格是否符合导入规则或表单名字是否为(商品资料)~!";
const char *const FormatFault = "请检查导入EXCEL是否符合导入格式(导入表单标题是否和显示表单标题一致)~!";

// The same list names the grid columns and the sheet headers read into each row, so its order is
// Q1's column order: 13 fields for products and 10 for either contact kind.
QStringList gridFields(Kind k)
{
    auto l = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *n : names)
            out << QString::fromUtf8(n);
        return out;
    };
    if (k == Kind::Goods)
        return l({"商品编号", "料号", "类别", "品名", "单位", "进价", "销售价", "贵宾价", "规格", "条形码", "助记码", "产地", "备注"});
    return l({"名称", "联系人", "电话", "传真", "地区", "地址", "QQ", "邮箱", "邮编", "备注"});
}

QString hintFor(Kind k)
{
    // %1 becomes the sheet name the kind must use, which is the same name OpenWorkbook reads.
    return QStringLiteral("温馨提示：\r1、所选择导入EXCEL数据表格的工作表名须是（%1）\r2、数据内容列数须包含以下表单的列，且列标题要与表单列标题相同")
        .arg(ArchiveImport::SheetName(k));
}

} // namespace

Tsjzh::Tsjzh(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tsjzh"));
    setWindowTitle(QStringLiteral("数据转换操作"));
    Q1.setParent(this);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // Every box starts ticked, so all six skip options default to on.
    auto check = [](QWidget *parent, const char *name, const QString &text) {
        auto *c = new QCheckBox(text, parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(true);
        return c;
    };
    b1 = button("b1", QStringLiteral("选择商品数据"));
    b2 = button("b2", QStringLiteral("选择客户数据"));
    b3 = button("b3", QStringLiteral("选择供应商数据"));
    b4 = button("b4", QStringLiteral("导入数据"));
    b5 = button("b5", QStringLiteral("完整数据"));
    b6 = button("b6", QStringLiteral("退出"));
    b7 = button("b7", QStringLiteral("查询"));
    c7 = check(this, "c7", QStringLiteral("在原有的数据上导入"));
    c7->setChecked(false);   // kept for its place on the bar; it changes nothing

    goodsPanel = new QWidget(this);
    goodsPanel->setObjectName(QStringLiteral("goodsPanel"));
    auto *gl = new QHBoxLayout(goodsPanel);
    gl->setContentsMargins(0, 0, 0, 0);
    c1 = check(goodsPanel, "c1", QStringLiteral("相同品名不导入"));
    c2 = check(goodsPanel, "c2", QStringLiteral("相同料号不导入"));
    c3 = check(goodsPanel, "c3", QStringLiteral("相同条形码不导入"));
    for (QCheckBox *c : {c1, c2, c3})
        gl->addWidget(c);
    contactPanel = new QWidget(this);
    contactPanel->setObjectName(QStringLiteral("contactPanel"));
    auto *cl = new QHBoxLayout(contactPanel);
    cl->setContentsMargins(0, 0, 0, 0);
    c4 = check(contactPanel, "c4", QStringLiteral("相同名称不导入"));
    c5 = check(contactPanel, "c5", QStringLiteral("相同联系人不导入"));
    c6 = check(contactPanel, "c6", QStringLiteral("相同VIP号不导入"));
    for (QCheckBox *c : {c4, c5, c6})
        cl->addWidget(c);
    // Neither option panel shows until a kind is chosen.
    goodsPanel->hide();
    contactPanel->hide();

    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color:#800000"));

    G1 = new Grid(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->view()->setObjectName(QStringLiteral("gv1"));
    // G1 shows Q1, which only ever holds the preview rows; the import itself reads sheet_.
    G1->setDataSet(&Q1);

    auto *root = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {b1, b2, b3, b4, b5})
        bar->addWidget(b);
    bar->addWidget(c7);
    bar->addWidget(b7);
    bar->addStretch(1);
    bar->addWidget(b6);
    root->addLayout(bar);
    auto *options = new QHBoxLayout;
    options->addWidget(goodsPanel);
    options->addWidget(contactPanel);
    options->addStretch(1);
    root->addLayout(options);
    root->addWidget(hint);
    root->addWidget(G1, 1);
    resize(980, 560);

    connect(b1, &QPushButton::clicked, this, &Tsjzh::b1Click);
    connect(b2, &QPushButton::clicked, this, &Tsjzh::b2Click);
    connect(b3, &QPushButton::clicked, this, &Tsjzh::b3Click);
    connect(b4, &QPushButton::clicked, this, &Tsjzh::b4Click);
    connect(b5, &QPushButton::clicked, this, &Tsjzh::b5Click);
    FormParts::closeOnClick(b6, this);
}

// The three skip slots map to different boxes for each kind: c1, c2 and c3 for products, and c4,
// c5 and c6 for customers and suppliers. For example, suppliers with only c5 unticked give
// skipSame {true, false, true}.
ArchiveImport::Options Tsjzh::options() const
{
    ArchiveImport::Options o;
    const bool goods = kind_ == Kind::Goods;
    o.skipSame[0] = (goods ? c1 : c4)->isChecked();
    o.skipSame[1] = (goods ? c2 : c5)->isChecked();
    o.skipSame[2] = (goods ? c3 : c6)->isChecked();
    return o;
}

void Tsjzh::b1Click() { choose(Kind::Goods); }
void Tsjzh::b2Click() { choose(Kind::Customers); }
void Tsjzh::b3Click() { choose(Kind::Suppliers); }

void Tsjzh::choose(Kind kind)
{
    // closeSheet runs before the file is asked for, so a change of kind never keeps the previous
    // sheet.
    kind_ = kind;
    closeSheet();
    goodsPanel->setVisible(kind == Kind::Goods);
    contactPanel->setVisible(kind != Kind::Goods);
    // the hint's line breaks are carriage returns; a label breaks on new lines
    hint->setText(hintFor(kind).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QVector<GridColumn> cols;
    for (const QString &f : gridFields(kind))
        cols << GridColumn::text(f, f, f == QStringLiteral("品名") || f == QStringLiteral("名称") ? 160 : f == QStringLiteral("条形码") ? 110 : 80);
    G1->setColumns(cols);
    const QString file = FileChooser::current().openFileName(G.AppDir, QStringLiteral("EXCEL报表(*.xls *.xlsx)"));
    // Cancelling the file dialog leaves the new columns empty and no sheet open.
    if (!file.isEmpty())
        OpenWorkbook(file);
}

void Tsjzh::closeSheet()
{
    // Drops the flag, the held sheet and the preview rows together, so b4 sees nothing to import.
    open_ = false;
    sheet_ = WorkbookSheet();
    Q1.close();
}

bool Tsjzh::OpenWorkbook(const QString &file)
{
    // The sheet is closed first, so every failed open below leaves nothing open.
    closeSheet();
    WorkbookSheet sheet;
    QString error;
    bool noSheet = false;
    // If called before any kind is chosen, it refuses with the same message as for a missing
    // sheet.
    if (kind_ == Kind::None) {
        Messages::ShowInfo(QString::fromUtf8(OpenFailed));
        return false;
    }
    if (!Workbook::ReadSheet(file, ArchiveImport::SheetName(kind_), &sheet, &error, &noSheet)) {
        // a workbook without the sheet is told as ever; a file that cannot be read says why
        Messages::ShowInfo(noSheet ? QString::fromUtf8(OpenFailed) : QStringLiteral("打开数据表错误：") + error + QStringLiteral("~!"));
        return false;
    }
    const QStringList fields = gridFields(kind_);
    QVector<int> columns;
    // column gives the index of a header in the sheet. A negative index, or a row shorter than the
    // index, leaves that preview cell empty.
    for (const QString &f : fields)
        columns << sheet.column(f);
    QVector<DataSet::Row> rows;
    rows.reserve(sheet.rows.size());
    // Rows enter the preview in ArchiveImport's order, which need not be the order of the sheet.
    for (int i : ArchiveImport::ImportOrder(sheet, kind_)) {
        DataSet::Row row(fields.size());
        for (int c = 0; c < fields.size(); ++c)
            if (columns[c] >= 0 && columns[c] < sheet.rows[i].size())
                row[c] = sheet.rows[i][columns[c]].asText();
        rows << row;
    }
    Q1.openRows(fields, std::move(rows));
    // The whole sheet is kept, because the import reads sheet_ and not the preview.
    sheet_ = std::move(sheet);
    open_ = true;
    return true;
}

void Tsjzh::b4Click()
{
    if (!open_) {
        Messages::ShowInfo(QStringLiteral("请先选择档案 EXCEL 文件~!"));
        return;
    }
    if (Guards::NoDataToOperate(Q1))
        return;
    if (Messages::AskCancelled(QStringLiteral("是否导入所选") + ArchiveImport::Noun(kind_) + QStringLiteral("数据到系统数据库~?")))
        return;
    // Names a column the import needs but the sheet lacks; any such column stops here, before
    // anything is written.
    const QString missing = ArchiveImport::MissingProbe(sheet_, kind_);
    if (!missing.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("表单内没有列[ ") + missing + QStringLiteral(" ],请添加列"));
        return;
    }

    const int total = int(sheet_.rows.size());
    // The range covers two passes over the rows, checking and then importing, so done runs up to
    // twice the row count. For example, with 50 rows, done 30 shows 正在检查第 30 / 50 行 and done 70
    // shows 正在导入第 20 / 50 行.
    QProgressDialog progress(QStringLiteral("正在检查导入数据..."), QStringLiteral("取消"), 0, 2 * total, this);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowTitle(QStringLiteral("导入数据"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const auto outcome = ArchiveImport::Import(sheet_, kind_, options(), [&](int done, int all) {
        progress.setLabelText(done < total ? QStringLiteral("正在检查第 %1 / %2 行...").arg(done).arg(total)
                                           : QStringLiteral("正在导入第 %1 / %2 行...").arg(done - total).arg(total));
        // The value is clamped to all so the bar never passes the import's own total. Returning
        // false after 取消 asks the import to stop.
        progress.setValue(std::min(done, all));
        return !progress.wasCanceled();
    });
    // Hides the dialog before any result message appears.
    progress.reset();

    using O = ArchiveImport::Outcome;
    switch (outcome.status) {
    case O::Done:
        if (kind_ == Kind::Goods)
            Messages::ShowInfo(QStringLiteral("成功导入商品[%1]项到系统商品档案库~!").arg(outcome.imported));
        else
            Messages::ShowInfo(QStringLiteral("成功导入") + ArchiveImport::Noun(kind_)
                            + QStringLiteral("[%1]项到系统企业联系档案库~!").arg(outcome.imported));
        break;
    case O::RowFaults:
        Messages::ShowInfo(QString::fromUtf8(FormatFault) + QLatin1Char('\n') + ArchiveImport::FaultText(outcome.errors));
        break;
    case O::DatabaseFailed:
        Messages::ShowInfo(QString::fromUtf8(FormatFault)
                        + (outcome.failedRow > 0 ? QStringLiteral("\n第%1行写入失败：").arg(outcome.failedRow) : QStringLiteral("\n写入失败："))
                        + outcome.failure + QStringLiteral("\n没有导入任何数据。"));
        break;
    case O::Cancelled:
        Messages::ShowInfo(QStringLiteral("导入已取消,没有导入任何数据~!"));
        return;   // the sheet stays open for another try
    }
    // Success and both kinds of failure close the sheet, so the file must be chosen again before
    // another import.
    closeSheet();
}

void Tsjzh::b5Click()
{
    try {
        // The commit is reached only when CompleteProducts throws no DbError; a DbError shows its
        // message instead.
        Transaction tx(DM->CON1());
        ArchiveImport::CompleteProducts();
        tx.commit();
    } catch (const DbError &e) {
        Messages::ShowSubmitFailed(e);
    }
}

} // namespace archives
