#pragma once
// What a document kind is: its tables, number prefix, rights, the groups of
// line fields it copies, how a change or deletion is reversed in stock, its
// checks and messages. Every document form is one of these on the one road.

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

struct CopyGroups {
    int goods = 0, packing = 0, remark = 0, cost = 0, sales = 0, warranty = 0;
    QStringList fields;   // further line fields of the kind (订单号 of a purchase receipt)
    bool goodsLines = true;   // false: the lines carry no product, only 单号 and the fields
};

struct RequiredField {
    QString column;    // header column that must hold a value (a number other than 0, or text)
    QString message;
    bool zeroIsAValue = false;   // 0 is a real choice (the root department): only an empty column is missing
};

struct DocumentKind {
    QString className;        // Txscc
    QString caption;          // 销售出仓
    QString prefix;           // XS
    QString headerTable;      // 销售主表
    // The view the list of documents is read from when it shows more than the
    // header table (往来挂账VIEW adds the partner's name); its extra columns are never written.
    QString listView;
    QStringList listOnlyFields;
    QString lineTable;        // 销售明细; empty for a kind without lines (a prepayment voucher)
    QString lineView;         // 销售明细VIEW
    QString scratchTable;     // 销售明细 (local settings file)
    QString scratchKey = QStringLiteral("autoid");
    // The lines are edited as read from the line table and held in memory until
    // the save writes them (quotations): no scratch table; 取消 drops them.
    bool linesInMemory = false;
    QString serialColumn;     // 流水号, empty when the kind has none
    QString partnerColumn;    // 客户编号 / 供应商; empty when none
    QString warehouseColumn;  // the header's warehouse; empty for kinds that move no stock

    int rightOpen = 0, rightNew = 0, rightChange = 0, rightDelete = 0, rightPrint = 0;
    void setRights(int open, int add, int change, int remove, int print)
    {
        rightOpen = open;
        rightNew = add;
        rightChange = change;
        rightDelete = remove;
        rightPrint = print;
    }

    bool hasChange = true;           // false: a saved document is never changed (payment vouchers)
    // Lines whose value in this column is 0 are not stored (a voucher's 本次结算).
    QString storedLineAmount;

    bool newNeedsServerTime = false; // 新增 stops when the server time cannot be read
    bool deleteNeedsServerTime = false; // 删除 stops when the server time cannot be read
    bool linesFirst = false;        // orders and stocktaking write their lines before the header
    int reversalDirection = 0;      // stored lines queued back on change/delete: 1 adds, 2 removes, 0 none
    bool reversalWithOrder = false; // the reversal gives quantities back to the order lines
    bool moreMenuWhileEditing = false; // 更多功能 stays usable while a document is edited
    bool auditGuardOnChange = true, settleGuardOnChange = true;
    bool auditGuardOnDelete = true, settleGuardOnDelete = true;

    CopyGroups changeGroups;        // stored lines into the scratch table at 修改 (product columns always)
    CopyGroups saveGroups;          // scratch lines into the stored lines at 确定

    QList<RequiredField> required;  // checked in this order before the save question
    QString positiveColumn;         // header amount that must be greater than 0
    QString positiveMessage;

    // The order a document was made from: completed when none of its lines is open.
    QString orderColumn;            // header column naming the order (订单号)
    QString orderHeaderTable;       // 销订主表
    QString orderLineTable;         // 销订明细

    // Serial numbers recorded against the document refuse its deletion; the
    // column also gives the serial-number window's mode (出仓单号 outbound entry,
    // 进仓单号 inbound entry).
    QString serialNumberColumn;     // 出仓单号 / 进仓单号 of 商品序列; empty when the kind has none
    QString serialNumberRefusal;

    // The settlement badge settles the document on the spot: 1 a receipt, 2 a
    // payment, 0 none; the dialog's caller text is this text + the partner's name.
    int settlementType = 0;
    QString settlementText;         // (销售收款)

    // The texts below may name header columns in braces ("仓库{类型}单据"): they
    // show the column's value at the moment the text is used; %1 is the number.
    QString logNoun;                // 销售出仓单: logged as 新增销售出仓单 / 修改销售出仓单 / 删除销售出仓单
    QString deleteLogText;          // the delete's log text when it is not 删除 + logNoun
    QString saveQuestion;           // 是否提交销售业务并保存数据？
    QString savedMessage;           // with %1 for the number
    QString deleteQuestion;         // with %1
    QString deletedMessage;         // with %1
    QString closeQuestion;
    QString lineDeleteQuestion = QStringLiteral("是否删除本行商品数据？");   // asked before a line is removed
    QString layoutName;             // grid layout file name
    QString searchPartnerColumn;    // header column matched against partner names in the search
    QString searchNameTable = QStringLiteral("联系资料");   // whose 名称 (编号 = that column) the search matches
    QString deleteLogDetail;        // the delete's log detail when it is not the number ("{流水号}")
};

} // namespace core
