#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BuracoLegalPlayer.h"
#include "BuracoTableDouble.h"
#include "buraco/system/BuracoSeatBot.h"
#include "buraco/system/BuracoSystem.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct BuracoSelfPlayConfig {
    std::string gameType = "BURACO";
    int level = 3;
    /// 1 (one hand), 2000 or 3000.
    int mode = 1;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// A recorded hand (wrapped in its markers) loaded before the game starts.
    std::string replayText;
    /// The bot of the bot seats; the plain legal-move player when none is given.
    std::function<std::shared_ptr<BuracoSeatBot>()> makeBot;
    /// The same, for a bot whose decisions the harness times: it gives the bot where to note them.
    std::function<std::shared_ptr<BuracoSeatBot>(std::function<void(double micros)>)> makeTimedBot;
};

/// The Buraco engine in the self-play harness: a table double that answers as
/// the Buraco table would (the mode, the ready call after the deal, the next
/// hand after the score sheet), the user's seat played through the table's
/// calls, bots at the other seats, and the checks that must hold after every
/// step: every card of the pack exactly once, only legal melds on the table,
/// wrong calls refused without a change, turns in the rules' order, score
/// sheets that add up, and the end of the game.
class BuracoSelfPlay : public SelfPlayGame {
  public:
    explicit BuracoSelfPlay(BuracoSelfPlayConfig config);
    ~BuracoSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;
    void awaitAnswers() override;
    /// A bot's turn restored after its take starts again from there, its plan lost with the old
    /// engine: the match then takes its own road.
    bool restoreKeepsRoad() const override { return roadKept_; }

    const BuracoSystemPtr& engine() const { return engine_; }
    BuracoTableDouble& table() { return *table_; }
    int hands() const { return hands_; }
    int restores() const { return restores_; }

  private:
    void onTableCall(const BuracoTableDouble::Call& call);
    void later(int64_t ms, std::function<void()> fn);
    pf::Value send(const std::string& method, pf::List args = {});
    void userTurn();
    std::string fingerprint() const;
    std::string snapshot() const override;
    void attach(const BuracoSystemPtr& engine);
    void doSaveAndRestore();
    BuracoFacts facts() const;

    BuracoSelfPlayConfig config_;
    std::shared_ptr<BuracoTableDouble> table_ = std::make_shared<BuracoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<BuracoSeatBot> bot_;
    BuracoSystemPtr engine_;
    uint32_t seed_ = 1;
    bool userArmed_ = false;
    bool saveWanted_ = false;
    bool roadKept_ = true;
    int restores_ = 0;
    int hands_ = 0;
    std::string lastSeat_;
    std::vector<std::string> sheets_;
    std::string endText_;
};

}  // namespace zt::test
