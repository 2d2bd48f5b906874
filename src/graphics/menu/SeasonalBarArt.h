#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zt {

/// The top bar's seasonal art: a band for each event's look (plain and VIP) and the touch that
/// dresses the brand's emblem for the event (a hat, ears, a ball ...). Events without art of their
/// own get none: callers fall back to the brand's look.
class SeasonalBarArt {
  public:
    /// The band of an event's look, w × h: its colours and a light pattern under the controls;
    /// null for an event the art does not know.
    static pf::SpritePtr band(const std::string& event, double w, double h, bool vip);
    /// The event's touch on an emblem of side e placed at 0, 0; null for an unknown event.
    static pf::SpritePtr emblemTouch(const std::string& event, double e);
    /// Whether the touch stands behind the emblem (ears) rather than over it.
    static bool behindEmblem(const std::string& event) { return event == "easter"; }
};

}  // namespace zt
