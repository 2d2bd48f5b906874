#include "cacheta/CachetaClips.h"

#include <vector>

#include "cacheta/RummyTableClips.h"

#include "graphics/cards/CardSuitArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

using Art = RummyTableClips;

const std::vector<std::string> SEATS = {"NORTH", "SOUTH", "WEST", "EAST"};
const std::vector<std::string> LOCALES = {"_pt_BR", "_en_US", "_es_ES", "_it_IT", "_fr_FR"};

/// Where each seat's parts stand: the user's hand along the bottom with the picture at its left, the
/// north hand beside its picture, the side hands standing up next to theirs.
RummySeatLayout seatLayout(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {{96, 560}, {236, 560}, {170, 500}, 0.5, 0};
        if (seat == "NORTH") return {{880, 78}, {780, 84}, {880, 142}, 0.34, 0};
        if (seat == "WEST") return {{84, 300}, {196, 300}, {84, 220}, 0.34, 90};
        return {{1053, 300}, {941, 300}, {1053, 220}, 0.34, -90};
    }
    if (seat == "SOUTH") return {{566, 880}, {44, 1010}, {500, 840}, 0.45, 0};
    if (seat == "NORTH") return {{92, 214}, {560, 214}, {160, 170}, 0.3, 0};
    if (seat == "WEST") return {{60, 320}, {64, 570}, {60, 250}, 0.3, 90};
    return {{580, 320}, {576, 570}, {580, 250}, 0.3, -90};
}

/// The Cacheta and Pife button: "ready" (declare on good) or "knock" (go out), per locale.
MovieClipPtr naBoaButton() {
    auto b = std::make_shared<SymbolClip>("CachetaNaBoaButton");
    b->setName("cacheta_na_boa");
    auto bg = ClipArt::roundRect(150, 56, 28, 0xF2A93B);
    bg->setX(-75);
    bg->setY(-28);
    b->addChild(bg);
    auto text = std::make_shared<MovieClip>();
    text->setName("cacheta_na_boa_text");
    const std::vector<std::pair<std::string, std::vector<std::string>>> words = {
        {"ready", {"Na boa", "Ready", "Listo", "Pronto", "Prêt"}},
        {"knock", {"Bater", "Go out", "Bajarse", "Chiudere", "Sortir"}}};
    int frame = 1;
    text->setTotalFrames(static_cast<int>(words.size() * LOCALES.size()));
    for (const auto& [kind, texts] : words)
        for (size_t i = 0; i < LOCALES.size(); ++i, ++frame) {
            text->addLabel(kind + LOCALES[i], frame);
            text->placeChild(Art::label("caption", texts[i], 22, 0x2D3142, -75, -16, 150), frame, frame);
        }
    text->gotoAndStop(1);
    text->setMouseEnabled(false);
    text->setMouseChildren(false);
    b->addChild(text);
    b->setMouseChildren(false);
    return b;
}

/// The Chinchón and Gin Rummy knock button: 1 cannot knock, 2 to 39 may knock, 40 to 77 gin, 78 to
/// 115 big gin; the action text, the points and a locale label.
MovieClipPtr knockButton() {
    auto b = std::make_shared<SymbolClip>("GinRummyKnockButton");
    b->setName("ginrummy_knock");
    b->setTotalFrames(115);
    const std::vector<std::pair<int, uint32_t>> looks = {
        {1, 0x8A8F99}, {2, 0xF2A93B}, {40, 0x4CAF50}, {78, 0x2E7D32}};
    for (size_t i = 0; i < looks.size(); ++i) {
        const int to = i + 1 < looks.size() ? looks[i + 1].first - 1 : 115;
        auto bg = ClipArt::roundRect(170, 64, 30, looks[i].second);
        bg->setX(-85);
        bg->setY(-32);
        b->placeChild(bg, looks[i].first, to);
    }
    b->addChild(Art::label("bater_txt", "", 20, 0x2D3142, -85, -30, 170));
    b->addChild(Art::label("bater_pts", "", 18, 0x2D3142, -85, -2, 170));
    auto locale = std::make_shared<MovieClip>();
    locale->setName("label");
    locale->setTotalFrames(static_cast<int>(LOCALES.size()));
    for (size_t i = 0; i < LOCALES.size(); ++i) locale->addLabel(LOCALES[i], static_cast<int>(i) + 1);
    locale->gotoAndStop(1);
    b->addChild(locale);
    b->gotoAndStop(1);
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr digitClip(const std::string& name) {
    auto d = std::make_shared<MovieClip>();
    d->setName(name);
    d->setTotalFrames(11);
    for (int f = 1; f <= 11; ++f)
        d->placeChild(Art::label("d", f == 11 ? "-" : std::to_string(f - 1), 22, 0xFFFFFF, -9, -16, 18), f,
                      f);
    d->gotoAndStop(1);
    return d;
}

MovieClipPtr jokersPanel() {
    auto p = std::make_shared<SymbolClip>("CachetaJokersPanel");
    p->setName("jokers_panel");
    p->setTotalFrames(2);
    p->addChild(ClipArt::roundRect(170, 84, 14, 0x000000, 0.45));
    p->addChild(Art::label("jokers_title", "Curingas", 16, 0xFFFFFF, 0, 2, 170));
    for (int i = 1; i <= 2; ++i) {
        auto card = ClipArt::roundRect(56, 46, 8, 0xFFFFFF);
        card->setX(i == 1 ? 22 : 92);
        card->setY(28);
        p->placeChild(card, 1, i == 1 ? 2 : 1);
        auto suit = std::make_shared<MovieClip>();
        suit->setName("joker" + std::to_string(i) + "_suit");
        suit->setTotalFrames(8);
        int f = 1;
        // The French sign for a French deck, the Spanish deck's own sign (coins, cups...) else.
        for (const char* letter : {"o", "c", "e", "p"})
            for (const bool spanish : {false, true}) {
                suit->addLabel(std::string(letter) + (spanish ? "_esp_noframe" : ""), f);
                auto sign = std::make_shared<Shape>();
                sign->setName("s");
                CardSuitArt::draw(sign->graphics(), spanish ? CardSuitArt::Set::Spanish : CardSuitArt::Set::French,
                                  letter, 12, 12, 20);
                suit->placeChild(sign, f, f);
                ++f;
            }
        suit->gotoAndStop(1);
        suit->setX(i == 1 ? 50 : 120);
        suit->setY(46);
        p->placeChild(suit, 1, i == 1 ? 2 : 1);
        auto value =
            Art::label("joker" + std::to_string(i) + "_value", "", 20, 0x000000, i == 1 ? 24 : 94, 30, 28);
        p->placeChild(value, 1, i == 1 ? 2 : 1);
    }
    p->gotoAndStop(1);
    p->setMouseChildren(false);
    return p;
}

MovieClipPtr meldsArea(const std::string& name, double x, double y, double w, double h) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    m->setTotalFrames(23);
    auto bg = ClipArt::roundRect(w, h, 18, 0x000000, 0.25);
    m->placeChild(bg, 2, 11);
    m->setX(x);
    m->setY(y);
    m->gotoAndStop(1);
    m->setMouseEnabled(false);
    m->setMouseChildren(false);
    return m;
}

/// A seat's action balloon: it opens ("first" to "first_stop"), says its word in `balloonTxt` and
/// closes ("end").
MovieClipPtr actionBalloon(const std::string& lowerSeat, Point at) {
    auto b = std::make_shared<MovieClip>();
    b->setName("action_balloon_" + lowerSeat);
    b->setTotalFrames(20);
    b->addLabel("first", 1);
    b->addLabel("first_stop", 10);
    b->addLabel("end", 20);
    auto color = std::make_shared<MovieClip>();
    color->setName("balloonColor");
    color->setTotalFrames(2);
    color->addLabel("green", 2);
    auto plain = ClipArt::roundRect(130, 50, 20, 0xFFFFFF);
    auto green = ClipArt::roundRect(130, 50, 20, 0x2E9E4F);
    for (const auto& panel : {plain, green}) {
        panel->setX(-65);
        panel->setY(-25);
    }
    color->placeChild(plain, 1, 1);
    color->placeChild(green, 2, 2);
    b->addChild(color);
    b->addChild(Art::label("balloonTxt", "", 22, 0xFFFFFF, -65, -16, 130));
    b->setX(at.x);
    b->setY(at.y);
    b->setVisible(false);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    return b;
}

void addSeatParts(MovieClip& mc, const std::string& seat, bool landscape) {
    const std::string s = TableText::lowerKey(seat);
    const RummySeatLayout l = seatLayout(seat, landscape);
    mc.addChild(Art::cardPlace("hand_" + s, l.hand, l.handScale, l.handRotation, 0));
    auto points = CachetaClips::pointsClip(s + "_points");
    points->setX(l.points.x);
    points->setY(l.points.y);
    mc.addChild(points);
    if (seat == "NORTH") {
        auto rummy = CachetaClips::pointsClip("north_points_rummy");
        rummy->setX(l.points.x);
        rummy->setY(l.points.y);
        mc.addChild(rummy);
    }
    auto icon = std::make_shared<MovieClip>();
    icon->setName("naboa_" + s);
    auto ball = ClipArt::roundRect(44, 44, 22, 0xF2A93B);
    ball->setX(-22);
    ball->setY(-22);
    icon->addChild(ball);
    icon->addChild(Art::label("t", "\u2713", 24, 0xFFFFFF, -22, -18, 44));
    icon->setX(l.avatar.x + 46);
    icon->setY(l.avatar.y - 46);
    icon->setMouseEnabled(false);
    icon->setMouseChildren(false);
    mc.addChild(icon);
    mc.addChild(RummyTableClips::balloon(s, "Na boa!", {l.avatar.x, l.avatar.y - 80}));
    // The action balloons stand clear of the seat's points, its hand and the buttons beside it.
    Point balloonAt = {l.avatar.x, l.avatar.y - 80};
    if (seat == "NORTH") balloonAt = {l.avatar.x, l.avatar.y + 125};
    if (seat == "SOUTH")
        balloonAt =
            landscape ? Point{l.avatar.x, l.avatar.y - 115} : Point{l.avatar.x - 160, l.avatar.y + 10};
    mc.addChild(actionBalloon(s, balloonAt));
}

void addDeadwoodParts(MovieClip& mc, bool landscape) {
    const double w = landscape ? 1137 : 640;
    for (const std::string& prefix : {std::string("deadwood_box_"), std::string("opp_deadwood_box_")}) {
        const double y = prefix == "deadwood_box_" ? (landscape ? 336 : 636) : (landscape ? 262 : 500);
        double x = w / 2 - 120;
        for (const char* piece : {"left", "center", "right"}) {
            auto part = ClipArt::roundRect(80, 40, 10, 0x000000, 0.5);
            auto holder = std::make_shared<Sprite>();
            holder->setName(prefix + piece);
            holder->addChild(part);
            holder->setX(x);
            holder->setY(y);
            holder->setMouseEnabled(false);
            mc.addChild(holder);
            x += 80;
        }
    }
    mc.addChild(
        Art::label("deadwoodPoints", "", 22, 0xFFFFFF, w / 2 + 126, landscape ? 342 : 642, 120, "left"));
    mc.addChild(
        Art::label("deadwoodPointsOpp", "", 22, 0xFFFFFF, w / 2 + 126, landscape ? 268 : 506, 120, "left"));
}

/// The buy-action panel of the other control scheme, kept for the names; the table never shows it.
void addActionPanel(MovieClip& mc) {
    for (const char* name :
         {"deckIndicator", "discardIndicator", "buyActionTitle", "buyFromDeck", "buyFromDiscard"}) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setVisible(false);
        s->setMouseEnabled(false);
        mc.addChild(s);
    }
}

}  // namespace

void CachetaClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("CachetaScreen", [] { return cachetaScreen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr CachetaClips::pointsClip(const std::string& name) {
    auto p = std::make_shared<MovieClip>();
    p->setName(name);
    p->setTotalFrames(95);
    auto back = ClipArt::roundRect(84, 30, 15, 0x000000, 0.55);
    back->setX(-42);
    back->setY(-15);
    p->addChild(back);
    auto bar = ClipArt::roundRect(80, 6, 3, 0x7CD35B);
    bar->setX(-40);
    bar->setY(9);
    p->placeChild(bar);
    for (int f = 1; f <= 95; ++f)
        p->setKeyframe(bar.get(), f, {.scaleX = f <= 19 ? 1.0 : std::max(0.0, (95.0 - f) / 76.0)});
    auto number = std::make_shared<MovieClip>();
    number->setName("number_label");
    number->setTotalFrames(3);
    for (int digit = 1; digit <= 3; ++digit) {
        auto d = digitClip("digit" + std::to_string(digit));
        d->setY(-4);
        number->placeChild(d, digit, 3);
    }
    // Each frame centres its digits.
    number->addFrameScript(1, [n = number.get()] {
        if (auto d = n->getChildByName("digit1")) d->setX(0);
    });
    number->addFrameScript(2, [n = number.get()] {
        if (auto d = n->getChildByName("digit1")) d->setX(-9);
        if (auto d = n->getChildByName("digit2")) d->setX(9);
    });
    number->addFrameScript(3, [n = number.get()] {
        if (auto d = n->getChildByName("digit1")) d->setX(-18);
        if (auto d = n->getChildByName("digit2")) d->setX(0);
        if (auto d = n->getChildByName("digit3")) d->setX(18);
    });
    number->gotoAndStop(1);
    p->addChild(number);
    p->gotoAndStop(19);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

MovieClipPtr CachetaClips::cachetaScreen(bool landscape) {
    auto mc = RummyTableClips::table("CachetaScreen", SEATS, landscape, [landscape](const std::string& seat) {
        return seatLayout(seat, landscape);
    });
    const double w = landscape ? 1137 : 640;
    const Point deck = landscape ? Point{486, 312} : Point{250, 560};
    const Point discard = landscape ? Point{650, 312} : Point{396, 560};
    const double pileScale = landscape ? 0.45 : 0.42;
    // The areas under the cards.
    mc->addChild(TableMarks::zone("trash_area", discard.x - 50, discard.y - 66, 100, 132, 0.1, 24));
    mc->addChild(Art::cardPlace("discard", discard, pileScale));
    mc->addChild(Art::cardPlace("vira", {deck.x - 28, deck.y + 6}, pileScale, 90, 0));
    mc->addChild(Art::cardPlace("deck", deck, pileScale, 0, 0));
    auto hit = ClipArt::hitbox(110, 140, "deck_hit_area");
    hit->setX(deck.x - 55);
    hit->setY(deck.y - 70);
    mc->addChild(hit);
    auto mine = TableMarks::zone("myPlayerArea", 0, landscape ? 490 : 920, w, landscape ? 150 : 217, 0, 24);
    mine->setMouseEnabled(false);
    mc->addChild(mine);
    // The board: the first card of each side's melds and the meld areas of Chinchón and Gin Rummy.
    mc->addChild(Art::cardPlace("firstMeldCardSouth", landscape ? Point{300, 436} : Point{70, 760},
                                landscape ? 0.4 : 0.35));
    mc->addChild(Art::cardPlace("firstMeldCardNorth", landscape ? Point{300, 190} : Point{70, 340},
                                landscape ? 0.4 : 0.35));
    mc->addChild(meldsArea("melds_area_south", landscape ? 200 : 20, landscape ? 390 : 700,
                           landscape ? 740 : 600, landscape ? 110 : 190));
    mc->addChild(meldsArea("melds_area_north", landscape ? 200 : 20, landscape ? 140 : 290,
                           landscape ? 740 : 600, landscape ? 110 : 190));
    for (const auto& seat : SEATS) addSeatParts(*mc, seat, landscape);
    addDeadwoodParts(*mc, landscape);
    // The buttons at the user's side.
    auto naBoa = naBoaButton();
    auto knock = knockButton();
    const Point button = landscape ? Point{1040, 470} : Point{540, 780};
    for (const auto& b : {naBoa, knock}) {
        b->setX(button.x);
        b->setY(button.y);
        mc->addChild(b);
    }
    auto sort = ClipArt::button("sort_button", 110, 44, 0x3F6FD8, "\u21C5", 22);
    sort->setX(landscape ? 985 : 300);
    sort->setY(landscape ? 540 : 760);
    mc->addChild(sort);
    auto pass = ClipArt::button("ginrummy_pass", 150, 52, 0x3F6FD8, "Passar", 22);
    pass->setTotalFrames(12);
    pass->addLabel("ready", 1);
    pass->addLabel("anim_end", 12);
    pass->setX(landscape ? 740 : 460);
    pass->setY(landscape ? 400 : 650);
    mc->addChild(pass);
    auto jokers = jokersPanel();
    jokers->setX(landscape ? 250 : 236);
    jokers->setY(landscape ? 272 : 640);
    mc->addChild(jokers);
    auto chinchon = std::make_shared<MovieClip>();
    chinchon->setName("chinchonAnime");
    chinchon->addChild(Art::label("t", "Chinchón!", 60, 0xFFD54F, -300, -45, 600));
    chinchon->setX(w / 2);
    chinchon->setY(landscape ? 320 : 560);
    mc->addChild(chinchon);
    addActionPanel(*mc);
    return mc;
}

}  // namespace zt
