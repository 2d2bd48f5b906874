/*
 * Keeps a short most-recent-first list of accounts as numbered keys in the local store. Recording
 * shifts entries down and forgetting shifts them up; both copy key by key and flush once at the
 * end.
 */
#include "graphics/account/SavedAccounts.h"

#include "utils/Register.h"

namespace zt {

std::optional<SavedAccounts::Slot> SavedAccounts::slot(int n) {
    auto& store = Register::getInstance();
    pf::Value alias = store.getValue(aliasKey(n));
    // The alias alone decides whether a slot exists.
    if (alias.isNullish()) return std::nullopt;
    return Slot{alias.toText(), store.getString(passwordKey(n)), store.getBoolean(guestKey(n))};
}

int SavedAccounts::count() {
    // Stops at the first missing slot, so an empty list gives 0.
    int k = 0;
    while (k < SLOTS && slot(k + 1)) ++k;
    return k;
}

void SavedAccounts::move(int from, int to) {
    auto& store = Register::getInstance();
    store.setValue(aliasKey(to), store.getValue(aliasKey(from)));
    store.setValue(passwordKey(to), store.getValue(passwordKey(from)));
    store.setValue(guestKey(to), store.getValue(guestKey(from)));
}

void SavedAccounts::clear(int n) {
    auto& store = Register::getInstance();
    store.deleteKey(aliasKey(n));
    store.deleteKey(passwordKey(n));
    store.deleteKey(guestKey(n));
}

void SavedAccounts::saveOnLastUsers(const std::string& alias, const std::string& password, bool guest) {
    auto& store = Register::getInstance();
    auto a1 = slot(1), a2 = slot(2);
    if (a1 && a1->alias == alias) {
        // Already the most recent.
    } else if (a2 && a2->alias == alias) {
        // Only slot 1 moves down: with A, B, C, signing in B gives B, A, C.
        move(1, 2);
    } else {
        // Slot 2 must move before slot 1 overwrites it. With A, B, C, signing in C or D drops the
        // old third entry, so C is not listed twice.
        if (a2) move(2, 3);
        if (a1) move(1, 2);
    }
    const bool keepNoPassword = store.getBoolean("notKeepConnected");
    store.setValue(aliasKey(1), alias);
    store.setValue(passwordKey(1), keepNoPassword ? std::string() : password);
    store.setValue(guestKey(1), guest);
    store.save();
}

void SavedAccounts::forget(int n) {
    clear(n);
    const bool has2 = slot(2).has_value(), has3 = slot(3).has_value();
    if (n == 1) {
        if (has2) move(2, 1);
        if (has3)
            move(3, 2);
        else
            clear(2);
    } else if (n == 2) {
        if (has3) move(3, 2);
    }
    // The last entry has moved up, so its old copy is removed.
    if (n == 1 || n == 2) clear(3);
    Register::getInstance().save();
}

}  // namespace zt
