// The feet as a restore finds them (which seats took one, how many are left on
// the table) and the marker of the user's play area shown once per device.
#include "buraco/BuracoGameScreen.h"
#include "game/GameType.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"

namespace zt {

// The four flags drive the seat markers one to one, while footsLeft drives the two clips on the
// table: foot1 shows for any count above zero and foot2 only for exactly 2. With footsLeft 1,
// foot1 stays alone. A clip the layout lacks is skipped.
void BuracoGameScreen::refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot,
                                    int footsLeft, bool loadGame) {
    const double delay = getRefreshDelay();
    // Alpha drops to 0 at once and rises after the refresh delay. Visibility is a separate switch,
    // so a marker whose seat took no foot runs the same fade and still stays hidden.
    auto fadeIn = [this, delay](const pf::DisplayObjectPtr& o) {
        if (!o) return;
        o->setAlpha(0);
        pf::Tween::to(*o, 1, {{"alpha", 1}}, {.delay = delay, .owner = owner()});
    };
    const std::pair<const char*, bool> markers[] = {{"foot_south1", southFoot},
                                                    {"foot_north1", northFoot},
                                                    {"foot_east2", eastFoot},
                                                    {"foot_west2", westFoot}};
    for (const auto& [name, took] : markers) {
        auto m = getObj(name);
        if (!m) continue;
        m->setVisible(took);
        fadeIn(m);
    }
    auto foot1 = getObj("foot1");
    auto foot2 = getObjAs<pf::MovieClip>("foot2");
    if (foot1) foot1->setVisible(footsLeft > 0);
    if (foot2) {
        foot2->setVisible(false);
        if (footsLeft == 2) {
            foot2->gotoAndStop(1);
            if (auto back = foot2->getChild<pf::MovieClip>("back"); back && back->frameOfLabel("b") > 0)
                back->gotoAndStop("b");
            foot2->setVisible(true);
        }
    }
    updateDeckAndFootCardBack();
    fadeIn(foot1);
    fadeIn(foot2);
    // The sort button comes back once the restored hand has faded in (a saved game's own restore
    // keeps the hand as it was saved).
    owner().delayedCall(delay + 1, [this, loadGame] {
        // The button is looked up when the call runs, not when it is queued, so its state after
        // the fade counts. A button already visible means the sort has been set up and must not be
        // redone.
        auto button = getObj("sort_button");
        if (!button || button->visible() || loadGame) return;
        showSortButton();
        // The flag has to be cleared first, because toggleSortMode returns at once while it is
        // set. Passing false keeps sortBySuit at the true just written.
        waitingForHandSort = false;
        sortBySuit = true;
        toggleSortMode(nullptr, false);
    });
}

void BuracoGameScreen::showMyArea() {
    const bool vexaLand = isVexaType() && isLandscape();
    const std::string key = vexaLand ? "showedYourAreaVexaBuracoLand" : "showedYourArea";
    auto& store = Register::getInstance();
    // The landscape Vexa table has its own key, so having seen the marker elsewhere does not
    // suppress it there.
    if (store.hasKey(key) && store.getBoolean(key)) return;
    auto area = getObjAs<pf::MovieClip>("your_area");
    // Leaving before the key is written means a layout without this clip does not use up the one
    // showing.
    if (!area) return;
    const auto frame = [&](const char* label) {
        if (area->frameOfLabel(label) > 0) area->gotoAndStop(label);
    };
    if (vexaLand) {
        frame("portrait");
        area->setX(80);
        area->setY(75);
    } else if (isLandscape()) {
        frame("landscape");
    } else {
        frame("portrait");
        if (auto divider = getObj("divisao_central_new")) area->setY(divider->y() + 45);
    }
    if (auto text = area->getChild<pf::TextField>("yourArea")) text->setText(getString("gameArea"));
    area->setVisible(true);
    moveToTop(area);
    store.setValue(key, pf::Value(true));
    store.save();
}

}  // namespace zt
