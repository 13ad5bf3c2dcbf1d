#pragma once
// The program-wide values that every form reads: set at start-up from the local
// settings, at login from the operator and his organisation, and by the server
// time read that precedes every save.

#include "Money.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace core {

struct Globals {
    // start-up (local settings)
    QString AppDir;              // with a trailing '/'
    QString BmpDir;
    QString IniPath;
    Money DefaultDiscount = Money::fromInt(100);
    QDate MonthStartDate;
    QString LocalDbPath;         // the local settings file (stands for the Jet connection string)
    QString LocalDbPassword = QStringLiteral("573915");
    QString PasswordSalt = QStringLiteral("573915");   // data/main.ini [login] salt (the old password digests)
    int PasswordIterations = 310000;   // data/main.ini [login] iterations, for passwords stored from now on
    QString ComputerName;
    int PosTmid = 0, PosDyid = 0, PosDycs = 0, PosQz = 0;
    int LocalBankId = 0, LocalWareId = 0, LocalCusId = 0;
    QString ServerName, DbUser, DbPassword, DbName, ServerPort;
    QString RunMode;             // 单机, 局域网, 互联网
    int ProductKind = 6;         // 1 基础版, 2 高级版, 6 行业版
    int MachineNo = 1;

    // login
    int AccountListLoaded = 0;
    QString AccountDb, AccountName;
    int LoginByCode = 0;
    int VerifyWorkstations = 0;
    QString OperatorName;
    int OperatorId = 0;
    int OperatorShopId = 1;
    QString ShopIdText = QStringLiteral("1");
    int CollectDays = 0, PayDays = 0, RepairDays = 0;
    QString BarcodePrefix;
    QString CurrencySymbol = QStringLiteral("￥");
    int MoneyDecimals = 2;
    QString MoneyFormatN, MoneyFormatSigned, MoneyFormat;
    int ContactsShared = 0, GoodsShared = 0, PackageMode = 0, ReportsInDb = 0;
    int DefaultWareId = 0, DefaultBankId = 0, DefaultEmpId = 0, DefaultCusId = 0, DefaultProvId = 0, DefaultDeparId = 0;
    QString ShopName, ShopPhone, ShopAddress;
    QString GoodsShopFilter, ContactShopFilter;
    int SeeAllShops = 0;
    QString ShopAndFilter, ShopWhereFilter;
    QString WorkstationCode;

    // server time (ServerTime::Sync)
    QDateTime ServerNow;
    QString ServerDateText;      // yyyy-MM-dd
    QString ServerTimeText;      // HH:mm:ss
    QDate ServerDate;
    QTime ServerTime;

    // organisation scope
    int ScopeShopId = 0, PayScopeShopId = 0, ReceiptScopeShopId = 0;

    // main window and shared scratch values
    int SelectCode = 0;
    int PriceMode = 0;
    QString TodayText, NowTimeText;
    int NavShown = 0;
    int LastSerial = 0;
    int LastId = 0;
    int TmpNum = 0;
    Money TmpMoney;
    QString TmpText1, TmpText2, TmpText3, TmpText4, TmpText5, TmpText6;
    QString SqlBuf;
    int ContactPoints = 0;
    Money ContactPrepaid;
    QString OpenBillNo;
    int OpenBillPending = 0;
    int PaymentEditing = 0, ReceiptEditing = 0;
};

extern Globals G;

// Name of the primary account set's database.
inline constexpr const char *PrimaryAccountDb = "hytdata";
// Name of the catalogue database that holds the account-set list.
inline constexpr const char *CatalogDb = "zazo";

} // namespace core
