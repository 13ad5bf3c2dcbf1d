/*
 * Runs the login dialog and holds the static services other windows use after login. Each
 * programmatic show connects according to G.RunMode. Local and network modes read the account-set
 * catalogue and the operators of the selected set. Internet mode reaches a probe database and then
 * G.DbName. The operator is found by list or by code, and the password is checked with a growing
 * pause after wrong tries. On success the operator is copied into G, DM gets the account's
 * address, and the login session is closed. Then the organisation settings, money formats,
 * organisation filters and workstation approval are loaded in that order. The window title serves
 * as the logged-in flag.
 */
#include "Tlogin.h"
#include "PickTarget.h"
#include "FloatFormat.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "Messages.h"
#include "OperatorPassword.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include "ProgramEnd.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>
#include "WindowSession.h"
#include "SystemNamespace.h"

namespace sys {

// Points at the first login form constructed; the destructor clears it only when it still points
// at that form.
Tlogin *login = nullptr;

// Not const: other code can change these names before FormShow builds the addresses from the
// settings.
QString Tlogin::CatalogName = QString::fromLatin1(CatalogDb);
QString Tlogin::ProbeName = QString::fromLatin1(PrimaryAccountDb);

namespace {

const char *const FirstCaption = "系统操作登陆平台";
const char *const AgainCaption = "更换操作员";

QString dateText(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The banner of the form when Images/Bmp/1.jpg is not installed.
QPixmap drawnBanner(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x5d, 0x9c, 0xdb));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 255, 40));
    // Draws faint diagonals every 18 pixels. Starting at minus the height lets them reach the left
    // corner too: for 440×110, x runs from -110 up to 439.
    for (int x = -size.height(); x < size.width(); x += 18)
        p.drawLine(x, size.height(), x + size.height(), 0);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(24, 18, size.width() - 48, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("恒远通企业管理程序"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(26, 68, size.width() - 48, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("进销存 · 仓库 · 财务 · 售后服务"));
    return pm;
}

} // namespace

Tlogin::Tlogin(QWidget *parent) : QDialog(parent)
{
    // the libraries reach the login and the main window through the session
    WindowSession::Install();
    setObjectName(QStringLiteral("login"));
    setWindowTitle(QString::fromUtf8(FirstCaption));
    // Later forms do not replace the global pointer.
    if (!login)
        login = this;
    // FormCreate
    G.AccountListLoaded = 0;

    // The fixed size is also the size of the banner drawn when no picture file loads.
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setFixedSize(440, 110);
    picture->setScaledContents(true);

    e_zt = new QComboBox(this);
    e_zt->setObjectName(QStringLiteral("e_zt"));
    e_username = new QComboBox(this);
    e_username->setObjectName(QStringLiteral("e_username"));
    e_dm = new QLineEdit(this);
    e_dm->setObjectName(QStringLiteral("e_dm"));
    e_password = new QLineEdit(this);
    e_password->setObjectName(QStringLiteral("e_password"));
    e_password->setEchoMode(QLineEdit::Password);
    b4 = new QPushButton(QStringLiteral("登陆"), this);
    b4->setObjectName(QStringLiteral("b4"));
    b5 = new QPushButton(QStringLiteral("关闭"), this);
    b5->setObjectName(QStringLiteral("b5"));
    // Enter belongs to the edits: it must not also press a default button
    for (QPushButton *b : {b4, b5}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
    }

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const QStringList labels = {QStringLiteral("登陆账套："), QStringLiteral("操作人员："), QStringLiteral("操作代码："),
                                QStringLiteral("登陆密码：")};
    QWidget *fields[] = {e_zt, e_username, e_dm, e_password};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0, Qt::AlignRight);
        fields[i]->setMinimumWidth(230);
        grid->addWidget(fields[i], i, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b4);
    buttons->addWidget(b5);
    buttons->addStretch();
    auto *form = new QVBoxLayout;
    form->setContentsMargins(60, 18, 60, 18);
    form->addLayout(grid);
    form->addSpacing(8);
    form->addLayout(buttons);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(picture);
    root->addLayout(form);
    setFixedSize(440, 330);

    // Refills of e_zt in ConnectLocal and ConnectRemote happen with signals blocked, so they never
    // load an account set through e_ztChange.
    connect(e_zt, &QComboBox::currentIndexChanged, this, [this] {
        if (!e_zt->signalsBlocked())
            e_ztChange();
    });
    // Enter in the code edit looks up the operator's name; Enter in the password edit tries the
    // login.
    connect(e_dm, &QLineEdit::returnPressed, this, &Tlogin::e_dmKeyPress);
    connect(e_password, &QLineEdit::returnPressed, this, &Tlogin::b4Click);
    connect(b4, &QPushButton::clicked, this, &Tlogin::b4Click);
    connect(b5, &QPushButton::clicked, this, &Tlogin::b5Click);
}

Tlogin::~Tlogin()
{
    if (login == this)
        login = nullptr;
}

bool Tlogin::LoggedIn() const
{
    // LoginSucceeded switches the title to the second caption, so the title alone tells whether
    // anyone has logged in.
    return windowTitle() == QString::fromUtf8(AgainCaption);
}

QString Tlogin::PasswordHash(const QString &password)
{
    return OperatorPassword::Hash(password);
}

bool Tlogin::PasswordMatches(const QString &stored, const QString &password)
{
    return OperatorPassword::Matches(stored, password);
}

void Tlogin::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only shows the program asks for reconnect and reset the form, not shows the window system
    // makes, such as a restore.
    if (!e->spontaneous())
        FormShow();
}

void Tlogin::closeEvent(QCloseEvent *e)
{
    // before the first login, closing the form ends the program
    if (!LoggedIn())
        ProgramEnd::Terminate();
    // not the dialog's own handling: it would reject(), which closes again
    e->accept();
}

void Tlogin::reject()
{
    // Esc would call reject(); routing it through close() makes closeEvent decide whether the
    // program ends.
    close();
}

void Tlogin::FormShow()
{
    // 1. the picture
    const QString pic = G.BmpDir + QStringLiteral("1.jpg");
    QPixmap pm;
    // Falls back to the drawn banner both when the file is missing and when it cannot be decoded.
    if (!QFileInfo::exists(pic) || !pm.load(pic))
        pm = drawnBanner(picture->size());
    picture->setPixmap(pm);

    // 2. the connection by run mode
    bool ok = false;
    if (G.RunMode == QStringLiteral("单机") || G.RunMode == QStringLiteral("局域网")) {
        ok = ConnectLocal();
    } else if (G.RunMode == QStringLiteral("互联网")) {
        ok = ConnectRemote();
    } else {
        // an unknown run mode: no server, nobody can log in
        operators_ = {};
        e_username->clear();
        ok = true;
    }
    // The failure has already been reported and the end of the program requested.
    if (!ok)
        return;
    // 3-4. the code edit
    if (e_dm->isEnabled()) {
        e_dm->clear();
        e_dm->setFocus();
    }
    e_username->setCurrentIndex(-1);
    SetCodeEntry();
}

// With loginByCode equal to -1, operators must type their code. The name list stays empty until
// e_dmKeyPress adds the name the code belongs to. Otherwise the code edit is disabled with a
// notice and the name is picked from the list.
void Tlogin::SetCodeEntry()
{
    if (operators_.loginByCode == -1) {
        e_username->clear();
        e_dm->setEnabled(true);
        e_dm->setText(QStringLiteral("请输入操作员代码"));
        e_dm->setFocus();
        e_dm->selectAll();
    } else {
        e_dm->setText(QStringLiteral("选择登陆  无需输入"));
        e_dm->setEnabled(false);
        e_username->setFocus();
    }
}

void Tlogin::ShowOperators()
{
    e_username->clear();
    if (operators_.loginByCode != -1)
        e_username->addItems(operators_.names);
    e_username->setCurrentIndex(-1);
}

bool Tlogin::ConnectLocal()
{
    // Cleared first, so a failure leaves no operators or database from an earlier set.
    operators_ = {};
    e_username->clear();
    e_password->clear();
    chosenDb_.clear();
    chosenName_.clear();

    QList<LoginSession::AccountSet> sets;
    QDateTime serverNow;
    const ServerAddress catalog = TDM::AddressFromSettings(CatalogName);
    try {
        session_.OpenCatalog(catalog);
        sets = session_.AccountSets();
        // The catalogue's clock is read only outside single-user mode, where dates are compared.
        if (G.RunMode != QStringLiteral("单机"))
            serverNow = session_.CatalogNow();
    } catch (const DbError &e) {
        // the reason stays out of the message: it would name the login
        const QString tls = TlsRefusal(catalog, e.text);
        Messages::ShowInfo(!tls.isEmpty() ? tls : QStringLiteral("(1)连接主机服务器失败~!请检查主机服务器是否已经启动，程序将会停止运行。"));
        ProgramEnd::Terminate();
        return false;
    }

    // Blocked so that filling the list does not open each set through e_ztChange.
    e_zt->blockSignals(true);
    e_zt->clear();
    for (const LoginSession::AccountSet &s : sets)
        e_zt->addItem(s.name, s.code);
    e_zt->setCurrentIndex(sets.isEmpty() ? -1 : 0);
    e_zt->blockSignals(false);
    // From here on, e_ztChange reacts to the operator changing the set.
    G.AccountListLoaded = 1;

    if (G.RunMode != QStringLiteral("单机")) {
        G.ServerNow = serverNow;
        G.ServerDateText = dateText(QDate::currentDate());
        if (!ConfirmServerDate(serverNow.date(), QDate::currentDate()))
            return false;
    }
    // the set shown is the set connected
    if (!sets.isEmpty())
        LoadAccountSet(sets.first().name);
    return true;
}

// The set's database code is the item data of the entry with that name. 企业账套 falls back to the
// primary account database when its code is empty. A missing code is thrown so it takes the same
// message path as a failed connection. On failure the session is closed, the operators stay empty
// and false is returned.
bool Tlogin::LoadAccountSet(const QString &name)
{
    operators_ = {};
    e_username->clear();
    chosenDb_.clear();
    chosenName_.clear();
    QString code;
    const int i = e_zt->findText(name);
    if (i >= 0)
        code = e_zt->itemData(i).toString().trimmed();
    if (code.isEmpty() && name == QStringLiteral("企业账套"))
        code = QString::fromLatin1(PrimaryAccountDb);
    try {
        if (code.isEmpty())
            throw DbError(QStringLiteral("no database for the account set"));
        session_.OpenAccount(TDM::AddressFromSettings(code));
        operators_ = session_.ListOperators();
    } catch (const DbError &) {
        session_.Close();
        Messages::ShowInfo(QStringLiteral("(2)连接账套数据库错误~!请检查账套【") + name + QStringLiteral("】是否存在，或选择其它账套登陆。"));
        return false;
    }
    // Kept only on success; LoginSucceeded copies them into G.AccountDb and G.AccountName.
    chosenDb_ = code;
    chosenName_ = name;
    ShowOperators();
    return true;
}

// Internet mode has no set list: e_zt stays empty and chosenDb_ stays empty, so G.AccountDb ends
// up empty as well.
bool Tlogin::ConnectRemote()
{
    operators_ = {};
    e_username->clear();
    e_password->clear();
    e_zt->blockSignals(true);
    e_zt->clear();
    e_zt->blockSignals(false);
    chosenDb_.clear();
    chosenName_.clear();

    // the address is built from the settings at every show
    QDateTime serverNow;
    const ServerAddress probe = TDM::AddressFromSettings(ProbeName);
    try {
        session_.OpenCatalog(probe);
        serverNow = session_.CatalogNow();
    } catch (const DbError &e) {
        // a server that answers but cannot prove its name is not a wrong address
        const QString tls = TlsRefusal(probe, e.text);
        Messages::ShowInfo(!tls.isEmpty() ? tls : QStringLiteral("(3)远程服务器IP地址错误~!请查找你的服务器主机IP地址并进行修改。"));
        ProgramEnd::Terminate();
        return false;
    }
    G.ServerNow = serverNow;
    // The date is confirmed before the account database is opened.
    if (!ConfirmServerDate(serverNow.date(), QDate::currentDate()))
        return false;
    try {
        session_.OpenAccount(TDM::AddressFromSettings(G.DbName));
        operators_ = session_.ListOperators();
    } catch (const DbError &) {
        // never the connection text: it carries the login and its password
        Messages::ShowInfo(QStringLiteral("(4)连接远程数据库错误~!请联系我们技术人员。"));
        ProgramEnd::Terminate();
        return false;
    }
    ShowOperators();
    return true;
}

bool Tlogin::ConfirmServerDate(const QDate &server, const QDate &local)
{
    if (G.RunMode == QStringLiteral("单机") || server == local)
        return true;
    // Cancelling the question ends the program; any other answer lets the login continue with
    // differing dates.
    if (Messages::AskCancelled(G.RunMode + QStringLiteral("主机服务器日期是:") + dateText(server) + QStringLiteral(", 本机日期是：")
                            + dateText(local) + QStringLiteral(" 两机日期不相符！")
                            + QStringLiteral("为免操作错误，请检查主机日期和本机日期是否正确~!"))) {
        ProgramEnd::Terminate();
        return false;
    }
    return true;
}

void Tlogin::e_ztChange()
{
    // In internet mode, or before ConnectLocal has filled the list, a change of set is ignored.
    if (G.RunMode == QStringLiteral("互联网") || G.AccountListLoaded != 1)
        return;
    LoadAccountSet(e_zt->currentText());
    // Called after loading, since the new set's loginByCode may switch between code and list
    // entry.
    SetCodeEntry();
}

void Tlogin::e_dmKeyPress()
{
    QString name;
    try {
        // Without an open account the name stays empty and the code is reported as wrong.
        if (session_.AccountOpen())
            name = session_.NameByCode(e_dm->text());
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return;
    }
    if (name.isEmpty()) {
        Messages::ShowInfo(QStringLiteral("代码不正确，请重新输入！"));
        e_dm->setFocus();
        e_dm->selectAll();
        return;
    }
    // In code mode the list starts empty, so the found name is added and selected.
    int i = e_username->findText(name);
    if (i < 0) {
        e_username->addItem(name);
        i = e_username->count() - 1;
    }
    e_username->setCurrentIndex(i);
    e_password->setFocus();
}

void Tlogin::b4Click()
{
    const QString name = e_username->currentText().trimmed();
    if (name.isEmpty()) {
        Messages::current().titled(QStringLiteral("操作提示!"), QStringLiteral("请选择操作人员或输入通行代码!"));
        if (e_dm->isEnabled())
            e_dm->setFocus();
        return;
    }
    if (e_password->text().isEmpty())
        e_password->setText(QStringLiteral("0"));
    try {
        std::optional<LoginSession::Operator> op;
        // Without an open account op stays empty, and the operator sees the wrong-password
        // message.
        if (session_.AccountOpen()) {
            // wrong passwords in a row make the next try wait, longer each time
            PauseBeforeTry(OperatorPassword::PauseMs(session_.WrongTries(name)));
            op = session_.Verify(name, e_password->text());
        }
        if (!op) {
            // the operator logged in before stays logged in
            Messages::ShowInfo(QStringLiteral("密码错误,请重新输入正确密码!"));
            e_password->setFocus();
            e_password->selectAll();
            return;
        }
        // Called inside the try, so a DbError from loading the organisation also ends the program.
        LoginSucceeded(*op);
    } catch (const DbError &) {
        Messages::ShowInfo(QStringLiteral("系统登陆不成功,程序将会自动关闭,请联系我们的技术人员~!"));
        ProgramEnd::Terminate();
    }
}

void Tlogin::PauseBeforeTry(int ms)
{
    // Records the clamped pause for LastPauseMs(); a zero or negative pause checks at once.
    lastPauseMs_ = qMax(ms, 0);
    if (ms <= 0)
        return;
    // the window stays painted; nothing can be pressed meanwhile
    b4->setEnabled(false);
    e_password->setEnabled(false);
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    // A local loop that leaves out user input keeps the window painted, while the disabled
    // controls make the wait visible.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    b4->setEnabled(true);
    e_password->setEnabled(true);
}

void Tlogin::b5Click()
{
    close();
}

void Tlogin::LoginSucceeded(const LoginSession::Operator &op)
{
    // Set first, so LoggedIn() is true from here and closing the form no longer ends the program.
    setWindowTitle(QString::fromUtf8(AgainCaption));
    setResult(QDialog::Accepted);
    hide();
    e_password->clear();

    // only now, with the password right, the session becomes this operator's
    G.OperatorName = op.name;
    G.OperatorId = op.userId;
    G.OperatorShopId = op.shopId;
    G.ShopIdText = QString::number(op.shopId);
    // In internet mode the account database comes from G.DbName, not from a chosen set.
    G.AccountDb = G.RunMode == QStringLiteral("互联网") ? QString() : chosenDb_;
    G.AccountName = chosenName_;
    G.LoginByCode = operators_.loginByCode;
    G.VerifyWorkstations = operators_.verifyWorkstations;
    if (DM)
        DM->SetBusinessAddress(session_.AccountAddress());
    session_.Close();

    // The order matters: the filters use ShopIdText and the sharing flags loaded here, and the
    // formats use the currency settings.
    LoadOrganisation();
    BuildShopFilters();
    if (Main)
        Main->ShowLoginCaption();
    else
        Messages::setTitle(QStringLiteral("【") + G.ShopName + QStringLiteral("】"));
    // False means the program is ending, so the main window is not shown.
    if (!CheckWorkstation())
        return;
    // After a change of operator the main window is already visible and is left as it is.
    if (Main && !Main->isVisible())
        Main->FormShow();
}

void Tlogin::LoadOrganisation()
{
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select * from 企业体系 where shopid=?"), {G.OperatorShopId});
    // Without the organisation's row no setting can be loaded; the DbError reaches b4Click, which
    // ends the program.
    if (!q.next())
        throw DbError(QStringLiteral("the operator's organisation has no settings row"));
    const QSqlRecord r = q.record();
    // Reads a named column of the row, as an integer or as trimmed text.
    auto num = [&](const char *n) { return Sql::toInt(r.value(QString::fromLatin1(n))); };
    auto str = [&](const char *n) { return r.value(QString::fromLatin1(n)).toString().trimmed(); };
    G.CollectDays = num("skqx");
    G.PayDays = num("fkqx");
    G.RepairDays = num("wxqx");
    G.BarcodePrefix = str("zdtm");
    G.CurrencySymbol = str("hbstr");
    G.MoneyDecimals = num("hbws");
    G.ContactsShared = num("lxrgxint");
    G.GoodsShared = num("spgxint");
    G.PackageMode = num("kdfsint");
    G.ReportsInDb = num("gxbaostr");
    G.DefaultWareId = num("wareid");
    G.DefaultBankId = num("bankid");
    G.DefaultEmpId = num("empid");
    G.DefaultCusId = num("cusid");
    G.DefaultProvId = num("provid");
    G.DefaultDeparId = num("deparid");
    G.ShopName = str("shop");
    G.ShopPhone = str("phone");
    G.ShopAddress = str("address");
    // Built last because the formats depend on CurrencySymbol and MoneyDecimals read just above.
    BuildMoneyFormats();
}

void Tlogin::BuildShopFilters()
{
    // For ShopIdText "5" this is " and shopid=5"; a shared flag that is not 0 drops the filter for
    // goods or contacts.
    const QString own = QStringLiteral(" and shopid=") + G.ShopIdText;
    G.GoodsShopFilter = G.GoodsShared != 0 ? QString() : own;
    G.ContactShopFilter = G.ContactsShared != 0 ? QString() : own;
    // Operator 1000, or any holder of right 234, sees every organisation.
    const bool all = G.OperatorId == 1000
                     || Sql::scalar(DM->CON1(), QStringLiteral("select 1 from gyqxmx where gyno=? and qxno=? limit 1"),
                                    {G.OperatorId, 234})
                            .isValid();
    G.SeeAllShops = all ? 1 : 0;
    // The filters keep a leading and trailing space so they can be pasted into SQL text; seeing
    // everything gives a single space.
    G.ShopAndFilter = all ? QStringLiteral(" ") : QStringLiteral(" and shopid=") + G.ShopIdText + QStringLiteral(" ");
    G.ShopWhereFilter = all ? QStringLiteral(" ") : QStringLiteral(" where  shopid=") + G.ShopIdText + QStringLiteral(" ");
}

void Tlogin::BuildMoneyFormats()
{
    const int n = G.MoneyDecimals;
    // with no decimals the grid format keeps its previous value
    if (n >= 1)
        G.MoneyFormatN = FloatFormat::plainPattern(G.CurrencySymbol, n);
    G.MoneyFormatSigned = FloatFormat::signedPattern(G.CurrencySymbol, n);
    // MoneyFormat always has two decimals, whatever the organisation's setting.
    G.MoneyFormat = FloatFormat::plainPattern(G.CurrencySymbol, 2);
}

bool Tlogin::CheckRight(int right)
{
    if (G.OperatorId == 1000)
        return true;
    const QVariant held = Sql::scalar(DM->CON1(), QStringLiteral("select 1 from gyqxmx where gyno=? and qxno=? limit 1"),
                                      {G.OperatorId, right});
    // Any row returned means the right is held.
    if (held.isValid())
        return true;
    QSqlQuery q = Sql::exec(DM->CON1(), QStringLiteral("select 明细,组别名称,编号,排列 from 权限组别VIEW where 编号=?"), {right});
    QString name, group, code, order;
    // When the view has no row for the right, the message still appears, with empty fields.
    if (q.next()) {
        name = q.value(0).toString();
        group = q.value(1).toString();
        code = q.value(2).toString();
        order = q.value(3).toString();
    }
    Messages::ShowInfo(QStringLiteral("需增加权限：【组别：") + group + QStringLiteral("】-【权限明细：") + name
                    + QStringLiteral("】【代码：") + code + QStringLiteral("】") + QStringLiteral("【排列序号：") + order
                    + QStringLiteral("】,请与管理员联系获取相应权限~!"));
    return false;
}

} // namespace sys
