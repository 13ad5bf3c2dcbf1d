/*
 * Builds one contact-archive window whose captions, visible boxes and optional fields all come
 * from the ContactFamily it is given, with Q1 holding the records. The constructor lays out a
 * search bar, an editor panel made by buildEditor and a grid over Q1.list, then hands the editor
 * boxes to an ArchivePanel that binds each one to a field and drives add, change and save through
 * b1 and b2. Q1's stateChanged signal reloads the area list and opens the editor panel. The
 * private flag stopLocked_ keeps the 系统停用 box locked from the start of a new record until Q1
 * reports it saved.
 */
#include "Tkf.h"
#include "FormParts.h"
#include "ArchivePanel.h"
#include "ArchiveUi.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Session.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include "ArchivesNamespace.h"

namespace archives {

using ArchiveUi::edit;
using ArchiveUi::place;

Tkf::Tkf(const ContactFamily &family, QWidget *parent) : QWidget(parent), Q1(family)
{
    setObjectName(family.className);
    setWindowTitle(family.caption);
    // All later family checks read the family back through Q1 rather than through the constructor
    // argument.
    const ContactFamily &f = Q1.family();

    b1 = ArchiveUi::toolButton(this, "b1", QStringLiteral("新增"), QStyle::SP_FileIcon);
    b2 = ArchiveUi::toolButton(this, "b2", QStringLiteral("修改"), QStyle::SP_FileDialogDetailedView);
    b3 = ArchiveUi::toolButton(this, "b3", QStringLiteral("删除"), QStyle::SP_TrashIcon);
    b4 = ArchiveUi::toolButton(this, "b4", QStringLiteral("导出"), QStyle::SP_DialogSaveButton);
    b6 = ArchiveUi::toolButton(this, "b6", QStringLiteral("会员资料"), QStyle::SP_FileDialogInfoView);
    b5 = ArchiveUi::toolButton(this, "b5", QStringLiteral("退出"), QStyle::SP_DialogCloseButton);
    b7 = ArchiveUi::toolButton(this, "b7", QStringLiteral("查询"), QStyle::SP_FileDialogContentsView);
    // The member-data button is created for every family but shows only where the family asks for
    // it; the panel's button list below follows the same flag.
    b6->setVisible(f.memberButton);
    // The caption of the fourth search mode comes from the family. cb1Change and b7Click compare
    // the index with ContactArchive::All rather than with a fixed number.
    cb1 = ArchiveUi::combo(this, "cb1", false,
                           {QStringLiteral("查询名称或联系人"), QStringLiteral("按会员号或电话号码"), QStringLiteral("按地区或地址查询"), f.allMode});
    cb1->setCurrentIndex(0);
    e0 = edit(this, "e0");
    e0->setMinimumWidth(160);
    c1 = new QCheckBox(QStringLiteral("包括其它类别"), this);
    c1->setObjectName(QStringLiteral("c1"));
    c1->setVisible(f.otherCategoriesBox);
    c2 = new QCheckBox(f.detailBoxCaption, this);
    c2->setObjectName(QStringLiteral("c2"));

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QWidget *w : {static_cast<QWidget *>(b1), static_cast<QWidget *>(b2), static_cast<QWidget *>(b3),
                       static_cast<QWidget *>(b4), static_cast<QWidget *>(b6), static_cast<QWidget *>(b5)})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(cb1);
    bar->addWidget(e0, 1);
    bar->addWidget(b7);
    bar->addWidget(c1);
    bar->addWidget(c2);

    // Must run before the layout and the bindings below, because it creates detail and every
    // editor box; until it runs, those pointers are null.
    buildEditor();

    gv1 = new Grid(this);
    gv1->setObjectName(QStringLiteral("gv1"));
    GridColumn shop = GridColumn::text(QStringLiteral("所属机构"), QStringLiteral("所属机构"), 100);
    // Computed for each row: it reads the row's shopid and shows the organisation name for it, so
    // the data needs no name field.
    shop.calc = [](const DataSet &d, int row) {
        return QVariant(ArchivePanel::OrganisationName(Sql::toInt(d.valueAt(row, QStringLiteral("shopid")))));
    };
    gv1->setColumns({
        GridColumn::number(QStringLiteral("stop"), GridColumn::Bool, QStringLiteral("停用"), 40),
        GridColumn::number(QStringLiteral("编号"), GridColumn::Int, QStringLiteral("编号"), 50),
        GridColumn::text(QStringLiteral("名称"), QStringLiteral("名称"), 180),
        GridColumn::text(QStringLiteral("联系人"), QStringLiteral("联系人"), 70),
        GridColumn::text(QStringLiteral("电话"), QStringLiteral("电话"), 110),
        GridColumn::text(QStringLiteral("类别"), QStringLiteral("类别"), 80),
        GridColumn::text(QStringLiteral("地区"), QStringLiteral("地区"), 70),
        GridColumn::text(QStringLiteral("地址"), QStringLiteral("地址"), 180),
        GridColumn::text(QStringLiteral("信息"), QStringLiteral("信息手机"), 100),
        GridColumn::text(QStringLiteral("QQ"), QStringLiteral("QQ"), 80),
        GridColumn::text(QStringLiteral("传真"), QStringLiteral("传真"), 90),
        GridColumn::text(QStringLiteral("邮箱"), QStringLiteral("邮箱"), 120),
        GridColumn::text(QStringLiteral("邮编"), QStringLiteral("邮编"), 60),
        GridColumn::text(QStringLiteral("备注"), QStringLiteral("备注"), 120),
        GridColumn::number(QStringLiteral("预付款"), GridColumn::Money, QStringLiteral("预付款"), 80),
        GridColumn::number(QStringLiteral("欠款"), GridColumn::Money, QStringLiteral("欠款"), 80),
        GridColumn::text(QStringLiteral("往来账户"), QStringLiteral("往来账户"), 120),
        shop,
    });
    gv1->setDataSet(&Q1.list);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(bar);
    lay->addWidget(detail);
    lay->addWidget(gv1, 1);

    panel = new ArchivePanel(&Q1, this);
    // The member button is handed to the panel only when the family shows it.
    panel->setButtons(b1, b2, f.memberButton ? QList<QAbstractButton *>{b3, b4, b5, b6} : QList<QAbstractButton *>{b3, b4, b5});
    panel->lockWhileEditing(gv1);
    panel->lockWhileEditing(cb5);
    panel->bind(e1, QStringLiteral("编号"), ArchivePanel::Int, true);
    panel->bind(e2, QStringLiteral("名称"), ArchivePanel::Text);
    panel->bind(e3, QStringLiteral("联系人"), ArchivePanel::Text);
    panel->bind(cb2, QStringLiteral("类别"), ArchivePanel::Combo);
    panel->bind(c3, QStringLiteral("stop"), ArchivePanel::Check);
    panel->bind(cb3, QStringLiteral("性别"), ArchivePanel::Combo);
    panel->bind(e4, QStringLiteral("信息"), ArchivePanel::Text);
    panel->bind(e5, QStringLiteral("地址"), ArchivePanel::Text);
    panel->bind(e6, QStringLiteral("邮编"), ArchivePanel::Text);
    panel->bind(e7, QStringLiteral("电话"), ArchivePanel::Text);
    panel->bind(e8, QStringLiteral("邮箱"), ArchivePanel::Text);
    panel->bind(e9, QStringLiteral("QQ"), ArchivePanel::Text);
    panel->bind(e10, QStringLiteral("往来账户"), ArchivePanel::Text);
    panel->bind(cb4, QStringLiteral("地区"), ArchivePanel::Combo);
    panel->bind(e11, QStringLiteral("VIP号"), ArchivePanel::Text);
    panel->bind(e12, QStringLiteral("助记码"), ArchivePanel::Text);
    panel->bind(e13, QStringLiteral("备注"), ArchivePanel::Text);
    panel->bind(cb5, QStringLiteral("shopid"), ArchivePanel::Lookup, true);
    // The balance boxes are bound only for families with balances. buildEditor hides them
    // otherwise, so they exist but carry no field.
    if (f.balances) {
        panel->bind(e14, QStringLiteral("欠款"), ArchivePanel::Money, true);
        panel->bind(e15, QStringLiteral("预付款"), ArchivePanel::Money, true);
    }
    if (f.enterChain) {
        // With the enter chain on, Return steps through these boxes in this order. The member
        // number box e11 is outside the chain, so its Return is wired by hand to jump to the
        // gender box.
        panel->addEnterChain({cb2, e2, e3, cb3, cb4, e5, e4});
        connect(e11, &QLineEdit::returnPressed, cb3, [this] { cb3->setFocus(); });
    }

    connect(b1, &QToolButton::clicked, this, &Tkf::b1Click);
    connect(b2, &QToolButton::clicked, this, &Tkf::b2Click);
    connect(b3, &QToolButton::clicked, this, &Tkf::b3Click);
    connect(b4, &QToolButton::clicked, this, &Tkf::b4Click);
    FormParts::closeOnClick(b5, this);
    connect(b7, &QToolButton::clicked, this, &Tkf::b7Click);
    connect(e0, &QLineEdit::returnPressed, this, &Tkf::b7Click);
    connect(cb1, &QComboBox::currentIndexChanged, this, &Tkf::cb1Change);
    connect(c2, &QCheckBox::clicked, this, &Tkf::c2Click);
    connect(&Q1, &Archive::stateChanged, this, &Tkf::stateChanged);
    // Saving ends the lock set on a new record, so the stop box can be changed once the record
    // exists.
    connect(&Q1, &Archive::saved, this, [this] {
        stopLocked_ = false;
        panel->setLocked(c3, false);
    });
    // the name also goes to the main window's quick web search
    connect(e2, &QLineEdit::textChanged, this, [](const QString &t) {
        if (Session::QuickSearchBox())
            Session::QuickSearchBox()->setText(t);
    });

    // Organisations are filled before Q1 opens. A database error shows one message and skips the
    // remaining steps, but the panel still loads and the window still opens.
    try {
        ArchivePanel::FillOrganisations(cb5, false);
        if (f.categoriesFromData) {
            cb2->clear();
            // Families that take their categories from the data replace the fixed list with the
            // categories Q1 finds in use.
            cb2->addItems(Q1.CategoriesInUse());
        }
        Q1.Open();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    panel->load();
    // Goes through showDetail so that c2's tick matches the panel from the start.
    showDetail(f.detailShownAtOpen);
    resize(980, 600);
}

// Creates the framed editor panel and its boxes and places them on a grid. Every box is created
// whatever the family, so the bindings in the constructor never meet a null pointer.
void Tkf::buildEditor()
{
    const ContactFamily &f = Q1.family();
    detail = new QFrame(this);
    detail->setObjectName(QStringLiteral("detail"));
    static_cast<QFrame *>(detail)->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(detail);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);

    e1 = edit(detail, "e1");
    e2 = edit(detail, "e2");
    e3 = edit(detail, "e3");
    e4 = edit(detail, "e4");
    e5 = edit(detail, "e5");
    e6 = edit(detail, "e6");
    e7 = edit(detail, "e7");
    e8 = edit(detail, "e8");
    e9 = edit(detail, "e9");
    e10 = edit(detail, "e10");
    e11 = edit(detail, "e11");
    e12 = edit(detail, "e12");
    e13 = edit(detail, "e13");
    e14 = edit(detail, "e14");
    e15 = edit(detail, "e15");
    cb2 = ArchiveUi::combo(detail, "cb2", f.categoriesFromData, ContactFamily::allCategories());
    cb3 = ArchiveUi::combo(detail, "cb3", false, {QStringLiteral("男"), QStringLiteral("女")});
    cb4 = ArchiveUi::combo(detail, "cb4", true);
    cb5 = ArchiveUi::combo(detail, "cb5", false);
    c3 = new QCheckBox(QStringLiteral("系统停用"), detail);
    c3->setObjectName(QStringLiteral("c3"));

    // The name caption follows the family's class name: Tkf gets 客户名称, Tlxr gets 联系单位, and any
    // other family gets 名称.
    const QString nameCaption = f.className == QStringLiteral("Tkf") ? QStringLiteral("客户名称")
                              : f.className == QStringLiteral("Tlxr") ? QStringLiteral("联系单位") : QStringLiteral("名称");
    place(g, 0, 0, QStringLiteral("编号"), e1);
    place(g, 0, 1, nameCaption, e2, 2);
    place(g, 0, 3, QStringLiteral("联系类别"), cb2);
    place(g, 1, 0, QStringLiteral("联系人"), e3);
    place(g, 1, 1, QStringLiteral("性别"), cb3);
    place(g, 1, 2, QStringLiteral("信息手机"), e4);
    // The stop box goes straight into grid column 7 instead of through place.
    g->addWidget(c3, 1, 7);
    place(g, 2, 0, QStringLiteral("联系电话"), e7);
    place(g, 2, 1, QStringLiteral("所属地区"), cb4);
    place(g, 2, 2, QStringLiteral("邮编"), e6);
    place(g, 2, 3, QStringLiteral("会员编号"), e11);
    place(g, 3, 0, QStringLiteral("联系地址"), e5, 2);
    place(g, 3, 2, QStringLiteral("电子邮箱"), e8);
    place(g, 3, 3, QStringLiteral("QQ"), e9);
    place(g, 4, 0, QStringLiteral("来往账户"), e10);
    place(g, 4, 1, QStringLiteral("助记码"), e12);
    place(g, 4, 2, QStringLiteral("所属机构"), cb5);
    place(g, 5, 0, QStringLiteral("其它备注"), e13, 2);
    // Without balances, the two boxes are hidden and get no place on the grid.
    if (f.balances) {
        place(g, 5, 2, QStringLiteral("业务欠款"), e14);
        place(g, 5, 3, QStringLiteral("预付款"), e15);
    } else {
        e14->hide();
        e15->hide();
    }
    // Only columns 1, 3, 5 and 7 stretch, all equally, so extra width goes to those columns and
    // not to the others.
    for (int c : {1, 3, 5, 7})
        g->setColumnStretch(c, 1);
}

bool Tkf::detailShown() const
{
    // Reads isHidden rather than isVisible, so the answer holds even while the window itself is
    // not shown.
    return !detail->isHidden();
}

void Tkf::showDetail(bool on)
{
    detail->setVisible(on);
    // 关闭详细栏 is ticked while the panel is hidden, 打开详细栏 while it is shown
    const bool closeBox = Q1.family().detailShownAtOpen;
    // For example, in a family whose panel starts open, showDetail(true) unticks c2 and
    // showDetail(false) ticks it. In the other families the tick simply equals on.
    c2->setChecked(closeBox ? !on : on);
}

void Tkf::c2Click()
{
    // c2 has already flipped by the time clicked fires. So while a record is edited, showDetail
    // keeps the panel as it is and puts the tick back to match it.
    if (Q1.editing()) {
        showDetail(detailShown());   // not while a record is edited
        return;
    }
    const bool closeBox = Q1.family().detailShownAtOpen;
    // Turns the tick back into a visibility with the same rule showDetail uses, so a tick on 关闭详细栏
    // hides the panel and a tick on 打开详细栏 shows it.
    showDetail(closeBox ? !c2->isChecked() : c2->isChecked());
}

void Tkf::stateChanged(int state)
{
    // Returning to browsing changes nothing here; the lock and the panel keep their last state.
    if (state == Archive::Browse)
        return;
    try {
        // On entering a new or changed record, the area list is reloaded from Q1 and the current
        // record's area is set back. Signals are blocked so that clearing the combo does not reach
        // the bound field. A database error is swallowed without a message.
        const QString area = Q1.text(QStringLiteral("地区"));
        cb4->blockSignals(true);
        cb4->clear();
        cb4->addItems(Q1.Areas());
        cb4->setCurrentText(area);
        cb4->blockSignals(false);
    } catch (const DbError &) {
    }
    // A new record always opens the panel, locks the stop box until it is saved and puts the
    // cursor in the name box. Any other non-browse state opens the panel only where the family
    // asks for it.
    if (state == Archive::New) {
        showDetail(true);
        stopLocked_ = true;
        e2->setFocus();
    } else if (Q1.family().changeShowsDetail) {
        showDetail(true);
    }
    // Applied on every non-browse state, so a change started after a save finds the box unlocked.
    panel->setLocked(c3, stopLocked_);
}

void Tkf::b1Click()
{
    // Both b1 and b2 delegate to the panel, which decides what the click means in the current
    // state.
    panel->firstClick();
}

void Tkf::b2Click()
{
    panel->secondClick();
}

void Tkf::b3Click()
{
    Q1.Delete();
}

void Tkf::b4Click()
{
    // Exports what gv1 shows, under the title taken from Q1's kind.
    ArchivePanel::Export(gv1, Q1.kind().exportTitle);
}

void Tkf::cb1Change()
{
    // In the all mode the search text has no use, so it is cleared and disabled. Other modes clear
    // it, enable it and move the focus there.
    const bool all = cb1->currentIndex() == ContactArchive::All;
    e0->clear();
    e0->setEnabled(!all);
    if (!all)
        e0->setFocus();
}

void Tkf::b7Click()
{
    // Searching is refused while a record is being edited.
    if (Guards::EditingBlocks(b1))
        return;
    const int mode = cb1->currentIndex();
    try {
        // The include-other-categories tick goes with the search. When Search returns true in the
        // all mode, the tick is cleared afterwards.
        if (Q1.Search(mode, e0->text(), c1->isChecked()) && mode == ContactArchive::All)
            c1->setChecked(false);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

} // namespace archives
