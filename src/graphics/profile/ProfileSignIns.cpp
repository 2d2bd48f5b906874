#include "graphics/profile/ProfileSignIns.h"

#include "graphics/account/SavedAccounts.h"
#include "graphics/table/TableText.h"
#include "utils/Register.h"

namespace zt {

namespace {

bool sameNick(const std::string& a, const std::string& b) {
    return TableText::lowerKey(a) == TableText::lowerKey(b);
}

}  // namespace

void ProfileSignIns::renameAlias(const std::string& oldAlias, const std::string& newAlias) {
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n)
        if (auto slot = SavedAccounts::slot(n); slot && sameNick(slot->alias, oldAlias))
            store.setValue(SavedAccounts::aliasKey(n), newAlias);
    if (pf::Value last = store.getValue("lastLogin"); last.isText() && sameNick(last.toText(), oldAlias))
        store.setValue("lastLogin", newAlias);
    store.save();
}

void ProfileSignIns::storePassword(const std::string& alias, const std::string& password) {
    if (password.empty()) return;
    auto& store = Register::getInstance();
    for (int n = 1; n <= SavedAccounts::SLOTS; ++n)
        if (auto slot = SavedAccounts::slot(n);
            slot && sameNick(slot->alias, alias) && !slot->password.empty())
            store.setValue(SavedAccounts::passwordKey(n), password);
    // Only the automatic sign-in of this account: another account's stays as it is.
    const pf::Value last = store.getValue("lastLogin");
    const pf::Value lastPassword = store.getValue("lastPassword");
    if (last.isText() && sameNick(last.toText(), alias) && lastPassword.isText() &&
        !lastPassword.toText().empty())
        store.setValue("lastPassword", password);
    store.save();
}

}  // namespace zt
