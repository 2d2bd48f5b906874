#pragma once

#include <memory>
#include <set>
#include <string>

#include "scala40/system/Scala40System.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

/// One Scala 40 match played to its end: the engine's bots at "WEST", "NORTH"
/// and "EAST", and at "SOUTH" a plain player that sends what the table sends
/// (draw, the best melds of its hand, the suit of a joker, a discard), with a
/// wrong play beside it that must change nothing. The recording table answers
/// a deal and the end of a game as the table does.
class Scala40SelfPlay : public SelfPlayGame {
  public:
    Scala40SelfPlay(int level, bool probes);
    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;
    void awaitAnswers() override;
    /// A bot's turn restored after its draw plans its melds anew: the match then takes its own road.
    bool restoreKeepsRoad() const override { return roadKept_; }
    RecordingTable& table() { return *table_; }
    /// The match's points by seat (penalty points: lower is better).
    const std::map<std::string, int>& points() const { return engine_->playersPoints; }

  private:
    void attach();
    void onCall(const RecordingTable::Call& call);
    void userTurn();
    void userMelds();
    void userDiscard();
    pf::Value send(const std::string& method, const pf::List& args = {});
    /// The table as a wrong play must leave it.
    std::string fingerprint() const;
    std::string snapshot() const override;

    int level_;
    bool probes_;
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<Scala40System> engine_;
    std::shared_ptr<std::set<std::string>> marks_ = std::make_shared<std::set<std::string>>();
    std::string ending_;
    uint64_t userTurnSerial_ = 0;
    bool roadKept_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::test
