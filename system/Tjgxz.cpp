/*
 * Lets the operator choose which organisation later queries cover and writes that choice into the
 * shared globals. The constructor fills the list from Choices(), but only when G.SelectCode is 1,
 * and starts with nothing selected. cb1Change keeps the selected organisation's number in
 * G.LastId. b4Click turns that number into G.ScopeShopId and the payment and receipt copies. An
 * operator who sees every organisation gets an extra entry that stands for number 0.
 */
#include "Tjgxz.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include "SystemNamespace.h"

namespace sys {

namespace {
// The first entry offered to an operator who sees every organisation; b4Click compares the
// selected text with it to pick scope 0.
const char *const AllShops = "企业所有机构";
}

Tjgxz::Tjgxz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tjgxz"));
    setWindowTitle(QStringLiteral("选择机构并进行查询"));
    // Cleared at each construction so a choice made in an earlier dialog cannot carry over before
    // the operator picks.
    G.LastId = -1;

    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("机构选择"));
    cb1 = new QComboBox(page);
    cb1->setObjectName(QStringLiteral("cb1"));
    cb1->setMinimumWidth(220);
    b4 = new QPushButton(QStringLiteral("选择所选机构"), page);
    b4->setObjectName(QStringLiteral("b4"));
    b5 = new QPushButton(QStringLiteral("退出"), page);
    b5->setObjectName(QStringLiteral("b5"));
    picture = new QPushButton(page);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setFlat(true);
    picture->setFixedSize(64, 64);
    // No button is a default one, so Enter in the dialog does not press b4 or b5.
    for (QPushButton *b : {b4, b5, picture}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("选择查询机构："), page));
    row->addWidget(cb1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b4);
    buttons->addWidget(b5);
    auto *inner = new QVBoxLayout;
    inner->addLayout(row);
    inner->addStretch();
    inner->addLayout(buttons);
    auto *pl = new QHBoxLayout(page);
    pl->addWidget(picture, 0, Qt::AlignTop);
    pl->addLayout(inner, 1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(tabs);
    resize(420, 170);

    // the page code 1 is the one that fills the list and the picture
    if (G.SelectCode == 1) {
        const QString pic = G.AppDir + QStringLiteral("images/bmp/p1.bmp");
        picture->setIcon(QFileInfo::exists(pic) ? QIcon(pic) : style()->standardIcon(QStyle::SP_ComputerIcon));
        picture->setIconSize(QSize(56, 56));
        for (const Choice &c : Choices())
            cb1->addItem(c.name, c.shopId);
    }
    // Done before the connections, so cb1Change does not run here; with no entry selected, b4Click
    // finds empty text and asks for a choice.
    cb1->setCurrentIndex(-1);

    connect(cb1, &QComboBox::currentIndexChanged, this, &Tjgxz::cb1Change);
    connect(b4, &QPushButton::clicked, this, &Tjgxz::b4Click);
    connect(b5, &QPushButton::clicked, this, &QDialog::reject);
}

// An operator without SeeAllShops gets only his own organisation. Otherwise the list is the
// all-organisations entry with number 0, then every row of 企业体系 in shopid order, with the name
// trimmed. The list reads CON1, so it needs the data module connected.
QList<Tjgxz::Choice> Tjgxz::Choices()
{
    QList<Choice> out;
    if (G.SeeAllShops != 1) {
        out.append({G.ShopName, G.OperatorShopId});
        return out;
    }
    out.append({QString::fromUtf8(AllShops), 0});
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select shop,shopid from 企业体系 order by shopid"));
    while (q.next())
        out.append({q.value(0).toString().trimmed(), Sql::toInt(q.value(1))});
    return out;
}

void Tjgxz::cb1Change()
{
    G.LastId = -1;
    if (cb1->currentIndex() < 0)
        return;
    // the list carries each organisation's number, so equal names cannot be confused
    G.LastId = G.SeeAllShops == 1 ? cb1->currentData().toInt() : G.OperatorShopId;
}

void Tjgxz::b4Click()
{
    // The text is empty when no entry is selected, and also when the list was never filled because
    // SelectCode was not 1.
    if (cb1->currentText().isEmpty()) {
        Messages::ShowInfo(QStringLiteral("请选择查询机构~!"));
        cb1->setFocus();
        return;
    }
    if (G.SeeAllShops == 1) {
        // The all-organisations entry gives 0. Any other entry uses the number cb1Change stored:
        // an entry whose data is 3 sets all three scopes to 3.
        const int shop = cb1->currentText() == QString::fromUtf8(AllShops) ? 0 : G.LastId;
        G.ScopeShopId = G.PayScopeShopId = G.ReceiptScopeShopId = shop;
        accept();
        return;
    }
    // an operator limited to his organisation: the dialog stays for 退出
    G.ScopeShopId = G.OperatorShopId;
}

} // namespace sys
