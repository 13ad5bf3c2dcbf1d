#pragma once
// Operators and organisations, and the small form operations many forms share.
#include "Money.h"
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QCheckBox;

class TGG {
public:
    // Truncates toward zero and adds 1 when the fraction is at least one half;
    // negative numbers are only truncated (the till rounds what it collects).
    static int64_t RoundHalfUp(Money value);

    // 新增/修改 become 确定/取消 and the further buttons are disabled, or back.
    static void ToggleEditButtons(QAbstractButton *first, QAbstractButton *second,
                                  std::initializer_list<QAbstractButton *> further);
    static void ToggleEditButtons6(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                                   QAbstractButton *b4, QAbstractButton *b5, QAbstractButton *b6)
    {
        ToggleEditButtons(first, second, {b3, b4, b5, b6});
    }
    static void ToggleEditButtons5(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                                   QAbstractButton *b4, QAbstractButton *b5)
    {
        ToggleEditButtons(first, second, {b3, b4, b5});
    }
    static void ToggleEditButtons4(QAbstractButton *first, QAbstractButton *second, QAbstractButton *b3,
                                   QAbstractButton *b4)
    {
        ToggleEditButtons(first, second, {b3, b4});
    }

    // Refills a combo box with one column of a query, optionally after a first item.
    static void FillComboFromSql(QComboBox *box, const QString &sql, const QVariantList &params,
                                 bool addFirst, const QString &firstItem, const QString &field);

    // Unticks the report-design box when the operator lacks right 42.
    static void CheckReportDesignRight(QCheckBox *box);
};
