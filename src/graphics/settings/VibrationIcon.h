#pragma once

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// A small vibration switch that clips carry: `vib` (frame 1 off, from frame 2
/// the animated on state), its tap area `hitbox` and its label `vibTxt`. It
/// reads and writes the same stored setting as the settings list.
class VibrationIcon : public pf::MovieClip {
  public:
    VibrationIcon();
    std::string typeName() const override { return "VibrationIcon"; }
    void onTap();
    bool on() const;

  private:
    void setUp();
    pf::MovieClipPtr vib() const;
    bool setUp_ = false;
    pf::Owner owner_;
};

}  // namespace zt
