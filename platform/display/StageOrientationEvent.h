#pragma once

#include "platform/loop/Event.h"

namespace pf {

/// The stage turned: "orientationChanging" (cancellable) before, then
/// "orientationChange" after.
class StageOrientationEvent : public Event {
  public:
    StageOrientationEvent(std::string type, bool bubbles = false, bool cancelable = false,
                          std::string beforeOrientation = "", std::string afterOrientation = "")
        : Event(std::move(type), bubbles, cancelable),
          beforeOrientation(std::move(beforeOrientation)),
          afterOrientation(std::move(afterOrientation)) {}

    std::string beforeOrientation;
    std::string afterOrientation;

    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";
    static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
};

/// Orientations of the stage. The desktop host calls a window taller than
/// wide "default" (the phone held upright) and a wider one "rotatedRight".
struct StageOrientation {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";
    static constexpr const char* UNKNOWN = "unknown";
};

/// Aspect ratios the stage may be locked to.
struct StageAspectRatio {
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* LANDSCAPE = "landscape";
    static constexpr const char* ANY = "any";
};

}  // namespace pf
