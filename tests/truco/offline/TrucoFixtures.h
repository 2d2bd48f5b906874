#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TrucoTableDouble.h"
#include "TrucoTestFacts.h"
#include "support/ManualSystemTimers.h"
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"

namespace zt::test {

/// An engine at a table double on a manual clock, with facts of a test
/// environment: the user "tester", no tutorial due, staff commands allowed.
class TrucoTest : public ::testing::Test {
  protected:
    void SetUp() override;

    TrucoFacts testFacts() const;
    /// A new engine for the game type, attached and not started.
    TrucoGamePtr make(const std::string& gameType);
    /// A match of the game type from the seed with bots of the level, dealt and
    /// its first round started; the bots are taken off their seats when quiet.
    void startMatch(const std::string& gameType, int level = 1, int seed = 7, bool quiet = true);
    /// Deals the given hands (engine ids, seat by seat) and vira instead of the
    /// shuffled ones; the other cards make up the deck. The first round is open.
    /// A match whose first turn is the bot's at seat 1, the bots on their seats.
    void startWithTheBotToPlay(const std::string& gameType, int level = 2);
    void deal(const std::vector<std::vector<std::string>>& hands, const std::string& viraId = "");
    void quietBots();
    TrucoSlotPtr seat(int idx) const { return game->slots[static_cast<size_t>(idx)]; }
    /// The card of an engine id in the seat's hand.
    TrucoCardPtr held(int idx, const std::string& id) const;
    TrucoRuling play(int idx, const std::string& id, bool faceDown = false);
    pf::Value send(const std::string& method, pf::List args = {});
    void run(int64_t ms) { timers->advance(ms); }

    std::shared_ptr<TrucoTableDouble> table = std::make_shared<TrucoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    bool tutorialDue = false;
    std::string gameType = "TRUCO";
    TrucoGamePtr game;
};

}  // namespace zt::test
