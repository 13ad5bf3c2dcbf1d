#pragma once
// The purchase and sales queries (采购查询, 销售查询) and the trade-line query
// (进销商品查询), without widgets: a side says which tables and columns a
// query reads (purchase or sales); the builders give the statement with every
// typed text bound. Nothing here writes.

#include <QDate>
#include <QString>
#include <QVariantList>
#include "TradeNamespace.h"

namespace trade {

namespace TradeQuery {

struct Side {
    QString className, caption;   // Tcgcs 采购查询 / Txscs 销售业务查询
    int right = 0;
    QString master;               // 采购主表 / 销售主表
    QString lineView;             // 采购明细view / 销售明细view
    QString partnerColumn;        // 供应商 / 客户编号
    QString warehouseColumn, warehouseCaption;
    QString personColumn, personCaption;
    QString dateColumn;           // 采购日期 / 销售日期
    QString termColumn;           // 付款期限 / 收款期限
    QString totalColumn;          // 采购金额 / 销售总额
    QString paidColumn;           // 实付金额 / 实收金额
    QString lineAmountColumn;     // sales lines keep 实收金额; purchase lines show 数量 x 价格 as 小计
    QString partnerKindCaption;   // 按供应商名称查询 / 按客户名称查询
    QString numberKindCaption;    // 流水号或采购单号 / 流水号或销售单号
    QString linePartnerCaption;   // 采购供应商名称 / 销售来往客商名称 (进销商品查询)
    bool defaultScopeOnShow = false;   // 采购查询 starts from the default scope whenever shown
    bool partnerOnClick = false;       // a click on a list row copies the partner name too

    static const Side &Purchase();
    static const Side &Sales();
};

struct Statement {
    QString sql;
    QVariantList params;
};

// The organisation a query covers: the scope chosen, but never beyond the
// operator's own organisation when he may not see the others. 0: all.
int ScopeShop();

// The 100 newest documents whose warehouse belongs to the operator's organisation.
Statement Opening(const Side &side);

enum SearchKind { ByPartner = 0, ByNumber = 1 };
struct Search {
    QString text;
    SearchKind kind = ByPartner;
    bool byDate = false;
    QDate from, to;
};
// "不组合日期查询需输入查询条件~!" applies: no text and no dates.
bool NeedsText(const QString &text, bool byDate);
Statement Listing(const Side &side, const Search &search);
Statement Lines(const Side &side, const QString &billNo);

// 进销商品查询
struct LineSearch {
    QString text;
    bool byPartner = false;       // 来往单位, else 商品名称 (品名 or 助记码)
    bool byDate = false;
    QDate from, to;
};
Statement TradeLines(const Side &side, const LineSearch &search);

} // namespace TradeQuery

} // namespace trade
