#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zt {

/// The full-screen banner that covers the stage while a game table opens:
/// a white ground, a faint pattern, a frame in the game's colour and the
/// game's logo in the middle.
class GameLoadingBanner {
  public:
    /// The landscape banner (1137 x 640) or the portrait one (640 x usable height).
    static std::shared_ptr<pf::Sprite> build(const std::string& gameType, bool portrait);
    /// 360 wide keeping the ratio; 300 high when that would be taller.
    static void sizeLogo(pf::DisplayObject& logo);
};

}  // namespace zt
