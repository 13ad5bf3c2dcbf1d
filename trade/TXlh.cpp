/*
 * Records and lists the serial numbers of goods for one document line: SerialNumbers does the
 * database side and TXlh shows it. TakeGlobals must run before Open, which loads rows and fixes
 * the entry limit that Record checks; Record and RemoveCurrent each write in one transaction and
 * then call Open again. The window keeps an entry page and a view page in a stacked widget, and
 * FormShow picks one by mode and attaches rows only to that page's grid. Every reset of rows
 * redraws the two counts.
 */
#include "TXlh.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Guards.h"
#include "Messages.h"
#include "Numbers.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "TradeNamespace.h"

namespace trade {

namespace {
const QString L(const char *s) { return QString::fromUtf8(s); }

// The stored lines of the documents that record serials, by number prefix.
QString lineTableOf(const QString &billNo)
{
    // Only the first two characters count, in any case: "xs0012" maps to 销售明细; any other prefix
    // gives an empty name, which documentQuantity turns into 0.
    const QString prefix = billNo.left(2).toUpper();
    if (prefix == L("XS"))
        return L("销售明细");
    if (prefix == L("CG"))
        return L("采购明细");
    if (prefix == L("CT"))
        return L("采退明细");
    if (prefix == L("XT"))
        return L("销退明细");
    return {};
}

bool empty(const QVariant &v)
{
    // Whitespace-only text counts as empty, just as a null does.
    return v.isNull() || v.toString().trimmed().isEmpty();
}
} // namespace

// ---------------------------------------------------------------- the serials

void SerialNumbers::TakeGlobals()
{
    billNo = G.TmpText1;
    productName = G.TmpText2;
    // Held as whole units, since limits and counts are compared as integers.
    lineQuantity = G.TmpMoney.truncatedUnits();
    // Kept as handed over, without a check; Open treats every value other than View as entry.
    mode = G.SelectCode;
    productId = G.TmpNum;
}

qint64 SerialNumbers::documentQuantity() const
{
    const QString table = lineTableOf(billNo);
    if (table.isEmpty())
        return 0;
    // coalesce gives 0 when the document has no line of the product; the sum over all its lines is
    // rounded half up to whole units.
    const Money total = Money::fromVariant(Sql::scalar(DM->CON1(),
        L("select coalesce(sum(数量),0) from %1 where 单号=? and 商品编号=?").arg(Sql::ident(table)), {billNo, productId}));
    return Numbers::RoundHalfUp(total);
}

int SerialNumbers::countRecorded() const
{
    // Read from the database, not from rows, so it also sees serials recorded by other windows
    // since the last Open.
    return Sql::toInt(Sql::scalar(DM->CON1(), L("select count(*) from 商品序列 where 商品编号=? and (出仓单号=? or 进仓单号=?)"),
                                  {productId, billNo, billNo}));
}

void SerialNumbers::Open()
{
    if (mode == View) {
        // The view lists every product of the document, and the zero limit makes Record refuse
        // anything.
        DM->OpenSql(rows, L("select * from 商品序列view where 出仓单号=? or 进仓单号=? order by 类别,品名,autoid"), {billNo, billNo});
        entryQuantity_ = 0;
        return;
    }
    DM->OpenSql(rows, L("select * from 商品序列 where 商品编号=? and (出仓单号=? or 进仓单号=?) order by autoid"),
                {productId, billNo, billNo});
    // the serials are counted per product and document: the limit is the
    // document's whole quantity of it, whichever of its lines called
    const qint64 total = documentQuantity();
    // Example: the product on two lines of 3 and 2 gives 5, whichever line called; 0 (no lines, or
    // a prefix lineTableOf does not know) falls back to the line's own quantity.
    entryQuantity_ = total > 0 ? total : lineQuantity;
}

bool SerialNumbers::Record(const QString &input)
{
    const QString serial = input.trimmed();
    if (serial.isEmpty()) {
        Messages::ShowInfo(L("请先扫描商品序列号~!"));
        return false;
    }
    // The checks run cheapest first; these three need no transaction.
    if (entryQuantity_ == 0) {
        Messages::ShowInfo(L("录入数量不能为 0 ,请检查业务传递参数~!"));
        return false;
    }
    // Recorded() counts rows as last loaded: with a limit of 5, five recorded serials refuse a
    // sixth here.
    if (entryQuantity_ <= Recorded()) {
        Messages::ShowInfo(L("录入数量不能大于业务传递参数数量~!"));
        return false;
    }
    try {
        Transaction t(DM->CON1());
        // the piece may have been recorded from another line or workstation meanwhile
        if (entryQuantity_ <= countRecorded())
            throw Refusal{L("录入数量不能大于业务传递参数数量~!")};
        const QString own = mode == Outbound ? L("出仓单号") : L("进仓单号");
        // Duplicates are looked for only in this document's own column, so the same serial on
        // another document is not refused here.
        if (Sql::scalar(DM->CON1(), L("select 1 from 商品序列 where 商品编号=? and 序列号=? and %1=? limit 1").arg(own),
                        {productId, serial, billNo}).isValid())
            throw Refusal{L("本单已录入相同序列号,不能再次录入~!")};
        if (mode == Outbound) {
            // a piece in stock goes out; one never recorded inbound goes out as a new row
            const QVariant inStock = Sql::scalar(DM->CON1(),
                L("select autoid from 商品序列 where 商品编号=? and 序列号=? and 完成=0 order by autoid limit 1 for update"),
                {productId, serial});
            if (inStock.isValid())
                Sql::exec(DM->CON1(), L("update 商品序列 set 出仓单号=?, 完成=-1 where autoid=?"), {billNo, inStock});
            else
                Sql::exec(DM->CON1(), L("insert into 商品序列(出仓单号,序列号,商品编号,完成) values(?,?,?,-1)"),
                          {billNo, serial, productId});
        } else {
            // Inbound always adds a new row in stock, with 完成=0.
            Sql::exec(DM->CON1(), L("insert into 商品序列(进仓单号,序列号,商品编号,完成) values(?,?,?,0)"),
                      {billNo, serial, productId});
        }
        // A Refusal or DbError leaves before this commit, so nothing of the attempt is committed.
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    // Reloads rows so that Recorded() and the grid include the new serial.
    Open();
    return true;
}

QStringList SerialNumbers::InStock()
{
    QStringList out;
    // All in-stock serials of the product, from any document, sorted by serial.
    QSqlQuery q = Sql::exec(DM->CON1(), L("select 序列号 from 商品序列 where 商品编号=? and 完成=0 order by 序列号"), {productId});
    while (q.next())
        out << q.value(0).toString();
    if (out.isEmpty())
        Messages::ShowInfo(productName + L("-进仓序列号不存在，请直接录入~!"));
    return out;
}

bool SerialNumbers::RemoveCurrent()
{
    if (Guards::NoDataToOperate(rows))
        return false;
    const QString audited = L("本业务单已审核,不能删除序列号,如要删除请先执行反审核~!");
    // a document the register does not know counts as audited
    if (!Sql::scalar(DM->CON1(), L("select 审核 from 业务审核 where 单号=? and 审核=0"), {billNo}).isValid()) {
        Messages::ShowInfo(audited);
        return false;
    }
    if (Messages::AskCancelled(L("是否删除商品（") + productName + L("）序列号？")))
        return false;
    // The row is chosen before the transaction, from the current row of rows.
    const int id = rows.integer(L("autoid"));
    try {
        Transaction t(DM->CON1());
        // audited while the question was open: the register row is read again, locked
        if (!Sql::scalar(DM->CON1(), L("select 审核 from 业务审核 where 单号=? and 审核=0 for share"), {billNo}).isValid())
            throw Refusal{audited};
        QSqlQuery q = Sql::exec(DM->CON1(), L("select 进仓单号,出仓单号 from 商品序列 where autoid=? for update"), {id});
        // A row deleted meanwhile leaves nothing to change; the commit and the reload still run
        // and the result is true.
        if (q.next()) {
            const bool hasInbound = !empty(q.value(0));
            const bool hasOutbound = !empty(q.value(1));
            if (mode == Outbound) {
                // An outbound row with no inbound document has no stock row to return to, so it is
                // removed.
                if (!hasInbound)
                    Sql::exec(DM->CON1(), L("delete from 商品序列 where autoid=?"), {id});
                else   // received earlier: back into stock
                    Sql::exec(DM->CON1(), L("update 商品序列 set 出仓单号=null, 完成=0 where autoid=?"), {id});
            } else if (mode == Inbound && !hasOutbound) {
                // a piece that has gone out since stays on record
                Sql::exec(DM->CON1(), L("delete from 商品序列 where autoid=?"), {id});
            }
        }
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    Open();
    return true;
}

// ---------------------------------------------------------------- the window

TXlh::TXlh(QWidget *parent) : QWidget(parent)
{
    setObjectName(L("TXlh"));
    resize(560, 460);
    auto *v = new QVBoxLayout(this);
    // Page 0 is entry and page 1 is view; FormShow selects by these indexes.
    pages = new QStackedWidget(this);
    v->addWidget(pages);

    // entry page (录入)
    auto *entry = new QWidget(pages);
    auto *ev = new QVBoxLayout(entry);
    auto *head = new QGridLayout;
    l_no = new QLabel(L("出仓单号："), entry);
    e_no = new QLineEdit(entry);
    e_no->setReadOnly(true);
    e_name = new QLineEdit(entry);
    e_name->setReadOnly(true);
    e_serial = new QLineEdit(entry);
    e_serial->setObjectName(L("e_serial"));
    e_serial->setPlaceholderText(L("扫描或输入序列号后按回车"));
    b_pick = new QPushButton(L("..."), entry);
    b_pick->setObjectName(L("b_pick"));
    b_pick->setFixedWidth(28);
    b_pick->setToolTip(L("选择在库序列号"));
    e_quantity = new QLineEdit(entry);
    e_quantity->setReadOnly(true);
    e_recorded = new QLineEdit(entry);
    e_recorded->setReadOnly(true);
    auto right = [entry](const char *text) {
        auto *l = new QLabel(L(text), entry);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // l_no is a member because FormShow relabels it for inbound or outbound.
    l_no->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(l_no, 0, 0);
    head->addWidget(e_no, 0, 1);
    head->addWidget(right("商品名称："), 0, 2);
    head->addWidget(e_name, 0, 3);
    head->addWidget(right("序 列 号："), 1, 0);
    auto *serialBox = new QHBoxLayout;
    serialBox->addWidget(e_serial);
    serialBox->addWidget(b_pick);
    head->addLayout(serialBox, 1, 1, 1, 3);
    head->addWidget(right("录入数量："), 2, 0);
    head->addWidget(e_quantity, 2, 1);
    head->addWidget(right("已录数量："), 2, 2);
    head->addWidget(e_recorded, 2, 3);
    ev->addLayout(head);
    lw_stock = new QListWidget(entry);
    lw_stock->setObjectName(L("lw_stock"));
    lw_stock->setMaximumHeight(120);
    // Hidden until PickButtonClick fills it.
    lw_stock->hide();
    ev->addWidget(lw_stock);
    auto *buttons = new QHBoxLayout;
    b1 = new QPushButton(L("录入"), entry);
    b1->setObjectName(L("b1"));
    b2 = new QPushButton(L("删除"), entry);
    b2->setObjectName(L("b2"));
    b3 = new QPushButton(L("关闭"), entry);
    b3->setObjectName(L("b3"));
    buttons->addStretch();
    buttons->addWidget(b1);
    buttons->addWidget(b2);
    buttons->addWidget(b3);
    ev->addLayout(buttons);
    gv1 = new Grid(entry);
    gv1->setObjectName(L("gv1"));
    gv1->setColumns({GridColumn::text(L("序列号"), L("序列号"), 180), GridColumn::text(L("进仓单号"), L("进仓单号"), 150),
                     GridColumn::text(L("出仓单号"), L("出仓单号"), 150), GridColumn::number(L("完成"), GridColumn::Bool, L("完成"), 50)});
    ev->addWidget(gv1, 1);
    pages->addWidget(entry);

    // view page (查询)
    auto *view = new QWidget(pages);
    auto *vv = new QVBoxLayout(view);
    gv2 = new Grid(view);
    gv2->setObjectName(L("gv2"));
    GridColumn name = GridColumn::text(L("品名"), L("品名"), 160);
    name.visible = false;
    gv2->setColumns({GridColumn::text(L("类别"), L("类别"), 90), name, GridColumn::text(L("序列号"), L("序列号"), 170),
                     GridColumn::text(L("进仓单号"), L("进仓单号"), 150), GridColumn::text(L("出仓单号"), L("出仓单号"), 150),
                     GridColumn::number(L("完成"), GridColumn::Bool, L("完成"), 50)});
    vv->addWidget(gv2, 1);
    auto *vb = new QHBoxLayout;
    vb->addStretch();
    b4 = new QPushButton(L("退出"), view);
    b4->setObjectName(L("b4"));
    vb->addWidget(b4);
    vv->addLayout(vb);
    pages->addWidget(view);

    connect(b1, &QPushButton::clicked, this, &TXlh::b1Click);
    // Enter in the serial field records like 录入, so a scanner that ends with Enter records each
    // scan.
    connect(e_serial, &QLineEdit::returnPressed, this, &TXlh::b1Click);
    connect(b2, &QPushButton::clicked, this, &TXlh::b2Click);
    // Both 关闭 and 退出 close the window; each page has its own button.
    connect(b3, &QPushButton::clicked, this, &QWidget::close);
    connect(b4, &QPushButton::clicked, this, &QWidget::close);
    connect(b_pick, &QPushButton::clicked, this, &TXlh::PickButtonClick);
    // A double-click copies the picked serial into the field and hides the list; recording still
    // needs Enter or 录入.
    connect(lw_stock, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        e_serial->setText(item->text());
        lw_stock->hide();
        e_serial->setFocus();
    });
    // Counts are redrawn on every reset of rows, not only from FormShow.
    connect(&s_.rows, &DataSet::reset, this, &TXlh::showCounts);

    // The constructor loads at once, so the globals must already hold the line when the window is
    // created.
    FormShow();
}

TXlh::~TXlh()
{
    // The grids are children destroyed by QWidget after the member s_, so they are detached from
    // s_.rows first.
    gv1->setDataSet(nullptr);
    gv2->setDataSet(nullptr);
}

void TXlh::FormShow()
{
    s_.TakeGlobals();
    lw_stock->hide();
    e_serial->clear();
    // A failed load shows the message, and the window is still set up from the handed-over fields.
    try {
        s_.Open();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
    if (s_.mode == SerialNumbers::View) {
        setWindowTitle(L("单据(") + s_.billNo + L(")") + L("序列号"));
        // Only the grid of the page shown is attached to rows; the other one is detached.
        gv1->setDataSet(nullptr);
        gv2->setDataSet(&s_.rows);
        pages->setCurrentIndex(1);
        return;
    }
    const bool outbound = s_.mode == SerialNumbers::Outbound;
    setWindowTitle(outbound ? L("序列号出仓录入") : L("序列号进仓录入"));
    l_no->setText(outbound ? L("出仓单号：") : L("进仓单号："));
    // The in-stock picker exists only for outbound entry.
    b_pick->setVisible(outbound);
    e_no->setText(s_.billNo);
    e_name->setText(s_.productName);
    gv2->setDataSet(nullptr);
    gv1->setDataSet(&s_.rows);
    pages->setCurrentIndex(0);
    showCounts();
    e_serial->setFocus();
}

void TXlh::showCounts()
{
    e_quantity->setText(QString::number(s_.EntryQuantity()));
    e_recorded->setText(QString::number(s_.Recorded()));
}

void TXlh::b1Click()
{
    if (s_.mode == SerialNumbers::View)
        return;
    if (s_.Record(e_serial->text()))
        e_serial->clear();
    e_serial->setFocus();
}

void TXlh::b2Click()
{
    if (s_.mode == SerialNumbers::View)
        return;
    // The outcome is not used; RemoveCurrent has already shown any message.
    s_.RemoveCurrent();
}

void TXlh::PickButtonClick()
{
    if (s_.mode != SerialNumbers::Outbound)
        return;
    // The button toggles the list: a second press hides it.
    if (lw_stock->isVisible()) {
        lw_stock->hide();
        return;
    }
    QStringList serials;
    try {
        serials = s_.InStock();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    // InStock has already told the user when there is nothing to pick.
    if (serials.isEmpty())
        return;
    lw_stock->clear();
    lw_stock->addItems(serials);
    lw_stock->show();
    lw_stock->setFocus();
}

} // namespace trade
