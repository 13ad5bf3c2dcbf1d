#pragma once
// 盘点采集录入: the file of a hand-held counting device (one scanned bar code
// per line) for one warehouse, summed per code with the product and its stock,
// and a stocktaking sheet generated from it. The scans are kept per workstation.

#include "DataSet.h"
#include <QWidget>
#include "WarehouseNamespace.h"

namespace core { class Grid; }
class QComboBox;
class QPushButton;


namespace warehouse {

// The field of a 0-based index of a text split at a one-character separator
// (index 0: the text before the first separator, or the whole text).
QString GetDelimitedField(const QString &text, int index, QChar separator);
// The lines of a scanner file: UTF-8 when it is valid UTF-8, else GBK; a line
// ends at CR LF, LF or CR, and a break at the end adds no line.
QStringList ScanFileLines(const QByteArray &bytes);

class Tpdcz : public QWidget {
    Q_OBJECT
public:
    explicit Tpdcz(QWidget *parent = nullptr);
    ~Tpdcz() override;

    DataSet codes{QStringLiteral("Q1")};   // the imported codes with product and stock
    QComboBox *f1 = nullptr;               // the warehouse
    QPushButton *b4 = nullptr;             // 请取盘点机生成文件(TXT)
    QPushButton *b2 = nullptr;             // 自动生成最新盘点数据
    Grid *gv1 = nullptr;

    int WarehouseId() const;
    void b4Click();
    // The import of the file's lines; false when refused or failed (its message shown).
    bool Import(const QStringList &lines);
    // The generation; returns the new sheet's number, or empty.
    QString b2Click();
};

} // namespace warehouse
