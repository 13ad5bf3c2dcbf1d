#pragma once
// The form every document kind shows: a tool bar whose 新增/修改 turn into
// 确定/取消 while editing, a header panel bound to the header row, the audit
// and settlement badges, and the line grid. The work itself is the road's
// (DocumentRoad); a kind builds its header panel and line columns and adds
// what its form does differently.

#include "DocumentRoad.h"
#include "Grid.h"
#include "PickTarget.h"
#include "ReportEngine.h"
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QGridLayout;

namespace core {

class BillBadge;

class LookupCombo : public QComboBox {
public:
    LookupCombo(QWidget *parent, DataSet *lookup, const QString &keyField, const QString &displayField);
    void showPopup() override;
    void hidePopup() override;
    // Every row, or only the usable rows of the operator's organisation (the current one kept).
    void fill(bool usableOnly);
    // Dropped down, the list offers every row, of every organisation, stopped ones too.
    void setOfferAll(bool all) { offerAll_ = all; }

private:
    DataSet *lookup_;
    QString key_, display_;
    bool offerAll_ = false;
};

class DocumentForm : public QWidget, public PickTarget {
    Q_OBJECT
    Q_PROPERTY(int editState READ editState)
public:
    DocumentForm(DocumentRoad *road, QWidget *parent = nullptr);
    ~DocumentForm() override;

    DocumentRoad &road() { return *road_; }
    const DocumentRoad &road() const { return *road_; }
    int editState() const { return road_->state(); }

    // Opening: the 30 newest of the organisation, or the one number asked for.
    void FormCreate();

    // tool bar
    QPushButton *b2 = nullptr;     // 新增 / 确定
    QPushButton *b3 = nullptr;     // 修改 / 取消
    QPushButton *b4 = nullptr;     // 删除
    QPushButton *b5 = nullptr;     // 上一单
    QPushButton *b6 = nullptr;     // 下一单
    QToolButton *b7 = nullptr;     // 票据打印
    QToolButton *b9 = nullptr;     // 更多功能
    QLineEdit *e_search = nullptr;
    QPushButton *b8 = nullptr;     // 查询
    QCheckBox *c_design = nullptr; // 报表设计
    QPushButton *b_exit = nullptr;
    BillBadge *auditBadge = nullptr;
    BillBadge *settleBadge = nullptr;
    Grid *gv1 = nullptr;

    void b2Click();
    void b3Click();
    void b4Click();
    void b5Click();
    void b6Click();
    void b8Click();
    void AuditBadgeClick();
    // Prints the shown document with a template (right and design box as the form has them).
    void PrintDocument(const QString &templateName);
    // Settles the shown document on the spot through the instant settlement dialog.
    virtual void SettleBadgeClick();
    // The serial numbers of the focused line (entry), or of the whole document (view).
    void OpenSerialNumbers(bool view);

    // PickTarget
    QObject *pickOwner() override { return this; }
    bool AcceptsPick(int code) const override;

protected:
    // What a kind builds: its header boxes (bound with the bind helpers) and line columns.
    virtual void BuildHeader(QGridLayout *panel) = 0;
    virtual QVector<GridColumn> LineColumns() = 0;
    virtual QVector<GridSummary> LineFooter() { return {}; }
    // A line changed while editing: recompute what the kind computes from it.
    virtual void LineChanged(int row) { (void)row; }
    // The footer sums changed while editing: recompute header totals.
    virtual void TotalsChanged() {}
    // The goods picker: while editing, a double click on the lines or on the empty
    // grid, Insert, and Down on the last line or an empty grid open it.
    virtual void OpenGoodsPicker() {}
    // The header shown changed: refresh what is not bound (names of partners, badges).
    virtual void DocumentShown() {}
    // Printing: the variables and data sets of one template.
    virtual PrintRequest MakePrintRequest(const QString &templateName);
    // The global that disables the tool bar while a voucher is entered (PaymentEditing / ReceiptEditing).
    virtual bool VoucherEditing() const { return false; }
    // The settlement dialog's caller text: the kind's text + the partner's name.
    virtual QString SettlementCaller();

    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // Enter along the header boxes; Insert and Down in the lines open the goods picker.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // header bindings: the box shows the header field and writes it back while editing
    QLineEdit *bindText(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                        bool readOnly = false);
    QLineEdit *bindMoney(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                         bool readOnly = true);
    QComboBox *bindLookup(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                          DataSet *lookup, const QString &keyField, const QString &displayField);
    QDateEdit *bindDate(QGridLayout *panel, int row, int col, const QString &caption, const QString &field);
    // A text column chosen from a fixed list, or typed when the list is editable.
    QComboBox *bindChoice(QGridLayout *panel, int row, int col, const QString &caption, const QString &field,
                          const QStringList &items, bool editable);
    // A flag column (-1/0) shown as a check box with its caption.
    QCheckBox *bindCheck(QGridLayout *panel, int row, int col, const QString &caption, const QString &field);
    QLabel *captionLabel(QGridLayout *panel, int row, int col, const QString &caption);
    // A read-only box with a "..." button beside it (a partner, a department, an order number).
    QLineEdit *addPickBox(QGridLayout *panel, int row, int col, const QString &caption, const QString &name,
                          QPushButton **button);
    // The columns every goods line starts with: bar code, name, specification,
    // unit, the packs (shown in pack mode, where 数量 follows them), 数量, 价格 and 小计.
    static QVector<GridColumn> GoodsLineColumns();
    // 合计 of 小计, 总量 of 数量 and the count of lines.
    static QVector<GridSummary> GoodsLineFooter();
    // Removes the focused line while editing, after the question; refused when
    // serial numbers are recorded for its product on this document.
    void RemoveCurrentLine();
    void RefreshHeader();
    // A value written into the header by the form itself (totals, picks).
    void SetHeader(const QString &field, const QVariant &v);

    // A chain of boxes Enter walks through while editing; the last leads to the
    // lines, or (endsInLines false) keeps where another chain leads it.
    void setEnterOrder(const QList<QWidget *> &widgets, bool endsInLines = true);
    void addPrintEntry(const QString &caption, const QString &templateName);
    QMenu *moreMenu();
    // 录入商品序列号 and 查看商品序列号 in the 更多功能 menu.
    void addSerialNumberEntries();
    void applyState();
    // The box bound to a header column (nullptr when none is).
    QWidget *boundWidget(const QString &field) const;
    // After the tool bar and the boxes followed the edit state: what a kind enables beyond them.
    virtual void StateApplied() {}
    // A kind without lines may show its list of documents in gv1 instead (called
    // before FormCreate): LineColumns() are then the list's columns, the header
    // follows the row clicked, and the list is locked while a document is edited.
    void ShowListInGrid() { listInGrid_ = true; }
    bool listInGrid() const { return listInGrid_; }

    QVBoxLayout *mainLayout = nullptr;
    QGridLayout *headerLayout = nullptr;

private:
    struct Binding {
        QWidget *widget;
        QString field;
        enum Kind { Text, Money, Lookup, Date, Choice, Check } kind;
        DataSet *lookup;
        QString keyField, displayField;
    };
    void buildToolBar();
    void showDocument();
    void writeBack(const Binding &b);
    QVector<Binding> bindings_;
    QHash<QWidget *, QPointer<QWidget>> enterNext_;
    DocumentRoad *road_;
    QMenu *printMenu_ = nullptr;
    QMenu *moreMenu_ = nullptr;
    bool refreshing_ = false;
    bool recalculating_ = false;
    bool listInGrid_ = false;
};

} // namespace core
