/*
 * Builds the product archive on top of the generic Archive. productKind describes the 商品资料 table,
 * its save checks and the tables whose rows block a delete. The linked whole-piece product is
 * cached in linkName_, linkFound_, linkRatio_ and linkUnit_. loadLink fills that cache in browse,
 * and LinkProduct and the setters fill it while editing. The link checks read the cache, and
 * WriteExtra uses it during the save to derive the purchase price and to write the split ratio and
 * unit back to the linked product. SaveBatchRow replays a grid edit through the same checks and
 * save.
 */
#include "ProductArchive.h"
#include "Globals.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"
#include "Numbers.h"
#include "Session.h"
#include "ArchivesNamespace.h"

namespace archives {

namespace {

// Column names of 商品资料, shared by the checks, the queries and the link handling.
const QString Key = QStringLiteral("商品编号");
const QString Name = QStringLiteral("品名");
const QString Barcode = QStringLiteral("条形码");
const QString Part = QStringLiteral("料号");
const QString Link = QStringLiteral("关联");
// Shared by the 停用 check and WriteExtra, so the early check and the refusal inside the save show
// the same text.
const QString StockLeft = QStringLiteral("商品尚有库存，不能停用,请重新输入!");

// Returns a check that yields `message` when the field is blank and an empty string otherwise, the
// same pass convention every check in productKind follows.
ArchiveCheck required(const QString &field, const QString &message)
{
    return {field, [field, message](Archive &a) { return a.isBlank(field) ? message : QString(); }};
}

// Fails on blank and on zero alike, so a 散比例 of "0" is refused; the default of 1 from
// SetNewDefaults passes.
ArchiveCheck nonZero(const QString &field, const QString &message)
{
    return {field, [field, message](Archive &a) { return blankOrZero(a.value(field)) ? message : QString(); }};
}

// One query per call with no caching; the column is quoted through Sql::ident, and the order is
// whatever the database sort gives.
QStringList distinctValues(const QString &column)
{
    QStringList out;
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select distinct %1 from 商品资料 order by %1").arg(Sql::ident(column)));
    // Null and whitespace-only values are skipped, so the drop-downs never offer an empty entry.
    while (q.next())
        if (!q.value(0).isNull() && !q.value(0).toString().trimmed().isEmpty())
            out << q.value(0).toString();
    return out;
}

// Codes are unique over every organisation; "0" stands for none and may repeat.
QString taken(Archive &a, const QString &column, const QString &remembered, const QString &message)
{
    // The code is compared trimmed, so trailing spaces typed into the box never create a second
    // code.
    const QString code = a.trimmed(column);
    // "0" is the new-record default for 条形码 (see SetNewDefaults), so products without a real code
    // never collide with each other.
    if (code == QStringLiteral("0") || code.isEmpty())
        return {};
    // While modifying, an unchanged code would otherwise match its own row; it is compared with
    // the value remembered when editing began.
    if (a.state() == Archive::Modify && code == remembered.trimmed())
        return {};
    // Case-insensitive and right-trimmed on the stored side: a stored "AB12  " matches a typed
    // "ab12". Only the existence of a row is asked.
    const QVariant hit = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from 商品资料 where lower(rtrim(%1))=lower(?) limit 1").arg(Sql::ident(column)),
                                     {code});
    return hit.isValid() ? message : QString();
}

} // namespace

// Each check pairs a field with a lambda that returns the refusal text or an empty string; `uses`
// lists table, referencing column and message for rows that block a delete.
ArchiveKind ProductArchive::productKind()
{
    ArchiveKind k;
    k.table = QStringLiteral("商品资料");
    k.keyColumn = Key;
    k.nameColumn = Name;
    k.retakeKeyAtCheck = true;
    // stock and average cost are the database's
    k.keptElsewhere = {QStringLiteral("库存"), QStringLiteral("平均价")};
    k.logNoun = QStringLiteral("商品资料");
    k.saveQuestion = QStringLiteral("是否保存商品 - %1 ?");
    k.deleteQuestion = QStringLiteral("是否删除商品(%1)?");
    k.deleteLog = QStringLiteral("删除商品档案");
    k.deletedMessage = QStringLiteral("成功删除商品资料~!");
    k.exportTitle = QStringLiteral("商品档案");
    k.checks = {
        required(QStringLiteral("类别"), QStringLiteral("商品类别不能为空,请重新输入!")),
        required(Name, QStringLiteral("品名不能为空,请重新输入!")),
        required(Barcode, QStringLiteral("商品条形码不能为空,请重新输入!")),
        required(Part, QStringLiteral("物料编号不能为空,请重新输入!")),
        required(QStringLiteral("助记码"), QStringLiteral("助记码不能为空,请重新输入!")),
        required(QStringLiteral("单位"), QStringLiteral("商品计量单位不能为空,请重新输入或选择!")),
        nonZero(QStringLiteral("散比例"), QStringLiteral("商品拆分比例不能为空或为零,请重新输入!")),
        required(QStringLiteral("散单位"), QStringLiteral("商品拆分单位不能为空,请重新输入或选择!")),
        nonZero(QStringLiteral("件数量"), QStringLiteral("商品打包件比例不能为空或为零,请重新输入!")),
        required(QStringLiteral("进价"), QStringLiteral("进货价不能为空,请重新输入!")),
        required(QStringLiteral("销售价"), QStringLiteral("销售价格为 0 ,请确认!")),
        {Link, [](Archive &a) {
             // A link to the product's own key is refused; a linkId of 0 means no link and passes.
             auto &p = static_cast<ProductArchive &>(a);
             return p.linkId() != 0 && p.linkId() == p.key() ? QStringLiteral("关联产品不能是同一种商品，输入有误，请重新选择!") : QString();
         }},
        {Link, [](Archive &a) {
             // linkName_ stays empty when loadLink found no row, so a nonzero id without a name is
             // an unknown product. The field is reset to "0" before the message, so the next
             // attempt goes through without the link.
             auto &p = static_cast<ProductArchive &>(a);
             if (p.linkId() == 0 || !p.linkName_.isEmpty())
                 return QString();
             p.setValue(Link, QStringLiteral("0"));
             return QStringLiteral("商品库没有此关联商品，请重新选择!");
         }},
        {QStringLiteral("停用"), [](Archive &a) {
             // Reads the stock from the database through StoredStock rather than from the listed
             // row; WriteExtra repeats the test inside the save.
             return a.flag(QStringLiteral("停用")) && !static_cast<ProductArchive &>(a).StoredStock().isZero() ? StockLeft : QString();
         }},
        // a ratio below 2 would make the split product cost as much as the whole piece or more
        {QStringLiteral("比例"), [](Archive &a) {
             auto &p = static_cast<ProductArchive &>(a);
             // Applies only to linked products; any ratio of 1 or less is refused, while 1.5 or 12
             // pass.
             return p.linkId() != 0 && p.linkRatio_ <= Money::fromInt(1) ? QStringLiteral("关联主商品比例不正确，请重新输入~！!") : QString();
         }},
        {QStringLiteral("拆零单位"), [](Archive &a) {
             auto &p = static_cast<ProductArchive &>(a);
             // "-" is the placeholder loadLink and FieldChanged leave when there is no unit, so it
             // counts as missing here.
             const QString unit = p.linkUnit_.trimmed();
             return p.linkId() != 0 && (unit.isEmpty() || unit == QStringLiteral("-")) ? QStringLiteral("请输入商品拆零单位~！") : QString();
         }},
        {Barcode, [](Archive &a) {
             auto &p = static_cast<ProductArchive &>(a);
             // rememberedBarcode_ comes from RememberAtChange or from SaveBatchRow, so an
             // unchanged code passes in Modify.
             return taken(a, Barcode, p.rememberedBarcode_, QStringLiteral("条形码已经存在,请重新输入!"));
         }},
        {Part, [](Archive &a) {
             auto &p = static_cast<ProductArchive &>(a);
             return taken(a, Part, p.rememberedPart_, QStringLiteral("商品物料号已经存在,请重新输入!"));
         }},
    };
    // A product is kept while another product links to it or while it appears in 商品流通 or 报价明细.
    k.uses = {{QStringLiteral("商品资料"), Link, QStringLiteral("本商品下有关联商品，不能删除")},
              {QStringLiteral("商品流通"), Key, QStringLiteral("本商品已产生交易数据，不能删除")},
              {QStringLiteral("报价明细"), Key, QStringLiteral("本商品已产生交易数据，不能删除")}};
    return k;
}

ProductArchive::ProductArchive(QObject *parent) : Archive(productKind(), parent)
{
    // The link boxes are reloaded only in browse. While editing they hold what LinkProduct set.
    // During a batch save, SaveBatchRow calls RefreshLink(true) itself.
    connect(this, &Archive::recordShown, this, [this] {
        if (!editing() && !batchSaving_)
            RefreshLink();
    });
}

void ProductArchive::Open()
{
    // The fifty highest keys, key 0 excluded; G.GoodsShopFilter is spliced into the SQL text as it
    // stands, after the condition.
    Load(QStringLiteral("select * from 商品资料 where 商品编号<>0 %1 order by 商品编号 desc limit 50").arg(G.GoodsShopFilter));
}

bool ProductArchive::Search(int mode, const QString &text, const QString &category)
{
    // Name and code searches need text or a category; All lists everything with no text.
    if (mode != All && text.isEmpty() && category.isEmpty())
        return false;
    QString condition;
    QVariantList params;
    // One contains-pattern serves both columns of the name search and the part number of the code
    // search.
    const QString like = Sql::likeContains(text);
    if (mode == ByNameOrMnemonic) {
        condition = QStringLiteral("(品名 ilike ? or 助记码 ilike ?)");
        params << like << like;
    } else if (mode == ByBarcodeOrPart) {
        // the bar code exactly, the item number in part
        condition = QStringLiteral("(lower(条形码) = lower(?) or 料号 ilike ?)");
        params << text << like;
    } else {
        condition = QStringLiteral(" 商品编号<>0 ");
    }
    // The category narrows any mode with a contains match, not an exact one.
    if (!category.isEmpty()) {
        condition += QStringLiteral(" and 类别 ilike ?");
        params << Sql::likeContains(category);
    }
    // Parameters are bound in the order the placeholders were appended: the mode's first, then the
    // category.
    Load(QStringLiteral("select * from 商品资料 where %1 %2 order by 类别,品名").arg(condition, G.GoodsShopFilter), params);
    return true;
}

void ProductArchive::ShowCategory(const QString &category)
{
    // Unlike Search, the category must match exactly.
    Load(QStringLiteral("select * from 商品资料 where 类别=? %1 order by 品名").arg(G.GoodsShopFilter), {category});
}

QStringList ProductArchive::Categories() const
{
    return distinctValues(QStringLiteral("类别"));
}

QStringList ProductArchive::Units() const
{
    return distinctValues(QStringLiteral("单位"));
}

QStringList ProductArchive::SplitUnits() const
{
    return distinctValues(QStringLiteral("散单位"));
}

int ProductArchive::linkId() const
{
    // Empty or non-numeric text gives 0, which every caller treats as no link.
    return trimmed(Link).toInt();
}

QString ProductArchive::linkText() const
{
    // Shown for a product without a link.
    if (linkId() == 0)
        return QStringLiteral("本商品未关联件数商品");
    // In browse, a link whose product was not found shows a request to correct it; while editing,
    // the picked name shows as it is.
    return linkFound_ || editing() ? linkName_ : QStringLiteral("关联数据不正确,请修改~!");
}

void ProductArchive::loadLink(int id)
{
    // Everything is reset before the query, so an id of 0, a missing row or a failing query all
    // leave a cleared cache with unit "-".
    linkName_.clear();
    linkFound_ = false;
    linkRatio_ = Money();
    linkUnit_ = QStringLiteral("-");
    if (id == 0)
        return;
    // The ratio and unit are the linked product's own 散比例 and 散单位, the split of the whole piece.
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 品名,散比例,散单位 from 商品资料 where 商品编号=?"), {id});
    if (q.next()) {
        linkFound_ = true;
        linkName_ = q.value(0).toString();
        linkRatio_ = Money::fromVariant(q.value(1));
        linkUnit_ = q.value(2).toString();
    }
}

void ProductArchive::RefreshLink(bool always)
{
    // While editing, a reload would overwrite a product just picked with LinkProduct; `always`
    // forces it, as SaveBatchRow needs.
    if (editing() && !always)
        return;
    try {
        // Without a current record the cache is cleared through loadLink(0).
        loadLink(hasRecord() ? linkId() : 0);
    } catch (const DbError &) {
        linkName_.clear();
        linkFound_ = false;
    }
    // Emitted in every path, so the link boxes always redraw.
    emit linkChanged();
}

void ProductArchive::LinkProduct(int id, const QString &name)
{
    if (!editing())
        return;
    // Ratio and unit are not read here; they come from setLinkRatio and setLinkUnit or from the
    // last load.
    setValue(Link, QString::number(id));
    linkName_ = name;
    linkFound_ = true;
    emit linkChanged();
}

bool ProductArchive::ClearLink()
{
    if (!editing()) {
        Messages::ShowInfo(QStringLiteral("请先按修改再进行取消关联~!"));
        return false;
    }
    // FieldChanged clears the cached name, ratio and unit when it is told 关联 is 0.
    setValue(Link, QStringLiteral("0"));
    return true;
}

void ProductArchive::MakeMnemonic()
{
    // Only while editing; in browse the record is not open for changes.
    if (editing())
        setValue(QStringLiteral("助记码"), Numbers::PinyinInitials(text(Name)));
}

void ProductArchive::GetBarcode()
{
    // The bar code is made from the current key, so a new record gets one from the key it was
    // given.
    if (editing())
        setValue(Barcode, Numbers::MakeAutoBarcode(QString::number(key())));
}

void ProductArchive::SetNewDefaults()
{
    // The part number starts as the key, which is unique among products; the bar code starts as
    // "0", which taken() never treats as a duplicate.
    setValue(Part, QString::number(key()));
    setValue(QStringLiteral("停用"), 0);
    setValue(Barcode, QStringLiteral("0"));
    setValue(QStringLiteral("报价"), 0);
    setValue(QStringLiteral("产地"), QStringLiteral("-"));
    setValue(QStringLiteral("上限"), 0);
    setValue(QStringLiteral("下限"), 0);
    setValue(QStringLiteral("打折"), 0);
    // 散比例 and 件数量 start at 1, so the nonZero checks pass for a product that is not split or
    // packed.
    setValue(QStringLiteral("散比例"), 1);
    setValue(QStringLiteral("散单位"), QStringLiteral("-"));
    setValue(QStringLiteral("件数量"), 1);
    setValue(QStringLiteral("进价"), Money().toVariant());
    setValue(QStringLiteral("销售价"), Money().toVariant());
    setValue(QStringLiteral("其它价"), Money().toVariant());
    setValue(QStringLiteral("贵宾价"), Money().toVariant());
    setValue(QStringLiteral("备注"), QStringLiteral(""));
    // No link by default; linkId() reads this as 0.
    setValue(Link, QStringLiteral("0"));
}

void ProductArchive::RememberAtChange()
{
    // Read when a change begins, so taken() can let the record's own unchanged codes pass.
    rememberedBarcode_ = text(Barcode);
    rememberedPart_ = text(Part);
}

Money ProductArchive::StoredStock() const
{
    // the stock as the database holds it now, not as it was when the list was read
    if (state() == New)
        return Money();
    // A fresh read by key at every call, not the value in the listed row.
    return Money::fromVariant(Sql::scalar(DM->CON1(), QStringLiteral("select 库存 from 商品资料 where 商品编号=?"), {key()}));
}

// First refuses a stop with stock left, read again under the save's row lock as noted. Then the
// purchase price: typed, or derived from the linked product. Then the split written back to the
// linked product.
void ProductArchive::WriteExtra()
{
    // read again under the row lock of the save: no stock can arrive before the commit
    if (flag(QStringLiteral("停用")) && !StoredStock().isZero())
        throw Refusal{StockLeft};
    Money price = money(QStringLiteral("进价"));
    const int link = linkId();
    if (link != 0) {
        // the split product costs its share of the whole piece
        const QVariant whole = Sql::scalar(DM->CON1(), QStringLiteral("select 进价 as ss from 商品资料 where 商品编号=?"), {link});
        if (whole.isValid() && !whole.isNull())
            price = Money::fromVariant(whole) / linkRatio_;
        // The linked product records how it splits, so its 散单位 and 散比例 follow what was entered
        // here.
        DM->ExecSql(QStringLiteral("update 商品资料 set 散单位=?,散比例=? where 商品编号=?"), {linkUnit_, linkRatio_.toVariant(), link});
    }
    // A ratio of exactly 1 means no split, so the split unit is reset to the "-" placeholder.
    if (money(QStringLiteral("散比例")) == Money::fromInt(1))
        setValue(QStringLiteral("散单位"), QStringLiteral("-"));
    setValue(QStringLiteral("进价"), price.toVariant());
    // Only a linked product takes the derived price as its average cost too.
    if (link != 0)
        setValue(QStringLiteral("平均价"), price.toVariant());
}

void ProductArchive::FieldChanged(const QString &field)
{
    // The mnemonic follows the name only while editing and only when autoMnemonic is set.
    if (field == Name && editing() && autoMnemonic)
        setValue(QStringLiteral("助记码"), Numbers::PinyinInitials(text(Name)));
    if (field == Link) {
        // A cleared link empties the cache at once, also while editing, so the link boxes stop
        // showing the old product.
        if (linkId() == 0) {
            linkName_.clear();
            linkFound_ = false;
            linkRatio_ = Money();
            linkUnit_ = QStringLiteral("-");
            emit linkChanged();
        } else if (!editing()) {
            RefreshLink();
        }
    }
}

bool ProductArchive::SaveBatchRow(int id, const DataSet::Row &before)
{
    // Refused while the form is editing a record or when there is no list.
    if (editing() || !list.isActive())
        return false;
    const int keyField = list.fieldIndex(Key);
    int row = -1;
    // Linear search for the row whose key is `id`; stops at the first match.
    for (int r = 0; r < list.recordCount() && row < 0; ++r)
        if (Sql::toInt(list.valueAt(r, keyField)) == id)
            row = r;
    // `before` must hold one value per list field, in field order, or nothing is saved.
    if (row < 0 || before.size() != list.fieldCount())
        return false;
    const int keep = list.recNo();
    const QStringList fields = list.fieldNames();
    // Suppresses the recordShown refresh while the row is moved and rewritten.
    batchSaving_ = true;
    bool ok = false;
    try {
        list.setRecNo(row);
        DataSet::Row after;
        // The values now in the grid, that is the user's change.
        for (int i = 0; i < fields.size(); ++i)
            after << list.valueAt(row, i);
        // the row as it was listed, then the change replayed through the editor's save
        list.edit();
        // Posting the listed values first makes the row look unchanged, so the save below compares
        // against what was listed.
        for (int i = 0; i < fields.size(); ++i)
            list.setValue(fields[i], before[i]);
        list.post();
        // The change is applied again in edit mode, as if typed in the editor.
        list.edit();
        for (int i = 0; i < fields.size(); ++i)
            list.setValue(fields[i], after[i]);
        // Taken from `before`, so an unchanged bar code or part number passes taken().
        rememberedBarcode_ = before.value(list.fieldIndex(Barcode)).toString();
        rememberedPart_ = before.value(list.fieldIndex(Part)).toString();
        setState(Modify);
        RememberListed(before);
        // Loads the linked product's name, ratio and unit even though editing, so the link checks
        // and WriteExtra see the linked row.
        RefreshLink(true);
        // The save question is turned off for this one save and always turned back on.
        setAskOnSave(false);
        ok = Save();
        setAskOnSave(true);
        // A refused save cancels the edit and rereads the row, so the grid shows the stored values
        // again.
        if (!ok) {
            Cancel();
            // a row refused as changed elsewhere shows what is stored now
            RereadCurrent();
        }
    } catch (const DbError &) {
        setAskOnSave(true);
        Cancel();
        Messages::ShowSubmitFailed();
    }
    // Cleared on every path before the list moves back, so the refresh below is not suppressed.
    batchSaving_ = false;
    // The earlier position is restored only if it still exists in the list.
    if (keep >= 0 && keep < list.recordCount())
        list.setRecNo(keep);
    // Redraws the link boxes for the record now current.
    RefreshLink();
    return ok;
}

bool ProductArchive::BatchMnemonics()
{
    // Needs right 11 before anything is asked.
    if (!Session::CheckRight(11))
        return false;
    if (!Messages::current().askYesNo(QStringLiteral("询问!"), QStringLiteral("批量更改助记码需最高权限支持，请问是否开始批量更改助记码？")))
        return false;
    try {
        // All updates commit together; an error before commit() leaves the transaction
        // uncommitted.
        Transaction t(DM->CON1());
        const int name = list.fieldIndex(Name);
        for (int r = 0; r < list.recordCount(); ++r) {
            const QString n = list.valueAt(r, name).toString();
            // The update matches by 品名, so every product with that name gets the mnemonic, listed
            // or not. A name listed twice is updated twice with the same value.
            DM->ExecSql(QStringLiteral("update 商品资料 set 助记码=? where 品名=?"), {Numbers::PinyinInitials(n), n});
        }
        t.commit();
        // Reloads so the list shows the new mnemonics.
        Reload();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return false;
    }
    return true;
}

} // namespace archives
