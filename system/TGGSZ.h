#pragma once
// The system settings window: a modal dialog whose page is chosen by
// SelectCode (1 initialisation, 2 workstations, 3 basic settings, 4 the print
// template store). Each page's database work lives outside the widgets.

#include "SystemInit.h"
#include "TemplateStore.h"
#include "WorkstationAdmin.h"
#include <QDialog>
#include "SystemNamespace.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace core {
class Grid;
class DataSet;
} // namespace core

namespace sys {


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

    // page 1: initialisation and clearing
    QCheckBox *k1 = nullptr, *k2 = nullptr, *k3 = nullptr, *k4 = nullptr, *k5 = nullptr, *k6 = nullptr, *k7 = nullptr,
              *k8 = nullptr, *k9 = nullptr;
    QGroupBox *keepPanel = nullptr, *clearPanel = nullptr;
    QPushButton *t1 = nullptr, *t2 = nullptr, *t3 = nullptr;
    QPushButton *b7 = nullptr, *b8 = nullptr, *b9 = nullptr, *b10 = nullptr, *b11 = nullptr;
    SystemInit::Keep Keep() const;
    void SetKeep(const SystemInit::Keep &k);
    void ShowLockState(bool locked);
    void t1Click();    // 执行初始化
    void t2Click();    // 恢复初始设置
    void t3Click();    // 备份数据库
    void b11Click();   // 选择全部(打勾的数据将会保留)

    // page 2: workstations
    WorkstationAdmin::Machines machines;
    Grid *G2 = nullptr;
    QPushButton *b12 = nullptr, *b13 = nullptr, *b14 = nullptr, *b15 = nullptr;

    // page 3: basic settings
    QGroupBox *settingsBox = nullptr;
    QLineEdit *e3 = nullptr, *e4 = nullptr, *e5 = nullptr;   // run mode, machine number, currency symbol
    QComboBox *d1 = nullptr, *d2 = nullptr, *d3 = nullptr, *d4 = nullptr, *d5 = nullptr, *d6 = nullptr, *d7 = nullptr,
              *d8 = nullptr;
    QSpinBox *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr;
    QCheckBox *x1 = nullptr, *x2 = nullptr, *x3 = nullptr, *x4 = nullptr, *x5 = nullptr, *x6 = nullptr, *x7 = nullptr;
    QPushButton *b16 = nullptr, *b17 = nullptr;
    BasicSettings::Values SettingsValues() const;
    void LoadSettings();
    void b16Click();   // 保存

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

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *buildTemplatePage();
    QWidget *buildInitPage();
    QWidget *buildMachinesPage();
    QWidget *buildSettingsPage();
    void fillLookup(QComboBox *box, DataSet &q, const QString &textField, int current);
    bool keepAllNext_ = true;
};

} // namespace sys
