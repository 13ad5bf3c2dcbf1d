/*
 * Keeps the daily memo list. MemoRoad describes the 日常备忘 table, its two required fields and three
 * searches, fills new memos and restamps the handler on each save. Trcgl lays out the boxes and
 * list columns. A memo has no number column and is named by its 标题.
 */
#include "Trcgl.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSqlQuery>
#include "ServicesNamespace.h"

namespace services {

ServiceKind MemoRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = QStringLiteral("日常备忘");
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("标题");
    r.keyFromDatabase = true;
    r.logNoun = QStringLiteral("日常备忘");
    r.saveQuestion = QStringLiteral("是否%2日常备忘-%1 ？");
    r.deleteQuestion = QStringLiteral("是否删除 %1 日常备忘？");
    r.deleteLog = QStringLiteral("删除日常备忘");
    r.checks = {
        RequiredCheck("标题", "请录入备注标题~!"),
        RequiredCheck("类别", "请先选择备忘录名称~!"),
    };
    k.className = QStringLiteral("Trcgl");
    k.savedMessage = QStringLiteral("成功%1日常备忘~!");
    // The first search lists memos not yet done. The other two match the search text in the title
    // and summary, or in the memo text.
    k.deletedMessage = QStringLiteral("成功删除(%1)日常备忘~!");
    // an empty text matches every memo: a memo without summary or text counts as empty there
    k.searches = {
        {QStringLiteral("查询所有未完成"), QStringLiteral("完成=0"), 0, QString(), true},
        {QStringLiteral("按标题/简介查询"), QStringLiteral("(标题 ilike ? or coalesce(简介,'') ilike ?)")},
        {QStringLiteral("按备忘内容查询"), QStringLiteral("coalesce(内容,'') ilike ?")},
    };
    k.searchWay = ServiceSearchWay::Direct;
    k.searchBoxFollowsKind = true;
    k.searchStart = 1;
    k.badges = false;
    return k;
}

MemoRoad::MemoRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

void MemoRoad::SetNewDefaults()
{
    ServiceRoad::SetNewDefaults();
    // A new memo is dated the server's day at midnight, belongs to the current operator and starts
    // not done.
    list.setValue(QStringLiteral("日期"), QDateTime(G.ServerDate, QTime(0, 0)));
    list.setValue(QStringLiteral("经手人"), G.OperatorId);
    list.setValue(QStringLiteral("完成"), 0);
}

void MemoRoad::WriteExtra()
{
    // select ... for update confirms that an edited memo still exists and locks it for the write.
    // A deleted memo stops the save.
    if (state() == Modify) {
        QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 1 from 日常备忘 where autoid=? for update"), {key()});
        if (!q.next())
            throw Refusal{QStringLiteral("本单业务已被删除,请刷新后再操作~!")};
    }
    // 经手人 is reset to the current operator on every save, so editing another operator's memo hands
    // it to the editor.
    setValue(QStringLiteral("经手人"), G.OperatorId);
}

QString MemoRoad::RecordName(Naming use) const
{
    // the log lines carry no detail
    if (use == Naming::SaveLog || use == Naming::DeleteLog)
        return QString();
    // Questions and any other use name the memo by its title.
    return text(QStringLiteral("标题"));
}

// ---------------------------------------------------------------------------

Trcgl::Trcgl(QWidget *parent) : ServiceForm(new MemoRoad, parent)
{
    setObjectName(QStringLiteral("Trcgl"));
    setWindowTitle(QStringLiteral("日常备忘录"));
    FormCreate();
}

void Trcgl::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    AddBox(g, "e_date", 0, 0, QStringLiteral("日期"), QStringLiteral("日期"), ArchivePanel::Date, true);
    // The category comes from a fixed list of eleven texts.
    cb_kind = AddChoice(g, "cb_kind", 0, 2, QStringLiteral("类别"), QStringLiteral("类别"), ArchivePanel::Combo,
                        {QStringLiteral("日常"), QStringLiteral("信息"), QStringLiteral("订货"), QStringLiteral("送货"),
                         QStringLiteral("询价"), QStringLiteral("安排"), QStringLiteral("工作"), QStringLiteral("活动"),
                         QStringLiteral("商务"), QStringLiteral("备忘"), QStringLiteral("其它")});
    // e_operator is bound to no field, and RecordShown fills it with the operator's name.
    e_operator = AddBox(g, "e_operator", 0, 4, QStringLiteral("经手人"), QString(), ArchivePanel::Text, true);
    e_title = AddBox(g, "e_title", 1, 0, QStringLiteral("标题"), QStringLiteral("标题"), ArchivePanel::Text, false, 5);
    QLineEdit *e_brief = AddBox(g, "e_brief", 2, 0, QStringLiteral("简介"), QStringLiteral("简介"), ArchivePanel::Text, false, 5);
    QLineEdit *e_text = AddBox(g, "e_text", 3, 0, QStringLiteral("内容"), QStringLiteral("内容"), ArchivePanel::Text, false, 5);
    QCheckBox *c_done = AddCheck(g, "c_done", 4, 1, QStringLiteral("完成"), QStringLiteral("完成"));
    QLineEdit *e_donedate = AddBox(g, "e_donedate", 4, 2, QStringLiteral("完成日期"), QStringLiteral("完成日期"), ArchivePanel::Date);
    detailLayout->addStretch(1);
    // Enter moves from the title through the category, summary, text and done flag to the done
    // date.
    p->addEnterChain({e_title, cb_kind, e_brief, e_text, c_done, e_donedate});
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        // Insert or edit starts on the title.
        if (s != Archive::Browse)
            e_title->setFocus();
    });
}

QVector<GridColumn> Trcgl::ListColumns()
{
    using C = GridColumn;
    auto t = [](const char *f, int w) { return C::text(QString::fromUtf8(f), QString::fromUtf8(f), w); };
    // 经手人 shows as the operator's name from DM->Qczy, matched by 编号.
    return {C::number(QStringLiteral("日期"), C::Date, QStringLiteral("日期"), 86), t("类别", 60), t("标题", 200), t("简介", 240),
            NameColumn(QStringLiteral("经手人"), QStringLiteral("经手人"), 70, &DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员")),
            C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44),
            C::number(QStringLiteral("完成日期"), C::Date, QStringLiteral("完成日期"), 86), t("内容", 300),
            OrganisationColumn(QStringLiteral("所属机构"), 90)};
}

void Trcgl::RecordShown()
{
    // The stored operator id is looked up in DM->Qczy by 编号, and its 操作员 name is shown.
    e_operator->setText(LookupName(DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员"), road().value(QStringLiteral("经手人"))));
}

} // namespace services
