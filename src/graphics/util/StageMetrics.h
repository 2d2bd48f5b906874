#pragma once

namespace zt {

/// The logical stage size that every fitting uses: the short and the long
/// side of the stage in pixels, and the width and height as the current
/// orientation sees them. The shell, the start of a game and the return to
/// the preferred orientation keep them.
struct StageMetrics {
    static inline int initW = 640;
    static inline int initH = 1137;
    static inline int stageWidth = 1137;
    static inline int stageHeight = 640;
    static inline int absolutH = 640;
};

}  // namespace zt
