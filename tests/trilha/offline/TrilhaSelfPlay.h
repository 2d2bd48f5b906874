#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "support/RecordingTable.h"
#include "support/SelfPlay.h"
#include "trilha/system/TrilhaSystem.h"

namespace zt::test {

struct TrilhaSelfPlayConfig {
    int level = 2;
    /// The level of the bot that plays the user's seat (0: the table's bot's, medium for easy).
    int userLevel = 0;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// Moves of both seats after which a match the rules have not ended counts as drawn out: the
    /// rules end an endless game only three against three (the move limit), and two bots can move
    /// to and fro for ever with more pieces.
    int moveCap = 600;
};

/// The Trilha controller in the self-play harness: a recording table that answers as the Trilha
/// table would (the level), the user's seat played by the same search through the table's calls
/// (a point to place on or remove, or a move of two points), and the checks after every step: every
/// piece on the board, in the drawer or removed exactly once, the board values matching the seats'
/// lists, only legal plays taken (a wrong call changes nothing), and an end by the rules, or a draw
/// once the move cap is reached.
class TrilhaSelfPlay : public SelfPlayGame {
  public:
    explicit TrilhaSelfPlay(TrilhaSelfPlayConfig config) : config_(config) {}

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override { return result_; }
    void awaitAnswers() override;

    const RecordingTable& table() const { return *table_; }

  private:
    void attach(const std::shared_ptr<TrilhaSystem>& system);
    void onTableCall(const RecordingTable::Call& call);
    pf::Value send(const std::string& method, pf::List args = {});
    void userPlay();

    TrilhaSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<TrilhaSystem> system_;
    uint32_t seed_ = 1;
    bool userPending_ = false;
    /// The training set-up's question in progress: its answer comes only to the controller that asked.
    uint64_t levelAsks_ = 0;
    bool levelPending_ = false;
    int probeTurn_ = 0;
    std::string result_;
};

}  // namespace zt::test
