/*
 * Builds the display tree of a domino tile: edge layer, body, divider, two pip groups, shade,
 * effects and seat labels, stacked in the order they are added. Layers that depend on the domino
 * set are clips with one frame per set, redrawn by a callback that turns the frame number into a
 * set name and that into colours. The pip groups and effects are keyframed timelines instead. All
 * geometry is centred on the tile's origin, and the list of sets fixes the frame numbers
 * throughout.
 */
#include "graphics/cards/PieceDominoArt.h"

#include <cmath>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardArtClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

constexpr double W = PieceDominoArt::WIDTH, H = PieceDominoArt::HEIGHT;
// Corner radius of the tile; drawRoundRect is given twice this, the full width of the corner.
constexpr double R = 7;

// The four colours by which one set differs from another; skinOf fills them by position, so the
// field order matters.
struct Skin {
    uint32_t face, edge, divider, volume;
};

Skin skinOf(const std::string& set) {
    if (set == "kids") return {0xFFFFFF, 0x7CC4EE, 0x7CC4EE, 0x5AA7D6};
    if (set == "black") return {0x24242C, 0x0E0E12, 0x5E5E6A, 0x0E0E12};
    if (set == "wood") return {0xCB8F52, 0x8E5A2B, 0x6E4220, 0x7A4A22};
    if (set == "chocolate") return {0x5E3822, 0x3A2112, 0x331C0F, 0x2E190C};
    if (set == "carnaval2026") return {0x6C2BD9, 0x4A169C, 0xFFD23F, 0x3E1188};
    // Serves "normal" and any name not listed above.
    return {0xFBF8F0, 0xCDC4B1, 0xB3A996, 0xA99F8B};
}

// Labels each set with its 1-based place in SETS, so "wood" is frame 4, or "wood_v" with the
// suffix of the edge layer.
std::vector<pf::FrameLabel> setLabels(const std::string& suffix = "") {
    std::vector<pf::FrameLabel> out;
    int f = 1;
    for (const auto& s : PieceDominoArt::SETS()) out.push_back({s + suffix, f++});
    return out;
}

// The way back from frame to name: frame 4 reads sets[3], "wood". A frame outside the list gives
// "normal".
std::string setAt(int frame) {
    const auto& sets = PieceDominoArt::SETS();
    return frame >= 1 && frame <= static_cast<int>(sets.size()) ? sets[frame - 1] : "normal";
}

// Paints a tile whose top left corner is at x, y: the face, then the set's decoration, then the
// edge, which has to come last to lie over the decoration.
void body(pf::Graphics& g, const std::string& set, double x, double y) {
    const Skin s = skinOf(set);
    g.beginFill(s.face);
    g.drawRoundRect(x, y, W, H, 2 * R);
    g.endFill();
    if (set == "wood") {
        g.lineStyle(1.2, 0xB07436, 0.8);
        for (int i = 0; i < 5; ++i) {
            const double lx = x + 6 + i * 7.5;
            g.moveTo(lx, y + 4);
            g.cubicCurveTo(lx + 4, y + 30, lx - 4, y + 60, lx + 2, y + H - 4);
        }
        g.lineStyle();
    } else if (set == "chocolate") {
        g.lineStyle(1.5, 0x7A4A2E, 0.9);
        // One panel per half. The upper ends at H / 2 - 2 and the lower starts at H / 2 + 2,
        // leaving 4 units between them for the divider.
        g.drawRoundRect(x + 4, y + 4, W - 8, H / 2 - 6, 8);
        g.drawRoundRect(x + 4, y + H / 2 + 2, W - 8, H / 2 - 6, 8);
        g.lineStyle();
    } else if (set == "carnaval2026") {
        static const uint32_t colors[4] = {0xFF5DA2, 0x3DDC97, 0x4CC9F0, 0xFFD23F};
        // Places on a tile 98.6 long, spread over the tile's own length.
        const double dots[8][2] = {{6, 8},  {34, 14}, {10, 40}, {31, 44},
                                   {8, 58}, {33, 66}, {12, 90}, {30, 86}};
        for (int i = 0; i < 8; ++i) {
            g.beginFill(colors[i % 4], 0.55);
            // Scales only the vertical places to the real height and keeps the dots round, with a
            // radius of 2.
            g.drawCircle(x + dots[i][0], y + dots[i][1] * H / 98.6, 2);
            g.endFill();
        }
    }
    g.lineStyle(1.5, s.edge, 1);
    // A stroke is centred on its path, so insetting by half its 1.5 width keeps it within the
    // tile. The corner radius shrinks by the same 0.75 to stay parallel to the face.
    g.drawRoundRect(x + 0.75, y + 0.75, W - 1.5, H - 1.5, 2 * (R - 0.75));
    g.lineStyle();
}

// Pip places of each count, by pip index (1 to n): pip k exists from count k on.
const double SPACE = 11;
// Offset of pip k from the centre of its half when count pips show. For five, pip 5 is at (0, 0);
// for six it moves to (-11, 0). count must be 1 to 6 and k 1 to count, as nothing checks the table
// indices.
std::pair<double, double> pipPlace(int count, int k) {
    static const double places[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}},
        {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 0}},
        {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, 0}, {1, 0}},
    };
    return {places[count][k - 1][0] * SPACE, places[count][k - 1][1] * SPACE};
}

// One pip with 12 frames: 1 to 6 are the sets, 7 to 12 the kids colours by number. The labels
// starting at 7 follow directly on the six sets, so a new set would shift them and the frame
// total.
CardArtClipPtr pip(int k) {
    std::vector<pf::FrameLabel> labels = setLabels();
    labels.push_back({"kids1", 7});
    for (int i = 2; i <= 6; ++i) labels.push_back({"kids" + std::to_string(i), 6 + i});
    auto mc = std::make_shared<CardArtClip>(12, labels, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        const std::string frame = c.labelOf(f);
        const uint32_t color = PieceDominoArt::pipColor(frame);
        g.beginFill(color);
        g.drawCircle(0, 0, 4.6);
        g.endFill();
        // The light pips of the black and chocolate sets get a fully transparent highlight.
        g.beginFill(0xFFFFFF, frame == "black" || frame == "chocolate" ? 0.0 : 0.22);
        g.drawCircle(-1.3, -1.4, 1.6);
        g.endFill();
    });
    mc->setName("bolinha" + std::to_string(k));
    return mc;
}

// The pips of one half, where frame n shows n pips. There is no frame for zero, so an empty half
// cannot be shown by a frame number.
pf::MovieClipPtr numbers(const std::string& name, double y) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(6);
    for (int k = 1; k <= 6; ++k) {
        auto p = pip(k);
        mc->placeChild(p, k, 6);
        // Pip k is on stage from frame k on and needs a key in each of them, since its place
        // depends on the count: pip 1 sits in the centre for one and in the top left corner from
        // two on.
        for (int n = k; n <= 6; ++n) {
            auto [px, py] = pipPlace(n, k);
            pf::MovieClip::KeyProps kp;
            kp.x = px;
            kp.y = py;
            mc->setKeyframe(p.get(), n, kp);
        }
    }
    mc->setY(y);
    mc->gotoAndStop(1);
    return mc;
}

// A star that grows and fades out once. Frame 1 is empty, so the clip can wait there unseen.
pf::MovieClipPtr burst(const std::string& name, uint32_t color, int frames, double size) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    auto s = std::make_shared<pf::Shape>();
    s->graphics().beginFill(color, 0.85);
    CardArt::star(s->graphics(), 0, 0, size, size * 0.3, 10);
    s->graphics().endFill();
    mc->placeChild(s, 2, frames);
    for (int f = 2; f <= frames; ++f) {
        pf::MovieClip::KeyProps k;
        // Runs from 0 at frame 2 to 1 at the last frame, so frames must be more than 2 or this
        // divides by zero. With 16 frames, frame 9 gives 0.5: scale 0.8 and alpha 0.5.
        const double t = (f - 2.0) / (frames - 2);
        k.scaleX = k.scaleY = 0.3 + t;
        k.alpha = f == frames ? 0 : 1 - t;
        mc->setKeyframe(s.get(), f, k);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

const std::vector<std::string>& PieceDominoArt::SETS() {
    // The order is the frame order of every set-dependent clip here. A new set also needs its
    // colours in skinOf and pipColor, and the fixed counts of 6 in build raised.
    static const std::vector<std::string> sets = {"normal", "kids",      "black",
                                                  "wood",   "chocolate", "carnaval2026"};
    return sets;
}

uint32_t PieceDominoArt::pipColor(const std::string& frame) {
    static const uint32_t kids[6] = {0xE63946, 0xF77F00, 0xE9B000, 0x2A9D5F, 0x2F6FB5, 0x8E44AD};
    // Only the exact names "kids1" to "kids6" pass: "kids4" reads kids[3]. The bare "kids" has its
    // own answer below, and unknown names get the dark pip of the normal set.
    if (frame.rfind("kids", 0) == 0 && frame.size() == 5 && frame[4] >= '1' && frame[4] <= '6')
        return kids[frame[4] - '1'];
    if (frame == "kids") return 0x2F6FB5;
    if (frame == "black") return 0xF4F4F6;
    if (frame == "wood") return 0x3B2412;
    if (frame == "chocolate") return 0xF3E2C3;
    if (frame == "carnaval2026") return 0xFFD23F;
    return 0x1C1C22;
}

// Fills an empty tile. A second call on the same tile would add every layer again under the same
// names.
void PieceDominoArt::build(pf::MovieClip& tile) {
    auto volume = std::make_shared<CardArtClip>(6, setLabels("_v"), [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        const Skin s = skinOf(setAt(f));
        g.beginFill(s.volume);
        // Over the body where the layer rests; the table moves it a few units to show it as an edge.
        g.drawRoundRect(-W / 2 - PieceDominoArt::DEFAULT_VOLUME_X, -H / 2 - PieceDominoArt::DEFAULT_VOLUME_Y,
                        W, H, 2 * R);
        g.endFill();
    });
    volume->setName("pedra_volume");
    // Cancels the opposite offset in the drawing: -W / 2 - DEFAULT_VOLUME_X plus this x is -W / 2,
    // the body's own left side. Both must use the same constants.
    volume->setX(DEFAULT_VOLUME_X);
    volume->setY(DEFAULT_VOLUME_Y);
    tile.addChild(volume);

    auto pedra = std::make_shared<CardArtClip>(6, setLabels(), [](CardArtClip& c, int f) {
        c.graphics().clear();
        body(c.graphics(), setAt(f), -W / 2, -H / 2);
    });
    pedra->setName("pedra");
    tile.addChild(pedra);

    auto divisor = std::make_shared<CardArtClip>(6, setLabels(), [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        const Skin s = skinOf(setAt(f));
        g.lineStyle(2, s.divider, 1, false, "normal", "round");
        g.moveTo(-W / 2 + 6, 0);
        g.lineTo(W / 2 - 6, 0);
        // Ends the stroke first, so the dot in the middle is filled without an outline.
        g.lineStyle();
        g.beginFill(s.divider);
        g.drawCircle(0, 0, 2.8);
        g.endFill();
    });
    divisor->setName("divisor");
    tile.addChild(divisor);

    // Each group is centred in its half, a quarter of the height from the middle.
    tile.addChild(numbers("topNumbers", -H / 4));
    tile.addChild(numbers("bottomNumbers", H / 4));

    auto shade = std::make_shared<CardArtClip>(2, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        // Frame 1 is a dark veil over the tile. Frame 2 is a faint blue wash with an outline 2
        // units outside the tile, its radius enlarged to match.
        if (f == 1) {
            g.beginFill(0x11131A, 0.45);
            g.drawRoundRect(-W / 2, -H / 2, W, H, 2 * R);
            g.endFill();
        } else {
            g.beginFill(0x2F80ED, 0.14);
            g.drawRoundRect(-W / 2, -H / 2, W, H, 2 * R);
            g.endFill();
            CardArt::frame(g, 0x2F80ED, 1, -W / 2 - 2, -H / 2 - 2, W + 4, H + 4, R + 2, 3.5);
        }
    });
    shade->setName("shade");
    shade->setVisible(false);
    tile.addChild(shade);

    auto glint = std::make_shared<pf::MovieClip>();
    glint->setName("glint");
    glint->setTotalFrames(12);
    auto shine = std::make_shared<pf::Shape>();
    shine->graphics().beginFill(0xFFFFFF, 0.7);
    shine->graphics().drawRoundRect(-W / 2, -H / 2, W, H, 2 * R);
    shine->graphics().endFill();
    glint->placeChild(shine, 2, 12);
    for (int f = 2; f <= 12; ++f) {
        pf::MovieClip::KeyProps k;
        // Half a sine wave: 0 at frame 2, the peak of 0.8 at frame 7 and 0 again at 12. The last
        // frame is set outright because the computed sine of pi is not exactly 0.
        k.alpha = f == 12 ? 0 : std::sin((f - 2) / 10.0 * M_PI) * 0.8;
        glint->setKeyframe(shine.get(), f, k);
    }
    glint->gotoAndStop(1);
    tile.addChild(glint);

    auto curls = std::make_shared<pf::MovieClip>();
    curls->setName("curls");
    curls->setTotalFrames(2);
    curls->addLabel("horizontal", 1);
    curls->addLabel("vertical", 2);
    for (int f = 1; f <= 2; ++f) {
        auto inner = std::make_shared<pf::MovieClip>();
        inner->setName(f == 1 ? "horizontal" : "vertical");
        inner->setTotalFrames(14);
        auto ring = std::make_shared<pf::Shape>();
        // The horizontal ring fits a tile lying on its side, so width and height change places.
        const double w = f == 1 ? H : W, h = f == 1 ? W : H;
        CardArt::frame(ring->graphics(), 0xFFE27A, 1, -w / 2 - 4, -h / 2 - 4, w + 8, h + 8, R + 4, 3);
        inner->placeChild(ring, 2, 14);
        for (int i = 2; i <= 14; ++i) {
            pf::MovieClip::KeyProps k;
            // Over frames 2 to 14 the ring grows from its own size to 1.25 times and fades to
            // nothing.
            const double t = (i - 2) / 12.0;
            k.scaleX = k.scaleY = 1 + 0.25 * t;
            k.alpha = i == 14 ? 0 : 1 - t;
            inner->setKeyframe(ring.get(), i, k);
        }
        inner->gotoAndStop(1);
        // Each ring exists only on its own frame of the outer clip, so choosing the label chooses
        // the ring.
        curls->placeChild(inner, f, f);
    }
    curls->gotoAndStop(1);
    tile.addChild(curls);

    auto batida = burst("batidaAnim", 0xFFD23F, 16, 60);
    batida->setVisible(false);
    tile.addChild(batida);

    // Each seat's label reads upright while its tile lies as that seat's hand lies (the top hand turned
    // half round, the side hands a quarter), and rests on the tile until the table lifts it clear.
    constexpr double LW = 36, LH = 28;
    // A rotated field swings about its own corner, so each seat needs a different starting point.
    // North, turned by 180 from x = 18, covers -18 to 18 like South from -18; East and West cover
    // -14 to 14. A new LW or LH keeps them centred, as x is derived from these.
    const struct {
        const char* name;
        double x, y, rotation;
    } texts[4] = {{"valorTextNorth", LW / 2, -20, 180},
                  {"valorTextSouth", -LW / 2, -60, 0},
                  {"valorTextEast", LH / 2, -60, 90},
                  {"valorTextWest", -LH / 2, -20, -90}};
    for (const auto& t : texts) {
        auto tf = CardArt::text(t.name, 22, 0xFFE066, true, "center", t.x, t.y, LW, LH);
        tf->setRotation(t.rotation);
        tf->setVisible(false);
        tile.addChild(tf);
    }
    tile.stop();
}

}  // namespace zt
