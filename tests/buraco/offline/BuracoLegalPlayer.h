#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "buraco/system/BuracoSeatBot.h"
#include "buraco/system/BuracoSystem.h"
#include "system/SystemTimers.h"

namespace zt::test {

/// A plain legal-move player of the Buraco family for tests and the self-play
/// harness: it takes the pile when it holds three cards or more (a closed pile
/// only when its top card can be laid at once, and then lays it), lays every
/// set and run it finds and adds what fits its team's melds, and discards the
/// first card it may. Every choice follows from the table alone, so a match
/// replays exactly from its seed, and a restored match plays on as the saved
/// one would have. It plays bot seats through their forwarders; the harness
/// plays the user's seat with it through the table's calls.
class BuracoLegalPlayer : public BuracoSeatBot {
  public:
    /// The moves of one seat, whoever makes them.
    struct Moves {
        std::function<void()> takeStock;
        std::function<void()> takePile;
        std::function<void(const SysCardList&)> meld;
        std::function<void(int, const SysCardList&)> add;
        std::function<void(const SysCardPtr&)> discard;
    };

    explicit BuracoLegalPlayer(int64_t thinkMs = 400) : thinkMs_(thinkMs) {}
    ~BuracoLegalPlayer() override { cancelAll(); }

    void startIA(BuracoPlayer& seat) override;
    void cancelAll() override;

    /// Plays the seat's whole turn with the moves given; ends it in any case.
    static void playTurn(BuracoSystem& engine, BuracoPlayer& seat, const Moves& moves);
    /// The seat's own forwarders.
    static Moves seatMoves(BuracoPlayer& seat);
    /// A new meld of hand cards that holds the card, or none.
    static SysCardList meldWith(const SysCardList& hand, const SysCardPtr& card);

    /// Runs every decision through this, so that a harness can time it.
    std::function<void(const std::function<void()>&)> meter;

  private:
    int64_t thinkMs_;
    SystemTimers* timers_ = nullptr;
    std::vector<SystemTimers::Id> steps_;
};

}  // namespace zt::test
