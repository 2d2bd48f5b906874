/*
 * Stores and restores the label's resting place and scales, and exposes its two extra numbers by
 * name so that tweens can read and write them.
 */
#include "cacheta/RummyDeadwoodLabel.h"

namespace zt {

void RummyDeadwoodLabel::recordOriginal() {
    originalX = x();
    originalY = y();
    originalScaleX = scaleX();
    originalScaleY = scaleY();
}

void RummyDeadwoodLabel::restoreOriginal() {
    setX(originalX);
    setY(originalY);
    setScaleX(originalScaleX);
    setScaleY(originalScaleY);
}

bool RummyDeadwoodLabel::getNumber(std::string_view prop, double& out) const {
    if (prop == "myPoints") {
        out = myPoints;
        return true;
    }
    if (prop == "animePos") {
        out = animePos;
        return true;
    }
    // Names not handled above, such as the clip's own place and scales, go to the base class, so
    // they stay tweenable too.
    return SymbolClip::getNumber(prop, out);
}

bool RummyDeadwoodLabel::setNumber(std::string_view prop, double value) {
    if (prop == "myPoints") {
        myPoints = value;
        return true;
    }
    if (prop == "animePos") {
        animePos = value;
        return true;
    }
    return SymbolClip::setNumber(prop, value);
}

}  // namespace zt
