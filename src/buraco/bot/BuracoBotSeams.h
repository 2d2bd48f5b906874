#pragma once

#include <memory>

#include "buraco/bot/BuracoBot.h"

namespace zt {

/// How the app gives its Buraco engines their bot: the bot's functions are
/// published to the background worker at start-up, and every training table
/// gets a bot whose searches run there, answering through the table's timers.
class BuracoBotSeams {
  public:
    static void install();
    /// The bot a training table hands its engine (setBot).
    static std::shared_ptr<BuracoBot> makeTableBot();
};

}  // namespace zt
