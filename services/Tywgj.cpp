/*
 * Describes the 业务跟进 table to the generic ServiceRoad through Kind(), and adds three things on
 * top: an opening query of open rows, a state filter that the search honours, and a save that
 * discards an edit whose row has vanished. Tywgj is the form over that road. Its constructor puts
 * three state boxes into the tool bar and wires two of them to setStateFilter before FormCreate.
 * RecordShown turns the two staff ids into names. A double click hands the row's 业务单号 to Session
 * so the source bill opens.
 */
#include "Tywgj.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include "ServicesNamespace.h"

namespace services {

namespace {
const QString Table = QStringLiteral("业务跟进");
// Reads the row's 完成 flag; it is passed to both required checks below.
bool done(Archive &a) { return a.flag(QStringLiteral("完成")); }
} // namespace

// Rows are keyed by the database-generated autoid and named by 业务单号. changeOnly and the missing
// delete texts match a list whose rows are only followed up, never created or removed here.
ServiceKind FollowUpRoad::Kind()
{
    ServiceKind k;
    ArchiveKind &r = k.record;
    r.table = Table;
    r.keyColumn = QStringLiteral("autoid");
    r.nameColumn = QStringLiteral("业务单号");
    r.keyFromDatabase = true;
    r.logSave = false;
    // the source replaces its row on each of its saves: that is what "gone" means here
    r.deletedElsewhere = GoneMessage();
    r.saveQuestion = QStringLiteral("是否保存 %1 客户跟进数据?");
    r.checks = {
        RequiredCheck("满意程度", "请先选择客户的满意程度~!", false, done),
        RequiredCheck("跟进说明", "请填写跟进说明或录入客户意见~!", false, done),
    };
    k.className = QStringLiteral("Tywgj");
    k.numberColumn = QStringLiteral("业务单号");
    // Caps both the opening query and an empty-text search.
    k.openLimit = 500;
    k.savedMessage = QStringLiteral("跟进数据保存成功~!");
    // The single search binds two placeholders, filled by SearchSql with the same pattern. kind
    // indexes this list, so 0 is the only valid value.
    k.searches = {{QStringLiteral("按往来客户查询"), QStringLiteral("(客户 ilike ? or 联系人 ilike ? )")}};
    k.searchWay = ServiceSearchWay::Direct;
    k.searchBoxFollowsKind = true;
    k.badges = false;
    k.changeOnly = true;
    return k;
}

QString FollowUpRoad::GoneMessage()
{
    return QStringLiteral("本条跟进数据已被业务单据重新保存或已删除,列表已重新读取,请重新选择后再跟进~!");
}

FollowUpRoad::FollowUpRoad(QObject *parent) : ServiceRoad(Kind(), parent) {}

void FollowUpRoad::Open()
{
    // Ascending autoid with the limit keeps the lowest 500 open rows. list.last() then makes the
    // highest of those current.
    Load(QStringLiteral("select * from 业务跟进 where 完成=0 %1 order by autoid limit %2").arg(G.ShopAndFilter).arg(service().openLimit));
    list.last();
}

void FollowUpRoad::setStateFilter(bool openOnly, bool doneOnly)
{
    openOnly_ = openOnly;
    doneOnly_ = doneOnly;
}

QString FollowUpRoad::SearchSql(int kind, const QString &text, QVariantList *params) const
{
    // 未跟进 is tested first, so with both boxes ticked only open rows come back; with neither ticked
    // no state condition is added. Example: openOnly false and doneOnly true gives " and 完成<>0 ".
    const QString state = openOnly_ ? QStringLiteral(" and 完成=0 ") : doneOnly_ ? QStringLiteral(" and 完成<>0 ") : QString();
    // The limit is dropped once any text is typed; limit starts with a space because it is
    // appended straight after "order by autoid".
    const QString limit = text.isEmpty() ? QStringLiteral(" limit %1").arg(service().openLimit) : QString();
    // One pattern is bound twice, once for 客户 and once for 联系人.
    const QString pattern = Sql::likeContains(text);
    *params = {pattern, pattern};
    return QStringLiteral("select * from 业务跟进 where %1 %2 %3 order by autoid%4")
        .arg(service().searches.at(kind).condition, state, G.ShopAndFilter, limit);
}

void FollowUpRoad::RememberAtChange()
{
    // Stamps the current operator and the server date at 00:00 as the follow-up person and day.
    list.setValue(QStringLiteral("跟进人员"), G.OperatorId);
    list.setValue(QStringLiteral("跟进日期"), QDateTime(G.ServerDate, QTime(0, 0)));
}

bool FollowUpRoad::SaveRecord()
{
    // Taken before the base save so the existence check below looks for the row that was being
    // edited.
    const int id = key();
    if (ServiceRoad::SaveRecord())
        return true;
    // The source replaces its row on every save of its own; the save, which
    // reads the stored row under lock, refused with GoneMessage. The edit of a
    // row that is no longer there is dropped and the list read again.
    if (!editing())
        return false;
    // The row still exists, so the refusal had another cause (such as a failed check); the edit is
    // kept for the operator to correct.
    if (Sql::exec(DM->CON1(), QStringLiteral("select 1 from 业务跟进 where autoid=?"), {id}).next())
        return false;
    // The edit is cancelled before the reload so the list can be read again. A DbError during that
    // reload only shows the submit-failed message, and every path after a refused save returns
    // false.
    Cancel();
    try {
        Reload();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    return false;
}

void FollowUpRoad::AfterSave()
{
    const int id = key();
    // Reloading loses the current position, so the saved row is located again by the id remembered
    // before.
    Reload();
    locate(id);
}

QString FollowUpRoad::RecordName(Naming use) const
{
    (void)use;
    // The use argument is ignored. Example: 跟进项目 "回访" with 跟进内容 "维修" gives "回访(维修)".
    return text(QStringLiteral("跟进项目")) + QStringLiteral("(") + text(QStringLiteral("跟进内容")) + QStringLiteral(")");
}

// ---------------------------------------------------------------------------

Tywgj::Tywgj(QWidget *parent) : ServiceForm(new FollowUpRoad, parent)
{
    setObjectName(QStringLiteral("Tywgj"));
    setWindowTitle(QStringLiteral("业务跟进"));
    // the state boxes sit in the tool bar before the search
    c1->setObjectName(QStringLiteral("c_design"));
    // Relies on the first item of mainLayout being the tool bar's horizontal layout; static_cast
    // does not check this.
    auto *bar = static_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout());
    // at is advanced by each insertion, so the boxes follow b8 in the order 全部业务, 未跟进, 已跟进.
    int at = bar->indexOf(b8) + 1;
    auto box = [&](QCheckBox *&c, const char *name, const QString &caption) {
        c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        bar->insertWidget(at++, c);
    };
    box(c_all, "c1", QStringLiteral("全部业务"));
    box(c_open, "c2", QStringLiteral("未跟进"));
    box(c_done, "c3", QStringLiteral("已跟进"));
    c_all->setChecked(true);
    for (QCheckBox *c : {c_open, c_done})
        connect(c, &QCheckBox::toggled, this, [this] { followUp().setStateFilter(c_open->isChecked(), c_done->isChecked()); });
    FormCreate();
    detail->show();
}

void Tywgj::BuildDetail(QGridLayout *g)
{
    ArchivePanel *p = panel();
    auto ro = [&](const char *name, int r, int c, const char *field, ArchivePanel::Kind kind = ArchivePanel::Text, int span = 1) {
        // The field name doubles as caption and bound column, and every box made here is
        // read-only.
        return AddBox(g, name, r, c, QString::fromUtf8(field), QString::fromUtf8(field), kind, true, span);
    };
    ro("e_no", 0, 0, "业务单号");
    ro("e_item", 0, 2, "跟进项目");
    ro("e_day", 0, 4, "业务日期", ArchivePanel::Date);
    ro("e_content", 1, 0, "跟进内容", ArchivePanel::Text, 5);
    ro("e_customer", 2, 0, "客户");
    ro("e_contact", 2, 2, "联系人");
    ro("e_phone", 2, 4, "电话");
    ro("e_address", 3, 0, "地址", ArchivePanel::Text, 3);
    ro("e_amount", 3, 4, "业务金额", ArchivePanel::Money);
    // Bound to no column: RecordShown fills these two with names in place of the stored ids.
    e_staff = AddBox(g, "e_staff", 4, 0, QStringLiteral("业务人员"), QString(), ArchivePanel::Text, true);
    e_follower = AddBox(g, "e_follower", 4, 2, QStringLiteral("跟进人员"), QString(), ArchivePanel::Text, true);
    ro("e_followdate", 4, 4, "跟进日期", ArchivePanel::Date);
    c_finished = AddCheck(g, "c_finished", 5, 1, QStringLiteral("完成"), QStringLiteral("完成"));
    cb_satisfaction = AddChoice(g, "cb_satisfaction", 5, 2, QStringLiteral("满意程度"), QStringLiteral("满意程度"), ArchivePanel::Combo,
                                {QStringLiteral("一般满意"), QStringLiteral("十分满意"), QStringLiteral("不满意"), QStringLiteral("其它")});
    // The follow-up note is one of the few editable controls, spanning five columns and capped at
    // 300 characters.
    e_note = AddBox(g, "e_note", 6, 0, QStringLiteral("跟进说明"), QStringLiteral("跟进说明"), ArchivePanel::Text, false, 5);
    e_note->setMaxLength(300);
    detailLayout->addStretch(1);
    // Enter moves only through the three controls the operator may change.
    p->addEnterChain({c_finished, cb_satisfaction, e_note});
    // RememberAtChange writes 跟进人员, so the name boxes are refreshed as soon as that id changes.
    connect(&road(), &Archive::fieldChanged, this, [this](const QString &f) {
        if (f == QStringLiteral("跟进人员"))
            RecordShown();
    });
    connect(&road(), &Archive::stateChanged, this, [this](int s) {
        if (s != Archive::Browse)
            c_finished->setFocus();
    });
}

QVector<GridColumn> Tywgj::ListColumns()
{
    using C = GridColumn;
    auto t = [](const char *f, int w) { return C::text(QString::fromUtf8(f), QString::fromUtf8(f), w); };
    return {t("业务单号", 130), t("跟进项目", 70), t("跟进内容", 160), C::number(QStringLiteral("业务日期"), C::Date, QStringLiteral("业务日期"), 86),
            t("客户", 150), t("联系人", 70), t("电话", 100),
            NameColumn(QStringLiteral("业务人员"), QStringLiteral("业务人员"), 70, &DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字")),
            C::number(QStringLiteral("业务金额"), C::Money, QStringLiteral("业务金额"), 80), C::number(QStringLiteral("完成"), C::Bool, QStringLiteral("完成"), 44),
            t("满意程度", 70), t("跟进说明", 200),
            NameColumn(QStringLiteral("跟进人员"), QStringLiteral("跟进人员"), 70, &DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员")),
            C::number(QStringLiteral("跟进日期"), C::Date, QStringLiteral("跟进日期"), 86), t("地址", 160),
            OrganisationColumn(QStringLiteral("所属机构"), 90)};
}

void Tywgj::RecordShown()
{
    // Both lookups map the stored 编号 to a display name, using the 名字 column of Qemp and the 操作员
    // column of Qczy.
    e_staff->setText(LookupName(DM->Qemp, QStringLiteral("编号"), QStringLiteral("名字"), road().value(QStringLiteral("业务人员"))));
    e_follower->setText(LookupName(DM->Qczy, QStringLiteral("编号"), QStringLiteral("操作员"), road().value(QStringLiteral("跟进人员"))));
}

void Tywgj::gv1DblClick()
{
    // Does nothing while an edit is open or when the list is empty.
    if (road().editing() || Guards::NoDataToOperate(road().list))
        return;
    Session::OpenBillByNumber(road().trimmed(QStringLiteral("业务单号")));
}

} // namespace services
