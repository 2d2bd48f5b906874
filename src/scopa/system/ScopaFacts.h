#pragma once

#include <functional>

#include "game/TrainingGameFacts.h"

namespace zt {

/// What the Scopa engine reads from the app around it, beyond the facts of a training game: the first
/// match's skipped level choice and the tutorial's deck style. A hook left empty does nothing.
struct ScopaFacts : TrainingGameFacts {
    /// Records that the first training match went without the level dialog.
    std::function<void()> skipLevelChoice;
    /// Stores the Napolitan deck style as the user's Scopa cards (the tutorial game's deck).
    std::function<void()> useTutorialDeck;
    /// The app's facts (OfflineGameFacts); the dialog, the clock and the stored deck style are the
    /// table's to set.
    static ScopaFacts fromApp();
};

}  // namespace zt
