#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "truco/offline/TrucoCard.h"

namespace zt {

class TrucoBot;
class TrucoSlot;
using TrucoSlotPtr = std::shared_ptr<TrucoSlot>;

/// One seat at the Truco table: its index, compass name and team, the cards
/// it holds and the card it has put on the table in the current round, face
/// up (dealed) or face down (hide). Index 0 is always the user's "SOUTH".
class TrucoSlot : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.truco.offline.TrucoSlot";

    /// The saved-game reader's seat: nothing set until its fields are read.
    TrucoSlot() = default;
    TrucoSlot(int idx, int totalPlayers);
    /// "SOUTH", "WEST", "NORTH", "EAST" with four seats; "SOUTH", "NORTH" with two.
    static std::string seatName(int idx, int totalPlayers);

    /// The card this seat has on the table in the current round, either face; null when none.
    TrucoCardPtr tableCard() const { return dealed ? dealed : hide; }
    bool holds(const TrucoCardPtr& card) const;

    int idx = -1;
    std::string seat;
    int team = -1;
    std::vector<TrucoCardPtr> hand;
    TrucoCardPtr dealed;
    TrucoCardPtr hide;
    int lastPlayId = -1;
    /// The seat's bot; none for the user's seat. Never saved: a restore makes it again.
    std::shared_ptr<TrucoBot> bot;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

}  // namespace zt
