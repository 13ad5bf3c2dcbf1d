#pragma once
// The operators and organisations window (a modal dialog whose page is chosen
// by SelectCode: 1 new operator, 2 own password, 4 operator list and rights,
// 5 login style and organisations), and the main window's pictures and skin
// files. The pages' database work is in OperatorAdmin and OrganisationAdmin.
#include "Money.h"
#include "OperatorAdmin.h"
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include "SystemNamespace.h"

class QAbstractButton;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace core {
class Grid;
} // namespace core

namespace sys {


class TGG : public QDialog {
    Q_OBJECT
public:
    explicit TGG(QWidget *parent = nullptr);
    ~TGG() override;

    // The main window's 32-pixel pictures 10 to 23 (Images/png32/n.png); a
    // missing file leaves that picture as it is. Pictures 10 on dress the tool bar.
    static void LoadMenuIcons();
    static QIcon MenuIcon(int n);
    // A skin file by its extension: .qss (or .skn) a style sheet for the whole
    // program, .ini a skin index ([mainform] showint) for the main window;
    // others do nothing. True when a skin was loaded.
    static bool LoadSkinFile(const QString &fileName);

    // page codes and captions
    void FormShow();
    static QString PageCaption(int selectCode);
    int Page() const;   // the page shown, as a SelectCode (3 for the rights page, 6 for the organisations)

    // page 1: new operator
    QComboBox *cb1 = nullptr;
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr;
    void b1Click();   // 分配代码
    void b2Click();   // 新增操作员

    // page 2: own password
    QLabel *L3 = nullptr, *L4 = nullptr;
    QLineEdit *e5 = nullptr, *e6 = nullptr, *e7 = nullptr;
    QPushButton *b4 = nullptr, *b5 = nullptr;
    void b4Click();   // 修改登陆密码

    // page 4: operator list
    QComboBox *cb2 = nullptr, *cb3 = nullptr;
    Grid *G1 = nullptr;
    QLineEdit *e8 = nullptr, *e9 = nullptr;
    QCheckBox *c1 = nullptr;
    QPushButton *b6 = nullptr, *b7 = nullptr, *b8 = nullptr, *b9 = nullptr, *b10 = nullptr, *b11 = nullptr;
    void cb2Change();
    void b6Click();   // 修改 / 确定
    void b7Click();   // 删除 / 取消
    void b8Click();   // 自动分配代码
    void b9Click();   // 恢复密码
    void b10Click();  // 分配权限

    // rights page
    OperatorAdmin::RightsPage rights;
    QLabel *L1 = nullptr;
    Grid *Gq = nullptr, *Gr = nullptr, *Go = nullptr;
    QPushButton *b12 = nullptr, *b13 = nullptr, *b14 = nullptr, *b15 = nullptr, *b16 = nullptr, *b17 = nullptr,
                *b18 = nullptr;
    void GroupClick();
    void b18Click();  // 返回操作员选项

    // page 5: login style, then the organisations
    QRadioButton *r1 = nullptr, *r2 = nullptr;
    QPushButton *b19 = nullptr, *b20 = nullptr, *b21 = nullptr, *picture = nullptr;
    void b20Click();  // 确定保存
    Grid *G2 = nullptr;
    QLineEdit *e10 = nullptr, *e11 = nullptr, *e12 = nullptr, *e13 = nullptr, *e14 = nullptr;
    QCheckBox *c2 = nullptr, *c3 = nullptr, *c4 = nullptr;
    QLabel *L2 = nullptr;
    QPushButton *b22 = nullptr, *b23 = nullptr, *b24 = nullptr, *b25 = nullptr;
    void b19Click();  // 进入设置企业架构
    void b22Click();  // 新增 / 确定
    void b23Click();  // 修改 / 取消
    void b24Click();  // 删除
    void b25Click();  // 返回登陆设置窗品

    QStackedWidget *pages = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *buildNewPage();
    QWidget *buildPasswordPage();
    QWidget *buildListPage();
    QWidget *buildRightsPage();
    QWidget *buildStylePage();
    QWidget *buildShopsPage();
    void showPage(int index);
    void showOperatorRow();
    void setListEditing(bool on);
    void showShopRow();
    void setShopEditing(bool on);
    bool listEditing_ = false;
    bool shopEditing_ = false;
    bool newShop_ = false;
    QHash<int, QString> shopNames_;
};

} // namespace sys
