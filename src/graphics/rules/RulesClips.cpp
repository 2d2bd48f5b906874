#include "graphics/rules/RulesClips.h"

#include <string>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t PANEL_BG = 0xF2F5FA;

/// The rules icon of the bar: a sheet with lines.
MovieClipPtr rulesIcon() {
    auto icon = K::labelled({"rules"});
    icon->setName("icon");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(K::GOLD);
    g.drawCircle(26, 26, 26);
    g.endFill();
    g.lineStyle(3.5, K::WHITE, 1, false, "normal", "round", "round");
    g.drawRoundRect(15, 11, 22, 30, 5, 5);
    for (double y : {19.0, 26.0, 33.0}) {
        g.moveTo(20, y);
        g.lineTo(32, y);
    }
    icon->placeChild(s, 1, 1);
    return icon;
}

}  // namespace

MovieClipPtr RulesClips::gameRulesScreen() {
    auto mc = K::labelled({"rulesIngameLand", "rulesIngamePort"});
    mc->setName("GameRulesScreen");
    auto config = K::labelled({"rulesIngameLand", "rulesIngamePort"});
    config->setName("configScreen");
    // The panel's frames by orientation, each with seven sub-frames for the number of rules.
    for (int land = 1; land >= 0; --land) {
        const int f = land ? 1 : 2;
        const double sw = land ? K::LAND_W : K::LAND_H, sh = land ? K::LAND_H : 1386;
        const double pw = panelWidth(land), ph = land ? 600 : 1040, bar = barHeight(land);
        const double px = (sw - pw) / 2, py = land ? (sh - ph) / 2 : 60;
        auto overlay = std::make_shared<MovieClip>();
        overlay->setName("overlay");
        overlay->addChild(K::rect(sw, sh, 0x000000, 0.55));
        K::place(*config, overlay, 0, 0, f, f);
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        sc->addChild(K::roundRect(pw, ph, 24, PANEL_BG));
        K::place(*config, sc, px, py, f, f);
        auto topo = std::make_shared<MovieClip>();
        topo->setName("topo");
        topo->addChild(K::roundRect(pw, bar, 24, K::BRAND));
        topo->addChild(K::rect(pw, bar / 2, K::BRAND));
        topo->getChildAt(1)->setY(bar / 2);
        auto icon = rulesIcon();
        icon->setX(96);
        icon->setY((bar - 52) / 2);
        topo->addChild(icon);
        auto title = K::text("title", "", 32, K::WHITE, true, "center", pw - 300);
        title->setX(150);
        title->setY((bar - 44) / 2);
        topo->addChild(title);
        topo->setMouseChildren(false);
        K::place(*config, topo, px, py, f, f);
        const double b = land ? 56 : 64;
        K::place(*config, K::iconButton("back", "back", b, K::BRAND_DARK), px + 14, py + (bar - b) / 2, f, f);
        K::place(*config, K::iconButton("closeConfig", "close", b, K::RED), px + pw - b - 14,
                 py + (bar - b) / 2, f, f);
    }
    config->gotoAndStop(1);
    K::place(*mc, config, 0, 0, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

void RulesClips::registerAll() {
    ClipLibrary::registerSymbol("GameRulesScreen", [] { return gameRulesScreen(); });
}

}  // namespace zt
