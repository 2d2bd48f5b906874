/*
 * Installs the maker of the rating overlay: a call builds and initialises a new one and returns
 * it.
 */
#include "app/RatingSeams.h"

#include "graphics/component/RatingOverlay.h"
#include "graphics/screen/ScreenHooks.h"

namespace zt {

void RatingSeams::install() {
    ScreenHooks::hooks().newRatingOverlay = []() -> pf::DisplayObjectPtr {
        auto overlay = std::make_shared<RatingOverlay>();
        overlay->init();
        return overlay;
    };
}

}  // namespace zt
