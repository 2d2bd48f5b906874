#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackgammonSelfPlayWorker.h"
#include "backgammon/system/BackgammonSystem.h"
#include "support/RecordingTable.h"
#include "support/SelfPlay.h"
#include "utils/Random.h"

namespace zt::test {

struct BackgammonSelfPlayConfig {
    int level = 1;
    /// Wrong calls sent beside the user's own, each of which must change nothing.
    bool probes = true;
};

/// The backgammon referee in the self-play harness: the user's seat is played through the table's
/// calls by the move-scoring search (level 2's, which reads the board from either side) at every
/// level, so the levels of the bot at "NORTH" meet the same opponent; and after every step the board must
/// hold fifteen pieces a side, each once, with no point shared; a wrong call changes nothing; the borne-off
/// counts never fall; every throw plays as many of its dice as it can, the higher when only one of two
/// can be played; the match ends.
///
/// Where the app's background worker runs (the self-play command), the referee and its bot run there
/// as in the app (BackgammonSelfPlayWorker) and the harness looks at copies of it; elsewhere they run
/// here, on the harness's timers and a generator of the seed, drawing what the worker draws.
class BackgammonSelfPlay : public SelfPlayGame {
  public:
    explicit BackgammonSelfPlay(BackgammonSelfPlayConfig config) : config_(config) {}
    ~BackgammonSelfPlay() override;

    void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) override;
    std::vector<std::string> check() override;
    void saveAndRestore() override;
    std::string result() const override;
    void awaitAnswers() override;
    /// A match saved while the bot had dice to play comes back with the bot choosing again (its
    /// choice is not saved), drawing anew: it then takes its own road.
    bool restoreKeepsRoad() const override { return roadKept_; }

    const RecordingTable& table() const { return *table_; }
    /// The referee as last looked at (on the worker: a copy).
    const BackgammonSystemPtr& referee() const { return seen_; }
    bool onWorker() const { return worker_ != nullptr; }
    static constexpr int64_t USER_PAUSE_MS = 700;

  private:
    void attach(BackgammonSystem& referee);
    void onTableCall(const RecordingTable::Call& call);
    void armUser();
    void userStep();
    void probe(const BackgammonSystem& referee);
    void send(const std::string& method, pf::List args = {});
    /// The referee as it stands now: this one, or a fresh copy of the worker's.
    BackgammonSystemPtr look();
    static std::string snapshot(const BackgammonSystem& referee);
    /// The throw being played: the board it was thrown on, its dice and the dice played so far.
    struct Throw {
        BackgammonTablePtr board;
        std::string side;
        std::vector<int> values;
        std::vector<int> played;
    };
    void openThrow(const RecordingTable::Call& call);
    void throwMove(const RecordingTable::Call& call);
    /// The throw is over: it must have played the dice its rules ask for.
    void judgeThrow();

    BackgammonSelfPlayConfig config_;
    std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers_;
    BackgammonSystemPtr referee_;
    std::unique_ptr<BackgammonSelfPlayWorker> worker_;
    /// The last referee looked at (the one here, or the worker's copy).
    BackgammonSystemPtr seen_;
    bool roadKept_ = true;
    std::unique_ptr<Random> random_;
    bool armed_ = false;
    bool ended_ = false;
    int lastSouthOff_ = 0;
    int lastNorthOff_ = 0;
    int userMoves_ = 0;
    std::string endText_;
    std::optional<Throw> throw_;
};

}  // namespace zt::test
