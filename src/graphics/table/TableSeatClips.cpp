// The seat parts of the standard table: the avatar and its markers, the chairs.
#include "avatar/Avatar.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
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
    addSeatParts(table, seat, landscape, seatPoint(seat, landscape, seatCount));
}

void TableClips::addSeatParts(MovieClip& table, const std::string& seat, bool landscape, const Point& p) {
    const std::string s = [&] {
        std::string l = seat;
        for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    // Outwards: towards the table's edge nearest the seat.
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    double dx = 0, dy = 0;
    if (p.y > h * 0.7)
        dy = 1;
    else if (p.y < h * 0.3)
        dy = -1;
    else if (p.x < w / 2)
        dx = -1;
    else
        dx = 1;
    // An empty seat rests a little back from the table; a player walks in to the seat and out again.
    constexpr double BACK = 24, CHAIR_BACK = 70;
    const Point rest{p.x + dx * BACK, p.y + dy * BACK};
    table.addChild(marker("avatar_show_" + s, p.x, p.y));
    auto mini = marker("avatar_mini_" + s, p.x, p.y);
    mini->setScale(0.9);
    table.addChild(mini);
    table.addChild(marker("avatar_hide_" + s + "2", rest.x, rest.y));

    auto chair = std::make_shared<Sprite>();
    chair->setName("chair_hide_" + s);
    chair->addChild(ClipArt::roundRect(84, 84, 22, 0x5A3A1E, 0.9, 3, 0x3B2612));
    chair->getChildAt(0)->setX(-42);
    chair->getChildAt(0)->setY(-42);
    chair->setX(p.x + dx * CHAIR_BACK);
    chair->setY(p.y + dy * CHAIR_BACK);
    chair->setVisible(false);
    table.addChild(chair);
    table.addChild(marker("chair_hide_" + s + "2", p.x + dx * CHAIR_BACK, p.y + dy * CHAIR_BACK));
    table.addChild(marker("chair_show_" + s, p.x, p.y));

    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar_hide_" + s);
    avatar->setX(rest.x);
    avatar->setY(rest.y);
    table.addChild(avatar);
}

}  // namespace zt
