#pragma once

#include <functional>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Conquián engine reads from the app around it beyond every offline game's facts: the
/// staff check behind the chat words that fix the deal. A hook left empty answers a neutral default
/// (no staff commands).
struct ConquianFacts : OfflineGameFacts {
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// Whether the first game's lesson is still due on this device.
    std::function<bool()> tutorialDue;
    /// Removes the saved Conquián game: the lesson's deal replaces whatever game was kept.
    std::function<void()> deleteSaves;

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
