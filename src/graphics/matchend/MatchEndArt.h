#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace zt {

class Avatar;

/// Drawing helpers the match end's clips share.
class MatchEndArt {
  public:
    /// A text that takes no touches, at a place, one line high for its size.
    static std::shared_ptr<pf::TextField> text(const std::string& name, double size, uint32_t color,
                                               bool bold, double x, double y, double w,
                                               const std::string& align = "center");
    /// The stand-in picture of a player without one: a head and shoulders in a circle of radius r.
    static void silhouette(pf::Graphics& g, double r);
    /// The app's avatar widget at a radius, named, on its empty look until a player fills it;
    /// it takes no taps.
    static std::shared_ptr<Avatar> avatarWidget(const std::string& name, double r);
};

}  // namespace zt
