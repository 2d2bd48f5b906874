/*
 * Draws the lobby's table, seat and list-screen clips in code and registers them by symbol name.
 * The small helpers make felt bodies, tap targets, chairs and number labels, which the table
 * builders place on frames; a frame stands for a layout, an orientation or a stake colour. The
 * builders leave names, numbers and pictures blank, to be filled in through the child names given
 * here, so those names and the frame labels are a contract with the code that uses the clips.
 * registerAll() has to run before a symbol can be created by name.
 */
#include "graphics/lobby/LobbyTableClips.h"

#include <cmath>
#include <vector>

#include "graphics/lobby/GameSearchClips.h"
#include "graphics/lobby/PokerTable.h"
#include "graphics/lobby/SearchClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t FLOOR = 0x17324D;
// The felt of the plain table, and feltOf()'s answer for any colour name it does not list.
constexpr uint32_t TABLE_FELT = 0x2E8B57;
constexpr uint32_t WOOD = 0x6B4226;

std::shared_ptr<Shape> circle(double r, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

// The line is centred on the radius, so half its thickness lies outside: r 23 with thickness 3
// reaches 24.5.
std::shared_ptr<Shape> ring(double r, double thickness, uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(thickness, color);
    s->graphics().drawCircle(0, 0, r);
    return s;
}

/// A felt table top with a wooden rim.
SpritePtr feltBody(double w, double h, uint32_t felt, bool oval) {
    auto body = std::make_shared<Sprite>();
    // A drawn shadow: a list scrolls hundreds of these, and a blur filter per table costs a frame.
    auto shadow = std::make_shared<Shape>();
    // The shadow is the table's own outline moved by 2 and 5, drawn first so that only its right
    // and lower edges show.
    shadow->graphics().beginFill(0x000000, 0.28);
    if (oval)
        shadow->graphics().drawEllipse(2, 5, w, h);
    else
        shadow->graphics().drawRoundRect(2, 5, w, h, 36, 36);
    shadow->graphics().endFill();
    body->addChild(shadow);
    auto rim = std::make_shared<Shape>();
    rim->graphics().beginFill(WOOD);
    if (oval)
        rim->graphics().drawEllipse(0, 0, w, h);
    else
        rim->graphics().drawRoundRect(0, 0, w, h, 36, 36);
    rim->graphics().endFill();
    body->addChild(rim);
    auto top = std::make_shared<Shape>();
    top->graphics().beginFill(felt);
    // Inset by 7 on every side, hence the 14 taken from both sizes: a 140 by 92 body has a 126 by
    // 78 top, and the rest shows as the rim.
    if (oval)
        top->graphics().drawEllipse(7, 7, w - 14, h - 14);
    else
        top->graphics().drawRoundRect(7, 7, w - 14, h - 14, 26, 26);
    top->graphics().endFill();
    body->addChild(top);
    // The art takes no mouse input; taps belong to the separate hitBody() laid over it.
    body->setMouseEnabled(false);
    body->setMouseChildren(false);
    return body;
}

/// The invisible tap target over a table top.
SpritePtr hitBody(const std::string& name, double w, double h) {
    auto hit = std::make_shared<Sprite>();
    hit->setName(name);
    // The tiny alpha keeps a real fill in place, which gives the sprite an area to hit while
    // nothing is visible.
    hit->graphics().beginFill(0xFFFFFF, 0.001);
    hit->graphics().drawRoundRect(0, 0, w, h, 30, 30);
    hit->graphics().endFill();
    hit->setButtonMode(true);
    return hit;
}

// Every kind of table uses this same child name, so one lookup finds the number on any of them.
TextFieldPtr numberLabel(double size, double w) {
    auto t = K::text("tableNumberLabel", "", size, 0xFFFFFF, true, "center", w);
    t->setAlpha(0.92);
    return t;
}

/// A chair beside a place: a rounded seat back.
std::shared_ptr<Shape> chairShape(uint32_t color = 0x8A5A35) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    // Drawn around the origin, so a chair and an avatar place given the same x and y share their
    // centre.
    s->graphics().drawRoundRect(-22, -22, 44, 44, 16, 16);
    s->graphics().endFill();
    return s;
}

/// The wood of a poker table's chairs, darker with the stake level's felt.
uint32_t chairOf(const std::string& color) {
    if (color == "blue") return 0x1F3F66;
    if (color == "red") return 0x6E2020;
    if (color == "black") return 0x1E1F23;
    return 0x8A5A35;
}

}  // namespace

uint32_t LobbyTableClips::feltOf(const std::string& color) {
    if (color == "blue") return 0x2A6FB0;
    if (color == "red") return 0xB03A3A;
    if (color == "black") return 0x33363D;
    return TABLE_FELT;
}

// Builds one seat with its origin at the centre, in layers from the bottom: the optional free-seat
// mark, the avatar image and the gold border. The image holds a coloured face, an initial and an
// empty holder for a picture. With the children's mouse input off, a tap anywhere on the seat is
// reported on the place itself.
SpritePtr LobbyTableClips::avatarPlace(const std::string& name, double r, bool withEmpty) {
    auto place = std::make_shared<Sprite>();
    place->setName(name);
    // Both layers start visible, and the face has the same radius as the free-seat mark, so the
    // plus is seen only once "avatarImage" is hidden.
    if (withEmpty) {
        auto empty = std::make_shared<Sprite>();
        empty->setName("emptyAvatar");
        // One shape: a list draws hundreds of free seats.
        auto plus = std::make_shared<Shape>();
        plus->graphics().beginFill(0x3A5068);
        plus->graphics().drawCircle(0, 0, r);
        // The fill is closed before the lines start, so the rim and the plus are strokes only. The
        // rim's radius is r - 1 because its line is 2 thick and would otherwise stick out.
        plus->graphics().endFill();
        plus->graphics().lineStyle(2, 0xFFFFFF);
        plus->graphics().drawCircle(0, 0, r - 1);
        plus->graphics().lineStyle(3, 0xFFFFFF, 0.85);
        // Each arm reaches 0.35 of the radius from the centre: about 8 units for r 23.
        plus->graphics().moveTo(-r * 0.35, 0);
        plus->graphics().lineTo(r * 0.35, 0);
        plus->graphics().moveTo(0, -r * 0.35);
        plus->graphics().lineTo(0, r * 0.35);
        empty->addChild(plus);
        empty->setMouseChildren(false);
        place->addChild(empty);
    }
    auto image = std::make_shared<Sprite>();
    image->setName("avatarImage");
    auto face = circle(r, 0x3C8CE0);
    face->setName("face");
    image->addChild(face);
    auto initial = K::text("initial", "", r * 0.9, 0xFFFFFF, true, "center", r * 2);
    // The field is 2r wide and starts at -r, which centres the letter across the face; half its
    // height does the same vertically.
    initial->setX(-r);
    initial->setY(-initial->height() / 2);
    image->addChild(initial);
    auto picture = std::make_shared<Sprite>();
    picture->setName("picture");
    // Moves the holder's origin to the top left of the circle's square, so a picture of 2r by 2r
    // placed at 0, 0 covers the face exactly.
    picture->setX(-r);
    picture->setY(-r);
    image->addChild(picture);
    // The round mask of a loaded picture is set once a picture is there (TableWidget::showPicture).
    image->setMouseChildren(false);
    place->addChild(image);
    auto border = ring(r, 3, K::GOLD);
    border->setName("border");
    place->addChild(border);
    place->setButtonMode(true);
    place->setMouseChildren(false);
    return place;
}

// Builds the plain four-seat table in both of its looks. The tap target, number, chairs and seats
// are single objects that keyframes move between the looks, so a seat keeps its content when the
// list view is switched; only the felt art is separate for each frame.
MovieClipPtr LobbyTableClips::tableBase() {
    // Frame 1: the grid look (a square table with a place on each side); frame 2: a list row.
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    auto grid = feltBody(140, 92, TABLE_FELT, false);
    grid->setX(80);
    grid->setY(49);
    mc->placeChild(grid, 1, 1);
    auto row = std::make_shared<Sprite>();
    row->addChild(K::roundRect(400, 84, 22, 0x000000, 0.22));
    auto rowFelt = feltBody(96, 68, TABLE_FELT, false);
    rowFelt->setX(8);
    rowFelt->setY(8);
    row->addChild(rowFelt);
    row->setMouseEnabled(false);
    row->setMouseChildren(false);
    mc->placeChild(row, 2, 2);
    auto hit = hitBody("tableMc", 140, 92);
    mc->placeChild(hit, 1, 2);
    mc->setKeyframe(hit.get(), 1, {.x = 80, .y = 49, .scaleX = 1, .scaleY = 1});
    // The target is drawn at 140 by 92 and scaled to the row's 96 by 68 felt, so one object serves
    // both frames.
    mc->setKeyframe(hit.get(), 2, {.x = 8, .y = 8, .scaleX = 96 / 140.0, .scaleY = 68 / 92.0});
    auto label = numberLabel(30, 140);
    mc->placeChild(label, 1, 2);
    mc->setKeyframe(label.get(), 1, {.x = 80, .y = 49 + 46 - 22});
    // The label stays 140 wide, so it starts 22 left of the 96-unit felt to share its centre: -14
    // + 70 = 56 = 8 + 48.
    mc->setKeyframe(label.get(), 2, {.x = 8 - 22, .y = 8 + 34 - 22});
    // The grid places run bottom, left, top, right around the table's centre at 150, 95 (80 + 70,
    // 49 + 46).
    const double gx[] = {150, 48, 150, 252}, gy[] = {166, 95, 24, 95};
    // Seats count from 1 here, but from 0 in pokerTable() and sketchTable(), so names cannot be
    // shared between them unchanged.
    for (int k = 1; k <= 4; ++k) {
        auto chair = chairShape();
        chair->setName("chair" + std::to_string(k));
        mc->placeChild(chair, 1, 2);
        auto place = avatarPlace("avatar" + std::to_string(k), 23);
        mc->placeChild(place, 1, 2);
        // In a row the seats stand side by side at x 150, 222, 294 and 366; the last one ends at
        // 389, inside the 400-unit panel.
        const double rx = 150 + 72.0 * (k - 1), ry = 42;
        for (auto* o : {static_cast<DisplayObject*>(chair.get()), static_cast<DisplayObject*>(place.get())}) {
            mc->setKeyframe(o, 1, {.x = gx[k - 1], .y = gy[k - 1]});
            mc->setKeyframe(o, 2, {.x = rx, .y = ry});
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

// Builds the eight-seat oval table. Only the felt body differs between the table's frames;
// everything else spans all four, so seats, names and number stay when the stake colour changes.
MovieClipPtr LobbyTableClips::pokerTable() {
    // Frames "green" (the first), "blue", "red" and "black": the felt of the stake level.
    auto mc = std::make_shared<PokerTable>();
    const char* colors[] = {"green", "blue", "red", "black"};
    mc->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        auto body = feltBody(176, 104, feltOf(colors[f - 1]), true);
        body->setX(62);
        body->setY(43);
        mc->placeChild(body, f, f);
    }
    mc->placeChild(
        [] {
            // Slightly larger than the 176 by 104 felt and with the same centre at 150, 95, so the
            // target reaches 7 units past the sides and 4 past the top and bottom.
            auto hit = hitBody("tableMc", 190, 112);
            hit->setX(55);
            hit->setY(39);
            return hit;
        }(),
        1, 4);
    auto label = numberLabel(28, 176);
    label->setX(62);
    label->setY(43 + 52 - 21);
    mc->placeChild(label, 1, 4);
    for (int i = 0; i < 8; ++i) {
        // Eight places around the oval, place 0 at the bottom, going clockwise.
        const double a = M_PI / 2 + i * M_PI / 4;
        // Because y grows downwards, a rising angle goes clockwise on screen. Place 0 is at 150,
        // 171, place 2 at 34, 95 on the left and place 4 at 150, 19 at the top.
        const double x = 150 + std::cos(a) * 116, y = 95 + std::sin(a) * 76;
        // The chair has a frame of each felt colour, which the table's colour frames turn it to.
        auto chair = std::make_shared<MovieClip>();
        chair->setName("chair" + std::to_string(i));
        chair->setTotalFrames(4);
        for (int f = 1; f <= 4; ++f) {
            // The chair carries the same labels in the same order as the table, so a colour name
            // or a frame number means the same on both.
            chair->addLabel(colors[f - 1], f);
            chair->placeChild(chairShape(chairOf(colors[f - 1])), f, f);
        }
        chair->gotoAndStop(1);
        chair->setX(x);
        chair->setY(y);
        mc->placeChild(chair, 1, 4);
        auto place = avatarPlace("avatar" + std::to_string(i), 21);
        place->setX(x);
        place->setY(y);
        mc->placeChild(place, 1, 4);
        auto name = K::text("name" + std::to_string(i), "", 12, 0xFFFFFF, true, "center", 96);
        name->setBackground(true);
        name->setBackgroundColor(0x0B1A2A);
        // Half the 96-unit field's width, which centres the name under its seat.
        name->setX(x - 48);
        name->setY(y + 18);
        mc->placeChild(name, 1, 4);
    }
    auto tarja = std::make_shared<Sprite>();
    tarja->setName("tableTarja");
    tarja->addChild(K::roundRect(70, 22, 11, K::GOLD));
    auto pro = K::text("txt", "PRO", 13, 0x3A2A00, true, "center", 70);
    pro->setY(2);
    tarja->addChild(pro);
    tarja->setX(115);
    tarja->setY(112);
    mc->placeChild(tarja, 1, 4);
    mc->gotoAndStop(1);
    return mc;
}

// Builds the sketch-style table for a given number of seats. The layout expects up to four seats,
// or an even number above that: with 5, perRow would be 2 and a third row would appear.
MovieClipPtr LobbyTableClips::sketchTable(int seats) {
    // An easel (`board` with the number) behind a low table (`bg`), the chairs in an arc in front.
    auto mc = std::make_shared<MovieClip>();
    auto board = std::make_shared<Sprite>();
    board->setName("board");
    board->addChild(K::roundRect(120, 60, 10, 0xF4F1E8, 1, 5, 0x9C7A54));
    auto label = numberLabel(26, 120);
    label->setTextColor(0x2D3142);
    label->setY(12);
    board->addChild(label);
    board->setX(90);
    board->setY(0);
    board->setMouseChildren(false);
    mc->addChild(board);
    auto bg = hitBody("bg", 200, 50);
    // Put in at index 0 inside the tap target itself, so "bg" is both the visible table and the
    // thing that is tapped.
    bg->addChildAt(K::roundRect(200, 50, 25, 0x3B6E8F), 0);
    bg->setX(50);
    bg->setY(66);
    mc->addChild(bg);
    // The chairs in front of the table, in one row of four or two staggered rows.
    const int perRow = seats <= 4 ? seats : seats / 2;
    for (int j = 0; j < seats; ++j) {
        const int row = j / perRow, col = j % perRow;
        const double span = 232.0 / perRow;
        // Above four seats the rows shift a quarter span in opposite directions, so they
        // interlock. With 6 seats the span is 232 / 3 = 77.3, and the rows start at x 53.3 and 92.
        // With 4 seats the shift is 0 and the row runs 63, 121, 179, 237.
        const double x = 34 + span / 2 + col * span + (row == 1 ? span / 4 : -span / 4) * (seats > 4 ? 1 : 0);
        const double y = 136 + row * 36;
        auto chair = std::make_shared<Sprite>();
        chair->setName("chair" + std::to_string(j));
        auto seatMark = std::make_shared<Shape>();
        seatMark->graphics().beginFill(0xC98B4F);
        seatMark->graphics().drawCircle(0, 0, 17);
        seatMark->graphics().endFill();
        seatMark->graphics().lineStyle(2, 0x8A5A35);
        seatMark->graphics().drawCircle(0, 0, 17);
        chair->addChild(seatMark);
        // Each place is called just "avatar"; the seat number is in the name of the chair around
        // it, so look up the chair first.
        auto place = avatarPlace("avatar", 16, false);
        chair->addChild(place);
        chair->setX(x);
        chair->setY(y);
        chair->setButtonMode(true);
        chair->setMouseChildren(false);
        mc->addChild(chair);
        auto name = K::text("name" + std::to_string(j), "", 11, 0xFFFFFF, true, "center", 80);
        name->setX(x - 40);
        name->setY(y + 18);
        mc->addChild(name);
    }
    return mc;
}

MovieClipPtr LobbyTableClips::showProfileBtn() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ShowProfileBtn");
    auto bg = K::roundRect(104, 34, 17, K::BRAND_LIGHT, 1, 2, 0xFFFFFF);
    // Offset by half of 104 by 34, so the button's origin is its centre and it can be placed by
    // its middle.
    bg->setX(-52);
    bg->setY(-17);
    mc->addChild(bg);
    auto t = K::text("txt", ResourceBundle::get("showProfile"), 15, 0xFFFFFF, true, "center", 104);
    t->setX(-52);
    t->setY(-t->height() / 2);
    mc->addChild(t);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr LobbyTableClips::roomScreenHoriz() {
    // Frame 1 portrait, frame 2 landscape; each frame's `floor` is the clip's hit area, so a drag
    // anywhere on it moves the list.
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    std::vector<SpritePtr> floors;
    for (int f = 1; f <= 2; ++f) {
        const double w = f == 1 ? 640 : 1137, h = f == 1 ? 987 : 527;
        auto floor = std::make_shared<Sprite>();
        floor->setName("floor");
        floor->graphics().beginFill(FLOOR);
        floor->graphics().drawRect(0, 0, w, h);
        floor->graphics().endFill();
        mc->placeChild(floor, f, f);
        // The script lives in the clip: a plain pointer back to it cannot outlive it.
        MovieClip* self = mc.get();
        // Entering a frame makes that frame's floor the hit area; without the script, the floor of
        // the other orientation would go on deciding where a drag can start.
        mc->addFrameScript(f, [self, floor] { self->setHitArea(floor); });
        floors.push_back(floor);
    }
    mc->gotoAndStop(1);
    // Set directly as well, so the hit area is there from the start and does not depend on a frame
    // script having run.
    mc->setHitArea(floors[0]);
    return mc;
}

MovieClipPtr LobbyTableClips::roomScreenSketch() {
    // The hidden `floor` is the clip's hit area.
    auto mc = std::make_shared<MovieClip>();
    auto floor = std::make_shared<Sprite>();
    floor->setName("floor");
    floor->graphics().beginFill(0x1D3B3A);
    // The larger width and the larger height of the two orientations in roomScreenHoriz(), so one
    // floor covers both without frames.
    floor->graphics().drawRect(0, 0, 1137, 987);
    floor->graphics().endFill();
    floor->setVisible(false);
    mc->addChild(floor);
    mc->setHitArea(floor);
    return mc;
}

// Builds the button for one page of the table list. The frame order is blue, green, red, black,
// unlike the poker table's, which begins with green, so address these frames by label and not by
// number.
MovieClipPtr LobbyTableClips::sessionButton() {
    // One plain and one "-selected" frame per stake colour; `room` shows the page number,
    // `border` (portrait) and `borderLight` (landscape) how full the page is.
    static const char* const COLORS[] = {"blue", "green", "red", "black"};
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(8);
    int frame = 1;
    for (const char* color : COLORS) {
        const uint32_t felt = feltOf(color);
        mc->addLabel(color, frame);
        mc->placeChild(K::roundRect(52, 44, 12, felt, 0.55, 1.5, 0xFFFFFF), frame, frame);
        mc->addLabel(std::string(color) + "-selected", frame + 1);
        // The selected look swaps the roles: gold fills the button and the stake's felt colour
        // becomes its outline.
        mc->placeChild(K::roundRect(52, 44, 12, K::GOLD, 1, 3, felt), frame + 1, frame + 1);
        frame += 2;
    }
    // Frames 2 to 18 run from an empty page to a full one; frame 1 shows nothing.
    auto fullnessBar = [](const std::string& name, uint32_t color) {
        auto bar = std::make_shared<MovieClip>();
        bar->setName(name);
        bar->setTotalFrames(18);
        // The width grows in sixteenths of 44: 2.75 on frame 3, 22 on frame 10 and the full 44 on
        // frame 18. Frame 2 gets no bar, which is how an empty page looks.
        for (int f = 3; f <= 18; ++f) bar->placeChild(K::rect(44.0 * (f - 2) / 16, 4, color), f, f);
        bar->setX(4);
        bar->setY(36);
        bar->gotoAndStop(1);
        return bar;
    };
    // Each bar is one object across all eight button frames, with its own timeline for the
    // fullness.
    mc->placeChild(fullnessBar("border", 0x7CFC9A), 1, 8);
    mc->placeChild(fullnessBar("borderLight", 0xC8FFD6), 1, 8);
    auto t = K::text("room", "", 18, 0xFFFFFF, true, "center", 52);
    t->setY(8);
    mc->placeChild(t, 1, 8);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// Ties each symbol name to a function that builds a new clip whenever it is called. The names are
// plain strings, so changing one here breaks its users at run time and not at compile time.
void LobbyTableClips::registerAll() {
    ClipLibrary::registerSymbol("TableBase", [] { return tableBase(); });
    ClipLibrary::registerSymbol("PokerTable", [] { return pokerTable(); });
    // One builder serves three symbols; the seat count is fixed by the symbol's name.
    ClipLibrary::registerSymbol("SketchTable4", [] { return sketchTable(4); });
    ClipLibrary::registerSymbol("SketchTable6", [] { return sketchTable(6); });
    ClipLibrary::registerSymbol("SketchTable8", [] { return sketchTable(8); });
    ClipLibrary::registerSymbol("ShowProfileBtn", [] { return showProfileBtn(); });
    ClipLibrary::registerSymbol("RoomScreenHoriz", [] { return roomScreenHoriz(); });
    ClipLibrary::registerSymbol("RoomScreenSketch", [] { return roomScreenSketch(); });
    ClipLibrary::registerSymbol("RoomScreenMobile", [] { return roomScreenMobile(); });
    ClipLibrary::registerSymbol("SessionButton", [] { return sessionButton(); });
    ClipLibrary::registerSymbol("StartMatchButton", [] { return startMatchButton(); });
    ClipLibrary::registerSymbol("TableChargeDialog", [] { return tableChargeDialog(); });
    ClipLibrary::registerSymbol("TenTablesTile", [] { return tenTablesTile(); });
    ClipLibrary::registerSymbol("PanelBackground", [] { return panelBackground(); });
    // The search clips are registered from here too, so a single call covers them.
    SearchClips::registerAll();
    GameSearchClips::registerAll();
}

}  // namespace zt
