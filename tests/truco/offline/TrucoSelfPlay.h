#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TrucoTableDouble.h"
#include "support/SelfPlay.h"
#include "truco/offline/TrucoGame.h"
#include "utils/Random.h"

namespace zt::test {

struct TrucoSelfPlayConfig {
    std::string gameType = "TRUCO";
    int level = 2;
    /// The scripted tutorial hands (Paulista and Mineiro game types).
    bool tutorial = false;
    /// Staff deck aids switched on before the match: every seat a flor, or one seat's flor.
    bool allFlor = false;
    std::string florSeat;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The Truco engine in the self-play harness: a table double that answers as
/// the Truco table would (the bot level, the ready call after the user's third
/// card), a user seat played by the bot logic through the table's calls, and the
/// checks that must hold after every step: every card once, only legal plays
/// taken (wrong ones change nothing), the turn as the rules pass it, scores that
/// add up, and the match's end.
class TrucoSelfPlay : public SelfPlayGame {
  public:
    explicit TrucoSelfPlay(TrucoSelfPlayConfig config);
    ~TrucoSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;
    /// The save keeps no generator: a restored match draws on from the program's.
    bool restoreKeepsRoad() const override { return false; }

    const TrucoGamePtr& engine() const { return engine_; }
    const TrucoTableDouble& table() const { return *table_; }

  private:
    void onTableCall(const TrucoTableDouble::Call& call);
    void watchTurns(const TrucoTableDouble::Call& call);
    void watchScores(const TrucoTableDouble::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay, bool userMove = false);
    void armUser(int64_t delay);
    void userCheck();
    void probe();
    int32_t decisionKey() const;
    void attach(const TrucoGamePtr& engine);
    TrucoFacts facts() const;
    void fail(const std::string& what) override;
    std::string snapshot() const override;
    std::string nextSeat(const std::string& seat) const;

    TrucoSelfPlayConfig config_;
    std::shared_ptr<TrucoTableDouble> table_ = std::make_shared<TrucoTableDouble>();
    std::shared_ptr<ManualSystemTimers> timers_;
    TrucoGamePtr engine_;
    Random random_;
    uint32_t seed_ = 1;
    bool restoring_ = false;
    int restores_ = 0;
    bool userArmed_ = false;
    bool probing_ = false;
    int64_t userBlockedUntil_ = 0;
    int southCards_ = 0;
    unsigned probeTurn_ = 0;

    // What the table has been told, to check the engine by.
    // Seat and card code of each card of the hand's finished rounds and of the table.
    std::vector<std::pair<std::string, std::string>> playedThisHand_;
    std::string namedCurrent_;
    std::string expectedNext_;
    std::string roundLeader_;
    int cardsThisRound_ = 0;
    std::vector<int> shownScores_{0, 0};
    bool scoringHand_ = false;
    std::optional<std::pair<int, int>> lastGain_;  // team and points of the last score change
    std::vector<std::string> handResults_;
    std::string endInfo_;
};

}  // namespace zt::test
