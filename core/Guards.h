#pragma once
// The guards of a form's buttons: each says why the action must stop (the
// message has been shown) and answers true, or answers false and lets it run.
// Also stepping through a data set and the document search, which guard the
// same way.

#include <QString>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace core {

class DataSet;

class Guards {
public:
    static bool NoDataToOperate(const DataSet &q);
    static bool DetailNotReady(const DataSet &q);
    static bool EditEmpty(QLineEdit *edit, const QString &message);
    static bool LookupEmpty(QComboBox *box, const QString &message);
    static bool SearchTextEmpty(QLineEdit *edit);
    static bool EditingBlocks(const QAbstractButton *saveButton);

    // One record back or on; at either end the message instead.
    static void GoPrior(DataSet &q);
    static void GoNext(DataSet &q);

    // The document search of the document forms: reopens the query with the
    // statement unless an entry is in progress or the search text is empty.
    static void SearchBills(const QAbstractButton *saveButton, QLineEdit *searchEdit, DataSet &query,
                            const QString &sql, const QVariantList &params);
};

} // namespace core
