// The drawing of the top bar `top`: its looks ("vexaNoVip", "vexaVip" and each seasonal event's
// own pair) and its controls.
#include "graphics/menu/SeasonalBarArt.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/table/TableClips.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace zt {

using K = ShellClipKit;

namespace {

pf::MovieClipPtr control(const std::string& name) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    mc->setButtonMode(true);
    return mc;
}

/// The bar's band of a look: the brand's gradient, or a dark band with a gold edge for VIP users.
pf::SpritePtr band(double w, double h, bool vip) {
    auto s = std::make_shared<pf::Sprite>();
    pf::Matrix m;
    m.createGradientBox(w, h, 0, 0, 0);
    if (vip)
        s->graphics().beginGradientFill("linear", {0x1B1B2F, 0x2C2450, 0x1B1B2F}, {1, 1, 1}, {0, 128, 255},
                                        m);
    else
        s->graphics().beginGradientFill("linear", {K::BRAND_DARK, K::BRAND, K::BRAND_LIGHT}, {1, 1, 1},
                                        {0, 150, 255}, m);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    auto edge = K::rect(w, 3, vip ? K::GOLD : 0x0B2748, vip ? 1 : 0.5);
    edge->setY(h - 3);
    s->addChild(edge);
    s->setMouseEnabled(false);
    return s;
}

}  // namespace

void TopMenu::buildBar(bool land) {
    const double w = land ? 1137 : 640, h = land ? BAR_H_LANDSCAPE : BAR_H_PORTRAIT;
    if (top && top->parent()) top->parent()->removeChild(top.get());
    std::vector<std::string> looks = {"vexaNoVip", "vexaVip"};
    for (const auto& event : SeasonalEvent::eventNames()) {
        looks.push_back(event);
        looks.push_back(event + "Vip");
    }
    top = K::labelled(looks);
    top->setName("top");
    K::place(*top, band(w, h, false), 0, 0, 1, 1);
    K::place(*top, band(w, h, true), 0, 0, 2, 2);
    for (size_t i = 2; i < looks.size(); i += 2) {
        const int frame = static_cast<int>(i) + 1;
        K::place(*top, SeasonalBarArt::band(looks[i], w, h, false), 0, 0, frame, frame);
        K::place(*top, SeasonalBarArt::band(looks[i], w, h, true), 0, 0, frame + 1, frame + 1);
    }
    const double d = land ? 40 : 46;
    auto back = K::iconButton("back", "back", d, 0x0B2748);
    back->setX(14);
    back->setY((h - d) / 2);
    top->addChild(back);
    // The brand's emblem and word mark; frame "vexa", then one frame per event with its touch on
    // the emblem.
    auto logo = control("logo");
    const auto& events = SeasonalEvent::eventNames();
    logo->setTotalFrames(static_cast<int>(events.size()) + 1);
    logo->addLabel("vexa", 1);
    const double e = land ? 36 : 42;
    for (size_t i = 0; i < events.size(); ++i) {
        const int frame = static_cast<int>(i) + 2;
        logo->addLabel(events[i], frame);
        if (SeasonalBarArt::behindEmblem(events[i]))
            logo->placeChild(SeasonalBarArt::emblemTouch(events[i], e), frame, frame);
    }
    // Every part is on the timeline, so that each touch keeps its place over or under the emblem.
    logo->placeChild(K::emblem("emblem", e));
    auto word = K::brandClip("vexaLogo", land ? 22 : 24, K::WHITE);
    word->setX(e + 8);
    word->setY((e - (land ? 30 : 33)) / 2);
    logo->placeChild(word);
    for (size_t i = 0; i < events.size(); ++i) {
        const int frame = static_cast<int>(i) + 2;
        if (!SeasonalBarArt::behindEmblem(events[i]))
            logo->placeChild(SeasonalBarArt::emblemTouch(events[i], e), frame, frame);
    }
    // A press anywhere on the emblem or the word mark counts (the staff menu's run of presses), not
    // only on the strokes of the letters.
    logo->placeChild(K::rect(word->x() + word->width(), e, 0x000000, 0));
    logo->gotoAndStop(1);
    logo->setMouseChildren(false);
    logo->setX(77.95);
    logo->setY((h - e) / 2);
    top->addChild(logo);
    // The home side menu's button: three bars.
    auto menu = control("menu");
    menu->addChild(K::menuIcon(d));
    menu->setMouseChildren(false);
    menu->setX(w - d - 14);
    menu->setY((h - d) / 2);
    top->addChild(menu);
    // The profile button: the picture and the notification badge.
    auto perfil = control("perfil");
    auto avatar = std::make_shared<pf::MovieClip>();
    avatar->setName("avatar");
    auto ring = std::make_shared<pf::Shape>();
    ring->graphics().beginFill(K::WHITE);
    ring->graphics().drawCircle(d / 2, d / 2, d / 2 + 2);
    ring->graphics().endFill();
    avatar->addChild(ring);
    auto image = std::make_shared<pf::MovieClip>();
    image->setName("avatarImage");
    auto face = std::make_shared<pf::Shape>();
    face->graphics().beginFill(0xD8E2F0);
    face->graphics().drawCircle(d / 2, d / 2, d / 2);
    face->graphics().endFill();
    face->graphics().beginFill(0x8FA3BF);
    face->graphics().drawCircle(d / 2, d * 0.4, d * 0.18);
    face->graphics().drawEllipse(d * 0.22, d * 0.62, d * 0.56, d * 0.34);
    face->graphics().endFill();
    image->addChild(face);
    avatar->addChild(image);
    perfil->addChild(avatar);
    auto badge = std::make_shared<pf::MovieClip>();
    badge->setName("notification");
    badge->setTotalFrames(2);
    badge->placeChild(K::roundRect(24, 24, 12, K::RED, 1, 2, K::WHITE), 1, 1);
    badge->placeChild(K::roundRect(34, 24, 12, K::RED, 1, 2, K::WHITE), 2, 2);
    auto count = K::text("valueText", "", 14, K::WHITE, true, "center", 34);
    count->setY(2);
    badge->addChild(count);
    badge->gotoAndStop(1);
    badge->setX(d - 14);
    badge->setY(-6);
    badge->setVisible(false);
    perfil->addChild(badge);
    perfil->setMouseChildren(false);
    perfil->setX(w - 2 * d - 34);
    perfil->setY((h - d) / 2);
    top->addChild(perfil);
    // The coin counter: a coin and the balance on a dark pill.
    const double cw = land ? 170 : 168, ch = land ? 36 : 40;
    auto credits = control("credits");
    credits->addChild(K::roundRect(cw, ch, ch / 2, 0x000000, 0.28));
    credits->addChild(K::barCoin(ch));
    auto coins = K::text("coins", "", land ? 18 : 19, K::WHITE, true, "right", cw - ch - 20);
    coins->setX(ch + 4);
    coins->setY((ch - (land ? 26 : 28)) / 2);
    credits->addChild(coins);
    credits->setMouseChildren(false);
    credits->setX(perfil->x() - cw - 16);
    credits->setY((h - ch) / 2);
    top->addChild(credits);
    // The visitor's way to sign in.
    const double ew = land ? 150 : 140, eh = land ? 38 : 42;
    auto enter = control("enter");
    enter->addChild(K::roundRect(ew, eh, eh / 2, K::GREEN));
    auto label = K::text("label", "", land ? 18 : 19, K::WHITE, true, "center", ew);
    label->setY((eh - (land ? 26 : 28)) / 2);
    enter->addChild(label);
    enter->setMouseChildren(false);
    enter->setX(menu->x() - ew - 16);
    enter->setY((h - eh) / 2);
    top->addChild(enter);
    addChild(top);
    builtLandscape_ = land;
}

}  // namespace zt
