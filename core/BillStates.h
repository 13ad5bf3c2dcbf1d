#pragma once
// The audit and settlement states of a document as its badge shows them, the
// guards they put on changes, and the audit toggle behind the badge.

#include <QString>

class QAbstractButton;

namespace core {

class BillBadge;

class BillStates {
public:
    static void MarkUnaudited(BillBadge *badge);
    static void MarkUnsettled(BillBadge *badge);
    static void ShowAuditState(BillBadge *badge, const QString &billNo);
    static void ShowSettleState(BillBadge *badge, const QString &billNo);
    // True when the state forbids changing or deleting the document (the message has been shown).
    static bool AuditedBlocksChange(const BillBadge *badge);
    static bool SettledBlocksChange(const BillBadge *badge, const QString &billNo);
    // Audits or un-audits one document from its badge (right 12, browse state only).
    static void ToggleBillAudit(const QString &billNo, BillBadge *badge, const QAbstractButton *saveButton);
};

} // namespace core
