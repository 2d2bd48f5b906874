#pragma once

#include <string>

#include "platform/loop/EventDispatcher.h"

namespace pf {

/// One playing sound: volume (0 to 1), pan (-1 to 1), stop, and
/// "soundComplete" once it has played to its end.
class SoundChannel : public EventDispatcher {
  public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    ~SoundChannel() override = default;

    double volume() const { return volume_; }
    virtual void setVolume(double v);
    double pan() const { return pan_; }
    virtual void setPan(double p);
    virtual void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    bool completed() const { return completed_; }

    /// The mixer reports, on the loop's thread, that the sound has ended.
    void complete();

  protected:
    double volume_ = 1;
    double pan_ = 0;
    bool stopped_ = false;
    bool completed_ = false;
};

}  // namespace pf
