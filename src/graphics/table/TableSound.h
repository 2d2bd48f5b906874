#pragma once

#include <string>

namespace zt {

/// The table's sounds by file name, through the sound catalogue once the
/// platform services are up (before that, and without sound, nothing plays).
class TableSound {
  public:
    static void play(const std::string& fileName, double startMs = 0);
    /// The table music: one loop at a time.
    static void playLoop(const std::string& fileName);
    static void stopLoop();
};

}  // namespace zt
