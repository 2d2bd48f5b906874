#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/ManualSystemTimers.h"

namespace zt::test {

/// What an offline game's engine shows the self-play harness: an adapter
/// seats bots everywhere (the user's seat too, through the calls the table
/// would send), stands in for the table, and says after every step whether
/// what must always hold still holds.
class SelfPlayGame {
  public:
    virtual ~SelfPlayGame() = default;
    /// Makes the engine on the harness's clock and starts a match from the seed.
    virtual void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) = 0;
    virtual bool finished() const = 0;
    /// The broken rules since the last check; empty when everything holds.
    virtual std::vector<std::string> check() = 0;
    /// Saves the engine as the app does, drops it, and plays on with the restored one.
    virtual void saveAndRestore() = 0;
    /// The match's outcome as a text, so that two runs can be compared.
    virtual std::string result() const = 0;
    /// The time each bot decision took, in microseconds.
    virtual const std::vector<double>& decisionMicros() const = 0;
};

struct SelfPlayOptions {
    uint32_t seed = 1;
    int64_t maxSteps = 200000;
    /// Clock time after which a match counts as never ending.
    int64_t maxClockMs = 6 * 3600 * 1000;
    /// Save and restore after this many steps (none when negative).
    int64_t saveAtStep = -1;
};

struct SelfPlayReport {
    bool finished = false;
    int64_t steps = 0;
    int64_t clockMs = 0;
    std::vector<std::string> violations;
    std::string result;
    size_t decisions = 0;
    double medianDecisionMicros = 0;
    double maxDecisionMicros = 0;
};

/// Plays one match to its end on a manual clock, checking after every step.
SelfPlayReport runSelfPlay(SelfPlayGame& game, const SelfPlayOptions& options);

/// The median of a list of values (0 for none).
double median(std::vector<double> values);

}  // namespace zt::test
