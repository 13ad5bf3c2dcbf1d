#pragma once
// The system settings window: a modal dialog whose page is chosen by
// SelectCode (1 initialisation, 2 workstations, 3 basic settings, 4 the print
// template store). Each page's database work lives outside the widgets.

#include "TemplateStore.h"
#include <QDialog>

class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TGGSZ : public QDialog {
    Q_OBJECT
public:
    explicit TGGSZ(QWidget *parent = nullptr);

    // The page of SelectCode, its caption and its data.
    void FormShow();
    static QString PageCaption(int selectCode);

    // Opens a document in its own form by its number (17 or 12 characters,
    // the first two naming the kind); needs no open settings window.
    static void OpenBillByNumber(const QString &number);
    // The form class of a number's kind; empty for numbers of no kind.
    static QString BillClassForNumber(const QString &number);

    // page 4: the print template store
    TemplateStore store;
    QLineEdit *e1 = nullptr;       // search text
    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr, *b5 = nullptr, *b6 = nullptr;
    Grid *G1 = nullptr;
    QStackedWidget *pages = nullptr;

    void b1Click();   // 查询
    void b2Click();   // 新增
    void b3Click();   // 导入
    void b4Click();   // 删除
    void b5Click();   // 预览
    void e1Change();

private:
    QWidget *buildTemplatePage();
    QWidget *buildPlainPage(int selectCode);
};
