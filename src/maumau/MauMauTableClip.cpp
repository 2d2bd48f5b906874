/*
 * Builds the Mau-Mau table as a tree of named clips, which the rest of the game finds by name, so
 * a changed name breaks its users. maumauScreen() lets the shared assembly lay out the standard
 * seats, swaps each turn light for a ring, then adds piles, hand marks, buttons and effects. Later
 * children lie above earlier ones, so the order of the addChild calls is also the drawing order.
 * Positions come from one table of seat spots per orientation, read through avatarSpot() and
 * handMark().
 */
#include "maumau/MauMauTableClip.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "graphics/cards/CardArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClipParts.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "maumau/MauMauClips.h"
#include "maumau/MauMauSeats.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using Mark = MauMauHandLayout::Mark;

namespace {

/// Where a seat's parts stand: its picture, and its hand's middle mark with the fan's direction.
struct MauMauSeatSpots {
    Point avatar;
    Mark middle;
    /// From the middle mark to each end of the fan.
    double dx, dy;
};

// Seats are matched in turn and the last return serves "H", so an unknown letter lands on H's
// place too. Marks hold x, y, rotation and scale; the own hand is drawn about twice as large as
// the others and has no fan offsets.
MauMauSeatSpots maumauSpots(const std::string& seat, bool landscape) {
    constexpr double S = 0.3;
    if (landscape) {
        if (seat == "A") return {{110, 575}, {520, 560, 0, 0.6}, 0, 0};
        if (seat == "B") return {{80, 410}, {180, 410, 90, S}, 0, 40};
        if (seat == "C") return {{80, 210}, {180, 210, 90, S}, 0, 40};
        if (seat == "D") return {{300, 78}, {300, 205, 180, S}, 45, 0};
        if (seat == "E") return {{568, 78}, {568, 205, 180, S}, 45, 0};
        if (seat == "F") return {{836, 78}, {836, 205, 180, S}, 45, 0};
        if (seat == "G") return {{1057, 210}, {957, 210, -90, S}, 0, 40};
        return {{1057, 410}, {957, 410, -90, S}, 0, 40};
    }
    if (seat == "A") return {{80, 930}, {360, 895, 0, 0.55}, 0, 0};
    if (seat == "B") return {{60, 760}, {155, 760, 90, S}, 0, 40};
    if (seat == "C") return {{60, 560}, {155, 560, 90, S}, 0, 40};
    if (seat == "D") return {{60, 360}, {155, 360, 90, S}, 0, 40};
    if (seat == "E") return {{320, 190}, {320, 310, 180, S}, 45, 0};
    if (seat == "F") return {{580, 360}, {485, 360, -90, S}, 0, 40};
    if (seat == "G") return {{580, 560}, {485, 560, -90, S}, 0, 40};
    return {{580, 760}, {485, 760, -90, S}, 0, 40};
}

/// An empty seat rests a little back from the table, but the side and bottom seats sit close to the
/// screen's edge: the empty chair (and a leaving player) steps back only as far as it stays whole on
/// the screen.
void keepRestOnScreen(MovieClip& table, const std::string& s, bool landscape) {
    // Half the empty chair with its invite button, and a small gap to the edge.
    constexpr double HALF = 49 + 4;
    // The design size of each orientation; clamping keeps a chair's centre 53 units inside it, so
    // upright x stays within 53 to 587 and y within 53 to 1084.
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    for (const std::string& name : {"avatar_hide_" + s, "avatar_hide_" + s + "2"})
        if (auto rest = table.getChildByName(name)) {
            // A chair resting at x 30 moves to 53, while one already inside the range stays put. A
            // seat without such a child is passed over.
            rest->setX(std::clamp(rest->x(), HALF, w - HALF));
            rest->setY(std::clamp(rest->y(), HALF, h - HALF));
        }
}

/// A marker the size of a card at `scale`, drawn clear: the table reads its bounds, taps reach it.
std::shared_ptr<Sprite> cardSpot(const std::string& name, const Mark& m, double alpha = 0) {
    auto s = TableClipParts::spot(name, {m.x, m.y}, m.scale, m.rotation);
    s->graphics().beginFill(0xFFFFFF, alpha);
    s->graphics().drawRoundRect(CardArt::LEFT, CardArt::TOP, CardArt::W, CardArt::H, 16);
    s->graphics().endFill();
    return s;
}

/// The turn ring around a seat's picture: "green" and "red". A faint whole ring lies under two
/// bright halves, each masked by a half disc (`mask_right`, `mask_left`) whose turn uncovers less of
/// it, so the bright ring wears away clockwise from the top as the turn's time runs.
MovieClipPtr turnRing(const std::string& s, Point at) {
    constexpr double R = 50, pi = std::numbers::pi;
    const uint32_t colours[] = {0x3DDC84, 0xFF3B30};
    auto ring = std::make_shared<MovieClip>();
    ring->setName("current_player_" + s);
    ring->setTotalFrames(2);
    ring->addLabel("green", 1);
    ring->addLabel("red", 2);
    for (int f = 1; f <= 2; ++f) {
        auto circle = std::make_shared<Shape>();
        circle->graphics().lineStyle(7, colours[f - 1], 0.3);
        circle->graphics().drawCircle(0, 0, R);
        ring->placeChild(circle, f, f);
    }
    // The halves wear the ring's colour: they follow its frame.
    std::vector<MovieClipPtr> halves;
    for (const char* name : {"circle_right", "circle_left"}) {
        auto half = std::make_shared<MovieClip>();
        half->setName(name);
        half->setTotalFrames(2);
        for (int f = 1; f <= 2; ++f) {
            auto arc = std::make_shared<Shape>();
            arc->graphics().lineStyle(7, colours[f - 1]);
            // From -90 to 90 degrees the arc covers the right half of the circle. The left half is
            // the same drawing turned by 180 degrees, so both halves start from the same shape and
            // only the rotation tells them apart.
            ClipArt::arc(arc->graphics(), 0, 0, R, -pi / 2, pi / 2);
            half->placeChild(arc, f, f);
        }
        half->gotoAndStop(1);
        if (std::string(name) == "circle_left") half->setRotation(180);
        ring->addChild(half);
        halves.push_back(half);
    }
    for (size_t i = 0; i < 2; ++i) {
        auto mask = std::make_shared<Shape>();
        mask->setName(i == 0 ? "mask_right" : "mask_left");
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().moveTo(0, 0);
        // The half disc reaches 8 units past the ring's radius. The line is 7 thick and so extends
        // 3.5 beyond it, which means the mask covers the full stroke with some room to spare.
        ClipArt::arc(mask->graphics(), 0, 0, R + 8, -pi / 2, pi / 2, false);
        mask->graphics().lineTo(0, 0);
        mask->graphics().endFill();
        if (i == 1) mask->setRotation(180);
        ring->addChild(mask);
        // Halves and masks are paired by index, so both lists must keep the order right, then
        // left; swapped, each mask would sit over the wrong half and hide it.
        halves[i]->setMask(mask);
    }
    for (int f = 1; f <= 2; ++f) {
        // Each half is a clip with its own frames and would stay green when the ring goes to
        // "red"; the script on each ring frame moves both along. Weak pointers keep the script
        // from holding the halves alive.
        std::vector<std::weak_ptr<MovieClip>> weak(halves.begin(), halves.end());
        ring->addFrameScript(f, [weak, f] {
            for (const auto& w : weak)
                if (auto h = w.lock()) h->gotoAndStop(f);
        });
    }
    ring->gotoAndStop(1);
    ring->setX(at.x);
    ring->setY(at.y);
    // The ring starts hidden and takes no mouse input, so it does not catch taps meant for the
    // picture it surrounds.
    ring->setVisible(false);
    ring->setMouseEnabled(false);
    ring->setMouseChildren(false);
    return ring;
}

/// A clip that plays by itself over `frames` frames and rests on its first: a special card's flourish.
MovieClipPtr flourish(const std::string& name, const std::string& caption, uint32_t colour, int frames = 24) {
    auto mc = std::make_shared<SymbolClip>("MauMauFlourish");
    mc->setName(name);
    mc->setTotalFrames(frames);
    auto plate = ClipArt::roundRect(220, 90, 45, colour, 0.92, 3, 0xFFFFFF);
    // Half the plate's 220 by 90 is taken off on each axis, so the clip's origin is the plate's
    // centre and callers place a flourish by its middle.
    plate->setX(-110);
    plate->setY(-45);
    mc->addChild(plate);
    auto text = ClipArt::text("caption", caption, 34, 0xFFFFFF, true, "center", 220, 50);
    text->setX(-110);
    text->setY(-25);
    mc->addChild(text);
    // The script is stored in the clip itself; a shared pointer captured here would make the clip
    // own itself and never be freed.
    std::weak_ptr<MovieClip> weak = mc;
    mc->addFrameScript(frames, [weak] {
        if (auto m = weak.lock()) m->stop();
    });
    mc->gotoAndStop(1);
    TableClipParts::placeStill(*mc, {0, 0});
    return mc;
}

/// The direction arrow: "start" (a fade in), "horario" (clockwise), "antihorario".
MovieClipPtr directionArrow(Point at) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("sentido");
    mc->setTotalFrames(3);
    mc->addLabel("start", 1);
    mc->addLabel("horario", 2);
    mc->addLabel("antihorario", 3);
    for (int f = 1; f <= 3; ++f) {
        auto arrow = std::make_shared<Shape>();
        arrow->graphics().lineStyle(5, 0xFFFFFF, 0.8);
        // The arc sweeps 5.4 radians of the full 6.28, so the circle stays open by about 50
        // degrees on its left side.
        ClipArt::arc(arrow->graphics(), 0, 0, 34, 3.5, 8.9);
        const double tip = f == 3 ? -1 : 1;
        arrow->graphics().beginFill(0xFFFFFF, 0.8);
        arrow->graphics().moveTo(34 * tip - 10, -4);
        arrow->graphics().lineTo(34 * tip + 10, -4);
        arrow->graphics().lineTo(34 * tip, 12 * tip);
        arrow->graphics().endFill();
        mc->placeChild(arrow, f, f);
    }
    mc->gotoAndStop(1);
    mc->setX(at.x);
    mc->setY(at.y);
    return mc;
}

/// The chosen-suit badge: its `naipe` shows the suit by letter; "in" and "out".
MovieClipPtr chosenSuitBadge(Point at) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("chosenSuit");
    mc->setTotalFrames(10);
    // Playing from "in" runs frames 2 to 5 and holds there, with the badge in view. Playing from
    // "out" runs 6 to 10, where the script stops and hides it, so the badge must be made visible
    // again before the next "in". The stops at 5 and 10 keep the two parts from running into each
    // other.
    mc->addLabel("in", 2);
    mc->addLabel("out", 6);
    auto disc = ClipArt::roundRect(70, 70, 35, 0xFFFFFF, 0.95, 3, 0x24344D);
    disc->setX(-35);
    disc->setY(-35);
    mc->addChild(disc);
    auto naipe = std::make_shared<MovieClip>();
    naipe->setName("naipe");
    naipe->setTotalFrames(4);
    // The two arrays go by the same index: c is hearts, o diamonds, p clubs and e spades. The
    // letter is both the frame's label and what decides between red and black ink.
    const char* suits[] = {"c", "o", "p", "e"};
    const char* marks[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    for (int f = 1; f <= 4; ++f) {
        naipe->addLabel(suits[f - 1], f);
        auto t = ClipArt::text("suit", marks[f - 1], 40, CardArt::isRed(suits[f - 1]) ? 0xD93B3B : 0x1D2433,
                               true, "center", 70, 56);
        t->setX(-35);
        t->setY(-28);
        naipe->placeChild(t, f, f);
    }
    naipe->gotoAndStop(1);
    mc->addChild(naipe);
    std::weak_ptr<MovieClip> weak = mc;
    mc->addFrameScript(5, [weak] {
        if (auto m = weak.lock()) m->stop();
    });
    mc->addFrameScript(10, [weak] {
        if (auto m = weak.lock()) {
            m->stop();
            m->setVisible(false);
        }
    });
    mc->gotoAndStop(1);
    mc->setX(at.x);
    mc->setY(at.y);
    TableClipParts::placeStill(*mc, at);
    return mc;
}

/// The button panel: one frame per table colour.
MovieClipPtr buttonPanel(double x, double y, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("menu_background");
    // The labels are the names MauMauSeats::menuFrame gives: "halloween" arrives here as "black",
    // and a colour it passes through, such as "blue", needs a row of that lower-case name. The
    // frame count follows the list, so a new colour is one new row.
    const std::vector<std::pair<std::string, uint32_t>> looks = {
        {"green", 0x145A32},  {"red", 0x7B241C},   {"black", 0x1C1C1C}, {"blue", 0x1B3A5C},
        {"purple", 0x4A235A}, {"brown", 0x5D4037}, {"grey", 0x424949}};
    mc->setTotalFrames(static_cast<int>(looks.size()));
    for (size_t i = 0; i < looks.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        mc->addLabel(looks[i].first, frame);
        mc->placeChild(ClipArt::roundRect(w, h, 20, looks[i].second, 0.85), frame, frame);
    }
    mc->gotoAndStop(1);
    TableClipParts::placeStill(*mc, {x, y});
    return mc;
}

}  // namespace

void MauMauTableClip::registerAll() {
    // The static's initialiser runs on the first call only, so calling this again registers
    // nothing twice. The orientation is read inside the factory, when a table is made, and not at
    // registration; a table built after the screen turns therefore gets the new layout.
    static const bool done = [] {
        ClipLibrary::registerSymbol("MauMauScreen", [] { return maumauScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("AnimacaoMauMau", [] { return callClip(false); });
        ClipLibrary::registerSymbol("AnimacaoCarte", [] { return callClip(true); });
        return true;
    }();
    (void)done;
}

Point MauMauTableClip::avatarSpot(const std::string& seat, bool landscape) {
    return maumauSpots(seat, landscape).avatar;
}

// `which` is -1 or 1 for the fan's ends and 0 for the middle. Seat "D" in landscape has its middle
// at x 300 and an offset of 45, giving 255 and 345. The own seat's offsets are 0, so each value
// gives its centre.
Mark MauMauTableClip::handMark(const std::string& seat, bool landscape, int which) {
    const MauMauSeatSpots at = maumauSpots(seat, landscape);
    Mark m = at.middle;
    m.x += which * at.dx;
    m.y += which * at.dy;
    return m;
}

MovieClipPtr MauMauTableClip::callClip(bool french) {
    return flourish(french ? "AnimacaoCarte" : "AnimacaoMauMau", french ? "Carte !" : "Mau-Mau!", 0xE67E22,
                    30);
}

MovieClipPtr MauMauTableClip::maumauScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("MauMauScreen");
    mc->setName("MauMauScreen");
    const auto& seats = MauMauSeats::all();
    // The standard parts have to exist before the loop below, which looks them up by name to
    // replace the light and move the empty chair.
    TableClipAssembly::fill(*mc, seats, landscape,
                            [landscape](const std::string& seat) { return avatarSpot(seat, landscape); });
    // The ring around the picture takes the standard light's name and place.
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        // The old light goes before the ring comes in, as both carry the same name and a lookup
        // could otherwise still find the light.
        if (auto light = mc->getChildByName("current_player_" + s)) mc->removeChild(light);
        mc->addChild(turnRing(s, avatarSpot(seat, landscape)));
        keepRestOnScreen(*mc, s, landscape);
    }
    const Mark deck = landscape ? Mark{470, 320, 0, 0.5} : Mark{250, 540, 0, 0.5};
    const Mark discard = landscape ? Mark{640, 320, 0, 0.5} : Mark{390, 540, 0, 0.5};
    auto zone = std::make_shared<Sprite>();
    zone->setName("playArea");
    zone->graphics().beginFill(0xFFFFFF, 0.05);
    // The drop zone is centred on the discard pile and larger than the card there, so a card let
    // go near the pile still falls inside it. It is added before the piles and so lies beneath
    // them.
    zone->graphics().drawRoundRect(-130, -110, 260, 220, 30);
    zone->graphics().endFill();
    TableClipParts::placeStill(*zone, {discard.x, discard.y});
    mc->addChild(zone);
    // The two piles take taps: the deck draws, the discard pile plays the chosen card.
    for (auto spot : {cardSpot("deck", deck, 0.08), cardSpot("discard", discard, 0.08)}) {
        spot->setMouseEnabled(true);
        mc->addChild(spot);
    }
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        const Point avatar = avatarSpot(seat, landscape);
        mc->addChild(TableClipParts::spot(
            "card_" + s + "_base", {handMark(seat, landscape).x, handMark(seat, landscape).y},
            handMark(seat, landscape).scale, handMark(seat, landscape).rotation));
        // The other seats also get the two ends of their fan: "card_d_base1" for -1 and
        // "card_d_base2" for 1. The own hand has only its centre mark.
        if (seat != "A")
            for (int which : {-1, 1}) {
                const Mark m = handMark(seat, landscape, which);
                mc->addChild(TableClipParts::spot("card_" + s + "_base" + (which < 0 ? "1" : "2"), {m.x, m.y},
                                                  m.scale, m.rotation));
            }
        mc->addChild(TableClipParts::spot("avatar_game_" + s, avatar));
        // Seats near the top carry the name under the picture, where there is room, and the rest
        // above it. In landscape that puts C to G below and A, B and H above; upright only E, at y
        // 190, has it below.
        const bool below = landscape ? avatar.y < 320 : avatar.y < 300;
        mc->addChild(
            TableClipParts::text("name_" + s, "", 16, avatar.x - 70, avatar.y + (below ? 52 : -76), 140));
        auto balloon = std::make_shared<Sprite>();
        balloon->setName("maumau_baloon_" + s);
        balloon->setVisible(false);
        TableClipParts::placeStill(*balloon, avatar);
        mc->addChild(balloon);
        // The ball sits at the picture's upper right and starts hidden. With mouse input off for
        // it and its children, it cannot take a tap from the picture.
        auto ball = MauMauClips::punishmentBall(seat);
        ball->setX(avatar.x + 42);
        ball->setY(avatar.y - 42);
        ball->setVisible(false);
        ball->setMouseEnabled(false);
        ball->setMouseChildren(false);
        mc->addChild(ball);
    }
    // The button panel with its four buttons.
    const double bw = landscape ? 250 : 480, bh = landscape ? 120 : 56;
    const Point panel = landscape ? Point{880, 505} : Point{80, 975};
    mc->addChild(buttonPanel(panel.x, panel.y, bw, bh));
    const std::vector<MovieClipPtr> buttons = {MauMauClips::sortButton(), MauMauClips::passButton(),
                                               MauMauClips::maumauButton(), MauMauClips::accuseButton()};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        b->setScale(landscape ? 0.7 : 0.72);
        if (landscape) {
            // Landscape lays the buttons out two by two: the remainder picks the column and the
            // whole-number division the row. The fourth, i = 3, stands at 880 + 12 + 118 = 1010
            // and 505 + 14 + 54 = 573. Upright they form a single row with the same spacing of
            // 118.
            b->setX(panel.x + 12 + (i % 2) * 118);
            b->setY(panel.y + 14 + (i / 2) * 54);
        } else {
            b->setX(panel.x + 8 + i * 118);
            b->setY(panel.y + 9);
        }
        mc->addChild(b);
    }
    // The midpoint between the piles, (555, 320) in landscape and (320, 540) upright; the
    // flourishes, their anchor and the suit chooser are all placed from it.
    const Point centre{(deck.x + discard.x) / 2, deck.y};
    mc->addChild(directionArrow(landscape ? Point{360, 320} : Point{320, 420}));
    mc->addChild(chosenSuitBadge({discard.x + (landscape ? 120 : 100), discard.y - 60}));
    auto playTime = std::make_shared<Sprite>();
    playTime->setName("playTime");
    mc->addChild(playTime);
    auto anchor = std::make_shared<Sprite>();
    anchor->setName("animacaoPlaceholder");
    TableClipParts::placeStill(*anchor, {centre.x, centre.y - 20});
    mc->addChild(anchor);
    const std::vector<std::tuple<std::string, std::string, uint32_t>> flourishes = {
        {"animacaoMauMau", "Mau-Mau!", 0xE67E22},
        {"animacaoAcusar", "!", 0xC0392B},
        {"animacaoQ", "Q", 0x8E44AD},
        {"animacaoA", "A", 0x2980B9},
        {"animacao9", "9", 0x16A085},
        {"animacao7", "+2", 0xC0392B},
        {"animacaoJ", "J", 0x2C3E50}};
    for (const auto& [name, caption, colour] : flourishes) {
        auto f = flourish(name, caption, colour);
        f->setX(centre.x);
        f->setY(centre.y - 20);
        // At rest a flourish shows its first frame, so it has to be hidden here. Its own script
        // stops it at the end without hiding it, which leaves showing and hiding to whoever plays
        // it.
        f->setVisible(false);
        mc->addChild(f);
    }
    // Added last so that it lies above the piles, buttons and flourishes while the player picks a
    // suit.
    auto chooser = MauMauClips::suitChooser();
    chooser->setX(centre.x);
    chooser->setY(centre.y + (landscape ? 40 : 60));
    mc->addChild(chooser);
    return mc;
}

}  // namespace zt
