#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/StagingBuild.h"
#include "buraco/bot/BuracoBot.h"
#include "buraco/system/BuracoSystem.h"
#include "platform/loop/Clock.h"
#include "support/ManualSystemTimers.h"
#include "system/SystemTable.h"
#include "utils/AppShell.h"
#include "utils/Random.h"

namespace zt::test {

/// A table that only listens: it records the engine's calls by name.
class ListeningTable : public SystemTable {
  public:
    struct Call {
        int64_t at;
        std::string method;
        pf::List args;
    };
    pf::Value call(const std::string& method, const pf::List& args) override {
        calls.push_back({now ? now() : 0, method, args});
        ++counts[method];
        return {};
    }
    std::vector<Call> calls;
    std::map<std::string, int> counts;
    std::function<int64_t()> now;
};

/// The search's clock in a match: it reads the match's manual timers, so a
/// search never runs out of time and a seed replays the whole match.
class TimersClock : public pf::Clock {
  public:
    explicit TimersClock(const ManualSystemTimers& timers) : timers_(timers) {}
    int64_t monotonicMs() const override { return timers_.now(); }
    int64_t wallMs() const override { return timers_.now(); }
    bool isManual() const override { return true; }

  private:
    const ManualSystemTimers& timers_;
};

/// One hand of a Buraco-family game type played by bots in every seat (the
/// user's seat too, through the engine's switch), on manual timers, with the
/// search at once on this thread and its random draws seeded.
struct BotMatch {
    BotMatch(const std::string& gameType, uint32_t seed, int southLevel, int otherLevel,
             std::shared_ptr<BuracoBotRunner> runner = nullptr);
    ~BotMatch();

    /// Advances the timers until the hand ends or nothing is left to run;
    /// checks the cards after every step. Answers whether the hand ended.
    bool play(int64_t maxSteps = 200000);
    /// Plays until the n-th turn has just started (its first pass not yet run).
    void playToTurn(int n);
    /// Saves the engine as the app does, drops it and plays on with the restored one.
    void saveAndRestore();
    /// The engine as a game saved now brings it back (not attached to the match).
    std::shared_ptr<BuracoSystem> savedCopy() const;
    /// The hand's outcome as a text, so that two runs can be compared.
    std::string result() const;
    /// Every card of the pack exactly once across stock, pile, hands, feet and melds.
    std::vector<std::string> checkCards() const;
    /// The hand's points by team key.
    std::map<std::string, int> points() const { return engine->getPoints(); }
    int team1Total() const {
        return engine->totalT1PointsByMatch.empty() ? 0 : engine->totalT1PointsByMatch.back();
    }
    int team2Total() const {
        return engine->totalT2PointsByMatch.empty() ? 0 : engine->totalT2PointsByMatch.back();
    }

    std::string gameType;
    std::shared_ptr<ListeningTable> table = std::make_shared<ListeningTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    TimersClock clock{*timers};
    Random rng;
    std::shared_ptr<BuracoBot> bot;
    std::shared_ptr<BuracoSystem> engine;
    BuracoFacts facts;
    std::vector<std::string> violations;
    int64_t steps = 0;
};

/// The engine's trace is written outside production only.
using Staging = StagingBuild;

}  // namespace zt::test
