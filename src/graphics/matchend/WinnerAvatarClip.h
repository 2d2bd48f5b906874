#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace zt {

class Avatar;

/// The winner's picture of a three-player match end: the avatar widget `avatar` in a ring of
/// turning rays. It plays frames 1 to 90 in a loop and rests on frame 90 after five loops,
/// counted in `loops`.
class WinnerAvatarClip : public pf::MovieClip {
  public:
    static constexpr int FRAMES = 90;
    static constexpr int LOOPS = 5;

    WinnerAvatarClip();
    std::string typeName() const override { return "WinnerAvatarClip"; }

    /// Plays from frame 1 with the count at 0.
    void start();
    std::shared_ptr<Avatar> avatar() const { return avatar_; }

    int loops = 0;

  private:
    void drawFrame(int frame);

    std::shared_ptr<Avatar> avatar_;
    std::shared_ptr<pf::Sprite> rays_;
    std::shared_ptr<pf::Sprite> glow_;
};

}  // namespace zt
