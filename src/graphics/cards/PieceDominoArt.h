#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the domino tile clip: the named parts a tile view switches,
/// drawn for each domino set. The tile is 41.5 × 83 units, twice as long as
/// wide like a real tile, centred on its origin, first number in the upper half.
///
/// Parts: `pedra` (the body, a frame per set named after it), `pedra_volume`
/// (the edge below the body, frames set + "_v", its origin at DEFAULT_VOLUME, where
/// it covers the body exactly), `topNumbers` and `bottomNumbers` (frame n shows
/// n pips, the children `bolinha1` to `bolinha6`, each with a frame per set
/// and "kids1" to "kids6"), `divisor` (a frame per set), `shade` (frame 1 a
/// shade, frame 2 the selection), `glint`, `curls` (frames "horizontal" and
/// "vertical", each with an inner clip of that name), `batidaAnim` and the
/// texts `valorTextNorth`, `valorTextSouth`, `valorTextEast`, `valorTextWest`.
class PieceDominoArt {
  public:
    static constexpr double WIDTH = 41.5;
    static constexpr double HEIGHT = 83;
    static constexpr double DEFAULT_VOLUME_X = -20.75;
    static constexpr double DEFAULT_VOLUME_Y = -49.3;

    /// The domino sets, in the chooser's order.
    static const std::vector<std::string>& SETS();
    /// Adds the parts to a tile clip, all stopped; the effect clips and texts start hidden.
    static void build(pf::MovieClip& tile);
    /// The pip colour of a pip frame ("normal", "kids3", ...).
    static uint32_t pipColor(const std::string& frame);
};

}  // namespace zt
