#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "chess/system/ChessSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"
#include "utils/Random.h"

namespace zt::test {

struct ChessSelfPlayConfig {
    int level = 2;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// The node cap of every search, so that a seed replays a whole game.
    int64_t maxNodes = 3000;
};

/// The chess controller in the self-play harness: a recording table that
/// answers as the chess table would (the level, the colour, the end panel),
/// the user's seat played by the same bot through the table's calls (taps on
/// screen squares and the promotion choice), and the checks after every step:
/// every piece at most once (one king each), only legal moves taken (a wrong
/// call changes nothing), the turn as the rules pass it, one notation per
/// move, and an end by the rules.
class ChessSelfPlay : public SelfPlayGame {
  public:
    explicit ChessSelfPlay(ChessSelfPlayConfig config) : config_(config) {}

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override { return result_; }
    void awaitAnswers() override;

    const RecordingTable& table() const { return *table_; }
    const std::shared_ptr<ChessSystem>& system() const { return system_; }

  private:
    void attach(const std::shared_ptr<ChessSystem>& system);
    void onTableCall(const RecordingTable::Call& call);
    pf::Value send(const std::string& method, pf::List args = {});
    void later(int64_t ms, std::function<void()> step);
    void userMove(int hply);
    void probe();

    ChessSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<ChessSystem> system_;
    Random random_;
    uint32_t seed_ = 1;
    bool userWhite_ = true;
    /// The training set-up's question in progress: its answer comes only to the controller that asked.
    uint64_t levelAsks_ = 0;
    bool levelPending_ = false;
    std::string book_;
    std::string result_;
    int probeTurn_ = 0;
};

}  // namespace zt::test
