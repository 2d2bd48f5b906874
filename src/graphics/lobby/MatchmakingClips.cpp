/*
 * Draws the waiting overlay in code as nested frame timelines whose labels and child names serve
 * as its interface. The build method creates each part once, spans it over the layout frames that
 * use it and then gives it a position per layout. The parts carry their own timelines, for the
 * game shape, the felt colour, the stake banner, the tick animation and the balloon size.
 * MatchmakingScreen selects among them by label, so a label or child name changed here has to
 * change there as well.
 */
#include "graphics/lobby/MatchmakingClips.h"

#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The order is a rule: frame f takes entry f - 1, and the build method treats frames 1 and 2 as
// lying, 4 as the upright advert layout and 5 as the tallest.
const char* LAYOUTS[] = {"landscape2", "landscape_ads2", "portrait2", "portrait_ads2", "portrait_ultra2"};
// Written as the user's locale is, with the leading underscore, since the waiting message is moved
// to its frame by that very string.
const char* LOCALES[] = {"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US", "_de_DE"};
// The order sets the frame numbers: "ludo" to "gamao" must stay at frames 2 to 6, where the board
// is drawn.
const char* SHAPES[] = {"cards", "ludo", "damas", "xadrez", "trilha", "gamao", "domino7", "mano"};
const char* FELTS[] = {"green", "blue", "red", "black"};

/// The felt of the drawing: a frame per stake colour, and the same for two-seat tables ("green2" ...).
MovieClipPtr matchmakingFelt(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("table");
    mc->setTotalFrames(8);
    for (int f = 1; f <= 8; ++f) {
        // The four colours run twice. Frame 6 gives (6 - 1) % 4 = 1, so its felt is blue and its
        // label "blue2".
        const std::string color = FELTS[(f - 1) % 4];
        mc->addLabel(f <= 4 ? color : color + "2", f);
        auto body = std::make_shared<Sprite>();
        auto rim = K::roundRect(w, h, h / 2, 0x6B4226);
        body->addChild(rim);
        auto top = K::roundRect(w - 18, h - 18, (h - 18) / 2, LobbyTableClips::feltOf(color));
        top->setX(9);
        top->setY(9);
        body->addChild(top);
        mc->placeChild(body, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The table drawing: one frame per game shape, each with the felt and the four picture places.
MovieClipPtr tableDrawing() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("table");
    mc->setTotalFrames(8);
    for (int f = 1; f <= 8; ++f) mc->addLabel(SHAPES[f - 1], f);
    auto top = matchmakingFelt(440, 240);
    // Half of 440 by 240, so the drawing's origin is the middle of the felt and the picture places
    // can be set around it.
    top->setX(-220);
    top->setY(-120);
    mc->placeChild(top, 1, 8);
    // Board games draw a board on the felt.
    auto board = std::make_shared<Shape>();
    board->graphics().beginFill(0xF4E3C1);
    board->graphics().drawRect(-80, -80, 160, 160);
    board->graphics().endFill();
    board->graphics().beginFill(0x8A5A35);
    // Cells of 20 on a 160 square; those with an odd column plus row are darkened, which makes the
    // chequered pattern.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if ((i + j) % 2) board->graphics().drawRect(-80 + i * 20, -80 + j * 20, 20, 20);
    board->graphics().endFill();
    mc->placeChild(board, 2, 6);
    // Places 1 to 4 lie at the bottom, left, top and right, as y grows downwards. The screen's
    // seat mapping (SOUTH, WEST, NORTH, EAST) depends on this order.
    const double px[] = {0, -290, 0, 290}, py[] = {175, 0, -175, 0};
    for (int k = 1; k <= 4; ++k) {
        auto place = std::make_shared<Sprite>();
        place->setName("avatar" + std::to_string(k));
        auto ringShape = std::make_shared<Shape>();
        ringShape->graphics().beginFill(0xFFFFFF, 0.12);
        ringShape->graphics().drawCircle(0, 0, Avatar::RADIUS + 10);
        ringShape->graphics().endFill();
        place->addChild(ringShape);
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        place->addChild(avatar);
        place->setX(px[k - 1]);
        place->setY(py[k - 1]);
        // Two-seat shapes ("mano", the boards) have places 1 and 3 only.
        mc->placeChild(place, 1, 8);
    }
    mc->gotoAndStop(1);
    return mc;
}

// One seat's tick, made of two clips of three frames. Frame 1 is the waiting state, a pale ring
// without a mark; playing from frame 2 shows the green disc and the mark and stops at frame 3.
SpritePtr tick(int k) {
    auto s = std::make_shared<Sprite>();
    s->setName("check" + std::to_string(k));
    auto circle = std::make_shared<MovieClip>();
    circle->setName("circle");
    circle->setTotalFrames(3);
    auto off = std::make_shared<Shape>();
    off->graphics().lineStyle(3, 0xFFFFFF, 0.5);
    off->graphics().drawCircle(0, 0, 20);
    circle->placeChild(off, 1, 1);
    auto on = std::make_shared<Shape>();
    on->graphics().beginFill(K::GREEN);
    on->graphics().drawCircle(0, 0, 20);
    on->graphics().endFill();
    circle->placeChild(on, 2, 3);
    // The script is held by the clip itself, so it captures a raw pointer; a shared one would be a
    // cycle that keeps the clip alive.
    circle->addFrameScript(3, [c = circle.get()] { c->stop(); });
    circle->gotoAndStop(1);
    s->addChild(circle);
    auto check = std::make_shared<MovieClip>();
    check->setName("check");
    check->setTotalFrames(3);
    auto mark = std::make_shared<Shape>();
    mark->graphics().lineStyle(5, 0xFFFFFF);
    mark->graphics().moveTo(-9, 1);
    mark->graphics().lineTo(-2, 8);
    mark->graphics().lineTo(10, -7);
    check->placeChild(mark, 2, 3);
    check->addFrameScript(3, [c = check.get()] { c->stop(); });
    check->gotoAndStop(1);
    s->addChild(check);
    return s;
}

MovieClipPtr roomBanner() {
    // Frame 1 empty; then one frame per locale and stake tier ("pt_br3").
    auto mc = std::make_shared<MovieClip>();
    mc->setName("room");
    int frame = 2;
    // The empty frame and six locales of seven tiers, 43 frames. "pt_br3" is frame 4, "it_it1"
    // frame 9 and "de_de7" frame 43.
    mc->setTotalFrames(1 + 6 * 7);
    for (const char* loc : LOCALES) {
        // "_pt_BR" becomes "pt_br", the form in which the screen composes the label it looks for.
        std::string l = std::string(loc).substr(1);
        for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (int tier = 1; tier <= 7; ++tier, ++frame) {
            mc->addLabel(l + std::to_string(tier), frame);
            auto ribbon = std::make_shared<Sprite>();
            // Two tiers share a colour: 1 and 2 green, 3 and 4 blue, 5 and 6 red, and 7 gives
            // index 3, black. This pairing matches the felt chosen in setTableType.
            const std::string color = FELTS[std::min(3, (tier - 1) / 2)];
            ribbon->addChild(K::roundRect(260, 54, 27, LobbyTableClips::feltOf(color), 1, 3, K::GOLD));
            auto t = K::text("txt", "PRO " + std::to_string(tier), 24, 0xFFFFFF, true, "center", 260);
            t->setY(12);
            ribbon->addChild(t);
            mc->placeChild(ribbon, frame, frame);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr tipBalloon(double w) {
    // Frames 4 to 8 are sized for 1 to 5 lines of text.
    auto mc = std::make_shared<MovieClip>();
    mc->setName("tip");
    mc->setTotalFrames(8);
    for (int f = 1; f <= 8; ++f) {
        // Frame 4 has one line and a height of 58, frame 8 five lines and 170. Frames 1 to 3 are
        // held at one line.
        const int lines = std::max(1, f - 3);
        auto bg = K::roundRect(w, 30 + 28.0 * lines, 22, 0xFFFFFF, 0.95);
        mc->placeChild(bg, f, f);
    }
    auto bulb = std::make_shared<Sprite>();
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(K::GOLD);
    disc->graphics().drawCircle(16, 16, 16);
    disc->graphics().endFill();
    bulb->addChild(disc);
    auto mark = K::text("mark", "!", 22, 0xFFFFFF, true, "center", 32);
    mark->setY(1);
    bulb->addChild(mark);
    bulb->setX(14);
    bulb->setY(13);
    mc->placeChild(bulb, 1, 8);
    // The text starts at 54, right of the bulb, and is w - 70 wide, which leaves a margin of 16 at
    // the right edge.
    auto t = K::text("tipText", "", 20, K::INK, false, "left", w - 70);
    t->setX(54);
    t->setY(14);
    t->setHeight(150);
    mc->placeChild(t, 1, 8);
    mc->gotoAndStop(4);
    mc->setButtonMode(true);
    // With the children closed to the pointer, a click on the text or the bulb arrives at the
    // balloon itself, where the screen listens.
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr waitingMessage() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("waiting_message2");
    mc->setTotalFrames(6);
    int f = 1;
    for (const char* loc : LOCALES) {
        mc->addLabel(loc, f);
        // The same text goes on every frame, in the language of the messages loaded now, or dots
        // while there are none. The screen's translateAll renews it when the language changes.
        const std::string shown = ResourceBundle::getMessages(true)
                                      ? ResourceBundle::get("waitingMatchmaking")
                                      : std::string("...");
        auto t = K::text("txt", shown, 34, 0xFFFFFF, true, "center", 600);
        t->setX(-300);
        mc->placeChild(t, f, f);
        ++f;
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

void MatchmakingClips::build(MovieClip& mc) {
    mc.setTotalFrames(5);
    for (int f = 1; f <= 5; ++f) mc.addLabel(LAYOUTS[f - 1], f);
    for (int f = 1; f <= 5; ++f) {
        const bool land = f <= 2;
        // The design sizes: 1137 by 640 lying, 640 by 1137 upright, and 1386 high for the ultra
        // layout, the height the screen divides by when it stretches that frame.
        const double w = land ? 1137 : 640, h = land ? 640 : (f == 5 ? 1386 : 1137);
        auto bg = K::backdrop(w, h);
        mc.placeChild(bg, f, f);
    }
    auto drawing = tableDrawing();
    mc.placeChild(drawing, 1, 5);
    auto message = waitingMessage();
    mc.placeChild(message, 1, 5);
    auto room = roomBanner();
    mc.placeChild(room, 1, 5);
    std::vector<SpritePtr> ticks;
    for (int k = 1; k <= 4; ++k) {
        ticks.push_back(tick(k));
        mc.placeChild(ticks.back(), 1, 5);
    }
    auto tipL = tipBalloon(700);
    auto tipP = tipBalloon(580);
    // Both balloons are named "tip", but their frame ranges do not overlap, so a lookup by that
    // name finds the one of the current layout.
    mc.placeChild(tipL, 1, 2);
    mc.placeChild(tipP, 3, 5);
    for (int f = 1; f <= 5; ++f) {
        const bool land = f <= 2;
        const double cx = land ? 568 : 320;
        // The advert layout keeps the table and ticks above the bots button's row (y 655), the tip below it.
        const double tableY = land ? 280 : (f == 4 ? 370 : 480);
        const double scale = land ? 0.74 : 0.86;
        mc.setKeyframe(drawing.get(), f, {.x = cx, .y = tableY, .scaleX = scale, .scaleY = scale});
        mc.setKeyframe(message.get(), f, {.x = cx, .y = land ? 26 : 150});
        mc.setKeyframe(room.get(), f, {.x = land ? 860 : 190, .y = land ? 24 : 60});
        const double tickY = land ? 512 : (f == 4 ? 600 : 720);
        // A row of four, 70 apart and centred on cx: lying, x is 463, 533, 603 and 673. The middle
        // two alone are centred as well, which a two-seat table relies on.
        for (int k = 0; k < 4; ++k) mc.setKeyframe(ticks[k].get(), f, {.x = cx - 105 + 70.0 * k, .y = tickY});
        if (land)
            mc.setKeyframe(tipL.get(), f, {.x = cx - 350, .y = 548});
        else
            mc.setKeyframe(tipP.get(), f, {.x = 30, .y = f == 4 ? 750 : 780});
    }
    mc.gotoAndStop(1);
}

}  // namespace zt
