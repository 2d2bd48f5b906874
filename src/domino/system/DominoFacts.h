#pragma once

#include <functional>
#include <string>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the domino referee reads from the app around it: the facts of every
/// offline game (the user, the environment, the tutorial marks, the bots'
/// names), the message texts of its refusals, the training level dialog and the
/// store keys it writes beside the marks. A hook left empty answers a neutral
/// default: the key itself as text, a level dialog that chooses EASY at once,
/// nothing stored.
struct DominoFacts : OfflineGameFacts {
    /// The text of a message key of the bundle.
    std::function<std::string(const std::string& key)> messageText;
    /// Shows the training level dialog; done gets the chosen level (1 to 3).
    std::function<void(std::function<void(int level)> done)> chooseLevel;
    /// The level dialog is skipped this time (its first-game rule runs).
    std::function<void()> skipLevelChoice;
    /// Stores a Boolean under the key and writes the store.
    std::function<void(const std::string& key, bool value)> storeFlag;
    /// Sets the key to null in the store.
    std::function<void(const std::string& key)> clearStoreKey;
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// How many bots there are to seat (the bots' numbers run below it): 9, or 26 while the app
    /// forces person-like bots.
    std::function<int()> botNameCount;

    /// The app's facts (OfflineGameFacts), the message bundle and the store; the
    /// level dialog and the staff check are the table's to set (off until then).
    static DominoFacts fromApp();

    std::string text(const std::string& key) const { return messageText ? messageText(key) : key; }
    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    int botCount() const { return botNameCount ? botNameCount() : 9; }
};

}  // namespace zt
