/*
 * Turns one worksheet of goods or contacts into archive rows in two passes. Check reads the rows
 * in ImportOrder, collects every faulty cell as a RowError, and builds PreparedRow values with
 * three duplicate keys, without touching the database. Import runs Check and stops on any fault.
 * It then inserts all rows in one transaction under TakeKey's table lock, numbering keys
 * consecutively and skipping rows whose enabled duplicate key is already stored or already
 * imported. Progress spans twice the row count, checking first and writing second, and a false
 * answer cancels.
 */
#include "ArchiveImport.h"
#include "Archive.h"
#include "Gbk.h"
#include "Globals.h"
#include "Sql.h"
#include "TDM.h"
#include "Numbers.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <QSqlError>
#include "ArchivesNamespace.h"

namespace archives {

namespace ArchiveImport {

namespace {

// A text column of the sheet and how wide it may be: goods in characters of
// their archive column (a longer cell is a fault), contacts in GBK bytes (a
// longer cell is cut).
struct TextColumn {
    const char *title;
    int width;
};

// goods, in the order of the insert after 料号
const TextColumn GoodsTexts[] = {
    {"类别", 25}, {"品名", 50}, {"单位", 6}, {"规格", 30}, {"条形码", 30}, {"助记码", 50}, {"产地", 40}, {"备注", 200},
};
// Index 0 is the code. Index 1 fills both 进价 and 平均价 in the values built by Check.
const char *const GoodsWholeNumbers[] = {"料号", "进价", "销售价", "贵宾价"};
const int GoodsCodeWidth = 25;   // 料号 holds the whole number as text

// Each contact cell is cut to its byte width with Gbk::cut before use.
const TextColumn ContactTexts[] = {
    {"名称", 50}, {"联系人", 20}, {"电话", 40}, {"地址", 50}, {"地区", 20},
    {"QQ", 30}, {"邮箱", 40}, {"VIP号", 50}, {"传真", 30}, {"备注", 100},
};

// Prices stay well inside the money type.
const double WholeNumberLimit = 1e15;

// Converts the UTF-8 source literals used as column titles.
QString S(const char *s) { return QString::fromUtf8(s); }

bool isGoods(Kind k) { return k == Kind::Goods; }

// Names compared as the archive forms compare them: case and trailing blanks ignored.
QString dupKey(const QString &text)
{
    // Only trailing spaces are removed, not leading ones or tabs: "Abc  " and "abc" give the same
    // key, while " abc" does not.
    int end = int(text.size());
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end).toLower();
}

bool noCode(const QString &text)
{
    // Blank and "0" both mean no code, so such values are never compared as duplicates.
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

// A whole number of a cell: empty 0, a number rounded half to even, a text
// only when it holds a whole number.
bool wholeNumber(const WorkbookCell &cell, qint64 *out, QString *reason)
{
    // An empty cell counts as 0, so a goods row with no prices imports zeros.
    if (cell.isEmpty()) {
        *out = 0;
        return true;
    }
    if (cell.type == WorkbookCell::Number) {
        const double r = std::nearbyint(cell.number);   // the default rounding: halves to even
        // Infinities, NaN and magnitudes of 1e15 or more are refused.
        if (!std::isfinite(r) || std::fabs(r) >= WholeNumberLimit) {
            *reason = QStringLiteral("数值超出范围");
            return false;
        }
        *out = qint64(r);
        return true;
    }
    // After trimming, the text must be an optional sign and 1 to 15 digits, so "12.0" or "1e3"
    // fail as not whole.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,15}$"));
    const QString t = cell.text.trimmed();
    if (!whole.match(t).hasMatch()) {
        *reason = QStringLiteral("不是整数");
        return false;
    }
    *out = t.toLongLong();
    if (std::fabs(double(*out)) >= WholeNumberLimit) {
        *reason = QStringLiteral("数值超出范围");
        return false;
    }
    return true;
}

// Every column a row's import reads.
QStringList readColumns(Kind k)
{
    // Every column read here is scanned for error cells: for goods, the four number columns plus
    // the texts.
    QStringList out;
    if (isGoods(k)) {
        for (const char *c : GoodsWholeNumbers)
            out << S(c);
        for (const TextColumn &c : GoodsTexts)
            out << S(c.title);
    } else {
        for (const TextColumn &c : ContactTexts)
            out << S(c.title);
    }
    return out;
}

QString table(Kind k) { return isGoods(k) ? QStringLiteral("商品资料") : QStringLiteral("联系资料"); }
QString keyColumn(Kind k) { return isGoods(k) ? QStringLiteral("商品编号") : QStringLiteral("编号"); }

// The archive columns the duplicates are compared with, in the order of Options.
QStringList dupColumns(Kind k)
{
    // Index k matches Options::skipSame[k] and PreparedRow::dupKeys[k].
    return isGoods(k) ? QStringList{S("品名"), S("料号"), S("条形码")} : QStringList{S("名称"), S("联系人"), S("VIP号")};
}

// The placeholders are the key, then the PreparedRow values in order, then shopid: 13 values for
// goods and 12 for contacts.
QString insertSql(Kind k)
{
    if (isGoods(k))
        return QStringLiteral("insert into 商品资料 (商品编号,料号,类别,品名,单位,进价,平均价,销售价,贵宾价,规格,条形码,助记码,产地,备注,shopid) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return QStringLiteral("insert into 联系资料 (编号,类别,名称,助记码,联系人,电话,地址,地区,QQ,邮箱,VIP号,传真,备注,shopid) "
                          "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
}

} // namespace

QString SheetName(Kind kind)
{
    switch (kind) {
    case Kind::Goods: return QStringLiteral("商品资料");
    case Kind::Customers: return QStringLiteral("客户资料");
    case Kind::Suppliers: return QStringLiteral("供应商资料");
    case Kind::None: break;
    }
    return {};
}

QString Noun(Kind kind)
{
    switch (kind) {
    case Kind::Goods: return QStringLiteral("商品");
    case Kind::Customers: return QStringLiteral("客户");
    case Kind::Suppliers: return QStringLiteral("供应商");
    case Kind::None: break;
    }
    return {};
}

QStringList Probes(Kind kind)
{
    if (kind == Kind::None)
        return {};
    if (isGoods(kind))
        return {S("料号"), S("类别"), S("品名"), S("单位"), S("进价"), S("销售价"), S("贵宾价"), S("规格"), S("条形码"),
                S("助记码"), S("产地"), S("备注")};
    return {S("地区"), S("名称"), S("联系人"), S("电话"), S("传真"), S("邮编"), S("QQ"), S("邮箱"), S("VIP号"), S("备注")};
}

QString MissingProbe(const WorkbookSheet &sheet, Kind kind)
{
    // Returns the first absent column in Probes order, or an empty string when the sheet has them
    // all. Kind::None probes nothing.
    for (const QString &c : Probes(kind))
        if (sheet.column(c) < 0)
            return c;
    return {};
}

QVector<int> ImportOrder(const WorkbookSheet &sheet, Kind kind)
{
    // Goods rows are stable-sorted by lower-cased 类别, so one category imports together in sheet
    // order. For categories B, a, B the order is 1, 0, 2. Contacts keep sheet order.
    QVector<int> order(sheet.rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (isGoods(kind)) {
        QVector<QString> keys(sheet.rows.size());
        for (int i = 0; i < keys.size(); ++i)
            keys[i] = sheet.cell(i, S("类别")).asText().toLower();
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    }
    return order;
}

bool Check(const WorkbookSheet &sheet, Kind kind, QVector<PreparedRow> *rows, QVector<RowError> *errors,
           const Progress &progress)
{
    rows->clear();
    errors->clear();
    const QVector<int> order = ImportOrder(sheet, kind);
    const int total = int(order.size());

    // a column that is read but not probed: the first row names it
    if (!isGoods(kind) && !order.isEmpty())
        for (const TextColumn &c : ContactTexts)
            if (sheet.column(S(c.title)) < 0)
                errors->append({sheet.rowNumbers[0], S(c.title), QStringLiteral("表单内没有此列")});

    for (int n = 0; n < total; ++n) {
        // Progress is asked every 64 rows; a false answer abandons the check.
        if (progress && (n % 64 == 0) && !progress(n, total))
            return false;
        const int i = order[n];
        const int sheetRow = sheet.rowNumbers[i];
        auto text = [&](const char *title) { return sheet.cell(i, S(title)).asText(); };
        PreparedRow p;
        p.sheetRow = sheetRow;
        // an error value or a formula saved without its result is no value to import
        bool errorCell = false;
        for (const QString &title : readColumns(kind)) {
            const WorkbookCell c = sheet.cell(i, title);
            if (c.isError()) {
                errors->append({sheetRow, title, c.text});
                errorCell = true;
            }
        }
        // A row with any error cell is not parsed further, so its other faults are not listed.
        if (errorCell)
            continue;
        if (isGoods(kind)) {
            // A goods row without 品名 is skipped without a fault, as is a contact row without 名称.
            if (text("品名").isEmpty())
                continue;
            qint64 numbers[4] = {};
            bool ok = true;
            for (int k = 0; k < 4; ++k) {
                QString reason;
                if (!wholeNumber(sheet.cell(i, S(GoodsWholeNumbers[k])), &numbers[k], &reason)) {
                    errors->append({sheetRow, S(GoodsWholeNumbers[k]), reason});
                    ok = false;
                }
            }
            QHash<QString, QString> texts;
            for (const TextColumn &c : GoodsTexts) {
                const QString v = text(c.title);
                // A goods text longer than its width is a fault, whereas contact texts are cut
                // instead.
                if (v.size() > c.width) {
                    errors->append({sheetRow, S(c.title), QStringLiteral("超出长度(最多%1个字)").arg(c.width)});
                    ok = false;
                }
                texts.insert(S(c.title), v);
            }
            const QString code = QString::number(numbers[0]);
            if (code.size() > GoodsCodeWidth)
                ok = false;
            if (!ok)
                continue;
            // Empty optional texts become typed NULL strings, while 品名, 条形码 and 助记码 stay empty
            // strings.
            auto nullable = [](const QString &v) { return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v); };
            p.values = {code, nullable(texts[S("类别")]), texts[S("品名")], nullable(texts[S("单位")]), numbers[1], numbers[1],
                        numbers[2], numbers[3], nullable(texts[S("规格")]), texts[S("条形码")], texts[S("助记码")],
                        nullable(texts[S("产地")]), nullable(texts[S("备注")])};
            p.dupKeys[0] = dupKey(texts[S("品名")]);
            // the code and bar code as read: empty and "0" stand for none and are never compared
            const QString codeText = text("料号");
            p.dupKeys[1] = noCode(codeText) ? QString() : dupKey(codeText);
            p.dupKeys[2] = noCode(texts[S("条形码")]) ? QString() : dupKey(texts[S("条形码")]);
        } else {
            QHash<QString, QString> t;
            for (const TextColumn &c : ContactTexts)
                t.insert(S(c.title), Gbk::cut(text(c.title), c.width));
            const QString name = t[S("名称")];
            if (name.isEmpty())
                continue;
            // The category comes from the kind, not from the sheet.
            const QString category = kind == Kind::Customers ? QStringLiteral("往来客商") : QStringLiteral("采购供应商");
            p.values = {category, name, Numbers::PinyinInitials(name), t[S("联系人")], t[S("电话")], t[S("地址")], t[S("地区")],
                        t[S("QQ")], t[S("邮箱")], t[S("VIP号")], t[S("传真")], t[S("备注")]};
            p.dupKeys[0] = dupKey(name);
            p.dupKeys[1] = t[S("联系人")].isEmpty() ? QString() : dupKey(t[S("联系人")]);
            p.dupKeys[2] = noCode(t[S("VIP号")]) ? QString() : dupKey(t[S("VIP号")]);
        }
        rows->append(p);
    }
    if (progress && !progress(total, total))
        return false;
    return true;
}

void CompleteProducts()
{
    // Replaces NULLs across the whole goods table with 0 or empty text. It runs inside Import's
    // transaction.
    const QSqlDatabase db = DM->CON1();
    for (const char *c : {"平均价", "进价", "销售价", "贵宾价"})
        Sql::exec(db, QStringLiteral("update 商品资料 set %1=0 where %1 is null").arg(Sql::ident(S(c))));
    for (const char *c : {"产地", "规格", "备注", "料号", "保修期"})
        Sql::exec(db, QStringLiteral("update 商品资料 set %1='' where %1 is null").arg(Sql::ident(S(c))));
}

Outcome Import(const WorkbookSheet &sheet, Kind kind, const Options &options, const Progress &progress)
{
    Outcome out;
    QVector<PreparedRow> rows;
    const int total = int(sheet.rows.size());
    // the check counts the first half of the progress, the writing the second
    const Progress checking = progress ? Progress([&](int done, int) { return progress(done, 2 * total); }) : Progress();
    if (!Check(sheet, kind, &rows, &out.errors, checking)) {
        out.status = Outcome::Cancelled;
        return out;
    }
    // Any row fault stops the import before the database is touched.
    if (!out.errors.isEmpty()) {
        out.status = Outcome::RowFaults;
        return out;
    }

    const QSqlDatabase db = DM->CON1();
    int current = 0;
    try {
        Transaction tx(db);
        const QString tbl = table(kind);
        // The lock covers the duplicate reads and every insert. Keys follow on from here as next,
        // next+1, and so on.
        int next = Archive::TakeKey(tbl, keyColumn(kind));
        // what is stored already, under the lock that every archive add takes
        const QStringList cols = dupColumns(kind);
        QSet<QString> seen[3];
        for (int k = 0; k < 3; ++k) {
            // Stored values are read only for the comparisons that are switched on.
            if (!options.skipSame[k])
                continue;
            QSqlQuery q = Sql::exec(db, QStringLiteral("select %1 from %2 where %1 is not null").arg(Sql::ident(cols[k]), Sql::ident(tbl)));
            while (q.next())
                seen[k].insert(dupKey(q.value(0).toString()));
        }
        QSqlQuery insert(db);
        if (!insert.prepare(insertSql(kind)))
            throw DbError(insert.lastError(), insertSql(kind));
        for (int n = 0; n < rows.size(); ++n) {
            // Row n maps to total + n*total/rows. With 200 sheet rows and 150 prepared, row 64
            // reports 285 of 400.
            if (progress && (n % 64 == 0) && !progress(total + int(qint64(n) * total / std::max(1, int(rows.size()))), 2 * total)) {
                out.status = Outcome::Cancelled;
                return out;   // the transaction rolls back
            }
            const PreparedRow &p = rows[n];
            // The sheet row being inserted is kept so that a failure can name it. It returns to 0
            // once every row is in.
            current = p.sheetRow;
            bool skip = false;
            for (int k = 0; k < 3 && !skip; ++k)
                skip = options.skipSame[k] && !p.dupKeys[k].isEmpty() && seen[k].contains(p.dupKeys[k]);
            if (skip)
                continue;
            int b = 0;
            insert.bindValue(b++, next);
            for (const QVariant &v : p.values)
                insert.bindValue(b++, v);
            insert.bindValue(b++, G.OperatorShopId);
            if (!insert.exec())
                throw DbError(insert.lastError(), insertSql(kind));
            ++next;
            ++out.imported;
            // Imported keys join the seen sets, so a later sheet row with the same name is skipped
            // too when that comparison is on.
            for (int k = 0; k < 3; ++k)
                if (!p.dupKeys[k].isEmpty())
                    seen[k].insert(p.dupKeys[k]);
        }
        current = 0;
        if (isGoods(kind))
            CompleteProducts();
        if (progress && !progress(2 * total, 2 * total)) {
            out.status = Outcome::Cancelled;
            return out;
        }
        tx.commit();
    } catch (const DbError &e) {
        // A database failure rolls back the whole import, so imported returns to 0. The server's
        // message is preferred over the general text.
        out.status = Outcome::DatabaseFailed;
        out.failedRow = current;
        out.failure = e.serverMessage.isEmpty() ? e.text : e.serverMessage;
        out.imported = 0;
        return out;
    }
    return out;
}

QString FaultText(const QVector<RowError> &errors)
{
    // At most 20 faults are listed, then an ellipsis when there are more, and always a total line:
    // 25 faults give 20 lines, "……" and the count.
    QStringList lines;
    for (int i = 0; i < errors.size() && i < 20; ++i)
        lines << QStringLiteral("第%1行 [%2] %3").arg(errors[i].row).arg(errors[i].column, errors[i].reason);
    if (errors.size() > 20)
        lines << QStringLiteral("……");
    lines << QStringLiteral("共%1处错误,没有导入任何数据。").arg(errors.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace ArchiveImport

} // namespace archives
