#include "graphics/screen/GameLogoArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr double W = 400, H = 200, R = 60;
/// The smallest size the name shrinks to, still readable on the smallest tile.
constexpr double MIN_NAME_SIZE = 20;
constexpr uint32_t RED = 0xD63A3A, INK = 0x1F2633;

using Family = GameTraits::LogoArt;

Family familyOf(const std::string& lowerKey) {
    std::string key = lowerKey;
    for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Family own = GameTraits::of(key).logoArt;
    if (own != Family::Cards) return own;
    if (GameType::isBoardGame(key)) return Family::Board;
    return Family::Cards;
}

/// A playing card face up, origin at its centre, with a suit mark and a corner index.
std::shared_ptr<pf::Sprite> card(double w, double h, bool heart) {
    auto s = std::make_shared<pf::Sprite>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.18);
    g.drawRoundRect(-w / 2 + 3, -h / 2 + 4, w, h, 14);
    g.endFill();
    g.lineStyle(2, 0xD8DDE6);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(-w / 2, -h / 2, w, h, 14);
    g.endFill();
    g.lineStyle();
    const uint32_t ink = heart ? RED : INK;
    g.beginFill(ink);
    if (heart) {
        // Two lobes and a point.
        g.drawCircle(-9, -6, 10);
        g.drawCircle(9, -6, 10);
        g.moveTo(-18.5, -2);
        g.lineTo(0, 20);
        g.lineTo(18.5, -2);
        g.lineTo(-18.5, -2);
    } else {
        // A spade: the heart upside down with a stem.
        g.drawCircle(-9, 4, 10);
        g.drawCircle(9, 4, 10);
        g.moveTo(-18.5, 0);
        g.lineTo(0, -20);
        g.lineTo(18.5, 0);
        g.lineTo(-18.5, 0);
        g.moveTo(-7, 20);
        g.lineTo(0, 6);
        g.lineTo(7, 20);
        g.lineTo(-7, 20);
    }
    g.endFill();
    g.beginFill(ink);
    g.drawRoundRect(-w / 2 + 8, -h / 2 + 9, 6, 16, 3);
    g.drawRoundRect(w / 2 - 14, h / 2 - 25, 6, 16, 3);
    g.endFill();
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<pf::Sprite> emblem(Family family, uint32_t color) {
    auto s = std::make_shared<pf::Sprite>();
    auto& g = s->graphics();
    switch (family) {
        case Family::Cards: {
            auto back = card(74, 104, false);
            back->setRotation(-14);
            back->setX(-16);
            auto front = card(74, 104, true);
            front->setRotation(12);
            front->setX(18);
            front->setY(4);
            s->addChild(back);
            s->addChild(front);
            break;
        }
        case Family::Dominoes: {
            auto tile = std::make_shared<pf::Sprite>();
            auto& t = tile->graphics();
            t.beginFill(0x000000, 0.18);
            t.drawRoundRect(-33, -58, 70, 120, 16);
            t.endFill();
            t.beginFill(0xFFFFFF);
            t.drawRoundRect(-35, -60, 70, 120, 16);
            t.endFill();
            t.beginFill(0xC9CFD9);
            t.drawRect(-26, -2, 52, 4);
            t.endFill();
            ClipArt::dominoPips(t, 5, -28, -58, 56, INK);
            ClipArt::dominoPips(t, 3, -28, 2, 56, INK);
            tile->setRotation(-10);
            tile->setMouseEnabled(false);
            s->addChild(tile);
            break;
        }
        case Family::Chess: {
            // A white pawn standing on a corner of the board.
            const double c = 34;
            g.beginFill(0x000000, 0.18);
            g.drawRoundRect(-c + 3, -c + 4, 2 * c, 2 * c, 10);
            g.endFill();
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < 2; ++k) {
                    g.beginFill((r + k) % 2 ? INK : 0xFFFFFF);
                    g.drawRect(-c + k * c, -c + r * c, c, c);
                    g.endFill();
                }
            g.lineStyle(4, INK);
            g.beginFill(0xFFFFFF);
            g.drawCircle(14, -22, 13);
            g.endFill();
            g.beginFill(0xFFFFFF);
            g.moveTo(6, -8);
            g.lineTo(22, -8);
            g.lineTo(32, 32);
            g.lineTo(-4, 32);
            g.lineTo(6, -8);
            g.endFill();
            g.beginFill(0xFFFFFF);
            g.drawRoundRect(-10, 30, 48, 14, 6);
            g.endFill();
            g.lineStyle();
            break;
        }
        case Family::Checkers: {
            // Two discs of either colour on the squares of the board.
            const double c = 26;
            g.beginFill(0x000000, 0.18);
            g.drawRoundRect(-3 * c / 2 + 3, -3 * c / 2 + 4, 3 * c, 3 * c, 10);
            g.endFill();
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    g.beginFill((r + k) % 2 ? INK : 0xFFFFFF);
                    g.drawRect(-3 * c / 2 + k * c, -3 * c / 2 + r * c, c, c);
                    g.endFill();
                }
            g.lineStyle(3, 0xFFFFFF);
            g.beginFill(RED);
            g.drawCircle(-c / 2 - 4, -c / 2 - 4, 17);
            g.endFill();
            g.lineStyle(3, INK);
            g.beginFill(0xF4F1E8);
            g.drawCircle(c / 2 + 6, c / 2 + 6, 17);
            g.endFill();
            g.lineStyle();
            break;
        }
        case Family::Morris: {
            // The mill board's three squares and their joining lines, with a man of each colour.
            g.beginFill(0x000000, 0.18);
            g.drawRoundRect(-53, -51, 106, 106, 12);
            g.endFill();
            g.beginFill(0xE8C98E);
            g.drawRoundRect(-56, -54, 106, 106, 12);
            g.endFill();
            g.lineStyle(4, 0x6B4A2E);
            for (double h : {44.0, 29.0, 14.0}) g.drawRect(-3 - h, -1 - h, 2 * h, 2 * h);
            g.moveTo(-3, -45);
            g.lineTo(-3, -15);
            g.moveTo(-3, 13);
            g.lineTo(-3, 43);
            g.moveTo(-47, -1);
            g.lineTo(-17, -1);
            g.moveTo(11, -1);
            g.lineTo(41, -1);
            g.lineStyle(3, 0xFFFFFF);
            g.beginFill(RED);
            g.drawCircle(-47, -45, 11);
            g.drawCircle(11, -1, 11);
            g.endFill();
            g.lineStyle(3, INK);
            g.beginFill(0xFFFFFF);
            g.drawCircle(41, 43, 11);
            g.drawCircle(-3, 28, 11);
            g.endFill();
            g.lineStyle();
            break;
        }
        case Family::Board: {
            const double c = 26;
            g.beginFill(0x000000, 0.18);
            g.drawRoundRect(-3 * c / 2 + 3, -3 * c / 2 + 4, 3 * c, 3 * c, 10);
            g.endFill();
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    g.beginFill((r + k) % 2 ? INK : 0xFFFFFF);
                    g.drawRect(-3 * c / 2 + k * c, -3 * c / 2 + r * c, c, c);
                    g.endFill();
                }
            g.lineStyle(3, 0xFFFFFF);
            g.beginFill(RED);
            g.drawCircle(c / 2 + 8, c / 2 + 8, 20);
            g.endFill();
            g.lineStyle();
            break;
        }
        case Family::Backgammon: {
            // Two points of the board, one each colour, with a checker standing on each.
            g.beginFill(0x000000, 0.18);
            g.drawRoundRect(-47, -53, 100, 112, 12);
            g.endFill();
            g.beginFill(0x6B4A2E);
            g.drawRoundRect(-50, -56, 100, 112, 12);
            g.endFill();
            const uint32_t point[2] = {0xE8D3A6, RED};
            for (int i = 0; i < 2; ++i) {
                const double left = -42 + i * 44;
                g.beginFill(point[i]);
                g.moveTo(left, -48);
                g.lineTo(left + 40, -48);
                g.lineTo(left + 20, 30);
                g.lineTo(left, -48);
                g.endFill();
            }
            const uint32_t checker[2] = {0xFFFFFF, INK};
            for (int i = 0; i < 2; ++i) {
                g.lineStyle(3, i ? 0xFFFFFF : 0xC9CFD9);
                g.beginFill(checker[i]);
                g.drawCircle(-22 + i * 44, i ? 32 : -28, 18);
                g.endFill();
            }
            g.lineStyle();
            break;
        }
        case Family::Sketch: {
            // A pencil drawing a stroke.
            g.lineStyle(8, 0xFFFFFF);
            g.moveTo(-52, 44);
            g.curveTo(-30, 10, -6, 40);
            g.curveTo(14, 62, 30, 36);
            g.lineStyle();
            auto pencil = std::make_shared<pf::Sprite>();
            auto& p = pencil->graphics();
            p.beginFill(0x000000, 0.18);
            p.drawRect(-13, -56, 28, 86);
            p.endFill();
            p.beginFill(0xF2C94C);
            p.drawRect(-14, -58, 28, 80);
            p.endFill();
            p.beginFill(0xE94B4B);
            p.drawRoundRect(-14, -70, 28, 16, 6);
            p.endFill();
            p.beginFill(0xF5DEB3);
            p.moveTo(-14, 22);
            p.lineTo(14, 22);
            p.lineTo(0, 52);
            p.lineTo(-14, 22);
            p.endFill();
            p.beginFill(INK);
            p.moveTo(-5, 41);
            p.lineTo(5, 41);
            p.lineTo(0, 52);
            p.lineTo(-5, 41);
            p.endFill();
            pencil->setRotation(35);
            pencil->setX(22);
            pencil->setY(-8);
            pencil->setMouseEnabled(false);
            s->addChild(pencil);
            break;
        }
        case Family::Ludo: {
            const uint32_t q[4] = {0xE94B4B, 0x3C8DE6, 0xF2C94C, 0x36B37E};
            g.beginFill(0xFFFFFF);
            g.drawRoundRect(-50, -50, 100, 100, 18);
            g.endFill();
            for (int i = 0; i < 4; ++i) {
                g.beginFill(q[i]);
                g.drawCircle(i % 2 ? 24 : -24, i / 2 ? 24 : -24, 18);
                g.endFill();
            }
            break;
        }
        case Family::Bingo: {
            g.beginFill(0x000000, 0.18);
            g.drawCircle(3, 4, 50);
            g.endFill();
            g.beginFill(0xFFFFFF);
            g.drawCircle(0, 0, 50);
            g.endFill();
            g.beginFill(color);
            g.drawCircle(0, 0, 32);
            g.endFill();
            auto n = ClipArt::text("", "75", 30, 0xFFFFFF, true, "center", 64, 0);
            n->setX(-32);
            n->setY(-n->textHeight() / 2 - 3);
            n->setMouseEnabled(false);
            s->addChild(n);
            break;
        }
    }
    s->setMouseEnabled(false);
    return s;
}

/// Every word of the name fits a line of the field on its own, so the wrapping breaks only between
/// words (a word wider than the line is cut inside, with a hyphen).
bool wordsFit(const std::string& name, double size, double fieldWidth) {
    // The field's inner width less a pixel, so that rounding never turns the wrapping's choice.
    const double room = fieldWidth - 2 * 2 - 1;
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find(' ', start);
        if (end == std::string::npos) end = name.size();
        if (end > start) {
            auto word = ClipArt::text("", name.substr(start, end - start), size, 0, true, "left");
            if (word->textWidth() > room) return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

void GameLogoArt::draw(pf::MovieClip& mc, const std::string& game) {
    const uint32_t given = GameType::getIntGameColor(game);
    const uint32_t color = given ? given : ClipArt::INFO;
    // The badge is a child of its own, so that a screen may show the logo without it.
    auto plate = std::make_shared<pf::Shape>();
    plate->setName(PLATE);
    mc.addChild(plate);
    auto& g = plate->graphics();
    // Shadow, then the badge lit from the top, then a soft top sheen.
    g.beginFill(ClipArt::shade(color, 0.6));
    g.drawRoundRect(0, 8, W, H, R);
    g.endFill();
    pf::Matrix m;
    m.createGradientBox(W, H, M_PI / 2, 0, 0);
    g.beginGradientFill("linear", {ClipArt::shade(color, 1.18), color, ClipArt::shade(color, 0.82)},
                        {1, 1, 1}, {0, 140, 255}, m);
    g.drawRoundRect(0, 0, W, H, R);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.14);
    g.drawRoundRectComplex(8, 6, W - 16, H * 0.42, R / 2 - 4, R / 2 - 4, 14, 14);
    g.endFill();
    g.lineStyle(3, 0xFFFFFF, 0.55);
    g.drawRoundRect(6, 6, W - 12, H - 12, R - 12);
    g.lineStyle();

    auto art = emblem(familyOf(game), color);
    art->setX(98);
    art->setY(H / 2);
    mc.addChild(art);

    // The name in the language shown. Drawn in the base language, the screens' translation would swap
    // it afterwards for a text the fitting below never measured (English "Dominoes" is wider than
    // "Dominó" and broke inside the word).
    std::string name = ResourceBundle::getMessages()->getString(game);
    if (name.empty() || name == ResourceBundle::NO_HAVS) name = game;
    const double tx = 164, tw = W - tx - 16;
    // The name in two layers: a dark offset copy under the white one reads on every colour.
    double size = 40;
    auto fit = [&](uint32_t ink) {
        auto t = ClipArt::text("", name, size, ink, true, "center", tw, 150, true);
        t->setMouseEnabled(false);
        // The box hugs the lines, so the badge keeps its bounds whatever the name.
        t->setHeight(std::min(150.0, t->textHeight() + 6));
        return t;
    };
    auto top = fit(0xFFFFFF);
    while (size > MIN_NAME_SIZE && (top->textHeight() > 120 || !wordsFit(name, size, tw))) {
        size -= 2;
        top = fit(0xFFFFFF);
    }
    auto under = fit(ClipArt::shade(color, 0.45));
    const double ty = H / 2 - top->textHeight() / 2 - 4;
    under->setX(tx + 2);
    under->setY(ty + 3);
    top->setX(tx);
    top->setY(ty);
    mc.addChild(under);
    mc.addChild(top);
}

}  // namespace zt
