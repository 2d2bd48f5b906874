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
    // The side hands run along y from 113 units off their anchor, so their anchors stand mid-side.
    if (landscape) {
        if (seat == "SOUTH") return {{120, 560}, {440, 560}, {1000, 548}, 0.55, 0};
        if (seat == "NORTH") return {{380, 74}, {760, 74}, {930, 84}, 0.38, 180};
        if (seat == "WEST") return {{66, 470}, {66, 250}, {190, 120}, 0.34, 90};
        return {{1071, 470}, {1071, 250}, {960, 420}, 0.34, -90};
    }
    if (seat == "SOUTH") return {{74, 1040}, {220, 1030}, {560, 1010}, 0.6, 0};
    if (seat == "NORTH") return {{250, 150}, {430, 150}, {560, 170}, 0.4, 180};
    if (seat == "WEST") return {{52, 720}, {52, 500}, {90, 300}, 0.34, 90};
    return {{588, 720}, {588, 500}, {550, 300}, 0.34, -90};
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
    // card dropped on a pile is a steal.
    const Point centre = landscape ? Point{568, 300} : Point{320, 600};
    const double zw = landscape ? 640 : 500, zh = landscape ? 230 : 400;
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
        mc->addChild(cardSpot("community_card", {380, 270}, tableScale));
        mc->addChild(cardSpot("deck", {150, 300}, 0.45));
        mc->addChild(roubaCounter("deck_quantity", {150, 372}));
    } else {
        mc->addChild(cardSpot("community_card", {150, 470}, tableScale));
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
