// The Sueca table's trump art: the reveal animation, the flying suit icon with its rest mark, its place
// and its plate, the card-points chart, the hand's points texts, the selection frame and the animation
// of a hand taken whole.
#include <utility>

#include "graphics/cards/Card.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaClips.h"
#include "sueca/system/SuecaRules.h"

namespace zt {

using namespace pf;

namespace {

const char* const SUECA_SUITS[] = {"c", "o", "p", "e"};

uint32_t suecaSuitColour(const std::string& suit) {
    return suit == "c" || suit == "o" ? 0xD32F2F : 0x1B1B1B;
}

std::shared_ptr<TextField> suecaText(const std::string& name, const std::string& content, double size,
                                     double cx, double y, double w, uint32_t colour = 0xFFFFFF) {
    auto t = ClipArt::text(name, content, size, colour, true, "center", w, size * 1.5);
    t->setX(cx - w / 2);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// A clip of one labelled frame per suit letter, each drawing the suit on a white disc of the radius.
MovieClipPtr suecaSuitFrames(const std::string& name, double radius, bool disc, uint32_t glow = 0) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        const std::string suit = SUECA_SUITS[f - 1];
        mc->addLabel(suit, f);
        if (glow) {
            auto ring = std::make_shared<Shape>();
            ring->graphics().beginFill(glow, 0.35);
            ring->graphics().drawCircle(0, 0, radius * 1.35);
            ring->graphics().endFill();
            mc->placeChild(ring, f, f);
            continue;
        }
        if (disc) {
            auto d = std::make_shared<Shape>();
            d->graphics().beginFill(0xFFFFFF, 0.95);
            d->graphics().drawCircle(0, 0, radius);
            d->graphics().endFill();
            mc->placeChild(d, f, f);
        }
        mc->placeChild(suecaText("", SuecaClips::suitSymbol(suit), radius * 1.2, 0, -radius * 0.95,
                                 radius * 2, suecaSuitColour(suit)),
                       f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The reveal's word "trump" in each language the app speaks; Spanish borrows the Brazilian frame.
MovieClipPtr suecaTrumpWord() {
    const std::vector<std::pair<std::string, std::string>> words = {{"_pt_BR", "Trunfo"},
                                                                    {"_en_US", "Trump"},
                                                                    {"_it_IT", "Briscola"},
                                                                    {"_fr_FR", "Atout"},
                                                                    {"_de_DE", "Trumpf"}};
    auto mc = std::make_shared<MovieClip>();
    mc->setName("text");
    mc->setTotalFrames(static_cast<int>(words.size()));
    int f = 1;
    for (const auto& [label, word] : words) {
        mc->addLabel(label, f);
        mc->placeChild(suecaText("", word, 28, 0, 70, 260), f, f);
        ++f;
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The card-points chart: the trump suit over the five cards that count, a frame per trump suit and an
/// empty frame. The cards' faces `face1` to `face5` (in `faces`) stand over their points; the table
/// writes them as its cards write them.
MovieClipPtr suecaPointsChart() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("tabela");
    mc->setTotalFrames(5);
    const double w = SuecaClips::TRUMP_CORNER_W, h = SuecaClips::TRUMP_CORNER_H;
    auto faces = std::make_shared<Sprite>();
    faces->setName("faces");
    const double column = (w - 14) / 5;
    for (int i = 0; i < 5; ++i) {
        const double cx = 7 + column * (i + 0.5);
        faces->addChild(suecaText("face" + std::to_string(i + 1),
                                  Card::faceText(SuecaClips::CHART_NUMBERS[i], "SUECA", ""), 15, cx, 38,
                                  column + 6, 0xFFD54F));
        const std::string number =
            (SuecaClips::CHART_NUMBERS[i] < 10 ? "o0" : "o") + std::to_string(SuecaClips::CHART_NUMBERS[i]);
        faces->addChild(
            suecaText("", std::to_string(SuecaRules::cardPoints(number)), 15, cx, 62, column + 6));
    }
    faces->setMouseEnabled(false);
    faces->setMouseChildren(false);
    for (int f = 1; f <= 5; ++f) {
        auto plate = ClipArt::roundRect(w, h, 14, 0x000000, 0.45);
        mc->placeChild(plate, f, f);
        if (f == 5) {
            mc->addLabel("empty", f);
            continue;
        }
        const std::string suit = SUECA_SUITS[f - 1];
        mc->addLabel(suit, f);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xFFFFFF, 0.95);
        disc->graphics().drawCircle(w / 2, 20, 13);
        disc->graphics().endFill();
        mc->placeChild(disc, f, f);
        mc->placeChild(suecaText("", SuecaClips::suitSymbol(suit), 16, w / 2, 8, 26, suecaSuitColour(suit)),
                       f, f);
    }
    mc->placeChild(faces, 1, 4);
    mc->gotoAndStop("empty");
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The trump reveal: 45 frames (1.5 s at 30 a second) of a plate with the suit and its glow, which the
/// table shows from frames 20 and 25, and the word.
MovieClipPtr suecaTrumpReveal() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("trunfo_anim");
    mc->setTotalFrames(45);
    auto plate = ClipArt::roundRect(260, 116, 26, 0x000000, 0.85);
    plate->setX(-130);
    plate->setY(-58);
    mc->addChild(plate);
    // The suit above the word, clear of it.
    mc->addChild(suecaSuitFrames("naipe_fx", 26, false, 0xFFD54F));
    mc->addChild(suecaSuitFrames("naipe", 26, true));
    mc->getChildByName("naipe_fx")->setY(-22);
    mc->getChildByName("naipe")->setY(-22);
    auto word = suecaTrumpWord();
    word->setY(-58);
    mc->addChild(word);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The hand taken whole: 60 frames of a banner (`banner`), which the table grows in as it plays.
MovieClipPtr suecaBandeirada(Point centre) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("bandeirada");
    mc->setTotalFrames(60);
    auto banner = std::make_shared<Sprite>();
    auto plate = ClipArt::roundRect(420, 110, 30, 0xF2C94C, 0.95);
    plate->setX(-210);
    plate->setY(-55);
    banner->addChild(plate);
    banner->addChild(suecaText("", "Bandeirada!", 44, 0, -33, 420, 0x24344D));
    banner->setName("banner");
    mc->addChild(banner);
    mc->setX(centre.x);
    mc->setY(centre.y);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

std::string SuecaClips::suitSymbol(const std::string& suit) {
    if (suit == "o") return "\u2666";
    if (suit == "c") return "\u2665";
    if (suit == "p") return "\u2663";
    if (suit == "e") return "\u2660";
    return "";
}

void SuecaClips::addTrumpArt(MovieClip& mc, bool landscape) {
    const Point centre = landscape ? Point{568, 312} : Point{320, 556};
    // The trump's corner: the chart, or with hints off the icon on its plate.
    const Point corner = landscape ? Point{12, 468} : Point{14, 150};
    const double w = TRUMP_CORNER_W, h = TRUMP_CORNER_H;
    auto chart = suecaPointsChart();
    chart->setX(corner.x);
    chart->setY(corner.y);
    mc.addChild(chart);
    auto back = ClipArt::roundRect(w, h, 14, 0x000000, 0.45);
    back->setName("trunfo_back");
    back->setX(corner.x);
    back->setY(corner.y);
    mc.addChild(back);
    auto match = std::make_shared<Sprite>();
    match->setName("trunfo_match");
    match->setX(corner.x + w / 2);
    match->setY(corner.y + h / 2);
    mc.addChild(match);
    auto rest = std::make_shared<Sprite>();
    rest->setName("trunfo_center");
    rest->setX(centre.x);
    rest->setY(centre.y);
    rest->setScaleX(2.2);
    rest->setScaleY(2.2);
    mc.addChild(rest);
    auto icon = suecaSuitFrames("trunfo_moving", 30, true);
    icon->setX(centre.x);
    icon->setY(centre.y);
    mc.addChild(icon);
    auto reveal = suecaTrumpReveal();
    reveal->setX(centre.x);
    reveal->setY(centre.y);
    mc.addChild(reveal);
    mc.addChild(suecaText("hand_points", "", 20, centre.x, centre.y + (landscape ? 128 : 150), 420));
    mc.addChild(
        suecaText("hand_points_msg", "", 15, centre.x, centre.y + (landscape ? 152 : 176), 460, 0xFFE082));
    auto frame = std::make_shared<Shape>();
    frame->setName("blue_card_frame");
    frame->graphics().lineStyle(8, 0x2F80ED, 1);
    frame->graphics().drawRoundRect(-86, -120, 172, 240, 30);
    mc.addChild(frame);
    mc.addChild(suecaBandeirada(centre));
}

}  // namespace zt
