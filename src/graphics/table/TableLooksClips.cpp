// The looks of the standard table: the felt with a frame per type, colour
// and orientation (and the numbered and poker frames), and the rotate-table
// button "OrientationIcon".
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

/// The look of one felt frame.
struct FeltLook {
    uint32_t cloth = 0x1E6B45;  // the felt
    uint32_t rail = 0x5A3A1E;   // the cushion round it
    uint32_t trim = 0;          // a thin line inside the rail (0: a lighter cloth line)
    enum class Kind { Classic, Casino, Pattern, Poker, Confetti, Snow } kind = Kind::Classic;
    uint32_t accent = 0;  // pattern and confetti colour
};

uint32_t clothOf(const std::string& colour) {
    if (colour == "blue") return 0x1F4E8C;
    if (colour == "red") return 0x8E2431;
    if (colour == "black") return 0x2A2D34;
    return 0x1E6B45;
}

const std::vector<std::string>& colours() {
    static const std::vector<std::string> c = {"green", "blue", "red", "black"};
    return c;
}

/// Light dots or diamonds spread over the cloth.
void drawPattern(Graphics& g, double w, double h, uint32_t colour, double alpha, bool diamonds) {
    g.lineStyle();
    g.beginFill(colour, alpha);
    const double step = 56;
    for (double y = step / 2; y < h; y += step) {
        const bool odd = static_cast<int>(y / step) % 2 == 1;
        for (double x = (odd ? step : step / 2); x < w; x += step) {
            if (diamonds) {
                g.moveTo(x, y - 9);
                g.lineTo(x + 7, y);
                g.lineTo(x, y + 9);
                g.lineTo(x - 7, y);
                g.lineTo(x, y - 9);
            } else {
                g.drawCircle(x, y, 4);
            }
        }
    }
    g.endFill();
}

/// Confetti or snow: a fixed scatter, the same on every table.
void drawScatter(Graphics& g, double w, double h, const std::vector<uint32_t>& palette, bool snow) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return (seed % 10000) / 10000.0;
    };
    const int count = static_cast<int>(w * h / 5200);
    g.lineStyle();
    for (int i = 0; i < count; ++i) {
        const double x = 30 + next() * (w - 60), y = 30 + next() * (h - 60);
        const uint32_t c = palette[static_cast<size_t>(next() * palette.size()) % palette.size()];
        g.beginFill(c, snow ? 0.35 : 0.5);
        if (snow)
            g.drawCircle(x, y, 2 + next() * 4);
        else
            g.drawRect(x, y, 5 + next() * 6, 3 + next() * 4);
        g.endFill();
    }
}

/// One felt frame's drawing: the rail, the cloth and its ornament, inset from the area's edge.
std::shared_ptr<Sprite> drawFelt(const FeltLook& look, double w, double h) {
    auto s = std::make_shared<Sprite>();
    auto& g = s->graphics();
    const double inset = 12, rail = look.kind == FeltLook::Kind::Poker ? 22 : 14;
    const double fw = w - inset * 2, fh = h - inset * 2;
    const double radius = look.kind == FeltLook::Kind::Poker ? std::min(fw, fh) / 2 : 60;
    // The rail, with a darker edge.
    g.beginFill(ClipArt::shade(look.rail, 0.7));
    g.drawRoundRect(inset, inset, fw, fh, radius * 2);
    g.endFill();
    g.beginFill(look.rail);
    g.drawRoundRect(inset + 3, inset + 3, fw - 6, fh - 6, (radius - 3) * 2);
    g.endFill();
    // The cloth, lighter towards the middle.
    const double cx = inset + rail, cy = inset + rail, cw = fw - rail * 2, ch = fh - rail * 2;
    const double cr = std::max(8.0, radius - rail);
    Matrix m;
    m.createGradientBox(cw * 1.2, ch * 1.2, 0, cx - cw * 0.1, cy - ch * 0.1);
    g.beginGradientFill("radial",
                        {ClipArt::shade(look.cloth, 1.18), look.cloth, ClipArt::shade(look.cloth, 0.82)},
                        {1, 1, 1}, {0, 150, 255}, m);
    g.drawRoundRect(cx, cy, cw, ch, cr * 2);
    g.endFill();
    // The line inside the rail.
    const uint32_t trim = look.trim ? look.trim : ClipArt::shade(look.cloth, 1.45);
    g.lineStyle(look.trim ? 3 : 2, trim, look.trim ? 0.9 : 0.35);
    g.drawRoundRect(cx + 14, cy + 14, cw - 28, ch - 28, std::max(4.0, cr - 14) * 2);
    g.lineStyle();
    auto ornament = std::make_shared<Shape>();
    auto& o = ornament->graphics();
    switch (look.kind) {
        case FeltLook::Kind::Casino:
            // A gold oval in the middle of the cloth.
            o.lineStyle(3, look.trim, 0.55);
            o.drawEllipse(cx + cw * 0.22, cy + ch * 0.28, cw * 0.56, ch * 0.44);
            o.lineStyle();
            break;
        case FeltLook::Kind::Pattern:
            drawPattern(o, cw, ch, ClipArt::shade(look.cloth, 1.7), 0.16, true);
            ornament->setX(cx);
            ornament->setY(cy);
            break;
        case FeltLook::Kind::Confetti:
            drawScatter(o, cw, ch, {look.accent, 0xF2C94C, 0x56CCF2, 0xEB5757, 0x6FCF97}, false);
            ornament->setX(cx);
            ornament->setY(cy);
            break;
        case FeltLook::Kind::Snow:
            drawScatter(o, cw, ch, {0xFFFFFF}, true);
            ornament->setX(cx);
            ornament->setY(cy);
            break;
        case FeltLook::Kind::Poker:
            o.lineStyle(2, ClipArt::shade(look.cloth, 1.5), 0.4);
            o.drawRoundRect(cx + cw * 0.18, cy + ch * 0.3, cw * 0.64, ch * 0.4, ch * 0.4);
            o.lineStyle();
            break;
        case FeltLook::Kind::Classic:
            break;
    }
    // Keep the ornament on the cloth.
    auto clip = std::make_shared<Shape>();
    clip->graphics().beginFill(0);
    clip->graphics().drawRoundRect(cx, cy, cw, ch, cr * 2);
    clip->graphics().endFill();
    s->addChild(ornament);
    s->addChild(clip);
    ornament->setMask(clip);
    return s;
}

/// The felt's frames: 1 to 4 the poker felt by colour, 5 to 8 and 9 to 12
/// the classic felt in landscape and portrait (so that the numbered frames
/// of the board tables show the same colours), then the other types.
struct FeltFrame {
    std::string label;
    FeltLook look;
    bool landscape;
};

const std::vector<FeltFrame>& feltFrames() {
    static const std::vector<FeltFrame> frames = [] {
        std::vector<FeltFrame> v;
        for (const auto& c : colours())
            v.push_back({c, {clothOf(c), 0x2B2B2B, 0, FeltLook::Kind::Poker, 0}, true});
        for (bool land : {true, false})
            for (const auto& c : colours())
                v.push_back({c + (land ? "_landscape" : "_portrait"), {clothOf(c), 0x5A3A1E}, land});
        for (bool land : {true, false})
            for (const auto& c : colours())
                v.push_back({c + (land ? "_new" : "_portrait_new"),
                             {clothOf(c), 0x2B1B12, 0xC9A54A, FeltLook::Kind::Casino, 0},
                             land});
        for (bool land : {true, false})
            for (const auto& c : colours())
                v.push_back({c + (land ? "_pattern" : "_pattern_port"),
                             {clothOf(c), 0x3E4452, 0, FeltLook::Kind::Pattern, 0},
                             land});
        for (bool land : {true, false}) {
            const std::string o = land ? "_landscape" : "_portrait";
            v.push_back({"solitaire_green" + o, {0x2E7D4F, 0x1B4D31}, land});
            v.push_back({"halloween" + o, {0x3B1F4F, 0xE07B1F, 0, FeltLook::Kind::Pattern, 0}, land});
            v.push_back({"christmas1" + o, {0x9E1B25, 0x1E5B33, 0xF2C94C, FeltLook::Kind::Casino, 0}, land});
            v.push_back({"christmas2" + o, {0x1B3358, 0xE8EEF5, 0, FeltLook::Kind::Snow, 0}, land});
            v.push_back(
                {"carnaval2026" + o, {0x5B2A86, 0xF2C94C, 0, FeltLook::Kind::Confetti, 0xBB6BD9}, land});
        }
        return v;
    }();
    return frames;
}

/// The felt part: it draws each frame the first time it is shown.
class Felt : public SymbolClip {
  public:
    explicit Felt(bool landscape) : SymbolClip("TableFelt") {
        setName("table");
        const auto& frames = feltFrames();
        setTotalFrames(static_cast<int>(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            const int frame = static_cast<int>(i) + 1;
            addLabel(frames[i].label, frame);
            addFrameScript(frame, [this, frame] { build(frame); });
        }
        const int first = landscape ? 5 : 9;
        build(first);
        gotoAndStop(first);
    }

  private:
    void build(int frame) {
        stop();
        if (!builtFrames_.insert(frame).second) return;
        const FeltFrame& f = feltFrames()[static_cast<size_t>(frame) - 1];
        const Point area = TableClips::playArea(f.landscape);
        placeChild(drawFelt(f.look, area.x, area.y), frame, frame);
    }
    std::set<int> builtFrames_;
};

/// The rotate-table button: a round button with a phone and a turning arrow.
DisplayObjectPtr orientationIcon() {
    auto mc = std::make_shared<SymbolClip>("OrientationIcon");
    auto bg = std::make_shared<Shape>();
    bg->graphics().beginFill(0x000000, 0.45);
    bg->graphics().drawCircle(0, 0, 30);
    bg->graphics().endFill();
    mc->addChild(bg);
    auto phone = ClipArt::roundRect(22, 34, 5, 0x000000, 0, 3, 0xFFFFFF);
    phone->setX(-11);
    phone->setY(-17);
    phone->setRotation(0);
    mc->addChild(phone);
    auto arrow = std::make_shared<Shape>();
    auto& g = arrow->graphics();
    g.lineStyle(3, 0xFFFFFF, 1, false, "normal", "round", "round");
    const double r = 22;
    const double a0 = -0.35 * std::numbers::pi, a1 = 0.35 * std::numbers::pi;
    g.moveTo(r * std::cos(a0), r * std::sin(a0));
    for (int i = 1; i <= 12; ++i) {
        const double a = a0 + (a1 - a0) * i / 12;
        g.lineTo(r * std::cos(a), r * std::sin(a));
    }
    // The arrow head at the lower end.
    const double hx = r * std::cos(a1), hy = r * std::sin(a1);
    g.moveTo(hx - 7, hy - 1);
    g.lineTo(hx, hy);
    g.lineTo(hx + 1, hy - 8);
    mc->addChild(arrow);
    auto hit = ClipArt::hitbox(64, 64, "hitarea");
    hit->setX(-32);
    hit->setY(-32);
    hit->setVisible(false);
    mc->addChild(hit);
    mc->setHitArea(hit);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

Point TableClips::playArea(bool landscape) {
    if (landscape) return {1137, 640};
    if (Screen::isLandscape()) return {640, 1137};
    auto user = DIVUUser::getInstance();
    const bool ads = !user || !user->passportUser();
    const int maxH = Screen::getMaxH();
    if (!ads) return {640, static_cast<double>(std::max(1137, maxH))};
    // "portrait_ads" leaves 90 units and any extra height to the strip.
    return {640, maxH <= 1137 + 110 ? 1137.0 - 80 : 1137.0};
}

MovieClipPtr TableClips::felt(bool landscape) {
    return std::make_shared<Felt>(landscape);
}

void TableClips::registerLookClips() {
    ClipLibrary::registerSymbol("OrientationIcon", [] { return orientationIcon(); });
}

}  // namespace zt
