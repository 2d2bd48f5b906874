#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SolitaireTableDouble.h"
#include "SolitaireTestFacts.h"
#include "solitaire/system/SolitaireSystem.h"
#include "support/SelfPlay.h"
#include "utils/Random.h"

namespace zt::test {

struct SolitaireSelfPlayConfig {
    /// "SOLITAIRE1" (draw one), "SOLITAIRE3" (draw three) or "SOLITAIRE" (a duel against the bot).
    std::string gameType = "SOLITAIRE1";
    /// The user plays uniformly random legal moves (with undos and tips) instead of the tip's order.
    bool legal = false;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// Shown the user's deal after every step (a test's own check).
    std::function<void(const SolitaireDeal& deal, int buyQtd)> watch;
};

/// The Klondike engine in the self-play harness: a user who plays through the table's calls, and
/// the checks that must hold after every step: every card once, face-up runs in order, only legal
/// moves taken (wrong ones change nothing), a score that adds up from what the table was shown,
/// and the deal's end (won, given up after a long run without progress, or lost to the bot).
class SolitaireSelfPlay : public SelfPlayGame {
  public:
    explicit SolitaireSelfPlay(SolitaireSelfPlayConfig config);

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;
    void awaitAnswers() override;
    const SolitaireTableDouble& table() const { return *table_; }

  private:
    struct Action {
        std::string method;
        pf::List args;
        int weight = 0;
    };
    void attach(const std::shared_ptr<SolitaireSystem>& engine);
    void onTableCall(const RecordingTable::Call& call);
    void armUser(int64_t delay);
    void userStep();
    std::vector<Action> legalActions() const;
    void send(const std::string& method, const pf::List& args);
    void probe();
    int progressMark() const;

    SolitaireSelfPlayConfig config_;
    std::shared_ptr<SolitaireTestStore> store_ = std::make_shared<SolitaireTestStore>();
    std::shared_ptr<SolitaireTableDouble> table_ = std::make_shared<SolitaireTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<SolitaireSystem> engine_;
    Random random_;
    /// The source of the easy-deal picks.
    Random dealPick_;
    int mode_ = 1;
    bool duel_ = false;
    bool restoring_ = false;
    bool locked_ = false;
    bool finishOffered_ = false;
    int idle_ = 0;
    int actions_ = 0;
    int lastMark_ = -1;
    std::string outcome_;
    /// The points the table was shown, worked out from its calls alone.
    int ledger_ = SolitaireSystem::startingPoints;
    int shownMistakes_ = 0;
};

}  // namespace zt::test
