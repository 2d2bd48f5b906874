// The show-points button: a dark disc while the meld points are hidden, the
// felt's bright green with a gold rim while they show.
#include "buraco/BuracoPointsButton.h"

#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

// Draws around the shape's own origin, so a disc left at 0, 0 in the clip is centred on the
// button's x and y.
std::shared_ptr<Shape> disc(uint32_t fill, double alpha, uint32_t rim, double rimAlpha, double rimWidth) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(rimWidth, rim, rimAlpha);
    g.beginFill(fill, alpha);
    g.drawCircle(0, 0, BuracoPointsButton::RADIUS);
    g.endFill();
    return s;
}

}  // namespace

MovieClipPtr BuracoPointsButton::make(double x, double y) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("showPointsBtn");
    mc->setX(x);
    mc->setY(y);
    mc->setTotalFrames(2);
    // Each disc is placed for a single frame, so changing frame swaps the whole look. The texts
    // are placed without a frame range and serve both states.
    mc->placeChild(disc(0x0E3B1C, 0.9, 0xFFFFFF, 0.35, 2), OFF, OFF);
    mc->placeChild(disc(0x1F8A3E, 1, 0xFFCE26, 1, 3), ON, ON);
    const double w = RADIUS * 2;
    auto shadow = ClipArt::text("label2", "", 15, 0x06200E, true, "center", w, 22);
    // The text boxes are as wide as the disc, 48, so starting at -24 centres them. The shadow sits
    // at -23, -10 against the label's -24, -11, one unit right and down. Whoever changes the
    // label's text must set `label2` too, or the two differ.
    shadow->setX(-RADIUS + 1);
    shadow->setY(-10);
    auto label = ClipArt::text("label", "", 15, 0xFFFFFF, true, "center", w, 22);
    label->setX(-RADIUS);
    label->setY(-11);
    mc->placeChild(shadow);
    mc->placeChild(label);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(OFF);
    return mc;
}

}  // namespace zt
