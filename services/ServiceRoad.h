#pragma once
// The road of the single-table service records (repair jobs, defective parts,
// outsourcing, brand register, projects, memo): one row per record, keyed by
// its autoid and named by a document number; the list with its views and
// searches, the three edit states, the save and delete transactions with the
// guards read again inside them, completion and the free settlement. It is
// the archive road with what a service record needs beyond it; a kind is a
// descriptor plus the steps where it differs.

#include "Archive.h"
#include <QDate>
#include "ServicesNamespace.h"

namespace core { struct ContactPick; }

namespace services {

// A list of the 更多功能 menu: limit 0 lists every row. The filter is a
// constant fragment; overdue views compare the deadline with the server date.
struct ServiceView {
    QString caption;
    int limit = 0;
    QString filter;
    bool beforeServerDate = false;   // the filter's one ? is the server date
};

// A search kind: the condition's every ? takes the search text (contained);
// an empty condition lists every row of the organisation. Where the kind's
// search box follows the kind, choosing it puts boxText into the box, and
// boxReadOnly keeps the box from being typed in.
struct ServiceSearch {
    QString caption;
    QString condition;
    int limit = 0;
    QString boxText;
    bool boxReadOnly = false;
};

// How 查询 runs: Counted is the document search (refused with its message
// while editing or with an empty box, the count reported); Quiet the same
// but refused without a message while editing; Direct opens the statement as
// it is (refused with the editing message, no count message).
enum class ServiceSearchWay { Counted, Quiet, Direct };

struct ServicePrint {
    QString caption;
    QString templateName;
};

struct ServiceKind {
    ArchiveKind record;             // table, autoid key, checks, questions, log texts
    QString className;              // Twx
    QString numberColumn;           // 报障单号: the number the badges, parts and follow-up rows use
    QString prefix;                 // BZ
    QString dateColumn;             // 报障日期: the list's order (empty: the newest autoid first)
    QString viewDateColumn;         // the views' order when it is another column
    QString serialColumn;           // 流水号 of a new record; empty when the kind has none
    QString numberTable;            // the table behind the record's view, for numbers and serials (empty: the record's)
    int openLimit = 100;            // rows of the opening list
    // 0: no right asked beyond the menu's
    int rightNew = 0, rightChange = 0, rightDelete = 0, rightSettle = 0, rightExport = 235;
    QString layoutName;             // 维护业务
    QString countFooter;            // 业务= # 单
    QString savedMessage;           // with %1 for the action word (新增 / 修改)
    QString deletedMessage;         // with %1 for the record's name
    QList<ServiceView> views;
    QList<ServiceSearch> searches;
    ServiceSearchWay searchWay = ServiceSearchWay::Counted;
    bool searchBoxFollowsKind = false;
    int searchStart = 0;            // the search kind at opening
    QList<ServicePrint> prints;
    bool printWithoutMenu = false;  // 打印 prints the one template at a click
    QString layoutCaption = QStringLiteral("保存明细表单布局");   // the 更多功能 entry that saves the grid layout
    // The partners the list names, as (编号, 名称) rows; empty: none.
    QString partnerNamesSql;
    QString printDataSet;           // the list's name in the templates (empty: the table's)
    QString exportTitle;            // empty: no export
    QString exportCaption;          // its entry in the print menu

    // Completion: the number it takes (WX) and the flag and date it sets.
    QString completePrefix, completeNumberColumn, completeFlagColumn, completeDateColumn;
    QString alreadyCompleteMessage;

    // Settlement: 1 receipt, 2 payment; the dialog's caller text is this text
    // + the partner's name; a zero total settles free after the question.
    int settlementType = 0;
    QString settlementText;         // (维护收款)
    QString partnerNameColumn;      // 客户名称
    QString totalColumn;            // 收款总额
    QString settledColumn;          // 收款: set by a free settlement (or the ledger)
    QString receivedColumn;         // 已收金额 the database keeps on the record; empty when none
    QString freeQuestion, freeLog, freeMessage;
    QString moneyGuardMessage;      // money received or paid refuses a change or delete
    // A free settlement closes a finished record against change and delete; an
    // unfinished one can still be finished (through 修改), its total staying 0.
    QString freeSettledMessage = QStringLiteral("本单业务已免费结算,不能修改或删除~!");
    QString freeSettledTotalMessage = QStringLiteral("本单业务已免费结算,金额不能修改~!");
    // A finished record with a fee whose settlement row is settled refuses a change or delete.
    QString feeColumn;
    // The audit badge audits only a finished record; else this message.
    QString auditUnfinishedMessage;

    bool badges = true;             // the audit and settlement badges
    // Records are neither added nor deleted here: 修改 turns into 保存, 取消 beside it.
    bool changeOnly = false;
};

// A check of the save: the message when the test fails (empty when it passes).
ArchiveCheck ServiceCheck(const char *field, std::function<QString(Archive &)> test, bool question = false);
// The field must be filled in: a text not blank, an id not 0. With onlyIf,
// only while it holds (a finished record).
ArchiveCheck RequiredCheck(const char *field, const char *message, bool isId = false,
                           std::function<bool(Archive &)> onlyIf = {});

class ServiceRoad : public Archive {
    Q_OBJECT
public:
    explicit ServiceRoad(ServiceKind kind, QObject *parent = nullptr);

    const ServiceKind &service() const { return service_; }
    QString number() const { return trimmed(service_.numberColumn); }

    // The opening list: the newest of the organisation, or the pending number.
    virtual void Open();
    void ShowView(int index);
    // The statement of a search kind with its values (the text contained).
    virtual QString SearchSql(int kind, const QString &text, QVariantList *params) const;
    // A right of the kind: 0 asks none.
    static bool MayDo(int right);

    // 新增 and 修改 with their rights and guards; audited: the form's badge.
    bool NewRecord();
    // 确定: the checks, the question and the save; the saved message after the commit.
    virtual bool SaveRecord();
    // A picked contact into the record's columns of the caller code, each cut
    // to the width of its column.
    void WriteContact(int code, const ContactPick &c);
    bool ChangeRecord(bool audited);
    // 完成: through 修改, then the completion number, flag and date.
    bool Complete(bool audited);
    bool DeleteRecord(bool audited);
    // The free settlement of a record whose total is 0 (question, transaction).
    bool FreeSettle();
    // The same for one side of a record with two (an amount column and its flag).
    bool FreeSettleSide(const QString &totalColumn, const QString &settledColumn, const QString &question, const QString &log,
                        const QString &message);

    // The guards as the form sees them; each shows its refusal. Deleting is
    // refused where a change may still go on (an unfinished free settlement).
    bool MoneyBlocks(bool deleting = false);
    // The same guards read again, locked, inside a transaction; throw Refusal.
    void RecheckGuards(bool audit, bool deleting = false);
    static void RecheckAudit(const QString &number);

protected:
    void SetNewDefaults() override;
    // Further values of a completion, after its flag and date.
    virtual void Completed() {}
    void AfterDelete() override;
    QString RecordName(Naming use) const override;
    // What the money of the record says against a change or delete: the
    // refusal's message, empty when none; read locked when asked.
    QString MoneyRefusal(const QString &number, bool lock, bool deleting);
public:
    // The partner named in the settlement dialog's caller text.
    virtual QString SettlementPartnerName() const { return text(service_.partnerNameColumn); }
    bool finished() const { return !service_.completeFlagColumn.isEmpty() && flag(service_.completeFlagColumn); }
protected:

private:
    ServiceKind service_;
    QString deletedName_;
};

} // namespace services
