#include "Session.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Messages.h"
#include "PickTarget.h"
#include <QDialog>
#include <QMetaObject>
#include <QWidget>

namespace core {

namespace {

// Before the program's windows are there: no right, no main window.
class EmptySession : public Session {
protected:
    bool checkRight(int) override { return false; }
    QWidget *mainWindow() override { return nullptr; }
    QWidget *openForm(const QString &) override { return nullptr; }
    void openBillByNumber(const QString &) override {}
    QLineEdit *quickSearchBox() override { return nullptr; }
    void runMenuItem(const QString &) override {}
    void showToolBar() override {}
};

EmptySession emptySession;
Session *installed = &emptySession;

} // namespace

Session &Session::current()
{
    return *installed;
}

void Session::install(Session *session)
{
    installed = session ? session : &emptySession;
}

QString Session::OwnShopCondition(const QString &head, QVariantList &params)
{
    if (G.SeeAllShops)
        return {};
    params << G.OperatorShopId;
    return head + QStringLiteral("shopid=?");
}

void Session::SetDefaultScope()
{
    G.ScopeShopId = G.SeeAllShops == 1 ? 0 : G.OperatorShopId;
}

void Session::SetDefaultScopeFilter()
{
    SetDefaultScope();
}

void Session::ShowScopeDialog(int code)
{
    G.SelectCode = code;
    if (current().mainWindow()) {
        current().openForm(QStringLiteral("Tjgxz"));
        return;
    }
    if (FormRegistry::ActivateForm(QStringLiteral("Tjgxz")))
        return;
    if (auto *d = qobject_cast<QDialog *>(FormRegistry::Create(QStringLiteral("Tjgxz"), nullptr))) {
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->exec();
    }
}

void Session::ShowSelectDialog(int code, PickTarget *target)
{
    G.SelectCode = code;
    Picking::Begin(code, target);
    QWidget *w = FormRegistry::FindForm(QStringLiteral("TGGXZ"));
    if (!w)
        w = FormRegistry::Create(QStringLiteral("TGGXZ"), current().mainWindow());
    if (!w) {
        Messages::ShowInfo(Messages::NotInstalledText());
        return;
    }
    // modeless; the dialog sets itself up for the code when shown, and is told
    // when another caller takes over while it is open
    const bool wasOpen = w->isVisible();
    w->show();
    w->raise();
    w->activateWindow();
    if (wasOpen)
        QMetaObject::invokeMethod(w, "CallerChanged");
}

void Session::ShowSerialNumbers(const QString &billNo, const QString &productName, qint64 quantity, int mode, int productId)
{
    G.TmpText1 = billNo;
    G.TmpText2 = productName;
    G.TmpMoney = Money::fromInt(quantity);
    G.SelectCode = mode;
    G.TmpNum = productId;
    const QString cls = QStringLiteral("TXlh");
    QWidget *w = nullptr;
    if (current().mainWindow()) {
        w = current().openForm(cls);
    } else if (FormRegistry::ActivateForm(cls)) {
        w = FormRegistry::FindForm(cls);
    } else if ((w = FormRegistry::Create(cls, nullptr))) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    } else {
        Messages::ShowInfo(Messages::NotInstalledText());
        return;
    }
    // an open window is loaded again for the line it is called for now, so
    // serials are never recorded against the line it was opened for before
    if (w && w->metaObject()->indexOfMethod("FormShow()") >= 0)
        QMetaObject::invokeMethod(w, "FormShow");
}


} // namespace core
