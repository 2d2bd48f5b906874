/*
 * Makes small table pieces with their place and touch settings already applied, so the caller only
 * has to add them to a parent. The counter combines the helpers: its number comes from the text
 * helper, its place from placeStill.
 */
#include "graphics/table/TableClipParts.h"

#include "graphics/util/ClipArt.h"

namespace zt {

std::shared_ptr<pf::Sprite> TableClipParts::spot(const std::string& name, pf::Point p, double scale,
                                                 double rotation) {
    auto s = std::make_shared<pf::Sprite>();
    s->setName(name);
    s->setX(p.x);
    s->setY(p.y);
    s->setScale(scale);
    s->setRotation(rotation);
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<pf::TextField> TableClipParts::text(const std::string& name, const std::string& content,
                                                    double size, double x, double y, double w, uint32_t color,
                                                    const std::string& align, bool bold) {
    auto t = ClipArt::text(name, content, size, color, bold, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

void TableClipParts::placeStill(pf::DisplayObjectContainer& part, pf::Point p) {
    part.setX(p.x);
    part.setY(p.y);
    part.setMouseEnabled(false);
    part.setMouseChildren(false);
}

pf::MovieClipPtr TableClipParts::counter(const std::string& name, pf::Point p) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    auto bg = ClipArt::roundRect(40, 28, 14, 0x000000, 0.6);
    // Minus half of 40 and of 28, which puts the bubble's middle on the clip's origin, the point
    // placeStill moves to p.
    bg->setX(-20);
    bg->setY(-14);
    mc->addChild(bg);
    // The box is 16 * 1.5 = 24 high, so from y -12 it reaches 12 and is centred as well.
    mc->addChild(text("points", "0", 16, -20, -12, 40));
    placeStill(*mc, p);
    return mc;
}

}  // namespace zt
