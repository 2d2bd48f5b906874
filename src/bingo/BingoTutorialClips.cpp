// The practice round's panel: its guide, the rings round what each step speaks of, the texts and
// buttons of its 31 steps in each layout and the reward panel.
#include "bingo/BingoClips.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

/// A clip that plays its frames over and over, counting each pass through its last frame, and
/// rests there after the given number of passes.
MovieClipPtr idleLoop(const std::string& symbol, int frames, int passes) {
    auto m = std::make_shared<SymbolClip>(symbol);
    m->setName(symbol);
    m->setTotalFrames(frames);
    MovieClip* raw = m.get();
    auto count = std::make_shared<int>(0);
    m->addFrameScript(frames, [raw, count, passes] {
        if (++*count >= passes) raw->stop();
    });
    return m;
}

/// Where each step of the practice round points, in the hall's own coordinates: the options at the
/// card choice, the cards, the side panels, the balls, the gift, the power-ups and card B. A step
/// that points at nothing has no frame label, so its highlight hides.
struct Spot {
    int step;
    double x, y, w, h;
};

std::vector<Spot> tutorialSpots(bool landscape, bool tall) {
    if (landscape)
        return {{3, 325, 283, 490, 188},  {4, 316, 236, 508, 308},  {6, 314, 134, 522, 346},
                {7, 8, 72, 302, 540},     {8, 855, 120, 270, 210},  {10, 314, 134, 522, 346},
                {11, 8, 72, 302, 490},    {12, 8, 72, 302, 540},    {13, 314, 134, 522, 346},
                {15, 925, 380, 100, 100}, {16, 925, 380, 100, 100}, {20, 815, 505, 310, 70},
                {21, 819, 134, 312, 212}, {22, 815, 505, 310, 70},  {23, 574, 134, 262, 346},
                {24, 574, 134, 262, 346}, {25, 574, 134, 262, 346}, {27, 574, 134, 262, 346},
                {28, 584, 416, 242, 52}};
    // The tall portrait screen lays the cards lower.
    const double top = tall ? 400 : 350;
    return {{3, 25, 305, 590, 188},       {4, 16, 258, 608, 308},       {6, 52, top - 6, 536, 694},
            {8, 12, 160, 520, 116},       {10, 52, top - 6, 536, 694},  {11, 14, 284, 612, 52},
            {12, 564, 4, 68, 56},         {13, 52, top - 6, 536, 694},  {15, 535, 168, 100, 100},
            {16, 535, 168, 100, 100},     {20, 0, 1050, 640, 80},       {22, 0, 1050, 640, 80},
            {23, 326, top - 6, 262, 346}, {24, 326, top - 6, 262, 346}, {25, 326, top - 6, 262, 346},
            {27, 326, top - 6, 262, 346}, {28, 336, top + 278, 242, 52}};
}

/// The portrait steps that speak of the power-up tray (the power-up won, the choose power-up to
/// use), and where the panel stands for them: between the prize card and the cards, clear of both.
constexpr int kTrayFirstStep = 20, kTrayLastStep = 22;
constexpr double kTutorialTrayStepsY = 136;

}  // namespace

/// The practice round's guide: a round face under a hat, who pops in at each step (`anim` plays
/// once) while its eyes blink and the hat's tassel swings on their own for a while.
pf::MovieClipPtr BingoClips::tutorialCharacter() {
    auto anim = playOnce("anim", 20);
    auto body = std::make_shared<pf::Sprite>();
    body->setName("character");
    auto face = std::make_shared<pf::Shape>();
    face->graphics().beginFill(kGold);
    face->graphics().drawCircle(40, 80, 30);
    face->graphics().endFill();
    face->graphics().lineStyle(3, kInk);
    face->graphics().moveTo(28, 92);
    face->graphics().curveTo(40, 102, 52, 92);
    face->graphics().lineStyle();
    face->graphics().beginFill(0xC02C9B);
    face->graphics().drawRoundRect(14, 48, 52, 10, 6, 6);
    face->graphics().drawRoundRect(24, 26, 32, 26, 8, 8);
    face->graphics().endFill();
    body->addChild(face);
    // The eyes: open for most of the loop, shut for a few frames near its end.
    auto eyes = idleLoop("bingo_tutorial_character_eyes_364", 75, 30);
    auto open = std::make_shared<pf::Shape>();
    open->graphics().beginFill(kInk);
    open->graphics().drawCircle(30, 74, 4.5);
    open->graphics().drawCircle(50, 74, 4.5);
    open->graphics().endFill();
    eyes->placeChild(open, 1, 68);
    eyes->placeChild(open, 73, 75);
    auto shut = std::make_shared<pf::Shape>();
    shut->graphics().lineStyle(3, kInk);
    shut->graphics().moveTo(25, 75);
    shut->graphics().lineTo(35, 75);
    shut->graphics().moveTo(45, 75);
    shut->graphics().lineTo(55, 75);
    eyes->placeChild(shut, 69, 72);
    body->addChild(eyes);
    // The hat's tassel swings left and right over its loop.
    auto hat = idleLoop("bingo_tutorial_character_hat_detail_362", 30, 30);
    for (int f = 1; f <= 30; ++f) {
        const double swing = std::sin((f - 1) / 30.0 * 2 * std::numbers::pi) * 6;
        auto tassel = std::make_shared<pf::Shape>();
        tassel->graphics().lineStyle(2, kGold);
        tassel->graphics().moveTo(56, 30);
        tassel->graphics().lineTo(62 + swing, 44);
        tassel->graphics().lineStyle();
        tassel->graphics().beginFill(kGold);
        tassel->graphics().drawCircle(62 + swing, 46, 4);
        tassel->graphics().endFill();
        hat->placeChild(tassel, f, f);
    }
    body->addChild(hat);
    anim->placeChild(body);
    // It springs up over the first frames of each step.
    for (int f = 1; f <= 20; ++f) {
        const double rise = f < 8 ? (8 - f) * 2.5 : 0;
        anim->setKeyframe(body.get(), f, {.y = rise});
    }
    return anim;
}

/// The highlight clip of the practice round: one labelled frame per step frame that points at
/// something, a glowing ring round it. It sits in the panel, so the rings are drawn back from the
/// panel's place (px, py) to the hall's coordinates.
pf::MovieClipPtr BingoClips::tutorialHighlights(bool landscape, double px, double py) {
    // Hidden until a step with a ring shows it.
    auto overlay = hidden(clip("overlay", 93));
    overlay->setMouseEnabled(false);
    overlay->setMouseChildren(false);
    auto layout = [&](int base, bool tall) {
        for (const Spot& s : tutorialSpots(landscape, tall)) {
            const int frame = base + s.step;
            auto ring = std::make_shared<pf::Shape>();
            auto& g = ring->graphics();
            g.lineStyle(12, kGold, 0.25);
            g.drawRoundRect(s.x - px, s.y - py, s.w, s.h, 28, 28);
            g.lineStyle(4, kGold, 1);
            g.drawRoundRect(s.x - px, s.y - py, s.w, s.h, 24, 24);
            overlay->placeChild(ring, frame, frame);
            overlay->addLabel("overlay" + std::to_string(frame), frame);
        }
    };
    if (landscape) {
        layout(0, false);
    } else {
        layout(31, false);
        layout(62, true);
    }
    return overlay;
}

/// The practice round's panel: 93 frames, three layouts of 31 steps (landscape, portrait, tall
/// portrait). Every step frame holds the texts, the Next button and the close button; the
/// intro-with-reward frames the reward line; steps 17 to 19 the exit button; the last frame of each
/// layout the reward panel.
pf::MovieClipPtr BingoClips::tutorialClip(bool landscape) {
    auto t = clip("tutorial", 93);
    // In portrait the panel's foot, border and all, ends inside the 1137-high screen.
    const double w = landscape ? 510 : 600, x = landscape ? 320 : 20, y = landscape ? 482 : 984;
    // The rings lie under the panel: its text stays clear where a ring runs behind it.
    t->placeChild(tutorialHighlights(landscape, x, y));
    // Every part of the panel, so that a step can lay the whole panel elsewhere.
    std::vector<pf::DisplayObjectPtr> parts;
    auto back = ClipArt::roundRect(w, 150, 20, 0xFFFFFF, 0.97, 3, 0xC02C9B);
    back->setName("panelBack");
    auto guide = tutorialCharacter();
    t->placeChild(back);
    t->placeChild(guide);
    parts.push_back(back);
    parts.push_back(guide);
    auto title = label("title", "", 19, 0xC02C9B, w - 110, 26, "left");
    place(*title, 90, 10);
    t->placeChild(title);
    auto desc = label("desc", "", 15, kInk, w - 110, 74, "left", false);
    desc->setMultiline(true);
    desc->setWordWrap(true);
    place(*desc, 90, 38);
    t->placeChild(desc);
    parts.push_back(title);
    parts.push_back(desc);
    for (int layout = 0; layout < 3; ++layout) {
        auto next = ClipArt::button("nextBtn", 120, 34, 0x2BB673);
        auto nextText = label("nextText", "", 16, 0xFFFFFF, 120, 24);
        place(*nextText, 0, 5);
        next->addChild(nextText);
        place(*next, w - 132, 108);
        auto close = ClipArt::closeCross("close", 14);
        place(*close, w - 14, 14);
        auto exit = ClipArt::button("exit", 90, 30, 0x8C96A8, "x", 16);
        place(*exit, 90, 112);
        auto sub = label("subscriptionTxt", "", 15, kInk, 200, 22, "left", false);
        place(*sub, 90, 112);
        auto price = label("price", "", 18, 0xE0245E, 60, 24, "left");
        place(*price, 290, 110);
        auto coin = clip("gotCoin", 3);
        coin->addChild(ClipArt::panel(w, 150, 0x5E1758));
        auto coinAnim = playOnce("coin", 20);
        coinAnim->addChild(ClipArt::coin(26));
        place(*coinAnim, 44, 75);
        coin->addChild(coinAnim);
        for (auto [name, ty, size] :
             {std::tuple{"congrats", 12.0, 20.0}, {"you_win_text", 44.0, 18.0}, {"t3", 76.0, 15.0}}) {
            auto l = label(name, "", size, name == std::string("congrats") ? kGold : 0xFFFFFF, w - 110,
                           size * 1.5, "left");
            place(*l, 90, ty);
            coin->addChild(l);
        }
        auto ok = ClipArt::button("ok", 100, 34, 0x2BB673, "OK", 18);
        place(*ok, w - 112, 108);
        coin->addChild(ok);
        auto coinClose = ClipArt::closeCross("close", 14);
        place(*coinClose, w - 14, 14);
        coin->addChild(coinClose);
        const int base = layout * 31;
        t->placeChild(next, base + 1, base + 30);
        t->placeChild(close, base + 1, base + 30);
        t->placeChild(exit, base + 17, base + 19);
        t->placeChild(sub, base + 2, base + 2);
        t->placeChild(price, base + 2, base + 2);
        t->placeChild(coin, base + 31, base + 31);
        parts.insert(parts.end(), {next, close, exit, sub, price, coin});
    }
    if (!landscape) {
        // In portrait the panel's place at the foot covers the power-up tray and the lower cards'
        // claim buttons: while the steps speak of the tray, it stands in the band above the cards.
        const double dy = kTutorialTrayStepsY - y;
        for (int base : {31, 62})
            for (const auto& part : parts) {
                const double py = part->y();
                t->setKeyframe(part.get(), base + 1, {.y = py});
                t->setKeyframe(part.get(), base + kTrayFirstStep, {.y = py + dy});
                t->setKeyframe(part.get(), base + kTrayLastStep + 1, {.y = py});
            }
    }
    place(*t, x, y);
    return hidden(t);
}

}  // namespace zt
