#pragma once

#include <functional>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Conquián engine reads from the app around it beyond every offline game's facts: the
/// staff check behind the chat words that fix the deal, and the table's bot-level dialog of a new
/// game. A hook left empty answers a neutral default (no staff commands, no dialog).
struct ConquianFacts : OfflineGameFacts {
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// Whether the first game's lesson is still due on this device.
    std::function<bool()> tutorialDue;
    /// Removes the saved Conquián game: the lesson's deal replaces whatever game was kept.
    std::function<void()> deleteSaves;
    /// Shows the table's bot-level dialog on its top layer; the chosen level (1 to 3) is handed on.
    std::function<void(std::function<void(int level)>)> chooseLevel;

    /// The app's facts: the signed-in user, the environment, remote configuration and the local
    /// store (the lesson is due until the store says false). The staff check is left empty (off):
    /// the table passes it in.
    static ConquianFacts fromApp();

    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    bool tutorial() const { return tutorialDue && tutorialDue(); }
    void dropSaves() const {
        if (deleteSaves) deleteSaves();
    }
};

}  // namespace zt
