#pragma once

#include "game/OfflineGameFacts.h"

namespace zt {

/// What the chess controller reads from the app: the facts every offline game
/// reads (the user, the environment, the bots' names).
struct ChessFacts : OfflineGameFacts {
    /// The app's facts: the signed-in user, the shell's environment and the bot chooser.
    static ChessFacts fromApp();
};

}  // namespace zt
