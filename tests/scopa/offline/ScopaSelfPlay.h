#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scopa/system/ScopaSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct ScopaSelfPlayConfig {
    std::string gameType = "SCOPA";
    int level = 2;
    /// One against one (Scopa only).
    bool mano = false;
    /// The game's length: 1 for a single hand, else the points to reach.
    int limit = 11;
    /// The first Scopa game is the tutorial game (no level dialog, level 1).
    bool tutorial = false;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// The level of the bot logic that plays the user's seat; 0 for the bots' level.
    int userLevel = 0;
};

/// The Scopa engine in the self-play harness: a table that answers as the Scopa table would (the
/// length, the end of each hand's count), the user's seat played by the bot through the table's
/// calls, and the checks that must hold after every step: every card once, refused plays that change
/// nothing, the turn passed round the seats, counts that add up and the game's end.
class ScopaSelfPlay : public SelfPlayGame {
  public:
    explicit ScopaSelfPlay(ScopaSelfPlayConfig config);
    ~ScopaSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const ScopaSystemPtr& engine() const { return engine_; }
    const RecordingTable& table() const { return *table_; }

  private:
    void onTableCall(const RecordingTable::Call& call);
    void watchTurn(const std::string& seat);
    void watchCount(const pf::Value& info);
    void dispatch(const std::string& method, pf::List args, int64_t delay);
    void userTurn();
    void probe();
    /// The engine's state as a text: what a refused call must leave as it was.
    std::string fingerprint() const;
    void attach(const ScopaSystemPtr& engine);

    ScopaSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    ScopaSystemPtr engine_;
    std::vector<std::string> marks_;
    bool restoring_ = false;
    bool userArmed_ = false;
    /// A user's turn armed before a restore is the old table's: it is dropped.
    int userGen_ = 0;
    /// Goes up with each restore: the table that sent the calls before it is gone.
    int tableGen_ = 0;
    bool leadNext_ = false;
    unsigned probeTurn_ = 0;
    std::string lastTurn_;
    int total1_ = 0;
    int total2_ = 0;
    std::vector<std::string> hands_;
    std::string end_;
};

}  // namespace zt::test
