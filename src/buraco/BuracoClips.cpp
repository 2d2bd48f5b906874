// The Buraco family table clip: the standard table with the parts the Buraco
// table moves, laid out for its orientation.
#include "buraco/BuracoClips.h"
#include "buraco/BuracoTutorialClips.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "buraco/BuracoLockClip.h"
#include "buraco/BuracoMeldClips.h"
#include "buraco/BuracoPointsButton.h"
#include "buraco/BuracoRevealClips.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kClipsWhite = 0xFFFFFF;
constexpr uint32_t kPanel = 0x0E3B1C;

std::string clipsLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string clipsUpper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
    s->graphics().beginFill(kClipsWhite, 0);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setMouseEnabled(true);
    return s;
}

/// Each seat's resting place in play ("avatar_off_", where the seat is), its enlarged place
/// ("avatar_show_", larger and nearer the middle, where a player waits for the deal and shows when
/// asked) and, under that, the name banner with its two texts (a shadow and the name), which wait
/// behind the table art.
void addPlayerSpots(MovieClip& mc, bool landscape) {
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    constexpr double kInwards = 70, kEnlarge = 1.5, kAvatarSize = 96, kBannerW = 170, kBannerH = 46;
    for (const char* s : {"south", "north", "east", "west"}) {
        auto show = mc.getChildByName(std::string("avatar_show_") + s);
        if (!show) continue;
        auto off = mc.getChildByName(std::string("avatar_off_") + s);
        if (!off) {
            off = marker(std::string("avatar_off_") + s, 0, 0);
            mc.addChild(off);
        }
        off->setX(show->x());
        off->setY(show->y());
        off->setScale(show->scaleX());
        const double dx = w / 2 - show->x(), dy = h / 2 - show->y();
        const double len = std::max(1.0, std::hypot(dx, dy));
        show->setX(show->x() + dx / len * kInwards);
        show->setY(show->y() + dy / len * kInwards);
        show->setScale(show->scaleX() * kEnlarge);
        const double top = show->y() + kAvatarSize * show->scaleX() / 2 + 4;
        const double left = std::clamp(show->x() - kBannerW / 2, 4.0, w - kBannerW - 4);
        auto back = std::make_shared<Sprite>();
        back->setName(std::string("fundo_nome_") + s);
        back->addChild(ClipArt::roundRect(kBannerW, kBannerH, 12, kPanel, 0.85, 2, kClipsWhite));
        back->setX(left);
        back->setY(std::min(top, h - kBannerH - 4));
        back->setVisible(false);
        back->setMouseEnabled(false);
        back->setMouseChildren(false);
        mc.addChild(back);
        // The texts go to the bottom of the table clip, behind the felt, until the banners show.
        for (const std::string& suffix : {std::string("NameTxt2"), std::string("NameTxt")}) {
            const bool shade = suffix == "NameTxt2";
            auto t = ClipArt::text(s + suffix, "", 15, shade ? 0x000000 : kClipsWhite, true, "center",
                                   kBannerW, kBannerH, true);
            t->setX(back->x() + (shade ? 1 : 0));
            t->setY(back->y() + 2 + (shade ? 1 : 0));
            t->setMouseEnabled(false);
            mc.addChildAt(t, 0);
        }
    }
}

/// The score panel: the two sides' captions over their points.
MovieClipPtr scorePanel(double x, double y) {
    auto p = std::make_shared<MovieClip>();
    p->setName("placar");
    // One drawing serves both shapes; the lying table still asks for its frame by name.
    p->addLabel("land", 1);
    p->setX(x);
    p->setY(y);
    auto& g = p->graphics();
    g.beginFill(kPanel, 0.85);
    g.drawRoundRect(0, 0, 180, 64, 18);
    g.endFill();
    p->addChild(ClipArt::text("nos_txt", "", 18, kClipsWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("eles_txt", "", 18, kClipsWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("nos_pts", "0", 22, kClipsWhite, true, "center", 90, 30));
    p->addChild(ClipArt::text("eles_pts", "0", 22, kClipsWhite, true, "center", 90, 30));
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
    c->addChild(ClipArt::text("size", "", 18, kClipsWhite, true, "center", 56, 28));
    c->getChildByName("size")->setX(-28);
    c->getChildByName("size")->setY(-14);
    c->setMouseEnabled(false);
    return c;
}

// ---------------------------------------------------------------- where the seats sit

// The meld rows take the felt's width between the side seats' columns, so the seats keep to the
// edges: north at the top left of its hand, west and east at the top of their columns with the hand
// below, and in portrait the user at the bottom of the left column, above the hand.
Point seatAt(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "NORTH") return {470, 62};
        if (seat == "WEST") return {62, 160};
        if (seat == "EAST") return {1075, 205};
        return {1090, 567};
    }
    if (seat == "NORTH") return {160, 210};
    if (seat == "WEST") return {50, 430};
    if (seat == "EAST") return {590, 430};
    return {50, 910};
}

/// Where each seat's hand rests: its base card (the first card; the hand fans away from it).
Point handBaseAt(const std::string& seat, bool landscape, double h) {
    if (landscape) {
        if (seat == "NORTH") return {743, 66};
        if (seat == "WEST") return {62, 240};
        if (seat == "EAST") return {1075, 459};
        return {250, h - 70};
    }
    if (seat == "NORTH") return {500, 210};
    if (seat == "WEST") return {50, 800};
    if (seat == "EAST") return {590, 800};
    // A hand of two lines keeps its second line on the screen.
    return {45, h - 116};
}

// The side avatars and the user's are drawn smaller than the standard ones: their columns are narrow.
constexpr double kSideAvatarScale = 0.7;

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

/// The ring that lights the pile up while the one card chosen can go there.
MovieClipPtr pileRing(const std::string& name, const Point& pile) {
    auto ring = std::make_shared<MovieClip>();
    ring->setName(name);
    ring->setX(pile.x - 48);
    ring->setY(pile.y - 62);
    ring->addChild(ClipArt::roundRect(96, 124, 14, 0xFFCE26, 0, 4, 0xFFCE26));
    ring->setVisible(false);
    ring->setMouseEnabled(false);
    ring->setMouseChildren(false);
    return ring;
}

void addHandParts(MovieClip& mc, bool landscape, double w, double h, const Point& stock) {
    // The feet lie crossed under the stock until a side takes one.
    mc.addChild(cardPile("foot1", "b", stock.x, stock.y - 14, 90));
    mc.addChild(cardPile("foot2", "a", stock.x, stock.y + 14, 90));
    mc.addChild(cardPile("deck2", "a", stock.x, stock.y, 0));
    mc.addChild(cardPile("deck1", "b", stock.x, stock.y, 0));
    const double south = handBaseAt("SOUTH", landscape, h).y;
    const Point north = seatAt("NORTH", landscape);
    const Point west = seatAt("WEST", landscape);
    const Point east = seatAt("EAST", landscape);
    // A taken foot shows by the seat's avatar.
    const struct {
        const char* seat;
        double x, y;
    } marks[] = {{"south", landscape ? 130.0 : 40.0, south - 95},
                 {"north", north.x + 60, north.y + 30},
                 {"west", west.x + 40, west.y - 30},
                 {"east", east.x - 40, east.y - 30}};
    for (const auto& m : marks)
        for (const char* n : {"1", "2"}) mc.addChild(footMarker(std::string("foot_") + m.seat + n, m.x, m.y));
    auto sort = std::make_shared<MovieClip>();
    sort->setName("sort_button");
    // Beside the hand it sorts: under the west hand in landscape, at the foot of the right column in
    // portrait.
    sort->setX(landscape ? 62 : w - 50);
    sort->setY(landscape ? 478 : h - 214);
    sort->graphics().beginFill(kPanel, 0.9);
    sort->graphics().drawCircle(0, 0, 26);
    sort->graphics().endFill();
    // Three small cards in a fan; a press shuffles them once (the clip's frames) and they settle.
    auto fan = std::make_shared<Sprite>();
    fan->setName("fan");
    for (int i = -1; i <= 1; ++i) {
        auto card = std::make_shared<Sprite>();
        card->graphics().lineStyle(1.5, kPanel);
        card->graphics().beginFill(kClipsWhite);
        card->graphics().drawRoundRect(-7, -20, 14, 20, 3);
        card->graphics().endFill();
        card->setY(9);
        card->setRotation(i * 22);
        fan->addChild(card);
    }
    fan->setMouseEnabled(false);
    fan->setMouseChildren(false);
    sort->placeChild(fan);
    constexpr std::array<double, 12> kShuffle = {0, -12, -24, -30, -18, 0, 16, 26, 18, 8, 3, 0};
    sort->setTotalFrames(static_cast<int>(kShuffle.size()));
    for (int f = 1; f <= static_cast<int>(kShuffle.size()); ++f)
        sort->setKeyframe(fan.get(), f, {.rotation = kShuffle[f - 1]});
    sort->gotoAndStop(1);
    sort->setVisible(false);
    mc.addChild(sort);
    const double cx = w / 2, cy = h / 2;
    mc.addChild(helpBubble("new_meld_help", cx - 90, cy - 150, 180));
    // The user's melds fill the half under the divider: the marker opens that half, right of the west
    // seat's column (upright, the table puts it under the divider's line).
    mc.addChild(helpBubble("your_area", landscape ? 300 : 110, landscape ? 318 : 657, 200));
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

void BuracoClips::placeSeatsBesideColumns(MovieClip& table) {
    // The first and last columns stand at 88 and 1047: the side seats keep left and right of them.
    const struct {
        const char* seat;
        double x;
    } places[] = {{"west", 45}, {"east", 1090}};
    for (const auto& [seat, x] : places) {
        const std::string s = seat;
        const double dx = x - seatAt(clipsUpper(s), true).x;
        for (const std::string& name :
             {"avatar_show_" + s, "avatar_mini_" + s, "avatar_hide_" + s, "avatar_hide_" + s + "2",
              "chair_hide_" + s, "chair_hide_" + s + "2", "chair_show_" + s, "current_player_" + s,
              "msg_" + s, "card_" + s + "_base", "foot_" + s + "1", "foot_" + s + "2", "hand_" + s + "_event",
              "avatar_off_" + s, "fundo_nome_" + s, s + "NameTxt", s + "NameTxt2"})
            if (auto o = table.getChildByName(name)) o->setX(o->x() + dx);
    }
    // The sort button keeps to the west rail too, under its hand and over the stock: the first
    // column's second row comes down to the hand.
    if (auto sort = table.getChildByName("sort_button")) {
        sort->setX(45);
        sort->setY(482);
    }
}

MovieClipPtr BuracoClips::buracoScreen(bool landscape) {
    // The standard table's parts move over into a clip of the class the menu and the tests know.
    auto mc = std::make_shared<MovieClip>();
    mc->setName("BuracoScreen");
    TableClipAssembly::fill(*mc, seatNames(), landscape,
                            [landscape](const std::string& seat) { return seatAt(seat, landscape); });
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    for (const auto& seat : seatNames()) {
        if (seat == "NORTH") continue;
        for (const std::string prefix : {"avatar_show_", "avatar_mini_", "avatar_hide_"})
            if (auto o = mc->getChildByName(prefix + clipsLower(seat))) o->setScale(kSideAvatarScale);
    }
    addPlayerSpots(*mc, landscape);
    // The cards' resting markers: the local hand along the bottom, the others in their seats' places
    // (north to the left from its base, east upwards, west downwards in landscape and upwards in
    // portrait).
    for (const auto& seat : seatNames()) {
        const Point p = handBaseAt(seat, landscape, h);
        auto b = marker("card_" + clipsLower(seat) + "_base", p.x, p.y);
        // Portrait melds take the whole width: the side hands stand small along the rails.
        const double scale = seat == "SOUTH" ? 0.479 : landscape || seat == "NORTH" ? 0.3 : 0.2;
        b->setScaleX(scale);
        b->setScaleY(scale);
        mc->addChild(b);
    }
    const double strip = landscape ? 180 : 230;
    mc->addChild(touchStrip("hand_south_event", 0, h - (landscape ? 150 : 190), w, landscape ? 150 : 190));
    // Over the middle of the north hand, which fans to the left from its base: it leaves the score
    // panel and its show-points button to their own taps.
    const Point northHand = handBaseAt("NORTH", landscape, h);
    mc->addChild(touchStrip("hand_north_event", northHand.x - (landscape ? 75 : 98) - strip / 2,
                            northHand.y - 45, strip, 90));
    mc->addChild(touchStrip("hand_west_event", 0, (h - strip) / 2, 110, strip));
    mc->addChild(touchStrip("hand_east_event", w - 110, (h - strip) / 2, 110, strip));
    // The stock and the pile stay clear of the meld rows, which take the table's width: in the
    // corner left of the hand in landscape, one over the other at the top of the left column in
    // portrait, above the west seat. The pile
    // spreads upwards and to the right from its place, over the table.
    const Point stock = landscape ? Point{80, 560} : Point{55, 200};
    const Point pile = landscape ? Point{165, 560} : Point{55, 310};
    auto lock = BuracoLockClip::make();
    lock->setVisible(false);
    lock->setX(pile.x);
    lock->setY(pile.y - 20);
    mc->addChild(lock);
    // Top left, clear of the menu icons at the top right and of the chat tab in the corner.
    mc->addChild(scorePanel(110, 12));
    // Right of the score panel, which it belongs with.
    mc->addChild(BuracoPointsButton::make(324, 44));
    mc->addChild(touchStrip("deck_area", stock.x - 40, stock.y - 52, 80, 104));
    addHandParts(*mc, landscape, w, h, stock);
    auto discard = marker("discard", pile.x, pile.y);
    discard->setScaleX(kPileScale);
    discard->setScaleY(kPileScale);
    mc->addChild(discard);
    mc->addChild(touchStrip("discard_area", pile.x - 40, pile.y - 52, 80, 104));
    mc->addChild(pileRing("discard_help", pile));
    // The counters sit on the lower edge of their piles.
    mc->addChild(counterChip("count_back", stock.x, stock.y + 40));
    mc->addChild(counterChip("count_discard_back", pile.x, pile.y + 40));
    BuracoMeldClips::addMeldAnchors(*mc, landscape);
    BuracoRevealClips::addTo(*mc, landscape);
    return mc;
}

}  // namespace zt
