#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The poker table's art, drawn in code in the design space (1137 × 640 in landscape, 640 × 1137 in
/// portrait): the table clip "PokerScreen" with its per-seat parts for the seats "A" to "H" (named by a
/// prefix and the seat letter in lower case) and its table-wide parts, the flying chip "PokerCoin" and
/// the pot pile "PokerPilha". The table clip is laid out once, for the orientation it is made in; its
/// frames are the orientation frames the table goes to ("landscape", "portrait", "portrait_ads",
/// "ultrawide" and each of them followed by "_nobar").
class PokerClips {
  public:
    /// The chip values, largest first; a chip's frames are labelled "v" followed by its value.
    static const std::vector<int>& chipValues();
    /// The seat letters, "A" to "H".
    static const std::vector<std::string>& seats();
    /// The frames of the risk meter: one per level.
    static constexpr int RISK_LEVELS = 5;

    static void registerAll();
    static pf::MovieClipPtr pokerScreen(bool landscape);
    static pf::MovieClipPtr pokerCoin();
    static pf::MovieClipPtr pokerPilha();

    /// Where a seat's avatar sits.
    static pf::Point seatPoint(const std::string& seat, bool landscape);
    /// The seats whose texts sit on the right of their box.
    static bool textsOnRight(const std::string& seat);
};

}  // namespace zt
