#pragma once

#include <cstdint>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The drawings the stake tables share: the colour of each stake level and
/// the level badge clips (one frame per level name).
class StakeArt {
  public:
    /// "RANKEADAPRO_1" to "RANKEADAPRO_7", in level order.
    static const std::string& levelName(int index);
    static constexpr int LEVELS = 7;
    /// The felt colour of a level index: green, green, blue, blue, red, red, black.
    static uint32_t levelColor(int index);
    /// A round level badge with one frame per level name.
    static pf::MovieClipPtr levelBadge(const std::string& name, double radius);
    /// A coin clip with one frame per level name and a text `bonus` beside the coin.
    static pf::MovieClipPtr coinValue(double width);
};

}  // namespace zt
