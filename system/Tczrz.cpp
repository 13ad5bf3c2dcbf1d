/*
 * An operator log query form. The left grid lists operators (Q1), and the right grid shows rows of
 * the 操作流程 table joined to userfiles for the operator's name (Q2). The queries and deletions live
 * in OperatorLog. The form's handlers call them, and a DbError becomes a failure message. Opening
 * loads the operators and the newest 100 log rows. Clicking an operator reloads Q2 with that
 * operator's newest 1000 rows, a search replaces Q2 with the matching rows, and a deletion closes
 * Q2. Double-clicking a log row cuts a bill number from its text and opens that bill.
 */
#include "Tczrz.h"
#include "FormParts.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

namespace OperatorLog {

namespace {
// The trailing space lets callers append their where clause directly. The left join keeps log rows
// whose operator has no userfiles row, with a null name.
const QString LogSelect = QStringLiteral(
    "select l.autoid,l.操作员id,u.name as 操作人员,l.操作流程,l.操作时间 from 操作流程 l left join userfiles u on u.userid=l.操作员id ");
}

// The default is Session::OpenBillByNumber; assigning another callable changes what a double-click
// on a log row opens.
std::function<void(const QString &)> OpenBillByNumber = &Session::OpenBillByNumber;

// With SeeAllShops every operator is listed, and otherwise only those whose shopid equals the
// operator's shop. Either way the list is sorted by shop, then name.
void OpenOperators(DataSet &q)
{
    if (G.SeeAllShops)
        DM->OpenSql(q, QStringLiteral("select stop,name,userid from userfiles order by shopid,name"));
    else
        DM->OpenSql(q, QStringLiteral("select stop,name,userid from userfiles where shopid=? order by shopid,name"), {G.OperatorShopId});
}

// autoid desc breaks ties between rows with the same time, so the newest 100 come in a fixed
// order. Only rows whose operator exists in userfiles are shown, limited to the shop unless
// SeeAllShops is set.
void OpenLatest(DataSet &q)
{
    if (G.SeeAllShops)
        DM->OpenSql(q, LogSelect + QStringLiteral("where l.操作员id in (select userid from userfiles) order by l.操作时间 desc,l.autoid desc limit 100"));
    else
        DM->OpenSql(q, LogSelect + QStringLiteral("where l.操作员id in (select userid from userfiles where shopid=?) "
                                                  "order by l.操作时间 desc,l.autoid desc limit 100"),
                    {G.OperatorShopId});
}

// There is no shop filter here, and the limit is 1000 rows.
void OpenForOperator(DataSet &q, int userId)
{
    DM->OpenSql(q, LogSelect + QStringLiteral("where l.操作员id=? order by l.操作时间 desc,l.autoid desc limit 1000"), {userId});
}

// ilike matches regardless of case. As with OpenForOperator, the result is not limited to a shop.
void Search(DataSet &q, const QString &text)
{
    DM->OpenSql(q, LogSelect + QStringLiteral("where l.操作流程 ilike ? order by l.操作时间 desc,l.autoid desc limit 1000"),
                {Sql::likeContains(text)});
}

// AskCancelled answers true when the operator declines, and then nothing is deleted.
bool DeleteForOperator(int userId, const QString &name)
{
    if (Messages::AskCancelled(QStringLiteral("是否删除操作员【") + name + QStringLiteral("】的所有操作日志记录？")))
        return false;
    try {
        DM->DeleteByKey(QStringLiteral("操作流程"), QStringLiteral("操作员ID"), userId);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowDeleted();
    return true;
}

// Empties the whole table, for every shop.
bool DeleteAll()
{
    if (Messages::AskCancelled(QStringLiteral("是否删除所有操作日志记录？")))
        return false;
    try {
        DM->ClearTable(QStringLiteral("操作流程"));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Messages::ShowDeleted();
    return true;
}

// Takes the last 18 characters and drops the final one. A line ending in a 17-character number
// followed by 】 yields just that number. A shorter number leaves some leading text, and only
// spaces are trimmed. A line under 18 characters is taken whole.
QString NumberOfLine(const QString &line)
{
    return line.right(18).left(17).trimmed();
}

} // namespace OperatorLog

Tczrz::Tczrz(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tczrz"));
    setWindowTitle(QStringLiteral("操作员日志查询"));

    G1 = new Grid(this);
    G1->setObjectName(QStringLiteral("G1"));
    G1->setColumns({GridColumn::number(QStringLiteral("stop"), GridColumn::Bool, QStringLiteral("停用"), 44),
                    GridColumn::number(QStringLiteral("userid"), GridColumn::Int, QStringLiteral("编号"), 60),
                    GridColumn::text(QStringLiteral("name"), QStringLiteral("操作员"), 110)});
    G1->setDataSet(&Q1);
    G1->setMinimumWidth(240);

    G2 = new Grid(this);
    G2->setObjectName(QStringLiteral("G2"));
    GridColumn when = GridColumn::number(QStringLiteral("操作时间"), GridColumn::DateTime, QStringLiteral("操作时间"), 150);
    G2->setColumns({GridColumn::text(QStringLiteral("操作人员"), QStringLiteral("操作人员"), 100),
                    GridColumn::text(QStringLiteral("操作流程"), QStringLiteral("操作备注说明"), 480), when});
    G2->setFooter({{QStringLiteral("操作流程"), GridSummary::Count, QStringLiteral("记录=# 条")}});
    G2->setDataSet(&Q2);

    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setPlaceholderText(QStringLiteral("输入需要查找的单号或操作内容"));
    auto button = [this](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(b3, "b3", QStringLiteral("执行查询"));
    button(b1, "b1", QStringLiteral("删除所选操作员所有记录"));
    button(b2, "b2", QStringLiteral("删除所有操作记录"));
    button(b4, "b4", QStringLiteral("退出"));
    b4->setToolTip(QStringLiteral("退出本操作界面"));

    auto *help = new QLabel(QStringLiteral("1、选择所属机构操作员\n2、自动调出操作员的最新1000条操作\n3、输入需要查找的单号\n4、快速查询单据的操作日志"), this);
    help->setObjectName(QStringLiteral("help"));
    help->setFrameShape(QFrame::StyledPanel);
    help->setMargin(8);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("查找内容："), this));
    bar->addWidget(e1, 1);
    bar->addWidget(b3);
    bar->addSpacing(12);
    bar->addWidget(b1);
    bar->addWidget(b2);
    bar->addWidget(b4);

    auto *left = new QWidget(this);
    auto *ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(G1, 1);
    ll->addWidget(help);
    auto *split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(G2);
    split->setStretchFactor(1, 1);

    auto *root = new QVBoxLayout(this);
    root->addLayout(bar);
    root->addWidget(split, 1);
    resize(980, 560);

    // The clicked signal comes from a mouse click, so moving through the operator list by keyboard
    // does not reload the log.
    connect(G1->view(), &QAbstractItemView::clicked, this, &Tczrz::OperatorClick);
    connect(G2, &Grid::rowDoubleClicked, this, &Tczrz::LogDblClick);
    connect(b1, &QPushButton::clicked, this, &Tczrz::b1Click);
    connect(b2, &QPushButton::clicked, this, &Tczrz::b2Click);
    connect(b3, &QPushButton::clicked, this, &Tczrz::b3Click);
    // Pressing Enter in the search box runs the same search as b3.
    connect(e1, &QLineEdit::returnPressed, this, &Tczrz::b3Click);
    FormParts::closeOnClick(b4, this);
    // Runs after the grids are bound to Q1 and Q2, so the first data appears in them at once.
    FormCreate();
}

void Tczrz::FormCreate()
{
    try {
        OperatorLog::OpenOperators(Q1);
        OperatorLog::OpenLatest(Q2);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tczrz::OperatorClick()
{
    // Uses the userid of Q1's current row; an empty or unopened list stops here.
    if (Guards::NoDataToOperate(Q1))
        return;
    try {
        OperatorLog::OpenForOperator(Q2, Q1.integer(QStringLiteral("userid")));
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tczrz::b3Click()
{
    if (Guards::SearchTextEmpty(e1))
        return;
    try {
        OperatorLog::Search(Q2, e1->text());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

void Tczrz::b1Click()
{
    if (Guards::NoDataToOperate(Q1))
        return;
    // Only Q2 is closed, so the rows just deleted disappear while the operator list stays.
    if (OperatorLog::DeleteForOperator(Q1.integer(QStringLiteral("userid")), Q1.text(QStringLiteral("name")).trimmed()))
        Q2.close();
}

void Tczrz::b2Click()
{
    if (OperatorLog::DeleteAll())
        Q2.close();
}

void Tczrz::LogDblClick()
{
    // Q2 is inactive after a deletion closed it, and then a double-click does nothing.
    if (!Q2.isActive() || Q2.isEmpty())
        return;
    OperatorLog::OpenBillByNumber(OperatorLog::NumberOfLine(Q2.text(QStringLiteral("操作流程"))));
}

} // namespace sys
