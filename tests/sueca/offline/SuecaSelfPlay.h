#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SuecaTableDouble.h"
#include "SuecaTestFacts.h"
#include "sueca/system/SuecaSystem.h"
#include "support/SelfPlay.h"
#include "utils/Random.h"

namespace zt::test {

struct SuecaSelfPlayConfig {
    int level = 2;
    /// The level of the user's seat, played by the bot's logic through the table's calls (0: the match's
    /// level).
    int userLevel = 0;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The Sueca engine in the self-play harness: a table double that answers as the Sueca table would
/// (the bot level, the sort after the deal, the start after the sort, the end-of-hand panel), a user
/// seat played by the bot's logic through the table's calls, and the checks that must hold after
/// every step: every card exactly once, only legal cards taken (wrong ones change nothing), the turn
/// passed to the next seat and the trick to its winner, points that add up to 120 a hand, game
/// points by the rules, and the match's end.
class SuecaSelfPlay : public SelfPlayGame {
  public:
    explicit SuecaSelfPlay(SuecaSelfPlayConfig config);
    ~SuecaSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const SuecaTableDouble& table() const { return *table_; }
    const std::shared_ptr<SuecaSystem>& engine() const { return engine_; }
    /// The match's game points of team 1 and team 2 as the last end of hand gave them.
    int total(int team) const { return team == 1 ? total1_ : total2_; }

  private:
    void onTableCall(const RecordingTable::Call& call);
    void watchPlay(const RecordingTable::Call& call);
    void watchHandEnd(const RecordingTable::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay);
    void userTurn(int turn);
    void probe();
    std::string stateKey() const;
    void attach(SuecaSystem& engine);

    SuecaSelfPlayConfig config_;
    std::shared_ptr<SuecaTableDouble> table_ = std::make_shared<SuecaTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<SuecaTestWorld> world_ = std::make_shared<SuecaTestWorld>();
    std::shared_ptr<SuecaSystem> engine_;
    Random random_;
    bool userArmed_ = false;
    int userTurn_ = 0;  // the turn the user's pending move was armed for
    int restores_ = 0;
    unsigned probeTurn_ = 0;

    // What the table has been told, to check the engine by.
    std::string trump_;
    std::string expectedSeat_;
    std::vector<std::pair<std::string, std::string>> trick_;  // seat and card, in play order
    int shown1_ = 0, shown2_ = 0;                             // card points the table was shown
    bool saveAfterPanel_ = false;
    int total1_ = 0, total2_ = 0;
    bool won1_ = false, won2_ = false;  // each side has won a trick of this hand
    std::vector<std::string> hands_;
    std::string endInfo_;
};

}  // namespace zt::test
