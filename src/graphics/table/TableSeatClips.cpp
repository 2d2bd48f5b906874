// The seat parts of the standard table: the avatar and its markers, the chairs.
#include "avatar/Avatar.h"
#include "graphics/table/TableClips.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

namespace {

std::shared_ptr<Sprite> marker(const std::string& name, double x, double y) {
    auto m = std::make_shared<Sprite>();
    m->setName(name);
    m->setX(x);
    m->setY(y);
    return m;
}

}  // namespace

void TableClips::addSeatParts(MovieClip& table, const std::string& seat, bool landscape, int seatCount) {
    const std::string s = [&] {
        std::string l = seat;
        for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    const Point p = seatPoint(seat, landscape, seatCount);
    table.addChild(marker("avatar_show_" + s, p.x, p.y));
    table.addChild(marker("avatar_mini_" + s, p.x, p.y));
    // Where a leaving avatar walks to: off the table's edge nearest the seat.
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    double ox = p.x, oy = p.y;
    if (p.y > h * 0.7)
        oy = h + 120;
    else if (p.y < h * 0.3)
        oy = -120;
    else if (p.x < w / 2)
        ox = -120;
    else
        ox = w + 120;
    table.addChild(marker("avatar_hide_" + s + "2", ox, oy));
    table.addChild(marker("chair_hide_" + s, ox, oy));
    table.addChild(marker("chair_hide_" + s + "2", ox, oy));
    table.addChild(marker("chair_show_" + s, p.x, p.y));
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar_hide_" + s);
    avatar->setX(p.x);
    avatar->setY(p.y);
    table.addChild(avatar);
}

}  // namespace zt
