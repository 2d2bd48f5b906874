#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "backgammon/system/BackgammonSystem.h"
#include "platform/value/Value.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"

namespace pf {
class EventLoop;
class Invocable;
}  // namespace pf

namespace zt::test {

/// The referee of a self-played backgammon match where the app runs it: made on the background
/// worker by the hook the app installs, with the worker's own timers, the app's facts and the board
/// screen's proxy, whose calls reach the recording table here under the screen's class name. The
/// user's calls go to it as the board screen sends them.
///
/// Time: the worker's loop follows this thread's manual clock, and the harness's timers lead that
/// clock. Before every call, and at every time the worker has work due (a step on the harness's
/// timers), the clock is brought to the harness's time, so the worker runs each of its steps at the
/// time it falls due and what it sends lands then, on every run.
class BackgammonSelfPlayWorker {
  public:
    BackgammonSelfPlayWorker(std::shared_ptr<RecordingTable> table, std::shared_ptr<ManualSystemTimers> timers);
    /// Stops the worker's referee as a table that is left does, and lets its last calls in.
    ~BackgammonSelfPlayWorker();
    BackgammonSelfPlayWorker(const BackgammonSelfPlayWorker&) = delete;
    BackgammonSelfPlayWorker& operator=(const BackgammonSelfPlayWorker&) = delete;

    /// Whether the app's background worker runs on this thread's manual clock.
    static bool available();

    /// The worker's shared generator starts from the seed, and a referee is made there for the user.
    void start(uint32_t seed, const std::string& userAlias);
    /// A call of the board screen's, at the harness's time.
    void send(const std::string& method, const pf::List& args = {});
    /// Everything the worker has to run by now has run and what it sent has landed; false when it
    /// did not answer in time.
    bool settle();
    /// A copy of the referee as it stands on the worker (null when there is none).
    BackgammonSystemPtr view();
    /// The table is left: the referee stops and is dropped. Only one match's referee is on the worker
    /// at a time, as the app has one table: a match ends before the next one starts.
    void leave();
    /// A saved referee handed to the worker, as a table opened on its save hands it; whether its
    /// game redrew and plays on.
    bool takeUp(const pf::Value& saved);

  private:
    class Screen;
    pf::EventLoop& loop() const;
    /// Brings the loop's clock to the harness's time.
    void sync();
    /// A harness step at the worker's next due time, if it has one.
    void planNextStep();

    std::shared_ptr<RecordingTable> table_;
    std::shared_ptr<ManualSystemTimers> timers_;
    std::shared_ptr<pf::Invocable> screen_;
    int64_t origin_ = 0;
    std::set<int64_t> planned_;
    std::set<SystemTimers::Id> plannedIds_;
    int views_ = 0;
    bool stuck_ = false;
    bool closing_ = false;
    bool kept_ = false;  // a referee of this match is on the worker
};

}  // namespace zt::test
