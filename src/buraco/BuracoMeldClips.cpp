// The meld area's clips: labels, the bar with the meld's points, the
// canastra score effect and stars, the compact-meld arrows and the anchors.
#include "buraco/BuracoMeldClips.h"

#include <cmath>
#include <iterator>

#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

/// Meld cards: 54 x 78 of the 160 x 228 card, so that rows 110 apart leave a gap; the small
/// form fits the rows 86 to 90 apart of the last allowed rows.
constexpr double kMeldScale = 0.34;
constexpr double kMeldSmallScale = 0.3;

struct StateLook {
    const char* name;
    uint32_t color;
};

// Plain melds in the felt's dark green, clean canastras gold, dirty ones silver-blue, the
// 1000s red, the Tranca red threes crimson.
const StateLook kStates[] = {
    {"normal", 0x14401F}, {"limpa", 0xE8B92F}, {"suja", 0x7A8FA6}, {"mil", 0xC0392B}, {"red3", 0x9B1B30}};

std::shared_ptr<Shape> rounded(double w, double h, double r, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRoundRect(0, 0, w, h, r);
    s->graphics().endFill();
    return s;
}

MovieClipPtr meldLabel(bool vertical) {
    auto mc = std::make_shared<MovieClip>();
    const double w = vertical ? 62 : 34, h = vertical ? 32 : 26;
    const int n = static_cast<int>(std::size(kStates));
    mc->setTotalFrames(n * 2);
    for (int i = 0; i < n; ++i) {
        mc->addLabel(kStates[i].name, i + 1);
        mc->addLabel(std::string(kStates[i].name) + "2", n + i + 1);
        mc->placeChild(rounded(w, h, 12, kStates[i].color), i + 1, i + 1);
        // The upside-down form hangs above the meld: its badge points down.
        auto flipped = rounded(w, h, 12, kStates[i].color);
        mc->placeChild(flipped, n + i + 1, n + i + 1);
    }
    auto size = ClipArt::text("size", "", 16, 0xFFFFFF, true, "center", w, h);
    size->setY(3);
    mc->addChild(size);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr extensionBackground() {
    auto bg = std::make_shared<MovieClip>();
    bg->setName("background");
    const char* names[] = {"normal",      "limpa",      "suja",      "mil",
                           "normal_vert", "limpa_vert", "suja_vert", "mil_vert"};
    // The column forms show as a lip under their badge of the same colour: a shade darker.
    const uint32_t colors[] = {0x14401F, 0xE8B92F, 0x7A8FA6, 0xC0392B,
                               0x14401F, 0xB8901F, 0x5D6F84, 0x962D22};
    bg->setTotalFrames(8);
    for (int i = 0; i < 8; ++i) {
        bg->addLabel(names[i], i + 1);
        bg->placeChild(rounded(100, 12, 8, colors[i], i % 4 == 0 ? 0.75 : 1), i + 1, i + 1);
    }
    bg->gotoAndStop(1);
    return bg;
}

MovieClipPtr arrow(bool vertical) {
    auto mc = std::make_shared<MovieClip>();
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    // Dark with a light rim: the arrow lies over white card faces as often as over the felt.
    g.lineStyle(1.5, 0xFFFFFF, 1);
    g.beginFill(0x1F2B24, 0.9);
    if (vertical) {
        g.moveTo(-6, 0);
        g.lineTo(6, 0);
        g.lineTo(0, 10);
    } else {
        g.moveTo(0, 0);
        g.lineTo(10, 15);
        g.lineTo(0, 30);
    }
    g.endFill();
    mc->addChild(s);
    return mc;
}

MovieClipPtr star() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    const uint32_t colors[] = {0xFFE066, 0xFFFFFF, 0xFFB347};
    const double radii[] = {10, 7, 5};
    for (int f = 0; f < 3; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(colors[f], 1);
        const double r = radii[f], inner = r * 0.45;
        for (int k = 0; k < 10; ++k) {
            const double a = -3.14159265 / 2 + k * 3.14159265 / 5;
            const double rr = k % 2 == 0 ? r : inner;
            if (k == 0)
                g.moveTo(rr * std::cos(a), rr * std::sin(a));
            else
                g.lineTo(rr * std::cos(a), rr * std::sin(a));
        }
        g.endFill();
        mc->placeChild(s, f + 1, f + 1);
    }
    mc->gotoAndStop(1);
    return mc;
}

std::shared_ptr<Sprite> anchor(const std::string& name, double x, double y, double scale) {
    auto a = std::make_shared<Sprite>();
    a->setName(name);
    a->setX(x);
    a->setY(y);
    a->setScaleX(scale);
    a->setScaleY(scale);
    a->setMouseEnabled(false);
    a->setVisible(false);
    return a;
}

MovieClipPtr hiddenClip(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setVisible(false);
    mc->setMouseEnabled(false);
    return mc;
}

std::shared_ptr<Shape> faintBar(const char* name, double x, double y, double w, double h, double alpha) {
    auto bar = rounded(w, h, 3, 0xFFFFFF, alpha);
    bar->setName(name);
    bar->setX(x);
    bar->setY(y);
    return bar;
}

/// The line between the two teams' melds: across the table between the rows, or, for melds in
/// columns, upright in the middle of the clip, which the layout moves to the gap between the teams.
MovieClipPtr teamsDivider(const std::string& name, bool landscape, double alpha) {
    auto mc = hiddenClip(name);
    mc->setMouseChildren(false);
    if (landscape) {
        // Halfway between the other team's second row (its badges end near 309) and the local
        // team's first row (its tops near 317): the rows of the two teams keep a gap around it.
        mc->addChild(faintBar("rows", 150, 311, 890, 3, alpha));
        mc->addChild(faintBar("columns", 140, 150, 3, 355, alpha));
    } else {
        // In the gap the fullest rows of the two sides leave. The clip stands at the line: the
        // play-area marker is placed from the divider's y.
        mc->addChild(faintBar("rows", 110, 0, 440, 3, alpha));
        mc->setY(612);
    }
    return mc;
}

}  // namespace

void BuracoMeldClips::registerAll() {
    ClipLibrary::registerSymbol("MeldLabel", [] { return meldLabel(false); });
    ClipLibrary::registerSymbol("MeldLabelVertical", [] { return meldLabel(true); });
    ClipLibrary::registerSymbol("MeldLabelExtensionWithPoints", [] {
        auto mc = std::make_shared<MovieClip>();
        mc->addChild(extensionBackground());
        auto pts = ClipArt::text("ptsTxt", "", 14, 0xFFFFFF, true, "center", 100, 22);
        pts->setY(-20);
        mc->addChild(pts);
        return mc;
    });
    ClipLibrary::registerSymbol("CanastraLimpaEffect2", [] {
        auto mc = std::make_shared<MovieClip>();
        auto shadow = ClipArt::text("text2", "", 30, 0x3A2A00, true, "center", 160, 40);
        shadow->setX(2);
        shadow->setY(2);
        mc->addChild(shadow);
        mc->addChild(ClipArt::text("text", "", 30, 0xFFE066, true, "center", 160, 40));
        return mc;
    });
    ClipLibrary::registerSymbol("EstrelaCanastra", [] { return star(); });
    ClipLibrary::registerSymbol("MeldArrow", [] { return arrow(false); });
    ClipLibrary::registerSymbol("MeldArrowVertical", [] { return arrow(true); });
}

void BuracoMeldClips::addMeldAnchors(MovieClip& table, bool landscape) {
    // Melds of the other team fill the upper half, the local team's the lower half, above the hand.
    if (landscape) {
        // The rows start right of the west seat's column and end (at the row limit) left of the east one;
        // the other team's rows sit just under the north seat's cards, the local team's just over the hand,
        // so that the two teams' rows leave a gap between them.
        table.addChild(anchor("meld_north_base", 150, 150, kMeldScale));
        table.addChild(anchor("meld_south_base", 150, 356, kMeldScale));
        table.addChild(anchor("meld_north_base_small", 140, 146, kMeldSmallScale));
        table.addChild(anchor("meld_south_base_small", 140, 352, kMeldSmallScale));
        // The columns' tops stay under the north seat's avatar and hand.
        table.addChild(anchor("meld_north_base_vertical", 0, 152, kMeldScale));
    } else {
        table.addChild(anchor("meld_north_base", 130, 300, kMeldScale));
        table.addChild(anchor("meld_south_base", 130, 657, kMeldScale));
        table.addChild(anchor("meld_north_base_small", 125, 296, kMeldSmallScale));
        table.addChild(anchor("meld_south_base_small", 125, 653, kMeldSmallScale));
        table.addChild(anchor("meld_north_base_vertical", 0, 300, kMeldScale));
    }
    for (const char* name :
         {"animacao_batida", "anim_canastra_limpa", "anim_canastra_suja", "anim_canastra_1000"})
        table.addChild(hiddenClip(name));
    // The classic look's line and the new look's brighter one; the table shows one once the deal began.
    table.addChild(teamsDivider("divisao_central", landscape, 0.22));
    table.addChild(teamsDivider("divisao_central_new", landscape, 0.4));
}

}  // namespace zt
