/*
 * Turns a JSON report template into pages of drawing operations and paints them. `parse` checks
 * the document and builds a `Template` of bands holding items and table columns. `layout` runs a
 * `Layouter` that expands `{name}` placeholders against the `Data` variables and data sets. It
 * then places every band in millimetres on as many pages as needed, with a running cursor that
 * page breaks reset below the page headers. `paintPage` draws one finished page at any scale. It
 * fills in `{页码}` and `{总页数}` there, because the page count is known only once layout has ended.
 */
#include "Report.h"
#include "DataSet.h"
#include "FloatFormat.h"
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <limits>

namespace core {

namespace Report {

namespace {

// Layout and painting share one reference scale, so what is measured is what is drawn.
constexpr double Ref = 20.0;          // reference pixels per millimetre
constexpr double Pad = 0.8;           // text inset from a cell's sides, mm

// Pixel size is the point size in millimetres (25.4/72 mm per point) times `Ref`, so 10 pt gives
// 10*25.4/72*20 ≈ 70.6, rounded to 71 px, and never less than 1 px; hinting is turned off so glyph
// metrics do not depend on snapping to the reference pixel grid.
QFont fontFor(const QString &family, double sizePt, bool bold)
{
    QFont f(family);
    f.setPixelSize(std::max(1, qRound(sizePt * 25.4 / 72.0 * Ref)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    // unshaped glyphs keep their characters in a PDF (shaped digits after
    // Latin letters would not be found by a search or copied out)
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Starts from the fallback's horizontal and vertical parts, and "align" and "valign" each replace
// only their own axis; missing or unknown words keep the fallback, so {"align":"right"} over
// left|vcenter gives right|vcenter.
int alignFrom(const QJsonObject &o, int fallback)
{
    int h = fallback & Qt::AlignHorizontal_Mask;
    int v = fallback & Qt::AlignVertical_Mask;
    const QString a = o.value(QStringLiteral("align")).toString();
    if (a == QStringLiteral("left")) h = Qt::AlignLeft;
    else if (a == QStringLiteral("center")) h = Qt::AlignHCenter;
    else if (a == QStringLiteral("right")) h = Qt::AlignRight;
    const QString va = o.value(QStringLiteral("valign")).toString();
    if (va == QStringLiteral("top")) v = Qt::AlignTop;
    else if (va == QStringLiteral("middle")) v = Qt::AlignVCenter;
    else if (va == QStringLiteral("bottom")) v = Qt::AlignBottom;
    return h | v;
}

// A missing or empty key gives an invalid QColor, as does a name QColor cannot parse; painting
// reads an invalid colour as black ink or no fill.
QColor colorFrom(const QJsonObject &o, const QString &key)
{
    const QString s = o.value(key).toString();
    return s.isEmpty() ? QColor() : QColor(s);
}

// The type defaults to "text" and any other unknown word fails the parse. A line may give its
// start as x1/y1 instead of x/y. Text items default to 6 mm high, others to 0. x2 and y2 default
// to -1, meaning "not given", which `placeItems` turns into the body's right edge and a horizontal
// line. "width" is the stroke width, 0.2 mm by default.
bool parseItem(const QJsonObject &o, Item *it, QString *error)
{
    const QString type = o.value(QStringLiteral("type")).toString(QStringLiteral("text"));
    if (type == QStringLiteral("text")) it->type = Item::Text;
    else if (type == QStringLiteral("line")) it->type = Item::Line;
    else if (type == QStringLiteral("rect")) it->type = Item::Rect;
    else {
        *error = QStringLiteral("未知的项目类型：") + type;
        return false;
    }
    it->x = o.value(QStringLiteral("x")).toDouble(o.value(QStringLiteral("x1")).toDouble());
    it->y = o.value(QStringLiteral("y")).toDouble(o.value(QStringLiteral("y1")).toDouble());
    it->w = o.value(QStringLiteral("w")).toDouble();
    it->h = o.value(QStringLiteral("h")).toDouble(it->type == Item::Text ? 6 : 0);
    it->x2 = o.value(QStringLiteral("x2")).toDouble(-1);
    it->y2 = o.value(QStringLiteral("y2")).toDouble(-1);
    it->text = o.value(QStringLiteral("text")).toString();
    it->size = o.value(QStringLiteral("size")).toDouble();
    it->bold = o.value(QStringLiteral("bold")).toBool();
    it->align = alignFrom(o, Qt::AlignLeft | Qt::AlignVCenter);
    it->border = o.value(QStringLiteral("border")).toString();
    it->wrap = o.value(QStringLiteral("wrap")).toBool();
    it->lineWidth = o.value(QStringLiteral("width")).toDouble(0.2);
    it->color = colorFrom(o, QStringLiteral("color"));
    it->fill = colorFrom(o, QStringLiteral("fill"));
    return true;
}

// Items are parsed first, and one bad item fails the whole band. Bands other than tables stop
// there. A table must name a data set and have at least one column, each with a positive width.
// Its header and row heights default to 7 and 6 mm and its border to "grid".
bool parseBand(const QJsonObject &o, Band *b, QString *error)
{
    const QString type = o.value(QStringLiteral("type")).toString();
    if (type == QStringLiteral("pageHeader")) b->type = Band::PageHeader;
    else if (type == QStringLiteral("pageFooter")) b->type = Band::PageFooter;
    else if (type == QStringLiteral("band")) b->type = Band::Static;
    else if (type == QStringLiteral("table")) b->type = Band::Table;
    else {
        *error = QStringLiteral("未知的区域类型：") + type;
        return false;
    }
    b->height = o.value(QStringLiteral("height")).toDouble();
    for (const QJsonValue &v : o.value(QStringLiteral("items")).toArray()) {
        Item it;
        if (!parseItem(v.toObject(), &it, error))
            return false;
        b->items.append(it);
    }
    if (b->type != Band::Table)
        return true;
    b->dataSet = o.value(QStringLiteral("dataset")).toString();
    if (b->dataSet.isEmpty()) {
        *error = QStringLiteral("表格没有指定数据集");
        return false;
    }
    b->x = o.value(QStringLiteral("x")).toDouble();
    b->width = o.value(QStringLiteral("width")).toDouble();
    b->headerHeight = o.value(QStringLiteral("headerHeight")).toDouble(7);
    b->rowHeight = o.value(QStringLiteral("rowHeight")).toDouble(6);
    b->fontSize = o.value(QStringLiteral("size")).toDouble();
    b->wrap = o.value(QStringLiteral("wrap")).toBool();
    b->border = o.value(QStringLiteral("border")).toString(QStringLiteral("grid"));
    b->headerFill = colorFrom(o, QStringLiteral("headerFill"));
    b->minRows = o.value(QStringLiteral("minRows")).toInt();
    b->emptyText = o.value(QStringLiteral("empty")).toString();
    const QJsonValue footer = o.value(QStringLiteral("footer"));
    // The footer is on for `true` or for any object; a `true` has no caption of its own, so the
    // caption falls back to 合计.
    b->footer = footer.isObject() || footer.toBool();
    b->footerCaption = footer.toObject().value(QStringLiteral("caption")).toString(QStringLiteral("合计"));
    for (const QJsonValue &v : o.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject c = v.toObject();
        Column col;
        col.caption = c.value(QStringLiteral("caption")).toString();
        col.field = c.value(QStringLiteral("field")).toString();
        col.text = c.value(QStringLiteral("text")).toString();
        // Column widths are relative: `columnWidths` scales them to the table's width, so only
        // their ratios matter.
        col.width = c.value(QStringLiteral("width")).toDouble(20);
        col.align = alignFrom(c, Qt::AlignLeft | Qt::AlignVCenter);
        col.format = c.value(QStringLiteral("format")).toString();
        col.sum = c.value(QStringLiteral("sum")).toBool();
        if (col.width <= 0) {
            *error = QStringLiteral("表格栏目宽度必须大于0：") + col.caption;
            return false;
        }
        b->columns.append(col);
    }
    if (b->columns.isEmpty()) {
        *error = QStringLiteral("表格没有栏目：") + b->dataSet;
        return false;
    }
    return true;
}

// Sizes are in millimetres, with A4 (210×297) as the default and for any unknown name; names are
// matched in any case, and an array gives [width, height] directly, with missing entries read as
// 0.
QSizeF pageSizeFrom(const QJsonObject &page)
{
    QSizeF size(210, 297);
    const QJsonValue s = page.value(QStringLiteral("size"));
    if (s.isArray()) {
        const QJsonArray a = s.toArray();
        size = QSizeF(a.at(0).toDouble(), a.at(1).toDouble());
    } else {
        const QString n = s.toString(QStringLiteral("A4")).toUpper();
        if (n == QStringLiteral("A5")) size = QSizeF(148, 210);
        else if (n == QStringLiteral("B5")) size = QSizeF(176, 250);
        else if (n == QStringLiteral("LETTER")) size = QSizeF(215.9, 279.4);
        else if (n == QStringLiteral("A6")) size = QSizeF(105, 148);
    }
    // Only a positive height is turned for landscape: a height of 0 or less marks a roll, which
    // `Layouter` must still see as one.
    if (page.value(QStringLiteral("orientation")).toString() == QStringLiteral("landscape") && size.height() > 0)
        size.transpose();
    return size;
}

// "grid" boxes every cell, and "rows" draws a line under each row, with a top line as well on
// header cells; any other style draws no border.
QString bordersFor(const QString &style, bool header)
{
    if (style == QStringLiteral("grid"))
        return QStringLiteral("box");
    if (style == QStringLiteral("rows"))
        return header ? QStringLiteral("top,bottom") : QStringLiteral("bottom");
    return {};
}

// Decimal text as the database gives it ("12.3400") without its idle zeros.
QString trimDecimal(const QString &s)
{
    // Only text of the form digits.digits is trimmed: "12.3400" becomes "12.34" and "5.000"
    // becomes "5", while "1200" is left alone, so the zeros of a whole number are never cut.
    static const QRegularExpression dec(QStringLiteral("^-?\\d+\\.\\d+$"));
    if (!dec.match(s).hasMatch())
        return s;
    QString t = s;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// Keeps only digits, points and minus signs, so formatted text such as "1,234.50 元" is reduced to
// "1234.50" before it is read as money.
Money moneyOfText(const QString &text)
{
    QString plain;
    for (QChar ch : text)
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
            plain += ch;
    return Money::fromString(plain);
}

// Wraps the text at the cell width less the padding on both sides, at reference scale, then
// converts back to millimetres and adds 1 mm. Empty text measures 0, so it never raises a row
// above its set height. The wrap width is kept at 1 px or more for very narrow columns.
double measureHeight(const QString &family, double size, bool bold, double widthMm, const QString &text)
{
    if (text.isEmpty())
        return 0;
    QFontMetricsF fm(fontFor(family, size, bold));
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, (widthMm - 2 * Pad) * Ref), 1e7),
                                     Qt::TextWordWrap, text);
    return r.height() / Ref + 1.0;
}

} // namespace

// ---------------------------------------------------------------- template

bool parse(const QByteArray &document, Template *out, QString *error)
{
    // A null error pointer is pointed at a local string, so every failure below can write its
    // message without a check.
    QString dummy;
    if (!error)
        error = &dummy;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(document, &pe);
    if (pe.error != QJsonParseError::NoError) {
        *error = QStringLiteral("报表格式错误（第 %1 个字符）：%2").arg(pe.offset).arg(pe.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("不是报表模板文件");
        return false;
    }
    const QJsonObject root = doc.object();
    const QString format = root.value(QStringLiteral("format")).toString();
    // Only the prefix is checked, so any text after "korvane-report" in the format is accepted.
    if (!format.startsWith(QStringLiteral("korvane-report"))) {
        *error = QStringLiteral("不是报表模板文件");
        return false;
    }
    Template t;
    t.description = root.value(QStringLiteral("description")).toString();
    const QJsonObject page = root.value(QStringLiteral("page")).toObject();
    t.pageSize = pageSizeFrom(page);
    const QJsonValue m = page.value(QStringLiteral("margins"));
    // Margins are left, top, right, bottom in millimetres. An array's missing entries become 10,
    // and a single number sets all four. Any other value keeps the margins the template starts
    // with.
    if (m.isArray()) {
        const QJsonArray a = m.toArray();
        for (int i = 0; i < 4; ++i)
            t.margins[i] = a.at(i).toDouble(10);
    } else if (m.isDouble()) {
        for (double &x : t.margins)
            x = m.toDouble();
    }
    const QJsonObject font = root.value(QStringLiteral("font")).toObject();
    t.fontFamily = font.value(QStringLiteral("family")).toString(t.fontFamily);
    t.fontSize = font.value(QStringLiteral("size")).toDouble(t.fontSize);
    for (const QJsonValue &v : root.value(QStringLiteral("bands")).toArray()) {
        Band b;
        if (!parseBand(v.toObject(), &b, error))
            return false;
        t.bands.append(b);
    }
    if (t.bands.isEmpty()) {
        *error = QStringLiteral("报表模板没有任何内容");
        return false;
    }
    // The printable width must be positive after the left and right margins. A height of exactly 0
    // passes, because it marks a roll. `*out` is written only after every check has passed, so a
    // failed parse leaves it untouched.
    if (t.pageSize.width() <= t.margins[0] + t.margins[2] || t.pageSize.height() < 0) {
        *error = QStringLiteral("报表纸张尺寸不正确");
        return false;
    }
    *out = t;
    return true;
}

namespace {

// Reads each {…} token up to its first '|'. sum:集.字段 and count:集 name data sets, a 大写: prefix is
// dropped, and any other dotted name gives the data set before the dot. Products with '*' are
// skipped, and 页码, 总页数 and 行号 are never taken as variables. For example, "{sum:明细.金额|0.00}" adds
// 明细 to the sets.
void collectNames(const QString &text, QStringList *vars, QStringList *sets)
{
    static const QRegularExpression token(QStringLiteral("\\{([^{}]+)\\}"));
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        QString name = it.next().captured(1).section(QLatin1Char('|'), 0, 0).trimmed();
        if (name.startsWith(QStringLiteral("sum:"))) {
            *sets << name.mid(4).section(QLatin1Char('.'), 0, 0);
        } else if (name.startsWith(QStringLiteral("count:"))) {
            *sets << name.mid(6);
        } else {
            if (name.startsWith(QStringLiteral("大写:")))
                name = name.mid(3);
            if (name.contains(QLatin1Char('.'))) {
                *sets << name.section(QLatin1Char('.'), 0, 0);
                continue;
            }
            if (name.contains(QLatin1Char('*')))
                continue;
            if (name != QStringLiteral("页码") && name != QStringLiteral("总页数") && name != QStringLiteral("行号"))
                *vars << name;
        }
    }
}

} // namespace

// The data sets of table bands come first, then those named in the texts of band items, kept in
// the order first seen with duplicates removed.
QStringList Template::dataSetNames() const
{
    QStringList vars, sets;
    for (const Band &b : bands) {
        if (b.type == Band::Table)
            sets << b.dataSet;
        for (const Item &i : b.items)
            collectNames(i.text, &vars, &sets);
    }
    sets.removeDuplicates();
    return sets;
}

// Only the texts of band items are scanned; the texts of table columns are not.
QStringList Template::variableNames() const
{
    QStringList vars, sets;
    for (const Band &b : bands)
        for (const Item &i : b.items)
            collectNames(i.text, &vars, &sets);
    vars.removeDuplicates();
    return vars;
}

// ---------------------------------------------------------------- values

QString plainText(const QVariant &v)
{
    // Invalid and null values print as empty text. Dates print as yyyy-MM-dd, and a date-time at
    // exactly midnight prints as its date alone. Doubles are passed through Money, so they print
    // as decimal text before the idle zeros are trimmed.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("yyyy-MM-dd"))
                                        : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return trimDecimal(Money::fromVariant(v).toString());
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Money>())
        return trimDecimal(v.value<Money>().toString());
    return trimDecimal(v.toString());
}

// Rounds to two places away from zero, then spells the absolute value and puts 负 in front of a
// negative amount. The whole part is split into four-digit groups, each read digit by digit. A 零
// stands for any run of zeros inside a group or between groups. For example, 1005.30 gives
// 壹仟零伍元叁角, 100005 gives 壹拾万零伍元整, 5.05 gives 伍元零伍分, and 0 gives 零元整.
QString chineseAmount(Money amount)
{
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    static const QString units[] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟")};
    static const QString groups[] = {QString(), QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("万亿")};
    const Money r = amount.roundedAway(2);
    const bool negative = r < Money();
    const int64_t raw = (negative ? -r : r).raw();
    int64_t whole = raw / Money::Scale;
    // The first two decimal digits (角 and 分) are taken from the remainder of the raw scaled
    // integer; anything past them is already gone with the rounding.
    const int jiao = int(raw % Money::Scale / 1000);
    const int fen = int(raw % 1000 / 100);

    QString out;
    if (whole > 0) {
        QVector<int> parts;   // groups of four digits, lowest first
        for (int64_t w = whole; w > 0; w /= 10000)
            parts.append(int(w % 10000));
        bool zero = false;
        for (int g = int(parts.size()) - 1; g >= 0; --g) {
            const int part = parts[g];
            if (part == 0) {
                // A zero group after spoken digits sets a pending 零; a leading zero group cannot
                // occur, because only the highest group is known non-zero.
                zero = !out.isEmpty();
                continue;
            }
            // A lower group under 1000 has a leading zero, as 5 in 100005 does, so 零 goes before
            // it.
            if (!out.isEmpty() && part < 1000)
                zero = true;
            bool inner = false;
            QString text;
            for (int d = 3; d >= 0; --d) {
                int p = 1;
                for (int k = 0; k < d; ++k)
                    p *= 10;
                const int digit = part / p % 10;
                if (digit == 0) {
                    inner = !text.isEmpty();
                    continue;
                }
                if (inner)
                    text += digits[0];
                inner = false;
                text += digits[digit] + units[d];
            }
            if (zero)
                out += digits[0];
            zero = false;
            out += text + groups[std::min(g, 3)];
        }
        out += QStringLiteral("元");
    }
    if (jiao == 0 && fen == 0)
        return (negative ? QStringLiteral("负") : QString()) + (out.isEmpty() ? QStringLiteral("零元") : out) + QStringLiteral("整");
    if (jiao > 0)
        out += digits[jiao] + QStringLiteral("角");
    else if (!out.isEmpty())
        out += digits[0];
    if (fen > 0)
        out += digits[fen] + QStringLiteral("分");
    return (negative ? QStringLiteral("负") : QString()) + out;
}

namespace {

// A name's value: a field of the row being printed, a variable, or
// 数据集.字段 (the data set's current row).
QString lookupValue(const QString &name, const Data &data, const std::function<QVariant(const QString &)> &field)
{
    // A field from the row callback wins over a variable of the same name. Then come variables,
    // then 集.字段 read from the data set's current row, or row 0 when no row is current. An active
    // but empty data set gives empty text unless the designer sample is on.
    if (field) {
        const QVariant v = field(name);
        if (v.isValid())
            return plainText(v);
    }
    const auto it = data.variables.constFind(name);
    if (it != data.variables.constEnd())
        return *it;
    const int dot = int(name.indexOf(QLatin1Char('.')));
    if (dot > 0) {
        const DataSet *ds = data.dataSets.value(name.left(dot));
        if (ds && ds->isActive() && !ds->isEmpty()) {
            const int row = ds->recNo() >= 0 ? ds->recNo() : 0;
            return plainText(ds->valueAt(row, ds->fieldIndex(name.mid(dot + 1))));
        }
        if (!ds && data.sampleUnbound)
            return QStringLiteral("‹") + name.mid(dot + 1) + QStringLiteral("›");
    }
    // the designer shows what an unset variable stands for
    if (data.sampleUnbound && !name.isEmpty())
        return QStringLiteral("‹") + name + QStringLiteral("›");
    return {};
}

} // namespace

// Text without '{' is returned as it is. "{{" prints a single '{', and an unclosed '{' copies the
// rest of the text verbatim. In a token, the name comes before the first '|' and a number pattern
// after it, so "{单价|0.00}" looks up 单价 and formats it with that pattern through FloatFormat.
QString expand(const QString &text, const Data &data, const std::function<QVariant(const QString &)> &field)
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The "{{" check must come before the token check, or the first brace would open a token.
        if (c == QLatin1Char('{') && i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            out += c;
            ++i;
            continue;
        }
        if (c != QLatin1Char('{')) {
            out += c;
            continue;
        }
        const int end = int(text.indexOf(QLatin1Char('}'), i + 1));
        if (end < 0) {
            out += text.mid(i);
            break;
        }
        const QString token = text.mid(i + 1, end - i - 1);
        i = end;
        QString name = token.section(QLatin1Char('|'), 0, 0).trimmed();
        const QString pattern = token.contains(QLatin1Char('|')) ? token.section(QLatin1Char('|'), 1) : QString();
        if (name == QStringLiteral("页码") || name == QStringLiteral("总页数")) {
            // Page numbers stay as tokens, because the total is known only after layout;
            // `paintPage` replaces them.
            out += QLatin1Char('{') + name + QLatin1Char('}');
            continue;
        }
        QString value;
        bool isNumber = false;
        Money number;
        // A sum adds the field over every record, and a count is the record count. A missing or
        // inactive data set gives 0, as does a sum over an unknown field. With no pattern, a sum
        // of 12.5000 prints as "12.5".
        if (name.startsWith(QStringLiteral("sum:")) || name.startsWith(QStringLiteral("count:"))) {
            const bool sum = name.startsWith(QStringLiteral("sum:"));
            const QString rest = name.mid(sum ? 4 : 6);
            const QString set = sum ? rest.section(QLatin1Char('.'), 0, 0) : rest;
            const QString f = rest.section(QLatin1Char('.'), 1);
            const DataSet *ds = data.dataSets.value(set);
            Money total;
            int count = 0;
            if (ds && ds->isActive()) {
                const int fi = ds->fieldIndex(f);
                count = ds->recordCount();
                if (sum && fi >= 0)
                    for (int r = 0; r < count; ++r)
                        total += Money::fromVariant(ds->valueAt(r, fi));
            }
            number = sum ? total : Money::fromInt(count);
            isNumber = true;
        } else {
            const bool capital = name.startsWith(QStringLiteral("大写:"));
            if (capital)
                name = name.mid(3);
            value = lookupValue(name, data, field);
            // The looked-up text is reduced to a number and spelled out in capitals; any pattern
            // is ignored.
            if (capital) {
                out += chineseAmount(moneyOfText(value));
                continue;
            }
            // Each side is looked up on its own, so "{数量*单价|0.00}" with 3 and 2.50 gives 7.50.
            if (name.contains(QLatin1Char('*'))) {
                // a product of two values: 数量*价格
                number = moneyOfText(lookupValue(name.section(QLatin1Char('*'), 0, 0).trimmed(), data, field))
                       * moneyOfText(lookupValue(name.section(QLatin1Char('*'), 1).trimmed(), data, field));
                isNumber = true;
            } else if (!pattern.isEmpty()) {
                // An empty value under a pattern prints nothing rather than a formatted zero.
                if (value.isEmpty())
                    continue;
                number = moneyOfText(value);
                isNumber = true;
            }
        }
        if (isNumber)
            value = pattern.isEmpty() ? trimDecimal(number.toString()) : FloatFormat::format(pattern, number);
        out += value;
    }
    return out;
}

// ---------------------------------------------------------------- layout

namespace {

// Places bands on pages in millimetres from each page's top-left corner. `y_` is the cursor in the
// body between the page headers and footers, and `newPage` sets it back to the body top. Footers
// are added only after every body band is placed, when all pages exist.
class Layouter {
public:
    Layouter(const Template &t, const Data &d) : t_(t), d_(d)
    {
        W_ = t.pageSize.width() - t.margins[0] - t.margins[2];
        // A page height of 0 or less makes a roll: one page with no bottom, whose height is set
        // once the content is laid out.
        roll_ = t.pageSize.height() <= 0;
        for (const Band &b : t.bands) {
            if (b.type == Band::PageHeader)
                headerH_ += b.height;
            else if (b.type == Band::PageFooter)
                footerH_ += b.height;
        }
        bodyTop_ = t.margins[1] + headerH_;
        bodyBottom_ = roll_ ? std::numeric_limits<double>::max() : t.pageSize.height() - t.margins[3] - footerH_;
    }

    Document run()
    {
        doc_.fontFamily = t_.fontFamily;
        newPage();
        for (const Band &b : t_.bands) {
            if (b.type == Band::Static)
                placeStatic(b);
            else if (b.type == Band::Table)
                placeTable(b);
        }
        // page footers, and the length of a roll
        for (int p = 0; p < doc_.pages.size(); ++p) {
            // On a roll, footers follow straight after the last body content; on sheets, they sit
            // just above the bottom margin of every page.
            double y = roll_ ? y_ : t_.pageSize.height() - t_.margins[3] - footerH_;
            for (const Band &b : t_.bands) {
                if (b.type != Band::PageFooter)
                    continue;
                placeItems(b.items, y, &doc_.pages[p]);
                y += b.height;
            }
        }
        // The roll's height is its content end plus the footers and the bottom margin.
        if (roll_)
            doc_.pages[0].size.setHeight(y_ + footerH_ + t_.margins[3]);
        return doc_;
    }

private:
    void newPage()
    {
        Page p;
        p.size = t_.pageSize;
        doc_.pages.append(p);
        double y = t_.margins[1];
        for (const Band &b : t_.bands) {
            if (b.type != Band::PageHeader)
                continue;
            placeItems(b.items, y, &doc_.pages.last());
            y += b.height;
        }
        y_ = bodyTop_;
    }

    // A band also fits when the cursor is already at the body top, so a band taller than a page is
    // placed there anyway instead of opening new pages without end.
    bool fits(double h) const { return roll_ || y_ + h <= bodyBottom_ + 1e-6 || y_ <= bodyTop_ + 1e-6; }

    double sizeOf(double s) const { return s > 0 ? s : t_.fontSize; }

    void placeItems(const QVector<Item> &items, double top, Page *page)
    {
        const double left = t_.margins[0];
        for (const Item &it : items) {
            Op op;
            op.type = it.type;
            op.lineWidth = it.lineWidth;
            op.color = it.color;
            op.fill = it.fill;
            if (it.type == Item::Line) {
                // Without x2 the line runs to the body's right edge, and without y2 it stays at
                // its own y, which makes it horizontal.
                const double x2 = it.x2 < 0 ? W_ : it.x2;
                const double y2 = it.y2 < 0 ? it.y : it.y2;
                op.rect = QRectF(QPointF(left + it.x, top + it.y), QPointF(left + x2, top + y2));
            } else {
                // A width of 0 or less stretches the item to the body's right edge.
                const double w = it.w > 0 ? it.w : W_ - it.x;
                op.rect = QRectF(left + it.x, top + it.y, w, it.h);
                // No row callback is given, so page and static items see only variables and the
                // current rows of data sets.
                op.text = expand(it.text, d_, nullptr);
                op.size = sizeOf(it.size);
                op.bold = it.bold;
                op.align = it.align;
                op.border = it.border;
                op.wrap = it.wrap;
            }
            page->ops.append(op);
        }
    }

    void placeStatic(const Band &b)
    {
        if (!fits(b.height))
            newPage();
        placeItems(b.items, y_, &doc_.pages.last());
        y_ += b.height;
    }

    // Scales the relative widths to the table's width, which is the body width less its x offset
    // by default: 20, 30 and 50 in a 150 mm table give 30, 45 and 75 mm. The total is never 0,
    // since `parse` rejects empty and non-positive columns.
    QVector<double> columnWidths(const Band &b) const
    {
        const double tw = b.width > 0 ? b.width : W_ - b.x;
        double total = 0;
        for (const Column &c : b.columns)
            total += c.width;
        QVector<double> w;
        for (const Column &c : b.columns)
            w << c.width * tw / total;
        return w;
    }

    void cell(const Band &b, double x, double w, double h, const QString &text, int align, bool bold,
              const QString &border, const QColor &fill)
    {
        Op op;
        op.type = Item::Text;
        op.rect = QRectF(x, y_, w, h);
        op.text = text;
        op.size = sizeOf(b.fontSize);
        op.bold = bold;
        op.align = align;
        op.border = border;
        op.wrap = b.wrap;
        op.fill = fill;
        doc_.pages.last().ops.append(op);
    }

    // No header row is drawn when every caption is empty. Header cells never wrap: `cell` copies
    // the table's wrap setting, so it is cleared on the op just added. Callers repeat the header
    // after each page break.
    void tableHeader(const Band &b, const QVector<double> &w)
    {
        bool any = false;
        for (const Column &c : b.columns)
            any = any || !c.caption.isEmpty();
        if (!any)
            return;
        double x = t_.margins[0] + b.x;
        for (int i = 0; i < b.columns.size(); ++i) {
            cell(b, x, w[i], b.headerHeight, b.columns[i].caption, Qt::AlignCenter, true, bordersFor(b.border, true), b.headerFill);
            doc_.pages.last().ops.last().wrap = false;
            x += w[i];
        }
        y_ += b.headerHeight;
    }

    void placeTable(const Band &b)
    {
        const QVector<double> w = columnWidths(b);
        const DataSet *ds = d_.dataSets.value(b.dataSet);
        // An inactive data set is treated as absent.
        if (ds && !ds->isActive())
            ds = nullptr;
        // In the designer, a table with no data shows three sample rows whose fields show their
        // own names; sample rows add nothing to the sums.
        const bool sample = !ds && d_.sampleUnbound;
        const int n = ds ? ds->recordCount() : (sample ? 3 : 0);
        // The header and the first row are kept together on one page.
        if (!fits(b.headerHeight + b.rowHeight))
            newPage();
        tableHeader(b, w);
        QVector<Money> sums(b.columns.size());
        const QString rowBorder = bordersFor(b.border, false);
        const double left = t_.margins[0] + b.x;

        for (int r = 0; r < n; ++r) {
            QStringList texts;
            for (int i = 0; i < b.columns.size(); ++i) {
                const Column &c = b.columns[i];
                // 行号 is the 1-based record number. Sample rows answer with the field's name, and
                // an unknown field gives an invalid value, so `lookupValue` goes on to the
                // variables.
                auto lookup = [&](const QString &name) -> QVariant {
                    if (name == QStringLiteral("行号"))
                        return r + 1;
                    if (sample)
                        return name;
                    const int fi = ds->fieldIndex(name);
                    return fi < 0 ? QVariant() : ds->valueAt(r, fi);
                };
                QString text;
                if (!c.field.isEmpty()) {
                    const QVariant v = lookup(c.field);
                    if (!sample && c.sum)
                        sums[i] += Money::fromVariant(v);
                    // A formatted column prints an empty cell for a null value instead of a
                    // formatted zero.
                    if (!c.format.isEmpty() && !sample)
                        text = (v.isNull() || !v.isValid()) ? QString() : FloatFormat::format(c.format, Money::fromVariant(v));
                    else
                        text = plainText(v);
                } else {
                    text = expand(c.text, d_, lookup);
                    if (!sample && c.sum)
                        sums[i] += moneyOfText(text);
                }
                texts << text;
            }
            double h = b.rowHeight;
            // A wrapping row is as tall as its tallest measured cell, and never lower than the set
            // row height.
            if (b.wrap)
                for (int i = 0; i < texts.size(); ++i)
                    h = std::max(h, measureHeight(t_.fontFamily, sizeOf(b.fontSize), false, w[i], texts[i]));
            if (!fits(h)) {
                newPage();
                tableHeader(b, w);
            }
            double x = left;
            for (int i = 0; i < texts.size(); ++i) {
                cell(b, x, w[i], h, texts[i], b.columns[i].align, false, rowBorder, QColor());
                x += w[i];
            }
            y_ += h;
        }
        if (n == 0 && !b.emptyText.isEmpty()) {
            double total = 0;
            for (double x : w)
                total += x;
            cell(b, left, total, b.rowHeight, b.emptyText, Qt::AlignCenter, false, rowBorder, QColor());
            y_ += b.rowHeight;
        }
        // The empty-text row counts as used; blank rows pad the table up to minRows, so 3 records
        // under minRows 10 get 7 blank rows.
        const int used = n > 0 ? n : (b.emptyText.isEmpty() ? 0 : 1);
        for (int r = used; r < b.minRows; ++r) {
            if (!fits(b.rowHeight)) {
                newPage();
                tableHeader(b, w);
            }
            double x = left;
            for (int i = 0; i < w.size(); ++i) {
                cell(b, x, w[i], b.rowHeight, QString(), Qt::AlignLeft, false, rowBorder, QColor());
                x += w[i];
            }
            y_ += b.rowHeight;
        }
        if (b.footer) {
            if (!fits(b.rowHeight)) {
                newPage();
                tableHeader(b, w);
            }
            // the caption spans the columns before the first sum
            int firstSum = 0;
            // When the first column sums, no caption is drawn; when no column sums, the caption
            // spans the whole table.
            while (firstSum < b.columns.size() && !b.columns[firstSum].sum)
                ++firstSum;
            double x = left, span = 0;
            for (int i = 0; i < firstSum; ++i)
                span += w[i];
            if (firstSum > 0)
                cell(b, x, span, b.rowHeight, b.footerCaption, Qt::AlignCenter, true, rowBorder, b.headerFill);
            x += span;
            for (int i = firstSum; i < b.columns.size(); ++i) {
                const Column &c = b.columns[i];
                QString text;
                // Columns after the first sum that do not sum themselves get empty bold cells in
                // the footer fill.
                if (c.sum)
                    text = c.format.isEmpty() ? trimDecimal(sums[i].toString()) : FloatFormat::format(c.format, sums[i]);
                cell(b, x, w[i], b.rowHeight, text, c.align, true, rowBorder, b.headerFill);
                x += w[i];
            }
            y_ += b.rowHeight;
        }
    }

    const Template &t_;
    const Data &d_;
    Document doc_;
    double W_ = 0, y_ = 0, headerH_ = 0, footerH_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
    bool roll_ = false;
};

} // namespace

Document layout(const Template &t, const Data &data)
{
    return Layouter(t, data).run();
}

// ---------------------------------------------------------------- painting

void paintPage(QPainter &p, const Document &doc, int page, double pxPerMm)
{
    // A page number out of range draws nothing; the painter's state is saved and restored, so the
    // caller's pen, font and transform are unchanged.
    if (page < 0 || page >= doc.pages.size())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Operations are stored in millimetres and multiplied by `Ref`, and the scale maps `Ref` units
    // to `pxPerMm`: at 4 px/mm the scale is 0.2, so one millimetre of 20 reference pixels becomes
    // 4 device pixels.
    p.scale(pxPerMm / Ref, pxPerMm / Ref);
    const QString pageNo = QString::number(page + 1);
    const QString pages = QString::number(doc.pages.size());
    for (const Op &op : doc.pages[page].ops) {
        const QRectF r(op.rect.x() * Ref, op.rect.y() * Ref, op.rect.width() * Ref, op.rect.height() * Ref);
        QPen pen(op.color.isValid() ? op.color : QColor(Qt::black));
        // Strokes are at least 0.05 mm wide.
        pen.setWidthF(std::max(0.05, op.lineWidth) * Ref);
        pen.setCapStyle(Qt::SquareCap);
        if (op.type == Item::Line) {
            p.setPen(pen);
            p.drawLine(r.topLeft(), r.bottomRight());
            continue;
        }
        // The fill goes down first, so text and borders are drawn over it.
        if (op.fill.isValid())
            p.fillRect(r, op.fill);
        if (op.type == Item::Rect) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            continue;
        }
        if (!op.text.isEmpty()) {
            QString text = op.text;
            // Page tokens left by `expand` get the 1-based page number and the page count here.
            text.replace(QStringLiteral("{页码}"), pageNo);
            text.replace(QStringLiteral("{总页数}"), pages);
            p.setFont(fontFor(doc.fontFamily, op.size, op.bold));
            p.setPen(op.color.isValid() ? op.color : QColor(Qt::black));
            const QRectF inner = r.adjusted(Pad * Ref, 0, -Pad * Ref, 0);
            // An alignment of 0 falls back to left and vertically centred.
            int flags = op.align ? op.align : int(Qt::AlignLeft | Qt::AlignVCenter);
            if (op.wrap)
                flags |= Qt::TextWordWrap;
            p.drawText(inner, flags, text);
        }
        if (!op.border.isEmpty()) {
            // Cell borders are always black, whatever colour the text uses.
            pen.setColor(QColor(Qt::black));
            p.setPen(pen);
            const bool box = op.border == QStringLiteral("box");
            // "box" draws all four sides; otherwise the border is a comma list of top, bottom,
            // left and right, and any other word is ignored.
            const QStringList sides = op.border.split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (box || sides.contains(QStringLiteral("top")))
                p.drawLine(r.topLeft(), r.topRight());
            if (box || sides.contains(QStringLiteral("bottom")))
                p.drawLine(r.bottomLeft(), r.bottomRight());
            if (box || sides.contains(QStringLiteral("left")))
                p.drawLine(r.topLeft(), r.bottomLeft());
            if (box || sides.contains(QStringLiteral("right")))
                p.drawLine(r.topRight(), r.bottomRight());
        }
    }
    p.restore();
}

} // namespace Report

} // namespace core
