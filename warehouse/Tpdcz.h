#pragma once
// 盘点采集录入: the file of a hand-held counting device (one scanned bar code
// per line) for one warehouse, summed per code with the product and its stock,
// and a stocktaking sheet generated from it. The scans are kept per workstation.

#include "DataSet.h"
#include <QHash>
#include <QWidget>
#include <functional>
#include "WarehouseNamespace.h"

namespace core { class Grid; }
class QComboBox;
class QIODevice;
class QPushButton;


namespace warehouse {

// The field of a 0-based index of a text split at a one-character separator
// (index 0: the text before the first separator, or the whole text).
QString GetDelimitedField(const QString &text, int index, QChar separator);

// A scanner file's text, read line by line as it is decoded: UTF-8 (with or
// without its mark), UTF-16 LE or BE (with its mark, or told by its zero
// bytes), or else GB 18030 (GBK's superset); a file in none of them is refused.
// A line ends at CR LF, LF or CR, and a break at the end adds no line.
// line gets each line and its 1-based number, and returns false to stop;
// progress gets the bytes read of all, and returns false to cancel.
// False with a message when refused, stopped or cancelled (an empty message).
bool ReadScanFile(QIODevice &in, const std::function<bool(qint64 number, const QString &line)> &line, QString *error,
                  const std::function<bool(qint64 done, qint64 total)> &progress = {});
// The lines of a scanner file in memory; empty with a message when refused.
QStringList ScanFileLines(const QByteArray &bytes, QString *error = nullptr);

// The scans of a file summed per code. A line's code is the text before its
// first "~", untrimmed; lines without a code are skipped and counted.
struct ScanCount {
    QHash<QString, qint64> codes;
    qint64 lines = 0;
    qint64 emptyCodes = 0;
    QString fault;   // the first line that cannot be taken, by its number

    // Adds one line; false (with fault) when its code is longer than a code may be.
    bool add(qint64 number, const QString &line);
    static constexpr int CodeWidth = 50;
};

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

    // The chosen warehouse's 编号 (the list holds the operator's organisation's only); 0 for none.
    int WarehouseId() const;
    void b4Click();
    // Reads a scanner file, with progress and 取消, and imports it.
    bool ImportFile(const QString &path);
    // The import of the file's lines; false when refused or failed (its message shown).
    bool Import(const QStringList &lines);
    // The import of summed scans, all or nothing; progress: codes written of
    // all, false cancels (nothing is written then).
    bool Import(const ScanCount &scans, const std::function<bool(qint64, qint64)> &progress = {});
    // The generation; returns the new sheet's number, or empty.
    QString b2Click();
};

} // namespace warehouse
