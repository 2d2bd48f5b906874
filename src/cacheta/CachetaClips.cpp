#include "cacheta/CachetaClips.h"

#include <algorithm>
#include <vector>

#include "cacheta/CachetaTutorialClips.h"
#include "cacheta/RummyDeadwoodLabel.h"
#include "cacheta/RummyPointsClip.h"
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
#include "utils/ResourceBundle.h"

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

/// How far apart a number's digits stand: the widest digit's own width. The digit cells are wider than
/// a digit, so stepping by the cell would read "4 3" for 43.
double rummyDigitAdvance(double size) {
    double widest = 0;
    for (int d = 0; d <= 9; ++d)
        widest = std::max(widest, Art::label("d", std::to_string(d), size, 0xFFFFFF, 0, 0, 0)->textWidth());
    return widest > 0 ? widest : size * 0.6;
}

/// One digit of a number, frames 1 to 10 the digits 0 to 9 and 11 the minus sign, `advance` apart from
/// its neighbours. The minus is narrower than a digit: it leans right so that it meets the digit after it.
MovieClipPtr digitClip(const std::string& name, double size, double advance) {
    auto d = std::make_shared<MovieClip>();
    d->setName(name);
    d->setTotalFrames(11);
    const double w = size * 0.82;
    for (int f = 1; f <= 11; ++f) {
        auto glyph =
            Art::label("d", f == 11 ? "-" : std::to_string(f - 1), size, 0xFFFFFF, -w / 2, -size * 0.73, w);
        if (f == 11) glyph->setX(glyph->x() + std::max(0.0, advance - glyph->textWidth()) / 2);
        d->placeChild(glyph, f, f);
    }
    d->gotoAndStop(1);
    return d;
}

/// The digits of a number: frame n shows n digits `digit1` to `digitn`, centred on the clip's x.
MovieClipPtr numberLabel(const std::string& name, double size, double digitY) {
    auto number = std::make_shared<MovieClip>();
    number->setName(name);
    number->setTotalFrames(3);
    const double step = rummyDigitAdvance(size);
    for (int digit = 1; digit <= 3; ++digit) {
        auto d = digitClip("digit" + std::to_string(digit), size, step);
        d->setY(digitY);
        number->placeChild(d, digit, 3);
    }
    for (int frame = 1; frame <= 3; ++frame)
        number->addFrameScript(frame, [n = number.get(), frame, step] {
            for (int digit = 1; digit <= frame; ++digit)
                if (auto d = n->getChildByName("digit" + std::to_string(digit)))
                    d->setX((digit - 1 - (frame - 1) / 2.0) * step);
        });
    number->gotoAndStop(1);
    number->setMouseEnabled(false);
    number->setMouseChildren(false);
    return number;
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
                CardSuitArt::draw(sign->graphics(),
                                  spanish ? CardSuitArt::Set::Spanish : CardSuitArt::Set::French, letter, 12,
                                  12, 20);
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
    b->placeChild(color);
    auto text = Art::label("balloonTxt", "", 22, 0xFFFFFF, -65, -16, 130);
    b->placeChild(text);
    // It pops open around its middle over frames 1 to 10, stays, and shrinks away over 11 to 20.
    for (int f = 1; f <= 20; ++f) {
        const double k = f <= 10 ? 0.2 + 0.8 * std::min(1.0, (f - 1) / 8.0) * (f < 9 ? 1.1 : 1.0)
                                 : std::max(0.0, 1.0 - (f - 10) / 10.0);
        b->setKeyframe(color.get(), f, {.scaleX = k, .scaleY = k});
        b->setKeyframe(text.get(), f, {.x = -65 * k, .y = -16 * k, .scaleX = k, .scaleY = k});
    }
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

/// A piece of a deadwood box: frame 1 is the user's colour, frame 2 the other seat's.
MovieClipPtr deadwoodPiece(const std::string& name, double w, double h, double radius) {
    auto piece = std::make_shared<MovieClip>();
    piece->setName(name);
    piece->setTotalFrames(2);
    piece->placeChild(ClipArt::roundRect(w, h, radius, 0x163B5C), 1, 1);
    piece->placeChild(ClipArt::roundRect(w, h, radius, 0x5C1630), 2, 2);
    piece->gotoAndStop(1);
    piece->setMouseEnabled(false);
    piece->setMouseChildren(false);
    return piece;
}

/// A box's points label: a badge that pops up on frames 2 to 19, and on frames 20 to 94 a grey bar
/// that covers the part of it the other label cancels.
std::shared_ptr<RummyDeadwoodLabel> deadwoodLabel(const std::string& name, double x, double y) {
    constexpr double W = 76, H = 44;
    auto label = std::make_shared<RummyDeadwoodLabel>();
    label->setName(name);
    label->setTotalFrames(94);
    // The label's bounds are its full size on every frame, for centring it in a box.
    auto bounds = ClipArt::hitbox(W, H, "bounds");
    label->placeChild(bounds);
    auto body = std::make_shared<Sprite>();
    body->addChild(ClipArt::roundRect(W, H, 22, 0xF2A93B));
    auto cancel = ClipArt::roundRect(W, H, 22, 0x5A5F69);
    body->addChild(cancel);
    auto number = numberLabel("number_label", 24, 0);
    number->setX(W / 2);
    number->setY(H / 2 + 2);
    label->placeChild(body);
    label->placeChild(number);
    for (int f = 1; f <= 94; ++f) {
        // The pop: from a third of the size to a little over the full size and back, around the middle.
        double k = 1, alpha = 1;
        if (f == 1) {
            k = 0.3;
            alpha = 0;
        } else if (f < 19) {
            const double t = (f - 2) / 16.0;
            k = t < 0.7 ? 0.3 + 0.85 * t / 0.7 : 1.15 - 0.15 * (t - 0.7) / 0.3;
            alpha = std::min(1.0, t * 2);
        }
        const MovieClip::KeyProps pop{
            .x = W / 2 * (1 - k), .y = H / 2 * (1 - k), .scaleX = k, .scaleY = k, .alpha = alpha};
        label->setKeyframe(body.get(), f, pop);
        label->setKeyframe(number.get(), f,
                           {.x = W / 2 * k + W / 2 * (1 - k),
                            .y = (H / 2 + 2) * k + H / 2 * (1 - k),
                            .scaleX = k,
                            .scaleY = k,
                            .alpha = alpha});
    }
    // The grey bar grows over frames 20 to 94; before them it is not there.
    cancel->setScaleX(0);
    auto grow = [cancel = cancel.get()](double share) { cancel->setScaleX(share); };
    for (int f = 1; f <= 94; ++f) label->addFrameScript(f, [grow, f] { grow(f < 20 ? 0 : (f - 20) / 74.0); });
    label->setX(x);
    label->setY(y);
    label->gotoAndStop(1);
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    return label;
}

void addDeadwoodParts(MovieClip& mc, bool landscape) {
    const double w = landscape ? 1137 : 640;
    // Sized for three cards at the scale the cards take in the boxes (0.27 in landscape, the own
    // hand's 0.45 upright): a cap each side and the stretching centre.
    const double cap = 14, centre = landscape ? 128 : 186, h = landscape ? 70 : 108;
    for (const std::string& prefix : {std::string("deadwood_box_"), std::string("opp_deadwood_box_")}) {
        const bool north = prefix != "deadwood_box_";
        const double y = north ? (landscape ? 249 : 482) : (landscape ? 321 : 594);
        const double left = w / 2 - (centre + 2 * cap) / 2;
        auto l = deadwoodPiece(prefix + "left", cap + 10, h, 12);
        l->setX(left);
        auto c = deadwoodPiece(prefix + "center", centre, h, 0);
        c->setX(left + cap);
        auto r = deadwoodPiece(prefix + "right", cap + 10, h, 12);
        r->setX(left + cap + centre - 10);
        for (const auto& piece : {l, c, r}) {
            piece->setY(y);
            if (north) piece->gotoAndStop(2);
            mc.addChild(piece);
        }
        mc.addChild(deadwoodLabel(north ? "deadwoodPointsOpp" : "deadwoodPoints", w / 2, y + h / 2 - 22));
    }
    // In landscape the cards in the boxes take this mark's scale.
    auto reference = Art::cardPlace("deadWoodCardOpp", {w / 2, landscape ? 284.0 : 536.0}, 0.27);
    reference->setVisible(false);
    mc.addChild(reference);
}

/// The titles of a hand's end, one labelled frame each; the child of the same name shows its title on
/// frames 2 to 25 (2 to 29 for "undercut") and leaves from 25 to its end.
MovieClipPtr titlesClip(double x, double y) {
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"chinchon", "Chinch\u00f3n!"}, {"undercut", "Undercut!"}, {"biggin", "Big Gin!"}, {"gin", "Gin!"}};
    auto clip = std::make_shared<MovieClip>();
    clip->setName("chinchonAnime");
    clip->setTotalFrames(static_cast<int>(titles.size()));
    int frame = 1;
    for (const auto& [name, text] : titles) {
        clip->addLabel(name, frame);
        auto title = std::make_shared<MovieClip>();
        title->setName(name);
        constexpr int LAST = 40;
        title->setTotalFrames(LAST);
        auto word = Art::label("t", text, 60, name == "undercut" ? 0xFF8A65 : 0xFFD54F, -300, -40, 600);
        title->placeChild(word);
        const int shown = name == "undercut" ? 29 : 25;
        for (int f = 1; f <= LAST; ++f) {
            double k = 1, alpha = 1;
            if (f == 1) {
                k = 0;
                alpha = 0;
            } else if (f < shown) {
                const double t = (f - 2) / static_cast<double>(shown - 2);
                k = t < 0.6 ? 1.25 * t / 0.6 : 1.25 - 0.25 * (t - 0.6) / 0.4;
                alpha = std::min(1.0, t * 3);
            } else if (f > 25) {
                const double t = (f - 25) / static_cast<double>(LAST - 25);
                k = 1 + 0.3 * t;
                alpha = 1 - t;
            }
            title->setKeyframe(word.get(), f,
                               {.x = -300 * k, .y = -40 * k, .scaleX = k, .scaleY = k, .alpha = alpha});
        }
        title->gotoAndStop(1);
        clip->placeChild(title, frame, frame);
        ++frame;
    }
    clip->setX(x);
    clip->setY(y);
    clip->gotoAndStop(1);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
}

/// The Gin Rummy pass button: open on frames "ready" (1) to "pressed_end" (3), shrinking away to
/// "anim_end" (12); the table plays it backwards to open it.
MovieClipPtr passButton() {
    constexpr double W = 150, H = 52;
    auto pass = std::make_shared<MovieClip>();
    pass->setName("ginrummy_pass");
    pass->setTotalFrames(12);
    pass->addLabel("ready", 1);
    pass->addLabel("pressed_end", 3);
    pass->addLabel("anim_end", 12);
    auto button =
        ClipArt::button("ginrummy_pass_btn", W, H, 0x3F6FD8, ResourceBundle::get("ginrummyPass"), 22);
    pass->placeChild(button);
    for (int f = 1; f <= 12; ++f) {
        const double k = f <= 3 ? 1.0 : std::max(0.0, 1.0 - (f - 3) / 9.0);
        pass->setKeyframe(button.get(), f,
                          {.x = W / 2 * (1 - k), .y = H / 2 * (1 - k), .scaleX = k, .scaleY = k});
    }
    pass->setButtonMode(true);
    pass->setMouseChildren(false);
    pass->gotoAndStop(1);
    return pass;
}

/// The turn-time bars of the rummy table run from x −45.55 (full) to −146.5 (empty) under a window of
/// the first 101 units; upright, the user's own bar is a long one across the bottom, full at 0 and
/// empty at −836.
void fitTurnBars(MovieClip& mc, bool landscape) {
    for (const auto& seat : SEATS) {
        const std::string s = TableText::lowerKey(seat);
        auto light = std::dynamic_pointer_cast<MovieClip>(mc.getChildByName("current_player_" + s));
        if (!light) continue;
        if (!landscape && seat == "SOUTH") {
            mc.removeChild(light);
            mc.addChild(CachetaClips::longTurnLight("current_player_" + s));
            continue;
        }
        auto bar = light->getChildByName("bar");
        if (!bar || !bar->mask()) continue;
        const double share = CachetaClips::SHORT_BAR_WINDOW / bar->width();
        bar->mask()->setScaleX(share);
        const int below = light->getChildIndex(bar) - 1;
        if (below >= 0)
            if (auto back = light->getChildAt(below)) back->setScaleX(share);
    }
}

/// The buy-action panel of the other control scheme, kept for the names; the table never shows it.
/// Its pile indicators mark the room just above each pile (as wide as the pile, centred on it), where
/// the lesson's arrows point down at the piles.
void addActionPanel(MovieClip& mc, Point deck, Point discard, double pileScale) {
    for (const char* name :
         {"deckIndicator", "discardIndicator", "buyActionTitle", "buyFromDeck", "buyFromDiscard"}) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setVisible(false);
        s->setMouseEnabled(false);
        const bool indicator = std::string(name) == "deckIndicator" || std::string(name) == "discardIndicator";
        if (indicator) {
            const Point pile = std::string(name) == "deckIndicator" ? deck : discard;
            const double w = 140 * pileScale, h = CachetaTutorialClips::ARROW_REACH + 8;
            s->graphics().beginFill(0x000000, 0);
            s->graphics().drawRect(-w / 2, 0, w, h);
            s->graphics().endFill();
            s->setX(pile.x);
            s->setY(pile.y - 100 * pileScale - h);
        }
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
    auto p = std::make_shared<RummyPointsClip>();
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
    auto number = numberLabel("number_label", 22, -4);
    p->addChild(number);
    p->gotoAndStop(19);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

MovieClipPtr CachetaClips::longTurnLight(const std::string& name) {
    constexpr double W = -LONG_BAR_EMPTY, H = 14;
    auto light = std::make_shared<MovieClip>();
    light->setName(name);
    light->addChild(ClipArt::roundRect(W, H, H / 2, 0x000000, 0.45));
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    bar->setTotalFrames(3);
    bar->placeChild(ClipArt::roundRect(W, H, H / 2, 0x3DDC84), 1, 1);
    bar->placeChild(ClipArt::roundRect(W, H, H / 2, 0xFFC107), 2, 2);
    bar->placeChild(ClipArt::roundRect(W, H, H / 2, 0xFF3B30), 3, 3);
    bar->gotoAndStop(1);
    light->addChild(bar);
    auto window = ClipArt::roundRect(W, H, H / 2, 0xFFFFFF);
    light->addChild(window);
    bar->setMask(window);
    // Drawn 836 long, shown across the upright table's bottom below the hand.
    light->setScaleX(560 / W);
    light->setX(40);
    light->setY(1100);
    light->setVisible(false);
    light->setMouseEnabled(false);
    light->setMouseChildren(false);
    return light;
}

MovieClipPtr CachetaClips::ginRummyNumber() {
    // Drawn large: it shows at a sixth to a quarter of its size above a card in a box.
    return numberLabel("GinRummyNumber", 110, 80);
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
    mc->addChild(Art::cardPlace("firstMeldCardSouth", landscape ? Point{300, 436} : Point{100, 760},
                                landscape ? 0.4 : 0.35));
    mc->addChild(Art::cardPlace("firstMeldCardNorth", landscape ? Point{300, 190} : Point{100, 340},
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
    auto pass = passButton();
    pass->setX(landscape ? 740 : 460);
    pass->setY(landscape ? 400 : 650);
    mc->addChild(pass);
    auto jokers = jokersPanel();
    jokers->setX(landscape ? 250 : 236);
    jokers->setY(landscape ? 272 : 640);
    mc->addChild(jokers);
    mc->addChild(titlesClip(w / 2, landscape ? 320 : 560));
    addActionPanel(*mc, deck, discard, pileScale);
    fitTurnBars(*mc, landscape);
    return mc;
}

}  // namespace zt
