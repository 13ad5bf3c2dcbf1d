#pragma once
// The road every document form follows, without its widgets: the list of
// headers, the lines (stored, or in the scratch table while editing), the
// three edit states, and the save and delete transactions with their
// reversal rows, log lines and messages. A kind gives a descriptor and
// overrides the steps where it differs.

#include "DataSet.h"
#include "DocumentKind.h"
#include "WriteToken.h"
#include <QObject>

class QAbstractButton;
class QLineEdit;

namespace core {

class BillBadge;

class DocumentRoad : public QObject {
    Q_OBJECT
public:
    enum State { Browse = 0, New = 1, Modify = 2 };

    explicit DocumentRoad(DocumentKind kind, QObject *parent = nullptr);
    ~DocumentRoad() override;

    const DocumentKind &kind() const { return kind_; }
    DataSet header;   // the documents listed (business database)
    DataSet lines;    // stored lines in browse, scratch lines while editing

    int state() const { return state_; }
    QString billNo() const;
    int rememberedWarehouse() const { return rememberedWarehouse_; }

    // The 30 newest documents of the organisation, or the one asked for by number.
    void Open();
    // Reads the lines of the current document (browse only).
    void ShowLines();
    // The three buttons; each answers whether it went ahead (refusals have shown their message).
    bool BeginNew();
    bool BeginChange(const BillBadge *audit, const BillBadge *settle);
    void Cancel();
    // Checks, the question, then the save transaction.
    bool Save();
    bool Delete(const BillBadge *audit, const BillBadge *settle);
    // The close question while editing; true when the form may close.
    bool MayClose();
    // Pack entry on the current line: 数量 from the packs (pack mode), or the packs from 数量.
    void ApplyPackEntry();
    // Σ a (× b) over the lines: Σ 数量 × 价格, Σ 实收金额 ...
    Money LinesSum(const QString &a, const QString &b = QString()) const;
    // Recomputes the header totals from the lines (the footer does this while editing).
    void RecomputeTotals() { WriteTotals(); }
    // The search of the tool bar, by number or partner name.
    virtual void Search(const QAbstractButton *saveButton, QLineEdit *edit);
    // The LIKE pattern the search gives 单号: a number is the kind's letters followed by
    // digits, so a text that begins with those letters can match only from the start,
    // which an index on the number finds without reading the whole table.
    QString NumberPattern(const QString &text) const;
    // A text of the kind with its number (%1) and the header values it names in
    // braces; a name that is no header column is asked of Term().
    QString Say(const QString &text, const QString &no = QString()) const;
    bool hasLines() const { return !kind_.lineTable.isEmpty(); }

signals:
    void stateChanged(int state);
    void documentChanged();
    // A check refused the save because of this header column.
    void checkFailed(const QString &column);

protected:
    // Header values of a new document beyond number, serial and organisation.
    virtual void SetNewDefaults() {}
    // The lines of a new document are open (empty): a kind may start them from a template.
    virtual void NewLinesOpened() {}
    // Header values computed from the lines, written just before the header is saved.
    virtual void WriteTotals() {}
    // Checks before the save question; the default checks the required fields and the positive amount.
    virtual bool Validate();
    // Further work of a kind inside the save transaction, after its lines and log line.
    virtual void AfterSave() {}
    // The save or delete of this number is committed and the form's rows follow
    // it; runs before the message (a list that must be read again).
    virtual void AfterCommit(const QString &no) { (void)no; }
    // Extra refusals before a change or a delete; RefuseChangeFirst comes before the right and the guards.
    virtual bool RefuseChangeFirst() { return false; }
    virtual bool RefuseChange() { return false; }
    // The save question (the kind's, with its number and header values).
    virtual QString SaveQuestion() const { return Say(kind_.saveQuestion, billNo()); }
    virtual bool RefuseDelete();
    // A refusal of the delete that comes right after its right, before the guards.
    virtual bool RefuseDeleteFirst() { return false; }
    // The stored document is about to be changed or deleted: what its reversal
    // needs beyond the warehouse, from the stored header row (the form's, and
    // again the database's inside the save or delete transaction).
    virtual void RememberStored(const DataSet &storedHeader) { (void)storedHeader; }
    // The direction of the reversal rows of the stored lines (1 adds, 2 removes, 0 none).
    virtual int ReversalDirection() const { return kind_.reversalDirection; }
    // The list of documents the form opens with (no parameters): by default the
    // 30 newest of the organisation.
    virtual QString ListQuery() const;
    // Inside the save (of a change) and the delete transaction, after the stored
    // header was re-read and locked (RememberStored): queues into lskcb what takes
    // the stored document's stock effect back. By default one batch of the stored
    // lines at the remembered warehouse in ReversalDirection().
    virtual void QueueReversal(DataSet &storedLines);
    // The table or view the list is read from.
    QString listSource() const { return kind_.listView.isEmpty() ? kind_.headerTable : kind_.listView; }
    // A check of Validate failed on this header column: the form puts the focus there.
    void refuseAt(const QString &column, const QString &message);

    // A value a kind's texts name in braces beyond the header columns (a kind's name, a partner's).
    virtual QString Term(const QString &name) const { (void)name; return QString(); }

    void setState(int s);
    // Empties the kind's scratch table and opens the lines on it; a kind whose
    // lines are held in memory opens the stored lines of its number instead.
    void openScratch();
    QString headerText(const QString &column) const { return header.text(column); }

private:
    // Right, a document to act on, and the audit and settlement guards.
    bool mayTouchStored(int right, bool auditGuard, bool settleGuard, const BillBadge *audit, const BillBadge *settle);
    QString takeFreeNumber(const QString &no);
    void recheckGuards(bool audit, bool settle, const QString &no);
    void rereadStored(const QString &no);
    // The stored header of the number, locked until the commit; a document that
    // another workstation deleted, or changed since 修改 began, is refused.
    void lockStored(const QString &no, bool mustBeUnchanged, DataSet &stored);
    // Brings the shown header up to what is stored (another workstation may have
    // changed it since the list was read) and remembers it for the save.
    bool refreshFromStored();
    void completeOrders(const QStringList &orders);
    // A save whose answer was lost turned out stored under this number: the form
    // shows the stored document as after any save.
    bool concludeSaved(const QString &no);
    void copyStoredIntoScratch();

    DocumentKind kind_;
    int state_ = Browse;
    int rememberedWarehouse_ = 0;
    QVariantList storedAtChange_;   // the stored header as 修改 found it
    // The write tokens of the entry being saved and of the document being deleted
    // (with its number); kept while a try's outcome is unknown.
    WriteToken saveToken_;
    WriteToken deleteToken_;
};

} // namespace core
