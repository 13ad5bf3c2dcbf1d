#pragma once
// The login form and its shared services (money formats, grid layouts, export).
#include <QDialog>

class Tlogin : public QDialog {
    Q_OBJECT
public:
    explicit Tlogin(QWidget *parent = nullptr);

    // Builds MoneyFormatN, MoneyFormatSigned and MoneyFormat from the
    // organisation's currency symbol and decimals.
    static void BuildMoneyFormats();
};

extern Tlogin *login;
