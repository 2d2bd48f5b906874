#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "damas/system/DamasSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct DamasSelfPlayConfig {
    int level = 2;
    /// The level of the bot that plays the user's seat (0: the same as the table's bot).
    int userLevel = 0;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The checkers controller in the self-play harness: a recording table that answers as the
/// checkers table would (the level), the user's seat played by the same bot through the table's
/// calls (the piece, then its target; a continuing capture as its target alone), and the checks
/// after every step: every piece on the board or taken exactly once, only legal steps taken (a
/// wrong call changes nothing), the seat to move as the engine has it, and an end by the rules.
class DamasSelfPlay : public SelfPlayGame {
  public:
    explicit DamasSelfPlay(DamasSelfPlayConfig config) : config_(config) {}

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override { return result_; }
    void awaitAnswers() override;

    const RecordingTable& table() const { return *table_; }
    const std::shared_ptr<DamasSystem>& system() const { return system_; }

  private:
    void attach(const std::shared_ptr<DamasSystem>& system);
    void onTableCall(const RecordingTable::Call& call);
    pf::Value send(const std::string& method, pf::List args = {});
    void userMove();

    DamasSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<DamasSystem> system_;
    uint32_t seed_ = 1;
    uint32_t draw_ = 1;
    bool userPending_ = false;
    /// The training set-up's question in progress: its answer comes only to the controller that asked.
    uint64_t levelAsks_ = 0;
    bool levelPending_ = false;
    /// The game's colours are set: the seat to move follows the engine.
    bool seated_ = false;
    bool continuing_ = false;
    int probeTurn_ = 0;
    int taken_ = 0;
    /// The steps the user's seat was asked for, the opening's drawn ones among them.
    int userSteps_ = 0;
    std::string steps_;
    std::string result_;
};

}  // namespace zt::test
