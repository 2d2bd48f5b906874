#pragma once

#include <cstdint>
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
    /// The seed of the searches of the table bots made from now on. With 0 (the
    /// app's) they take the worker's own draws and a time budget on the wall
    /// clock; tests set one, so that a seeded deal replays its bots' play on a
    /// loaded machine as on an idle one.
    static void setSearchSeed(uint32_t seed);
    static uint32_t searchSeed();
};

}  // namespace zt
