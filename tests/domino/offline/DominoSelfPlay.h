#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DominoTableDouble.h"
#include "domino/system/DominoSystem.h"
#include "support/SelfPlay.h"
#include "utils/Random.h"

namespace zt::test {

struct DominoSelfPlayConfig {
    std::string gameType = "DOMINO";
    int level = 2;
    /// The scripted tutorial deal for the first hand.
    bool tutorial = false;
    /// The target the table settles (50 or 100).
    int target = 50;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The domino referee in the self-play harness: a table double that answers as
/// the domino table would (the match length, the end of the deal and of each
/// hand), a user seat that plays its first legal tile through the table's calls,
/// and the checks that must hold after every step: the 28 tiles each exactly
/// once, only legal plays, passes and purchases taken (wrong ones change
/// nothing), the turn as the rules pass it, scores that add up, and the end.
class DominoSelfPlay : public SelfPlayGame {
  public:
    explicit DominoSelfPlay(DominoSelfPlayConfig config);
    ~DominoSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const DominoSystemPtr& engine() const { return engine_; }
    const DominoTableDouble& table() const { return *table_; }

  private:
    void attach(const DominoSystemPtr& engine);
    void onTableCall(const RecordingTable::Call& call);
    void watchPlay(const RecordingTable::Call& call);
    void watchScore(const RecordingTable::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay,
                  std::function<void(const pf::Value&)> answered = nullptr);
    void armUser();
    void userMove(unsigned token);
    void probe();
    std::string state() const;
    void fail(const std::string& what) override;
    std::string seatAfter(const std::string& seat) const;
    int teamPoints(int team) const;

    DominoSelfPlayConfig config_;
    std::shared_ptr<DominoTableDouble> table_ = std::make_shared<DominoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers_;
    DominoSystemPtr engine_;
    Random random_;
    std::shared_ptr<std::map<std::string, pf::Value>> store_ =
        std::make_shared<std::map<std::string, pf::Value>>();
    bool restoring_ = false;
    unsigned probeTurn_ = 0;
    unsigned userToken_ = 0;
    bool probing_ = false;

    // What the table has been told, to check the referee by.
    std::map<std::string, std::vector<std::string>> hands_;
    std::vector<std::string> line_;
    std::string current_;
    std::string expected_;
    std::string opener_;
    bool newHand_ = false;
    bool handOver_ = false;
    bool lockedShown_ = false;
    int dealt_ = 0;
    std::vector<int> totals_{0, 0};
    std::vector<std::string> handResults_;
    std::string end_;
};

}  // namespace zt::test
