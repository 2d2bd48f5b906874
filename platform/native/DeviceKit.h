#pragma once

namespace pf {

/// Vibration and keeping the screen awake: on the desktop, console lines.
class DeviceKit {
  public:
    static void vibrate(int milliseconds);
    static void setKeepAwake(bool on);
    static bool keepAwake();
};

}  // namespace pf
