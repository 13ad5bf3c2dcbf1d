#pragma once
// The navigation window: large buttons grouped by business area, each running
// the main window's menu item, so rights and ways of opening are the menu's.

#include <QString>
#include <QWidget>
#include <vector>
#include "SystemNamespace.h"

class QLabel;
class QStackedWidget;
class QListWidget;


namespace sys {

class TDH : public QWidget {
    Q_OBJECT
public:
    struct Button {
        const char *caption;
        const char *item;   // object name of the main window's menu item or tool button
    };
    struct Area {
        const char *name;
        std::vector<Button> buttons;
    };
    static const std::vector<Area> &Areas();
    // "客户档案" -> "客 户 档 案"
    static QString Spaced(const QString &caption);

    explicit TDH(QWidget *parent = nullptr);
    ~TDH() override;

    void ShowArea(const QString &area);
    QString CurrentArea() const;
    int Style() const { return style_; }
    void SetStyle(int style);
    // 更换欢迎界面肤色: the next of the three styles, kept in data/main.ini.
    void NextStyle();
    void LoadBackground();
    // 返回企业登陆欢迎页面: shows or hides the application menu.
    void ToggleMenu();
    // In front of the other forms, or behind them: maximised in front, and the
    // main window's navigation button offered only while it is behind.
    void Activated(bool active);

    QLabel *greeting = nullptr;
    QListWidget *menu = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void applyStyle();
    QStackedWidget *pages_ = nullptr;
    QWidget *top_ = nullptr;
    int style_ = 0;
    bool watchingActivation_ = false;
    QPixmap background_;
};

} // namespace sys
