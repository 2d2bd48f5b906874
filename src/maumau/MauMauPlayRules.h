#pragma once

#include <string>
#include <vector>

namespace zt {

/// What the Mau-Mau table knows when it tests a card of the own hand before sending it: the server
/// decides every play, the test only spares it plays it would refuse.
struct MauMauPlayState {
    /// It is the own seat's turn.
    bool myTurn = false;
    /// The discard pile as the table shows it, bottom first: its last card is the top.
    std::vector<std::string> discard;
    /// The suit chosen after a jack, as last received: a suit letter, or " " / "z" / none, which match
    /// no card.
    std::string chosenSuit;
    /// A punishment is pending for the own seat (its turn light is on "red").
    bool punishmentPending = false;
};

/// The answer of the test: whether the card may be played, and otherwise the message key to show
/// ("mustPay", "invalidPlay"), empty when nothing is to be said (out of turn).
struct MauMauVerdict {
    bool playable = false;
    std::string message;
};

/// The legality test of a dragged card: a jack always passes; with a punishment pending only a seven
/// on a seven; otherwise the same number or the suit to follow (a jack's chosen suit on a jack).
class MauMauPlayRules {
  public:
    static MauMauVerdict isValidPlay(const std::string& card, const MauMauPlayState& state);
};

}  // namespace zt
