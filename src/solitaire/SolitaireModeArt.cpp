/*
 * Builds the small mode pictures from vector shapes and small Card sprites. The panel is drawn
 * first, then cards are added in stacking order, and the duel gets a badge on top. A name that is
 * neither "img3" nor "imgduel" takes the stock-and-one-card layout, and one that is not "img1" or
 * "img3" gets the red panel.
 */
#include "solitaire/SolitaireModeArt.h"

#include "graphics/cards/Card.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"

namespace zt {

namespace {

/// A card of the deck the solitaire table deals, small, around its centre: face up for a code, the
/// back for none.
pf::DisplayObjectPtr miniCard(const std::string& code, double cx, double cy, double turn) {
    auto card = std::make_shared<Card>("SOLITAIRE");
    card->setValue(code.empty() ? "e01a13" : code);
    // An empty code only selects the back: the card still gets a value, and the flip hides it.
    card->setFliped(code.empty());
    card->showCard(false);
    card->setScale(0.34);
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
    // Inset by 8 on each side: -90 + 8 = -82 and 180 - 16 = 164.
    g.drawRoundRect(-82, -112, 164, 134, 12);
    g.endFill();
    // The middle of the panel's height: -120 + 150 / 2 = -45.
    const double cy = -45;
    if (img == "imgduel") {
        pic->addChild(miniCard("e01a13", -26, cy - 4, -14));
        pic->addChild(miniCard("c01a13", 26, cy - 4, 14));
        // A gold badge where the two cards meet.
        auto badge = std::make_shared<pf::Shape>();
        auto& b = badge->graphics();
        b.lineStyle(3, 0xFFFFFF);
        b.beginFill(ClipArt::GOLD);
        b.drawCircle(0, 0, 17);
        b.endFill();
        // Switches the white outline off, so the bolt is filled without a stroke.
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
        pic->addChild(miniCard("", -46, cy, 0));
        const char* codes[] = {"p05a04", "c06a05", "e07a06"};
        // The fan runs left to right, at x 6, 28 and 50 with turns of -6, 0 and 6 degrees, each
        // card lying over the one before.
        for (int i = 0; i < 3; ++i) pic->addChild(miniCard(codes[i], 6 + 22 * i, cy, -6 + 6 * i));
    } else {
        pic->addChild(miniCard("", -34, cy, 0));
        pic->addChild(miniCard("c07a06", 34, cy, 4));
    }
    pic->setMouseEnabled(false);
    pic->setMouseChildren(false);
    return pic;
}

}  // namespace zt
