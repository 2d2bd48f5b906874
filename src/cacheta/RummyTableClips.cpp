/*
 * Builds the display parts common to the rummy tables' clips: the table with its avatars,
 * card-shaped marks, text labels and the balloon. Each call returns a new object that the caller
 * adds and keeps.
 */
#include "cacheta/RummyTableClips.h"

#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableMarks.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

std::shared_ptr<SymbolClip> RummyTableClips::table(const std::string& symbol,
                                                   const std::vector<std::string>& seats, bool landscape,
                                                   const SeatLayoutOf& layout) {
    auto mc = std::make_shared<SymbolClip>(symbol);
    mc->setName(symbol);
    // The assembly needs just a point for each seat, so the adapter passes on the avatar's place;
    // hand and points places are left to the caller.
    TableClipAssembly::fill(*mc, seats, landscape,
                            [layout](const std::string& seat) { return layout(seat).avatar; });
    return mc;
}

std::shared_ptr<Sprite> RummyTableClips::cardPlace(const std::string& name, Point p, double scale,
                                                   double rotation, double alpha) {
    return TableMarks::card(name, p, scale, rotation, {140, 200, 12, alpha});
}

std::shared_ptr<TextField> RummyTableClips::label(const std::string& name, const std::string& content,
                                                  double size, uint32_t colour, double x, double y, double w,
                                                  const std::string& align) {
    // The box is one and a half times the type size high, so size 22 gives 33.
    auto t = ClipArt::text(name, content, size, colour, true, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

MovieClipPtr RummyTableClips::balloon(const std::string& lowerSeat, const std::string& text, Point at) {
    auto b = std::make_shared<MovieClip>();
    b->setName("na_boa_ballon_" + lowerSeat);
    b->setTotalFrames(30);
    auto panel = ClipArt::roundRect(130, 50, 20, 0xFFFFFF);
    // The 130 by 50 panel is shifted by half its size, which puts the balloon's origin at its
    // centre and makes `at` the middle.
    panel->setX(-65);
    panel->setY(-25);
    b->addChild(panel);
    b->addChild(label("t", text, 22, 0x2D3142, -65, -16, 130));
    b->setX(at.x);
    b->setY(at.y);
    b->setMouseEnabled(false);
    // Switching off the balloon alone would still leave its children open to touches.
    b->setMouseChildren(false);
    return b;
}

}  // namespace zt
