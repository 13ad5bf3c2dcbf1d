#pragma once
// Serial numbers of goods (商品序列): the window that records the serials of
// one saved document line, inbound or outbound, and lists those of a whole
// document. One window at a time; Session::ShowSerialNumbers hands it the line.

#include "DataSet.h"
#include <QWidget>
#include "TradeNamespace.h"

namespace core { class Grid; }
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;


namespace trade {

// The database side, without widgets.
class SerialNumbers {
public:
    enum Mode { Inbound = 0, Outbound = 1, View = 2 };

    QString billNo, productName;
    qint64 lineQuantity = 0;   // as the caller handed it over
    int mode = View;
    int productId = 0;
    DataSet rows{QStringLiteral("商品序列")};

    // The line handed over in the shared globals (TmpText1, TmpText2, TmpMoney, SelectCode, TmpNum).
    void TakeGlobals();
    // Reads the rows of the line (entry) or of the whole document (view) and
    // what may be recorded for the product.
    void Open();
    // 录入数量: the document's whole quantity of the product (a document may
    // hold the product on several lines), else the line's.
    qint64 EntryQuantity() const { return entryQuantity_; }
    int Recorded() const { return rows.isActive() ? rows.recordCount() : 0; }

    // 录入: the checks in their order, then the recording in one transaction.
    // True when a serial was recorded (every refusal has shown its message).
    bool Record(const QString &serial);
    // The in-stock serials of the product to pick from (outbound entry); none: the message.
    QStringList InStock();
    // 删除 of the current row while the document is not audited.
    bool RemoveCurrent();

private:
    qint64 documentQuantity() const;
    int countRecorded() const;
    qint64 entryQuantity_ = 0;
};

class TXlh : public QWidget {
    Q_OBJECT
public:
    explicit TXlh(QWidget *parent = nullptr);
    ~TXlh() override;

    // Loads the window for the line (or document) handed over in the globals;
    // every call of Session::ShowSerialNumbers runs it, also on an open window.
    Q_INVOKABLE void FormShow();
    SerialNumbers &serials() { return s_; }

    void b1Click();        // 录入
    void b2Click();        // 删除
    void PickButtonClick(); // in-stock list (outbound entry)

    QStackedWidget *pages = nullptr;
    QLabel *l_no = nullptr;         // 出仓单号： / 进仓单号：
    QLineEdit *e_no = nullptr;
    QLineEdit *e_name = nullptr;
    QLineEdit *e_serial = nullptr;
    QPushButton *b_pick = nullptr;
    QListWidget *lw_stock = nullptr;
    QLineEdit *e_quantity = nullptr;   // 录入数量
    QLineEdit *e_recorded = nullptr;   // 已录数量
    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr;
    Grid *gv1 = nullptr;               // the line's serials
    Grid *gv2 = nullptr;               // the document's serials

private:
    void showCounts();
    SerialNumbers s_;
};

} // namespace trade
