#pragma once
// The operator log window (操作员日志查询): the operators of the own
// organisation, their log lines, a text search over every line, deletions,
// and opening the document whose number ends a line.

#include "DataSet.h"
#include <QWidget>
#include <functional>
#include "SystemNamespace.h"

class QLineEdit;
class QPushButton;

namespace core {
class Grid;
} // namespace core

namespace sys {


// The database side of the window.
namespace OperatorLog {
void OpenOperators(DataSet &q);                  // the own organisation's unless all are seen
void OpenLatest(DataSet &q);                     // the newest 100 lines of those operators
void OpenForOperator(DataSet &q, int userId);    // the newest 1000 lines of one
void Search(DataSet &q, const QString &text);    // up to 1000 lines of every organisation
bool DeleteForOperator(int userId, const QString &name);
bool DeleteAll();
// The document number a log line ends with: the 17 characters before its last one, trimmed.
QString NumberOfLine(const QString &line);
// Opens a document by its number (the settings window's opener; tests put their own).
extern std::function<void(const QString &)> OpenBillByNumber;
} // namespace OperatorLog

class Tczrz : public QWidget {
    Q_OBJECT
public:
    explicit Tczrz(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {980, 560}; }

    void FormCreate();
    void OperatorClick();    // cxGridDBTableView3CellClick
    void b3Click();          // 执行查询
    void b1Click();          // 删除所选操作员所有记录
    void b2Click();          // 删除所有操作记录
    void LogDblClick();      // cxGridDBTableView4DblClick

    DataSet Q1{QStringLiteral("Q1")};   // operators
    DataSet Q2{QStringLiteral("Q2")};   // log lines
    Grid *G1 = nullptr;
    Grid *G2 = nullptr;
    QLineEdit *e1 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr;
};

} // namespace sys
