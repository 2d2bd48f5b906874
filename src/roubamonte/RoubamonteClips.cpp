#include "roubamonte/RoubamonteClips.h"

#include "graphics/cards/CardArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClipParts.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "roubamonte/RoubamonteTableLayout.h"

namespace zt {

using namespace pf;

namespace {

const std::vector<std::string>& roubaSeats() {
    static const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    return seats;
}

/// Where a seat's parts stand: its picture, the first slot of its hand, its pile.
struct RoubaSeatSpots {
    Point avatar, hand, pile;
    double handScale, rotation;
};

RoubaSeatSpots roubaSpots(const std::string& seat, bool landscape) {
    // The side hands run along y from 113 units off their anchor. Lying, each side seat keeps a column
    // of its own, hand, pile and picture from the top down, so that the table area between them has
    // room for the longest row of table cards; the user's and the top seat's parts stand apart along
    // their edges, the top seat's pile clear of the corner buttons.
    if (landscape) {
        if (seat == "SOUTH") return {{790, 566}, {466, 562}, {930, 556}, 0.55, 0};
        if (seat == "NORTH") return {{420, 74}, {640, 74}, {760, 84}, 0.38, 180};
        if (seat == "WEST") return {{66, 490}, {66, 149}, {66, 350}, 0.34, 90};
        return {{1071, 490}, {1071, 300}, {1071, 350}, 0.34, -90};
    }
    if (seat == "SOUTH") return {{74, 1040}, {220, 1030}, {560, 1010}, 0.6, 0};
    if (seat == "NORTH") return {{200, 150}, {400, 150}, {505, 160}, 0.4, 180};
    if (seat == "WEST") return {{52, 720}, {60, 500}, {90, 300}, 0.34, 90};
    return {{588, 720}, {580, 540}, {550, 300}, 0.34, -90};
}

/// A counter with its colour ball `ball_color` (four colours, the deck's on frame 4) under the text.
MovieClipPtr roubaCounter(const std::string& name, Point p) {
    auto counter = TableClipParts::counter(name, p);
    auto ball = std::make_shared<MovieClip>();
    ball->setName("ball_color");
    ball->setTotalFrames(4);
    const uint32_t colours[] = {0x4A5263, 0x2D6CDF, 0xD9822B, 0x27AE60};
    for (int f = 1; f <= 4; ++f) {
        auto dot = ClipArt::roundRect(40, 28, 14, colours[f - 1], 0.85);
        dot->setX(-20);
        dot->setY(-14);
        ball->placeChild(dot, f, f);
    }
    ball->gotoAndStop(1);
    counter->addChildAt(ball, 1);
    return counter;
}

/// A marker the size of a card at `scale`, drawn clear: the table reads its bounds.
std::shared_ptr<Sprite> cardSpot(const std::string& name, Point p, double scale, double rotation = 0) {
    auto s = TableClipParts::spot(name, p, scale, rotation);
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(CardArt::LEFT, CardArt::TOP, CardArt::W, CardArt::H);
    s->graphics().endFill();
    return s;
}

/// The first table slot: its width and height (the slot's, not the card's, which keeps the deck's size)
/// set how far the rows shift left and stack down as the table fills.
std::shared_ptr<Sprite> slotSpot(Point p, double cardScale, double slotW, double slotH) {
    auto s = TableClipParts::spot("community_card", p, cardScale, 0);
    const double w = slotW / cardScale, h = slotH / cardScale;
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(-w / 2, -h / 2, w, h);
    s->graphics().endFill();
    return s;
}

}  // namespace

void RoubamonteClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("RoubamonteScreen",
                                    [] { return roubamonteScreen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

Point RoubamonteClips::avatarSpot(const std::string& seat, bool landscape) {
    return roubaSpots(seat, landscape).avatar;
}

MovieClipPtr RoubamonteClips::roubamonteScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("RoubamonteScreen");
    mc->setName("RoubamonteScreen");
    TableClipAssembly::fill(*mc, roubaSeats(), landscape,
                            [landscape](const std::string& seat) { return avatarSpot(seat, landscape); });
    // The table area: taps discard, drops capture or discard. It keeps clear of the pile spots, so that a
    // card dropped on a pile is a steal, and holds the longest row of table cards (fourteen lying,
    // seven a row upright).
    const Point centre = landscape ? Point{568, 312} : Point{320, 600};
    const double zw = landscape ? 900 : 450, zh = landscape ? 285 : 400;
    auto zone = std::make_shared<Sprite>();
    zone->setName("community_cards_position");
    zone->graphics().beginFill(0xFFFFFF, 0.04);
    zone->graphics().drawRoundRect(-zw / 2, -zh / 2, zw, zh, 30);
    zone->graphics().endFill();
    zone->setX(centre.x);
    zone->setY(centre.y);
    mc->addChild(zone);
    const double tableScale = 0.5;
    if (landscape) {
        // Lying, a slot about twice a card's width: the rows' starts, in slots, then keep every row about
        // the same middle however many cards lie there, and the seventeenth card starts a second row
        // under the first. Upright, a slot just wider and taller than a card lays the second half of a
        // row under the first.
        mc->addChild(slotSpot({432, 300}, tableScale, RoubamonteTableLayout::LYING_SLOT_W, 228));
        mc->addChild(cardSpot("deck", {205, 545}, 0.45));
        mc->addChild(roubaCounter("deck_quantity", {205, 617}));
    } else {
        mc->addChild(slotSpot({170, 470}, tableScale, 85, 121));
        mc->addChild(cardSpot("deck", {500, 880}, 0.45));
        mc->addChild(roubaCounter("deck_quantity", {500, 952}));
    }
    for (const auto& seat : roubaSeats()) {
        const std::string s = TableText::lowerKey(seat);
        const RoubaSeatSpots at = roubaSpots(seat, landscape);
        mc->addChild(TableClipParts::spot("hand_" + s, at.hand, at.handScale, at.rotation));
        const double pileScale = 0.36;
        mc->addChild(cardSpot("capture_" + s, at.pile, pileScale));
        mc->addChild(roubaCounter("capture_" + s + "_quantity", {at.pile.x, at.pile.y + 58}));
    }
    return mc;
}

}  // namespace zt
