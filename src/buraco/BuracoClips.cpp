// The Buraco family table clip: the standard table with the parts the Buraco
// table moves, laid out for its orientation.
#include "buraco/BuracoClips.h"
#include "buraco/BuracoTutorialClips.h"

#include <cctype>

#include "buraco/BuracoLockClip.h"
#include "buraco/BuracoMeldClips.h"
#include "buraco/BuracoRevealClips.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPanel = 0x0E3B1C;

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::shared_ptr<Sprite> marker(const std::string& name, double x, double y) {
    auto m = std::make_shared<Sprite>();
    m->setName(name);
    m->setX(x);
    m->setY(y);
    m->setMouseEnabled(false);
    return m;
}

/// A transparent touch strip over a hand, its origin at the top left.
std::shared_ptr<Sprite> touchStrip(const std::string& name, double x, double y, double w, double h) {
    auto s = marker(name, x, y);
    s->graphics().beginFill(kWhite, 0);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setMouseEnabled(true);
    return s;
}

/// The score panel: the two sides' captions over their points.
MovieClipPtr scorePanel(double x, double y) {
    auto p = std::make_shared<MovieClip>();
    p->setName("placar");
    p->setX(x);
    p->setY(y);
    auto& g = p->graphics();
    g.beginFill(kPanel, 0.85);
    g.drawRoundRect(0, 0, 180, 64, 18);
    g.endFill();
    p->addChild(ClipArt::text("nos_txt", "", 18, kWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("eles_txt", "", 18, kWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("nos_pts", "0", 22, kWhite, true, "center", 90, 30));
    p->addChild(ClipArt::text("eles_pts", "0", 22, kWhite, true, "center", 90, 30));
    p->getChildByName("eles_txt")->setX(90);
    p->getChildByName("eles_pts")->setX(90);
    p->getChildByName("nos_txt")->setY(4);
    p->getChildByName("eles_txt")->setY(4);
    p->getChildByName("nos_pts")->setY(30);
    p->getChildByName("eles_pts")->setY(30);
    return p;
}

/// A counter chip (the stock's, the pile's) with its text `size`.
MovieClipPtr counterChip(const std::string& name, double x, double y) {
    auto c = std::make_shared<MovieClip>();
    c->setName(name);
    c->setX(x);
    c->setY(y);
    auto& g = c->graphics();
    g.beginFill(kPanel, 0.9);
    g.drawRoundRect(-28, -16, 56, 32, 16);
    g.endFill();
    c->addChild(ClipArt::text("size", "", 18, kWhite, true, "center", 56, 28));
    c->getChildByName("size")->setX(-28);
    c->getChildByName("size")->setY(-14);
    c->setMouseEnabled(false);
    return c;
}

// ---------------------------------------------------------------- the hand's parts: stock, feet, sort

constexpr double kPileScale = 0.416;

/// A pile of face-down cards of one back colour ("a" or "b"), its child `back` the top card.
MovieClipPtr cardPile(const std::string& name, const std::string& letter, double x, double y,
                      double rotation) {
    auto pile = std::make_shared<MovieClip>();
    pile->setName(name);
    pile->setX(x);
    pile->setY(y);
    pile->setRotation(rotation);
    pile->setScaleX(kPileScale);
    pile->setScaleY(kPileScale);
    pile->setMouseEnabled(false);
    pile->setMouseChildren(false);
    for (int i = 2; i >= 0; --i) {
        auto c = std::make_shared<Card>(std::string("BURACO"));
        c->setValue("o01" + letter);
        c->setLastFlip(true);
        c->setFliped(true);
        c->setX(-i * 4.0);
        c->setY(-i * 4.0);
        if (i == 0) c->setName("back");
        pile->addChild(c);
    }
    return pile;
}

/// A seat's foot marker: a small face-down card beside the hand, hidden until the foot is taken.
MovieClipPtr footMarker(const std::string& name, double x, double y) {
    auto m = cardPile(name, "b", x, y, 0);
    m->setScaleX(0.22);
    m->setScaleY(0.22);
    m->setVisible(false);
    return m;
}

/// A hint bubble over the table, hidden until the hand asks for it.
MovieClipPtr helpBubble(const std::string& name, double x, double y, double w) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->setX(x);
    b->setY(y);
    b->addChild(ClipArt::roundRect(w, 34, 17, 0xFFCE26, 0.95));
    b->addChild(ClipArt::text("yourArea", "", 16, 0x1A1A1A, true, "center", w, 26));
    b->getChildByName("yourArea")->setY(5);
    b->setVisible(false);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    return b;
}

void addHandParts(MovieClip& mc, bool landscape, double w, double h, const Point& stock) {
    // The feet lie crossed under the stock until a side takes one.
    mc.addChild(cardPile("foot1", "b", stock.x, stock.y - 14, 90));
    mc.addChild(cardPile("foot2", "a", stock.x, stock.y + 14, 90));
    mc.addChild(cardPile("deck2", "a", stock.x, stock.y, 0));
    mc.addChild(cardPile("deck1", "b", stock.x, stock.y, 0));
    const double south = h - (landscape ? 70 : 90);
    const Point north = TableClips::seatPoint("NORTH", landscape, 4);
    const Point west = TableClips::seatPoint("WEST", landscape, 4);
    const Point east = TableClips::seatPoint("EAST", landscape, 4);
    const struct {
        const char* seat;
        double x, y;
    } marks[] = {{"south", landscape ? 130.0 : 40.0, south - 95},
                 {"north", north.x + 95, north.y + 40},
                 {"west", west.x + 55, west.y - 60},
                 {"east", east.x - 55, east.y - 60}};
    for (const auto& m : marks)
        for (const char* n : {"1", "2"}) mc.addChild(footMarker(std::string("foot_") + m.seat + n, m.x, m.y));
    auto sort = std::make_shared<MovieClip>();
    sort->setName("sort_button");
    sort->setX(landscape ? w - 62 : w - 52);
    sort->setY(landscape ? h - 168 : h - 214);
    sort->graphics().beginFill(kPanel, 0.9);
    sort->graphics().drawCircle(0, 0, 26);
    sort->graphics().endFill();
    sort->addChild(ClipArt::text("label", "A-K", 15, kWhite, true, "center", 52, 24));
    sort->getChildByName("label")->setX(-26);
    sort->getChildByName("label")->setY(-11);
    sort->setVisible(false);
    mc.addChild(sort);
    const double cx = w / 2, cy = h / 2;
    mc.addChild(helpBubble("discard_help", landscape ? 110 : 100, landscape ? 470 : 455, 110));
    mc.addChild(helpBubble("new_meld_help", cx - 90, cy - 150, 180));
    mc.addChild(helpBubble("your_area", landscape ? 80 : 40, landscape ? 240 : 560, 200));
}

}  // namespace

const std::vector<std::string>& BuracoClips::seatNames() {
    static const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

void BuracoClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("BuracoScreen", [] { return buracoScreen(Screen::isLandscape()); });
        BuracoTutorialClips::registerAll();
        BuracoMeldClips::registerAll();
        BuracoRevealClips::registerAll();
        return true;
    }();
    (void)done;
}

MovieClipPtr BuracoClips::buracoScreen(bool landscape) {
    // The standard table's parts move over into a clip of the class the menu and the tests know.
    auto standard = TableClips::standardTable(seatNames(), landscape);
    auto mc = std::make_shared<MovieClip>();
    mc->setName("BuracoScreen");
    mc->setTotalFrames(3);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("portrait_ads", 3);
    mc->gotoAndStop(landscape ? 1 : 2);
    while (standard->numChildren() > 0) {
        auto child = standard->getChildAt(0);
        standard->removeChildAt(0);
        mc->addChild(child);
    }
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    // The cards' resting markers: the local hand along the bottom, the others by their avatars.
    for (const auto& seat : seatNames()) {
        const Point p = TableClips::seatPoint(seat, landscape, 4);
        const std::string s = lower(seat);
        const double y = seat == "SOUTH" ? h - (landscape ? 70 : 90) : p.y;
        mc->addChild(marker("card_" + s + "_base", seat == "SOUTH" ? w / 2 : p.x, y));
    }
    // The hands' resting places: the local hand's first card on the left, the others fanned beside
    // their avatars (north to the left from its base, east upwards, west downwards in landscape).
    const auto base = [&](const std::string& name) { return mc->getChildByName(name); };
    if (auto b = base("card_south_base")) {
        b->setX(landscape ? 250 : 45);
        b->setScaleX(0.479);
        b->setScaleY(0.479);
    }
    for (const auto& seat : seatNames()) {
        if (seat == "SOUTH") continue;
        auto b = base("card_" + lower(seat) + "_base");
        if (!b) continue;
        const Point p = TableClips::seatPoint(seat, landscape, 4);
        // Portrait melds take the whole width: the side hands stand small along the rails.
        const double scale = landscape || seat == "NORTH" ? 0.3 : 0.2;
        b->setScaleX(scale);
        b->setScaleY(scale);
        if (seat == "NORTH") {
            b->setX(p.x + (landscape ? 175 : 150));
            // Clear of the first meld row (or the columns' tops) under it.
            if (landscape) b->setY(p.y - 12);
        }
        if (seat == "EAST") {
            b->setY(p.y + (landscape ? 150 : 75));
            if (!landscape) b->setX(w - 20);
        }
        if (seat == "WEST") {
            b->setY(landscape ? p.y - 40 : p.y + 75);
            if (!landscape) b->setX(20);
        }
    }
    const double strip = landscape ? 180 : 230;
    mc->addChild(touchStrip("hand_south_event", 0, h - (landscape ? 150 : 190), w, landscape ? 150 : 190));
    mc->addChild(touchStrip("hand_north_event", (w - strip) / 2, 0, strip, 110));
    mc->addChild(touchStrip("hand_west_event", 0, (h - strip) / 2, 110, strip));
    mc->addChild(touchStrip("hand_east_event", w - 110, (h - strip) / 2, 110, strip));
    // The stock and the pile stay clear of the meld rows, which take the table's width: in the
    // corner left of the hand in landscape, one over the other on the left in portrait. The pile
    // spreads upwards and to the right from its place, over the table.
    const Point stock = landscape ? Point{80, 560} : Point{55, 360};
    const Point pile = landscape ? Point{165, 560} : Point{55, 470};
    auto lock = BuracoLockClip::make();
    lock->setVisible(false);
    lock->setX(pile.x);
    lock->setY(pile.y - 20);
    mc->addChild(lock);
    // Top left, clear of the menu icons at the top right and of the chat tab in the corner.
    mc->addChild(scorePanel(110, 12));
    mc->addChild(touchStrip("deck_area", stock.x - 40, stock.y - 52, 80, 104));
    addHandParts(*mc, landscape, w, h, stock);
    auto discard = marker("discard", pile.x, pile.y);
    discard->setScaleX(kPileScale);
    discard->setScaleY(kPileScale);
    mc->addChild(discard);
    mc->addChild(touchStrip("discard_area", pile.x - 40, pile.y - 52, 80, 104));
    // The counters sit on the lower edge of their piles.
    mc->addChild(counterChip("count_back", stock.x, stock.y + 40));
    mc->addChild(counterChip("count_discard_back", pile.x, pile.y + 40));
    BuracoMeldClips::addMeldAnchors(*mc, landscape);
    BuracoRevealClips::addTo(*mc, landscape);
    return mc;
}

}  // namespace zt
