/*
 * Records the clip's resting place and scales and lets tweens run `myPoints` by name, while other
 * names go to the base clip.
 */
#include "cacheta/RummyPointsClip.h"

namespace zt {

void RummyPointsClip::recordOriginal() {
    originalX = x();
    originalY = y();
    originalScaleX = scaleX();
    originalScaleY = scaleY();
}

bool RummyPointsClip::getNumber(std::string_view prop, double& out) const {
    if (prop == "myPoints") {
        out = myPoints;
        return true;
    }
    return SymbolClip::getNumber(prop, out);
}

bool RummyPointsClip::setNumber(std::string_view prop, double value) {
    if (prop == "myPoints") {
        myPoints = value;
        return true;
    }
    return SymbolClip::setNumber(prop, value);
}

}  // namespace zt
