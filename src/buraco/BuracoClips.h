#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Buraco family table's clips, drawn in code in the design space
/// (1137 x 640, 640 x 1137 in portrait): the table clip `BuracoScreen`, the
/// standard table with the Buraco parts: the Tranca pile lock "tranca_lock",
/// the score panel "placar" (texts `nos_txt`, `eles_txt`, `nos_pts`,
/// `eles_pts`), the stock's touch area "deck_area", the pile's place
/// "discard" and touch area "discard_area", the stock and pile counters
/// "count_back" and "count_discard_back" (each with a text `size`), per seat the
/// card marker "card_" seat "_base" and the touch strip "hand_" seat
/// "_event"; its frames "landscape", "portrait" and "portrait_ads".
class BuracoClips {
  public:
    static void registerAll();

    /// The table clip in one orientation; it carries the parts of all four seats (a two-seat
    /// table hides those of the seats it does not use).
    static pf::MovieClipPtr buracoScreen(bool landscape);

    /// The seats in table order.
    static const std::vector<std::string>& seatNames();
    /// Landscape tables whose melds stand in columns across the whole felt: the side seats (avatar,
    /// markers, hand, foot marks) move out to the rails and the sort button into the free band under
    /// the columns.
    static void placeSeatsBesideColumns(pf::MovieClip& table);
};

}  // namespace zt
