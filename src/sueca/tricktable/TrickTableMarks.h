#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"

namespace zt {

/// The marks the trick table reads on a game's table clip, for the games whose clips lay them out from
/// a table of places: the deck with the tap and drop zones around the middle, and per seat the hand,
/// trick and pile spots and the picture's place in play.
class TrickTableMarks {
  public:
    struct Seat {
        pf::Point hand, discard, captured, avatar;
        double rotation = 0;
    };
    /// The card scales of the deck (and so of the hands), the trick spots and the piles.
    struct Scales {
        double card = 0.5, discard = 0.5, pile = 0.361;
    };

    /// "deck" at the centre and the drop zone `playArea` around it.
    static void addMiddle(pf::MovieClip& table, pf::Point centre, const Scales& scales);
    /// "hand_", "discard_", "captured_" and "avatar_game_" + the seat in lower case.
    static void addSeat(pf::MovieClip& table, const std::string& seat, const Seat& at, const Scales& scales);
    /// A card-shaped mark of the deck's scale (a spot a card goes to).
    static void addSpot(pf::MovieClip& table, const std::string& name, pf::Point at, double rotation,
                        const Scales& scales);
    /// The upright table's advert strip as it stands while no banner shows: "default_ad", `width` wide and
    /// `height` high at the foot of a clip `clipHeight` high, hidden (the table shows it).
    static void addDefaultAd(pf::MovieClip& table, double width, double height, double clipHeight);
    /// A bold one-line caption centred on x, its top at y, that takes no touches.
    static std::shared_ptr<pf::TextField> text(const std::string& name, const std::string& content,
                                               double size, double x, double y, double width,
                                               uint32_t colour = 0xFFFFFF);
};

}  // namespace zt
