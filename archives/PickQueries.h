#pragma once
// The statements behind the selection dialog and the product browser: lists,
// searches and open orders. Every typed text travels as a bound value; the
// text searches match case-insensitively and are backed by the indexes of the
// account set (trigrams for three characters and more, characters for fewer).

#include <QString>
#include <QStringList>
#include <QVariantList>
#include "ArchivesNamespace.h"

namespace core { class DataSet; }


namespace archives {

namespace PickQueries {

struct Statement {
    QString sql;
    QVariantList params;
    // Lists of up to `cap` rows are read a page at a time as the grid scrolls
    // (the SQL orders its rows completely and has no limit of its own).
    int cap = 0;
    // A quicker way to the first page, for texts that match many rows: it
    // reads the list in its order, a bounded stretch of it, and is taken
    // when it fills a page (those are then the first rows of the whole list).
    QString firstPageSql;
    QVariantList firstPageParams;
};

// The rows read first: more than a grid shows at once.
inline constexpr int PageRows = 50;

// The product columns every product list of the dialog shows.
QString ProductColumns();

// "(a ilike ? or b ilike ? ...)" for a text typed into a search box, bound as
// a contains-pattern; short texts add the character condition the indexes
// serve. Appends the values to params.
QString TextMatch(const QStringList &columns, const QString &text, QVariantList &params);

// " and shopid=?" when the organisation's products / contacts are not shared.
QString GoodsShop(QVariantList &params);
QString ContactShop(QVariantList &params);

// contacts
enum class ContactMode { NameOrContact = 0, PhoneOrVip = 1, AreaOrAddress = 2 };
Statement ContactCategories();
Statement ContactsNewest(const QString &category);       // the fifty newest of the category
Statement ContactsOfCategory(const QString &category);   // up to 500
// category empty: every category
Statement ContactsSearch(ContactMode mode, const QString &text, const QString &category);

// products of the dialog
enum class ProductMode { NameOrMnemonic = 0, Barcode = 1 };
Statement ProductCategories();
Statement ProductsNewest();                               // the thirty newest
Statement ProductsLikeCategory(const QString &category);  // the quotation line's category, every organisation
Statement ProductsOfCategory(const QString &category);    // up to 500
Statement ProductsSearch(ProductMode mode, const QString &text, const QString &category);

// open orders (51 purchase, 61 sales)
Statement OpenOrders(int code, int partner);
Statement OrderLines(int code, const QString &orderNo);

// the product browser
enum class BrowserMode { NameOrMnemonic = 0, BarcodeOrPartNo = 1 };
Statement BrowserNewest();
Statement BrowserSearch(BrowserMode mode, const QString &text, const QString &category);
Statement BrowserCategory(const QString &category);

void Open(DataSet &ds, const Statement &s);

} // namespace PickQueries

} // namespace archives
