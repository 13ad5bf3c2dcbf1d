#pragma once
// The database side of the operators window: new operators, the own
// password, the operator list (change, delete, password reset) and the grant
// of rights. Every change and its log line stand or fall together; messages
// and questions go through TMain, so tests run all of it without a window.

#include "DataSet.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include "SystemNamespace.h"

namespace sys {

namespace OperatorAdmin {

// The box a refused entry sends the focus to.
enum class Field { None, Shop, Code, Name, Password, Confirm, OldPassword, Stop };

// Rights that the bulk grants never give: they are granted one by one.
inline constexpr int HighRights[] = {11, 44, 234, 38, 39, 235};

// A login code: a random whole number from 0 up to, not including, 1410065407.
QString RandomLoginCode();

// The organisations an operator may be put in (his own unless he sees all).
QStringList ShopNames();
int ShopIdOf(const QString &shop);      // 0 when there is none of that name
QString ShopNameOf(int shopId);

// 新增操作员
struct NewOperator {
    QString shop, code, name, password, confirm;
};
// The checks of the page in their order; the refusal is shown.
Field CheckNewOperator(const NewOperator &op);
// Asks, then adds the operator with its log line. True when added.
bool AddOperator(const NewOperator &op);

// 修改登陆密码 of the logged-in operator, who confirms the old password.
struct PasswordChange {
    QString oldPassword, password, confirm;
};
Field CheckPasswordChange(const PasswordChange &c);
bool ChangeOwnPassword(const PasswordChange &c);

// The operator list: QUser of the data module, stopped operators hidden, of
// the operator's own organisation unless he sees all; a chosen organisation
// shows all of its operators.
void OpenOperatorList();
void FilterOperatorList(int shopId);

// 修改: the current row of QUser with new values.
struct OperatorEdit {
    QString name, code, shop;
    bool stop = false;
};
Field CheckOperatorEdit(const DataSet &q, const OperatorEdit &e);
// Asks, then writes the row (QUser must be in its edit state; a failure leaves it there).
bool SaveOperator(DataSet &q, const OperatorEdit &e);

bool DeleteOperator(int userId, const QString &name);
bool ResetPassword(int userId, const QString &name);

// The rights page: groups, the rights of the chosen group and the
// operator's rights in that group.
class RightsPage {
public:
    RightsPage();
    DataSet groups{QStringLiteral("Qgroups")};
    DataSet rights{QStringLiteral("Qrights")};
    DataSet owned{QStringLiteral("Qowned")};
    int userId = 0;
    QString name;
    int group = 0;

    void Open(int userId, const QString &name);
    void ChooseGroup(int group);
    void Reload();

    bool GrantCurrent();     // 增加单项权限: the current right of the group
    bool RevokeCurrent();    // 删除单项权限: the current owned right
    bool GrantGroup();
    bool RevokeGroup();
    bool GrantAll();
    bool RevokeAll();
};

// The statements of the grants alone, on a connection, inside the caller's transaction.
void GrantGroupRows(QSqlDatabase db, int userId, int group);
void RevokeGroupRows(QSqlDatabase db, int userId, int group);
void GrantAllRows(QSqlDatabase db, int userId);
void RevokeAllRows(QSqlDatabase db, int userId);

} // namespace OperatorAdmin

} // namespace sys
