#pragma once

#include "streak/StreakDrawFacts.h"

namespace zt {

/// The prize draw's facts as the app knows them: the user's status and owned items, the chat's
/// emoji, reaction and quick-chat lists, and the store's tables, decks and domino sets of each game.
class StreakFacts {
  public:
    static StreakDrawFacts fromApp();
};

}  // namespace zt
