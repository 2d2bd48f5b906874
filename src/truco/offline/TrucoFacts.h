#pragma once

#include <functional>
#include <string>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the Truco engine reads from the app around it: the facts of every
/// offline game (the user, the environment and remote switches of the
/// tutorial gate, the tutorial marks, the bots' names), the user's pass, the
/// staff check and the current game type. A hook left empty answers a neutral
/// default (no pass, no staff commands).
struct TrucoFacts : OfflineGameFacts {
    std::function<bool()> userPassport;
    /// The environment's staff check (outside production, or a staff account).
    std::function<bool()> cheatAllowed;
    /// The game type being played, upper case ("TRUCO").
    std::function<std::string()> gameType;

    /// The app's facts: the signed-in user, the app shell's environment, remote
    /// configuration, the local store, the current game type and the bot
    /// chooser. The staff check is left empty (off): the table passes it in.
    static TrucoFacts fromApp();

    bool passport() const { return userPassport && userPassport(); }
    bool cheats() const { return cheatAllowed && cheatAllowed(); }
    std::string currentGameType() const;
};

}  // namespace zt
