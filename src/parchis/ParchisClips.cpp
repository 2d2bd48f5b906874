#include "parchis/ParchisClips.h"

#include <cctype>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "graphics/table/ScorePanelSeats.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "parchis/ParchisBoardGeometry.h"
#include "parchis/ParchisDiceCorner.h"
#include "parchis/ParchisIdRotation.h"
#include "parchis/ParchisLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

const char* const COLOURS[4] = {"red", "yellow", "green", "blue"};

std::shared_ptr<Sprite> parchisMarker(const std::string& name, const Point& p) {
    auto m = std::make_shared<Sprite>();
    m->setName(name);
    m->setX(p.x);
    m->setY(p.y);
    m->setMouseEnabled(false);
    return m;
}

std::shared_ptr<Shape> disc(double cx, double cy, double r, uint32_t fill, uint32_t edge,
                            double edgeWidth = 2) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(edgeWidth, edge);
    s->graphics().beginFill(fill);
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<TextField> label(const std::string& name, const std::string& text, double size, double x,
                                 double y, double w, uint32_t colour = 0xFFFFFF,
                                 const std::string& align = "center") {
    auto t = ClipArt::text(name, text, size, colour, true, align, w, size * 1.6);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// The board of one frame: the arms' tiles, the safe tiles, the final rows and the corners in the
/// screen players' colours, the centre with the four goals.
std::shared_ptr<Sprite> boardArt(const ParchisLayout& l, const std::vector<std::string>& colours) {
    auto art = std::make_shared<Sprite>();
    const double T = l.tile, half = (1.5 + l.armLength()) * T;
    const Point c = l.centre;
    auto bg = std::make_shared<Shape>();
    auto& g = bg->graphics();
    g.lineStyle(3, 0x3E2A14);
    g.beginFill(0xFFF8E7);
    g.drawRoundRect(c.x - half - 6, c.y - half - 6, 2 * half + 12, 2 * half + 12, 24, 24);
    g.endFill();
    // Homes in each corner, in the colour of their screen player.
    for (int p = 1; p <= 4; ++p) {
        const Point corner = l.homeCorner(p);
        const double s = l.armLength() * T - 8;
        g.lineStyle(2, 0x3E2A14);
        g.beginFill(ParchisClips::colourOf(colours[static_cast<size_t>(p - 1)]), 0.85);
        g.drawRoundRect(corner.x - s / 2, corner.y - s / 2, s, s, 18, 18);
        g.endFill();
        g.lineStyle();
        g.beginFill(0xFFFFFF, 0.85);
        g.drawCircle(corner.x, corner.y, s * 0.36);
        g.endFill();
    }
    art->addChild(bg);
    // Tiles from the geometry of a board whose marks are the tiles' middles.
    ParchisBoardGeometry::Refs refs = l.refs();
    const Point o = l.pieceOffset();
    for (auto& r : refs.lanes) r = {r.x + o.x, r.y + o.y};
    const ParchisBoardGeometry geo(l.parchis, refs);
    auto tiles = std::make_shared<Shape>();
    auto& t = tiles->graphics();
    const int ring = geo.ringSize();
    for (int tile = 1; tile <= geo.lastTile(); ++tile) {
        if (geo.isFinalTile(tile)) continue;
        const double x = geo.calculateTileIdPieceX(tile, 0), y = geo.calculateTileIdPieceY(tile, 0);
        uint32_t fill = 0xFFFFFF;
        if (tile > ring) {
            // A final row takes its player's colour: rows follow the players 4, 3, 2, 1 in Parchís
            // and 2, 3, 4, 1 in Ludo.
            const int row = (tile - ring - 1) / (l.parchis ? 8 : 6);
            const int player = l.parchis ? 4 - row : (row + 1) % 4 + 1;
            fill = ParchisClips::colourOf(colours[static_cast<size_t>(player - 1)]);
        } else if (geo.isDoublePieceTile(tile)) {
            fill = 0xD7CCC8;
            for (int p = 1; p <= 4; ++p)
                if (geo.exitTile(p) == tile)
                    fill = ParchisClips::colourOf(colours[static_cast<size_t>(p - 1)]);
        }
        t.lineStyle(1.5, 0x5D4037);
        t.beginFill(fill, tile > ring ? 0.75 : 1);
        t.drawRect(x - T / 2, y - T / 2, T, T);
        t.endFill();
        if (geo.isDoublePieceTile(tile)) {
            t.lineStyle(1.5, 0x5D4037, 0.7);
            t.drawCircle(x, y, T * 0.3);
        }
    }
    // The centre: a triangle toward each arm, the colour of the goal on that side.
    const double h = 1.5 * T;
    struct Side {
        int player;
        double ax, ay, bx, by;
    };
    const int south = 1, west = 2, north = 3, east = 4;
    for (const Side& s : {Side{south, -h, h, h, h}, Side{west, -h, -h, -h, h}, Side{north, -h, -h, h, -h},
                          Side{east, h, -h, h, h}}) {
        t.lineStyle(1.5, 0x5D4037);
        t.beginFill(ParchisClips::colourOf(colours[static_cast<size_t>(s.player - 1)]), 0.9);
        t.moveTo(c.x, c.y);
        t.lineTo(c.x + s.ax, c.y + s.ay);
        t.lineTo(c.x + s.bx, c.y + s.by);
        t.lineTo(c.x, c.y);
        t.endFill();
    }
    art->addChild(tiles);
    return art;
}

/// The board clip: one frame per user colour (with "ludo_" in front on the Ludo board), the
/// corners, final rows and goals coloured for the screen players that colour gives.
MovieClipPtr board(const ParchisLayout& l) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(l.parchis ? "board" : "board_ludo");
    mc->setTotalFrames(4);
    for (int k = 0; k < 4; ++k) {
        const auto colours = ParchisIdRotation::colours(l.parchis, k);
        mc->addLabel((l.parchis ? "" : "ludo_") + colours[0], k + 1);
        mc->placeChild(boardArt(l, colours), k + 1, k + 1);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A piece's effects, each on the frames of its label up to the label's "_end": the capturing piece's
/// flash on the side it strikes, the captured piece's red ring thrown the other way, the goal's
/// sparkle toward the goal and the ring of a piece back in its house. Frame 1 is the piece at rest.
void addPieceEffects(MovieClip& mc, const Point& o, double r) {
    struct Effect {
        std::string label;
        double dx, dy;
        uint32_t colour;
        bool ring;
        double size;
    };
    std::vector<Effect> effects;
    const std::pair<const char*, Point> sides[] = {
        {"right", {1, 0}}, {"left", {-1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    for (const auto& [side, d] : sides) {
        std::string cap = side;
        cap[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cap[0])));
        effects.push_back({std::string("capture_") + side, d.x * r, d.y * r, 0xFFFFFF, false, r * 0.7});
        effects.push_back({"captured" + cap, -d.x * r * 0.5, -d.y * r * 0.5, 0xFF5252, true, r * 1.4});
        effects.push_back({"finalTile" + cap, d.x * r * 0.8, d.y * r * 0.8, 0xFFEB3B, false, r * 0.55});
    }
    effects.push_back({"respawn", 0, 0, 0xFFFFFF, true, r * 1.5});
    mc.setTotalFrames(1 + static_cast<int>(effects.size()) * ParchisClips::PIECE_EFFECT_FRAMES);
    int first = 2;
    for (const Effect& e : effects) {
        mc.addLabel(e.label, first);
        mc.addLabel(e.label + "_end", first + ParchisClips::PIECE_EFFECT_FRAMES - 1);
        auto s = std::make_shared<Shape>();
        if (e.ring) {
            s->graphics().lineStyle(3, e.colour, 0.9);
        } else {
            s->graphics().lineStyle(1.5, 0xFFFFFF, 0.9);
            s->graphics().beginFill(e.colour, 0.85);
        }
        s->graphics().drawCircle(o.x + e.dx, o.y + e.dy, e.size);
        if (!e.ring) s->graphics().endFill();
        mc.placeChild(s, first, first + ParchisClips::PIECE_EFFECT_FRAMES - 1);
        first += ParchisClips::PIECE_EFFECT_FRAMES;
    }
}

MovieClipPtr piece(const ParchisLayout& l, int player, int n) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("peca_p" + std::to_string(player) + std::to_string(n));
    const Point o = l.pieceOffset();
    const double r = l.parchis ? 11 : 10;
    auto peao = std::make_shared<MovieClip>();
    peao->setName("peao");
    peao->setTotalFrames(4);
    for (int k = 0; k < 4; ++k) {
        peao->addLabel(COLOURS[k], k + 1);
        auto s = std::make_shared<Sprite>();
        s->addChild(
            disc(o.x, o.y + 2, r, ClipArt::shade(ParchisClips::colourOf(COLOURS[k]), 0.6), 0x000000, 0));
        s->addChild(disc(o.x, o.y, r, ParchisClips::colourOf(COLOURS[k]), 0x212121));
        s->addChild(disc(o.x, o.y, r * 0.45, ClipArt::shade(ParchisClips::colourOf(COLOURS[k]), 1.25),
                         0xFFFFFF, 1.5));
        peao->placeChild(s, k + 1, k + 1);
    }
    peao->gotoAndStop(1);
    mc->addChild(peao);
    auto hit = ClipArt::hitbox(2 * r + 8, 2 * r + 8);
    hit->setX(o.x - r - 4);
    hit->setY(o.y - r - 4);
    mc->addChild(hit);
    mc->setMouseChildren(false);
    addPieceEffects(*mc, o, r);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr bigDice(double size) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("dado");
    // Faces 1..6, then the roll round the faces, then the five and the six that end a roll.
    mc->setTotalFrames(16);
    const int faceOf[16] = {1, 2, 3, 4, 5, 6, 3, 6, 2, 5, 1, 4, 2, 5, 3, 6};
    for (int f = 0; f < 16; ++f) {
        auto face = ParchisClips::dieFaces(size);
        face->gotoAndStop(faceOf[f]);
        mc->placeChild(face, f + 1, f + 1);
    }
    for (int f = 1; f <= 6; ++f) mc->addLabel("d" + std::to_string(f), f);
    mc->addLabel("animation", 7);
    mc->addLabel("animation5", 13);
    mc->addLabel("animation5_end", 14);
    mc->addLabel("animation6", 15);
    mc->addLabel("animation6_end", 16);
    std::weak_ptr<MovieClip> weak = mc;
    mc->addFrameScript(12, [weak] {
        if (auto m = weak.lock()) m->gotoAndPlay("animation");
    });
    mc->addFrameScript(14, [weak] {
        if (auto m = weak.lock()) m->gotoAndStop("d5");
    });
    mc->addFrameScript(16, [weak] {
        if (auto m = weak.lock()) m->gotoAndStop("d6");
    });
    mc->gotoAndStop("d6");
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr goButton(const Point& p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("botao_go");
    const char* frames[6] = {"dice_disabled", "dice_up", "dice_down", "go_disabled", "go_up", "go_down"};
    mc->setTotalFrames(6);
    for (int f = 0; f < 6; ++f) {
        mc->addLabel(frames[f], f + 1);
        const bool disabled = f % 3 == 0, down = f % 3 == 2, dice = f < 3;
        const uint32_t fill = disabled ? 0x9E9E9E : dice ? 0x2F80ED : 0x27AE60;
        auto face = std::make_shared<Sprite>();
        face->addChild(disc(0, down ? 3 : 0, 44, down ? ClipArt::shade(fill, 0.8) : fill, 0xFFFFFF, 4));
        if (dice) {
            auto die = ParchisClips::dieFaces(40);
            die->gotoAndStop("d5");
            die->setX(-20);
            die->setY(-20 + (down ? 3 : 0));
            face->addChild(die);
        } else {
            face->addChild(label("go", "GO", 30, -44, -24 + (down ? 3 : 0), 88));
        }
        mc->placeChild(face, f + 1, f + 1);
    }
    mc->gotoAndStop("dice_disabled");
    mc->setX(p.x);
    mc->setY(p.y);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

MovieClipPtr arrowButton(const std::string& name, bool right, const Point& p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(3);
    const char* frames[3] = {"disabled", "up", "down"};
    for (int f = 0; f < 3; ++f) {
        mc->addLabel(frames[f], f + 1);
        const uint32_t fill = f == 0 ? 0x9E9E9E : f == 1 ? 0xF2994A : 0xC77A30;
        auto face = std::make_shared<Sprite>();
        face->addChild(disc(0, 0, 26, fill, 0xFFFFFF, 3));
        const double s = right ? 1 : -1;
        face->addChild(ClipArt::chevron(5, 0xFFFFFF, -6 * s, -11, 6 * s, 0, -6 * s, 11));
        mc->placeChild(face, f + 1, f + 1);
    }
    mc->addChild(ClipArt::hitbox(60, 60));
    mc->getChildByName("hitbox")->setX(-30);
    mc->getChildByName("hitbox")->setY(-30);
    mc->gotoAndStop("disabled");
    mc->setX(p.x);
    mc->setY(p.y);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

/// A destination mark, drawn round its origin: the screen puts it on the middle of a tile.
MovieClipPtr tileMark(const std::string& name, double w, double h, uint32_t colour, bool horizontal) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, colour);
    s->graphics().beginFill(colour, 0.25);
    const double ww = horizontal ? w : h, hh = horizontal ? h : w;
    s->graphics().drawRoundRect(-ww / 2, -hh / 2, ww, hh, 8, 8);
    s->graphics().endFill();
    mc->addChild(s);
    mc->setVisible(false);
    return mc;
}

constexpr double PI = 3.14159265358979;

/// A dot of the path to the destination: it swells and brightens over its last twenty frames, so
/// dots started five frames apart send a pulse along the path.
MovieClipPtr pathDot(const std::string& name, uint32_t colour) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(60);
    auto dot = disc(0, 0, 4, colour, 0xFFFFFF, 1.5);
    mc->placeChild(dot, 1, 60);
    for (int f = 1; f <= 60; ++f) {
        const double bump = f > 40 ? std::sin(PI * (f - 40) / 20.0) : 0;
        mc->setKeyframe(dot.get(), f,
                        {.scaleX = 1 + 0.6 * bump, .scaleY = 1 + 0.6 * bump, .alpha = 0.6 + 0.4 * bump});
    }
    mc->setVisible(false);
    mc->setMouseEnabled(false);
    mc->stop();
    return mc;
}

/// The arrow over the selected piece: it bobs up and down, and the tenth time it reaches frame 24 it
/// stops; the count is never reset, so played again later it runs until it is stopped.
MovieClipPtr selectionArrow() {
    auto arrow = std::make_shared<MovieClip>();
    arrow->setName("selection_seta");
    arrow->setTotalFrames(30);
    auto art = std::make_shared<Shape>();
    art->graphics().lineStyle(2, 0x5D4037);
    art->graphics().beginFill(0xFFEB3B);
    art->graphics().moveTo(-9, -12);
    art->graphics().lineTo(9, -12);
    art->graphics().lineTo(0, 0);
    art->graphics().lineTo(-9, -12);
    art->graphics().endFill();
    arrow->placeChild(art, 1, 30);
    for (int f = 1; f <= 30; ++f)
        arrow->setKeyframe(art.get(), f, {.y = -5 * std::sin(2 * PI * (f - 1) / 30.0)});
    auto count = std::make_shared<int>(0);
    std::weak_ptr<MovieClip> weak = arrow;
    arrow->addFrameScript(24, [weak, count] {
        if (++*count == 10)
            if (auto a = weak.lock()) a->stop();
    });
    arrow->gotoAndStop(1);
    arrow->setVisible(false);
    arrow->setMouseEnabled(false);
    return arrow;
}

/// The ball under the selected piece: it breathes while it plays.
MovieClipPtr selectionBall() {
    auto ball = std::make_shared<MovieClip>();
    ball->setName("selection_bola");
    ball->setTotalFrames(30);
    auto art = std::make_shared<Shape>();
    art->graphics().beginFill(0xFFEB3B, 0.7);
    art->graphics().drawEllipse(-14, -6, 28, 12);
    art->graphics().endFill();
    ball->placeChild(art, 1, 30);
    for (int f = 1; f <= 30; ++f) {
        const double s = 1 + 0.15 * std::sin(2 * PI * (f - 1) / 30.0);
        ball->setKeyframe(art.get(), f, {.scaleX = s, .scaleY = s});
    }
    ball->gotoAndStop(1);
    ball->setVisible(false);
    ball->setMouseEnabled(false);
    return ball;
}

/// The frames on which the clip stops, and those on which it stops and hides.
void stopsAndHides(const MovieClipPtr& mc, std::initializer_list<int> stops,
                   std::initializer_list<int> hides) {
    std::weak_ptr<MovieClip> weak = mc;
    for (int f : stops)
        mc->addFrameScript(f, [weak] {
            if (auto m = weak.lock()) m->stop();
        });
    for (int f : hides)
        mc->addFrameScript(f, [weak] {
            if (auto m = weak.lock()) {
                m->stop();
                m->setVisible(false);
            }
        });
}

/// A part placed at p, hidden and deaf to touches until the screen uses it.
MovieClipPtr placedHidden(const MovieClipPtr& mc, const Point& p) {
    mc->setX(p.x);
    mc->setY(p.y);
    mc->setVisible(false);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The small dice at a seat: the die face "dado" and the +10 and +20 signs.
MovieClipPtr seatDice(const std::string& seat, const Point& p) {
    auto mc = std::make_shared<ParchisDiceCorner>(seat, 36);
    mc->placeChild(label("plus10", "+10", 24, -40, -20, 80, 0xFFE082), 2, 20);
    mc->placeChild(label("plus20", "+20", 24, -40, -20, 80, 0xFFE082), 22, 40);
    mc->gotoAndStop(1);
    return placedHidden(mc, p);
}

/// Half of a circle's outline or disc, from the top (−90°) round the right side to the bottom; the
/// left half is the same turned by 180°.
void rightHalf(Graphics& g, double radius, bool disc) {
    constexpr double pi = 3.14159265358979;
    constexpr int steps = 24;
    if (disc) g.moveTo(0, 0);
    for (int i = 0; i <= steps; ++i) {
        const double a = -pi / 2 + pi * i / steps;
        const double x = radius * std::cos(a), y = radius * std::sin(a);
        if (i == 0 && !disc)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
    if (disc) g.lineTo(0, 0);
}

/// A seat's turn ring round its avatar: a faint full ring under two bright halves, each half masked
/// by a half disc whose turn uncovers less of it, so the bright ring wears away as the turn's time
/// runs (the right half first, then the left).
MovieClipPtr turnRing(const std::string& seat, const Point& p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("current_" + seat);
    for (const char* part : {"background", "circle_left", "circle_right"}) {
        const std::string name = part;
        auto c = std::make_shared<MovieClip>();
        c->setName(name);
        c->setTotalFrames(3);
        c->addLabel("play", 1);
        c->addLabel("showing", 2);
        c->addLabel("hide", 3);
        auto s = std::make_shared<Shape>();
        if (name == "background") {
            s->graphics().lineStyle(10, 0x000000, 0.3);
            s->graphics().drawCircle(0, 0, 58);
        } else {
            s->graphics().lineStyle(6, 0xFFD54F, 1);
            rightHalf(s->graphics(), 58, false);
            if (name == "circle_left") s->setRotation(180);
        }
        c->placeChild(s, 1, 2);
        c->gotoAndStop(1);
        mc->addChild(c);
    }
    for (const char* name : {"mask_right", "mask_left"}) {
        auto mask = std::make_shared<Shape>();
        mask->setName(name);
        mask->graphics().beginFill(0xFFFFFF);
        rightHalf(mask->graphics(), 66, true);
        mask->graphics().endFill();
        if (std::string(name) == "mask_left") mask->setRotation(180);
        mc->addChild(mask);
        if (auto half = std::dynamic_pointer_cast<MovieClip>(
                mc->getChildByName(std::string(name) == "mask_right" ? "circle_right" : "circle_left")))
            half->setMask(mask);
    }
    return placedHidden(mc, p);
}

MovieClipPtr twoLabelClip(const std::string& name, const std::string& show, const std::string& hide,
                          const DisplayObjectPtr& art, const Point& p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(20);
    mc->addLabel(show, 1);
    mc->addLabel(hide, 11);
    mc->placeChild(art, 1, 19);
    stopsAndHides(mc, {10}, {20});
    mc->gotoAndStop(1);
    return placedHidden(mc, p);
}

MovieClipPtr hintBubble(const ParchisLayout& l) {
    const bool landscape = l.landscape;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("hint_msg");
    mc->setTotalFrames(4);
    const char* frames[4] = {"land_2lines", "land_3lines", "port_2lines", "port_3lines"};
    // Drawn so that the bubble rests over the two top homes when the clip's y is the resting height
    // the screen slides it to: the user's home is always at the bottom, and the hints (roll to leave
    // home, play again, the bonus moves) are about his own pieces, which it must not hide.
    const double restY = landscape ? ParchisClips::HINT_REST_Y_LANDSCAPE : ParchisClips::HINT_REST_Y_PORTRAIT;
    // Player 3's home is a top one on both boards.
    const double w = landscape ? 560 : 600, baseY = l.homeCorner(3).y - restY;
    for (int f = 0; f < 4; ++f) {
        mc->addLabel(frames[f], f + 1);
        const double h = f % 2 == 0 ? 64 : 88;
        auto s = ClipArt::roundRect(w, h, 18, 0x263238, 0.92);
        s->setX(l.centre.x - w / 2);
        s->setY(baseY - h / 2);
        mc->placeChild(s, f + 1, f + 1);
    }
    auto msg = ClipArt::text("msg", "", 20, 0xFFFFFF, true, "center", w - 30, 80, true);
    msg->setX(l.centre.x - (w - 30) / 2);
    msg->setY(baseY - 30);
    msg->setMouseEnabled(false);
    mc->addChild(msg);
    mc->gotoAndStop(1);
    mc->setVisible(false);
    return mc;
}

}  // namespace

uint32_t ParchisClips::colourOf(const std::string& name) {
    if (name == "red") return RED;
    if (name == "yellow") return YELLOW;
    if (name == "green") return GREEN;
    return BLUE;
}

MovieClipPtr ParchisClips::dieFaces(double size) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(6);
    for (int f = 1; f <= 6; ++f) {
        mc->addLabel("d" + std::to_string(f), f);
        auto face = std::make_shared<Shape>();
        auto& g = face->graphics();
        g.lineStyle(2, 0x424242);
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(0, 0, size, size, size / 4, size / 4);
        g.endFill();
        ClipArt::dominoPips(g, f, 0, 0, size, 0x212121);
        mc->placeChild(face, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

void ParchisClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("ParchisScreen",
                                    [] { return parchisScreen(Screen::isLandscape(), true); });
        ClipLibrary::registerSymbol("ParchisMatchScreen", [] { return matchScreen(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr ParchisClips::parchisScreen(bool landscape, bool parchis) {
    const ParchisLayout l = ParchisLayout::of(parchis, landscape);
    auto mc = std::make_shared<SymbolClip>("ParchisScreen");
    mc->setName("ParchisScreen");
    const std::vector<std::string> seats = {"A", "B", "C", "D"};
    TableClipAssembly::fill(*mc, seats, landscape, [&](const std::string& seat) { return l.seat(seat); });
    mc->addLabel("ludo_landscape", 1);
    mc->addLabel("ludo_portrait", 2);
    auto b = board(l);
    mc->addChildAt(b, 1);
    // The hidden marks the geometry reads.
    const auto refs = l.refs();
    for (int k = 0; k < 8; ++k)
        mc->addChild(parchisMarker("peca_ref_x" + std::to_string(k + 1), refs.lanes[static_cast<size_t>(k)]));
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 4; ++n) {
            const std::string id = std::to_string(p) + std::to_string(n);
            mc->addChild(parchisMarker("peca_ref_f" + id,
                                       refs.goals[static_cast<size_t>(p - 1)][static_cast<size_t>(n - 1)]));
            mc->addChild(parchisMarker("peca_ref_p" + id, l.home(p, n)));
        }
    const double T = l.tile;
    mc->addChild(tileMark("selecao_casa_h", T + 4, T + 4, 0xFFEB3B, true));
    mc->addChild(tileMark("selecao_casa_v", T + 4, T + 4, 0xFFEB3B, false));
    mc->addChild(tileMark("selecao_casa_verm_h", T + 4, T + 4, 0xE53935, true));
    mc->addChild(tileMark("selecao_casa_verm_v", T + 4, T + 4, 0xE53935, false));
    for (int i = 1; i <= 20; ++i) {
        mc->addChild(pathDot("aerobola" + std::to_string(i), 0xFFEB3B));
        mc->addChild(pathDot("aerobola_verm" + std::to_string(i), 0xE53935));
    }
    mc->addChild(selectionBall());
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 4; ++n) mc->addChild(piece(l, p, n));
    mc->addChild(selectionArrow());

    for (const auto& seat : seats) {
        const std::string s(1, static_cast<char>(seat[0] - 'A' + 'a'));
        const Point p = l.seat(seat);
        const Point corner = l.homeCorner(seat[0] - 'A' + 1);
        const double toward = p.x < l.centre.x ? 1 : -1;
        mc->addChild(parchisMarker("avatar_game_" + s, p));
        auto glow = std::make_shared<Sprite>();
        glow->addChild(disc(0, 0, 62, 0xFFF59D, 0xFFF59D, 0));
        glow->getChildAt(0)->setAlpha(0.35);
        mc->addChildAt(twoLabelClip("brilho_avatar_" + s, "play", "hide", glow, p), 1);
        mc->addChild(turnRing(s, p));
        mc->addChild(parchisMarker("dado_" + s, {corner.x - 28, corner.y - 28}));
        const Point diceAt{p.x + toward * 90, p.y + 10};
        mc->addChild(seatDice(s, diceAt));
        mc->addChild(twoLabelClip("animacao_mais1_" + s, "animShow", "animHide",
                                  label("plus1", "+1", 26, -30, -18, 60, 0xFFE082),
                                  {diceAt.x, diceAt.y - 40}));
        mc->addChild(label("player_name_" + s, "", 18, p.x - 90, p.y + 60, 180));
        mc->addChild(label("extraplaystext_" + s, "", 16, p.x - 90, p.y + 86, 180, 0xFFE082));
    }
    mc->addChild(bigDice(56));
    auto tap = std::make_shared<Sprite>();
    tap->setName("dado_event");
    tap->addChild(ClipArt::hitbox(64, 64));
    tap->getChildAt(0)->setX(-4);
    tap->getChildAt(0)->setY(-4);
    // Only the user throws: the tap area lies over the user's resting place of the die.
    const Point userCorner = l.homeCorner(1);
    tap->setX(userCorner.x - 28);
    tap->setY(userCorner.y - 28);
    mc->addChild(tap);
    mc->addChild(goButton(l.goButton()));
    mc->addChild(arrowButton("botao_seta_left", false, l.arrow(false)));
    mc->addChild(arrowButton("botao_seta_right", true, l.arrow(true)));
    mc->addChild(ParchisClips::bonusPopUp());
    mc->addChild(ParchisClips::fireworks());
    mc->addChild(hintBubble(l));
    // The standard table's strip, scoreboard and chat stay on top.
    for (const char* top : {"errorMessage", "chat", "scoreboard"})
        if (auto o = mc->getChildByName(top)) mc->addChild(o);
    return mc;
}

MovieClipPtr ParchisClips::fireworks() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("fogos");
    constexpr int SPARKS = 12;
    const int span = FIREWORKS_FRAMES + 1;
    mc->setTotalFrames(1 + span * 8);
    int first = 2;
    for (const char* shape : {"H", "V"})
        for (const char* colour : COLOURS) {
            const std::string name = std::string(colour) + shape;
            const bool sideways = std::string(shape) == "H";
            mc->addLabel(name, first);
            mc->addLabel(name + "_end", first + FIREWORKS_FRAMES - 1);
            // Two rings of sparks fly out from the centre, slow down and fade on the last frames;
            // every other spark is white so that the burst reads on a board of the same colour.
            for (int f = 0; f < FIREWORKS_FRAMES; ++f) {
                const double t = static_cast<double>(f + 1) / FIREWORKS_FRAMES;
                const double reach = 70 * (1 - (1 - t) * (1 - t));
                auto burst = std::make_shared<Sprite>();
                for (int ring = 0; ring < 2; ++ring)
                    for (int i = 0; i < SPARKS; ++i) {
                        const double a = (i + 0.5 * ring) * 2 * 3.14159265358979 / SPARKS;
                        const double r = reach * (ring ? 0.55 : 1);
                        const double rx = r * (sideways ? 1.5 : 0.7), ry = r * (sideways ? 0.7 : 1.5);
                        const uint32_t fill = (i + ring) % 2 ? 0xFFFFFF : colourOf(colour);
                        burst->addChild(disc(std::cos(a) * rx, std::sin(a) * ry, (ring ? 6 : 9) - 4 * t, fill,
                                             0x000000, 0.5));
                    }
                if (t > 0.75) burst->setAlpha(1 - (t - 0.75) / 0.25 * 0.8);
                mc->placeChild(burst, first + f, first + f);
            }
            first += span;
        }
    mc->gotoAndStop(1);
    return placedHidden(mc, {0, 0});
}

MovieClipPtr ParchisClips::bonusPopUp() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("microparadinha");
    struct Show {
        const char* label;
        const char* text;
        uint32_t colour;
    };
    // Each show rises a little and fades on its last frames; the frame after each "_end" is empty.
    const Show shows[] = {{"parchis10", "+10", 0xFFEB3B},
                          {"parchis20", "+20", 0xFFEB3B},
                          {"capturaInimiga", "\u00D7", 0xFF5252},
                          {"ludoExtra", "+1", 0xFFEB3B},
                          {"ludoCaptura", "+1", 0xFFEB3B}};
    const int span = POP_UP_FRAMES + 1;
    mc->setTotalFrames(1 + span * static_cast<int>(std::size(shows)));
    int first = 2;
    for (const Show& show : shows) {
        mc->addLabel(show.label, first);
        mc->addLabel(std::string(show.label) + "_end", first + POP_UP_FRAMES - 1);
        for (int f = 0; f < POP_UP_FRAMES; ++f) {
            auto t = label("text", show.text, 24, -40, -16 - 1.5 * f, 80, show.colour);
            const int fadeFrom = POP_UP_FRAMES - 5;
            if (f > fadeFrom) t->setAlpha(1 - 0.18 * (f - fadeFrom));
            mc->placeChild(t, first + f, first + f);
        }
        first += span;
    }
    mc->gotoAndStop(1);
    return placedHidden(mc, {0, 0});
}

MovieClipPtr ParchisClips::matchScreen() {
    auto mc = std::make_shared<SymbolClip>("ParchisMatchScreen");
    mc->setName("ParchisMatchScreen");
    const double w = 540, h = 240;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    // A column a seat: its picture and name over its total.
    const char* seats[] = {"A", "B", "C", "D"};
    const char* sides[] = {"south", "west", "north", "east"};
    for (int i = 0; i < 4; ++i) {
        const double x = -w / 2 + 75 + i * 130;
        auto group = ScorePanelSeats::makeGroup(seats[i], 14, 120);
        group->setX(x);
        group->setY(-h / 2 + 60);
        mc->addChild(group);
        auto total =
            ClipArt::text(std::string(sides[i]) + "Total", "", 26, 0x24344D, true, "center", 120, 42);
        total->setX(x - 60);
        total->setY(50);
        total->setMouseEnabled(false);
        mc->addChild(total);
    }
    return mc;
}

}  // namespace zt
