// The chat parts of the standard table: each seat's balloon, and the small
// clips the chat shows at the seats: the flood icon and the plain stand-ins
// of emojis and reactions for when their asset movies are not there.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

namespace {

constexpr double BALLOON_W = 220, BALLOON_H = 64, TAIL = 12;
/// The screen's edge a balloon keeps off, and the rounded corner its tail keeps off.
constexpr double EDGE = 8, CORNER = 24;

/// Where a seat's balloon stands against its avatar: toward the middle of the table.
enum class Side { Above, Below, Right, Left };

Side sideOf(const Point& p, bool landscape) {
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    if (p.y > h * 0.7) return Side::Above;
    if (p.y < h * 0.3) return Side::Below;
    return p.x < w / 2 ? Side::Right : Side::Left;
}

/// The balloon's body with its tail pointing at the avatar, `along` the side the tail leaves from.
std::shared_ptr<Shape> balloonBody(Side side, double along) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.18);
    g.drawRoundRect(0, 3, BALLOON_W, BALLOON_H, 24);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.97);
    g.drawRoundRect(0, 0, BALLOON_W, BALLOON_H, 24);
    switch (side) {
        case Side::Above:
            g.moveTo(along - TAIL, BALLOON_H - 1);
            g.lineTo(along, BALLOON_H + TAIL);
            g.lineTo(along + TAIL, BALLOON_H - 1);
            break;
        case Side::Below:
            g.moveTo(along - TAIL, 1);
            g.lineTo(along, -TAIL);
            g.lineTo(along + TAIL, 1);
            break;
        case Side::Right:
            g.moveTo(1, along - TAIL);
            g.lineTo(-TAIL, along);
            g.lineTo(1, along + TAIL);
            break;
        case Side::Left:
            g.moveTo(BALLOON_W - 1, along - TAIL);
            g.lineTo(BALLOON_W + TAIL, along);
            g.lineTo(BALLOON_W - 1, along + TAIL);
            break;
    }
    g.endFill();
    return s;
}

}  // namespace

void TableClips::addChatParts(MovieClip& table, const std::string& seat, bool landscape, int seatCount) {
    addChatParts(table, seat, landscape, seatPoint(seat, landscape, seatCount));
}

void TableClips::addChatParts(MovieClip& table, const std::string& seat, bool landscape, const Point& p) {
    std::string s = seat;
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Side side = sideOf(p, landscape);
    // Beside the avatar, on the side toward the table's middle; a seat near the screen's edge has its
    // balloon moved along that side to stay on the screen, the tail still pointing at the avatar.
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    const double gap = 50 + TAIL;
    const bool across = side == Side::Above || side == Side::Below;
    double x = 0, y = 0;
    if (across) {
        x = std::clamp(p.x - BALLOON_W / 2, EDGE, w - EDGE - BALLOON_W);
        y = side == Side::Above ? p.y - gap - BALLOON_H : p.y + gap;
    } else {
        x = side == Side::Right ? p.x + gap : p.x - gap - BALLOON_W;
        y = std::clamp(p.y - BALLOON_H / 2, EDGE, h - EDGE - BALLOON_H);
    }
    const double along = across ? std::clamp(p.x - x, CORNER, BALLOON_W - CORNER)
                                : std::clamp(p.y - y, CORNER, BALLOON_H - CORNER);
    // Frame 1 is the text layout; frame 2 the quick-chat layout, with room for the emoji on the left.
    auto balloon = std::make_shared<MovieClip>();
    balloon->setName("msg_" + s);
    balloon->setTotalFrames(2);
    balloon->placeChild(balloonBody(side, along));
    for (int frame = 1; frame <= 2; ++frame) {
        const double textX = frame == 1 ? 8 : 60;
        auto msg =
            ClipArt::text("msg", "", 18, Palette::TEXT, true, "center", BALLOON_W - 8 - textX, 52, true);
        msg->setX(textX);
        msg->setMouseEnabled(false);
        balloon->placeChild(msg, frame, frame);
    }
    balloon->gotoAndStop(1);
    balloon->setX(x);
    balloon->setY(y);
    balloon->setVisible(false);
    balloon->setMouseEnabled(false);
    table.addChild(balloon);
}

MovieClipPtr TableClips::emojiStandIn(const std::string& code) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("emoji");
    auto t = ClipArt::text("code", code, 20, Palette::TEXT, true, "center");
    const double w = std::max(56.0, t->width() + 24);
    mc->addChild(ClipArt::roundRect(w, 48, 24, ClipArt::GOLD, 1, 3, 0xFFFFFF));
    t->setX((w - t->width()) / 2);
    t->setY((48 - t->height()) / 2);
    mc->addChild(t);
    mc->setMouseEnabled(false);
    return mc;
}

MovieClipPtr TableClips::reactionStandIn(const std::string& name) {
    static const uint32_t colours[] = {0xF2994A, 0xEB5757, 0x2F80ED, 0x27AE60, 0xBB6BD9, 0x56CCF2};
    size_t hash = 0;
    for (char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
    const uint32_t colour = colours[hash % 6];
    auto mc = std::make_shared<MovieClip>();
    mc->setName("reactions");
    // The same shape as a reactions clip: an inner `reaction` played from its 2nd frame to its last.
    auto reaction = std::make_shared<MovieClip>();
    reaction->setName("reaction");
    constexpr int FRAMES = 16;
    reaction->setTotalFrames(FRAMES);
    for (int f = 1; f <= FRAMES; ++f) {
        const double t = (f - 1) / double(FRAMES - 1);
        const double pop = f < 5 ? 0.6 + 0.45 * f / 4 : 1 + 0.06 * std::sin(t * 4 * std::numbers::pi);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xFFFFFF);
        disc->graphics().drawCircle(0, 0, 42 * pop);
        disc->graphics().endFill();
        disc->graphics().beginFill(colour);
        disc->graphics().drawCircle(0, 0, 38 * pop);
        disc->graphics().endFill();
        reaction->placeChild(disc, f, f);
    }
    auto label = ClipArt::text("label", name, 16, 0xFFFFFF, true, "center", 76, 24);
    label->setX(-38);
    label->setY(-12);
    reaction->addChild(label);
    reaction->gotoAndStop(1);
    mc->addChild(reaction);
    mc->setMouseEnabled(false);
    return mc;
}

}  // namespace zt
