#pragma once
// The one window of the database platform tool: the account-set list and the
// buttons that install, attach, create, rename, delete, back up and restore
// sets. The work itself is AccountSetPlatform's.

#include "AccountSetPlatform.h"
#include <QWidget>
#include <functional>
#include <memory>
#include "ToolsNamespace.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;


namespace tools {

namespace bexwell {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Reads the local settings for the platform's configuration.
    explicit TForm1(QWidget *parent = nullptr);
    // A given configuration (the window title still comes from the local file when there is one).
    explicit TForm1(const PlatformConfig &config, QWidget *parent = nullptr);
    ~TForm1() override;

    AccountSetPlatform &Platform() { return *platform_; }

    // The file choices of backup and restore; tests answer them without a dialog.
    std::function<QString(const QString &proposed)> AskBackupFile;
    std::function<QString(const QString &folder)> AskRestoreFile;

    void FormShow();
    void B7Click();
    void g3CellClick(int row);
    void bxzClick();
    void bxgClick();
    void bccClick();
    void b1Click();
    void b2Click();
    void b3Click();
    void bsSkinButton1Click();
    void b5Click();

    QLabel *Title = nullptr, *Version = nullptr, *Step3Host = nullptr;
    QTableWidget *g3 = nullptr;
    QLineEdit *e1 = nullptr;   // 账套名称
    QLineEdit *e2 = nullptr;   // 账套代码
    QPushButton *B7 = nullptr, *bsSkinButton1 = nullptr, *bxz = nullptr, *bxg = nullptr, *bcc = nullptr;
    QPushButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b5 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void build();
    void fillGrid();
    void followCursor(int row);
    // Runs an operation; a server error shows as its own message.
    void guarded(const std::function<void()> &work);

    std::unique_ptr<AccountSetPlatform> platform_;
    bool shown_ = false;
};

} // namespace bexwell

} // namespace tools
