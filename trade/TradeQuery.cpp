/*
 * Builds SQL statements for the purchase and sales query windows, without widgets. Side::Purchase
 * and Side::Sales each return one static description of the tables and columns a side reads.
 * Opening, Listing, Lines and TradeLines join those names into SQL text and put every typed value
 * into params for binding, with listBase as the shared head of the document list and dateRange for
 * dates. The shop limit comes from ScopeShop in Listing, and from G.SeeAllShops and
 * G.OperatorShopId directly in Opening and TradeLines.
 */
#include "TradeQuery.h"
#include "Globals.h"
#include "Sql.h"
#include <QDateTime>
#include "TradeNamespace.h"

namespace trade {

namespace TradeQuery {

// Built once, on first call, by the lambda; C++ runs that initialisation once even with concurrent
// calls, and the returned reference stays valid for the whole program.
const Side &Side::Purchase()
{
    static const Side s = [] {
        Side s;
        s.className = QStringLiteral("Tcgcs");
        s.caption = QStringLiteral("采购查询");
        s.right = 6;
        s.master = QStringLiteral("采购主表");
        s.lineView = QStringLiteral("采购明细view");
        s.partnerColumn = QStringLiteral("供应商");
        s.warehouseColumn = QStringLiteral("采购仓库");
        s.warehouseCaption = QStringLiteral("采购仓库");
        s.personColumn = QStringLiteral("采购员");
        s.personCaption = QStringLiteral("采购员");
        s.dateColumn = QStringLiteral("采购日期");
        s.termColumn = QStringLiteral("付款期限");
        s.totalColumn = QStringLiteral("采购金额");
        s.paidColumn = QStringLiteral("实付金额");
        s.partnerKindCaption = QStringLiteral("按供应商名称查询");
        s.numberKindCaption = QStringLiteral("流水号或采购单号");
        s.linePartnerCaption = QStringLiteral("采购供应商名称");
        // Only the purchase side sets these two flags and leaves lineAmountColumn empty, so its
        // window computes 小计 itself.
        s.defaultScopeOnShow = true;
        s.partnerOnClick = true;
        return s;
    }();
    return s;
}

const Side &Side::Sales()
{
    // The sales side fills lineAmountColumn, so its line grid shows the stored 实收金额, and leaves
    // both flags false.
    static const Side s = [] {
        Side s;
        s.className = QStringLiteral("Txscs");
        s.caption = QStringLiteral("销售业务查询");
        s.right = 18;
        s.master = QStringLiteral("销售主表");
        s.lineView = QStringLiteral("销售明细view");
        s.partnerColumn = QStringLiteral("客户编号");
        s.warehouseColumn = QStringLiteral("销售仓库");
        s.warehouseCaption = QStringLiteral("销售仓库");
        s.personColumn = QStringLiteral("销售员");
        s.personCaption = QStringLiteral("销售员");
        s.dateColumn = QStringLiteral("销售日期");
        s.termColumn = QStringLiteral("收款期限");
        s.totalColumn = QStringLiteral("销售总额");
        s.paidColumn = QStringLiteral("实收金额");
        s.lineAmountColumn = QStringLiteral("实收金额");
        s.partnerKindCaption = QStringLiteral("按客户名称查询");
        s.numberKindCaption = QStringLiteral("流水号或销售单号");
        s.linePartnerCaption = QStringLiteral("销售来往客商名称");
        return s;
    }();
    return s;
}

int ScopeShop()
{
    // With G.SeeAllShops == 1 the chosen G.ScopeShopId is used as it is, 0 included; any other
    // value pins the result to G.OperatorShopId.
    return G.SeeAllShops == 1 ? G.ScopeShopId : G.OperatorShopId;
}

namespace {

// select m.*, the partner's name and the settlement flag; a document without
// its settlement row or its partner is not listed.
QString listBase(const Side &s)
{
    // The trailing where true lets every filter start with and. Names come from the side through
    // Sql::ident; typed text is never spliced in.
    return QStringLiteral("select m.*,n.名称,t.结算 from %1 m join 联系资料 n on m.%2=n.编号 join 借贷结算 t on m.单号=t.单号 where true")
        .arg(Sql::ident(s.master), Sql::ident(s.partnerColumn));
}

// A date range from the first day to before the day after the last, so that
// documents with a time of day on the last day are in.
void dateRange(const QString &column, const QDate &from, const QDate &to, Statement *st)
{
    // Half-open range: with to on the 31st the bound is the next day at 00:00, so a document at
    // 18:30 on the 31st is in.
    st->sql += QStringLiteral(" and (%1 >= ? and %1 < ?)").arg(column);
    st->params << QDateTime(from, QTime(0, 0)) << QDateTime(to.addDays(1), QTime(0, 0));
}

} // namespace

Statement Opening(const Side &s)
{
    Statement st;
    // The operator limit goes through the warehouse: a document stays when its warehouse's 企业仓库
    // row has the operator's shopid.
    st.sql = listBase(s) + QStringLiteral(" and m.%1 in (select 编号 from 企业仓库").arg(Sql::ident(s.warehouseColumn));
    if (G.SeeAllShops != 1) {
        st.sql += QStringLiteral(" where shopid=?");
        st.params << G.OperatorShopId;
    }
    st.sql += QStringLiteral(") order by m.autoid desc limit 100");
    return st;
}

bool NeedsText(const QString &text, bool byDate)
{
    return text.trimmed().isEmpty() && !byDate;
}

Statement Listing(const Side &s, const Search &q)
{
    Statement st;
    st.sql = listBase(s);
    const QString text = q.text.trimmed();
    // In ByNumber mode byDate and the dates are ignored; an empty text then adds no filter at all,
    // leaving only the shop limit.
    if (q.kind == ByNumber) {
        // a number names its document whatever its date
        if (!text.isEmpty()) {
            st.sql += QStringLiteral(" and (m.流水号 ilike ? or m.单号 ilike ?)");
            st.params << Sql::likeContains(text) << Sql::likeContains(text);
        }
    } else {
        if (!text.isEmpty()) {
            st.sql += QStringLiteral(" and n.名称 ilike ?");
            st.params << Sql::likeContains(text);
        }
        if (q.byDate)
            dateRange(QStringLiteral("m.") + Sql::ident(s.dateColumn), q.from, q.to, &st);
    }
    // A scope of 0 adds no shop filter, so every shop is listed.
    if (const int shop = ScopeShop()) {
        st.sql += QStringLiteral(" and m.shopid=?");
        st.params << shop;
    }
    st.sql += QStringLiteral(" order by m.autoid");
    return st;
}

Statement Lines(const Side &s, const QString &billNo)
{
    return {QStringLiteral("select * from %1 where 单号=? order by autoid").arg(Sql::ident(s.lineView)), {billNo}};
}

// Unlike Listing, the shop limit reads G.SeeAllShops directly, so a chosen scope does not narrow
// these lines; date and partner come from the master row t.
Statement TradeLines(const Side &s, const LineSearch &q)
{
    Statement st;
    st.sql = QStringLiteral("select m.品名,m.类别,m.单号,m.数量,m.单位,m.价格,n.名称,t.%1 as 业务日期 from %2 m "
                            "join %3 t on m.单号=t.单号 join 联系资料 n on n.编号=t.%4 where true")
                 .arg(Sql::ident(s.dateColumn), Sql::ident(s.lineView), Sql::ident(s.master), Sql::ident(s.partnerColumn));
    const QString text = q.text.trimmed();
    if (!text.isEmpty()) {
        if (q.byPartner) {
            st.sql += QStringLiteral(" and n.名称 ilike ?");
            st.params << Sql::likeContains(text);
        } else {
            st.sql += QStringLiteral(" and (m.品名 ilike ? or m.助记码 ilike ?)");
            st.params << Sql::likeContains(text) << Sql::likeContains(text);
        }
    }
    if (q.byDate)
        dateRange(QStringLiteral("t.") + Sql::ident(s.dateColumn), q.from, q.to, &st);
    if (G.SeeAllShops != 1) {
        st.sql += QStringLiteral(" and t.shopid=?");
        st.params << G.OperatorShopId;
    }
    st.sql += QStringLiteral(" order by t.autoid desc, m.autoid");
    return st;
}

} // namespace TradeQuery

} // namespace trade
