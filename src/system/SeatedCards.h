#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// What the card games of one deck and seat-keyed hands and piles (Scopa, Rouba-Monte) share: the codes
/// of containers, the seat maps the tables are told, the deal in passes and the census of every card.
class SeatedCards {
  public:
    using Seats = std::map<std::string, SysContainerPtr>;

    static SysCardList list(const SysContainerPtr& cards);
    static std::vector<std::string> codes(const SysContainerPtr& cards);
    static std::vector<std::string> codes(const SysCardList& cards);
    /// The codes as a list value (an empty list for no container).
    static pf::Value codesValue(const SysContainerPtr& cards);
    static pf::Value textsValue(const std::vector<std::string>& texts);
    /// The card of that code in a list; null when it is not there.
    static SysCardPtr find(const SysCardList& cards, const std::string& code);

    /// Seat to the list of its cards' codes, for the seats in play.
    static pf::Value seatMap(const std::vector<std::string>& seats, const Seats& cards);
    /// Seat to the number of its cards, for the seats in play.
    static pf::Value lengthMap(const std::vector<std::string>& seats, const Seats& cards);
    /// A new empty container for each seat.
    static Seats emptySeats(const std::vector<std::string>& seats, int cardType = 0);

    /// `passes` times, the deck's top card to the end of each seat's hand in seat order, then (with a
    /// table) one more to the end of the table cards. Stops quietly when the deck runs out.
    static void deal(const SysContainerPtr& deck, const std::vector<std::string>& seats, Seats& hands,
                     int passes, const SysContainerPtr& table = nullptr);

    /// Every seat of `seats` has a container in each of the maps.
    static bool complete(const std::vector<std::string>& seats, const std::vector<const Seats*>& maps);
    /// The codes of every card of the containers and of the seats' containers.
    static std::vector<std::string> census(const std::vector<SysContainerPtr>& containers,
                                           const std::vector<const Seats*>& maps);
    /// The census holds `size` cards, each once.
    static bool eachOnce(const std::vector<std::string>& census, size_t size);
};

}  // namespace zt
