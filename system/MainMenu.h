#pragma once
// The main window's menus as data: every item with its caption, the right it
// checks, the form it opens through the registry and the page code it hands
// over. The main window builds its menu bar from this table and the
// navigation form runs the same items by name.

#include <QString>
#include <vector>
#include "SystemNamespace.h"

namespace sys {

namespace MainMenu {

// right: a right number, NoRight, or AdminOnly (operator 1000 alone).
inline constexpr int NoRight = 0;
inline constexpr int AdminOnly = -1;
inline constexpr int KeepCode = -1;
// The form of an item that opens nothing in this system: the item shows, greyed.
inline constexpr const char *NoForm = "-";

struct Item {
    const char *menu;      // caption of its menu; "报表管理/采购业务报表" for a submenu
    const char *name;      // object name; the handler is TMain::<name>Click
    const char *caption;
    int right;
    const char *form;      // class opened through the form registry; "" when the handler acts itself
    int selectCode;        // page code set before opening, or KeepCode
    const char *shortcut;  // "" for none
};

// The top-level menus in the order of the menu bar.
const std::vector<QString> &Menus();
const std::vector<Item> &Items();
// The item of that object name, nullptr when there is none.
const Item *Find(const QString &name);

// Caption of the business-services menu the reduced editions hide.
inline const char *ServicesMenu = " 业务管理 ";

} // namespace MainMenu

} // namespace sys
