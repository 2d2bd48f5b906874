#pragma once

#include <memory>
#include <set>
#include <string>

#include "CachetaTableDouble.h"
#include "cacheta/system/CachetaSystem.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct CachetaSelfPlayConfig {
    std::string gameType = "CACHETA";
    int level = CachetaSystem::BOT_HARD;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
    /// The first match is the scripted tutorial.
    bool tutorial = false;
};

/// One rummy game played to its end: the engine's bots at every other seat, and at the user's
/// seat a plain player that sends what the table would send (draws, discards, going out and the
/// knock, on-good declarations and claims). The table double answers a deal and the end of a
/// match as the table does.
class CachetaSelfPlay : public SelfPlayGame {
  public:
    explicit CachetaSelfPlay(CachetaSelfPlayConfig config);
    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    void awaitAnswers() override;
    std::string result() const override;
    /// A tutorial match restored plays on as a plain one.
    bool restoreKeepsRoad() const override { return roadKept_; }
    CachetaTableDouble& table() { return *table_; }
    int restores() const { return restores_; }

  private:
    void attach();
    void onCall(const RecordingTable::Call& call);
    void armUser(int64_t ms);
    void userMove();
    void userDraw();
    void userAfterDraw();
    pf::Value send(const std::string& method, const pf::List& args = {});
    /// A wrong play that must be refused and change nothing.
    void probe(const std::string& info, const std::vector<std::string>& ids);
    /// The match as a wrong play must leave it.
    std::string fingerprint() const;
    std::string snapshot() const override;

    CachetaSelfPlayConfig config_;
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<CachetaTableDouble> table_ = std::make_shared<CachetaTableDouble>();
    CachetaSystemPtr engine_;
    std::shared_ptr<std::set<std::string>> marks_ = std::make_shared<std::set<std::string>>();
    std::map<std::string, int> lastPoints_;
    bool userArmed_ = false;
    bool roadKept_ = true;
    int restores_ = 0;
    /// The lesson's held-back card went with a restore (it is not saved).
    bool heldCardLost_ = false;
    int matches_ = 0;
    std::string ending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::test
