#pragma once

#include <optional>

#include "system/SysCardInterface.h"

namespace zt {

class BuracoPlayer;

/// What plays a seat's turns by itself: the bot seats, and the user's seat
/// while a loaded replay plays or the staff switch hands it to a bot. The
/// engine calls startIA when such a seat's turn begins (and again when a
/// restored game resumes it); the bot plays the turn through the seat's
/// forwarders (buyDeckCardHandler, buyDiscard, the meld handlers,
/// discardHandler) on the engine's timers, and must end it with a discard or
/// with the end of the hand, whatever the engine refuses.
class BuracoSeatBot {
  public:
    virtual ~BuracoSeatBot() = default;
    /// The seat's turn began: schedule its thinking pass.
    virtual void startIA(BuracoPlayer& seat) = 0;
    /// Drops every step still to run (the engine is detached or replaced).
    virtual void cancelAll() {}
    /// The justification search: whether the seat could lay the pile's top card
    /// at once in a meld of its team (alreadyDiscarded: the card is already in
    /// the hand). None leaves the answer to the engine's own rule check.
    virtual std::optional<bool> canJustify(BuracoPlayer& seat, const SysCardPtr& card,
                                           bool alreadyDiscarded) {
        return std::nullopt;
    }
    /// Writes to the trace the hands and melds of the search state the seat would build now.
    virtual void traceState(BuracoPlayer& seat) { (void)seat; }
};

}  // namespace zt
