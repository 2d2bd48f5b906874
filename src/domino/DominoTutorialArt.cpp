// The domino tutorial's own art: a light veil over the table, a panel with the step's message, its
// button and the skip cross, and small looping pictures of tiles.
#include "domino/DominoTutorialArt.h"

#include <cmath>

#include "domino/DominoTutorialFrames.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr int kPictureFrames = 24;
constexpr uint32_t kTile = 0xFBF7EE, kPip = 0x2D3142, kGood = 0x27AE60, kBad = 0xE04848;

/// A tile face with its two numbers, standing up, centred on (x, y).
void drawTile(pf::Graphics& g, double x, double y, int top, int bottom, double s = 1) {
    const double w = 30 * s, h = 60 * s;
    g.lineStyle(2, 0x8C96A8);
    g.beginFill(kTile);
    g.drawRoundRect(x - w / 2, y - h / 2, w, h, 8 * s);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xC9CED8);
    g.drawRect(x - w / 2 + 4, y - 1, w - 8, 2);
    g.endFill();
    ClipArt::dominoPips(g, top, x - w / 2, y - h / 2, w, kPip);
    ClipArt::dominoPips(g, bottom, x - w / 2, y, w, kPip);
}

void drawMark(pf::Graphics& g, double x, double y, bool good) {
    g.beginFill(good ? kGood : kBad);
    g.drawCircle(x, y, 14);
    g.endFill();
    g.lineStyle(4, 0xFFFFFF);
    if (good) {
        g.moveTo(x - 7, y);
        g.lineTo(x - 2, y + 6);
        g.lineTo(x + 8, y - 6);
    } else {
        g.moveTo(x - 6, y - 6);
        g.lineTo(x + 6, y + 6);
        g.moveTo(x + 6, y - 6);
        g.lineTo(x - 6, y + 6);
    }
    g.lineStyle();
}

/// One drawing of a picture, `phase` from 0 to 1 over its loop.
void drawPicture(pf::Graphics& g, const std::string& name, double phase) {
    const double bob = std::sin(phase * 2 * M_PI) * 4;
    if (name == "tutorialNpedras" || name == "tutorialNpedras5") {
        const int count = name == "tutorialNpedras5" ? 5 : 7;
        for (int i = 0; i < count; ++i)
            drawTile(g, -((count - 1) * 10.0) + i * 20, (i % 2 ? bob : -bob), i % 7, (i * 3) % 7, 0.6);
    } else if (name == "bingoChar") {
        // A smiling tile waving at the user.
        drawTile(g, 0, bob, 6, 6, 1.3);
        g.beginFill(0xF2C94C);
        g.drawCircle(34, -20 + bob * 2, 10);
        g.endFill();
    } else if (name == "domino_can_connect" || name == "domino_cant_connect") {
        const bool good = name == "domino_can_connect";
        drawTile(g, -20 - std::abs(bob), 0, 6, 4, 1);
        drawTile(g, 20 + std::abs(bob), 0, good ? 4 : 2, 1, 1);
        drawMark(g, 0, -44, good);
    } else if (name == "domino_points") {
        drawTile(g, -22, bob, 5, 5, 1);
        drawTile(g, 22, -bob, 3, 2, 1);
    } else if (name == "tutorial_final_char") {
        g.beginFill(0xF2C94C);
        g.drawCircle(0, bob, 26);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawCircle(-9, bob - 5, 4);
        g.drawCircle(9, bob - 5, 4);
        g.endFill();
    }
}

MovieClipPtr picture(const std::string& name, bool loops) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(kPictureFrames);
    for (int f = 1; f <= kPictureFrames; ++f) {
        auto s = std::make_shared<pf::Shape>();
        drawPicture(s->graphics(), name, loops ? (f - 1) / static_cast<double>(kPictureFrames) : 0.25);
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

void DominoTutorialArt::registerAll() {
    static const bool done = [] {
        pf::ClipLibrary::registerSymbol("TutorialDomino", [] { return tutorial(Screen::isLandscape()); });
        pf::ClipLibrary::registerSymbol("TutorialArrow", [] { return arrow(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr DominoTutorialArt::tutorial(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialDomino");
    mc->setTotalFrames(DominoTutorialFrames::TOTAL);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    auto background = std::make_shared<MovieClip>();
    background->setName("background");
    background->addChild(ClipArt::backdrop(W, H, 0.2));
    mc->placeChild(background, 1, DominoTutorialFrames::TOTAL);
    // The panel keeps clear of the user's hand (and of the arrow over its 6-6) and of every seat's
    // picture: lying, over the line's upper half, below the top seat's picture; upright, low over the
    // line's lower end, below the side columns (their pictures head them at the height of the line's
    // upper half), so the line's first tiles stay in sight.
    const double w = landscape ? 620 : 600, h = landscape ? 150 : 180, x0 = (W - w) / 2,
                 y0 = landscape ? 106 : 684;
    auto box = ClipArt::panel(w, h);
    box->setName("box");
    box->setX(x0);
    box->setY(y0);
    mc->placeChild(box, 1, DominoTutorialFrames::TOTAL);
    auto msg = ClipArt::text("msg", "", 18, ClipArt::HEADER, false, "left", w - 210, h - 66, true);
    msg->setY(y0 + 16);
    msg->setMouseEnabled(false);
    mc->placeChild(msg, 1, DominoTutorialFrames::TOTAL);
    // Each frame's picture sits at the panel's left; the two start frames that the walk-through does
    // not animate keep a still one of their own. A frame without a picture gives its room to the text.
    std::weak_ptr<pf::TextField> weakMsg = msg;
    for (int f = 1; f <= DominoTutorialFrames::TOTAL; ++f) {
        bool loop = true;
        std::string name = DominoTutorialFrames::picture(f, loop);
        if (name.empty() && DominoTutorialFrames::isStart(f)) {
            name = "bingoChar";
            loop = false;
        }
        const double textX = name.empty() ? x0 + 30 : x0 + 165, textW = name.empty() ? w - 80 : w - 210;
        if (f == 1) msg->setX(textX);
        mc->addFrameScript(f, [weakMsg, textX, textW] {
            if (auto m = weakMsg.lock()) {
                m->setX(textX);
                m->setWidth(textW);
            }
        });
        if (name.empty()) continue;
        auto p = picture(name, loop);
        p->setX(x0 + 80);
        p->setY(y0 + h / 2);
        mc->placeChild(p, f, f);
    }
    auto marker = std::make_shared<pf::Sprite>();
    marker->setName("bg");
    marker->setX(x0 + w - 190);
    marker->setY(y0 + h - 54);
    mc->placeChild(marker, 1, DominoTutorialFrames::TOTAL);
    auto button = ClipArt::button("realButton", 160, 42, 0x27AE60);
    auto caption = ClipArt::text("btnText", "", 18, 0xFFFFFF, true, "center", 160, 26);
    caption->setY(8);
    caption->setMouseEnabled(false);
    button->addChild(caption);
    mc->placeChild(button, 1, DominoTutorialFrames::TOTAL);
    auto exit = ClipArt::closeCross("exit", 20);
    exit->setX(x0 + w - 22);
    exit->setY(y0 + 22);
    mc->placeChild(exit, 1, DominoTutorialFrames::TOTAL);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr DominoTutorialArt::arrow() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TutorialArrow");
    mc->setTotalFrames(kPictureFrames);
    for (int f = 1; f <= kPictureFrames; ++f) {
        auto s = std::make_shared<pf::Shape>();
        auto& g = s->graphics();
        const double y = std::sin((f - 1) / static_cast<double>(kPictureFrames) * 2 * M_PI) * 10;
        g.beginFill(0xF2C94C);
        g.moveTo(-30, y - 60);
        g.lineTo(30, y - 60);
        g.lineTo(30, y - 20);
        g.lineTo(56, y - 20);
        g.lineTo(0, y + 40);
        g.lineTo(-56, y - 20);
        g.lineTo(-30, y - 20);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->play();
    return mc;
}

}  // namespace zt
