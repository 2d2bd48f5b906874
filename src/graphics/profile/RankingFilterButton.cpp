/*
 * Builds the button in code: size and colours follow the orientation, the parts are placed on
 * frame 1, and a script on that frame turns the hidden rectangle into the hit area.
 */
#include "graphics/profile/RankingFilterButton.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using K = ShellClipKit;

}  // namespace

std::shared_ptr<RankingFilterButton> RankingFilterButton::create(bool landscape) {
    return std::make_shared<RankingFilterButton>(landscape);
}

RankingFilterButton::RankingFilterButton(bool landscape) {
    setName("filterButton");
    // Half the height is the face's corner radius: 52 high gives 26, so the ends are full half
    // circles.
    const double w = landscape ? 220 : 260, h = landscape ? 44 : 52;
    if (!landscape) {
        auto bg = std::make_shared<pf::MovieClip>();
        bg->setName("bg");
        bg->addChild(K::roundRect(w, h, h / 2, K::BRAND_LIGHT));
        bg->setMouseEnabled(false);
        placeChild(bg, 1);
    }
    auto label = K::text("labelText", "", landscape ? 18 : 20, landscape ? K::BRAND_DARK : K::WHITE, true,
                         "center", w - 16);
    label->setWordWrap(false);
    placeChild(label, 1);
    // The label is w - 16 wide at x 8, which leaves 8 on both sides.
    setKeyframe(label.get(), 1, {.x = 8, .y = (h - label->height()) / 2});
    // A touch anywhere on the button's area counts, not only on its drawn parts.
    auto hitbox = std::make_shared<pf::Sprite>();
    hitbox->setName("hitbox");
    hitbox->graphics().beginFill(0x000000);
    // Reaches 6 beyond each edge: 260 by 52 becomes 272 by 64.
    hitbox->graphics().drawRect(-6, -6, w + 12, h + 12);
    hitbox->graphics().endFill();
    // Not drawn: it only gives the area.
    hitbox->setVisible(false);
    hitbox->setMouseEnabled(false);
    placeChild(hitbox, 1);
    addFrameScript(1, [this] {
        if (auto box = getChild<pf::Sprite>("hitbox")) setHitArea(box);
        stop();
    });
    setButtonMode(true);
    setMouseChildren(false);
    // Comes last, once the parts and the frame script are in place.
    gotoAndStop(1);
}

}  // namespace zt
