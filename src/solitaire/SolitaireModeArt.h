#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zt {

/// The pictures of the solitaire mode cards: the stock with one card turned beside it (draw one),
/// with three fanned beside it (draw three), and two cards facing each other (duel), on a panel of
/// the mode's colour 180 × 150 whose top left corner is at (-90, -120).
class SolitaireModeArt {
  public:
    /// The picture named after its mode card's child: "img1", "img3" or "imgduel".
    static std::shared_ptr<pf::Sprite> picture(const std::string& img);
    /// The panel colour of that picture.
    static uint32_t colour(const std::string& img);
};

}  // namespace zt
