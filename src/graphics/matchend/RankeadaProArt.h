#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The stake lobby's background: frames "landscape" and "portrait"; its
/// `choices` (frames "landscape", "landscape_abonados", "portrait") holds
/// the title, the description, the game badge `fundoLogo`, the play-now
/// button and one level clip per level, "RANKEADAPRO_1" to "RANKEADAPRO_7".
class RankeadaProArt {
  public:
    static pf::MovieClipPtr background(bool landscape);
    /// A level clip: frames labelled with the row names it may show, open or "_blocked".
    static pf::MovieClipPtr levelClip(int index, bool landscape);
};

}  // namespace zt
