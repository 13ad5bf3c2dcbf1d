#pragma once
// The login form and its shared services (money formats, grid layouts, export).
#include <QDialog>

class BillBadge;
class QAbstractButton;

class Tlogin : public QDialog {
    Q_OBJECT
public:
    explicit Tlogin(QWidget *parent = nullptr);

    // Builds MoneyFormatN, MoneyFormatSigned and MoneyFormat from the
    // organisation's currency symbol and decimals.
    static void BuildMoneyFormats();

    // Does the operator hold right n? Operator 1000 holds every right; a
    // refusal names the missing right.
    static bool CheckRight(int right);

    // Audits or un-audits one document from its badge (right 12, browse state only).
    static void ToggleBillAudit(const QString &billNo, BillBadge *badge, const QAbstractButton *saveButton);
};

extern Tlogin *login;
