/*
 * Draws the trophy screen's clip in code and registers a factory for it under a library name. The
 * screen clip has a landscape and a portrait frame, each with its own background, message,
 * empty-collection animation and header, whose filter box opens on a second frame. Texts are left
 * blank here: TrophyScreen and TrophyFilter find the fields by name and fill them, so the child
 * names are a contract with those classes.
 */
#include "graphics/trophies/TrophyClips.h"

#include <cmath>
#include <numbers>
#include <string>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// A radius of half the height rounds the ends fully. The label ignores the mouse, so a tap on the
// words lands on the option itself; at a height of 50 it sits at y 11.
MovieClipPtr option(const std::string& name, double w, double h, uint32_t fill) {
    auto o = std::make_shared<MovieClip>();
    o->setName(name);
    o->addChild(K::roundRect(w, h, h / 2, fill, 1, 1.5, K::WHITE));
    auto t = K::text("text", "", 20, K::WHITE, true, "center", w);
    t->setY((h - 28) / 2);
    t->setMouseEnabled(false);
    o->addChild(t);
    o->setButtonMode(true);
    return o;
}

}  // namespace

MovieClipPtr TrophyClips::emptyAnimation(double w, const std::string& buttonName) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("emptyAnimation");
    const int frames = 30;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        // Dividing by frames - 1 makes t run from exactly 0 on frame 1 to exactly 1 on frame 30.
        const double t = static_cast<double>(f - 1) / (frames - 1);
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(K::GOLD, 0.25 + 0.75 * t);
        // The cup's top edge climbs from 70 to 40 while its opacity grows from 0.25 to 1.
        const double cx = w / 2, top = 40 + (1 - t) * 30;
        g.moveTo(cx - 60, top);
        g.lineTo(cx + 60, top);
        g.lineTo(cx + 44, top + 70);
        g.lineTo(cx - 44, top + 70);
        g.endFill();
        g.beginFill(K::GOLD, 0.25 + 0.75 * t);
        g.drawRect(cx - 10, top + 70, 20, 30);
        g.drawRoundRect(cx - 40, top + 100, 80, 16, 8, 8);
        g.endFill();
        // The shelf is drawn after the cup and so covers it: on frame 1 the foot spans 170 to 186
        // and the shelf begins at 178. By the last frame the foot ends at 156, clear of it.
        g.beginFill(0xD5DAE3);
        g.drawRoundRect(cx - 140, 178, 280, 10, 5, 5);
        g.endFill();
        // Each shape stands on its own frame only, so playing the clip swaps one drawing for the
        // next.
        mc->placeChild(s, f, f);
    }
    // The button gets no caption of its own; the "text" field added to it is the one
    // TrophyScreen::showEmpty fills.
    auto button = K::button(buttonName, "", 300, 60, K::GREEN);
    auto label = K::text("text", "", 22, K::WHITE, true, "center", 300);
    label->setY(16);
    label->setMouseEnabled(false);
    button->addChild(label);
    button->setX((w - 300) / 2);
    button->setY(220);
    mc->addChild(button);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TrophyClips::filterBox() {
    auto combobox = std::make_shared<MovieClip>();
    combobox->setName("combobox");
    combobox->setTotalFrames(2);
    const double ow = FILTER_W, oh = FILTER_H;
    combobox->addChild(option("a", ow, oh, K::BRAND_DARK));
    auto b = option("b", ow, oh, K::BRAND_LIGHT);
    // With slots 50 high and a gap of 6, b sits at 56 and c at 112. Both exist on frame 2 only, so
    // their texts can be set only after the box has opened.
    b->setY(oh + 6);
    combobox->placeChild(b, 2, 2);
    auto c = option("c", ow, oh, K::BRAND_LIGHT);
    c->setY(2 * (oh + 6));
    combobox->placeChild(c, 2, 2);
    combobox->gotoAndStop(1);
    return combobox;
}

MovieClipPtr TrophyClips::screen() {
    auto mc = K::labelled({"land", "port"});
    mc->setName("TrophyScreen");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        // Portrait takes the landscape height as its width, but has a fixed height of its own.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : 1386;
        auto trophy = std::make_shared<MovieClip>();
        trophy->setName("trophy");
        trophy->addChild(K::rect(w, h, 0xF2F5FA));
        // Everything below the header is placed from its height: the message at 150 and the
        // animation at 200 in landscape, 170 and 220 in portrait.
        const double bar = headerHeight(land);
        auto none = K::text("noMsgText", "", 26, K::MUTED, true, "center", w - 80);
        none->setX(40);
        none->setY(bar + 60);
        trophy->addChild(none);
        // The profile chrome's own animation, which labels its button by itself; a plain one without it.
        auto empty = ClipLibrary::createAs<MovieClip>(land ? "EmptyTrophyAnimationHoriz" : "EmptyTrophyAnimation");
        if (!empty) empty = emptyAnimation(w, "tournamentButton");
        empty->setY(bar + 110);
        trophy->addChild(empty);
        // The header is added after the message and the animation, so the open filter, which hangs
        // below the bar, is drawn over them.
        auto top = std::make_shared<MovieClip>();
        top->setName("top");
        top->addChild(K::rect(w, bar, K::BRAND));
        auto back = K::iconButton("back", "back", 60, K::BRAND_DARK);
        back->setX(16);
        back->setY((bar - 60) / 2);
        top->addChild(back);
        auto combobox = filterBox();
        combobox->setX(w - FILTER_W - 24);
        // Centred in the bar: y is 20 in landscape and 30 in portrait.
        combobox->setY((bar - FILTER_H) / 2);
        top->addChild(combobox);
        trophy->addChild(top);
        K::place(*mc, trophy, 0, 0, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

void TrophyClips::registerAll() {
    // Each creation runs the factory and builds a new clip. This has to run before
    // TrophyScreen::init, which gives up when the library has no such symbol.
    ClipLibrary::registerSymbol("TrophyScreen", [] { return screen(); });
}

}  // namespace zt
