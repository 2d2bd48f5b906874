#pragma once

#include <functional>

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the backgammon referee reads from the app around it: the facts of every offline game, the
/// table framework's offline bot draw, the advert service and the user's play pass. A hook left
/// empty answers a neutral default (bot 0, no advert, no play pass).
struct BackgammonFacts : OfflineGameFacts {
    /// The offline bot index for the "NORTH" seat.
    std::function<int()> drawBot;
    /// Asks for an in-game interstitial with a close routine; answers whether one is shown.
    std::function<bool(std::function<void()> onClose)> showInterstitial;
    /// The signed-in user holds a play pass (no interstitials).
    std::function<bool()> passportUser;

    /// The app's facts (OfflineGameFacts). The bot draw and the advert are the table's to set.
    static BackgammonFacts fromApp();

    int bot() const { return drawBot ? drawBot() : 0; }
    bool hasPass() const { return passportUser && passportUser(); }
};

}  // namespace zt
