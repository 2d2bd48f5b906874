#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Parchís and Ludo referee reads from the app around it beyond every offline game's
/// facts: the staff check behind its chat commands and the system's random number from which a
/// game's seed is made. A hook left empty answers a neutral default (no staff commands; the
/// platform's random device).
struct ParchisFacts : OfflineGameFacts {
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// A system random number in [0, 1).
    std::function<double()> systemRandom;
    /// The text of a message key in the user's language, its placeholders filled from args; empty
    /// when the bundle has none.
    std::function<std::string(const std::string& key, const std::vector<std::string>& args)> messageText;

    /// The app's facts: the signed-in user, the environment, remote configuration, the local store
    /// and the message bundle. The staff check is left empty (off): the table passes it in.
    static ParchisFacts fromApp();

    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    double random() const;
    /// What the user reads for a message key: its text, or the key itself when there is none.
    std::string text(const std::string& key, const std::vector<std::string>& args = {}) const;
};

}  // namespace zt
