// The chat parts of the standard table: each seat's balloon.
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

void TableClips::addChatParts(MovieClip& table, const std::string& seat, bool landscape, int seatCount) {
    std::string s = seat;
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Point p = seatPoint(seat, landscape, seatCount);
    auto balloon = std::make_shared<MovieClip>();
    balloon->setName("msg_" + s);
    balloon->setTotalFrames(2);
    balloon->addChild(ClipArt::roundRect(220, 64, 20, 0xFFFFFF, 0.95));
    auto msg = ClipArt::text("msg", "", 18, 0x2D3142, false, "center", 204, 52, true);
    msg->setX(8);
    msg->setY(6);
    balloon->addChild(msg);
    balloon->setX(p.x - 110);
    balloon->setY(p.y - 130);
    balloon->setVisible(false);
    balloon->setMouseEnabled(false);
    table.addChild(balloon);
}

}  // namespace zt
