#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "support/ManualSystemTimers.h"

namespace zt::test {

/// What an offline game's engine shows the self-play harness: an adapter
/// seats bots everywhere (the user's seat too, through the calls the table
/// would send), stands in for the table, and says after every step whether
/// what must always hold still holds. The base keeps what every game's
/// adapter keeps: the end, the broken rules and the bots' decision times.
class SelfPlayGame {
  public:
    virtual ~SelfPlayGame() = default;
    /// Makes the engine on the harness's clock and starts a match from the seed.
    virtual void start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) = 0;
    bool finished() const { return finished_; }
    /// The broken rules since the last check; empty when everything holds.
    virtual std::vector<std::string> check() = 0;
    /// Saves the engine as the app does, drops it, and plays on with the restored one.
    virtual void saveAndRestore() = 0;
    /// The match's outcome as a text, so that two runs can be compared.
    virtual std::string result() const = 0;
    /// Whether the last restore kept all that decides the rest of the match (its generator, a bot's
    /// turn under way): the restored match then ends as the one played through. Where it does not,
    /// it takes its own road: it must come back as it was saved (see compareRestored) and play on
    /// within the rules to its end.
    virtual bool restoreKeepsRoad() const { return true; }
    /// Lets in the answers of searches the engine sent away (to the background worker) before the
    /// clock moves on, so that each lands at the same step on every run. Nothing to wait for here.
    virtual void awaitAnswers() {}
    /// The time each bot decision took, in microseconds.
    const std::vector<double>& decisionMicros() const { return decisions_; }

    /// Changes the bytes of the next save before they are read back, as a damaged store would
    /// hand them over; none reads every save as written.
    using SaveDamage = std::function<std::string(const std::string& bytes)>;
    void damageNextSave(SaveDamage damage) { damage_ = std::move(damage); }
    /// Changes the bytes of the next save as a faulty restore would read them, the store having
    /// handed them over whole: unlike a damaged save, the match must still come back as saved.
    void faultNextRestore(SaveDamage fault) { fault_ = std::move(fault); }
    /// Whether a save was read back since the damage was asked for (the adapter saves only where
    /// the table would).
    bool saveRead() const { return saveRead_; }
    /// The last save as it was written, before any damage.
    const std::string& lastSave() const { return lastSave_; }
    /// Why the damaged save was set aside (the table then tells the user and starts anew);
    /// empty while it plays on.
    const std::string& setAside() const { return setAside_; }

  protected:
    /// Notes a broken rule for the next check.
    virtual void fail(const std::string& what) { violations_.push_back(what); }
    /// The broken rules noted since the last call, handed over.
    std::vector<std::string> takeViolations() {
        std::vector<std::string> out;
        out.swap(violations_);
        return out;
    }
    /// Runs one bot decision and notes its time.
    void timeDecision(const std::function<void()>& decide);
    /// The save's bytes read back as the table's store reads them, damaged first when asked; a
    /// save that does not read is set aside (null).
    pf::Value readSave(const std::string& bytes);
    /// A restored engine that cannot be played on: set aside when its save was damaged, a broken
    /// rule otherwise.
    void refuseRestore(const std::string& what);
    /// Whether the save read last was damaged: the table then asks the engine to redraw whatever it
    /// holds, where a sound save made before the game began has nothing to redraw.
    bool readDamaged() const { return damaged_; }
    /// Notes the time of a decision timed elsewhere (a bot whose search answers through a callback).
    void noteDecision(double micros) { decisions_.push_back(micros); }
    /// What the save keeps of the match (hands, table, piles, score, turn, the timers it keeps), a
    /// line each; empty where the adapter compares none.
    virtual std::string snapshot() const { return {}; }
    /// Notes the snapshot of the match as it is saved.
    void noteSaved() { savedSnapshot_ = snapshot(); }
    /// A broken rule when the restored match, once redrawn, differs from the snapshot noted at its
    /// save (a damaged save is not compared: it is meant to differ).
    void compareRestored();

    bool finished_ = false;
    std::vector<std::string> violations_;
    std::vector<double> decisions_;

  private:
    SaveDamage damage_;
    SaveDamage fault_;
    bool damaged_ = false;
    bool saveRead_ = false;
    std::string lastSave_;
    std::string setAside_;
    std::string savedSnapshot_;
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

/// Whether a match saved and restored played on as its save allows, beside the same match played
/// through: to its end within the rules, and where the restore kept the match's road, to the same end.
bool restoredAsItShould(const SelfPlayGame& game, const SelfPlayReport& through, const SelfPlayReport& restored);

/// The median of a list of values (0 for none).
double median(std::vector<double> values);

}  // namespace zt::test
