/*
 * Holds the main menu as static data: the top-level captions in menu-bar order and one row per
 * item with its menu, object name, caption, right, form and page code. Menus() and Items() each
 * build their vector on the first call and return that same object every time after. Pointers from
 * Find therefore stay valid for the rest of the program. Items name their menu with the same
 * caption constants that Menus() converts, so the two lists match by text.
 */
#include "MainMenu.h"
#include "SystemNamespace.h"

namespace sys {

namespace MainMenu {

namespace {
// Captions shared by Menus() and by the menu field of Items(). The leading and trailing spaces
// belong to the caption: Svc equals MainMenu.h's ServicesMenu only because both carry the same
// spaces.
const char *const Sys = "系统主菜单";
const char *const Arc = " 企业档案 ";
const char *const Trade = " 进销管理 ";
const char *const Ware = " 仓库管理 ";
const char *const Fin = " 财务管理 ";
const char *const Svc = " 业务管理 ";
const char *const Rep = "报表管理";
const char *const Help = "系统帮助";
// Submenu paths: the part before the slash is the Rep caption and the part after it names the
// submenu. These paths are not in Menus(), because they hang under Rep.
const char *const RepBuy = "报表管理/采购业务报表";
const char *const RepPos = "报表管理/POS销售报表";
const char *const RepSale = "报表管理/销售业务报表";
const char *const RepWare = "报表管理/仓库业务报表";
const char *const RepFin = "报表管理/财务业务报表";
} // namespace

// A function-local static, so the vector is built once, on first use, and every caller shares it.
// Its order is the order of the menu bar, and each menu field in Items() must match one of these
// captions exactly.
const std::vector<QString> &Menus()
{
    static const std::vector<QString> m = {
        QString::fromUtf8(Sys), QString::fromUtf8(Arc), QString::fromUtf8(Trade), QString::fromUtf8(Ware),
        QString::fromUtf8(Fin), QString::fromUtf8(Svc), QString::fromUtf8(Rep), QString::fromUtf8(Help),
    };
    return m;
}

// The row order is the order within each menu, and rows of one menu sit together. One form may
// appear in several rows, told apart by page code: Tbcy opens with 1, 2, 3 or 4 from qy5, qy6, qy7
// and qy8.
const std::vector<Item> &Items()
{
    // Each row is {menu, object name, caption, right, form, selectCode, shortcut}. KeepCode leaves
    // the form's page as it is, and an empty form means the handler acts itself. OpenBill's
    // openRight takes the first row whose form matches. For Tbcy that row is qy5, so its right 51
    // counts, not 54 or 55.
    static const std::vector<Item> items = {
        {Sys, "xt1", "修改密码", NoRight, "TGG", 2, ""},
        {Sys, "xt2", "权限分配", 25, "TGG", 4, ""},
        {Sys, "xt3", "操作日志", 43, "Tczrz", KeepCode, ""},
        {Sys, "xt4", "新增操作员", 36, "TGG", 1, ""},
        {Sys, "xt5", "更换操作员", NoRight, "", KeepCode, ""},
        {Sys, "xt6", "系统备份", 38, "", KeepCode, ""},
        {Sys, "xt7", "系统恢复", NoRight, "", KeepCode, ""},
        {Sys, "xt12", "导入数据", 39, "Tsjzh", KeepCode, ""},
        {Sys, "xt8", "初始系统数据", AdminOnly, "TGGSZ", 1, ""},
        {Sys, "xt11", "打印报表管理", 42, "TGGSZ", 4, ""},
        {Sys, "xt10", "使用机器管理", AdminOnly, "TGGSZ", 2, ""},
        {Sys, "xt9", "企业机构设置", AdminOnly, "TGG", 5, ""},
        {Sys, "xt15", "系统默认设置", 11, "TGGSZ", 3, ""},
        {Sys, "CloseItem", "退出系统", NoRight, "", KeepCode, "Ctrl+Q"},

        {Arc, "qy1", "商品档案", 47, "Tspgl", KeepCode, ""},
        {Arc, "qy2", "客户档案", 49, "Tkf", 1, ""},
        {Arc, "qy3", "供应商档案", 50, "Tgys", KeepCode, ""},
        {Arc, "qy4", "企业通讯录", 48, "Tlxr", KeepCode, ""},
        {Arc, "qy9", "雇员档案", 52, "Tgy", 4, ""},
        {Arc, "qy5", "部门资料", 51, "Tbcy", 1, ""},
        {Arc, "qy6", "职位设置", 51, "Tbcy", 2, ""},
        {Arc, "qy7", "仓库设置", 54, "Tbcy", 3, ""},
        {Arc, "qy8", "账户设置", 55, "Tbcy", 4, ""},

        {Trade, "jx1", "采购订单", 1, "Tcgdj", KeepCode, ""},
        {Trade, "jx2", "采购进仓", 6, "Tcgjc", KeepCode, ""},
        {Trade, "jx3", "采购退回", 26, "Tcgth", KeepCode, ""},
        {Trade, "jx4", "POS销售", 23, "Tposxs", KeepCode, ""},
        {Trade, "jx5", "销售订单", 13, "Txsdj", KeepCode, ""},
        {Trade, "jx6", "销售出仓", 18, "Txscc", KeepCode, ""},
        {Trade, "jx7", "销售退回", 31, "Txsth", KeepCode, ""},
        {Trade, "jx8", "采购查询", 6, "Tcgcs", KeepCode, ""},
        {Trade, "jx9", "销售查询", 18, "Txscs", KeepCode, ""},
        {Trade, "jx10", "进销查询", 47, "Tjxcx", KeepCode, ""},

        {Ware, "ck1", "仓库盘点", 61, "Tckpd", KeepCode, ""},
        {Ware, "ck2", "仓库调拨", 77, "Tckdb", KeepCode, ""},
        {Ware, "ck3", "产品进仓", 82, "Tckjc", KeepCode, ""},
        {Ware, "ck4", "仓库领料", 66, "Tckll", KeepCode, ""},
        {Ware, "ck5", "仓库退料", 72, "Tcktl", KeepCode, ""},
        {Ware, "ck6", "报溢报损", 203, "Tcksy", KeepCode, ""},
        {Ware, "ck7", "产品装配", 218, "Tcpzp", KeepCode, ""},
        {Ware, "ck8", "产品拆分", 214, "Tcpcf", KeepCode, ""},
        {Ware, "ck10", "盘点采集录入", 62, "Tpdcz", KeepCode, ""},
        {Ware, "ck11", "产品异常查询", 11, "Tspgz", KeepCode, ""},

        {Fin, "cw1", "应收应付", 87, "Tlwjd", KeepCode, ""},
        {Fin, "cw2", "借贷挂账", 89, "Twlgz", KeepCode, ""},
        {Fin, "cw3", "业务收款", 57, "Tskyw", KeepCode, ""},
        {Fin, "cw4", "业务付款", 58, "Tywfk", KeepCode, ""},
        {Fin, "cw5", "收入单", 110, "Tsryw", KeepCode, ""},
        {Fin, "cw6", "支出单", 105, "Tkzyw", KeepCode, ""},
        {Fin, "cw7", "银行转账", 122, "Tyhzz", KeepCode, ""},
        {Fin, "cw8", "预付/充值", 115, "Tyfk", KeepCode, ""},
        {Fin, "cw9", "往来对账", 120, "Twldz", KeepCode, ""},
        {Fin, "cw10", "业务审核", 44, "Tywsk", KeepCode, ""},
        {Fin, "cw11", "现金流水", 127, "Txjls", KeepCode, ""},

        {Svc, "yw1", "DIY组装报价", 206, "Tdiy", KeepCode, ""},
        {Svc, "yw2", "维修售后管理", 142, "Twx", KeepCode, ""},
        {Svc, "yw3", "项目外包管理", 139, "Tywwb", KeepCode, ""},
        {Svc, "yw4", "坏件返修", 148, "Twjfx", KeepCode, ""},
        {Svc, "yw5", "业务报价", 140, "Tywbj", KeepCode, ""},
        {Svc, "yw6", "品牌档案库", 151, "Tppda", KeepCode, ""},
        {Svc, "yw7", "工程项目管理", 151, "Tgcxm", KeepCode, ""},
        {Svc, "yw8", "客户业务跟进", 149, "Tywgj", KeepCode, ""},
        {Svc, "yw9", "日常备忘录", 135, "Trcgl", KeepCode, ""},

        {RepBuy, "N58", "采购订单一览表", 156, "Trcgdjyl", KeepCode, ""},
        {RepBuy, "N59", "采购订单明细分析", 156, "Trcgdjmx", KeepCode, ""},
        {RepBuy, "N60", "采购业务综合分析", 156, "Trcgghsj", KeepCode, ""},
        {RepBuy, "N61", "采购商品明细分析", 156, "Trcgspmx", KeepCode, ""},
        {RepBuy, "N64", "采购商品汇总分析", 156, "Trcgsphz", KeepCode, ""},
        {RepBuy, "N63", "供应商采购汇总分析", 156, "Trcggyshz", KeepCode, ""},
        {RepBuy, "N62", "供应商采购销售明细分析", 156, NoForm, KeepCode, ""},
        {RepPos, "POS2", "POS销售流水报表", 170, "Trposls", KeepCode, ""},
        {RepPos, "POS3", "POS销售商品明细分析", 170, "Trpossp", KeepCode, ""},
        {RepPos, "POS4", "POS销售商品汇总统计", 170, "Trpossphz", KeepCode, ""},
        {RepSale, "N65", "销售订单一览表", 170, "Trxsdjyl", KeepCode, ""},
        {RepSale, "N66", "销售订单明细分析", 170, "Trxsdjmx", KeepCode, ""},
        {RepSale, "N67", "销售业务综合分析", 170, "TRxssj", KeepCode, ""},
        {RepSale, "N69", "销售商品明细分析", 170, "Trxsspmx", KeepCode, ""},
        {RepSale, "N70", "销售商品汇总分析", 170, "Trxssphz", KeepCode, ""},
        {RepSale, "N72", "销售客户汇总分析", 170, "Trxskhhz", KeepCode, ""},
        {RepSale, "N77", "销售仓库汇总分析", 170, "Trxsckhz", KeepCode, ""},
        {RepSale, "N75", "销售业务员汇总分析", 170, "Trxsywyhz", KeepCode, ""},
        {RepSale, "N78", "销售退回综合分析", 170, "Trxsthzh", KeepCode, ""},
        {RepSale, "N79", "销售退回明细分析", 170, "Trxsthmx", KeepCode, ""},
        {RepSale, "N81", "商品销售/退回综合分析", 170, "Trxtywmx", KeepCode, ""},
        {RepWare, "N56", "库存商品汇总分析", 171, "Trckkchz", KeepCode, ""},
        {RepWare, "N68", "库存商品分仓明细分析", 171, "Trckspmx", KeepCode, ""},
        {RepWare, "N71", "库存分仓汇总报表", 171, "Trckfchz", KeepCode, ""},
        {RepWare, "N34", "产品变动/库存流通", 171, "TBsplt", KeepCode, ""},
        {RepWare, "N82", "库存报警/上限下限", 171, "Trkcbj", KeepCode, ""},
        {RepFin, "N84", "未付款明细分析", 174, "Trwfktj", KeepCode, ""},
        {RepFin, "N85", "已付款明细报表", 174, "Tryfkmx", KeepCode, ""},
        {RepFin, "N86", "未收款明细分析", 174, "Trwsktj", KeepCode, ""},
        {RepFin, "N87", "已收款明细分析", 174, "Tryskmx", KeepCode, ""},
        {RepFin, "N89", "收入汇总报表", 174, "Trsrhz", KeepCode, ""},
        {RepFin, "N90", "收入明细分析", 174, "Trsrmx", KeepCode, ""},
        {RepFin, "N91", "支出汇总报表", 174, "Trzchz", KeepCode, ""},
        {RepFin, "N92", "支出明细分析", 174, "Trzcmx", KeepCode, ""},

        {Help, "bz1", "建账帮助", NoRight, "Tcddh", KeepCode, ""},
        {Help, "bz2", "更换背景", NoRight, "", KeepCode, ""},
        {Help, "bz3", "更换皮肤", NoRight, "", KeepCode, ""},
        {Help, "bz4", "默认皮肤", NoRight, "", KeepCode, ""},
        {Help, "bz6", "联系我们", NoRight, "", KeepCode, ""},
    };
    return items;
}

// Linear search over the static table that returns the first row with that object name. The
// comparison is case-sensitive, so "xt1" finds a row and "XT1" finds none (nullptr). The pointer
// refers into the static vector and never dangles.
const Item *Find(const QString &name)
{
    for (const Item &i : Items())
        if (name == QLatin1String(i.name))
            return &i;
    return nullptr;
}

} // namespace MainMenu

} // namespace sys
