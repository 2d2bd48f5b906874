/*
 * Builds the white marks that table code later looks up by name. Both builders return a new sprite
 * that is not yet on any parent, so the caller has to add it.
 */
#include "graphics/table/TableMarks.h"

namespace zt {

std::shared_ptr<pf::Sprite> TableMarks::card(const std::string& name, pf::Point at, double scale,
                                             double rotation, const CardShape& shape) {
    auto s = std::make_shared<pf::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFFFFFF, shape.alpha);
    // Half the size is taken off each side, so scale and rotation turn about the card's centre.
    s->graphics().drawRoundRect(-shape.width / 2, -shape.height / 2, shape.width, shape.height, shape.radius);
    s->graphics().endFill();
    s->setX(at.x);
    s->setY(at.y);
    s->setScale(scale);
    s->setRotation(rotation);
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<pf::Sprite> TableMarks::zone(const std::string& name, double x, double y, double w, double h,
                                             double alpha, double radius) {
    auto s = std::make_shared<pf::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFFFFFF, alpha);
    s->graphics().drawRoundRect(0, 0, w, h, radius);
    s->graphics().endFill();
    // The shape starts at 0, 0, so this is the corner.
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace zt
