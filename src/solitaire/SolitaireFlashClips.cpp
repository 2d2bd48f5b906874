/*
 * Draws the flash clips frame by frame in code and registers their makers under symbol names. Each
 * maker works out a frame's look from the frame number alone and places new shapes for that one
 * frame, so a clip holds no running state and playing it is only a walk through its frames. The
 * three makers end in inert, which hands the clip over stopped on frame 1, so whoever shows it has
 * to start it. The library is given functions rather than clips, and these call the makers with
 * the arguments that fit the name.
 */
#include "solitaire/SolitaireFlashClips.h"

#include <algorithm>
#include <cmath>

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

struct Flash {
    const char* symbol;
    const char* glyph;
    uint32_t colour;
};

// A kind that is neither "tip" nor "unlock" gets the undo look, so a misspelt kind shows the wrong
// badge instead of failing.
Flash flashOf(const std::string& kind) {
    if (kind == "tip") return {"SolitaireTipAnimation", "?", 0x2E9E6A};
    if (kind == "unlock") return {"SolitairePowerupAnimation", "\u2731", 0xE08A1E};
    return {"SolitaireUndoAnimation", "\u21B6", 0x3C7DD9};
}

/// The clip takes no touches: the deal goes on under it.
MovieClipPtr inert(MovieClipPtr mc) {
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

void SolitaireFlashClips::registerAll() {
    // The initialiser of a local static runs once, so further calls of registerAll register
    // nothing again.
    static const bool done = [] {
        for (const char* kind : {"undo", "tip", "unlock"}) {
            const std::string name = flashOf(kind).symbol;
            const std::string k = kind;
            ClipLibrary::registerSymbol(name, [k] { return powerup(k, false); });
            ClipLibrary::registerSymbol(name + "Landscape", [k] { return powerup(k, true); });
        }
        ClipLibrary::registerSymbol("SolitaireWrongCard", [] { return wrongCard(); });
        ClipLibrary::registerSymbol("SolitaireMistake", [] { return mistake(true); });
        ClipLibrary::registerSymbol("SolitaireMistakePortrait", [] { return mistake(false); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SolitaireFlashClips::powerup(const std::string& kind, bool landscape) {
    const Flash f = flashOf(kind);
    // The clip's own name is built the same way as the name in registerAll; the two have to stay
    // equal.
    auto mc = std::make_shared<SymbolClip>(std::string(f.symbol) + (landscape ? "Landscape" : ""));
    mc->setTotalFrames(POWERUP_FRAMES);
    const double cx = landscape ? 568 : 320, cy = landscape ? 320 : 560;
    for (int frame = 1; frame <= POWERUP_FRAMES; ++frame) {
        // Springs up over the first third, then rises a little and fades.
        const double t = static_cast<double>(frame - 1) / (POWERUP_FRAMES - 1);
        // The badge is full-grown by frame 11: t is 10/29 there, t * 3 passes 1 and is capped, and
        // the radius has gone from 40 to 90.
        const double grow = std::min(1.0, t * 3);
        // Full strength up to frame 15, then a straight fall that reaches 0 on frame 30, where t
        // is 1.
        const double fade = t < 0.5 ? 1 : 1 - (t - 0.5) * 2;
        auto badge = std::make_shared<Shape>();
        badge->graphics().beginFill(f.colour, 0.9 * fade);
        badge->graphics().lineStyle(6, 0xFFFFFF, fade);
        badge->graphics().drawCircle(0, 0, 40 + 50 * grow);
        badge->graphics().endFill();
        badge->setX(cx);
        badge->setY(cy - 40 * t);
        mc->placeChild(badge, frame, frame);
        auto glyph = ClipArt::text("glyph", f.glyph, 40 + 50 * grow, 0xFFFFFF, true, "center", 200, 0);
        // The text field is 200 wide and centres its glyph, so half of that puts the glyph in the
        // middle of the badge.
        glyph->setX(cx - 100);
        glyph->setY(cy - 40 * t - glyph->height() / 2);
        glyph->setAlpha(fade);
        mc->placeChild(glyph, frame, frame);
    }
    return inert(mc);
}

MovieClipPtr SolitaireFlashClips::wrongCard() {
    auto mc = std::make_shared<SymbolClip>("SolitaireWrongCard");
    mc->setTotalFrames(WRONG_CARD_FRAMES);
    // Drawn on the card clip's own 160 × 228 around its centre.
    for (int frame = 1; frame <= WRONG_CARD_FRAMES; ++frame) {
        // Whole-number division changes the strength every three frames: 1 and 2 are strong, 3 to
        // 5 weak, 6 to 8 strong, and the last three, 18 to 20, strong again.
        const double alpha = (frame / 3) % 2 == 0 ? 0.85 : 0.35;
        auto cross = std::make_shared<Shape>();
        auto& g = cross->graphics();
        g.beginFill(0xE53935, alpha * 0.35);
        g.drawRoundRect(-80, -114, 160, 228, 14);
        g.endFill();
        g.lineStyle(14, 0xE53935, alpha);
        g.moveTo(-50, -60);
        g.lineTo(50, 60);
        g.moveTo(50, -60);
        g.lineTo(-50, 60);
        mc->placeChild(cross, frame, frame);
    }
    return inert(mc);
}

MovieClipPtr SolitaireFlashClips::mistake(bool landscape) {
    auto mc = std::make_shared<SymbolClip>(landscape ? "SolitaireMistake" : "SolitaireMistakePortrait");
    mc->setTotalFrames(MISTAKE_FRAMES);
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    for (int frame = 1; frame <= MISTAKE_FRAMES; ++frame) {
        // Two red pulses over the table.
        const double t = static_cast<double>(frame - 1) / (MISTAKE_FRAMES - 1);
        // A triangle wave with peaks at t = 0.25 and 0.75, falling to 0 at the start, the middle
        // and the end. Frame 8 has t = 7/29, about 0.24, and so a pulse of about 0.97.
        const double pulse = t < 0.5 ? 1 - std::abs(t - 0.25) * 4 : 1 - std::abs(t - 0.75) * 4;
        auto veil = std::make_shared<Shape>();
        // The frame line never drops below 0.2, so it stays faintly there between the pulses while
        // the fill goes out.
        veil->graphics().lineStyle(40, 0xE53935, 0.2 + 0.6 * pulse);
        veil->graphics().beginFill(0xE53935, 0.18 * pulse);
        veil->graphics().drawRect(0, 0, w, h);
        veil->graphics().endFill();
        mc->placeChild(veil, frame, frame);
    }
    return inert(mc);
}

}  // namespace zt
