/*
 * Builds the SQL and bound values for the selection dialog and the product browser as Statement
 * values, and Open runs one on a DataSet. Text conditions come from TextMatch and shop limits from
 * shopFilter, which depends on whether the global goods or contact filter text is blank. Every
 * helper appends its values to the same params list, in the order its placeholders appear. Open
 * either tries the bounded firstPageSql and continues with the full sql page by page, or pages the
 * full sql directly when cap is set.
 */
#include "PickQueries.h"
#include "DataSet.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include <algorithm>
#include "ArchivesNamespace.h"

namespace archives {

namespace PickQueries {

namespace {

// The columns every contact list of the dialog reads; contactSelect keeps only rows with stop=0.
const char *const ContactColumns = "shopid,欠款,编号,名称,联系人,类别,VIP号,电话,地址";

// Columns with a character index (see the account set's search indexes).
bool hasCharIndex(const QString &column)
{
    // TextMatch adds the character condition only when every searched column is one of these two.
    return column == QStringLiteral("品名") || column == QStringLiteral("助记码");
}

QString contactSelect()
{
    return QStringLiteral("select ") + QString::fromUtf8(ContactColumns) + QStringLiteral(" from 联系资料 where stop=0");
}

QString productSelect()
{
    return QStringLiteral("select ") + ProductColumns() + QStringLiteral(" from 商品资料 where 停用=0");
}

QString shopFilter(bool filtered, QVariantList &params)
{
    // When filtered, binds the operator's shop id parsed from G.ShopIdText; the filter text itself
    // is not spliced in.
    if (!filtered)
        return {};
    params << G.ShopIdText.toInt();
    return QStringLiteral(" and shopid=?");
}

} // namespace

QString ProductColumns()
{
    return QStringLiteral("商品编号,销售价,贵宾价,其它价,进价,平均价,打折,类别,料号,品名,库存,单位,规格,产地,保修期,条形码,保质期");
}

QString TextMatch(const QStringList &columns, const QString &text, QVariantList &params)
{
    // Empty text matches every row and binds nothing. Otherwise each column gets an ilike with a
    // contains pattern. With columns 品名,助记码 and text "ab", two patterns are bound; "ab" is under
    // three characters and both columns are indexed, so two character conditions follow, each
    // binding "ab" again, four values in all. With 地区,地址 only the two patterns are added.
    if (text.isEmpty())
        return QStringLiteral("true");
    QStringList likes;
    for (const QString &c : columns) {
        likes << Sql::ident(c) + QStringLiteral(" ilike ?");
        params << Sql::likeContains(text);
    }
    QString sql = QLatin1Char('(') + likes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    // Trigrams need three characters, and are made of letters and digits
    // only: Chinese words give none. Those texts are narrowed by the
    // characters they hold, which every matching row holds too.
    const bool allIndexed = std::all_of(columns.begin(), columns.end(), hasCharIndex);
    const bool beyondAscii = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0x7f; });
    if ((text.size() < 3 || beyondAscii) && allIndexed) {
        QStringList chars;
        for (const QString &c : columns) {
            // string_to_array with a null separator splits a string into single characters, and @>
            // asks that the column's characters include every character of the text, both
            // lower-cased. Text "ab" needs an "a" and a "b" somewhere in the column.
            chars << QStringLiteral("string_to_array(lower(") + c + QStringLiteral("), null) @> string_to_array(lower(?::text), null)");
            params << text;
        }
        sql += QStringLiteral(" and (") + chars.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    return sql;
}

QString GoodsShop(QVariantList &params)
{
    // A non-blank G.GoodsShopFilter limits product lists to the operator's shop.
    return shopFilter(!G.GoodsShopFilter.trimmed().isEmpty(), params);
}

QString ContactShop(QVariantList &params)
{
    return shopFilter(!G.ContactShopFilter.trimmed().isEmpty(), params);
}

Statement ContactCategories()
{
    return {QStringLiteral("select distinct 类别 from 联系资料 order by 类别"), {}};
}

Statement ContactsNewest(const QString &category)
{
    // The category is bound before ContactShop appends the shop id, in placeholder order.
    Statement s;
    s.params << category;
    s.sql = contactSelect() + QStringLiteral(" and 类别=?") + ContactShop(s.params) + QStringLiteral(" order by 编号 desc limit 50");
    return s;
}

Statement ContactsOfCategory(const QString &category)
{
    // Same as ContactsNewest with a limit of 500 instead of 50.
    Statement s;
    s.params << category;
    s.sql = contactSelect() + QStringLiteral(" and 类别=?") + ContactShop(s.params) + QStringLiteral(" order by 编号 desc limit 500");
    return s;
}

Statement ContactsSearch(ContactMode mode, const QString &text, const QString &category)
{
    // Values bind in placeholder order: the mode's condition, then the optional category, then the
    // shop id. In PhoneOrVip the phone is a contains-match on the raw text and the VIP number is
    // compared trimmed.
    Statement s;
    QString cond;
    switch (mode) {
    case ContactMode::NameOrContact:
        cond = TextMatch({QStringLiteral("名称"), QStringLiteral("联系人"), QStringLiteral("助记码")}, text, s.params);
        break;
    case ContactMode::PhoneOrVip:
        // the VIP number is matched whole
        cond = QStringLiteral("(电话 ilike ? or lower(VIP号)=lower(?::text))");
        s.params << Sql::likeContains(text) << text.trimmed();
        break;
    case ContactMode::AreaOrAddress:
        cond = TextMatch({QStringLiteral("地区"), QStringLiteral("地址")}, text, s.params);
        break;
    }
    s.sql = contactSelect() + QStringLiteral(" and ") + cond;
    if (!category.isEmpty()) {
        s.sql += QStringLiteral(" and 类别=?");
        s.params << category;
    }
    s.sql += ContactShop(s.params) + QStringLiteral(" order by 类别,名称");
    return s;
}

Statement ProductCategories()
{
    return {QStringLiteral("select distinct 类别 from 商品资料 order by 类别"), {}};
}

Statement ProductsNewest()
{
    Statement s;
    s.sql = productSelect() + GoodsShop(s.params) + QStringLiteral(" order by 商品编号 desc,类别,品名 limit 30");
    return s;
}

Statement ProductsLikeCategory(const QString &category)
{
    // Unlike the other product lists, no shop filter is added and the category is a
    // contains-match.
    Statement s;
    s.sql = productSelect() + QStringLiteral(" and 类别 ilike ? order by 商品编号 desc,类别,品名 limit 30");
    s.params << Sql::likeContains(category);
    return s;
}

Statement ProductsOfCategory(const QString &category)
{
    Statement s;
    s.params << category;
    s.sql = productSelect() + QStringLiteral(" and 类别=?") + GoodsShop(s.params) + QStringLiteral(" order by 商品编号 desc");
    // With cap 500 Open reads the rows PageRows at a time instead of the SQL carrying a limit.
    s.cap = 500;
    return s;
}

Statement ProductsSearch(ProductMode mode, const QString &text, const QString &category)
{
    // The category is bound before the text values, and the shop id last.
    Statement s;
    s.sql = productSelect();
    if (!category.isEmpty()) {
        s.sql += QStringLiteral(" and 类别=?");
        s.params << category;
    }
    if (mode == ProductMode::NameOrMnemonic) {
        // Counts the values bound before TextMatch's, so the first-page statement can reuse just
        // the category value.
        const int before = int(s.params.size());
        s.sql += QStringLiteral(" and ") + TextMatch({QStringLiteral("品名"), QStringLiteral("助记码")}, text, s.params);
        // A short text matches many rows: walking the list in its order finds
        // a page of them long before the indexes have found them all. The walk
        // is bounded, so a text that matches few rows costs little extra.
        if (!text.isEmpty()) {
            // scope holds the category value if any, GoodsShop then appends the shop id, and the
            // two contains patterns follow, matching the placeholders of firstPageSql. The inner
            // select carries 助记码 so the outer filter can test it, and reads at most 2000 rows in
            // list order.
            QVariantList scope = s.params.mid(0, before);
            s.firstPageSql = QStringLiteral("select ") + ProductColumns() + QStringLiteral(" from (select ") + ProductColumns()
                             + QStringLiteral(",助记码 from 商品资料 where 停用=0");
            if (!category.isEmpty())
                s.firstPageSql += QStringLiteral(" and 类别=?");
            s.firstPageSql += GoodsShop(scope) + QStringLiteral(" order by 类别,品名,商品编号 limit 2000) p where (品名 ilike ? or 助记码 ilike ?)")
                              + QStringLiteral(" order by 类别,品名,商品编号 limit ") + QString::number(PageRows);
            s.firstPageParams = scope + QVariantList{Sql::likeContains(text), Sql::likeContains(text)};
        }
    } else {
        // a scanned code is matched whole
        s.sql += QStringLiteral(" and lower(条形码)=lower(?::text)");
        s.params << text.trimmed();
    }
    // Names follow their category, so walking the category index until 500
    // rows match reads most of the table for a word of a late category; from
    // two characters on the matches are few enough to be sorted instead.
    const bool sortMatches = mode == ProductMode::NameOrMnemonic && text.size() >= 2;
    // the product number makes the order complete, so that pages neither repeat nor skip rows
    s.sql += GoodsShop(s.params)
             + (sortMatches ? QStringLiteral(" order by 类别||'',品名,商品编号") : QStringLiteral(" order by 类别,品名,商品编号"));
    s.cap = 500;
    return s;
}

Statement OpenOrders(int code, int partner)
{
    // Any code other than 51 gets the sales-order statement. Only orders neither finished nor
    // terminated are listed. The purchase columns are renamed to the sales names, so both
    // statements give the same column names.
    if (code == 51)
        return {QStringLiteral("select 单号,收货日期 as 交货日期,金额 as 订单金额 from 采订主表 "
                               "where 供应商=? and 完成=0 and 终止=0 order by 收货日期,单号"),
                {partner}};
    return {QStringLiteral("select 单号,交货日期,订单金额 from 销订主表 "
                           "where 客户编号=? and 完成=0 and 终止=0 order by 交货日期,单号"),
            {partner}};
}

Statement OrderLines(int code, const QString &orderNo)
{
    // The same 51 rule picks the purchase or the sales order-line view, in line order.
    return {code == 51 ? QStringLiteral("select * from 采订明细VIEW where 单号=? order by autoid")
                       : QStringLiteral("select * from 销订明细VIEW where 单号=? order by autoid"),
            {orderNo}};
}

Statement BrowserNewest()
{
    return {QStringLiteral("select * from 商品资料 order by 商品编号 desc limit 50"), {}};
}

Statement BrowserSearch(BrowserMode mode, const QString &text, const QString &category)
{
    // Barcode mode binds the trimmed text for an exact case-insensitive barcode match and a
    // contains pattern for 料号; here the category is a contains-match too.
    Statement s;
    s.sql = QStringLiteral("select * from 商品资料 where ");
    if (mode == BrowserMode::NameOrMnemonic) {
        s.sql += TextMatch({QStringLiteral("品名"), QStringLiteral("助记码")}, text, s.params);
    } else {
        s.sql += QStringLiteral("(lower(条形码)=lower(?::text) or 料号 ilike ?)");
        s.params << text.trimmed() << Sql::likeContains(text);
    }
    if (!category.isEmpty()) {
        s.sql += QStringLiteral(" and 类别 ilike ?");
        s.params << Sql::likeContains(category);
    }
    s.sql += GoodsShop(s.params) + QStringLiteral(" order by 类别,品名");
    return s;
}

Statement BrowserCategory(const QString &category)
{
    Statement s;
    s.params << category;
    s.sql = QStringLiteral("select * from 商品资料 where 类别=?") + GoodsShop(s.params) + QStringLiteral(" order by 品名");
    return s;
}

void Open(DataSet &ds, const Statement &s)
{
    // With a first-page statement and a cap, the bounded statement runs with page size 0. If it
    // fills exactly PageRows rows, those are the list's first rows and continuePaging goes on with
    // the full statement up to cap. Fewer rows, for example 12, mean the 2000-row stretch did not
    // fill a page, and the full statement runs from the start.
    if (!s.firstPageSql.isEmpty() && s.cap > 0) {
        ds.setPaging(0);
        DM->OpenSql(ds, s.firstPageSql, s.firstPageParams);
        if (ds.recordCount() == PageRows) {
            ds.continuePaging(s.sql, s.params, PageRows, s.cap);
            return;
        }
    }
    // Without a cap the page size is 0 and the whole result is read at once.
    ds.setPaging(s.cap > 0 ? PageRows : 0, s.cap);
    DM->OpenSql(ds, s.sql, s.params);
}

} // namespace PickQueries

} // namespace archives
