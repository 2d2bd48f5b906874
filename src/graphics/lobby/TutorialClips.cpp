// The game choice's first-access tutorial clips, one per orientation.
#include <cmath>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr int ANIM_FRAMES = 16;

/// A five-pointed star of the given outer radius, centred on 0, 0.
std::shared_ptr<Shape> star(double r, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(color, alpha);
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.45 : r;
        if (i == 0)
            g.moveTo(d * std::cos(a), d * std::sin(a));
        else
            g.lineTo(d * std::cos(a), d * std::sin(a));
    }
    g.endFill();
    return s;
}

/// The welcome: a gold star that breathes, with a halo.
MovieClipPtr welcomeAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("bemVindoAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        const double beat = 0.5 + 0.5 * std::sin((f - 1) * 2 * M_PI / ANIM_FRAMES);
        auto halo = std::make_shared<Shape>();
        halo->graphics().beginFill(K::GOLD, 0.18 + 0.12 * beat);
        halo->graphics().drawCircle(0, 0, 46 + 8 * beat);
        halo->graphics().endFill();
        mc->placeChild(halo, f, f);
        mc->placeChild(star(34 + 5 * beat, K::GOLD), f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// Progress: a bar that fills and three stars that light up along it.
MovieClipPtr progressAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("progressoAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    const double w = 260;
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        const double part = static_cast<double>(f) / ANIM_FRAMES;
        auto track = K::roundRect(w, 18, 9, K::LINE);
        K::place(*mc, track, -w / 2, -9, f, f);
        auto fill = K::roundRect(std::max(18.0, w * part), 18, 9, K::GREEN);
        K::place(*mc, fill, -w / 2, -9, f, f);
        for (int i = 0; i < 3; ++i) {
            const double at = (i + 1) / 3.0;
            auto s = star(15, part >= at ? K::GOLD : K::LINE);
            K::place(*mc, s, -w / 2 + w * (i + 0.5) / 3.0, -34, f, f);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

/// An arrow pointing up that bounces.
MovieClipPtr arrowAnim(const std::string& name, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(ANIM_FRAMES);
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        const double dy = -8 * std::abs(std::sin((f - 1) * M_PI / ANIM_FRAMES));
        auto a = std::make_shared<Shape>();
        auto& g = a->graphics();
        g.beginFill(color);
        g.moveTo(0, dy - 22);
        g.lineTo(18, dy);
        g.lineTo(7, dy);
        g.lineTo(7, dy + 22);
        g.lineTo(-7, dy + 22);
        g.lineTo(-7, dy);
        g.lineTo(-18, dy);
        g.lineTo(0, dy - 22);
        g.endFill();
        mc->placeChild(a, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// A person: head and shoulders.
std::shared_ptr<Shape> person(double x, uint32_t color) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(color);
    g.drawCircle(x, -14, 11);
    g.endFill();
    g.beginFill(color);
    g.drawRoundRectComplex(x - 17, 0, 34, 24, 14, 14, 4, 4);
    g.endFill();
    return s;
}

/// Pairs or single: two players, then one, then two.
MovieClipPtr pairsAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("duplasOuIndividualAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        if (f <= ANIM_FRAMES / 2) {
            mc->placeChild(person(-22, K::BRAND), f, f);
            mc->placeChild(person(22, K::BRAND_LIGHT), f, f);
        } else {
            mc->placeChild(person(0, K::GREEN), f, f);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The choose-a-game bubble: it grows in over frames 1 to 10 (the text from frame 2), "final" stands still.
MovieClipPtr selectGameDialog(double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("selectGameDialog");
    mc->setTotalFrames(11);
    mc->addLabel("final", 11);
    for (int f = 1; f <= 11; ++f) {
        const double grow = f >= 10 ? 1 : 0.6 + 0.4 * (f - 1) / 9.0;
        auto bubble = std::make_shared<Sprite>();
        auto& g = bubble->graphics();
        g.beginFill(K::BRAND_DARK, 0.96);
        g.drawRoundRect(-w / 2, 0, w, 74, 37, 37);
        g.endFill();
        g.beginFill(K::BRAND_DARK, 0.96);
        g.moveTo(-16, 73);
        g.lineTo(0, 92);
        g.lineTo(16, 73);
        g.lineTo(-16, 73);
        g.endFill();
        bubble->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.3, 12, 12, 1, 2)});
        bubble->setScaleX(grow);
        bubble->setScaleY(grow);
        bubble->setAlpha(f == 1 ? 0.4 : 1);
        mc->placeChild(bubble, f, f);
    }
    auto text = K::text("selectGameText", "", 22, K::WHITE, true, "center", w - 40);
    text->setHeight(40);
    K::place(*mc, text, -(w - 40) / 2, 21, 2, 11);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr tutorialClip(bool land) {
    auto mc = K::labelled({"bemVindo", "progresso", "duplasOuIndividual", "escolhaJogo"});
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    // The three explaining steps stand over a dimmed page; the choose-a-game step leaves the tiles free.
    auto dim = K::rect(w, h + 600, 0x0B1730, 0.62);
    dim->setName("dim");
    mc->placeChild(dim, 1, 3);
    const double cw = land ? 600 : 560, ch = land ? 440 : 500;
    const double cx = (w - cw) / 2, cy = (h - ch) / 2;
    auto card = K::panel(cw, ch, 30);
    card->setName("card");
    K::place(*mc, card, cx, cy, 1, 3);
    auto exit = K::iconButton("exit", "close", 44, K::MUTED);
    K::place(*mc, exit, cx + cw - 58, cy + 14, 1, 3);
    const double artY = cy + (land ? 110 : 125);
    K::place(*mc, welcomeAnim(), w / 2, artY, 1, 1);
    K::place(*mc, progressAnim(), w / 2, artY + 10, 2, 2);
    // The arrows stand above the card, pointing up at the header and the filter bar.
    K::place(*mc, arrowAnim("setaAnim", K::GOLD), w / 2 - 140, cy - 40, 2, 3);
    K::place(*mc, arrowAnim("segundaSetaAnim", K::GOLD), w / 2 + 40, cy - 40, 3, 3);
    if (!land) K::place(*mc, pairsAnim(), w / 2, artY + 20, 3, 3);
    const double textY = cy + (land ? 190 : 215);
    auto title = K::text("title", "", 32, K::INK, true, "center", cw - 80);
    K::place(*mc, title, cx + 40, textY, 1, 3);
    auto desc = K::text("description", "", 21, K::MUTED, false, "center", cw - 90);
    desc->setHeight(land ? 96 : 120);
    K::place(*mc, desc, cx + 45, textY + 52, 1, 3);
    auto next = std::make_shared<Sprite>();
    next->addChild(K::roundRect(230, 58, 29, K::BRAND));
    next->setName("bg");
    K::place(*mc, next, (w - 230) / 2, cy + ch - 88, 1, 3);
    auto nextText = K::text("btnText", "", 22, K::WHITE, true, "center", 230);
    nextText->setHeight(34);
    K::place(*mc, nextText, (w - 230) / 2, cy + ch - 74, 1, 3);
    // Beside the card's title, pointing down at the first row of tiles.
    const double dialogW = land ? 560 : 400;
    K::place(*mc, selectGameDialog(dialogW), land ? w / 2 : w - 16 - dialogW / 2, land ? 78 : 104, 4, 4);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr LobbyClips::tutorialFirstAccess(bool landscape) {
    return tutorialClip(landscape);
}

}  // namespace zt
