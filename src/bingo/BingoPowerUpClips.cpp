// The gift meter and its ball, the power-up tray's places, the power-up help panel, the lobby's
// power-up slides and the power-up icons.
#include "bingo/BingoClips.h"

#include <algorithm>
#include <cmath>

#include "bingo/BingoPowerUps.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

// Builds the meter empty: the ring is a bare shape that drawMeterRing finds by the name "ring" and
// fills, and BingoPowerUps::drawMeter rotates the two mask clips by their names. Renaming a child
// here silently stops its part of the meter from moving, since both look-ups skip a missing child.
pf::MovieClipPtr BingoClips::giftMeter(double radius) {
    auto m = clip("animatedGift");
    auto back = std::make_shared<pf::Shape>();
    back->graphics().lineStyle(radius * 0.22, 0x000000, 0.3);
    back->graphics().drawCircle(0, 0, radius);
    back->graphics().lineStyle();
    m->addChild(back);
    auto ring = std::make_shared<pf::Shape>();
    ring->setName("ring");
    m->addChild(ring);
    for (const char* half : {"mask_right", "mask_left"}) {
        auto h = clip(half);
        h->setMouseEnabled(false);
        m->addChild(h);
    }
    m->setMouseChildren(false);
    m->setMouseEnabled(false);
    return m;
}

pf::MovieClipPtr BingoClips::giftBallClip(const std::string& name, double radius) {
    auto g = playOnce(name, 24);
    // The ball is as big as its ring: 2 x radius across, the gift drawn inside.
    auto ball = std::make_shared<pf::Shape>();
    // The outer circle has alpha 0: it paints nothing but gives the clip its full width. The disc
    // that shows is 0.84 of the radius, so a radius of 50 gives a clip 100 across with a disc of
    // 42 inside.
    ball->graphics().beginFill(kHallDeep, 0);
    ball->graphics().drawCircle(0, 0, radius);
    ball->graphics().endFill();
    ball->graphics().beginFill(kHallDeep, 0.85);
    ball->graphics().drawCircle(0, 0, radius * 0.84);
    ball->graphics().endFill();
    g->addChild(ball);
    auto box = ClipArt::roundRect(radius * 1.1, radius * 0.9, 8, 0xE0245E);
    place(*box, -radius * 0.55, -radius * 0.3);
    g->addChild(box);
    auto ribbon = std::make_shared<pf::Shape>();
    ribbon->graphics().beginFill(kGold);
    // The upright band runs from -0.45 to 0.6 of the radius, so it stands out above the box, which
    // starts at -0.3, and ends level with its bottom.
    ribbon->graphics().drawRect(-radius * 0.1, -radius * 0.45, radius * 0.2, radius * 1.05);
    ribbon->graphics().drawRect(-radius * 0.55, -radius * 0.05, radius * 1.1, radius * 0.16);
    ribbon->graphics().endFill();
    g->addChild(ribbon);
    g->setMouseChildren(false);
    g->setMouseEnabled(false);
    return g;
}

// An invisible marker of which just the position matters: slotX and slotY of BingoPowerUps find it
// by name. Markers 1 to 4 are the tray's places, 0 is where a new icon starts its slide and 5
// gives the height an icon pushed out of the tray fades towards.
pf::MovieClipPtr BingoClips::slotMarker(int i, double x, double y) {
    auto m = hidden(clip("pu_ref_" + std::to_string(i)));
    place(*m, x, y);
    m->setMouseEnabled(false);
    return m;
}

// Each frame describes one kind: 1 joker, 2 time, 3 choose, 4 change. BingoPowerUps::showInfo
// picks the frame by these numbers, so the two must change together. The close cross gets its
// click listener there, not here.
pf::MovieClipPtr BingoClips::powerUpInfoPanel() {
    auto p = clip("powerUpInfo", 4);
    p->addChild(ClipArt::panel(300, 200, 0x5E1758));
    // The third and fourth title keys are crossed while the text keys run straight; selectSlide
    // uses the same pairing.
    static const char* titles[] = {"bingoPowerUpName1", "bingoPowerUpName2", "bingoPowerUpName4",
                                   "bingoPowerUpName3"};
    static const char* texts[] = {"bingoPowerUpInfo1", "bingoPowerUpInfo2", "bingoPowerUpInfo3",
                                  "bingoPowerUpInfo4"};
    // Drawn in the base language, translated when the panel shows.
    const auto base = ResourceBundle::getMessages(true);
    for (int f = 1; f <= 4; ++f) {
        auto t = label("title", base->getString(titles[f - 1]), 20, kGold, 280, 28);
        place(*t, 10, 14);
        p->placeChild(t, f, f);
        auto d = label("desc", base->getString(texts[f - 1]), 16, 0xFFFFFF, 270, 110, "center", false);
        d->setMultiline(true);
        d->setWordWrap(true);
        place(*d, 15, 56);
        p->placeChild(d, f, f);
    }
    auto close = ClipArt::closeCross("closeInfo", 18);
    place(*close, 278, 22);
    p->addChild(close);
    return hidden(p);
}

pf::MovieClipPtr BingoClips::lobbyGifsInfo(double w, double h, bool landscape) {
    auto g = clip("lobbyGifsInfo");
    g->addChild(ClipArt::roundRect(w, h, 22, kPanel, 0.95));
    auto title = label("title", "", 18, kGold, w - 20, 26);
    place(*title, 10, 10);
    g->addChild(title);
    // The slide order is also the frame order of the big picture below and the order of the text
    // tables in selectSlide.
    static const char* keys[] = {BingoPowerUps::JOKER, BingoPowerUps::TIME, BingoPowerUps::CHOOSE,
                                 BingoPowerUps::CHANGE};
    // The 50 is two margins and three gaps of 10 each. With w at 450 a slide is 100 wide and the
    // four start at 10, 120, 230 and 340, the last ending 10 short of the edge.
    const double slotW = (w - 50) / 4;
    for (int i = 1; i <= 4; ++i) {
        auto slide = clip("powerSlide" + std::to_string(i), 2);
        // Frame 1 is the plain slide and frame 2 the gold-edged one; selectSlide switches between
        // them, while the icon added below is on both.
        slide->placeChild(ClipArt::roundRect(slotW, 64, 14, 0xFFFFFF, 0.12), 1, 1);
        slide->placeChild(ClipArt::roundRect(slotW, 64, 14, 0xFFFFFF, 0.32, 3, kGold), 2, 2);
        auto icon = BingoClips::powerUpIcon(keys[i - 1]);
        icon->setName("icon");
        place(*icon, slotW / 2, 32);
        slide->addChild(icon);
        slide->setMouseChildren(false);
        slide->setButtonMode(true);
        place(*slide, 10 + (i - 1) * (slotW + 10), 44);
        g->addChild(slide);
    }
    auto name = label("powerTittle", "", 20, 0xFFFFFF, w - 20, 28);
    place(*name, 10, 120);
    g->addChild(name);
    // Lying, the panel is tall: the kind described shows big between its name and its description.
    const double descY = landscape ? 250 : 156;
    if (landscape) {
        auto picture = clip("powerUpShowing", 4);
        for (int f = 1; f <= 4; ++f) {
            auto big = BingoClips::powerUpIcon(keys[f - 1]);
            big->setScale(1.5);
            big->setMouseEnabled(false);
            picture->placeChild(big, f, f);
        }
        place(*picture, w / 2, 200);
        picture->setMouseEnabled(false);
        picture->setMouseChildren(false);
        g->addChild(picture);
    }
    // The height leaves the text ending 64 above the panel's bottom, clear of the how-to-use line
    // at h - 40. With h at 500 it gets 280 standing and 186 lying.
    auto desc = label("powerDesc", "", 16, 0xE9D2E6, w - 30, h - descY - 64, "center", false);
    desc->setMultiline(true);
    desc->setWordWrap(true);
    place(*desc, 15, descY);
    g->addChild(desc);
    auto how = label("powerHowUse", "", 15, kGold, w - 20, 24, "center", false);
    place(*how, 10, h - 40);
    g->addChild(how);
    return g;
}

// Frame 1 is the idle disc and frames 2 to 45 the gold-edged busy one. The frame count is also a
// delay: powerUpClicked waits totalFrames() before it removes a used joker or time icon, so
// changing 45 changes that wait as well.
std::shared_ptr<BingoPowerUpIcon> BingoClips::powerUpIcon(const std::string& key) {
    auto icon = std::make_shared<BingoPowerUpIcon>(key);
    icon->setName(key);
    icon->setTotalFrames(45);
    // These stay for a key that is none of the four kinds.
    uint32_t colour = 0x8E44AD;
    std::string mark = "?";
    if (key == BingoPowerUps::CHOOSE)
        colour = 0x2BB673, mark = "1";
    else if (key == BingoPowerUps::CHANGE)
        colour = 0x19B5FE, mark = "\u21BB";
    else if (key == BingoPowerUps::JOKER)
        colour = 0xFF8A00, mark = "J";
    else if (key == BingoPowerUps::TIME)
        colour = 0xE0245E, mark = "12s";
    auto idle = std::make_shared<pf::Shape>();
    idle->graphics().beginFill(colour);
    idle->graphics().drawCircle(0, 0, 26);
    idle->graphics().endFill();
    icon->placeChild(idle, 1, 1);
    auto busy = std::make_shared<pf::Shape>();
    busy->graphics().lineStyle(4, kGold);
    busy->graphics().beginFill(colour);
    busy->graphics().drawCircle(0, 0, 28);
    busy->graphics().endFill();
    busy->graphics().lineStyle();
    icon->placeChild(busy, 2, 45);
    auto t = label("mark", mark, 18, 0xFFFFFF, 52, 26);
    place(*t, -26, -13);
    icon->addChild(t);
    icon->setMouseChildren(false);
    icon->setButtonMode(true);
    icon->gotoAndStop(1);
    // A raw pointer, because a shared one held by the icon's own frame script would keep the icon
    // alive for good.
    BingoPowerUpIcon* raw = icon.get();
    icon->addFrameScript(45, [raw] { raw->gotoAndPlay(2); });
    return icon;
}

// Draws the gold arc clockwise from the top. Level 25 ends at angle 0, which is three o'clock, and
// anything above 100 is drawn as a full circle. The old arc is cleared first, so level 0 leaves
// the ring empty.
void BingoClips::drawMeterRing(pf::MovieClip& meter, int level) {
    auto ring = meter.getChild<pf::Shape>("ring");
    if (!ring) return;
    auto& g = ring->graphics();
    g.clear();
    if (level <= 0) return;
    g.lineStyle(12, kGold);
    const double end = -M_PI / 2 + 2 * M_PI * std::min(level, 100) / 100.0;
    ClipArt::arc(g, 0, 0, 40, -M_PI / 2, end);
    g.lineStyle();
}

}  // namespace zt
