// The checkers, destination markers and dice of the backgammon table.
#include <cmath>

#include "backgammon/BackgammonClips.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

// The palette index must be 0 to 3 and follows the order of COLOURS, because checker uses one
// index for both; reordering either table alone would give a colour name the wrong fill.
uint32_t faceColour(int palette) {
    static constexpr uint32_t colours[4] = {0x2B2B2E, 0xF3EFE4, 0x6E3F1E, 0xE6CB97};
    return colours[palette];
}

std::shared_ptr<Shape> disc(double r, uint32_t fill, uint32_t rim, double rimWidth = 2) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(rimWidth, rim);
    s->graphics().beginFill(fill);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    // The fill is closed by now, so this second circle is only a line, at 62 percent of the
    // radius.
    s->graphics().lineStyle(1.5, ClipArt::shade(fill, 0.8));
    s->graphics().drawCircle(0, 0, r * 0.62);
    return s;
}

std::shared_ptr<Shape> sideView(double r, uint32_t fill) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(1.5, ClipArt::shade(fill, 0.6));
    s->graphics().beginFill(fill);
    // Centred on the origin and as wide as the disc, but about a quarter of its height: r = 20
    // gives 40 by 10.4.
    s->graphics().drawRoundRect(-r, -r * 0.26, 2 * r, r * 0.52, r * 0.3);
    s->graphics().endFill();
    return s;
}

/// The top view that flips to the side view when played from its frame 2, and stops there.
MovieClipPtr flipClip(const std::string& colour, double r, uint32_t fill) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("peca_" + colour);
    mc->setTotalFrames(6);
    auto top = disc(r, fill, ClipArt::shade(fill, 0.55));
    mc->placeChild(top, 1, 5);
    // Frames 2 to 5 squash the disc to 0.8, 0.6, 0.4 and 0.2 of its height, which leads into the
    // side view on frame 6, itself 0.26 of the disc's height.
    for (int f = 2; f <= 5; ++f) mc->setKeyframe(top.get(), f, {.scaleY = 1 - 0.2 * (f - 1)});
    mc->placeChild(sideView(r, fill), 6, 6);
    // The scripts capture a raw pointer, since a shared one held by the clip's own script would
    // keep the clip alive for good. The other builders do the same.
    MovieClip* self = mc.get();
    mc->addFrameScript(1, [self] { self->stop(); });
    mc->addFrameScript(6, [self] { self->stop(); });
    mc->setMouseEnabled(false);
    return mc;
}

std::shared_ptr<TextField> numberText(double size) {
    auto t = ClipArt::text("numero", "", size, 0xFFFFFF, true, "center", 52, size * 1.4);
    t->setMouseEnabled(false);
    return t;
}

// value is both the row and the number of spots read from it, so it must lie in 0 to 6. Spots are
// scaled by half * 0.5: a die 40 wide passes half = 20, which puts pips 10 from the middle with
// radius 3.4.
void drawPips(Graphics& g, int value, double half) {
    static constexpr int spots[7][7][2] = {{},
                                           {{0, 0}},
                                           {{-1, -1}, {1, 1}},
                                           {{-1, -1}, {0, 0}, {1, 1}},
                                           {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                           {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                           {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    g.beginFill(0x1E2A3A);
    for (int i = 0; i < value; ++i)
        g.drawCircle(spots[value][i][0] * half * 0.5, spots[value][i][1] * half * 0.5, half * 0.17);
    g.endFill();
}

std::shared_ptr<Shape> dieFace(int value, double side, double rotation = 0) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(2, 0xB9B4A8);
    s->graphics().beginFill(0xFFFDF6);
    s->graphics().drawRoundRect(-side / 2, -side / 2, side, side, side * 0.24);
    s->graphics().endFill();
    drawPips(s->graphics(), value, side / 2);
    // The face is drawn around the origin, so the rotation turns it about its middle.
    s->setRotation(rotation);
    return s;
}

}  // namespace

// The twelve frames form three runs of four, one frame per palette in each: side view on 1 to 4,
// flip clip on 5 to 8, lit disc on 9 to 12. Palette 2 therefore has its labels on frames 3, 7 and
// 11.
MovieClipPtr BackgammonClips::checker(const std::string& name, double r) {
    auto mc = std::make_shared<SymbolClip>("BackgammonPiece");
    mc->setName(name);
    mc->setTotalFrames(12);
    // The shadow lies under the top views.
    auto shadow = std::make_shared<Shape>();
    shadow->setName("sombra");
    shadow->graphics().beginFill(0x000000, 0.25);
    shadow->graphics().drawEllipse(-r + 3, -r + 5, 2 * r, 2 * r);
    shadow->graphics().endFill();
    mc->placeChild(shadow, 5, 12);
    for (int p = 0; p < 4; ++p) {
        const std::string colour = COLOURS[p];
        const uint32_t fill = faceColour(p);
        mc->addLabel(colour + "_lado", 1 + p);
        mc->addLabel(colour + "_cima", 5 + p);
        mc->addLabel(colour + "_cima2", 9 + p);
        mc->placeChild(sideView(r, fill), 1 + p, 1 + p);
        mc->placeChild(flipClip(colour, r, fill), 5 + p, 5 + p);
        auto lit = disc(r, fill, 0xFFC83D, 4);
        mc->placeChild(lit, 9 + p, 9 + p);
    }
    auto hit = ClipArt::hitbox(r * 1.6, r * 1.6);
    // The box is 1.6 r wide, so moving it back by 0.8 r centres it on the checker.
    hit->setX(-r * 0.8);
    hit->setY(-r * 0.8);
    mc->addChild(hit);
    MovieClip* self = mc.get();
    // Only frame 1 stops by itself. Playing on from another frame would run through the other
    // colours, so a look has to be reached with gotoAndStop.
    mc->addFrameScript(1, [self] { self->stop(); });
    mc->gotoAndStop(1);
    return mc;
}

// kind is compared with exact words: "invalido" selects its own symbol and the shaking timeline,
// and anything but "highlight" or "captura" takes the red colour. The name joins kind and number,
// as in captura2.
MovieClipPtr BackgammonClips::marker(const std::string& kind, int number, double r) {
    auto mc = std::make_shared<SymbolClip>(kind == "invalido" ? "BackgammonInvalid" : "BackgammonTarget");
    mc->setName(kind + std::to_string(number));
    const uint32_t colour = kind == "highlight" ? 0xF1DDB0 : kind == "captura" ? 0xFF9A3C : 0xE2453C;
    auto ring = std::make_shared<Shape>();
    ring->setName("contorno");
    // A dark, nearly solid disc: its number reads where it lands on a stack of light checkers too.
    ring->graphics().beginFill(ClipArt::shade(colour, 0.45), 0.92);
    ring->graphics().drawCircle(0, 0, r);
    ring->graphics().endFill();
    auto outline = std::make_shared<Shape>();
    outline->setName("contorno2");
    outline->graphics().lineStyle(3, colour);
    outline->graphics().drawCircle(0, 0, r);
    auto hit = ClipArt::hitbox(r * 1.6, r * 1.6);
    hit->setX(-r * 0.8);
    hit->setY(-r * 0.8);
    auto label = numberText(r * 0.75);
    // Half of the 52 wide box that numberText makes, so the centred number sits over the middle of
    // the disc.
    label->setX(-26);
    label->setY(-r * 0.55);
    if (kind == "invalido") {
        // Shaking the number: it rests on frame 1 and comes back there after frame 8. The disc is on the
        // timeline too, placed first, so that the number stands above it on every frame.
        static constexpr double offsets[8][2] = {{-25, -16}, {-24, -15}, {-24, -15}, {-23, -14},
                                                 {-25, -15}, {-26, -12}, {-21, -12}, {-26, -12}};
        mc->setTotalFrames(8);
        for (const auto& part : {DisplayObjectPtr(ring), DisplayObjectPtr(outline), DisplayObjectPtr(hit)})
            mc->placeChild(part, 1, 8);
        mc->placeChild(label, 1, 8);
        // Offsets count relative to frame 1 and are added to the label's resting place. Frame 1
        // gives x = -25 + 25 - 26 = -26, the position set above; frame 7 gives x = -22 and a y
        // that is 4 lower on the screen.
        for (int f = 1; f <= 8; ++f)
            mc->setKeyframe(label.get(), f,
                            {.x = offsets[f - 1][0] + 25 - 26, .y = offsets[f - 1][1] + 16 - r * 0.55});
        MovieClip* self = mc.get();
        mc->addFrameScript(1, [self] { self->stop(); });
        mc->addFrameScript(8, [self] { self->gotoAndStop(1); });
        mc->gotoAndStop(1);
    } else {
        for (const auto& part : {DisplayObjectPtr(ring), DisplayObjectPtr(outline), DisplayObjectPtr(hit)})
            mc->addChild(part);
        mc->addChild(label);
        mc->setHitArea(hit);
    }
    return mc;
}

MovieClipPtr BackgammonClips::selectionRing(double r) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("selected");
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(4, 0x49D3FF);
    // The 4 wide line on radius r + 3 covers r + 1 to r + 5, so it begins where the 2 wide rim of
    // a plain disc ends.
    ring->graphics().drawCircle(0, 0, r + 3);
    mc->addChild(ring);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr BackgammonClips::die(const std::string& name) {
    constexpr double side = 40;
    auto mc = std::make_shared<SymbolClip>("BackgammonDie");
    mc->setName(name);
    mc->setTotalFrames(14);
    for (int v = 1; v <= 6; ++v) {
        mc->addLabel("d" + std::to_string(v), v);
        mc->placeChild(dieFace(v, side), v, v);
    }
    mc->addLabel("animation", 7);
    // The tumble shows 6, 5, 4, 3, 2, 1, 6, 5, each turned 45 degrees further; frame 7 gives 35 %
    // 6 + 1 = 6. It ends on the same face whatever was thrown, so the thrown value must then be
    // selected by its own label.
    for (int f = 7; f <= 14; ++f) mc->placeChild(dieFace((f * 5) % 6 + 1, side, (f - 7) * 45.0), f, f);
    auto glow = std::make_shared<MovieClip>();
    glow->setName("highlight");
    glow->setTotalFrames(20);
    auto halo = std::make_shared<Shape>();
    halo->graphics().lineStyle(4, 0xFFE066, 0.9);
    halo->graphics().drawRoundRect(-side / 2 - 5, -side / 2 - 5, side + 10, side + 10, 14);
    glow->placeChild(halo, 1, 20);
    // The halo falls from 0.935 on frame 1 to 0.35 on frame 10 and climbs to 1 on frame 20. No
    // script stops it, so it pulses in a loop once made visible.
    for (int f = 1; f <= 20; ++f)
        glow->setKeyframe(halo.get(), f, {.alpha = 0.35 + 0.65 * std::abs(10 - f) / 10.0});
    glow->setMouseEnabled(false);
    glow->setVisible(false);
    mc->addChild(glow);
    auto hit = ClipArt::hitbox(side + 16, side + 16);
    hit->setX(-side / 2 - 8);
    hit->setY(-side / 2 - 8);
    mc->addChild(hit);
    MovieClip* self = mc.get();
    for (int v = 1; v <= 6; ++v) mc->addFrameScript(v, [self] { self->stop(); });
    mc->addFrameScript(14, [self] { self->stop(); });
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr BackgammonClips::useCounter(const std::string& name) {
    auto mc = std::make_shared<SymbolClip>("BackgammonDiceUses");
    mc->setName(name);
    mc->setTotalFrames(16);
    auto chip = [](const std::string& text, double alpha) {
        auto s = std::make_shared<Sprite>();
        s->addChild(ClipArt::roundRect(30, 20, 10, 0x1E2A3A, 0.85 * alpha));
        auto t = ClipArt::text("uses", text, 14, 0xFFFFFF, true, "center", 30, 20);
        t->setAlpha(alpha);
        s->addChild(t);
        s->setMouseEnabled(false);
        s->setMouseChildren(false);
        return s;
    };
    // Each segment takes four frames: first on the opening two, last on the closing two, and a
    // stop on the fourth. out2 thus shows x2 on 9 and 10, then x1 on 11 and 12. Starts must stay
    // four apart within the 16 frames, or segments would overlap.
    const struct {
        const char* label;
        int from;
        const char* first;
        const char* last;
    } segments[] = {
        {"in1", 1, "x1", "x1"}, {"in2", 5, "x2", "x2"}, {"out2", 9, "x2", "x1"}, {"out1", 13, "x1", ""}};
    MovieClip* self = mc.get();
    for (const auto& s : segments) {
        mc->addLabel(s.label, s.from);
        mc->placeChild(chip(s.first, 1), s.from, s.from + 1);
        // A segment with an empty last text gets no chip on its closing frames.
        if (*s.last) mc->placeChild(chip(s.last, 1), s.from + 2, s.from + 3);
        mc->addFrameScript(s.from + 3, [self] { self->stop(); });
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr BackgammonClips::stars() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("stars");
    mc->setTotalFrames(12);
    mc->addLabel("invisible", 1);
    auto burst = std::make_shared<Shape>();
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        burst->graphics().beginFill(0xFFD23F);
        burst->graphics().drawCircle(std::cos(a) * 26, std::sin(a) * 26, 5);
        burst->graphics().endFill();
    }
    mc->placeChild(burst, 2, 12);
    // From frame 2 to 12 the burst grows from 0.66 to 1.46 and fades from 1 to 0, so nothing
    // visible is cut off when frame 12 returns the clip to the empty frame 1.
    for (int f = 2; f <= 12; ++f)
        mc->setKeyframe(burst.get(), f,
                        {.scaleX = 0.5 + f * 0.08, .scaleY = 0.5 + f * 0.08, .alpha = 1 - (f - 2) / 10.0});
    MovieClip* self = mc.get();
    mc->addFrameScript(1, [self] { self->stop(); });
    mc->addFrameScript(12, [self] { self->gotoAndStop("invisible"); });
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

// The panel, dice and texts have no frame ranges on this clip, so its ten frames only measure time
// between the stops on 1 and 10. Each small die and text is a clip with its own timeline, set
// separately through its name.
MovieClipPtr BackgammonClips::doublesMessage() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("equal_dice_message");
    mc->setTotalFrames(10);
    mc->addChild(ClipArt::roundRect(200, 96, 18, 0x1E2A3A, 0.88));
    for (int n = 1; n <= 2; ++n) {
        auto small = std::make_shared<MovieClip>();
        small->setName("dadinho" + std::to_string(n));
        small->setTotalFrames(6);
        for (int v = 1; v <= 6; ++v) small->placeChild(dieFace(v, 28), v, v);
        MovieClip* s = small.get();
        for (int v = 1; v <= 6; ++v) small->addFrameScript(v, [s] { s->stop(); });
        // 70 and 130 lie 30 to either side of 100, the middle of the 200 wide panel.
        small->setX(n == 1 ? 70 : 130);
        small->setY(64);
        mc->addChild(small);
    }
    for (int n = 1; n <= 2; ++n) {
        auto text = std::make_shared<MovieClip>();
        text->setName("texto" + std::to_string(n));
        // Each row becomes one frame, in table order. A further language also needs the frame
        // total and the script loop below raised from 5. Until a label is selected, the first row
        // shows.
        const struct {
            const char* locale;
            const char* line;
        } lines[] = {{"_pt_BR", n == 1 ? "Dados iguais!" : "Jogue 4 vezes"},
                     {"_en_US", n == 1 ? "Doubles!" : "Play 4 times"},
                     {"_es_ES", n == 1 ? "¡Dobles!" : "Juega 4 veces"},
                     {"_it_IT", n == 1 ? "Doppio!" : "Gioca 4 volte"},
                     {"_fr_FR", n == 1 ? "Doubles !" : "Jouez 4 fois"}};
        text->setTotalFrames(5);
        int f = 1;
        for (const auto& l : lines) {
            text->addLabel(l.locale, f);
            auto t = ClipArt::text("line", l.line, n == 1 ? 20 : 15, 0xFFFFFF, true, "center", 200, 26);
            text->placeChild(t, f, f);
            ++f;
        }
        MovieClip* s = text.get();
        for (int k = 1; k <= 5; ++k) text->addFrameScript(k, [s] { s->stop(); });
        text->setY(n == 1 ? 6 : 28);
        mc->addChild(text);
    }
    MovieClip* self = mc.get();
    mc->addFrameScript(1, [self] { self->stop(); });
    mc->addFrameScript(10, [self] { self->stop(); });
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
