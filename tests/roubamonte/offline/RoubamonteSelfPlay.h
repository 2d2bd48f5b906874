#pragma once

#include <memory>
#include <string>
#include <vector>

#include "roubamonte/system/RoubamonteSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"

namespace zt::test {

struct RoubamonteSelfPlayConfig {
    int level = 2;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The Rouba-Monte engine in the self-play harness: the user's seat played by the bot logic through
/// the table's calls, and the checks after every step: every card once, refused plays that change
/// nothing, the turn passed round the seats, 48 plays a match, points that add up and the match's end.
class RoubamonteSelfPlay : public SelfPlayGame {
  public:
    explicit RoubamonteSelfPlay(RoubamonteSelfPlayConfig config);
    ~RoubamonteSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;

    const RoubamonteSystemPtr& engine() const { return engine_; }
    const RecordingTable& table() const { return *table_; }

  private:
    void onTableCall(const RecordingTable::Call& call);
    void dispatch(const std::string& method, pf::List args, int64_t delay);
    void userTurn();
    void probe();
    std::string fingerprint() const;
    void attach(const RoubamonteSystemPtr& engine);

    RoubamonteSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    RoubamonteSystemPtr engine_;
    bool restoring_ = false;
    bool probing_ = false;
    int userGen_ = 0;
    int plays_ = 0;
    std::string lastTurn_;
    std::string end_;
};

}  // namespace zt::test
