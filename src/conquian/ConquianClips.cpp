#include "conquian/ConquianClips.h"

#include <algorithm>
#include <cmath>

#include "conquian/ConquianTutorialClips.h"
#include "graphics/cards/CardBackArt.h"
#include "graphics/cards/CardStyle.h"
#include "platform/display/Shape.h"

#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Matrix.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

/// The parts of one seat: where its melds start (EAST's: where they end, at the right), how large
/// they lie, where its hand lies and how large its cards are.
struct SeatLayout {
    Point melds;
    double meldScale;
    Point hand;
    double handScale;
};

SeatLayout seatLayout(const std::string& seat, bool landscape) {
    // The user's hand anchor stands at the first of eight dealt cards: the deal steps 68 to the right.
    // The opponents' boards share the band above the divider in landscape, two rows each.
    if (landscape) {
        if (seat == "SOUTH") return {{190, 392}, 0.42, {329, 566}, 0.55};
        if (seat == "NORTH") return {{330, 194}, 0.38, {700, 78}, 0.3};
        return {{940, 194}, 0.38, {1040, 420}, 0.3};
    }
    // Upright the user's full board passes above its balloon and avatar.
    if (seat == "SOUTH") return {{60, 728}, 0.38, {81, 980}, 0.55};
    if (seat == "NORTH") return {{60, 360}, 0.38, {430, 214}, 0.3};
    return {{460, 500}, 0.38, {560, 620}, 0.3};
}

std::shared_ptr<Sprite> marker(const std::string& name, Point p, double scale = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(p.x);
    s->setY(p.y);
    s->setScale(scale);
    s->setMouseEnabled(false);
    return s;
}

/// An invisible touch area centred on p.
std::shared_ptr<Sprite> hitArea(const std::string& name, Point p, double w, double h) {
    auto s = ClipArt::hitbox(w, h, name);
    s->setX(p.x - w / 2);
    s->setY(p.y - h / 2);
    return s;
}

/// A seat's speech balloon: it opens over "first" to "first_stop", stands open there and closes
/// over "first_stop" to "end"; its child "balloonColor" has a frame per colour and "balloonTxt"
/// says the action.
MovieClipPtr balloon(const std::string& name) {
    constexpr int OPEN = 8, END = 16;
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(END);
    mc->addLabel("first", 1);
    mc->addLabel("first_stop", OPEN);
    mc->addLabel("end", END);
    auto colour = std::make_shared<MovieClip>();
    colour->setName("balloonColor");
    const std::vector<std::pair<std::string, uint32_t>> colours = {
        {"red", 0xC0392B}, {"blue", 0x2F80ED}, {"yellow", 0xF2B705}, {"green", 0x1E8449}};
    colour->setTotalFrames(static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        colour->addLabel(colours[i].first, f);
        auto bg = ClipArt::roundRect(120, 36, 18, colours[i].second, 0.95, 2, 0xFFFFFF);
        bg->setX(-60);
        bg->setY(-18);
        colour->placeChild(bg, f, f);
    }
    colour->gotoAndStop(1);
    mc->placeChild(colour, 1, END);
    auto t = ClipArt::text("balloonTxt", "", 18, 0xFFFFFF, true, "center", 116, 28);
    mc->placeChild(t, 1, END);
    // Grows open from its middle, then shrinks away.
    for (int f = 1; f <= END; ++f) {
        const double open =
            f <= OPEN ? 0.2 + 0.8 * (f - 1) / (OPEN - 1) : 1.0 - 0.8 * (f - OPEN) / (END - OPEN);
        const double alpha = f == END ? 0.0 : 1.0;
        mc->setKeyframe(colour.get(), f, {.scaleX = open, .scaleY = open, .alpha = alpha});
        mc->setKeyframe(t.get(), f,
                        {.x = -58 * open, .y = -14 * open, .scaleX = open, .scaleY = open, .alpha = alpha});
    }
    mc->gotoAndStop(END);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

constexpr double BUTTON_W = 130, BUTTON_H = 46;

/// A button's moving part "button": it grows in ("start" to "first"), nods at a refusal ("first"
/// to "second"), dips when pressed ("clicked" to "clicked_end"), shrinks away ("secound" to
/// "end") and pulses while it waits ("start_wait" to "end_wait").
MovieClipPtr buttonMotion(const MovieClipPtr& art) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("button");
    const std::vector<std::pair<std::string, int>> labels = {
        {"start", 1},    {"first", 6}, {"second", 9},      {"clicked", 10}, {"clicked_end", 14},
        {"secound", 15}, {"end", 20},  {"start_wait", 21}, {"end_wait", 30}};
    mc->setTotalFrames(30);
    for (const auto& [label, frame] : labels) mc->addLabel(label, frame);
    mc->placeChild(art, 1, -1);
    // Scale and opacity per frame; the art scales about its middle.
    const double scale[] = {0.4, 0.55, 0.7,  0.85, 0.95, 1,    1.06, 0.96, 1,    0.92,
                            0.9, 0.9,  0.95, 1,    1,    0.95, 0.9,  0.8,  0.7,  0.6,
                            1,   1.03, 1.06, 1.09, 1.1,  1.09, 1.06, 1.03, 1.01, 1};
    for (int f = 1; f <= 30; ++f) {
        const double k = scale[f - 1];
        const double alpha = f <= 5 ? 0.2 * f : (f >= 16 && f <= 20 ? 1 - 0.2 * (f - 15) : 1);
        mc->setKeyframe(art.get(), f,
                        {.x = BUTTON_W * (1 - k) / 2,
                         .y = BUTTON_H * (1 - k) / 2,
                         .scaleX = k,
                         .scaleY = k,
                         .alpha = alpha});
    }
    mc->gotoAndStop("first");
    return mc;
}

constexpr double SORT_W = 90, SORT_H = 36;
constexpr int SORT_FRAMES = 12;

/// The sort button: its own timeline dips the button and springs it back, about its middle.
MovieClipPtr sortButton() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("sort_button");
    auto art = ClipArt::button("art", SORT_W, SORT_H, ClipArt::INFO, "A↔♣", 16);
    mc->setTotalFrames(SORT_FRAMES);
    mc->placeChild(art, 1, -1);
    for (int f = 1; f <= SORT_FRAMES; ++f) {
        const double k = f == SORT_FRAMES ? 1 : 1 - 0.16 * std::sin(M_PI * (f - 1) / (SORT_FRAMES - 1));
        mc->setKeyframe(art.get(), f,
                        {.x = SORT_W * (1 - k) / 2, .y = SORT_H * (1 - k) / 2, .scaleX = k, .scaleY = k});
    }
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The colours of the felt's divider line.
uint32_t dividerInk(const std::string& colour) {
    if (colour == "blue") return 0x2F80ED;
    if (colour == "red") return 0xC0392B;
    if (colour == "black") return 0x2D2D2D;
    return 0x1E8449;
}

/// A divider: a frame per colour, labelled with the prefix and the colour.
MovieClipPtr divider(const std::string& name, const std::string& prefix, double x, double y, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const auto& colours = ConquianClips::dividerColors();
    mc->setTotalFrames(static_cast<int>(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        auto line = std::make_shared<Shape>();
        auto& g = line->graphics();
        g.beginFill(dividerInk(colours[i]), 0.85);
        g.drawRoundRect(0, 0, w, 6, 6);
        g.endFill();
        mc->placeChild(line, f, f);
        mc->addLabel(prefix + colours[i], f);
    }
    mc->setX(x);
    mc->setY(y);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A fan of card backs for a bot's hand: frame n shows n backs, each a little further along.
MovieClipPtr fan(const std::string& name, Point at, double scale) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(ConquianClips::FAN_BACKS);
    for (int i = 1; i <= ConquianClips::FAN_BACKS; ++i) {
        auto back = ConquianClips::cardBack("back" + std::to_string(i));
        back->setX((i - 1) * 14);
        back->setRotation((i - 1) * 2.5 - 8);
        mc->placeChild(back, i, -1);
    }
    mc->setX(at.x);
    mc->setY(at.y);
    mc->setScale(scale);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The glow behind the end of a game: soft sunbeams fading out from a medallion, warm gold for a
/// win, a calm night blue for a loss.
std::shared_ptr<Shape> burst(bool win) {
    const uint32_t beam = win ? 0xFFE08A : 0x9FB4D8;
    const uint32_t disc = win ? 0xF2B632 : 0x2F4268;
    const uint32_t rim = win ? 0xFFFFFF : 0xC9D6EE;
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    // A halo that fades into the felt.
    pf::Matrix halo;
    halo.createGradientBox(420, 420, 0, -210, -210);
    g.beginGradientFill("radial", {beam, beam}, {win ? 0.55 : 0.4, 0}, {0, 255}, halo);
    g.drawCircle(0, 0, 210);
    g.endFill();
    // Narrow beams, each fading towards its tip.
    constexpr int kBeams = 12;
    constexpr double kHalfWidth = M_PI / kBeams / 2.6;
    pf::Matrix fade;
    fade.createGradientBox(400, 400, 0, -200, -200);
    g.beginGradientFill("radial", {beam, beam}, {win ? 0.85 : 0.5, 0}, {70, 255}, fade);
    for (int i = 0; i < kBeams; ++i) {
        const double a = i * 2 * M_PI / kBeams;
        g.moveTo(0, 0);
        g.lineTo(200 * std::cos(a - kHalfWidth), 200 * std::sin(a - kHalfWidth));
        g.lineTo(200 * std::cos(a + kHalfWidth), 200 * std::sin(a + kHalfWidth));
        g.lineTo(0, 0);
    }
    g.endFill();
    // The medallion: a lit face inside a light rim and a thin inner ring.
    pf::Matrix face;
    face.createGradientBox(200, 200, 0, -120, -125);
    g.lineStyle(6, rim, 1);
    g.beginGradientFill("radial", {ClipArt::shade(disc, 1.3), disc, ClipArt::shade(disc, 0.8)}, {1, 1, 1},
                        {0, 150, 255}, face);
    g.drawCircle(0, 0, 96);
    g.endFill();
    g.lineStyle(2, rim, 0.6);
    g.drawCircle(0, 0, 82);
    g.lineStyle();
    return shape;
}

/// An end-of-game clip: a frame per label, each placing the child `anim` (frames 1 to 20: the burst
/// growing in) at the middle of its layout; `anim` holds `bg` with the frames "win" and "lose".
MovieClipPtr endClip(const std::string& symbol, const std::vector<std::pair<std::string, bool>>& frames) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(symbol);
    mc->setTotalFrames(static_cast<int>(frames.size()));
    auto anim = std::make_shared<MovieClip>();
    anim->setName("anim");
    constexpr int kFrames = 20;
    anim->setTotalFrames(kFrames);
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->setTotalFrames(2);
    bg->addLabel("win", 1);
    bg->addLabel("lose", 2);
    bg->placeChild(burst(true), 1, 1);
    bg->placeChild(burst(false), 2, 2);
    bg->gotoAndStop(1);
    anim->placeChild(bg);
    for (int f = 1; f <= kFrames; ++f) {
        const double t = static_cast<double>(f) / kFrames;
        anim->setKeyframe(bg.get(), f,
                          {.scaleX = 0.2 + 0.8 * t,
                           .scaleY = 0.2 + 0.8 * t,
                           .rotation = 40 * t,
                           .alpha = std::min(1.0, 2 * t)});
    }
    anim->gotoAndStop(1);
    mc->placeChild(anim);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        const auto& [label, landscape] = frames[i];
        mc->addLabel(label, f);
        mc->setKeyframe(anim.get(), f, {.x = landscape ? 568.0 : 320.0, .y = landscape ? 300.0 : 560.0});
        // The going-out clip's frame tells a win from a loss.
        const bool lose = label.rfind("lose", 0) == 0;
        if (symbol == "ConquianCortar")
            mc->addFrameScript(f, [bg = bg.get(), lose] { bg->gotoAndStop(lose ? "lose" : "win"); });
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr ConquianClips::cortarAnimation() {
    return endClip("ConquianCortar",
                   {{"win", false}, {"winLand", true}, {"lose", false}, {"loseLand", true}});
}

MovieClipPtr ConquianClips::emptyDeckAnimation() {
    return endClip("ConquianEmptyDeck", {{"land", true}, {"port", false}});
}

const std::vector<std::string>& ConquianClips::dividerColors() {
    static const std::vector<std::string> colours = {"green", "blue", "red", "black"};
    return colours;
}

MovieClipPtr ConquianClips::cardBack(const std::string& name) {
    auto back = std::make_shared<MovieClip>();
    back->setName(name);
    back->setTotalFrames(2);
    back->addLabel("back_a", 1);
    back->addLabel("back_b", 2);
    auto card = std::make_shared<MovieClip>();
    card->setName("card");
    const auto& styles = CardStyle::keys();
    card->setTotalFrames(static_cast<int>(styles.size()));
    auto face = std::make_shared<Shape>();
    face->setName("face");
    card->addChild(face);
    MovieClip* self = back.get();
    MovieClip* styled = card.get();
    Shape* drawn = face.get();
    // Either frame change redraws the back in the style and deck now shown.
    auto redraw = [self, styled, drawn] {
        drawn->graphics().clear();
        CardBackArt::draw(drawn->graphics(), styled->currentFrameLabel(), self->currentFrame() == 2);
    };
    for (size_t i = 0; i < styles.size(); ++i) {
        card->addLabel(styles[i], static_cast<int>(i) + 1);
        card->addFrameScript(static_cast<int>(i) + 1, redraw);
    }
    back->addFrameScript(1, redraw);
    back->addFrameScript(2, redraw);
    back->addChild(card);
    card->gotoAndStop("CONQUIAN");
    back->gotoAndStop(1);
    redraw();
    back->setMouseEnabled(false);
    back->setMouseChildren(false);
    return back;
}

void ConquianClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("ConquianScreen", [] { return conquianScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("ConquianActionButtons", [] { return actionButtons(); });
        ClipLibrary::registerSymbol("ConquianCortar", [] { return cortarAnimation(); });
        ClipLibrary::registerSymbol("ConquianEmptyDeck", [] { return emptyDeckAnimation(); });
        ConquianTutorialClips::registerAll();
        return true;
    }();
    (void)done;
}

Point ConquianClips::seatPoint(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {96, 560};
        if (seat == "NORTH") return {568, 78};
        return {1040, 300};
    }
    if (seat == "SOUTH") return {560, 860};
    if (seat == "NORTH") return {320, 214};
    return {548, 500};
}

MovieClipPtr ConquianClips::conquianScreen(bool landscape) {
    const std::vector<std::string> seats = {"SOUTH", "EAST", "NORTH"};
    auto mc = std::make_shared<SymbolClip>("ConquianScreen");
    mc->setName("ConquianScreen");
    TableClipAssembly::fill(*mc, seats, landscape,
                            [landscape](const std::string& seat) { return seatPoint(seat, landscape); });
    // Left of EAST's board in portrait, so that the arrow over the deck stays clear of it.
    const Point deck = landscape ? Point{110, 290} : Point{110, 592};
    const Point discard = landscape ? Point{240, 290} : Point{240, 592};
    // Light beds under the deck and the pile, shown with the deck's counter.
    for (const auto& [name, at] : {std::pair{"deck_holder", deck}, std::pair{"trash_area", discard}}) {
        auto bed = TableMarks::zone(name, at.x - 42, at.y - 55, 84, 110, 0.1, 10);
        bed->setMouseEnabled(false);
        mc->addChild(bed);
    }
    mc->addChild(marker("deck", deck, 0.42));
    mc->addChild(hitArea("deck_area", deck, 80, 110));
    mc->addChild(marker("discard_area", discard, 0.42));
    mc->addChild(hitArea("trash_hit", discard, 80, 110));
    mc->addChild(marker("buy_arrow_ref", {deck.x, deck.y - 80}));
    auto count = std::make_shared<MovieClip>();
    count->setName("count_back");
    auto countBg = ClipArt::roundRect(56, 28, 14, 0x000000, 0.55);
    countBg->setX(-28);
    count->addChild(countBg);
    auto size = ClipArt::text("size", "", 18, 0xFFFFFF, true, "center", 56, 26);
    size->setX(-28);
    count->addChild(size);
    count->setX(deck.x);
    count->setY(deck.y + 56);
    count->setMouseEnabled(false);
    count->setMouseChildren(false);
    mc->addChild(count);
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        const SeatLayout l = seatLayout(seat, landscape);
        const Point avatar = seatPoint(seat, landscape);
        mc->addChild(marker("avatar_game_" + s, avatar));
        mc->addChild(marker("hand_" + s, l.hand, l.handScale));
        mc->addChild(marker("play_area_" + s, l.melds, l.meldScale));
        auto owner = cardBack("turn_owner_" + s);
        owner->setX(avatar.x + 56);
        owner->setY(avatar.y - 36);
        owner->setScale(0.18);
        mc->addChild(owner);
        if (seat != "SOUTH") mc->addChild(fan("hand_show_" + s, l.hand, l.handScale));
        auto b = balloon("action_ballon_" + s);
        // Above the picture, but beside it for the seat at the top edge.
        b->setX(seat == "NORTH" ? avatar.x - 130 : avatar.x);
        b->setY(seat == "NORTH" ? avatar.y : avatar.y - 70);
        mc->addChild(b);
        auto nick = ClipArt::text("nick_" + s, "", 16, 0xFFFFFF, true, "center", 160, 24);
        nick->setX(avatar.x - 80);
        nick->setY(avatar.y + 46);
        nick->setMouseEnabled(false);
        mc->addChild(nick);
    }
    if (landscape) {
        // Between the opponents' boards and the user's, right of the pile.
        mc->addChild(divider("divisor1", "conquian_", 300, 336, 687));
    } else {
        mc->addChild(divider("divisor1", "conquian_", 40, 678, 560));
        mc->addChild(divider("divisor2", "conquian_line_", 40, 428, 560));
    }
    auto sort = sortButton();
    sort->setX(landscape ? 1000 : 15);
    sort->setY(landscape ? 520 : 860);
    mc->addChild(sort);
    mc->addChild(marker("action_button_ref", {0, landscape ? 446.0 : 860.0}));
    return mc;
}

const std::vector<std::string>& ConquianClips::buttonSets() {
    static const std::vector<std::string> sets = {
        "cambiar",       "quiero_pasar",         "quiero_forzar_pasar",
        "agrupar_pasar", "agrupar_forzar_pasar", "agrupar_forzar_pagar",
        "cortar",        "forzar_pasar",         "agrupar_pagar"};
    return sets;
}

std::vector<std::string> ConquianClips::buttonsOf(const std::string& set) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t cut = set.find('_', start);
        out.push_back(set.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}

MovieClipPtr ConquianClips::actionButtons() {
    auto mc = std::make_shared<SymbolClip>("ConquianActionButtons");
    mc->setName("ConquianActionButtons");
    const auto& sets = buttonSets();
    mc->setTotalFrames(static_cast<int>(sets.size()));
    for (size_t i = 0; i < sets.size(); ++i) mc->addLabel(sets[i], static_cast<int>(i) + 1);
    const std::vector<std::pair<std::string, uint32_t>> buttons = {
        {"cambiar", ClipArt::INFO},     {"quiero", ClipArt::POSITIVE}, {"pasar", ClipArt::NEGATIVE},
        {"agrupar", ClipArt::POSITIVE}, {"forzar", ClipArt::SPECIAL},  {"pagar", ClipArt::INFO},
        {"cortar", ClipArt::GOLD}};
    for (const auto& [name, colour] : buttons) {
        auto b = std::make_shared<MovieClip>();
        b->setName(name + "Button");
        b->setButtonMode(true);
        b->setMouseChildren(false);
        b->addChild(buttonMotion(ClipArt::button("art", BUTTON_W, BUTTON_H, colour, name, 20)));
        b->setVisible(false);
        mc->addChild(b);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
