#include <algorithm>
#include <gtest/gtest.h>

#include "BuracoSelfPlay.h"
#include "buraco/bot/BuracoBot.h"
#include "buraco/system/BuracoReplay.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

/// The bot for the harness, seeded (see BuracoSeededRunner).
struct HarnessBot {
    explicit HarnessBot(uint32_t seed) : seed(seed) {}
    std::function<std::shared_ptr<BuracoSeatBot>()> maker() {
        return [this] {
            bot = BuracoBot::seeded(seed);
            return bot;
        };
    }
    uint32_t seed;
    std::shared_ptr<BuracoBot> bot;
};

std::string report(const SelfPlayReport& r) {
    std::string out = r.result + " after " + std::to_string(r.steps) + " steps";
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

/// Each record line as the sorted list of its fields.
std::vector<std::vector<std::string>> unordered(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> out;
    for (const auto& line : lines) {
        std::vector<std::string> fields;
        std::string field;
        for (char ch : line + ",") {
            if (ch == ',') {
                fields.push_back(field);
                field.clear();
            } else {
                field += ch;
            }
        }
        std::sort(fields.begin(), fields.end());
        out.push_back(std::move(fields));
    }
    return out;
}

/// A one-hand game at level 3 with the seeded bot, saved and restored at a step.
SelfPlayReport playSavedAt(const std::string& type, uint32_t botSeed, SelfPlayOptions options, int64_t at,
                           int* restores = nullptr) {
    HarnessBot bot(botSeed);
    BuracoSelfPlayConfig config{type, 3, 1};
    config.makeBot = bot.maker();
    BuracoSelfPlay game(config);
    options.saveAtStep = at;
    const auto r = runSelfPlay(game, options);
    if (restores) *restores = game.restores();
    return r;
}

TEST(BuracoBotSelfPlay, EveryGameTypeAndLevelPlaysToTheEndWithinTheRules) {
    for (const auto& type : ZeraruRirfile::gameTypes()) {
        for (int level : {1, 2, 3}) {
            for (uint32_t seed : {1u, 2u}) {
                HarnessBot hb(seed * 31 + level);
                BuracoSelfPlayConfig config{type, level, seed == 2 && level == 3 ? 2000 : 1};
                config.makeBot = hb.maker();
                BuracoSelfPlay game(config);
                SelfPlayOptions options;
                options.seed = seed;
                const auto r = runSelfPlay(game, options);
                EXPECT_TRUE(r.finished)
                    << type << " level " << level << " seed " << seed << ": " << report(r);
                EXPECT_TRUE(r.violations.empty())
                    << type << " level " << level << " seed " << seed << ": " << report(r);
                ASSERT_TRUE(hb.bot);
                EXPECT_EQ(hb.bot->fallbacks(), 0) << type << " level " << level << " seed " << seed;
            }
        }
    }
}

TEST(BuracoBotSelfPlay, ASavedAndRestoredGameEndsAsThePlayedThroughOne) {
    for (const std::string type : {"BURACO", "TRANCA", "BURACOFECHADO", "VEXABURACOMANO"}) {
        HarnessBot a(5);
        BuracoSelfPlayConfig config{type, 3, 1};
        config.makeBot = a.maker();
        BuracoSelfPlay through(config);
        SelfPlayOptions options;
        options.seed = 9;
        const auto ra = runSelfPlay(through, options);
        ASSERT_TRUE(ra.finished) << report(ra);
        for (int64_t at : {ra.steps / 3, ra.steps * 2 / 3}) {
            int restores = 0;
            const auto rb = playSavedAt(type, 5, options, at, &restores);
            EXPECT_EQ(restores, 1) << type << " at " << at;
            EXPECT_TRUE(rb.violations.empty()) << type << " at " << at << ": " << report(rb);
            EXPECT_EQ(ra.result, rb.result) << type << " saved at step " << at;
        }
    }
}

// Saved at every step of the turns in which a bot took a closed pile's top
// card (between the take, its justifying meld, the second pass and the
// discard) and restored: the seat forgets its justification and the turn's own
// bookkeeping (so the restored hand may score otherwise), its turn goes on from
// there, and each game still plays to its end by the rules.
TEST(BuracoBotSelfPlay, AClosedPileTurnSavedAtAnyStepPlaysOnToItsEnd) {
    for (const auto& [type, seed] : {std::pair<std::string, uint32_t>{"BURACOJUSTIFICADOMANO", 2},
                                     {"BURACOFECHADO", 3},
                                     {"TRANCA", 4}}) {
        HarnessBot a(seed);
        BuracoSelfPlayConfig config{type, 3, 1};
        config.makeBot = a.maker();
        BuracoSelfPlay through(config);
        auto timers = std::make_shared<ManualSystemTimers>();
        through.start(seed, timers);
        std::vector<int64_t> takenSteps;
        for (int64_t step = 1; !through.finished() && timers->runNext(); ++step) {
            through.check();
            const auto& e = *through.engine();
            const auto seat = e.currentPlayer();
            if (seat && seat->isIA && e.stateComprou && !e.stateComprouDeck) takenSteps.push_back(step);
        }
        ASSERT_TRUE(through.finished()) << type;
        SelfPlayOptions options;
        options.seed = seed;
        ASSERT_FALSE(takenSteps.empty()) << type << ": no closed pile was taken";
        for (int64_t at : takenSteps) {
            const auto rb = playSavedAt(type, seed, options, at);
            EXPECT_TRUE(rb.violations.empty()) << type << " at " << at << ": " << report(rb);
            EXPECT_TRUE(rb.finished) << type << " saved at step " << at << ": " << report(rb);
        }
    }
}

// A hand the bots played, recorded and loaded again: every seat plays the
// recorded turns, so the hand ends as it did, whatever the new seed.
TEST(BuracoBotSelfPlay, ARecordedHandPlaysAgainAsItWasPlayed) {
    for (const std::string type : {"BURACO", "BURACOFECHADO", "TRANCAMANO"}) {
        std::string text, result;
        std::vector<std::string> lines;
        {
            HarnessBot hb(3);
            BuracoSelfPlayConfig config{type, 3, 1};
            config.makeBot = hb.maker();
            BuracoSelfPlay first(config);
            SelfPlayOptions options;
            options.seed = 21;
            const auto r = runSelfPlay(first, options);
            ASSERT_TRUE(r.finished) << type;
            text = "BEGIN_BURACOREPLAY\n" + BuracoReplay::get().toString(true) + "\nEND_BURACOREPLAY";
            lines = BuracoReplay::get().recordedLines();
            result = r.result;
        }
        ASSERT_GT(lines.size(), 10u);
        HarnessBot hb(77);
        BuracoSelfPlayConfig config{type, 3, 1};
        config.makeBot = hb.maker();
        config.replayText = text;
        BuracoSelfPlay again(config);
        SelfPlayOptions options;
        options.seed = 99;
        const auto r = runSelfPlay(again, options);
        EXPECT_TRUE(r.finished) << type;
        EXPECT_TRUE(r.violations.empty()) << type << ": " << report(r);
        EXPECT_EQ(r.result, result) << type;
        // Laid again, a turn's canastra-completing additions go first once more, so its combinations
        // may come in another order: each turn holds the same take, cards, melds and discard.
        EXPECT_EQ(unordered(BuracoReplay::get().recordedLines()), unordered(lines)) << type;
        EXPECT_EQ(hb.bot->fallbacks(), 0) << type << " " << hb.bot->lastFallback();
    }
}

}  // namespace
}  // namespace zt::test
