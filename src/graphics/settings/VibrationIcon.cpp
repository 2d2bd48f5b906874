/*
 * Builds a switch out of the art from ConfigClips and wires it up when the clip reaches the stage.
 * From then on a tap keeps three things in step: the frame of `vib`, the shared
 * Screen::vibrationEnabled and the stored vibrationDisabled, which holds the opposite sense.
 */
#include "graphics/settings/VibrationIcon.h"

#include "graphics/menu/MenuTap.h"
#include "graphics/screen/Screen.h"
#include "graphics/settings/ConfigClips.h"
#include "graphics/settings/ConfigEffects.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

VibrationIcon::VibrationIcon() {
    setName("VibrationIcon");
    auto art = ConfigClips::vibrationIcon();
    const auto parts = art->children();  // a copy: adding moves each part out of the art
    for (const auto& child : parts) addChild(child);
    addEventListener(
        pf::Event::ADDED_TO_STAGE, [this](pf::Event&) { setUp(); }, owner_);
}

pf::MovieClipPtr VibrationIcon::vib() const {
    return getChild<pf::MovieClip>("vib");
}

bool VibrationIcon::on() const {
    auto v = vib();
    return v && v->currentFrame() != 1;
}

// ADDED_TO_STAGE can come again when the clip is removed and put back. The flag keeps a second tap
// handler off the hit box, since two would flip the switch twice per tap.
void VibrationIcon::setUp() {
    if (setUp_) return;
    setUp_ = true;
    const bool enabled = !Register::getInstance().getBoolean("vibrationDisabled");
    // Set before the check on `vib`, so the stored choice takes effect even when the art lacks
    // that part.
    Screen::vibrationEnabled = enabled;
    auto v = vib();
    if (!v) return;
    if (enabled)
        v->gotoAndPlay(2);
    else
        v->gotoAndStop(1);
    if (auto label = getChild<pf::TextField>("vibTxt")) {
        label->setText(ResourceBundle::get("vibration"));
        label->setMouseEnabled(false);
    }
    // The hit box is the switch's tap area.
    menuTap(getChildByName("hitbox"), owner_, [this] { onTap(); });
}

void VibrationIcon::onTap() {
    auto v = vib();
    if (!v) return;
    auto& store = Register::getInstance();
    // The shown frame is the switch's state: frame 1 means off, so this tap turns it on.
    if (v->currentFrame() == 1) {
        v->gotoAndPlay(2);
        Screen::vibrationEnabled = true;
        store.setValue("vibrationDisabled", false);
        Screen::vibrate(ConfigEffects::VIBRATION_FEEDBACK_MS);
    } else {
        v->gotoAndStop(1);
        Screen::vibrationEnabled = false;
        store.setValue("vibrationDisabled", true);
    }
    store.save();
}

}  // namespace zt
