#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"

namespace zt {

/// The Rouba-Monte table clip `RoubamonteScreen`, drawn in code in the design space (1137 × 640,
/// 640 × 1137 in portrait): the standard table with, per seat, the hand anchor "hand_<seat>" (the
/// first slot's place and the hand's rotation), the pile spot "capture_<seat>" and its counter
/// "capture_<seat>_quantity" (text `points`, colour clip `ball_color`); the deck spot "deck" and its
/// counter "deck_quantity"; the table area "community_cards_position" (it takes taps) and the first
/// table slot "community_card" (at the table cards' scale, as large as a slot).
class RoubamonteClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr roubamonteScreen(bool landscape);
    /// Where a seat's avatar sits.
    static pf::Point avatarSpot(const std::string& seat, bool landscape);
};

}  // namespace zt
