#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Clock.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"
#include "utils/Random.h"

namespace zt {

/// Where a bot's search runs. Every request gets its answer or its failure,
/// so no seat waits for ever.
class BuracoBotRunner {
  public:
    using Answer = std::function<void(const pf::Value&)>;
    using Failure = std::function<void(const std::string&)>;

    virtual ~BuracoBotRunner() = default;
    /// Runs the bot function ("decide", "plan" or "discard") over a view.
    virtual void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) = 0;
};

/// Runs the search at once on the calling thread, with a given clock and
/// random source: the self-play harness and tests.
class BuracoInlineRunner : public BuracoBotRunner {
  public:
    BuracoInlineRunner(const pf::Clock& clock, Random& rng) : clock_(clock), rng_(rng) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override;

  private:
    const pf::Clock& clock_;
    Random& rng_;
};

/// Runs the search at once with its own clock that never moves (so only the
/// node caps end a search) and draws seeded by the seed and the view: the same
/// view always meets the same draws, so a seed replays a whole game of bots,
/// also when it was saved and restored in the middle of a turn (the self-play
/// harness and its tool).
class BuracoSeededRunner : public BuracoBotRunner {
  public:
    explicit BuracoSeededRunner(uint32_t seed) : seed_(seed) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override;
    const pf::Clock& clock() const { return clock_; }

  private:
    uint32_t seed_;
    pf::ManualClock clock_;
};

/// Runs the search on the background worker; the answer comes back on the
/// table's thread through the worker's reply. With a seed other than 0 every
/// search draws from the seed and its view and stops at its node caps only, so
/// its answer does not depend on how busy the machine is (tests).
class BuracoWorkerRunner : public BuracoBotRunner {
  public:
    static constexpr const char* CLASS_NAME = "BuracoBot";
    explicit BuracoWorkerRunner(uint32_t seed = 0) : seed_(seed) {}
    /// Publishes the bot's functions to the worker (once, at start-up).
    static void install();
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override;

  private:
    uint32_t seed_;
};

}  // namespace zt
