/*
 * Lets other parts of the app replace two card services: an installed function takes over
 * completely, and an empty one brings the built-in behaviour back.
 */
#include "graphics/cards/CardServices.h"

#include "platform/display/Sprite.h"
#include "utils/Register.h"

namespace zt {

// A static local is built on first use, so a hook can be installed even during static
// initialisation.
CardServices::ExtraAnimation& CardServices::extraAnimationHook() {
    static ExtraAnimation hook;
    return hook;
}

CardServices::Feedback& CardServices::feedbackHook() {
    static Feedback hook;
    return hook;
}

bool CardServices::extraAnimation() {
    if (auto& hook = extraAnimationHook()) return hook();
    Register& store = Register::getInstance();
    // A key stored with a nullish value counts as not stored.
    if (store.hasKey("extraAnimation") && !store.getValue("extraAnimation").isNullish())
        return store.getBoolean("extraAnimation");
    return true;
}

void CardServices::addFeedback(pf::Sprite& clip) {
    if (auto& hook = feedbackHook()) {
        hook(clip);
        return;
    }
    clip.setButtonMode(true);
    clip.setUseHandCursor(true);
}

void CardServices::setExtraAnimation(ExtraAnimation f) {
    extraAnimationHook() = std::move(f);
}

void CardServices::setFeedback(Feedback f) {
    feedbackHook() = std::move(f);
}

}  // namespace zt
