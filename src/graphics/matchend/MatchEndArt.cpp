/*
 * Builds small display pieces from a size or radius: a text line, a placeholder figure and a
 * scaled avatar. The helpers keep no state and can be called in any order.
 */
#include "graphics/matchend/MatchEndArt.h"

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"

namespace zt {

std::shared_ptr<pf::TextField> MatchEndArt::text(const std::string& name, double size, uint32_t color,
                                                 bool bold, double x, double y, double w,
                                                 const std::string& align) {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, size * 1.45);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

void MatchEndArt::silhouette(pf::Graphics& g, double r) {
    g.beginFill(0x3E5578);
    g.drawCircle(0, 0, r);
    g.endFill();
    g.beginFill(0xC7D3E3);
    // For r = 50 the head has radius 16, centred 11 above the middle, and the shoulders span 55 by
    // 31 from y = 8 to 39, so both stay within the disc.
    g.drawCircle(0, -r * 0.22, r * 0.32);
    g.drawEllipse(-r * 0.55, r * 0.16, r * 1.1, r * 0.62);
    g.endFill();
}

std::shared_ptr<Avatar> MatchEndArt::avatarWidget(const std::string& name, double r) {
    auto a = std::make_shared<Avatar>();
    a->setName(name);
    // Scaling the widget's own RADIUS to r sizes everything inside it alike.
    a->setScaleX(r / Avatar::RADIUS);
    a->setScaleY(r / Avatar::RADIUS);
    a->disableClick();
    return a;
}

}  // namespace zt
