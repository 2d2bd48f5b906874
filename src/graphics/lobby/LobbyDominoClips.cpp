// The domino edition's own game choice art: the felt backdrop frames of the
// background, the tiles' domino patterns and the facelift game cards.
#include <vector>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t FELT_DARK = 0x0F4D34;
constexpr uint32_t FELT = 0x17704B;
constexpr uint32_t FELT_LIGHT = 0x23925F;
constexpr uint32_t IVORY = 0xFBF7EC;

/// A domino tile lying flat, s high, with the two values.
SpritePtr tile(int left, int right, double s, bool shadow = true) {
    auto t = std::make_shared<Sprite>();
    auto& g = t->graphics();
    g.lineStyle(2, 0xD9D1BC);
    g.beginFill(IVORY);
    g.drawRoundRect(0, 0, 2 * s, s, s * 0.3);
    g.endFill();
    g.lineStyle(2, 0xB9AE93);
    g.moveTo(s, s * 0.15);
    g.lineTo(s, s * 0.85);
    g.lineStyle();
    ClipArt::dominoPips(g, left, 0, 0, s, 0x20262E);
    ClipArt::dominoPips(g, right, s, 0, s, 0x20262E);
    if (shadow) t->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x000000, 0.3, 6, 6, 1, 2)});
    return t;
}

/// The values each domino game shows on its pictures.
std::pair<int, int> faceOf(const std::string& game) {
    if (game == "dominomano") return {3, 5};
    if (game == "dominodraw") return {2, 4};
    return {6, 6};
}

/// Faint tiles scattered over a tile face, w × h.
ShapePtr scatter(double w, double h, double alpha) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(3, 0xFFFFFF, alpha);
    const double side = 34;
    int i = 0;
    for (double y = 14; y < h - side; y += 58, ++i)
        for (double x = (i % 2) * 46 + 12; x < w - 2 * side; x += 120) {
            g.drawRoundRect(x, y, 2 * side, side, 10);
            g.moveTo(x + side, y + 6);
            g.lineTo(x + side, y + side - 6);
        }
    return s;
}

/// The felt page of the domino game choice, w × h.
SpritePtr dominoFeltPage(double w, double h) {
    auto s = std::make_shared<Sprite>();
    Matrix m;
    m.createGradientBox(w, h, 1.2, 0, 0);
    s->graphics().beginGradientFill("linear", {FELT_LIGHT, FELT, FELT_DARK}, {1, 1, 1}, {0, 120, 255}, m);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->addChild(scatter(w, h, 0.05));
    return s;
}

/// The game's picture on a facelift card: its tile and its name, one frame per game and locale.
MovieClipPtr faceliftLogo(double w, bool land) {
    static const char* games[] = {"domino", "dominomano", "dominodraw"};
    static const char* locales[] = {"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US"};
    std::vector<std::string> labels;
    for (const char* g : games)
        for (const char* l : locales) labels.push_back(std::string(g) + l);
    auto mc = K::labelled(labels);
    mc->setName("logo");
    int frame = 1;
    for (const char* g : games) {
        const auto [a, b] = faceOf(g);
        for (size_t l = 0; l < std::size(locales); ++l, ++frame) {
            const double s = land ? 64 : 56;
            auto t = tile(a, b, s);
            t->setRotation(-8);
            K::place(*mc, t, land ? (w - 2 * s) / 2 : 6, land ? 20 : 22, frame, frame);
            auto name = K::text("name", ResourceBundle::get(g), land ? 30 : 28, K::WHITE, true,
                                land ? "center" : "left", land ? w : w - 2 * s - 30);
            K::place(*mc, name, land ? 0 : 2 * s + 30, land ? 2 * s - 10 + 40 : 30, frame, frame);
        }
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A facelift game card: felt face, the game's picture, players online and the play button.
MovieClipPtr faceliftCard(bool land) {
    const double w = land ? 321 : 596, h = land ? 420 : 165;
    auto mc = std::make_shared<MovieClip>();

    auto face = K::roundRect(w, h, 26, FELT, 1, 3, 0xE7C873);
    face->setName("bg");
    face->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.35, 14, 14, 1, 2)});
    mc->addChild(face);
    mc->addChild(scatter(w, h, 0.07));
    auto logo = faceliftLogo(land ? w : w - 200, land);
    logo->setX(land ? 0 : 22);
    logo->setY(land ? 30 : 28);
    mc->addChild(logo);
    auto info = std::make_shared<Sprite>();
    info->setName("onlineInfo");
    auto person = LobbyClips::personIcon(0xE7C873);
    person->setName("onlinePerson");
    info->addChild(person);
    auto online = K::text("online", "", 18, 0xE7C873, true, "left", 120);
    online->setName("online");
    online->setX(24);
    online->setY(-2);
    info->addChild(online);
    info->setX(land ? (w - 110) / 2 : w - 176);
    info->setY(land ? 282 : 30);
    mc->addChild(info);
    auto play = std::make_shared<MovieClip>();
    play->setName("playButton");
    const double bw = land ? 220 : 170, bh = 58;
    auto shade = K::roundRect(bw, bh, 29, 0xB8891F);
    shade->setY(4);
    play->addChild(shade);
    play->addChild(K::roundRect(bw, bh, 29, 0xF2C14E));
    auto label = K::text("buttonText", "", 24, 0x3B2A05, true, "center", bw);
    label->setY((bh - 34) / 2);
    play->addChild(label);
    play->setMouseChildren(false);
    play->setX(land ? (w - bw) / 2 : w - bw - 26);
    play->setY(land ? h - bh - 34 : h - bh - 30);
    mc->addChild(play);
    // The portrait card is drawn 14 to the left of its place: the column sets it 14 to the right.
    if (!land)
        for (const auto& c : mc->children()) c->setX(c->x() - 14);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

SpritePtr LobbyClips::dominoFelt(double w, double h) {
    return dominoFeltPage(w, h);
}

void LobbyClips::addDominoPatterns(MovieClip& grid, double w, double h) {
    // One frame per domino game and orientation: its own tiles faintly over the face. Every tile of
    // the game choice carries these frames and only a domino game's tile shows one, so each frame's
    // drawing is made when the tile first goes to it.
    MovieClip* clip = &grid;
    for (const char* g : {"domino", "dominomano", "dominodraw"}) {
        for (bool land : {false, true}) {
            const int frame = grid.totalFrames() + 1;
            grid.setTotalFrames(frame);
            std::string label = g;
            for (auto& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            grid.addLabel(label + (land ? "_LAND" : ""), frame);
            const std::string game = g;
            grid.addFrameScript(frame, [clip, frame, game, w, h] {
                clip->addFrameScript(frame, {});
                clip->placeChild(scatter(w, h, 0.08), frame, frame);
                const auto [a, b] = faceOf(game);
                auto t = tile(a, b, 30, false);
                t->setAlpha(0.35);
                t->setRotation(12);
                t->setX(w - 86);
                t->setY(18);
                clip->placeChild(t, frame, frame);
            });
        }
    }
}

std::shared_ptr<Shape> LobbyClips::personIcon(uint32_t color) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(color);
    g.drawCircle(8, 5, 5);
    g.endFill();
    g.beginFill(color);
    g.drawRoundRect(0, 11, 16, 9, 8);
    g.endFill();
    return s;
}

MovieClipPtr LobbyClips::gameContainerFacelift(bool landscape) {
    return faceliftCard(landscape);
}

}  // namespace zt
