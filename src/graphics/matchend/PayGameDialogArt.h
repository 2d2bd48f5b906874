#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// Draws the frames of the entry-fee dialog: the simple layout and the
/// more-options layouts by balance, VIP and play-pass status.
class PayGameDialogArt {
  public:
    static const std::vector<std::string>& labels();
    static void build(pf::MovieClip& clip, int frame, const std::string& label);
};

}  // namespace zt
