#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ConquianPile.h"
#include "conquian/system/ConquianSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct ConquianSelfPlayConfig {
    int level = 2;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// The staff's fixed test deal.
    bool testDeal = false;
    /// The first game is the tutorial's (level 1, its fixed deal); the user closes the tutorial as
    /// soon as it starts, so the game goes on as a normal one.
    bool tutorial = false;
};

/// The Conquián engine in the self-play harness: a table that answers as the Conquián table would
/// (the deal shown, then the exchange), the user's seat played through the table's calls by a plain
/// player that takes what it can meld and pays its first card, and the checks that must hold after
/// every step: every card once, melds that are melds and only grow, refused plays that change
/// nothing, the move and the turn passed in seat order, and points that add up at the end.
class ConquianSelfPlay : public SelfPlayGame {
  public:
    explicit ConquianSelfPlay(ConquianSelfPlayConfig config);
    ~ConquianSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const ConquianSystemPtr& engine() const { return engine_; }
    const RecordingTable& table() const { return *table_; }

  private:
    void attach(const ConquianSystemPtr& engine);
    void onTableCall(const RecordingTable::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay);
    /// The user acts on the button set shown, a moment later.
    void armUser(const std::string& set);
    void userMove(const std::string& set);
    void watchMove(const std::string& seat);
    void watchOwner(const std::string& seat);
    void watchEnd(const pf::Value& winner);
    void probe();
    std::string fingerprint() const;
    bool userDrawDue() const;

    ConquianSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    ConquianSystemPtr engine_;
    bool canSave_ = false;
    bool restoring_ = false;
    bool probing_ = false;
    /// Calls of the user armed before a restore were the old table's: they are dropped.
    int gen_ = 0;
    /// The user's agrupar tries of the move under way, so that a refused one is not sent again.
    std::set<std::string> tried_;
    std::string lastMover_;
    std::string lastOwner_;
    bool ownerJustChanged_ = false;
    bool repeatAllowed_ = false;
    std::map<std::string, std::vector<std::string>> meldCards_;
    /// The discard pile as the table was told of it, and the cards covered there at the last check.
    ConquianPile pile_;
    std::set<std::string> outOfPlay_;
    std::map<std::string, int> points_;
    std::string end_;
};

}  // namespace zt::test
