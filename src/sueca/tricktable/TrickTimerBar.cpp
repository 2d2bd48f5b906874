/*
 * Builds a bar whose colour depends on its frame and swaps it in for a turn light's plain "bar".
 * The frame script on the last frame drives the blink through urgentEnded(), which either jumps
 * back or stops.
 */
#include "sueca/tricktable/TrickTimerBar.h"

#include "graphics/util/ClipArt.h"

namespace zt {

namespace {

constexpr uint32_t NORMAL = 0x3DDC84;
constexpr uint32_t WARNING = 0xFFC107;
constexpr uint32_t URGENT = 0xFF3B30;
constexpr uint32_t URGENT_DARK = 0xB71C1C;

}  // namespace

std::shared_ptr<TrickTimerBar> TrickTimerBar::create(double width, double height) {
    auto bar = std::make_shared<TrickTimerBar>();
    bar->setName("bar");
    bar->setTotalFrames(URGENT_LAST);
    const double r = height / 2;
    bar->placeChild(ClipArt::roundRect(width, height, r, NORMAL), 1, 1);
    bar->placeChild(ClipArt::roundRect(width, height, r, WARNING), 2, 2);
    // The blink: bright for the first half of the urgent frames, dark for the rest.
    const int half = (URGENT_FIRST + URGENT_LAST) / 2;
    // half is (3 + 61) / 2 = 32, so bright covers frames 3 to 32 and dark 33 to 61.
    bar->placeChild(ClipArt::roundRect(width, height, r, URGENT), URGENT_FIRST, half);
    bar->placeChild(ClipArt::roundRect(width, height, r, URGENT_DARK), half + 1, URGENT_LAST);
    // The bar owns this script, so a shared pointer in it would keep the bar alive for ever.
    std::weak_ptr<TrickTimerBar> weak = bar;
    bar->addFrameScript(URGENT_LAST, [weak] {
        if (auto b = weak.lock()) b->urgentEnded();
    });
    bar->gotoAndStop(1);
    return bar;
}

void TrickTimerBar::urgentEnded() {
    // Tested before counting: at 1000 it still jumps, at 1001 it stops.
    if (loops_ > MAX_LOOPS) {
        stop();
        return;
    }
    ++loops_;
    gotoAndPlay(URGENT_FIRST);
}

std::shared_ptr<TrickTimerBar> TrickTimerBar::fitInto(pf::MovieClip& light) {
    auto old = light.getChildByName("bar");
    if (!old) return nullptr;
    // A repeated call returns the same bar, with its count kept.
    if (auto capped = std::dynamic_pointer_cast<TrickTimerBar>(old)) return capped;
    auto bar = create(old->width(), old->height());
    bar->setX(old->x());
    bar->setY(old->y());
    auto window = old->mask();
    light.releaseChild(old.get());
    light.removeChild(old.get());
    light.placeChild(bar);
    if (window) bar->setMask(window);
    return bar;
}

}  // namespace zt
