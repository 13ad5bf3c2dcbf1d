#pragma once
// The warehouse documents that move goods into or out of one warehouse
// without a trading partner: product receipts (产品进仓), material issues
// (仓库领料), material returns (仓库退料) and loss/overflow (仓库报损报溢).
// One form and one road; each document kind is a StockBillMember.

#include "DocumentForm.h"
#include "DocumentRoad.h"
#include "WarehouseNamespace.h"

namespace core { class DepartmentTree; }
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;


namespace warehouse {

struct StockBillMember {
    DocumentKind kind;          // tables, prefix, rights, warehouse column, save checks, texts, reversal
    QString dateColumn, departmentColumn, personColumn, amountColumn;
    QString kindColumn;         // 类别 / 类型; empty when the member has none
    QStringList kindList;
    QString kindDefault;
    bool kindEditable = true;
    QString remarkColumn;       // empty: the remark box only goes to the print
    // With this kind the lines bring goods in and the amount is positive; with
    // any other they take goods out and the amount is negative. Empty: the
    // member moves one way only (kind.reversalDirection).
    QString inwardKind;
    int pickerCode = 0;
    QList<RequiredField> pickerRequired;   // header boxes needed before lines are picked
    QString searchEmptyMessage;
    QString templateName, printDataSet, picture;
    QString printTitle;         // after the organisation's name; may name header columns in braces
    bool plainAmountInPrint = false;
    bool fitWideGrid = false;   // columns fill a grid wider than 1024 pixels
    // Captions of the boxes; each is also the name of its print variable.
    struct Captions {
        QString kind, number, serial, date, warehouse, department, person, handler, remark, amount, operatorName;
    } captions;

    // A product named in the header that the document makes or takes apart
    // (assembly and disassembly); pickCode 0: the member has none.
    struct HeaderProduct {
        int pickCode = 0;           // the header product's caller code
        QString quantityColumn;     // 装配数量 / 拆分数量
        bool splits = false;        // the header product goes out, the lines come in
        QString missingProduct, missingQuantity;   // save messages
        QString pickFirst;          // lines picked before the header product
        QString sameProduct;        // the header product among the lines
        QString reversalNote;       // 订单号 of the header product's reversal row
        QString panelText;
    } headerProduct;

    static StockBillMember Receipt();   // Tckjc
    static StockBillMember Issue();     // Tckll
    static StockBillMember Return();    // Tcktl
    static StockBillMember LossOverflow();   // Tcksy
    static QList<StockBillMember> All();
    static StockBillMember Transfer();      // Tckdb
    static StockBillMember Assembly();      // Tcpzp
    static StockBillMember Disassembly();   // Tcpcf
    static StockBillMember Stocktake();     // Tckpd
};

// The database side: defaults, the amount, the direction of the reversal, the search.
class StockBillRoad : public DocumentRoad {
    Q_OBJECT
public:
    explicit StockBillRoad(const StockBillMember &member, QObject *parent = nullptr);
    const StockBillMember &member() const { return m_; }

    // Σ 数量 × 价格 of the lines.
    virtual Money LinesTotal() const;
    // The amount the header stores: the lines' total, negative when the lines take goods out of a two-way member.
    Money Amount() const;
    // Does the document in the header bring goods in?
    bool Inward() const;
    // The header boxes the goods picker needs; false after the first empty one's message.
    bool PickerReady() const;
    // By number or by the warehouse's name, the newest 500.
    void Search(const QAbstractButton *saveButton, QLineEdit *edit) override;

protected:
    void SetNewDefaults() override;
    void WriteTotals() override;
    void RememberStored(const DataSet &storedHeader) override;
    int ReversalDirection() const override;

private:
    StockBillMember m_;
    QString rememberedKind_;
};

class StockBill : public DocumentForm {
    Q_OBJECT
public:
    explicit StockBill(const StockBillMember &member, QWidget *parent = nullptr);

    StockBillRoad &bill() { return *static_cast<StockBillRoad *>(&road()); }
    const StockBillMember &member() const { return m_; }

    QLineEdit *e_depar = nullptr;          // the department's name (read-only)
    QPushButton *b_depar = nullptr;        // shows or hides the department tree
    DepartmentTree *dt1 = nullptr;
    QComboBox *c_kind = nullptr;           // 类别 / 类型
    QComboBox *c_warehouse = nullptr, *c_person = nullptr, *c_handler = nullptr;
    QLineEdit *e_remark = nullptr;
    QLineEdit *e_amount = nullptr;
    QPushButton *b_removeLine = nullptr;

    void DepartmentButtonClick();
    void DepartmentPicked(int id);
    void OpenGoodsPicker() override;
    void RemoveLineClick();
    void PrintClick();
    bool PickProduct(int code, const ProductPick &p) override;

protected:
    // For the forms that build their own header panel: everything but the
    // panel; the form calls FormCreate() once its panel's members exist.
    StockBill(const StockBillMember &member, StockBillRoad *road, QWidget *parent);
    // Where the focus goes at 新增 and 修改.
    virtual void EditBegun();
    // The remark box (bound, or only printed), the amount box and the remove-line button on one row.
    void addRemarkAmountRow(QGridLayout *p, int row);
    void addPicture(QGridLayout *p, int rows);
    void BuildHeader(QGridLayout *panel) override;
    QVector<GridColumn> LineColumns() override;
    QVector<GridSummary> LineFooter() override;
    void LineChanged(int row) override;
    void TotalsChanged() override;
    void DocumentShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void showDepartmentName();
    void chooseSearchWarehouse();
    StockBillMember m_;
};

} // namespace warehouse
