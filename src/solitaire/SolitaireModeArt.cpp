#include "solitaire/SolitaireModeArt.h"

#include "graphics/cards/CardSuitArt.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

constexpr double kCardW = 54, kCardH = 78;

/// A small card around its centre, face up with its rank and suit or face down.
std::shared_ptr<pf::Sprite> miniCard(const std::string& rank, const std::string& suit, double cx, double cy,
                                     double turn) {
    auto card = std::make_shared<pf::Sprite>();
    auto& g = card->graphics();
    // A soft shadow under the card lifts it off the panel.
    g.beginFill(0x000000, 0.22);
    g.drawRoundRect(-kCardW / 2 + 2, -kCardH / 2 + 3, kCardW, kCardH, 10);
    g.endFill();
    g.lineStyle(1.5, 0xC9CFD9);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, 10);
    g.endFill();
    g.lineStyle();
    if (rank.empty()) {
        // The back: a blue field with a lighter frame and a diamond in its middle.
        g.beginFill(0x1F5FA8);
        g.drawRoundRect(-kCardW / 2 + 5, -kCardH / 2 + 5, kCardW - 10, kCardH - 10, 6);
        g.endFill();
        g.lineStyle(1.5, 0x7FB2EA, 0.9);
        g.drawRoundRect(-kCardW / 2 + 9, -kCardH / 2 + 9, kCardW - 18, kCardH - 18, 4);
        g.lineStyle();
        g.beginFill(0x7FB2EA, 0.9);
        g.moveTo(0, -16);
        g.lineTo(11, 0);
        g.lineTo(0, 16);
        g.lineTo(-11, 0);
        g.lineTo(0, -16);
        g.endFill();
    } else {
        const uint32_t ink = CardSuitArt::color(CardSuitArt::Set::French, suit);
        CardSuitArt::draw(g, CardSuitArt::Set::French, suit, 0, 10, 30);
        auto index = ClipArt::text("rank", rank, 18, ink, true, "left", 30, 24);
        index->setX(-kCardW / 2 + 5);
        index->setY(-kCardH / 2 + 2);
        index->setMouseEnabled(false);
        card->addChild(index);
    }
    card->setX(cx);
    card->setY(cy);
    card->setRotation(turn);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    return card;
}

}  // namespace

uint32_t SolitaireModeArt::colour(const std::string& img) {
    if (img == "img1") return 0x2E7D32;
    if (img == "img3") return 0x1565C0;
    return 0xC0392B;
}

std::shared_ptr<pf::Sprite> SolitaireModeArt::picture(const std::string& img) {
    auto pic = std::make_shared<pf::Sprite>();
    pic->setName(img);
    const uint32_t base = colour(img);
    auto& g = pic->graphics();
    g.beginFill(base);
    g.drawRoundRect(-90, -120, 180, 150, 16);
    g.endFill();
    // A lighter felt inside the panel's rim.
    g.beginFill(ClipArt::shade(base, 1.25));
    g.drawRoundRect(-82, -112, 164, 134, 12);
    g.endFill();
    const double cy = -45;
    if (img == "imgduel") {
        pic->addChild(miniCard("A", "e", -26, cy - 4, -14));
        pic->addChild(miniCard("A", "c", 26, cy - 4, 14));
        // A gold badge where the two cards meet.
        auto badge = std::make_shared<pf::Shape>();
        auto& b = badge->graphics();
        b.lineStyle(3, 0xFFFFFF);
        b.beginFill(ClipArt::GOLD);
        b.drawCircle(0, 0, 17);
        b.endFill();
        b.lineStyle();
        // A lightning bolt: the duel's clash.
        b.beginFill(0xFFFFFF);
        b.moveTo(3, -11);
        b.lineTo(-7, 2);
        b.lineTo(-1, 2);
        b.lineTo(-4, 11);
        b.lineTo(7, -3);
        b.lineTo(1, -3);
        b.lineTo(3, -11);
        b.endFill();
        badge->setX(0);
        badge->setY(cy + 30);
        pic->addChild(badge);
    } else if (img == "img3") {
        pic->addChild(miniCard("", "", -46, cy, 0));
        const char* ranks[] = {"5", "6", "7"};
        const char* suits[] = {"p", "c", "e"};
        for (int i = 0; i < 3; ++i) pic->addChild(miniCard(ranks[i], suits[i], 6 + 22 * i, cy, -6 + 6 * i));
    } else {
        pic->addChild(miniCard("", "", -34, cy, 0));
        pic->addChild(miniCard("7", "c", 34, cy, 4));
    }
    pic->setMouseEnabled(false);
    pic->setMouseChildren(false);
    return pic;
}

}  // namespace zt
