/*
 * Draws the shared table clips in code and stacks them into a standard table. registerAll puts
 * factories in the clip library under fixed names, so other code can ask for a clip by name.
 * standardTable works from a function that gives each seat's point; the shorter overload supplies
 * seatPoint for it. The felt goes in first, then the seats' parts in three passes, then the
 * message strip, the chat place and the scoreboard, and this order decides what covers what. The
 * bots button and the waiting line are made with empty texts for their users to fill.
 */
#include "graphics/table/TableClips.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

void TableClips::registerAll() {
    // The static's initialiser runs on the first call only, so calling this again registers
    // nothing twice.
    static const bool done = [] {
        ClipLibrary::registerSymbol("CompleteWithBotsButton", [] { return completeWithBotsButton(); });
        ClipLibrary::registerSymbol("WaitingForPlayersText", [] { return waitingForPlayersText(); });
        ClipLibrary::registerSymbol("CheckConnection", [] { return checkConnection(); });
        ClipLibrary::registerSymbol("ShareDialog", [] { return shareDialog(); });
        ClipLibrary::registerSymbol("ConfirmOverlayFacebook", [] { return confirmOverlayFacebook(); });
        ClipLibrary::registerSymbol(Avatar::SYMBOL, [] { return std::make_shared<Avatar>(); });
        registerLookClips();
        registerMenuClips();
        registerPhotoClips();
        registerVoteClips();
        registerStakeClips();
        return true;
    }();
    (void)done;
}

MovieClipPtr TableClips::standardTable(const std::vector<std::string>& seats, bool landscape) {
    const int n = static_cast<int>(seats.size());
    // The seat count is captured by value, and the full overload does the building.
    return standardTable(seats, landscape,
                         [landscape, n](const std::string& seat) { return seatPoint(seat, landscape, n); });
}

MovieClipPtr TableClips::standardTable(const std::vector<std::string>& seats, bool landscape,
                                       const SeatPoints& points) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("portrait_ads", 3);
    mc->gotoAndStop(landscape ? 1 : 2);
    addFelt(*mc, landscape);
    // One pass per kind of part, not per seat: each seat's balloon then lies above the avatars and
    // lights of all seats, including its neighbours'. `points` is asked three times for a seat and
    // has to give the same answer each time, or the seat's parts drift apart.
    for (const auto& seat : seats) addSeatParts(*mc, seat, landscape, points(seat));
    for (const auto& seat : seats) addTurnParts(*mc, seat, landscape, points(seat));
    for (const auto& seat : seats) addChatParts(*mc, seat, landscape, points(seat));
    addTableStrip(*mc, landscape);
    mc->addChild(std::make_shared<BuracoScoreboard>(landscape));
    return mc;
}

Point TableClips::seatPoint(const std::string& seat, bool landscape, int seatCount) {
    (void)seatCount;
    // Portrait tables lay out on the base height (a taller screen stretches the layout) less the
    // advert strip. The south seat keeps its light's bar on the felt; the side seats keep it off
    // the rail; the north seat sits under the open scoreboard in portrait and beside it in landscape.
    const double w = landscape ? 1137 : 640;
    const double h = landscape ? 640 : std::min(playArea(false).y, 1137.0);
    // In landscape north is 78 and south 640 - 102 = 538, so the side seats sit at y 308. In
    // portrait with a play area 1137 high, south is 1025 and the sides are at 619.5.
    const double north = landscape ? 78 : 214, south = h - (landscape ? 102 : 112);
    constexpr double side = 104;
    const double middle = (north + south) / 2;
    if (seat == "SOUTH" || seat == "A") return {w / 2, south};
    if (seat == "NORTH" || seat == "C") return {w / 2, north};
    if (seat == "WEST" || seat == "B") return {side, middle};
    if (seat == "EAST" || seat == "D") return {w - side, middle};
    // An unknown seat name is no error: its parts land in the middle of the design space.
    return {w / 2, h / 2};
}

void TableClips::addFelt(MovieClip& table, bool landscape) {
    table.addChild(felt(landscape));
}

void TableClips::addTableStrip(MovieClip& table, bool landscape) {
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    auto strip = std::make_shared<MovieClip>();
    strip->setName("errorMessage");
    // Frame 1 one line, frame 2 a taller pill for a text of two lines.
    strip->setTotalFrames(2);
    for (int frame = 1; frame <= 2; ++frame) {
        // This `h` is the pill's height and hides the table's `h` inside the loop; the strip's y
        // below uses the table's again.
        const double h = frame == 1 ? 60 : 92;
        auto pill = ClipArt::roundRect(520, h, 30, 0x000000, 0.72);
        pill->setName("bg");
        strip->placeChild(pill, frame, frame);
        auto msg =
            ClipArt::text("msg", "", frame == 1 ? 22 : 20, 0xFFFFFF, true, "center", 500, h - 20, frame == 2);
        msg->setX(10);
        msg->setY(10);
        strip->placeChild(msg, frame, frame);
    }
    strip->gotoAndStop(1);
    strip->setX((w - 520) / 2);
    // 30 is half of the one-line pill, which is therefore centred. The strip does not move for
    // frame 2, so the 92 high pill grows downwards and its middle lies 16 lower.
    strip->setY(h / 2 - 30);
    // A message over the middle of the table never takes the taps meant for the table under it.
    strip->setMouseEnabled(false);
    strip->setMouseChildren(false);
    table.addChild(strip);
    auto chat = std::make_shared<Sprite>();
    chat->setName("chat");
    table.addChild(chat);
}

MovieClipPtr TableClips::completeWithBotsButton() {
    // Frame 1 the plain button, frame 2 the countdown variant with its bar, frame 3 a muted look.
    constexpr double W = BOTS_BUTTON_WIDTH, H = 72, BAR_X = 24, BAR_W = W - 48, BAR_Y = 54, BAR_H = 8;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("CompleteWithBotsButton");
    mc->setTotalFrames(3);
    // A darker shape of full height lies under a lighter one 5 shorter, which leaves a dark rim
    // along the bottom edge. Each frame gets a face of its own.
    auto face = [&](uint32_t color) {
        auto s = std::make_shared<Sprite>();
        s->addChild(ClipArt::roundRect(W, H, H / 2, ClipArt::shade(color, 0.72)));
        auto top = ClipArt::roundRect(W, H - 5, H / 2, color);
        s->addChild(top);
        s->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.3, 10, 10, 1, 2)});
        return s;
    };
    mc->placeChild(face(ClipArt::POSITIVE), 1, 1);
    mc->placeChild(face(ClipArt::POSITIVE), 2, 2);
    mc->placeChild(face(ClipArt::NEGATIVE), 3, 3);
    auto track = ClipArt::roundRect(BAR_W, BAR_H, BAR_H / 2, 0x000000, 0.25);
    track->setX(BAR_X);
    track->setY(BAR_Y);
    mc->placeChild(track, 2, 2);
    auto bar = std::make_shared<Sprite>();
    bar->setName("bar");
    bar->addChild(ClipArt::roundRect(BAR_W, BAR_H, BAR_H / 2, 0xFFFFFF, 0.9));
    bar->setX(BAR_X);
    bar->setY(BAR_Y);
    mc->placeChild(bar, 2, 2);
    // The mask starts beside the bar (empty) and slides over it (full).
    auto barMask = std::make_shared<Sprite>();
    barMask->setName("bar_mask");
    barMask->graphics().beginFill(0xFFFFFF);
    barMask->graphics().drawRect(0, 0, BAR_W, BAR_H);
    barMask->graphics().endFill();
    // BAR_W is 270 - 48 = 222, so the mask starts at x -198 and ends where the bar begins. At x
    // -87 half of the bar shows, at x 24 all of it.
    barMask->setX(BAR_X - BAR_W);
    barMask->setY(BAR_Y);
    mc->placeChild(barMask, 2, 2);
    bar->setMask(barMask);
    auto text = ClipArt::text("text", "", 26, 0xFFFFFF, true, "center", W - 20, 40);
    text->setX(10);
    text->setY(16);
    text->setMouseEnabled(false);
    mc->placeChild(text);
    // On frame 2 the 40 high text box ends at y 50, above the bar at 54; at y 16 it would reach 56
    // and overlap it. Frame 3 has no bar and goes back to 16.
    mc->setKeyframe(text.get(), 2, {.y = 10.0});
    mc->setKeyframe(text.get(), 3, {.y = 16.0});
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    // The button starts hidden, so whoever places it has to show it.
    mc->setVisible(false);
    return mc;
}

MovieClipPtr TableClips::waitingForPlayersText() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("WaitingForPlayersText");
    auto text = ClipArt::text("text", "", 26, 0xFFFFFF, true, "center", 640, 40);
    // Half of the 640 wide box, so the line is centred on the clip's origin.
    text->setX(-320);
    text->setMouseEnabled(false);
    text->setFilters({std::make_shared<DropShadowFilter>(2, 90, 0x000000, 0.55, 6, 6, 1, 2)});
    mc->addChild(text);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TableClips::checkConnection() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("CheckConnection");
    // A radius of 17 on a 34 square gives a full circle.
    mc->addChild(ClipArt::roundRect(34, 34, 17, 0xE04848));
    auto mark = ClipArt::text("mark", "!", 24, 0xFFFFFF, true, "center", 34, 34);
    mc->addChild(mark);
    return mc;
}

}  // namespace zt
