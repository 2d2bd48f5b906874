// The table's animations: the truco, envido and flor calls that burst out
// beside the caller's seat, the accepted and run-away banners, and the cat
// that celebrates the user's team's zap.
#include <cmath>

#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "truco/TrucoClipArt.h"
#include "truco/TrucoClips.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

/// What one call shouts.
struct Shout {
    // A label on the timeline is this text, the seat in lower case and the language suffix, as in
    // "contra_flor_resto_" + "south" + "_pt_BR". The underscore at the end is part of the name.
    std::string frame;  // the frame label without the seat
    std::string words;  // "\n" for two lines
    std::string badge;  // the value in the gold badge, "" for none
    uint32_t color;
    bool flower = false;
    /// The language suffixes of the frame, each with its own words ("" keeps the words above).
    std::vector<std::pair<std::string, std::string>> languages = {{"", ""}};
};

/// The call's burst: it springs out, holds with a slight sway and fades. Frame 1 is its start.
MovieClipPtr burstAnim(const Shout& s, Point at, bool landscape, double scale) {
    // 46 frames give 45 steps: 8 to spring in, 30 to hold and 7 to fade. The limits in the lambda
    // below must add up to FRAMES - 1, or the burst would end half faded.
    constexpr int FRAMES = 46;
    // The seat's scale is worked into the radii, the font and the badge, because the clip's own
    // scale belongs to the keys below. A side seat in landscape, at 0.55, gets 150 * 0.55 = 82.5
    // by 88 * 0.55 = 48.4.
    const double rx = (landscape ? 150 : 132) * scale, ry = (landscape ? 88 : 80) * scale;
    auto mc = clip("burst", FRAMES);
    auto art = std::make_shared<Sprite>();
    auto& g = art->graphics();
    // Rays behind, then the white rim and the coloured star.
    for (int i = 0; i < 12; ++i) {
        // The rays stand 30° apart. Their inner ends, at half the radius, are covered by the star,
        // whose notches reach in to 0.8 of it, so the outer parts alone are seen.
        const double a = i * 3.14159265 / 6;
        g.beginFill(WHITE, 0.18);
        g.moveTo(std::cos(a - 0.08) * rx * 0.5, std::sin(a - 0.08) * ry * 0.5);
        g.lineTo(std::cos(a) * rx * 1.45, std::sin(a) * ry * 1.45);
        g.lineTo(std::cos(a + 0.08) * rx * 0.5, std::sin(a + 0.08) * ry * 0.5);
        g.endFill();
    }
    // Three stars with the same points and angle, from back to front: a shadow 4 lower, the rim 8
    // wider all round, then the colour. As y runs downwards, -90 puts the first tip at the top.
    burst(g, 0, 4, rx + 8, ry + 8, 16, 0.2, 0x000000, -90);
    burst(g, 0, 0, rx + 8, ry + 8, 16, 0.2, WHITE, -90);
    burst(g, 0, 0, rx, ry, 16, 0.2, s.color, -90);
    g.beginFill(WHITE, 0.14);
    g.drawEllipse(-rx * 0.6, -ry * 0.62, rx * 1.2, ry * 0.6);
    g.endFill();
    if (s.flower) {
        flower(g, -rx * 0.72, -ry * 0.55, 20 * scale, WHITE);
        flower(g, rx * 0.74, ry * 0.5, 16 * scale, WHITE);
    }
    const bool two = s.words.find('\n') != std::string::npos;
    // The length is counted in bytes, not letters, and "¡" takes two bytes in UTF-8. "¡TRUCO!"
    // comes to 8 and keeps 44, while "¡VALE 4!" comes to 9 and drops to 34. Words on two lines get
    // a smaller size whatever their length.
    const double size = (two ? (landscape ? 30 : 27) : (s.words.size() > 8 ? 34 : 44)) * scale;
    const double boxH = two ? size * 2.6 : size * 1.4;
    art->addChild(
        text("shadow", s.words, size, 0x000000, true, "center", -rx + 3, -boxH / 2 + 3, rx * 2, boxH, two));
    // The shadow is the last child at this moment, so the index must be read before the white
    // words go in on top of it.
    art->getChildAt(art->numChildren() - 1)->setAlpha(0.35);
    art->addChild(text("words", s.words, size, WHITE, true, "center", -rx, -boxH / 2, rx * 2, boxH, two));
    if (!s.badge.empty()) {
        auto badge = std::make_shared<Sprite>();
        auto& b = badge->graphics();
        b.beginFill(0x000000, 0.3);
        b.drawCircle(1, 3, 27);
        b.endFill();
        b.beginFill(WHITE);
        b.drawCircle(0, 0, 27);
        b.endFill();
        b.beginFill(GOLD);
        b.drawCircle(0, 0, 23);
        b.endFill();
        badge->addChild(
            text("value", s.badge, s.badge.size() > 1 ? 22 : 26, INK, true, "center", -25, -18, 50, 36));
        // The badge is drawn at full size and scaled as a whole. Its position comes from radii
        // that already hold the scale, so it must not be multiplied again.
        badge->setScaleX(scale);
        badge->setScaleY(scale);
        badge->setX(rx * 0.78);
        badge->setY(-ry * 0.72);
        art->addChild(badge);
    }
    art->setX(at.x);
    art->setY(at.y);
    mc->placeChild(art);
    // The `scale` inside the lambda is the animation's own factor and hides the seat's scale,
    // which is already in the drawing. The position is written into each key along with it.
    animate(*mc, art.get(), 1, FRAMES, [at](double t) {
        MovieClip::KeyProps k;
        // Turns t back into whole steps: animate gives (frame - 1) / 45, so f is 0 on frame 1 and
        // 45 on frame 46.
        const double f = t * (FRAMES - 1);
        double scale = 1, alpha = 1, rot = 0;
        if (f < 8) {
            const double u = f / 8;
            // The curve overshoots before it settles. On frame 5, u is 0.5 and the ease gives
            // about 1.088, so the scale is 0.2 + 0.8 * 1.088 = 1.07. At f = 8 both the scale and
            // the turn meet the hold's start, 1 and 0.
            scale = 0.2 + 0.8 * easeOutBack(u);
            rot = (1 - u) * -14;
        } else if (f < 38) {
            scale = 1 + 0.03 * std::sin((f - 8) * 0.5);
            rot = 2 * std::sin((f - 8) * 0.3);
        } else {
            // The seven steps end at u = 1 on the last frame, with the burst 12% larger and fully
            // transparent.
            const double u = (f - 38) / 7;
            scale = 1 + 0.12 * u;
            alpha = 1 - u;
        }
        k.scaleX = k.scaleY = scale;
        k.rotation = rot;
        k.alpha = alpha;
        k.x = at.x;
        k.y = at.y;
        return k;
    });
    // Resting on the last frame leaves the burst invisible, since its alpha is 0 there. The clip
    // is set playing as soon as it is built, so it needs no start from its holder.
    stopAtEnd(mc);
    mc->gotoAndPlay(1);
    return mc;
}

/// A call clip: frames "land" and "port", each with the child `holder` whose labelled frames
/// (a shout followed by a seat, and a language suffix) each hold the shout's burst at the seat.
MovieClipPtr callClip(const std::string& symbolName, const std::string& holder,
                      const std::vector<Shout>& shouts) {
    auto mc = symbol(symbolName, 2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    for (int f = 1; f <= 2; ++f) {
        const bool landscape = f == 1;
        const Layout layout = landscape ? Layout::Landscape : Layout::Portrait;
        auto calls = clip(holder, 1);
        // One counter runs through shouts, seats and languages, in that order of nesting, so a
        // label and its burst share a frame. With one language, "truco_south" is the fourth shout
        // and the second seat: 3 * 4 + 2 = 14. Code that wants a call should go by the label,
        // because a new shout or language moves the later numbers.
        int frame = 0;
        for (const auto& shout : shouts) {
            for (const auto& name : seatNames()) {
                const std::string seat = lower(name);
                for (const auto& [suffix, words] : shout.languages) {
                    ++frame;
                    calls->addLabel(shout.frame + seat + suffix, frame);
                    // The shout is shared by the four seats, so a language's words go into a copy.
                    Shout s = shout;
                    if (!words.empty()) s.words = words;
                    // The number of players makes no difference here: seatSpots uses it for the
                    // discard places, while the call's place and scale depend on the layout and
                    // the seat.
                    const SeatSpots spot = seatSpots(layout, seat, false);
                    calls->placeChild(burstAnim(s, spot.call, landscape, spot.callScale), frame, frame);
                }
            }
        }
        // The holder rests on its first label until it is sent to another one. A burst is present
        // on its own frame alone, so going to a label replaces the one shown before.
        calls->gotoAndStop(1);
        inert(*calls);
        mc->placeChild(calls, f, f);
    }
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

// ------------------------------------------------------------------ the banners

/// A text clip: a field of the name, centred in a box of the width.
MovieClipPtr textClip(const std::string& clipName,
                      const std::vector<std::pair<std::string, uint32_t>>& fields, double w, double size,
                      double dx = 0, double dy = 0) {
    auto mc = clip(clipName);
    for (const auto& [name, color] : fields) {
        // The field's name decides its treatment: "shadow_label" gets the offset and the lower
        // alpha. Fields are stacked in list order, so a shadow has to come before the label it
        // lies under.
        const bool shadow = name == "shadow_label";
        mc->addChild(text(name, "", size, color, true, "center", -w / 2 + (shadow ? dx : 0),
                          -size * 0.75 + (shadow ? dy : 0), w, size * 1.5));
        if (shadow) mc->getChildAt(mc->numChildren() - 1)->setAlpha(0.45);
    }
    inert(*mc);
    return mc;
}

/// The ribbon of a banner, centred on its origin, with its sign in a disc on the left.
SpritePtr ribbon(double w, double h, uint32_t color, bool accept) {
    auto s = std::make_shared<Sprite>();
    auto& g = s->graphics();
    // The folded ends.
    for (int side : {-1, 1}) {
        // The ends are drawn first and reach 20 inside the band, which then covers the join. At a
        // width of 560 they run from 260 to 314, with the notch cut back to 296, and hang 14 lower
        // than the band.
        g.beginFill(shade(color, 0.6));
        g.moveTo(side * (w / 2 - 20), -h / 2 + 14);
        g.lineTo(side * (w / 2 + 34), -h / 2 + 14);
        g.lineTo(side * (w / 2 + 16), 0 + 12);
        g.lineTo(side * (w / 2 + 34), h / 2 + 14);
        g.lineTo(side * (w / 2 - 20), h / 2 + 14);
        g.endFill();
    }
    raised(g, -w / 2, -h / 2, w, h, 14, color, 1, 3, WHITE, 6);
    g.beginFill(WHITE, 0.15);
    g.drawRoundRectComplex(-w / 2 + 4, -h / 2 + 4, w - 8, h * 0.4, 10, 10, 2, 2);
    g.endFill();
    // The disc's place and radius follow the height: at 560 by 92 its centre is at -280 + 57 =
    // -223 and its radius about 31.
    const double cx = -w / 2 + h * 0.62;
    g.beginFill(WHITE);
    g.drawCircle(cx, 0, h * 0.34);
    g.endFill();
    if (accept) {
        check(g, cx, 0, h * 0.42, color);
    } else {
        // A flag on a pole. Its measures are fixed numbers that fit the disc of a ribbon 92 high,
        // so another height would need them changed, whereas the check mark scales with h.
        stroke(g, 4, color, {{cx - 8, 14}, {cx - 8, -15}});
        g.beginFill(color);
        g.moveTo(cx - 7, -15);
        g.cubicCurveTo(cx, -19, cx + 4, -9, cx + 13, -12);
        g.lineTo(cx + 13, 1);
        g.cubicCurveTo(cx + 4, 4, cx, -6, cx - 7, -2);
        g.lineTo(cx - 7, -15);
        g.endFill();
    }
    return s;
}

/// `anim`: the ribbon unrolls, the words spring in, hold, and everything fades. Frame 1 is empty.
MovieClipPtr bannerAnim(uint32_t color, bool accept, bool landscape) {
    constexpr int FRAMES = 40;
    const double w = landscape ? 560 : 520, h = 92;
    const Point at = tableCentre(landscape ? Layout::Landscape : Layout::Portrait);
    auto mc = clip("anim", FRAMES);
    auto band = ribbon(w, h, color, accept);
    mc->placeChild(band);
    // These plain pointers are used after the shared pointers in the branches below have gone, so
    // they depend on `mc` holding the clips placed in it.
    std::vector<DisplayObject*> words;
    // At a width of 560 the text box is 440.4 wide and centred at 27.6, so it starts at about
    // -192.6, right at the edge of the sign's disc. Both values use h because the disc does.
    const double textW = w - h * 1.3, textX = h * 0.3;  // right of the sign
    if (accept) {
        auto shadow = textClip("texto_shadow", {{"shadow_label", 0x000000}}, textW, 32, 2, 3);
        auto light = textClip("texto_light", {{"label", WHITE}}, textW, 32);
        mc->placeChild(shadow);
        mc->placeChild(light);
        words = {shadow.get(), light.get()};
    } else {
        auto texto = textClip("texto", {{"shadow_label", 0x000000}, {"label", WHITE}}, textW, 32, 2, 3);
        mc->placeChild(texto);
        words = {texto.get()};
    }
    animate(*mc, band.get(), 1, FRAMES, [at](double t) {
        MovieClip::KeyProps k;
        const double f = t * (FRAMES - 1);
        k.x = at.x;
        k.y = at.y - (f > 30 ? (f - 30) * 2 : 0);
        // The width alone grows, from 0 to full in seven steps with a slight overshoot, which
        // gives the unrolling look.
        k.scaleX = f < 7 ? easeOutBack(f / 7) : 1;
        k.scaleY = 1;
        // Alpha 0 at the first step keeps frame 1 empty. After step 30 the band fades over nine
        // steps while it rises 2 a step, 18 in all.
        k.alpha = f < 1 ? 0 : f > 30 ? 1 - (f - 30) / 9 : 1;
        return k;
    });
    for (auto* word : words) {
        animate(*mc, word, 1, FRAMES, [at, textX](double t) {
            MovieClip::KeyProps k;
            const double f = t * (FRAMES - 1);
            // The words wait until step 4, when the ribbon is already well open, and are complete
            // at step 10. The clamp keeps the ease within 0 to 1 outside that span.
            const double u = std::clamp((f - 4) / 6, 0.0, 1.0);
            k.x = at.x + textX;
            // The same rise and fade as the band's, so that words and ribbon leave together.
            // Change the two lambdas alike.
            k.y = at.y - (f > 30 ? (f - 30) * 2 : 0);
            k.scaleX = k.scaleY = 0.5 + 0.5 * easeOutBack(u);
            k.alpha = f > 30 ? 1 - (f - 30) / 9 : u;
            return k;
        });
    }
    // Unlike a call's burst, the banner does not start by itself; it waits on the empty frame
    // until it is played.
    mc->gotoAndStop(1);
    return mc;
}

// Frame 1 holds the landscape animation and frame 2 the portrait one. The labels are the full
// words here, while the call clips use "land" and "port".
MovieClipPtr banner(const std::string& symbolName, uint32_t color, bool accept) {
    auto mc = symbol(symbolName, 2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->placeChild(bannerAnim(color, accept, true), 1, 1);
    mc->placeChild(bannerAnim(color, accept, false), 2, 2);
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

// ------------------------------------------------------------------ the cat

void drawCat(Graphics& g, double r) {
    const uint32_t fur = 0xF0A04B, dark = 0xC46F22, pink = 0xF7A1B0;
    // Ears.
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors the shape. The ears come before the head, whose ellipse
        // then hides their lower edges.
        g.beginFill(fur);
        g.moveTo(side * r * 0.86, -r * 0.2);
        g.lineTo(side * r * 0.74, -r * 1.1);
        g.lineTo(side * r * 0.2, -r * 0.72);
        g.endFill();
        g.beginFill(pink);
        g.moveTo(side * r * 0.72, -r * 0.34);
        g.lineTo(side * r * 0.66, -r * 0.88);
        g.lineTo(side * r * 0.34, -r * 0.66);
        g.endFill();
    }
    g.beginFill(0x000000, 0.25);
    g.drawEllipse(-r + 3, -r * 0.82 + 8, r * 2, r * 1.72);
    g.endFill();
    g.beginFill(fur);
    g.drawEllipse(-r, -r * 0.82, r * 2, r * 1.72);
    g.endFill();
    // Stripes on the brow.
    g.beginFill(dark);
    for (int i = -1; i <= 1; ++i)
        g.drawRoundRect(i * r * 0.22 - r * 0.05, -r * 0.8, r * 0.1, r * 0.34, r * 0.1);
    g.endFill();
    // Muzzle.
    g.beginFill(0xFFF1DF);
    g.drawEllipse(-r * 0.5, r * 0.08, r * 0.5, r * 0.42);
    g.drawEllipse(0, r * 0.08, r * 0.5, r * 0.42);
    g.endFill();
    // Eyes: happy arcs.
    for (int side : {-1, 1})
        stroke(g, r * 0.09, 0x2A1A10,
               {{side * r * 0.52, -r * 0.12}, {side * r * 0.38, -r * 0.26}, {side * r * 0.22, -r * 0.12}});
    // Nose and mouth.
    g.beginFill(pink);
    g.moveTo(-r * 0.1, r * 0.06);
    g.lineTo(r * 0.1, r * 0.06);
    g.lineTo(0, r * 0.17);
    g.lineTo(-r * 0.1, r * 0.06);
    g.endFill();
    g.beginFill(0x7A1F2B);
    g.moveTo(-r * 0.24, r * 0.3);
    g.cubicCurveTo(-r * 0.2, r * 0.62, r * 0.2, r * 0.62, r * 0.24, r * 0.3);
    g.lineTo(-r * 0.24, r * 0.3);
    g.endFill();
    g.beginFill(pink);
    g.drawEllipse(-r * 0.12, r * 0.42, r * 0.24, r * 0.14);
    g.endFill();
    // Whiskers.
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            stroke(g, 2, 0x6B4A30,
                   {{side * r * 0.5, r * (0.22 + i * 0.08)}, {side * r * 1.08, r * (0.12 + i * 0.14)}}, 0.8);
    // Paws up.
    for (int side : {-1, 1}) {
        // An ellipse is given by its left edge, so the half width 0.28 r is taken off after the
        // centre is mirrored. Mirroring the left edge itself would set the two paws unevenly.
        g.beginFill(fur);
        g.drawEllipse(side * r * 0.95 - r * 0.28, r * 0.3, r * 0.56, r * 0.5);
        g.endFill();
        g.beginFill(pink);
        g.drawCircle(side * r * 0.95, r * 0.58, r * 0.1);
        g.endFill();
    }
}

MovieClipPtr catAnim(bool landscape) {
    constexpr int FRAMES = 45;
    // In landscape the cat stands on the middle of the screen, 1137 / 2 = 568.5, and not on the
    // table's centre at 600.
    const Point at = landscape ? Point{568.5, 360} : Point{320, 600};
    auto mc = clip("anim", FRAMES);
    auto glow = std::make_shared<Shape>();
    for (int i = 0; i < 16; ++i) {
        const double a = i * 3.14159265 / 8;
        glow->graphics().beginFill(GOLD, 0.35);
        // The rays start 40 from the middle, well inside the cat's head, which is placed over
        // them.
        glow->graphics().moveTo(std::cos(a - 0.09) * 40, std::sin(a - 0.09) * 40);
        glow->graphics().lineTo(std::cos(a) * 300, std::sin(a) * 300);
        glow->graphics().lineTo(std::cos(a + 0.09) * 40, std::sin(a + 0.09) * 40);
        glow->graphics().endFill();
    }
    mc->placeChild(glow);
    auto cat = std::make_shared<Sprite>();
    drawCat(cat->graphics(), 90);
    mc->placeChild(cat);
    auto zap = std::make_shared<Sprite>();
    burst(zap->graphics(), 0, 4, 112, 58, 14, 0.22, 0x000000, -90);
    burst(zap->graphics(), 0, 0, 112, 58, 14, 0.22, WHITE, -90);
    burst(zap->graphics(), 0, 0, 104, 52, 14, 0.22, 0xE53935, -90);
    zap->addChild(text("zap", "ZAP!", 46, WHITE, true, "center", -110, -33, 220, 64));
    mc->placeChild(zap);
    animate(*mc, glow.get(), 1, FRAMES, [at](double t) {
        MovieClip::KeyProps k;
        const double f = t * (FRAMES - 1);
        k.x = at.x;
        k.y = at.y;
        k.rotation = f * 2;
        k.scaleX = k.scaleY = std::min(1.0, f / 8);
        k.alpha = f > 34 ? std::max(0.0, 1 - (f - 34) / 10) : 1;
        return k;
    });
    animate(*mc, cat.get(), 1, FRAMES, [at](double t) {
        MovieClip::KeyProps k;
        const double f = t * (FRAMES - 1);
        const double u = std::min(1.0, f / 10);
        k.x = at.x;
        // The cat starts 260 below its place and springs up in ten steps. The ease peaks near 1.1,
        // so it jumps about 26 too high before it settles.
        k.y = at.y + (1 - easeOutBack(u)) * 260;
        k.rotation = f > 10 && f < 34 ? 5 * std::sin((f - 10) * 0.45) : 0;
        k.alpha = f > 34 ? std::max(0.0, 1 - (f - 34) / 10) : 1;
        return k;
    });
    animate(*mc, zap.get(), 1, FRAMES, [at](double t) {
        MovieClip::KeyProps k;
        const double f = t * (FRAMES - 1);
        // The sign starts at step 6, while the cat is still rising, and is at full size by step
        // 14.
        const double u = std::clamp((f - 6) / 8, 0.0, 1.0);
        k.x = at.x;
        k.y = at.y - 150;
        // Until its start the sign is kept at a scale of 0.01, with alpha 0 below. Its first
        // visible step has u = 1 / 8 and a scale of about 0.65.
        k.scaleX = k.scaleY = u <= 0 ? 0.01 : 0.3 + 0.7 * easeOutBack(u);
        k.rotation = (1 - u) * 20;
        k.alpha = f > 34 ? std::max(0.0, 1 - (f - 34) / 10) : (u > 0 ? 1 : 0);
        return k;
    });
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// The first three shouts carry their value in the words or not at all; the others show it in the
// badge. The label names are the clip's interface: code that goes to a call must use the same text
// with the seat added.
MovieClipPtr TrucoClips::trucoCall() {
    return callClip("TrucoCall", "trucoCall",
                    {{"truco_gauderio_", "¡TRUCO!", "", ORANGE},
                     {"retruco_", "¡RETRUCO!", "", 0xE8590C},
                     {"vale4_", "¡VALE 4!", "", 0xD9480F},
                     {"truco_", "TRUCO!", "3", ORANGE},
                     {"truco4_", "TRUCO!", "4", ORANGE},
                     {"truco6_", "SEIS!", "6", 0xE8590C},
                     {"truco9_", "NOVE!", "9", 0xE03131},
                     {"truco10_", "DEZ!", "10", 0xE03131},
                     {"truco12_", "DOZE!", "12", 0xC2255C}});
}

MovieClipPtr TrucoClips::envidoCall() {
    return callClip("EnvidoCall", "envidoCall",
                    {{"envido_", "¡ENVIDO!", "", TURQUOISE},
                     {"real_envido_", "¡REAL\nENVIDO!", "", GREEN3},
                     {"falta_envido_", "¡FALTA\nENVIDO!", "", GREEN2}});
}

MovieClipPtr TrucoClips::florCall() {
    // The words stay empty here because both languages bring their own. With two languages this
    // shout takes 2 * 4 = 8 frames in each orientation, and no label exists for it without a
    // suffix.
    Shout rest{"contra_flor_resto_", "", "", MAGENTA3, true};
    rest.languages = {{"_pt_BR", "CONTRA FLOR\nE O RESTO!"}, {"_es_ES", "¡CONTRA FLOR\nAL RESTO!"}};
    return callClip("FlorCall", "florCall",
                    {{"flor_", "¡FLOR!", "", MAGENTA, true},
                     {"contra_flor_", "¡CONTRA\nFLOR!", "", MAGENTA2, true},
                     rest});
}

MovieClipPtr TrucoClips::trucoAccept() {
    return banner("TrucoAccept", GREEN, true);
}

MovieClipPtr TrucoClips::trucoRun() {
    return banner("TrucoRun", RED, false);
}

MovieClipPtr TrucoClips::trucoGato() {
    auto mc = symbol("TrucoGato", 2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->placeChild(catAnim(true), 1, 1);
    mc->placeChild(catAnim(false), 2, 2);
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

// Nothing is built at this point: each lambda makes a new clip when it is called. The registered
// name repeats the one given to the clip itself, so rename both together.
void TrucoClips::registerCallClips() {
    ClipLibrary::registerSymbol("TrucoCall", [] { return trucoCall(); });
    ClipLibrary::registerSymbol("EnvidoCall", [] { return envidoCall(); });
    ClipLibrary::registerSymbol("FlorCall", [] { return florCall(); });
    ClipLibrary::registerSymbol("TrucoAccept", [] { return trucoAccept(); });
    ClipLibrary::registerSymbol("TrucoRun", [] { return trucoRun(); });
    ClipLibrary::registerSymbol("TrucoGato", [] { return trucoGato(); });
}

}  // namespace zt
