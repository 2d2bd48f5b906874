#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The chooser's clip: the tab bar `abas`, the arrows, four item tiles
/// `card1` to `card4` with their hit areas `event1` to `event4`, the confirm
/// and store buttons; a tile has the frames "selected", "not" and "notVip"
/// (also prefixed "table_" and "domino_"), its texts, the new mark `newTag`
/// and the lock badge `vip9`.
class CustomGameOverlayArt {
  public:
    static pf::MovieClipPtr chooser(bool landscape);
    /// A felt swatch of a felt name ("cassino-blue").
    static pf::DisplayObjectPtr felt(const std::string& name, double w, double h);
    /// A domino tile showing six and five in a set's skin.
    static pf::DisplayObjectPtr domino(const std::string& set, double h);
};

}  // namespace zt
