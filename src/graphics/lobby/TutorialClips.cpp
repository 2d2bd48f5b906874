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

// Length in frames of the small animations. pairsAnim splits it in two and onlineAnim and
// otherRoomsAnim in four, so a multiple of 4 keeps their steps equally long.
constexpr int ANIM_FRAMES = 16;

/// A five-pointed star of the given outer radius, centred on 0, 0.
std::shared_ptr<Shape> tutorialStar(double r, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(color, alpha);
    // Ten corners, 36 degrees apart from the top, plus an eleventh that returns to the first and
    // closes the outline. Even corners lie on the outer radius, odd ones at 0.45 of it: for r = 20
    // that is 20 and 9.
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
        // One full sine wave scaled to 0..1: 0.5 on frame 1, 1 on frame 5, 0 on frame 13. Frame 17
        // would equal frame 1, so the clip repeats without a jump. The star's radius runs between
        // 34 and 39, the halo's between 46 and 54.
        const double beat = 0.5 + 0.5 * std::sin((f - 1) * 2 * M_PI / ANIM_FRAMES);
        auto halo = std::make_shared<Shape>();
        halo->graphics().beginFill(K::GOLD, 0.18 + 0.12 * beat);
        halo->graphics().drawCircle(0, 0, 46 + 8 * beat);
        halo->graphics().endFill();
        // Each frame has shapes of its own, placed on that frame alone; the motion comes from
        // stepping through them.
        mc->placeChild(halo, f, f);
        mc->placeChild(tutorialStar(34 + 5 * beat, K::GOLD), f, f);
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
        // The bar is never narrower than its two 9-unit corners. Frame 1 would give 260 / 16 =
        // 16.25, so it is drawn 18 wide; from frame 2 on, 32.5, the true width is used.
        auto fill = K::roundRect(std::max(18.0, w * part), 18, 9, K::GREEN);
        K::place(*mc, fill, -w / 2, -9, f, f);
        for (int i = 0; i < 3; ++i) {
            // A star lights when the bar reaches the end of its third, though it stands over the
            // middle of that third. With 16 frames the stars light on frames 6, 11 and 16.
            const double at = (i + 1) / 3.0;
            auto s = tutorialStar(15, part >= at ? K::GOLD : K::LINE);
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
        // Half a sine wave, so one hop for each run of the clip: 0 on frame 1, 8 units up on frame
        // 9, and nearly back down on frame 16. Negative y is up.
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
        // Frames 1 to 8 show the pair and 9 to 16 the single player. Each figure is 34 wide, so
        // centres at -22 and 22 leave a gap of 10 between the two.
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

/// Training: a green disc with a play sign that grows in.
MovieClipPtr trainingAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("treinoAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        // Dividing by one less than the frame count makes the last frame reach full size: 0.6 on
        // frame 1, exactly 1 on frame 16. Disc and play sign share the factor and keep their
        // proportions.
        const double grow = 0.6 + 0.4 * (f - 1) / (ANIM_FRAMES - 1.0);
        auto disc = std::make_shared<Shape>();
        auto& g = disc->graphics();
        g.beginFill(K::GREEN);
        g.drawCircle(0, 0, 42 * grow);
        g.endFill();
        g.beginFill(K::WHITE);
        g.moveTo(-12 * grow, -18 * grow);
        g.lineTo(20 * grow, 0);
        g.lineTo(-12 * grow, 18 * grow);
        g.lineTo(-12 * grow, -18 * grow);
        g.endFill();
        mc->placeChild(disc, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// Online: a blue disc around which players join one by one.
MovieClipPtr onlineAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("onlineAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(K::BRAND_LIGHT, 0.25);
        disc->graphics().drawCircle(0, 0, 44);
        disc->graphics().endFill();
        mc->placeChild(disc, f, f);
        // Integer division gives steps of four frames: one player on frames 1 to 4, two on 5 to 8,
        // three on 9 to 12 and four on 13 to 16.
        const int joined = 1 + (f - 1) * 4 / ANIM_FRAMES;
        for (int i = 0; i < joined; ++i) {
            // Quarter turns from the top, in the order top, right, bottom, left, on the rim of the
            // 44-unit disc.
            const double a = -M_PI / 2 + i * M_PI / 2;
            auto p = person(0, i % 2 ? K::BRAND : K::BRAND_LIGHT);
            p->setScaleX(0.7);
            p->setScaleY(0.7);
            p->setX(44 * std::cos(a));
            p->setY(44 * std::sin(a));
            mc->placeChild(p, f, f);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

/// Other rooms: four room doors that light up in turn.
MovieClipPtr otherRoomsAnim() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("outrasSalasAnim");
    mc->setTotalFrames(ANIM_FRAMES);
    const uint32_t colors[] = {K::GREEN, K::BRAND, K::GOLD, 0x8E44AD};
    for (int f = 1; f <= ANIM_FRAMES; ++f) {
        // Index of the newest lit door, 0 to 3, going up every four frames. The test below is `i
        // <= lit`, so doors already lit stay lit and frame 1 starts with one.
        const int lit = (f - 1) * 4 / ANIM_FRAMES;
        for (int i = 0; i < 4; ++i) {
            auto door = K::roundRect(40, 54, 8, i <= lit ? colors[i] : K::LINE);
            K::place(*mc, door, -98 + i * 50, -27, f, f);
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
        // The formula reaches 1 on frame 10 and would overshoot to about 1.04 on frame 11, so the
        // last two frames are held at full size.
        const double grow = f >= 10 ? 1 : 0.6 + 0.4 * (f - 1) / 9.0;
        auto bubble = std::make_shared<Sprite>();
        auto& g = bubble->graphics();
        g.beginFill(K::BRAND_DARK, 0.96);
        g.drawRoundRect(-w / 2, 0, w, 74, 37, 37);
        g.endFill();
        g.beginFill(K::BRAND_DARK, 0.96);
        // The tail starts at 73, one unit inside the 74-high bubble, so that no seam shows between
        // them.
        g.moveTo(-16, 73);
        g.lineTo(0, 92);
        g.lineTo(16, 73);
        g.lineTo(-16, 73);
        g.endFill();
        bubble->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.3, 12, 12, 1, 2)});
        // The origin is the middle of the top edge, so the bubble grows sideways and downwards
        // while its top stays in place.
        bubble->setScaleX(grow);
        bubble->setScaleY(grow);
        bubble->setAlpha(f == 1 ? 0.4 : 1);
        mc->placeChild(bubble, f, f);
    }
    auto text = K::text("selectGameText", "", 22, K::WHITE, true, "center", w - 40);
    text->setHeight(40);
    // The text is placed on the clip and not in the bubble, so it is not scaled with it; one field
    // serves frames 2 to 11.
    K::place(*mc, text, -(w - 40) / 2, 21, 2, 11);
    mc->gotoAndStop(1);
    return mc;
}

// The frame numbers below follow the order of this label list: 1 is bemVindo, 4 is escolhaJogo, 7
// is outrasSalas. Inserting or moving a label means adjusting every frame range in this function.
MovieClipPtr tutorialClip(bool land) {
    // The game choice's steps, then the play-now screen's: training, online, other rooms.
    auto mc = K::labelled(
        {"bemVindo", "progresso", "duplasOuIndividual", "escolhaJogo", "treino", "online", "outrasSalas"});
    // Portrait swaps the two page sizes. The card is centred on the page, and art, texts and
    // button are all placed from its corner, so a change of card size moves them together.
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    const double cw = land ? 600 : 560, ch = land ? 440 : 500;
    const double cx = (w - cw) / 2, cy = (h - ch) / 2;
    const double artY = cy + (land ? 110 : 125), textY = cy + (land ? 190 : 215);
    // The explaining steps of both screens stand on a card over a dimmed page; the choose-a-game
    // step leaves the tiles free.
    auto cardParts = [&](int from, int to) {
        auto dim = K::rect(w, h + 600, 0x0B1730, 0.62);
        dim->setName("dim");
        mc->placeChild(dim, from, to);
        auto card = K::panel(cw, ch, 30);
        card->setName("card");
        K::place(*mc, card, cx, cy, from, to);
        K::place(*mc, K::iconButton("exit", "close", 44, K::MUTED), cx + cw - 58, cy + 14, from, to);
        auto title = K::text("title", "", 32, K::INK, true, "center", cw - 80);
        K::place(*mc, title, cx + 40, textY, from, to);
        auto desc = K::text("description", "", 21, K::MUTED, false, "center", cw - 90);
        desc->setHeight(land ? 96 : 120);
        K::place(*mc, desc, cx + 45, textY + 52, from, to);
        // The button's background and its caption are siblings with the same x and width; the
        // caption sits 14 lower. Moving one means moving the other.
        auto next = std::make_shared<Sprite>();
        next->addChild(K::roundRect(230, 58, 29, K::BRAND));
        next->setName("bg");
        K::place(*mc, next, (w - 230) / 2, cy + ch - 88, from, to);
        auto nextText = K::text("btnText", "", 22, K::WHITE, true, "center", 230);
        nextText->setHeight(34);
        K::place(*mc, nextText, (w - 230) / 2, cy + ch - 74, from, to);
    };
    cardParts(1, 3);
    cardParts(5, 7);
    K::place(*mc, welcomeAnim(), w / 2, artY, 1, 1);
    K::place(*mc, progressAnim(), w / 2, artY + 10, 2, 2);
    // The arrows stand above the card, pointing up at the header, the filter bar or the buttons.
    K::place(*mc, arrowAnim("setaAnim", K::GOLD), w / 2 - 140, cy - 40, 2, 3);
    K::place(*mc, arrowAnim("segundaSetaAnim", K::GOLD), w / 2 + 40, cy - 40, 3, 3);
    // In landscape this step has no picture, only the card's texts and the two arrows.
    if (!land) K::place(*mc, pairsAnim(), w / 2, artY + 20, 3, 3);
    // A second arrow under the same name as the one on frames 2 and 3; their frames do not
    // overlap.
    K::place(*mc, arrowAnim("setaAnim", K::GOLD), w / 2 - 140, cy - 40, 5, 5);
    K::place(*mc, trainingAnim(), w / 2, artY, 5, 5);
    K::place(*mc, onlineAnim(), w / 2, artY, 6, 6);
    K::place(*mc, otherRoomsAnim(), w / 2, artY, 7, 7);
    // Beside the card's title, pointing down at the first row of tiles.
    const double dialogW = land ? 560 : 400;
    // In landscape the bubble is centred on the page. In portrait its centre lies 16 + 200 from
    // the right side, which leaves its 400-wide body a margin of 16.
    K::place(*mc, selectGameDialog(dialogW), land ? w / 2 : w - 16 - dialogW / 2, land ? 78 : 104, 4, 4);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// The orientation is worked into every position at build time, so the other layout takes another
// call and a new clip.
MovieClipPtr LobbyClips::tutorialFirstAccess(bool landscape) {
    return tutorialClip(landscape);
}

}  // namespace zt
