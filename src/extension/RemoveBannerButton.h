#pragma once

#include <functional>
#include <string>

namespace zt {

/// The remove-banner button ("RemoveBannerNewButton"): its frame, size,
/// place and visibility, and its close mark "fechar". The display layer
/// draws it from this state; the screen framework moves, shows and hides it.
class RemoveBannerButton {
  public:
    static constexpr const char* SYMBOL = "RemoveBannerNewButton";

    bool visible = true;
    bool closeMarkVisible = false;
    bool onStage = false;
    bool scaled = false;
    std::string frame = "landscape";  // "landscape", "portrait", "ingame-landscape", "ingame-portrait"
    double height = 0;                // 0: the clip's own height
    double x = 0, y = 0;
    /// Set when the close mark is tapped.
    std::function<void()> onCloseMark;

    /// Puts the button over everything on the stage at the next drawing.
    void bringToFront() { ++frontRequests; }
    int frontRequests = 0;

    void tapCloseMark() {
        if (onCloseMark) onCloseMark();
    }
};

}  // namespace zt
