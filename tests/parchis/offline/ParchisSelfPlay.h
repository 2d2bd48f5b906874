#pragma once

#include <memory>
#include <string>
#include <vector>

#include "parchis/system/ParchisSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct ParchisSelfPlayConfig {
    std::string gameType = ParchisBoard::PARCHIS;
    int level = 2;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The Parchís and Ludo referee in the self-play harness: a table that answers as the board table
/// would (the dice created, then "onReadyToPlay"), the user's seat played through the table's calls
/// by a plain player that throws when told to and moves its first movable piece, and the checks
/// that must hold after every step: sixteen pieces each on one tile of its path, refused calls that
/// change nothing, the turn passed to the same seat or the next along the ring, and points that add
/// up at the end.
class ParchisSelfPlay : public SelfPlayGame {
  public:
    explicit ParchisSelfPlay(ParchisSelfPlayConfig config);
    ~ParchisSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const ParchisSystemPtr& referee() const { return referee_; }
    const RecordingTable& table() const { return *table_; }

  private:
    void attach(const ParchisSystemPtr& referee);
    void onTableCall(const RecordingTable::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay);
    void userRolls();
    void userMoves();
    void watchTurn(const std::string& seat);
    void watchEnd(const pf::List& points);
    void probe();
    std::string fingerprint() const;

    ParchisSelfPlayConfig config_;
    uint32_t seed_ = 1;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    ParchisSystemPtr referee_;
    bool probing_ = false;
    bool restoring_ = false;
    /// Calls of the user armed before a restore were the old table's: they are dropped.
    int gen_ = 0;
    std::string lastSeat_;
    std::string end_;
};

}  // namespace zt::test
