#pragma once

#include <memory>
#include <vector>

#include "platform/loop/Owner.h"

namespace pf {
class Sound;
class SoundChannel;
}  // namespace pf

namespace zt {

/// Sounds played strictly one after another. A sound the runtime refuses
/// to start is skipped, so the queue never stalls.
class Playlist {
  public:
    void addAndPlay(std::shared_ptr<pf::Sound> snd);
    void stop();

    std::vector<std::shared_ptr<pf::Sound>> playList;
    std::shared_ptr<pf::SoundChannel> sndChanel;

  private:
    void startFront();
    pf::Owner owner_;
};

}  // namespace zt
