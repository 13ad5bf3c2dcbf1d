#include "TGG.h"
#include "DataSet.h"
#include "TDM.h"
#include "Tlogin.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

int64_t TGG::RoundHalfUp(Money value)
{
    const int64_t whole = value.truncatedUnits();
    if (value < Money())
        return whole;
    const int64_t frac = value.raw() - whole * Money::Scale;
    return frac * 2 >= Money::Scale ? whole + 1 : whole;
}

void TGG::ToggleEditButtons(QAbstractButton *first, QAbstractButton *second,
                            std::initializer_list<QAbstractButton *> further)
{
    const bool starting = first->text() == QStringLiteral("新增");
    for (QAbstractButton *b : further)
        if (b)
            b->setEnabled(!starting);
    first->setText(starting ? QStringLiteral("确定") : QStringLiteral("新增"));
    second->setText(starting ? QStringLiteral("取消") : QStringLiteral("修改"));
}

void TGG::FillComboFromSql(QComboBox *box, const QString &sql, const QVariantList &params,
                           bool addFirst, const QString &firstItem, const QString &field)
{
    box->clear();
    DM->OpenSql(DM->Query, sql, params);
    if (addFirst)
        box->addItem(firstItem);
    for (DM->Query.first(); !DM->Query.eof(); DM->Query.next())
        box->addItem(DM->Query.text(field));
}

void TGG::CheckReportDesignRight(QCheckBox *box)
{
    if (box->isChecked() && !Tlogin::CheckRight(42))
        box->setChecked(false);
}
