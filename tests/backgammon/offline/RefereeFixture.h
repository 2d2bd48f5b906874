#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BackgammonBoards.h"
#include "backgammon/system/BackgammonSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "utils/Random.h"

namespace zt::test {

/// A referee at a recording table on a manual clock, its dice taken from a script.
class RefereeTest : public ::testing::Test {
  protected:
    void SetUp() override;

    BackgammonSystemPtr make();
    /// Gives a referee the table, the clock, the scripted dice and the facts of the tests.
    void attach(BackgammonSystem& r);
    /// A new match at the level; the table's record is cleared afterwards.
    void start(int level = 1);
    /// Puts a position in play: the side to move with the roll given (the used dice first marked).
    void setPosition(BackgammonTablePtr board, const std::string& toMove, std::vector<int> roll,
                     std::vector<bool> used = {});
    pf::Value send(const std::string& method, pf::List args = {});
    void run(int64_t ms) { timers->advance(ms); }
    /// The user's side plays the first move the throw allows of its first die with one (or throws); the bot's
    /// steps run on the clock. One step at a time; false once the game is over.
    bool step();
    /// Saves the referee, drops it and reads it back, attached to the same table and clock.
    BackgammonSystemPtr saveAndLoad();
    std::vector<std::string> texts(const std::string& method) const { return table->texts(method); }

    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::deque<int> dice;
    BackgammonSystemPtr referee;
    int safePoints = 0;
    /// The bot's random choices, seeded.
    Random random{7};
};

}  // namespace zt::test
