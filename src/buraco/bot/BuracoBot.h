#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buraco/bot/BuracoBotRunner.h"
#include "buraco/system/BuracoSeatBot.h"
#include "buraco/tree/BuracoBotBrain.h"
#include "platform/loop/Clock.h"

namespace zt {

class BuracoSystem;

/// Plays the bot seats' turns of a Buraco engine: waits, decides (pile or
/// stock, and the melds) through its runner, buys, lays the melds, chooses
/// the discard and throws it after its level's pause. Every step first checks
/// that its seat is still the one to move in the same turn, so a step left
/// from an earlier turn does nothing; every failure ends the turn with a draw
/// and a discard, so no seat waits for ever. The search sees only what the
/// seat sees.
class BuracoBot : public BuracoSeatBot, public std::enable_shared_from_this<BuracoBot> {
  public:
    static constexpr int64_t PASS_DELAY_MS = 100;
    static constexpr int64_t SECOND_PASS_DELAY_MS = 1000;
    static constexpr int64_t MAX_THINKING_MS = 1000;
    /// Passes in one turn after which the bot ends the turn by itself.
    static constexpr int MAX_PASSES = 4;

    /// The clock bounds the justification search; the pacing reads the
    /// engine's timers, which also run every delay.
    BuracoBot(std::shared_ptr<BuracoBotRunner> runner, const pf::Clock& clock);

    void startIA(BuracoPlayer& seat) override;
    void cancelAll() override;
    std::optional<bool> canJustify(BuracoPlayer& seat, const SysCardPtr& card,
                                   bool alreadyDiscarded) override;
    void traceState(BuracoPlayer& seat) override;

    /// A bot whose searches run at once with a seeded runner (BuracoSeededRunner).
    static std::shared_ptr<BuracoBot> seeded(uint32_t seed);

    /// What the seat sees now, as the bot's search reads it.
    static BotView viewFor(const BuracoSystem& engine, const BuracoPlayer& seat, bool mustStock);
    /// The discard pause of a level: 2.2 s, 1.2 s, 0.2 s.
    static int64_t discardPauseMs(int level) { return 200 + (3 - std::clamp(level, 1, 3)) * 1000; }

    /// Turns played to the end by the fall-back (tests and diagnostics).
    int fallbacks() const { return fallbacks_; }
    const std::string& lastFallback() const { return lastFallback_; }

  private:
    struct Turn {
        uint64_t token = 0;
        std::string position;
        bool footPlanned = false;
        int64_t passStart = 0;
        /// The turn follows a loaded replay.
        bool replayed = false;
    };

    bool current(uint64_t token) const;
    BuracoPlayer* seatOf(const Turn& turn) const;
    /// afterAnimations: the wait starts once the table's queued animations have played.
    void later(int64_t ms, uint64_t token, std::function<void(BuracoPlayer&)> step,
               bool afterAnimations = false);
    /// The thinking pass: the turn's decision, from the replay or the search.
    void startIAImpl(BuracoPlayer& seat);
    /// Schedules the move: after the thinking time (at most a second) and a tenth more.
    void doDecision(uint64_t token, const BotDecision& decision);
    void doBotMove(BuracoPlayer& seat, const BotDecision& decision);
    /// afterFoot: a replayed turn's melds for after the foot, laid once the first ones are down.
    void layAndFinish(BuracoPlayer& seat, const std::vector<Combination>& combos,
                      const std::vector<Combination>& afterFoot = {});
    void lay(BuracoPlayer& seat, const std::vector<Combination>& combos);
    void finishPass(BuracoPlayer& seat);
    /// During the guided tutorial a bot does not go out before the user's side had its foot.
    bool tutorialHoldsBack(const BuracoPlayer& seat, int cardsToLay) const;
    /// Chooses the card to throw and throws it after the level's pause.
    void discardACardOnDiscard(BuracoPlayer& seat);
    void discardNow(BuracoPlayer& seat, int code);
    /// The loaded replay's turn for the seat; none (and the replay dropped)
    /// when the line is missing or does not fit the table.
    std::optional<BotDecision> replayDecision(BuracoPlayer& seat, bool mustStock);
    /// Ends the turn whatever happened: justify a pending card if any meld
    /// takes it (or else give it back and draw), draw when nothing was drawn,
    /// and discard.
    void autoPlay(BuracoPlayer& seat, const std::string& why);
    void request(const std::string& function, BuracoPlayer& seat, bool mustStock,
                 std::function<void(BuracoPlayer&, const pf::Value&)> then);

    std::shared_ptr<BuracoBotRunner> runner_;
    const pf::Clock& clock_;
    BuracoSystem* engine_ = nullptr;
    Turn turn_;
    uint64_t nextToken_ = 0;
    int fallbacks_ = 0;
    std::string lastFallback_;
};

}  // namespace zt
