#pragma once

#include <functional>
#include <string>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Sueca engine reads from the app around it beyond every offline game's facts: the staff
/// check, the tutorial's remote switch (whose default depends on the environment), the store key it
/// clears, the game chosen in the lobby and the number of bots the table draws its bots from. A hook
/// left empty answers a neutral default (no staff commands, no tutorial, no game, the robots).
struct SuecaFacts : OfflineGameFacts {
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// The remote switch "SUECA_TUTORIAL_ENABLED", read with its default.
    std::function<bool()> tutorialSwitch;
    /// Writes null under the key of the local store.
    std::function<void(const std::string& key)> clearStoreKey;
    /// The game type chosen in the lobby, as the bot-level dialog reads it to key its skip flag (empty
    /// when none was chosen).
    std::function<std::string()> selectedGameType;
    /// How many bots the table's bot chooser draws from: the robots, or the people where bots are
    /// shown as people.
    std::function<int()> botCount;
    /// Removes the saved Sueca games (a match that ends is never resumed).
    std::function<void()> deleteSaves;

    /// The app's facts: the signed-in user, the environment, remote configuration, the local store
    /// and the bot chooser. The staff check is left empty (off): the table passes it in.
    static SuecaFacts fromApp();

    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    std::string chosenGameType() const { return selectedGameType ? selectedGameType() : std::string(); }
    int botPool() const { return botCount ? botCount() : ROBOTS; }
    static constexpr int ROBOTS = 9;
    bool tutorialOn() const { return tutorialSwitch && tutorialSwitch(); }
    void dropSaves() const {
        if (deleteSaves) deleteSaves();
    }
    void clearKey(const std::string& key) const {
        if (clearStoreKey) clearStoreKey(key);
    }
};

}  // namespace zt
