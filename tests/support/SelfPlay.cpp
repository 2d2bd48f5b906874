/*
 * Drives one match on a manual clock and gathers its broken rules, result and decision times into
 * a report. Each round of the loop lets pending search answers in, runs one timer and checks the
 * rules; after the chosen step the game also saves and restores itself. The restore helpers share
 * the damage flag that readSave sets, so refuseRestore and compareRestored depend on readSave
 * having run for the save in question.
 */
#include "support/SelfPlay.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "savegame/SaveGame.h"

namespace zt::test {

namespace {

constexpr size_t MAX_VIOLATIONS = 20;

void collect(SelfPlayReport& report, const std::vector<std::string>& found, int64_t step, int64_t clock) {
    for (const auto& v : found) {
        // Findings past the cap are dropped, so a report holding 20 may stand for more.
        if (report.violations.size() >= MAX_VIOLATIONS) return;
        report.violations.push_back("step " + std::to_string(step) + " at " + std::to_string(clock) +
                                    " ms: " + v);
    }
}

}  // namespace

void SelfPlayGame::timeDecision(const std::function<void()>& decide) {
    const auto t0 = std::chrono::steady_clock::now();
    decide();
    decisions_.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
}

pf::Value SelfPlayGame::readSave(const std::string& bytes) {
    lastSave_ = bytes;
    saveRead_ = true;
    // Noted before damage_ is cleared below, because the later restore steps still ask for it.
    // Both changes serve one read only; when both are pending, the damage is applied and the fault
    // is dropped with it.
    damaged_ = static_cast<bool>(damage_);
    const std::string read = damaged_ ? damage_(bytes) : fault_ ? fault_(bytes) : bytes;
    damage_ = nullptr;
    fault_ = nullptr;
    try {
        return SaveGame::decodeSystem(read);
    } catch (const std::exception& e) {
        // Failing to read is an accepted outcome only for a damaged save; for any other the
        // exception goes on to the caller.
        if (!damaged_) throw;
        refuseRestore(std::string("it does not read: ") + e.what());
        return pf::Value::null();
    }
}

void SelfPlayGame::refuseRestore(const std::string& what) {
    if (!damaged_) {
        fail(what);
        return;
    }
    // The first reason is the one the table gives.
    if (setAside_.empty()) setAside_ = what;
    // Setting the save aside counts as the end of the match, which stops the loop in runSelfPlay.
    finished_ = true;
}

void SelfPlayGame::compareRestored() {
    // Taking the snapshot out leaves it empty, so one noted save is compared at most once.
    const std::string saved = std::exchange(savedSnapshot_, {});
    if (damaged_ || saved.empty()) return;
    const std::string restored = snapshot();
    // The first line that differs says what the restore lost.
    size_t a = 0, b = 0;
    while (a < saved.size() || b < restored.size()) {
        const size_t ea = std::min(saved.find('\n', a), saved.size());
        const size_t eb = std::min(restored.find('\n', b), restored.size());
        const std::string was = saved.substr(a, ea - a), is = restored.substr(b, eb - b);
        if (was != is) {
            fail("the restore changed the match: saved \"" + was + "\", restored \"" + is + "\"");
            return;
        }
        a = ea + 1;
        b = eb + 1;
    }
}

bool restoredAsItShould(const SelfPlayGame& game, const SelfPlayReport& through, const SelfPlayReport& restored) {
    if (!restored.finished || !restored.violations.empty()) return false;
    return !game.restoreKeepsRoad() || restored.result == through.result;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    // With an even count this picks the upper of the two middle values: 1, 2, 3, 4 give index 2,
    // so 3.
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
    return values[mid];
}

SelfPlayReport runSelfPlay(SelfPlayGame& game, const SelfPlayOptions& options) {
    SelfPlayReport report;
    auto timers = std::make_shared<ManualSystemTimers>();
    game.start(options.seed, timers);
    game.awaitAnswers();
    collect(report, game.check(), 0, timers->now());
    while (!game.finished() && report.steps < options.maxSteps) {
        game.awaitAnswers();
        // The answers just let in may have ended the match, and then no further timer may run.
        if (game.finished()) break;
        if (!timers->runNext()) {
            collect(report, {"stalled: nothing is left to run and the match has not ended"}, report.steps,
                    timers->now());
            break;
        }
        ++report.steps;
        collect(report, game.check(), report.steps, timers->now());
        // Steps count from 1 here, so zero or a negative number saves nothing. The second check
        // files what the restore broke under the same step.
        if (report.steps == options.saveAtStep) {
            game.saveAndRestore();
            collect(report, game.check(), report.steps, timers->now());
        }
        if (timers->now() > options.maxClockMs) {
            collect(report, {"the match did not end in time"}, report.steps, timers->now());
            break;
        }
    }
    // A match that ends on the very last step allowed is no failure, hence the look at finished as
    // well.
    if (!game.finished() && report.steps >= options.maxSteps)
        collect(report, {"the match did not end within the step budget"}, report.steps, timers->now());
    report.finished = game.finished();
    report.clockMs = timers->now();
    report.result = game.result();
    const auto& times = game.decisionMicros();
    report.decisions = times.size();
    report.medianDecisionMicros = median(times);
    report.maxDecisionMicros = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    return report;
}

}  // namespace zt::test
