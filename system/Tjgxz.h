#pragma once
// The organisation scope dialog: which organisation the reports and trade
// queries cover (ScopeShopId, 0 for all), and the payment and receipt
// vouchers' copies of that choice.
#include <QDialog>
#include <QList>
#include "SystemNamespace.h"

class QComboBox;
class QPushButton;


namespace sys {

class Tjgxz : public QDialog {
    Q_OBJECT
public:
    explicit Tjgxz(QWidget *parent = nullptr);

    struct Choice {
        QString name;
        int shopId;   // 0: every organisation
    };
    // What the list offers the logged-in operator.
    static QList<Choice> Choices();

    void cb1Change();
    void b4Click();

    QComboBox *cb1 = nullptr;
    QPushButton *b4 = nullptr;
    QPushButton *b5 = nullptr;
    QPushButton *picture = nullptr;
};

} // namespace sys
