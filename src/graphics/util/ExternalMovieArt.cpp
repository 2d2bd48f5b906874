/*
 * Builds in code the clips of the avatar, reaction and emoji/quick-chat movies: pickers, store
 * tiles, purchase dialogs and the item clips inside them. A caller gets a movie's symbol names
 * from `symbolsOf`, asks `builder` for the function behind a name and calls it to get a new
 * display object. The helpers nest: item clips go into tiles, dialogs and panels, and frame
 * numbers and labels come from the shared lists of reactions, quick chats and avatar categories.
 * Child names, labels and frame numbers are the interface to the code that drives these clips, so
 * changing one here changes what that code finds.
 */
#include "graphics/util/ExternalMovieArt.h"

#include <cmath>
#include <map>
#include <numbers>

#include "graphics/util/AvatarMakerArt.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"


namespace zt {

using namespace pf;

namespace {

// The outermost clip of an export. The frame count is set here, before callers label frames or
// place children on them.
SymbolClipPtr symbol(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<SymbolClip>(name);
    mc->setTotalFrames(frames);
    return mc;
}

// A nested clip with an instance name. The name matters as much as the drawing: `chatStoreTile`,
// for one, looks up "priceButton" and "itemSelection" by it.
MovieClipPtr clip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

/// A two-frame lock mark: frame 1 locked, frame 2 on sale.
MovieClipPtr lockMark(const std::string& name) {
    // `placeChild(child, first, last)` ties a child to a range of frames, so the dark disc is gone
    // as soon as the mark moves to frame 2 and the coin takes its place.
    auto mc = clip(name, 2);
    auto locked = std::make_shared<Shape>();
    locked->graphics().beginFill(ClipArt::HEADER, 0.85);
    locked->graphics().drawCircle(0, 0, 13);
    locked->graphics().endFill();
    locked->graphics().lineStyle(3, 0xFFFFFF, 1);
    locked->graphics().drawRect(-6, -3, 12, 9);
    locked->graphics().lineStyle();
    mc->placeChild(locked, 1, 1);
    auto sale = std::make_shared<Sprite>();
    sale->addChild(ClipArt::coin(12));
    mc->placeChild(sale, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

/// The "new" ribbon: frame 1 none, "br" and "us" frames with the word.
MovieClipPtr newTag() {
    // Frame 1 gets no child, which is how an item without a ribbon is shown; the ribbon appears by
    // going to the label of the language.
    auto mc = clip("newTag", 3);
    mc->addLabel("br", 2);
    mc->addLabel("us", 3);
    for (int f = 2; f <= 3; ++f) {
        auto tag = std::make_shared<Sprite>();
        tag->addChild(ClipArt::roundRect(54, 22, 8, pf::Palette::DANGER));
        auto t = ClipArt::text("", f == 2 ? "NOVO" : "NEW", 13, 0xFFFFFF, true, "center");
        ClipArt::centerText(*t, 27, 2);
        tag->addChild(t);
        mc->placeChild(tag, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The corner marks of an item clip: its lock (named as the item kind names
/// it) at the bottom right and the "new" ribbon at the top left.
void addItemMarks(MovieClip& mc, const std::string& lockName) {
    // Both marks are added with `addChild`, without a frame range, because they belong to the item
    // as a whole and not to one of its pictures. Their positions assume the 80-unit box of emojis
    // and reactions, whose drawings are centred on (40, 40).
    auto lock = lockMark(lockName);
    lock->setX(68);
    lock->setY(68);
    mc.addChild(lock);
    auto tag = newTag();
    tag->setX(26);
    tag->setY(-4);
    mc.addChild(tag);
}

// ------------------------------------------------------------------ emoji, reaction and quick-chat clips

void drawFace(Graphics& g, int id, double r) {
    // The look is worked out from the id alone: skin by `id % 6`, eyes by `id % 4`, mouth by `(id
    // / 4) % 4`. Id 7 gives skin 1, eyes 3 and mouth 1. The combination repeats after 48 ids, the
    // least common multiple of 6 and 16. The id must not be negative, as it would index before the
    // table.
    static const uint32_t skins[] = {0xFFD54F, 0xFFCA28, 0xFFB74D, 0xFF8A65, 0x81C784, 0x64B5F6};
    const uint32_t skin = skins[id % 6];
    // The shaded disc goes first and 2 units lower, so that the face drawn over it leaves a thin
    // rim at the bottom edge.
    g.beginFill(ClipArt::shade(skin, 0.8));
    g.drawCircle(0, 2, r);
    g.endFill();
    g.beginFill(skin);
    g.drawCircle(0, 0, r);
    g.endFill();
    // Eyes: dots, closed arcs or hearts by id.
    const double ex = r * 0.36, ey = -r * 0.18;
    // Remainders 0 and 1 share the open eyes, so two ids in four have them; remainder 3 gives two
    // red discs.
    switch (id % 4) {
        case 0:
        case 1:
            g.beginFill(0x3E2723);
            // `drawEllipse` takes the top left corner of the box, so half the width and half the
            // height are taken off to centre the eye on (-ex, ey). With r = 34 the left eye runs
            // from about -15.3 to -9.2, around -12.24.
            g.drawEllipse(-ex - r * 0.09, ey - r * 0.14, r * 0.18, r * 0.28);
            g.drawEllipse(ex - r * 0.09, ey - r * 0.14, r * 0.18, r * 0.28);
            g.endFill();
            break;
        case 2:
            g.lineStyle(r * 0.09, 0x3E2723, 1, false, "normal", "round");
            g.moveTo(-ex - r * 0.15, ey);
            g.curveTo(-ex, ey - r * 0.18, -ex + r * 0.15, ey);
            g.moveTo(ex - r * 0.15, ey);
            g.curveTo(ex, ey - r * 0.18, ex + r * 0.15, ey);
            // `lineStyle()` without arguments ends the stroke; otherwise the filled mouths drawn
            // next on the same graphics would get an outline.
            g.lineStyle();
            break;
        default:
            g.beginFill(0xE53935);
            g.drawCircle(-ex, ey, r * 0.14);
            g.drawCircle(ex, ey, r * 0.14);
            g.endFill();
    }
    // Mouth: smile, laugh, O or flat by id.
    const double my = r * 0.32;
    // The integer division moves the mouth on once per four ids, so that it changes independently
    // of the eyes: ids 0 to 3 smile, 4 to 7 laugh, and 16 smiles again.
    switch ((id / 4) % 4) {
        case 0:
            g.lineStyle(r * 0.09, 0x3E2723, 1, false, "normal", "round");
            g.moveTo(-r * 0.38, my - r * 0.08);
            g.curveTo(0, my + r * 0.3, r * 0.38, my - r * 0.08);
            g.lineStyle();
            break;
        case 1:
            g.beginFill(0x5D1A12);
            g.moveTo(-r * 0.42, my - r * 0.1);
            g.curveTo(0, my + r * 0.55, r * 0.42, my - r * 0.1);
            // The straight line back to the start closes the curve along its top, giving the open
            // mouth a flat upper edge.
            g.lineTo(-r * 0.42, my - r * 0.1);
            g.endFill();
            break;
        case 2:
            g.beginFill(0x5D1A12);
            g.drawEllipse(-r * 0.14, my - r * 0.1, r * 0.28, r * 0.34);
            g.endFill();
            break;
        default:
            g.lineStyle(r * 0.09, 0x3E2723, 1, false, "normal", "round");
            g.moveTo(-r * 0.3, my + r * 0.05);
            g.lineTo(r * 0.3, my + r * 0.05);
            g.lineStyle();
    }
}

/// One frame per emoji, frame number = emoji id; lock mark and "new" ribbon.
MovieClipPtr emojiClip(const std::string& name) {
    auto mc = clip(name, ExternalMovieArt::EMOJI_COUNT);
    // The frame scripts are kept by the clip itself, so they hold a plain pointer to it. A shared
    // pointer in them would make the clip own itself and it would not be released.
    MovieClip* raw = mc.get();
    // The flags sit behind a shared pointer because `build` is copied into a script per frame and
    // all copies must see the same flags. The extra element lets the 1-based frame number be used
    // as the index; element 0 stays unused.
    auto built = std::make_shared<std::vector<bool>>(ExternalMovieArt::EMOJI_COUNT + 1, false);
    auto build = [raw, built](int f) {
        // A frame script runs again when its frame is revisited. Without this check another face
        // would be stacked on the frame each time.
        if ((*built)[static_cast<size_t>(f)]) return;
        (*built)[static_cast<size_t>(f)] = true;
        auto face = std::make_shared<Shape>();
        // Frames count from 1 and face ids from 0, so emoji 1 is drawn as face 0.
        // `ExternalEmojiLibrary` uses the same offset, which keeps an emoji looking the same in
        // both.
        drawFace(face->graphics(), f - 1, 34);
        face->setX(40);
        face->setY(40);
        raw->placeChild(face, f, f);
    };
    for (int f = 1; f <= ExternalMovieArt::EMOJI_COUNT; ++f) mc->addFrameScript(f, [build, f] { build(f); });
    // Frame 1 is drawn at once, so the clip has a picture before any script has run. The flag set
    // here turns the script of frame 1 into a no-op.
    build(1);
    addItemMarks(*mc, "vip2");
    mc->gotoAndStop(1);
    return mc;
}

// Draws a pulsing disc with five white dots that turn around its centre, one shape per frame. The
// colour is `id % 9`, so reactions 0 and 9 share one; the id must not be negative. The clip is
// handed back stopped on frame 1.
MovieClipPtr reactionAnimation(int id) {
    auto mc = clip("reaction", 12);
    mc->addLabel("reactionPlaceHolder", 1);
    static const uint32_t colors[] = {0xF2994A, 0xEB5757, 0x2F80ED, 0x27AE60, 0xBB6BD9,
                                      0xF2C94C, 0x56CCF2, 0xE0A91B, 0x8C96A8};
    for (int f = 1; f <= 12; ++f) {
        auto s = std::make_shared<Shape>();
        // The sine has a period of 12 frames, the length of the clip, so the size joins up when
        // the animation loops. The disc's radius peaks at 34.5 on frame 3, drops to 25.5 on frame
        // 9 and is back at 30 on frame 12.
        const double pulse = 1 + 0.15 * std::sin(f * std::numbers::pi / 6);
        s->graphics().beginFill(colors[id % 9]);
        s->graphics().drawCircle(0, 0, 30 * pulse);
        s->graphics().endFill();
        s->graphics().beginFill(0xFFFFFF, 0.9);
        for (int k = 0; k < 5; ++k) {
            // The dots stand 72 degrees apart, the first at the top, and turn by 0.1 radian per
            // frame. Twelve frames make 1.2 radians, close to the 1.257 between two dots, so the
            // loop from frame 12 to frame 1 shows hardly any jump.
            const double a = k * 2 * std::numbers::pi / 5 - std::numbers::pi / 2 + f * 0.1;
            s->graphics().drawCircle(std::cos(a) * 16 * pulse, std::sin(a) * 16 * pulse, 5);
        }
        s->graphics().endFill();
        s->setX(40);
        s->setY(40);
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// One frame per reaction, labelled with its name, frame number = reaction id; each frame's
/// animation (`reaction`) is drawn when the frame is first shown.
MovieClipPtr reactionClip(const std::string& name) {
    // The list fixes both the number of frames and their labels. A reaction can therefore be
    // reached by number or by name: "love", the second entry, is frame 2.
    const auto& names = ExternalMovieArt::reactionNames();
    auto mc = clip(name, static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) mc->addLabel(names[i], static_cast<int>(i) + 1);
    MovieClip* raw = mc.get();
    // The same draw-on-first-visit scheme as in `emojiClip`, and worth more here: a reaction is a
    // 12-frame clip, so drawing all 50 up front would create 600 shapes for each picker cell.
    auto built = std::make_shared<std::vector<bool>>(names.size() + 1, false);
    auto build = [raw, built](int f) {
        if ((*built)[static_cast<size_t>(f)]) return;
        (*built)[static_cast<size_t>(f)] = true;
        // The animation takes a 0-based id, hence `f - 1`. `ExternalReactionsChat` passes the list
        // index, which is the same value, so the colours agree.
        raw->placeChild(reactionAnimation(f - 1), f, f);
    };
    for (int f = 1; f <= mc->totalFrames(); ++f) mc->addFrameScript(f, [build, f] { build(f); });
    build(1);
    // The lock is called "vipBlock" on reactions, "vip2" on emojis and "vip" on quick chats; code
    // that unlocks an item has to use the name of its kind.
    addItemMarks(*mc, "vipBlock");
    mc->gotoAndStop(1);
    return mc;
}

/// One frame per quick chat, labelled with its message key; `desc` shows its text.
MovieClipPtr quickChatClip(const std::string& name) {
    // Unlike emojis and reactions, the frames are drawn straight away: a frame is one plain
    // bubble, so there is little to save by waiting.
    const auto& keys = ExternalMovieArt::quickChatKeys();
    auto mc = clip(name, static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) mc->addLabel(keys[i], static_cast<int>(i) + 1);
    for (int f = 1; f <= mc->totalFrames(); ++f) {
        auto bubble = std::make_shared<Shape>();
        auto& g = bubble->graphics();
        g.beginFill(0xFFFFFF);
        g.lineStyle(2, Palette::PANEL_EDGE, 1);
        g.drawRoundRect(0, 0, 220, 60, 30);
        g.endFill();
        g.lineStyle();
        g.beginFill(ClipArt::INFO);
        // The dot's radius cycles with the frame number through 10, 12 and 8, a small difference
        // between neighbouring quick chats.
        g.drawCircle(30, 30, 8 + (f % 3) * 2);
        g.endFill();
        mc->placeChild(bubble, f, f);
    }
    // One text field serves all the frames and starts empty. The label of a frame is the key of
    // its text, so whoever changes the frame has to write the matching text here as well.
    auto desc = ClipArt::text("desc", "", 18, Palette::TEXT, true, "left", 160, 30);
    desc->setX(48);
    desc->setY(15);
    // The text lies over the bubble and would otherwise take the taps meant for the item.
    desc->setMouseEnabled(false);
    mc->addChild(desc);
    auto vip = lockMark("vip");
    vip->setX(206);
    vip->setY(50);
    mc->addChild(vip);
    mc->gotoAndStop(1);
    return mc;
}

/// Price face, "bought" (child `acquired`) and the free-with-VIP face at frame 4; child `price`.
MovieClipPtr priceButton() {
    // The frame is the state of the button. Frame 3 has a face but no text of its own, while
    // frames 1 and 4 have separate fields that are both named `price`; text written into one does
    // not show up in the other.
    auto mc = clip("priceButton", 4);
    mc->addLabel("bought", 2);
    const uint32_t faces[4] = {ClipArt::SPECIAL, ClipArt::POSITIVE, ClipArt::INFO, ClipArt::GOLD};
    for (int f = 1; f <= 4; ++f) mc->placeChild(ClipArt::button("", 150, 46, faces[f - 1]), f, f);
    auto acquired = ClipArt::text("acquired", "Adquirido", 18, 0xFFFFFF, true, "center", 150, 28);
    acquired->setY(10);
    // Tied to frame 2, so the word appears with the "bought" face and needs no switching by the
    // caller.
    mc->placeChild(acquired, 2, 2);
    auto price = ClipArt::text("price", "", 20, 0xFFFFFF, true, "center", 150, 30);
    price->setY(8);
    price->setMouseEnabled(false);
    mc->placeChild(price, 1, 1);
    // The pass holders' plate: "VIP" until a holder writes its own text (the store's "unlocked").
    auto vip = ClipArt::text("price", "VIP", 20, ClipArt::HEADER, true, "center", 150, 30);
    vip->setY(8);
    vip->setMouseEnabled(false);
    mc->placeChild(vip, 4, 4);
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

/// The page bar of chat panels: `pages` with a frame per page count and the two arrows.
void pageBar(DisplayObjectContainer& parent, double cx, double y) {
    // Frame n holds n dots of its own, 28 in all. The dots are named "page0" onwards on each
    // frame, so a dot must be looked up again after the page count changes.
    auto pages = clip("pages", 7);
    for (int count = 1; count <= 7; ++count) {
        pages->addLabel("pages_" + std::to_string(count), count);
        for (int p = 0; p < count; ++p) {
            auto dot = clip("page" + std::to_string(p), 2);
            for (int f = 1; f <= 2; ++f) {
                auto s = std::make_shared<Shape>();
                s->graphics().beginFill(f == 2 ? ClipArt::INFO : Palette::DISABLED);
                s->graphics().drawCircle(0, 0, 7);
                s->graphics().endFill();
                dot->placeChild(s, f, f);
            }
            // Frame 2 of a dot is the lit one. The bar starts with the first page lit, whatever
            // the count.
            dot->gotoAndStop(p == 0 ? 2 : 1);
            // Centres the row on x = 0: three dots stand at -22, 0 and 22, two at -11 and 11. The
            // divisor must stay 2.0, since integer division would put two dots at 0 and 22.
            dot->setX((p - (count - 1) / 2.0) * 22);
            pages->placeChild(dot, count, count);
        }
    }
    pages->gotoAndStop(1);
    pages->setX(cx);
    pages->setY(y);
    parent.addChild(pages);
    // `dir` mirrors both the triangle and its place, so one drawing serves both arrows; they stand
    // 130 units to either side of the centre.
    for (auto [name, dir] : {std::pair{"btn_left", -1.0}, std::pair{"btn_right", 1.0}}) {
        auto arrow = clip(name, 2);
        for (int f = 1; f <= 2; ++f) {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(f == 2 ? ClipArt::INFO : Palette::DISABLED);
            s->graphics().moveTo(-9 * dir, -14);
            s->graphics().lineTo(11 * dir, 0);
            s->graphics().lineTo(-9 * dir, 14);
            s->graphics().endFill();
            arrow->placeChild(s, f, f);
        }
        // The arrows start on their grey frame; frame 2 is the coloured one, for when there is a
        // page to go to. Button mode is set regardless of the frame.
        arrow->gotoAndStop(1);
        arrow->setButtonMode(true);
        arrow->setX(cx + dir * 130);
        arrow->setY(y);
        parent.addChild(arrow);
    }
}

DisplayObjectPtr panelBackground(double w, double h) {
    return ClipArt::roundRect(w, h, 22, 0xFFFFFF, 0.97, 2, Palette::PANEL_EDGE);
}

// ------------------------------------------------------------------ avatar maker

/// The parts of each avatar category that the store's tiles and previews draw: more than any
/// category's free ones, so that every category has parts on sale.
constexpr int kStoreParts = 20;

/// A layer with one frame per item (empty at item 0) and an inner clip with one frame per colour.
MovieClipPtr featureLayer(const std::string& name, const std::string& feature, int items, int colours) {
    // Two levels select a picture: the frame of the layer is the item plus one, the frame of the
    // inner clip is the colour. Item 3 in colour 2 is layer frame 4, inner frame 2. With 20 items
    // the layer has 21 frames, the first of them empty for "nothing worn".
    auto layer = clip(name, items + 1);
    static const uint32_t palette[] = {0x4E342E, 0x8D6E63, 0xF2C94C, 0xEB5757,
                                       0x2F80ED, 0x27AE60, 0x2D3142, 0xBB6BD9};
    for (int part = 1; part <= items; ++part) {
        // The drawings repeat every eight parts, so that any number of parts stays in its box.
        const int item = (part - 1) % 8 + 1;
        // The inner clip carries the feature's name, so the colour is set by finding that name
        // inside the current frame of the layer.
        auto inner = clip(feature, colours);
        for (int c = 1; c <= colours; ++c) {
            auto s = std::make_shared<Shape>();
            auto& g = s->graphics();
            g.beginFill(palette[(c - 1) % 8]);
            // The name selects the drawing. The names tested here get their own shapes; anything
            // else, such as "access1" and "access2", falls through to the bar at the end.
            if (feature == "bgcolor") {
                g.drawRoundRect(0, 0, 200, 200, 40);
            } else if (feature == "body") {
                g.drawEllipse(40, 130, 120, 90);
            } else if (feature == "head") {
                g.drawCircle(100, 90, 52 + item);
            } else if (feature == "hair") {
                // Taller hair grows both ways: item 1 spans y 29 to 81, item 8 spans 22 to 88.
                g.drawEllipse(46, 30 - item, 108, 50 + item * 2);
            } else if (feature == "face") {
                g.drawCircle(82, 90, 6);
                g.drawCircle(118, 90, 6);
            } else if (feature == "beard") {
                g.drawEllipse(66, 112, 68, 26 + item);
            } else if (feature == "clothes") {
                g.drawRoundRect(48, 150, 104, 50, 30);
            } else {
                // The bar stays centred on x = 100 while it shrinks, from 72 wide at item 1 to 16
                // at item 8. This is the drawing that depends on the wrap to eight items: an item
                // of 10 would have no width at all and 11 a negative one.
                g.drawRoundRect(60 + item * 4, 70, 80 - item * 8, 14, 10);
            }
            g.endFill();
            inner->placeChild(s, c, c);
        }
        inner->gotoAndStop(1);
        layer->placeChild(inner, part + 1, part + 1);
    }
    layer->gotoAndStop(1);
    return layer;
}

/// The swatches of a palette: per avatar category three pages labelled by the category, then "_b"
/// and "_c", with the swatches "color1" onwards of the art's colours (frame 1 chosen, 2 not).
MovieClipPtr paletteSwatches(double gap) {
    // The frames run through the categories in list order, three to each, so eight categories give
    // 24 frames.
    static const uint32_t palette[] = {0x4E342E, 0x8D6E63, 0xF2C94C, 0xEB5757,
                                       0x2F80ED, 0x27AE60, 0x2D3142, 0xBB6BD9};
    constexpr int kArtColours = 6;
    const auto& cats = ExternalMovieArt::avatarCategories();
    auto colors = clip("colors", static_cast<int>(cats.size()) * 3);
    for (size_t ci = 0; ci < cats.size(); ++ci)
        for (int page = 0; page < 3; ++page) {
            // For example "face", the second category, has ci = 1: its pages are frames 4, 5 and
            // 6, labelled "face", "face_b" and "face_c".
            const int f = static_cast<int>(ci) * 3 + page + 1;
            colors->addLabel(page == 0 ? cats[ci] : cats[ci] + (page == 1 ? "_b" : "_c"), f);
            for (int k = 1; k <= 5; ++k) {
                // Swatches are numbered across the pages, five to a page. With six colours the
                // first page holds "color1" to "color5", the second "color6" alone, and the third
                // none, though its label still exists and can be gone to.
                const int n = page * 5 + k;
                if (n > kArtColours) break;
                auto swatch = clip("color" + std::to_string(n), 2);
                for (int fr = 1; fr <= 2; ++fr) {
                    auto d = std::make_shared<Shape>();
                    // The white disc beneath is 4 units wider in radius than the colour, which
                    // makes the ring of the chosen swatch.
                    if (fr == 1) {
                        d->graphics().beginFill(0xFFFFFF);
                        d->graphics().drawCircle(0, 0, 19);
                        d->graphics().endFill();
                    }
                    d->graphics().beginFill(palette[(n - 1) % 8]);
                    d->graphics().drawCircle(0, 0, 15);
                    d->graphics().endFill();
                    swatch->placeChild(d, fr, fr);
                }
                swatch->gotoAndStop(2);
                // Placed by `k`, the position within the page, not by `n`, so that the second page
                // starts at the left again.
                swatch->setX((k - 1) * gap);
                colors->placeChild(swatch, f, f);
            }
        }
    colors->gotoAndStop(1);
    return colors;
}

// One frame per avatar category, each with its layer named "selection" plus the category. To show
// a part, go to the category's frame first, then set the layer to the part number plus one.
MovieClipPtr storeSelection(const std::string& name) {
    const auto& cats = ExternalMovieArt::avatarCategories();
    auto mc = clip(name, static_cast<int>(cats.size()));
    for (size_t i = 0; i < cats.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        // Six colours match the number of swatches `paletteSwatches` draws; if one changes, the
        // other has to follow, or a swatch would point at a frame the part does not have.
        auto sel = featureLayer("selection" + cats[i], cats[i], kStoreParts, 6);
        sel->setScale(0.6);
        mc->placeChild(sel, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr avatarStoreSelection() {
    // The same pages as in `storeSelection`, but placed on the exported symbol itself, so its own
    // frame chooses the category with no clip in between.
    auto mc =
        symbol("ExternalAvatarStoreSelection", static_cast<int>(ExternalMovieArt::avatarCategories().size()));
    // The symbol itself is the category page: its frames are the categories.
    for (size_t i = 0; i < ExternalMovieArt::avatarCategories().size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        const auto& cat = ExternalMovieArt::avatarCategories()[i];
        auto sel = featureLayer("selection" + cat, cat, kStoreParts, 6);
        sel->setScale(0.6);
        mc->placeChild(sel, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// The common body of the store tiles: background, picture, title, optional palette and price
// button. The picture comes from `itemSelection`, called once per tile, which lets the avatar and
// chat tiles share the rest.
DisplayObjectPtr storeTile(const std::string& symbolName,
                           const std::function<DisplayObjectPtr()>& itemSelection, bool withPalette) {
    auto mc = symbol(symbolName);
    // The background has to stay the first child: it lies beneath the others, and `chatStoreTile`
    // takes child 0 to be it.
    mc->addChild(panelBackground(190, 250));
    auto sel = itemSelection();
    // An avatar part drawn in a 200-unit box at scale 0.6 is 120 wide, so x = 35 centres it on the
    // 190-unit tile.
    sel->setX(35);
    sel->setY(30);
    mc->addChild(sel);
    auto title = ClipArt::text("title", "", 18, Palette::TEXT, true, "center", 170, 28);
    title->setX(10);
    title->setY(150);
    mc->addChild(title);
    if (withPalette) {
        auto pallete = clip("pallete", 2);
        auto colors = paletteSwatches(24);
        colors->setX(12);
        colors->setY(-8);
        // The swatches span both frames and the count is on frame 2 alone, so moving to frame 2
        // adds the "+3" beside them. That text is just a start value in a named field.
        pallete->placeChild(colors, 1, 2);
        auto num = ClipArt::text("numColors", "+3", 16, Palette::TEXT_MUTED, true, "left");
        num->setX(120);
        pallete->placeChild(num, 2, 2);
        pallete->setX(20);
        pallete->setY(176);
        pallete->gotoAndStop(1);
        mc->addChild(pallete);
    }
    auto price = priceButton();
    price->setX(20);
    price->setY(196);
    mc->addChild(price);
    return mc;
}

/// The chat items' store tiles: a named `bg`, and a first frame that stops the tile and lets its
/// price, title and picture pass taps on, so that the whole tile takes the tap. The emoji and
/// quick-chat tile also carries `titleBtn`, `icon` and `adButton`, and two frames no user shows
/// whose scripts only let the titles pass taps on.
DisplayObjectPtr chatStoreTile(const std::string& symbolName,
                               const std::function<DisplayObjectPtr()>& itemSelection, bool emojiQuickChat) {
    // `storeTile` returns a plain display object, but what it makes is a symbol clip; the
    // unchecked cast relies on that staying so.
    auto mc = std::static_pointer_cast<MovieClip>(storeTile(symbolName, itemSelection, false));
    if (auto bg = mc->numChildren() > 0 ? mc->getChildAt(0) : nullptr) bg->setName("bg");
    if (emojiQuickChat) {
        // Two more frames are needed before scripts can be attached to them below.
        mc->setTotalFrames(3);
        auto titleBtn = ClipArt::text("titleBtn", "", 16, Palette::TEXT_MUTED, true, "center", 170, 24);
        titleBtn->setX(10);
        titleBtn->setY(172);
        mc->addChild(titleBtn);
        auto icon = clip("icon");
        icon->addChild(ClipArt::coin(12));
        icon->setX(24);
        icon->setY(20);
        icon->setVisible(false);
        mc->addChild(icon);
        auto ad = clip("adButton");
        ad->addChild(ClipArt::button("", 150, 46, ClipArt::INFO));
        ad->setX(20);
        ad->setY(196);
        // The ad button has the same place and size as the price button, and both it and the icon
        // start hidden. Code that shows it should hide the price button, or the two overlap.
        ad->setVisible(false);
        mc->addChild(ad);
    }
    MovieClip* tile = mc.get();  // the scripts live in the tile itself
    // Turns off touches on the named children. A name that is not found, or is not interactive, is
    // skipped. Containers also need `setMouseChildren(false)`, since otherwise their inner parts
    // would still take the taps.
    auto passTaps = [tile](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (auto o = std::dynamic_pointer_cast<InteractiveObject>(tile->getChildByName(n))) {
                o->setMouseEnabled(false);
                if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
            }
    };
    mc->addFrameScript(1, [tile, passTaps] {
        tile->stop();
        // These names must match the children: "priceButton" and "title" come from `storeTile`,
        // "itemSelection" from the holder that the caller's function returns.
        passTaps({"priceButton", "title", "itemSelection"});
    });
    if (emojiQuickChat)
        for (int f = 2; f <= 3; ++f) mc->addFrameScript(f, [passTaps] { passTaps({"title", "titleBtn"}); });
    mc->gotoAndStop(1);
    return mc;
}

/// A coin that rises and fades over 12 frames, with its caption `btnText` holding `text`.
MovieClipPtr coinRise(const std::string& name) {
    // Each frame has its own coin, 4 units higher than the one before. The fade divides by 14
    // rather than 12, so the last coin is still faintly visible: frame 12 is 48 units up with an
    // alpha of about 0.14. The clip is returned without being stopped; callers do that.
    auto mc = clip(name, 12);
    for (int f = 1; f <= 12; ++f) {
        auto c = ClipArt::coin(20);
        c->setY(-f * 4.0);
        c->setAlpha(1 - f / 14.0);
        mc->placeChild(c, f, f);
    }
    // The caption is added without a frame range, so it does not rise or fade with the coin. Its
    // text is 240 wide and shifted by -120 to centre it over the coin.
    auto caption = std::make_shared<Sprite>();
    caption->setName("btnText");
    auto t = ClipArt::text("text", "", 18, ClipArt::POSITIVE, true, "center", 240, 28);
    t->setX(-120);
    t->setY(-84);
    caption->addChild(t);
    mc->addChild(caption);
    return mc;
}

// The position in this list is the frame number, and `itemDialog` reads the layout out of the
// words in each label. A new label must therefore use the same words, and inserting one shifts the
// frames after it.
const std::vector<std::string>& itemDialogLabels() {
    static const std::vector<std::string> labels = {"item_preview_portrait_no_vip_store",
                                                    "item_preview_portrait_vip_store",
                                                    "item_preview_landscape_no_vip_store",
                                                    "item_preview_landscape_vip_store",
                                                    "item_preview_nocolor_portrait_no_vip_store",
                                                    "item_preview_nocolor_portrait_vip_store",
                                                    "item_preview_nocolor_landscape_no_vip_store",
                                                    "item_preview_nocolor_landscape_vip_store",
                                                    "item_preview_portrait_adquirido",
                                                    "item_preview_landscape_adquirido",
                                                    "item_preview_nocolor_portrait_no_vip_chat",
                                                    "item_preview_nocolor_landscape_no_vip_chat",
                                                    "item_preview_portrait_no_vip_chat",
                                                    "item_preview_landscape_no_vip_chat"};
    return labels;
}

// Lays out the whole dialog once per label. `kind` is 0 for avatar parts, 1 for reactions and 2
// for emojis and quick chats. Nothing is shared between frames: "buyButton" or "title" on one
// frame is a different object from its namesake on the next, so texts, visibility and listeners
// must be set again after a frame change.
DisplayObjectPtr itemDialog(const std::string& symbolName, int kind) {
    const auto& labels = itemDialogLabels();
    auto mc = symbol(symbolName, static_cast<int>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        const std::string& label = labels[i];
        mc->addLabel(label, f);
        // The label decides the layout: "item_preview_nocolor_landscape_vip_store" gives
        // landscape, no palette and a purchase. The VIP words themselves are not read here, so
        // those frames differ in label but not in layout.
        const bool land = label.find("landscape") != std::string::npos;
        const bool colours = label.find("nocolor") == std::string::npos;
        const bool owned = label.find("adquirido") != std::string::npos;
        // The chat's preview of an item not on sale: no price, no purchase, only the VIP note.
        const bool chatOnly = label.find("_chat") != std::string::npos;
        // The panel is centred in the design area. Portrait with colours gives px = 30 and py =
        // 168.5; landscape gives 188.5 and 50. Without colours the portrait panel is 140 units
        // shorter.
        const double W = land ? 1137 : 640, H = land ? 640 : 1137, pw = land ? 760 : 580,
                     ph = land ? 540 : (colours ? 800 : 660);
        const double px = (W - pw) / 2, py = (H - ph) / 2;
        // Ties an object to the current frame. The order of the calls is the drawing order, so the
        // backdrop and the panel must come before what lies on them.
        auto place = [&](const DisplayObjectPtr& o) { mc->placeChild(o, f, f); };
        auto overlay = ClipArt::backdrop(W, H, 0.6);
        overlay->setName("overlay");
        place(overlay);
        auto panel = ClipArt::panel(pw, ph);
        panel->setX(px);
        panel->setY(py);
        place(panel);
        auto close = ClipArt::closeCross("close");
        close->setX(px + pw - 18);
        close->setY(py + 18);
        place(close);
        // An empty, named, centred field with 40 units of margin on both sides. `y` is in frame
        // coordinates, so callers add `py` themselves.
        auto text = [&](const std::string& name, double size, uint32_t color, bool bold, double y, double h) {
            auto t = ClipArt::text(name, "", size, color, bold, "center", pw - 80, h, true);
            t->setX(px + 40);
            t->setY(y);
            place(t);
        };
        text("title", 30, ClipArt::HEADER, true, py + 26, 46);
        // Kind 0 has a frame per avatar category and the loop below counts to a fixed 8, so the
        // category list must have at least that many entries.
        auto item = clip("item", kind == 0 ? 8 : 2);
        if (kind == 1) {
            item->addLabel("reaction", 1);
            auto holder = std::make_shared<Sprite>();
            holder->addChild(ClipArt::roundRect(200, 200, 30, 0xF4F6FA));
            auto r = reactionClip("selectionReaction");
            r->setX(60);
            r->setY(60);
            holder->addChild(r);
            // The reaction picture covers both frames, though only the first has a label.
            item->placeChild(holder, 1, 2);
        } else if (kind == 2) {
            item->addLabel("emoji", 1);
            item->addLabel("quickchat", 2);
            auto holder = std::make_shared<Sprite>();
            holder->addChild(ClipArt::roundRect(200, 200, 30, 0xF4F6FA));
            auto e = emojiClip("emoji");
            e->setX(60);
            e->setY(60);
            holder->addChild(e);
            item->placeChild(holder, 1, 1);
            auto qHolder = std::make_shared<Sprite>();
            auto q = quickChatClip("quickchat");
            // The bubble is 220 by 60, so (-10, 70) centres it on the point (100, 100), the middle
            // of the 200-unit plate the other kinds use.
            q->setX(-10);
            q->setY(70);
            qHolder->addChild(q);
            item->placeChild(qHolder, 2, 2);
        } else {
            for (int k = 1; k <= 8; ++k) {
                auto holder = std::make_shared<Sprite>();
                holder->addChild(ClipArt::roundRect(200, 200, 30, 0xF4F6FA));
                const auto& cat = ExternalMovieArt::avatarCategories()[static_cast<size_t>(k - 1)];
                item->addLabel(cat, k);
                // The avatar editor's own drawing of the part.
                auto back = AvatarMakerArt::fitted("selectionBack", cat, 180, 180, true);
                auto front = AvatarMakerArt::fitted("selection" + cat, cat, 180, 180);
                // The back part is added first so that it lies behind the front one. The 10 units
                // are added to the position each layer came with, not set over it, to keep its
                // fitting while centring the 180-unit area on the plate.
                for (const auto& l : {back, front}) {
                    l->setX(l->x() + 10);
                    l->setY(l->y() + 10);
                    holder->addChild(l);
                }
                item->placeChild(holder, k, k);
            }
        }
        item->gotoAndStop(1);
        item->setX(W / 2 - 100);
        // The chat items' dialogs lift the picture by 25 for users without the pass: room for it.
        item->setY(py + (kind == 0 ? 84 : 110));
        place(item);
        text("msg", 20, Palette::TEXT, false, py + 296, 56);
        text("subText", 16, Palette::TEXT_MUTED, false, py + 354, 28);
        // The VIP offer is for chat items that can be bought: avatar parts, owned items and the
        // chat-only preview go without it.
        if (kind != 0 && !owned && !chatOnly)
            text("beVip", 18, ClipArt::shade(ClipArt::GOLD, 0.7), true, py + ph - 140, 28);
        if (colours) {
            // Five swatches 40 apart span 160 units from first to last centre, so starting at W /
            // 2 - 80 centres the row.
            auto colors = paletteSwatches(40);
            colors->setX(W / 2 - 80);
            colors->setY(py + 404);
            place(colors);
            for (auto [name, dx] :
                 {std::pair{"btn_left_color", -130.0}, std::pair{"btn_right_color", 130.0}}) {
                auto arrow = clip(name, 2);
                for (int k = 1; k <= 2; ++k) {
                    auto s = std::make_shared<Shape>();
                    const double dir = dx < 0 ? -1 : 1;
                    s->graphics().beginFill(k == 2 ? ClipArt::INFO : Palette::DISABLED);
                    s->graphics().moveTo(-8 * dir, -13);
                    s->graphics().lineTo(10 * dir, 0);
                    s->graphics().lineTo(-8 * dir, 13);
                    s->graphics().endFill();
                    arrow->placeChild(s, k, k);
                }
                arrow->gotoAndStop(1);
                arrow->setX(W / 2 + dx);
                arrow->setY(py + 404);
                place(arrow);
            }
        }
        if (chatOnly && kind != 0) {
            // The chat items' note where the offer would stand: free with the pass.
            auto btn = ClipArt::text("btnText", "", 24, ClipArt::shade(ClipArt::GOLD, 0.7), true, "center",
                                     pw - 80, 34);
            btn->setX(px + 40);
            btn->setY(py + ph - 90);
            // The note is plain text without a button beneath it, and it lets touches through.
            btn->setMouseEnabled(false);
            place(btn);
        }
        if (owned) {
            // A bought part: the button leads to the editor and says so on itself.
            auto edit = ClipArt::button("buyButton", 260, 64, ClipArt::POSITIVE);
            edit->setX(W / 2 - 130);
            edit->setY(py + ph - 100);
            place(edit);
            auto price = ClipArt::text("price", "", 24, 0xFFFFFF, true, "center", 240, 34);
            price->setX(W / 2 - 120);
            price->setY(py + ph - 86);
            // The caption lies on the button and must not take its taps. On owned frames the
            // fields "buyButton" and "price" keep their names but serve another purpose, so a
            // handler has to know which frame it is on.
            price->setMouseEnabled(false);
            place(price);
        }
        if (!owned && !chatOnly) {
            // The order from here on matters: buy button, coin, price, confirm button, then the
            // caption, which thus lies on top of whichever button is visible.
            auto buy = ClipArt::button("buyButton", 260, 64, ClipArt::SPECIAL);
            buy->setX(W / 2 - 130);
            buy->setY(py + ph - 100);
            place(buy);
            // The chat items show their price on the buy button, after a coin.
            auto price = kind == 0 ? ClipArt::text("price", "", 24, ClipArt::SPECIAL, true, "center", 200, 34)
                                   : ClipArt::text("price", "", 26, 0xFFFFFF, true, "center", 180, 36);
            // For avatar parts the price stands 50 units above the button's top edge. For chat
            // items it is on the button, moved to the right to leave room for the coin at W / 2 -
            // 78.
            price->setX(kind == 0 ? W / 2 - 100 : W / 2 - 70);
            price->setY(kind == 0 ? py + ph - 150 : py + ph - 86);
            price->setMouseEnabled(false);
            if (kind != 0) {
                auto coin = ClipArt::coin(15);
                coin->setX(W / 2 - 78);
                coin->setY(py + ph - 68);
                coin->setMouseEnabled(false);
                place(coin);
            }
            place(price);
            // Confirm takes exactly the place of the buy button and starts hidden, so a second
            // step can be offered by swapping their visibility. On chat items it also covers the
            // price and coin, which were placed before it.
            auto confirm = ClipArt::button("confirmBuyButton", 260, 64, ClipArt::POSITIVE);
            confirm->setX(W / 2 - 130);
            confirm->setY(py + ph - 100);
            confirm->setVisible(false);
            place(confirm);
            // The avatar parts' button says what it does; the chat items' shows their price instead.
            auto btn = ClipArt::text("btnText", kind == 0 ? ClipArt::artText("buyNow") : std::string(), 24,
                                     0xFFFFFF, true, "center", 240, 34);
            btn->setX(W / 2 - 120);
            btn->setY(py + ph - 86);
            btn->setMouseEnabled(false);
            place(btn);
            // The clip is named "purchaseAnimation" for all kinds but is built differently: kind 2
            // has the rising coin as a child on each labelled frame, kind 1 is the rising coin
            // itself, and kind 0 has a still coin per category.
            MovieClipPtr anim;
            if (kind == 2) {
                // The coin animation of each kind, with its caption.
                anim = clip("purchaseAnimation", 2);
                anim->addLabel("emoji", 1);
                anim->addLabel("quickchat", 2);
                for (int k = 1; k <= 2; ++k) {
                    auto coin = coinRise("coinToAnime");
                    // `coinRise` returns a clip that has not been stopped. Stopped here, the
                    // nested coin waits for the purchase; the outer clip is stopped separately
                    // below.
                    coin->gotoAndStop(1);
                    anim->placeChild(coin, k, k);
                }
            } else if (kind == 1) {
                anim = coinRise("purchaseAnimation");
            } else {
                anim =
                    clip("purchaseAnimation", static_cast<int>(ExternalMovieArt::avatarCategories().size()));
                for (size_t c = 0; c < ExternalMovieArt::avatarCategories().size(); ++c) {
                    anim->addLabel(ExternalMovieArt::avatarCategories()[c], static_cast<int>(c) + 1);
                    auto coin = ClipArt::coin(20);
                    coin->setName("coinToAnime");
                    anim->placeChild(coin, static_cast<int>(c) + 1, static_cast<int>(c) + 1);
                }
                anim->addChild(ClipArt::text("btnText", "", 18, 0xFFFFFF, true, "center"));
            }
            // Stopped and hidden until a purchase. Whoever plays it must make it visible, and with
            // kind 2 also start the nested "coinToAnime".
            anim->gotoAndStop(1);
            anim->setVisible(false);
            anim->setX(W / 2);
            anim->setY(py + ph - 130);
            place(anim);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

// Fills a grid row by row with clips from `make`, numbered from `from`, on a panel sized to fit,
// with the page bar below. The clips are cells to be reused for each page, not one per item that
// exists.
DisplayObjectPtr chatPanel(const std::string& symbolName, int frames, const std::string& prefix, int from,
                           int count, int perRow, double cell,
                           const std::function<MovieClipPtr(const std::string&)>& make, double cellH = 0) {
    auto mc = symbol(symbolName, frames);
    // Without a height the cells are square; the quick chats pass one because their bubbles are
    // much wider than high.
    if (cellH <= 0) cellH = cell;
    // Rounds up, so an incomplete last row still gets its space: 7 items in threes would make 3
    // rows.
    const int rows = (count + perRow - 1) / perRow;
    // The 40 is a margin of 20 on each side. The 80 is 20 above the grid and 60 below it for the
    // page bar, whose middle is at h - 30. The emoji panel, 25 cells of 90 in rows of five,
    // becomes 490 by 530.
    const double w = perRow * cell + 40, h = rows * cellH + 80;
    mc->addChild(panelBackground(w, h));
    for (int i = 0; i < count; ++i) {
        auto item = make(prefix + std::to_string(from + i));
        item->setX(20 + (i % perRow) * cell);
        item->setY(20 + (i / perRow) * cellH);
        // Emoji cells start on their own number, "emoji7" on frame 7, provided the clip has that
        // frame. Reactions and quick chats stay on frame 1 until their cells are filled.
        if (item->totalFrames() >= from + i && prefix == "emoji") item->gotoAndStop(from + i);
        mc->addChild(item);
    }
    pageBar(*mc, w / 2, h - 30);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// The order is part of the interface: adding a name at the end is harmless to the existing frames,
// while inserting or moving one renumbers those behind it.
const std::vector<std::string>& ExternalMovieArt::reactionNames() {
    // Frame n of the reaction clips is reaction id n, labelled with its name.
    static const std::vector<std::string> names = {
        "angry",          "love",         "duck",         "facepalm",   "cry",           "rich",
        "frank",          "dracula",      "witch",        "eyes",       "gnomad",        "grinch",
        "blinkat",        "byebye",       "confeti",      "ironicclap", "shinyrabbit",   "eggrabbit",
        "wonkawins",      "frogkiss",     "chicken",      "waitting",   "psiuu",         "catballoon",
        "evilduck",       "xablau",       "cryingskull",  "santazap",   "catnana",       "homerbush",
        "confusedwizard", "mathlady",     "keepitsimple", "like",       "catscream",     "vexadecopas1",
        "vexadecopas2",   "vexadecopas3", "yellowcard",   "redcard",    "flagbrasil",    "flaguk",
        "flaggermany",    "flagusa",      "flagitaly",    "flagfrance", "flagargentina", "flagmexico",
        "flagportugal",   "flagspain"};
    return names;
}

// Both `quickChatClip` and `ExternalQuickChatLib` number their frames from this list, so they stay
// in step as long as neither keeps an order of its own.
const std::vector<std::string>& ExternalMovieArt::quickChatKeys() {
    // Frame n of the quick-chat clips is quick chat id n, labelled with its picker text key.
    static const std::vector<std::string> keys = {"chatMsgTxtSleepy",       "chatMsgTxtTime",
                                                  "chatMsgTxtBd",           "chatMsgTxtLol",
                                                  "chatMsgTxtCongrats",     "chatMsgTxtSorry",
                                                  "chatMsgTxtBt",           "chatMsgTxtHi",
                                                  "chatMsgTxtAff",          "chatMsgTxtBn",
                                                  "chatMsgTxtAhh",          "chatMsgTxtGood",
                                                  "chatMsgTxtHalloweenBoo", "chatMsgTxtHalloweenNailIt",
                                                  "chatMsgTxtChristmas",    "chatMsgTxtNewyear",
                                                  "chatMsgTxtCarnaval10",   "chatMsgTxtDuck",
                                                  "chatMsgTxtEaster",       "chatMsgTxtQuestion",
                                                  "chatMsgTxtArgentina",    "chatMsgTxtBrazil",
                                                  "chatMsgTxtFrance",       "chatMsgTxtGermany",
                                                  "chatMsgTxtItaly",        "chatMsgTxtMexico",
                                                  "chatMsgTxtPortugal",     "chatMsgTxtSpain",
                                                  "chatMsgTxtUK",           "chatMsgTxtUSA",
                                                  "chatMsgTxtTeam",         "chatMsgTxtTrophy"};
    return keys;
}

// The order gives the frame of each category in the store pages, palettes and dialogs, and the
// names also select the drawing in `featureLayer`. "body" is a drawing there but not a category
// here.
const std::vector<std::string>& ExternalMovieArt::avatarCategories() {
    static const std::vector<std::string> cats = {"hair",    "face",  "clothes", "access1",
                                                  "access2", "beard", "head",    "bgcolor"};
    return cats;
}

// Movie 0 is the avatar set, 1 the reactions and 2 the emojis with the quick chats; another number
// gives an empty list. The lists are static, so the returned reference stays valid. A name added
// here also needs an entry in `builder`.
const std::vector<std::string>& ExternalMovieArt::symbolsOf(int movie) {
    static const std::vector<std::string> avatar = {"ExternalAvatarMaker", "ExternalAvatarMakerPreview",
                                                    "ExternalStoreItem", "ExternalAvatarStoreSelection",
                                                    "ExternalDialog"};
    static const std::vector<std::string> reactions = {
        "ExternalReactionsChat", "ExternalChatReactionsInterface", "ExternalReactionDialog",
        "ExternalStoreItemReactions"};
    static const std::vector<std::string> emojis = {
        "ExternalChatEmojisInterface", "ExternalQuickChatNewInterface",
        "ExternalEmojiDialog",         "ExternalStoreItemEmojiQuickChat",
        "ExternalEmojiFinalScreen",    "ExternalEmojiLibrary",
        "ExternalQuickChatLib"};
    static const std::vector<std::string> none;
    switch (movie) {
        case 0:
            return avatar;
        case 1:
            return reactions;
        case 2:
            return emojis;
        default:
            return none;
    }
}

// The table is made on the first call and holds functions, not clips, so a symbol is drawn when
// its function is called and each call makes a new one. An unknown name gives an empty `Builder`,
// which must be tested before it is called.
ExternalMovieArt::Builder ExternalMovieArt::builder(const std::string& name) {
    static const std::map<std::string, Builder> builders = {
        {"ExternalAvatarMaker", AvatarMakerArt::editor},
        {"ExternalAvatarMakerPreview", AvatarMakerArt::preview},
        {"ExternalStoreItem",
         [] {
             return storeTile(
                 "ExternalStoreItem", [] { return storeSelection("itemSelection"); }, true);
         }},
        {"ExternalAvatarStoreSelection", avatarStoreSelection},
        {"ExternalDialog", [] { return itemDialog("ExternalDialog", 0); }},
        {"ExternalReactionsChat",
         [] {
             // This clip is made just for its number of frames and is then dropped. The frames of
             // the symbol are filled at once below, without the draw-on-first-visit step.
             auto r = reactionClip("reactions");
             auto s = symbol("ExternalReactionsChat", r->totalFrames());
             // The symbol is itself a reaction clip.
             for (size_t i = 0; i < reactionNames().size(); ++i) {
                 s->addLabel(reactionNames()[i], static_cast<int>(i) + 1);
                 s->placeChild(reactionAnimation(static_cast<int>(i)), static_cast<int>(i) + 1,
                               static_cast<int>(i) + 1);
             }
             addItemMarks(*s, "vipBlock");
             s->gotoAndStop(1);
             return std::static_pointer_cast<DisplayObject>(s);
         }},
        {"ExternalChatReactionsInterface",
         [] {
             // Nine cells in threes, named from "reaction0", whereas emoji and quick-chat cells
             // are named from 1.
             return chatPanel("ExternalChatReactionsInterface", 2, "reaction", 0, 9, 3, 100,
                              [](const std::string& n) { return reactionClip(n); });
         }},
        {"ExternalReactionDialog", [] { return itemDialog("ExternalReactionDialog", 1); }},
        {"ExternalStoreItemReactions",
         [] {
             return chatStoreTile(
                 "ExternalStoreItemReactions",
                 [] {
                     // The holder supplies the name "itemSelection" that the tile's script looks
                     // for, while the reaction keeps its own name inside.
                     auto holder = clip("itemSelection");
                     holder->addChild(reactionClip("selectionReaction"));
                     return std::static_pointer_cast<DisplayObject>(holder);
                 },
                 false);
         }},
        {"ExternalChatEmojisInterface",
         [] {
             return chatPanel("ExternalChatEmojisInterface", 1, "emoji", 1, 25, 5, 90,
                              [](const std::string& n) { return emojiClip(n); });
         }},
        {"ExternalQuickChatNewInterface",
         [] {
             // Eight bubbles in two columns. Cells of 240 by 76 leave gaps of 20 and 16 around the
             // 220 by 60 bubbles.
             return chatPanel(
                 "ExternalQuickChatNewInterface", 1, "msg", 1, 8, 2, 240,
                 [](const std::string& n) { return quickChatClip(n); }, 76);
         }},
        {"ExternalEmojiDialog", [] { return itemDialog("ExternalEmojiDialog", 2); }},
        {"ExternalStoreItemEmojiQuickChat",
         [] {
             return chatStoreTile(
                 "ExternalStoreItemEmojiQuickChat",
                 [] {
                     auto holder = clip("itemSelection", 2);
                     holder->addLabel("emoji", 1);
                     holder->addLabel("quickchat", 2);
                     holder->placeChild(emojiClip("emoji"), 1, 1);
                     auto q = quickChatClip("quickchat");
                     // At 0.55 the 220-unit bubble is 121 wide, which fits it to the tile's
                     // picture area.
                     q->setScale(0.55);
                     holder->placeChild(q, 2, 2);
                     holder->gotoAndStop(1);
                     return std::static_pointer_cast<DisplayObject>(holder);
                 },
                 true);
         }},
        {"ExternalEmojiFinalScreen",
         [] {
             auto mc = symbol("ExternalEmojiFinalScreen");
             for (int i = 1; i <= 8; ++i) {
                 auto e = emojiClip("emoji" + std::to_string(i));
                 // Shows the first eight emojis side by side; with a step of 90 their 80-unit
                 // boxes stay 10 apart.
                 e->gotoAndStop(i);
                 e->setX((i - 1) * 90);
                 mc->addChild(e);
             }
             return std::static_pointer_cast<DisplayObject>(mc);
         }},
        {"ExternalEmojiLibrary",
         [] {
             auto e = emojiClip("emoji");
             auto s = symbol("ExternalEmojiLibrary", e->totalFrames());
             // The same scheme as in `emojiClip`, on the symbol itself: a plain pointer to avoid
             // self-ownership, and flags shared by the copies of `build`. A change to how faces
             // are drawn or placed has to be made in both.
             SymbolClip* raw = s.get();
             auto built = std::make_shared<std::vector<bool>>(EMOJI_COUNT + 1, false);
             auto build = [raw, built](int f) {
                 if ((*built)[static_cast<size_t>(f)]) return;
                 (*built)[static_cast<size_t>(f)] = true;
                 auto face = std::make_shared<Shape>();
                 drawFace(face->graphics(), f - 1, 34);
                 face->setX(40);
                 face->setY(40);
                 raw->placeChild(face, f, f);
             };
             for (int f = 1; f <= EMOJI_COUNT; ++f) s->addFrameScript(f, [build, f] { build(f); });
             build(1);
             addItemMarks(*s, "vip2");
             s->gotoAndStop(1);
             return std::static_pointer_cast<DisplayObject>(s);
         }},
        {"ExternalQuickChatLib",
         [] {
             const auto& keys = quickChatKeys();
             auto s = symbol("ExternalQuickChatLib", static_cast<int>(keys.size()));
             for (size_t i = 0; i < keys.size(); ++i) s->addLabel(keys[i], static_cast<int>(i) + 1);
             for (int f = 1; f <= s->totalFrames(); ++f) {
                 auto bubble = std::make_shared<Shape>();
                 bubble->graphics().beginFill(0xFFFFFF);
                 bubble->graphics().lineStyle(2, Palette::PANEL_EDGE, 1);
                 bubble->graphics().drawRoundRect(0, 0, 220, 60, 30);
                 bubble->graphics().endFill();
                 s->placeChild(bubble, f, f);
             }
             // These bubbles have no dot at the left, so the text starts at 20 instead of 48 and
             // gets 180 units of width.
             auto desc = ClipArt::text("desc", "", 18, Palette::TEXT, true, "left", 180, 30);
             desc->setX(20);
             desc->setY(15);
             desc->setMouseEnabled(false);
             s->addChild(desc);
             auto vip = lockMark("vip");
             vip->setX(206);
             vip->setY(50);
             s->addChild(vip);
             s->gotoAndStop(1);
             return std::static_pointer_cast<DisplayObject>(s);
         }},
    };
    // `find` is used rather than `operator[]`, which would need a mutable map and would add an
    // entry for each unknown name.
    auto it = builders.find(name);
    return it == builders.end() ? Builder{} : it->second;
}

}  // namespace zt
