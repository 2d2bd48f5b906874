// The turn parts of the standard table: each seat's light, a clock ring
// around the avatar that empties frame by frame, with its timer bar under the
// avatar; and the marker of the user's avatar at rest.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/table/TableClips.h"
#include "graphics/table/TurnsInternal.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

namespace {

using namespace turns;

constexpr int CLOCK_FRAMES = 20;
constexpr double RING_RADIUS = 61;
constexpr double BAR_GAP = 58;  // from the avatar's centre down to the bar
constexpr double BAR_HEIGHT = 10;
/// The felt's rail: its inset and width from the design area's edge.
constexpr double RAIL_MARGIN = 30;

/// The part of the ring still to run on a frame: full on the first, one step left on the last.
std::shared_ptr<Shape> clockArc(double cx, double cy, int frame) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(5, 0xFFD54F, 1, false, "normal", "round", "round");
    const double share = static_cast<double>(CLOCK_FRAMES - frame + 1) / CLOCK_FRAMES;
    const int steps = std::max(2, static_cast<int>(share * 72));
    for (int i = 0; i <= steps; ++i) {
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * share * i / steps;
        const double x = cx + RING_RADIUS * std::cos(a), y = cy + RING_RADIUS * std::sin(a);
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
    return s;
}

/// The bar: 1 normal, 2 yellow, then a red blink that plays by itself.
MovieClipPtr timerBar() {
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    bar->setTotalFrames(8);
    bar->placeChild(ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0x3DDC84), 1, 1);
    bar->placeChild(ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0xFFC107), 2, 2);
    bar->placeChild(ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0xFF3B30), BAR_RED_FRAME, 5);
    bar->placeChild(ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0xB71C1C), 6, 8);
    std::weak_ptr<MovieClip> weak = bar;
    bar->addFrameScript(8, [weak] {
        if (auto b = weak.lock()) b->gotoAndPlay(BAR_RED_FRAME);
    });
    bar->gotoAndStop(1);
    bar->setX(BAR_SHORT_START);
    return bar;
}

}  // namespace

void TableClips::addTurnParts(MovieClip& table, const std::string& seat, bool landscape, int seatCount) {
    addTurnParts(table, seat, landscape, seatPoint(seat, landscape, seatCount));
}

void TableClips::addTurnParts(MovieClip& table, const std::string& seat, bool landscape, const Point& p) {
    const std::string s = lower(seat);
    // The light's origin is the left end of its bar's window; the ring is drawn around the avatar.
    // The bar is centred under the avatar, kept off the felt's rail near the table's sides.
    const double w = landscape ? 1137 : 640;
    const double left = std::clamp(p.x - BAR_WIDTH / 2, RAIL_MARGIN, w - RAIL_MARGIN - BAR_WIDTH);
    auto light = std::make_shared<MovieClip>();
    light->setName("current_player_" + s);
    light->setTotalFrames(CLOCK_FRAMES);
    const double cx = p.x - left, cy = -BAR_GAP;
    for (int f = 1; f <= CLOCK_FRAMES; ++f) light->placeChild(clockArc(cx, cy, f), f, f);
    light->placeChild(ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0x000000, 0.45));
    auto bar = timerBar();
    light->placeChild(bar);
    auto window = ClipArt::roundRect(BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2, 0xFFFFFF);
    light->placeChild(window);
    bar->setMask(window);
    light->gotoAndStop(1);
    light->setX(left);
    light->setY(p.y + BAR_GAP);
    light->setVisible(false);
    light->setMouseEnabled(false);
    light->setMouseChildren(false);
    table.addChild(light);
    if (s == "south") {
        auto off = std::make_shared<Sprite>();
        off->setName("avatar_off_south");
        off->setX(p.x);
        off->setY(p.y);
        table.addChild(off);
    }
}

}  // namespace zt
