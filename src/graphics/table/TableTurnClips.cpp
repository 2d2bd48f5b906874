// The turn parts of the standard table: each seat's light with its timer bar.
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

void TableClips::addTurnParts(MovieClip& table, const std::string& seat, bool landscape, int seatCount) {
    std::string s = seat;
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Point p = seatPoint(seat, landscape, seatCount);
    auto light = std::make_shared<MovieClip>();
    light->setName("current_player_" + s);
    light->setTotalFrames(20);
    light->addChild(ClipArt::roundRect(150, 16, 8, 0x000000, 0.45));
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    bar->setTotalFrames(3);
    bar->addChild(ClipArt::roundRect(146, 12, 6, 0x3DDC84));
    bar->setX(2);
    bar->setY(2);
    light->addChild(bar);
    light->setX(p.x - 75);
    light->setY(p.y + 62);
    light->setVisible(false);
    light->setMouseEnabled(false);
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
