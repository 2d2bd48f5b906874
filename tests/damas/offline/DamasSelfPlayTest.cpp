// Checkers played by bots in both seats through the controller's calls, from seeds: every level
// to an end by the rules with the checks of every step, the levels against each other, and a game
// saved anywhere ending as the played-through one.
#include <gtest/gtest.h>

#include <functional>

#include "DamasSelfPlay.h"
#include "support/SelfPlayCases.h"
#include "support/SelfPlayOnWorker.h"

namespace zt::test {
namespace {

SelfPlayReport playDamas(int level, uint32_t seed, int64_t saveAt) {
    DamasSelfPlayConfig config;
    config.level = level;
    return playSelfPlayMatch<DamasSelfPlay>(config, seed, saveAt);
}

TEST(DamasSelfPlayTest, IsRegisteredForItsKey) {
    expectSelfPlayRegistered("damas", "DAMAS");
}

TEST(DamasSelfPlayTest, EveryLevelPlaysToARuleEndInBothColours) {
    expectEveryLevelEnds(playDamas, {1, 2, 3}, 4);
}

TEST(DamasSelfPlayTest, TheHardBotBeatsAnEasyPlayerMoreOftenThanItLoses) {
    int botWins = 0, userWins = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        DamasSelfPlayConfig config;
        config.level = 3;
        config.userLevel = 1;
        config.probes = false;
        DamasSelfPlay game(config);
        SelfPlayOptions options;
        options.seed = seed * 104729;
        const auto report = runSelfPlay(game, options);
        ASSERT_TRUE(report.finished) << seed;
        if (report.result.rfind("MATE bot", 0) == 0) ++botWins;
        if (report.result.rfind("MATE player", 0) == 0) ++userWins;
    }
    EXPECT_GT(botWins, userWins) << botWins << " to " << userWins;
}

TEST(DamasSelfPlayTest, TheBotsSearchOnTheAppsWorkerAndPlayAsInPlace) {
    expectSameMatchOnTheWorker(playDamas, 2, 3);
}

TEST(DamasSelfPlayTest, AGameSavedAnywhereEndsAsThePlayedThroughOne) {
    expectSavedAnywhereEndsAsThrough(playDamas);
}

// A game saved between the bot's step in the controller and its display on the table (as the app
// may save it) plays on as the played-through one at every step of a whole game.
TEST(DamasSelfPlayTest, AGameSavedAtEveryStepEndsAsThePlayedThroughOne) {
    const uint32_t seed = 7;
    const auto through = playDamas(1, seed, -1);
    ASSERT_TRUE(through.finished);
    for (int64_t at = 1; at < through.steps; ++at) {
        const auto saved = playDamas(1, seed, at);
        ASSERT_TRUE(saved.violations.empty()) << "saved at " << at << ": " << describeSelfPlay(saved, 60);
        ASSERT_EQ(saved.result, through.result) << "saved at " << at;
    }
}

/// The controller restored, then damaged as a faulty restore would leave it.
class DamagedRestoreDamas : public DamasSelfPlay {
  public:
    DamagedRestoreDamas(DamasSelfPlayConfig config, std::function<void(damas::Checkers&)> damage)
        : DamasSelfPlay(config), damage_(std::move(damage)) {}
    void saveAndRestore() override {
        DamasSelfPlay::saveAndRestore();
        if (system() && system()->game) damage_(*system()->game);
    }

  private:
    std::function<void(damas::Checkers&)> damage_;
};

/// The first square holding a piece of the side.
damas::Cell* firstPieceOf(damas::Checkers& g, int side) {
    for (auto& c : g.matrix)
        if (c.player == side) return &c;
    return nullptr;
}

// The harness still sees a restore that changes the game (a rule check fails or the game ends
// otherwise than the played-through one), and only such a restore.
TEST(DamasSelfPlayTest, ARestoreThatChangesTheGameIsCaught) {
    const struct {
        const char* name;
        std::function<void(damas::Checkers&)> damage;
        bool caught;
    } cases[] = {
        {"nothing changed (the sound restore)", [](damas::Checkers&) {}, false},
        {"a piece of the bot lost",
         [](damas::Checkers& g) {
             if (auto* c = firstPieceOf(g, 2)) c->player = 0;
         },
         true},
        {"a man of the user crowned",
         [](damas::Checkers& g) {
             for (auto& c : g.matrix)
                 if (c.player == 1 && !c.king) {
                     c.king = true;
                     break;
                 }
         },
         true},
        {"the turn handed to the other side", [](damas::Checkers& g) { g.player = g.getOpponent(g.player); },
         true},
    };
    const uint32_t seed = 7;
    const auto through = playDamas(1, seed, -1);
    ASSERT_TRUE(through.finished);
    for (const auto& c : cases) {
        DamasSelfPlayConfig config;
        config.level = 1;
        DamagedRestoreDamas game(config, c.damage);
        SelfPlayOptions options;
        options.seed = seed;
        options.saveAtStep = through.steps / 2;
        const auto saved = runSelfPlay(game, options);
        EXPECT_EQ(!saved.violations.empty() || saved.result != through.result, c.caught) << c.name;
    }
}

}  // namespace
}  // namespace zt::test
